#pragma once
#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/base/FrameworkComponent.h"
#include "platform/framework/base/Log.h"

namespace fw {

// Points inside Save where a test can stop it, as if the process died there.
enum class SettingSaveStage {
    TempWritten,  // the new content is in <file>.tmp and synced; <file> is untouched
    BackupKept,   // the old <file> is also kept as <file>.bak
};

// The settings store: one JSON object in a file of the data dir, typed get/set with defaults.
// Save is atomic: the new content goes to <file>.tmp and is synced, the previous file is kept as
// <file>.bak, then the temp file is renamed over <file>, so <file> is always a whole old or new
// version. A file that cannot be read or parsed is moved aside to <file>.corrupt-<n> (and logged),
// never overwritten; the store then starts from the previous save (<file>.bak) when that reads,
// else from defaults. Main thread only.
class SettingComponent : public FrameworkComponent {
public:
    using FaultHook = std::function<bool(SettingSaveStage)>;

    // Reads the store from the file and remembers the path for Save. A missing file is a fresh
    // store (true); an unreadable one is moved aside and gives an empty store (false).
    bool Load(const std::filesystem::path& path);
    // Writes the store to the path given to Load (or SetPath). False, logged, when it could not.
    bool Save();
    void SetPath(const std::filesystem::path& path) { m_Path = path; }
    const std::filesystem::path& Path() const { return m_Path; }

    bool HasSetting(std::string_view key) const;
    bool RemoveSetting(std::string_view key);
    void RemoveAllSettings();
    std::size_t Count() const { return m_Settings.size(); }
    std::vector<std::string> GetAllSettingNames() const;

    // A missing key or a value of another type gives the default.
    bool GetBool(std::string_view key, bool defaultValue = false) const;
    void SetBool(std::string_view key, bool value);
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetString(std::string_view key, std::string value);

    // Any JSON value.
    nlohmann::json GetObject(std::string_view key, nlohmann::json defaultValue = nullptr) const;
    void SetObject(std::string_view key, nlohmann::json value);
    // A record with nlohmann to_json/from_json; the default when absent or not convertible.
    template <class T>
    T GetObject(std::string_view key, T defaultValue) const {
        const nlohmann::json* value = Find(key);
        if (!value) return defaultValue;
        try {
            return value->get<T>();
        } catch (const nlohmann::json::exception& e) {
            Log::Warning("setting '{}' does not read as its record: {}", key, e.what());
            return defaultValue;
        }
    }
    template <class T>
    void SetObject(std::string_view key, const T& value) {
        SetObject(key, nlohmann::json(value));
    }

    // Test seam: called at each stage of Save; returning false stops Save there.
    void SetFaultHook(FaultHook hook) { m_FaultHook = std::move(hook); }

private:
    const nlohmann::json* Find(std::string_view key) const;
    static bool ReadObject(const std::filesystem::path& path, nlohmann::json& out, std::string& reason);
    bool RestoreBackup();
    void MoveAside(const std::string& reason, bool restoredBackup);

    std::filesystem::path m_Path;
    nlohmann::json m_Settings = nlohmann::json::object();
    FaultHook m_FaultHook;
    bool m_SaveBlocked = false;  // an unreadable file could not be moved aside: never write over it
};

}  // namespace fw
