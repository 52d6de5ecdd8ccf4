/*
 * Walks the loaded localization table and gives the manager one text per row, with TextFor
 * choosing the column. The language is read once before the loop, so a later change of language
 * needs the dictionary filled again. Failures are logged and returned as false.
 */
#include "game/frame/ui/CustomLocalizationHelper.h"

#include <exception>
#include <stdexcept>

#include "game/data/tables/DRLocalization.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "platform/framework/data/DataTableComponent.h"
#include "platform/framework/localization/LocalizationComponent.h"

namespace game {

// Returns a reference, so treat the text as living no longer than the row.
const std::string& CustomLocalizationHelper::TextFor(const DRLocalization& row, fw::Language language)
{
    using fw::Language;
    switch (language) {
    case Language::ChineseSimplified: return row.ChineseSimplified();
    case Language::ChineseTraditional: return row.ChineseTraditional();
    case Language::German: return row.German();
    case Language::Indonesian: return row.Indonesian();
    case Language::Japanese: return row.Japanese();
    case Language::Korean: return row.Korean();
    // Both Portuguese variants share one column.
    case Language::PortugueseBrazil:
    case Language::PortuguesePortugal: return row.Portuguese();
    case Language::Russian: return row.Russian();
    case Language::Spanish: return row.Spanish();
    case Language::Thai: return row.Thai();
    case Language::Vietnamese: return row.Vietnamese();
    default: return row.English();
    }
}

bool CustomLocalizationHelper::ParseData(fw::LocalizationComponent& manager, std::string_view dictionaryString,
                                         void* userData)
{
    (void)dictionaryString;
    (void)userData;
    try {
        const fw::DataTableComponent* tables = GameManager::DataTable();
        const fw::DataTable<DRLocalization>* table =
            tables != nullptr ? tables->GetDataTable<DRLocalization>() : nullptr;
        // A missing table component and a missing table both arrive here as null. The throw is
        // caught below, so they end in the same log line and result as other standard exceptions.
        if (table == nullptr) throw std::runtime_error("no localization table is loaded");
        const fw::Language language = manager.GetLanguage();
        for (const DRLocalization* row : table->GetAllDataRows()) {
            // Id 1001 gives the key "1001", the same form LocalizationExtension::Key builds from a
            // TextId. Changing one without the other would break the lookups.
            std::string key = std::to_string(row->Id());
            if (!manager.AddRawString(key, TextFor(*row, language))) {
                GameLog::LogError("localization key '{}' is already present; the texts after it are not added", key);
                return false;
            }
        }
        return true;
    } catch (const std::exception& e) {
        GameLog::LogError("localization texts could not be filled: {}", e.what());
        return false;
    }
}

}  // namespace game
