#pragma once
#include <string>

#include "game/data/tables/TextId.h"
#include "platform/framework/localization/LocalizationComponent.h"

namespace game {

// Texts by TextId: the key of id N is the decimal text of N.
class LocalizationExtension {
public:
    LocalizationExtension() = delete;

    static std::string Key(TextId id) { return std::to_string(static_cast<int>(id)); }

    static std::string GetString(const fw::LocalizationComponent& localization, TextId id)
    {
        return localization.GetString(Key(id));
    }
    // Ids computed as integers.
    static std::string GetString(const fw::LocalizationComponent& localization, int id)
    {
        return localization.GetString(std::to_string(id));
    }
    // A text with numbered placeholders, {0} filled by the first argument and so on.
    template <class... Args>
    requires(sizeof...(Args) > 0) static std::string
        GetString(const fw::LocalizationComponent& localization, TextId id, const Args&... args)
    {
        return localization.GetString(Key(id), args...);
    }
};

}  // namespace game
