#pragma once
// One claim per opening of a paying form, and the rewarded videos it asks for on the way.
// Forms whose claims are guarded elsewhere use only its openings (Begin, End, WhileOpen).
//
// The first claim that pays, leaves or restarts latches; later taps and video answers do
// nothing but log. While a video is pending a second request shows no other. An answer counts
// only for the request that is pending in the same opening: an answer that comes twice, after
// the form closed, or into a later opening is dropped. Everything else the form starts for an
// opening (a tween, a timer, a picture load) can hold Opening() and find it expired once the
// opening is over.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace game {

class ClaimLatch {
public:
    // `owner` names the form in the log.
    explicit ClaimLatch(std::string owner);

    // A new opening: nothing claimed, no video pending, earlier callbacks expired.
    void Begin();
    // The opening is over: a pending video's answer will be dropped.
    void End();
    // The form was told to treat this opening as claimed without a claim (closing as declined).
    void Hold() { m_Claimed = true; }

    // True for the first claim of the opening; false (logged) once one has latched.
    bool Latch(std::string_view what);
    bool IsClaimed() const { return m_Claimed; }
    bool IsVideoPending() const { return m_VideoRequest != 0; }
    std::weak_ptr<int> Opening() const { return m_Opening; }

    // Asks for a rewarded video of the scene; `answer` gets whether it was watched to its reward,
    // once, and only while this request is the one pending in this opening. A claim already
    // latched asks nothing (logged). A request while another is pending shows nothing more. False
    // when no video was asked for (the not-ready tip shows when none was ready).
    bool RequestVideo(std::string_view scene, std::function<void(bool rewarded)> answer);

    // For a form that takes its claims its own way: `answer` wrapped to run only while this
    // opening lasts; an answer that comes after it is dropped with a log line.
    std::function<void(bool rewarded)> WhileOpen(std::function<void(bool rewarded)> answer) const;

private:
    void OnAnswer(int request, bool rewarded, const std::function<void(bool)>& answer);

    std::string m_Owner;
    bool m_Claimed = false;
    int m_VideoRequest = 0;  // the pending request of this opening, 0 for none
    int m_LastRequest = 0;
    std::shared_ptr<int> m_Opening;
};

}  // namespace game
