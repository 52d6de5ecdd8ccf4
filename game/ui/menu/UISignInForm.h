#pragma once
// The seven-day sign-in calendar of the menu: six cells copied from one template and a seventh of
// its own, the highlight on the day to claim, the plain claim and the claim tripled by a rewarded
// video, and a countdown to the next local midnight redrawn about once a second of real time.
// Closing tells the menu whether today's sign-in is still open.
#include <any>
#include <array>

#include "game/frame/ui/UGuiForm.h"
#include "game/ui/menu/ClaimLatch.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Node;
class Text;
}  // namespace ui

namespace game {

class DataUISignIn;
class SignInItem;

class UISignInForm : public UGuiForm {
public:
    static constexpr int DAY_COUNT = 7;

    UISignInForm();
    ~UISignInForm() override;

    void RefreshState();
    void PlaceTodayMarker();
    void InitDayCell(int index);
    void OnClaimClick();
    void OnAdClaimClick();
    void OnCloseClick();
    void CloseAndNotify();

    SignInItem* DayCell(int index) const;
    int SignedDays() const { return m_SignedDays; }

protected:
    void OnBuild(ui::Node& root) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    void OnAdClaimResult(bool rewarded);
    void RedrawCountdown();
    void LayoutDayCell(ui::Node& cell, int index);

    int m_DayCount = DAY_COUNT;
    std::array<ui::WeakRef<SignInItem>, DAY_COUNT> m_DayCells{};
    int m_SignedDays = 0;
    int m_AdMultiple = 3;
    float m_RefreshElapsed = 0.0f;
    DataUISignIn* m_SignIn = nullptr;
    // The video's answer counts only for the opening that asked for it.
    ClaimLatch m_Opening{"sign-in"};

    ui::WeakRef<ui::Node> m_ClaimButton;
    ui::WeakRef<ui::Node> m_AdGroup;
    ui::WeakRef<ui::Node> m_AdButton;
    ui::WeakRef<ui::Node> m_CloseButton;
    ui::WeakRef<ui::Text> m_MulLabel;
    ui::WeakRef<ui::Node> m_ClaimedMarker;
    ui::WeakRef<ui::Node> m_TodayHighlight;
    ui::WeakRef<ui::Text> m_Countdown;
    ui::WeakRef<SignInItem> m_Template;
    ui::WeakRef<SignInItem> m_SeventhCell;
    ui::WeakRef<ui::Node> m_CellsParent;
};

}  // namespace game
