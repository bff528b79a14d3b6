/*
 * Shows the days left on the month card and whether today's reward is taken, both read from one
 * comma-separated reply.
 */
#include "Game/Pay/View/MonthCardView.h"

#include "Define/Text.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Label.h"
#include "Tables/Numeral.h"

namespace annals {
namespace {

const std::string panel = "Mode/Center/Panel/";

} // namespace

void MonthCardView::initPanel()
{
    shadeOpacity = true;
    onClick("Mode/Bottom/Panel/BtnClose", [this] { closeView(true); });
    for (const char* button : {"ContentTop/BtnObtain", "ContentBottom/Small/BtnBuy", "ContentBottom/Middle/BtnBuy",
             "ContentBottom/Big/BtnBuy"})
        onClick(panel + button, [this] { client.viewUtil.showMsg("接口尚未开放！"); });
}

// A message of "12, 1" shows 12 days and disables the collect button. With only "12" the button is
// left as it is, and a second value that is no number counts as 0.
void MonthCardView::initData(const DefaultData& reply)
{
    if (reply.ByteSizeLong() == 0)
        return;
    const std::vector<std::string> values = split(reply.msg(), ",");
    const std::string days = values.empty() ? "" : Trim(values[0]);
    label(panel + "BG/Label")->setText("当前剩余月卡天数：" + days + "天");
    if (values.size() > 1)
        SetButton(parseNumeral<int>(Trim(values[1])).value_or(0));
}

// Only ever disables: a later status other than 1 does not enable the button again.
void MonthCardView::SetButton(int status)
{
    if (status == 1)
        EnableButton(child(panel + "ContentTop/BtnObtain"), ButtonState::Disabled, false);
}

} // namespace annals
