#pragma once
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>

#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace fw {
class Entity;
}  // namespace fw

namespace game {

class EntityShowData;

// Something in the level wants an entity shown: an effect, a bullet. The show data is shared with
// the firer and the shown entity; Clear only lets go of it.
class ShowEntityInLevelEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<ShowEntityInLevelEventArgs>(); }

    ShowEntityInLevelEventArgs() = default;

    // The user data is not kept.
    static fw::PoolPtr<ShowEntityInLevelEventArgs> Create(int entityTypeId, std::optional<std::type_index> logicType,
                                                          std::function<void(fw::Entity&)> onShown,
                                                          std::shared_ptr<EntityShowData> showData,
                                                          const std::any& userData = {});

    void Clear() override;
    int Id() const override { return EventId(); }

    int EntityTypeId() const { return m_EntityTypeId; }
    std::optional<std::type_index> LogicType() const { return m_LogicType; }
    const std::function<void(fw::Entity&)>& OnShown() const { return m_OnShown; }
    const std::shared_ptr<EntityShowData>& ShowData() const { return m_ShowData; }

private:
    int m_EntityTypeId = -1;
    std::optional<std::type_index> m_LogicType;
    std::function<void(fw::Entity&)> m_OnShown;
    std::shared_ptr<EntityShowData> m_ShowData;
};

}  // namespace game
