/*
 * Checks that GameSingleton builds one instance per class even when several threads ask for it
 * first at the same moment. SlowService counts its constructions and sleeps in its constructor to
 * make an overlap likely.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "game/core/GameSingleton.h"

namespace {

// Atomic, because a broken guarantee would mean constructors running in parallel.
std::atomic<int> g_Constructed{0};

// A service with a private constructor, as the game's services have.
class SlowService : public game::GameSingleton<SlowService> {
public:
    int value = 0;

private:
    // The base creates the object, so it needs access to the private constructor.
    friend class game::GameSingleton<SlowService>;
    SlowService()
    {
        ++g_Constructed;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // widen the race
    }
};

class OtherService : public game::GameSingleton<OtherService> {
    friend class game::GameSingleton<OtherService>;
    OtherService() = default;
};

TEST(GameSingleton, FirstUseFromManyThreadsMakesOneInstanceForTheRun)
{
    std::vector<SlowService*> seen(8, nullptr);
    std::vector<std::thread> threads;
    // Each thread writes its own element of a vector sized beforehand, so no lock is needed; the
    // joins come before the reads.
    for (size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&, i] { seen[i] = &SlowService::Instance(); });
    for (auto& t : threads) t.join();
    for (SlowService* s : seen) EXPECT_EQ(s, seen.front());
    EXPECT_EQ(g_Constructed, 1);

    SlowService::Instance().value = 5;
    EXPECT_EQ(SlowService::Instance().value, 5) << "two reads give the same object";
    EXPECT_NE(static_cast<void*>(&OtherService::Instance()), static_cast<void*>(&SlowService::Instance()));
}

}  // namespace
