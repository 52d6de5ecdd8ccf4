#pragma once
// The coin bar at the top of the screen, in the menu, in a level and on the result screen. It
// shows the balance less what is still flying to it, so the text steps up coin by coin as the
// coins land; every landing pulses the icon. Its dispatcher flies the payouts that the flying
// coins' home hands it; the bar itself credits nothing.
//
// It opens among the pop-ups and belongs to the screen under them: a pop-up covers it, whether
// it opened before the bar or after. A form that wants the bar over itself, as the result form
// does for its payout, brings it up (RefocusUIForm).
#include <any>
#include <memory>
#include <vector>

#include "game/frame/ui/UGuiForm.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/WeakRef.h"

namespace game {

class FlyCoinDispatcher;
class MainUIController;
class TopCoinBar;

class UITopCoinForm : public UGuiForm {
public:
    UITopCoinForm();
    ~UITopCoinForm() override;

    FlyCoinDispatcher& Dispatcher();
    TopCoinBar* Bar() const { return m_Bar.Get(); }
    // The balance the bar shows: the stored one less the coins not yet landed.
    static double ShownBalance();

protected:
    void OnBuild(ui::Node& root) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    void StandUnderOpenPopUps();
    void SubscribeEvents();
    void UnsubscribeEvents();
    void OnTopCoinVisible(bool visible);
    void OnCoinChanged();

    ui::WeakRef<TopCoinBar> m_Bar;
    std::unique_ptr<FlyCoinDispatcher> m_Dispatcher;
    // The menu's navigator, the user data of a menu's opening.
    MainUIController* m_Navigator = nullptr;
    std::vector<fw::SubscriptionId> m_Subscriptions;
};

}  // namespace game
