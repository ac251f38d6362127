#include "engine/tables/ReadCsvTools.h"

#include "engine/ResourcesLoad.h"
#include "platform/resources/TextAsset.h"

#include <algorithm>
#include <string_view>

namespace Engine {
namespace {

std::vector<std::string> SplitFields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = line.find(',', start);
        fields.emplace_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

}  // namespace

ReadCsvTools::ReadCsvTools(const std::string& source, int headLine, int dataLine, int loadType)
    : m_headIndex(headLine - 1), m_dataIndex(dataLine - 1) {
    if (loadType == 0) {
        LoadCvs(source);
    } else {
        LoadCsvByData(source);
    }
}

void ReadCsvTools::LoadCvs(const std::string& path) {
    auto text = ::ResourcesLoad::Load<platform::TextAsset>(path);
    if (text) LoadCsvByData(text->Text());
}

void ReadCsvTools::LoadCsvByData(const std::string& text) {
    m_strArray.clear();
    std::string_view rest(text);
    while (!rest.empty()) {
        std::size_t end = rest.find_first_of("\r\n");
        std::string_view line = rest.substr(0, end);
        if (!line.empty()) m_strArray.push_back(SplitFields(line));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    if (m_strArray.empty()) return;
    m_colCount = static_cast<int>(m_strArray.front().size());
    m_count = std::max(0, static_cast<int>(m_strArray.size()) - m_dataIndex);
}

std::string ReadCsvTools::GetDataByRowAndCol(int row, int col) const {
    if (row < 0 || row >= m_count || col < 0 || col >= m_colCount || m_dataIndex < 0) return "";
    const std::vector<std::string>& line = m_strArray[static_cast<std::size_t>(m_dataIndex + row)];
    if (static_cast<std::size_t>(col) >= line.size() || line[col].empty()) return "0";
    return line[col];
}

std::string ReadCsvTools::GetDataByRowAndName(int row, const std::string& name) const {
    if (m_headIndex < 0 || m_headIndex >= static_cast<int>(m_strArray.size())) return "";
    const std::vector<std::string>& head = m_strArray[static_cast<std::size_t>(m_headIndex)];
    int columns = std::min(m_colCount, static_cast<int>(head.size()));
    for (int col = 0; col < columns; ++col) {
        if (head[col] == name) return GetDataByRowAndCol(row, col);
    }
    return "";
}

}  // namespace Engine
