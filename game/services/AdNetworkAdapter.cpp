/*
 * Connects one ad format of a network SDK to that format's callbacks in the start record. Attach
 * registers a relay whose reports reach the subclass's Handle on the main thread; from there
 * Loaded, Failed and their siblings pass the news on, and do nothing when the adapter is detached
 * or the callback is empty. Detach undoes this and is also run by the destructor.
 */
#include "game/services/AdNetworkAdapter.h"

#include <utility>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/services/AdInitArgs.h"
#include "game/services/AdManager.h"
#include "game/services/AdNetworkRelay.h"
#include "platform/android/AdNetworkSdk.h"
#include "platform/android/AdType.h"
#include "platform/framework/sound/AudioOutput.h"
#include "platform/framework/sound/SoundComponent.h"

namespace game {

AdNetworkAdapter::AdNetworkAdapter(std::string_view format, AdCallbacks AdInitArgs::*callbacks)
    : m_Format(format), m_CallbacksField(callbacks)
{}

AdNetworkAdapter::~AdNetworkAdapter() { Detach(); }

void AdNetworkAdapter::Attach(android::AdNetworkSdk& sdk, const AdInitArgs& args)
{
    // Drops an earlier relay and retry first, so attaching twice does not leave two relays calling
    // this adapter.
    Detach();
    m_Sdk = &sdk;
    // Kept as a pointer, so the record must outlive the attachment; the SDK likewise.
    m_Args = &args;
    m_Relay = std::make_shared<AdNetworkRelay>([this](const android::AdNetworkReport& report) { Handle(report); });
    sdk.SetListener(m_Format, m_Relay);
}

void AdNetworkAdapter::Detach()
{
    // The SDK may still hold the relay, whose handler captures a bare `this`; emptying the handler
    // keeps late reports from reaching it.
    if (m_Relay) m_Relay->Detach();
    m_Relay.reset();
    CancelRetry();
    m_Sdk = nullptr;
    m_Args = nullptr;
}

const AdCallbacks* AdNetworkAdapter::Callbacks() const
{
    return m_Args != nullptr ? &(m_Args->*m_CallbacksField) : nullptr;
}

void AdNetworkAdapter::Loaded(const std::string& unit) const
{
    if (const AdCallbacks* c = Callbacks(); c != nullptr && c->OnLoaded) c->OnLoaded(unit);
}

void AdNetworkAdapter::Displayed(const std::string& unit) const
{
    if (const AdCallbacks* c = Callbacks(); c != nullptr && c->OnDisplayed) c->OnDisplayed(unit);
}

void AdNetworkAdapter::Failed(const std::string& unit, const std::string& message) const
{
    if (const AdCallbacks* c = Callbacks(); c != nullptr && c->OnFailed) c->OnFailed(unit, message);
}

void AdNetworkAdapter::Closed(const std::string& unit) const
{
    if (const AdCallbacks* c = Callbacks(); c != nullptr && c->OnClosed) c->OnClosed(unit);
}

void AdNetworkAdapter::RewardClosed(const std::string& unit, bool rewarded) const
{
    if (const AdCallbacks* c = Callbacks(); c != nullptr && c->OnRewardClosed) c->OnRewardClosed(unit, rewarded);
}

void AdNetworkAdapter::RevenuePaid(const std::string& unit) const
{
    if (const AdCallbacks* c = Callbacks(); c != nullptr && c->OnRevenuePaid)
        c->OnRevenuePaid(unit, std::string(android::AdType::RewardVideo), 0.0f);
}

void AdNetworkAdapter::PauseAudio()
{
    if (fw::SoundComponent* sound = GameManager::Sound()) sound->Output().PauseAll();
}

void AdNetworkAdapter::ResumeAudio()
{
    if (fw::SoundComponent* sound = GameManager::Sound()) sound->Output().ResumeAll();
}

void AdNetworkAdapter::RetryAfter(float seconds, std::function<void()> action)
{
    CancelRetry();
    const AdHost& host = AdManager::Instance().Host();
    if (!host.AddGameTimer) {
        GameLog::LogWarning("{} ads: no game timers; the unit is not loaded again", m_Format);
        return;
    }
    m_RetryTimer = host.AddGameTimer(seconds, [this, action = std::move(action)] {
        // Cleared before the action, which may call RetryAfter again: this timer has fired, and
        // its cancel must not be used any more.
        m_RetryTimer = nullptr;
        action();
    });
}

void AdNetworkAdapter::CancelRetry()
{
    if (!m_RetryTimer) return;
    AdHost::Cancel cancel = std::move(m_RetryTimer);
    // A moved-from std::function is in an unspecified state, so it is emptied by hand; HasRetry
    // then answers false while the cancel runs.
    m_RetryTimer = nullptr;
    cancel();
}

}  // namespace game
