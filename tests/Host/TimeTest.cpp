/*
 * Tests the clock, the random numbers, and the delayed calls and timers that run on the clock. The
 * DelayedCalls fixture moves time by hand: a frame advances the clock by a sixtieth of a second
 * and then steps the calls, so results are exact and no test waits. Callbacks add letters to a
 * string, whose content shows what ran and in what order.
 */
#include "Host/Services/CallManager.h"
#include "Host/Services/Clock.h"
#include "Host/Services/Random.h"
#include "Host/Services/Timer.h"

#include <gmock/gmock.h>

#include <climits>

namespace annals {
namespace {

using testing::ElementsAre;

TEST(Clock, TellsTheLocalDateInItsOwnZone)
{
    constexpr int hour = 3600;
    constexpr std::int64_t leapDayEve = 1'709'161'199'999; // 2024-02-28 22:59:59.999 UTC

    // Eight hours ahead it is already the leap day, a Thursday; weekdays count from Sunday as 0.
    EXPECT_EQ(Clock(0, 8 * hour).localTime(leapDayEve), (CivilTime{2024, 2, 29, 6, 59, 59, 4}));
    // One millisecond before the epoch must round down to 18:59:59, not toward zero to 19:00:00.
    EXPECT_EQ(Clock(0, -5 * hour).localTime(-1), (CivilTime{1969, 12, 31, 18, 59, 59, 3}));
    // Times beyond the calendar's range are held to the years 1 to 9999.
    EXPECT_EQ(Clock(0, 8 * hour).localTime(INT64_MAX).year, 9999);
    EXPECT_EQ(Clock(0, -5 * hour).localTime(INT64_MIN).year, 1);
}

TEST(Random, RepeatsItsSequenceAndKeepsToItsRange)
{
    Random random(0);
    EXPECT_EQ(random.integer(0, 0xffff), 0xcdaf); // a saved seed must mean the same run on every build

    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw) {
        drawn.insert(random.integer(-1, 2));
        EXPECT_NEAR(random.real(2, 3), 2.5, 0.5);
    }
    // Both ends of the range can be drawn.
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1, 2));
    // A reversed range gives its first bound.
    EXPECT_EQ(random.integer(5, 4), 5);

    random.seed(7);
    // This range holds 2^32 values, more than an int can count.
    EXPECT_EQ(random.integer(INT_MIN, INT_MAX), Random(7).integer(INT_MIN, INT_MAX));
}

struct DelayedCalls : testing::Test {
    void frames(int count)
    {
        while (count-- > 0) {
            clock.advance(1.0 / 60);
            calls.Step();
        }
    }

    Action note(char mark)
    {
        return owner.owned([this, mark] { ran += mark; });
    }

    Clock clock;
    CallManager calls{clock};
    Lifetime owner;
    std::string ran;
};

TEST_F(DelayedCalls, HalfASecondIsThirtyFramesHoweverLongTheGameHasRun)
{
    for (int round = 0; round < 2000; ++round) {
        const Pending call = calls.invokeCall(0.5, note('a'));
        frames(29);
        ASSERT_TRUE(call.active()) << round;
        frames(1);
        ASSERT_FALSE(call.active()) << round;
    }
    EXPECT_EQ(ran.size(), 2000u);
    // 2000 rounds of 30 frames make 1000 seconds. The sixtieths must not build up a rounding
    // error, or some round would end a frame early or late.
    EXPECT_EQ(clock.nowMillis(), 1'000'000);
}

TEST_F(DelayedCalls, RunInDueOrderAndNeverInTheStepThatMadeThem)
{
    calls.invokeCall(2, note('c'));
    calls.invokeCall(1, note('a'));
    calls.invokeCall(1, owner.owned([this] {
        ran += 'b';
        calls.invokeCall(0, note('d'));
    }));
    clock.advance(5);
    calls.Step();
    // All three are due in this one step: they run by due time, and those due together in the
    // order they were made. The call made during the step waits for the next one, even with no
    // delay.
    EXPECT_EQ(ran, "abc");
    frames(1);
    EXPECT_EQ(ran, "abcd");
}

TEST_F(DelayedCalls, CanBeCancelledOrOrphanedByAnEarlierCallOfTheSameStep)
{
    auto screen = std::make_unique<Lifetime>();
    Pending second;
    calls.invokeCall(0, owner.owned([&] {
        calls.cancelInvokeCall(second);
        // Destroys the owner of the third call, which is already due and must then be skipped.
        screen.reset();
    }));
    second = calls.invokeCall(0, note('x'));
    calls.invokeCall(0, screen->owned([this] { ran += 'y'; }));
    calls.invokeCall(0, note('a'));
    // Cancelling an empty handle has no effect.
    calls.cancelInvokeCall({});
    frames(2);
    EXPECT_EQ(ran, "a");
}

TEST_F(DelayedCalls, TimerCountsAfreshAtEachStartAndEndsAfterItsRepetitions)
{
    Timer timer(calls, 0.3, 3, note('t'));
    timer.Start();
    // 0.3 seconds are 18 frames, so one tick has passed and the second is a frame away.
    frames(18 + 17);
    timer.Start();
    frames(17);
    // The restart discarded those 17 frames; otherwise a second tick would have come in the first
    // of these.
    EXPECT_EQ(ran, "t");
    frames(200);
    // The repetitions start over as well: one tick from before the restart and three after it.
    EXPECT_EQ(ran, "tttt");
    EXPECT_FALSE(timer.running());
}

TEST_F(DelayedCalls, TimerMayBeStoppedOrDestroyedByItsOwnTick)
{
    std::unique_ptr<Timer> timer;
    timer = std::make_unique<Timer>(calls, 0.1, 99, owner.owned([&] {
        ran += 't';
        // The first tick stops the timer, and the second destroys it while its own callback is
        // still running.
        ran.size() == 1 ? timer->Stop() : timer.reset();
    }));
    timer->Start();
    frames(60);
    ASSERT_EQ(ran, "t");
    timer->Start();
    frames(60);
    EXPECT_EQ(ran, "tt");
}

} // namespace
} // namespace annals
