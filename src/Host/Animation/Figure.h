#pragma once

#include "Host/Animation/Skeleton.h"
#include "Host/Scene/Component.h"

namespace annals {

struct Cutout;

/// A jointed cut-out that stands on its node's origin and faces right. It shows nothing until it has a skin.
class Figure final : public Visual {
public:
    /// Takes how many times the animation has run since it was started.
    using Completion = Callback<void(int loopCount)>;

    /// The skins that its skeleton holds, in their own order.
    std::vector<std::string> skins() const;
    bool hasSkin(std::string_view name) const;
    std::string skin() const;
    /// Shows at once; a clone starts with it. An unknown skin is an error in the log and changes nothing.
    void setSkin(std::string_view name);

    /// Starts from the beginning. One that does not loop holds its last pose. An unknown animation is an error in the
    /// log, and leaves the figure stopped.
    void play(std::string_view animation, bool loop = false);
    /// Returns to the resting pose without completing.
    void stop();
    /// Empty when stopped.
    std::string animation() const { return look_.animationName; }
    bool looping() const { return look_.loop; }
    /// Called whenever an animation ends, and after each round of a loop. Replaces the previous one.
    void onComplete(Completion completion) { completion_ = std::move(completion); }

    float alpha() const { return look_.tint.a; }
    void setAlpha(float alpha) { look_.tint.a = alpha; }
    /// Multiplies every colour; its alpha is the figure's.
    Color tint() const { return look_.tint; }
    void setTint(Color tint) { look_.tint = tint; }

    /// Asks, in the next frame that draws it, to have its skin's pictures ready in every animation at its size then.
    void prepareLooks() { preparingLooks_ = true; }

    void read(const Attributes& attributes) override;
    std::unique_ptr<Component> clone() const override;
    void draw(const Canvas& canvas) override;
    Rect bounds() override;

private:
    /// What a clone takes over.
    struct Look {
        const Skeleton* skeleton = nullptr;
        const Skin* skin = nullptr;
        const Skeleton::Animation* animation = nullptr;
        std::string animationName;
        bool loop = false;
        Color tint;
    };

    void start() override;
    void update(float seconds) override;
    template <class Visit>
    void forEachCutout(Visit visit);
    float poseTime() const;
    void askForLooks(const Canvas& canvas);

    Look look_;
    Completion completion_;
    float elapsed_ = 0; ///< in the current round
    int loopCount_ = 0;
    float phase_ = 0; ///< shifts the pose of a loop, so that an army does not breathe in step
    std::vector<Skeleton::Joint> joints_;
    bool preparingLooks_ = false;
};

} // namespace annals
