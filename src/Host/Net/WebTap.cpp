/*
 * Records each URL, then answers it from the prepared bodies or passes it on, and merges both
 * kinds of reply in `poll`.
 */
#include "Host/Net/WebTap.h"

#include <utility>

namespace annals {

WebTap::WebTap(HttpTransport& inner)
    : inner_(inner)
{
}

std::vector<std::string> WebTap::takeSent()
{
    return std::exchange(sent_, {});
}

void WebTap::answer(std::string fragment, std::string body)
{
    answers_.insert_or_assign(std::move(fragment), std::move(body));
}

void WebTap::get(int id, const std::string& url)
{
    constexpr int success = 200;
    sent_.push_back(url);
    // Tried in the map's sorted order: if "a" and "ab" both match, "a" wins.
    for (const auto& [fragment, body] : answers_)
        if (url.find(fragment) != std::string::npos)
            return answered_.push_back({.id = id, .reply = {success, body}});
    inner_.get(id, url);
}

std::vector<HttpTransport::Result> WebTap::poll()
{
    // The inner transport is not polled meanwhile, and prepared replies wait in `answered_`.
    if (holding_)
        return {};
    std::vector<Result> results = inner_.poll();
    results.insert(results.end(), answered_.begin(), answered_.end());
    answered_.clear();
    return results;
}

} // namespace annals
