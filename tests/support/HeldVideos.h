#pragma once
// Rewarded videos that the Android side puts up and that end only when the test says so: each
// shown video waits for Answer. Ads are on while it lives.
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/ShownAd.h"

namespace test {

class TestGame;

class HeldVideos {
public:
    explicit HeldVideos(TestGame& game);
    ~HeldVideos();
    HeldVideos(const HeldVideos&) = delete;
    HeldVideos& operator=(const HeldVideos&) = delete;

    // Frames until a video of the scene is loaded.
    bool Ready(std::string_view scene);
    // Videos put up so far.
    std::size_t Shown();
    // The last video shown ends: watched to its end (rewarded) or closed early; `times` closes,
    // each followed by the frames that deliver it. False when no video was put up.
    bool Answer(bool rewarded, int times = 1);
    // The rewarded-video placement the game asks for.
    static std::string Placement();

private:
    TestGame& m_Game;
    bool m_AdsOff;
    std::mutex m_Mutex;
    std::vector<android::ShownAd> m_Shown;
};

}  // namespace test
