/*
 * Declares the friend list screen, whose rows pair a friend's record with the node that shows it.
 * The counters beside them hold what is on screen, which can run ahead of the server's answers.
 */
#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Protocol/Records.h"
#include "Records/Friend.pb.h"

namespace annals {

class Label;

/// The friend list: greetings, friendly fights, deletion, and the ways to requests, the shop and the search board.
class FriendView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override;
    void OnFocus(std::optional<ModuleName> previousModule) override;
    void initData(const FriendMainData& data);
    /// Switches delete mode.
    void updateInfo(bool deleting);

private:
    struct Row {
        FriendData record;
        Ref<Node> node;
    };

    void buildRows();
    void addRow(const FriendData& record);
    void showCounts();
    void showHello(const Row& row);
    void tapHello(std::int64_t teamId);
    void greet(Row& row);
    void confirmDeletion(const Row& row);
    void deleteFriend(std::int64_t teamId);
    void removeRow(std::int64_t teamId);
    Row* rowOf(std::int64_t teamId);
    void openTeam(std::int64_t teamId);
    void openShop();

    // Members are initialised in the order of declaration, so list_ must stay ahead of grid_, and
    // bottom_ ahead of deleteButton_.
    Ref<Node> top_ = child("Mode/Top/Panel");
    Ref<Label> pointsLabel_ = label("Mode/Top/Panel/FriendPoints");
    Ref<Label> dayAmountLabel_ = label("Mode/Top/Panel/num");
    Ref<Label> friendsLabel_ = label("Mode/Top/Panel/FriendAmounts");
    Ref<Node> bottom_ = child("Mode/Bottom/Panel");
    Ref<Node> list_ = child("Mode/Center/Panel/ScrollView");
    Ref<Node> grid_ = list_->child("Panel/Grid");
    Ref<Node> quiet_ = child("Mode/Center/Panel/Quiet");
    Ref<Node> deleteButton_ = bottom_->child("BtnDelete");

    bool isDeleting_ = false;
    std::vector<Row> rows_;
    // Kept apart from the size of rows_, because a deletion lowers it before the row goes.
    int friendNum_ = 0;
    std::int64_t shownPoints_ = 0;
    std::int64_t dayAmount_ = 0;
    // Set by tapping a row or starting a deletion; empty when nothing is chosen.
    std::optional<std::int64_t> chosen_;
};

} // namespace annals
