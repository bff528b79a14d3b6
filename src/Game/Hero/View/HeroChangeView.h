#pragma once

#include "Game/Common/UI/HeroChangeReceiver.h"
#include "Game/Hero/View/HeroListView.h"

#include <set>

namespace annals {

/// Lets the player pick one owned hero, never a role, for the module below it.
class HeroChangeView final : public HeroListView {
public:
    HeroChangeView(Client& client, Ref<Node> gameObject);

    void initPanel() override;
    void OnFocus(std::optional<ModuleName> previousModule) override;

    void addExtra(const PickerExtra& extra);
    /// Takes heroes off the offer for as long as the picker is open, whatever the filter and the sort.
    void hideHeros(const std::vector<std::int64_t>& onlyIds);
    void doClickHero(const Ref<Node>& cell);

    const std::optional<PickerExtra>& extra() const { return extra_; }

private:
    std::vector<HeroData> source() const override;
    void wireCell(HeroClass& model) override;

    std::optional<PickerExtra> extra_;
    std::set<std::int64_t> hidden_;
    bool isInited_ = false;
};

} // namespace annals
