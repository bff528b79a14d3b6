#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Game/Hero/Logic/HeroList.h"
#include "Game/Hero/View/HeroGrid.h"

namespace annals {

class HeroClass;
class RecyclingList;
class ScrollView;

/// What the owned heroes screen and the hero picker share: a five-wide grid of heroes with the quality filter and the
/// four sorts of the sort popup.
class HeroListView : public BaseView {
public:
    HeroListView(Client& client, Ref<Node> gameObject, std::string_view amountPath);

    /// Fresh models from the source, filter "all", the current sort.
    void initData();
    /// Applies a popup's choice; with `force` the list is built again even when nothing changed.
    void sortHeroList(std::optional<int> sortArea, int sortIndex, bool force = false);
    void sortHeroListNow(std::optional<int> sortArea, int sortIndex, bool force = false);
    void showHeros();

    const HeroList& list() const { return list_; }

protected:
    /// The heroes to offer, in their order.
    virtual std::vector<HeroData> source() const = 0;
    /// Wires a cell when it first gets its model.
    virtual void wireCell(HeroClass& model) = 0;

    void openSort();
    void resetScroll() const;

    HeroList list_;
    Ref<Node> top_ = child("Mode/Top/Panel");
    Ref<ScrollView> scrollView_;
    HeroGrid grid_;

private:
    void fillCell(const Ref<Node>& cell, int entry);

    Ref<Label> amount_;
};

} // namespace annals
