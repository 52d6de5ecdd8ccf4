#include "game/targets/EntityShowData.h"

#include <utility>

namespace game {

fw::PoolPtr<EntityShowData> EntityShowData::Create(const eng::Vec3& position, const eng::Quat& rotation,
                                                   std::any userData) {
    auto data = fw::ReferencePool::Acquire<EntityShowData>();
    data->SetPlacement(position, rotation, std::move(userData));
    return data;
}

void EntityShowData::Clear() {
    m_Position = eng::Vec3{0.0f};
    m_Rotation = eng::Quat{1.0f, 0.0f, 0.0f, 0.0f};
    m_UserData.reset();
}

void EntityShowData::SetPlacement(const eng::Vec3& position, const eng::Quat& rotation, std::any userData) {
    m_Position = position;
    m_Rotation = rotation;
    m_UserData = std::move(userData);
}

}  // namespace game
