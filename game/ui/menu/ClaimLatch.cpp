/*
 * Binds each video answer to one opening through a shared token that Begin and End replace, so
 * weak references taken earlier expire. RequestVideo numbers its request and wraps the form's
 * callback twice: WhileOpen checks the token, then OnAnswer checks the number. Begin must run for
 * each opening, since End leaves the claim as it stands.
 */
#include "game/ui/menu/ClaimLatch.h"

#include <utility>

#include "game/core/GameLog.h"
#include "game/ui/menu/RewardedAdOffer.h"

namespace game {

ClaimLatch::ClaimLatch(std::string owner) : m_Owner(std::move(owner)), m_Opening(std::make_shared<int>(0)) {}

void ClaimLatch::Begin()
{
    m_Opening = std::make_shared<int>(0);
    m_Claimed = false;
    m_VideoRequest = 0;
}

void ClaimLatch::End()
{
    m_Opening = std::make_shared<int>(0);
    m_VideoRequest = 0;
}

bool ClaimLatch::Latch(std::string_view what)
{
    if (m_Claimed) {
        GameLog::LogInfo("{}: {} ignored, already claimed", m_Owner, what);
        return false;
    }
    m_Claimed = true;
    return true;
}

bool ClaimLatch::RequestVideo(std::string_view scene, std::function<void(bool rewarded)> answer)
{
    if (m_Claimed) {
        GameLog::LogInfo("{}: a video for '{}' ignored, already claimed", m_Owner, scene);
        return false;
    }
    if (m_VideoRequest != 0) {
        GameLog::LogInfo("{}: a video is already showing; the tap shows no other", m_Owner);
        return false;
    }
    const int request = ++m_LastRequest;
    // Set before Show, so an answer given inside that call still finds its request pending.
    m_VideoRequest = request;
    const bool asked = RewardedAdOffer::Show(
        scene,
        WhileOpen([this, request, answer = std::move(answer)](bool rewarded) { OnAnswer(request, rewarded, answer); }));
    // An answer inside Show may already have cleared this request or started another; with 3 asked
    // and 4 now pending, 4 is kept.
    if (!asked && m_VideoRequest == request) m_VideoRequest = 0;
    return asked;
}

std::function<void(bool rewarded)> ClaimLatch::WhileOpen(std::function<void(bool rewarded)> answer) const
{
    return [owner = m_Owner, opening = std::weak_ptr<int>(m_Opening), answer = std::move(answer)](bool rewarded) {
        if (opening.expired()) {
            GameLog::LogInfo("{}: a video answer for a closed opening is dropped", owner);
            return;
        }
        if (answer) answer(rewarded);
    };
}

void ClaimLatch::OnAnswer(int request, bool rewarded, const std::function<void(bool)>& answer)
{
    if (request != m_VideoRequest) {
        GameLog::LogInfo("{}: an answer for video request {} that no longer waits is dropped", m_Owner, request);
        return;
    }
    // Cleared before the callback, which may then ask for another video.
    m_VideoRequest = 0;
    if (answer) answer(rewarded);
}

}  // namespace game
