/*
 * Turns bare asset names into paths below the asset root by filling one fixed pattern per kind of
 * asset. The public builders are thin: they pick a pattern and hand it to Fill. Tables and
 * configuration pass their ending as the second argument, while the audio builders go through
 * FillAudio, which joins the ending on first. The showroom path is fixed and needs no filling.
 * Apart from the builders, a platform is chosen at compile time and mapped to its resource folder.
 * No state is kept between calls, so they may come in any order.
 */
#include "game/core/AssetPaths.h"

#include "game/core/GameLog.h"

namespace game {

namespace {

// "{0} takes the name and {1} the ending, which brings its own dot: "Guns" in text form gives
// "tables/Guns.txt"."
constexpr std::string_view DataTableTemplate = "tables/{0}{1}";
constexpr std::string_view ConfigTemplate = "config/{0}{1}";
constexpr std::string_view LevelDataTemplate = "layouts/{0}.txt";
constexpr std::string_view SceneTemplate = "scenes/{0}.json";
// No ending is added here, so the path closes with the name exactly as it was given.
constexpr std::string_view UIFormTemplate = "ui/forms/{0}";
// The three audio patterns stop at the name because FillAudio appends the ending.
constexpr std::string_view MusicTemplate = "audio/music/{0}";
constexpr std::string_view SoundTemplate = "audio/sounds/{0}";
constexpr std::string_view UISoundTemplate = "audio/ui/{0}";
constexpr std::string_view EntityTemplate = "prefabs/entities/{0}.json";
constexpr std::string_view LevelTemplate = "prefabs/level/{0}.json";
// A gun's and a part's own prefabs, and the models they draw, are what a download fetches.
constexpr std::string_view GunModelTemplate = "prefabs/entities/{0}.json";
constexpr std::string_view GunPartTemplate = "prefabs/parts/{0}.json";
constexpr std::string_view GunModelFileTemplate = "models/guns/{0}.glb";
constexpr std::string_view GunPartModelFileTemplate = "models/parts/{0}.glb";
// Same pattern as GunPartTemplate, so a component and a gun part of the same name lead to the same
// file.
constexpr std::string_view ComponentModelTemplate = "prefabs/parts/{0}.json";
constexpr std::string_view UITextureTemplate = "ui/textures/{0}.png";
constexpr std::string_view HeroIconTemplate = "ui/heroes/{0}.png";
constexpr std::string_view HeroSkinTemplate = "textures/heroes/{0}.png";
constexpr std::string_view HeroShopModelTemplate = "prefabs/heroes/{0}.json";
constexpr std::string_view ResultSceneTemplate = "ui/result/result_scene_{0}.png";
constexpr std::string_view ShowroomPath = "prefabs/showroom/Showroom.json";

// Replaces each "{0}" and "{1}" of the template. The arguments are copied as they are, so braces
// inside a name are never read as placeholders.
std::string Fill(std::string_view pattern, std::string_view first, std::string_view second = {})
{
    std::string out;
    // Exact or a little too much as long as each placeholder stands at most once in the pattern;
    // with a repeated one the string would simply grow.
    out.reserve(pattern.size() + first.size() + second.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A placeholder is three characters long, and the bound on i + 2 keeps the look ahead
        // inside the pattern. Anything that does not match, such as "{2}" or a lone brace at the
        // end, is copied out unchanged.
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
            (pattern[i + 1] == '0' || pattern[i + 1] == '1')) {
            // When no second argument is given it is empty, so "{1}" would vanish from the result.
            out += pattern[i + 1] == '0' ? first : second;
            // Moves on to the closing brace, and the loop's own increment steps past it. In
            // "tables/{0}{1}" the first placeholder starts at 7, so the next character looked at
            // is the brace at 10.
            i += 2;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// Only the flag decides. The name is not looked at, so one that already ends in ".txt" would get a
// second ending.
std::string_view FormEnding(bool fromBytes) { return fromBytes ? AssetPaths::BinaryEnding : AssetPaths::TextEnding; }

// The audio ending goes onto the template before it is filled.
std::string FillAudio(std::string_view pattern, std::string_view assetName, bool isMp3)
{
    // The pattern is a view of constant text, so it is copied into a string that can grow. For a
    // UI sound that is not mp3, "audio/ui/{0}" becomes "audio/ui/{0}.wav", and the name "click"
    // then gives "audio/ui/click.wav".
    std::string joined(pattern);
    joined += isMp3 ? AssetPaths::Mp3Ending : AssetPaths::OtherAudioEnding;
    return Fill(joined, assetName);
}

std::string_view PlatformName(AssetPaths::Platform platform)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a platform is added. Other and values outside the enumeration end at the return
    // below the switch.
    switch (platform) {
    case AssetPaths::Platform::OSXEditor: return "OSXEditor";
    case AssetPaths::Platform::OSXPlayer: return "OSXPlayer";
    case AssetPaths::Platform::IPhonePlayer: return "IPhonePlayer";
    case AssetPaths::Platform::WindowsEditor: return "WindowsEditor";
    case AssetPaths::Platform::WindowsPlayer: return "WindowsPlayer";
    case AssetPaths::Platform::Android: return "Android";
    case AssetPaths::Platform::LinuxEditor: return "LinuxEditor";
    case AssetPaths::Platform::LinuxPlayer: return "LinuxPlayer";
    case AssetPaths::Platform::Other: break;
    }
    return "Other";
}

}  // namespace

std::string AssetPaths::GetDataTableAsset(std::string_view assetName, bool fromBytes)
{
    return Fill(DataTableTemplate, assetName, FormEnding(fromBytes));
}

std::string AssetPaths::GetConfigAsset(std::string_view assetName, bool fromBytes)
{
    return Fill(ConfigTemplate, assetName, FormEnding(fromBytes));
}

std::string AssetPaths::GetLevelDataAsset(std::string_view assetName) { return Fill(LevelDataTemplate, assetName); }
std::string AssetPaths::GetSceneAsset(std::string_view assetName) { return Fill(SceneTemplate, assetName); }
std::string AssetPaths::GetUIFormAsset(std::string_view assetName) { return Fill(UIFormTemplate, assetName); }

std::string AssetPaths::GetMusicAsset(std::string_view assetName, bool isMp3)
{
    return FillAudio(MusicTemplate, assetName, isMp3);
}

std::string AssetPaths::GetSoundAsset(std::string_view assetName, bool isMp3)
{
    return FillAudio(SoundTemplate, assetName, isMp3);
}

std::string AssetPaths::GetUISoundAsset(std::string_view assetName, bool isMp3)
{
    return FillAudio(UISoundTemplate, assetName, isMp3);
}

std::string AssetPaths::GetEntityAsset(std::string_view assetName) { return Fill(EntityTemplate, assetName); }
std::string AssetPaths::GetEntityPrefabAsset(std::string_view assetName) { return Fill(EntityTemplate, assetName); }
std::string AssetPaths::GetLevelAsset(std::string_view assetName) { return Fill(LevelTemplate, assetName); }
std::string AssetPaths::GetGunModelAsset(std::string_view assetName) { return Fill(GunModelTemplate, assetName); }
std::string AssetPaths::GetGunPartAsset(std::string_view assetName) { return Fill(GunPartTemplate, assetName); }
std::string AssetPaths::GetGunModelFileAsset(std::string_view assetName)
{
    return Fill(GunModelFileTemplate, assetName);
}
std::string AssetPaths::GetGunPartModelFileAsset(std::string_view assetName)
{
    return Fill(GunPartModelFileTemplate, assetName);
}

std::string AssetPaths::GetComponentModelAsset(std::string_view assetName)
{
    return Fill(ComponentModelTemplate, assetName);
}

std::string AssetPaths::GetComponentTextureAsset(std::string_view assetName)
{
    return Fill(UITextureTemplate, assetName);
}

std::string AssetPaths::GetGunShowTextureAsset(std::string_view assetName)
{
    return Fill(UITextureTemplate, assetName);
}

std::string AssetPaths::GetHeroIconAsset(std::string_view assetName) { return Fill(HeroIconTemplate, assetName); }
std::string AssetPaths::GetHeroSkinTextureAsset(std::string_view assetName)
{
    return Fill(HeroSkinTemplate, assetName);
}

std::string AssetPaths::GetHeroShopModelAsset(std::string_view assetName)
{
    return Fill(HeroShopModelTemplate, assetName);
}

std::string AssetPaths::GetShowroomAsset() { return std::string(ShowroomPath); }

std::string AssetPaths::GetResultSceneTextureAsset(std::int32_t index)
{
    // The number is written in plain decimal without padding, so 3 gives
    // "ui/result/result_scene_3.png". The range is not checked, and a negative index keeps its
    // minus sign.
    return Fill(ResultSceneTemplate, std::to_string(index));
}

// The order of the tests matters: Android compilers define __linux__ as well, so testing Linux
// first would report LinuxPlayer there. The editor values are never returned from here.
AssetPaths::Platform AssetPaths::RunningPlatform()
{
#if defined(__ANDROID__)
    return Platform::Android;
#elif defined(__APPLE__)
    // __APPLE__ is defined for iPhone builds too. GetPlatformPath sends OSXPlayer and IPhonePlayer
    // to the same folder, so the path comes out the same.
    return Platform::OSXPlayer;
#elif defined(_WIN32)
    return Platform::WindowsPlayer;
#elif defined(__linux__)
    return Platform::LinuxPlayer;
#else
    return Platform::Other;
#endif
}

std::string AssetPaths::GetPlatformPath(Platform platform)
{
    switch (platform) {
    case Platform::OSXEditor:
    case Platform::OSXPlayer:
    case Platform::IPhonePlayer: return std::string(AppleFolder);
    case Platform::WindowsEditor:
    case Platform::WindowsPlayer:
    case Platform::Android: return std::string(WindowsAndAndroidFolder);
    // The desktop build here runs on Linux, so it has a resource folder of its own.
    case Platform::LinuxEditor:
    case Platform::LinuxPlayer: return std::string(LinuxFolder);
    case Platform::Other: break;
    }
    // Reached by Other and by values outside the enumeration. Callers must be ready for the empty
    // string, since joining it into a longer path would silently drop the folder.
    GameLog::LogError("Platform '{}' is not supported: it has no resource folder.", PlatformName(platform));
    return {};
}

}  // namespace game
