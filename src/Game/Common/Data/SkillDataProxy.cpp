/*
 * Looks up a skill's row by id in the configuration and wraps it as a SkillConfig.
 */
#include "Game/Common/Data/SkillDataProxy.h"

#include "Game/Common/Client.h"
#include "Game/Common/Config.h"

namespace annals {

SkillDataProxy::SkillDataProxy(Client& client)
    : client_(client)
{
}

SkillConfig SkillDataProxy::getSkillCfgById(std::int64_t id) const
{
    return SkillConfig(client_.config.getSkillsData().row(id));
}

} // namespace annals
