#pragma once
// The online box: after a won level the offered box (mode 0), opened at once for a rewarded video
// or given up, which keeps it as a timed box; or the box that waits (mode 1), with its countdown
// and the video that opens it now. When the wait ends while the form is open, the form turns
// ready: the video offer and the close, and the menu's box button opens the box for free.
#include <any>
#include <memory>
#include <string_view>

#include "game/frame/ui/UGuiForm.h"
#include "game/ui/menu/ClaimLatch.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Image;
class Node;
class Text;
}  // namespace ui

namespace game {

class DataUIOnlineBox;
class TimerTask;

class UIOnlineBoxForm : public UGuiForm {
public:
    static constexpr int MODE_OFFER = 0;
    static constexpr int MODE_WAITING = 1;
    static constexpr float COUNTDOWN_STEP = 1.0f;
    static constexpr std::string_view NATIVE_SCENE = "online_box_form";

    enum class Layout { None, Offer, Waiting, Ready };

    UIOnlineBoxForm();
    ~UIOnlineBoxForm() override;

    void HideAllButtons();
    void ShowOfferLayout();
    void ShowWaitingLayout();
    void StartCountdown();
    void TickCountdown();
    void ShowReadyLayout();
    void CloseForm();
    void OnCloseClick();
    void OnAdClaimClick();
    void OnOpenNowClick();
    void OnGiveUpClick();
    void QueueBoxAndNotify();

    Layout CurrentLayout() const { return m_Layout; }
    bool HasCountdownTimer() const { return m_CountdownTimer != nullptr; }

protected:
    void OnBuild(ui::Node& root) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    void OnAdClaimResult(bool rewarded);
    void OnOpenNowResult(bool rewarded);
    void StopCountdown();
    void ShowBoxPicture();
    void RedrawCountdown();

    DataUIOnlineBox* m_OnlineBox = nullptr;
    std::shared_ptr<TimerTask> m_CountdownTimer;
    Layout m_Layout = Layout::None;
    // The video's answers count only for the opening that asked for them.
    ClaimLatch m_Opening{"online box form"};

    ui::WeakRef<ui::Image> m_BoxImage;
    ui::WeakRef<ui::Node> m_CloseGroup;
    ui::WeakRef<ui::Node> m_CloseButton;
    ui::WeakRef<ui::Node> m_OpenTimeGroup;
    ui::WeakRef<ui::Text> m_Countdown;
    ui::WeakRef<ui::Node> m_BoxAdsTip;
    ui::WeakRef<ui::Node> m_GetBoxTip;
    ui::WeakRef<ui::Node> m_AdClaimButton;
    ui::WeakRef<ui::Node> m_OpenNowButton;
    ui::WeakRef<ui::Node> m_GiveUpGroup;
    ui::WeakRef<ui::Node> m_GiveUpButton;
};

}  // namespace game
