// The framework's JSON table rows: one record per table, fields named as the tables' keys.
// WriteJsonRecord (platform/storage/JsonRecord.h) gives each its text form for logging.
#pragma once

#include <boost/describe.hpp>

#include <string>

// Declares a row struct whose fields all start at their type's zero, and describes it.
#define CT_CONFIG_ROW(Name, Fields, ...) \
    struct Name {                        \
        Fields                           \
    };                                   \
    BOOST_DESCRIBE_STRUCT(Name, (), (__VA_ARGS__))

// The field macros carry their own semicolon and are written side by side with spaces only. A
// comma between them would end the Fields argument of CT_CONFIG_ROW and push the rest into the
// list of described names. The initializer matters because a JSON member that is absent leaves its
// field untouched: a row without "Price" reads as 0, the same as a row that states 0. These
// helpers are undefined again below the last row, so new rows must go above that point.
#define CT_INT(field) int field = 0;
// Used where a table holds fractions: Zoom in CraftDataDefine and GemPerSec in SpeedUpDefine. The
// other numeric columns are int, so a column that starts to carry fractions has to change its
// macro here too.
#define CT_DOUBLE(field) double field = 0;
// Needs no initializer, since a string starts empty. Columns such as Materials, Offsets or
// LevelupReward stay one string in the row; nothing here splits or checks them, so that is left to
// whoever reads the row.
#define CT_TEXT(field) std::string field;

// Each row names its fields twice: first as declarations, then as the list given to
// Boost.Describe, which is how code can find them by name. This one expands to a struct with int
// ID = 0, int Item_ID = 0 and an empty AdventurerName, described as (ID, Item_ID, AdventurerName).
// A field missing from the second list still compiles but is not described; a listed name without
// a declaration does not compile. Spelling is part of the data format, so PartName_ and PartName
// are two separate keys and "time" keeps its lower case.
CT_CONFIG_ROW(AdventurerNameDefine, CT_INT(ID) CT_INT(Item_ID) CT_TEXT(AdventurerName), ID, Item_ID,
              AdventurerName)
CT_CONFIG_ROW(AdventurersTalks, CT_INT(ID) CT_INT(Item_ID) CT_TEXT(Talks), ID, Item_ID, Talks)
CT_CONFIG_ROW(BanishLossDefine, CT_INT(ID) CT_INT(Item_ID) CT_INT(LossAmount) CT_INT(LossWeight),
              ID, Item_ID, LossAmount, LossWeight)
CT_CONFIG_ROW(BlockRGBDefine, CT_INT(ID) CT_INT(R) CT_INT(G) CT_INT(B), ID, R, G, B)
CT_CONFIG_ROW(CraftDataDefine,
              CT_INT(ID) CT_INT(Item_ID) CT_TEXT(Item) CT_TEXT(Materials) CT_INT(PlayerLevel)
                  CT_INT(Limit) CT_INT(Placable) CT_INT(Eatable) CT_INT(HasTabletop)
                      CT_INT(CanPlace) CT_INT(WallDecor) CT_INT(IsRug) CT_TEXT(Description)
                          CT_TEXT(Effect) CT_TEXT(HorizontalSize) CT_TEXT(TableSize)
                              CT_TEXT(Offsets) CT_DOUBLE(Zoom),
              ID, Item_ID, Item, Materials, PlayerLevel, Limit, Placable, Eatable, HasTabletop,
              CanPlace, WallDecor, IsRug, Description, Effect, HorizontalSize, TableSize, Offsets,
              Zoom)
CT_CONFIG_ROW(DialoguesDataDefine, CT_INT(ID) CT_INT(Item_ID) CT_TEXT(Dialogues) CT_INT(TalkLabel),
              ID, Item_ID, Dialogues, TalkLabel)
CT_CONFIG_ROW(DrawCardDefine, CT_INT(ID) CT_INT(Item_ID) CT_TEXT(Item) CT_INT(Odds) CT_INT(Group),
              ID, Item_ID, Item, Odds, Group)
CT_CONFIG_ROW(GuideDataDefine,
              CT_INT(ID) CT_INT(Item_ID) CT_TEXT(TaskContent) CT_TEXT(TaskRequireText)
                  CT_TEXT(TaskRequire) CT_TEXT(TaskReward),
              ID, Item_ID, TaskContent, TaskRequireText, TaskRequire, TaskReward)
CT_CONFIG_ROW(LanguageDataDefine, CT_INT(ID) CT_INT(Item_ID) CT_TEXT(Language) CT_TEXT(Identifier),
              ID, Item_ID, Language, Identifier)
CT_CONFIG_ROW(LanguageTextDataDefine, CT_INT(ID) CT_INT(Item_ID) CT_TEXT(Content), ID, Item_ID,
              Content)
CT_CONFIG_ROW(MapExpandDataDefine,
              CT_INT(ID) CT_INT(Item_ID) CT_INT(EnlargementTimes) CT_INT(EnlargementCost), ID,
              Item_ID, EnlargementTimes, EnlargementCost)
CT_CONFIG_ROW(MaterialsDataDefine,
              CT_INT(ID) CT_INT(Item_ID) CT_TEXT(Materials) CT_INT(Type) CT_INT(Location)
                  CT_INT(Obtain_Weight) CT_INT(Require_Level) CT_INT(Price) CT_INT(Value)
                      CT_TEXT(Description) CT_INT(time),
              ID, Item_ID, Materials, Type, Location, Obtain_Weight, Require_Level, Price, Value,
              Description, time)
CT_CONFIG_ROW(NpcLevelDefine,
              CT_INT(ID) CT_INT(Item_ID) CT_INT(Level) CT_INT(ExpRequired) CT_INT(ServeLimit)
                  CT_TEXT(LevelupReward),
              ID, Item_ID, Level, ExpRequired, ServeLimit, LevelupReward)
CT_CONFIG_ROW(NpcOutfitDefine,
              CT_INT(ID) CT_INT(Item_ID) CT_INT(Type) CT_TEXT(PartName_) CT_TEXT(Part)
                  CT_TEXT(PartName),
              ID, Item_ID, Type, PartName_, Part, PartName)
CT_CONFIG_ROW(PlayerLevelDefine,
              CT_INT(ID) CT_INT(Item_ID) CT_INT(Level) CT_INT(ExpRequired) CT_TEXT(LevelupReward),
              ID, Item_ID, Level, ExpRequired, LevelupReward)
CT_CONFIG_ROW(QuestAreaDefine,
              CT_INT(ID) CT_INT(Item_ID) CT_TEXT(AreaName) CT_TEXT(AreaDescription), ID, Item_ID,
              AreaName, AreaDescription)
CT_CONFIG_ROW(QuestDataDefine, CT_INT(ID) CT_INT(Item_ID) CT_INT(QuestLength) CT_INT(QuestTimes),
              ID, Item_ID, QuestLength, QuestTimes)
CT_CONFIG_ROW(QuestNameDefine, CT_INT(ID) CT_INT(Item_ID) CT_TEXT(QuestName), ID, Item_ID,
              QuestName)
CT_CONFIG_ROW(ShopDataDefine,
              CT_INT(ID) CT_INT(Item_ID) CT_INT(GemAmount) CT_INT(ExtraGems) CT_INT(Price), ID,
              Item_ID, GemAmount, ExtraGems, Price)
CT_CONFIG_ROW(SkillDataDefine,
              CT_INT(SkillID) CT_INT(Item_ID) CT_TEXT(SkillName) CT_INT(CurrentSkillLevel)
                  CT_INT(ExpRequired) CT_TEXT(Description) CT_INT(SkillData) CT_INT(SameSkill)
                      CT_INT(GoodBad) CT_INT(Upgradable),
              SkillID, Item_ID, SkillName, CurrentSkillLevel, ExpRequired, Description, SkillData,
              SameSkill, GoodBad, Upgradable)
CT_CONFIG_ROW(SkillGeneratorDefine,
              CT_INT(ID) CT_INT(Item_ID) CT_INT(SkillNumber) CT_INT(SkillWeight), ID, Item_ID,
              SkillNumber, SkillWeight)
CT_CONFIG_ROW(SpeedUpDefine,
              CT_INT(ID) CT_INT(Item_ID) CT_TEXT(ItemName) CT_INT(SpeedUpTime) CT_INT(DiamondValue)
                  CT_INT(AdSpeedUpOdds) CT_DOUBLE(GemPerSec),
              ID, Item_ID, ItemName, SpeedUpTime, DiamondValue, AdSpeedUpOdds, GemPerSec)
CT_CONFIG_ROW(StatsDataDefine, CT_INT(ID) CT_INT(Item_ID) CT_TEXT(Stats) CT_TEXT(StatsDescr), ID,
              Item_ID, Stats, StatsDescr)

#undef CT_INT
#undef CT_DOUBLE
#undef CT_TEXT
#undef CT_CONFIG_ROW
