#pragma once
#include <memory>

#include "game/core/GameDataBase.h"

namespace game {

class TimerTask;

// The notice marks of the main menu. So far the repeating check the menu starts; what each check
// recomputes comes with the notices.
class DataUINotice : public GameDataBase {
public:
    // Starts the repeating check on game time, replacing one started before: every 1 s until the
    // first check has run, every 3 s afterwards.
    void RegisterNotice();
    float GetNoticeTime() const { return m_NoticeTimes == 0 ? 1.0f : 3.0f; }
    // Checks run so far.
    int NoticeTimes() const { return m_NoticeTimes; }
    void InspectShowNotice() {}

private:
    std::weak_ptr<TimerTask> m_NoticeTimer;
    int m_NoticeTimes = 0;
};

}  // namespace game
