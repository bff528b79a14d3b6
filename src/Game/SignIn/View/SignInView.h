/*
 * Declares a screen that keeps the latest server reply and works out its counts from it on demand.
 * Because the const methods read data_ afresh on each call, replacing or changing it is enough to
 * change their results, but the widgets follow only when they are redrawn.
 */
#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Protocol/Records.h"
#include "Records/Default.pb.h"

#include <optional>

namespace annals {

/// The month's calendar, today's sign-in, and five rewards for signed days that are claimed in turn.
class SignInView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override;
    void initData(const DefaultData& reply);

private:
    struct Counts {
        int daysOfMonth = 0;
        int signedDays = 0;
    };

    void layOutCalendar();
    void showSumSignRwd(int stage);
    void chgeTabShow(int stage);
    void signInToday();
    void getSumRwd();
    void getSumRwdSuccess(const DefaultData& reply);
    void checkRwd(int daysOfMonth, int signedDays);
    bool canGetSumRwd() const;
    bool checkTadaysSignStatus() const;
    void setSignBtnState();
    void showHintPoint();
    Counts getSumSignCnts() const;
    std::vector<bool> flags() const;
    /// Within the stages, whatever the server says.
    int claimed() const;
    Ref<Node> tab(int stage) const;

    // Empty until the first reply with content; the button handlers test it before they act.
    std::optional<DefaultData> data_;
    // The stage whose rewards are shown, from 1 to 5. It starts at 1 because daysFor throws for 0.
    int curIdx_ = 1;
    int signedDays_ = 0;

    Ref<Node> signButton_ = child("Mode/Bottom/Panel/SignBG/BtnSignIn");
    Ref<Node> days_ = child("Mode/Bottom/Panel/SignBG/Days");
    Ref<Label> signAmount_ = label("Mode/Bottom/Panel/SignBG/SignAmount");
    Ref<Node> getButton_ = child("Mode/Center/Panel/RewardsBG/Content/Panel/BtnGet");
};

} // namespace annals
