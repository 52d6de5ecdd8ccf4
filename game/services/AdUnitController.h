#pragma once
// A unit controller stands for the placements of one ad format. It owns the callbacks through
// which the back end reports loads, displays, closes and failures, holds the one full-screen show
// in progress (its request) and answers it exactly once, always through the main-thread
// dispatcher so the caller hears it in a later frame: at its close, at a failure reported before
// the ad was on screen (false), never again after. A close also reloads the placement at once,
// and a failure retries it after RetryDelay seconds of game time, one pending retry per
// controller, restarted by each failure.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/services/AdCallbacks.h"
#include "game/services/AdHost.h"
#include "game/services/AdRequest.h"

namespace game {

class AdUnitController {
public:
    static constexpr float RETRY_DELAY = 10.0f;  // seconds of game time

    AdUnitController();
    virtual ~AdUnitController();
    AdUnitController(const AdUnitController&) = delete;
    AdUnitController& operator=(const AdUnitController&) = delete;

    float RetryDelay = RETRY_DELAY;
    AdCallbacks Callbacks;

    virtual void HandleRewardClosed(const std::string& placement, bool rewarded);
    virtual void HandleRevenuePaid(const std::string& placement, const std::string& network, float value);
    virtual void HandleClosed(const std::string& placement);
    virtual void HandleFailed(const std::string& placement, const std::string& message);
    virtual void HandleLoaded(const std::string& placement);
    // The format's ad is on screen: its pending request is shown now.
    virtual void HandleDisplayed(const std::string& placement);

    bool HasPending() const { return m_Pending.has_value(); }
    std::uint64_t PendingId() const { return m_Pending ? m_Pending->Id : 0; }
    bool IsPendingOnScreen() const { return m_Pending && m_Pending->OnScreen; }
    void Begin(AdRequest request);
    // Forgets the action of the request of that id; true when it was this controller's.
    bool Drop(std::uint64_t id);
    // Replaces the action of the pending request.
    void SetResultCallback(std::function<void(bool)> action);
    bool HasRetry() const { return static_cast<bool>(m_RetryTimer); }

protected:
    // Ends the pending request with this result, handed to the main thread.
    void AnswerPending(bool result);
    // A failure report: before the ad was on screen it ends the pending request with false.
    void FailPending();
    // One retry of the placement after RetryDelay, replacing a pending one.
    void Retry(const std::string& placement, std::function<void(const std::string&)> load);
    void CancelRetry();
    // Binds the handlers every kind binds: loaded, closed, failed, displayed.
    void BindCommon();
    void BindRewardAndRevenue();

private:
    std::optional<AdRequest> m_Pending;
    AdHost::Cancel m_RetryTimer;
};

}  // namespace game
