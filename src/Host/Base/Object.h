#pragma once

#include <memory>
#include <utility>

namespace annals {

/// A weak token that tells whether an object still lives. A default one is dead.
class Owner {
public:
    Owner() = default;
    bool alive() const { return !life_.expired(); }

private:
    friend class Object;
    explicit Owner(std::weak_ptr<const void> life)
        : life_(std::move(life))
    {
    }

    std::weak_ptr<const void> life_;
};

/// A function together with the owner whose end cancels it. It converts to a `Callback`.
template <class Function>
struct Owned {
    Owner owner;
    Function function;
};

/// The base of everything that can own a callback or be held by a `Ref`. A copy has a life of its own.
class Object {
public:
    Object();
    Object(const Object&);
    Object& operator=(const Object&) = delete;

    Owner owner() const { return Owner(life_); }
    bool destroyed() const { return !life_; }

    /// Ties a function to this object: once the object has gone, it is never called.
    template <class Function>
    Owned<Function> owned(Function function) const
    {
        return {owner(), std::move(function)};
    }

protected:
    ~Object();

    void beginLife();
    void endLife();

private:
    std::shared_ptr<const void> life_;
};

/// An owner for a group of callbacks that are cancelled together.
class Lifetime final : public Object {
public:
    /// Cancels every callback owned so far; later ones live on.
    void cancelAll() { beginLife(); }
};

} // namespace annals
