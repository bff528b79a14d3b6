/*
 * Declares the battle display, whose widgets are looked up while the view is constructed and whose
 * life values are changed by initData and updateHP.
 */
#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Game/Fight/Logic/ActionDefine.h"
#include "Host/Widgets/ImageWord.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/ProgressBar.h"

namespace annals {

class Label;
class MeshWord;
class ProgressBar;
struct BattleInfo;
struct TeamInfo;

/// Over the figures: each team's name, properties and life, the round, the gate idled on, and the skip.
class FightView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override;
    void initData(const BattleInfo& info);
    /// Two digits: "07".
    void updateRound(int round);
    void updateHP(TeamSide side, double amount, FightNumExtra kind);

    // Totals are set in initData and then stay fixed as the bars' full length; the current values
    // move with each updateHP.
    double heroTotalHP = 0;
    double heroCurHP = 0;
    double enemyTotalHP = 0;
    double enemyCurHP = 0;

private:
    // One team's widgets, grouped so that fill and showHP serve both sides.
    struct Panel {
        Ref<Label> name;
        Ref<ProgressBar> hpBar;
        Ref<Label> hpNumber;
        Ref<Label> atk;
        Ref<Label> def;
        Ref<Label> dodge;
        Ref<Label> king;
    };

    Panel panelAt(std::string_view path) const;
    static void fill(const Panel& panel, const TeamInfo& team);
    static void showHP(const Panel& panel, double current, double total);

    // These initialisers search the node tree, so they depend on the base class being constructed
    // first.
    Ref<Node> backButton_ = child("Bottom/Panel/BtnBack");
    Panel home_ = panelAt("Top/Panel/HeroInfo/");
    Panel away_ = panelAt("Top/Panel/EnemyInfo/");
    Ref<MeshWord> roundNumber_ = component<MeshWord>("Top/Panel/RoundInfo/RoundNum/Word");
    Ref<Label> gateTitle_ = label("Top/Panel/RoundInfo/GateTitle");
};

} // namespace annals
