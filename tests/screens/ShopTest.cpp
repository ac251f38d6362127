// The sky-theme shop: what each slot shows for the record, selecting and unlocking skins, and a
// selected skin index from the record that is no skin.
#include "ScreensFixture.h"

#include "engine/loading/ResourcesLoad.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/JsonRecord.h"
#include "platform/ui/Text.h"
#include "screens/ShopView.h"
#include "screens/Skins.h"

#include <gmock/gmock.h>

namespace {

// Builds a shop panel by hand and wires the fields the view needs. The panel starts switched off,
// as showView is what opens it.
class Shop : public ScreensTest {
protected:
    // The part names matter as much as the field wiring: Slots() finds each part again by its path
    // under Shop, such as Shop/lockBg2, and uses the result unchecked. Renaming a part here
    // without changing Slots() would dereference nothing.
    Shop() {
        platform::GameObject& panel = Make("Shop", nullptr, false);
        shop = &panel.AddComponent<ShopView>();
        shop->m_obj = &Make("Body", &panel);
        auto part = [&](const char* name) { return platform::Ref(&Make(name, &panel)); };
        auto text = [&](const char* name) {
            return platform::Ref(&Make(name, &panel).AddComponent<platform::Text>());
        };
        shop->m_useing1 = part("useing1"), shop->m_useing2 = part("useing2");
        shop->m_useing3 = part("useing3"), shop->m_useing4 = part("useing4");
        shop->m_slting1 = part("slting1"), shop->m_slting2 = part("slting2");
        shop->m_slting3 = part("slting3"), shop->m_slting4 = part("slting4");
        shop->m_lockBg1 = part("lockBg1"), shop->m_lockBg2 = part("lockBg2");
        shop->m_lockBg3 = part("lockBg3"), shop->m_lockBg4 = part("lockBg4");
        shop->m_text1 = text("text1"), shop->m_text2 = text("text2");
        shop->m_text3 = text("text3"), shop->m_text4 = text("text4");
    }

    // Per slot: "use", "select" or the lock's hint ("" when a lock shows without a hint).
    std::vector<std::string> Slots() const {
        std::vector<std::string> shown;
        platform::Scene& running = *platform::SceneLoading::Active();
        // Slots count from 1 and skins from 0, so Slots()[2] describes slot 3, which is skin 2.
        for (int slot = 1; slot <= 4; ++slot) {
            auto on = [&](const char* part) {
                return running.Find("Shop/" + std::string(part) + std::to_string(slot))
                    ->ActiveSelf();
            };
            // The parts are joined rather than returned at the first hit, so two markers lit
            // together give a text such as useselect that no test expects. A locked slot 2 gives
            // lock, then a colon and its hint: lock:Lv 5 Unlock.
            std::string state;
            if (on("useing")) state += "use";
            if (on("slting")) state += "select";
            if (on("lockBg")) state += "lock";
            if (on("text"))
                state += ":" + running.Find("Shop/text" + std::to_string(slot))
                                   ->GetComponent<platform::Text>()
                                   ->m_text;
            shown.push_back(state);
        }
        return shown;
    }
    // Replaces the whole ownership list: the position is the skin index, 1 is owned and 0 is
    // locked.
    static void OwnOnly(std::vector<int> skins) { User().m_skinInfos = std::move(skins); }
    // The saved text itself, not the record in memory, and empty when nothing has been saved yet.
    static std::string Stored() {
        return platform::Preferences::Current().GetString("SaveData", "");
    }

    ShopView* shop = nullptr;
};

TEST_F(Shop, ARecordOwningOnlySkinZeroShowsItInUseAndTheOthersLockedWithTheirHints) {
    OwnOnly({1, 0, 0, 0});
    shop->showView();
    EXPECT_TRUE(shop->GetGameObject().ActiveSelf());
    EXPECT_THAT(Slots(), testing::ElementsAre("use", "lock:Lv 5 Unlock", "lock:Lv 10 Unlock",
                                              "lock:Lv 20 Unlock"));
}

TEST_F(Shop, OwnedSkinsShowTheirSelectMarkerAndSelectingMovesTheInUseMarkerAndTheSky) {
    OwnOnly({1, 1, 0, 1});
    shop->showView();
    EXPECT_THAT(Slots(), testing::ElementsAre("use", "select", "lock:Lv 10 Unlock", "select"));
    // No showView follows, so selectInd has to redraw the markers itself as well as change the
    // record and the sky.
    shop->selectInd(3);
    EXPECT_EQ(User().m_skinInd, 3);
    EXPECT_EQ(Sky(), "skybox/yellow");
    EXPECT_THAT(Slots(), testing::ElementsAre("select", "select", "lock:Lv 10 Unlock", "use"));
}

TEST_F(Shop, EverySkinHasItsSky) {
    const char* skies[] = {"skybox/def", "skybox/green", "skybox/purple", "skybox/yellow"};
    // Skin 0 comes after skin 2, so its sky has to be put back from purple and cannot pass just by
    // being the starting one.
    for (int skin : {1, 2, 0, 3}) {
        shop->selectInd(skin);
        EXPECT_EQ(Sky(), skies[skin]);
    }
    // And its banner, a picture that is there.
    const char* banners[] = {"Texture/Ui/scene/sence1", "Texture/Ui/scene/sence3",
                             "Texture/Ui/scene/sence2", "Texture/Ui/scene/sence4"};
    // The picture numbers do not follow the skin index: skin 1 has sence3 and skin 2 has sence2.
    for (int skin = 0; skin < kSkinCount; ++skin) {
        EXPECT_STREQ(kSkinBanners[skin], banners[skin]);
        EXPECT_TRUE(ResourcesLoad::Load<platform::Sprite>(kSkinBanners[skin])) << skin;
    }
}

TEST_F(Shop, AWatchedUnlockAdOwnsTheSkinAndSavesButTheSlotRedrawsOnlyOnTheNextOpen) {
    OwnOnly({1, 0, 0, 0});
    shop->showView();
    shop->buyInd(2);
    EXPECT_THAT(Calls("showRwAd"), testing::ElementsAre("3"));
    EXPECT_EQ(User().m_skinInfos[2], 0);
    AdWatched();
    EXPECT_THAT(Calls("UseTools"), testing::ElementsAre("场景激励2"));
    EXPECT_THAT(User().m_skinInfos, testing::ElementsAre(1, 0, 1, 0));
    EXPECT_THAT(Stored(), testing::HasSubstr("\"m_skinInfos\":[1,0,1,0]"));
    EXPECT_EQ(Slots()[2], "lock:Lv 10 Unlock");
    shop->clickBack();
    shop->showView();
    EXPECT_EQ(Slots()[2], "select");
}

TEST_F(Shop, AClosedOrFailedUnlockAdGrantsNothing) {
    OwnOnly({1, 0, 0, 0});
    for (void (*answer)() : {&Shop::AdClosed, &Shop::AdFailed}) {
        shop->buyInd(1);
        answer();
    }
    EXPECT_THAT(User().m_skinInfos, testing::ElementsAre(1, 0, 0, 0));
    EXPECT_THAT(Calls("UseTools"), testing::IsEmpty());
}

TEST_F(Shop, TheBackKeyClosesTheOpenShop) {
    shop->showView();
    input.PushFrame({{.kind = platform::InputEvent::Kind::Back}});
    Frame();
    EXPECT_FALSE(shop->GetGameObject().ActiveSelf());
}

TEST_F(Shop, ASelectedIndexThatIsNoSkinKeepsTheSkyAndShowsSkinZeroInUse) {
    // Purple is chosen first so that a kept sky can be told from a fall back to skybox/def. The
    // values then lie just below the range, just above it and far outside.
    shop->selectInd(2);
    for (int stored : {-1, 4, 1000}) {
        User().m_skinInd = stored;
        // changeView takes the skin from the record, and showView does so again for the markers;
        // both must cope without writing a corrected index back.
        MainMenuView::changeView();
        EXPECT_EQ(Sky(), "skybox/purple") << stored;
        shop->showView();
        EXPECT_THAT(Slots(), testing::ElementsAre("use", "select", "select", "select")) << stored;
        EXPECT_EQ(User().m_skinInd, stored) << "the record keeps what it holds";
    }
}

}  // namespace
