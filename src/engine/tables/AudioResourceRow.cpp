/*
 * Reads one table row by column name into an audio record, copying text cells as they are and
 * parsing number cells. The table gives "0" for an empty cell, so an empty number becomes 0
 * without an error line, and an empty ID becomes "0".
 */
#include "engine/tables/AudioResourceRow.h"

#include "platform/Log.h"
#include "platform/ParseNumber.h"

namespace Engine {
namespace {

template <class Number>
Number Parse(const ReadCsvTools& table, int row, const char* column) {
    std::string text = table.GetDataByRowAndName(row, column);
    Number value{};
    if (!platform::ParseNumber(text, value)) {
        platform::Log::Error("audio table row {}: {} \"{}\" is not a number", row, column, text);
        // Returns a fresh zero, so the result does not depend on what a failed parse left in the
        // value.
        return Number{};
    }
    return value;
}

}  // namespace

AudioResourceData AudioResourceFromCsv(const ReadCsvTools& table, int row) {
    AudioResourceData data;
    data.m_strID = table.GetDataByRowAndName(row, "UniqueID");
    data.m_strResourcePath = table.GetDataByRowAndName(row, "ResourcePath");
    data.m_iType = Parse<int>(table, row, "AudioType");
    data.m_fDelay = Parse<float>(table, row, "DelayPlay");
    data.m_fVolume = 1.0f;
    return data;
}

}  // namespace Engine
