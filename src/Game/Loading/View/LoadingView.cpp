/*
 * Covers the screen, turns a spinner and starts a single timer. If the view is still open when the
 * timer fires, timeOut closes it and starts a new login through the hooks.
 */
#include "Game/Loading/View/LoadingView.h"

#include "Game/Common/Hooks.h"
#include "Game/Common/UI/ViewManager.h"

#include <cmath>

namespace annals {
namespace {

constexpr double timeOutSeconds = 10;
constexpr float coverWidths = 1.3f;
// The spinner jumps from bead to bead, so most frames need no drawing.
constexpr float spinnerStepDegrees = 30;
// Twelve steps of 30 degrees make one full turn each second.
constexpr double spinnerStepsPerSecond = 12;

} // namespace

void LoadingView::initPanel()
{
    const Vec2 cover{coverWidths * client.viewManager.realWidth, client.viewManager.realHeight};
    child("Mode/BG")->setSize(cover);
    child("Mode/Collider")->setSize(cover);
}

void LoadingView::Start()
{
    after(timeOutSeconds, [this] { timeOut(); });
}

void LoadingView::Update()
{
    // Rounding down holds the angle still between steps: 0.30 s gives 3.6, so 3 steps and -90
    // degrees.
    const double steps = std::floor(client.host.clock.timeSinceLevelLoad() * spinnerStepsPerSecond);
    spinner_->setRotation(static_cast<float>(std::fmod(-spinnerStepDegrees * steps, 360)));
}

void LoadingView::timeOut()
{
    client.viewUtil.showMsg("连接超时!");
    closeView();
    client.hooks.Login(true, true);
}

} // namespace annals
