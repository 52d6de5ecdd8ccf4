#include "game/frame/ui/UpdateResourceForm.h"

#include <utility>

#include "game/core/GameLog.h"
#include "game/frame/ui/UIExtension.h"
#include "game/frame/ui/UpdateResourceDialogParams.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

// Above the splash and the loading layer, which it has to show over during the start-up.
constexpr int kSortingOrder = 1000100;
constexpr float kBarHeight = 24.0f;

ui::Node& AddBox(ui::Node& parent, const char* name, glm::vec2 position, glm::vec2 size, const char* sprite)
{
    ui::Node& node = parent.AddChild(name);
    node.Transform().SetAnchoredPosition(position);
    node.Transform().SetSizeDelta(size);
    node.AddComponent<ui::Image>().SetSpriteName(sprite);
    return node;
}

ui::Text& AddLabel(ui::Node& parent, const char* name, glm::vec2 position, glm::vec2 size, int fontSize)
{
    ui::Node& node = parent.AddChild(name);
    node.Transform().SetAnchoredPosition(position);
    node.Transform().SetSizeDelta(size);
    ui::Text& text = node.AddComponent<ui::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(ui::Text::Anchor::MiddleCenter);
    text.SetRaycastTarget(false);
    return text;
}

ui::Button& AddButton(ui::Node& parent, const char* name, glm::vec2 position, ui::Text*& label)
{
    ui::Node& node = AddBox(parent, name, position, {300.0f, 110.0f}, "update_button");
    label = &AddLabel(node, "Label", {0.0f, 0.0f}, {280.0f, 90.0f}, 40);
    return node.AddComponent<ui::Button>();
}

}  // namespace

UpdateResourceForm& UpdateResourceForm::Create(ui::Node& parent)
{
    ui::Node& root = parent.AddChild("UpdateResourceForm");
    root.Transform().StretchToParent();
    ui::Canvas& canvas = root.AddComponent<ui::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(kSortingOrder);

    Layout layout;
    ui::Node& progress = root.AddChild("Progress");
    progress.Transform().SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    progress.Transform().SetAnchoredPosition({0.0f, 240.0f});
    progress.Transform().SetSizeDelta({layout.EndSizeX, 120.0f});
    layout.ProgressObj = &progress;
    layout.DescriptionText = &AddLabel(progress, "Description", {0.0f, 40.0f}, {900.0f, 60.0f}, 36);
    ui::Node& track = AddBox(progress, "Track", {0.0f, -20.0f}, {layout.EndSizeX, kBarHeight}, "update_track");
    ui::Node& bar = track.AddChild("Bar");
    bar.Transform().SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    bar.Transform().SetPivot({0.0f, 0.5f});
    bar.Transform().SetSizeDelta({layout.StartSizeX, kBarHeight});
    bar.AddComponent<ui::Image>().SetSpriteName("update_bar");
    layout.ProgressSlider = &bar;

    ui::Node& dialog = AddBox(root, "Dialog", {0.0f, 0.0f}, {860.0f, 620.0f}, "update_dialog");
    layout.UpdateVesionObj = &dialog;
    layout.TitleText = &AddLabel(dialog, "Title", {0.0f, 230.0f}, {800.0f, 80.0f}, 48);
    layout.InfoText = &AddLabel(dialog, "Info", {0.0f, 40.0f}, {780.0f, 260.0f}, 36);
    layout.OkButton = &AddButton(dialog, "OKButton", {180.0f, -220.0f}, layout.OkButtonText);
    layout.OkButtonObj = &layout.OkButton->GetNode();
    layout.CancelButton = &AddButton(dialog, "CancelButton", {-180.0f, -220.0f}, layout.CancelButtonText);
    layout.CancelButtonObj = &layout.CancelButton->GetNode();
    dialog.SetActive(false);

    UpdateResourceForm& form = root.AddComponent<UpdateResourceForm>();
    form.SetLayout(layout);
    return form;
}

void UpdateResourceForm::SetLayout(const Layout& layout)
{
    StopBarTweens();
    m_DescriptionText = layout.DescriptionText;
    m_ProgressObj = layout.ProgressObj;
    m_ProgressSlider = layout.ProgressSlider;
    m_BarTarget = layout.ProgressSlider;
    m_StartSizeX = layout.StartSizeX;
    m_EndSizeX = layout.EndSizeX;
    m_Obj_UpdateVesion = layout.UpdateVesionObj;
    m_UpdateVesionTitleText = layout.TitleText;
    m_UpdateVesionInfoText = layout.InfoText;
    m_UpdateVesion_OKBtn = layout.OkButton;
    m_UpdateVesionInfo_OKBtn_Text = layout.OkButtonText;
    m_UpdateVesion_OKBtn_Obj = layout.OkButtonObj;
    m_UpdateVesion_CancelBtn = layout.CancelButton;
    m_UpdateVesionInfo_CancelBtn_Text = layout.CancelButtonText;
    m_UpdateVesion_CancelBtn_Obj = layout.CancelButtonObj;
}

void UpdateResourceForm::InitForm()
{
    const ui::WeakRef<UpdateResourceForm> self(this);
    if (ui::Button* ok = m_UpdateVesion_OKBtn.Get()) {
        ok->OnClick().AddListener([self] {
            if (UpdateResourceForm* form = self.Get()) form->OnOKClick();
        });
    }
    if (ui::Button* cancel = m_UpdateVesion_CancelBtn.Get()) {
        cancel->OnClick().AddListener([self] {
            if (UpdateResourceForm* form = self.Get()) form->OnCancelClick();
        });
    }
    ResetProgress();
}

void UpdateResourceForm::SetVisible(bool visible)
{
    if (IsAttached()) SetShown(&GetNode(), visible);
}

void UpdateResourceForm::SetProgress(float progress, const std::string& text)
{
    SetShown(m_ProgressObj.Get(), true);
    TweenProgress(progress, 0.0f, nullptr);
    if (ui::Text* description = m_DescriptionText.Get()) description->SetText(text);
}

void UpdateResourceForm::TweenProgress(float progress, float duration, std::function<void()> callback)
{
    ui::Node* bar = m_ProgressSlider.Get();
    if (bar == nullptr) return;
    const float target = BarWidthFor(progress);
    const glm::vec2 size = bar->Transform().Size();
    if (size.x >= target) {
        UIExtension::InvokeSafe(callback);
        return;
    }
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (tweens == nullptr) {
        GameLog::LogError("the update form has no tweening to move its bar with");
        bar->Transform().SetSize({target, size.y});
        UIExtension::InvokeSafe(callback);
        return;
    }
    StopBarTweens();
    const ui::WeakRef<ui::Node> ref(bar);
    const ui::WeakRef<UpdateResourceForm> self(this);
    tweens
        ->ToVec2([ref] { return ref ? ref->Transform().Size() : glm::vec2(0.0f); },
                 [ref](glm::vec2 v) {
                     if (ui::Node* n = ref.Get()) n->Transform().SetSize(v);
                 },
                 {target, size.y}, duration)
        .SetUnscaled()
        .SetTarget(m_BarTarget)
        .OnComplete([self, callback = std::move(callback)] {
            if (self) UIExtension::InvokeSafe(callback);
        });
}

void UpdateResourceForm::ResetProgress()
{
    if (ui::Node* bar = m_ProgressSlider.Get()) bar->Transform().SetSize({m_StartSizeX, bar->Transform().Size().y});
}

void UpdateResourceForm::ShowDialog(const UpdateResourceDialogParams& params)
{
    SetVisible(true);
    SetShown(m_Obj_UpdateVesion.Get(), true);
    SetShown(m_ProgressObj.Get(), false);
    if (ui::Node* ok = m_UpdateVesion_OKBtn_Obj.Get())
        ok->SetActive(params.Mode == MODE_BOTH || params.Mode == MODE_OK);
    if (ui::Node* cancel = m_UpdateVesion_CancelBtn_Obj.Get()) {
        cancel->SetActive(params.Mode == MODE_BOTH || params.Mode == MODE_CANCEL);
    }
    if (ui::Text* t = m_UpdateVesionTitleText.Get()) t->SetText(params.Title);
    if (ui::Text* t = m_UpdateVesionInfoText.Get()) t->SetText(params.Message);
    if (ui::Text* t = m_UpdateVesionInfo_OKBtn_Text.Get()) t->SetText(params.OKText);
    if (ui::Text* t = m_UpdateVesionInfo_CancelBtn_Text.Get()) t->SetText(params.CancelText);
    m_OKAction = params.OKAction;
    m_CancelAction = params.CancelAction;
}

bool UpdateResourceForm::IsDialogShown() const
{
    const ui::Node* dialog = m_Obj_UpdateVesion.Get();
    return dialog != nullptr && dialog->ActiveInHierarchy();
}

std::string UpdateResourceForm::DialogText() const
{
    const ui::Text* title = m_UpdateVesionTitleText.Get();
    const ui::Text* message = m_UpdateVesionInfoText.Get();
    return (title != nullptr ? title->GetText() : std::string()) + ": " +
           (message != nullptr ? message->GetText() : std::string());
}

// A copy runs, so an action may show the next dialog (replacing the stored ones) as it runs.
void UpdateResourceForm::OnOKClick()
{
    const std::function<void()> action = m_OKAction;
    UIExtension::InvokeSafe(action);
}

void UpdateResourceForm::OnCancelClick()
{
    const std::function<void()> action = m_CancelAction;
    UIExtension::InvokeSafe(action);
}

void UpdateResourceForm::OnDestroy() { StopBarTweens(); }

void UpdateResourceForm::SetShown(ui::Node* node, bool shown)
{
    if (node != nullptr && node->ActiveSelf() != shown) node->SetActive(shown);
}

void UpdateResourceForm::StopBarTweens() const
{
    if (tween::TweenManager* tweens = tween::TweenManager::Current()) tweens->KillTarget(m_BarTarget);
}

}  // namespace game
