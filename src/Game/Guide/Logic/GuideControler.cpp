/*
 * Passes guide notifications and outside calls on to the guide view, and starts the guide at the
 * player's saved step. Notifications can arrive without a view, so the handlers check for one
 * first.
 */
#include "Game/Guide/Logic/GuideControler.h"

#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/TeamData.h"

namespace annals {

void GuideControler::listNotificationInterests()
{
    handleNotification(MVCConst::GUIDE_NEXT, [this](const GuideNext& body) {
        if (view)
            view->onNext(body);
    });
    handleNotification(MVCConst::GUIDE_SAVEGUIDE, [this] {
        if (view)
            view->onSaveGuide();
    });
    handleNotification(MVCConst::GUIDE_SHOWGUIDE, [this](bool show) { showCurModule(show); });
}

void GuideControler::initListener()
{
    // The view gets its controller first and is hidden before the saved step starts.
    view->Awake(*this);
    showCurModule(false);
    view->startGuide(client.playerData.getMyGuideStep());
}

std::string GuideControler::setPathParams(const GuideRecord& record, std::string path) const
{
    // Only this one path carries a page number, and only its first "{1}" is filled: on page index
    // 2, "a/{1}/b" would become "a/2/b".
    if (record.path == GuideConst::GuideWordInfo("const_74") && path == record.path)
        if (const auto at = path.find("{1}"); at != std::string::npos)
            path.replace(at, 3, std::to_string(client.teamData.GetCurPageIndex()));
    return path;
}

void GuideControler::showCurModule(bool isShow) const
{
    if (view && view->container())
        view->container()->setActive(isShow);
}

bool GuideControler::isGuideShowing() const
{
    // Checks the whole hierarchy, so a guide under a hidden parent does not count as showing.
    return view && view->container() && view->container()->activeInHierarchy();
}

void GuideControler::callViewGoResume() const
{
    if (view)
        view->goResume(false);
}

} // namespace annals
