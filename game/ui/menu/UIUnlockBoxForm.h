#pragma once
// The unlock box of the level result's chain: the result form opens it with the item's id (a gun,
// a hero or a gun part). It shows the item and exactly one way to claim it, from the item's unlock
// rule: free, by rewarded video, or for coins (an item already owned is only offered free). A claim
// opens the item's unlock pop-up, which stores the unlock and ends the chain's step with
// UnlockFormClosedEventArgs (false) when it closes; declining fires that event itself. Either way
// the result form hears exactly one such event per box.
//
// One claim per opening: after the first claim, later taps and video answers do nothing (logged);
// a video answer counts only for the request pending in the same opening. Coins are taken only
// when SpendCoin takes them, and a pop-up that does not open still leaves the item stored.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/progress/UnlockType.h"
#include "game/data/tables/UIFormId.h"
#include "game/frame/ui/UGuiForm.h"
#include "game/ui/menu/ClaimLatch.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Button;
class Node;
class RawImage;
class Text;
}  // namespace ui

namespace game {

class DataUnlock;
class UIGunInfoShow;
class UnlockInfo;

class UIUnlockBoxForm : public UGuiForm {
public:
    static constexpr float BOB_HEIGHT = 30.0f;
    static constexpr float BOB_TIME = 0.8f;
    static constexpr const char* GET_COIN_PLACE = "unlock_box";

    int ItemId() const { return m_ItemId; }
    bool IsClaimed() const { return m_Claim.IsClaimed(); }
    bool IsVideoPending() const { return m_Claim.IsVideoPending(); }
    ui::Text* PriceText() const { return m_PriceText.Get(); }
    ui::Node* Picture() const { return m_Bob.Get(); }

protected:
    // The box's kind: the analytics number (1 hero, 2 gun, 3 part), the ad scene, the title.
    virtual int BoxKind() const = 0;
    virtual std::string_view AdScene() const = 0;
    virtual const char* Title() const = 0;
    // The item of the id is known to the catalogue; its rule; whether it is already owned.
    virtual bool FindItem(int id) = 0;
    virtual const UnlockInfo* Rule(const DataUnlock& unlock) const = 0;
    virtual bool IsOwned(DataUnlock& unlock) const = 0;
    // The name and the attributes of the item, and its picture (OnPictureLoaded when loaded).
    virtual void ShowAttributes() = 0;
    virtual void LoadPicture() = 0;
    virtual bool Bobs() const { return true; }
    // Opens the item's pop-up with its user data; none when it did not open.
    virtual std::optional<int> OpenPopup() = 0;
    // Stores the unlock as the pop-up would, for a pop-up that did not open.
    virtual void StoreUnlock() = 0;
    // Releases the pictures of the item's kind, when declined.
    virtual void ReleasePictures() = 0;
    // Reported at every claim (the part box) or only at a rewarded one (gun and hero).
    virtual bool ReportsEveryClaim() const { return false; }
    // Rows of the attribute panel.
    virtual int AttributeRows() const { return 3; }

    void OnBuild(ui::Node& root) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void SetPicture(const std::string* texture);
    // The item's name, at the head of the attribute panel.
    void SetName(const std::string& name);
    // Expires when this opening closes: callbacks of a closed box find it gone.
    std::weak_ptr<int> Opening() const { return m_Claim.Opening(); }

public:
    // The item's name and attributes.
    UIGunInfoShow* AttributePanel() const { return m_AttrPanel.Get(); }

protected:
private:
    void SubscribeEvents();
    void UnsubscribeEvents();
    void ShowOffer();
    void RefreshPriceColour();
    void StartBob();
    void StopBob();
    void OnShutClick();
    void CloseWithoutClaim();
    void OnAdClaimClick();
    void OnAdClaimResult(bool rewarded);
    void OnFreeClaimClick();
    void OnCoinClaimClick();
    void Claim();

    DataUnlock* m_DataUnlock = nullptr;
    int m_ItemId = 0;
    int m_Cost = 0;
    ClaimLatch m_Claim{"unlock box"};
    std::vector<fw::SubscriptionId> m_Subscriptions;

    ui::WeakRef<ui::Text> m_TitleText;
    std::vector<ui::WeakRef<ui::Button>> m_ShutButtons;
    ui::WeakRef<ui::Button> m_AdClaim;
    ui::WeakRef<ui::Button> m_FreeClaim;
    ui::WeakRef<ui::Button> m_CoinClaim;
    ui::WeakRef<ui::Node> m_AdGroup;
    ui::WeakRef<ui::Node> m_FreeGroup;
    ui::WeakRef<ui::Node> m_CoinGroup;
    ui::WeakRef<ui::Text> m_PriceText;
    ui::WeakRef<ui::RawImage> m_PictureImage;
    ui::WeakRef<ui::Node> m_Bob;
    ui::WeakRef<UIGunInfoShow> m_AttrPanel;
};

}  // namespace game
