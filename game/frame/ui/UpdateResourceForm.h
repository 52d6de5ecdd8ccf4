#pragma once
#include <functional>
#include <string>

#include "platform/ui/Component.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Button;
class Node;
class Text;
}  // namespace ui

namespace game {

struct UpdateResourceDialogParams;

// The screen of the start-up update, on an object of the start scene rather than a UI form, so it
// works before any table is loaded: a description over a bar that grows, and a dialog with a title,
// a message and up to two buttons. The bar is width start + (end - start) x progress (progress
// unclamped) and never shrinks through TweenProgress; it moves on real time.
class UpdateResourceForm : public ui::Component {
public:
    // What the scene sets on the component. Any entry may be missing.
    struct Layout {
        ui::Text* DescriptionText = nullptr;
        ui::Node* ProgressObj = nullptr;
        ui::Node* ProgressSlider = nullptr;
        float StartSizeX = 0.0f;
        float EndSizeX = 616.0f;
        ui::Node* UpdateVesionObj = nullptr;
        ui::Text* TitleText = nullptr;
        ui::Text* InfoText = nullptr;
        ui::Button* OkButton = nullptr;
        ui::Text* OkButtonText = nullptr;
        ui::Node* OkButtonObj = nullptr;
        ui::Button* CancelButton = nullptr;
        ui::Text* CancelButtonText = nullptr;
        ui::Node* CancelButtonObj = nullptr;
    };

    static constexpr int MODE_BOTH = 1;
    static constexpr int MODE_OK = 2;
    static constexpr int MODE_CANCEL = 3;

    // The start scene's form object, made as the last child of parent and drawn above the covers.
    static UpdateResourceForm& Create(ui::Node& parent);

    void SetLayout(const Layout& layout);

    // Once, at launch: wires the buttons to OnOKClick and OnCancelClick, then empties the bar.
    void InitForm();
    void SetVisible(bool visible);
    // Shows the progress display, sets the bar at once (never back) and the text.
    void SetProgress(float progress, const std::string& text);
    // Moves the bar to the progress over the duration; the callback runs when it arrives, or at
    // once when the bar is already at least that wide.
    void TweenProgress(float progress, float duration, std::function<void()> callback);
    void ResetProgress();
    void ShowDialog(const UpdateResourceDialogParams& params);
    // Whether a dialog is up on a visible form, and its title and message as one line.
    bool IsDialogShown() const;
    std::string DialogText() const;
    void OnOKClick();
    void OnCancelClick();

    float BarWidthFor(float progress) const { return m_StartSizeX + (m_EndSizeX - m_StartSizeX) * progress; }
    ui::Node* ProgressObj() const { return m_ProgressObj.Get(); }
    ui::Node* ProgressSlider() const { return m_ProgressSlider.Get(); }
    ui::Node* DialogObj() const { return m_Obj_UpdateVesion.Get(); }
    ui::Node* OKButtonObj() const { return m_UpdateVesion_OKBtn_Obj.Get(); }
    ui::Node* CancelButtonObj() const { return m_UpdateVesion_CancelBtn_Obj.Get(); }

protected:
    void OnDestroy() override;

private:
    static void SetShown(ui::Node* node, bool shown);
    void StopBarTweens() const;
    // Sets a text wrapped to its rect, smaller than `fontSize` when it must be, to fit it.
    static void SetFitted(ui::Text* text, const std::string& value, int fontSize);

    ui::WeakRef<ui::Text> m_DescriptionText;
    ui::WeakRef<ui::Node> m_ProgressObj;
    ui::WeakRef<ui::Node> m_ProgressSlider;
    const void* m_BarTarget = nullptr;  // the bar's tween target, good even once it is gone
    float m_StartSizeX = 0.0f;
    float m_EndSizeX = 616.0f;
    ui::WeakRef<ui::Node> m_Obj_UpdateVesion;
    ui::WeakRef<ui::Text> m_UpdateVesionTitleText;
    ui::WeakRef<ui::Text> m_UpdateVesionInfoText;
    ui::WeakRef<ui::Button> m_UpdateVesion_OKBtn;
    ui::WeakRef<ui::Text> m_UpdateVesionInfo_OKBtn_Text;
    ui::WeakRef<ui::Node> m_UpdateVesion_OKBtn_Obj;
    ui::WeakRef<ui::Button> m_UpdateVesion_CancelBtn;
    ui::WeakRef<ui::Text> m_UpdateVesionInfo_CancelBtn_Text;
    ui::WeakRef<ui::Node> m_UpdateVesion_CancelBtn_Obj;
    std::function<void()> m_OKAction;
    std::function<void()> m_CancelAction;
    // The dialog's title and message as given; the texts show them wrapped to fit.
    std::string m_Title;
    std::string m_Message;
    int m_TitleFontSize = 0;
    int m_InfoFontSize = 0;
};

}  // namespace game
