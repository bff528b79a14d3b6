#pragma once

namespace annals {

class Log;

/// While it lives, what the record library writes on this thread, such as its complaint about a text that is not
/// UTF-8, goes to a log instead of standard error. Routes nest; the newest takes the lines.
class LibraryLogRoute {
public:
    explicit LibraryLogRoute(Log& log);
    ~LibraryLogRoute();

    LibraryLogRoute(const LibraryLogRoute&) = delete;
    LibraryLogRoute& operator=(const LibraryLogRoute&) = delete;

private:
    Log* outer_;
};

} // namespace annals
