#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/android/AdNetworkListener.h"

namespace android {

// The calls the game makes into an ad network's SDK (an ad mediation, a second network's
// plug-in). Main thread; the SDK reports back to the listeners on a thread of its own. Formats
// are AdType texts, or "native".
class AdNetworkSdk {
public:
    // The format of native ads, beside the AdType texts.
    static constexpr std::string_view NATIVE = "native";

    virtual ~AdNetworkSdk() = default;

    // The listener of a format hears that format's reports; the empty format the SDK's own.
    virtual void SetListener(std::string_view format, std::shared_ptr<AdNetworkListener> listener) = 0;
    virtual void SetSetting(std::string_view name, bool value) = 0;
    virtual void SetSdkKey(std::string_view key) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void Initialize(std::span<const std::string> units) = 0;
    virtual void Load(std::string_view format, std::string_view unit) = 0;
    virtual void Show(std::string_view format, std::string_view unit) = 0;
    virtual bool IsReady(std::string_view format, std::string_view unit) = 0;
    // The banner interface: clean-up after a close, and a reload of the banner shown.
    virtual void DestroyBanner(std::string_view unit) = 0;
    virtual void RefreshBanner(std::string_view unit) = 0;
};

}  // namespace android
