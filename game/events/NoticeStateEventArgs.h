/*
 * Declares a pooled event that pairs a visibility flag with a notice kind: Create fills both and
 * handlers read them through the getters.
 */
#pragma once
#include "game/events/NoticeType.h"
#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// Show or hide the main menu's red dot of one kind.
class NoticeStateEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<NoticeStateEventArgs>(); }

    NoticeStateEventArgs() = default;

    static fw::PoolPtr<NoticeStateEventArgs> Create(bool show, NoticeType kind);

    void Clear() override;
    // Answers the same id as the static EventId, which needs no instance.
    int Id() const override { return EventId(); }

    bool Show() const { return m_Show; }
    NoticeType Kind() const { return m_Kind; }

private:
    bool m_Show = false;
    NoticeType m_Kind = NoticeType::Null;
};

}  // namespace game
