#pragma once

#include "Host/Animation/Tweens.h"
#include "Host/Assets/AssetManager.h"
#include "Host/Assets/Assets.h"
#include "Host/Assets/Templates.h"
#include "Host/Net/NetManager.h"
#include "Host/Net/WebAccess.h"
#include "Host/Scene/Scene.h"
#include "Host/Services/AnalyticsAgent.h"
#include "Host/Services/CallManager.h"
#include "Host/Services/Clock.h"
#include "Host/Services/Facade.h"
#include "Host/Services/Files.h"
#include "Host/Services/GameDefine.h"
#include "Host/Services/Log.h"
#include "Host/Services/Preferences.h"
#include "Host/Services/Random.h"
#include "Host/Services/SDKManager.h"
#include "Host/Services/SoundManager.h"

namespace annals {

/// Everything that a game asks of its surroundings. It knows nothing of the game, and nothing of windows or sockets
/// beyond the interfaces that it is given.
class Host {
public:
    /// What the references name must outlive the host.
    struct Setup {
        Log& log;
        Typeface& typeface;
        Transport& transport;
        HttpTransport& http;
        AudioDevice* audio = nullptr;
        std::filesystem::path dataDir;
        std::filesystem::path assetDir;
        Vec2 screenSize{640, 1136}; ///< in UI units
        std::uint64_t seed = 0;
        std::int64_t startMillis = 0;
        int utcOffset = 0;
    };

    explicit Host(const Setup& setup);

    /// Runs one frame: the clock, the game's own step, then delayed calls, tweens and the scene.
    void step(double seconds, const std::function<void()>& game);

    Log& log;
    Clock clock;
    Random random;
    Files files;
    Preferences preferences{files, log};
    CallManager calls{clock};
    Facade facade;
    GameDefine gameDefine;

    Assets assets;
    Scene scene;
    Templates templates{scene};
    Tweens tweens;
    AssetManager assetManager{scene, templates};

    NetManager net;
    WebAccess web;
    SoundManager sound;
    SDKManager sdk{log, files, calls};
    AnalyticsAgent analytics{log};

    /// Set by the game; the program ends after this frame.
    bool quitRequested = false;
};

} // namespace annals
