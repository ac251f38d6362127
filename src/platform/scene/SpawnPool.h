// Pools of reusable copies of templates: a copy handed back is deactivated and kept for the next
// request instead of being destroyed. Each pool keeps its copies under one root object named
// after the pool. Main thread only.
#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SpawnPool {
public:
    // The pool of that name, made on first request; pools live for the whole run.
    static SpawnPool& Named(std::string_view name);

    const std::string& Name() const { return m_name; }
    // The root object in the running scene, made there when it is missing (first use, or after
    // a scene switch destroyed it); null when no scene is running.
    GameObject* Root();

    // An active copy of prefab under the root: a kept one when there is one, else a new copy.
    // The prefab must stay alive while the pool holds copies of it. Null when no scene runs.
    GameObject* Spawn(const GameObject& prefab);
    // Deactivates a copy made by Spawn and keeps it for the next Spawn of its prefab; anything
    // else is refused with a warning.
    void Despawn(GameObject& object);
    // Copies kept for reuse (inactive), for tests.
    std::size_t FreeCount() const;

private:
    explicit SpawnPool(std::string name) : m_name(std::move(name)) {}

    struct Copy {
        Ref<GameObject> object;
        const GameObject* prefab;
        bool free;
    };

    std::string m_name;
    Ref<GameObject> m_root;
    std::vector<Copy> m_copies;
};

}  // namespace platform
