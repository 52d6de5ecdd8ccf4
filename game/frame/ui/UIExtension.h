#pragma once
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/tables/UIFormId.h"
#include "game/data/tables/UISoundId.h"
#include "platform/framework/ui/UIComponent.h"
#include "platform/ui/Event.h"

namespace fw {
class UIForm;
}
namespace ui {
class Button;
class CanvasGroup;
class Slider;
class Text;
}  // namespace ui

namespace game {

class UGuiForm;
class UIRoutine;

// How the game opens, finds and closes its forms, by UIFormId, and wires its buttons.
//
// An id is the Id of a row of the UI-form table (DRUIForm): the row names the form's asset (turned
// into its path by AssetPaths::GetUIFormAsset), its UI group, and two flags. A form that the row
// does not mark for several instances is never opened while one of its asset is open or loading;
// such a request opens nothing and answers none, silently. Every form opens with priority 50.
// An id without a row, or a missing UI component, is logged and answers none, null or false.
class UIExtension {
public:
    using Action = std::function<void()>;
    // Plays an interface sound in place of the sound helper (tests listen through it).
    using UISoundPlayer = std::function<void(UISoundId)>;

    static constexpr int UI_FORM_PRIORITY = 50;

    UIExtension() = delete;

    static std::optional<int> OpenUIForm(fw::UIComponent* uiComponent, UIFormId uiFormId, std::any userData = {});
    static std::optional<int> OpenUIForm(fw::UIComponent* uiComponent, int uiFormId, std::any userData = {});
    // The array itself is the user data the form gets (as a std::vector<std::any>).
    static std::optional<int> OpenUIForm(fw::UIComponent* uiComponent, UIFormId uiFormId,
                                         std::vector<std::any> userData);

    // The open form of the id: in any group when the group name is empty, else in that group only.
    static fw::UIForm* GetUIForm(fw::UIComponent* uiComponent, UIFormId uiFormId, std::string_view uiGroupName = {});
    static fw::UIForm* GetUIForm(fw::UIComponent* uiComponent, int uiFormId, std::string_view uiGroupName = {});
    static UGuiForm* GetUGuiForm(fw::UIComponent* uiComponent, UIFormId uiFormId, std::string_view uiGroupName = {});
    static UGuiForm* GetUGuiForm(fw::UIComponent* uiComponent, int uiFormId, std::string_view uiGroupName = {});
    static bool HasUIForm(fw::UIComponent* uiComponent, UIFormId uiFormId, std::string_view uiGroupName = {});
    static bool HasUIForm(fw::UIComponent* uiComponent, int uiFormId, std::string_view uiGroupName = {});

    // Closes that form instance.
    static void CloseUIForm(fw::UIComponent* uiComponent, UGuiForm& uiForm);
    // Closes the open form of the id (as GetUIForm finds it); nothing when none is open.
    static void CloseUIForm(fw::UIComponent* uiComponent, UIFormId uiFormId);

    // Each click plays the interface sound (SoundExtension::PlayUISound on the hub's sound
    // component, no user data), then invokes the action when there is one. Listeners add up.
    static void AddClickListener(ui::Button& button, Action action, UISoundId soundId);
    static void AddClickListener(ui::Event<>& onClick, Action action, UISoundId soundId);
    static void AddClickListenerSilent(ui::Button& button, Action action);
    // Invokes a set action and answers true; false for an empty one.
    static bool InvokeSafe(const Action& action);

    // The width the text's current content needs.
    static float GetTextPreferredWidth(const ui::Text& text);

    // Routines for UIRoutineRunner::Start: the group's alpha, or the slider's value, in a straight
    // line to the target over the duration in game time (see StepValueRoutine).
    static std::unique_ptr<UIRoutine> FadeCanvasGroup(ui::CanvasGroup& canvasGroup, float alpha, float duration);
    static std::unique_ptr<UIRoutine> TweenSliderValue(ui::Slider& slider, float value, float duration);

    // The form class the table's asset name opens: registered under the asset's path.
    template <class T>
    static void RegisterUIForm(fw::UIComponent& uiComponent, std::string_view assetName)
    {
        uiComponent.RegisterUIForm<T>(UIFormAsset(assetName));
    }
    static std::string UIFormAsset(std::string_view assetName);
    // An id served by a second form class while a condition holds at the open: the id then opens
    // the class registered under that asset name instead of its row's (group and flags stay the
    // row's). Finding and closing the id find a form of either. A later call for the id replaces it.
    static void SetFormVariant(UIFormId uiFormId, std::string_view assetName, std::function<bool()> when);

    // Replaces the click sound's player (an empty one goes back to the sound helper) and answers
    // the previous one.
    static UISoundPlayer SetUISoundPlayer(UISoundPlayer player);

private:
    static void PlayClickSound(UISoundId soundId);
};

}  // namespace game
