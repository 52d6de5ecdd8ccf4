/*
 * Switches the showroom between views and keeps its cameras matched to the screen. The constructor
 * reads objects and views from the fields, and InitViews then builds the map by form that the
 * lookups use, so it has to run before a view is asked for. Showing a view sets which objects are
 * active, places the camera and picks the background. Update compares the screen with the last
 * seen shape and with the pictures' sizes, and renews field of view or pictures when they differ.
 * Objects are held weakly, so each use checks that they still exist.
 */
#include "game/level/ShopCameraEntity.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "game/core/GameLog.h"
#include "game/level/GunComponentEntity.h"
#include "game/targets/SceneLighting.h"
#include "game/level/CanvasRawImage.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RenderTarget.h"
#include "platform/engine/RenderWorld.h"
#include "platform/engine/SceneBuildContext.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {

constexpr eng::Quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

// A path of the file, or none for a blank one.
eng::GameObject* Resolve(const std::string& path, std::string_view key, const eng::SceneBuildContext& context)
{
    if (path.empty()) return nullptr;
    eng::GameObject* found = context.FindObject(path);
    if (found == nullptr) eng::ComponentFields::Fail(key, "names no object " + path);
    return found;
}

eng::GameObject* Field(const eng::ComponentFields& f, std::string_view key, const eng::SceneBuildContext& context)
{
    return f.Has(key) ? Resolve(f.Text(key), key, context) : nullptr;
}

// A blank path still takes a place in the list, as an empty reference; the loops over these lists
// therefore have to cope with null.
std::vector<eng::WeakRef<eng::GameObject>> Fields(const eng::ComponentFields& f, std::string_view key,
                                                  const eng::SceneBuildContext& context)
{
    std::vector<eng::WeakRef<eng::GameObject>> out;
    for (const std::string& path : f.Texts(key)) out.emplace_back(Resolve(path, key, context));
    return out;
}

std::vector<ShowcaseView> Views(const eng::ComponentFields& f, std::string_view key,
                                const eng::SceneBuildContext& context)
{
    std::vector<ShowcaseView> out;
    const nlohmann::json* list = f.Raw(key);
    // A view list may be left out, which gives no views; one that is present has to be an array.
    if (list == nullptr) return out;
    if (!list->is_array()) eng::ComponentFields::Fail(key, "is not a list");
    for (const nlohmann::json& entry : *list) {
        const eng::ComponentFields v(entry, {"Name", "UIForm", "GunParent", "CurCamera", "CameraPos",
                                             "NeedShowBgCanvas", "Tex_Bg", "obj_BgMesh", "isNeedDirLight"});
        ShowcaseView view;
        view.Name = v.Text("Name");
        view.UIForm = static_cast<UIFormId>(v.Int("UIForm", 0, 0, 1 << 20));
        view.GunParent = Field(v, "GunParent", context);
        view.CurCamera = Field(v, "CurCamera", context);
        view.CameraPos = Field(v, "CameraPos", context);
        view.NeedShowBgCanvas = Field(v, "NeedShowBgCanvas", context);
        view.Tex_Bg = v.Text("Tex_Bg");
        view.obj_BgMesh = Field(v, "obj_BgMesh", context);
        view.isNeedDirLight = v.Bool("isNeedDirLight", false);
        out.push_back(std::move(view));
    }
    return out;
}

// Touches only an object whose own flag differs, so showing the same view again makes no further
// SetActive calls. Null is accepted, which lets callers pass a weak reference's result unchecked.
void SetActive(eng::GameObject* go, bool active)
{
    if (go != nullptr && go->ActiveSelf() != active) go->SetActive(active);
}

eng::Transform* TransformOf(const eng::WeakRef<eng::GameObject>& ref)
{
    eng::GameObject* go = ref.Get();
    return go != nullptr ? &go->transform() : nullptr;
}

}  // namespace

eng::Camera* ShowcaseView::Camera() const
{
    eng::GameObject* go = CurCamera.Get();
    return go != nullptr ? go->GetComponent<eng::Camera>() : nullptr;
}

void ShowcaseView::PlaceCamera() const
{
    eng::GameObject* camera = CurCamera.Get();
    if (camera == nullptr) return;
    // A tween still running on the camera would move it off the pose set below.
    if (tween::TweenManager* tweens = tween::TweenManager::Current()) tweens->KillTarget(&camera->transform());
    if (eng::GameObject* pose = CameraPos.Get()) {
        camera->transform().SetPosition(pose->transform().Position());
        camera->transform().SetRotation(pose->transform().Rotation());
    }
    // Done even when the view has no pose, so that the canvas picture follows the camera of the
    // view now shown.
    if (eng::GameObject* canvas = NeedShowBgCanvas.Get())
        if (auto* picture = canvas->GetComponent<CanvasRawImage>()) picture->SetWorldCamera(Camera());
}

ShopCameraEntity::ShopCameraEntity(eng::GameObject& owner) : eng::Behaviour(owner) {}

ShopCameraEntity::ShopCameraEntity(eng::GameObject& owner, const nlohmann::json& fields,
                                   const eng::SceneBuildContext& context)
    : eng::Behaviour(owner)
{
    const eng::ComponentFields f(fields, {"TempParent", "Gun", "Hero", "FollowCameraRot", "RefitBg", "rImg_Bg",
                                          "anim_Gun", "bgCanvas", "obj_Ligth", "trans_DirLigth", "gunCameraList",
                                          "formParentObjList", "FormGunObjList", "FormHeroObjList"});
    m_TempParent = Field(f, "TempParent", context);
    m_Gun = Field(f, "Gun", context);
    m_Hero = Field(f, "Hero", context);
    m_FollowCameraRot = Field(f, "FollowCameraRot", context);
    m_RefitBg = Fields(f, "RefitBg", context);
    m_ImgBg = Field(f, "rImg_Bg", context);
    m_AnimGun = Field(f, "anim_Gun", context);
    m_BgCanvas = Field(f, "bgCanvas", context);
    m_Light = Field(f, "obj_Ligth", context);
    m_DirLight = Field(f, "trans_DirLigth", context);
    m_GunCameraList = Fields(f, "gunCameraList", context);
    m_FormParentObjList = Fields(f, "formParentObjList", context);
    m_FormGunObjList = Views(f, "FormGunObjList", context);
    m_FormHeroObjList = Views(f, "FormHeroObjList", context);
}

// The map holds copies of the views. Calling this again clears it, and pointers got earlier from
// GetShowcaseView dangle.
void ShopCameraEntity::InitViews(float screenAspect)
{
    m_Views.clear();
    for (const ShowcaseView& view : m_FormGunObjList) m_Views[view.UIForm] = view;
    for (const ShowcaseView& view : m_FormHeroObjList) m_Views[view.UIForm] = view;
    // Has to follow the filling of the map, because the fire form's camera is looked up there.
    AdjustGunCameraFov(screenAspect);
}

float ShopCameraEntity::GunCameraFov(float screenAspect)
{
    // A narrower screen gets a wider view: aspect 0.45 gives 0.5625 / 0.45 * 23 = 28.75, cut to
    // 28. Aspect 0.4 gives about 32.3, held at 30, and 0.75 gives 17.25, raised to 23.
    const float x = BASE_ASPECT / screenAspect * BASE_FOV;
    // An aspect of zero makes the quotient infinite and ends here with the base value.
    if (!std::isfinite(x) || x < BASE_FOV) return BASE_FOV;
    return std::clamp(std::trunc(x), BASE_FOV, MAX_FOV);
}

float ShopCameraEntity::ScreenAspect(const eng::Engine& engine)
{
    const eng::Vec2 screen = engine.Render().ScreenSize();
    // A screen without height, such as before a size is known, counts as the base shape instead of
    // dividing by zero.
    return screen.y > 0.0f ? screen.x / screen.y : BASE_ASPECT;
}

void ShopCameraEntity::Update()
{
    const float aspect = ScreenAspect(gameObject().engine());
    // Exact comparison is enough, since an unchanged screen size gives the same quotient each
    // time.
    if (aspect != m_FovAspect) AdjustGunCameraFov(aspect);
    // Not tied to the aspect test: going from 1080 x 1920 to 540 x 960 keeps the aspect at 0.5625,
    // yet the pictures need a new size.
    ResizePictures();
}

bool ShopCameraEntity::DrawViewAsPicture(UIFormId form, const std::string& pictureName)
{
    eng::Camera* camera = GetFormCamera(form);
    if (camera == nullptr) return false;
    const eng::Vec2 screen = gameObject().engine().Render().ScreenSize();
    eng::RenderTargetDesc desc;
    desc.Width = static_cast<int>(screen.x);
    desc.Height = static_cast<int>(screen.y);
    desc.DepthBits = 24;
    desc.Name = pictureName;
    auto picture = std::make_shared<eng::RenderTarget>(desc);
    camera->SetTargetTexture(picture);
    // The map shares ownership with the camera and remembers which picture was set here, so
    // DrawViewOnScreen can recognise it. A repeated call for a form replaces its earlier picture.
    m_Pictures[form] = std::move(picture);
    return true;
}

void ShopCameraEntity::DrawViewOnScreen(UIFormId form)
{
    const auto it = m_Pictures.find(form);
    if (it == m_Pictures.end()) return;
    eng::Camera* camera = GetFormCamera(form);
    // The camera goes back to the screen only if it still draws into the picture set here; a
    // target given to it since then is left alone. The entry goes in either case.
    if (camera != nullptr && camera->TargetTexture() == it->second) camera->SetTargetTexture(nullptr);
    m_Pictures.erase(it);
}

void ShopCameraEntity::ResizePictures()
{
    if (m_Pictures.empty()) return;
    const eng::Vec2 screen = gameObject().engine().Render().ScreenSize();
    for (auto& [form, picture] : m_Pictures) {
        // Uses the same cut to whole pixels as DrawViewAsPicture, or a fractional screen size
        // would make a new picture on every update.
        if (picture->Width() == static_cast<int>(screen.x) && picture->Height() == static_cast<int>(screen.y)) continue;
        // The name is copied first, because the call below replaces the map entry that picture
        // refers to. The form is already a key, so that assignment inserts nothing and the loop
        // may go on.
        const std::string name = picture->Name();
        DrawViewAsPicture(form, name);
    }
}

void ShopCameraEntity::AdjustGunCameraFov(float screenAspect)
{
    // Recorded even when no camera changes, so that Update does not repeat the work until the
    // shape changes again.
    m_FovAspect = screenAspect;
    const float fov = GunCameraFov(screenAspect);
    const auto fire = m_Views.find(UIFormId::UIFireForm);
    const eng::GameObject* fireCamera = fire != m_Views.end() ? fire->second.CurCamera.Get() : nullptr;
    for (const auto& ref : m_GunCameraList) {
        eng::GameObject* go = ref.Get();
        eng::Camera* camera = go != nullptr ? go->GetComponent<eng::Camera>() : nullptr;
        // The fire form's camera keeps the base field of view on every screen shape. Without such
        // a view fireCamera is null and matches none of the cameras set here.
        if (camera != nullptr) camera->SetFieldOfView(go == fireCamera ? BASE_FOV : fov);
    }
}

const ShowcaseView* ShopCameraEntity::GetShowcaseView(UIFormId form) const
{
    const auto it = m_Views.find(form);
    if (it != m_Views.end()) return &it->second;
    GameLog::LogError("the showroom has no view of {}", ToString(form));
    return nullptr;
}

eng::Camera* ShopCameraEntity::GetFormCamera(UIFormId form) const
{
    const ShowcaseView* view = GetShowcaseView(form);
    // A view without a mount yields no camera, even if it names one.
    if (view == nullptr || view->GunParentTransform() == nullptr) return nullptr;
    return view->Camera();
}

eng::Transform* ShopCameraEntity::GetGunParent(UIFormId form) const
{
    const ShowcaseView* view = GetShowcaseView(form);
    eng::Transform* parent = view != nullptr ? view->GunParentTransform() : nullptr;
    return parent != nullptr ? parent : TempParent();
}

eng::Transform* ShopCameraEntity::TempParent() const { return TransformOf(m_TempParent); }
eng::Transform* ShopCameraEntity::FollowCameraRot() const { return TransformOf(m_FollowCameraRot); }

SceneLighting* ShopCameraEntity::Lighting() const { return gameObject().GetComponent<SceneLighting>(); }

void ShopCameraEntity::ShowGunView(UIFormId form)
{
    // The roots switch before the lookup, so a form without a view still brings up the gun side,
    // with cameras, mounts and background left as they were.
    SetActive(m_Gun.Get(), true);
    SetActive(m_Hero.Get(), false);
    const ShowcaseView* view = GetShowcaseView(form);
    if (view == nullptr) return;
    // A view without a camera turns all listed gun cameras off; the mounts below work alike.
    for (const auto& camera : m_GunCameraList) SetActive(camera.Get(), camera.Get() == view->CurCamera.Get());
    for (const auto& mount : m_FormParentObjList) SetActive(mount.Get(), mount.Get() == view->GunParent.Get());
    SetActive(m_BgCanvas.Get(), view->NeedShowBgCanvas.Get() != nullptr);
    view->PlaceCamera();
    SetActive(m_Light.Get(), view->isNeedDirLight);
    ApplyBackground(*view);
}

// Leaves the gun cameras, the mounts and the light object as the last gun view set them; only the
// roots, the canvas, the camera pose and the background change.
void ShopCameraEntity::ShowHeroView(UIFormId form)
{
    SetActive(m_Gun.Get(), false);
    SetActive(m_Hero.Get(), true);
    const auto it = m_Views.find(form);
    if (it == m_Views.end()) {
        GetShowcaseView(form);  // logs
        return;
    }
    const ShowcaseView& view = it->second;
    SetActive(m_BgCanvas.Get(), view.NeedShowBgCanvas.Get() != nullptr);
    view.PlaceCamera();
    ApplyBackground(view);
}

void ShopCameraEntity::ApplyBackground(const ShowcaseView& view)
{
    // The canvas picture and the background meshes exclude each other: a view that names a canvas
    // gets its picture, any other gets its mesh.
    const bool canvas = view.NeedShowBgCanvas.Get() != nullptr;
    SetActive(m_ImgBg.Get(), canvas);
    if (eng::GameObject* image = m_ImgBg.Get(); image != nullptr && canvas)
        if (auto* picture = image->GetComponent<CanvasRawImage>()) picture->SetTexture(view.Tex_Bg);
    // The null test keeps a vanished mesh from matching a view that names none; for such a view
    // all meshes go off.
    for (const auto& mesh : m_RefitBg)
        SetActive(mesh.Get(), !canvas && mesh.Get() != nullptr && mesh.Get() == view.obj_BgMesh.Get());
}

void ShopCameraEntity::SetDirLightAngle(float degrees)
{
    // Replaces the whole local rotation, so turns about y and z are reset to zero.
    if (eng::Transform* light = TransformOf(m_DirLight))
        light->SetLocalRotation(eng::QuatFromEuler(eng::Vec3(degrees, 0.0f, 0.0f)));
}

void ShopCameraEntity::SyncFollowCameraRot(const eng::Transform& camera)
{
    if (eng::Transform* follow = FollowCameraRot()) follow->SetRotation(camera.Rotation());
}

void ShopCameraEntity::FitUnlockComponent(GunComponentEntity& part)
{
    FitComponent(part, UIFormId::UIUnlockComForm, FIT_UNLOCK_MAX_SIZE);
}

void ShopCameraEntity::FitBuyComponent(GunComponentEntity& part)
{
    FitComponent(part, UIFormId::UIBuyComForm, FIT_BUY_MAX_SIZE);
}

void ShopCameraEntity::FitComponent(GunComponentEntity& part, UIFormId form, float maxSize)
{
    // Centring happens even when the form has no mount; only the scaling is skipped then.
    part.CenterOnMesh();
    const ShowcaseView* view = GetShowcaseView(form);
    eng::Transform* mount = view != nullptr ? view->GunParentTransform() : nullptr;
    if (mount == nullptr) return;
    // A size of 0.5 gives scale 2 and shows at 1. A size of 0.1 counts as 0.25, so scale 4 shows
    // it at 0.4 and tiny parts stay smaller. The lower bound also keeps a zero size from dividing
    // by zero.
    mount->SetLocalScale(eng::Vec3(1.0f / std::clamp(part.DisplaySize(), FIT_MIN_SIZE, maxSize)));
}

}  // namespace game
