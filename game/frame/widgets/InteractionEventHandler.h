#pragma once
#include <functional>

#include "game/core/GameUtility.h"
#include "platform/ui/Component.h"
#include "platform/ui/PointerHandlers.h"

namespace game {

// A pointer relay without a begin-drag action (drags arrive all the same): one assignable action
// per pointer event, an empty one swallows its event, and `update` every frame while set. With no
// action at all it is an area that takes every touch and does nothing with it.
class InteractionEventHandler : public ui::Component,
                                public ui::IDragHandler,
                                public ui::IEndDragHandler,
                                public ui::IPointerClickHandler,
                                public ui::IPointerDownHandler,
                                public ui::IPointerUpHandler,
                                public ui::IPointerEnterHandler,
                                public ui::IPointerExitHandler {
public:
    using Action = std::function<void(ui::PointerEventData&)>;

    Action ActionDrag;
    Action ActionEndDrag;
    Action ActionPointerClick;
    Action ActionPointerDown;
    Action ActionPointerUp;
    Action ActionPointerEnter;
    Action ActionPointerExit;
    std::function<void()> update;

    void OnDrag(ui::PointerEventData& e) override { Invoke(ActionDrag, e); }
    void OnEndDrag(ui::PointerEventData& e) override { Invoke(ActionEndDrag, e); }
    void OnPointerClick(ui::PointerEventData& e) override { Invoke(ActionPointerClick, e); }
    void OnPointerDown(ui::PointerEventData& e) override { Invoke(ActionPointerDown, e); }
    void OnPointerUp(ui::PointerEventData& e) override { Invoke(ActionPointerUp, e); }
    void OnPointerEnter(ui::PointerEventData& e) override { Invoke(ActionPointerEnter, e); }
    void OnPointerExit(ui::PointerEventData& e) override { Invoke(ActionPointerExit, e); }

protected:
    void OnUpdate(float, float) override { GameUtility::InvokeSafe(update); }

private:
    // Through a copy, so an action that clears or replaces itself finishes its own call.
    static void Invoke(const Action& action, ui::PointerEventData& e)
    {
        const Action call = action;
        GameUtility::InvokeSafe(call, e);
    }
};

}  // namespace game
