// The outcome of a dump task as Python holds it: readable any number of times, from any thread.
#pragma once

#include <future>
#include <utility>

namespace orv {

class DumpingFuture {
public:
    explicit DumpingFuture(std::future<bool>&& outcome) : outcome_(outcome.share()) {}

    // Waits for the dump; true when the file was written. Throws again what the task threw.
    bool get() const { return outcome_.get(); }
    // Waits for the dump, whatever its outcome.
    void wait() const { outcome_.wait(); }

private:
    std::shared_future<bool> outcome_;
};

}  // namespace orv
