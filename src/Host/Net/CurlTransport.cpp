#include "Host/Net/CurlTransport.h"

#include <curl/curl.h>

#include <utility>

namespace annals {
namespace {

constexpr long connectTimeoutSeconds = 8;
constexpr long totalTimeoutSeconds = 15;
constexpr std::size_t largestReply = std::size_t{1024} * 1024;

std::size_t appendToBody(char* bytes, std::size_t /*one*/, std::size_t count, void* target)
{
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > largestReply)
        return 0;
    body.append(bytes, count);
    return count;
}

} // namespace

class CurlTransport::Transfer {
public:
    Transfer(CURLM* multi, int id)
        : multi_(multi)
        , id_(id)
    {
    }
    Transfer(const Transfer&) = delete;

    ~Transfer()
    {
        curl_multi_remove_handle(multi_, handle_);
        curl_easy_cleanup(handle_);
    }

    CURL* handle() const { return handle_; }

    bool begin(const std::string& url)
    {
        if (curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https") != CURLE_OK)
            return false;
        curl_easy_setopt(handle_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
        curl_easy_setopt(handle_, CURLOPT_TIMEOUT, totalTimeoutSeconds);
        // Otherwise a time-out would wait for a stalled name lookup, and the frame with it.
        curl_easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, appendToBody);
        curl_easy_setopt(handle_, CURLOPT_WRITEDATA, &body_);
        return curl_multi_add_handle(multi_, handle_) == CURLM_OK;
    }

    Result finish(CURLcode code)
    {
        if (code != CURLE_OK)
            return {id_, {}, code == CURLE_WRITE_ERROR ? "the reply is too long" : curl_easy_strerror(code)};
        long status = 0;
        curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
        return {id_, {int(status), std::move(body_)}};
    }

private:
    CURLM* multi_;
    CURL* handle_ = curl_easy_init();
    int id_;
    std::string body_;
};

CurlTransport::CurlTransport()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

CurlTransport::~CurlTransport()
{
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void CurlTransport::get(int id, const std::string& url)
{
    auto transfer = std::make_unique<Transfer>(multi_, id);
    if (transfer->begin(url))
        transfers_.emplace(transfer->handle(), std::move(transfer));
    else
        finished_.push_back(transfer->finish(CURLE_FAILED_INIT));
}

std::vector<HttpTransport::Result> CurlTransport::poll()
{
    int remaining = 0;
    if (!transfers_.empty())
        curl_multi_perform(multi_, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
        if (message->msg == CURLMSG_DONE)
            finished_.push_back(transfers_.extract(message->easy_handle).mapped()->finish(message->data.result));
    }
    return std::exchange(finished_, {});
}

} // namespace annals
