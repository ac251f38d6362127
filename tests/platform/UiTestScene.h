// A running scene with a 720 x 1280 canvas, an event system driven by scripted pointer frames, and
// widgets that write the pointer events they get into one shared log.
#pragma once

#include "platform/run/FrameLoop.h"
#include "platform/run/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoading.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiRect.h"

#include <memory>
#include <string>
#include <vector>

namespace uitest {

using namespace platform;

using EventLog = std::vector<std::string>;

// Down, up, click, enter, exit.
class Presses : public Component,
                public PointerDownHandler,
                public PointerUpHandler,
                public PointerClickHandler,
                public PointerEnterHandler,
                public PointerExitHandler {
public:
    explicit Presses(EventLog& log) : m_log(&log) {}
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
    void OnPointerEnter(const PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const PointerEventData&) override { Note("exit"); }

private:
    void Note(const char* what) { m_log->push_back(GetGameObject().Name() + " " + what); }
    EventLog* m_log;
};

class Drags : public Component, public DragHandler {
public:
    explicit Drags(EventLog& log) : m_log(&log) {}
    void OnBeginDrag(const PointerEventData&) override { Note("begin drag"); }
    void OnDrag(const PointerEventData&) override { Note("drag"); }
    void OnEndDrag(const PointerEventData&) override { Note("end drag"); }

private:
    void Note(const char* what) { m_log->push_back(GetGameObject().Name() + " " + what); }
    EventLog* m_log;
};

// The running scene while it lives, driven by its own frame loop.
class UiScene {
public:
    explicit UiScene(glm::ivec2 screen = {720, 1280}) : scene(NewRunningScene()) {
        Input::Reset(screen);
        canvas = &scene.CreateObject({.name = "Canvas"}).AddComponent<Canvas>();
        events = &scene.CreateObject({.name = "EventSystem"}).AddComponent<EventSystem>();
    }
    ~UiScene() { SceneLoading::Reset(); }
    UiScene(const UiScene&) = delete;
    UiScene& operator=(const UiScene&) = delete;

    // A widget with a raycast-target image of the given size at a position relative to the
    // parent's centre (the canvas when no parent is given).
    GameObject& Widget(std::string name, glm::vec2 position, glm::vec2 size,
                       GameObject* parent = nullptr) {
        Transform* under = parent ? &parent->GetTransform() : &canvas->GetTransform();
        GameObject& object = scene.CreateObject({.name = std::move(name), .parent = under});
        object.GetTransform().SetLocalPosition({position, 0.0f});
        object.AddComponent<UiRect>().m_size = size;
        object.AddComponent<Image>();
        return object;
    }
    GameObject& Pressable(std::string name, glm::vec2 position, glm::vec2 size,
                          GameObject* parent = nullptr) {
        GameObject& object = Widget(std::move(name), position, size, parent);
        object.AddComponent<Presses>(log);
        return object;
    }

    // One frame with this input; the event system sends its events in the frame's update. Points
    // are in canvas units on a 720 x 1280 screen unless a screen point is given.
    void Frame(std::vector<InputEvent> frame) {
        input.PushFrame(std::move(frame));
        loop.Tick(0.02f);
    }
    void Down(glm::vec2 p) { Frame({{InputEvent::Kind::PointerDown, Screen(p)}}); }
    void MoveTo(glm::vec2 p) { Frame({{InputEvent::Kind::PointerMove, Screen(p)}}); }
    void Up(glm::vec2 p) { Frame({{InputEvent::Kind::PointerUp, Screen(p)}}); }
    void Tap(glm::vec2 p) {
        Down(p);
        Up(p);
    }
    glm::vec2 Screen(glm::vec2 canvasPoint) const { return canvas->CanvasToScreen(canvasPoint); }

    ScriptedInput input;
    FrameLoop loop{&input};
    Scene& scene;
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;
    EventLog log;

private:
    static Scene& NewRunningScene() {
        SceneLoading::Reset();
        SceneLoading::Replace(std::make_unique<Scene>("ui"));
        return *SceneLoading::Active();
    }
};

}  // namespace uitest
