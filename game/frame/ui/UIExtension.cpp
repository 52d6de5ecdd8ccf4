/*
 * Opens, finds and closes forms by table id, wires click listeners with their sound, and makes the
 * fade and slider routines. An id leads to its table row and the row to an asset, which a variant
 * set for the id may replace when the form opens; lookups try both assets, so callers need not
 * know which one was opened. The UIFormId overloads end in the int ones. Variants and the sound
 * player are function statics, shared by all callers.
 */
#include "game/frame/ui/UIExtension.h"

#include <map>
#include <mutex>
#include <set>
#include <utility>

#include "game/data/tables/DRUIForm.h"
#include "game/core/AssetPaths.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/frame/ui/StepValueRoutine.h"
#include "game/frame/ui/UGuiForm.h"
#include "platform/framework/data/DataTableComponent.h"
#include "platform/framework/ui/UIForm.h"
#include "platform/framework/ui/UIGroup.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/WeakRef.h"

namespace game {

namespace {

// Returned by reference so that SetUISoundPlayer can exchange it in place. It starts empty, which
// PlayClickSound takes as a sign to use the sound component.
UIExtension::UISoundPlayer& SoundPlayer()
{
    static UIExtension::UISoundPlayer player;
    return player;
}

bool HasComponent(const fw::UIComponent* uiComponent)
{
    if (uiComponent == nullptr) GameLog::LogError("there is no UI component to reach the forms through");
    return uiComponent != nullptr;
}

// The first row of the id.
const DRUIForm* FindRow(int uiFormId)
{
    const fw::DataTableComponent* tables = GameManager::DataTable();
    const fw::DataTable<DRUIForm>* table = tables != nullptr ? tables->GetDataTable<DRUIForm>() : nullptr;
    // A missing table component, a missing table and a missing row all end in the same null and
    // the same warning.
    const DRUIForm* row = table != nullptr ? table->GetDataRow(uiFormId) : nullptr;
    if (row == nullptr) GameLog::LogWarning("no UI form row has the id {}", uiFormId);
    return row;
}

// A form id whose class is not (yet) part of the game is told of once a run, not at every tap.
void LogUnregisteredOnce(int uiFormId, const std::string& asset)
{
    static std::mutex mutex;
    static std::set<int> logged;
    const std::lock_guard lock(mutex);
    // The id alone is the key: if both the row's asset and the variant's are unregistered, only
    // the first one met is logged.
    if (!logged.insert(uiFormId).second) return;
    GameLog::LogError("UI form {} ('{}') has no form class in this game; it does not open", uiFormId, asset);
}

// A second asset for one form id, with the condition under which it is opened in place of the
// row's asset.
struct FormVariant {
    std::string Asset;
    std::function<bool()> When;
};

std::map<int, FormVariant>& FormVariants()
{
    static std::map<int, FormVariant> variants;
    return variants;
}

const FormVariant* FindVariant(int uiFormId)
{
    const auto it = FormVariants().find(uiFormId);
    return it != FormVariants().end() ? &it->second : nullptr;
}

}  // namespace

void UIExtension::SetFormVariant(UIFormId uiFormId, std::string_view assetName, std::function<bool()> when)
{
    // A second call for the same id replaces the earlier variant. The name goes through
    // UIFormAsset here, so it compares directly with the names made from table rows.
    FormVariants().insert_or_assign(static_cast<int>(uiFormId), FormVariant{UIFormAsset(assetName), std::move(when)});
}

std::optional<int> UIExtension::OpenUIForm(fw::UIComponent* uiComponent, UIFormId uiFormId, std::any userData)
{
    return OpenUIForm(uiComponent, static_cast<int>(uiFormId), std::move(userData));
}

std::optional<int> UIExtension::OpenUIForm(fw::UIComponent* uiComponent, int uiFormId, std::any userData)
{
    if (!HasComponent(uiComponent)) return std::nullopt;
    const DRUIForm* row = FindRow(uiFormId);
    if (row == nullptr) return std::nullopt;
    std::string asset = UIFormAsset(row->AssetName());
    const FormVariant* variant = FindVariant(uiFormId);
    // Both assets count as the same form here, since the condition may have changed between two
    // calls: if the variant was opened while it held, a check of the row's asset alone would let a
    // second instance open.
    if (!row->AllowMultiInstance()) {
        const auto busy = [&](const std::string& name) {
            return uiComponent->IsLoadingUIForm(name) || uiComponent->HasUIForm(name);
        };
        if (busy(asset) || (variant != nullptr && busy(variant->Asset))) return std::nullopt;
    }
    // The condition is asked anew at each opening. An empty one never picks the variant, though
    // its asset still counts in the check above and in GetUIForm.
    if (variant != nullptr && variant->When && variant->When()) asset = variant->Asset;
    if (!uiComponent->IsRegisteredUIForm(asset)) {
        LogUnregisteredOnce(uiFormId, asset);
        return std::nullopt;
    }
    return uiComponent->OpenUIForm(asset, row->UIGroupName(), UI_FORM_PRIORITY, row->PauseCoveredUIForm(),
                                   std::move(userData));
}

std::optional<int> UIExtension::OpenUIForm(fw::UIComponent* uiComponent, UIFormId uiFormId,
                                           std::vector<std::any> userData)
{
    // The whole vector becomes one std::any, so the form has to cast its user data to
    // std::vector<std::any>, not to the type of an element.
    return OpenUIForm(uiComponent, static_cast<int>(uiFormId), std::any(std::move(userData)));
}

fw::UIForm* UIExtension::GetUIForm(fw::UIComponent* uiComponent, UIFormId uiFormId, std::string_view uiGroupName)
{
    return GetUIForm(uiComponent, static_cast<int>(uiFormId), uiGroupName);
}

fw::UIForm* UIExtension::GetUIForm(fw::UIComponent* uiComponent, int uiFormId, std::string_view uiGroupName)
{
    if (!HasComponent(uiComponent)) return nullptr;
    const DRUIForm* row = FindRow(uiFormId);
    if (row == nullptr) return nullptr;
    const auto find = [&](const std::string& asset) -> fw::UIForm* {
        // An empty group name asks the UI component itself; a given one limits the search to that
        // group, and an unknown group finds nothing.
        if (uiGroupName.empty()) return uiComponent->GetUIForm(std::string_view(asset));
        const fw::UIGroup* group = uiComponent->GetUIGroup(uiGroupName);
        return group != nullptr ? group->GetUIForm(std::string_view(asset)) : nullptr;
    };
    fw::UIForm* form = find(UIFormAsset(row->AssetName()));
    const FormVariant* variant = FindVariant(uiFormId);
    // The row's asset goes first, so when both are open the variant's form is not the one
    // returned.
    if (form == nullptr && variant != nullptr) form = find(variant->Asset);
    return form;
}

UGuiForm* UIExtension::GetUGuiForm(fw::UIComponent* uiComponent, UIFormId uiFormId, std::string_view uiGroupName)
{
    return GetUGuiForm(uiComponent, static_cast<int>(uiFormId), uiGroupName);
}

UGuiForm* UIExtension::GetUGuiForm(fw::UIComponent* uiComponent, int uiFormId, std::string_view uiGroupName)
{
    const fw::UIForm* form = GetUIForm(uiComponent, uiFormId, uiGroupName);
    // Null also when the form is there but its logic is not a UGuiForm.
    return form != nullptr ? form->LogicAs<UGuiForm>() : nullptr;
}

bool UIExtension::HasUIForm(fw::UIComponent* uiComponent, UIFormId uiFormId, std::string_view uiGroupName)
{
    return GetUIForm(uiComponent, uiFormId, uiGroupName) != nullptr;
}

bool UIExtension::HasUIForm(fw::UIComponent* uiComponent, int uiFormId, std::string_view uiGroupName)
{
    return GetUIForm(uiComponent, uiFormId, uiGroupName) != nullptr;
}

void UIExtension::CloseUIForm(fw::UIComponent* uiComponent, UGuiForm& uiForm)
{
    if (!HasComponent(uiComponent)) return;
    uiComponent->CloseUIForm(uiForm.GetUIForm());
}

void UIExtension::CloseUIForm(fw::UIComponent* uiComponent, UIFormId uiFormId)
{
    // Closes the single form that GetUIForm returns; when none is open this does nothing.
    if (fw::UIForm* form = GetUIForm(uiComponent, uiFormId)) uiComponent->CloseUIForm(*form);
}

void UIExtension::AddClickListener(ui::Button& button, Action action, UISoundId soundId)
{
    AddClickListener(button.OnClick(), std::move(action), soundId);
}

void UIExtension::AddClickListener(ui::Event<>& onClick, Action action, UISoundId soundId)
{
    // The listener owns its copy of the action. The sound is started before the action runs, and
    // an empty action still gives the click its sound.
    onClick.AddListener([action = std::move(action), soundId] {
        PlayClickSound(soundId);
        InvokeSafe(action);
    });
}

void UIExtension::AddClickListenerSilent(ui::Button& button, Action action)
{
    button.OnClick().AddListener([action = std::move(action)] { InvokeSafe(action); });
}

// Guards against an empty action only; whatever the action throws goes on to the caller. The
// result tells whether there was something to run.
bool UIExtension::InvokeSafe(const Action& action)
{
    if (!action) return false;
    action();
    return true;
}

float UIExtension::GetTextPreferredWidth(const ui::Text& text) { return text.PreferredWidth(); }

std::unique_ptr<UIRoutine> UIExtension::FadeCanvasGroup(ui::CanvasGroup& canvasGroup, float alpha, float duration)
{
    // The routine may outlive the group, so both callbacks hold a weak reference: once the group
    // is gone the getter returns nullopt, and StepValueRoutine ends without setting anything.
    const ui::WeakRef<ui::CanvasGroup> group(&canvasGroup);
    return std::make_unique<StepValueRoutine>(
        [group]() -> std::optional<float> {
            if (const ui::CanvasGroup* g = group.Get()) return g->Alpha();
            return std::nullopt;
        },
        [group](float value) {
            if (ui::CanvasGroup* g = group.Get()) g->SetAlpha(value);
        },
        alpha, duration);
}

std::unique_ptr<UIRoutine> UIExtension::TweenSliderValue(ui::Slider& slider, float value, float duration)
{
    // Weak for the same reason as in FadeCanvasGroup. The run starts from the value the slider has
    // at the first step, not from the one it has now.
    const ui::WeakRef<ui::Slider> target(&slider);
    return std::make_unique<StepValueRoutine>(
        [target]() -> std::optional<float> {
            if (const ui::Slider* s = target.Get()) return s->Value();
            return std::nullopt;
        },
        [target](float v) {
            if (ui::Slider* s = target.Get()) s->SetValue(v);
        },
        value, duration);
}

std::string UIExtension::UIFormAsset(std::string_view assetName) { return AssetPaths::GetUIFormAsset(assetName); }

UIExtension::UISoundPlayer UIExtension::SetUISoundPlayer(UISoundPlayer player)
{
    // Hands back the player that was set before, so a caller can put it back later; setting an
    // empty one returns clicks to the sound component.
    return std::exchange(SoundPlayer(), std::move(player));
}

void UIExtension::PlayClickSound(UISoundId soundId)
{
    // A player that is set takes over completely: the sound component is then not even looked up.
    if (const UISoundPlayer& player = SoundPlayer()) {
        player(soundId);
        return;
    }
    SoundExtension::PlayUISound(*GameManager::Sound(), soundId);
}

}  // namespace game
