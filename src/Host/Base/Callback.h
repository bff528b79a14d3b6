#pragma once

#include "Host/Base/Object.h"

#include <functional>
#include <type_traits>

namespace annals {

template <class Signature>
class Callback;

/// A function that is called later, and only while its owner lives. It cannot be made from a bare lambda: write
/// `object.owned([] { ... })`. Calling an empty or orphaned one does nothing and gives a default result.
template <class Result, class... Arguments>
class Callback<Result(Arguments...)> {
public:
    Callback() = default;

    template <class Function>
    requires std::is_invocable_r_v<Result, Function&, Arguments...> Callback(Owned<Function> owned)
        : owner_(std::move(owned.owner))
        , function_(std::make_shared<std::function<Result(Arguments...)>>(std::move(owned.function)))
    {
    }

    explicit operator bool() const { return function_ && owner_.alive(); }
    const Owner& owner() const { return owner_; }

    Result operator()(Arguments... arguments) const
    {
        if (!*this)
            return Result();
        // The function may replace or destroy the very callback that holds it.
        const auto running = function_;
        return (*running)(std::forward<Arguments>(arguments)...);
    }

private:
    Owner owner_;
    std::shared_ptr<std::function<Result(Arguments...)>> function_;
};

using Action = Callback<void()>;

} // namespace annals
