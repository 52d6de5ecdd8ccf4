#include "game/level/GunModelComponent.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/core/AssetPaths.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/data/progress/DataUnlock.h"
#include "game/data/tables/DRGun.h"
#include "game/data/tables/DRGunShop.h"
#include "game/frame/procedures/ProcedureMenu.h"
#include "game/level/BattleGunEntity.h"
#include "game/level/GunComponentEntity.h"
#include "game/level/MuzzleFlashes.h"
#include "game/level/NewGunEntity.h"
#include "game/models/ComponentInfo.h"
#include "game/models/DataInstrumen.h"
#include "game/models/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/models/GunData.h"
#include "game/models/RefitGunInfo.h"
#include "game/services/RemoteSwitches.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/framework/data/DataTableComponent.h"
#include "platform/framework/resource/ResourceComponent.h"
#include "platform/framework/scene/SceneComponent.h"

namespace game {

namespace {

constexpr int LOAD_PRIORITY = 0;

template <class T>
void RegisterPart(eng::ComponentRegistry& registry, const char* name)
{
    if (!registry.Has(name)) registry.Register<T>(name);
}

template <class T>
void CopyPart(eng::ObjectCopier& copier)
{
    copier.Register<T>([](const T& from, eng::GameObject& copy, const eng::ObjectCopyMap& map) {
        copy.AddComponent<T>().CopyFrom(from, map);
    });
}

}  // namespace

GunModelComponent::GunModelComponent(eng::GameObject& owner) : eng::Behaviour(owner)
{
    m_Copier.Register<NewGunEntity>([](const NewGunEntity& from, eng::GameObject& copy, const eng::ObjectCopyMap& map) {
        copy.AddComponent<NewGunEntity>().CopyFrom(from, map);
    });
    m_Copier.Register<MuzzleFlashes>(
        [](const MuzzleFlashes& from, eng::GameObject& copy, const eng::ObjectCopyMap& map) {
            copy.AddComponent<MuzzleFlashes>().CopyFrom(from, map);
        });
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

void GunModelComponent::RegisterComponents(eng::ComponentRegistry& registry)
{
    RegisterPart<NewGunEntity>(registry, NewGunEntity::TypeName);
    RegisterPart<MuzzleFlashes>(registry, MuzzleFlashes::TypeName);
    RegisterPart<GunAttachmentsComEntity>(registry, "GunAttachmentsComEntity");
    RegisterPart<GunBarrelComEntity>(registry, "GunBarrelComEntity");
    RegisterPart<GunBoltComEntity>(registry, "GunBoltComEntity");
    RegisterPart<GunDefaultComEntity>(registry, "GunDefaultComEntity");
    RegisterPart<GunFrameComEntity>(registry, "GunFrameComEntity");
    RegisterPart<GunMagazineComEntity>(registry, "GunMagazineComEntity");
    RegisterPart<GunSightComEntity>(registry, "GunSightComEntity");
    RegisterPart<GunStockComEntity>(registry, "GunStockComEntity");
}

void GunModelComponent::InitCaches()
{
    m_MenuFlags.clear();
    m_GunModels.clear();
    m_Assemblies.clear();
    m_GunAssets.clear();
    m_PartAssets.clear();
    m_PartModels.clear();
    m_DataPlayer = GetDataManager<DataPlayer>();
    m_DataGamePrefs = GetDataManager<DataGamePrefs>();
    m_DataUnlock = GetDataManager<DataUnlock>();
    m_DataInstrumen = GetDataManager<DataInstrumen>();
    m_IsMenuGunReady = false;
    IndexGuns();
}

void GunModelComponent::IndexGuns()
{
    m_Guns.clear();
    if (m_DataInstrumen == nullptr) return;
    for (const GunData* gun : m_DataInstrumen->GetAllGunData()) m_Guns[gun->GetGunId()] = gun;
}

const GunData* GunModelComponent::FindGun(int gunId) const
{
    if (const auto it = m_Guns.find(gunId); it != m_Guns.end()) return it->second;
    const DataInstrumen* catalogue = m_DataInstrumen != nullptr ? m_DataInstrumen : GetDataManager<DataInstrumen>();
    return catalogue != nullptr ? catalogue->GetGunData(gunId) : nullptr;
}

bool GunModelComponent::FindActivatableGun()
{
    if (!RemoteSwitches::Instance().IsGunShowLevelReached()) return false;
    DataUnlock* unlocks = m_DataUnlock != nullptr ? m_DataUnlock : GetDataManager<DataUnlock>();
    const fw::DataTableComponent* tables = GameManager::DataTable();
    const auto* guns = tables != nullptr ? tables->GetDataTable<DRGun>() : nullptr;
    if (unlocks == nullptr || guns == nullptr) return false;
    std::vector<int> ids;
    for (const DRGun* row : guns->GetAllDataRows()) ids.push_back(row->Id());
    std::sort(ids.begin(), ids.end());
    return std::any_of(ids.begin(), ids.end(), [unlocks](int id) {
        return unlocks->IsGunReachActivateLevel(id) && !unlocks->IsGunUnlocked(id);
    });
}

// --- menu preparation

void GunModelComponent::PrepareMenuGuns(ProcedureMenu& menu)
{
    m_MenuProcedure = &menu;
    if (m_IsMenuGunReady) return;
    RequestGunResourceCheck([this] { CheckMenuGunsReady(); }, nullptr);
}

void GunModelComponent::RequestGunResourceCheck(std::function<void()> onReady, std::function<void()> onCancel)
{
    if (m_MenuProcedure == nullptr) return;
    m_OnGunResReady = std::move(onReady);
    m_OnGunResCancel = std::move(onCancel);
    m_MenuProcedure->ChangeProcedureCheckGunRes();
}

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
    const bool pending =
        std::any_of(m_MenuFlags.begin(), m_MenuFlags.end(), [](const auto& flag) { return !flag.second; });
    if (pending) return;
    m_IsMenuGunReady = true;
    if (eng::Transform* parking = ParkingParent())
        for (const auto& [id, model] : m_GunModels)
            if (NewGunEntity* body = model.Get()) body->transform().SetParentKeepWorld(parking);
}

// --- models and assemblies

NewGunEntity* GunModelComponent::GetGunModel(int gunId) const
{
    const auto it = m_GunModels.find(gunId);
    return it != m_GunModels.end() ? it->second.Get() : nullptr;
}

GunComponentEntity* GunModelComponent::GetComponentModel(int componentId) const
{
    const auto it = m_PartModels.find(componentId);
    return it != m_PartModels.end() ? it->second.Get() : nullptr;
}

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

void GunModelComponent::PreloadGunBuild(const GunBuildInfo* build, std::function<void()> callback)
{
    if (build == nullptr) {
        if (callback) callback();
        return;
    }
    LoadGunWithParts(build->GunId(), std::move(callback), build->PartMap());
}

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
        std::shared_ptr<GunAssembly> loaded = std::move(*keep);
        if (callback && loaded) callback(std::move(loaded));
    });
}

void GunModelComponent::LoadGun(int gunId, std::function<void()> callback)
{
    GunAssembly::PartMap parts;
    if (const GunData* gun = FindGun(gunId)) {
        const DataInstrumen* catalogue = m_DataInstrumen != nullptr ? m_DataInstrumen : GetDataManager<DataInstrumen>();
        for (const auto& [kind, id] : gun->GetRefitGunInfo().EquippedComponents())
            // A slot left empty, or an id gone from the catalogue, mounts nothing.
            if (id >= 0 && catalogue != nullptr && catalogue->GetComponentInfo(id) != nullptr) parts[kind] = id;
    }
    LoadGunWithParts(gunId, std::move(callback), parts);
}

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
        m_Assemblies[loaded->BuildKey()] = loaded;
        if (callback) callback();
    });
}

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

eng::GameObject* GunModelComponent::Instantiate(const eng::Prefab& prefab, eng::Transform* parent) const
{
    fw::SceneComponent* scenes = GameManager::Scene();
    if (scenes == nullptr) return nullptr;
    RegisterComponents(scenes->GetComponentRegistry());
    return &prefab.Instantiate(gameObject().engine(), scenes->GetComponentRegistry(), parent);
}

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
            eng::GameObject* root = Instantiate(*prefab, nullptr);
            body = root != nullptr ? root->GetComponent<NewGunEntity>() : nullptr;
            if (body == nullptr) {
                GameLog::LogError("model '{}' carries no gun body", assetName);
                if (root != nullptr) gameObject().engine().Destroy(*root);
                if (callback) callback();
                return;
            }
            root->SetName(std::to_string(gunId));
            root->SetActive(false);
            if (eng::Transform* parking = ParkingParent()) root->transform().SetParentKeepWorld(parking);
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
    auto flags = std::make_shared<std::vector<bool>>(ids.size(), false);
    auto done = std::make_shared<std::function<void()>>(std::move(callback));
    std::weak_ptr<bool> alive = m_Alive;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int id = ids[i];
        LoadComponentModel(id, [this, alive, flags, done, i, id, gunId] {
            if (alive.expired()) return;
            (*flags)[i] = true;
            if (std::all_of(flags->begin(), flags->end(), [](bool f) { return f; }) && *done) {
                auto run = std::move(*done);
                *done = nullptr;
                run();
            }
            NewGunEntity* body = GetGunModel(gunId);
            GunComponentEntity* part = GetComponentModel(id);
            if (body == nullptr || part == nullptr) return;
            // Each fixed part in its own slot, so none parks the one before.
            const ComponentInfo* info = part->GetComponentInfo();
            body->MountPart(info != nullptr ? info->PartKind() : GunPartKind::Bolt, part);
            part->gameObject().SetActive(true);
            body->AddExtraPart(id, part);
        });
    }
}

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
            m_PartAssets[componentId] = LoadedPrefab{assetName, prefab};
            GunComponentEntity* part = GetComponentModel(componentId);
            if (part == nullptr) {
                eng::GameObject* root = Instantiate(*prefab, nullptr);
                part = root != nullptr ? root->GetComponent<GunComponentEntity>() : nullptr;
                if (part == nullptr) {
                    GameLog::LogError("model '{}' carries no gun part", assetName);
                    if (root != nullptr) gameObject().engine().Destroy(*root);
                } else {
                    m_PartModels[componentId] = part;
                    if (eng::Transform* parking = ParkingParent()) root->transform().SetParentKeepWorld(parking);
                    root->SetActive(false);
                }
            }
            if (part != nullptr) {
                part->SetHighlighted(false);
                part->Init(componentId);
            }
        }
        if (callback) callback();
    });
}

void GunModelComponent::UnloadGunModel(int gunId)
{
    if (const auto it = m_GunModels.find(gunId); it != m_GunModels.end()) {
        if (NewGunEntity* body = it->second.Get()) gameObject().engine().Destroy(body->gameObject());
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

eng::Transform* GunModelComponent::ParkingParent() const
{
    eng::GameObject* go = m_TempParent.Get();
    return go != nullptr ? &go->transform() : nullptr;
}

void GunModelComponent::FocusRefitCamera(eng::Transform& /*stare*/) {}

NewGunEntity* GunModelComponent::CopyGunModel(const NewGunEntity& body, eng::Transform& parent) const
{
    eng::GameObject& copy = m_Copier.Copy(body.gameObject(), &parent);
    return copy.GetComponent<NewGunEntity>();
}

eng::GameObject* GunModelComponent::CopyObject(const eng::GameObject& original, eng::Transform& parent) const
{
    return &m_Copier.Copy(original, &parent);
}

}  // namespace game
