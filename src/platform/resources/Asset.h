// Base of everything the resource loader hands out: a loaded file, known by its resource path.
#pragma once

#include <string>

namespace platform {

class Asset {
public:
    explicit Asset(std::string path) : m_path(std::move(path)) {}
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    // The resource path it was loaded from (no extension).
    const std::string& Path() const { return m_path; }

    // Set when the bundle it came from was closed with its loaded objects: from then on it is
    // gone for every holder, as a destroyed engine object is.
    bool Destroyed() const { return m_destroyed; }
    void MarkDestroyed() { m_destroyed = true; }

private:
    std::string m_path;
    bool m_destroyed = false;
};

}  // namespace platform
