/*
 * Cuts a URL into views of its scheme, host and target, from which it builds either the target to
 * request or a form fit for the log.
 */
#include "Host/Net/Url.h"

#include <algorithm>

namespace annals {
namespace {

struct Pieces {
    std::string_view scheme; ///< with its "://"
    std::string_view host;
    std::string_view target;
};

Pieces split(std::string_view url)
{
    constexpr std::string_view schemeEnd = "://";
    url = url.substr(0, url.find('#'));

    const std::size_t mark = url.substr(0, url.find('?')).find(schemeEnd);
    const std::size_t hostAt = mark == std::string_view::npos ? 0 : mark + schemeEnd.size();
    // A query may follow the host directly: "a.b?q" has the target "?q", which `urlTarget` turns
    // into "/?q".
    const std::size_t targetAt = std::min(url.find_first_of("/?", hostAt), url.size());

    std::string_view host = url.substr(hostAt, targetAt - hostAt);
    if (const std::size_t userEnd = host.rfind('@'); userEnd != std::string_view::npos)
        host.remove_prefix(userEnd + 1);
    return {url.substr(0, hostAt), host, url.substr(targetAt)};
}

} // namespace

std::string urlTarget(std::string_view url)
{
    const std::string target(split(url).target);
    return target.starts_with('/') ? target : '/' + target;
}

std::string loggableUrl(std::string_view url)
{
    const auto [scheme, host, target] = split(url);
    return std::string(scheme).append(host).append(target.substr(0, target.find('?')));
}

} // namespace annals
