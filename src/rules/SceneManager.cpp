/*
 * Forwards both kinds of scene load to the platform's scene loading; the scene tag plays no part
 * in them.
 */
#include "rules/SceneManager.h"

#include "platform/scene/SceneLoading.h"

std::shared_ptr<platform::AsyncOperation> SceneManager::LoadSceneAsync(
    const std::string& sceneName) {
    return platform::SceneLoading::LoadAsync(sceneName);
}

void SceneManager::LoadScene(const std::string& sceneName) {
    platform::SceneLoading::Load(sceneName);
}
