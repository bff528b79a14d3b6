#pragma once

#include "Game/Activity/View/ActPane.h"

namespace annals {

/// One set of the four items that idling drops, for one gift a day.
class ActHangUpRwdPane final : public ActPane {
public:
    ActHangUpRwdPane(Client& client, Ref<Node> pane);

    void request() override;

private:
    void setButton(bool claimed);
    void getRwd();
    void getRwdHandle(int code);
    void showCounts();

    std::vector<std::int64_t> counts_;
    std::vector<Ref<Label>> countLabels_;
};

} // namespace annals
