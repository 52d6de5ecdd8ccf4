#pragma once
#include <any>

#include "game/models/LevelResult.h"
#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// The level is over: passed, or lost. Every loss carries the integer 0 as user data.
class GameResultEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<GameResultEventArgs>(); }

    GameResultEventArgs() = default;

    static fw::PoolPtr<GameResultEventArgs> Create(LevelResult result, std::any userData = {});

    void Clear() override;
    int Id() const override { return EventId(); }

    LevelResult Result() const { return m_Result; }
    const std::any& UserData() const { return m_UserData; }

private:
    LevelResult m_Result = LevelResult::Fail;
    std::any m_UserData;
};

}  // namespace game
