/*
 * Sends the dismissal to the server and changes local data only once the reply has code 0; a
 * refusal shows its code and leaves the heroes as they are.
 */
#include "Game/Hero/Logic/BatFireControler.h"

#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Network/Network.h"
#include "Records/Default.pb.h"

namespace annals {

void BatFireControler::fire(std::vector<std::int64_t> onlyIds)
{
    // The text is built first, because the callback's capture then moves the list away.
    const std::string text = join(onlyIds, ",");
    client.network.SendMoData<DefaultData>(
        ServerID::BatFire_FireHero, {text}, owned([this, sent = std::move(onlyIds)](const DefaultData& reply) {
            if (reply.code() != 0)
                return client.viewUtil.showRefusal(reply.code());
            for (auto id = sent.rbegin(); id != sent.rend(); ++id)
                client.heroDataProxy.removeMyHero(*id);
            if (view)
                view->fireSuc(sent);
        }));
}

} // namespace annals
