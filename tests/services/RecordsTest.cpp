// The framework's plain records and the small controllers around them: what a new one holds,
// that each setter keeps its value, the user record made once, a button named in the log.
#include "platform/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "services/ButtonControl.h"
#include "services/GameModels.h"
#include "services/SettingModels.h"
#include "services/UserBaseInfoControl.h"
#include "services/UserBaseModels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Records, ANewRecordIsEmptyWithSoundOnInEnglish) {
    UserBaseModels user;
    EXPECT_EQ(user.UserId(), "");
    EXPECT_EQ(user.Gold(), 0);
    EXPECT_EQ(user.Diamond(), 0);
    EXPECT_TRUE(user.SoundState());
    EXPECT_EQ(user.LvNum(), 0);
    EXPECT_EQ(user.ExpNum(), 0);
    EXPECT_EQ(user.WeasponInd(), 0);

    GameModels game;
    EXPECT_EQ(game.m_lvNum, 0);
    EXPECT_EQ(game.m_fruInd, 0);
    EXPECT_EQ(game.m_weasponInd, 0);
    EXPECT_EQ(game.m_giftNum, 0);
    EXPECT_EQ(game.m_fruData.FruitInd(), 0);
    EXPECT_TRUE(game.m_fruData.Datas().empty());

    SettingModels settings;
    EXPECT_TRUE(settings.SoundState());
    EXPECT_EQ(settings.Language(), "EN");
}

TEST(Records, EachSetterKeepsItsValue) {
    UserBaseModels user;
    user.SetUserId("u-17");
    // Five thousand million does not fit in 32 bits, so this fails if the value is narrowed on the
    // way in or out.
    user.SetGold(5'000'000'000);
    // A negative amount comes back unchanged: the setter does not clamp or refuse it.
    user.SetDiamond(-3);
    user.SetSoundState(false);
    user.SetLvNum(12);
    user.SetExpNum(340);
    user.SetWeasponInd(2);
    EXPECT_EQ(user.UserId(), "u-17");
    EXPECT_EQ(user.Gold(), 5'000'000'000);
    EXPECT_EQ(user.Diamond(), -3);
    EXPECT_FALSE(user.SoundState());
    EXPECT_EQ(user.LvNum(), 12);
    EXPECT_EQ(user.ExpNum(), 340);
    EXPECT_EQ(user.WeasponInd(), 2);

    FruitDataMudels fruit;
    fruit.SetFruitInd(4);
    // The values are out of order on purpose, so that sorting them would show.
    fruit.SetDatas({3, 1, 2});
    EXPECT_EQ(fruit.FruitInd(), 4);
    EXPECT_EQ(fruit.Datas(), (std::vector<int>{3, 1, 2}));

    SettingModels settings;
    settings.SetSoundState(false);
    settings.SetLanguage("CN");
    EXPECT_FALSE(settings.SoundState());
    EXPECT_EQ(settings.Language(), "CN");
}

TEST(Records, TheUserRecordIsMadeOnceByInit) {
    // The control is shared by the whole process, so one left by an earlier test is dropped first;
    // otherwise the null check below could meet a record that already exists.
    UserBaseInfoControl::Depose();
    UserBaseInfoControl& control = UserBaseInfoControl::Instance();
    EXPECT_EQ(control.UserBase(), nullptr);
    control.Init();
    UserBaseModels* user = control.UserBase();
    ASSERT_NE(user, nullptr);
    // Marks the record, so that a second Init which replaced or cleared it would show in the gold
    // as well as in the pointer.
    user->SetGold(9);
    control.Init();
    EXPECT_EQ(control.UserBase(), user);
    EXPECT_EQ(control.UserBase()->Gold(), 9) << "a second Init keeps the record";
    // Leaves no record with 9 gold behind for later tests.
    UserBaseInfoControl::Depose();
}

TEST(Records, BindingAButtonNamesItsObjectInTheLog) {
    platform::Scene scene("Test");
    platform::GameObject& button = scene.CreateObject({.name = "BtnPlay"});
    platform::LogCapture log;
    // An empty component is enough, because the name that is logged belongs to the object it sits
    // on.
    struct Button : platform::Component {};
    ButtonControl::Instance().bindSound(button.AddComponent<Button>());
    // Compares the whole list of info lines, so a second line would fail too.
    EXPECT_EQ(log.Texts(platform::LogLevel::Info), std::vector<std::string>{"BtnPlay"});
}

}  // namespace
