#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/events/CoinAmountChangeEventArgs.h"
#include "game/events/CoinChangedEventArgs.h"
#include "platform/framework/data/LoadDataTableSuccessEventArgs.h"
#include "tests/game/frame/EventArgsCases.h"

namespace {

using namespace event_args_test;

// A fresh instance, the same instance after Create (taken back from the pool), and after Clear
// (returned to the pool and taken again): each class's defaults, arguments and resets, including
// the fields its Clear leaves as they were.
TEST(EventArgs, NewCreateAndClearFollowEachClassRules)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        c.dropPool();
        auto fresh = c.acquire();
        EXPECT_EQ(c.describe(*fresh), c.fresh);
        EXPECT_EQ(fresh->Id(), c.eventId);
        const fw::EventArgs* instance = fresh.get();
        fresh.reset();

        auto created = c.create();
        EXPECT_EQ(created.get(), instance) << "Create takes the pooled instance";
        EXPECT_EQ(c.describe(*created), c.created);
        created.reset();

        auto reused = c.acquire();
        EXPECT_EQ(reused.get(), instance);
        EXPECT_EQ(c.describe(*reused), c.cleared);
        reused.reset();
        c.dropPool();
    }
}

TEST(EventArgs, EveryClassHasItsOwnIdApartFromTheFrameworkEvents)
{
    std::set<int> ids{fw::LoadDataTableSuccessEventArgs::EventId()};
    const std::vector<Case> cases = Cases();
    for (const Case& c : cases) EXPECT_TRUE(ids.insert(c.eventId).second) << c.name;
    EXPECT_TRUE(ids.insert(CoinAmountChangeEventArgs::EventId()).second);
    EXPECT_TRUE(ids.insert(CoinChangedEventArgs::EventId()).second);
    EXPECT_EQ(ids.size(), 43u);  // 42 game classes and one of the framework's
}

}  // namespace
