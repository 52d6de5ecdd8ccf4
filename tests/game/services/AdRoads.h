#pragma once
// The ad roads as a form and a player meet them: a caller that offers a reward by a rewarded video
// and counts what it paid, and a game in its menu whose simulated Android side plays the video.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "game/procedures/ProcedureMenu.h"
#include "game/services/AdManager.h"
#include "game/services/AdSceneNames.h"
#include "platform/android/AdScript.h"
#include "platform/android/AdType.h"
#include "tests/game/frame/ProcedureTestSupport.h"

namespace test {

// A form that offers a reward by a rewarded video, as every such form does: it asks whether the
// video is ready, shows it when it is, and pays on true. It counts what it paid.
struct RewardCaller {
    int paid = 0;
    int notReady = 0;
    std::vector<bool> heard;
    std::vector<int> heardInFrame;
    bool onMain = true;
    std::thread::id main = std::this_thread::get_id();
    int* frame = nullptr;
    game::AdManager::RequestId id = 0;

    bool Offer()
    {
        const std::string placement = game::AdManager::RewardVideoPlacementId();
        if (!game::AdManager::Instance().IsAdReady(placement, game::AdSceneNames::CoinScene)) {
            ++notReady;
            return false;
        }
        id = game::AdManager::Instance().ShowRewardVideo(placement, game::AdSceneNames::CoinScene,
                                                         [this](bool rewarded) {
                                                             heard.push_back(rewarded);
                                                             heardInFrame.push_back(frame != nullptr ? *frame : 0);
                                                             onMain = onMain && std::this_thread::get_id() == main;
                                                             if (rewarded) ++paid;
                                                         });
        return true;
    }
};

// A game in its menu whose simulated Android side plays the rewarded video as scripted.
struct AdGame {
    test::TestGame game;
    int frame = 0;
    explicit AdGame(const android::AdScript& video = {},
                    std::chrono::milliseconds latency = std::chrono::milliseconds(0))
    {
        game.Android().SetLatency(latency);
        game.Android().SetAdScript(android::AdType::RewardVideo, video);
        EXPECT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(game));
        EXPECT_TRUE(Settle([] { return game::AdManager::IsSdkReady(); }));
        Settle([] { return false; }, 3);
    }
    // Steps frames (and waits for the Android side between them) until the predicate holds.
    template <class Pred>
    bool Settle(Pred pred, int frames = 400)
    {
        for (int i = 0; i < frames; ++i) {
            if (pred()) return true;
            game.Android().WaitIdle();
            game.Step();
            ++frame;
        }
        return pred();
    }
    void Frames(int n)
    {
        Settle([] { return false; }, n);
    }
    std::size_t Loads() { return game.Android().Log().Count("loadAd"); }
};

}  // namespace test
