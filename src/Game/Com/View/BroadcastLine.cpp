#include "Game/Com/View/BroadcastLine.h"

#include "Host/Widgets/Label.h"

#include <cmath>

namespace annals {
namespace {

constexpr float speed = 100;
constexpr float unitsPerByte = 10;

} // namespace

void BroadcastLine::setText(std::string_view text)
{
    itemSize_ = unitsPerByte * static_cast<float>(text.size());
    for (const Ref<Label>& copy : copies_)
        copy->setText(text);
    scroll(0);
}

void BroadcastLine::scroll(float seconds)
{
    // A copy comes round only once it has left the window, however short it is.
    const float round = itemSize_ + std::max(itemSize_, gameObject->size().x);
    if (round <= 0)
        return;
    travelled_ = std::fmod(travelled_ + speed * seconds, round);

    float start = -itemSize_ / 2;
    for (const Ref<Label>& copy : copies_) {
        copy->node()->setPosition({std::remainder(start - travelled_, round), 0});
        start += itemSize_;
    }
}

} // namespace annals
