#pragma once

#include "Game/Common/UI/Controler.h"
#include "Game/Guide/View/GuideView.h"

namespace annals {

/// The tutorial's module: it plays the script on its overlay from the step saved on the server.
class GuideControler final : public ModuleControler<GuideView> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::GUIDE;

    /// Fills "{1}" of the formation's path with the current page, when no notification has filled it.
    std::string setPathParams(const GuideRecord& record, std::string path) const;
    void showCurModule(bool isShow) const;
    bool isGuideShowing() const;
    void callViewGoResume() const;

private:
    void listNotificationInterests() override;
    void initListener() override;
};

} // namespace annals
