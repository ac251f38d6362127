// The running scene and how it is replaced: at once or on a later frame, through a loader.
#pragma once

#include "platform/run/Coroutine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Scene;

// Builds the named scene (not yet running), or returns null when there is no such scene.
using SceneLoader = std::function<std::unique_ptr<Scene>(std::string_view name)>;

class SceneLoading {
public:
    static void SetLoader(SceneLoader loader);
    // The running scene; null before the first one.
    static Scene* Active();
    // Replaces the running scene: roots marked DontDestroyOnLoad move into the new scene, the
    // old scene is destroyed, the new one starts. Logs "scene loaded: <Name>". Outside a frame
    // this happens at once; asked for during a frame or during another switch, it happens at the
    // end of the frame (a scene never goes away under its own running hooks). The latest asked
    // for wins.
    static void Replace(std::unique_ptr<Scene> scene);
    // Builds the scene through the loader at once, then Replace; false (error log) when the
    // loader gives nothing.
    static bool Load(std::string_view name);
    // Builds and switches at the end of a later frame; the operation is done after the switch,
    // failed() when the loader gave nothing.
    static std::shared_ptr<AsyncOperation> LoadAsync(std::string name);
    // Destroys the running scene and forgets loader and pending loads (tests, shutdown).
    static void Reset();

private:
    friend class FrameLoop;
    static void SetInFrame(bool inFrame);
    // After end-of-frame destruction: a switch asked for during the frame, due async loads.
    static void FinishPending();
};

}  // namespace platform
