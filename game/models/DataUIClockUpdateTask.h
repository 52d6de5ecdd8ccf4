#pragma once
#include <cstdint>

#include "game/core/GameDataBase.h"

namespace game {

// The daily reset clock. A game day starts at 05:00 local time; when a new one has begun the
// daily tasks, the ad-coin claims and the analytics day counters start again, and when the
// calendar date has changed since the last save the day's wins and losses do.
// The progress saver calls its save hook before the progress is stored.
class DataUIClockUpdateTask : public GameDataBase {
public:
    static constexpr int START_UPDATE_HOUR = 5;

    // The new-day step of the start-up: true when a new game day had begun.
    bool DoUpdateTask();
    // True when a new game day has begun since the stored day start, which then moves to the
    // latest local 05:00; the first run only sets the day start.
    bool CheckUpdateTask();

    // The start of the current game day in UTC milliseconds since 1970; 0 when not yet set.
    std::int64_t UpdateTime() const { return m_UpdateTime; }

    virtual void SaveTimeTask();
    // Runs in its slot of every progress save.
    SaveSlot SaveOrder() const override { return SaveSlot::ClockUpdateTask; }
    void OnSave() override { SaveTimeTask(); }

protected:
    void OnLoad() override;

private:
    std::int64_t m_UpdateTime = 0;
    // The last save as whole local wall-clock seconds since 1970; 0: never saved.
    double m_ZeroUpdate = 0.0;
};

}  // namespace game
