#pragma once
// The data tables the preload reads, one per row class. Each name is the row class's name without
// its "DR", so the table loader finds the row class from it; the three audio names are also the
// names of the sound groups.
#include <array>
#include <string_view>

namespace game {

class PreloadAssetList {
public:
    PreloadAssetList() = delete;

    static constexpr std::array<std::string_view, 21> TableNames = {
        "Component",   "Entity",         "Gun",          "GunShop", "Hero",   "HitObs",    "Level",
        "LevelReward", "LevelUnlockBox", "Localization", "Mission", "Music",  "OnlineBox", "PurchaseShop",
        "Scene",       "SignIn",         "Sound",        "Target",  "TryGun", "UIForm",    "UISound",
    };

    // The table whose load also fills the localization dictionary.
    static constexpr std::string_view LocalizationTableName = "Localization";
};

}  // namespace game
