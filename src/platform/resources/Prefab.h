// An object template loaded from a .prefab resource: an inert object tree (no hooks run) that
// Instantiate copies.
#pragma once

#include "platform/Result.h"
#include "platform/resources/Asset.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class ComponentRegistry;
class GameObject;
class Scene;

class Prefab : public Asset {
public:
    Prefab(std::string path, std::unique_ptr<Scene> objects);
    ~Prefab() override;

    // Parses and builds the template; fails naming the place on refusal.
    static Result<std::shared_ptr<Prefab>> Read(std::string path, std::string_view text,
                                                const ComponentRegistry& registry);

    // The template's root, owned by the prefab: copy it with Instantiate, do not change it.
    GameObject& Root() const;

private:
    std::unique_ptr<Scene> m_objects;  // never running
};

}  // namespace platform
