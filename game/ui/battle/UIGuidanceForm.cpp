/*
 * Builds the tutorial overlay in code and runs it for one stage at a time. OnBuild lays down a
 * touch relay, a dim layer cut by a stencil and the two prompts, and OnInit leads both prompts'
 * buttons to FinishStage. OnOpen picks the prompt from the LeadStage passed as user data, while
 * FinishStage goes by the stage stored in DataUIGuidance, moves it to Finish and closes the form.
 * Nodes are held by weak references, so the methods test them before use.
 */
#include "game/ui/battle/UIGuidanceForm.h"

#include "game/core/GameManager.h"
#include "game/data/tables/UIFormId.h"
#include "game/frame/ui/SpriteNames.h"
#include "game/frame/ui/UIExtension.h"
#include "game/frame/widgets/EmptyImage.h"
#include "game/frame/widgets/InteractionEventHandler.h"
#include "game/frame/widgets/ReverseMaskImage.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataUIGuidance.h"
#include "game/frame/widgets/FormWidgets.h"
#include "game/ui/battle/GuideMask.h"
#include "game/ui/battle/MultiShapeGraphic.h"
#include "game/ui/battle/UIBattleForm.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Node.h"

namespace game {

namespace {

using fwid = FormWidgets;
namespace sn = SpriteNames;

}  // namespace

UIGuidanceForm::UIGuidanceForm() = default;
UIGuidanceForm::~UIGuidanceForm() = default;

void UIGuidanceForm::OnBuild(ui::Node& root)
{
    const glm::vec2 centre{0.5f, 0.5f};
    // The relay takes every touch that the overlay's own widgets leave.
    ui::Node& relay = fwid::AddStretched(root, "InteractionRelay");
    // Built before the prompts, so their buttons are later siblings that lie above the relay and
    // get a tap first.
    relay.AddComponent<EmptyImage>();
    relay.AddComponent<InteractionEventHandler>();
    m_InteractionRelay = &relay;

    // The opening: the shapes are the mask's stencil, not drawn; the dim shows only outside them.
    ui::Node& guide = fwid::AddStretched(root, "Guide");
    ui::Node& maskNode = fwid::AddStretched(guide, "Mask");
    MultiShapeGraphic& graphic = maskNode.AddComponent<MultiShapeGraphic>();
    maskNode.AddComponent<ui::Mask>().SetShowMaskGraphic(false);
    ReverseMaskImage& dim = fwid::AddStretched(maskNode, "Backdrop").AddComponent<ReverseMaskImage>();
    dim.SetSpriteName(std::string(sn::White));
    dim.SetColor({0.0f, 0.0f, 0.0f, 0.7f});
    // The dim takes no touches itself; a tap on it goes on to the relay beneath.
    dim.SetRaycastTarget(false);
    m_Graphic = &graphic;

    // The start prompt: a word and a button over the opening.
    ui::Node& start = fwid::AddStretched(root, "StartPrompt");
    fwid::AddText(fwid::Add(start, "Caption", centre, {900.0f, 160.0f}, {0.0f, 360.0f}), 60)
        .SetText("Take out every target");
    ui::Node& startButton = fwid::Add(start, "StartButton", centre, {380.0f, 380.0f});
    // Fully transparent, yet still a raycast target: the image only gives the button its touch
    // area.
    fwid::AddImage(startButton, sn::White, {1.0f, 1.0f, 1.0f, 0.0f}).SetRaycastTarget(true);
    startButton.AddComponent<ui::Button>();
    m_StartPrompt = &start;
    m_StartButton = &startButton;

    // The drag-shoot prompt: the hand over the crosshair, its button filling the opening.
    ui::Node& drag = fwid::AddStretched(root, "DragShootPrompt");
    fwid::AddText(fwid::Add(drag, "Caption", centre, {900.0f, 160.0f}, {0.0f, 360.0f}), 60).SetText("Tap to shoot");
    ui::Node& dragButton = fwid::Add(drag, "DragShootButton", centre, {380.0f, 380.0f});
    fwid::AddImage(dragButton, sn::White, {1.0f, 1.0f, 1.0f, 0.0f}).SetRaycastTarget(true);
    dragButton.AddComponent<ui::Button>();
    fwid::AddImage(fwid::Add(dragButton, "Hand", centre, {160.0f, 160.0f}, {70.0f, -90.0f}), sn::TutorialHand);
    m_DragShootPrompt = &drag;
    m_DragShootButton = &dragButton;

    // The opening sits on the drag-shoot button: the middle of the screen.
    GuideMask& mask = guide.AddComponent<GuideMask>();
    // With a radius of 0.1 of the height, a screen 1920 units high gets an opening 384 across,
    // just around the 380 wide button. The start button has the same centre and size, so one
    // opening serves both prompts.
    mask.Setup(graphic, dragButton, HOLE_RADIUS);
    m_GuideMask = &mask;
}

void UIGuidanceForm::OnInit(const std::any& userData)
{
    UGuiForm::OnInit(userData);
    // Both buttons run the same handler; the stored stage, not the button, decides what a tap
    // does.
    for (const auto* node : {&m_StartButton, &m_DragShootButton}) {
        if (ui::Node* n = node->Get()) {
            if (auto* button = n->GetComponent<ui::Button>())
                UIExtension::AddClickListenerSilent(*button, [this] { FinishStage(); });
        }
    }
}

void UIGuidanceForm::OnOpen(const std::any& userData)
{
    UGuiForm::OnOpen(userData);
    m_DataUIGuidance = GetDataManager<DataUIGuidance>();
    CachedTransform().SetAsLastSibling();
    if (ui::Node* relay = m_InteractionRelay.Get())
        relay->SetActive(m_DataUIGuidance != nullptr && !m_DataUIGuidance->GetIsFinishLead());
    // Without user data, or with data of another type, the pointer form of any_cast gives null and
    // the stage stays Finish, which shows neither prompt.
    LeadStage stage = LeadStage::Finish;
    if (const auto* given = std::any_cast<LeadStage>(&userData)) stage = *given;
    ShowStage(stage);
}

void UIGuidanceForm::OnClose(bool isShutdown, const std::any& userData) { UGuiForm::OnClose(isShutdown, userData); }

// Shows at most one prompt; a stage that matches neither hides both.
void UIGuidanceForm::ShowStage(LeadStage stage)
{
    if (ui::Node* start = m_StartPrompt.Get()) start->SetActive(stage == LeadStage::FirstEnterBattle);
    if (ui::Node* drag = m_DragShootPrompt.Get()) drag->SetActive(stage == LeadStage::DragShoot);
}

void UIGuidanceForm::FinishStage()
{
    if (m_DataUIGuidance != nullptr) {
        if (m_DataUIGuidance->GetLeadStage() == LeadStage::DragShoot) {
            // The cast gives null when the battle form is not there; the shot is then skipped, but
            // the stage still becomes Finish.
            if (auto* battle =
                    dynamic_cast<UIBattleForm*>(UIExtension::GetUGuiForm(GameManager::UI(), UIFormId::UIBattleForm)))
                battle->PressAndFire();
            m_DataUIGuidance->SetLeadStage(LeadStage::Finish);
        } else if (m_DataUIGuidance->GetLeadStage() == LeadStage::FirstEnterBattle) {
            m_DataUIGuidance->SetLeadStage(LeadStage::Finish);
        }
    }
    // Reached on every path, so a tap dismisses the overlay even without the data manager or at
    // another stage.
    ShowStage(LeadStage::Finish);
    Close();
}

}  // namespace game
