#pragma once
// Every asset name the game builds, relative to the asset root (assets/ in the source tree):
//
//   tables/<name>.txt | .bytes     data tables, text masters and their generated binary form
//   config/<name>.txt | .bytes     configuration
//   layouts/<SceneKind>.txt        level layouts, one JSON record per line
//   scenes/<ScenePath>.json        level scenes
//   ui/forms/<name>                UI forms (the name a form class is registered under)
//   audio/{music,sounds,ui}/<name>.mp3 | .wav
//   prefabs/...                    entities, gun and part models, hero showcases, the showroom
//   textures/..., ui/textures/...  pictures
//
// The builders only fill templates: they neither trim nor check what they are given. The resource
// component refuses names that would leave the asset root.
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class AssetPaths {
public:
    AssetPaths() = delete;

    // Ending pair A: which form a table or configuration asset is in. The data-table component
    // reads a name ending in the binary ending as binary.
    static constexpr std::string_view BinaryEnding = ".bytes";
    static constexpr std::string_view TextEnding = ".txt";
    // Ending pair B: the audio files.
    static constexpr std::string_view Mp3Ending = ".mp3";
    static constexpr std::string_view OtherAudioEnding = ".wav";

    static std::string GetDataTableAsset(std::string_view assetName, bool fromBytes);
    static std::string GetConfigAsset(std::string_view assetName, bool fromBytes);
    // The name of a SceneKind member.
    static std::string GetLevelDataAsset(std::string_view assetName);
    static std::string GetSceneAsset(std::string_view assetName);
    static std::string GetUIFormAsset(std::string_view assetName);
    static std::string GetMusicAsset(std::string_view assetName, bool isMp3);
    static std::string GetSoundAsset(std::string_view assetName, bool isMp3);
    static std::string GetUISoundAsset(std::string_view assetName, bool isMp3);
    // Entity and entity prefab share one template, as do component and gun-show pictures.
    static std::string GetEntityAsset(std::string_view assetName);
    static std::string GetEntityPrefabAsset(std::string_view assetName);
    static std::string GetLevelAsset(std::string_view assetName);
    // A gun's body and a part's model, as the on-demand update names them (their prefabs).
    static std::string GetGunModelAsset(std::string_view assetName);
    static std::string GetGunPartAsset(std::string_view assetName);
    // The models a gun's and a part's prefabs draw.
    static std::string GetGunModelFileAsset(std::string_view assetName);
    static std::string GetGunPartModelFileAsset(std::string_view assetName);
    static std::string GetComponentModelAsset(std::string_view assetName);
    static std::string GetComponentTextureAsset(std::string_view assetName);
    static std::string GetGunShowTextureAsset(std::string_view assetName);
    static std::string GetHeroIconAsset(std::string_view assetName);
    static std::string GetHeroSkinTextureAsset(std::string_view assetName);
    static std::string GetHeroShopModelAsset(std::string_view assetName);
    static std::string GetShowroomAsset();
    static std::string GetResultSceneTextureAsset(std::int32_t index);

    // Where the version check finds this platform's resources on the server.
    enum class Platform {
        OSXEditor,
        OSXPlayer,
        IPhonePlayer,
        WindowsEditor,
        WindowsPlayer,
        Android,
        LinuxEditor,
        LinuxPlayer,
        Other,
    };
    static constexpr std::string_view AppleFolder = "IOS";
    static constexpr std::string_view WindowsAndAndroidFolder = "Android";
    static constexpr std::string_view LinuxFolder = "Linux";
    // The platform this build runs on.
    static Platform RunningPlatform();
    // The server folder of a platform; empty, with an error in the log naming the platform, for
    // one that has no resources.
    static std::string GetPlatformPath(Platform platform);
    static std::string GetPlatformPath() { return GetPlatformPath(RunningPlatform()); }
};

}  // namespace game
