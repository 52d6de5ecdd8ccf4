/*
 * Keeps named settings as one JSON object in memory and reads and writes it as a whole file. Load
 * takes the file, else its .bak, else an empty object, and renames a damaged file to .corrupt-N so
 * that a later save does not overwrite it. Save writes and syncs a .tmp, keeps the old file as
 * .bak, then renames the .tmp over the file, which stays in place until that last step.
 * m_SaveBlocked makes Save refuse when the file could not be read or moved aside. Getters and
 * setters touch memory only.
 */
#include "platform/framework/data/SettingComponent.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include "platform/engine/JsonText.h"

namespace fw {
namespace fs = std::filesystem;
namespace {

// Reads errno, so it has to run before close or any other call that may change it.
std::string ErrnoText() { return std::strerror(errno); }

// Appends to the whole name instead of replacing the extension: "settings.json" with ".bak"
// becomes "settings.json.bak".
fs::path WithSuffix(const fs::path& path, std::string_view suffix)
{
    fs::path out = path;
    out += std::string(suffix);
    return out;
}

// Writes the whole text and syncs it to the disk before returning.
bool WriteSynced(const fs::path& path, std::string_view text, std::string& error)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = ErrnoText();
        return false;
    }
    std::size_t done = 0;
    // write may take fewer bytes than asked: if it takes 60 of 100, the next pass goes on from
    // byte 60.
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            // A signal came before anything was written, so the same piece is tried again.
            if (errno == EINTR) continue;
            error = ErrnoText();
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // Without this the later rename could reach the disk before the content does, and a power cut
    // would leave the file's name on incomplete data.
    if (::fsync(fd) != 0) {
        error = ErrnoText();
        ::close(fd);
        return false;
    }
    // close can still report a failed write, so its result counts. The descriptor is not closed a
    // second time.
    if (::close(fd) != 0) {
        error = ErrnoText();
        return false;
    }
    return true;
}

// So the rename itself survives a power cut.
void SyncDirectory(const fs::path& dir)
{
    // A bare file name has an empty parent path, which stands for the current folder. Failures are
    // ignored, as the rename has already happened.
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The cases lead Load different ways: Missing may fall back to the backup and leaves saving
// allowed, CannotOpen blocks saving, and TooLarge is handled like damaged content.
enum class ReadStatus { Ok, Missing, CannotOpen, TooLarge };

// The whole file, at most SettingComponent::MAX_FILE_BYTES of it. A path through a file (the
// data folder is one) is as missing as no file at all.
ReadStatus ReadFile(const fs::path& path, std::string& out, std::string& error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return ReadStatus::Missing;
        error = ErrnoText();
        return ReadStatus::CannotOpen;
    }
    struct stat info {};
    // Opening a folder for reading succeeds, so the type is tested here. info starts zeroed, so
    // after a failed fstat the folder test is false and errno supplies the text.
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? "it is a folder" : ErrnoText();
        ::close(fd);
        return ReadStatus::CannotOpen;
    }
    constexpr std::size_t cap = SettingComponent::MAX_FILE_BYTES;
    // Refuses an oversized file before reading any of it; one of exactly the cap passes.
    if (info.st_size > static_cast<off_t>(cap)) {
        ::close(fd);
        return ReadStatus::TooLarge;
    }
    std::string text;
    char chunk[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = ErrnoText();
            ::close(fd);
            return ReadStatus::CannotOpen;
        }
        if (n == 0) break;
        text.append(chunk, static_cast<std::size_t>(n));
        if (text.size() > cap) {  // grew while we read it
            ::close(fd);
            return ReadStatus::TooLarge;
        }
    }
    ::close(fd);
    // out is set only here, so a caller is not handed part of a file.
    out = std::move(text);
    return ReadStatus::Ok;
}

bool ParseObject(const std::string& text, nlohmann::json& out, std::string& reason)
{
    // Checked on the raw text, so that too deep a document is refused before the parser builds it.
    if (!eng::JsonText::NestingWithin(text, SettingComponent::MAX_NESTING)) {
        reason = fmt::format("nested deeper than {} levels", SettingComponent::MAX_NESTING);
        return false;
    }
    // With exceptions turned off, parse returns a discarded value for bad JSON, which the next
    // test catches.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        reason = parsed.is_discarded() ? "not valid JSON" : "not a JSON object";
        return false;
    }
    out = std::move(parsed);
    return true;
}

std::string TooLargeText() { return fmt::format("larger than {} bytes", SettingComponent::MAX_FILE_BYTES); }

constexpr std::string_view RESTORED = "the previous save restored from its backup";
constexpr std::string_view DEFAULTS = "using defaults";

// The previous file becomes <file>.bak: a hard link where the file system has them (no copy, and
// the old content stays whole whatever happens next), else a synced copy.
bool KeepBackup(const fs::path& path, std::string& error)
{
    const fs::path backup = WithSuffix(path, ".bak");
    // link fails when its target exists, so the older backup goes first. ENOENT only means there
    // was none.
    if (::unlink(backup.c_str()) != 0 && errno != ENOENT) {
        error = ErrnoText();
        return false;
    }
    // Both names now share one file. The rename in Save then gives the main name to the new file,
    // and .bak keeps the old content.
    if (::link(path.c_str(), backup.c_str()) == 0) return true;
    std::string old;
    std::string readError;
    if (ReadFile(path, old, readError) != ReadStatus::Ok) {
        error = "cannot read the previous file";
        return false;
    }
    return WriteSynced(backup, old, error);
}

}  // namespace

// Returns true when the file was read or was missing, even if the backup stood in for it, and
// false when it was there but could not be used. In each case m_Settings ends up as a JSON object.
bool SettingComponent::Load(const fs::path& path)
{
    // A repeated Load starts afresh, so a save block or read fault from an earlier one does not
    // carry over.
    m_Path = path;
    m_Settings = nlohmann::json::object();
    m_Source = Source::Defaults;
    m_Unconfirmed = false;
    m_ReadFault.clear();
    m_LastSaveError.clear();
    m_SaveBlocked = false;

    std::error_code ec;
    const fs::path temp = WithSuffix(path, ".tmp");
    if (fs::exists(temp, ec)) {
        // Left by a save that never reached its rename; the file itself is the last whole version.
        Log::Warning("settings: discarding unfinished save {}", temp.string());
        fs::remove(temp, ec);
    }
    std::string text;
    std::string reason;
    switch (ReadFile(path, text, reason)) {
    case ReadStatus::Missing:
        if (RestoreBackup()) {
            Log::Warning("settings file {} is missing; {} {}", path.string(), RESTORED,
                         WithSuffix(path, ".bak").string());
        }
        return true;  // a first run when there is no backup either
    case ReadStatus::CannotOpen:
        // The content may well be whole, so the file is not moved aside and the backup is not
        // tried; the block keeps Save from replacing it.
        m_ReadFault = reason;
        m_SaveBlocked = true;
        Log::Error(
            "settings file {} cannot be read ({}); it is left as it is, the game starts from defaults "
            "and does not save over it in this run",
            path.string(), reason);
        return false;
    case ReadStatus::TooLarge: reason = TooLargeText(); break;
    case ReadStatus::Ok:
        if (ParseObject(text, m_Settings, reason)) {
            m_Source = Source::File;
            // While this is set, Save does not replace the .bak with the file read here.
            m_Unconfirmed = m_ConfirmationRequired;
            return true;
        }
        break;
    }
    m_Settings = nlohmann::json::object();
    // Done before MoveAside so that its log line can say what the game goes on with.
    const bool restored = RestoreBackup();
    MoveAside(reason, restored ? RESTORED : DEFAULTS);
    return false;
}

// The previous save is the player's last good progress: better than starting from nothing.
bool SettingComponent::RestoreBackup()
{
    std::string text;
    std::string reason;
    nlohmann::json restored;
    // The members change only after both the read and the parse succeed, so a false return leaves
    // settings and source as they were.
    if (ReadFile(WithSuffix(m_Path, ".bak"), text, reason) != ReadStatus::Ok) return false;
    if (!ParseObject(text, restored, reason)) return false;
    m_Settings = std::move(restored);
    m_Source = Source::Backup;
    return true;
}

// Gives up a file that parsed but that the caller rejects. The backup's settings take over;
// without a usable backup the values already read are put back and the source becomes Defaults.
// The file is moved aside either way. The result is true only if the backup was used, and a second
// call does nothing because the source is no longer File.
bool SettingComponent::SetAsideUnclean(std::string_view reason, std::string_view withoutBackup)
{
    if (m_Source != Source::File) return false;
    m_Unconfirmed = false;
    nlohmann::json read = std::move(m_Settings);
    m_Settings = nlohmann::json::object();
    const bool restored = RestoreBackup();
    if (!restored) {
        m_Settings = std::move(read);
        m_Source = Source::Defaults;
    }
    MoveAside(std::string(reason), restored ? RESTORED : withoutBackup);
    return restored;
}

void SettingComponent::MoveAside(const std::string& reason, std::string_view fallback)
{
    std::error_code ec;
    // Looks for the first free number: with .corrupt-1 and .corrupt-2 present the file becomes
    // .corrupt-3, so earlier ones are kept. A failed rename ends the search.
    for (int n = 1; n < 10000; ++n) {
        const fs::path aside = WithSuffix(m_Path, ".corrupt-" + std::to_string(n));
        if (fs::exists(aside, ec)) continue;
        fs::rename(m_Path, aside, ec);
        if (!ec) {
            Log::Error("settings file {} is unreadable ({}); kept as {}, {}", m_Path.string(), reason, aside.string(),
                       fallback);
            return;
        }
        break;
    }
    // The unreadable file still has its name, so saving is blocked to keep it from being
    // overwritten.
    m_SaveBlocked = true;
    Log::Error("settings file {} is unreadable ({}) and cannot be moved aside ({}); {} and not saving", m_Path.string(),
               reason, ec.message(), fallback);
}

bool SettingComponent::Save()
{
    auto fail = [this](std::string error) {
        Log::Error("settings: {}", error);
        // An empty m_LastSaveError means no save has failed since the last success or Load. Of
        // three failures in a row all are logged, but only the first calls the hook.
        const bool firstOfItsKind = m_LastSaveError.empty();
        m_LastSaveError = std::move(error);
        if (firstOfItsKind && m_SaveFailedHook) m_SaveFailedHook(m_LastSaveError);
        return false;
    };
    if (m_Path.empty()) return fail("save without a file");
    if (m_SaveBlocked) {
        return fail(m_ReadFault.empty() ? fmt::format("not saving over the unreadable {}", m_Path.string())
                                        : fmt::format("not saving over {}, which could not be read ({})",
                                                      m_Path.string(), m_ReadFault));
    }
    std::error_code ec;
    const fs::path dir = m_Path.parent_path();
    // An error here is not reported: opening the .tmp below then fails and says why.
    if (!dir.empty()) fs::create_directories(dir, ec);

    // Compact: an indented file grows with the square of its nesting.
    std::string text;
    try {
        text = m_Settings.dump();
    } catch (const nlohmann::json::type_error& e) {
        // A text value that is not UTF-8 must not cost every other setting its save.
        Log::Warning("settings: a text is not UTF-8 ({}); its bad bytes are saved as U+FFFD", e.what());
        // An indent of -1 keeps the output compact, as in the plain dump above.
        text = m_Settings.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    text += '\n';
    // What we could not read back next time is no save.
    if (text.size() > MAX_FILE_BYTES) {
        return fail(fmt::format("the settings take {} bytes, more than a settings file may hold ({})", text.size(),
                                MAX_FILE_BYTES));
    }
    if (!eng::JsonText::NestingWithin(text, MAX_NESTING)) {
        return fail(fmt::format("the settings nest deeper than {} levels", MAX_NESTING));
    }
    const fs::path temp = WithSuffix(m_Path, ".tmp");
    std::string error;
    // The settings file has not been touched yet, so a full disk costs only this save.
    if (!WriteSynced(temp, text, error)) {
        fs::remove(temp, ec);
        return fail(fmt::format("cannot write {}: {}", temp.string(), error));
    }
    // A hook that answers false ends the save right here: the .tmp stays on disk, nothing is
    // logged and m_LastSaveError keeps its value. The next Load discards the .tmp.
    if (m_FaultHook && !m_FaultHook(SettingSaveStage::TempWritten)) return false;

    // Runs once the new text is safely on disk and before the rename takes the old file's name
    // away. On a first save there is nothing to keep.
    if (!m_Unconfirmed && fs::exists(m_Path, ec) && !KeepBackup(m_Path, error)) {
        // The save still goes ahead: losing the backup is better than losing the progress.
        Log::Warning("settings: cannot keep a backup of {}: {}", m_Path.string(), error);
    }
    if (m_FaultHook && !m_FaultHook(SettingSaveStage::BackupKept)) return false;

    // The .tmp lies in the same folder, so the rename stays within one file system and swaps the
    // file in one step.
    if (::rename(temp.c_str(), m_Path.c_str()) != 0) {
        const std::string why = ErrnoText();
        fs::remove(temp, ec);
        return fail(fmt::format("cannot replace {}: {}", m_Path.string(), why));
    }
    SyncDirectory(dir);
    // Also lets the next failure call the hook again.
    m_LastSaveError.clear();
    return true;
}

// The pointer leads into m_Settings, so use it before the setting is removed or the object
// replaced.
const nlohmann::json* SettingComponent::Find(std::string_view key) const
{
    auto it = m_Settings.find(std::string(key));
    return it == m_Settings.end() ? nullptr : &*it;
}

bool SettingComponent::HasSetting(std::string_view key) const { return Find(key) != nullptr; }

bool SettingComponent::RemoveSetting(std::string_view key) { return m_Settings.erase(std::string(key)) > 0; }

// The file on disk keeps the old values until the next Save.
void SettingComponent::RemoveAllSettings() { m_Settings = nlohmann::json::object(); }

// nlohmann::json keeps its keys sorted, so the names come in that order, not in the order they
// were set.
std::vector<std::string> SettingComponent::GetAllSettingNames() const
{
    std::vector<std::string> names;
    names.reserve(m_Settings.size());
    for (auto it = m_Settings.begin(); it != m_Settings.end(); ++it) names.push_back(it.key());
    return names;
}

// There is no conversion: a stored 1 or "true" is not a boolean and gives the default.
bool SettingComponent::GetBool(std::string_view key, bool defaultValue) const
{
    const nlohmann::json* value = Find(key);
    return value && value->is_boolean() ? value->get<bool>() : defaultValue;
}

// operator[] adds a missing key and otherwise replaces the value whatever its type; the other
// setters work the same way.
void SettingComponent::SetBool(std::string_view key, bool value) { m_Settings[std::string(key)] = value; }

// Accepts any JSON number whose value fits an int and gives the default for the rest, without
// clamping.
int SettingComponent::GetInt(std::string_view key, int defaultValue) const
{
    const nlohmann::json* value = Find(key);
    if (!value || !value->is_number()) return defaultValue;
    if (value->is_number_float()) {
        const double d = value->get<double>();
        // Tested as a double, because casting one outside the int range is undefined. Inside it
        // the fraction is cut toward zero: 3.9 gives 3 and -3.9 gives -3.
        if (!std::isfinite(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) {
            return defaultValue;
        }
        return static_cast<int>(d);
    }
    if (value->is_number_unsigned()) {
        // The parser stores non-negative integers as unsigned. Read at 64 bits, 3000000000 is seen
        // to be too large instead of wrapping to a negative int.
        const auto u = value->get<std::uint64_t>();
        return u > static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? defaultValue : static_cast<int>(u);
    }
    const auto i = value->get<std::int64_t>();
    return i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max() ? defaultValue
                                                                                      : static_cast<int>(i);
}

void SettingComponent::SetInt(std::string_view key, int value) { m_Settings[std::string(key)] = value; }

// Whole numbers count too, so a stored 3 gives 3.0.
float SettingComponent::GetFloat(std::string_view key, float defaultValue) const
{
    const nlohmann::json* value = Find(key);
    return value && value->is_number() ? value->get<float>() : defaultValue;
}

// The float is stored as a double and reads back unchanged. dump writes NaN or infinity as null,
// for which GetFloat gives its default after a reload.
void SettingComponent::SetFloat(std::string_view key, float value) { m_Settings[std::string(key)] = value; }

std::string SettingComponent::GetString(std::string_view key, std::string_view defaultValue) const
{
    const nlohmann::json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(defaultValue);
}

void SettingComponent::SetString(std::string_view key, std::string value)
{
    m_Settings[std::string(key)] = std::move(value);
}

// Returns a copy and, unlike the typed getters, checks no type: a stored number or null comes back
// as it is, and the default serves only a missing key.
nlohmann::json SettingComponent::GetObject(std::string_view key, nlohmann::json defaultValue) const
{
    const nlohmann::json* value = Find(key);
    return value ? *value : defaultValue;
}

void SettingComponent::SetObject(std::string_view key, nlohmann::json value)
{
    m_Settings[std::string(key)] = std::move(value);
}

}  // namespace fw
