#pragma once
#include <map>
#include <memory>

#include "game/core/GameDataBase.h"
#include "game/events/NoticeType.h"

namespace game {

class TimerTask;

// The notice marks of the main menu (the red marks on the task, sign-in and gun-shop buttons).
// While the menu is up a repeating check recomputes them, and every check broadcasts all of them;
// outside the menu they keep their last values.
class DataUINotice : public GameDataBase {
public:
    // Starts the repeating check on game time, replacing one started before: every 1 s until the
    // first check has run, every 3 s afterwards.
    void RegisterNotice();
    float GetNoticeTime() const { return m_NoticeTimes == 0 ? 1.0f : 3.0f; }
    // Checks run so far.
    int NoticeTimes() const { return m_NoticeTimes; }
    // In the menu only: tasks with a waiting reward, today's sign-in not done, an activatable gun.
    void InspectNotice();
    // Recomputes the marks, then fires one notice event per mark in member order.
    void InspectShowNotice();
    bool IsNoticeOn(NoticeType kind) const;

protected:
    void OnLoad() override;

private:
    std::weak_ptr<TimerTask> m_NoticeTimer;
    int m_NoticeTimes = 0;
    std::map<NoticeType, bool> m_NoticeDic;
};

}  // namespace game
