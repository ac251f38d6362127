// The game's dialogs and widgets laid out side by side, each copied from the game's scene or its
// template and shrunk to fit: the win, fail, shop, rating and pause dialogs, the tips and message
// boxes, the menu's and the game screen's buttons and the settings' switches on and off. The
// buttons press and click as in the game; they lead nowhere.
#include "Sample.h"
#include "SampleParts.h"

#include "effects/ButtonFeedback.h"
#include "platform/Log.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

struct Piece {
    const char* caption;
    const char* templatePath;  // null: the "MainGame" scene
    const char* path;          // in the scene or the template
    glm::vec2 at;
    float scale;
    std::vector<const char*> shown = {};  // parts the copy shows that the game shows later
    std::vector<std::pair<const char*, const char*>> texts = {};  // parts' texts the game sets
};

const Piece kPieces[] = {
    {"win", nullptr, "Canvas/WinView/Body", {-240, 420}, 0.34f},
    {"fail", nullptr, "Canvas/FailView/Body", {0, 420}, 0.34f},
    {"shop", nullptr, "Canvas/ShopView/Body", {240, 420}, 0.32f},
    {"rating", nullptr, "Canvas/SkipView/Body", {-240, 110}, 0.36f},
    {"pause", nullptr, "Canvas/SysView/Body", {0, 110}, 0.42f},
    {"tips",
     "Prefab/Public/TipsDialog",
     "TipsDialog/Body",
     {240, 110},
     0.38f,
     {},
     {{"Content", "A tip for the player"}}},
    {"message",
     "Prefab/Public/DialogueBox",
     "DialogueBox/Body",
     {-240, -190},
     0.38f,
     {},
     {{"tip", "A message for the player"}}},
    {"start", nullptr, "Canvas/MainMenuView/startBtn", {90, -140}, 0.6f},
    {"settings", nullptr, "Canvas/MenuBar/sysBtn", {-30, -280}, 0.8f},
    {"shop", nullptr, "Canvas/MenuBar/shopBtn", {90, -280}, 0.8f},
    {"rate", nullptr, "Canvas/MenuBar/skipBtn", {210, -280}, 0.8f},
    {"switches on", nullptr, "Canvas/MenuBar/sysBtnBg", {-240, -490}, 0.8f},
    {"switches off",
     nullptr,
     "Canvas/MenuBar/sysBtnBg",
     {0, -490},
     0.8f,
     {"sharkBtn/sharkOffBtn", "soundBtn/soundOffBtn"}},
    {"bomb", nullptr, "Canvas/MainGameView/Bottom/btnTool1", {190, -440}, 0.55f},
    {"colour", nullptr, "Canvas/MainGameView/Bottom/btnTool2", {290, -440}, 0.55f},
    {"back", nullptr, "Canvas/MainGameView/Top/backBtn", {190, -560}, 0.7f},
    {"swap", nullptr, "Canvas/MainGameView/Bottom/ballChangeSp", {290, -560}, 0.7f},
};

constexpr glm::vec4 kBackground{0.35f, 0.55f, 0.78f, 1.0f};
constexpr glm::vec4 kCaptionColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kCaptionGap = 16.0f;

float HeightOf(const platform::GameObject& object) {
    const auto* rect = object.GetComponent<platform::UiRect>();
    return rect ? rect->m_size.y : 0.0f;
}

void Show(platform::Transform& copy, const Piece& piece) {
    for (const char* part : piece.shown)
        if (platform::Transform* hidden = copy.Find(part)) hidden->GetGameObject().SetActive(true);
    for (auto [part, text] : piece.texts)
        if (platform::Transform* holder = copy.Find(part))
            if (auto* label = holder->GetGameObject().GetComponent<platform::Text>())
                label->m_text = text;
    copy.GetGameObject().SetActive(true);
}

bool BuildWidgetGallery(platform::Scene& scene) {
    std::unique_ptr<platform::Scene> game = LoadGameScene();
    if (!game) return false;
    scene.CreateObject({.name = "EventSystem"}).AddComponent<platform::EventSystem>();
    platform::Transform& canvas = MakeCanvas(scene);
    // As the game's canvas: every button below clicks.
    canvas.GetGameObject().AddComponent<AddBtnPressComponent>();
    MakeBox(canvas, "background", {0.0f, 0.0f}, {720.0f, 1280.0f}, kBackground);
    for (const Piece& piece : kPieces) {
        const platform::Scene* from = game.get();
        std::shared_ptr<platform::Prefab> prefab;
        if (piece.templatePath) {
            prefab = platform::Resources::Load<platform::Prefab>(piece.templatePath);
            if (!prefab) {
                platform::Log::Error("the widgets sample finds no template {}", piece.templatePath);
                return false;
            }
            from = &prefab->Root().GetScene();
        }
        // The holder places and shrinks the piece, so a pressed button scales itself from its
        // own size as in the game.
        platform::Transform& holder =
            scene.CreateObject({.name = piece.caption, .parent = &canvas}).GetTransform();
        holder.SetLocalPosition({piece.at, 0.0f});
        holder.SetLocalScale(glm::vec3(piece.scale));
        platform::GameObject* copy = CopyFrom(*from, piece.path, holder, "widgets");
        if (!copy) return false;
        copy->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        Show(copy->GetTransform(), piece);
        MakeLabel(canvas, piece.caption,
                  piece.at - glm::vec2(0.0f, HeightOf(*copy) * piece.scale / 2 + kCaptionGap),
                  {200.0f, 24.0f}, 18, kCaptionColour);
    }
    return true;
}

const SampleRegistrar kRegistrar({.name = "widgets",
                                  .summary = "the game's dialogs, buttons and switches laid out "
                                             "side by side",
                                  .build = BuildWidgetGallery});

}  // namespace
