#pragma once
// The first battle's tutorial overlay. The stage it is opened with picks its prompt: the start
// prompt for FirstEnterBattle, the drag-shoot prompt for DragShoot. A dimmed layer covers the
// screen but for one round opening over the crosshair, where the prompt's button lies: tapping it
// takes the HUD's shot (at DragShoot), finishes the tutorial and closes the overlay. A touch
// anywhere else reaches nothing.
#include <any>

#include "game/frame/ui/UGuiForm.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Node;
}

namespace game {

class DataUIGuidance;
class GuideMask;
class MultiShapeGraphic;
enum class LeadStage : int;

class UIGuidanceForm : public UGuiForm {
public:
    // The opening's radius, a share of the screen's height.
    static constexpr float HOLE_RADIUS = 0.1f;

    UIGuidanceForm();
    ~UIGuidanceForm() override;

    void ShowStage(LeadStage stage);
    void FinishStage();

    GuideMask* Mask() const { return m_GuideMask.Get(); }
    MultiShapeGraphic* MaskGraphic() const { return m_Graphic.Get(); }

protected:
    void OnBuild(ui::Node& root) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    DataUIGuidance* m_DataUIGuidance = nullptr;
    ui::WeakRef<ui::Node> m_StartPrompt;
    ui::WeakRef<ui::Node> m_DragShootPrompt;
    ui::WeakRef<ui::Node> m_StartButton;
    ui::WeakRef<ui::Node> m_DragShootButton;
    ui::WeakRef<ui::Node> m_InteractionRelay;
    ui::WeakRef<GuideMask> m_GuideMask;
    ui::WeakRef<MultiShapeGraphic> m_Graphic;
};

}  // namespace game
