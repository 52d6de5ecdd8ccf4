/*
 * Cuts the text into lines and stores each key and text through the component's AddRawString,
 * ending at the first line it cannot use. Empty data counts as success.
 */
#include "platform/framework/localization/LocalizationHelper.h"

#include <string>

#include "platform/framework/localization/LocalizationComponent.h"
#include "platform/framework/base/Log.h"

namespace fw {

LocalizationHelper::~LocalizationHelper() = default;

bool LocalizationHelper::ParseData(LocalizationComponent& manager, std::string_view dictionaryString, void* userData)
{
    (void)userData;
    std::size_t lineNumber = 0;
    while (!dictionaryString.empty()) {
        const std::size_t end = dictionaryString.find('\n');
        std::string_view line = dictionaryString.substr(0, end);
        // A last line without a newline is still read; the rest then becomes empty and ends the
        // loop.
        dictionaryString = end == std::string_view::npos ? std::string_view{} : dictionaryString.substr(end + 1);
        ++lineNumber;
        // Accepts CRLF line ends, which would otherwise leave a '\r' at the end of the text.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        // Only the first tab separates, so the text may hold further tabs or be empty, but the key
        // may not.
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos || tab == 0) {
            Log::Error("localization dictionary line {} has no key and tab", lineNumber);
            return false;
        }
        const std::string_view key = line.substr(0, tab);
        if (!manager.AddRawString(std::string(key), std::string(line.substr(tab + 1)))) {
            Log::Error("localization dictionary line {}: key '{}' is already present", lineNumber, key);
            return false;
        }
    }
    return true;
}

}  // namespace fw
