#pragma once

#include "Game/Hero/View/HeroListView.h"

namespace annals {

class HeroDetail;

/// Every owned hero, the role's included, with the details and skills of the one selected.
class MyHeroView final : public HeroListView {
public:
    MyHeroView(Client& client, Ref<Node> gameObject);

    void initPanel() override;
    void OnFocus(std::optional<ModuleName> previousModule) override;
    void LostFocus() override;

    void doClickHero(const Ref<Node>& cell);
    void resetSelectedHero();

private:
    std::vector<HeroData> source() const override;
    void wireCell(HeroClass& model) override;
    void selectFirst();

    Ref<Node> bottom_ = child("Mode/Bottom/Panel");
    HeroDetail& detail_;
    Ref<Node> heroBoard_;
    bool isInited_ = false;
};

} // namespace annals
