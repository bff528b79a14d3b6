#pragma once

#include "Protocol/Records.h"
#include "Records/Prop.pb.h"

#include <vector>

namespace annals {

class PropDataProxy;

/// One listing of the bag: the entries of a tab, each stack its own entry, sorted by item and then by expiry.
class PropCusData {
public:
    explicit PropCusData(int idx)
        : idx(idx)
    {
    }

    void Start(const PropDataProxy& props);

    int idx;
    std::vector<PropData> propsData;
};

/// By item id, then by end time: a stack that never expires (0) before the timed ones of the same item.
void sortPropsData(std::vector<PropData>& stacks);

} // namespace annals
