// Which of the 32 physics layers collide with which; every pair collides until told otherwise.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

class LayerMatrix {
public:
    static constexpr int kLayers = 32;

    LayerMatrix() { m_rows.fill(~0u); }

    void Set(int a, int b, bool collide) {
        SetBit(a, b, collide);
        SetBit(b, a, collide);
    }
    bool Collide(int a, int b) const { return (m_rows[a] >> b) & 1u; }
    // The layers that layer a collides with, one bit each.
    uint32_t Row(int a) const { return m_rows[a]; }

private:
    void SetBit(int a, int b, bool on) {
        if (on) {
            m_rows[a] |= 1u << b;
        } else {
            m_rows[a] &= ~(1u << b);
        }
    }
    std::array<uint32_t, kLayers> m_rows;
};

}  // namespace platform
