/*
 * Fills pooled success args in Create and empties them in Clear, field for field.
 */
#include "platform/framework/entity/ShowEntitySuccessEventArgs.h"

#include <utility>

namespace fw {

PoolPtr<ShowEntitySuccessEventArgs> ShowEntitySuccessEventArgs::Create(Entity& entity, std::type_index logicType,
                                                                       float duration, std::any userData)
{
    auto e = ReferencePool::Acquire<ShowEntitySuccessEventArgs>();
    e->m_Entity = &entity;
    e->m_LogicType = logicType;
    e->m_Duration = duration;
    e->m_UserData = std::move(userData);
    return e;
}

void ShowEntitySuccessEventArgs::Clear()
{
    // The entity is referenced, not owned; clearing drops the pointer so that a reused object does
    // not start with an old one.
    m_Entity = nullptr;
    m_LogicType = typeid(void);
    m_Duration = 0.0f;
    m_UserData.reset();
}

}  // namespace fw
