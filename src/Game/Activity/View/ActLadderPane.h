#pragma once

#include "Game/Activity/Logic/ActKinds.h"
#include "Game/Activity/View/ActPane.h"

namespace annals {

class ActContentBaseBar;
struct Session;

/// The pane of every reward ladder: login days, arena wins, diamond recruits, gifts to friends, mine monsters. What
/// tells them apart is their `ActLadderKind`.
class ActLadderPane final : public ActPane {
public:
    ActLadderPane(Client& client, Ref<Node> pane, int actId, const ActLadderKind& kind, const Ref<Node>& scrollBG);

    void request() override;

private:
    struct Progress {
        std::int64_t count = 0;
        std::string gifts;
    };

    void setData(const Progress& progress);
    void getRwd(ActContentBaseBar& row);
    void getRwdHandle(ActContentBaseBar& row, int code);
    Progress decode(const Session& reply) const;

    const ActLadderKind& kind_;
    std::vector<ActContentBaseBar*> rows_;
};

} // namespace annals
