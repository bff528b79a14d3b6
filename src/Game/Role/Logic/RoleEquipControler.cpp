/*
 * Sends a change of weapon to the server. On reply code 0 it moves status 1 from the previous
 * piece to the new one and stores the new id as the current weapon.
 */
#include "Game/Role/Logic/RoleEquipControler.h"

#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Network/Network.h"
#include "Game/Role/Logic/RoleEquipProxy.h"
#include "Tables/Numeral.h"

namespace annals {

void RoleEquipControler::changeEquip(std::int64_t equipId, const std::string& previousId)
{
    client.network.SendMoData<DefaultData>(ServerID::Equip_Get, {equipId, previousId},
        owned([this, equipId, previousId, screen = gameObject](const DefaultData& reply) {
            if (reply.code() == 0) {
                // A previousId that is not a number names no piece, so no status is cleared.
                if (const auto previous = parseNumeral<std::int64_t>(previousId))
                    client.teamData.setRoleEquiStatus(*previous, 0);
                client.teamData.setRoleEquiStatus(equipId, 1);
                client.get<RoleEquipProxy>().SetCurEquip(std::to_string(equipId));
            }
            if (screen && view)
                view->ChangeEquipHandle(reply);
        }));
}

} // namespace annals
