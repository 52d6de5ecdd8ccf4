/*
 * Shows a task record in a row and turns its buttons into reward claims. Init finds the widgets by
 * path and binds the clicks once; Refresh then writes the texts and picks which button state is
 * visible. An ordinary claim only fires an event carrying the reward, while the final task goes
 * through a rewarded video, settles in the task model and then announces the coins and a refresh.
 * The stored record links the two halves, since the click handlers act on whatever Refresh or Init
 * stored last.
 */
#include "game/ui/menu/TaskItem.h"

#include <string>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtility.h"
#include "game/data/progress/DataManagers.h"
#include "game/data/tables/UISoundId.h"
#include "game/events/FlyCoinEventArgs.h"
#include "game/events/TaskRefreshEventArgs.h"
#include "game/events/TaskRewardEventArgs.h"
#include "game/frame/ui/SpriteNames.h"
#include "game/frame/ui/UIExtension.h"
#include "game/models/DataUITask.h"
#include "game/models/TaskType.h"
#include "game/services/AdSceneNames.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/menu/RewardedAdOffer.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

namespace sn = SpriteNames;

void SetActive(ui::Node* node, bool active)
{
    // Skips the call when the node is already in that state, so repeated refreshes do not toggle
    // anything.
    if (node != nullptr && node->ActiveSelf() != active) node->SetActive(active);
}

// Gives null both when the path does not exist and when the node lacks the component, so a row
// without some widget still works.
template <class T>
T* Find(ui::Node& row, const char* path)
{
    ui::Node* node = row.Find(path);
    return node != nullptr ? node->GetComponent<T>() : nullptr;
}

void SetWidth(ui::Node* node, float width)
{
    if (node != nullptr) node->Transform().SetSizeDelta({width, node->Transform().SizeDelta().y});
}

}  // namespace

// Stores the record and looks up the widgets, but draws nothing; Refresh does that.
void TaskItem::Init(const TaskRecord& record)
{
    m_Record = record;
    ui::Node& row = GetNode();
    m_Name = Find<ui::Text>(row, "NameBg/Name");
    m_NameBackground = Find<ui::Image>(row, "NameBg");
    m_Background = Find<ui::Image>(row, "Bg");
    m_Progress = Find<ui::Text>(row, "Progress");
    m_AwardBackground = row.Find("Award");
    m_AwardLabel = Find<ui::Text>(row, "Award/Label");
    m_AwardIcon = Find<ui::Image>(row, "Award/Icon");
    m_ButtonGroup = row.Find("Buttons");
    m_ClaimButton = row.Find("Buttons/ClaimButton");
    m_AdGroup = row.Find("Buttons/AdGroup");
    m_AdButton = row.Find("Buttons/AdGroup/AdButton");
    m_Unfinished = row.Find("Buttons/Unfinished");
    m_AdNotYet = row.Find("Buttons/AdNotYet");
    m_Received = row.Find("Received");
    // A repeated Init renews the record and the widget references but stops here, since a second
    // listener would make one press claim twice.
    if (m_Bound) return;
    m_Bound = true;
    if (ui::Node* claim = m_ClaimButton.Get())
        UIExtension::AddClickListener(
            *claim->GetComponent<ui::Button>(), [this] { OnClaimClick(); }, UISoundId::ui_button);
    if (ui::Node* ad = m_AdButton.Get())
        UIExtension::AddClickListener(
            *ad->GetComponent<ui::Button>(), [this] { OnAdClaimClick(); }, UISoundId::ui_button);
}

void TaskItem::Refresh(const TaskRecord& record)
{
    // Runs before RefreshButtons because it sets m_IsFinalTask, which decides between the claim
    // button and the video button. The record must be stored by then too, as its task id is looked
    // up there.
    ShowTask(record);
    m_Record = record;
    if (ui::Text* progress = m_Progress.Get()) {
        const std::string counts = std::to_string(record.Progress) + "/" + std::to_string(record.Target);
        // Progress 2 of 5 shows "2/5"; 5 of 5 shows "Done 5/5".
        progress->SetText(record.Progress < record.Target ? counts : "Done " + counts);
    }
    // A taken task shows only the received mark: the whole button group and the progress text are
    // hidden, so the single buttons need no update.
    const bool taken = record.State == TaskRecord::TAKEN;
    SetActive(m_Received.Get(), taken);
    SetActive(m_ButtonGroup.Get(), !taken);
    if (ui::Text* progress = m_Progress.Get()) SetActive(&progress->GetNode(), !taken);
    if (!taken) RefreshButtons();
}

void TaskItem::ShowTask(const TaskRecord& record)
{
    const DataUITask* tasks = GetDataManager<DataUITask>();
    if (ui::Text* name = m_Name.Get()) {
        std::string format = tasks != nullptr ? tasks->GetTaskName(record.TaskId) : std::string();
        // Puts the target into the first placeholder: "Win {0} levels" with target 3 becomes "Win
        // 3 levels". A name without a placeholder is shown as it is, and without a model the name
        // is empty.
        const std::size_t at = format.find("{0}");
        if (at != std::string::npos) format.replace(at, 3, std::to_string(record.Target));
        name->SetText(format);
    }
    if (ui::Image* icon = m_AwardIcon.Get()) icon->SetNativeSize();
    // Gold takes precedence; the diamond amount is shown only when gold is 0. OnClaimClick chooses
    // the same way, so the label matches what is sent.
    if (ui::Text* award = m_AwardLabel.Get())
        award->SetText(GameUtility::FormatNumberWithUnit(
            static_cast<float>(record.GoldReward != 0 ? record.GoldReward : record.DiamondReward)));
    m_IsFinalTask = record.TaskId == static_cast<int>(TaskType::FinishAllTask);
    if (ui::Image* background = m_Background.Get())
        background->SetSpriteName(std::string(m_IsFinalTask ? sn::PanelItemSelected : sn::PanelItem));
    if (ui::Image* background = m_NameBackground.Get())
        background->SetSpriteName(std::string(m_IsFinalTask ? sn::TabOn : sn::PanelTitle));
    // Measured after the text was set above, so the width fits the new name: a 250 wide text gives
    // 400.
    if (ui::Text* name = m_Name.Get()) SetWidth(&name->GetNode(), UIExtension::GetTextPreferredWidth(*name) + 150.0f);
    // The label and its background get one shared width, so the text stays within its plate: 90
    // wide text makes both 150.
    if (ui::Text* award = m_AwardLabel.Get()) {
        const float width = UIExtension::GetTextPreferredWidth(*award) + 60.0f;
        SetWidth(m_AwardBackground.Get(), width);
        SetWidth(&award->GetNode(), width);
    }
}

// Picks one of four states from finished and final: the claim button, the video group, the
// unfinished mark, or the final task's "not yet" mark. A missing model counts as unfinished, so no
// claim is offered.
void TaskItem::RefreshButtons()
{
    const DataUITask* tasks = GetDataManager<DataUITask>();
    const bool finished = tasks != nullptr && tasks->IsFinishAssignment(m_Record.TaskId);
    SetActive(m_Unfinished.Get(), !finished && !m_IsFinalTask);
    SetActive(m_AdNotYet.Get(), !finished && m_IsFinalTask);
    if (m_IsFinalTask) {
        SetActive(m_ClaimButton.Get(), false);
        SetActive(m_AdGroup.Get(), finished);
    } else {
        SetActive(m_AdGroup.Get(), false);
        SetActive(m_ClaimButton.Get(), finished);
    }
}

// Marks nothing as taken here; the task id travels with the event so that the receiver can settle
// the right task. With gold 0 and 5 diamonds it sends 5 and false for gold.
void TaskItem::OnClaimClick()
{
    fw::EventComponent* events = GameManager::Event();
    if (events == nullptr) return;
    const bool gold = m_Record.GoldReward != 0;
    ui::Sprite icon;
    if (ui::Image* image = m_AwardIcon.Get()) icon = image->GetSprite();
    events->Fire(this, TaskRewardEventArgs::Create(gold ? m_Record.GoldReward : m_Record.DiamondReward, gold, icon,
                                                   m_Record.TaskId));
}

void TaskItem::OnAdClaimClick()
{
    // Opened before the callback is wrapped, so that the callback belongs to this request and not
    // to an earlier one.
    m_Asking.Begin();
    RewardedAdOffer::Show(AdSceneNames::TaskScene, m_Asking.WhileOpen([this](bool rewarded) {
        m_Asking.End();  // one answer per request
        OnAdClaimResult(rewarded);
    }));
}

// Only a rewarded answer touches the model; a video that was not rewarded leaves the task
// claimable.
void TaskItem::OnAdClaimResult(bool rewarded)
{
    DataUITask* tasks = GetDataManager<DataUITask>();
    if (rewarded && tasks != nullptr) {
        // The model moves a task to taken once; a second answer finds it taken and pays nothing.
        if (tasks->SetAssignmentByGetReward(m_Record.TaskId)) {
            // The model is already updated at this point, so a listener that redraws the rows on
            // the refresh event finds this task taken.
            if (fw::EventComponent* events = GameManager::Event()) {
                events->Fire(this, FlyCoinEventArgs::Create(m_Record.GoldReward, GetNode().Transform().WorldPosition(),
                                                            FLY_COIN_KEY, nullptr));
                AnalyticsEvents::Instance().TaskGet(m_Record.TaskId, true);
                events->Fire(this, TaskRefreshEventArgs::Create());
            }
        } else {
            GameLog::LogInfo("task {}: not waiting for its reward, nothing paid", m_Record.TaskId);
        }
    }
    // Reported for every answer that gets here, rewarded or not, even when nothing was paid.
    AnalyticsEvents::Instance().DisplayRV(AdSceneNames::TaskScene, rewarded);
}

}  // namespace game
