/*
 * Runs an airdrop from the gate to the claim. StartTimerUAV asks the gate and adds a short timer;
 * when that ends, TimerOutUAV draws the coins, opens the claim and starts a flight whose tween
 * callbacks lead from one leg to the next. Flight and claim are tracked apart: ClearAirDrop ends
 * the flight but leaves the claim open, and ClaimUAV closes the claim and moves the step that
 * IsAdsOnUAV reads.
 */
#include "game/models/DataUIAirdrop.h"

#include <algorithm>

#include "game/events/AirdropTimeoutEventArgs.h"
#include "game/core/GameManager.h"
#include "game/frame/ui/TimerComponent.h"
#include "game/core/GameUtility.h"
#include "game/models/DataBattleCoin.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/RemoteSwitches.h"
#include "platform/engine/Engine.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {
bool IsOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}
}  // namespace

void DataUIAirdrop::OnLoad()
{
    const PlayerDataCenter* store = GetPlayerData();
    const int stored = store != nullptr ? store->GetCurUAVAdsId() : 0;
    // The step indexes the chance table, so a stored value outside 0 to 4 falls back to 0.
    m_CurUAVAdsId = stored >= 0 && stored < STEP_COUNT ? stored : 0;
    ClearAirDrop();
}

// Not a plain query: a pass stamps the time and shuts the gate for 90 s. A refusal leaves the
// stamp alone, so a later call can pass as soon as the streaks fit.
bool DataUIAirdrop::InspectShowUAV()
{
    if (!RemoteSwitches::Instance().IsAirdropLevelReached()) return false;
    const double now = static_cast<double>(GameUtility::GetUtcSeconds());
    if (now - m_ShowUAVTime < GATE_INTERVAL_SECONDS) return false;
    const DataLevel* level = GetDataManager<DataLevel>();
    const int wins = level != nullptr ? level->BattleWinTimes() : 0;
    const int losses = level != nullptr ? level->BattleFailTimes() : 0;
    if (!IsOneOf(wins, {1, 3, 5, 7, 9}) && !IsOneOf(losses, {2, 4, 6, 8, 10})) return false;
    m_ShowUAVTime = now;
    return true;
}

bool DataUIAirdrop::HasPendingTimer() const
{
    const auto timer = m_TimerUAV.lock();
    return timer != nullptr && !timer->IsFinished();
}

void DataUIAirdrop::StartTimerUAV()
{
    if (!InspectShowUAV()) return;
    // The gate has stamped its time by now, so resuming uses up a pass too, but the airdrop is not
    // reported again.
    if (const auto pending = m_TimerUAV.lock(); pending != nullptr && !pending->IsFinished()) {
        pending->Resume();
        return;
    }
    AnalyticsEvents::Instance().AirPlaneDisplay();
    TimerComponent* timers = GameManager::Timer();
    if (timers == nullptr) return;
    m_TimerUAV = timers->AddTimer(SHOW_UAV_TIME, [this] { TimerOutUAV(); });
}

void DataUIAirdrop::CancelTimerUAV()
{
    if (const auto pending = m_TimerUAV.lock()) pending->Cancel();
    m_TimerUAV.reset();
}

void DataUIAirdrop::TimerOutUAV()
{
    // A flight still running has to stop first, or its callbacks would go on writing the position
    // and time that the new flight uses.
    ClearAirDrop();
    m_TimerUAV.reset();
    SetCurCoin();
    m_IsShowAirDrop = true;
    m_IsClaimable = true;
    AirDropAnim();
    GameManager::Event()->Fire(this, AirdropTimeoutEventArgs::Create());
}

void DataUIAirdrop::SetCurCoin()
{
    const DataBattleCoin* coins = GetDataManager<DataBattleCoin>();
    const float perSecond = coins != nullptr ? coins->GetToCurrentSecondCoin() : 0.0f;
    // With 2 coins per second and a draw of 60 the airdrop is worth 120.
    m_CurUAVCoin = perSecond * static_cast<float>(m_Random.Range(50, 100));
}

float DataUIAirdrop::HalfScreenWidth() const
{
    const eng::Engine* engine = eng::Engine::Current();
    return engine != nullptr ? engine->Render().ScreenSize().x * 0.5f : 540.0f;
}

void DataUIAirdrop::StartLeg(float to, float duration, int loops, void (DataUIAirdrop::*next)())
{
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (tweens == nullptr) return;
    // The tween starts from the current position, so each leg carries on where the one before it
    // ended.
    m_AirDropTween = tweens->Value(m_AirDropPos, to, duration, [this](float value) { m_AirDropPos = value; })
                         .SetEase(tween::Ease::Linear)
                         .SetLoops(loops, tween::LoopType::Yoyo)
                         .OnUpdate([this] {
                             const eng::Engine* engine = eng::Engine::Current();
                             if (engine != nullptr) m_AirAnimTime -= engine->GetTime().DeltaTime;
                         })
                         .OnComplete([this, next] {
                             if (next != nullptr) {
                                 (this->*next)();
                             } else {
                                 ClearAirDrop();
                             }
                         });
}

void DataUIAirdrop::AirDropAnim()
{
    const float h = HalfScreenWidth();
    m_AirAnimTime = FLIGHT_TIME;
    // With a half width of 540 the plane starts at -840 and reaches 440 after 12 s.
    m_AirDropPos = -300.0f - h;
    StartLeg(h - 100.0f, 12.0f, 1, &DataUIAirdrop::SecondLeg);
}

// Two yoyo loops of 10 s go from 440 to -440 and back. With the 12 s legs before and after, that
// makes the 44 s of FLIGHT_TIME.
void DataUIAirdrop::SecondLeg() { StartLeg(100.0f - HalfScreenWidth(), 10.0f, 2, &DataUIAirdrop::ThirdLeg); }

void DataUIAirdrop::ThirdLeg() { StartLeg(-300.0f - HalfScreenWidth(), 12.0f, 1, nullptr); }

void DataUIAirdrop::ClearAirDrop()
{
    m_AirAnimTime = 0.0f;
    m_IsShowAirDrop = false;
    m_AirDropTween.Kill();
    m_AirDropTween = tween::Tween();
}

bool DataUIAirdrop::IsAdsOnUAV()
{
    const int draw = m_Random.Range(0, 100);
    // Draws run from 0 to 99, so step 0 never offers the video, step 1 always does, and step 2
    // does for 90 draws in 100. Each call draws anew, so two calls for one form can differ.
    return ADS_BTN_PROB[static_cast<std::size_t>(std::clamp(m_CurUAVAdsId, 0, STEP_COUNT - 1))] >
           static_cast<float>(draw);
}

float DataUIAirdrop::GetAdsCoinCount()
{
    // Each call replaces the multiplier, so GetAdsMul matches the latest amount returned: 120
    // coins with a draw of 4 give 480.
    m_AdsMul = m_Random.Range(3, 6);
    return m_CurUAVCoin * static_cast<float>(m_AdsMul);
}

bool DataUIAirdrop::ClaimUAV()
{
    // A second claim of the same airdrop stops here, so the step moves once per airdrop; after
    // step 4 it wraps to 0.
    if (!m_IsClaimable) return false;
    m_IsClaimable = false;
    m_AdsMul = 0;
    m_CurUAVAdsId = (m_CurUAVAdsId + 1) % STEP_COUNT;
    ClearAirDrop();
    return true;
}

void DataUIAirdrop::SaveUAV()
{
    if (PlayerDataCenter* store = GetPlayerData()) store->SetCurUAVAdsId(m_CurUAVAdsId);
}

}  // namespace game
