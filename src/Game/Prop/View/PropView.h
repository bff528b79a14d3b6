#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Game/Prop/Logic/PropCusData.h"
#include "Protocol/Records.h"
#include "Records/Default.pb.h"

#include <array>
#include <optional>

namespace annals {

class PropShowItem;

/// The bag's dialog: three tabs over a grid of item cells, the chosen item's text and its Use button.
class PropView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override;

    void chgeTabShow(int idx);
    void showMyProp(int idx);
    void setPCData(PropCusData listing) { pcData = std::move(listing); }
    void showProps();
    /// Listed entries; 0 without a listing.
    int getRealPropNum() const { return pcData ? static_cast<int>(pcData->propsData.size()) : 0; }

    int curIdx = 0;
    std::int64_t curPropId = 0;
    std::int64_t curId = 0;

private:
    void cleanShowProps();
    void propClick(std::int64_t propId, std::int64_t id, const Ref<Node>& cell);
    void useProp();
    /// Acts on the stack that was used, whatever is selected by the time the reply comes.
    void usePropHandle(const DefaultData& reply, std::int64_t usedId, std::int64_t usedPropId);
    void resetProp(int position);
    void fillScrollViewWithProps();
    Ref<Node> emptyCell();

    std::optional<PropCusData> pcData;
    std::vector<Ref<Node>> propList;

    std::array<Ref<Node>, 3> tabList{child("Top/PropTab"), child("Top/HeroTab"), child("Top/StenTab")};
    Ref<Node> allProps_ = child("Center/AllProps");
    Ref<Node> scrollView_ = child("Center/AllProps/ScrollView");
    Ref<Node> grid_ = child("Center/AllProps/ScrollView/Panel/Grid");
    Ref<Node> selectIcon_ = child("Center/AllProps/propSelectIcon");
    Ref<Label> useText_ = label("Center/PropDetail/DetailInfoUseTxt");
    Ref<Label> showText_ = label("Center/PropDetail/DetailInfoShowTxt");
    Ref<Node> useBtn_ = child("Center/PropDetail/UseBtn");
};

} // namespace annals
