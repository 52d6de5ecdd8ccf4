#pragma once
#include <deque>

#include "game/core/GameDataBase.h"
#include "game/models/PopType.h"

namespace game {

// The queue of pop-ups the menu shows after a level. So far the sign-in pop-up; the rating and
// online-box pop-ups join it with their features, and the showing with the menu.
class DataUIPop : public GameDataBase {
public:
    // Queues at most one pop-up after a level: the sign-in when today's is not done.
    void CheckAndAddPopObjLevelPop();
    const std::deque<PopType>& PopQueue() const { return m_PopQueue; }

    // Takes the first queued type off the queue; Null when it is empty.
    PopType PopFirstObjPop();
    // Takes the first queued type and shows its pop-up.
    void DoPopViewPop();
    // The sign-in form; the online-box form with 0 as user data while a box is pending; the
    // rating form (the store's own review dialog, when the remote switch asks for it, comes with
    // the platform services). Any other type shows nothing.
    void ShowPopViewByType(PopType type);
    // The debug form's way in: the type replaces the head of the queue (or is queued alone), then
    // the head is shown at once.
    void GMPopPop(PopType type);

private:
    std::deque<PopType> m_PopQueue;
};

}  // namespace game
