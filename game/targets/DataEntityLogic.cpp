/*
 * Places an entity from the show data it receives and keeps a share of that data until it is
 * hidden. OnInit fetches the clip player, OnShow takes the record and applies it, and OnHide drops
 * it; each calls the base first.
 */
#include "game/targets/DataEntityLogic.h"

#include <string>

#include "game/core/GameLog.h"
#include "game/targets/EntityShowData.h"
#include "platform/engine/ClipPlayer.h"
#include "platform/engine/GameObject.h"

namespace game {

DataEntityLogic::~DataEntityLogic() = default;

void DataEntityLogic::OnInit(const std::any& userData)
{
    fw::EntityLogic::OnInit(userData);
    m_CachedAnimation = gameObject().GetComponent<eng::ClipPlayer>();
}

void DataEntityLogic::SetCachedAnimation(eng::ClipPlayer* animation) { m_CachedAnimation = animation; }

void DataEntityLogic::OnShow(const std::any& userData)
{
    fw::EntityLogic::OnShow(userData);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The match is
    // exact: a shared_ptr to a derived record must be converted to a shared_ptr of EntityShowData
    // before it goes into the any.
    const auto* data = std::any_cast<std::shared_ptr<EntityShowData>>(&userData);
    m_EntityData = data != nullptr ? *data : nullptr;
    if (!m_EntityData) {
        GameLog::LogError("entity {} was shown without show data; it stays where its pool had it", GetEntityId());
        return;
    }
    gameObject().SetName("Entity " + std::to_string(GetEntityId()));
    eng::Transform& placed = transform();
    placed.SetLocalPosition(m_EntityData->Position());
    placed.SetLocalRotation(m_EntityData->Rotation());
    // The scale is not taken from the record, so it is set back to 1 whatever the last show left.
    placed.SetLocalScale(eng::Vec3{1.0f});
}

void DataEntityLogic::OnHide(bool isShutdown, const std::any& userData)
{
    fw::EntityLogic::OnHide(isShutdown, userData);
    // The record holds the level's paths and transforms: it goes back once nobody else holds it.
    m_EntityData.reset();
}

}  // namespace game
