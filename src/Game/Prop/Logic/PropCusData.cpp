#include "Game/Prop/Logic/PropCusData.h"

#include "Game/Common/Data/PropDataProxy.h"

#include <utility>

namespace annals {

void PropCusData::Start(const PropDataProxy& props)
{
    switch (idx) {
    case 1: propsData = props.getMyPropsByType(BagTab::Items); break;
    case 2: propsData = props.getMyPropsByType(BagTab::Training); break;
    default: propsData.clear(); break; // the third tab holds no kind of item
    }
    sortPropsData(propsData);
}

void sortPropsData(std::vector<PropData>& stacks)
{
    // An exchange sort, so that entries equal in both keys end where it leaves them.
    for (std::size_t p = 0; p < stacks.size(); ++p)
        for (std::size_t q = p + 1; q < stacks.size(); ++q) {
            const PropData& a = stacks[p];
            const PropData& b = stacks[q];
            if (b.propid() < a.propid() || (b.propid() == a.propid() && b.endtime() < a.endtime()))
                std::swap(stacks[p], stacks[q]);
        }
}

} // namespace annals
