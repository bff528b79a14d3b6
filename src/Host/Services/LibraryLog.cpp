#include "Host/Services/LibraryLog.h"

#include "Host/Services/Log.h"

#include <google/protobuf/stubs/logging.h>

#include <mutex>

namespace annals {
namespace {

namespace pb = google::protobuf;

// The library takes one plain function for the whole process, so the log in charge is kept per thread.
thread_local Log* current = nullptr;
pb::LogHandler* libraryOwn = nullptr;

LogLevel levelOf(pb::LogLevel level)
{
    switch (level) {
    case pb::LOGLEVEL_INFO: return LogLevel::Info;
    case pb::LOGLEVEL_WARNING: return LogLevel::Warning;
    default: return LogLevel::Error;
    }
}

void route(pb::LogLevel level, const char* file, int line, const std::string& message)
{
    if (current)
        return current->write(levelOf(level), fmt::format("Protocol Buffers: {}", message));
    if (libraryOwn) // where no log is in charge
        libraryOwn(level, file, line, message);
}

} // namespace

LibraryLogRoute::LibraryLogRoute(Log& log)
    : outer_(current)
{
    static std::once_flag installed;
    std::call_once(installed, [] { libraryOwn = pb::SetLogHandler(route); });
    current = &log;
}

LibraryLogRoute::~LibraryLogRoute()
{
    current = outer_;
}

} // namespace annals
