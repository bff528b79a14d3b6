#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace annals {

/// A few threads that share out the pieces of one job at a time, with the caller taking its share.
class Workers {
public:
    /// With no helpers every piece runs on the caller.
    explicit Workers(unsigned helpers = defaultHelpers());
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    /// Runs `piece(0)` to `piece(count - 1)`, in any order and side by side, and returns once all have ended. The
    /// first exception that a piece throws comes out here.
    void run(std::size_t count, const std::function<void(std::size_t)>& piece);

    unsigned helpers() const { return unsigned(threads_.size()); }

    /// One fewer than the processors, and few enough to leave some for the rest of the machine.
    static unsigned defaultHelpers();

private:
    void serve();
    void takePieces();

    std::vector<std::jthread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    const std::function<void(std::size_t)>* piece_ = nullptr;
    std::size_t count_ = 0;
    std::atomic<std::size_t> next_ = 0;
    std::size_t busy_ = 0;
    unsigned job_ = 0;
    bool stopping_ = false;
    std::exception_ptr error_;
};

} // namespace annals
