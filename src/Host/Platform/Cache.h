#pragma once

#include <cstddef>
#include <list>
#include <map>

namespace annals {

/// Keeps what was used most recently, within a budget. A value tells its size with `bytes()`, and stays where it is
/// until the next `trim`, `eraseIf` or `clear`.
template <class Key, class Value>
class Cache {
public:
    explicit Cache(std::size_t budget)
        : budget_(budget)
    {
    }

    const Value* find(const Key& key)
    {
        const auto found = index_.find(key);
        if (found == index_.end())
            return nullptr;
        entries_.splice(entries_.begin(), entries_, found->second);
        found->second->round = round_;
        return &found->second->value;
    }

    template <class Make>
    const Value& get(const Key& key, Make make)
    {
        if (const Value* found = find(key))
            return *found;
        entries_.push_front({key, make(), round_});
        index_.emplace(key, entries_.begin());
        bytes_ += entries_.front().value.bytes();
        return entries_.front().value;
    }

    void setBudget(std::size_t budget) { budget_ = budget; }

    /// Returns to the budget, but spares what was used since the last call: it would only be made again at once.
    void trim()
    {
        while (bytes_ > budget_ && entries_.back().round != round_)
            erase(std::prev(entries_.end()));
        ++round_;
    }

    template <class Predicate>
    void eraseIf(Predicate unwanted)
    {
        for (auto entry = entries_.begin(); entry != entries_.end();)
            entry = unwanted(entry->value) ? erase(entry) : std::next(entry);
    }

    void clear()
    {
        eraseIf([](const Value&) { return true; });
    }

private:
    struct Entry {
        Key key;
        Value value;
        unsigned round;
    };
    using Position = typename std::list<Entry>::iterator;

    Position erase(Position entry)
    {
        bytes_ -= entry->value.bytes();
        index_.erase(entry->key);
        return entries_.erase(entry);
    }

    std::list<Entry> entries_; // the most recently used first
    std::map<Key, Position> index_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    unsigned round_ = 0;
};

inline constexpr std::size_t mebibyte = 1 << 20;

} // namespace annals
