/*
 * Reads the placement from the data nodes, asks the ad manager whether a video is ready, and then
 * either starts it or shows the tip.
 */
#include "game/ui/menu/RewardedAdOffer.h"

#include <string>

#include "game/core/GameManager.h"
#include "game/events/ShowTipEventArgs.h"
#include "game/frame/ui/LocalizationExtension.h"
#include "game/services/AdManager.h"
#include "platform/framework/data/DataNodeComponent.h"
#include "platform/framework/events/EventComponent.h"

namespace game {

bool RewardedAdOffer::Show(std::string_view scene, std::function<void(bool rewarded)> done)
{
    std::string placement;
    if (fw::DataNodeComponent* nodes = GameManager::DataNode()) {
        if (const fw::DataNode* node = nodes->GetNode(AdManager::REWARD_VIDEO_PLACEMENT_NODE)) {
            placement = node->GetString({});
        }
    }
    AdManager& ads = AdManager::Instance();
    if (!ads.IsAdReady(placement, scene)) {
        ShowNoAdsTip();
        // The callback is dropped uncalled here, so a caller that must continue either way has to
        // look at the return value.
        return false;
    }
    // Uses the same placement and scene as the readiness check, so the answer above applies to
    // this request.
    ads.ShowRewardVideo(placement, scene, std::move(done));
    return true;
}

void RewardedAdOffer::ShowNoAdsTip()
{
    fw::EventComponent* events = GameManager::Event();
    const fw::LocalizationComponent* localization = GameManager::Localization();
    // Without events or localisation the tip is silently skipped.
    if (events == nullptr || localization == nullptr) return;
    events->Fire(nullptr, ShowTipEventArgs::Create(LocalizationExtension::GetString(*localization, TextId::NoAds),
                                                   TIP_TIME, TIP_HEIGHT));
}

}  // namespace game
