#pragma once
#include <fmt/format.h>

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/base/FrameworkComponent.h"
#include "platform/framework/localization/Language.h"
#include "platform/framework/localization/LocalizationHelper.h"

namespace fw {

class EventComponent;

// The current language and the dictionary of texts by key. Main thread only.
class LocalizationComponent : public FrameworkComponent {
public:
    // Marks a text asked for under a key the dictionary does not hold: "<NoKey>" then the key.
    static constexpr std::string_view kNoKeyPrefix = "<NoKey>";

    LocalizationComponent();
    // With it, ReadDictionary reports its outcome as a load event.
    explicit LocalizationComponent(EventComponent& events);
    ~LocalizationComponent() override;

    // The device's language from the environment: LC_ALL, else LC_MESSAGES, else LANG (the first
    // that is set and not empty). "C", "POSIX" and languages the framework does not know are
    // Unspecified.
    Language SystemLanguage() const;
    // A locale name such as "pt_BR.UTF-8", "de_DE@euro", "zh-Hant" or "ja".
    static Language LanguageFromLocaleName(std::string_view localeName);

    // Unspecified until set. Setting Unspecified is refused and logged.
    Language GetLanguage() const { return m_Language; }
    void SetLanguage(Language language);

    // nullptr puts the default helper back.
    void SetLocalizationHelper(std::unique_ptr<LocalizationHelper> helper);
    // Hands the dictionary data to the helper. A helper that throws is caught and logged (false).
    bool ParseData(std::string_view dictionaryString, void* userData = nullptr);
    // ParseData of the dictionary of one asset, reported as LoadDictionarySuccessEventArgs or
    // LoadDictionaryFailureEventArgs (asset name, this user data) when there is an event component.
    bool ReadDictionary(const std::string& dictionaryAssetName, std::string_view dictionaryString, void* userData);

    // Refused (false) when the key is already present: the first text of a key stays.
    bool AddRawString(std::string key, std::string value);
    bool HasRawString(std::string_view key) const;
    std::optional<std::string> GetRawString(std::string_view key) const;
    bool RemoveRawString(std::string_view key);
    void RemoveAllRawStrings() { m_Dictionary.clear(); }
    std::size_t DictionaryCount() const { return m_Dictionary.size(); }

    // The text of the key; a key without an entry gives kNoKeyPrefix followed by the key.
    std::string GetString(std::string_view key) const;
    // The text of the key with its numbered placeholders {0}, {1}, ... filled by the arguments in
    // order, each written in the fixed, locale-independent notation. Placeholders without an
    // argument are left as they stand.
    template <class... Args>
    std::string GetString(std::string_view key, const Args&... args) const
    {
        const std::vector<std::string> texts{fmt::format("{}", args)...};
        return FillPlaceholders(GetString(key), texts);
    }

    static std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& args);

private:
    Language m_Language = Language::Unspecified;
    std::unique_ptr<LocalizationHelper> m_Helper;
    EventComponent* m_Events = nullptr;
    std::map<std::string, std::string, std::less<>> m_Dictionary;
};

}  // namespace fw
