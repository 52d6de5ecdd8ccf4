/*
 * Fills a string map from "key=value" text and answers typed lookups from it. ReadData asks the
 * resource component for an asset; its success callback passes the text to ParseData, unloads the
 * asset and fires a success or failure event depending on whether any line was skipped. Values
 * stay text in the map, and the typed getters convert them on each call. The callbacks reach the
 * component through a weak handle, so an answer may arrive after its destruction.
 */
#include "platform/framework/data/ConfigComponent.h"

#include <fmt/format.h>

#include "platform/framework/base/Log.h"
#include "platform/framework/data/LoadConfigFailureEventArgs.h"
#include "platform/framework/data/LoadConfigSuccessEventArgs.h"
#include "platform/framework/data/ValueText.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/resource/ResourceComponent.h"

namespace fw {

// m_Self owns a small cell holding this pointer, not the component itself; its lifetime tells
// callbacks whether the component still exists.
ConfigComponent::ConfigComponent() : m_Self(std::make_shared<ConfigComponent*>(this)) {}

ConfigComponent::ConfigComponent(EventComponent& events, ResourceComponent& resources)
    : m_Events(&events), m_Resources(&resources), m_Self(std::make_shared<ConfigComponent*>(this))
{}

ConfigComponent::~ConfigComponent() = default;

void ConfigComponent::ReadData(const std::string& configAssetName, int priority, void* userData)
{
    // A default-constructed component has neither pointer, so this case is only logged: without an
    // event component no failure event can be fired.
    if (m_Events == nullptr || m_Resources == nullptr) {
        Log::Error("config: can not read '{}': no event or resource component", configAssetName);
        return;
    }
    LoadAssetCallbacks callbacks;
    // Capturing the weak pointer instead of `this` matters: once the component is destroyed,
    // lock() gives null and the answer is dropped.
    callbacks.success = [self = std::weak_ptr<ConfigComponent*>(m_Self)](
                            const std::string& name, const AssetBytes& bytes, float duration, void* data) {
        const auto owner = self.lock();
        if (!owner) return;
        ConfigComponent& config = **owner;
        const bool clean = config.ParseData(ResourceComponent::AsText(bytes));
        // AddConfig has copied keys and values into the map, so the asset can be released before
        // the event goes out.
        config.m_Resources->UnloadAsset(name);
        if (clean)
            config.m_Events->Fire(&config, LoadConfigSuccessEventArgs::Create(name, duration, data));
        else
            config.m_Events->Fire(&config, LoadConfigFailureEventArgs::Create(name, config.m_LastError, data));
    };
    callbacks.failure = [self = std::weak_ptr<ConfigComponent*>(m_Self)](const std::string& name,
                                                                         LoadResourceStatus status,
                                                                         const std::string& message, void* data) {
        const auto owner = self.lock();
        if (!owner) return;
        ConfigComponent& config = **owner;
        // A failed load never reaches ParseData, so LastError() still describes the last parsed
        // text; this reason travels only in the log and the event.
        const std::string why = std::string("can not load the asset (") + ToString(status) + "): " + message;
        Log::Warning("config: can not read '{}': {}", name, why);
        config.m_Events->Fire(&config, LoadConfigFailureEventArgs::Create(name, why, data));
    };
    m_Resources->LoadAsset(configAssetName, priority, std::move(callbacks), userData);
}

bool ConfigComponent::ParseData(std::string_view text)
{
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    // A leading byte order mark would otherwise become part of the first key, or hide a '#' that
    // starts the first line.
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
    bool clean = true;
    int lineNumber = 0;
    m_LastError.clear();
    // Logs each skipped line, but `clean` is still true only for the first, so m_LastError keeps
    // the first reason.
    auto skipped = [&](std::string reason) {
        Log::Warning("config {}; skipped", reason);
        if (clean) m_LastError = std::move(reason);
        clean = false;
    };
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // On a last line without '\n', `end` is npos: substr takes the rest, and the next
        // statement empties `text`, which ends the loop.
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;

        line = ValueText::Trim(line);  // also drops the '\r' of CRLF text
        if (line.empty() || line.front() == '#') continue;
        // Splitting at the first '=' lets the value hold more of them: "a = b=c" gives key "a" and
        // value "b=c".
        const std::size_t equals = line.find('=');
        const std::string_view key =
            equals == std::string_view::npos ? std::string_view{} : ValueText::Trim(line.substr(0, equals));
        // Catches both a missing '=' and an empty key such as "=5". It must come before `equals +
        // 1` is used, since npos + 1 wraps to 0 and would take the whole line as the value.
        if (key.empty()) {
            skipped(fmt::format("line {} is not key=value", lineNumber));
            continue;
        }
        // The key is known to be non-empty here, so a false result can only mean a duplicate.
        if (!AddConfig(key, ValueText::Trim(line.substr(equals + 1)))) {
            skipped(fmt::format("line {}: '{}' is already set", lineNumber, key));
        }
    }
    return clean;
}

// The pointer leads into the map and dangles once that entry is removed.
const std::string* ConfigComponent::Find(std::string_view key) const
{
    auto it = m_Configs.find(key);
    return it == m_Configs.end() ? nullptr : &it->second;
}

bool ConfigComponent::HasConfig(std::string_view key) const { return Find(key) != nullptr; }

bool ConfigComponent::AddConfig(std::string_view key, std::string_view value)
{
    if (key.empty() || HasConfig(key)) return false;
    m_Configs.emplace(std::string(key), std::string(value));
    return true;
}

bool ConfigComponent::RemoveConfig(std::string_view key)
{
    auto it = m_Configs.find(key);
    if (it == m_Configs.end()) return false;
    m_Configs.erase(it);
    return true;
}

bool ConfigComponent::GetBool(std::string_view key, bool defaultValue) const
{
    const std::string* value = Find(key);
    if (!value) return defaultValue;
    // The stored text is compared untrimmed. ParseData trims its values but AddConfig does not, so
    // " 1" added directly gives the default.
    if (ValueText::EqualsNoCase(*value, "true") || *value == "1") return true;
    if (ValueText::EqualsNoCase(*value, "false") || *value == "0") return false;
    return defaultValue;
}

int ConfigComponent::GetInt(std::string_view key, int defaultValue) const
{
    const std::string* value = Find(key);
    int out = 0;
    // The null test comes first, so a missing key is never dereferenced; `out` is used only when
    // parsing succeeded.
    return value && ValueText::ParseNumber(*value, out) ? out : defaultValue;
}

float ConfigComponent::GetFloat(std::string_view key, float defaultValue) const
{
    const std::string* value = Find(key);
    float out = 0.0f;
    return value && ValueText::ParseNumber(*value, out) ? out : defaultValue;
}

std::string ConfigComponent::GetString(std::string_view key, std::string_view defaultValue) const
{
    const std::string* value = Find(key);
    return value ? *value : std::string(defaultValue);
}

}  // namespace fw
