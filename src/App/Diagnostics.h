#pragma once

#include "Host/Base/Object.h"
#include "Host/Scene/Canvas.h"

#include <deque>
#include <string>

namespace annals {

class Log;
class Typeface;
struct GameDefine;

/// The frame rate and the latest errors, drawn over the game when its flags ask for them. They take no touches.
class Diagnostics final : public Object {
public:
    Diagnostics(Log& log, Typeface& typeface, Vec2 screen);

    void countFrame(double seconds);
    void draw(DisplayList& list, const GameDefine& flags);

private:
    void noteError(std::string_view line);
    std::shared_ptr<const TextBlock> layOut(std::string_view text, Color color, Vec2 alignment) const;

    Typeface& typeface_;
    Rect area_;
    std::deque<std::string> errors_;
    std::shared_ptr<const TextBlock> errorText_;
    std::shared_ptr<const TextBlock> rateText_;
    int rate_ = 0;
    int frames_ = 0;
    double counted_ = 0;
};

} // namespace annals
