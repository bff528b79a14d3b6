/*
 * Brings the game up, steps it frame by frame and reacts when the connection is lost or restored,
 * working through the shared Client. Start-up puts settings and handlers in place first and opens
 * a screen last. The two connection handlers are reached through callbacks that start-up hangs on
 * the host's network manager.
 */
#include "Game/Common/GameManager.h"

#include "Game/Common/Client.h"
#include "Game/Common/Data/UILang.h"
#include "Game/Common/Global.h"
#include "Game/Common/Hooks.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/Network/NetworkListener.h"
#include "Game/Common/UI/ViewUtil.h"
#include "Game/Common/UpdateHelper.h"
#include "Host/Host.h"

namespace annals {

GameManager::GameManager(Client& client)
    : client_(client)
{
}

void GameManager::OnInitOK(std::string_view devicePlatform, Installer installFeatures)
{
    devicePlatform_ = devicePlatform;
    // A desktop name skips this step. The analytics key and channel are read from global at once,
    // so they must be set before start-up begins.
    if (devicePlatform == "ios" || devicePlatform == "android")
        startAnalytics();
    client_.global.Init(client_.host.gameDefine);
    listenToConnection();
    installNetworkListener(client_);
    installFeatures(client_);
    preload();
    client_.uiLang.init(client_.host.files.readAsset("Text/TextString.txt").value_or(""));
    // Last, because it opens the first screen: by now the handlers, features and texts are in
    // place.
    client_.network.Start();
}

void GameManager::startAnalytics()
{
    client_.host.analytics.start(client_.global.analyticsKey, client_.global.channelCode());
    client_.host.analytics.setLogEnabled(client_.global.showLog);
}

void GameManager::listenToConnection()
{
    NetManager& net = client_.host.net;
    net.onLost = owned([this](const std::string&) { disConnect(); });
    net.onReconnected = owned([this] { reconnectSucceed(); });
}

void GameManager::preload()
{
    client_.hooks.preloadActors();
    client_.host.assetManager.PreloadAssetAsync("UI/FBMain", "UIRoot");
}

void GameManager::Start()
{
    for (const ModuleName module : {ModuleName::COM, ModuleName::FB})
        client_.host.assetManager.AddPermanentMoudle(nameOf(module));
}

void GameManager::Update()
{
    Host& host = client_.host;
    client_.updateHelper.run();
    host.net.Step();
    host.web.Step();
    // Here the overlay loads at once, so its load can drop no request to open a screen.
    client_.hooks.watchReplies();
    host.assetManager.Step();
    if (host.scene.input.takeBackKey())
        client_.hooks.DoExit();
}

void GameManager::disConnect()
{
    client_.viewUtil.CreateLostBoard(LostKind::Disconnected);
}

void GameManager::reconnectSucceed()
{
    // Both arguments are false: neither reconnect nor openAgain is asked for.
    client_.hooks.Login(false, false);
}

} // namespace annals
