#pragma once
#include <any>
#include <typeindex>

#include "platform/framework/base/ReferencePool.h"
#include "platform/framework/events/EventArgs.h"

namespace fw {

class Entity;

// An entity is shown: the entity, the logic type the show asked for, the real seconds from the
// request, the request's user data.
class ShowEntitySuccessEventArgs : public EventArgs {
public:
    static int EventId() { return EventIdOf<ShowEntitySuccessEventArgs>(); }
    int Id() const override { return EventId(); }

    static PoolPtr<ShowEntitySuccessEventArgs> Create(Entity& entity, std::type_index logicType, float duration,
                                                      std::any userData);
    void Clear() override;

    Entity* GetEntity() const { return m_Entity; }
    std::type_index EntityLogicType() const { return m_LogicType; }
    float Duration() const { return m_Duration; }
    const std::any& UserData() const { return m_UserData; }

private:
    Entity* m_Entity = nullptr;
    std::type_index m_LogicType = typeid(void);
    float m_Duration = 0.0f;
    std::any m_UserData;
};

}  // namespace fw
