// The game's scene switcher: loads a scene by name, replacing the current one.
#pragma once

#include "platform/run/Coroutine.h"
#include "util/Singleton.h"

#include <memory>
#include <string>

class SceneManager : public Util::Singleton<SceneManager> {
public:
    int SceneTag() const { return m_SceneTag; }

    // Starts loading in the background; the scene replaces the current one at the end of a later
    // frame, when the returned operation is done.
    std::shared_ptr<platform::AsyncOperation> LoadSceneAsync(const std::string& sceneName);
    // Loads and replaces at once (at the end of the frame when called during one).
    void LoadScene(const std::string& sceneName);

protected:
    void Init() override { m_SceneTag = 0; }

private:
    friend class Util::Singleton<SceneManager>;
    SceneManager() = default;

    int m_SceneTag = 0;
};
