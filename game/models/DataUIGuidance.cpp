/*
 * Keeps the tutorial's stage and finished flag between the progress store and the battle. A level
 * load moves the first stage on to the drag-and-shoot prompt, which TriggerLeadBattleUI then needs
 * to open its form.
 */
#include "game/models/DataUIGuidance.h"

#include "game/data/tables/UIFormId.h"
#include "game/core/GameManager.h"
#include "game/events/LoadLevelEventArgs.h"
#include "game/frame/ui/UIExtension.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"

namespace game {

void DataUIGuidance::OnLoad()
{
    // Nothing else moves the stage to the drag-and-shoot prompt: a level that starts with the
    // tutorial unfinished does.
    Subscribe(LoadLevelEventArgs::EventId(), [this](const void*, const fw::EventArgs&) {
        if (m_LeadStage == LeadStage::FirstEnterBattle && !GetIsFinishLead()) m_LeadStage = LeadStage::DragShoot;
    });
    // Without a store the defaults stay: first stage, not finished.
    if (const PlayerDataCenter* store = GetPlayerData()) {
        m_LeadStage = static_cast<LeadStage>(store->GetLeadStage());
        m_IsFinishLeadStage = store->GetIsFinishLeadStage();
    }
}

void DataUIGuidance::SetLeadStage(LeadStage stage)
{
    m_LeadStage = stage;
    // The flag is only ever set here, so going back to an earlier stage does not make the tutorial
    // unfinished again.
    if (stage == LeadStage::Finish) m_IsFinishLeadStage = true;
}

bool DataUIGuidance::GetIsFinishLead() const
{
    const DataLevel* level = GetDataManager<DataLevel>();
    return m_IsFinishLeadStage || (level != nullptr && level->GetCurLevelID() > 1);
}

void DataUIGuidance::TriggerLeadBattleUI()
{
    // Opening the form leaves the stage as it is, so another call opens it again until
    // SetLeadStage moves on.
    if (m_LeadStage != LeadStage::DragShoot) return;
    UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UIGuidanceForm, LeadStage::DragShoot);
}

void DataUIGuidance::SaveLoadStage()
{
    if (PlayerDataCenter* store = GetPlayerData()) {
        store->SetLeadStage(static_cast<int>(m_LeadStage));
        store->SetIsFinishLeadStage(m_IsFinishLeadStage);
    }
}

}  // namespace game
