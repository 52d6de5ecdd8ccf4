#include "platform/framework/data/SettingComponent.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

namespace fw {
namespace fs = std::filesystem;
namespace {

std::string ErrnoText() { return std::strerror(errno); }

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path out = path;
    out += std::string(suffix);
    return out;
}

// Writes the whole text and syncs it to the disk before returning.
bool WriteSynced(const fs::path& path, std::string_view text, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = ErrnoText();
        return false;
    }
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = ErrnoText();
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        error = ErrnoText();
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        error = ErrnoText();
        return false;
    }
    return true;
}

// So the rename itself survives a power cut.
void SyncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool ReadAll(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return false;
    out = std::move(buffer).str();
    return true;
}

// The previous file becomes <file>.bak: a hard link where the file system has them (no copy, and
// the old content stays whole whatever happens next), else a synced copy.
bool KeepBackup(const fs::path& path, std::string& error) {
    const fs::path backup = WithSuffix(path, ".bak");
    if (::unlink(backup.c_str()) != 0 && errno != ENOENT) {
        error = ErrnoText();
        return false;
    }
    if (::link(path.c_str(), backup.c_str()) == 0) return true;
    std::string old;
    if (!ReadAll(path, old)) {
        error = "cannot read the previous file";
        return false;
    }
    return WriteSynced(backup, old, error);
}

}  // namespace

bool SettingComponent::Load(const fs::path& path) {
    m_Path = path;
    m_Settings = nlohmann::json::object();
    m_SaveBlocked = false;

    std::error_code ec;
    const fs::path temp = WithSuffix(path, ".tmp");
    if (fs::exists(temp, ec)) {
        // Left by a save that never reached its rename; the file itself is the last whole version.
        Log::Warning("settings: discarding unfinished save {}", temp.string());
        fs::remove(temp, ec);
    }
    if (!fs::exists(path, ec)) {
        if (ec) {
            MoveAside(ec.message(), false);
            return false;
        }
        return true;  // first run
    }
    std::string reason;
    if (!ReadObject(path, m_Settings, reason)) {
        m_Settings = nlohmann::json::object();
        MoveAside(reason, RestoreBackup());
        return false;
    }
    return true;
}

bool SettingComponent::ReadObject(const fs::path& path, nlohmann::json& out, std::string& reason) {
    std::string text;
    if (!ReadAll(path, text)) {
        reason = "cannot read it";
        return false;
    }
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        reason = parsed.is_discarded() ? "not valid JSON" : "not a JSON object";
        return false;
    }
    out = std::move(parsed);
    return true;
}

// The previous save is the player's last good progress: better than starting from nothing.
bool SettingComponent::RestoreBackup() {
    std::error_code ec;
    const fs::path backup = WithSuffix(m_Path, ".bak");
    if (!fs::exists(backup, ec)) return false;
    std::string reason;
    nlohmann::json restored;
    if (!ReadObject(backup, restored, reason)) return false;
    m_Settings = std::move(restored);
    return true;
}

void SettingComponent::MoveAside(const std::string& reason, bool restoredBackup) {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        const fs::path aside = WithSuffix(m_Path, ".corrupt-" + std::to_string(n));
        if (fs::exists(aside, ec)) continue;
        fs::rename(m_Path, aside, ec);
        if (!ec) {
            Log::Error("settings file {} is unreadable ({}); kept as {}, {}", m_Path.string(), reason,
                       aside.string(), restoredBackup ? "the previous save restored from its backup" : "using defaults");
            return;
        }
        break;
    }
    m_SaveBlocked = true;
    Log::Error("settings file {} is unreadable ({}) and cannot be moved aside ({}); {} and not saving",
               m_Path.string(), reason, ec.message(),
               restoredBackup ? "the previous save restored from its backup" : "using defaults");
}

bool SettingComponent::Save() {
    if (m_Path.empty()) {
        Log::Error("settings: save without a file");
        return false;
    }
    if (m_SaveBlocked) {
        Log::Error("settings: not saving over the unreadable {}", m_Path.string());
        return false;
    }
    std::error_code ec;
    const fs::path dir = m_Path.parent_path();
    if (!dir.empty()) fs::create_directories(dir, ec);

    std::string text;
    try {
        text = m_Settings.dump(2);
    } catch (const nlohmann::json::type_error& e) {
        // A text value that is not UTF-8 must not cost every other setting its save.
        Log::Warning("settings: a text is not UTF-8 ({}); its bad bytes are saved as U+FFFD", e.what());
        text = m_Settings.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    text += '\n';
    const fs::path temp = WithSuffix(m_Path, ".tmp");
    std::string error;
    if (!WriteSynced(temp, text, error)) {
        Log::Error("settings: cannot write {}: {}", temp.string(), error);
        fs::remove(temp, ec);
        return false;
    }
    if (m_FaultHook && !m_FaultHook(SettingSaveStage::TempWritten)) return false;

    if (fs::exists(m_Path, ec) && !KeepBackup(m_Path, error)) {
        // The save still goes ahead: losing the backup is better than losing the progress.
        Log::Warning("settings: cannot keep a backup of {}: {}", m_Path.string(), error);
    }
    if (m_FaultHook && !m_FaultHook(SettingSaveStage::BackupKept)) return false;

    if (::rename(temp.c_str(), m_Path.c_str()) != 0) {
        Log::Error("settings: cannot replace {}: {}", m_Path.string(), ErrnoText());
        fs::remove(temp, ec);
        return false;
    }
    SyncDirectory(dir);
    return true;
}

const nlohmann::json* SettingComponent::Find(std::string_view key) const {
    auto it = m_Settings.find(std::string(key));
    return it == m_Settings.end() ? nullptr : &*it;
}

bool SettingComponent::HasSetting(std::string_view key) const { return Find(key) != nullptr; }

bool SettingComponent::RemoveSetting(std::string_view key) { return m_Settings.erase(std::string(key)) > 0; }

void SettingComponent::RemoveAllSettings() { m_Settings = nlohmann::json::object(); }

std::vector<std::string> SettingComponent::GetAllSettingNames() const {
    std::vector<std::string> names;
    names.reserve(m_Settings.size());
    for (auto it = m_Settings.begin(); it != m_Settings.end(); ++it) names.push_back(it.key());
    return names;
}

bool SettingComponent::GetBool(std::string_view key, bool defaultValue) const {
    const nlohmann::json* value = Find(key);
    return value && value->is_boolean() ? value->get<bool>() : defaultValue;
}

void SettingComponent::SetBool(std::string_view key, bool value) { m_Settings[std::string(key)] = value; }

int SettingComponent::GetInt(std::string_view key, int defaultValue) const {
    const nlohmann::json* value = Find(key);
    if (!value || !value->is_number()) return defaultValue;
    if (value->is_number_float()) {
        const double d = value->get<double>();
        if (!std::isfinite(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) {
            return defaultValue;
        }
        return static_cast<int>(d);
    }
    if (value->is_number_unsigned()) {
        const auto u = value->get<std::uint64_t>();
        return u > static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? defaultValue : static_cast<int>(u);
    }
    const auto i = value->get<std::int64_t>();
    return i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max() ? defaultValue
                                                                                       : static_cast<int>(i);
}

void SettingComponent::SetInt(std::string_view key, int value) { m_Settings[std::string(key)] = value; }

float SettingComponent::GetFloat(std::string_view key, float defaultValue) const {
    const nlohmann::json* value = Find(key);
    return value && value->is_number() ? value->get<float>() : defaultValue;
}

void SettingComponent::SetFloat(std::string_view key, float value) { m_Settings[std::string(key)] = value; }

std::string SettingComponent::GetString(std::string_view key, std::string_view defaultValue) const {
    const nlohmann::json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(defaultValue);
}

void SettingComponent::SetString(std::string_view key, std::string value) {
    m_Settings[std::string(key)] = std::move(value);
}

nlohmann::json SettingComponent::GetObject(std::string_view key, nlohmann::json defaultValue) const {
    const nlohmann::json* value = Find(key);
    return value ? *value : defaultValue;
}

void SettingComponent::SetObject(std::string_view key, nlohmann::json value) {
    m_Settings[std::string(key)] = std::move(value);
}

}  // namespace fw
