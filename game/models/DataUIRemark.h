#pragma once
#include "game/core/GameDataBase.h"

namespace game {

// Whether the player has rated the game, and whether the rating prompt is due.
// The progress saver calls the save hook before the progress is stored.
class DataUIRemark : public GameDataBase {
public:
    // Not once rated; otherwise at the remotely configured rating levels.
    bool IsPopForm() const;
    // The player rated: never asked again.
    void SetHasRemark() { m_Remarked = 1; }
    int Remarked() const { return m_Remarked; }
    virtual void SaveRemark();
    // Runs in its slot of every progress save.
    SaveSlot SaveOrder() const override { return SaveSlot::Remark; }
    void OnSave() override { SaveRemark(); }

protected:
    void OnLoad() override;

private:
    int m_Remarked = 0;
};

}  // namespace game
