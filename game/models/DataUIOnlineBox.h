#pragma once
#include "game/core/GameDataBase.h"

namespace game {

// Online boxes. Its save hook will store the waiting boxes and cancel the box timer; until
// the boxes are built it has nothing of its own to write.
// The progress saver calls the hook before the progress is stored.
class DataUIOnlineBox : public GameDataBase {
public:
    virtual void SaveOnlineBox();
    // Runs in its slot of every progress save.
    SaveSlot SaveOrder() const override { return SaveSlot::OnlineBox; }
    void OnSave() override { SaveOnlineBox(); }

    // The type of the box waiting to be added to the box list; 0 when none is pending.
    int TempOnlineBoxType() const { return m_Temp_OnlineBox_Type; }
    void SetTempOnlineBoxType(int type) { m_Temp_OnlineBox_Type = type; }

private:
    int m_Temp_OnlineBox_Type = 0;
};

}  // namespace game
