/*
 * Recomputes the menu's marks on a repeating timer and sends them out as events. RegisterNotice
 * starts the timer, each tick runs InspectShowNotice, and the map holds the last known marks for
 * IsNoticeOn to read in between.
 */
#include "game/models/DataUINotice.h"

#include "game/events/NoticeStateEventArgs.h"
#include "game/core/GameManager.h"
#include "game/frame/ui/TimerComponent.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataInstrumen.h"
#include "game/models/DataUISignIn.h"
#include "game/models/DataUITask.h"
#include "platform/framework/events/EventComponent.h"
#include "game/core/PhaseProcedure.h"

namespace game {

void DataUINotice::OnLoad()
{
    // A repeated load keeps the marks already computed. The kinds that InspectNotice does not
    // write stay false, yet are broadcast with the rest.
    if (!m_NoticeDic.empty()) return;
    for (NoticeType kind : {NoticeType::Null, NoticeType::ActorShopEnum, NoticeType::DailyMissionEnum,
                            NoticeType::SignInEnum, NoticeType::GunShopEnum})
        m_NoticeDic.emplace(kind, false);
}

void DataUINotice::RegisterNotice()
{
    TimerComponent* timers = GameManager::Timer();
    if (timers == nullptr) return;
    // One check is enough however often the menu is entered.
    if (auto running = m_NoticeTimer.lock()) running->Cancel();
    // The delay is worked out as the timer is added: 1 s while no check has run, 3 s when
    // registering after one has.
    m_NoticeTimer = timers->AddTimer(
        GetNoticeTime(),
        [this] {
            InspectShowNotice();
            ++m_NoticeTimes;
        },
        nullptr, true);
}

void DataUINotice::InspectNotice()
{
    if (!PhaseProcedure::IsCurrent(GamePhase::Menu)) return;
    // A mark whose data manager is absent keeps its last value instead of being cleared.
    if (const DataUITask* tasks = GetDataManager<DataUITask>())
        m_NoticeDic[NoticeType::DailyMissionEnum] = tasks->HasFinishAssignment();
    if (DataUISignIn* signIn = GetDataManager<DataUISignIn>())
        m_NoticeDic[NoticeType::SignInEnum] = !signIn->IsSignIn();
    // The gun shop's mark only once the gun models are there.
    if (GameManager::GunModel() != nullptr) m_NoticeDic[NoticeType::GunShopEnum] = DataInstrumen::FindActivatableGun();
}

void DataUINotice::InspectShowNotice()
{
    InspectNotice();
    fw::EventComponent* events = GameManager::Event();
    for (const auto& [kind, show] : m_NoticeDic) events->Fire(this, NoticeStateEventArgs::Create(show, kind));
}

bool DataUINotice::IsNoticeOn(NoticeType kind) const
{
    const auto it = m_NoticeDic.find(kind);
    // Looks the kind up without inserting it, so an unknown kind reads as off and adds nothing to
    // the broadcast.
    return it != m_NoticeDic.end() && it->second;
}

}  // namespace game
