/*
 * Builds the counter from two objects: a canvas that outlives scene changes, and under it a label
 * that carries the text and the ShowFPS component.
 */
#include "critter-tower/FpsLabel.h"

#include "effects/ShowFPS.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerNames.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace {

constexpr int kOnTop = 1000;  // above every screen's canvas
constexpr glm::vec2 kSize{240.0f, 44.0f};

}  // namespace

void AddFpsLabel(platform::Scene& scene) {
    int ui = platform::NameToLayer("UI");
    platform::GameObject& root = scene.CreateObject({.name = "FpsCanvas", .layer = ui});
    root.SetDontDestroyOnLoad(true);
    auto& canvas = root.AddComponent<platform::Canvas>();
    canvas.m_sortingOrder = kOnTop;
    platform::GameObject& label =
        scene.CreateObject({.name = "fps", .layer = ui, .parent = &root.GetTransform()});
    // Positions count from the canvas's centre, and the label is placed by its own centre. On a
    // 720x1280 canvas, corner is (360, 640) and the label lands at (-232, 610), 8 units in from
    // both edges.
    glm::vec2 corner = canvas.Size() * 0.5f;
    label.GetTransform().SetLocalPosition(
        {-corner.x + kSize.x / 2 + 8, corner.y - kSize.y / 2 - 8, 0});
    label.AddComponent<platform::UiRect>().m_size = kSize;
    auto& text = label.AddComponent<platform::Text>();
    text.m_fontSize = 28;
    text.m_color = {1.0f, 1.0f, 0.3f, 1.0f};
    text.m_alignment = platform::TextAlignment::MiddleLeft;
    // Keeps the label from taking clicks meant for what lies under it.
    text.m_raycastTarget = false;
    label.AddComponent<ShowFPS>();
}
