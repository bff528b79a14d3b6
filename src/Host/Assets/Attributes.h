#pragma once

#include "Host/Base/Geometry.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace annals {

/// The words of an attribute that lists several, separated by blanks.
std::vector<std::string_view> wordsOf(std::string_view text);

/// The attributes of one element of a template, its styles applied. Each `read` leaves the value alone and answers
/// false when the attribute is absent. A malformed attribute, or one that nothing reads, is an error in the log.
class Attributes {
public:
    using Complaint = std::function<void(std::string_view problem)>;

    explicit Attributes(Complaint complain);

    /// A later value replaces an earlier one. An optional one, as from a style, need not be read.
    void set(std::string_view name, std::string value, bool optional = false);
    bool has(std::string_view name) const;
    void complainOfUnread() const;

    bool read(std::string_view name, std::string& value) const;
    bool read(std::string_view name, bool& value) const;
    bool read(std::string_view name, int& value) const;
    bool read(std::string_view name, float& value) const;
    /// "x y", or one number for both.
    bool read(std::string_view name, Vec2& value) const;
    /// "#rrggbb" or "#rrggbbaa".
    bool read(std::string_view name, Color& value) const;
    /// Numbers separated by blanks.
    bool read(std::string_view name, std::vector<float>& values) const;

    template <class T>
    bool read(std::string_view name, std::optional<T>& value) const
    {
        T found{};
        if (!read(name, found))
            return false;
        value = found;
        return true;
    }

    /// One of several words, which name the enumerators from 0 up.
    template <class Enum>
    bool choose(std::string_view name, Enum& value, std::initializer_list<std::string_view> words) const
    {
        const std::optional<int> index = indexOf(name, words);
        if (index)
            value = static_cast<Enum>(*index);
        return index.has_value();
    }

    /// Complains that an attribute which is present is not what was expected, and answers false.
    bool malformed(std::string_view name, std::string_view expected) const;

private:
    struct Entry {
        std::string name;
        std::string value;
        mutable bool used = false;
    };

    const std::string* take(std::string_view name) const;
    std::optional<int> indexOf(std::string_view name, std::initializer_list<std::string_view> words) const;

    Complaint complain_;
    std::vector<Entry> entries_;
};

} // namespace annals
