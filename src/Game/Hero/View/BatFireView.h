#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Game/Hero/View/HeroGrid.h"
#include "Protocol/Records.h"
#include "Records/Hero.pb.h"

#include <array>
#include <set>

namespace annals {

class ScrollView;

/// Lists the heroes that stand on no formation page, lets the player mark any of them and dismisses them for
/// time-space fragments.
class BatFireView final : public BaseView {
public:
    BatFireView(Client& client, Ref<Node> gameObject);

    void initPanel() override;

    /// 0 when the hero stands on no formation page, 1 when it stands on one.
    int heroFireState(std::int64_t onlyId) const;
    /// Flag 1 marks, anything else unmarks.
    void fireListCtl(std::int64_t onlyId, int flag);
    std::int64_t getFirePropsNum() const;
    const std::vector<std::int64_t>& marks() const { return fireHeroIdsList_; }
    /// The heroes of a successful dismissal leave the list; the selection moves on.
    void fireSuc(const std::vector<std::int64_t>& dismissed);

private:
    void addHerosToSclView();
    void fillCell(const Ref<Node>& cell, int entry);
    void clickHandle(std::int64_t onlyId);
    void showCurInfo();
    void showHeroDetail();
    void showSkill(int slot);
    void showPerHeroPieces(std::int64_t onlyId);
    void refreshMyPieceNum();
    void showHeroNum();
    void fireHeros();
    const HeroData* heroById(std::int64_t onlyId) const;

    Ref<Node> top_ = child("Mode/Top/Panel");
    Ref<Node> bottom_ = child("Mode/Bottom/Panel");
    Ref<ScrollView> scrollView_;
    Ref<Node> markTemplate_ = top_->child("HeroListBG/HeroFireSlt");
    HeroGrid grid_;
    Ref<Label> amount_ = label("Mode/Top/Panel/HeroAmount");
    Ref<Label> name_ = label("Mode/Bottom/Panel/HeroInfo/HeroName");
    Ref<Label> level_ = label("Mode/Bottom/Panel/HeroInfo/HeroLvl");
    Ref<Label> strengthen_ = label("Mode/Bottom/Panel/HeroInfo/HeroIntensify");
    Ref<Label> wiseup_ = label("Mode/Bottom/Panel/HeroInfo/HeroWiseup");
    Ref<Label> power_ = label("Mode/Bottom/Panel/HeroInfo/HeroFightValue");
    std::array<Ref<Label>, 4> props_{label("Mode/Bottom/Panel/Description/Prop1"),
        label("Mode/Bottom/Panel/Description/Prop2"), label("Mode/Bottom/Panel/Description/Prop3"),
        label("Mode/Bottom/Panel/Description/Prop4")};
    Ref<Label> skillName_ = label("Mode/Bottom/Panel/HeroInfo/HeroSkill");
    Ref<Label> skillText_ = label("Mode/Bottom/Panel/Description/Content");
    Ref<Node> skillFrame_ = child("Mode/Bottom/Panel/SkillBoardBG/skillSlt");
    std::array<Ref<Node>, 5> skills_;
    Ref<Label> perHeroPiece_ = label("Mode/Bottom/Panel/perHeroPiece");
    Ref<Label> myPieces_ = label("Mode/Bottom/Panel/myPieceInfo");

    std::vector<HeroData> myHeros_;
    std::vector<std::int64_t> fireHeroIdsList_;
    std::vector<std::int64_t> skillIds_;
    std::int64_t curSltHeroId_ = 0;
};

} // namespace annals
