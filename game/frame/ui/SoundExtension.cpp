/*
 * Turns a sound, interface sound or music id into a play call: the id finds its table row, the row
 * gives the asset path and most of the play parameters, and the sound component receives them with
 * the name of one of the three groups. The mute and volume calls find their group by name, so
 * AddSoundGroups has to run before them. A change goes to the live group first and then to the
 * settings store; nothing here reads the stored values back into the groups.
 */
#include "game/frame/ui/SoundExtension.h"

#include <utility>

#include "game/data/tables/DRMusic.h"
#include "game/data/tables/DRSound.h"
#include "game/data/tables/DRUISound.h"
#include "game/core/AssetPaths.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/services/RemoteSwitches.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/data/DataTableComponent.h"
#include "platform/framework/data/SettingComponent.h"
#include "platform/framework/sound/SoundComponent.h"

namespace game {

namespace {

constexpr int kSoundLoadPriority = 30;
constexpr int kMusicLoadPriority = 20;
// Every track plays at this priority, while sounds and interface sounds take theirs from the row.
constexpr int kMusicPriority = 64;

constexpr int kSoundAgents = 16;
constexpr int kUISoundAgents = 8;
constexpr int kMusicAgents = 2;

// The first row of that id, scanning the table in its order; nullptr without a table or a row.
template <class TRow>
const TRow* FindRow(int id)
{
    // Callers cannot tell these nullptr cases apart: with the tables not there yet, their warning
    // still speaks of a missing row.
    const fw::DataTableComponent* tables = GameManager::DataTable();
    if (tables == nullptr) return nullptr;
    const fw::DataTable<TRow>* table = tables->GetDataTable<TRow>();
    if (table == nullptr) return nullptr;
    return table->FindDataRow([id](const TRow& row) { return row.Id() == id; });
}

// For log lines: falls back to the number when ToString gives an empty name, so an id without a
// name can still be traced.
template <class E>
std::string NameOf(E id)
{
    const std::string_view name = ToString(id);
    return name.empty() ? std::to_string(static_cast<int>(id)) : std::string(name);
}

// Replaces the first "{0}", three characters long: "Setting.{0}Muted" with "Music" gives
// "Setting.MusicMuted". A pattern without the mark comes back unchanged.
std::string FillGroup(std::string_view pattern, std::string_view groupName)
{
    std::string key(pattern);
    const std::size_t at = key.find("{0}");
    if (at != std::string::npos) key.replace(at, 3, groupName);
    return key;
}

// The group, or nullptr after a warning for an empty or unknown name.
fw::SoundGroup* FindGroup(const fw::SoundComponent& sound, std::string_view groupName)
{
    if (groupName.empty()) {
        GameLog::LogWarning("sound group name is empty");
        return nullptr;
    }
    fw::SoundGroup* group = sound.GetSoundGroup(groupName);
    if (group == nullptr) GameLog::LogWarning("sound group '{}' does not exist", groupName);
    return group;
}

// Runs the write and saves at once, so every change is a save of its own. Callers have already
// changed the live group by then; without a store that change still holds for the running game.
void StoreSetting(const auto& write)
{
    fw::SettingComponent* settings = GameManager::Setting();
    if (settings == nullptr) {
        GameLog::LogWarning("no settings store: the sound group change is not kept");
        return;
    }
    write(*settings);
    settings->Save();
}

}  // namespace

std::string SoundExtension::MuteKey(std::string_view groupName) { return FillGroup(MUTE_KEY_TEMPLATE, groupName); }

std::string SoundExtension::VolumeKey(std::string_view groupName) { return FillGroup(VOLUME_KEY_TEMPLATE, groupName); }

void SoundExtension::AddSoundGroups(fw::SoundComponent& sound)
{
    sound.AddSoundGroup({.Name = MUSIC_GROUP, .AgentCount = kMusicAgents});
    sound.AddSoundGroup({.Name = SOUND_GROUP, .AgentCount = kSoundAgents});
    sound.AddSoundGroup({.Name = UI_SOUND_GROUP, .AgentCount = kUISoundAgents});
}

std::optional<int> SoundExtension::PlaySound(fw::SoundComponent& sound, SoundId id, eng::GameObject* bindingEntity,
                                             std::any userData)
{
    return PlayInLevel(sound, id, std::nullopt, bindingEntity, std::move(userData));
}

std::optional<int> SoundExtension::PlaySound(fw::SoundComponent& sound, int id, eng::GameObject* bindingEntity,
                                             std::any userData)
{
    // The cast checks nothing: a number without a row ends in the warning of PlayInLevel, and the
    // number of None plays nothing without a log.
    return PlayInLevel(sound, static_cast<SoundId>(id), std::nullopt, bindingEntity, std::move(userData));
}

std::optional<int> SoundExtension::PlaySoundWithPitch(fw::SoundComponent& sound, SoundId id, float pitch,
                                                      eng::GameObject* bindingEntity, std::any userData)
{
    return PlayInLevel(sound, id, pitch, bindingEntity, std::move(userData));
}

std::optional<int> SoundExtension::PlayInLevel(fw::SoundComponent& sound, SoundId id, std::optional<float> pitch,
                                               eng::GameObject* bindingEntity, std::any userData)
{
    // Asked before the id is looked at, so while the switch is off even an unknown id logs
    // nothing.
    if (RemoteSwitches::Instance().IsSoundSwitchOff()) return std::nullopt;
    if (id == SoundId::None) return std::nullopt;
    const DRSound* row = FindRow<DRSound>(static_cast<int>(id));
    if (row == nullptr) {
        GameLog::LogWarning("no sound row for sound id {}", NameOf(id));
        return std::nullopt;
    }
    fw::PlaySoundParams params;
    params.Priority = row->Priority();
    params.Loop = row->Loop();
    params.VolumeInSoundGroup = row->Volume();
    params.SpatialBlend = row->SpatialBlend();
    // Without a pitch, as from both PlaySound overloads, the default of PlaySoundParams stays.
    if (pitch) params.Pitch = *pitch;
    // The question goes to the object itself, so its memory must still be valid here: this covers
    // an entity marked as destroyed, not one already freed. The sound then plays unbound instead
    // of being dropped.
    if (bindingEntity != nullptr && bindingEntity->Destroyed()) bindingEntity = nullptr;
    return sound.PlaySound(AssetPaths::GetSoundAsset(row->AssetName(), row->IsMp3()), SOUND_GROUP, kSoundLoadPriority,
                           params, bindingEntity, std::move(userData));
}

std::optional<int> SoundExtension::PlayUISound(fw::SoundComponent& sound, UISoundId id, std::any userData)
{
    if (id == UISoundId::None) return std::nullopt;
    const DRUISound* row = FindRow<DRUISound>(static_cast<int>(id));
    if (row == nullptr) {
        GameLog::LogWarning("no interface sound row for id {}", NameOf(id));
        return std::nullopt;
    }
    fw::PlaySoundParams params;
    params.Priority = row->Priority();
    params.VolumeInSoundGroup = row->Volume();
    // Fixed here rather than read from the row. The serial id is returned but not remembered, so
    // stopping a looping sound would be left to the caller.
    params.Loop = false;
    params.SpatialBlend = 0.0f;
    return sound.PlaySound(AssetPaths::GetUISoundAsset(row->AssetName(), row->IsMp3()), UI_SOUND_GROUP,
                           kSoundLoadPriority, params, nullptr, std::move(userData));
}

std::optional<int> SoundExtension::PlayUISound(fw::SoundComponent& sound, int id, std::any userData)
{
    return PlayUISound(sound, static_cast<UISoundId>(id), std::move(userData));
}

std::optional<int> SoundExtension::PlayMusic(fw::SoundComponent& sound, MusicId id, std::optional<float> volume)
{
    // Comes before the lookup, so an unknown id ends the old track too. It must also precede the
    // new assignment to s_MusicSerialId, or the old track's id would be lost and nothing here
    // could fade it out. Asking for the track already playing starts it again.
    StopMusic(sound);
    const DRMusic* row = FindRow<DRMusic>(static_cast<int>(id));
    if (row == nullptr) {
        GameLog::LogWarning("no music row for music id {}", static_cast<int>(id));
        return std::nullopt;
    }
    fw::PlaySoundParams params;
    params.Priority = kMusicPriority;
    params.Loop = true;
    // A given volume replaces the row's and does not scale it: a row of 0.8 with a volume of 0.5
    // plays at 0.5 within the group.
    params.VolumeInSoundGroup = volume.value_or(row->Volume());
    params.FadeInSeconds = MUSIC_FADE_SECONDS;
    params.SpatialBlend = 0.0f;
    std::any userData;
    // Stays empty when the row's volume is used, so has_value() tells the two cases apart.
    if (volume) userData = *volume;
    const int serialId = sound.PlaySound(AssetPaths::GetMusicAsset(row->AssetName(), row->IsMp3()), MUSIC_GROUP,
                                         kMusicLoadPriority, params, nullptr, std::move(userData));
    s_MusicSerialId = serialId;
    return serialId;
}

std::optional<int> SoundExtension::PlayMusic(fw::SoundComponent& sound, int id, std::optional<float> volume)
{
    return PlayMusic(sound, static_cast<MusicId>(id), volume);
}

void SoundExtension::StopMusic(fw::SoundComponent& sound)
{
    if (!s_MusicSerialId) return;
    sound.StopSound(*s_MusicSerialId, MUSIC_FADE_SECONDS);
    // Forgotten as soon as the fade-out begins, so CurrentMusicSerialId is already empty while the
    // track is still fading, and a second StopMusic does nothing.
    s_MusicSerialId.reset();
}

bool SoundExtension::IsSoundGroupMuted(const fw::SoundComponent& sound, std::string_view groupName)
{
    const fw::SoundGroup* group = FindGroup(sound, groupName);
    return group == nullptr || group->Mute();
}

void SoundExtension::MuteSoundGroup(fw::SoundComponent& sound, std::string_view groupName, bool muted)
{
    fw::SoundGroup* group = FindGroup(sound, groupName);
    // Returning here also keeps keys of unknown groups out of the settings store.
    if (group == nullptr) return;
    group->SetMute(muted);
    // StoreSetting calls the lambda before it returns, so capturing the arguments by reference is
    // enough.
    StoreSetting([&](fw::SettingComponent& settings) { settings.SetBool(MuteKey(groupName), muted); });
}

float SoundExtension::GetSoundGroupVolume(const fw::SoundComponent& sound, std::string_view groupName)
{
    const fw::SoundGroup* group = FindGroup(sound, groupName);
    return group == nullptr ? 0.0f : group->Volume();
}

void SoundExtension::SetSoundGroupVolume(fw::SoundComponent& sound, std::string_view groupName, float volume)
{
    fw::SoundGroup* group = FindGroup(sound, groupName);
    if (group == nullptr) return;
    // No range check is made here: the store gets the volume as passed, not as the group reports
    // it.
    group->SetVolume(volume);
    StoreSetting([&](fw::SettingComponent& settings) { settings.SetFloat(VolumeKey(groupName), volume); });
}

}  // namespace game
