#pragma once

#include "Game/Common/Data/ConfigRows.h"

namespace annals {

class Client;

/// Reads the skill table. A hero's skills are `getHeroSkills` of its `HeroConfig`.
class SkillDataProxy {
public:
    explicit SkillDataProxy(Client& client);

    SkillConfig getSkillCfgById(std::int64_t id) const;

private:
    Client& client_;
};

} // namespace annals
