#pragma once
#include <any>
#include <array>
#include <typeindex>

#include "game/targets/EntityTypeId.h"
#include "platform/framework/entity/EntityComponent.h"

namespace game {

// Turns an entity type id into a show request of the entity component, and hands out the serial
// ids every shown entity is known by.
class EntityExtension {
public:
    // The priority every entity load is asked with.
    static constexpr int ShowPriority = 60;
    // One group per group of the entity table.
    static constexpr std::array<const char*, 6> EntityGroups{"Player", "Gun", "Carrier", "Target", "Effect", "Bullet"};

    // The groups, and the game's base logics as logic types a show may ask for.
    static void Configure(fw::EntityComponent& entity);

    // -1, -2, -3 ... for the whole run: never reset, never reused.
    static int GenerateSerialId();

    // A type id without an entity row is logged and nothing is asked (no failure event follows);
    // a row naming a group the component lacks is logged and asked all the same.
    static void ShowEntity(fw::EntityComponent& entity, int serialId, int entityTypeId, std::type_index logicType,
                           std::any userData = {});
    static void ShowEntity(fw::EntityComponent& entity, int serialId, EntityTypeId entityTypeId,
                           std::type_index logicType, std::any userData = {})
    {
        ShowEntity(entity, serialId, static_cast<int>(entityTypeId), logicType, std::move(userData));
    }
    template <class T>
    static void ShowEntityOfType(fw::EntityComponent& entity, int serialId, int entityTypeId, std::any userData = {})
    {
        entity.RegisterLogicType<T>();
        ShowEntity(entity, serialId, entityTypeId, typeid(T), std::move(userData));
    }
    template <class T>
    static void ShowEntityOfType(fw::EntityComponent& entity, int serialId, EntityTypeId entityTypeId,
                                 std::any userData = {})
    {
        ShowEntityOfType<T>(entity, serialId, static_cast<int>(entityTypeId), std::move(userData));
    }

private:
    static inline int s_SerialId = 0;
};

}  // namespace game
