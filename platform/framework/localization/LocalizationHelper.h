#pragma once
#include <string_view>

namespace fw {

class LocalizationComponent;

// Turns dictionary data into the localization component's entries. A game installs its own to
// read texts from wherever it keeps them.
//
// The default form: one entry a line, the key, a tab, then the text; empty lines and lines
// starting with '#' are skipped. A key already present stops the parse (false); entries added
// before it stay.
class LocalizationHelper {
public:
    LocalizationHelper() = default;
    LocalizationHelper(const LocalizationHelper&) = delete;
    LocalizationHelper& operator=(const LocalizationHelper&) = delete;
    virtual ~LocalizationHelper();

    virtual bool ParseData(LocalizationComponent& manager, std::string_view dictionaryString, void* userData);
};

}  // namespace fw
