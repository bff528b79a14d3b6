#pragma once

#include "Game/Common/UI/Controler.h"
#include "Game/Lucky/View/LuckyView.h"

namespace annals {

/// The recruiting screen: the altar, and the gold and diamond draws.
class LuckyControler final : public ModuleControler<LuckyView> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::LUCK;

    /// From the confirmation of a draw until its result is dismissed: newly gained heroes are not shown meanwhile.
    bool animating = false;

    /// Fetches the altar's offer and the day's gold draws; the first fills the screen, a later one only refreshes it.
    enum class Purpose { Open, Renewal };
    void request(Purpose purpose = Purpose::Open);
    /// Milliseconds to the altar's next renewal, more than 0 and at most a day.
    std::int64_t getRemainTime() const;

    void OnDestroy() override;

private:
    void initListener() override;
};

} // namespace annals
