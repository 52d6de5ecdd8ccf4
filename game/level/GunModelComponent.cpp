/*
 * Loads, caches and places the models and pictures the menus show: gun bodies, parts, heroes and
 * the showroom they stand in. A prefab is loaded asynchronously, instantiated and stored by id; a
 * GunAssembly then combines one body with the parts of one build. Bodies and parts are shared
 * instances, so placing a gun hides the other bodies and assembles its build again, while the hero
 * holds a separate copy. Late results are dropped by a weak alive flag and, for the refit view and
 * the hero's gun, by a request number. InitCaches has to run before PrepareMenuGuns, because it
 * fetches the data managers and clears the flags.
 */
#include "game/level/GunModelComponent.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>
#include <vector>

#include "game/core/AssetPaths.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/data/progress/DataUnlock.h"
#include "game/data/tables/DRGun.h"
#include "game/data/tables/DRGunShop.h"
#include "game/level/BattleGunEntity.h"
#include "game/level/GunComponentEntity.h"
#include "game/targets/MuzzleFlashes.h"
#include "game/level/NewGunEntity.h"
#include "game/models/ComponentInfo.h"
#include "game/models/DataInstrumen.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/models/DataTryGun.h"
#include "game/data/tables/DRHero.h"
#include "platform/engine/SceneBuildContext.h"
#include "game/models/GunData.h"
#include "game/models/HeroInfo.h"
#include "game/models/RefitGunInfo.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/RemoteSwitches.h"
#include "game/frame/widgets/AutoDragSpin.h"
#include "game/level/CanvasRawImage.h"
#include "game/level/ShopCameraEntity.h"
#include "game/level/ShopHeroEntity.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/targets/SceneLighting.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/framework/base/BaseComponent.h"
#include "platform/framework/data/DataTableComponent.h"
#include "platform/framework/resource/ResourceComponent.h"
#include "platform/framework/scene/SceneComponent.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {

constexpr int LOAD_PRIORITY = 0;

// The test makes registration repeatable, which it has to be: RegisterComponents runs before each
// instantiation.
template <class T>
void RegisterPart(eng::ComponentRegistry& registry, const char* name)
{
    if (!registry.Has(name)) registry.Register<T>(name);
}

// A build whose parts are named by the map, so no catalogue is asked for their kinds.
GunBuildInfo BuildOf(int gunId, const GunAssembly::PartMap& parts)
{
    std::vector<int> ids;
    for (const auto& [kind, id] : parts) ids.push_back(id);
    return GunBuildInfo(gunId, ids, [&parts](int id) -> std::optional<GunPartKind> {
        // Two kinds holding the same id give the first one in map order, and an id outside the map
        // has no kind.
        for (const auto& [kind, value] : parts)
            if (value == id) return kind;
        return std::nullopt;
    });
}

// The copy gets a new component of the same class, and CopyFrom then points its references at the
// copied objects instead of the originals.
template <class T>
void CopyPart(eng::ObjectCopier& copier)
{
    copier.Register<T>([](const T& from, eng::GameObject& copy, const eng::ObjectCopyMap& map) {
        copy.AddComponent<T>().CopyFrom(from, map);
    });
}

}  // namespace

// Teaches the copier to rebuild the components of a gun model on a copied object. The classes
// named here are also registered by name in RegisterComponents, which creates them from prefabs,
// so a new part class belongs in both places.
GunModelComponent::GunModelComponent(eng::GameObject& owner) : eng::Behaviour(owner)
{
    m_Copier.Register<NewGunEntity>([](const NewGunEntity& from, eng::GameObject& copy, const eng::ObjectCopyMap& map) {
        copy.AddComponent<NewGunEntity>().CopyFrom(from, map);
    });
    m_Copier.Register<MuzzleFlashes>(
        [](const MuzzleFlashes& from, eng::GameObject& copy, const eng::ObjectCopyMap& map) {
            copy.AddComponent<MuzzleFlashes>().CopyFrom(from, map);
        });
    // Nothing is taken over from the source here: the copy starts with a new component in its
    // default state.
    m_Copier.Register<BattleGunEntity>([](const BattleGunEntity&, eng::GameObject& copy, const eng::ObjectCopyMap&) {
        copy.AddComponent<BattleGunEntity>();
    });
    CopyPart<GunAttachmentsComEntity>(m_Copier);
    CopyPart<GunBarrelComEntity>(m_Copier);
    CopyPart<GunBoltComEntity>(m_Copier);
    CopyPart<GunDefaultComEntity>(m_Copier);
    CopyPart<GunFrameComEntity>(m_Copier);
    CopyPart<GunMagazineComEntity>(m_Copier);
    CopyPart<GunSightComEntity>(m_Copier);
    CopyPart<GunStockComEntity>(m_Copier);
}

GunModelComponent::~GunModelComponent() { *m_Alive = false; }

void GunModelComponent::OnDestroy() { *m_Alive = false; }

// The names are the ones prefabs use for their components, so each has to be known before a prefab
// that uses it is instantiated.
void GunModelComponent::RegisterComponents(eng::ComponentRegistry& registry)
{
    RegisterPart<NewGunEntity>(registry, NewGunEntity::TypeName);
    RegisterPart<MuzzleFlashes>(registry, MuzzleFlashes::TypeName);
    RegisterPart<ShopCameraEntity>(registry, ShopCameraEntity::TypeName);
    RegisterPart<CanvasRawImage>(registry, CanvasRawImage::TypeName);
    RegisterPart<ShopHeroEntity>(registry, ShopHeroEntity::TypeName);
    RegisterPart<ShopGunEntity>(registry, ShopGunEntity::TypeName);
    RegisterPart<BattleGunEntity>(registry, BattleGunEntity::TypeName);
    if (!registry.Has("AutoDragSpin"))
        registry.Register(
            "AutoDragSpin",
            [](eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext&) -> eng::Component* {
                const eng::ComponentFields f(fields, {"spinTempo"});
                auto& spin = owner.AddComponent<AutoDragSpin>();
                // A prefab without the field keeps the tempo the component was created with.
                spin.SetSpinTempo(f.Float("spinTempo", spin.SpinTempo()));
                return &spin;
            });
    RegisterPart<GunAttachmentsComEntity>(registry, "GunAttachmentsComEntity");
    RegisterPart<GunBarrelComEntity>(registry, "GunBarrelComEntity");
    RegisterPart<GunBoltComEntity>(registry, "GunBoltComEntity");
    RegisterPart<GunDefaultComEntity>(registry, "GunDefaultComEntity");
    RegisterPart<GunFrameComEntity>(registry, "GunFrameComEntity");
    RegisterPart<GunMagazineComEntity>(registry, "GunMagazineComEntity");
    RegisterPart<GunSightComEntity>(registry, "GunSightComEntity");
    RegisterPart<GunStockComEntity>(registry, "GunStockComEntity");
}

// Forgets what was cached but destroys no objects and unloads no assets. The showroom reference is
// kept, so a later LoadShowroom returns at once if the showroom is still there.
void GunModelComponent::InitCaches()
{
    m_MenuFlags.clear();
    m_GunModels.clear();
    m_Assemblies.clear();
    m_GunAssets.clear();
    m_PartAssets.clear();
    m_PartModels.clear();
    // The managers come before IndexGuns and ResetHeroCaches, which read the catalogue and the
    // player data through these members.
    m_DataPlayer = GetDataManager<DataPlayer>();
    m_DataGamePrefs = GetDataManager<DataGamePrefs>();
    m_DataUnlock = GetDataManager<DataUnlock>();
    m_DataInstrumen = GetDataManager<DataInstrumen>();
    m_IsMenuGunReady = false;
    IndexGuns();
    ResetHeroCaches();
}

void GunModelComponent::IndexGuns()
{
    m_Guns.clear();
    if (m_DataInstrumen == nullptr) return;
    for (const GunData* gun : m_DataInstrumen->GetAllGunData()) m_Guns[gun->GetGunId()] = gun;
}

// Asks the catalogue when the index has no entry, so a lookup also works before InitCaches has
// run. Null means that neither knows the gun.
const GunData* GunModelComponent::FindGun(int gunId) const
{
    if (const auto it = m_Guns.find(gunId); it != m_Guns.end()) return it->second;
    const DataInstrumen* catalogue = m_DataInstrumen != nullptr ? m_DataInstrumen : GetDataManager<DataInstrumen>();
    return catalogue != nullptr ? catalogue->GetGunData(gunId) : nullptr;
}

bool GunModelComponent::FindActivatableGun() { return DataInstrumen::FindActivatableGun(); }

// --- menu preparation

void GunModelComponent::PrepareMenuGuns(std::function<void()> checkGunResources)
{
    // Stored before the ready test, so later requests use the newest check even when the menu guns
    // need no loading.
    m_CheckGunResources = std::move(checkGunResources);
    if (m_IsMenuGunReady) return;
    LoadShowroom();
    DataTryGun* tryGuns = GetDataManager<DataTryGun>();
    std::shared_ptr<const GunBuildInfo> tryBuild =
        tryGuns != nullptr ? tryGuns->GetNextBattleTryGunIdNotReset() : nullptr;
    // Both builds get their pending flags before either gun starts to load. Otherwise the first
    // gun to finish could find nothing pending and declare the menu ready without the second.
    if (tryBuild) RegisterBuildResources(*tryBuild);
    if (m_DataInstrumen != nullptr) RegisterBuildResources(m_DataInstrumen->EquippedGunComInfo());
    // A cancelled check loads what is there, as the ready one does: the menu must open either way
    // (what fails to load is logged and counts as done).
    const auto load = [this, tryBuild] {
        LoadTryGunForMenu(tryBuild);
        LoadEquippedMenuGun();
    };
    RequestGunResourceCheck(load, load);
}

// Empty for an unknown gun or one without a shop row. Callers then have no flag to set, since
// RegisterBuildResources adds none for such a gun either.
std::string GunModelComponent::MenuFlagKey(int gunId) const
{
    const GunData* gun = FindGun(gunId);
    const DRGunShop* shop = gun != nullptr ? gun->GunShopRow() : nullptr;
    return shop != nullptr ? AssetPaths::GetGunModelAsset(shop->ShopPath()) : std::string();
}

void GunModelComponent::RegisterBuildResources(const GunBuildInfo& build)
{
    const std::string key = MenuFlagKey(build.GunId());
    if (key.empty()) {
        GameLog::LogError("gun {} has no gun-shop row; its model is not looked for", build.GunId());
        return;
    }
    // An existing entry is left alone. A plain assignment would turn the flag of a loaded gun back
    // to pending when the gun is registered again, as ShowGunAt does on each show.
    m_MenuFlags.try_emplace(key, false);
    const fw::BaseComponent* base = GameManager::Base();
    fw::ResourceComponent* resources = GameManager::Resource();
    // In editor mode, and in the unspecified and package modes tested next, the pending flag is
    // all that is recorded: no names go on the update list.
    if (resources == nullptr || (base != nullptr && base->EditorResourceMode())) return;
    const fw::ResourceMode mode = resources->GetResourceMode();
    if (mode == fw::ResourceMode::Unspecified || mode == fw::ResourceMode::Package) return;
    resources->AddExtendUpdateList(key);
    const DataInstrumen* catalogue = m_DataInstrumen != nullptr ? m_DataInstrumen : GetDataManager<DataInstrumen>();
    // The lookups need no null tests, because a key that is not empty was built from this gun's
    // shop row.
    std::vector<std::string> models{AssetPaths::GetGunModelFileAsset(FindGun(build.GunId())->GunShopRow()->ShopPath())};
    for (const int id : build.ComponentIds()) {
        const ComponentInfo* info = catalogue != nullptr ? catalogue->GetComponentInfo(id) : nullptr;
        // A component without a model has no prefab or model file to ask for.
        if (info == nullptr || info->IsModelEmpty()) continue;
        resources->AddExtendUpdateList(AssetPaths::GetGunPartAsset(info->ModelPath()));
        models.push_back(AssetPaths::GetGunPartModelFileAsset(info->ModelPath()));
    }
    // The models the prefabs draw come with them.
    for (std::string& model : models) resources->AddExtendUpdateList(std::move(model));
}

ShopCameraEntity* GunModelComponent::ShopCamera() const { return m_ShopCamera.Get(); }

// Loads the showroom once and puts it under this component. Its flag in m_MenuFlags holds the menu
// back until the load has ended, in success or in failure.
void GunModelComponent::LoadShowroom()
{
    if (m_ShopCamera) return;
    const std::string asset = AssetPaths::GetShowroomAsset();
    m_MenuFlags[asset] = false;
    std::weak_ptr<bool> alive = m_Alive;
    LoadPrefab(asset, [this, alive, asset](std::shared_ptr<eng::Prefab> prefab) {
        if (alive.expired()) return;
        eng::GameObject* root = prefab ? Instantiate(*prefab, &transform()) : nullptr;
        ShopCameraEntity* shop = root != nullptr ? root->GetComponent<ShopCameraEntity>() : nullptr;
        if (shop == nullptr) {
            // An object without the camera component cannot serve as the showroom, so it is
            // removed instead of being left in the scene.
            if (root != nullptr) gameObject().engine().Destroy(*root);
            // Without the showroom the menu still opens; what needs it does nothing.
            GameLog::LogError("the showroom '{}' did not load; the menus show no models", asset);
            m_MenuFlags[asset] = true;
            CheckMenuGunsReady();
            return;
        }
        // Set before the calls that follow: BindShopSpin finds the mount, and CheckMenuGunsReady
        // the parking place, through this reference.
        m_ShopCamera = shop;
        // The real screen's shape sets the gun cameras' field of view.
        shop->InitViews(ShopCameraEntity::ScreenAspect(gameObject().engine()));
        BindShopSpin();
        m_MenuFlags[asset] = true;
        CheckMenuGunsReady();
        // Stays hidden between views; OpenGunView and OpenHeroView switch it on again.
        root->SetActive(false);
    });
}

void GunModelComponent::LoadTryGunForMenu(const std::shared_ptr<const GunBuildInfo>& build)
{
    if (!build) {
        CheckMenuGunsReady();
        return;
    }
    const std::string key = MenuFlagKey(build->GunId());
    std::weak_ptr<bool> alive = m_Alive;
    // The preload puts the assembly in the cache first, so ShowBuildAt finds it by its key instead
    // of building a second one. The flag has to be set before the ready check, or the check would
    // still see this gun as pending.
    PreloadGunBuild(build.get(), [this, alive, key, build] {
        if (alive.expired()) return;
        if (!key.empty()) m_MenuFlags[key] = true;
        ShowBuildAt(ParkingParent(), *build);
        CheckMenuGunsReady();
    });
}

void GunModelComponent::LoadEquippedMenuGun()
{
    // The catalogue's equipped gun, which falls back on a gun it knows when the stored one is
    // stale: its build was registered as pending, so it must load, or the menu would never open.
    if (m_DataInstrumen == nullptr) {
        CheckMenuGunsReady();
        return;
    }
    const int gunId = m_DataInstrumen->EquippedGunId();
    const std::string key = MenuFlagKey(gunId);
    std::weak_ptr<bool> alive = m_Alive;
    LoadGun(gunId, [this, alive, key] {
        if (alive.expired()) return;
        if (!key.empty()) m_MenuFlags[key] = true;
        CheckMenuGunsReady();
    });
}

// Gets the assembly, from the cache or by loading it, then assembles it and moves the body under
// the parent. The parent is held weakly because the load may outlast it; if it is gone, the gun is
// still assembled but stays where it was. A build with an empty key is ignored.
void GunModelComponent::ShowBuildAt(eng::Transform* parent, const GunBuildInfo& build)
{
    if (build.BuildKey().empty()) return;
    eng::WeakRef<eng::GameObject> parentRef(parent != nullptr ? &parent->gameObject() : nullptr);
    const bool hasParent = parent != nullptr;
    LoadGunAssembly(build.BuildKey(), build, [parentRef, hasParent](std::shared_ptr<GunAssembly> assembly) {
        if (!assembly) return;
        // Held by its own completion until it has assembled.
        assembly->Assemble(true, [self = assembly, parentRef, hasParent] {
            if (eng::GameObject* under = parentRef.Get(); hasParent && under != nullptr)
                self->PlaceAt(under->transform());
            if (NewGunEntity* body = self->GunModel()) body->StopPartHighlights();
        });
    });
}

// Without a check function the request is dropped and neither callback runs. Only the newest pair
// is kept: if a second request comes before the first is answered, the callbacks of the first are
// replaced and do not run.
void GunModelComponent::RequestGunResourceCheck(std::function<void()> onReady, std::function<void()> onCancel)
{
    if (!m_CheckGunResources) return;
    // The callbacks are stored before the check is started, because it may answer at once through
    // InvokeGunResReady or InvokeGunResCancel.
    m_OnGunResReady = std::move(onReady);
    m_OnGunResCancel = std::move(onCancel);
    m_CheckGunResources();
}

// The callback stays stored after it has run, so another call repeats it until a new request takes
// its place.
void GunModelComponent::InvokeGunResReady()
{
    if (m_OnGunResReady) m_OnGunResReady();
}

void GunModelComponent::InvokeGunResCancel()
{
    if (m_OnGunResCancel) m_OnGunResCancel();
}

void GunModelComponent::CheckMenuGunsReady()
{
    // One false flag is enough to wait: with showroom true, trial gun true and equipped gun false
    // the menu is not ready. An empty map counts as ready.
    const bool pending =
        std::any_of(m_MenuFlags.begin(), m_MenuFlags.end(), [](const auto& flag) { return !flag.second; });
    if (pending) return;
    m_IsMenuGunReady = true;
    // A body that arrived before the showroom was put under this component, so the bodies are
    // gathered in the parking place now. Without a showroom they stay where they are.
    if (eng::Transform* parking = ParkingParent())
        for (const auto& [id, model] : m_GunModels)
            if (NewGunEntity* body = model.Get()) body->transform().SetParentKeepWorld(parking);
}

// --- models and assemblies

NewGunEntity* GunModelComponent::GetGunModel(int gunId) const
{
    // Null covers both a gun that was not loaded and one whose body has been destroyed since,
    // because the map holds weak references.
    const auto it = m_GunModels.find(gunId);
    return it != m_GunModels.end() ? it->second.Get() : nullptr;
}

GunComponentEntity* GunModelComponent::GetComponentModel(int componentId) const
{
    const auto it = m_PartModels.find(componentId);
    return it != m_PartModels.end() ? it->second.Get() : nullptr;
}

// The key comes from GunBuildInfo and is not put together here. LoadGunWithParts searches the
// cache with this key but stores under the assembly's own BuildKey, so the two have to agree.
std::string GunModelComponent::GetBuildKey(int gunId, const GunAssembly::PartMap& partMap)
{
    std::vector<int> ids;
    for (const auto& [kind, id] : partMap) ids.push_back(id);
    // The map already names each id's slot, so no catalogue is asked.
    const GunBuildInfo build(gunId, ids, [&partMap](int id) -> std::optional<GunPartKind> {
        for (const auto& [kind, value] : partMap)
            if (value == id) return kind;
        return std::nullopt;
    });
    return build.BuildKey();
}

std::shared_ptr<GunAssembly> GunModelComponent::GetAssembly(const std::string& buildKey) const
{
    const auto it = m_Assemblies.find(buildKey);
    return it != m_Assemblies.end() ? it->second : nullptr;
}

// No build means nothing to wait for, so the callback runs at once.
void GunModelComponent::PreloadGunBuild(const GunBuildInfo* build, std::function<void()> callback)
{
    if (build == nullptr) {
        if (callback) callback();
        return;
    }
    LoadGunWithParts(build->GunId(), std::move(callback), build->PartMap());
}

// Hands over a cached assembly within the call, or a new one once it has loaded, so callers have
// to be ready for the callback before this returns. A new assembly is not added to the cache; that
// is done by LoadGunWithParts. It lives on only if the callback keeps the pointer.
void GunModelComponent::LoadGunAssembly(const std::string& buildKey, const GunBuildInfo& build,
                                        AssemblyCallback callback)
{
    if (const auto it = m_Assemblies.find(buildKey); it != m_Assemblies.end()) {
        if (callback) callback(it->second);
        return;
    }
    std::shared_ptr<GunAssembly> assembly = GunAssembly::Create(*this);
    std::weak_ptr<GunAssembly> weak = assembly;
    // The callback owns the new assembly until it has loaded.
    auto keep = std::make_shared<std::shared_ptr<GunAssembly>>(assembly);
    assembly->Load(build.GunId(), build.PartMap(), [keep, callback = std::move(callback)] {
        // Taking the pointer out of the holder lets go of the assembly from within its own
        // callback, which would otherwise keep it alive. A second run would find the holder empty
        // and do nothing.
        std::shared_ptr<GunAssembly> loaded = std::move(*keep);
        if (callback && loaded) callback(std::move(loaded));
    });
}

// The equipped components the catalogue still knows, by kind. An unknown gun gives an empty map,
// which is also what a gun without equipped parts gives.
GunAssembly::PartMap GunModelComponent::EquippedParts(int gunId) const
{
    GunAssembly::PartMap parts;
    const GunData* gun = FindGun(gunId);
    if (gun == nullptr) return parts;
    const DataInstrumen* catalogue = m_DataInstrumen != nullptr ? m_DataInstrumen : GetDataManager<DataInstrumen>();
    for (const auto& [kind, id] : gun->GetRefitGunInfo().EquippedComponents()) {
        // A slot left empty, or an id gone from the catalogue (an old save), mounts nothing.
        if (id < 0 || catalogue == nullptr) continue;
        if (catalogue->FindComponentInfo(id) != nullptr) {
            parts[kind] = id;
        } else if (m_StalePartsLogged.insert(gunId).second) {
            // Inserting the gun id succeeds only once, so a gun logs one stale part however often
            // it is shown and however many of its parts are stale.
            GameLog::LogError("gun {}: equipped component {} is not in the catalogue; its slot stays empty", gunId, id);
        }
    }
    return parts;
}

void GunModelComponent::LoadGun(int gunId, std::function<void()> callback)
{
    LoadGunWithParts(gunId, std::move(callback), EquippedParts(gunId));
}

// Keeps the trial gun, the refit gun and the equipped gun with the parts of their builds, and
// unloads the other bodies and parts. Kept bodies are hidden, and the gun and component pictures
// go altogether, so a view opened afterwards has to load its pictures and show its gun again.
void GunModelComponent::ReleaseUnusedModels()
{
    std::vector<int> keptGuns;
    // One gun can hold several of these roles, so an id is added only if it is not in the list
    // yet.
    const auto keep = [&keptGuns](int gunId) {
        if (std::find(keptGuns.begin(), keptGuns.end(), gunId) == keptGuns.end()) keptGuns.push_back(gunId);
    };
    const DataTryGun* tryGuns = GetDataManager<DataTryGun>();
    const std::shared_ptr<const GunBuildInfo> tryBuild = tryGuns != nullptr ? tryGuns->GetCurBattleTryGunId() : nullptr;
    if (tryBuild) keep(tryBuild->GunId());
    const DataInstrumen* catalogue = m_DataInstrumen != nullptr ? m_DataInstrumen : GetDataManager<DataInstrumen>();
    if (catalogue != nullptr && catalogue->GetRefitGunInfo() != nullptr) keep(catalogue->GetRefitGunInfo()->GunId());
    if (catalogue != nullptr) keep(catalogue->EquippedGunId());

    // Starts from the parts whose assets are loaded and strikes out those a kept build uses. With
    // 11, 12 and 13 loaded and 12 in use, 11 and 13 are unloaded.
    std::set<int> candidates;
    for (const auto& [id, asset] : m_PartAssets) candidates.insert(id);
    std::set<std::string, std::less<>> keptKeys;
    // The trial build may put other parts on a gun than the equipped ones, so its key and its
    // components are kept in addition to the gun's own.
    if (tryBuild) {
        keptKeys.insert(GetBuildKey(tryBuild->GunId(), tryBuild->PartMap()));
        for (const int id : tryBuild->ComponentIds()) candidates.erase(id);
    }
    for (const int gunId : keptGuns) {
        const GunData* gun = FindGun(gunId);
        if (gun == nullptr) continue;
        const GunAssembly::PartMap parts = EquippedParts(gunId);
        for (const auto& [kind, id] : parts) candidates.erase(id);
        // A kept body keeps the fixed parts it was loaded with: nothing loads them again.
        for (const int id : gun->GetRefitGunInfo().FixedComponentIds()) candidates.erase(id);
        keptKeys.insert(GetBuildKey(gunId, parts));
    }
    // An assembly left here for a released build would make LoadGunWithParts report it as loaded
    // although its parts are about to go.
    std::erase_if(m_Assemblies, [&keptKeys](const auto& entry) { return !keptKeys.contains(entry.first); });
    for (const int id : candidates) UnloadComponentModel(id);
    // The ids are collected first, because UnloadGunModel erases from the map this loop walks
    // through.
    std::vector<int> released;
    for (const auto& [gunId, model] : m_GunModels) {
        if (std::find(keptGuns.begin(), keptGuns.end(), gunId) == keptGuns.end()) {
            released.push_back(gunId);
            continue;
        }
        if (NewGunEntity* body = model.Get(); body != nullptr && body->gameObject().ActiveSelf())
            body->gameObject().SetActive(false);
    }
    for (const int gunId : released) UnloadGunModel(gunId);
    UnloadGunTextures();
    UnloadComponentTextures();
    m_RefitFlags.clear();
}

// --- pictures

template <class Key>
void GunModelComponent::LoadTexture(std::map<Key, std::string>& cache, const Key& key, const std::string& assetName,
                                    std::function<void()> callback, bool callOnFailure)
{
    // A picture already loaded needs no request, and the callback runs within this call.
    if (cache.contains(key)) {
        if (callback) callback();
        return;
    }
    fw::ResourceComponent* resources = GameManager::Resource();
    if (resources == nullptr) {
        // The caller's flag decides whether a failure counts as done. With false the callback is
        // reserved for a picture that is really there.
        if (callOnFailure && callback) callback();
        return;
    }
    std::weak_ptr<bool> alive = m_Alive;
    // The success and the failure callback both need the function, so they share one instance of
    // it.
    auto shared = std::make_shared<std::function<void()>>(std::move(callback));
    fw::LoadAssetCallbacks callbacks;
    callbacks.success = [alive, shared, &cache, key](const std::string& name, const fw::AssetBytes&, float, void*) {
        // The test has to come before the cache is touched: the reference points at a map of this
        // component and dies with it.
        if (alive.expired()) return;
        // The entry is the asset's name, not its bytes. The getters return that name, and
        // UnloadTextures passes it back to the resource component.
        cache[key] = name;
        if (*shared) (*shared)();
    };
    callbacks.failure = [alive, shared, callOnFailure](const std::string& name, fw::LoadResourceStatus,
                                                       const std::string& message, void*) {
        if (alive.expired()) return;
        GameLog::LogError("cannot load picture '{}': {}", name, message);
        if (callOnFailure && *shared) (*shared)();
    };
    resources->LoadAsset(assetName, LOAD_PRIORITY, std::move(callbacks));
}

// The cache is emptied even without a resource component, so the getters no longer report these
// pictures as loaded.
template <class Key>
void GunModelComponent::UnloadTextures(std::map<Key, std::string>& cache)
{
    if (fw::ResourceComponent* resources = GameManager::Resource())
        for (const auto& [key, asset] : cache) resources->UnloadAsset(asset);
    cache.clear();
}

namespace {

// The pointer leads into the map. In a std::map it survives the insertion of other entries but not
// the removal of its own, so callers should not keep it across an unload.
template <class Map, class Key>
const std::string* Find(const Map& map, const Key& key)
{
    const auto it = map.find(key);
    return it != map.end() ? &it->second : nullptr;
}

}  // namespace

// The callback runs only when the picture is there. An unknown gun, a missing shop row or a failed
// load is logged or ignored without it, unlike in the component and hero loaders.
void GunModelComponent::LoadGunTexture(int gunId, std::function<void()> callback)
{
    const GunData* gun = FindGun(gunId);
    const DRGunShop* shop = gun != nullptr ? gun->GunShopRow() : nullptr;
    if (shop == nullptr) {
        GameLog::LogError("gun {} has no gun-shop row; no picture to load", gunId);
        return;
    }
    LoadTexture(m_GunTextures, gunId, AssetPaths::GetGunShowTextureAsset(shop->UIShowTex()), std::move(callback),
                false);
}

const std::string* GunModelComponent::GetGunTexture(int gunId) const { return Find(m_GunTextures, gunId); }
void GunModelComponent::UnloadGunTextures() { UnloadTextures(m_GunTextures); }

// A component that is unknown, has no model or has a blank icon path counts as done at once, and
// so does a failed load. LoadGunPartIcons depends on that: one icon without an answer would hold
// up the refit view.
void GunModelComponent::LoadComponentTexture(int componentId, std::function<void()> callback)
{
    const DataInstrumen* catalogue = m_DataInstrumen != nullptr ? m_DataInstrumen : GetDataManager<DataInstrumen>();
    const ComponentInfo* info = catalogue != nullptr ? catalogue->GetComponentInfo(componentId) : nullptr;
    const bool blank = info == nullptr || info->IconPath().find_first_not_of(" \t") == std::string::npos;
    if (info == nullptr || info->IsModelEmpty() || blank) {
        if (callback) callback();
        return;
    }
    LoadTexture(m_PartTextures, componentId, AssetPaths::GetComponentTextureAsset(info->IconPath()),
                std::move(callback), true);
}

const std::string* GunModelComponent::GetComponentTexture(int componentId) const
{
    return Find(m_PartTextures, componentId);
}
void GunModelComponent::UnloadComponentTextures() { UnloadTextures(m_PartTextures); }

// Points into the hero's table row, so nothing is copied. Null means that the hero is unknown or
// that the player data has not been fetched yet.
const std::string* GunModelComponent::HeroAsset(int heroId, bool skin) const
{
    const HeroInfo* hero = m_DataPlayer != nullptr ? m_DataPlayer->GetHeroInfo(heroId) : nullptr;
    if (hero == nullptr) return nullptr;
    return skin ? &hero->Row().SkinTex() : &hero->Row().UIIcon();
}

void GunModelComponent::LoadHeroIconTexture(int heroId, std::function<void()> callback)
{
    const std::string* icon = HeroAsset(heroId, false);
    if (icon == nullptr) {
        GameLog::LogError("hero {} is not in the tables; no icon to load", heroId);
        if (callback) callback();
        return;
    }
    // The cache is keyed by the icon's name and not by the hero, so heroes with the same icon
    // share one entry.
    LoadTexture(m_HeroIcons, *icon, AssetPaths::GetHeroIconAsset(*icon), std::move(callback), true);
}

const std::string* GunModelComponent::GetHeroIconTexture(int heroId) const
{
    const std::string* icon = HeroAsset(heroId, false);
    return icon != nullptr ? Find(m_HeroIcons, *icon) : nullptr;
}
void GunModelComponent::UnloadHeroIconTextures() { UnloadTextures(m_HeroIcons); }

// Unknown heroes and failed loads run the callback as well. LoadAndShowHero waits for the skin and
// the model, and without an answer here the hero would not appear.
void GunModelComponent::LoadHeroSkin(int heroId, std::function<void()> callback)
{
    const std::string* skin = HeroAsset(heroId, true);
    if (skin == nullptr) {
        GameLog::LogError("hero {} is not in the tables; no skin to load", heroId);
        if (callback) callback();
        return;
    }
    LoadTexture(m_HeroSkins, *skin, AssetPaths::GetHeroSkinTextureAsset(*skin), std::move(callback), true);
}

const std::string* GunModelComponent::GetHeroSkin(int heroId) const
{
    const std::string* skin = HeroAsset(heroId, true);
    return skin != nullptr ? Find(m_HeroSkins, *skin) : nullptr;
}
void GunModelComponent::UnloadHeroSkins() { UnloadTextures(m_HeroSkins); }

// Loads a build and keeps its assembly in the cache, which makes the next request for the same
// build end at once. A request made while the first is still loading starts an assembly of its
// own, and the last one to finish stays in the cache.
void GunModelComponent::LoadGunWithParts(int gunId, std::function<void()> callback, const GunAssembly::PartMap& partMap)
{
    const std::string key = GetBuildKey(gunId, partMap);
    if (const auto it = m_Assemblies.find(key); it != m_Assemblies.end() && it->second) {
        if (callback) callback();
        return;
    }
    std::shared_ptr<GunAssembly> assembly = GunAssembly::Create(*this);
    auto keep = std::make_shared<std::shared_ptr<GunAssembly>>(assembly);
    std::weak_ptr<bool> alive = m_Alive;
    assembly->Load(gunId, partMap, [this, alive, keep, callback = std::move(callback)] {
        std::shared_ptr<GunAssembly> loaded = std::move(*keep);
        if (alive.expired() || !loaded) return;
        // Stored only when loading has ended, so a lookup does not return an assembly whose parts
        // are still on their way.
        m_Assemblies[loaded->BuildKey()] = loaded;
        if (callback) callback();
    });
}

// The callback gets null for a missing resource component, a failed load or a text that does not
// parse, so callers have one failure case to handle. It is not called at all once this component
// is gone.
void GunModelComponent::LoadPrefab(const std::string& assetName, PrefabCallback callback)
{
    fw::ResourceComponent* resources = GameManager::Resource();
    if (resources == nullptr) {
        GameLog::LogError("cannot load '{}': no resource component", assetName);
        if (callback) callback(nullptr);
        return;
    }
    std::weak_ptr<bool> alive = m_Alive;
    auto shared = std::make_shared<PrefabCallback>(std::move(callback));
    fw::LoadAssetCallbacks callbacks;
    callbacks.success = [alive, shared](const std::string& name, const fw::AssetBytes& bytes, float, void*) {
        if (alive.expired()) return;
        std::string error;
        std::optional<eng::Prefab> prefab = eng::Prefab::Parse(fw::ResourceComponent::AsText(bytes), name, error);
        if (!prefab) {
            // Loaded, but nothing to show: a failed load.
            GameLog::LogError("asset '{}' is no model: {}", name, error);
            if (*shared) (*shared)(nullptr);
            return;
        }
        if (*shared) (*shared)(std::make_shared<eng::Prefab>(std::move(*prefab)));
    };
    callbacks.failure = [alive, shared](const std::string& name, fw::LoadResourceStatus, const std::string& message,
                                        void*) {
        if (alive.expired()) return;
        GameLog::LogError("cannot load model '{}': {}", name, message);
        if (*shared) (*shared)(nullptr);
    };
    resources->LoadAsset(assetName, LOAD_PRIORITY, std::move(callbacks));
}

// The registry belongs to the scene component and needs the types before the prefab builds its
// components by name. Null is returned only when there is no scene component.
eng::GameObject* GunModelComponent::Instantiate(const eng::Prefab& prefab, eng::Transform* parent) const
{
    fw::SceneComponent* scenes = GameManager::Scene();
    if (scenes == nullptr) return nullptr;
    RegisterComponents(scenes->GetComponentRegistry());
    return &prefab.Instantiate(gameObject().engine(), scenes->GetComponentRegistry(), parent);
}

// A negative id, or a gun without a shop row, ends with the callback and no body, so callers have
// to test GetGunModel afterwards.
void GunModelComponent::LoadGunModel(int gunId, std::function<void()> callback)
{
    if (gunId < 0) {
        if (callback) callback();
        return;
    }
    const GunData* gun = FindGun(gunId);
    const DRGunShop* shop = gun != nullptr ? gun->GunShopRow() : nullptr;
    if (shop == nullptr) {
        GameLog::LogError("gun {} has no gun-shop row; no model to load", gunId);
        if (callback) callback();
        return;
    }
    LoadGunModelAsset(gunId, std::move(callback), AssetPaths::GetEntityAsset(shop->ShopPath()));
}

// Parses the prefab again on each load but keeps one body per gun: an instance that is still alive
// is reused and only bound again. The callback is passed on to LoadFixedParts and waits for those
// parts too.
void GunModelComponent::LoadGunModelAsset(int gunId, std::function<void()> callback, const std::string& assetName)
{
    std::weak_ptr<bool> alive = m_Alive;
    LoadPrefab(assetName, [this, alive, gunId, assetName,
                           callback = std::move(callback)](std::shared_ptr<eng::Prefab> prefab) mutable {
        if (alive.expired()) return;
        if (!prefab) {
            if (callback) callback();
            return;
        }
        m_GunAssets[gunId] = LoadedPrefab{assetName, prefab};
        NewGunEntity* body = GetGunModel(gunId);
        if (body == nullptr) {
            // The showroom may still be loading, and the body then waits under this component.
            // CheckMenuGunsReady moves it to the parking place later.
            eng::Transform* parking = ParkingParent();
            eng::GameObject* root = Instantiate(*prefab, parking != nullptr ? parking : &transform());
            body = root != nullptr ? root->GetComponent<NewGunEntity>() : nullptr;
            if (body == nullptr) {
                GameLog::LogError("model '{}' carries no gun body", assetName);
                if (root != nullptr) gameObject().engine().Destroy(*root);
                if (callback) callback();
                return;
            }
            root->SetName(std::to_string(gunId));
            // Loading alone must not show the gun; GunAssembly or the show methods switch it on.
            root->SetActive(false);
            m_GunModels[gunId] = body;
        }
        body->BindGun(gunId);
        LoadFixedParts(gunId, std::move(callback));
    });
}

void GunModelComponent::LoadFixedParts(int gunId, std::function<void()> callback)
{
    const GunData* gun = FindGun(gunId);
    const std::vector<int> ids = gun != nullptr ? gun->GetRefitGunInfo().FixedComponentIds() : std::vector<int>{};
    if (ids.empty()) {
        if (callback) callback();
        return;
    }
    // The flags for the whole list exist before the first load starts, because a component without
    // a model answers within the call. With two parts the first answer gives true, false and the
    // callback waits; the second completes the set.
    auto flags = std::make_shared<std::vector<bool>>(ids.size(), false);
    auto done = std::make_shared<std::function<void()>>(std::move(callback));
    std::weak_ptr<bool> alive = m_Alive;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int id = ids[i];
        LoadComponentModel(id, [this, alive, flags, done, i, id, gunId] {
            if (alive.expired()) return;
            (*flags)[i] = true;
            if (std::all_of(flags->begin(), flags->end(), [](bool f) { return f; }) && *done) {
                // The function is taken out and the holder cleared before the call, so the
                // completion cannot run twice.
                auto run = std::move(*done);
                *done = nullptr;
                run();
            }
            // Looked up now and not before the load, since the body or the part may have been
            // released meanwhile. A part without a model also ends here.
            NewGunEntity* body = GetGunModel(gunId);
            GunComponentEntity* part = GetComponentModel(id);
            if (body == nullptr || part == nullptr) return;
            // Each fixed part in its own slot, so none parks the one before.
            const ComponentInfo* info = part->GetComponentInfo();
            // A part without a catalogue entry goes into the bolt slot.
            body->MountPart(info != nullptr ? info->PartKind() : GunPartKind::Bolt, part);
            part->gameObject().SetActive(true);
            body->AddExtraPart(id, part);
        });
    }
}

// An unknown component and one without a model both end with the callback and no instance. An
// assembly waiting for its parts can therefore finish with fewer models than it has ids.
void GunModelComponent::LoadComponentModel(int componentId, std::function<void()> callback)
{
    const DataInstrumen* catalogue = m_DataInstrumen != nullptr ? m_DataInstrumen : GetDataManager<DataInstrumen>();
    const ComponentInfo* info = catalogue != nullptr ? catalogue->GetComponentInfo(componentId) : nullptr;
    if (info == nullptr) {
        GameLog::LogError("component {} is not in the catalogue; no model to load", componentId);
        if (callback) callback();
        return;
    }
    // A component without a model of its own (a plain iron sight, say) shows nothing.
    if (info->IsModelEmpty()) {
        if (callback) callback();
        return;
    }
    LoadComponentModelAsset(componentId, std::move(callback), AssetPaths::GetComponentModelAsset(info->ModelPath()));
}

void GunModelComponent::LoadComponentModelAsset(int componentId, std::function<void()> callback,
                                                const std::string& assetName)
{
    std::weak_ptr<bool> alive = m_Alive;
    LoadPrefab(assetName, [this, alive, componentId, assetName,
                           callback = std::move(callback)](std::shared_ptr<eng::Prefab> prefab) {
        if (alive.expired()) return;
        if (prefab) {
            // Recorded before the instance is examined, so UnloadComponentModel can give the asset
            // back even if the prefab turns out to carry no gun part.
            m_PartAssets[componentId] = LoadedPrefab{assetName, prefab};
            GunComponentEntity* part = GetComponentModel(componentId);
            if (part == nullptr) {
                eng::Transform* parking = ParkingParent();
                eng::GameObject* root = Instantiate(*prefab, parking != nullptr ? parking : &transform());
                part = root != nullptr ? root->GetComponent<GunComponentEntity>() : nullptr;
                if (part == nullptr) {
                    GameLog::LogError("model '{}' carries no gun part", assetName);
                    if (root != nullptr) gameObject().engine().Destroy(*root);
                } else {
                    m_PartModels[componentId] = part;
                    root->SetActive(false);
                }
            }
            if (part != nullptr) {
                // Done for an instance that was there before as well. Init resets the local pose
                // and the connect offset, so a part that is loaded again while mounted has to be
                // laid out again, as GunAssembly does after its load.
                part->SetHighlighted(false);
                part->Init(componentId);
            }
        }
        // Reached in failure too: a part that did not load must not hold back the build it belongs
        // to.
        if (callback) callback();
    });
}

// Destroys the body and gives its asset back. The two maps are handled separately, because a
// prefab without a gun body leaves an entry among the assets alone.
void GunModelComponent::UnloadGunModel(int gunId)
{
    if (const auto it = m_GunModels.find(gunId); it != m_GunModels.end()) {
        if (NewGunEntity* body = it->second.Get()) {
            // Parts are shared by the bodies: one mounted here must not go with this body.
            eng::Transform* parking = ParkingParent();
            for (GunComponentEntity* part : body->gameObject().GetComponentsInChildren<GunComponentEntity>(true)) {
                // The parking place needs the showroom; without it the rescued parts go under this
                // component, so they outlive the body in either case.
                part->transform().SetParentKeepWorld(parking != nullptr ? parking : &transform());
                part->gameObject().SetActive(false);
            }
            gameObject().engine().Destroy(body->gameObject());
        }
        m_GunModels.erase(it);
    }
    if (const auto it = m_GunAssets.find(gunId); it != m_GunAssets.end()) {
        if (fw::ResourceComponent* resources = GameManager::Resource()) resources->UnloadAsset(it->second.AssetName);
        m_GunAssets.erase(it);
    }
}

void GunModelComponent::UnloadComponentModel(int componentId)
{
    if (const auto it = m_PartModels.find(componentId); it != m_PartModels.end()) {
        if (GunComponentEntity* part = it->second.Get()) gameObject().engine().Destroy(part->gameObject());
        m_PartModels.erase(it);
    }
    if (const auto it = m_PartAssets.find(componentId); it != m_PartAssets.end()) {
        if (fw::ResourceComponent* resources = GameManager::Resource()) resources->UnloadAsset(it->second.AssetName);
        m_PartAssets.erase(it);
    }
}

// Null until the showroom has loaded. Callers that create or rescue models then use this
// component's own transform.
eng::Transform* GunModelComponent::ParkingParent() const
{
    const ShopCameraEntity* shop = m_ShopCamera.Get();
    return shop != nullptr ? shop->TempParent() : nullptr;
}

// --- the showcase

void GunModelComponent::OpenGunView(UIFormId form)
{
    ShopCameraEntity* shop = ShopCamera();
    if (shop == nullptr) return;
    // The showroom is inactive between views, so it is switched on before the view is chosen.
    shop->gameObject().SetActive(true);
    shop->ShowGunView(form);
}

void GunModelComponent::OpenHeroView(UIFormId form)
{
    ShopCameraEntity* shop = ShopCamera();
    if (shop == nullptr) return;
    shop->gameObject().SetActive(true);
    shop->ShowHeroView(form);
}

void GunModelComponent::HideShopCamera()
{
    if (ShopCameraEntity* shop = ShopCamera()) shop->gameObject().SetActive(false);
}

void GunModelComponent::ApplyShowcaseLighting()
{
    const ShopCameraEntity* shop = ShopCamera();
    if (const SceneLighting* lighting = shop != nullptr ? shop->Lighting() : nullptr) lighting->ApplyLighting();
}

bool GunModelComponent::DrawViewAsPicture(UIFormId form, const std::string& pictureName)
{
    ShopCameraEntity* shop = ShopCamera();
    return shop != nullptr && shop->DrawViewAsPicture(form, pictureName);
}

void GunModelComponent::DrawViewOnScreen(UIFormId form)
{
    if (ShopCameraEntity* shop = ShopCamera()) shop->DrawViewOnScreen(form);
}

// The view opens at once, and the gun follows when the resource check answers. No cancel callback
// is given, so a cancelled check leaves the view as it is.
void GunModelComponent::ShowEquippedGun()
{
    OpenGunView(UIFormId::UIMainNewForm);
    const ShopCameraEntity* shop = ShopCamera();
    if (shop == nullptr || m_DataInstrumen == nullptr) return;
    const int gunId = m_DataInstrumen->EquippedGunId();
    // Held weakly, because the showroom may be gone by the time the check has been answered.
    eng::WeakRef<eng::GameObject> parent(&shop->GetGunParent(UIFormId::UIMainNewForm)->gameObject());
    GunAssembly::PartMap parts = EquippedParts(gunId);
    std::vector<int> ids;
    for (const auto& [kind, id] : parts) ids.push_back(id);
    RegisterBuildResources(GunBuildInfo(gunId, ids));
    std::weak_ptr<bool> alive = m_Alive;
    const auto place = [this, alive, gunId, parent] {
        if (alive.expired()) return;
        if (eng::GameObject* under = parent.Get()) PlaceGunAt(gunId, under->transform(), {});
    };
    RequestGunResourceCheck(place, nullptr);
}

// Goes to PlaceGunAt directly, without the resource check that ShowEquippedGun and ShowMainMenuGun
// make first. The refit camera is reset on the way, which also ends a highlight on the gun.
void GunModelComponent::ShowMainMenuGunReset(int gunId, std::function<void()> callback)
{
    OpenGunView(UIFormId::UIMainNewForm);
    ResetRefitCamera(gunId);
    if (const ShopCameraEntity* shop = ShopCamera()) {
        PlaceGunAt(gunId, *shop->GetGunParent(UIFormId::UIMainNewForm), std::move(callback));
    } else if (callback) {
        callback();  // no showroom: the view stays empty, and the menu goes on
    }
    ApplyShowcaseLighting();
}

// Registers the equipped build, asks for the resource check and places the gun once it is granted.
// The callback does not run if the check is cancelled or the parent is gone by then.
void GunModelComponent::ShowGunAt(int gunId, eng::Transform& parent, std::function<void()> callback)
{
    std::vector<int> ids;
    for (const auto& [kind, id] : EquippedParts(gunId)) ids.push_back(id);
    RegisterBuildResources(GunBuildInfo(gunId, ids));
    eng::WeakRef<eng::GameObject> parentRef(&parent.gameObject());
    std::weak_ptr<bool> alive = m_Alive;
    RequestGunResourceCheck(
        [this, alive, gunId, parentRef, callback = std::move(callback)] {
            if (alive.expired()) return;
            if (eng::GameObject* under = parentRef.Get()) PlaceGunAt(gunId, under->transform(), callback);
        },
        nullptr);
}

void GunModelComponent::ShowMainMenuGun(int gunId, std::function<void()> callback)
{
    if (const ShopCameraEntity* shop = ShopCamera()) {
        ShowGunAt(gunId, *shop->GetGunParent(UIFormId::UIMainNewForm), std::move(callback));
    } else if (callback) {
        callback();
    }
}

void GunModelComponent::ShowBuyGunModel(int gunId)
{
    const ShopCameraEntity* shop = ShopCamera();
    if (shop == nullptr) return;
    OpenGunView(UIFormId::UINewBuyGunForm);
    ShowGunAt(gunId, *shop->GetGunParent(UIFormId::UINewBuyGunForm), {});
}

void GunModelComponent::ShowUnlockGunModel(int gunId)
{
    OpenGunView(UIFormId::UIUnlockGunForm);
    const ShopCameraEntity* shop = ShopCamera();
    if (shop == nullptr) return;
    // Also over a level: the gun is lit by the showroom, not by the level's sun.
    ApplyShowcaseLighting();
    std::weak_ptr<bool> alive = m_Alive;
    // Runs after the gun has been assembled and placed, so a highlight left on a shared part is
    // cleared before the player sees it for long.
    ShowGunAt(gunId, *shop->GetGunParent(UIFormId::UIUnlockGunForm), [this, alive, gunId] {
        if (alive.expired()) return;
        if (NewGunEntity* body = GetGunModel(gunId)) {
            body->gameObject().SetActive(true);
            body->StopPartHighlights();
        }
    });
}

void GunModelComponent::ShowTryUseView(bool /*unused*/)
{
    OpenGunView(UIFormId::UITryUseForm);
    ApplyShowcaseLighting();
}

void GunModelComponent::LoadGunBuild(const GunBuildInfo& build, bool inResultForm, std::function<void()> callback)
{
    RegisterBuildResources(build);
    // A copy on the heap: the caller's build may be gone by the time the check and the load have
    // finished.
    auto kept = std::make_shared<const GunBuildInfo>(build);
    std::weak_ptr<bool> alive = m_Alive;
    RequestGunResourceCheck(
        [this, alive, kept, inResultForm, callback = std::move(callback)] {
            if (alive.expired()) return;
            HideOtherGuns(kept->GunId());
            const UIFormId view = inResultForm ? UIFormId::UIResultForm : UIFormId::UITryUseForm;
            OpenGunView(view);
            PreloadGunBuild(kept.get(), [this, alive, kept, view, callback] {
                if (alive.expired()) return;
                const ShopCameraEntity* shop = ShopCamera();
                // The preload has cached the assembly, so this finds it by key. The callback below
                // does not wait for the assembling that starts here.
                ShowBuildAt(shop != nullptr ? shop->GetGunParent(view) : nullptr, *kept);
                if (callback) callback();
            });
        },
        nullptr);
}

void GunModelComponent::ShowRefitGun(int gunId, std::function<void()> callback)
{
    const ShopCameraEntity* shop = ShopCamera();
    if (shop == nullptr) {
        if (callback) callback();  // the refit view waits for this, showroom or not
        return;
    }
    std::weak_ptr<bool> alive = m_Alive;
    PlaceGunAt(gunId, *shop->GetGunParent(UIFormId::UIRefitGunForm),
               [this, alive, gunId, callback = std::move(callback)] {
                   if (alive.expired()) return;
                   // Runs after the gun is in place, because the reset also stops the highlights
                   // on the body, and the body may not exist before the load.
                   ResetRefitCamera(gunId);
                   if (callback) callback();
               });
}

void GunModelComponent::ShowRefitGunModel(int gunId, std::function<void()> callback)
{
    if (const ShopCameraEntity* shop = ShopCamera()) {
        PlaceGunAt(gunId, *shop->GetGunParent(UIFormId::UIRefitGunForm), std::move(callback));
    } else if (callback) {
        callback();
    }
}

void GunModelComponent::ShowRefitGunView(int gunId, std::function<void()> callback)
{
    OpenGunView(UIFormId::UIRefitGunForm);
    ShowRefitGunWithIcons(gunId, std::move(callback));
    ApplyShowcaseLighting();
}

// Waits for the gun and its part icons together and runs the callback once. m_RefitFlags has one
// entry for the gun, under its name, and one for each icon path. The request number ties answers
// to this call: if a second call raises it from 1 to 2, late answers with 1 are ignored.
void GunModelComponent::ShowRefitGunWithIcons(int gunId, std::function<void()> callback)
{
    m_RefitFlags.clear();
    m_RefitDone = false;
    const int request = ++m_RefitRequest;
    const GunData* gun = FindGun(gunId);
    const std::string name = gun != nullptr ? gun->GetGunName() : std::to_string(gunId);
    // The gun's flag has to exist before the icons are asked for. Cached icons answer within the
    // call and could otherwise complete the set while the model is still to load.
    m_RefitFlags[name] = false;
    std::weak_ptr<bool> alive = m_Alive;
    LoadGunPartIcons(gunId, [this, alive, request, callback](const std::string& icon) {
        if (!alive.expired()) MarkRefitResourceLoaded(request, icon, callback);
    });
    ShowRefitGun(gunId, [this, alive, request, name, callback] {
        if (alive.expired()) return;
        MarkRefitResourceLoaded(request, name, callback);
        ShopCameraEntity* shop = ShopCamera();
        // The camera pose was reset when the gun was placed, and the follow camera has to take
        // over that rotation.
        if (eng::Camera* camera = shop != nullptr ? shop->GetFormCamera(UIFormId::UIRefitGunForm) : nullptr)
            shop->SyncFollowCameraRot(camera->transform());
    });
}

void GunModelComponent::LoadGunPartIcons(int gunId, std::function<void(const std::string&)> callback)
{
    const GunData* gun = FindGun(gunId);
    if (gun == nullptr || m_DataInstrumen == nullptr) return;
    for (const int id : gun->GetRefitGunInfo().GetAllPartComponentIds()) {
        const ComponentInfo* info = m_DataInstrumen->GetComponentInfo(id);
        if (info == nullptr) continue;
        const std::string icon = info->IconPath();
        // Set before the icon is requested, since the answer may come at once. Components with the
        // same icon path share one flag.
        m_RefitFlags[icon] = false;
        // Nothing to load for a blank path or a component without a model, so its flag is reported
        // as done right away.
        if (icon.find_first_not_of(" \t") == std::string::npos || info->IsModelEmpty()) {
            if (callback) callback(icon);
            continue;
        }
        LoadComponentTexture(id, [callback, icon] {
            if (callback) callback(icon);
        });
    }
}

// Turns single answers into one completion. An answer of an older request, or one that comes after
// the callback has run, is dropped before it can write into the flags of the current view.
void GunModelComponent::MarkRefitResourceLoaded(int request, const std::string& key,
                                                const std::function<void()>& callback)
{
    if (request != m_RefitRequest || m_RefitDone) return;
    m_RefitFlags[key] = true;
    if (!std::all_of(m_RefitFlags.begin(), m_RefitFlags.end(), [](const auto& flag) { return flag.second; })) return;
    // Set before the callback runs, so an answer that arrives from inside it cannot start it
    // again.
    m_RefitDone = true;
    if (callback) callback();
}

// Loads the gun first, so that its assembly is normally cached when LoadGunAssembly asks for it.
// Without a showroom the callback still runs once the load is over.
void GunModelComponent::ShowFireRangeGun(int gunId, std::function<void()> callback)
{
    OpenGunView(UIFormId::UIFireForm);
    std::weak_ptr<bool> alive = m_Alive;
    LoadGun(gunId, [this, alive, gunId, callback = std::move(callback)] {
        if (alive.expired()) return;
        const ShopCameraEntity* shop = ShopCamera();
        if (shop == nullptr) {
            if (callback) callback();
            return;
        }
        eng::WeakRef<eng::GameObject> parentRef(&shop->GetGunParent(UIFormId::UIFireForm)->gameObject());
        const GunBuildInfo build = BuildOf(gunId, EquippedParts(gunId));
        LoadGunAssembly(build.BuildKey(), build, [parentRef, callback](std::shared_ptr<GunAssembly> assembly) {
            if (!assembly) return;
            // The body is moved before it is assembled here, whereas PlaceGunAt moves it
            // afterwards.
            if (eng::GameObject* under = parentRef.Get()) assembly->PlaceAt(under->transform());
            // The completion holds the assembly, which keeps it alive until it has finished even
            // if it is not in the cache.
            assembly->Assemble(true, [assembly, callback] {
                if (callback) callback();
            });
        });
    });
}

void GunModelComponent::RotateFireBackground(bool faceFront, float /*unused*/)
{
    const ShopCameraEntity* shop = ShopCamera();
    const ShowcaseView* view = shop != nullptr ? shop->GetShowcaseView(UIFormId::UIFireForm) : nullptr;
    eng::GameObject* background = view != nullptr ? view->obj_BgMesh.Get() : nullptr;
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (background == nullptr || tweens == nullptr) return;
    // An earlier turn is stopped first, or both would write the rotation. Facing front ends at 0
    // degrees about z, the other side at 180.
    tweens->KillTarget(&background->transform());
    tween::LocalRotate(*tweens, background->transform(), eng::Vec3(0.0f, 0.0f, faceFront ? 0.0f : 180.0f),
                       FIRE_BACKGROUND_TURN)
        .SetEase(tween::Ease::OutQuad);
}

void GunModelComponent::HideOtherGuns(int gunId)
{
    for (const auto& [id, model] : m_GunModels)
        if (NewGunEntity* body = model.Get(); id != gunId && body != nullptr && body->gameObject().ActiveSelf())
            body->gameObject().SetActive(false);
}

// The common way to show a gun: load its equipped build, hide the other bodies, assemble, then
// move the body under the parent. If the parent is gone when the assembling ends, the body is not
// moved but the callback still runs.
void GunModelComponent::PlaceGunAt(int gunId, eng::Transform& parent, std::function<void()> callback)
{
    eng::WeakRef<eng::GameObject> parentRef(&parent.gameObject());
    std::weak_ptr<bool> alive = m_Alive;
    LoadGun(gunId, [this, alive, gunId, parentRef, callback = std::move(callback)] {
        if (alive.expired()) return;
        // Done after the load, so the gun on view stays visible while the next one is on its way.
        HideOtherGuns(gunId);
        // The equipped parts are read again, because they may have changed during the load. The
        // new build then misses the cache, and LoadGunAssembly loads it.
        const GunBuildInfo build = BuildOf(gunId, EquippedParts(gunId));
        LoadGunAssembly(build.BuildKey(), build, [parentRef, callback](std::shared_ptr<GunAssembly> assembly) {
            if (!assembly) return;
            assembly->Assemble(true, [assembly, parentRef, callback] {
                if (eng::GameObject* under = parentRef.Get()) assembly->PlaceAt(under->transform());
                if (callback) callback();
            });
        });
        // Drops previewed components, so the next preview of this gun starts from what is
        // equipped.
        if (GunData* gun = m_DataInstrumen != nullptr ? m_DataInstrumen->GetGunData(gunId) : nullptr)
            gun->GetRefitGunInfo().ResetPreview();
    });
}

// Half a second per unit, held between 0.5 and 1: a distance of 0.6 gives 0.5, 1.5 gives 0.75 and
// 4 gives 1.
float GunModelComponent::FocusDuration(float distance) { return std::clamp(distance * 0.5f, 0.5f, 1.0f); }

// The shortest duration is exactly 0.5 and does not count, so distances up to 1 ease with OutQuad
// and longer ones with OutExpo.
bool GunModelComponent::FocusEasesExponentially(float duration) { return duration > 0.5f; }

// Moves and turns the refit camera to a part's stare point in the same time and with the same
// ease. The light angle and the stage's animator are changed for the close view, and
// ResetRefitCamera puts both back.
void GunModelComponent::FocusRefitCamera(eng::Transform& stare)
{
    ShopCameraEntity* shop = ShopCamera();
    eng::Camera* camera = shop != nullptr ? shop->GetFormCamera(UIFormId::UIRefitGunForm) : nullptr;
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (camera == nullptr || tweens == nullptr) return;
    eng::Transform& t = camera->transform();
    // A focus still in progress has to stop, or it would pull the camera towards the earlier part.
    tweens->KillTarget(&t);
    const float duration = FocusDuration(glm::length(stare.Position() - t.Position()));
    const tween::Ease ease = FocusEasesExponentially(duration) ? tween::Ease::OutExpo : tween::Ease::OutQuad;
    eng::WeakRef<ShopCameraEntity> shopRef(shop);
    eng::WeakRef<eng::GameObject> cameraRef(&camera->gameObject());
    m_RefitCameraMove = tween::Move(*tweens, t, stare.Position(), duration).SetEase(ease);
    m_RefitCameraTurn = tweens
                            ->ToQuat(
                                [cameraRef] {
                                    eng::GameObject* go = cameraRef.Get();
                                    // The camera can be destroyed while the tween runs; the getter
                                    // then returns the identity rotation and the setter does
                                    // nothing.
                                    return go != nullptr ? go->transform().Rotation() : eng::Quat(1, 0, 0, 0);
                                },
                                [cameraRef, shopRef](eng::Quat rotation) {
                                    eng::GameObject* go = cameraRef.Get();
                                    if (go == nullptr) return;
                                    go->transform().SetRotation(rotation);
                                    // The follow camera is turned at each step, not only at the
                                    // end, so both keep the same rotation during the move.
                                    if (ShopCameraEntity* s = shopRef.Get()) s->SyncFollowCameraRot(go->transform());
                                },
                                stare.Rotation(), duration)
                            .SetEase(ease)
                            .SetTarget(&t);
    shop->SetDirLightAngle(25.0f);
    if (eng::GameObject* stage = shop->GunAnimatorObject())
        if (auto* animator = stage->GetComponent<eng::Animator>()) animator->SetEnabled(false);
}

// Undoes FocusRefitCamera: camera at its parent's origin, light back from 25 to 10, animator on
// again. It also works when the gun has no body yet, as only the highlight step needs one.
void GunModelComponent::ResetRefitCamera(int gunId)
{
    ShopCameraEntity* shop = ShopCamera();
    if (shop == nullptr) return;
    if (eng::Camera* camera = shop->GetFormCamera(UIFormId::UIRefitGunForm)) {
        eng::Transform& t = camera->transform();
        // Stopped before the pose is written, or the next tween step would overwrite it.
        if (tween::TweenManager* tweens = tween::TweenManager::Current()) tweens->KillTarget(&t);
        t.SetLocalPosition(eng::Vec3(0.0f));
        t.SetLocalRotation(eng::Quat(1.0f, 0.0f, 0.0f, 0.0f));
        t.SetLocalScale(eng::Vec3(1.0f));
        shop->SyncFollowCameraRot(t);
    }
    if (NewGunEntity* body = GetGunModel(gunId)) body->StopPartHighlights();
    shop->SetDirLightAngle(10.0f);
    if (eng::GameObject* stage = shop->GunAnimatorObject())
        if (auto* animator = stage->GetComponent<eng::Animator>()) animator->SetEnabled(true);
}

// Needs a refit gun in the catalogue and works on that gun, whatever body is on view.
void GunModelComponent::PreviewComponent(int componentId)
{
    OpenGunView(UIFormId::UIRefitGunForm);
    const DataInstrumen* catalogue = m_DataInstrumen;
    const RefitGunInfo* refit = catalogue != nullptr ? catalogue->GetRefitGunInfo() : nullptr;
    const ComponentInfo* info = catalogue != nullptr ? catalogue->GetComponentInfo(componentId) : nullptr;
    if (refit == nullptr || info == nullptr) {
        GameLog::LogError("component {} cannot be previewed: no refit gun or no such component", componentId);
        return;
    }
    CutComponent(refit->GunId(), info->PartKind(), componentId, {});
}

// Fits a component to a gun whose body is already loaded; it does not load the body itself. A gun
// without a body, or a negative component id, ends here without the callback.
void GunModelComponent::CutComponent(int gunId, GunPartKind part, int componentId, std::function<void()> callback)
{
    // Held weakly, because the body can be released while the preview build loads.
    eng::WeakRef<NewGunEntity> body(GetGunModel(gunId));
    if (!body) {
        GameLog::LogError("gun {} has no model to fit a component to", gunId);
        return;
    }
    if (componentId < 0) return;
    std::weak_ptr<bool> alive = m_Alive;
    LoadComponentPreviewBuild(componentId, [this, alive, body, part, componentId, callback = std::move(callback)] {
        if (alive.expired()) return;
        // Recorded even if the component has no model to mount, so the refit data and the choice
        // on screen agree.
        if (RefitGunInfo* refit = m_DataInstrumen != nullptr ? m_DataInstrumen->GetRefitGunInfo() : nullptr)
            refit->SetPreviewComponent(part, componentId);
        GunComponentEntity* model = GetComponentModel(componentId);
        if (NewGunEntity* gun = body.Get(); gun != nullptr && model != nullptr) gun->CutComponent(part, model);
        if (callback) callback();
    });
}

// Loads the build in which a component is previewed. The gun is the first one the component's row
// applies to, not necessarily the one on view. A component that fits no known gun runs the
// callback with nothing loaded.
void GunModelComponent::LoadComponentPreviewBuild(int componentId, std::function<void()> callback)
{
    const ComponentInfo* info = m_DataInstrumen != nullptr ? m_DataInstrumen->GetComponentInfo(componentId) : nullptr;
    const std::vector<int>* guns = info != nullptr ? &info->Row().ApplyToGunId() : nullptr;
    const GunData* gun = guns != nullptr && !guns->empty() ? FindGun(guns->front()) : nullptr;
    if (gun == nullptr) {
        GameLog::LogError("component {} fits no gun of the catalogue", componentId);
        if (callback) callback();
        return;
    }
    const RefitGunInfo& refit = gun->GetRefitGunInfo();
    GunAssembly::PartMap map;
    // Takes over the previewed parts that still exist; a negative id stands for an empty slot and
    // is left out.
    for (const auto& [kind, id] : refit.PreviewComponents())
        if (id >= 0 && m_DataInstrumen->FindComponentInfo(id) != nullptr) map[kind] = id;
    // Replaces the part of the same kind and adds to the others: with 11 and 21 previewed and 22
    // of the same kind as 21, the build has 11 and 22.
    map[info->PartKind()] = componentId;
    std::vector<int> ids;
    for (const auto& [kind, id] : map) ids.push_back(id);
    RegisterBuildResources(GunBuildInfo(refit.GunId(), ids));
    const int gunId = refit.GunId();
    std::weak_ptr<bool> alive = m_Alive;
    RequestGunResourceCheck(
        [this, alive, gunId, map, callback] {
            if (!alive.expired()) LoadGunWithParts(gunId, callback, map);
        },
        nullptr);
}

// Shows the shared part instance by itself, which takes it off the gun it was mounted on until an
// assembly mounts it again. The callback also runs without a showroom or a model, so the callers
// below test both once more.
void GunModelComponent::ShowComponentAlone(int componentId, UIFormId form, std::function<void()> callback)
{
    std::weak_ptr<bool> alive = m_Alive;
    LoadComponentPreviewBuild(componentId, [this, alive, componentId, form, callback = std::move(callback)] {
        if (alive.expired()) return;
        ShopCameraEntity* shop = ShopCamera();
        GunComponentEntity* part = GetComponentModel(componentId);
        if (shop != nullptr) shop->SetDirLightAngle(-25.0f);
        if (shop != nullptr && part != nullptr) {
            part->PlaceUnder(*shop->GetGunParent(form));
            part->gameObject().SetActive(true);
            part->SetHighlighted(false);
        }
        if (callback) callback();
    });
}

// Starts no load: the part is straightened only if its model is already there.
void GunModelComponent::ShowComponentPart(int componentId)
{
    OpenGunView(UIFormId::UIRefitGunForm);
    if (GunComponentEntity* part = GetComponentModel(componentId)) part->SetDisplayTilt(false);
    if (ShopCameraEntity* shop = ShopCamera()) shop->SetDirLightAngle(25.0f);
}

GunComponentEntity* GunModelComponent::FirstShownOf(const std::vector<GunComponentEntity*>& parts)
{
    if (parts.empty()) return nullptr;
    // A part in front of a firing part wins, whichever the query met first.
    for (GunComponentEntity* part : parts)
        if (part->GetInteractionKind() != ComponentInteraction::OpenFire) return part;
    // Only firing parts were hit, so the first one is taken. A list of firing part, then scope
    // returns the scope; two firing parts return the first.
    return parts.front();
}

// The parts whose colliders lie under a screen point, seen through the refit camera. The order is
// that of the ray query, and a part with several colliders hit appears several times. Without a
// showroom the list is empty.
std::vector<GunComponentEntity*> GunModelComponent::GetPartsUnderPointer(const eng::Vec2& screenPoint) const
{
    std::vector<GunComponentEntity*> parts;
    const ShopCameraEntity* shop = ShopCamera();
    const eng::Camera* camera = shop != nullptr ? shop->GetFormCamera(UIFormId::UIRefitGunForm) : nullptr;
    if (camera == nullptr) return parts;
    const eng::Ray ray = camera->RayThroughScreenPoint(screenPoint);
    const auto hits = gameObject().engine().Physics().CastRayAll(
        ray, PICK_DISTANCE, eng::Layers::MaskOf(eng::Layers::kPicking), eng::Triggers::Include);
    // A collider may sit on a child object, so the part is searched for upwards from it.
    for (const eng::RaycastHit& hit : hits)
        if (const eng::Collider* collider = hit.GetCollider())
            if (GunComponentEntity* part = collider->gameObject().GetComponentInParent<GunComponentEntity>())
                parts.push_back(part);
    return parts;
}

GunComponentEntity* GunModelComponent::GetFirstShownComponent(const eng::Vec2& screenPoint) const
{
    return FirstShownOf(GetPartsUnderPointer(screenPoint));
}

// Uses the first touch only, and without a touch nothing is picked.
GunComponentEntity* GunModelComponent::GetFirstShownComponent() const
{
    const eng::Input& input = gameObject().engine().GetInput();
    if (input.TouchCount() == 0) return nullptr;
    return GetFirstShownComponent(input.GetTouch(0).Position);
}

void GunModelComponent::ShowUnlockComponentModel(int componentId)
{
    OpenGunView(UIFormId::UIUnlockComForm);
    ApplyShowcaseLighting();
    // Needs no alive test of its own, because ShowComponentAlone makes that test before it runs
    // the callback.
    ShowComponentAlone(componentId, UIFormId::UIUnlockComForm, [this, componentId] {
        ShopCameraEntity* shop = ShopCamera();
        GunComponentEntity* part = GetComponentModel(componentId);
        if (shop == nullptr || part == nullptr) return;
        // Tilted first, so that the fit centres the part as it is drawn.
        part->SetDisplayTilt(true);
        shop->FitUnlockComponent(*part);
    });
}

void GunModelComponent::ShowBuyComponentModel(int componentId)
{
    if (ShopCamera() == nullptr) return;
    OpenGunView(UIFormId::UIBuyComForm);
    ShowComponentAlone(componentId, UIFormId::UIBuyComForm, [this, componentId] {
        ShopCameraEntity* shop = ShopCamera();
        GunComponentEntity* part = GetComponentModel(componentId);
        if (shop != nullptr && part != nullptr) shop->FitBuyComponent(*part);
    });
}

// A gun is equipped as soon as it is unlocked, and so is a hero in UnlockHero; UnlockComponent
// leaves the equipped parts alone.
void GunModelComponent::UnlockGun(int /*gunClass*/, int gunId)
{
    if (m_DataUnlock != nullptr) m_DataUnlock->SetGunUnlock(gunId);
    if (PlayerDataCenter* player = GetPlayerData()) player->SetEquippedGun(gunId);
    if (DataTryGun* tryGuns = GetDataManager<DataTryGun>()) {
        tryGuns->ResetNextBattleTryGunnId();
        tryGuns->CheckLoadTempBattleTryGun();
    }
}

void GunModelComponent::UnlockComponent(int componentId, const std::string& source)
{
    if (m_DataUnlock != nullptr) m_DataUnlock->SetComponentUnlock(componentId);
    if (DataTryGun* tryGuns = GetDataManager<DataTryGun>()) {
        tryGuns->ResetNextBattleTryGunnId();
        tryGuns->CheckLoadTempBattleTryGun();
    }
    AnalyticsEvents::Instance().ComponentUnlock(componentId, source);
}

void GunModelComponent::UnlockHero(int heroId)
{
    if (m_DataUnlock != nullptr) m_DataUnlock->SetHeroUnlock(heroId);
    if (PlayerDataCenter* player = GetPlayerData()) player->SetEquippedHero(heroId);
}

// Makes a second object from a shared body, with components rebuilt by the entries registered in
// the constructor. The original stays where it is.
NewGunEntity* GunModelComponent::CopyGunModel(const NewGunEntity& body, eng::Transform& parent) const
{
    eng::GameObject& copy = m_Copier.Copy(body.gameObject(), &parent);
    return copy.GetComponent<NewGunEntity>();
}

eng::GameObject* GunModelComponent::CopyObject(const eng::GameObject& original, eng::Transform& parent) const
{
    return &m_Copier.Copy(original, &parent);
}

// --- heroes

void GunModelComponent::ResetHeroCaches()
{
    // Forgets the models without destroying them; CloseHeroShop is the one that destroys them.
    m_HeroModels.clear();
    m_ShownHero = -1;
    m_HeroLoads.clear();
    ComputeHeroAttrBounds();
    m_HeroIcons.clear();
    m_HeroSkins.clear();
}

// Finds the lowest and highest value of three attributes over the heroes. Values of 3, 5, 2 and 4,
// 1, 2 give a maximum of 4, 5, 2 and a minimum of 3, 1, 2.
void GunModelComponent::ComputeHeroAttrBounds()
{
    constexpr std::size_t kAttributes = 3;
    m_HeroAttrMax.assign(kAttributes, 0.0f);
    // Infinity lets the first hero's value replace it. It remains if no hero was read, so a caller
    // has to expect it when the tables are not there.
    m_HeroAttrMin.assign(kAttributes, std::numeric_limits<float>::infinity());
    const fw::DataTableComponent* tables = GameManager::DataTable();
    const auto* heroes = tables != nullptr ? tables->GetDataTable<DRHero>() : nullptr;
    if (heroes == nullptr || m_DataPlayer == nullptr) return;
    for (const DRHero* row : heroes->GetAllDataRows()) {
        const HeroInfo* hero = m_DataPlayer->GetHeroInfo(row->Id());
        if (hero == nullptr) continue;
        const std::vector<float> values = hero->GetAttrValues();
        for (std::size_t i = 0; i < kAttributes && i < values.size(); ++i) {
            m_HeroAttrMax[i] = std::max(m_HeroAttrMax[i], values[i]);
            m_HeroAttrMin[i] = std::min(m_HeroAttrMin[i], values[i]);
        }
    }
}

// Finds the spin control on the shop view's gun mount. It needs the showroom, and without one the
// reference is cleared.
void GunModelComponent::BindShopSpin()
{
    const ShopCameraEntity* shop = ShopCamera();
    eng::Transform* mount = shop != nullptr ? shop->GetGunParent(UIFormId::UIGunShopForm) : nullptr;
    m_ShopSpin = mount != nullptr ? mount->gameObject().GetComponent<AutoDragSpin>() : nullptr;
}

ShopHeroEntity* GunModelComponent::GetHeroModel(int heroId) const
{
    const auto it = m_HeroModels.find(heroId);
    return it != m_HeroModels.end() ? it->second.Get() : nullptr;
}

void GunModelComponent::LoadHeroModel(int heroId, std::function<void()> callback)
{
    if (GetHeroModel(heroId) != nullptr) {
        if (callback) callback();
        return;
    }
    const HeroInfo* hero = m_DataPlayer != nullptr ? m_DataPlayer->GetHeroInfo(heroId) : nullptr;
    if (hero == nullptr) {
        GameLog::LogError("hero {} is not in the tables; no model to load", heroId);
        if (callback) callback();
        return;
    }
    const std::string asset = AssetPaths::GetHeroShopModelAsset(hero->Row().ShopPath());
    std::weak_ptr<bool> alive = m_Alive;
    LoadPrefab(asset,
               [this, alive, heroId, asset, callback = std::move(callback)](std::shared_ptr<eng::Prefab> prefab) {
                   if (alive.expired()) return;
                   // Tested again after the load: two requests for one hero may be under way, and
                   // only the first to arrive makes a model.
                   if (GetHeroModel(heroId) == nullptr && prefab) {
                       eng::GameObject* root = Instantiate(*prefab, &transform());
                       ShopHeroEntity* model = root != nullptr ? root->GetComponent<ShopHeroEntity>() : nullptr;
                       if (model == nullptr) {
                           GameLog::LogError("model '{}' of hero {} carries no shop hero", asset, heroId);
                           if (root != nullptr) gameObject().engine().Destroy(*root);
                       } else {
                           root->SetActive(false);
                           m_HeroModels[heroId] = model;
                           // Without a showroom the hero stays hidden under this component.
                           if (const ShopCameraEntity* shop = ShopCamera()) {
                               eng::Transform& t = model->transform();
                               t.SetParent(shop->GetGunParent(UIFormId::UIGunShopForm));
                               t.SetLocalPosition(eng::Vec3(0.0f));
                               t.SetLocalRotation(eng::Quat(1.0f, 0.0f, 0.0f, 0.0f));
                               t.SetLocalScale(eng::Vec3(1.0f));
                           }
                       }
                   }
                   // A failed load (logged) counts as done, so the show it belongs to still ends.
                   if (callback) callback();
               });
}

// Hides the current hero at once, so the view is empty while the next one loads. OnHeroLoadStep
// hides again just before showing, since another load may have shown a hero in between.
void GunModelComponent::ShowHero(int heroId, std::function<void()> callback)
{
    HideShownHeroes();
    LoadAndShowHero(heroId, std::move(callback));
}

void GunModelComponent::LoadAndShowHero(int heroId, std::function<void()> callback)
{
    // A new record before the loads start, because either may answer within the call. It also
    // clears the Shown mark of an earlier visit, without which the same hero could not be shown
    // again.
    m_HeroLoads[heroId] = HeroLoad{};
    m_ShownHero = heroId;
    std::weak_ptr<bool> alive = m_Alive;
    LoadHeroModel(heroId, [this, alive, heroId, callback] {
        if (!alive.expired()) OnHeroLoadStep(heroId, 0, callback);
    });
    LoadHeroSkin(heroId, [this, alive, heroId, callback] {
        if (!alive.expired()) OnHeroLoadStep(heroId, 1, callback);
    });
}

// Step 0 is the model and step 1 the skin, in either order. After the model alone the skin mark is
// still false and nothing happens; the second answer shows the hero and runs the callback. The
// Shown mark stops further answers for the same record.
void GunModelComponent::OnHeroLoadStep(int heroId, int step, const std::function<void()>& callback)
{
    HeroLoad& load = m_HeroLoads[heroId];
    (step == 0 ? load.Model : load.Skin) = true;
    if (!load.Model || !load.Skin || load.Shown) return;
    load.Shown = true;
    HideShownHeroes();
    if (ShopHeroEntity* hero = GetHeroModel(heroId)) ShowHeroWithGun(heroId, *hero);
    if (callback) callback();
}

// The gun may not be there yet, in which case the hero appears without it and
// AttachEquippedGunToHero adds it when the copy arrives.
void GunModelComponent::ShowHeroWithGun(int heroId, ShopHeroEntity& hero)
{
    hero.Show();
    if (m_DataInstrumen != nullptr) AttachEquippedGunToHero(m_DataInstrumen->EquippedGunId(), hero.GunMount());
    if (const std::string* skin = GetHeroSkin(heroId)) hero.SetSkinTexture(*skin);
    if (NewGunEntity* gun = HeroGun(); gun != nullptr && !gun->gameObject().ActiveSelf())
        gun->gameObject().SetActive(true);
}

// There is one gun copy for the heroes, handed from mount to mount. If it exists, it is only
// moved; otherwise the equipped build is loaded and a copy of its body is made, so the shared body
// stays free for the gun views.
void GunModelComponent::AttachEquippedGunToHero(int gunId, eng::Transform& holder)
{
    if (NewGunEntity* gun = HeroGun()) {
        gun->transform().SetParentKeepWorld(&holder);
        return;
    }
    // The copy on its way goes to whichever hero is shown when it arrives.
    if (m_HeroGunPending) return;
    const GunAssembly::PartMap parts = EquippedParts(gunId);
    const GunBuildInfo build = BuildOf(gunId, parts);
    if (build.BuildKey().empty()) return;
    // Set before the request, since a cached assembly can answer within the call. Setting it
    // afterwards would overwrite the false written by the callback and block later copies.
    m_HeroGunPending = true;
    // Remembered to recognise a drop in between: if this request started at 4 and DropHeroGun has
    // raised the number to 5, the copy is destroyed on arrival.
    const int generation = m_HeroGunGeneration;
    eng::WeakRef<eng::GameObject> holderRef(&holder.gameObject());
    std::weak_ptr<bool> alive = m_Alive;
    LoadGunAssembly(
        build.BuildKey(), build, [this, alive, gunId, generation, holderRef](std::shared_ptr<GunAssembly> assembly) {
            if (alive.expired()) return;
            eng::GameObject* under = holderRef.Get();
            if (!assembly || under == nullptr || generation != m_HeroGunGeneration) {
                // After a drop the mark belongs to a newer request, so an outdated answer must not
                // clear it.
                if (generation == m_HeroGunGeneration) m_HeroGunPending = false;
                return;
            }
            assembly->SpawnModel(under->transform(), [this, alive, assembly, gunId, generation](NewGunEntity* copy) {
                if (alive.expired()) return;
                if (generation != m_HeroGunGeneration) {
                    // Dropped while it was on its way.
                    if (copy != nullptr) gameObject().engine().Destroy(copy->gameObject());
                    return;
                }
                m_HeroGunPending = false;
                if (copy == nullptr) return;
                copy->BindGun(gunId);
                // From here on HeroGun finds the copy, and later heroes take it over instead of
                // asking for another.
                m_HeroGun = copy;
                // The equipped build was not cached (a gun unlocked since): the hero was shown without
                // it, so it shows now if its hero is still on show.
                ShopHeroEntity* shown = GetHeroModel(m_ShownHero);
                if (shown != nullptr && shown->gameObject().ActiveInHierarchy()) {
                    // The copy was made under the hero that asked for it. If another has been
                    // shown since, it moves to that one's mount.
                    if (copy->transform().Parent() != &shown->GunMount())
                        copy->transform().SetParent(&shown->GunMount());
                    copy->gameObject().SetActive(true);
                }
            });
        });
}

void GunModelComponent::HideShownHeroes()
{
    for (const auto& [id, model] : m_HeroModels)
        if (ShopHeroEntity* hero = model.Get(); hero != nullptr && hero->gameObject().ActiveInHierarchy()) hero->Hide();
}

// Removes the hero's gun and makes a copy still on its way worthless by raising the generation.
// Clearing the pending mark lets the next hero ask for a new copy at once.
void GunModelComponent::DropHeroGun()
{
    if (NewGunEntity* gun = HeroGun()) gameObject().engine().Destroy(gun->gameObject());
    m_HeroGun = nullptr;
    m_HeroGunPending = false;
    ++m_HeroGunGeneration;
}

// Drops the gun copy after switching to the hero view, so the next hero shown asks for the gun
// equipped by then.
void GunModelComponent::CloseGunShopView()
{
    if (ShopCamera() == nullptr) return;
    OpenHeroView(UIFormId::UIGunShopForm);
    DropHeroGun();
}

// Returns to the main menu gun and releases what the hero shop used: gun copy, hero objects, icons
// and skins.
void GunModelComponent::CloseHeroShop()
{
    if (m_DataInstrumen != nullptr) ShowMainMenuGunReset(m_DataInstrumen->EquippedGunId(), {});
    // The copy hangs under a hero's mount, so it is dropped before the heroes are destroyed.
    DropHeroGun();
    m_ShownHero = -1;
    for (const auto& [id, model] : m_HeroModels)
        if (ShopHeroEntity* hero = model.Get()) gameObject().engine().Destroy(hero->gameObject());
    UnloadHeroIconTextures();
    // Cleared after the loop above, which needs the entries to reach the objects it destroys.
    m_HeroModels.clear();
    m_HeroLoads.clear();
    UnloadHeroSkins();
}

}  // namespace game
