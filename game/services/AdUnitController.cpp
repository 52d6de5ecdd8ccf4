/*
 * Carries one full-screen show from Begin to its answer and keeps at most one reload timer. Back
 * end reports enter through the lambdas in Callbacks, which call the virtual handlers; derived
 * handlers can then use AnswerPending, FailPending and Retry. The answer is posted rather than
 * called, so the caller's action does not run inside a back end report.
 */
#include "game/services/AdUnitController.h"

#include <utility>

#include "game/core/GameLog.h"
#include "game/events/MainThreadDispatcher.h"
#include "game/services/AdManager.h"
#include "game/services/ServiceRun.h"

namespace game {

AdUnitController::AdUnitController() = default;

// The timer's lambda holds this, so it must not outlive the controller.
AdUnitController::~AdUnitController() { CancelRetry(); }

void AdUnitController::HandleRewardClosed(const std::string&, bool) {}
void AdUnitController::HandleRevenuePaid(const std::string&, const std::string&, float) {}
void AdUnitController::HandleClosed(const std::string&) {}
void AdUnitController::HandleFailed(const std::string&, const std::string&) {}
void AdUnitController::HandleLoaded(const std::string&) {}

void AdUnitController::HandleDisplayed(const std::string&)
{
    if (m_Pending) m_Pending->OnScreen = true;
}

// Overwrites a request that is still pending without answering it, so the earlier one must have
// ended first.
void AdUnitController::Begin(AdRequest request) { m_Pending = std::move(request); }

bool AdUnitController::Drop(std::uint64_t id)
{
    if (!m_Pending || m_Pending->Id != id) return false;
    // The request itself stays, so HasPending remains true until the ad ends; AnswerPending then
    // clears it and posts nothing.
    m_Pending->Action = nullptr;
    return true;
}

void AdUnitController::SetResultCallback(std::function<void(bool)> action)
{
    if (m_Pending) m_Pending->Action = std::move(action);
}

void AdUnitController::AnswerPending(bool result)
{
    if (!m_Pending) return;
    // Moved out first, because the reset destroys the request along with its action.
    std::function<void(bool)> action = std::move(m_Pending->Action);
    m_Pending.reset();
    if (!action) return;
    const std::uint64_t run = ServiceRun::Current();
    MainThreadDispatcher::TryPostNextDrain([action = std::move(action), result, run] {
        // An answer posted in one service run is discarded if another run has begun before the
        // drain.
        if (ServiceRun::IsCurrent(run)) action(result);
    });
}

void AdUnitController::FailPending()
{
    // Once the ad is on screen a failure is ignored here and the request stays pending.
    if (m_Pending && !m_Pending->OnScreen) AnswerPending(false);
}

void AdUnitController::Retry(const std::string& placement, std::function<void(const std::string&)> load)
{
    CancelRetry();
    const AdHost& host = AdManager::Instance().Host();
    if (!host.AddGameTimer) {
        GameLog::LogWarning("AdUnitController: no game timers; '{}' is not loaded again", placement);
        return;
    }
    m_RetryTimer = host.AddGameTimer(RetryDelay, [this, placement, load = std::move(load)] {
        // Cleared before load, so a Retry made from inside load keeps its new timer instead of
        // having it wiped afterwards.
        m_RetryTimer = nullptr;
        load(placement);
    });
}

void AdUnitController::CancelRetry()
{
    if (!m_RetryTimer) return;
    AdHost::Cancel cancel = std::move(m_RetryTimer);
    m_RetryTimer = nullptr;
    cancel();
}

void AdUnitController::BindCommon()
{
    Callbacks.OnLoaded = [this](const std::string& placement) { HandleLoaded(placement); };
    Callbacks.OnClosed = [this](const std::string& placement) { HandleClosed(placement); };
    Callbacks.OnFailed = [this](const std::string& placement, const std::string& message) {
        HandleFailed(placement, message);
    };
    Callbacks.OnDisplayed = [this](const std::string& placement) { HandleDisplayed(placement); };
}

void AdUnitController::BindRewardAndRevenue()
{
    Callbacks.OnRewardClosed = [this](const std::string& placement, bool rewarded) {
        HandleRewardClosed(placement, rewarded);
    };
    Callbacks.OnRevenuePaid = [this](const std::string& placement, const std::string& network, float value) {
        HandleRevenuePaid(placement, network, value);
    };
}

}  // namespace game
