/*
 * Holds the bag as a list of stacks and answers questions about it with the help of the item
 * table. A login replaces the whole list, and pushes then add, overwrite or remove single stacks.
 * Expired stacks still count and are still listed until clearOutOfDateProps or a push removes
 * them.
 */
#include "Game/Common/Data/PropDataProxy.h"

#include "Game/Common/Client.h"
#include "Game/Common/Config.h"
#include "Game/Common/Data/PlayerData.h"

#include <algorithm>
#include <array>

namespace annals {
namespace {

constexpr std::array usableTypes{2, 4, 10};
constexpr int trainingType = 1;

} // namespace

PropDataProxy::PropDataProxy(Client& client)
    : client_(client)
{
}

std::int64_t PropDataProxy::getPropNumByPropId(std::int64_t propId) const
{
    std::int64_t count = 0;
    for (const PropData& stack : myProps_)
        if (stack.propid() == propId)
            count = saturatingAdd(count, stack.num());
    return count;
}

std::optional<PropData> PropDataProxy::getMyPropById(std::int64_t id) const
{
    const auto found = std::ranges::find(myProps_, id, &PropData::id);
    return found == myProps_.end() ? std::nullopt : std::optional(*found);
}

std::vector<PropData> PropDataProxy::getMyPropsByType(BagTab tab) const
{
    std::vector<PropData> stacks = myProps_;
    std::erase_if(stacks, [&](const PropData& stack) { return stack.num() <= 0 || !isListed(stack, tab); });
    return stacks;
}

void PropDataProxy::propChge(const PushPropData& push)
{
    // A status other than these two leaves the bag as it is.
    const bool adding = push.status() == "ADD";
    if (!adding && push.status() != "DEL")
        return;

    for (const PropData& pushed : push.proplist()) {
        // Both the unique id and the item key must agree before a held stack is touched.
        const auto stack = std::ranges::find_if(myProps_,
            [&](const PropData& held) { return held.id() == pushed.id() && held.propid() == pushed.propid(); });
        // The pushed count replaces the held one and is not subtracted: a DEL with 3 leaves a
        // stack of 3, and a DEL with 0 erases it. A DEL for a stack that is not held is skipped.
        if (stack == myProps_.end()) {
            if (adding)
                myProps_.push_back(pushed);
        } else if (adding || pushed.num() > 0) {
            *stack = pushed;
        } else {
            myProps_.erase(stack);
        }
    }
}

void PropDataProxy::clearOutOfDateProps()
{
    const std::int64_t now = client_.playerData.getCurSysTime();
    // An end time of 0 means that the stack does not expire; one that ends exactly now is dropped.
    std::erase_if(myProps_, [=](const PropData& stack) { return stack.endtime() > 0 && stack.endtime() <= now; });
}

PropConfig PropDataProxy::getPropCfgById(std::int64_t propId) const
{
    return PropConfig(client_.config.getPropsData().row(propId));
}

bool PropDataProxy::isCanUse(std::int64_t propId, std::optional<int> type) const
{
    return std::ranges::count(usableTypes, type.value_or(getPropCfgById(propId).getPropType())) > 0;
}

bool PropDataProxy::givesHero(std::int64_t propId)
{
    // The commas around the number keep 100 from matching inside 1007.
    return getAddHeroPropIds().find(fill(",{1},", propId)) != std::string_view::npos;
}

bool PropDataProxy::isListed(const PropData& stack, BagTab tab) const
{
    switch (tab) {
    case BagTab::All: return true;
    case BagTab::Items: return isCanUse(stack.propid());
    case BagTab::Training: return getPropCfgById(stack.propid()).getPropType() == trainingType;
    }
    return false;
}

} // namespace annals
