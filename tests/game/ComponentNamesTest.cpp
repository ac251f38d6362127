// Scene and template files name components by these words: every game type answers to its own,
// and no name goes missing or changes.
#include "critter-tower/GameComponents.h"
#include "platform/resources/ComponentRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Works on a registry of its own, so no scene or template has to be loaded. The expected list is
// complete, which makes the check work both ways: a registration that disappears fails it, and so
// does a new one that is not added here.
TEST(ComponentNames, EveryGameTypeIsRegisteredUnderItsOwnName) {
    platform::ComponentRegistry registry;
    // Names() is read after this call, so the list holds what the registry knows once the game's
    // types have been added.
    RegisterGameComponents(registry);
    std::vector<std::string> names = registry.Names();
    // Sorting makes the result independent of the order in which the types are registered or the
    // registry returns them. The expected list below must therefore stay sorted the same way, or
    // the comparison fails even with the right names.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{
                         "AdaptiveBubble",
                         "AddBtnPressComponent",
                         "AndroidHelper",
                         "AnimalAnimator",
                         "AppInit",
                         "AudioListener",
                         "AudioObject",
                         "AudioSource",
                         "BallView",
                         "BoxCollider",
                         "Button",
                         "Camera",
                         "CameraEff",
                         "CameraFlow",
                         "CameraShark",
                         "Canvas",
                         "CellSkin",
                         "CircleGuidanceController",
                         "ColorTrapView",
                         "DontDestroyOnSwitch",
                         "EventSystem",
                         "EventTrigger",
                         "FacingCull",
                         "FailView",
                         "GuidanceEventPenetrate",
                         "HelpView",
                         "Image",
                         "Light",
                         "LinkButton",
                         "LoadView",
                         "LoadingView",
                         "LongPressOrClickEventTrigger",
                         "MainGameView",
                         "MainMenuView",
                         "MeshRenderer",
                         "MoveAnimation_0",
                         "MoveAnimation_1",
                         "MoveAnimation_2",
                         "MoveAnimation_3",
                         "MyMask",
                         "Noise_UI",
                         "OnButtonAudio",
                         "OnButtonPressed",
                         "ParticalDepth",
                         "ParticleBurst",
                         "PlantView",
                         "PopRewardEff",
                         "PublicView",
                         "RectGuidanceController",
                         "RectMask",
                         "RewardDialogView",
                         "Rigidbody",
                         "Roata1Animation",
                         "Roata1Animation_1",
                         "ScaleAnimation",
                         "ScoreShowView",
                         "ScoreTxtView",
                         "ScrollContent",
                         "ScrollViewListener",
                         "SecPageClose",
                         "SecPageMaskPop",
                         "SecPagePop",
                         "ShakeAnimation",
                         "ShopView",
                         "ShowFPS",
                         "ShowTips",
                         "SkipView",
                         "SphereCollider",
                         "StatisticModels",
                         "SysView",
                         "Text",
                         "TextEffAnimation",
                         "TextSpacing",
                         "TipsDialogView",
                         "Toggle",
                         "ToggleGroup",
                         "TrapAnimalView",
                         "TrapGroupView",
                         "TrapView",
                         "TrapViewfw",
                         "TrapfloorView",
                         "TrdPageClose",
                         "UGUISpriteAnimation",
                         "UICustomTextGradient",
                         "UiRect",
                         "UpdateLayer",
                         "UpdatePartical",
                         "WarterAnimation",
                         "WinView",
                         "testdd",
                     }));
}

}  // namespace
