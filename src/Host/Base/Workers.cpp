/*
 * Shares out the pieces of a job through an atomic counter. `run` publishes the job under the
 * mutex and wakes the helpers, then helpers and caller alike draw indices in `takePieces`. The
 * last to finish wakes `run`. Only one `run` may be under way at a time, because the job's fields
 * are shared.
 */
#include "Host/Base/Workers.h"

#include <algorithm>
#include <utility>

namespace annals {

Workers::Workers(unsigned helpers)
{
    for (unsigned index = 0; index < helpers; ++index)
        threads_.emplace_back([this] { serve(); });
}

Workers::~Workers()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
}

unsigned Workers::defaultHelpers()
{
    constexpr unsigned most = 5;
    // An unknown processor count is reported as 0 and gives no helpers; 4 processors give 3, and
    // 16 give 5.
    return std::clamp(std::thread::hardware_concurrency(), 1u, most + 1) - 1;
}

void Workers::run(std::size_t count, const std::function<void(std::size_t)>& piece)
{
    if (threads_.empty() || count <= 1) {
        for (std::size_t index = 0; index < count; ++index)
            piece(index);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        piece_ = &piece;
        count_ = count;
        next_ = 0;
        // Every helper must check in, even if no piece is left for it, so none can still be using
        // `piece` or `next_` when `run` returns.
        busy_ = threads_.size() + 1;
        error_ = nullptr;
        ++job_;
    }
    wake_.notify_all();
    takePieces();
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return busy_ == 0; });
    piece_ = nullptr;
    if (error_)
        std::rethrow_exception(std::exchange(error_, nullptr));
}

void Workers::serve()
{
    unsigned seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            // Comparing job numbers means that a helper that starts late still joins: it has seen
            // 0 and finds 1.
            wake_.wait(lock, [&] { return stopping_ || job_ != seen; });
            if (stopping_)
                return;
            seen = job_;
        }
        takePieces();
    }
}

void Workers::takePieces()
{
    try {
        for (std::size_t index = next_++; index < count_; index = next_++)
            (*piece_)(index);
    } catch (...) {
        const std::lock_guard lock(mutex_);
        if (!error_)
            error_ = std::current_exception();
        // Stops further pieces from being drawn; those already begun run to their end.
        next_ = count_;
    }
    const std::lock_guard lock(mutex_);
    if (--busy_ == 0)
        finished_.notify_all();
}

} // namespace annals
