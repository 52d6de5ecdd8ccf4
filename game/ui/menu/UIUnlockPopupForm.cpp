/*
 * Runs the shared life of an unlock pop-up and leaves the item's own steps to virtual methods.
 * OnBuild makes the nodes and keeps weak references to them; OnOpen checks the user data, lets the
 * subclass show and store the item, then adds the showroom picture, sorting, effect and sound. The
 * close button runs the subclass's OnCloseClick, and FinishAndClose then fires one event and
 * closes. m_Finished guards that path against a second tap until the next open, while
 * m_ShowroomPictureShown pairs taking the showroom view with giving it back.
 */
#include "game/ui/menu/UIUnlockPopupForm.h"

#include <utility>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/events/ItemUnlockEventArgs.h"
#include "game/events/UnlockFormClosedEventArgs.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/frame/ui/SpriteNames.h"
#include "game/frame/ui/UIExtension.h"
#include "game/frame/widgets/FormWidgets.h"
#include "game/level/GunModelComponent.h"
#include "platform/engine/Engine.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/sound/SoundComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/ParticleGraphic.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

namespace sn = SpriteNames;
using dw = FormWidgets;

// A particle effect on the node, from the settings asset; one whose asset is missing (the cache
// logs it) never plays.
ui::ParticleGraphic& AddParticles(ui::Node& node, const char* settings)
{
    ui::ParticleGraphic& particles = node.AddComponent<ui::ParticleGraphic>();
    // With no current engine the component is still returned, just without settings.
    if (eng::Engine* engine = eng::Engine::Current())
        particles.SetSettings(engine->Assets().Get<eng::ParticleSettings>(settings));
    return particles;
}

}  // namespace

void UIUnlockPopupForm::OnBuild(ui::Node& root)
{
    // The shade takes the taps that miss the button, so they do not reach what lies under the
    // form.
    dw::AddImage(dw::AddStretched(root, "Shade"), sn::White, {0.0f, 0.0f, 0.0f, SHADE_ALPHA}).SetRaycastTarget(true);
    // The showroom's view of a model item, whole, over the shade and under the celebration.
    ui::Node& view = dw::AddStretched(root, "rImg_Showroom");
    ui::RawImage& viewPicture = view.AddComponent<ui::RawImage>();
    viewPicture.SetRaycastTarget(false);
    m_ShowroomPicture = &viewPicture;
    // Stays hidden until ShowShowroomPicture has a texture for it; an active picture without one
    // would lie over the shade.
    view.SetActive(false);

    // The celebration: stars and sparkles behind the item, drawn above the form.
    ui::Node& effect = dw::AddCentred(root, "par_render", {1080.0f, 1080.0f}, {0.0f, 200.0f});
    ui::Canvas& effectCanvas = effect.AddComponent<ui::Canvas>();
    // Lets this canvas keep an order of its own, which ApplySorting sets at open and at each depth
    // change.
    effectCanvas.SetOverrideSorting(true);
    ui::Node& stars = dw::AddCentred(effect, "Stars", {8.0f, 8.0f});
    m_EffectParticles = &AddParticles(stars, "particles/ui/UnlockStars.json");
    AddParticles(dw::AddCentred(stars, "Sparkles", {8.0f, 8.0f}), "particles/ui/UnlockSparkles.json");
    m_Effect = &effectCanvas;

    // The item and its name, on a canvas above the effect.
    ui::Node& item = dw::AddCentred(root, "gunCanvas", {1080.0f, 1920.0f});
    ui::Canvas& itemCanvas = item.AddComponent<ui::Canvas>();
    itemCanvas.SetOverrideSorting(true);
    gunCanvas = &itemCanvas;
    ui::Node& title = dw::AddCentred(item, "Title", {760.0f, 140.0f}, {0.0f, 720.0f});
    dw::AddImage(title, sn::PanelTitle, glm::vec4(1.0f), true);
    m_TitleText = &dw::AddText(dw::AddCentred(title, "txt_Title", {720.0f, 120.0f}), 64);
    ui::Node& object =
        dw::AddCentred(item, (std::string("obj_") + ItemKey()).c_str(), {720.0f, 480.0f}, {0.0f, 200.0f});
    ui::RawImage& picture = dw::AddCentred(object, (std::string("rImg_") + ItemKey()).c_str(), {720.0f, 480.0f})
                                .AddComponent<ui::RawImage>();
    picture.SetRaycastTarget(false);
    m_ItemObject = &object;
    m_ItemPicture = &picture;
    ui::Node& nameBg = dw::AddCentred(item, "rect_nameBG", {300.0f, 110.0f}, {0.0f, -220.0f});
    dw::AddImage(nameBg, sn::PanelDark, glm::vec4(1.0f), true);
    rect_nameBG = &nameBg;
    // Added after its background so that the text lies over it. Both are centred on the same
    // point, so SetName can change their widths without moving them.
    txt_Name = &dw::AddText(dw::AddCentred(item, "txt_Name", {250.0f, 100.0f}, {0.0f, -220.0f}), 60);
    ui::Node& close = dw::AddCentred(item, "button_close_Cpm", {560.0f, 150.0f}, {0.0f, -560.0f});
    button_close_Cpm = &dw::AddPictureButton(close, sn::ButtonGreen);
    dw::AddLabel(dw::AddCentred(close, "txt_Ok", {500.0f, 120.0f}), 60, "GREAT!");
}

void UIUnlockPopupForm::OnInit(const std::any& userData)
{
    UGuiForm::OnInit(userData);
    if (ui::Button* close = button_close_Cpm.Get())
        UIExtension::AddClickListener(
            *close,
            [this] {
                // OnCloseClick may change the showcase or mount a part, so a repeated tap has to
                // stop before it and not just before the event.
                if (m_Finished) return;
                OnCloseClick();
                FinishAndClose();
            },
            UISoundId::ui_button);
    if (ui::Text* title = m_TitleText.Get()) title->SetText(Title());
}

void UIUnlockPopupForm::OnOpen(const std::any& userData)
{
    UGuiForm::OnOpen(userData);
    m_Finished = false;
    const auto* array = std::any_cast<std::vector<std::any>>(&userData);
    // The size is tested before indexing, and a null pointer stands for a wrong container, too few
    // entries or a wrong entry type alike. ReadExtra runs last, on an array already known to start
    // with an id and a flag.
    const int* id = array != nullptr && array->size() >= 2 ? std::any_cast<int>(&(*array)[0]) : nullptr;
    const bool* fromShop = array != nullptr && array->size() >= 2 ? std::any_cast<bool>(&(*array)[1]) : nullptr;
    if (id == nullptr || fromShop == nullptr || !ReadExtra(*array)) {
        GameLog::LogError("{}: opened without [item id, from shop, ...]; closing", Title());
        // Set before Close so that a tap while the form goes away does nothing; m_ItemId and
        // m_FromShop still hold the values of an earlier open here.
        m_Finished = true;
        Close();
        return;
    }
    m_ItemId = *id;
    m_FromShop = *fromShop;
    // Comes before ShowShowroomPicture, so the subclass has asked for the item's model by the time
    // the view is drawn as a picture.
    ShowUnlock();
    ShowShowroomPicture();
    ApplySorting();
    if (ui::ParticleGraphic* particles = m_EffectParticles.Get()) particles->Play(true);
    if (fw::SoundComponent* sound = GameManager::Sound()) SoundExtension::PlayUISound(*sound, UISoundId::getreward);
}

void UIUnlockPopupForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup)
{
    UGuiForm::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    ApplySorting();
}

void UIUnlockPopupForm::OnClose(bool isShutdown, const std::any& userData)
{
    // Done here rather than at the button, so the view is also given back when the form is closed
    // some other way.
    HideShowroomPicture();
    UGuiForm::OnClose(isShutdown, userData);
}

void UIUnlockPopupForm::ShowShowroomPicture()
{
    const UIFormId view = ShowroomView();
    GunModelComponent* models = GameManager::GunModel();
    ui::RawImage* picture = m_ShowroomPicture.Get();
    if (view == UIFormId::None || models == nullptr || picture == nullptr) return;
    const std::string name = std::string("showroom_") + ItemKey();
    // Without the view the shade stays bare rather than showing a picture never drawn.
    if (!models->DrawViewAsPicture(view, name)) return;
    picture->SetTexture(name);
    picture->GetNode().SetActive(true);
    m_ShowroomPictureShown = true;
}

void UIUnlockPopupForm::HideShowroomPicture()
{
    if (!m_ShowroomPictureShown) return;
    // Tested and cleared first, so a second call, or a close after an open that never took the
    // view, leaves the showcase alone.
    m_ShowroomPictureShown = false;
    if (GunModelComponent* models = GameManager::GunModel()) models->DrawViewOnScreen(ShowroomView());
    if (ui::RawImage* picture = m_ShowroomPicture.Get()) picture->GetNode().SetActive(false);
}

void UIUnlockPopupForm::ApplySorting()
{
    // Both orders derive from the form's own and go stale when its depth changes: a form at 100
    // puts the effect at 101 and the item at 102.
    const int order = GetSortingOrder();
    if (ui::Canvas* effect = m_Effect.Get()) effect->SetSortingOrder(order + 1);
    if (ui::Canvas* item = gunCanvas.Get()) item->SetSortingOrder(order + 2);
}

void UIUnlockPopupForm::SetName(const std::string& name)
{
    ui::Text* text = txt_Name.Get();
    if (text == nullptr) return;
    text->SetText(name);
    // Measured after SetText, since the width depends on the new text. A name 200 wide gives a
    // text of 200 and a background of 200 + 50 = 250; the heights stay as built.
    const float w = UIExtension::GetTextPreferredWidth(*text);
    text->GetNode().Transform().SetSizeDelta({w, text->GetNode().Transform().SizeDelta().y});
    if (ui::Node* bg = rect_nameBG.Get())
        bg->Transform().SetSizeDelta({w + NAME_PADDING, bg->Transform().SizeDelta().y});
}

void UIUnlockPopupForm::FinishAndClose()
{
    // Set before the event is fired, so a tap handled while listeners run or the form closes
    // cannot fire a second one.
    m_Finished = true;
    if (fw::EventComponent* events = GameManager::Event()) {
        if (m_FromShop) {
            events->Fire(this, ItemUnlockEventArgs::Create(m_ItemId, Kind(), true));
        } else {
            events->Fire(this, UnlockFormClosedEventArgs::Create(false));
        }
    }
    Close();
}

}  // namespace game
