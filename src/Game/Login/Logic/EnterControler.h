#pragma once

#include "Game/Common/UI/Controler.h"
#include "Game/Login/View/EnterView.h"
#include "Protocol/Records.h"
#include "Records/Default.pb.h"
#include "Records/GameLoad.pb.h"

namespace annals {

/// Feeds the server choice, and takes every login, first or repeated, from the game server to the first screen.
class EnterControler final : public ModuleControler<EnterView, ServerList> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::ENTER;

    /// Fetches the server list and shows it.
    void Start() override;
    /// Fetches the server list from a service; if it has one, the screen starts anew.
    void GetServerInfo(const std::string& service);
    /// Fetches the announcement for all servers, and shows it if the screen is open.
    void GetAnnouncementInfo(const std::string& service);

    /// Loads the player's record and enters the game. With `reconnect` it first connects and logs in anew; with
    /// `openAgain` it ends on the current module instead of the home screen.
    void Login(bool reconnect = false, bool openAgain = false);
    /// Whether the reply to a login lets the player back into the game.
    bool acceptsLogin(const Session& reply) const;

private:
    void fetchServers(const std::string& service, std::function<void()> then);

    void sendCredentials(bool openAgain);
    void receiveVerdict(const DefaultData& reply, bool openAgain);
    void requestRecord(bool openAgain);
    void enterGame(const TeamLoadData& record, bool openAgain);
    void reportEntry();
    bool canOpenAgain() const;
    void openFirstScreen();
    void allowAnotherTry();
};

} // namespace annals
