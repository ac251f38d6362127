/*
 * Covers the two table readers: comma-separated text addressed by row and column, and JSON files
 * turned into typed rows. The plain CSV tests pass the text itself, while the others go through
 * resource files that a fixture writes into a temporary folder. Bad input is expected to give
 * defaults or no value, with an error logged for cells of the wrong type.
 */
#include "engine/tables/AudioResourceRow.h"
#include "engine/tables/ConfigDataManager.h"
#include "engine/tables/ConfigRows.h"
#include "engine/tables/ReadCsvTools.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/resources/Resources.h"
#include "support/FreshRuntime.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using platform::LogLevel;

namespace {

TEST(ReadCsvTools, ReadsCellsByColumnAndByHeader) {
    ReadCsvTools table("a,b\r\n\r\n1,\n", 1, 2, 1);
    EXPECT_EQ(table.GetRowsCount(), 1);
    EXPECT_EQ(table.GetColumnCount(), 2);
    struct Case {
        int row;
        int col;
        std::string cell;
    };
    // An empty cell inside the table reads as "0", while a position outside it gives an empty
    // string. Callers can tell the two apart.
    const Case cases[] = {{0, 0, "1"}, {0, 1, "0"}, {-1, 0, ""},
                          {1, 0, ""},  {0, 2, ""},  {0, -1, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(table.GetDataByRowAndCol(c.row, c.col), c.cell) << c.row << "," << c.col;
    EXPECT_EQ(table.GetDataByRowAndName(0, "b"), "0");
    EXPECT_EQ(table.GetDataByRowAndName(0, "a"), "1");
    EXPECT_EQ(table.GetDataByRowAndName(0, "c"), "");
    // Header names are compared with their case.
    EXPECT_EQ(table.GetDataByRowAndName(0, "A"), "");
}

TEST(ReadCsvTools, CommasAlwaysSplitAndQuotesAreOrdinary) {
    ReadCsvTools table("name,line\nx,\"hello, world\"\n y , z ,extra\nshort", 1, 2, 1);
    EXPECT_EQ(table.GetRowsCount(), 3);
    // The quoted comma splits as well, so the opening quote stays in this cell and the rest falls
    // beyond the two columns.
    EXPECT_EQ(table.GetDataByRowAndCol(0, 1), "\"hello");
    EXPECT_EQ(table.GetDataByRowAndCol(1, 0), " y ");
    EXPECT_EQ(table.GetDataByRowAndCol(1, 2), "");   // beyond the first line's columns
    EXPECT_EQ(table.GetDataByRowAndCol(2, 1), "0");  // a line shorter than the first
    ReadCsvTools third("h\nskip\nthird\n", 1, 3, 1);
    EXPECT_EQ(third.GetDataByRowAndCol(0, 0), "third");
    // A first data line past the end of the text gives no rows rather than an error.
    ReadCsvTools past("h\n", 1, 5, 1);
    EXPECT_EQ(past.GetRowsCount(), 0);
    ReadCsvTools empty("", 1, 2, 1);
    EXPECT_EQ(empty.GetRowsCount(), 0);
    EXPECT_EQ(empty.GetDataByRowAndName(0, "h"), "");
}

class ResourceTables : public ::testing::Test {
protected:
    ResourceTables() {
        // Both members are built before this body runs, so the folder already exists.
        platform::SetResourceRoot(folder.Path());
        std::filesystem::create_directories(folder.Path() / "FileData");
        folder.Write("FileData/sounds.csv",
                     "UniqueID,ResourcePath,AudioType,DelayPlay\nclick,Audio/click,2,0.25\n"
                     "bad,Audio/bad,two,x\n");
        folder.Write("FileData/Craft.json",
                     R"([{"ID": 1, "Item": "Chair", "Zoom": 1.5}, {"ID": 2, "Unknown": true}])");
        folder.Write("FileData/Empty.json", "");
        folder.Write("FileData/Bad.json", R"([{"ID": "one"}])");
    }
    testing_support::FreshRuntime runtime;
    testing_support::TempFolder folder;
};

TEST_F(ResourceTables, AnAudioRecordIsFilledFromItsRow) {
    ReadCsvTools table("FileData/sounds", 1, 2, 0);
    AudioResourceData click = AudioResourceFromCsv(table, 0);
    EXPECT_EQ(click.m_strID, "click");
    EXPECT_EQ(click.m_strResourcePath, "Audio/click");
    EXPECT_EQ(click.m_iType, 2);
    EXPECT_FLOAT_EQ(click.m_fDelay, 0.25f);
    // The file has no volume column, so this is the record's default.
    EXPECT_FLOAT_EQ(click.m_fVolume, 1.0f);
    platform::LogCapture log;
    AudioResourceData bad = AudioResourceFromCsv(table, 1);
    // A cell that is not a number leaves 0 and logs the row, counted from 0, with the column and
    // the text found.
    EXPECT_EQ(bad.m_iType, 0);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "audio table row 1: AudioType \"two\" is not a number"));
    EXPECT_EQ(ReadCsvTools("FileData/none", 1, 2, 0).GetRowsCount(), 0);
}

TEST_F(ResourceTables, LoadJsonReadsTypedRows) {
    ConfigDataManager::Depose();
    ConfigDataManager& manager = ConfigDataManager::Instance();
    EXPECT_EQ(manager.getJsonFile("Craft").value_or(""), "Craft");
    EXPECT_FALSE(manager.getJsonFile("Weapons"));
    auto rows = manager.LoadJson<CraftDataDefine>("Craft");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].Item, "Chair");
    EXPECT_DOUBLE_EQ((*rows)[0].Zoom, 1.5);
    // The second object has a key the record does not know, which is ignored, and lacks Item,
    // which stays empty.
    EXPECT_EQ((*rows)[1].ID, 2);
    EXPECT_EQ((*rows)[1].Item, "");
    EXPECT_EQ(platform::WriteJsonRecord(BlockRGBDefine{1, 2, 3, 4}),
              R"({"ID":1,"R":2,"G":3,"B":4})");

    // A missing file and an empty one both give no value, which differs from a table with no rows.
    EXPECT_FALSE(manager.LoadJson<CraftDataDefine>("Missing"));
    EXPECT_FALSE(manager.LoadJson<CraftDataDefine>("Empty"));
    platform::LogCapture log;
    // One cell of the wrong type refuses the whole table, and the message names the row index and
    // the field.
    EXPECT_FALSE(manager.LoadJson<CraftDataDefine>("Bad"));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "table FileData/Bad refused: [0].ID: expected an integer in range, "
                             "found string"));
    ConfigDataManager::Depose();
}

}  // namespace
