/*
 * Fills a pooled notice event with its two values; Clear puts both back to their in-class
 * defaults.
 */
#include "game/events/NoticeStateEventArgs.h"

namespace game {

fw::PoolPtr<NoticeStateEventArgs> NoticeStateEventArgs::Create(bool show, NoticeType kind)
{
    auto e = fw::ReferencePool::Acquire<NoticeStateEventArgs>();
    e->m_Show = show;
    e->m_Kind = kind;
    return e;
}

void NoticeStateEventArgs::Clear()
{
    m_Show = false;
    m_Kind = NoticeType::Null;
}

}  // namespace game
