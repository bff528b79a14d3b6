#pragma once

#include <utility>

namespace annals {

/// A member that a clone does not inherit: a handler, a handle to another node, the state of a gesture.
template <class T>
struct Uncloned : T {
    Uncloned() = default;
    Uncloned(const Uncloned&)
        : T()
    {
    }

    Uncloned& operator=(T value)
    {
        T::operator=(std::move(value));
        return *this;
    }
};

} // namespace annals
