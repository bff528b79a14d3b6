#pragma once

#include "Game/Common/UI/Script.h"

namespace annals {

/// In a reward, the ids from 10000 up name heroes and the lower ones items.
constexpr bool isHeroReward(std::int64_t id)
{
    return id >= 10000;
}

/// The icon of an item or a rewarded hero, as a rule on "UI/PropItem": its picture, its count above 1 and, while it is
/// held, its description.
class PropShowItem : public Script {
public:
    PropShowItem(Client& client, Ref<Node> icon, std::int64_t propId, std::int64_t num = 0, bool showTips = true);

    void setData(std::int64_t propId, std::int64_t num);
    void setNum(std::int64_t num);
    /// Writes the count's label as it is given: "3/5", say.
    void setNumText(std::string_view text);

    std::int64_t propId = 0;
    std::int64_t num = 0;
    /// The bag entry that the icon stands for, if the caller says so.
    std::int64_t id = 0;

private:
    void showPropTips(bool pressed);

    Ref<Label> number_ = label("Num");
};

/// An event's reward is shown by the same icon.
using ActPropShow = PropShowItem;

} // namespace annals
