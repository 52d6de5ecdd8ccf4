#pragma once
#include "game/core/GameDataBase.h"

namespace game {

// The tutorial's stage. A player past level 1 counts as finished even without the flag.
enum class LeadStage : int { Finish = -1, FirstEnterBattle = 1, DragShoot = 2 };

// The tutorial stage and whether the tutorial is finished; it opens the tutorial overlay in the
// first battle.
// The progress saver calls the save hook before the progress is stored.
class DataUIGuidance : public GameDataBase {
public:
    LeadStage GetLeadStage() const { return m_LeadStage; }
    // Finish also sets the finished flag.
    void SetLeadStage(LeadStage stage);
    // The finished flag, or true once the current level is above 1.
    bool GetIsFinishLead() const;
    // At the drag-and-shoot stage: opens the tutorial form with that stage.
    void TriggerLeadBattleUI();
    virtual void SaveLoadStage();
    // Runs in its slot of every progress save.
    SaveSlot SaveOrder() const override { return SaveSlot::Guidance; }
    void OnSave() override { SaveLoadStage(); }

protected:
    void OnLoad() override;

private:
    LeadStage m_LeadStage = LeadStage::FirstEnterBattle;
    bool m_IsFinishLeadStage = false;
};

}  // namespace game
