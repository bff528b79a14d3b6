#pragma once

#include "Game/Activity/View/ActPane.h"
#include "Game/Common/Const/ConstantNames.h"

namespace annals {

/// The exploration event shows its template and asks nothing.
class ActExploreRwdPane final : public ActPane {
public:
    ActExploreRwdPane(Client& client, Ref<Node> pane)
        : ActPane(client, std::move(pane), ConstantNames::Act_ExploreRwd)
    {
    }
};

} // namespace annals
