#pragma once
#include "game/core/GameDataBase.h"

namespace game {

// The tutorial stage. Its save hook will store the stage and the finished flag; until the
// tutorial is built it has nothing of its own to write.
// The progress saver calls the hook before the progress is stored.
class DataUIGuidance : public GameDataBase {
public:
    virtual void SaveLoadStage();
    // Runs in its slot of every progress save.
    SaveSlot SaveOrder() const override { return SaveSlot::Guidance; }
    void OnSave() override { SaveLoadStage(); }
};

}  // namespace game
