/*
 * Runs one gun model in the scene: its part slots, its layout, and its firing, shell and reload
 * effects. Scene fields or a copy of another gun supply the object references, BindGun ties the
 * model to a gun's data, and MountPart fills the slots. RefreshLayout belongs after a change of
 * parts, since it places them, moves the muzzle point and links connected parts; CutComponent runs
 * it itself. Shell and reload effects use copies of template objects, driven by tweens. Tweens are
 * keyed by transform, so a pose is reset by first killing that transform's tweens.
 */
#include "game/level/NewGunEntity.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/data/tables/DRGun.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/level/GunComponentEntity.h"
#include "game/level/GunModelComponent.h"
#include "game/targets/MuzzleFlashes.h"
#include "game/models/DataInstrumen.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/GunData.h"
#include "game/models/RefitGunInfo.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectCopy.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneBuildContext.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {

constexpr eng::Quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

// The references are weak, so an object that has gone gives null here and callers have to check.
eng::Transform* TransformOf(const eng::WeakRef<eng::GameObject>& ref)
{
    eng::GameObject* go = ref.Get();
    return go != nullptr ? &go->transform() : nullptr;
}

void ResetLocalPose(eng::Transform& t)
{
    t.SetLocalPosition(eng::Vec3(0.0f));
    t.SetLocalRotation(kIdentity);
    t.SetLocalScale(eng::Vec3(1.0f));
}

// A missing key is allowed and gives null. A key that is present but names no object is reported
// through Fail, with the key and the source of the scene data.
eng::GameObject* FindPath(const eng::ComponentFields& f, std::string_view key, const eng::SceneBuildContext& context)
{
    if (!f.Has(key)) return nullptr;
    eng::GameObject* found = context.FindObject(f.Text(key));
    if (found == nullptr) eng::ComponentFields::Fail(key, "names no object of " + context.Source());
    return found;
}

// A local coordinate of an object, tweened alone; the tween ends when the object goes.
tween::Tween AxisTween(tween::TweenManager& tweens, eng::GameObject& object, int axis, float to, float duration)
{
    // The tween may outlive the object, so both callbacks hold a weak reference and look the
    // object up again at each step.
    eng::WeakRef<eng::GameObject> ref(&object);
    // The tween's target is the transform, which is what lets KillTarget on that transform stop
    // it.
    return tweens
        .ToFloat(
            [ref, axis] {
                eng::GameObject* go = ref.Get();
                return go != nullptr ? go->transform().LocalPosition()[axis] : 0.0f;
            },
            [ref, axis](float v) {
                eng::GameObject* go = ref.Get();
                if (go == nullptr || go->Destroyed()) return;
                // The position is read afresh and only one coordinate is changed, so tweens on x,
                // y and z of the same object can run together without overwriting each other.
                eng::Vec3 p = go->transform().LocalPosition();
                p[axis] = v;
                go->transform().SetLocalPosition(p);
            },
            to, duration)
        .SetTarget(&object.transform());
}

}  // namespace

NewGunEntity::NewGunEntity(eng::GameObject& owner) : eng::Behaviour(owner) {}

NewGunEntity::NewGunEntity(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context)
    : eng::Behaviour(owner)
{
    const eng::ComponentFields f(
        fields, {"TransformWeaponIK", "TransformFireBullet", "FireBullet", "BulletShellCase", "BulletShellCaseParent",
                 "Trans_Battle", "Trans_Gun", "MuzzleFlashes", "m_GunPartObj", "GunAnim"});
    m_TransformWeaponIK = FindPath(f, "TransformWeaponIK", context);
    m_TransformFireBullet = FindPath(f, "TransformFireBullet", context);
    m_FireBullet = FindPath(f, "FireBullet", context);
    m_BulletShellCase = FindPath(f, "BulletShellCase", context);
    m_BulletShellCaseParent = FindPath(f, "BulletShellCaseParent", context);
    m_TransBattle = FindPath(f, "Trans_Battle", context);
    m_TransGun = FindPath(f, "Trans_Gun", context);
    m_MuzzleFlashes = FindPath(f, "MuzzleFlashes", context);
    m_GunAnim = FindPath(f, "GunAnim", context);
    // The order of this list matters: a slot's ConnectIndex is a position in it.
    if (const nlohmann::json* slots = f.Raw("m_GunPartObj")) {
        if (!slots->is_array()) eng::ComponentFields::Fail("m_GunPartObj", "is not a list");
        for (const nlohmann::json& s : *slots) {
            const eng::ComponentFields sf(s, {"GunPart", "Parent", "isFirePos", "ConnectIndex"});
            GunPartMount slot;
            slot.GunPart = static_cast<GunPartKind>(sf.Int("GunPart", 0, 0, static_cast<int>(GunPartKind::Bolt)));
            slot.Parent = FindPath(sf, "Parent", context);
            slot.isFirePos = sf.Bool("isFirePos", false);
            // A slot without this field gets -1, which RefreshLayout takes as not connected.
            slot.ConnectIndex = sf.Int("ConnectIndex", -1, -1, 1 << 20);
            m_GunPartObj.push_back(std::move(slot));
        }
    }
}

NewGunEntity::~NewGunEntity() = default;

void NewGunEntity::OnDestroy()
{
    // Only tweens on the gun's own transform are stopped here; those on shells and rounds guard
    // themselves with weak references. The manager itself may be absent.
    if (tween::TweenManager* tweens = tween::TweenManager::Current()) tweens->KillTarget(&transform());
}

// Copies the scene references and the slots, but not the gun id, the gun data or the lists of
// flying copies, so the copy needs its own BindGun.
void NewGunEntity::CopyFrom(const NewGunEntity& other, const eng::ObjectCopyMap& map)
{
    // Each reference goes through the map so that the copy works on its own objects and not on
    // those of the source.
    m_TransformWeaponIK = map.Map(other.m_TransformWeaponIK.Get());
    m_TransformFireBullet = map.Map(other.m_TransformFireBullet.Get());
    m_FireBullet = map.Map(other.m_FireBullet.Get());
    m_BulletShellCase = map.Map(other.m_BulletShellCase.Get());
    m_BulletShellCaseParent = map.Map(other.m_BulletShellCaseParent.Get());
    m_TransBattle = map.Map(other.m_TransBattle.Get());
    m_TransGun = map.Map(other.m_TransGun.Get());
    m_MuzzleFlashes = map.Map(other.m_MuzzleFlashes.Get());
    m_GunAnim = map.Map(other.m_GunAnim.Get());
    m_GunPartObj.clear();
    for (const GunPartMount& slot : other.m_GunPartObj) {
        GunPartMount copy = slot;
        copy.Parent = map.Map(slot.Parent.Get());
        // The slot was copied with the source's mounted part in it. It is emptied until the
        // deferred step below can supply the copy's own part.
        copy.CurCom.Reset();
        m_GunPartObj.push_back(std::move(copy));
    }
    m_ExtraParts.clear();
    // The parts' components of the copy are made after this one.
    map.Later([this, &other, &map] {
        // Slots are paired by index, as both lists were built in the same order. The double bound
        // covers a list whose length has changed by the time this runs.
        for (std::size_t i = 0; i < m_GunPartObj.size() && i < other.m_GunPartObj.size(); ++i)
            m_GunPartObj[i].CurCom = map.MapComponent(other.m_GunPartObj[i].CurCom.Get());
        for (const auto& [id, ref] : other.m_ExtraParts)
            m_ExtraParts.emplace_back(id, eng::WeakRef<GunComponentEntity>(map.MapComponent(ref.Get())));
    });
}

void NewGunEntity::BindGun(int gunId)
{
    m_GunId = gunId;
    const DataInstrumen* catalogue = GetDataManager<DataInstrumen>();
    // Without a catalogue the data stays null. The gun still works then, but GetMount no longer
    // checks which kinds the gun has, and PlayFire makes no sound.
    m_GunData = catalogue != nullptr ? catalogue->GetGunData(gunId) : nullptr;
    m_ShellCases.clear();
    m_EjectedRounds.clear();
    m_ReloadRounds.clear();
    // The round and the shell serve as templates, so they stay hidden; the animations switch on
    // their copies instead.
    if (eng::GameObject* round = m_FireBullet.Get()) round->SetActive(false);
    if (eng::GameObject* shell = m_BulletShellCase.Get()) shell->SetActive(false);
}

eng::Transform* NewGunEntity::TransformWeaponIK() const { return TransformOf(m_TransformWeaponIK); }
eng::Transform* NewGunEntity::TransformFireBullet() const { return TransformOf(m_TransformFireBullet); }
eng::Transform* NewGunEntity::FireBullet() const { return TransformOf(m_FireBullet); }
eng::Transform* NewGunEntity::BulletShellCase() const { return TransformOf(m_BulletShellCase); }
eng::Transform* NewGunEntity::BulletShellCaseParent() const { return TransformOf(m_BulletShellCaseParent); }
eng::Transform* NewGunEntity::TransBattle() const { return TransformOf(m_TransBattle); }
eng::Transform* NewGunEntity::TransGun() const { return TransformOf(m_TransGun); }

MuzzleFlashes* NewGunEntity::GetMuzzleFlashes() const
{
    eng::GameObject* go = m_MuzzleFlashes.Get();
    return go != nullptr ? go->GetComponent<MuzzleFlashes>() : nullptr;
}

// Returns a pointer into the slot list, valid only while that list is unchanged. If two slots
// share a kind, the first one wins.
GunPartMount* NewGunEntity::GetMount(GunPartKind kind)
{
    // A kind outside the gun's refit kinds is an ordinary answer of null. Only a kind the gun
    // should have, but for which the model has no slot, is logged below.
    if (m_GunData != nullptr) {
        const std::vector<GunPartKind>& kinds = m_GunData->GetRefitGunInfo().PartKinds();
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) return nullptr;
    }
    for (GunPartMount& slot : m_GunPartObj)
        if (slot.GunPart == kind) return &slot;
    if (m_GunData != nullptr) GameLog::LogError("gun {} has no slot of kind {}", m_GunId, static_cast<int>(kind));
    return nullptr;
}

// The part is hidden, not destroyed, so it can be mounted again. Without a parking parent it stays
// where it is in the hierarchy, merely inactive.
void NewGunEntity::Park(GunComponentEntity& part)
{
    const GunModelComponent* models = GameManager::GunModel();
    if (eng::Transform* parking = models != nullptr ? models->ParkingParent() : nullptr)
        part.transform().SetParentKeepWorld(parking);
    part.gameObject().SetActive(false);
}

// Passing null empties the slot. If the slot is missing, is of kind Default or has no parent,
// nothing changes and the current part stays mounted.
void NewGunEntity::MountPart(GunPartKind kind, GunComponentEntity* part)
{
    GunPartMount* slot = GetMount(kind);
    if (slot == nullptr || slot->GunPart == GunPartKind::Default) return;
    eng::Transform* parent = slot->ParentTransform();
    if (parent == nullptr) return;
    // The old part must be parked before the slot forgets it, or it would stay visible on the gun
    // with no slot referring to it.
    if (GunComponentEntity* current = slot->CurCom.Get()) Park(*current);
    slot->CurCom = part;
    if (part != nullptr) part->SetParentReset(*parent);
}

void NewGunEntity::CutComponent(GunPartKind kind, GunComponentEntity* part)
{
    // The highlight comes last because it may aim the refit camera at a point on the part, which
    // has its place only after the layout has run.
    MountPart(kind, part);
    RefreshLayout();
    HighlightPart(kind);
}

// Extra parts belong to no slot, so layout and highlighting pass them by; ResetPartsDisplay still
// flashes them. The same id can be added twice.
void NewGunEntity::AddExtraPart(int componentId, GunComponentEntity* part)
{
    m_ExtraParts.emplace_back(componentId, eng::WeakRef<GunComponentEntity>(part));
}

std::vector<GunComponentEntity*> NewGunEntity::ExtraParts() const
{
    std::vector<GunComponentEntity*> out;
    // Parts that have gone are left out of the result, but their entries remain in the list.
    for (const auto& [id, ref] : m_ExtraParts)
        if (GunComponentEntity* part = ref.Get()) out.push_back(part);
    return out;
}

void NewGunEntity::RefreshLayout()
{
    ResetPose();
    // First pass: every mounted part is placed under its slot's parent. The passes below read
    // these parts, so they have to come later.
    for (GunPartMount& slot : m_GunPartObj) {
        GunComponentEntity* part = slot.CurCom.Get();
        eng::Transform* parent = slot.ParentTransform();
        if (part == nullptr || parent == nullptr) continue;
        part->PlaceUnder(*parent);
        part->ShowMounted();
    }
    // The muzzle takes the fire part's connect point, else the fire part's own position, else the
    // gun's origin. Only its position changes; its rotation is kept.
    if (eng::Transform* muzzle = TransformFireBullet()) {
        const GunComponentEntity* fire = GetFirePart();
        const eng::Transform* point = fire != nullptr ? fire->ConnectPoint() : nullptr;
        if (point != nullptr)
            muzzle->SetPosition(point->Position());
        else if (fire != nullptr)
            muzzle->SetPosition(fire->transform().Position());
        else
            muzzle->SetPosition(transform().Position());
    }
    // Linking needs a pass of its own, because a slot may connect to one that stands later in the
    // list.
    for (GunPartMount& slot : m_GunPartObj) {
        GunComponentEntity* part = slot.CurCom.Get();
        // Only indices from 1 up make a link. A ConnectIndex of 2 attaches this part to the part
        // in the third slot; if that slot is empty or the index is past the end, AttachTo receives
        // null.
        if (slot.ConnectIndex <= 0 || part == nullptr) continue;
        const GunComponentEntity* target = slot.ConnectIndex < static_cast<int>(m_GunPartObj.size())
                                               ? m_GunPartObj[static_cast<std::size_t>(slot.ConnectIndex)].CurCom.Get()
                                               : nullptr;
        part->AttachTo(target);
    }
}

GunComponentEntity* NewGunEntity::GetFirePart()
{
    // The first slot marked as fire position decides, even when it is empty: the result is then
    // null, with no fallback to the attachments slot.
    for (GunPartMount& slot : m_GunPartObj)
        if (slot.isFirePos) return slot.CurCom.Get();
    GunPartMount* attachments = GetMount(GunPartKind::Attachments);
    return attachments != nullptr ? attachments->CurCom.Get() : nullptr;
}

void NewGunEntity::HighlightPart(GunPartKind kind)
{
    GunPartMount* chosen = GetMount(kind);
    GunComponentEntity* target = chosen != nullptr ? chosen->CurCom.Get() : nullptr;
    // Exactly one part can match, so the others lose their highlight. With no target every part
    // loses it, since a mounted part never equals null, and the camera stays put.
    for (GunPartMount& slot : m_GunPartObj)
        if (GunComponentEntity* part = slot.CurCom.Get()) part->SetHighlighted(part == target);
    if (target != nullptr && target->StarePoint() != nullptr)
        if (GunModelComponent* models = GameManager::GunModel()) models->FocusRefitCamera(*target->StarePoint());
}

void NewGunEntity::StopPartHighlights()
{
    for (GunPartMount& slot : m_GunPartObj)
        if (GunComponentEntity* part = slot.CurCom.Get()) {
            part->SetHighlighted(false);
            // Switching the highlight off is not enough, as a highlight tween still running could
            // go on changing the part.
            part->StopHighlightTween();
        }
}

void NewGunEntity::ResetPose()
{
    // Tweens go first; one left running would overwrite the reset pose at its next step.
    if (tween::TweenManager* tweens = tween::TweenManager::Current()) tweens->KillTarget(&transform());
    ResetLocalPose(transform());
    if (eng::GameObject* flash = m_MuzzleFlashes.Get()) flash->SetActive(false);
}

// Also resets the inner gun object, which ResetPose leaves alone. This undoes the shift made by
// MoveToBattlePose.
void NewGunEntity::ResetGunPose()
{
    ResetPose();
    if (eng::Transform* gun = TransGun()) ResetLocalPose(*gun);
}

void NewGunEntity::MoveToBattlePose()
{
    eng::Transform* gun = TransGun();
    eng::Transform* battle = TransBattle();
    // Only the world position is taken over; the gun keeps its rotation and scale.
    if (gun != nullptr && battle != nullptr) gun->SetPosition(battle->Position());
}

// --- acting out the shot

void NewGunEntity::PlayFire()
{
    // This must come before the flash is switched on, because ResetPose hides it.
    ResetPose();
    if (eng::GameObject* flash = m_MuzzleFlashes.Get()) flash->SetActive(true);
    if (MuzzleFlashes* flashes = GetMuzzleFlashes()) flashes->Play();
    // The flash plays even without gun data; only the sound depends on it.
    if (m_GunData == nullptr) return;
    if (fw::SoundComponent* sound = GameManager::Sound())
        SoundExtension::PlaySound(*sound, m_GunData->GetDRGun().Sound());
}

void NewGunEntity::PlayActionTween(float side) { EjectShell(side, TakeShellCase()); }

// The same flight as PlayActionTween, but with a copy of the FireBullet template kept in a list of
// its own.
void NewGunEntity::PlayActionReturnTween(float side) { EjectShell(side, TakeEjectedRound()); }

eng::GameObject* NewGunEntity::TakeShellCase() { return TakeFlying(m_ShellCases, BulletShellCase()); }

eng::GameObject* NewGunEntity::TakeEjectedRound() { return TakeFlying(m_EjectedRounds, FireBullet()); }

eng::GameObject* NewGunEntity::TakeFlying(std::vector<eng::WeakRef<eng::GameObject>>& list, eng::Transform* templ)
{
    for (const auto& ref : list)
        if (eng::GameObject* go = ref.Get(); go != nullptr && go->ActiveSelf()) return go;
    eng::GameObject* copy = CopyTemplate(templ);
    if (copy != nullptr) list.emplace_back(copy);
    return copy;
}

eng::GameObject* NewGunEntity::CopyTemplate(eng::Transform* templ)
{
    eng::Transform* parent = BulletShellCaseParent();
    if (templ == nullptr || parent == nullptr) return nullptr;
    const GunModelComponent* models = GameManager::GunModel();
    eng::GameObject* copy = models != nullptr ? models->CopyObject(templ->gameObject(), *parent) : nullptr;
    if (copy == nullptr) return nullptr;
    // The template's local values are applied under the shell parent, so the copy matches the
    // template in world space only if both parents share the same pose.
    copy->transform().SetLocalPosition(templ->LocalPosition());
    copy->transform().SetLocalRotation(templ->LocalRotation());
    copy->transform().SetLocalScale(templ->LocalScale());
    return copy;
}

eng::Random& NewGunEntity::RandomStream()
{
    // A stream set on this gun takes precedence over the engine's shared "gun" stream.
    return m_Random != nullptr ? *m_Random : gameObject().engine().GetRandom("gun");
}

void NewGunEntity::EjectShell(float side, eng::GameObject* object)
{
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (object == nullptr || tweens == nullptr) return;
    object->SetActive(true);
    eng::Random& random = RandomStream();
    // All values are drawn from one stream in a fixed order, so adding or moving a draw changes
    // the ones after it.
    const float r = random.Range(0.8f, 1.5f);
    const float y = random.Range(0.5f, 0.7f);
    const float z = random.Range(0.3f, 0.5f);
    const int yaw = random.Range(-100, -29);
    eng::Transform& t = object->transform();
    // An object still in flight is stopped here, so that its old tweens do not pull against the
    // new ones.
    tweens->KillTarget(&t);
    // The copy keeps the template's size; only its place and turn start over.
    t.SetLocalPosition(eng::Vec3(0.0f));
    t.SetLocalRotation(kIdentity);
    const float d = SHELL_FLIGHT_TIME;
    eng::WeakRef<eng::GameObject> ref(object);
    tween::TweenManager* manager = tweens;
    // Height runs in two stages: a slowing rise to y, then a quickening fall to -1 that starts
    // only when the rise completes. The object is hidden at the end of the fall, after the rise
    // time plus the flight time.
    AxisTween(*tweens, *object, 1, y, SHELL_RISE_TIME).SetEase(tween::Ease::OutQuad).OnComplete([ref, manager, d] {
        eng::GameObject* go = ref.Get();
        if (go == nullptr) return;
        AxisTween(*manager, *go, 1, -1.0f, d).SetEase(tween::Ease::InQuad).OnComplete([ref] {
            if (eng::GameObject* gone = ref.Get()) gone->SetActive(false);
        });
    });
    // The sign of side picks the direction: r = 1.2 with side = -1 ends at x = -1.2. Sideways and
    // forward motion start together with the rise and so end before the fall does.
    AxisTween(*tweens, *object, 0, r * side, d).SetEase(tween::Ease::Linear);
    AxisTween(*tweens, *object, 2, z, d).SetEase(tween::Ease::Linear);
    tween::LocalRotate(*tweens, t, eng::Vec3(0.0f, static_cast<float>(yaw), 0.0f), d).SetEase(tween::Ease::Linear);
}

void NewGunEntity::PlayReload(int rounds, float stepTime, std::function<void()> callback)
{
    PrepareReloadRounds(rounds);
    for (int i = 0; i < rounds; ++i) {
        eng::GameObject* round = m_ReloadRounds[static_cast<std::size_t>(i)].Get();
        if (round == nullptr) continue;
        AnimateReloadRound(*round, i, stepTime, i == rounds - 1 ? callback : nullptr);
    }
    // With no rounds there is no tween to report the end, so the callback runs at once.
    if (rounds <= 0 && callback) callback();
}

void NewGunEntity::PrepareReloadRounds(int rounds)
{
    // Rounds are kept from one reload to the next. Those that have gone are dropped first, so that
    // the size below counts only live ones.
    std::erase_if(m_ReloadRounds, [](const auto& ref) { return ref.Expired(); });
    while (static_cast<int>(m_ReloadRounds.size()) < rounds) {
        eng::GameObject* copy = CopyTemplate(FireBullet());
        if (copy == nullptr) break;
        m_ReloadRounds.emplace_back(copy);
    }
    // Every round starts hidden, including those left over from a longer reload: with five kept
    // and three needed, the last two stay hidden.
    for (const auto& ref : m_ReloadRounds)
        if (eng::GameObject* go = ref.Get()) go->SetActive(false);
}

void NewGunEntity::AnimateReloadRound(eng::GameObject& round, int index, float stepTime, std::function<void()> callback)
{
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (tweens == nullptr) return;
    eng::Transform& t = round.transform();
    tweens->KillTarget(&t);
    // Only the height is reset; x and z keep the values the copy took from its template.
    eng::Vec3 p = t.LocalPosition();
    p.y = 0.5f;
    t.SetLocalPosition(p);
    t.SetLocalRotation(eng::QuatFromEuler(eng::Vec3(60.0f, 0.0f, 0.0f)));
    // Rounds start one step apart: with a step of 0.5 s, the round at index 2 waits 1.0 s.
    const float delay = static_cast<float>(index) * stepTime;
    eng::WeakRef<eng::GameObject> ref(&round);
    // The round is switched on when its tween starts, not now, so it stays unseen during its
    // delay.
    AxisTween(*tweens, round, 1, 0.0f, 1.5f * stepTime).SetDelay(delay).OnStart([ref] {
        if (eng::GameObject* go = ref.Get()) go->SetActive(true);
    });
    // The turn lasts 1.2 steps and the slide 1.5, and it is the turn's end that hides the round
    // and runs the callback. With a step of 0.5 s, index 2 starts at 1.0 s and is hidden at 1.6 s,
    // while its slide would run until 1.75 s.
    tween::LocalRotate(*tweens, t, eng::Vec3(0.0f), 1.5f * stepTime * 0.8f)
        .SetDelay(delay)
        .OnComplete([ref, callback = std::move(callback)] {
            if (eng::GameObject* go = ref.Get()) go->SetActive(false);
            if (callback) callback();
        });
}

void NewGunEntity::ClearShellCases()
{
    for (const auto& ref : m_ShellCases)
        if (eng::GameObject* go = ref.Get()) gameObject().engine().Destroy(*go);
    m_ShellCases.clear();
}

void NewGunEntity::ClearReloadRounds()
{
    for (const auto& ref : m_EjectedRounds)
        if (eng::GameObject* go = ref.Get()) gameObject().engine().Destroy(*go);
    m_EjectedRounds.clear();
}

void NewGunEntity::ResetPartsDisplay()
{
    // Old highlights are stopped before the new flashes start; the other way round, this call
    // would end the flashes too.
    StopPartHighlights();
    for (GunPartMount& slot : m_GunPartObj) FlashIfInteractive(slot.CurCom.Get());
    for (GunComponentEntity* part : ExtraParts()) FlashIfInteractive(part);
}

void NewGunEntity::FlashIfInteractive(GunComponentEntity* part)
{
    // Null is accepted, so empty slots can be passed straight in.
    if (part == nullptr) return;
    const ComponentInteraction kind = part->GetInteractionKind();
    // Parts whose interaction is None or OpenFire do not flash; every other kind does.
    if (kind != ComponentInteraction::None && kind != ComponentInteraction::OpenFire) part->FlashHighlight();
}

}  // namespace game
