#pragma once
// One day cell of the sign-in calendar: the day's icon, its "Day n" label on a background fitted
// to the text, the reward and the got mark, shown when that many days are signed.
#include <memory>
#include <string_view>

#include "platform/ui/Component.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Image;
class Node;
class Text;
}  // namespace ui

namespace game {

class SignInItem : public ui::Component {
public:
    struct Widgets {
        ui::Image* icon = nullptr;
        ui::Text* dayLabel = nullptr;
        ui::Text* rewardLabel = nullptr;
        ui::Node* dayBackground = nullptr;
        ui::Node* cellRect = nullptr;
        ui::Node* gotMark = nullptr;
    };

    void Bind(const Widgets& widgets);

    // An empty picture keeps the cell's own icon.
    void Init(int day, std::string_view picture, float reward);
    void RefreshGot();
    void SetContent(std::string_view picture, float reward);
    void FitDayBackground();

    int Day() const { return m_Day; }
    bool IsGot() const { return m_IsGot; }
    ui::Node* CellRect() const { return m_CellRect.Get(); }

    std::unique_ptr<ui::Component> Clone() const override { return CloneAs(*this); }

protected:
    void OnCloned(const ui::CloneMap& map) override;

private:
    ui::WeakRef<ui::Image> m_Icon;
    ui::WeakRef<ui::Text> m_DayLabel;
    ui::WeakRef<ui::Text> m_RewardLabel;
    ui::WeakRef<ui::Node> m_DayBackground;
    ui::WeakRef<ui::Node> m_CellRect;
    ui::WeakRef<ui::Node> m_GotMark;
    int m_Day = 1;
    bool m_IsGot = false;
};

}  // namespace game
