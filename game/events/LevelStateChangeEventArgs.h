#pragma once
#include <any>

#include "game/models/LevelState.h"
#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

class LevelData;

// The level model moved from OldState to NewState; it stores the new state before it fires.
class LevelStateChangeEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<LevelStateChangeEventArgs>(); }

    LevelStateChangeEventArgs() = default;

    // The user data is not kept.
    static fw::PoolPtr<LevelStateChangeEventArgs> Create(const LevelData* levelInfo, LevelState oldState,
                                                         LevelState newState, const std::any& userData = {});

    void Clear() override;
    int Id() const override { return EventId(); }

    const LevelData* LevelInfo() const { return m_LevelInfo; }
    LevelState OldState() const { return m_OldState; }
    LevelState NewState() const { return m_NewState; }
    const std::any& UserData() const { return m_UserData; }

private:
    const LevelData* m_LevelInfo = nullptr;
    LevelState m_OldState = LevelState::None;
    LevelState m_NewState = LevelState::None;
    std::any m_UserData;
};

}  // namespace game
