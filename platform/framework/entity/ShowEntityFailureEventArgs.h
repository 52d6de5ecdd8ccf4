/*
 * Carries the details of a failed show request to event handlers. Create hands out a pooled object
 * already filled in, handlers read it through const accessors, and Clear restores the member
 * defaults for the next use.
 */
#pragma once
#include <any>
#include <string>
#include <typeindex>

#include "platform/framework/base/ReferencePool.h"
#include "platform/framework/events/EventArgs.h"

namespace fw {

// An entity could not be shown: the id, logic type, asset and group of the request, why, and the
// request's user data.
class ShowEntityFailureEventArgs : public EventArgs {
public:
    // Static so that a subscriber can name the event without an instance; Id() returns the same
    // number when the args are seen through the base class.
    static int EventId() { return EventIdOf<ShowEntityFailureEventArgs>(); }
    int Id() const override { return EventId(); }

    static PoolPtr<ShowEntityFailureEventArgs> Create(int entityId, std::type_index logicType, std::string assetName,
                                                      std::string groupName, std::string errorMessage,
                                                      std::any userData);
    void Clear() override;

    int EntityId() const { return m_EntityId; }
    std::type_index EntityLogicType() const { return m_LogicType; }
    const std::string& EntityAssetName() const { return m_AssetName; }
    const std::string& EntityGroupName() const { return m_GroupName; }
    const std::string& ErrorMessage() const { return m_ErrorMessage; }
    const std::any& UserData() const { return m_UserData; }

private:
    int m_EntityId = 0;
    // std::type_index has no default constructor, so void stands for no type.
    std::type_index m_LogicType = typeid(void);
    std::string m_AssetName;
    std::string m_GroupName;
    std::string m_ErrorMessage;
    std::any m_UserData;
};

}  // namespace fw
