#pragma once

#include "Host/Base/Callback.h"
#include "Host/Base/Pending.h"

#include <string>

namespace annals {

class Host;

Pending DelayCall(Host& host, Action action, double seconds);
/// Harmless for an empty handle and for a call that has run.
void CancelDelayCall(const Pending& call);

/// An HTTP GET. A failure calls back with the empty text.
void RequestURL(Host& host, const std::string& url, Callback<void(const std::string& text)> callback);

inline void doNthFunc() {}

} // namespace annals
