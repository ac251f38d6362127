// The effect components as template and scene files name them: every type by its name, every
// field read from the file, and what a component named without fields starts with.
#include "effects/ButtonFeedback.h"
#include "effects/EffectsSetup.h"
#include "effects/Guidance.h"
#include "effects/LongPressOrClickEventTrigger.h"
#include "effects/MoveAnimations.h"
#include "effects/MyMask.h"
#include "effects/Noise_UI.h"
#include "effects/ParticleFixers.h"
#include "effects/PopUps.h"
#include "effects/PulseAnimations.h"
#include "effects/ScoreTxtView.h"
#include "effects/ShowFPS.h"
#include "effects/TextEffAnimation.h"
#include "effects/TextEffects.h"
#include "effects/TextWidgets.h"
#include "effects/TurnAnimations.h"
#include "effects/UGUISpriteAnimation.h"
#include "effects/WorldMotions.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Prefab.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace platform;

// One child per case carries the case's component; "Text" and "Image" are what fields point at.
struct Case {
    // Written into the file as "type", and also the trace that tells which case failed.
    const char* type;
    // Pasted as raw text after the type, so it holds bare members without a comma at either end;
    // Component adds the one between.
    const char* fields;  // the JSON members after "type", or ""
    // Checks the component read with the fields (given) and one read without (fresh).
    std::function<void(GameObject& given, GameObject& fresh, GameObject& root)> check;
};

// The component the file named; a missing one fails the test.
template <class T>
T& Of(GameObject& object) {
    T* component = object.GetComponent<T>();
    // An ASSERT needs a function that returns void, and this one returns a reference, so it
    // throws; googletest reports the exception as a failure. The cases after it are then not run.
    if (!component) throw std::runtime_error(object.Name() + " has no component of its type");
    return *component;
}

// Fields name this component as "Root/Text". Find's result is used unchecked, so the root must
// have a child called Text.
const Text* TheText(GameObject& root) {
    return root.GetTransform().Find("Text")->GetGameObject().GetComponent<Text>();
}

// The same for "Root/Image", which the graphic and target fields point at.
const Image* TheImage(GameObject& root) {
    return root.GetTransform().Find("Image")->GetGameObject().GetComponent<Image>();
}

// One case for the movers that share these four fields. T picks the class to look up and type is
// the name in the file, so the two have to be passed as a matching pair.
template <class T>
Case Move(const char* type) {
    // Each value differs from the field's default, so a field that was not read fails the check.
    // m_isAuto starts true here, hence false.
    return {type, R"("m_isAuto": false, "m_duration": 2.5, "m_Ease": 8, "m_endPos": 40)",
            [](GameObject& given, GameObject& fresh, GameObject&) {
                T& g = Of<T>(given);
                EXPECT_FALSE(g.m_isAuto);
                EXPECT_EQ(g.m_duration, 2.5f);
                // The file gives the ease as a number: 8 reads as OutCubic, and 1 in the Turn case
                // as InSine.
                EXPECT_EQ(g.m_Ease, Ease::OutCubic);
                EXPECT_EQ(g.m_endPos, 40.0f);
                T& f = Of<T>(fresh);
                EXPECT_TRUE(f.m_isAuto);
                EXPECT_EQ(f.m_duration, 1.0f);
                EXPECT_EQ(f.m_Ease, Ease::Linear);
                EXPECT_EQ(f.m_endPos, 0.0f);
            }};
}

// As Move, for the turning components. Here m_isAuto starts false, the opposite of the movers, so
// the file sets it to true.
template <class T>
Case Turn(const char* type) {
    return {type, R"("m_duration": 3, "m_Ease": 1, "m_desiner": 2, "m_isAuto": true)",
            [](GameObject& given, GameObject& fresh, GameObject&) {
                T& g = Of<T>(given);
                EXPECT_EQ(g.m_duration, 3.0f);
                EXPECT_EQ(g.m_Ease, Ease::InSine);
                EXPECT_EQ(g.m_desiner, 2);
                EXPECT_TRUE(g.m_isAuto);
                T& f = Of<T>(fresh);
                EXPECT_EQ(f.m_duration, 1.0f);
                EXPECT_EQ(f.m_Ease, Ease::Linear);
                // -1 without the field, so a component that was given no value differs from one
                // given 0.
                EXPECT_EQ(f.m_desiner, -1);
                EXPECT_FALSE(f.m_isAuto);
            }};
}

// Shared by the two press components, whose only field in the file is delay.
template <class T>
Case Press(const char* type) {
    return {type, R"("delay": 0.4)", [](GameObject& given, GameObject& fresh, GameObject&) {
                EXPECT_EQ(Of<T>(given).delay, 0.4f);
                // The hold times in the button tests, 0.16 s and 0.26 s, lie on either side of
                // this default.
                EXPECT_EQ(Of<T>(fresh).delay, 0.2f);
                // Not among the fields in the file; only its starting value matters, as nothing
                // has been pressed yet.
                EXPECT_FALSE(Of<T>(fresh).isDown);
            }};
}

// Shared by the two guidance controllers. A reference gives the path from the root, starting with
// the root's own name, and the component wanted there.
template <class T>
Case Spotlight(const char* type) {
    return {type, R"("Target": {"ref": "Root/Image", "component": "Image"}, "_shrinkTime": 0.25)",
            [](GameObject& given, GameObject& fresh, GameObject& root) {
                // Comparing addresses shows that the reference leads to the Image in this same
                // tree and not to a copy.
                EXPECT_EQ(Of<T>(given).Target.Get(), TheImage(root));
                EXPECT_EQ(Of<T>(given)._shrinkTime, 0.25f);
                EXPECT_FALSE(Of<T>(fresh).Target);
                EXPECT_EQ(Of<T>(fresh)._shrinkTime, 0.5f);
            }};
}

// Types a file names without fields: only that the name makes one.
template <class T>
Case Bare(const char* type) {
    // With no fields both children are written alike; looking up T shows that the name makes the
    // right class.
    return {type, "", [](GameObject& given, GameObject& fresh, GameObject&) {
                EXPECT_TRUE(given.GetComponent<T>());
                EXPECT_TRUE(fresh.GetComponent<T>());
            }};
}

// A type is covered by having an entry here. Its place in the list numbers its two children: the
// first entry is checked on given0 and fresh0.
std::vector<Case> Cases() {
    return {
        Bare<MoveAnimation_0>("MoveAnimation_0"),
        Move<MoveAnimation_1>("MoveAnimation_1"),
        Move<MoveAnimation_2>("MoveAnimation_2"),
        Move<MoveAnimation_3>("MoveAnimation_3"),
        Turn<Roata1Animation>("Roata1Animation"),
        Turn<Roata1Animation_1>("Roata1Animation_1"),
        Bare<ScaleAnimation>("ScaleAnimation"),
        Bare<ShakeAnimation>("ShakeAnimation"),
        {"CameraShark", R"("m_scaleTran": {"ref": "Root/Text"})",
         [](GameObject& given, GameObject& fresh, GameObject& root) {
             // A reference without "component" leads to the named object's transform.
             EXPECT_EQ(Of<CameraShark>(given).m_scaleTran.Get(), &TheText(root)->GetTransform());
             EXPECT_FALSE(Of<CameraShark>(fresh).m_scaleTran);
         }},
        Bare<TextEffAnimation>("TextEffAnimation"),
        {"WarterAnimation", R"("radian": 1, "perRadian": 0.1, "radius": 0.5)",
         [](GameObject& given, GameObject& fresh, GameObject&) {
             auto& g = Of<WarterAnimation>(given);
             // Packing the three floats into a vector compares them in one check.
             EXPECT_EQ(glm::vec3(g.radian, g.perRadian, g.radius), glm::vec3(1, 0.1f, 0.5f));
             auto& f = Of<WarterAnimation>(fresh);
             EXPECT_EQ(glm::vec3(f.radian, f.perRadian, f.radius), glm::vec3(0, 0.05f, 0.2f));
         }},
        {"CameraFlow", R"("target": {"ref": "Root/Text"})",
         [](GameObject& given, GameObject& fresh, GameObject& root) {
             EXPECT_EQ(Of<CameraFlow>(given).target.Get(), &TheText(root)->GetTransform());
             EXPECT_FALSE(Of<CameraFlow>(fresh).target);
         }},
        Bare<CameraEff>("CameraEff"),
        {"UGUISpriteAnimation",
         R"("FPS": 12, "Foward": false, "AutoPlay": true, "Loop": true, "IsSetNitiveSize": true)",
         [](GameObject& given, GameObject& fresh, GameObject&) {
             auto& g = Of<UGUISpriteAnimation>(given);
             EXPECT_EQ(g.FPS(), 12.0f);
             // Reading FPS must also set the time per frame: 12 gives 1/12, about 0.083. The
             // comparison allows for rounding in the division.
             EXPECT_FLOAT_EQ(g.FPSTimes, 1.0f / 12.0f);
             EXPECT_FALSE(g.Foward);
             EXPECT_TRUE(g.AutoPlay);
             EXPECT_TRUE(g.Loop);
             EXPECT_TRUE(g.IsSetNitiveSize);
             auto& f = Of<UGUISpriteAnimation>(fresh);
             EXPECT_EQ(f.FPS(), 30.0f);
             EXPECT_FLOAT_EQ(f.FPSTimes, 1.0f / 30.0f);
             EXPECT_TRUE(f.Foward);
             // Joined with "or", so one flag that starts true is enough to fail.
             EXPECT_FALSE(f.AutoPlay || f.Loop || f.IsSetNitiveSize || f.IsPlaying);
             // Playback state starts at zero and does not come from the file.
             EXPECT_EQ(f.mCurFrame, 0);
             EXPECT_EQ(f.m_showInd, 0);
             EXPECT_EQ(f.m_isFlush, 0);
         }},
        {"ScoreTxtView",
         R"("m_txt": {"ref": "Root/Text", "component": "Text"},
            "m_TextEffAnimation": {"ref": "Root/Text", "component": "TextEffAnimation"})",
         [](GameObject& given, GameObject&, GameObject& root) {
             EXPECT_EQ(Of<ScoreTxtView>(given).m_txt.Get(), TheText(root));
             // Only checks that the reference was found; the Text child carries a TextEffAnimation
             // for this purpose.
             EXPECT_TRUE(Of<ScoreTxtView>(given).m_TextEffAnimation);
         }},
        {"ScoreShowView", R"("m_Txt": {"ref": "Root/Text", "component": "Text"})",
         [](GameObject& given, GameObject&, GameObject& root) {
             EXPECT_EQ(Of<ScoreShowView>(given).m_Txt.Get(), TheText(root));
         }},
        Bare<PopRewardEff>("PopRewardEff"),
        {"Noise_UI",
         R"("graphic": {"ref": "Root/Image", "component": "Image"}, "intensity": 2,
            "curve": [[0, 0], [0.25, 1, 0, -2], [0.75, 0]])",
         [](GameObject& given, GameObject& fresh, GameObject& root) {
             auto& g = Of<Noise_UI>(given);
             EXPECT_EQ(g.graphic.Get(), TheImage(root));
             EXPECT_EQ(g.intensity, 2.0f);
             // A key has two or four numbers, and the last two read as 0 when left out: [0, 0]
             // becomes {0, 0, 0, 0}, while [0.25, 1, 0, -2] keeps its -2.
             EXPECT_EQ(g.curve.Keys(),
                       (std::vector<CurveKey>{{0, 0, 0, 0}, {0.25f, 1, 0, -2}, {0.75f, 0, 0, 0}}));
             auto& f = Of<Noise_UI>(fresh);
             EXPECT_EQ(f.intensity, 1.0f);
             // Without the field the curve is not empty: it goes from 0 up to 1 at the middle and
             // back to 0 at 1.
             EXPECT_EQ(f.curve.Keys(),
                       (std::vector<CurveKey>{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}));
         }},
        {"ParticalDepth", R"("order": -5)",
         [](GameObject& given, GameObject& fresh, GameObject&) {
             // A negative value shows that the sign is kept.
             EXPECT_EQ(Of<ParticalDepth>(given).order, -5);
             EXPECT_EQ(Of<ParticalDepth>(fresh).order, 0);
         }},
        {"UpdateLayer", R"("m_layer": "UI")",
         [](GameObject& given, GameObject& fresh, GameObject&) {
             // The layer is kept by name, not by number.
             EXPECT_EQ(Of<UpdateLayer>(given).m_layer, "UI");
             EXPECT_EQ(Of<UpdateLayer>(fresh).m_layer, "Default");
         }},
        Bare<UpdatePartical>("UpdatePartical"),
        Press<OnButtonPressed>("OnButtonPressed"),
        Press<OnButtonAudio>("OnButtonAudio"),
        Bare<AddBtnPressComponent>("AddBtnPressComponent"),
        {"LongPressOrClickEventTrigger", R"("durationThreshold": 0.8)",
         [](GameObject& given, GameObject& fresh, GameObject&) {
             EXPECT_EQ(Of<LongPressOrClickEventTrigger>(given).durationThreshold, 0.8f);
             // The button tests rely on this default: a hold of 0.46 s is still a click there.
             EXPECT_EQ(Of<LongPressOrClickEventTrigger>(fresh).durationThreshold, 0.5f);
         }},
        Bare<LinkButton>("LinkButton"),
        {"AdaptiveBubble", R"("m_Content": {"ref": "Root/Text", "component": "Text"})",
         [](GameObject& given, GameObject&, GameObject& root) {
             EXPECT_EQ(Of<AdaptiveBubble>(given).m_Content.Get(), TheText(root));
         }},
        Bare<MyMask>("MyMask"),
        {"TextSpacing", R"("_textSpacing": 3)",
         [](GameObject& given, GameObject& fresh, GameObject&) {
             EXPECT_EQ(Of<TextSpacing>(given)._textSpacing, 3.0f);
             EXPECT_EQ(Of<TextSpacing>(fresh)._textSpacing, 0.0f);
         }},
        {"UICustomTextGradient",
         R"("topColor": [255, 0, 0, 255], "bottomColor": [0, 0, 255, 128], "center": 0.3)",
         [](GameObject& given, GameObject& fresh, GameObject&) {
             auto& g = Of<UICustomTextGradient>(given);
             // The extra parentheses are needed: the macro would otherwise split its arguments at
             // the commas inside the braces.
             EXPECT_EQ(g.topColor, (Rgba8{255, 0, 0, 255}));
             // An alpha of 128 differs from the default 255, so it shows that the fourth number is
             // read too.
             EXPECT_EQ(g.bottomColor, (Rgba8{0, 0, 255, 128}));
             EXPECT_EQ(g.center, 0.3f);
             auto& f = Of<UICustomTextGradient>(fresh);
             EXPECT_EQ(f.topColor, (Rgba8{255, 255, 255, 255}));
             EXPECT_EQ(f.bottomColor, (Rgba8{255, 255, 255, 255}));
             EXPECT_EQ(f.center, 0.5f);
         }},
        Spotlight<RectGuidanceController>("RectGuidanceController"),
        Spotlight<CircleGuidanceController>("CircleGuidanceController"),
        {"GuidanceEventPenetrate", R"("_targetImage": {"ref": "Root/Image", "component": "Image"})",
         [](GameObject& given, GameObject& fresh, GameObject& root) {
             EXPECT_EQ(Of<GuidanceEventPenetrate>(given)._targetImage.Get(), TheImage(root));
             EXPECT_FALSE(Of<GuidanceEventPenetrate>(fresh)._targetImage);
         }},
        {"ShowFPS", R"("Update_Interval": 1)",
         [](GameObject& given, GameObject& fresh, GameObject&) {
             // A whole number in the file is accepted for a float field.
             EXPECT_EQ(Of<ShowFPS>(given).Update_Interval, 1.0f);
             EXPECT_EQ(Of<ShowFPS>(fresh).Update_Interval, 0.5f);
             EXPECT_EQ(Of<ShowFPS>(fresh).m_frames, 0);
         }},
    };
}

// Writes one component as JSON: for ShowFPS {"type": "ShowFPS", "Update_Interval": 1} with the
// fields, and {"type": "ShowFPS"} without.
std::string Component(const Case& c, bool withFields) {
    std::string text = std::string(R"({"type": ")") + c.type + "\"";
    // Looks at the first character to skip an empty string, which would leave a trailing comma and
    // make the JSON invalid.
    if (withFields && *c.fields) text += std::string(", ") + c.fields;
    return text + "}";
}

TEST(EffectFiles, EveryTypeIsNamedAndReadsItsFieldsUnnamedFieldsKeepTheirDefaults) {
    ComponentRegistry registry;
    // The prefab also holds a Text and an Image for the fields to point at, so the interface
    // components are registered beside the effects.
    RegisterUiComponents(registry);
    RegisterEffectsComponents(registry);
    const std::vector<Case> cases = Cases();
    std::string children = R"({"name": "Text", "components": [{"type": "Text"},
                                {"type": "TextEffAnimation"}]},
                              {"name": "Image", "components": [{"type": "Image"}]})";
    // All cases go into one prefab, two children for each, so that every reference is resolved
    // within the same tree.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        for (bool withFields : {true, false}) {
            children += std::string(R"(, {"name": ")") + (withFields ? "given" : "fresh") +
                        std::to_string(i) + R"(", "components": [)" +
                        Component(cases[i], withFields) + "]}";
        }
    }
    auto prefab = Prefab::Read("Prefab/Effects",
                               R"({"name": "Root", "children": [)" + children + "]}", registry);
    // Stops here on failure, because the lines below use the value.
    ASSERT_TRUE(prefab.Ok()) << prefab.Error();
    // Refers into the prefab, which has to stay alive until the last check is done.
    GameObject& root = prefab.Value()->Root();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].type);
        // The return type is spelled out because a plain auto would drop the reference and try to
        // copy the object.
        auto child = [&](const char* kind) -> GameObject& {
            return root.GetTransform().Find(kind + std::to_string(i))->GetGameObject();
        };
        // A failed EXPECT inside a check lets the remaining cases run; the trace above names the
        // type it belongs to.
        cases[i].check(child("given"), child("fresh"), root);
    }
}

TEST(EffectFiles, AFieldOfTheWrongFormIsRefusedNamingTheField) {
    ComponentRegistry registry;
    RegisterUiComponents(registry);
    RegisterEffectsComponents(registry);
    struct Bad {
        const char* component;
        const char* field;
    };
    // In order: a channel over 255, a colour with three numbers instead of four, a curve key with
    // only one number, and text where a number belongs. Only the first entry spells out Bad, which
    // is enough for the list's type to be deduced.
    for (Bad bad :
         {Bad{R"({"type": "UICustomTextGradient", "topColor": [256, 0, 0, 255]})", "topColor"},
          {R"({"type": "UICustomTextGradient", "bottomColor": [0, 0, 0]})", "bottomColor"},
          {R"({"type": "Noise_UI", "curve": [[0]]})", "curve"},
          {R"({"type": "MoveAnimation_1", "m_endPos": "far"})", "m_endPos"}}) {
        auto prefab = Prefab::Read(
            "Prefab/Bad", std::string(R"({"name": "Root", "components": [)") + bad.component + "]}",
            registry);
        EXPECT_FALSE(prefab.Ok()) << bad.component;
        // The name is looked for with its quotes, so the message has to quote the field exactly as
        // the file spells it.
        EXPECT_NE(prefab.Error().find(std::string("\"") + bad.field + "\""), std::string::npos)
            << prefab.Error();
    }
}

}  // namespace
