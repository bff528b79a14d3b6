#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Game/Common/UI/HeroChangeReceiver.h"

namespace annals {

class HeroClass;
struct HeroGrowth;

/// One filled slot: the hero's growth now and after the exchange, on a block from "UI/HeroInheritInfo".
class HeroInfo final : public Script {
public:
    struct Values {
        int level = 0;
        int wiseup = 0;
        int strengthen = 0;
        int soldiers = 0;
        std::int64_t power = 0;
    };

    HeroInfo(Client& client, Ref<Node> obj, const HeroClass& heroClass);

    /// Takes the values after from the other block's values now.
    void initByHeroInfo(const HeroInfo& other);
    /// The exchange of this hero: now and after change places.
    void inverseData();
    void resetData();
    HeroGrowth growthAfter() const;

    std::int64_t onlyId = 0;
    std::int64_t heroId = 0;
    int quality = 0;
    std::string name;
    Values now;
    Values after;
};

/// Two slots filled from the hero picker; the confirmation exchanges the heroes' growth.
class HeroInheritView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override;
    void changeHero(const HeroClass& heroClass, const std::optional<PickerExtra>& extra);
    std::vector<std::int64_t> getSltHeros() const;
    /// After the server's consent: both blocks show their new values first.
    void exchanged();

    /// The diamonds of the exchange; 0 until both slots are filled.
    std::int64_t price() const;

private:
    void openPicker(int sw);
    void confirm();
    HeroInfo*& slot(int sw) { return sw == 1 ? hero1_ : hero2_; }

    HeroInfo* hero1_ = nullptr;
    HeroInfo* hero2_ = nullptr;
};

} // namespace annals
