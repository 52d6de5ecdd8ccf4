/*
 * Carries a level pointer and optional user data from the sender to the handlers, both set
 * together in Create.
 */
#pragma once
#include <any>

#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// A forward declaration is enough, since the pointer is only stored and returned here.
class LevelData;

// The level model asks the menu to load a level.
class LoadLevelEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<LoadLevelEventArgs>(); }

    LoadLevelEventArgs() = default;

    static fw::PoolPtr<LoadLevelEventArgs> Create(const LevelData* levelInfo, std::any userData = {});

    void Clear() override;
    int Id() const override { return EventId(); }

    const LevelData* LevelInfo() const { return m_LevelInfo; }
    const std::any& UserData() const { return m_UserData; }

private:
    // Not owned by the event; null in a new or cleared one.
    const LevelData* m_LevelInfo = nullptr;
    std::any m_UserData;
};

}  // namespace game
