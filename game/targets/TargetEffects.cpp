/*
 * Carries the side effects of an exploding target to the event, sound, target and set-piece
 * systems. The functions are independent, hold no state and can be called in any order. Each looks
 * its system up at the time of the call and does nothing when that system is absent.
 */
#include "game/models/LevelSession.h"
#include "game/targets/LevelScenery.h"
#include "game/targets/SceneSetPieceManager.h"
#include "game/targets/TargetEffects.h"

#include <memory>
#include <typeindex>

#include "game/core/GameManager.h"
#include "game/events/ShowEntityInLevelEventArgs.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataTarget.h"
#include "game/targets/AutoHideParticleEntity.h"
#include "game/targets/EntityShowData.h"
#include "game/targets/TargetableEntity.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/sound/SoundComponent.h"

namespace game::TargetEffects {

void ShowExplosion(const void* sender, EntityTypeId type, const eng::Vec3& position, const eng::Quat& rotation)
{
    if (type == EntityTypeId::None) return;
    fw::EventComponent* events = GameManager::Event();
    if (events == nullptr) return;
    // The effect data is made only once an event component is known to exist, and the shared
    // pointer then moves into the event. SoundId::None leaves the sound to a separate PlaySound
    // call.
    std::shared_ptr<EntityShowData> data(EffectEntityData::Create(type, SoundId::None, position, rotation));
    // The entity type number selects what to show, and the type index names the logic class that
    // is to run it.
    events->Fire(
        sender, ShowEntityInLevelEventArgs::Create(
                    static_cast<int>(type), std::type_index(typeid(AutoHideParticleEntity)), nullptr, std::move(data)));
}

void PlaySound(SoundId id)
{
    if (fw::SoundComponent* sound = GameManager::Sound()) SoundExtension::PlaySound(*sound, id);
}

void BlastFromRow(const TargetableEntity& target)
{
    const TargetInfo* info = target.GetTargetInfo();
    DataTarget* targets = GetDataManager<DataTarget>();
    if (info == nullptr || targets == nullptr) return;
    // Range and damage come from the target's own row, and the target itself is passed along as
    // the source of the blast.
    targets->BlastDamageApply(target, info->ExplosionRange(), info->BlastDamage());
}

void ExcuteScene()
{
    const DataLevel* level = GetDataManager<DataLevel>();
    const LevelSession* session = level != nullptr ? level->CurrentLevel() : nullptr;
    // Without a current level there is no session to look set pieces up by, so the call ends here.
    if (session == nullptr) return;
    if (SceneSetPieceManager* setPieces = LevelScenery::SetPieces(*session)) setPieces->TriggerAll();
}

}  // namespace game::TargetEffects
