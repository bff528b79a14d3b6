#pragma once

#include "Game/Common/UI/Controler.h"
#include "Game/Mail/View/MailView.h"

namespace annals {

class MailControler final : public ModuleControler<MailView, MailMainData> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::MAIL;

    /// Each opening starts from nothing.
    void OnDestroy() override
    {
        ModuleControler::OnDestroy();
        data.reset();
    }

    void Start() override;

    bool isRead(std::int64_t mailId) const;
    /// Adds the mail to the set of mails opened on this device, and saves the set when it has grown.
    void markRead(std::int64_t mailId);

private:
    void initListener() override;

    std::vector<std::int64_t> readedMailIds_;
};

} // namespace annals
