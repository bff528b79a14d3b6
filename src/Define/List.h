#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace annals {

/// A sequence whose positions count from 1. A position out of range changes nothing and gives nothing.
template <class T>
class List {
public:
    static constexpr int notFound = -1;

    List() = default;
    List(std::initializer_list<T> elements)
        : elements_(elements)
    {
    }

    int size() const { return static_cast<int>(elements_.size()); }
    int getSize() const { return size(); }
    bool empty() const { return elements_.empty(); }
    const std::vector<T>& values() const { return elements_; }
    bool operator==(const List&) const = default;

    auto begin() { return elements_.begin(); }
    auto end() { return elements_.end(); }
    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }

    /// A copy of the element at a position; this is no search.
    std::optional<T> indexOf(int position) const
    {
        return holds(position) ? std::optional<T>(elements_[offset(position)]) : std::nullopt;
    }
    std::optional<T> front() const { return indexOf(1); }
    std::optional<T> back() const { return indexOf(size()); }

    void add(T value) { elements_.push_back(std::move(value)); }

    template <class Range>
    void addRange(const Range& range)
    {
        // Copied first, because the range may be this very list.
        const std::vector<T> added(std::begin(range), std::end(range));
        elements_.insert(elements_.end(), added.begin(), added.end());
    }

    /// Overwrites a position, or appends at the one after the last. A list has no gaps.
    void addByIndex(int position, T value)
    {
        if (position == size() + 1)
            return add(std::move(value));
        replace(position, std::move(value));
    }

    void replace(int position, T value)
    {
        if (holds(position))
            elements_[offset(position)] = std::move(value);
    }

    void removeAt(int position)
    {
        if (holds(position))
            elements_.erase(begin() + (position - 1));
    }

    void remove(const T& value, bool fromBack = false) { removeAt(fromBack ? findBack(value) : findFront(value)); }

    std::optional<T> pop(int position)
    {
        if (!holds(position))
            return std::nullopt;
        std::optional<T> taken(std::move(elements_[offset(position)]));
        removeAt(position);
        return taken;
    }

    void clear() { elements_.clear(); }

    bool contains(const T& value) const { return findFront(value) != notFound; }

    int findFront(const T& value) const
    {
        const auto found = std::find(begin(), end(), value);
        return found == end() ? notFound : static_cast<int>(found - begin()) + 1;
    }

    int findBack(const T& value) const
    {
        const auto found = std::find(elements_.rbegin(), elements_.rend(), value);
        return found == elements_.rend() ? notFound : static_cast<int>(elements_.rend() - found);
    }

    template <class Test>
    std::optional<T> find(Test test) const
    {
        const auto found = std::find_if(begin(), end(), test);
        return found == end() ? std::nullopt : std::optional<T>(*found);
    }

    template <class Test>
    List findAll(Test test) const
    {
        List found;
        std::copy_if(begin(), end(), std::back_inserter(found.elements_), test);
        return found;
    }

    /// Both ends included; an empty list when `last` lies before `first`.
    std::optional<List> getRange(int first, int last) const
    {
        if (!holds(first) || last > size())
            return std::nullopt;
        List range;
        if (last >= first)
            range.elements_.assign(begin() + (first - 1), begin() + last);
        return range;
    }

    void reverse() { std::reverse(begin(), end()); }

    /// Equal elements keep their order, so a run can be repeated exactly.
    template <class Less = std::less<>>
    void sort(Less less = {})
    {
        std::stable_sort(begin(), end(), less);
    }

    std::string toString() const
    {
        std::string text = fmt::format("[List size:{}", size());
        if constexpr (fmt::is_formattable<T>::value)
            for (int position = 1; position <= size(); ++position)
                text += fmt::format("self[{}]={} ", position, elements_[offset(position)]);
        return text + "]";
    }

private:
    bool holds(int position) const { return position >= 1 && position <= size(); }
    static std::size_t offset(int position) { return static_cast<std::size_t>(position - 1); }

    std::vector<T> elements_;
};

} // namespace annals
