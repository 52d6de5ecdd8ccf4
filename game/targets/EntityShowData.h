#pragma once
#include <any>

#include "platform/engine/Math.h"
#include "platform/framework/base/Poolable.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// Where a shown entity is placed, handed to its logic when it is shown. Pooled: the kinds of show
// data derive from it and clear the base first in their own Clear.
class EntityShowData : public fw::Poolable {
public:
    EntityShowData() = default;

    static fw::PoolPtr<EntityShowData> Create(const eng::Vec3& position, const eng::Quat& rotation,
                                              std::any userData = {});

    void Clear() override;

    const eng::Vec3& Position() const { return m_Position; }
    const eng::Quat& Rotation() const { return m_Rotation; }
    const std::any& UserData() const { return m_UserData; }

protected:
    void SetPlacement(const eng::Vec3& position, const eng::Quat& rotation, std::any userData);

private:
    eng::Vec3 m_Position{0.0f};
    eng::Quat m_Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::any m_UserData;
};

}  // namespace game
