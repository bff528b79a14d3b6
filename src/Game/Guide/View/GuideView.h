#pragma once

#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/UI/BaseView.h"
#include "Game/Guide/Logic/GuideStep.h"
#include "Host/Base/Pending.h"
#include "Host/Scene/Layers.h"

#include <vector>

namespace annals {

class GuideControler;

/// The tutorial's overlay: the portraits and the talk panel, and the one live control that a pointer step lifts out
/// of its screen. It also plays the script: where it starts, when it moves on, what it saves.
class GuideView final : public BaseView {
public:
    GuideView(Client& client, Ref<Node> gameObject);

    void Awake(GuideControler& ctl);

    // Progression.
    void startGuide(int saved);
    bool checkGoNext(int bStep, int sStep) const;
    void goNext(const GuideTab& tab, bool fromPK);
    void onNext(const GuideNext& body);
    void onSaveGuide();

    // Display.
    void initListener(bool isNext = true);
    void typeDrawShow(std::optional<GuideType> kind);
    void goResume(bool fromPK);
    void curSenceChge(const GuideRecord& record);

    Ref<Node> container() const { return container_; }
    /// The path that the current showing looks up, placeholders filled.
    const std::string& shownPath() const { return shownPath_; }
    const std::optional<GuideTab>& current() const { return curTab_; }
    GuideState state() const { return curState_; }

private:
    void goTalk(const GuideRecord& record);
    void goMouseGuide(const GuideRecord& record);
    void goTimeShow(const GuideRecord& record);
    void lookUp(int generation);
    void doPathGO(const Ref<Node>& control);
    /// The ring's middle and stretch, in the guide's container.
    struct Ring {
        Vec2 at;
        Vec2 scale;
    };
    /// Where the ring goes round a control of a size whose middle lies at a place in the guide's container: inside the
    /// screen, and across as few of the words (in world space) as it may.
    Ring placeRing(Vec2 at, Vec2 box, const std::vector<Rect>& words) const;
    /// Stands the hand on the control's top edge pointing down, or on its foot pointing up, or at one end pointing
    /// across, where the others would leave the screen (between the resident bars, for a control between them) or
    /// cover more words.
    void placeHand(const Rect& shown, Vec2 at, float half);
    /// How badly the hand would stand at a place in the guide's container, turned by so many degrees, inside a part of
    /// the screen, over the screens' captions (in world space).
    float handCost(Vec2 place, float degrees, const Rect& room, const std::vector<Rect>& captions) const;
    /// Keeps the talk clear of the control that it is about.
    void placeTalk(const Ref<Node>& control);
    /// Sorts the lifted control above the dimming, and the portrait, talk and hand above the control.
    void sortDepth() const;
    /// The depths of a lifted control's nodes and panels, to put back when it goes home.
    void keepDepths(const Ref<Node>& node);
    void restoreDepths();
    void tapped();
    void advance(const GuideNext& body);

    GuideControler* ctl_ = nullptr;

    const Ref<Node> container_ = child("Container");
    const Ref<Node> npcPanel_ = child("Container/NPCPanel");
    const Ref<Node> playerPanel_ = child("Container/PlayerPanel");
    const Ref<Node> talkPanel_ = child("Container/TalkPanel");
    const Ref<Node> handPanel_ = child("Container/handPanel");
    const Ref<Node> hands_ = child("Container/handPanel/hands");
    const Ref<Node> circles_ = child("Container/handPanel/circles");
    const Ref<Node> goContainer_ = child("Container/goContainer");
    const Ref<Node> shield_ = child("Container/Shield");
    Ref<Label> guideWord_ = label("Container/TalkPanel/guideWord");
    const Ref<Node> talkHigh_ = child("Container/TalkHigh");
    const Ref<Node> faceHigh_ = child("Container/FaceHigh");
    /// The talk's own places, low on the screen.
    Vec2 talkLow_, npcLow_, playerLow_;

    // The lifted control and where it came from.
    Ref<Node> curGO_;
    Ref<Node> preTrans_;
    int preIndex_ = 0;
    struct KeptDepth {
        Ref<Node> node;
        int depth = 0;
        std::optional<int> panelDepth;
    };
    std::vector<KeptDepth> keptDepths_;
    CameraLayer preLayer_ = CameraLayer::UI;
    int cnt_ = 0;
    std::vector<Ref<Node>> laterShowList_;
    /// Tells the lookups of an earlier record that they are stale.
    int lookupGeneration_ = 0;

    std::optional<GuideTab> curTab_;
    /// A placeholder record for a start that waits at a closed gate.
    GuideRecord waitingRecord_;
    GuideState curState_ = GuideState::Running;
    Pending coroutine_;
    bool tapsAdvance_ = true;
    std::string shownPath_;
};

} // namespace annals
