// A CSV table read into a grid of strings and read cell by cell, by column index or by header
// name. The format is plain: lines end with CR, LF or any run of them, empty lines are dropped
// before counting, and every "," splits (no quoting, escaping or trimming).
#pragma once

#include <string>
#include <vector>

namespace Engine {

class ReadCsvTools {
public:
    // headLine and dataLine are 1-based line numbers (of non-empty lines). loadType 0: source is
    // a resource path of a text asset; any other value: source is the CSV text itself.
    ReadCsvTools(const std::string& source, int headLine, int dataLine, int loadType);

    // Reads the text asset at a resource path; a missing one leaves the table empty.
    void LoadCvs(const std::string& path);
    void LoadCsvByData(const std::string& text);

    int GetRowsCount() const { return m_count; }
    int GetColumnCount() const { return m_colCount; }
    // Row 0 is the first data line. Inside the table: the cell, or "0" when it is empty (or the
    // line is shorter than the first); outside: "".
    std::string GetDataByRowAndCol(int row, int col) const;
    // The column of the first header cell (among the first GetColumnCount()) equal to name; ""
    // when none is.
    std::string GetDataByRowAndName(int row, const std::string& name) const;

    std::vector<std::vector<std::string>> m_strArray;
    int m_headIndex;
    int m_dataIndex;
    std::string m_path;
    int m_count = 0;     // data rows; never below 0
    int m_colCount = 0;  // fields of the first line
};

// A plain holder of rows.
struct CsvTable {
    std::vector<std::vector<std::string>> m_strRows;
};

}  // namespace Engine
