#pragma once
// Loads, caches and releases every model and picture that shows a gun, a gun part or a hero outside
// the level's targets: one instance per gun body and per part, assemblies of the builds the menus
// and the level show, and the player's gun (a copy of an assembled body). It also prepares the
// menu guns at the first menu entry, through the menu's gun-resource check when gun resources may
// have to be fetched first.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/level/GunAssembly.h"
#include "game/data/tables/UIFormId.h"
#include "game/models/GunBuildInfo.h"
#include "platform/tween/Tween.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ObjectCopy.h"
#include "platform/engine/WeakRef.h"

namespace eng {
class ComponentRegistry;
class GameObject;
class Prefab;
class Transform;
}  // namespace eng

namespace fw {
class ResourceComponent;
}

namespace game {

class AutoDragSpin;
class DataPlayer;
class DataGamePrefs;
class DataUnlock;
class DataInstrumen;
class GunComponentEntity;
class GunData;
class NewGunEntity;
class ShopCameraEntity;
class ShopHeroEntity;

class GunModelComponent : public eng::Behaviour {
public:
    using AssemblyCallback = std::function<void(std::shared_ptr<GunAssembly>)>;

    explicit GunModelComponent(eng::GameObject& owner);
    ~GunModelComponent() override;

    // The types of the gun, part and flash components, for the prefabs that carry them.
    static void RegisterComponents(eng::ComponentRegistry& registry);

    // When the preload ends: caches emptied, the managers bound, the menu not ready.
    void InitCaches();
    // At a menu entry: remembers how the menu checks gun resources; until the menu guns are ready,
    // registers what they need and asks for a check, whose ready answer loads them.
    void PrepareMenuGuns(std::function<void()> checkGunResources);
    // The menu's answers to a gun-resource check: run the kept callback, if any. It stays kept.
    void InvokeGunResReady();
    void InvokeGunResCancel();

    // The showroom and the menu guns have loaded (or failed, logged); the main menu opens only from
    // then on.
    bool IsMenuGunReady() const { return m_IsMenuGunReady; }
    // The menus' 3D stage; none before it has loaded.
    ShopCameraEntity* ShopCamera() const;
    // Menu resource name -> loaded: the showroom and the menu guns' download names.
    const std::map<std::string, bool, std::less<>>& MenuFlags() const { return m_MenuFlags; }
    // A build's gun joins the menu's pending resources; in the updatable modes its model and its
    // parts' models go on the list of resources to fetch on demand.
    void RegisterBuildResources(const GunBuildInfo& build);
    // The showroom's download name; none for a gun without a gun-shop row.
    std::string MenuFlagKey(int gunId) const;
    // Some gun, in id order, has reached its activation level but is still locked; false before
    // the gun-show level.
    bool FindActivatableGun();

    // --- models
    NewGunEntity* GetGunModel(int gunId) const;
    GunComponentEntity* GetComponentModel(int componentId) const;
    // Equal for a gun with the same set of components, in any order.
    static std::string GetBuildKey(int gunId, const GunAssembly::PartMap& partMap);
    // Loads a build's gun with its parts ahead of showing it; none: the callback runs at once.
    void PreloadGunBuild(const GunBuildInfo* build, std::function<void()> callback);
    // A cached assembly of the key answers at once (even an empty entry); otherwise a new one loads
    // the build and is handed over when loaded, without being cached.
    void LoadGunAssembly(const std::string& buildKey, const GunBuildInfo& build, AssemblyCallback callback);
    // The gun with its equipped parts.
    void LoadGun(int gunId, std::function<void()> callback);
    // Cached by build key once loaded; a cached build answers at once.
    void LoadGunWithParts(int gunId, std::function<void()> callback, const GunAssembly::PartMap& partMap);
    // None when the key is not cached.
    std::shared_ptr<GunAssembly> GetAssembly(const std::string& buildKey) const;
    void LoadGunModel(int gunId, std::function<void()> callback);
    void LoadComponentModel(int componentId, std::function<void()> callback);
    void UnloadGunModel(int gunId);
    void UnloadComponentModel(int componentId);

    // Where parts and bodies not on show wait: the showroom's parking place, none before it loads.
    eng::Transform* ParkingParent() const;
    // --- the showcase: views, guns in views, the refit camera, unlocks
    void OpenGunView(UIFormId form);
    void OpenHeroView(UIFormId form);
    void HideShopCamera();
    void ApplyShowcaseLighting();
    // A pop-up that covers other forms shows its view as a picture above them (named, of the
    // screen's size), not on the screen beneath them; then on the screen again. False when the
    // view cannot be drawn (no showroom, no camera for the form).
    bool DrawViewAsPicture(UIFormId form, const std::string& pictureName);
    void DrawViewOnScreen(UIFormId form);
    // The equipped gun in the main-menu view, after the resource check.
    void ShowEquippedGun();
    void ShowMainMenuGunReset(int gunId, std::function<void()> callback);
    // After the resource check for the gun's equipped build: PlaceGunAt. A cancelled check leaves
    // it undone (its callback never runs).
    void ShowGunAt(int gunId, eng::Transform& parent, std::function<void()> callback);
    // The gun under the main-menu mount, with the check, without a view switch.
    void ShowMainMenuGun(int gunId, std::function<void()> callback);
    void ShowBuyGunModel(int gunId);
    void ShowUnlockGunModel(int gunId);
    void ShowTryUseView(bool unused = false);
    // The try build in the try-use view (the result view after a level), after the resource check.
    void LoadGunBuild(const GunBuildInfo& build, bool inResultForm, std::function<void()> callback);
    // The gun in the refit view; ShowRefitGun also resets the refit camera.
    void ShowRefitGun(int gunId, std::function<void()> callback);
    void ShowRefitGunModel(int gunId, std::function<void()> callback);
    // The refit view with the gun and every part icon; the callback runs once all are in.
    // A second request before the first completed replaces it: the first callback never runs.
    void ShowRefitGunView(int gunId, std::function<void()> callback);
    // The gun's equipped build assembled on the test-fire range's mount.
    void ShowFireRangeGun(int gunId, std::function<void()> callback);
    // The test-fire range's background turns to face front (z 0) or back (z 180) in a moment.
    void RotateFireBackground(bool faceFront, float unused = 0.0f);
    static constexpr float FIRE_BACKGROUND_TURN = 0.2f;
    // The gun with its equipped parts, alone, under the parent; its previewed parts reset.
    void PlaceGunAt(int gunId, eng::Transform& parent, std::function<void()> callback);
    void HideOtherGuns(int gunId);
    // Seconds the refit camera takes to reach a point that far away, and whether it eases out
    // exponentially (longer moves) or quadratically.
    static float FocusDuration(float distance);
    static bool FocusEasesExponentially(float duration);
    // Turns the refit camera to look at the point (nothing without the showroom).
    void FocusRefitCamera(eng::Transform& stare);
    // The running move of the refit camera; inactive when none.
    const tween::Tween& RefitCameraMove() const { return m_RefitCameraMove; }
    void ResetRefitCamera(int gunId);
    // The refit gun previews the component in its slot; the slot's part is outlined alone.
    void PreviewComponent(int componentId);
    // On the gun's cached body: mounts the component's part, outlines it and focuses on it. Nothing
    // (logged) without the body, nothing at all for an id below 0.
    void CutComponent(int gunId, GunPartKind part, int componentId, std::function<void()> callback);
    void ChangeComponent(int gunId, GunPartKind part, int componentId, std::function<void()> callback)
    {
        CutComponent(gunId, part, componentId, std::move(callback));
    }
    // A part alone on the view's mount, lit from below; the unlock and buy views fit it to size.
    void ShowComponentAlone(int componentId, UIFormId form, std::function<void()> callback);
    void ShowUnlockComponentModel(int componentId);
    // The part shown untilted in the refit view, lit for a close look.
    void ShowComponentPart(int componentId);
    // The part under the screen point (the first touch's, without one) in the refit view: of the
    // parts a ray from the refit camera meets, in the order the query gives them, the first that
    // is not a firing part; a firing part only when nothing else is there.
    GunComponentEntity* GetFirstShownComponent() const;
    GunComponentEntity* GetFirstShownComponent(const eng::Vec2& screenPoint) const;
    std::vector<GunComponentEntity*> GetPartsUnderPointer(const eng::Vec2& screenPoint) const;
    static GunComponentEntity* FirstShownOf(const std::vector<GunComponentEntity*>& parts);
    // How far the pointer ray reaches, in metres.
    static constexpr float PICK_DISTANCE = 1000.0f;
    void ShowBuyComponentModel(int componentId);
    // Stored, equipped, and the next try gun offer is drawn again.
    void UnlockGun(int gunClass, int gunId);
    // Stored and reported, not equipped.
    void UnlockComponent(int componentId, const std::string& source);
    void UnlockHero(int heroId);

    // A copy of the body with its mounted parts, under the parent; its references are its own.
    NewGunEntity* CopyGunModel(const NewGunEntity& body, eng::Transform& parent) const;
    // A copy of any object tree the gun components know how to copy.
    eng::GameObject* CopyObject(const eng::GameObject& original, eng::Transform& parent) const;

    // Keeps the try gun, the refit gun and the equipped gun with exactly their builds' parts (and
    // their fixed parts); every other model, assembly and picture is destroyed and unloaded.
    void ReleaseUnusedModels();

    // --- pictures (a texture is its loaded asset's name). A cached one answers at once.
    // A gun's failure is only logged: its callback does not run.
    void LoadGunTexture(int gunId, std::function<void()> callback);
    const std::string* GetGunTexture(int gunId) const;
    void UnloadGunTextures();
    // A component without a model or icon answers at once with nothing.
    void LoadComponentTexture(int componentId, std::function<void()> callback);
    const std::string* GetComponentTexture(int componentId) const;
    void UnloadComponentTextures();
    void LoadHeroIconTexture(int heroId, std::function<void()> callback);
    const std::string* GetHeroIconTexture(int heroId) const;
    void UnloadHeroIconTextures();
    void LoadHeroSkin(int heroId, std::function<void()> callback);
    const std::string* GetHeroSkin(int heroId) const;
    void UnloadHeroSkins();

    // --- heroes of the hero shop
    // Per attribute (the order of HeroInfo::GetAttrValues), the largest and the smallest value
    // over every hero, for the forms' attribute bars.
    const std::vector<float>& HeroAttrMaxValues() const { return m_HeroAttrMax; }
    const std::vector<float>& HeroAttrMinValues() const { return m_HeroAttrMin; }
    // Hides the heroes on show, then shows this one with its skin and a copy of the equipped gun
    // once its model and skin are in. Overlapping requests for one hero show it once.
    void ShowHero(int heroId, std::function<void()> callback);
    // The hero view of the gun shop; the hero's gun copy is dropped (the next shown hero gets a
    // new one).
    void CloseGunShopView();
    // Back to the main-menu gun; every hero model, icon and skin is let go.
    void CloseHeroShop();
    // Instantiated once, inactive, on the gun shop's hero mount.
    void LoadHeroModel(int heroId, std::function<void()> callback);
    ShopHeroEntity* GetHeroModel(int heroId) const;
    // The hero whose show is in progress or done; -1 none.
    int ShownHero() const { return m_ShownHero; }
    // The shown hero's copy of the equipped gun; none before it arrives.
    NewGunEntity* HeroGun() const { return m_HeroGun.Get(); }
    // The drag spin of the gun shop's hero mount; none without the showroom.
    AutoDragSpin* ShopSpin() const { return m_ShopSpin.Get(); }
    std::size_t HeroModelCount() const { return m_HeroModels.size(); }

    // Counts, for release checks.
    std::size_t GunModelCount() const { return m_GunModels.size(); }
    std::size_t ComponentModelCount() const { return m_PartModels.size(); }
    std::size_t AssemblyCount() const { return m_Assemblies.size(); }
    std::size_t LoadedModelAssetCount() const { return m_GunAssets.size() + m_PartAssets.size(); }
    std::size_t TextureCount() const { return m_GunTextures.size() + m_PartTextures.size(); }

    void OnDestroy() override;

private:
    struct LoadedPrefab {
        std::string AssetName;
        std::shared_ptr<eng::Prefab> Prefab;
    };
    using PrefabCallback = std::function<void(std::shared_ptr<eng::Prefab>)>;

    void RequestGunResourceCheck(std::function<void()> onReady, std::function<void()> onCancel);
    void LoadShowroom();
    void LoadTryGunForMenu(const std::shared_ptr<const GunBuildInfo>& build);
    void LoadEquippedMenuGun();
    // Puts the build's assembled gun under the parent (none: where it stands) and shows it.
    void ShowBuildAt(eng::Transform* parent, const GunBuildInfo& build);
    // Ready once every pending menu resource has loaded.
    void CheckMenuGunsReady();
    void IndexGuns();
    void ResetHeroCaches();
    void ComputeHeroAttrBounds();
    void BindShopSpin();
    void LoadAndShowHero(int heroId, std::function<void()> callback);
    // Step 0 the model, 1 the skin; the show happens when both are in.
    void OnHeroLoadStep(int heroId, int step, const std::function<void()>& callback);
    void ShowHeroWithGun(int heroId, ShopHeroEntity& hero);
    void AttachEquippedGunToHero(int gunId, eng::Transform& holder);
    void HideShownHeroes();
    // Destroys the hero's gun copy, and any copy still on its way.
    void DropHeroGun();
    void LoadComponentPreviewBuild(int componentId, std::function<void()> callback);
    void ShowRefitGunWithIcons(int gunId, std::function<void()> callback);
    // Each icon of the gun's parts, then the callback with its name.
    void LoadGunPartIcons(int gunId, std::function<void(const std::string&)> callback);
    void MarkRefitResourceLoaded(int request, const std::string& key, const std::function<void()>& callback);
    const GunData* FindGun(int gunId) const;
    void LoadGunModelAsset(int gunId, std::function<void()> callback, const std::string& assetName);
    void LoadFixedParts(int gunId, std::function<void()> callback);
    void LoadComponentModelAsset(int componentId, std::function<void()> callback, const std::string& assetName);
    // Loads and parses a prefab; failure (logged) hands over none.
    void LoadPrefab(const std::string& assetName, PrefabCallback callback);
    eng::GameObject* Instantiate(const eng::Prefab& prefab, eng::Transform* parent) const;
    // The gun's equipped parts that name components.
    GunAssembly::PartMap EquippedParts(int gunId) const;
    const std::string* HeroAsset(int heroId, bool skin) const;
    // Loads a picture into the cache under the key; `callOnFailure` decides whether a failed one
    // still answers.
    template <class Key>
    void LoadTexture(std::map<Key, std::string>& cache, const Key& key, const std::string& assetName,
                     std::function<void()> callback, bool callOnFailure);
    template <class Key>
    static void UnloadTextures(std::map<Key, std::string>& cache);

    // The menu procedure's gun-resource check; empty before the first menu entry.
    std::function<void()> m_CheckGunResources;
    std::function<void()> m_OnGunResReady;
    std::function<void()> m_OnGunResCancel;
    // Menu resource name -> loaded.
    std::map<std::string, bool, std::less<>> m_MenuFlags;
    bool m_IsMenuGunReady = false;
    DataPlayer* m_DataPlayer = nullptr;
    DataGamePrefs* m_DataGamePrefs = nullptr;
    DataUnlock* m_DataUnlock = nullptr;
    DataInstrumen* m_DataInstrumen = nullptr;

    std::map<int, const GunData*> m_Guns;
    std::map<int, LoadedPrefab> m_GunAssets;
    std::map<int, LoadedPrefab> m_PartAssets;
    std::map<int, eng::WeakRef<NewGunEntity>> m_GunModels;
    std::map<int, eng::WeakRef<GunComponentEntity>> m_PartModels;
    std::map<std::string, std::shared_ptr<GunAssembly>, std::less<>> m_Assemblies;
    eng::WeakRef<ShopCameraEntity> m_ShopCamera;
    tween::Tween m_RefitCameraMove;
    tween::Tween m_RefitCameraTurn;
    std::map<int, std::string> m_GunTextures;
    std::map<int, std::string> m_PartTextures;
    std::map<std::string, std::string> m_HeroIcons;
    std::map<std::string, std::string> m_HeroSkins;
    std::map<int, eng::WeakRef<ShopHeroEntity>> m_HeroModels;
    int m_ShownHero = -1;
    std::vector<float> m_HeroAttrMax;
    std::vector<float> m_HeroAttrMin;
    struct HeroLoad {
        bool Model = false;
        bool Skin = false;
        bool Shown = false;
    };
    std::map<int, HeroLoad> m_HeroLoads;
    eng::WeakRef<NewGunEntity> m_HeroGun;
    // Bumped whenever the hero gun is dropped, so a copy that arrives after is destroyed.
    int m_HeroGunGeneration = 0;
    bool m_HeroGunPending = false;
    eng::WeakRef<AutoDragSpin> m_ShopSpin;
    // Per key of the latest refit-view request: loaded. Completions of an earlier request, which
    // the latest replaced, are ignored; the latest's callback runs once.
    std::map<std::string, bool, std::less<>> m_RefitFlags;
    int m_RefitRequest = 0;
    // Guns whose stale equipped part was logged: once per gun, however often it is built.
    mutable std::set<int> m_StalePartsLogged;
    bool m_RefitDone = false;
    eng::ObjectCopier m_Copier;
    // Loads in flight check it, so none reaches a component that is gone.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace game
