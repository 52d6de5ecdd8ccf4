#pragma once
// A gun body model: one instance per gun, kept by the gun model component and reused by every
// build of that gun. Parts are mounted in its slots; it lays them out (chained parts, the muzzle
// point), and it acts out firing for the menus: the flash with the gun's sound, shell cases and
// rounds thrown out of the action, rounds sliding in during a reload, the blink of the parts the
// player handles. The player's gun in a level is a copy of it (see BattleGunEntity).
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "game/level/GunPartMount.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace eng {
class GameObject;
class ObjectCopyMap;
class Random;
class SceneBuildContext;
class Transform;
}  // namespace eng

namespace game {

class GunComponentEntity;
class GunData;
class MuzzleFlashes;

class NewGunEntity : public eng::Behaviour {
public:
    static constexpr const char* TypeName = "NewGunEntity";
    // Seconds of a shell's flight after its short rise.
    static constexpr float SHELL_FLIGHT_TIME = 0.5f;
    static constexpr float SHELL_RISE_TIME = 0.2f;

    explicit NewGunEntity(eng::GameObject& owner);
    // Fields: object paths "TransformWeaponIK", "TransformFireBullet", "FireBullet",
    // "BulletShellCase", "BulletShellCaseParent", "Trans_Battle", "Trans_Gun", "MuzzleFlashes",
    // "GunAnim"; "m_GunPartObj": slots of {"GunPart", "Parent", "isFirePos", "ConnectIndex"}.
    NewGunEntity(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);
    ~NewGunEntity() override;

    // -1 before the first BindGun.
    int GunId() const { return m_GunId; }
    const GunData* GetGunData() const { return m_GunData; }
    // Binds the gun, forgets the template copies (without destroying them) and hides the templates.
    void BindGun(int gunId);

    eng::Transform* TransformWeaponIK() const;
    eng::Transform* TransformFireBullet() const;
    eng::Transform* FireBullet() const;
    eng::Transform* BulletShellCase() const;
    eng::Transform* BulletShellCaseParent() const;
    eng::Transform* TransBattle() const;
    eng::Transform* TransGun() const;
    // The component on the flash's object; none when the object carries none.
    MuzzleFlashes* GetMuzzleFlashes() const;
    eng::GameObject* MuzzleFlashesObject() const { return m_MuzzleFlashes.Get(); }

    std::vector<GunPartMount>& Slots() { return m_GunPartObj; }
    const std::vector<GunPartMount>& Slots() const { return m_GunPartObj; }
    // None for a kind the bound gun has no slot of (logged when the body lacks a slot the gun names).
    GunPartMount* GetMount(GunPartKind kind);
    // Parks what the slot holds (even the same part; the layout shows it again) and takes the part.
    void MountPart(GunPartKind kind, GunComponentEntity* part);
    // Mounts, lays out and outlines the part alone, turning the refit camera to it.
    void CutComponent(GunPartKind kind, GunComponentEntity* part);
    void AddExtraPart(int componentId, GunComponentEntity* part);
    std::vector<GunComponentEntity*> ExtraParts() const;
    void RefreshLayout();
    GunComponentEntity* GetFirePart();
    void HighlightPart(GunPartKind kind);
    void StopPartHighlights();
    void ResetPose();
    void ResetGunPose();
    void MoveToBattlePose();

    // The shot: pose reset, the flash restarted, the gun's fire sound.
    void PlayFire();
    // A shell case (respectively an unfired round) thrown out to `side` (1 right, -1 left).
    void PlayActionTween(float side);
    void PlayActionReturnTween(float side);
    // `rounds` rounds slide in one after another, `stepTime` apart; the callback runs when the
    // last one is in.
    void PlayReload(int rounds, float stepTime, std::function<void()> callback);
    void ClearShellCases();
    void ClearReloadRounds();
    // Blinks every handled part (magazines, fire-mode switches, bolts).
    void ResetPartsDisplay();
    void FlashIfInteractive(GunComponentEntity* part);

    const std::vector<eng::WeakRef<eng::GameObject>>& ShellCases() const { return m_ShellCases; }
    const std::vector<eng::WeakRef<eng::GameObject>>& EjectedRounds() const { return m_EjectedRounds; }
    const std::vector<eng::WeakRef<eng::GameObject>>& ReloadRounds() const { return m_ReloadRounds; }

    // The stream the shell throws draw from; the engine's "gun" stream by default.
    void SetRandom(eng::Random* random) { m_Random = random; }

    // Another body's fields, slots and mounted parts mapped into a copied tree; unbound.
    void CopyFrom(const NewGunEntity& other, const eng::ObjectCopyMap& map);

    void OnDestroy() override;

private:
    eng::GameObject* TakeShellCase();
    eng::GameObject* TakeEjectedRound();
    eng::GameObject* TakeFlying(std::vector<eng::WeakRef<eng::GameObject>>& list, eng::Transform* templ);
    eng::GameObject* CopyTemplate(eng::Transform* templ);
    void EjectShell(float side, eng::GameObject* object);
    void PrepareReloadRounds(int rounds);
    void AnimateReloadRound(eng::GameObject& round, int index, float stepTime, std::function<void()> callback);
    eng::Random& RandomStream();
    // Back under the showroom's parking parent (when it has loaded), inactive.
    static void Park(GunComponentEntity& part);

    int m_GunId = -1;
    const GunData* m_GunData = nullptr;
    eng::WeakRef<eng::GameObject> m_TransformWeaponIK;
    eng::WeakRef<eng::GameObject> m_TransformFireBullet;
    eng::WeakRef<eng::GameObject> m_FireBullet;
    eng::WeakRef<eng::GameObject> m_BulletShellCase;
    eng::WeakRef<eng::GameObject> m_BulletShellCaseParent;
    eng::WeakRef<eng::GameObject> m_TransBattle;
    eng::WeakRef<eng::GameObject> m_TransGun;
    eng::WeakRef<eng::GameObject> m_MuzzleFlashes;
    eng::WeakRef<eng::GameObject> m_GunAnim;
    std::vector<GunPartMount> m_GunPartObj;
    std::vector<eng::WeakRef<eng::GameObject>> m_ShellCases;
    std::vector<eng::WeakRef<eng::GameObject>> m_EjectedRounds;
    std::vector<eng::WeakRef<eng::GameObject>> m_ReloadRounds;
    std::vector<std::pair<int, eng::WeakRef<GunComponentEntity>>> m_ExtraParts;
    eng::Random* m_Random = nullptr;
};

}  // namespace game
