/*
 * Fetches the remote settings and answers lookups from the kept JSON object. OnLoad clears the old
 * state, then either reads the local file at once or starts a web request whose result arrives
 * later through the two event handlers. Both the file and a successful answer go to Apply, the
 * only place that stores an object. Until one is stored, GetServerConfig returns the caller's
 * default.
 */
#include "game/services/DataServer.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/services/NativeBridge.h"
#include "game/services/PlatformServices.h"
#include "platform/android/Bridge.h"
#include "platform/engine/JsonText.h"
#include "platform/framework/base/BaseComponent.h"
#include "platform/framework/data/ConfigComponent.h"
#include "platform/framework/net/WebRequestComponent.h"
#include "platform/framework/net/WebRequestFailureEventArgs.h"
#include "platform/framework/net/WebRequestSuccessEventArgs.h"

namespace game {

// Only the first placeholder is replaced: "cfg-{version}.json" with "1.2" gives "cfg-1.2.json",
// and a template without one comes back unchanged.
std::string DataServer::ConfigAddress(std::string_view urlTemplate, std::string_view version)
{
    std::string address(urlTemplate);
    if (const auto at = address.find(VERSION_PLACEHOLDER); at != std::string::npos)
        address.replace(at, VERSION_PLACEHOLDER.size(), version);
    return address;
}

void DataServer::OnLoad()
{
    GameDataBase::OnLoad();
    m_ServerData.reset();
    m_CountryCode.reset();
    const fw::ConfigComponent* config = GameManager::Config();
    const std::string url = config != nullptr ? config->GetString(CONFIG_URL_KEY) : std::string();
    if (url.empty()) {
        const std::filesystem::path path = PlatformServices::DataFolder() / LOCAL_FILE;
        // The error_code overloads report a file-system failure through ec instead of throwing; a
        // missing file ends the load without a warning.
        std::error_code ec;
        if (PlatformServices::DataFolder().empty() || !std::filesystem::is_regular_file(path, ec)) return;
        const std::uintmax_t size = std::filesystem::file_size(path, ec);
        // The size is checked first, so an oversized file is not read into memory. Exactly 1048576
        // bytes still pass, and a failed size query takes this branch too.
        if (ec || size > MAX_BYTES) {
            GameLog::LogWarning("DataServer: {} is larger than {} bytes; every switch keeps its default", path.string(),
                                MAX_BYTES);
            return;
        }
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        Apply(bytes.str(), path.string());
        return;
    }
    fw::WebRequestComponent* web = GameManager::WebRequest();
    if (web == nullptr) return;
    // Both handlers are subscribed before the request is added, so its answer cannot come before
    // they listen.
    Subscribe(fw::WebRequestSuccessEventArgs::EventId(), [this](const void*, const fw::EventArgs& e) {
        OnWebRequestSuccess(static_cast<const fw::WebRequestSuccessEventArgs&>(e));
    });
    Subscribe(fw::WebRequestFailureEventArgs::EventId(), [this](const void*, const fw::EventArgs& e) {
        OnWebRequestFailure(static_cast<const fw::WebRequestFailureEventArgs&>(e));
    });
    web->AddWebRequest(ConfigAddress(url, LONGSHOT_VERSION), this);
}

void DataServer::OnWebRequestSuccess(const fw::WebRequestSuccessEventArgs& e)
{
    // The request was added with this as its user data; the pointer match drops the answers to
    // other requests.
    if (e.UserData() != this) return;
    const auto& bytes = e.GetWebResponseBytes();
    Apply(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), e.WebRequestUri());
}

void DataServer::OnWebRequestFailure(const fw::WebRequestFailureEventArgs& e)
{
    if (e.UserData() != this) return;
    GameLog::LogWarning(
        "DataServer: the remote configuration could not be fetched from {}: {}; every switch "
        "keeps its default",
        e.WebRequestUri(), e.ErrorMessage());
}

bool DataServer::Apply(std::string_view bytes, std::string_view source)
{
    const auto refuse = [source](std::string_view why) {
        GameLog::LogWarning(
            "DataServer: the remote configuration from {} is not used ({}); every switch keeps "
            "its default",
            source, why);
        return false;
    };
    if (bytes.size() > MAX_BYTES) return refuse("larger than 1 MiB");
    std::string error;
    std::optional<nlohmann::json> parsed = eng::JsonText::Parse(bytes, source, MAX_NESTING, error);
    if (!parsed) return refuse(error);
    if (!parsed->is_object()) return refuse("not a JSON object");
    // Reached only when each check has passed, so a refused answer leaves the object kept before
    // it in place. Storing comes before the push, so a lookup made during the push sees the new
    // values.
    m_ServerData = std::move(parsed);
    NativeBridge::PushRemoteValues();
    return true;
}

std::string DataServer::GetCountryCode()
{
    // An empty code also fills the optional, so it is not asked for again until OnLoad resets it.
    if (!m_CountryCode) {
        const fw::BaseComponent* base = GameManager::Base();
        m_CountryCode = base != nullptr && base->IsWithOutAds() ? std::string() : android::Bridge::Get().CountryCode();
    }
    return *m_CountryCode;
}

// With country "DE", the key "gap" is tried as "DE|gap" and then as "gap"; with an empty country
// the first try is "|gap". A stored null counts as found and reads as the text "null", not as the
// default.
std::string DataServer::GetServerConfig(std::string_view key, std::string_view defaultVal)
{
    if (!m_ServerData) return std::string(defaultVal);
    const auto text = [](const nlohmann::json& value) {
        // The replace handler substitutes invalid UTF-8, where the default one would throw.
        return value.is_string() ? value.get<std::string>()
                                 : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    std::string prefixed = GetCountryCode();
    prefixed += COUNTRY_SEPARATOR;
    prefixed += key;
    if (const auto it = m_ServerData->find(prefixed); it != m_ServerData->end()) return text(*it);
    if (const auto it = m_ServerData->find(std::string(key)); it != m_ServerData->end()) return text(*it);
    return std::string(defaultVal);
}

}  // namespace game
