#pragma once

#include "Host/Scene/Node.h"

namespace annals {

class Client;

/// What shows while a finger rests on something. Each kind exists at most once, and goes with the object that is held.
class Tooltips {
public:
    explicit Tooltips(Client& client);

    void showReward(const Ref<Node>& held, std::string_view name, std::string_view description);
    void showSkill(const Ref<Node>& held, std::int64_t skillId);
    /// Only a skill that needs several heroes has this one.
    void showSkillHeroes(const Ref<Node>& held, std::int64_t skillId);
    void showText(const Ref<Node>& held, std::string_view text);

    Ref<Node> rewardTips;
    Ref<Node> constTips;
    Ref<Node> skillTips;
    Ref<Node> comTips;

private:
    void open(Ref<Node>& tips, std::string_view name, const Ref<Node>& held);
    void describe(Ref<Node>& tips, const Ref<Node>& held, std::string_view name, std::string_view description);
    void placeBesideFinger(const Ref<Node>& tips, Vec2 offset) const;

    Client& client_;
};

} // namespace annals
