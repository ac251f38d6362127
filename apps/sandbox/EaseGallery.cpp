// Every ease of the tween library side by side: each panel draws its curve as dots and sweeps a
// marker along it, a linear tween across and the panel's ease up, looping.
#include "Sample.h"
#include "SampleParts.h"

#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"

#include <array>
#include <utility>

namespace {

using platform::Ease;

constexpr std::pair<Ease, const char*> kEases[] = {
    {Ease::Linear, "Linear"},           {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},         {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},           {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},     {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},       {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},         {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},   {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},       {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},           {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},     {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},         {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"},           {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},     {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},   {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},       {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
};

// Each ease once, in the enum's order, so the panels' places follow it.
constexpr bool InEnumOrder() {
    for (std::size_t i = 0; i < std::size(kEases); ++i)
        if (kEases[i].first != static_cast<Ease>(i)) return false;
    return std::size(kEases) == static_cast<std::size_t>(Ease::InOutBounce) + 1;
}
static_assert(InEnumOrder(), "every ease once, in the order of platform::Ease");

// Panels of 180 x 160 in four columns from the top left. In a panel, the curve's 0..1 runs
// 140 units across from x -70 and 70 units up from y -48: room below and above for the back,
// elastic and bounce curves, which leave 0..1.
constexpr int kColumns = 4;
constexpr glm::vec2 kPanel{180.0f, 160.0f};
constexpr glm::vec2 kPlotLow{-70.0f, -48.0f};
constexpr glm::vec2 kPlotSize{140.0f, 70.0f};
constexpr float kSweepSeconds = 2.0f;
constexpr int kCurveDots = 64;

constexpr glm::vec4 kBackground{0.93f, 0.95f, 0.98f, 1.0f};
constexpr glm::vec4 kPanelColour{0.13f, 0.15f, 0.24f, 1.0f};
constexpr glm::vec4 kLineColour{0.26f, 0.29f, 0.40f, 1.0f};
constexpr glm::vec4 kCurveColour{0.55f, 0.78f, 0.96f, 1.0f};
constexpr glm::vec4 kMarkerColour{1.0f, 0.35f, 0.15f, 1.0f};
constexpr glm::vec4 kLabelColour{1.0f, 1.0f, 1.0f, 1.0f};

glm::vec2 PanelCentre(int index) {
    const glm::vec2 topLeft{-360.0f + kPanel.x / 2, 640.0f - kPanel.y / 2};
    return topLeft +
           glm::vec2(kPanel.x * float(index % kColumns), -kPanel.y * float(index / kColumns));
}

glm::vec2 OnCurve(float t, float value) {
    return kPlotLow + kPlotSize * glm::vec2(t, value);
}

void AddPanel(platform::Transform& canvas, int index, Ease ease, const char* name) {
    platform::Transform& panel =
        MakeBox(canvas, name, PanelCentre(index), kPanel - glm::vec2(6.0f), kPanelColour)
            .GetTransform();
    MakeLabel(panel, name, {0.0f, 62.0f}, {170.0f, 26.0f}, 20, kLabelColour);
    for (float value : {0.0f, 1.0f})
        MakeBox(panel, "line", OnCurve(0.5f, value), {kPlotSize.x, 2.0f}, kLineColour);
    for (int dot = 0; dot <= kCurveDots; ++dot) {
        float t = float(dot) / kCurveDots;
        MakeBox(panel, "dot", OnCurve(t, platform::Evaluate(ease, t)), {4.0f, 4.0f}, kCurveColour);
    }
    platform::Transform& marker =
        MakeBox(panel, "marker", OnCurve(0.0f, 0.0f), {14.0f, 14.0f}, kMarkerColour).GetTransform();
    const glm::vec2 end = OnCurve(1.0f, 1.0f);
    platform::DOLocalMoveX(marker, end.x, kSweepSeconds).SetEase(Ease::Linear).SetLoops(-1);
    platform::DOLocalMoveY(marker, end.y, kSweepSeconds).SetEase(ease).SetLoops(-1);
}

bool BuildEaseGallery(platform::Scene& scene) {
    platform::Transform& canvas = MakeCanvas(scene);
    MakeBox(canvas, "background", {0.0f, 0.0f}, {720.0f, 1280.0f}, kBackground);
    for (int i = 0; i < int(std::size(kEases)); ++i)
        AddPanel(canvas, i, kEases[i].first, kEases[i].second);
    return true;
}

const SampleRegistrar kRegistrar({.name = "eases",
                                  .summary = "every ease of the tweens, as a curve and a marker "
                                             "sweeping along it every 2 s",
                                  .build = BuildEaseGallery});

}  // namespace
