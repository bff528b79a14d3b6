#pragma once

#include "Host/Base/Callback.h"
#include "Host/Base/Pending.h"

#include <string_view>

namespace annals {

class Client;

/// Music and effects, as far as their switches allow.
class SimpleAudio final : public Object {
public:
    explicit SimpleAudio(Client& client);

    /// Starts a second later; of several requests within that second, the last one plays.
    void PlayMusic(std::string_view name);
    /// Also cancels a start that is pending.
    void StopMusic(const Action& stopped = {});
    void PlayEffect(std::string_view name);

    /// What a screen with music of its own does as it opens: changes over, unless that music is chosen already.
    void playScreenMusic(std::string_view name);
    /// Sets both switches from the role's preferences.
    void loadSwitches();

private:
    Client& client_;
    Pending start_;
};

} // namespace annals
