/*
 * Splits CSV text into lines of string cells in one pass, then answers cell queries relative to
 * the first data line. A lookup by name searches the header line for the column and hands over to
 * the lookup by index, so both share its bounds and its "0" for empty cells.
 */
#include "engine/tables/ReadCsvTools.h"

#include "engine/loading/ResourcesLoad.h"
#include "platform/resources/TextAsset.h"

#include <algorithm>
#include <string_view>

namespace Engine {

// Line numbers become indexes: headLine 1 and dataLine 3 give 0 and 2.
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
    // One pass: a comma ends a field, a CR or LF ends a line, and an empty line is skipped.
    const std::size_t size = text.size();
    std::vector<std::string> line;
    std::size_t lineStart = 0;
    std::size_t fieldStart = 0;
    // Runs one step past the end with a made-up LF, so a last line without a line break is still
    // stored.
    for (std::size_t i = 0; i <= size; ++i) {
        const char c = i < size ? text[i] : '\n';
        if (c == ',') {
            line.emplace_back(text.data() + fieldStart, i - fieldStart);
            fieldStart = i + 1;
        } else if (c == '\r' || c == '\n') {
            // Tests the line's length, not the field's: the LF of a CR LF pair is dropped, while a
            // line of just "," is kept as two empty fields.
            if (i > lineStart) {
                line.emplace_back(text.data() + fieldStart, i - fieldStart);
                std::size_t width = line.size();
                m_strArray.push_back(std::move(line));
                line = {};
                line.reserve(width);
            }
            lineStart = fieldStart = i + 1;
        }
    }
    if (m_strArray.empty()) return;
    m_colCount = static_cast<int>(m_strArray.front().size());
    // Ten lines with a data index of 2 give 8 rows.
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
    // The header line may be shorter than the first line, which sets the column count.
    int columns = std::min(m_colCount, static_cast<int>(head.size()));
    for (int col = 0; col < columns; ++col) {
        if (head[col] == name) return GetDataByRowAndCol(row, col);
    }
    return "";
}

}  // namespace Engine
