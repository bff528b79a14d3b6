#pragma once

#include "Game/Common/Data/ConfigRows.h"
#include "Game/Common/UI/BaseView.h"
#include "Game/Hero/View/HeroGrid.h"

namespace annals {

class ScrollView;

/// Every collectable hero, the best first; those never owned lie under a mask. A tap shows the hero's card.
class HeroGuideView final : public BaseView {
public:
    struct Entry {
        std::int64_t heroId = 0;
        HeroConfig config;
    };

    HeroGuideView(Client& client, Ref<Node> gameObject);

    void initPanel() override;
    /// A choice of the sort popup: a filter or an order.
    void applyChoice(bool filter, int value);
    void showHeroNum();

    const std::vector<Entry>& shown() const { return sltHeroDataList_; }

private:
    void initAllHeros();
    void sortHeroDataList();
    void setSltHeroDataList();
    bool isSameType(const HeroConfig& config) const;
    void addHerosToSclView();
    void fillCell(const Ref<Node>& cell, int entry);

    Ref<ScrollView> scrollView_;
    Ref<Node> mask_ = child("Mode/Top/Panel/HeroListBG/GOSprite");
    Ref<Label> count_ = label("Mode/Top/Panel/SliceBG/Num");
    HeroGrid grid_;
    std::vector<Entry> heroDataList_;
    std::vector<Entry> sltHeroDataList_;
    int showType_ = 0;
    int sortType_ = 0;
};

} // namespace annals
