#pragma once

#include "Host/Scene/Component.h"

#include <string>
#include <vector>

namespace annals {

struct ClipMove;

/// Plays keyframes on its node and on the nodes below it. docs/TEMPLATES.md tells how a clip is written.
class Clip final : public Component {
public:
    /// Starts from the beginning, looping if the template says so.
    void play();
    /// Starts the template's own clip when it has that name, or else "Clips/<name>.xml".
    void play(std::string_view name, bool loop);
    /// Runs to the end, or back to the beginning, from wherever it is.
    void playForward();
    void playBackward();
    /// Leaves the nodes as they are.
    void stop() { direction_ = 0; }
    /// Stops, and shows the beginning.
    void rewind();

    bool playing() const { return direction_ != 0; }
    bool looping() const { return settings_.loop; }
    bool autoplays() const { return settings_.autoplay; }
    /// Of one round at speed 1, in seconds.
    float length() const;
    float speed() const { return settings_.speed; }
    /// 0 pauses.
    void setSpeed(float speed) { settings_.speed = speed; }
    /// Called when a clip that does not loop reaches either end. Replaces the previous one.
    void onFinished(Action finished) { finished_ = std::move(finished); }

    void read(const Attributes& attributes) override;
    std::unique_ptr<Component> clone() const override;

private:
    /// What a clone takes over.
    struct Settings {
        std::string name;
        std::shared_ptr<const std::vector<ClipMove>> moves;
        float speed = 1;
        bool loop = false;
        bool autoplay = true;
    };

    void update(float seconds) override;
    void show();

    Settings settings_;
    Action finished_;
    float time_ = 0;
    float direction_ = 0;
    bool complained_ = false;
};

} // namespace annals
