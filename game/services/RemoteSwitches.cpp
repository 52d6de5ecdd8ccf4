#include "game/services/RemoteSwitches.h"

#include <charconv>
#include <string>

namespace game {

namespace {

bool ParseInt(std::string_view text, int& value)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc{} && result.ptr == end;
}

}  // namespace

int RemoteSwitches::GetInt(std::string_view key, std::string_view defaultValue) const
{
    int fallback = 0;
    ParseInt(defaultValue, fallback);
    if (!m_Lookup) return fallback;
    int value = 0;
    return ParseInt(m_Lookup(key, defaultValue), value) ? value : fallback;
}

bool RemoteSwitches::IsSoundSwitchOff() const { return GetInt(SOUND_SWITCH_KEY, SOUND_SWITCH_DEFAULT) == 0; }

}  // namespace game
