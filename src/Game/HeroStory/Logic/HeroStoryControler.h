#pragma once

#include "Game/Common/UI/Controler.h"
#include "Game/HeroStory/View/HeroStoryView.h"
#include "Records/Default.pb.h"

namespace annals {

class HeroStoryProxy;

/// The hero road: fetches the progress of every road when it opens, and resets a road's tries.
class HeroStoryControler final : public ModuleControler<HeroStoryView> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::HEROSTORY;

    /// Set by a successful challenge until the next progress arrives, which then opens on that road.
    bool isBtnChallenge = false;
    /// The road challenged last.
    int curId = 0;

    HeroStoryProxy& proxy() const;
    /// After a try has been spent: `cnt` more tries are used on the road.
    void synData(int id, int level, int tp, int cnt);

    void Start() override {}
    void OnDestroy() override;

private:
    void initListener() override;
    void listNotificationInterests() override;
    void request();
    void initViewData(const HeroRoadMainData& data);
    void resetHandle();
    void resetCallBack(const DefaultData& reply, int roadId);
    void closeView();
};

} // namespace annals
