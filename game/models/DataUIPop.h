#pragma once
#include <deque>

#include "game/data/progress/GameDataBase.h"
#include "game/models/PopType.h"

namespace game {

// The queue of pop-ups the menu shows after a level. So far the sign-in pop-up; the rating and
// online-box pop-ups join it with their features, and the showing with the menu.
class DataUIPop : public GameDataBase {
public:
    // Queues at most one pop-up after a level: the sign-in when today's is not done.
    void CheckAndAddPopObjLevelPop();
    const std::deque<PopType>& PopQueue() const { return m_PopQueue; }

private:
    std::deque<PopType> m_PopQueue;
};

}  // namespace game
