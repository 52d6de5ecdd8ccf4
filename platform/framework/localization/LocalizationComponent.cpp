/*
 * Keeps the texts in an ordered map and looks them up by key, and works out a Language from the
 * environment's locale names. Dictionary data goes from ReadDictionary through ParseData to the
 * helper, which stores entries in this component; with an event component, the outcome is then
 * fired as an event. There is no rollback: entries stored before a failed parse remain. A lookup
 * that misses yields marked text rather than an error, and numbered placeholders are filled in a
 * separate pass over the text found.
 */
#include "platform/framework/localization/LocalizationComponent.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <utility>

#include "platform/framework/base/Log.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/localization/LoadDictionaryFailureEventArgs.h"
#include "platform/framework/localization/LoadDictionarySuccessEventArgs.h"

namespace fw {

namespace {

std::string Lower(std::string_view text)
{
    std::string out(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative char values,
    // which UTF-8 bytes can be.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Language, then territory or script parts: "zh_Hant_TW" -> {"zh", "hant", "tw"}.
std::vector<std::string> LocaleParts(std::string_view name)
{
    // Cuts off encoding and modifier first: "pt_BR.UTF-8" becomes "pt_BR", then {"pt", "br"}. A
    // name such as ".UTF-8" leaves no parts at all.
    name = name.substr(0, name.find_first_of(".@"));
    std::vector<std::string> parts;
    while (!name.empty()) {
        const std::size_t cut = name.find_first_of("_-");
        parts.push_back(Lower(name.substr(0, cut)));
        name = cut == std::string_view::npos ? std::string_view{} : name.substr(cut + 1);
    }
    return parts;
}

bool HasPart(const std::vector<std::string>& parts, std::string_view wanted)
{
    // Skips the language code itself, so parts must not be empty; LanguageFromLocaleName returns
    // before calling this when they are.
    return std::find(parts.begin() + 1, parts.end(), wanted) != parts.end();
}

}  // namespace

LocalizationComponent::LocalizationComponent() : m_Helper(std::make_unique<LocalizationHelper>()) {}

LocalizationComponent::LocalizationComponent(EventComponent& events)
    : m_Helper(std::make_unique<LocalizationHelper>()), m_Events(&events)
{}

LocalizationComponent::~LocalizationComponent() = default;

Language LocalizationComponent::SystemLanguage() const
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first non-empty variable decides even if its language is unknown: LC_ALL=C gives
        // Unspecified although LANG may be de_DE.
        if (value != nullptr && *value != '\0') return LanguageFromLocaleName(value);
    }
    return Language::Unspecified;
}

Language LocalizationComponent::LanguageFromLocaleName(std::string_view localeName)
{
    const std::vector<std::string> parts = LocaleParts(localeName);
    if (parts.empty()) return Language::Unspecified;
    const std::string& code = parts.front();
    if (code == "en") return Language::English;
    if (code == "zh") {
        // Script or territory can mark traditional Chinese: "zh-Hant" and "zh_HK" both do, while a
        // bare "zh" falls to simplified.
        const bool traditional =
            HasPart(parts, "hant") || HasPart(parts, "tw") || HasPart(parts, "hk") || HasPart(parts, "mo");
        return traditional ? Language::ChineseTraditional : Language::ChineseSimplified;
    }
    if (code == "fr") return Language::French;
    if (code == "de") return Language::German;
    // "in" is the older ISO 639 code for Indonesian, which some systems still report.
    if (code == "id" || code == "in") return Language::Indonesian;
    if (code == "it") return Language::Italian;
    if (code == "ja") return Language::Japanese;
    if (code == "ko") return Language::Korean;
    // Without a "br" part, as in plain "pt", the answer is European Portuguese.
    if (code == "pt") return HasPart(parts, "br") ? Language::PortugueseBrazil : Language::PortuguesePortugal;
    if (code == "ru") return Language::Russian;
    if (code == "es") return Language::Spanish;
    if (code == "th") return Language::Thai;
    if (code == "vi") return Language::Vietnamese;
    return Language::Unspecified;  // "c", "posix", and languages without a value of their own
}

void LocalizationComponent::SetLanguage(Language language)
{
    if (language == Language::Unspecified) {
        Log::Warning("localization language cannot be set to unspecified; keeping the current one");
        return;
    }
    m_Language = language;
}

void LocalizationComponent::SetLocalizationHelper(std::unique_ptr<LocalizationHelper> helper)
{
    // m_Helper is never left null, which ParseData relies on when it calls through it unchecked.
    m_Helper = helper ? std::move(helper) : std::make_unique<LocalizationHelper>();
}

bool LocalizationComponent::ParseData(std::string_view dictionaryString, void* userData)
{
    // A game's own helper may throw anything; both handlers turn that into false, so
    // ReadDictionary can still report the failure.
    try {
        return m_Helper->ParseData(*this, dictionaryString, userData);
    } catch (const std::exception& e) {
        Log::Error("localization data could not be parsed: {}", e.what());
    } catch (...) {
        Log::Error("localization data could not be parsed: unknown failure");
    }
    return false;
}

bool LocalizationComponent::ReadDictionary(const std::string& dictionaryAssetName, std::string_view dictionaryString,
                                           void* userData)
{
    // A steady clock keeps the duration from going negative when the system time is changed during
    // the parse.
    const auto started = std::chrono::steady_clock::now();
    const bool parsed = ParseData(dictionaryString, userData);
    if (m_Events != nullptr) {
        if (parsed) {
            const float duration = std::chrono::duration<float>(std::chrono::steady_clock::now() - started).count();
            m_Events->Fire(this, LoadDictionarySuccessEventArgs::Create(dictionaryAssetName, duration, userData));
        } else {
            // The event carries one fixed message for every cause; the particular reason is found
            // in the log.
            m_Events->Fire(this, LoadDictionaryFailureEventArgs::Create(
                                     dictionaryAssetName, "the dictionary has entries that can not be read", userData));
        }
    }
    return parsed;
}

bool LocalizationComponent::AddRawString(std::string key, std::string value)
{
    // try_emplace leaves an existing entry untouched, and its second is true only when a new one
    // was inserted.
    return m_Dictionary.try_emplace(std::move(key), std::move(value)).second;
}

bool LocalizationComponent::HasRawString(std::string_view key) const
{
    return m_Dictionary.find(key) != m_Dictionary.end();
}

std::optional<std::string> LocalizationComponent::GetRawString(std::string_view key) const
{
    const auto it = m_Dictionary.find(key);
    if (it == m_Dictionary.end()) return std::nullopt;
    return it->second;
}

bool LocalizationComponent::RemoveRawString(std::string_view key)
{
    // Looks up by string_view without building a std::string, which the map's transparent
    // std::less<> allows, then erases through the iterator.
    const auto it = m_Dictionary.find(key);
    if (it == m_Dictionary.end()) return false;
    m_Dictionary.erase(it);
    return true;
}

std::string LocalizationComponent::GetString(std::string_view key) const
{
    const auto it = m_Dictionary.find(key);
    if (it != m_Dictionary.end()) return it->second;
    Log::Warning("localization has no text for key '{}'", key);
    // For the missing key "menu.start" the caller gets "<NoKey>menu.start", so the gap shows up on
    // screen.
    std::string missing(kNoKeyPrefix);
    missing += key;
    return missing;
}

// Scans once from left to right: "{0} of {1}" with "3" and "5" gives "3 of 5". Inserted arguments
// are not scanned again, so an argument that reads "{1}" appears literally. There is no escape for
// braces: "{{0}}" with "3" gives "{3}".
std::string LocalizationComponent::FillPlaceholders(std::string_view pattern, const std::vector<std::string>& args)
{
    std::string out;
    out.reserve(pattern.size());
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] == '{') {
            std::size_t j = i + 1;
            std::size_t index = 0;
            // Reads at most nine digits, which keeps index from overflowing; a longer number finds
            // no '}' at j and stays as text.
            while (j < pattern.size() && j - i <= 9 && std::isdigit(static_cast<unsigned char>(pattern[j]))) {
                index = index * 10 + static_cast<std::size_t>(pattern[j] - '0');
                ++j;
            }
            if (j > i + 1 && j < pattern.size() && pattern[j] == '}' && index < args.size()) {
                out += args[index];
                i = j + 1;
                continue;
            }
        }
        // Reached for ordinary characters and for a '{' that opens no usable placeholder, such as
        // "{}" or "{2}" with two arguments; only the brace is copied and the scan goes on behind
        // it.
        out += pattern[i];
        ++i;
    }
    return out;
}

}  // namespace fw
