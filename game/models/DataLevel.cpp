#include "game/models/DataLevel.h"

#include "game/data/progress/DataGamePrefs.h"
#include "game/frame/procedures/GameManager.h"
#include "platform/framework/DataComponent.h"

namespace game {

int DataLevel::GetCurLevelID() const {
    const fw::DataComponent* data = GameManager::Data();
    const DataGamePrefs* prefs = data != nullptr ? data->Get<DataGamePrefs>() : nullptr;
    return prefs != nullptr && prefs->PlayerData() != nullptr ? prefs->PlayerData()->GetCurLevel() : 1;
}

void DataLevel::SaveData() {}

}  // namespace game
