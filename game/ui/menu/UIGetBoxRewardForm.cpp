/*
 * Pays out one box reward: the opening draws it and shows the amount, and one tap turns it into a
 * coin-flight event. OnOpen resets what an earlier opening left, reads the arguments, then either
 * arms m_Unpaid or leaves a close to the next update. OnCoinAwardClick spends m_Unpaid, takes a
 * waiting box off the model's list and only then fires the event and closes. The native ad shown
 * by a successful opening is hidden again in OnClose.
 */
#include "game/ui/menu/UIGetBoxRewardForm.h"

#include <string>
#include <vector>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/data/progress/DataManagers.h"
#include "game/data/tables/UISoundId.h"
#include "game/events/FlyCoinEventArgs.h"
#include "game/frame/ui/LocalizationExtension.h"
#include "game/frame/ui/SpriteNames.h"
#include "game/frame/ui/UIExtension.h"
#include "game/models/DataUIOnlineBox.h"
#include "game/services/AdManager.h"
#include "game/frame/widgets/FormWidgets.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

using dw = FormWidgets;
namespace sn = SpriteNames;

// Accepts null, so callers can pass a weak reference's Get() unchecked, and leaves a node alone
// that already has the wanted state.
void SetActive(ui::Node* node, bool active)
{
    if (node != nullptr && node->ActiveSelf() != active) node->SetActive(active);
}

}  // namespace

UIGetBoxRewardForm::UIGetBoxRewardForm() = default;
UIGetBoxRewardForm::~UIGetBoxRewardForm() = default;

void UIGetBoxRewardForm::OnBuild(ui::Node& root)
{
    const glm::vec2 centre{0.5f, 0.5f};
    // The dim image covers the whole form and takes raycasts, so taps beside the panel do not
    // reach what lies under it.
    dw::AddImage(dw::AddStretched(root, "Dim"), sn::White, {0.0f, 0.0f, 0.0f, 0.7f}).SetRaycastTarget(true);
    ui::Node& group = dw::Add(root, "AwardGroup", centre, {860.0f, 820.0f});
    m_AwardGroup = &group;
    dw::AddImage(group, sn::PanelPopup).SetType(ui::Image::Type::Sliced);
    dw::AddText(dw::Add(group, "Title", {0.5f, 1.0f}, {760.0f, 110.0f}, {0.0f, -80.0f}), 68).SetText("Box opened");
    dw::AddImage(dw::Add(group, "Coins", centre, {260.0f, 260.0f}, {0.0f, 110.0f}), sn::Coin);
    m_AwardLabel = &dw::AddText(dw::Add(group, "AwardLabel", centre, {780.0f, 90.0f}, {0.0f, -110.0f}), 44);
    ui::Node& button = dw::Add(group, "AwardButton", {0.5f, 0.0f}, {420.0f, 140.0f}, {0.0f, 140.0f});
    dw::AddButton(button, sn::ButtonYellow, "Collect", 56);
    m_AwardButton = &button;
}

void UIGetBoxRewardForm::OnInit(const std::any& userData)
{
    UGuiForm::OnInit(userData);
    m_OnlineBox = GetDataManager<DataUIOnlineBox>();
    if (ui::Node* node = m_AwardButton.Get()) {
        if (auto* button = node->GetComponent<ui::Button>())
            UIExtension::AddClickListener(
                *button, [this] { OnCoinAwardClick(); }, UISoundId::ui_button);
    }
}

void UIGetBoxRewardForm::OnOpen(const std::any& userData)
{
    UGuiForm::OnOpen(userData);
    m_Unpaid = false;
    m_CloseAtOnce = false;
    m_BoxId.reset();
    m_Reward = {};
    m_ByAd = false;
    m_Index = 0;
    // The user data must be a vector holding exactly a bool and then an int. A pointer any_cast
    // gives null for any other type, so a wrong value keeps its default, false or index 0, instead
    // of throwing.
    if (const auto* array = std::any_cast<std::vector<std::any>>(&userData); array != nullptr && array->size() >= 2) {
        if (const bool* byAd = std::any_cast<bool>(&(*array)[0])) m_ByAd = *byAd;
        if (const int* index = std::any_cast<int>(&(*array)[1])) m_Index = *index;
    }
    std::optional<OnlineBoxReward> reward;
    if (m_OnlineBox != nullptr) {
        if (m_ByAd) {
            reward = m_OnlineBox->GetOnlineBoxRewardAds();
        } else {
            // The draw leaves the box in the list, so its id can be read from the same index
            // afterwards. The tap hands this id back with the index, which lets the model refuse
            // if another box has moved there.
            reward = m_OnlineBox->DrawOnlineBoxRewardByOpenTime(m_Index);
            const auto& boxes = m_OnlineBox->LineBoxInfoList();
            if (reward && m_Index >= 0 && m_Index < static_cast<int>(boxes.size()))
                m_BoxId = boxes[static_cast<std::size_t>(m_Index)].BoxId;
        }
    }
    // The form is not closed from inside its own opening; OnUpdate does it. Until then m_Unpaid is
    // still false, so a tap pays nothing.
    if (!reward || reward->Amount <= 0) {
        GameLog::LogWarning("box reward form: nothing to pay (by ad {}, index {}); it closes", m_ByAd, m_Index);
        SetActive(m_AwardGroup.Get(), false);
        m_CloseAtOnce = true;
        return;
    }
    // Drawn once: what the form shows is what the tap pays.
    m_Reward = *reward;
    m_Unpaid = true;
    ShowCoinAward(m_Reward.Amount);
    AdManager::Instance().ShowNativeAd(AdManager::NativePlacementId(), NATIVE_SCENE);
}

void UIGetBoxRewardForm::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    if (m_CloseAtOnce) {
        // Cleared before the close, so the request is carried out once.
        m_CloseAtOnce = false;
        CloseForm();
    }
}

void UIGetBoxRewardForm::OnClose(bool isShutdown, const std::any& userData)
{
    UGuiForm::OnClose(isShutdown, userData);
    m_Unpaid = false;
    m_CloseAtOnce = false;
    AdManager::Instance().HideNativeAd();
}

// Stores the amount that the tap will fire as well as the text, so another number passed here
// changes the payout too. Without a localization component the label is just a space and the
// number, such as " 25".
void UIGetBoxRewardForm::ShowCoinAward(int coins)
{
    SetActive(m_AwardGroup.Get(), true);
    m_AwardCoins = coins;
    if (ui::Text* label = m_AwardLabel.Get()) {
        std::string congrats;
        if (const fw::LocalizationComponent* localization = GameManager::Localization())
            congrats = LocalizationExtension::GetString(*localization, TextId::CongratsEarned);
        label->SetText(congrats + " " + std::to_string(coins));
    }
}

void UIGetBoxRewardForm::OnCoinAwardClick()
{
    if (!m_Unpaid || !Available()) return;
    // Dropped before anything is paid, so a second tap while the form is closing returns at the
    // check above.
    m_Unpaid = false;
    // The waiting box leaves the list in the step that pays it.
    if (m_BoxId && (m_OnlineBox == nullptr || !m_OnlineBox->TakeOpenedBox(m_Index, *m_BoxId, m_Reward))) {
        GameLog::LogWarning("box reward form: the box no longer waits, nothing paid");
        CloseForm();
        return;
    }
    const glm::vec3 from = CachedTransform().Transform().WorldPosition();
    if (fw::EventComponent* events = GameManager::Event())
        events->Fire(this, FlyCoinEventArgs::Create(static_cast<double>(m_AwardCoins), from, FLY_COIN_KEY, nullptr));
    CloseForm();
}

// The ad is hidden even if the form is no longer available and Close is skipped. Closes that do
// not come through here are covered by the same call in OnClose.
void UIGetBoxRewardForm::CloseForm()
{
    if (Available()) Close();
    AdManager::Instance().HideNativeAd();
}

}  // namespace game
