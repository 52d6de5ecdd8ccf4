/*
 * Catches the ads the Android side would put up and holds them, so that a test decides when and
 * how a video closes. The constructor installs a presenter that stores each ad under the mutex and
 * turns ads on; the destructor removes the presenter and restores the former ads setting. A test
 * calls Ready until a scene's ad is loaded, lets the game ask for it, then calls Answer, which
 * runs the stored ad's callbacks.
 */
#include "tests/support/HeldVideos.h"

#include <optional>
#include <utility>

#include "game/core/GameManager.h"
#include "game/services/AdManager.h"
#include "platform/framework/data/DataNodeComponent.h"
#include "tests/support/TestGame.h"

namespace test {

// The ads-off setting is read in the initialiser list, before the body turns ads on, so that the
// destructor can put back what was there.
HeldVideos::HeldVideos(TestGame& game) : m_Game(game), m_AdsOff(game::AdManager::Instance().IsAdsOff())
{
    m_Game.Android().SetPresenter([this](android::ShownAd ad) {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        m_Shown.push_back(std::move(ad));
    });
    game::AdManager::Instance().SetAdsOff(false);
}

HeldVideos::~HeldVideos()
{
    m_Game.Android().SetPresenter({});
    game::AdManager::Instance().SetAdsOff(m_AdsOff);
}

bool HeldVideos::Ready(std::string_view scene)
{
    game::AdManager& ads = game::AdManager::Instance();
    for (int i = 0; i < 300 && !ads.IsAdReady(Placement(), scene); ++i) {
        m_Game.Android().WaitIdle();
        m_Game.Step();
    }
    return ads.IsAdReady(Placement(), scene);
}

std::size_t HeldVideos::Shown()
{
    m_Game.Android().WaitIdle();
    const std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Shown.size();
}

bool HeldVideos::Answer(bool rewarded, int times)
{
    std::optional<android::ShownAd> ad;
    // The show request reaches the presenter on the Android side's worker.
    for (int i = 0; i < 100 && !ad; ++i) {
        // Shown locks the same mutex, which is not recursive, so it has to return before the lock
        // below is taken.
        if (Shown() == 0) continue;
        const std::lock_guard<std::mutex> lock(m_Mutex);
        ad = m_Shown.back();
    }
    if (!ad) return false;
    if (ad->Displayed) ad->Displayed();
    for (int t = 0; t < times; ++t) {
        if (ad->Closed) ad->Closed(rewarded);
        for (int i = 0; i < 3; ++i) {
            m_Game.Android().WaitIdle();
            m_Game.Step();
        }
    }
    return true;
}

std::string HeldVideos::Placement()
{
    const fw::DataNode* node = game::GameManager::DataNode()->GetNode(game::AdManager::REWARD_VIDEO_PLACEMENT_NODE);
    return node != nullptr ? node->GetString() : std::string();
}

}  // namespace test
