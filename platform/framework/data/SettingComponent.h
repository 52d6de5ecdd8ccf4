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
// version. Files are written compactly and may hold at most MAX_FILE_BYTES, nested at most
// MAX_NESTING deep: the store copies and writes values recursively, so a deeper file could
// exhaust the stack, and a larger one is no settings file of ours.
//
// Reading, by what is found:
// - no file: a fresh store, or the previous save when a backup is there (a lost file is no first
//   run, and the next save must not replace the good backup with defaults);
// - a file that cannot be opened (no permission, an I/O error): it is not damaged, so it is left
//   where it is; the store starts from defaults and refuses to save over it in this run;
// - a file that is too large, too deep, not JSON or not an object: moved aside to
//   <file>.corrupt-<n> (and logged), never overwritten; the store starts from the previous save
//   (<file>.bak) when that reads, else from defaults. The caller may also find a value inside a
//   read file damaged (SetAsideUnclean): the file then goes the same way.
// A file that did not load cleanly is thus never linked over the backup by a later save.
// Main thread only.
class SettingComponent : public FrameworkComponent {
public:
    using FaultHook = std::function<bool(SettingSaveStage)>;

    static constexpr std::size_t MAX_FILE_BYTES = 8u << 20;
    static constexpr int MAX_NESTING = 64;

    // Where the content in memory came from.
    enum class Source { Defaults, File, Backup };

    // Reads the store from the file and remembers the path for Save. True when the store holds
    // the last save (the file, or the backup of a missing file) or a first run's empty store;
    // false when the file could not be used (see above).
    bool Load(const std::filesystem::path& path);
    // Writes the store to the path given to Load (or SetPath). False, logged, when it could not;
    // LastSaveError then says why, and the next Save tries again.
    bool Save();
    Source ContentSource() const { return m_Source; }
    // Why the file could not be opened at Load; empty when it could (or there was none).
    const std::string& ReadFault() const { return m_ReadFault; }
    const std::string& LastSaveError() const { return m_LastSaveError; }
    // The content read from the file holds a damaged value (the reason says which): the file is
    // moved aside as unreadable and the previous save restored from its backup when that reads;
    // without one, the content read stays in memory for the caller to mend (`withoutBackup` says
    // how, in the one log line). True when the backup was restored. Does nothing (false) unless
    // the content came from the file.
    bool SetAsideUnclean(std::string_view reason, std::string_view withoutBackup = "no backup to restore");
    // With confirmation required (set before Load), a file read at Load becomes the backup of a
    // later save only once the caller has found what it holds sound (ConfirmContent): saves made
    // before that (the launch writes the sound switches) keep the backup there is, so a damaged
    // value found later still finds the last good save behind it.
    void SetConfirmationRequired(bool required) { m_ConfirmationRequired = required; }
    void ConfirmContent() { m_Unconfirmed = false; }
    // Where to save; what is in memory then belongs to no file.
    void SetPath(const std::filesystem::path& path)
    {
        m_Path = path;
        m_Source = Source::Defaults;
        m_Unconfirmed = false;
    }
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
    T GetObject(std::string_view key, T defaultValue) const
    {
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
    void SetObject(std::string_view key, const T& value)
    {
        SetObject(key, nlohmann::json(value));
    }

    // Told the reason when a save fails after a good one (or the run's first save fails), so the
    // player hears of a failing disk once and not at every save.
    void SetSaveFailedHook(std::function<void(const std::string&)> hook) { m_SaveFailedHook = std::move(hook); }

    // Test seam: called at each stage of Save; returning false stops Save there.
    void SetFaultHook(FaultHook hook) { m_FaultHook = std::move(hook); }

private:
    const nlohmann::json* Find(std::string_view key) const;
    bool RestoreBackup();
    void MoveAside(const std::string& reason, std::string_view fallback);

    std::filesystem::path m_Path;
    nlohmann::json m_Settings = nlohmann::json::object();
    FaultHook m_FaultHook;
    std::function<void(const std::string&)> m_SaveFailedHook;
    Source m_Source = Source::Defaults;
    bool m_ConfirmationRequired = false;
    bool m_Unconfirmed = false;
    std::string m_ReadFault;
    std::string m_LastSaveError;
    // The file could not be opened, or could not be moved aside: never write over it.
    bool m_SaveBlocked = false;
};

}  // namespace fw
