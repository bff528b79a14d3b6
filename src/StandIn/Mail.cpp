#include "StandIn/Core/Mailbox.h"
#include "StandIn/Feature.h"

namespace annals::standin {
namespace {

constexpr std::size_t maxTextSize = 800;

void sendMail(Player sender, std::int64_t receiverId, const std::string& text)
{
    require(receiverId != sender.id() && !text.empty() && text.size() <= maxTextSize, Code::BadRequest);
    deliver(sender.world().player(receiverId), {.sender = sender.id(), .title = sender.name(), .text = text});
}

} // namespace

void installMail(Registry& registry)
{
    registry.serve(ServerID::MailSendOut, sendMail);
}

} // namespace annals::standin
