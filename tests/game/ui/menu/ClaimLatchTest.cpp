// An opening's claim and its video answers, without a game: what counts and what is dropped.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/ui/menu/ClaimLatch.h"
#include "platform/framework/base/LogCapture.h"

namespace {

using game::ClaimLatch;

// Guards one opening of a form at a time: Begin starts it, Latch takes its claim, End finishes it,
// and WhileOpen wraps a video callback so that the answer gets through only in the opening that
// asked. The first test slips an event in between the ask and the answer, the second walks one
// latch through two openings.
TEST(ClaimLatch, AnAnswerCountsOnlyInTheOpeningThatAskedForIt)
{
    struct Case {
        const char* name;
        std::function<void(ClaimLatch&)> between;  // what happens between the ask and the answer
        bool counts;
    };
    const Case cases[] = {
        {"the same opening", [](ClaimLatch&) {}, true},
        {"after the close", [](ClaimLatch& l) { l.End(); }, false},
        {"in the next opening",
         [](ClaimLatch& l) {
             // The latch is open again when the answer arrives, so this case catches a wrapper
             // that asks only whether some opening is live.
             l.End();
             l.Begin();
         },
         false},
        {"after a claim of the same opening", [](ClaimLatch& l) { l.Latch("claim"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fw::LogCapture log;
        ClaimLatch latch("test form");
        latch.Begin();
        std::vector<bool> heard;
        const auto answer = latch.WhileOpen([&heard](bool rewarded) { heard.push_back(rewarded); });
        c.between(latch);
        answer(true);
        EXPECT_EQ(heard, c.counts ? std::vector<bool>{true} : std::vector<bool>{});
        // The log must agree with the callback: a heard answer logs no drop, and a dropped one is
        // not lost silently.
        EXPECT_EQ(log.Contains(fw::LogLevel::Info, "test form: a video answer for a closed opening is dropped"),
                  !c.counts);
    }
}

TEST(ClaimLatch, TheFirstClaimOfAnOpeningLatches)
{
    ClaimLatch latch("test form");
    latch.Begin();
    EXPECT_TRUE(latch.Latch("plain"));
    EXPECT_FALSE(latch.Latch("video"));
    EXPECT_TRUE(latch.IsClaimed());
    latch.End();
    latch.Begin();
    EXPECT_FALSE(latch.IsClaimed()) << "a new opening claims afresh";
    EXPECT_TRUE(latch.Latch("plain"));
}

}  // namespace
