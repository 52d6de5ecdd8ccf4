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
// whatever answers later does so on a thread of the Android side. Each group of calls is one block
// here; new groups (ads, purchases, review, analytics) join as blocks of their own.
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

    // Purchases. Starts a store purchase; its outcome comes back later as a callback into the game,
    // "OnPaySuccess" or "OnPayFail" with the product identifier as the text.
    virtual void Purchase(std::string_view sku, std::string_view productId, float price, int purchaseKind) = 0;

    // Callbacks into the game as method name plus text; nullptr stops them.
    // Asks the store for its review dialog; what the player does there is not reported back.
    virtual void RequestReview() = 0;
    virtual void SetGameListener(std::shared_ptr<GameCallbackListener> listener) = 0;
};

}  // namespace android
