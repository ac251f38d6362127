// A PNG screenshot read back for looking at its pixels: colours on the 0..1 scale, counted in
// boxes.
#pragma once

#include <stb_image.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cstddef>
#include <filesystem>

namespace testing_support {

class Picture {
public:
    explicit Picture(const std::filesystem::path& file) {
        m_pixels = stbi_load(file.string().c_str(), &m_width, &m_height, nullptr, 3);
    }
    ~Picture() { stbi_image_free(m_pixels); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    bool Loaded() const { return m_pixels != nullptr; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    glm::vec3 At(int x, int y) const {
        const unsigned char* p = m_pixels + (std::size_t(y) * std::size_t(m_width) + x) * 3;
        return glm::vec3(p[0], p[1], p[2]) / 255.0f;
    }
    // Pixels in the box (centre, half size) passing the test.
    template <class Test>
    int Count(glm::ivec2 centre, glm::ivec2 half, Test test) const {
        int count = 0;
        for (int y = std::max(0, centre.y - half.y); y < std::min(m_height, centre.y + half.y); ++y)
            for (int x = std::max(0, centre.x - half.x); x < std::min(m_width, centre.x + half.x);
                 ++x)
                count += test(At(x, y)) ? 1 : 0;
        return count;
    }

private:
    unsigned char* m_pixels = nullptr;
    int m_width = 0, m_height = 0;
};

// The hue of a colour whatever the light on it: the channels over the brightest one.
inline glm::vec3 Chroma(glm::vec3 c) {
    float top = std::max({c.r, c.g, c.b});
    return top > 0.05f ? c / top : glm::vec3(0);
}

}  // namespace testing_support
