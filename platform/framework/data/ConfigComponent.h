#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/framework/base/FrameworkComponent.h"

namespace fw {

class EventComponent;
class ResourceComponent;

// Key/value configuration read from a text asset. One entry per line, "key=value"; spaces around
// key and value are trimmed; the value runs to the end of the line and may itself hold '='.
// Blank lines and lines whose first non-blank character is '#' are skipped. Main thread only.
class ConfigComponent : public FrameworkComponent {
public:
    ConfigComponent();
    // With these the configuration can also be read from an asset (ReadData).
    ConfigComponent(EventComponent& events, ResourceComponent& resources);
    ~ConfigComponent() override;

    // Reads the entries of a text asset; the outcome arrives as one of the two load events
    // (LoadConfigSuccessEventArgs, LoadConfigFailureEventArgs) with the asset name and this user data.
    // A text with lines that can not be read is a failure, though its good lines are added.
    void ReadData(const std::string& configAssetName, int priority, void* userData);

    // Adds every entry of the text. A line without '=' or with an empty key is skipped with a
    // warning, and so is a key already present (the first value stays); false when any line was
    // skipped. The good lines are added either way.
    bool ParseData(std::string_view text);
    // What the last ParseData skipped first ("line 3 is not key=value"), or empty.
    const std::string& LastError() const { return m_LastError; }

    bool HasConfig(std::string_view key) const;
    // False when the key is empty or already present.
    bool AddConfig(std::string_view key, std::string_view value);
    bool RemoveConfig(std::string_view key);
    void RemoveAllConfigs() { m_Configs.clear(); }
    std::size_t Count() const { return m_Configs.size(); }

    // A missing key or a value that does not parse as the type gives the default. Booleans read
    // true/false (any case) and 1/0.
    bool GetBool(std::string_view key, bool defaultValue = false) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

private:
    const std::string* Find(std::string_view key) const;

    std::map<std::string, std::string, std::less<>> m_Configs;
    std::string m_LastError;
    EventComponent* m_Events = nullptr;
    ResourceComponent* m_Resources = nullptr;
    // Late answers of the resource component find it gone once the component is.
    std::shared_ptr<ConfigComponent*> m_Self;
};

}  // namespace fw
