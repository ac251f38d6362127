// Wrappers that let a field-based serializer store a list or a dictionary: Serialization<T>
// holds a list; Serialization<Key, Value> keeps parallel key and value lists beside the
// dictionary, filled before writing and turned back into the dictionary after reading.
#pragma once

#include <algorithm>
#include <map>
#include <vector>

template <class... Types>
class Serialization;

template <class T>
class Serialization<T> {
public:
    explicit Serialization(std::vector<T> list) : target(std::move(list)) {}
    const std::vector<T>& ToList() const { return target; }

    std::vector<T> target;
};

template <class Key, class Value>
class Serialization<Key, Value> {
public:
    explicit Serialization(std::map<Key, Value> dictionary) : target(std::move(dictionary)) {}
    const std::map<Key, Value>& ToDictionary() const { return target; }

    // Before writing: keys and values in the dictionary's order.
    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : target) {
            keys.push_back(key);
            values.push_back(value);
        }
    }
    // After reading: the pairs (keys[i], values[i]) up to the shorter list. A key that repeats
    // keeps its first value.
    void OnAfterDeserialize() {
        target.clear();
        std::size_t count = std::min(keys.size(), values.size());
        for (std::size_t i = 0; i < count; ++i)
            target.emplace(keys[i], values[i]);
    }

    std::vector<Key> keys;
    std::vector<Value> values;
    std::map<Key, Value> target;
};
