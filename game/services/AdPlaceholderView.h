#pragma once
// What a person sees while the simulated Android side plays an ad, so every ad road can be played
// on this machine. A full-screen ad is a dark card over the whole screen, above every form and the
// tip layer, that takes every touch: the words "Ad placeholder", the format, the placement, the
// seconds left and a close button. A rewarded video runs its time (real time) and closes with its
// reward; the button closes it earlier, without. An interstitial runs its shorter time or closes by
// the button. The Android side hears the display as the card appears and the close after it goes,
// and answers from its own thread, as a phone's would. A banner is a labelled strip at the bottom
// of the screen while it is up. The durations are configuration values; each show logs one line.
#include <string>
#include <string_view>

#include "platform/android/ShownAd.h"
#include "platform/ui/Component.h"

namespace android {
class SimulatedBackend;
}
namespace ui {
class Node;
class Text;
}  // namespace ui

namespace game {

class AdPlaceholderView : public ui::Component {
public:
    static constexpr std::string_view REWARDED_SECONDS_KEY = "Ads.PlaceholderRewardedSeconds";
    static constexpr std::string_view INTERSTITIAL_SECONDS_KEY = "Ads.PlaceholderInterstitialSeconds";
    static constexpr float REWARDED_SECONDS = 5.0f;      // real time
    static constexpr float INTERSTITIAL_SECONDS = 3.0f;  // real time
    // Above every form (group depth x 10000 + depth x 100) and the tip layer.
    static constexpr int SORTING_ORDER = 1000000;
    // The banner strip, in reference pixels.
    static constexpr float BANNER_WIDTH = 1080.0f;
    static constexpr float BANNER_HEIGHT = 150.0f;
    static constexpr std::string_view FULL_SCREEN_NODE = "AdPlaceholder";
    static constexpr std::string_view BANNER_NODE = "AdPlaceholderBanner";
    static constexpr std::string_view CLOSE_BUTTON = "Close";

    // From now on the simulated Android side shows its ads through this view (any thread hands
    // them over; they go up on the main thread). Uninstall puts back the plain reports.
    static void Install(android::SimulatedBackend& android);
    static void Uninstall(android::SimulatedBackend& android);
    // Installs on the Android side in use when it is the simulated one; false otherwise.
    static bool InstallOnSimulatedSide();

    // Main thread. Puts a full-screen ad up over the game's interface; without an interface the
    // ad ends at once, watched.
    static void Present(android::ShownAd ad);
    // The ad on screen, or nullptr.
    static AdPlaceholderView* Current();
    static void ShowBanner(const std::string& placement);
    static void HideBanner();

    AdPlaceholderView(android::ShownAd ad, float seconds);

    float SecondsLeft() const { return m_SecondsLeft; }
    const android::ShownAd& Ad() const { return m_Ad; }
    // The close button: ends the ad before its time, without the reward.
    void CloseEarly() { End(false); }

protected:
    void OnUpdate(float dt, float unscaledDt) override;
    void OnDestroy() override;

private:
    static ui::Node* InterfaceRoot();
    static ui::Node& AddLayer(ui::Node& root, std::string_view name, int sortingOrder);
    void Build();
    void ShowSecondsLeft();
    void End(bool watched);

    android::ShownAd m_Ad;
    float m_SecondsLeft;
    ui::Text* m_Countdown = nullptr;
    bool m_Ended = false;
};

}  // namespace game
