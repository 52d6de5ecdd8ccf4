#pragma once
// The menus' 3D stage: one view per form that shows a model (a gun, a part or a hero), each with
// its camera, pose, mount, background and light. The gun model component instantiates it once and
// picks views by form; models not on show wait under TempParent.
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "game/level/ShowcaseView.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace eng {
class Camera;
class Engine;
class RenderTarget;
class SceneBuildContext;
class Transform;
}  // namespace eng

namespace game {

class GunComponentEntity;
class SceneLighting;

class ShopCameraEntity : public eng::Behaviour {
public:
    static constexpr const char* TypeName = "ShopCameraEntity";
    // The gun cameras' field of view, in degrees, and the screen shape it is made for.
    static constexpr float BASE_FOV = 23.0f;
    static constexpr float MAX_FOV = 30.0f;
    static constexpr float BASE_ASPECT = 0.5625f;
    // A shown part's size is kept between these (metres) when it is fitted to its mount.
    static constexpr float FIT_MIN_SIZE = 0.25f;
    static constexpr float FIT_UNLOCK_MAX_SIZE = 0.9f;
    static constexpr float FIT_BUY_MAX_SIZE = 0.85f;

    explicit ShopCameraEntity(eng::GameObject& owner);
    // Object paths: "TempParent", "Gun", "Hero", "FollowCameraRot", "rImg_Bg", "anim_Gun", "bgCanvas",
    // "obj_Ligth", "trans_DirLigth"; lists "RefitBg", "gunCameraList", "formParentObjList"; views
    // "FormGunObjList", "FormHeroObjList" of {"Name", "UIForm", "GunParent", "CurCamera",
    // "CameraPos", "NeedShowBgCanvas", "Tex_Bg", "obj_BgMesh", "isNeedDirLight"}.
    ShopCameraEntity(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);

    // The view map from the gun views, then the hero views (a later one of a form wins); then the
    // cameras' field of view for a screen of that width over height. While the stage is on show it
    // follows the screen: a window that changes its shape gets the field of view of the new one.
    void InitViews(float screenAspect = BASE_ASPECT);
    void AdjustGunCameraFov(float screenAspect);
    // Width over height of the engine's screen.
    static float ScreenAspect(const eng::Engine& engine);
    void Update() override;
    // The whole-degree field of view of the gun cameras on a screen of that shape.
    static float GunCameraFov(float screenAspect);

    // None, logged, for a form without a view.
    const ShowcaseView* GetShowcaseView(UIFormId form) const;
    eng::Camera* GetFormCamera(UIFormId form) const;
    // TempParent for a form without a view or a view without a mount.
    eng::Transform* GetGunParent(UIFormId form) const;
    eng::Transform* TempParent() const;
    eng::Transform* FollowCameraRot() const;
    eng::GameObject* GunRoot() const { return m_Gun.Get(); }
    const std::vector<eng::WeakRef<eng::GameObject>>& GunCameras() const { return m_GunCameraList; }
    eng::GameObject* HeroRoot() const { return m_Hero.Get(); }
    eng::GameObject* GunAnimatorObject() const { return m_AnimGun.Get(); }
    const std::vector<eng::WeakRef<eng::GameObject>>& Backgrounds() const { return m_RefitBg; }
    eng::GameObject* BackgroundImage() const { return m_ImgBg.Get(); }
    eng::GameObject* Light() const { return m_Light.Get(); }
    SceneLighting* Lighting() const;

    void ShowGunView(UIFormId form);
    void ShowHeroView(UIFormId form);
    void ApplyBackground(const ShowcaseView& view);
    void SetDirLightAngle(float degrees);
    void SyncFollowCameraRot(const eng::Transform& camera);
    // Centres the part on its mesh and scales the form's mount so that the part shows at one size.
    void FitUnlockComponent(GunComponentEntity& part);
    void FitBuyComponent(GunComponentEntity& part);

    // The form's view drawn into a picture of the screen's size under that name, in place of the
    // screen, so that a pop-up can show the view above the forms it covers; the screen again.
    // A form without a camera draws nothing either way (false).
    bool DrawViewAsPicture(UIFormId form, const std::string& pictureName);
    void DrawViewOnScreen(UIFormId form);
    bool IsViewDrawnAsPicture(UIFormId form) const { return m_Pictures.contains(form); }

private:
    void FitComponent(GunComponentEntity& part, UIFormId form, float maxSize);
    // The views drawn as pictures follow the screen's size.
    void ResizePictures();

    eng::WeakRef<eng::GameObject> m_TempParent;
    eng::WeakRef<eng::GameObject> m_Gun;
    eng::WeakRef<eng::GameObject> m_Hero;
    eng::WeakRef<eng::GameObject> m_FollowCameraRot;
    std::vector<eng::WeakRef<eng::GameObject>> m_RefitBg;
    eng::WeakRef<eng::GameObject> m_ImgBg;
    eng::WeakRef<eng::GameObject> m_AnimGun;
    eng::WeakRef<eng::GameObject> m_BgCanvas;
    eng::WeakRef<eng::GameObject> m_Light;
    eng::WeakRef<eng::GameObject> m_DirLight;
    std::vector<eng::WeakRef<eng::GameObject>> m_GunCameraList;
    std::vector<eng::WeakRef<eng::GameObject>> m_FormParentObjList;
    std::vector<ShowcaseView> m_FormGunObjList;
    std::vector<ShowcaseView> m_FormHeroObjList;
    std::map<UIFormId, ShowcaseView> m_Views;
    // The screen shape the field of view was last set for.
    float m_FovAspect = BASE_ASPECT;
    std::map<UIFormId, std::shared_ptr<eng::RenderTarget>> m_Pictures;
};

}  // namespace game
