#pragma once
// The base of the adapters that bind an ad network's SDK directly to the game's ad callbacks: it
// listens to one format's reports of the SDK, handles each on the main thread (AdNetworkRelay),
// and reaches the callbacks of that format in the start record. An adapter lives in the run it
// was attached in.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/services/AdCallbacks.h"
#include "game/services/AdHost.h"
#include "platform/android/AdNetworkReport.h"

namespace android {
class AdNetworkSdk;
}

namespace game {

class AdNetworkRelay;
struct AdInitArgs;

class AdNetworkAdapter {
public:
    virtual ~AdNetworkAdapter();
    AdNetworkAdapter(const AdNetworkAdapter&) = delete;
    AdNetworkAdapter& operator=(const AdNetworkAdapter&) = delete;

    // Listens to the SDK's reports of the adapter's format, with the record's callbacks.
    void Attach(android::AdNetworkSdk& sdk, const AdInitArgs& args);
    // Nothing more is heard; a pending retry is dropped.
    void Detach();
    bool IsAttached() const { return m_Sdk != nullptr; }
    const std::string& Format() const { return m_Format; }
    bool HasRetry() const { return static_cast<bool>(m_RetryTimer); }

protected:
    AdNetworkAdapter(std::string_view format, AdCallbacks AdInitArgs::*callbacks);

    // One report of the format, on the main thread.
    virtual void Handle(const android::AdNetworkReport& report) = 0;

    android::AdNetworkSdk* Sdk() const { return m_Sdk; }
    // The format's callbacks, each when set.
    void Loaded(const std::string& unit) const;
    // A full-screen ad of the format is on screen.
    void Displayed(const std::string& unit) const;
    void Failed(const std::string& unit, const std::string& message) const;
    void Closed(const std::string& unit) const;
    void RewardClosed(const std::string& unit, bool rewarded) const;
    void RevenuePaid(const std::string& unit) const;
    // The whole audio output holds while a full-screen ad is on screen.
    static void PauseAudio();
    static void ResumeAudio();
    // One pending retry, on game time, replacing the one before.
    void RetryAfter(float seconds, std::function<void()> action);
    void CancelRetry();

private:
    const AdCallbacks* Callbacks() const;

    std::string m_Format;
    AdCallbacks AdInitArgs::*m_CallbacksField;
    const AdInitArgs* m_Args = nullptr;
    android::AdNetworkSdk* m_Sdk = nullptr;
    std::shared_ptr<AdNetworkRelay> m_Relay;
    AdHost::Cancel m_RetryTimer;
};

}  // namespace game
