/*
 * Sends the exchange of two heroes to the server and, on reply code 0, writes both growths to the
 * team records before an open view swaps its blocks.
 */
#include "Game/HeroInherit/Logic/HeroInheritControler.h"

#include "Game/Common/Network/Network.h"
#include "Records/Default.pb.h"

namespace annals {

void HeroInheritControler::sendChange(const HeroGrowth& first, const HeroGrowth& second)
{
    // The growths are captured by value, so the records receive exactly what was requested.
    client.network.SendMoData<DefaultData>(
        ServerID::HeroChange, {first.onlyId, second.onlyId}, owned([this, first, second](const DefaultData& reply) {
            if (reply.code() != 0) {
                if (view)
                    client.viewUtil.showMsg("转换失败");
                return;
            }
            client.teamData.updateHeroInfo(first);
            client.teamData.updateHeroInfo(second);
            if (!view)
                return;
            client.viewUtil.showMsg("转换成功");
            view->exchanged();
        }));
}

} // namespace annals
