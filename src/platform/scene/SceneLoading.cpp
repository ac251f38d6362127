#include "platform/scene/SceneLoading.h"

#include "platform/Log.h"
#include "platform/run/Time.h"
#include "platform/scene/Scene.h"

#include <vector>

namespace platform {
namespace {
struct AsyncLoad {
    std::string name;
    std::uint64_t frame;  // asked for in this frame; builds in a later one
    std::shared_ptr<AsyncOperation> operation;
};

struct State {
    SceneLoader loader;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> next;  // a synchronous load asked for during a frame
    std::vector<AsyncLoad> loads;
    bool inFrame = false;
    bool switching = false;  // inside Replace: hooks of the scenes involved are running
};
State& TheState() {
    // Never destroyed: a scene left running at exit is not torn down after the log and the other
    // statics its hooks use are gone. Shut down with Reset.
    static auto* state = new State();
    return *state;
}

std::unique_ptr<Scene> Build(std::string_view name) {
    State& state = TheState();
    std::unique_ptr<Scene> scene = state.loader ? state.loader(name) : nullptr;
    if (!scene) {
        Log::Error("scene \"{}\" could not be loaded{}", name,
                   state.loader ? "" : ": no scene loader is registered");
    }
    return scene;
}
}  // namespace

void SceneLoading::SetLoader(SceneLoader loader) {
    TheState().loader = std::move(loader);
}

Scene* SceneLoading::Active() {
    return TheState().active.get();
}

void SceneLoading::Replace(std::unique_ptr<Scene> scene) {
    if (!scene) return;
    State& state = TheState();
    if (state.inFrame || state.switching) {
        state.next = std::move(scene);
        return;
    }
    state.switching = true;
    if (state.active) {
        for (Transform* root : std::vector<Transform*>(state.active->Roots())) {
            GameObject& object = root->GetGameObject();
            if (!object.DontDestroyOnLoad()) continue;
            std::erase(state.active->m_roots, root);
            scene->Adopt(object);
            scene->m_roots.push_back(root);
        }
    }
    // The old scene goes first: its OnDestroy hooks run before the new scene wakes.
    state.active.reset();
    state.active = std::move(scene);
    state.active->Start();
    state.switching = false;
    Log::Info("scene loaded: {}", state.active->Name());
}

bool SceneLoading::Load(std::string_view name) {
    std::unique_ptr<Scene> scene = Build(name);
    if (!scene) return false;
    Replace(std::move(scene));
    return true;
}

std::shared_ptr<AsyncOperation> SceneLoading::LoadAsync(std::string name) {
    auto operation = std::make_shared<AsyncOperation>();
    TheState().loads.push_back({std::move(name), Time::FrameCount(), operation});
    return operation;
}

void SceneLoading::Reset() {
    State& state = TheState();
    state.active.reset();
    state.next.reset();
    state.loads.clear();
    state.loader = nullptr;
    state.inFrame = false;
    state.switching = false;
}

void SceneLoading::SetInFrame(bool inFrame) {
    TheState().inFrame = inFrame;
}

void SceneLoading::FinishPending() {
    State& state = TheState();
    if (state.next) Replace(std::move(state.next));
    const std::uint64_t frame = Time::FrameCount();
    while (!state.loads.empty() && state.loads.front().frame < frame) {
        AsyncLoad load = std::move(state.loads.front());
        state.loads.erase(state.loads.begin());
        std::unique_ptr<Scene> scene = Build(load.name);
        if (!scene) {
            load.operation->Fail();
            continue;
        }
        Replace(std::move(scene));
        load.operation->Complete();
    }
}

}  // namespace platform
