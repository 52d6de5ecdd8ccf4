#pragma once
// The remote configuration: one JSON object fetched once a run, kept in memory for the rest of
// it and answering typed lookups with a default. It comes from Remote.ConfigUrl of the
// configuration (an http(s) address whose {version} takes the app's version); while that is empty,
// from remote_config.json in the data folder when one is there, read by the same code as an
// answer. An answer is kept only when it is a JSON object of at most 1 MiB nesting at most 64
// deep; anything else is one warning naming its source, and every switch keeps its default.
// Once kept, the three pushed values go to the Android side.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/core/GameDataBase.h"

namespace fw {
class WebRequestSuccessEventArgs;
class WebRequestFailureEventArgs;
}  // namespace fw

namespace game {

class DataServer : public GameDataBase {
public:
    static constexpr const char* CONFIG_URL_KEY = "Remote.ConfigUrl";
    static constexpr std::string_view VERSION_PLACEHOLDER = "{version}";
    static constexpr const char* LOCAL_FILE = "remote_config.json";
    static constexpr std::size_t MAX_BYTES = 1024 * 1024;
    static constexpr int MAX_NESTING = 64;
    // Joins the country code to a key.
    static constexpr std::string_view COUNTRY_SEPARATOR = "|";

    // Reads an answer; true when it was kept. `source` names it in the warning.
    bool Apply(std::string_view bytes, std::string_view source);
    bool HasServerData() const { return m_ServerData.has_value(); }

    // The configured text under the country-prefixed key, else under the key, else the default.
    // A string reads unchanged, any other value as its JSON text (a number in decimal).
    std::string GetServerConfig(std::string_view key, std::string_view defaultVal);
    // Asked of the Android side once a run and kept; empty with ads off.
    std::string GetCountryCode();

    // The address asked, the version filled in; empty when none is configured.
    static std::string ConfigAddress(std::string_view urlTemplate, std::string_view version);

protected:
    void OnLoad() override;

private:
    void OnWebRequestSuccess(const fw::WebRequestSuccessEventArgs& e);
    void OnWebRequestFailure(const fw::WebRequestFailureEventArgs& e);

    std::optional<nlohmann::json> m_ServerData;
    std::optional<std::string> m_CountryCode;
};

}  // namespace game
