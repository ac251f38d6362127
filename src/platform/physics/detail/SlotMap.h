// Records addressed by (index, generation): a stale handle finds nothing once its record is gone.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

template <class T>
class SlotMap {
public:
    // Takes ownership; returns (index, generation), generation never 0.
    std::pair<uint32_t, uint32_t> Insert(std::unique_ptr<T> value) {
        uint32_t index;
        if (m_free.empty()) {
            index = static_cast<uint32_t>(m_slots.size());
            m_slots.emplace_back();
        } else {
            index = m_free.back();
            m_free.pop_back();
        }
        Slot& slot = m_slots[index];
        slot.value = std::move(value);
        return {index, slot.generation};
    }

    T* Get(uint32_t index, uint32_t generation) const {
        if (index >= m_slots.size() || m_slots[index].generation != generation) return nullptr;
        return m_slots[index].value.get();
    }

    // The live record in a slot, whatever its generation.
    T* At(uint32_t index) const {
        return index < m_slots.size() ? m_slots[index].value.get() : nullptr;
    }
    uint32_t GenerationAt(uint32_t index) const { return m_slots[index].generation; }

    void Erase(uint32_t index) {
        Slot& slot = m_slots[index];
        slot.value.reset();
        if (++slot.generation == 0) slot.generation = 1;
        m_free.push_back(index);
    }

    template <class F>
    void ForEach(F&& visit) const {
        for (uint32_t i = 0; i < m_slots.size(); ++i) {
            if (m_slots[i].value) visit(i, *m_slots[i].value);
        }
    }

private:
    struct Slot {
        std::unique_ptr<T> value;
        uint32_t generation = 1;
    };
    std::vector<Slot> m_slots;
    std::vector<uint32_t> m_free;
};

}  // namespace platform
