#pragma once
#include <any>
#include <memory>

#include "platform/engine/WeakRef.h"
#include "platform/framework/entity/EntityLogic.h"

namespace eng {
class ClipPlayer;
}

namespace game {

class EntityShowData;

// The game's base entity logic: places the entity from the show data it is shown with. The show
// data is a std::shared_ptr<EntityShowData> (of any kind) in the show's user data; the logic holds
// it for the show and lets go of it when hidden.
class DataEntityLogic : public fw::EntityLogic {
public:
    using fw::EntityLogic::EntityLogic;
    ~DataEntityLogic() override;

    // The id of the current show: its serial id.
    int GetEntityId() const { return Id(); }
    // The show data of the current show; null when the show had none.
    const std::shared_ptr<EntityShowData>& EntityData() const { return m_EntityData; }

    // The object's clip player, fetched once in OnInit.
    eng::ClipPlayer* CachedAnimation() const { return m_CachedAnimation.Get(); }
    void SetCachedAnimation(eng::ClipPlayer* animation);

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

    std::shared_ptr<EntityShowData> m_EntityData;

private:
    eng::WeakRef<eng::ClipPlayer> m_CachedAnimation;
};

}  // namespace game
