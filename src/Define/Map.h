#pragma once

#include "Define/List.h"

#include <map>
#include <utility>

namespace annals {

/// A map that remembers the order in which its keys were first put. Positions count from 1. Range-for gives
/// `[key, value]` in that order; nothing may be removed during it.
template <class Key, class Value>
class Map {
public:
    int size() const { return keys_.size(); }
    bool isEmpty() const { return keys_.empty(); }
    bool containsKey(const Key& key) const { return entries_.contains(key); }

    auto begin() { return Iterator<Map>{this, 0}; }
    auto end() { return Iterator<Map>{this, entries_.size()}; }
    auto begin() const { return Iterator<const Map>{this, 0}; }
    auto end() const { return Iterator<const Map>{this, entries_.size()}; }

    /// A key that is held keeps its place. The empty text is no key.
    void put(const Key& key, Value value)
    {
        if constexpr (std::is_same_v<Key, std::string>)
            if (key.empty())
                return;
        if (entries_.insert_or_assign(key, std::move(value)).second)
            keys_.add(key);
    }
    void add(const Key& key, Value value) { put(key, std::move(value)); }

    /// Null when the key is not held; valid until that key is removed.
    const Value* value(const Key& key) const
    {
        const auto found = entries_.find(key);
        return found == entries_.end() ? nullptr : &found->second;
    }
    Value* value(const Key& key) { return const_cast<Value*>(std::as_const(*this).value(key)); }

    void remove(Key key)
    {
        if (entries_.erase(key) > 0)
            keys_.remove(key);
    }

    void clear()
    {
        keys_.clear();
        entries_.clear();
    }

    std::optional<Key> key(int position) const { return keys_.indexOf(position); }
    /// The map's own list, which follows every change.
    const List<Key>& keys() const { return keys_; }

    std::vector<Value> values() const
    {
        std::vector<Value> ordered;
        for (const auto& entry : *this)
            ordered.push_back(entry.second);
        return ordered;
    }

    /// A function that gives the next key at each call, and at most as many as are held now. It must not outlive the
    /// map.
    auto iter() const { return keysFrom(1); }
    /// As `iter`, but from a key on; from the first when that one is not held.
    auto find(const Key& key) const { return keysFrom(std::max(keys_.findFront(key), 1)); }

    std::string toString() const
    {
        std::string text = fmt::format("[Map size:{}\n", size());
        for (const auto& entry : *this) {
            if constexpr (fmt::is_formattable<Value>::value)
                text += fmt::format("{}={}\n", entry.first, entry.second);
            else
                text += fmt::format("{}=record\n", entry.first);
        }
        return text + "]";
    }

private:
    template <class Holder>
    struct Iterator {
        Holder* map;
        std::size_t offset;

        auto& operator*() const { return *map->entries_.find(map->keys_.values()[offset]); }
        void operator++() { ++offset; }
        bool operator==(const Iterator&) const = default;
    };

    auto keysFrom(int first) const
    {
        return [this, next = first, last = size()]() mutable { return next <= last ? key(next++) : std::nullopt; };
    }

    List<Key> keys_;
    std::map<Key, Value> entries_;
};

} // namespace annals
