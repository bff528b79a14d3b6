#pragma once

#include "Host/Base/Object.h"

#include <concepts>
#include <cstddef>

namespace annals {

/// A weak handle to an `Object`. It turns empty when the object is destroyed.
///
/// For nodes and the host's components `->` is always safe: on an empty handle the call goes to a blank object that
/// lasts for the one expression. That is why their getters return values, never references. Any other object is
/// reached with `if (auto* row = handle.get())`.
template <class T>
class Ref {
public:
    class Access {
    public:
        explicit Access(T* target)
            : blank_(target ? nullptr : new T)
            , target_(target ? target : blank_)
        {
        }
        Access(const Access&) = delete;
        ~Access() { delete blank_; }

        T* operator->() const { return target_; }

    private:
        T* blank_;
        T* target_;
    };

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object)
        : object_(object)
        , life_(object ? object->owner() : Owner())
    {
    }

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Ref(const Ref<Derived>& other)
        : Ref(other.get())
    {
    }

    T* get() const { return life_.alive() ? object_ : nullptr; }
    explicit operator bool() const { return life_.alive(); }
    Access operator->() const { return Access(get()); }
    bool operator==(const Ref& other) const { return get() == other.get(); }

    const Owner& owner() const { return life_; }

    /// Ties a function to the object, as `Object::owned` does.
    template <class Function>
    Owned<Function> owned(Function function) const
    {
        return {life_, std::move(function)};
    }

private:
    T* object_ = nullptr;
    Owner life_;
};

} // namespace annals
