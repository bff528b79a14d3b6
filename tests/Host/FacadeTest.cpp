#include "Host/Services/Facade.h"

#include <gtest/gtest.h>

namespace annals {
namespace {

struct Reward;
constexpr Notice<Reward> rewarded{"rewarded"};
constexpr Notice<int> counted{"counted"};
constexpr Notice<> closed{"closed"};

struct Reward {
    std::string name;
};

TEST(Facade, DeliversBodiesOnlyToListenersOfTheSameNameAndType)
{
    Facade facade;
    Lifetime owner;
    std::string heard;
    facade.listen(rewarded, owner.owned([&](const Reward& reward) { heard += reward.name; }));
    facade.listen(closed, owner.owned([&](NoBody) { heard += '.'; }));

    facade.sendNotification(rewarded, {"jade"});
    facade.sendNotification(Notice<int>{rewarded.name}, 1);
    facade.sendNotification(counted, 2);
    facade.sendNotification(closed);
    EXPECT_EQ(heard, "jade.");
}

TEST(Facade, ListenersMaySendListenAndDestroyOneAnother)
{
    Facade facade;
    Lifetime owner;
    auto doomed = std::make_unique<Lifetime>();
    std::string heard;
    const auto note = [&](char who) { return [&heard, who](int count) { heard += who + std::to_string(count); }; };

    facade.listen(counted, owner.owned([&](int count) {
        note('a')(count);
        if (count > 1)
            return;
        doomed.reset();
        facade.listen(counted, owner.owned(note('c')));
        facade.sendNotification(counted, 2);
    }));
    facade.listen(counted, doomed->owned(note('x')));
    facade.listen(counted, owner.owned(note('b')));

    facade.sendNotification(counted, 1);
    EXPECT_EQ(heard, "a1a2b2c2b1");
}

} // namespace
} // namespace annals
