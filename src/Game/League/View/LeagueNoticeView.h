/*
 * Declares the view that shows a row per applicant and settles them singly or together.
 */
#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Protocol/Records.h"
#include "Records/League.pb.h"

namespace annals {

/// The leader's inbox of applications, over the guild screen.
class LeagueNoticeView final : public BaseView {
public:
    LeagueNoticeView(Client& client, Ref<Node> gameObject);

    void initPanel() override;
    void initData(const LeagueNotifyMainData& data);

private:
    enum class Choice { Agree, Deny };

    void decide(Choice choice, const Ref<Node>& row, std::int64_t teamId);
    void decideAll(Choice choice);
    void removeRow(const Ref<Node>& row);

    Ref<Node> centre_ = child("Mode/Center/Panel");
    // Must stay declared after centre_, from which it is looked up: members are initialised in the
    // order of their declaration.
    Ref<Node> grid_ = centre_->child("ScrollViewBG/ScrollView/Panel/Grid");
};

} // namespace annals
