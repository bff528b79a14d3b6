#pragma once

#include "Game/Common/UI/Script.h"
#include "Protocol/Records.h"
#include "Records/Default.pb.h"

#include <array>

namespace annals {

class Label;
class LuckyControler;
class LuckyView;

/// The gold or the diamond tab: a draw is paid for, the chest plays for two seconds, and the heroes that the server
/// drew fly in one card at a time.
class LuckyBoxPick final : public Script {
public:
    enum Button { One = 1, Ten = 2 };
    static constexpr int drawsInTen = 10;

    LuckyBoxPick(Client& client, Ref<Node> pane, LuckyView& view, int tp);

    /// Each time the tab is shown, once the screen has its offer.
    void showPanel();

    /// The price of today's next gold draw.
    std::int64_t getGoldPickMny() const;

private:
    enum class Phase { Idle, Waiting, Revealing, Shown, TimedOut };
    /// Hero id and whether the player never had it before.
    using Drawn = std::pair<std::int64_t, bool>;

    void onDestroy() override;

    void initPanel();
    void setGoldPickMny();
    void pumpCard(int button);
    void confirmDraw(int button, int type);
    void pumpCallBack(const DefaultData& reply, int draw);
    void chestPlayed(int draw);
    void timedOut(int draw);
    void endDraw();
    void startReveal();
    void showPlayerAnimation();
    void flyIn(std::size_t index);
    void closeReveal();
    bool isEverGet(std::int64_t heroId) const;
    void playerBoxPickAnmt();
    void cleanBoxPickAnmt();
    void showBox(int state);
    bool isGold() const { return tp_ == 1; }
    LuckyControler& ctl() const;

    LuckyView& view_;
    const int tp_;
    std::array<Ref<Node>, 3> pickupBtns_{Ref<Node>(), child("oneBtn"), child("tenBtn")};
    Ref<Label> oneCost_ = label("oneCost");
    Ref<Label> tenCost_ = label("tenCost");
    Ref<Node> closeBox_ = child("closeBox");
    Ref<Node> openBox_ = child("openBox");
    Ref<Node> dailyNum_;

    /// Whether the prices have been shown from the screen's offer.
    bool filled_ = false;
    /// Counts the confirmed draws, so that a timer or a reply acts on its own draw only.
    int draw_ = 0;
    Phase phase_ = Phase::Idle;
    bool shouldPlaying_ = false;
    bool isDataBack_ = false;
    Ref<Node> boxAnmt_;
    std::vector<Drawn> heros_;
    Ref<Node> fullScreenPane_;
    Ref<Node> herosContainer_;
    std::vector<Ref<Node>> herosGOList_;
};

} // namespace annals
