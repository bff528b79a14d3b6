/*
 * Runs HTTP GETs through libcurl's multi interface, which is loaded at run time and called through
 * a table of function pointers. `get` starts a `Transfer` and files it under its curl handle;
 * `poll` moves all of them along without waiting and turns the finished ones into results. A
 * request that cannot start puts its failure in `finished_`, so it too comes out of the next
 * `poll`. Without the library `multi_` stays null and no curl function is called.
 */
#include "Host/Net/CurlTransport.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <utility>

namespace annals {
namespace {

// `curl_easy_setopt` takes its values as variadic arguments and reads these as `long`, so the type
// must not change.
constexpr long connectTimeoutSeconds = 8;
constexpr long totalTimeoutSeconds = 15;
constexpr std::size_t largestReply = std::size_t{1024} * 1024;

// libcurl passes 1 as the element size, so `count` is in bytes. Returning less than `count` makes
// it abort the transfer with `CURLE_WRITE_ERROR`. With 1,048,000 bytes held, 576 more are accepted
// and 577 are not.
std::size_t appendToBody(char* bytes, std::size_t /*one*/, std::size_t count, void* target)
{
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > largestReply)
        return 0;
    body.append(bytes, count);
    return count;
}

/// The functions that it uses: the member that holds each, and its name in the library.
#define HTTP_FUNCTIONS(FUNCTION)                                                                                       \
    FUNCTION(globalInit, curl_global_init)                                                                             \
    FUNCTION(globalCleanup, curl_global_cleanup)                                                                       \
    FUNCTION(multiInit, curl_multi_init)                                                                               \
    FUNCTION(multiCleanup, curl_multi_cleanup)                                                                         \
    FUNCTION(multiAddHandle, curl_multi_add_handle)                                                                    \
    FUNCTION(multiRemoveHandle, curl_multi_remove_handle)                                                              \
    FUNCTION(multiPerform, curl_multi_perform)                                                                         \
    FUNCTION(multiInfoRead, curl_multi_info_read)                                                                      \
    FUNCTION(easyInit, curl_easy_init)                                                                                 \
    FUNCTION(easyCleanup, curl_easy_cleanup)                                                                           \
    FUNCTION(easySetopt, curl_easy_setopt)                                                                             \
    FUNCTION(easyGetinfo, curl_easy_getinfo)                                                                           \
    FUNCTION(easyStrerror, curl_easy_strerror)

/// The HTTP library, loaded when the first transport is made rather than with the program: with all that it needs
/// itself it would add a third to the time from start to the first frame, and a game on the stand-in server never
/// uses it.
struct Library {
    static const Library& get()
    {
        // Loaded once, on the first call. A failure is kept as well, and is not tried again.
        static const Library loaded;
        return loaded;
    }

    explicit operator bool() const { return problem.empty(); }

    std::string problem; ///< why it could not be loaded
    // A member's name cannot stand in brackets.
    // NOLINTNEXTLINE(bugprone-macro-parentheses)
#define DECLARE(member, name) decltype(&name) member = nullptr;
    HTTP_FUNCTIONS(DECLARE)
#undef DECLARE

private:
    Library()
    {
        // `RTLD_NOW` makes an unresolved symbol fail here rather than at a later call. The handle
        // is never closed, so the pointers stay valid until the program ends.
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            problem = fmt::format("the HTTP library cannot be loaded: {}", dlerror());
            return;
        }
        // One missing function makes the whole library count as unusable, and `problem` names the
        // first that was missing.
        const auto find = [&]<typename Function>(Function& function, const char* name) {
            function = reinterpret_cast<Function>(dlsym(library, name));
            if (!function && problem.empty())
                problem = fmt::format("the HTTP library has no {}", name);
        };
#define FIND(member, name) find(member, #name);
        HTTP_FUNCTIONS(FIND)
#undef FIND
    }
};

} // namespace

#undef HTTP_FUNCTIONS

// One request with its curl handle and the body received so far. libcurl holds a pointer to
// `body_`, so a transfer must stay at one address: it cannot be copied, and the map holds it by
// pointer.
class CurlTransport::Transfer {
public:
    Transfer(const Library& curl, CURLM* multi, int id)
        : curl_(curl)
        , multi_(multi)
        , id_(id)
    {
    }
    Transfer(const Transfer&) = delete;

    ~Transfer()
    {
        if (!handle_)
            return;
        // A handle must leave the multi handle before it is freed.
        curl_.multiRemoveHandle(multi_, handle_);
        curl_.easyCleanup(handle_);
    }

    CURL* handle() const { return handle_; }

    // Returns false if the transfer could not be started; the caller then has to report it, since
    // `poll` will never see it.
    bool begin(const std::string& url)
    {
        const auto set = curl_.easySetopt;
        // The limit on schemes comes first and is checked: if libcurl refuses it, the request
        // fails instead of going out unrestricted.
        if (!handle_ || set(handle_, CURLOPT_PROTOCOLS_STR, "http,https") != CURLE_OK)
            return false;
        set(handle_, CURLOPT_URL, url.c_str());
        set(handle_, CURLOPT_NOSIGNAL, 1L);
        set(handle_, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
        set(handle_, CURLOPT_TIMEOUT, totalTimeoutSeconds);
        // Otherwise a time-out would wait for a stalled name lookup, and the frame with it.
        set(handle_, CURLOPT_QUICK_EXIT, 1L);
        set(handle_, CURLOPT_WRITEFUNCTION, appendToBody);
        set(handle_, CURLOPT_WRITEDATA, &body_);
        return curl_.multiAddHandle(multi_, handle_) == CURLM_OK;
    }

    // Called once, because it moves the body out. An HTTP error status such as 404 is still
    // `CURLE_OK` and gives a normal reply; `problem` is filled only when the transfer itself
    // failed.
    Result finish(CURLcode code)
    {
        if (code != CURLE_OK)
            return {id_, {}, code == CURLE_WRITE_ERROR ? "the reply is too long" : curl_.easyStrerror(code)};
        long status = 0;
        curl_.easyGetinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
        return {id_, {int(status), std::move(body_)}};
    }

private:
    const Library& curl_;
    CURLM* multi_;
    // Initialised through `curl_`, which must therefore be declared before it. It may be null,
    // which `begin` and the destructor check.
    CURL* handle_ = curl_.easyInit();
    int id_;
    std::string body_;
};

CurlTransport::CurlTransport()
{
    const Library& curl = Library::get();
    if (!curl)
        return;
    curl.globalInit(CURL_GLOBAL_DEFAULT);
    multi_ = curl.multiInit();
}

CurlTransport::~CurlTransport()
{
    // The transfers go first, since their destructors still use `multi_`; the global cleanup comes
    // last.
    transfers_.clear();
    if (!multi_)
        return;
    const Library& curl = Library::get();
    curl.multiCleanup(multi_);
    curl.globalCleanup();
}

void CurlTransport::get(int id, const std::string& url)
{
    const Library& curl = Library::get();
    if (!curl) {
        finished_.push_back({id, {}, curl.problem});
        return;
    }
    auto transfer = std::make_unique<Transfer>(curl, multi_, id);
    // If this fails, the transfer is destroyed at the end of the function, which also frees its
    // handle.
    if (transfer->begin(url))
        transfers_.emplace(transfer->handle(), std::move(transfer));
    else
        finished_.push_back(transfer->finish(CURLE_FAILED_INIT));
}

std::vector<HttpTransport::Result> CurlTransport::poll()
{
    // Hands out the failures that `get` has stored; the function pointers may be null here.
    if (!multi_)
        return std::exchange(finished_, {});
    const Library& curl = Library::get();
    int remaining = 0;
    if (!transfers_.empty())
        curl.multiPerform(multi_, &remaining);
    while (const CURLMsg* message = curl.multiInfoRead(multi_, &remaining)) {
        // The extracted node lives until the end of the statement. The message is thus read before
        // the transfer's destructor removes the handle, after which libcurl no longer keeps the
        // message valid.
        if (message->msg == CURLMSG_DONE)
            finished_.push_back(transfers_.extract(message->easy_handle).mapped()->finish(message->data.result));
    }
    return std::exchange(finished_, {});
}

} // namespace annals
