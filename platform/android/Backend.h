#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/android/GameCallbackListener.h"
#include "platform/android/PermissionCallback.h"
#include "platform/android/VibrationEffect.h"

namespace android {

// The calls the game makes into the Android side of the app. Called from the game's main thread;
// whatever answers later does so on a thread of the Android side. Each group of calls is one block.
class Backend {
public:
    virtual ~Backend() = default;

    // Device.
    // The operating-system description, e.g. "Android OS 8.0.0 / API-26 (OPR6.170623.013)".
    virtual std::string OperatingSystem() = 0;
    // The API level as the device reports it.
    virtual int SdkInt() = 0;

    // Vibrator. False when the Android side refused the call (bad arguments, effect unknown).
    virtual bool Vibrate(std::int64_t milliseconds) = 0;
    // Timings alternate off/on, starting with off; repeat is the index to loop from, -1 for once.
    virtual bool Vibrate(std::span<const std::int64_t> timings, int repeat) = 0;
    virtual bool Vibrate(const VibrationEffect& effect) = 0;
    // Effect factories exist from API level 26 on; before that, and for bad arguments, nullopt.
    // Amplitudes run 1..255 for a one-shot (or the default), 0..255 per waveform segment.
    virtual std::optional<VibrationEffect> CreateOneShot(std::int64_t milliseconds, int amplitude) = 0;
    virtual std::optional<VibrationEffect> CreateWaveform(std::span<const std::int64_t> timings,
                                                          std::span<const int> amplitudes, int repeat) = 0;

    // Runtime permissions.
    virtual bool CheckPermission(std::string_view permission) = 0;
    // The callback, when given, hears one answer per permission, later, on the Android side's thread.
    virtual void RequestPermissions(std::span<const std::string> permissions,
                                    std::shared_ptr<PermissionCallback> callback) = 0;

    // Ads. Formats are named by their AdType text. The callback object hears every ad and payment
    // callback; it is the same object SetGameListener takes.
    virtual void InitAds(std::shared_ptr<GameCallbackListener> callbacks) = 0;
    virtual void LoadAd(std::string_view adType, std::string_view placement) = 0;
    virtual void ShowAd(std::string_view adType, std::string_view placement) = 0;
    virtual void RemoveBanner() = 0;
    // Whether an interstitial or a rewarded video is loaded: one answer for the whole format.
    virtual bool IsAdLoaded(std::string_view adType) = 0;
    // The three values of the remote configuration the Android side takes.
    virtual void PushRemoteValues(float first, float second, bool flag) = 0;

    // Purchases. Starts a store purchase; its outcome comes back later as a callback into the game,
    // "On_PaySuccess" or "On_PayFail" with the purchase kind's text and the order text.
    virtual void Purchase(std::string_view sku, std::string_view orderText, double price, int purchaseKind) = 0;

    // Asks the store for its review dialog; what the player does there is not reported back.
    virtual void RequestReview() = 0;

    // Analytics: one event as its name and two parallel lists, and the three level reports.
    virtual void SendAnalyticsEvent(std::string_view name, std::span<const std::string> keys,
                                    std::span<const std::string> values) = 0;
    virtual void ReportLevelStart(std::string_view levelId) = 0;
    virtual void ReportLevelPassed(std::string_view levelId) = 0;
    virtual void ReportLevelFailed(std::string_view levelId) = 0;

    // The device's country code; may be empty.
    virtual std::string CountryCode() = 0;
    // The test-fire range's native switch.
    virtual void SetTestFireSwitch(bool on) = 0;

    // Callbacks into the game as method name plus texts; nullptr stops them.
    virtual void SetGameListener(std::shared_ptr<GameCallbackListener> listener) = 0;
};

}  // namespace android
