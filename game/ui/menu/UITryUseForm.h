#pragma once
// The try-gun offer between the battle button and the level: the offered build stands on the
// showcase with its attribute panel. Watching a rewarded video lends the build for the coming
// battle; closing plays it with the player's own gun. Either way the form ends by loading the
// current level, once per open.
#include <any>
#include <cstdint>
#include <memory>

#include "game/frame/ui/UGuiForm.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Button;
class Node;
}  // namespace ui

namespace game {

class DataInstrumen;
class DataTryGun;
class GunBuildInfo;
class UIGunInfoShow;

class UITryUseForm : public UGuiForm {
public:
    const std::shared_ptr<const GunBuildInfo>& Offer() const { return m_Offer; }
    UIGunInfoShow* GunInfo() const { return m_UiGunInfo.Get(); }

    void OnWatchAdClick();
    void OnCloseClick();

protected:
    void OnBuild(ui::Node& root) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    void ShowMainMenu(bool show);
    void ShowOffer();
    void PrepareShowcase();
    // Only the answer to the request still waiting in this opening counts.
    void OnTryAdResult(std::uint64_t request, bool rewarded);
    void AcceptTryGun();
    void ContinueToBattle();
    void ReportShowView(bool used, bool byAd) const;

    std::shared_ptr<const GunBuildInfo> m_Offer;
    DataTryGun* m_DataTryGun = nullptr;
    DataInstrumen* m_DataInstrumen = nullptr;
    // Counts the requests; the one awaiting its answer, 0 when none does.
    std::uint64_t m_LastRequest = 0;
    std::uint64_t m_WaitingRequest = 0;
    bool m_Continued = false;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);

    ui::WeakRef<ui::Button> btn_Close;
    ui::WeakRef<ui::Button> btn_TryGun;
    ui::WeakRef<ui::Node> obj_AdTry;
    ui::WeakRef<ui::Button> btn_AdTry;
    ui::WeakRef<UIGunInfoShow> m_UiGunInfo;
};

}  // namespace game
