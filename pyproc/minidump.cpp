#include "process_info.h"

#include "owner.h"
#include "scope_exiter.h"

#include <dbghelp.h>

#include <mutex>
#include <thread>
#include <utility>

namespace orv {

namespace {

// The minidump writer is not safe for concurrent calls.
std::mutex dumpWriterLock;

bool WriteDump(const ProcessInfo& record, HANDLE file, std::int32_t dumpType)
{
    std::lock_guard<std::mutex> hold(dumpWriterLock);
    return MiniDumpWriteDump(record.handle, static_cast<DWORD>(record.pid), file, static_cast<MINIDUMP_TYPE>(dumpType),
                             nullptr, nullptr, nullptr) != FALSE;
}

template <typename Body>
std::future<bool> StartTask(Body body)
{
    std::packaged_task<bool()> task(std::move(body));
    std::future<bool> outcome = task.get_future();
    std::thread(std::move(task)).detach();
    return outcome;
}

}  // namespace

bool ProcessInfo::_writeDumpToWin32Handle(HANDLE file, std::int32_t dumpType) const
{
    if (handle == INVALID_HANDLE_VALUE) return false;
    return WriteDump(*this, file, dumpType);
}

bool ProcessInfo::_writeDumpToFile(const std::string& path, std::int32_t dumpType) const
{
    if (handle == INVALID_HANDLE_VALUE) return false;
    std::string temporary = path + ".tmp";
    tarnwell::KernelHandle file(
        CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    Talisk::scope_exiter deleteTemporary{[&temporary] {
        if (!temporary.empty()) DeleteFileA(temporary.c_str());
    }};
    const bool written = WriteDump(*this, file.get(), dumpType);
    file.reset();
    if (!written) return false;
    // An existing file at the path is never replaced; the dump then stays under the temporary name.
    const bool renamed = MoveFileA(temporary.c_str(), path.c_str()) != FALSE;
    temporary.clear();
    return renamed;
}

std::future<bool> ProcessInfo::writeDumpToFile(const std::string& path, std::int32_t dumpType) const
{
    return StartTask([record = *this, path, dumpType] { return record._writeDumpToFile(path, dumpType); });
}

std::future<bool> ProcessInfo::writeDumpToWin32Handle(HANDLE file, std::int32_t dumpType) const
{
    return StartTask([record = *this, file, dumpType] { return record._writeDumpToWin32Handle(file, dumpType); });
}

}  // namespace orv
