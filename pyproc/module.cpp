// The Python face of the module: list_processes, ProcessInfo and Future. Argument checks and the
// translation of native exceptions into Python ones are the binding library's own.
#include "dumping_future.h"
#include "process_list.h"

#include <boost/python.hpp>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace python = boost::python;
using orv::DumpingFuture;
using orv::ProcessInfo;

constexpr std::int32_t kDefaultDumpType = 1;  // MiniDumpWithDataSegs

// Each Python object holds its own copy, with its own handle; the listing's handles are closed here.
python::list list_processes()
{
    python::list processes;
    std::vector<ProcessInfo> records = orv::list_processes();
    for (ProcessInfo& record : records) {
        ProcessInfo taken(std::move(record));
        processes.append(python::object(taken));
    }
    return processes;
}

DumpingFuture* dump_to_file(const ProcessInfo& record, const std::string& path, std::int32_t dumpType)
{
    // Windows would see the name only up to the NUL and write the dump over that shorter name.
    if (path.find('\0') != std::string::npos) {
        PyErr_SetString(PyExc_TypeError,
                        "dump_to_file() argument 1 must be encoded string without NULL bytes, not str");
        python::throw_error_already_set();
    }
    return new DumpingFuture(record.writeDumpToFile(path, dumpType));
}

DumpingFuture* dump_to_file_default(const ProcessInfo& record, const std::string& path)
{
    return dump_to_file(record, path, kDefaultDumpType);
}

// A read/write property over one field of the record that Python holds.
template <typename Field, Field ProcessInfo::*member>
void AddField(python::class_<ProcessInfo>& type, const char* name)
{
    type.add_property(
        name, +[](const ProcessInfo& record) { return record.*member; },
        +[](ProcessInfo& record, Field value) { record.*member = std::move(value); });
}

}  // namespace

BOOST_PYTHON_MODULE(orvwinproc)
{
    python::def("list_processes", &list_processes, "Lists the processes that are running now.");

    python::class_<ProcessInfo> processInfo("ProcessInfo", python::no_init);
    AddField<std::int32_t, &ProcessInfo::pid>(processInfo, "pid");
    AddField<std::int32_t, &ProcessInfo::parent_pid>(processInfo, "parent_pid");
    AddField<std::uint32_t, &ProcessInfo::num_threads>(processInfo, "num_threads");
    AddField<std::string, &ProcessInfo::image>(processInfo, "image");
    processInfo.def("dump_to_file", &dump_to_file_default, python::return_value_policy<python::manage_new_object>());
    processInfo.def("dump_to_file", &dump_to_file, python::return_value_policy<python::manage_new_object>());

    python::class_<DumpingFuture, boost::noncopyable>("Future", python::no_init)
        .def("get", &DumpingFuture::get)
        .def("wait", &DumpingFuture::wait);
}
