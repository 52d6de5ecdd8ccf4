#pragma once
#include <deque>

#include "game/core/GameDataBase.h"
#include "game/models/PopType.h"

namespace game {

// The queue of pop-ups the menu shows after a level: the sign-in form, the rating prompt or the
// online-box offer. It lives in memory only: filled when a level is left, emptied one entry each
// time the main menu comes up.
class DataUIPop : public GameDataBase {
public:
    // Queues at most one pop-up after a level: the sign-in when today's is not done, else the
    // rating prompt when due, else an online box when one is offered.
    void CheckAndAddPopObjLevelPop();
    const std::deque<PopType>& PopQueue() const { return m_PopQueue; }

    // Takes the first queued type off the queue; Null when it is empty.
    PopType PopFirstObjPop();
    // Takes the first queued type and shows its pop-up.
    void DoPopViewPop();
    // The sign-in form; the online-box form with 0 as user data while a box is pending; the
    // store's review dialog when the remote switch asks for it, else the rating form. Any other
    // type shows nothing.
    void ShowPopViewByType(PopType type);
    // The debug form's way in: the type replaces the head of the queue (or is queued alone), then
    // the head is shown at once.
    void GMPopPop(PopType type);

private:
    std::deque<PopType> m_PopQueue;
};

}  // namespace game
