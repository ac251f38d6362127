// A short-lived tip: its text shows for 1.5 s, then fades out over 0.8 s while the tip shrinks
// (variant 1) or drifts up (variant 0), and the tip removes itself. Also the text holder of the
// tips popup.
#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace platform {
class ComponentRegistry;
class Text;
class Transform;
}  // namespace platform

class TipsDialogView : public platform::Component {
public:
    static constexpr const char* kTips = "Prefab/MainGame/Tips";
    static constexpr const char* kTip1s = "Prefab/MainGame/Tip1s";
    static constexpr float kShowSeconds = 1.5f;
    static constexpr float kFadeSeconds = 0.8f;

    static void Register(platform::ComponentRegistry& registry);
    void VisitRefs(platform::RefVisitor& visit) override { visit(m_Content); }

    // A shrinking tip under tran at (200, -400); null when the template is missing. The scene
    // owns it.
    static TipsDialogView* showTips(const std::string& txt, platform::Transform& tran);
    // A drifting tip under tran at (0, -400).
    static TipsDialogView* showTips1Ef(const std::string& txt, platform::Transform& tran);
    // Removes the tip.
    void showEnd();

    platform::Ref<platform::Text> m_Content;
    int m_ind = 0;  // 0 drifts up to local y 20, anything else shrinks to 0.5

protected:
    // Once: the wait, the fade and the removal.
    void Start() override;
};
