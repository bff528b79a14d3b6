/*
 * Pins down how UpdateHelper walks its functions: one for each owner, in the order added, with
 * changes made during a walk neither skipping nor repeating another function. The fixture turns
 * each frame into a string of letters, so an expected order reads directly as "ab".
 */
#include "Game/Common/UpdateHelper.h"

#include <gmock/gmock.h>

#include <string>

namespace annals {
namespace {

using namespace testing;

/// Three functions that note their calls; `during` runs inside the first one's call.
struct FrameWalk : Test {
    UpdateHelper helper;
    Lifetime first, second, third;
    std::string calls;
    std::function<void()> during = [] {};

    void add(Lifetime& owner, char name)
    {
        helper.addUpdate(owner, owner.owned([this, name] {
            calls += name;
            // The exchange empties `during` before the call, so a change happens in one frame
            // only.
            if (name == 'a')
                std::exchange(during, [] {})();
        }));
    }

    std::string frame()
    {
        calls.clear();
        helper.run();
        return calls;
    }
};

TEST_F(FrameWalk, RunsEachListedFunctionOnceInTheOrderAdded)
{
    add(first, 'a');
    add(second, 'b');
    // The owner already has a function, so this second one is not taken and 'x' never appears.
    add(first, 'x');
    helper.removeUpdate(third);
    EXPECT_EQ(frame(), "ab");

    helper.removeUpdate(first);
    EXPECT_EQ(frame(), "b");
    add(first, 'a');
    EXPECT_EQ(frame(), "ba");
}

TEST_F(FrameWalk, ChangesDuringTheWalkSkipNothingAndRunNothingTwice)
{
    add(first, 'a');
    add(second, 'b');
    add(third, 'c');

    during = [this] { helper.removeUpdate(second); };
    EXPECT_EQ(frame(), "ac");
    // Added again during the walk, 'b' waits for the next frame and runs last, hence "acb" below.
    during = [this] { add(second, 'b'); };
    EXPECT_EQ(frame(), "ac");
    during = [this] { helper.removeUpdate(first); };
    EXPECT_EQ(frame(), "acb");
    EXPECT_EQ(frame(), "cb");

    // Cancelling the owner silences its function without a call to removeUpdate.
    second.cancelAll();
    EXPECT_EQ(frame(), "c");
}

} // namespace
} // namespace annals
