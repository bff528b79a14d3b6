#pragma once

#include "Game/Common/UI/Script.h"
#include "Protocol/Records.h"
#include "Records/Shop.pb.h"

namespace annals {

class PropShowItem;

/// One good of the shop: its icon, name, price and text, and a buy button.
class ShopSellRow final : public Script {
public:
    ShopSellRow(Client& client, Ref<Node> row);

    void setData(const ShopPropData& entry, int tp);
    void SetGOActive(bool active) { gameObject->setActive(active); }

    std::int64_t propId = 0;
    std::int64_t price = 0;
    int tp = 0;

private:
    void drawRow();
    void buyFunc();

    PropShowItem* icon_ = nullptr;
};

} // namespace annals
