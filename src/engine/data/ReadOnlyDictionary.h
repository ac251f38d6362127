// A read-only view of a dictionary that stays shared with its owner: a change made through the
// owner shows at once; every change through the view is refused.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

// What a refused change raises.
class NotSupportedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

template <class Key, class Value>
class ReadOnlyDictionary {
public:
    using Dictionary = std::map<Key, Value>;
    using Pair = std::pair<const Key, Value>;

    // Shares the dictionary; it lives as long as the view or its owner holds it.
    explicit ReadOnlyDictionary(std::shared_ptr<Dictionary> dictionary)
        : _dictionary(std::move(dictionary)) {}

    bool ContainsKey(const Key& key) const { return _dictionary->contains(key); }
    bool TryGetValue(const Key& key, Value& value) const {
        auto found = _dictionary->find(key);
        if (found == _dictionary->end()) return false;
        value = found->second;
        return true;
    }
    // Throws std::out_of_range for a missing key, as the dictionary's own read does.
    const Value& operator[](const Key& key) const { return _dictionary->at(key); }
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const auto& [key, value] : *_dictionary)
            keys.push_back(key);
        return keys;
    }
    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const auto& [key, value] : *_dictionary)
            values.push_back(value);
        return values;
    }
    std::size_t Count() const { return _dictionary->size(); }
    bool Contains(const Pair& pair) const {
        auto found = _dictionary->find(pair.first);
        return found != _dictionary->end() && found->second == pair.second;
    }
    // Writes the pairs into array from index on; throws std::out_of_range when they do not fit.
    void CopyTo(std::vector<std::pair<Key, Value>>& array, std::size_t index) const {
        if (index > array.size() || array.size() - index < _dictionary->size())
            throw std::out_of_range("the array is too small for the dictionary");
        for (const auto& pair : *_dictionary)
            array[index++] = pair;
    }
    auto begin() const { return _dictionary->cbegin(); }
    auto end() const { return _dictionary->cend(); }
    bool IsReadOnly() const { return true; }

    [[noreturn]] void Add(const Key&, const Value&) { Refuse(); }
    [[noreturn]] void Add(const Pair&) { Refuse(); }
    [[noreturn]] bool Remove(const Key&) { Refuse(); }
    [[noreturn]] bool Remove(const Pair&) { Refuse(); }
    [[noreturn]] void Clear() { Refuse(); }
    // The indexer's write.
    [[noreturn]] void Set(const Key&, const Value&) { Refuse(); }

private:
    [[noreturn]] static void Refuse() {
        throw NotSupportedException("This dictionary is read-only");
    }

    std::shared_ptr<Dictionary> _dictionary;
};
