/*
 * The constructor stores only raw addresses, and `text` looks up their names when a trace is
 * printed.
 */
#include "engine/base/StackTrace.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>

namespace mg {
namespace {

/// An exported function by name; any other as its file and an offset that addr2line takes.
std::string describe(void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0) return fmt::format("{}", address);
    if (info.dli_sname == nullptr) {
        return fmt::format("{}+{:#x}", info.dli_fname,
                           static_cast<char*>(address) - static_cast<char*>(info.dli_fbase));
    }
    // The demangler returns a malloc'd buffer, hence `free`, or null for a name that is not
    // mangled C++, such as `main`, which is then shown raw.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr), &std::free);
    return readable ? readable.get() : info.dli_sname;
}

}  // namespace

StackTrace::StackTrace() : depth_(backtrace(addresses_.data(), static_cast<int>(addresses_.size()))) {}

std::string StackTrace::text() const {
    std::string lines = "stack trace:";
    // Entry 0 lies in the constructor itself, so the listing starts at 1.
    for (int call = 1; call < depth_; ++call) lines += "\n    " + describe(addresses_[call]);
    return lines;
}

}  // namespace mg
