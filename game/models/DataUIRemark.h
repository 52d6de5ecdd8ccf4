#pragma once
#include "game/core/GameDataBase.h"

namespace game {

// The rating prompt. Its save hook will store the prompt's state; until the prompt is built
// it has nothing of its own to write.
// The progress saver calls the hook before the progress is stored.
class DataUIRemark : public GameDataBase {
public:
    virtual void SaveRemark();
    // Runs in its slot of every progress save.
    SaveSlot SaveOrder() const override { return SaveSlot::Remark; }
    void OnSave() override { SaveRemark(); }
};

}  // namespace game
