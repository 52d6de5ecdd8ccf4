/*
 * Fills a sign-in day cell from a day number, a picture and a reward, and takes the got state from
 * the sign-in model. Bind supplies the widgets, cloning redirects them to the copy's own, and Init
 * then runs the refresh steps in a fixed order. RefreshGot can be called again alone when the
 * signed days change.
 */
#include "game/ui/menu/SignInItem.h"

#include <string>

#include "game/core/GameManager.h"
#include "game/core/GameUtility.h"
#include "game/data/progress/DataManagers.h"
#include "game/frame/ui/LocalizationExtension.h"
#include "game/frame/ui/UIExtension.h"
#include "game/models/DataUISignIn.h"
#include "game/frame/widgets/FormWidgets.h"
#include "platform/ui/CloneMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

// Total extra width around the day text, both sides together: a 140 wide text gets a 200 wide
// background.
constexpr float kDayBackgroundPadding = 60.0f;

}  // namespace

void SignInItem::Bind(const Widgets& widgets)
{
    m_Icon = widgets.icon;
    m_DayLabel = widgets.dayLabel;
    m_RewardLabel = widgets.rewardLabel;
    m_DayBackground = widgets.dayBackground;
    m_CellRect = widgets.cellRect;
    m_GotMark = widgets.gotMark;
}

// The copy's references still point at the source cell's widgets; remapping moves them to the
// matching nodes of the clone, so that filling one cell does not write into another.
void SignInItem::OnCloned(const ui::CloneMap& map)
{
    m_Icon = map.Remap(m_Icon);
    m_DayLabel = map.Remap(m_DayLabel);
    m_RewardLabel = map.Remap(m_RewardLabel);
    m_DayBackground = map.Remap(m_DayBackground);
    m_CellRect = map.Remap(m_CellRect);
    m_GotMark = map.Remap(m_GotMark);
}

void SignInItem::Init(int day, std::string_view picture, float reward)
{
    // The day is stored first because both the got state and the label read it. FitDayBackground
    // comes last because it measures the text SetContent has just written.
    m_Day = day;
    RefreshGot();
    SetContent(picture, reward);
    FitDayBackground();
}

void SignInItem::RefreshGot()
{
    const DataUISignIn* signIn = GetDataManager<DataUISignIn>();
    // With 3 days signed, cells 1 to 3 are got and cell 4 is not. Without a model nothing counts
    // as got.
    m_IsGot = signIn != nullptr && signIn->GetSignInDays() >= m_Day;
    FormWidgets::SetShownByMoving(m_GotMark.Get(), m_IsGot);
}

void SignInItem::SetContent(std::string_view picture, float reward)
{
    if (ui::Image* icon = m_Icon.Get(); icon != nullptr && !picture.empty()) icon->SetSpriteName(std::string(picture));
    if (ui::Text* label = m_DayLabel.Get()) {
        // Without localization the label keeps its present text; the reward below is still
        // written.
        if (const fw::LocalizationComponent* localization = GameManager::Localization())
            label->SetText(LocalizationExtension::GetString(*localization, TextId::SignDay, m_Day));
    }
    if (ui::Text* label = m_RewardLabel.Get()) label->SetText(GameUtility::FormatNumberWithUnit(reward));
}

void SignInItem::FitDayBackground()
{
    ui::Node* background = m_DayBackground.Get();
    const ui::Text* label = m_DayLabel.Get();
    if (background == nullptr || label == nullptr) return;
    const float height = background->Transform().SizeDelta().y;
    background->Transform().SetSizeDelta({UIExtension::GetTextPreferredWidth(*label) + kDayBackgroundPadding, height});
}

}  // namespace game
