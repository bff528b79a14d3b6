#pragma once

#include "Game/Common/UI/Controler.h"
#include "Game/Pay/View/MonthCardView.h"
#include "Protocol/Records.h"
#include "Records/Default.pb.h"

namespace annals {

/// The month-card dialog: the days left, and the buttons to collect and buy, which are not open yet.
class MonthCardControler final : public ModuleControler<MonthCardView, DefaultData> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::MONTHCARD;

    void request();

private:
    void initListener() override { request(); }
};

} // namespace annals
