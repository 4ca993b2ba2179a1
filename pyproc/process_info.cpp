#include "process_info.h"

#include "owner.h"

#include <utility>

namespace orv {

bool HasHandle(HANDLE handle)
{
    return tarnwell::KernelHandleRule::Valid(handle);
}

ProcessInfo::ProcessInfo(const ProcessInfo& source)
{
    copy(source);
}

ProcessInfo::ProcessInfo(ProcessInfo&& source) noexcept
{
    swap(source);
}

ProcessInfo& ProcessInfo::operator=(const ProcessInfo& source)
{
    copy(source);
    return *this;
}

ProcessInfo& ProcessInfo::operator=(ProcessInfo&& source) noexcept
{
    ProcessInfo taken(std::move(source));
    swap(taken);
    return *this;
}

ProcessInfo::~ProcessInfo()
{
    reset();
}

void ProcessInfo::copy(const ProcessInfo& source)
{
    if (&source == this) return;
    reset();
    // Duplicating the invalid-handle value would give a handle to this very process.
    if (HasHandle(source.handle)) {
        HANDLE self = GetCurrentProcess();
        if (!DuplicateHandle(self, source.handle, self, &handle, 0, TRUE, DUPLICATE_SAME_ACCESS)) handle = nullptr;
    } else {
        handle = source.handle;
    }
    image = source.image;
    num_threads = source.num_threads;
    parent_pid = source.parent_pid;
    pid = source.pid;
}

void ProcessInfo::reset()
{
    // The record holds its handle as a plain value that its callers read and set; the owner closes it.
    const tarnwell::KernelHandle closing(std::exchange(handle, INVALID_HANDLE_VALUE));
}

void ProcessInfo::swap(ProcessInfo& other) noexcept
{
    std::swap(pid, other.pid);
    std::swap(parent_pid, other.parent_pid);
    std::swap(num_threads, other.num_threads);
    std::swap(handle, other.handle);
    image.swap(other.image);
}

}  // namespace orv
