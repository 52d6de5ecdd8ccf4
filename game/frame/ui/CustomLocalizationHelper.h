#pragma once
#include <string>
#include <string_view>

#include "platform/framework/localization/Language.h"
#include "platform/framework/localization/LocalizationHelper.h"

namespace game {

class DRLocalization;

// Fills the localization dictionary from the DRLocalization rows, in table order: key = the row's
// Id in decimal, text = the row's column for the current language (English for a language without
// a column of its own). Ignores the dictionary text and the user data. A key already present stops
// the filling with an error; the texts added before it stay.
class CustomLocalizationHelper : public fw::LocalizationHelper {
public:
    bool ParseData(fw::LocalizationComponent& manager, std::string_view dictionaryString, void* userData) override;

    // The row's text for a language.
    static const std::string& TextFor(const DRLocalization& row, fw::Language language);
};

}  // namespace game
