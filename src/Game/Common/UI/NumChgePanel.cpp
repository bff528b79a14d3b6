/*
 * Steps a count once on press and repeats the step while the button is held, reporting every step
 * to the callback. Both buttons share one timer, which reads the held step each time it fires.
 */
#include "Game/Common/UI/NumChgePanel.h"

#include "Host/Widgets/Label.h"

namespace annals {
namespace {

constexpr double holdDelay = 0.5;
constexpr double repeatInterval = 0.3;
constexpr int mostRepetitions = 9999;

} // namespace

NumChgePanel::NumChgePanel(Client& client, Ref<Node> pane, Callback<void(int)> callback)
    : Script(client, std::move(pane))
    , callback_(std::move(callback))
    , timer_(client.host.calls, repeatInterval, mostRepetitions, whileOpen([this] { numChge(heldStep_); }))
{
    numText_->setText(curNum_);
    onPress(child("rdcBtn"), [this](bool pressed) { pressed ? hold(-1) : release(); });
    onPress(child("addBtn"), [this](bool pressed) { pressed ? hold(+1) : release(); });
}

void NumChgePanel::hold(int step)
{
    heldStep_ = step;
    numChge(step);
    // The repeat waits half a second, so a short tap counts once.
    repeatStart_ = after(holdDelay, [this] { timer_.Start(); });
}

void NumChgePanel::release()
{
    // Cancelling covers a release before the repeat began, stopping the timer one after it.
    repeatStart_.cancel();
    timer_.Stop();
}

void NumChgePanel::numChge(int step)
{
    // At 1, a step of -1 gives 0, which is raised back to 1.
    curNum_ = std::max(1, curNum_ + step);
    numText_->setText(curNum_);
    callback_(curNum_);
}

} // namespace annals
