#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Protocol/Records.h"
#include "Records/Default.pb.h"
#include "Records/Shop.pb.h"

#include <optional>

namespace annals {

class ShopSellRow;

/// The shop's screen. Its rows are pooled: a shorter list hides the rows that it does not need.
class ShopView final : public BaseView {
public:
    using BaseView::BaseView;

    using Goods = std::vector<ShopPropData>;

    void initPanel() override;

    /// Shows a tab, asking for its list first when it has none.
    void showSellProps(int tp = 0);
    void setData(Goods list, int tp);
    void buyCfm(std::int64_t propId, std::int64_t price);
    void refreshFriMny();

    /// The tab shown; -1 until the first list has come.
    int tp = -1;

private:
    void chgeTab(int tab);
    void drawPanel();
    void afterBuyProp(const DefaultData& reply);
    void backFunc() { closeView(true); }
    std::optional<Goods>& listOf(int tab) { return tab == 0 ? diamondData : friendData; }

    std::optional<Goods> diamondData;
    std::optional<Goods> friendData;
    std::vector<ShopSellRow*> rowList;

    Ref<Node> diamondTab_ = child("Mode/Top/Panel/tabContainer/propBtn");
    Ref<Node> friendTab_ = child("Mode/Top/Panel/tabContainer/friBtn");
    Ref<Node> friendGroup_ = child("Mode/Bottom/Panel/myFriMny");
    Ref<Label> friendMoney_ = label("Mode/Bottom/Panel/myFriMny/mny");
    Ref<Node> scrollView_ = child("Mode/Top/Panel/ScrollView");
    Ref<Node> grid_ = child("Mode/Top/Panel/ScrollView/Grid");
    Ref<Node> rowPattern_ = child("Mode/Top/Panel/ScrollView/SellRow");
};

} // namespace annals
