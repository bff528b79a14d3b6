#pragma once

#include "Game/Common/UI/Script.h"

#include <vector>

namespace annals {

class TextInput;

/// A mail to one member, or to all: one `MailSendOut` for each receiver. The board stays open after sending.
class LeagueMailBoard final : public Script {
public:
    /// Until `setReceivers`, its buttons do nothing.
    LeagueMailBoard(Client& client, Ref<Node> board, std::string_view receiverName);

    void setReceivers(std::vector<std::int64_t> teamIds, bool alone = false);

private:
    void send();

    Ref<TextInput> input_;
    std::vector<std::int64_t> receivers_;
    bool alone_ = false;
};

/// Opens a mail board over a screen.
LeagueMailBoard& CreateLeagueMailBoard(Client& client, const Ref<Node>& screen, std::string_view receiverName);

} // namespace annals
