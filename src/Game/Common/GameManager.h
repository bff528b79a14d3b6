#pragma once

#include "Host/Base/Object.h"

#include <string>
#include <string_view>

namespace annals {

class Client;

/// The entry points through which the program drives the game.
class GameManager final : public Object {
public:
    using Installer = void (*)(Client&);

    explicit GameManager(Client& client);

    /// Starts up and opens the first screen. `devicePlatform` is "ios", "android" or a desktop's name.
    void OnInitOK(std::string_view devicePlatform, Installer installFeatures);
    /// Makes the overlay and the dungeon screen resident.
    void Start();
    /// The game's share of a frame.
    void Update();

    void disConnect();
    void reconnectSucceed();

private:
    void startAnalytics();
    void listenToConnection();
    void preload();

    Client& client_;
    std::string devicePlatform_;
};

} // namespace annals
