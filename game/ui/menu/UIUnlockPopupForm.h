#pragma once
// The pop-up that celebrates a newly unlocked item and stores it: opening it is what unlocks the
// item. It shows the item's name over a background fitted to it, the item itself (as a model on
// the showcase or as a picture), a celebration effect drawn above the form and the item's canvas
// above the effect, and plays the fanfare. The user data is [item id, opened from a shop or the
// refit form, ...]; closing tells a shop ItemUnlockEventArgs (id, kind, true) and the result
// chain UnlockFormClosedEventArgs (false), once. User data of another shape is logged and the
// pop-up closes at once.
#include <any>
#include <string>
#include <vector>

#include "game/data/progress/UnlockType.h"
#include "game/frame/ui/UGuiForm.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Button;
class Canvas;
class Node;
class ParticleGraphic;
class RawImage;
class Text;
}  // namespace ui

namespace game {

class UIUnlockPopupForm : public UGuiForm {
public:
    static constexpr float NAME_PADDING = 50.0f;

    int ItemId() const { return m_ItemId; }
    bool IsFromShop() const { return m_FromShop; }
    ui::Text* NameText() const { return txt_Name.Get(); }
    ui::Node* NameBackground() const { return rect_nameBG.Get(); }
    ui::Canvas* EffectCanvas() const { return m_Effect.Get(); }
    ui::Canvas* ItemCanvas() const { return gunCanvas.Get(); }
    ui::ParticleGraphic* EffectParticles() const { return m_EffectParticles.Get(); }

protected:
    virtual UnlockType Kind() const = 0;
    virtual const char* Title() const = 0;
    // The item's node names: obj_<key> and rImg_<key>.
    virtual const char* ItemKey() const = 0;
    // The entries after the first two are read here; false for an array of another shape.
    virtual bool ReadExtra(const std::vector<std::any>&) { return true; }
    // Shows the item and stores the unlock.
    virtual void ShowUnlock() = 0;
    // The item's own work at the close button, before the closing event.
    virtual void OnCloseClick() = 0;

    void OnBuild(ui::Node& root) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

    // Sets the name and fits the name's text and background to it.
    void SetName(const std::string& name);
    ui::Node* ItemObject() const { return m_ItemObject.Get(); }
    ui::RawImage* ItemPicture() const { return m_ItemPicture.Get(); }

private:
    void ApplySorting();
    void FinishAndClose();

    int m_ItemId = 0;
    bool m_FromShop = false;
    bool m_Finished = false;

    ui::WeakRef<ui::Button> button_close_Cpm;
    ui::WeakRef<ui::Node> m_ItemObject;
    ui::WeakRef<ui::RawImage> m_ItemPicture;
    ui::WeakRef<ui::Text> txt_Name;
    ui::WeakRef<ui::Node> rect_nameBG;
    ui::WeakRef<ui::Canvas> m_Effect;  // par_render
    // The stars, with the sparkles under them; played at every open.
    ui::WeakRef<ui::ParticleGraphic> m_EffectParticles;
    ui::WeakRef<ui::Canvas> gunCanvas;
    ui::WeakRef<ui::Text> m_TitleText;
};

}  // namespace game
