#include "Game/FB/View/IdleBattle.h"

namespace annals {

IdleBattle::IdleBattle(Client& client, Ref<Node> screen)
    : client_(client)
    , screen_(std::move(screen))
    , actors_(screen_->child("Mode/Center/BGPanel/Heros"))
    , dropGoods_(screen_->child("Mode/Center/BGPanel/FBDH/diaoluowupin"))
{
}

void IdleBattle::initBosses(bool) {}
void IdleBattle::initHeros(bool) {}
void IdleBattle::updateBoss(double) {}
void IdleBattle::updateHero(double) {}
bool IdleBattle::isLessHero() const
{
    return true;
}
void IdleBattle::resetFBDH() {}
void IdleBattle::clearBosses() {}
void IdleBattle::clearHeros() {}
void IdleBattle::hideDropGoods()
{
    dropGoods_->setActive(false);
}

} // namespace annals
