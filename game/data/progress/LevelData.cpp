#include "game/data/progress/LevelData.h"

#include "game/data/progress/ProgressValueText.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "platform/framework/localization/LocalizationComponent.h"

namespace game {

std::string LevelData::GetLevelName() const
{
    const std::string key = ProgressValueText::FormatInt(m_Row.NameId());
    const fw::LocalizationComponent* localization = GameManager::Localization();
    if (localization == nullptr) {
        GameLog::LogError("LevelData: no localization for the name of level {}", m_Row.Id());
        return key;
    }
    return localization->GetString(key);
}

}  // namespace game
