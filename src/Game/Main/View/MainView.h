#pragma once

#include "Game/Common/UI/BaseView.h"

namespace annals {

class Figure;
struct Unlock;
struct Unlocks;

/// The home screen: the role, the way to every feature that the navigation bar does not carry, and a changing guest.
class MainView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override;
    void Update() override { AniMainContrl(); }

    void showRedTips();

private:
    /// Whether a tap moves the tutorial on, which it then does even while the button is locked.
    enum class Guided { No, Yes };

    void applySound();
    void createFigure();
    void wireButtons();
    void wireLocked(const Ref<Node>& button, ModuleName module, Unlock Unlocks::*gate, Guided guided = Guided::No);
    void initData();
    void AniMainContrl();
    void openDungeon();
    void openFriends();

    Ref<Node> top_ = child("Mode/Top/Panel");
    Ref<Node> bottom_ = child("Mode/Bottom/Panel");
    Ref<Node> signDot_ = top_->child("SignIn/Animation/redIcon");
    Ref<Node> friendDot_ = top_->child("Friend/Animation/redIcon");
    Ref<Node> honorDot_ = top_->child("Archievement/redIcon");
    Ref<Node> mailDot_ = top_->child("Mail/redIcon");
    Ref<Node> people_;
    Ref<Figure> skeletonAni_;
    bool needsSkin_ = true;
};

} // namespace annals
