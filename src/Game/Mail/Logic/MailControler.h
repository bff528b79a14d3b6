#pragma once

#include "Game/Common/UI/AskingControler.h"
#include "Game/Mail/View/MailView.h"

namespace annals {

class MailControler final : public AskingControler<MailView, MailMainData, ServerID::MailRecvList> {
public:
    using AskingControler::AskingControler;
    static constexpr auto module = ModuleName::MAIL;

    void Start() override;

    bool isRead(std::int64_t mailId) const;
    /// Adds the mail to the set of mails opened on this device, and saves the set when it has grown.
    void markRead(std::int64_t mailId);

private:
    std::vector<std::int64_t> readedMailIds_;
};

} // namespace annals
