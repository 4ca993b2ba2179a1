// Runs clean-up callbacks when a scope is left, on every path, so that no function needs a clean-up
// ladder for its handles and buffers.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

namespace Talisk {

// Runs its callbacks in the order given (first given, first run). They run from a destructor and
// must not throw. Several exiters in one scope run in the reverse order of their construction.
class scope_exiter {
public:
    scope_exiter(std::initializer_list<std::function<void()>> callbacks) : callbacks_(callbacks) {}
    scope_exiter(const scope_exiter&) = delete;
    scope_exiter& operator=(const scope_exiter&) = delete;

    ~scope_exiter()
    {
        for (const auto& callback : callbacks_) {
            if (callback) callback();
        }
    }

private:
    std::vector<std::function<void()>> callbacks_;
};

}  // namespace Talisk
