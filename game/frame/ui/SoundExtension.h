#pragma once
#include <any>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/tables/MusicId.h"
#include "game/data/tables/SoundId.h"
#include "game/data/tables/UISoundId.h"

namespace eng {
class GameObject;
}

namespace fw {
class SettingComponent;
class SoundComponent;
}  // namespace fw

namespace game {

// The one way the game plays audio: in-level sounds by SoundId, interface sounds by UISoundId and
// music by MusicId, each through its row (DRSound, DRUISound, DRMusic) in the data-table
// component; and the three sound groups' mute switches, kept in the settings store. Remembers one
// thing: the serial id of the music playing. Main thread only.
class SoundExtension {
public:
    static constexpr const char* MUSIC_GROUP = "Music";
    static constexpr const char* SOUND_GROUP = "Sound";
    static constexpr const char* UI_SOUND_GROUP = "UISound";
    // Keys of the groups' mute flags and volumes: "Setting.<group>Muted", "Setting.<group>Volume".
    // The launch reads the mute flags and the settings form writes them, so muting a group and
    // the stored switch are one setting.
    static constexpr const char* MUTE_KEY_TEMPLATE = "Setting.{0}Muted";
    static constexpr const char* VOLUME_KEY_TEMPLATE = "Setting.{0}Volume";
    static constexpr float MUSIC_FADE_SECONDS = 1.0f;

    SoundExtension() = delete;

    // The settings key of a group's mute flag or volume.
    static std::string MuteKey(std::string_view groupName);
    static std::string VolumeKey(std::string_view groupName);
    static std::string MusicMutedKey() { return MuteKey(MUSIC_GROUP); }
    static std::string SoundMutedKey() { return MuteKey(SOUND_GROUP); }
    static std::string UISoundMutedKey() { return MuteKey(UI_SOUND_GROUP); }

    // The three groups the game plays in: music with two slots (one fading out, one fading in),
    // in-level sounds and interface sounds.
    static void AddSoundGroups(fw::SoundComponent& sound);
    // An in-level sound. Nothing plays (empty) while the remote sound switch is off, for None, or
    // for an id without a row (logged). A destroyed entity counts as none.
    static std::optional<int> PlaySound(fw::SoundComponent& sound, SoundId id, eng::GameObject* bindingEntity = nullptr,
                                        std::any userData = {});
    static std::optional<int> PlaySound(fw::SoundComponent& sound, int id, eng::GameObject* bindingEntity = nullptr,
                                        std::any userData = {});
    static std::optional<int> PlaySoundWithPitch(fw::SoundComponent& sound, SoundId id, float pitch,
                                                 eng::GameObject* bindingEntity = nullptr, std::any userData = {});
    // An interface sound, flat and unbound; the remote sound switch does not apply.
    static std::optional<int> PlayUISound(fw::SoundComponent& sound, UISoundId id, std::any userData = {});
    static std::optional<int> PlayUISound(fw::SoundComponent& sound, int id, std::any userData = {});
    // Stops the current music (1 s fade-out) and starts this one looping with a 1 s fade-in, at the
    // given volume or the row's. An id without a row plays nothing and leaves no music remembered.
    static std::optional<int> PlayMusic(fw::SoundComponent& sound, MusicId id,
                                        std::optional<float> volume = std::nullopt);
    static std::optional<int> PlayMusic(fw::SoundComponent& sound, int id, std::optional<float> volume = std::nullopt);
    static void StopMusic(fw::SoundComponent& sound);
    // The serial id of the music playing, if any.
    static std::optional<int> CurrentMusicSerialId() { return s_MusicSerialId; }

    // Unknown or empty group names are logged; they answer muted and volume 0, and change nothing.
    static bool IsSoundGroupMuted(const fw::SoundComponent& sound, std::string_view groupName);
    static void MuteSoundGroup(fw::SoundComponent& sound, std::string_view groupName, bool muted);
    static float GetSoundGroupVolume(const fw::SoundComponent& sound, std::string_view groupName);
    static void SetSoundGroupVolume(fw::SoundComponent& sound, std::string_view groupName, float volume);

private:
    static std::optional<int> PlayInLevel(fw::SoundComponent& sound, SoundId id, std::optional<float> pitch,
                                          eng::GameObject* bindingEntity, std::any userData);

    static inline std::optional<int> s_MusicSerialId;
};

}  // namespace game
