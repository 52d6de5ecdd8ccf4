#pragma once
#include <functional>

#include "game/core/GameUtility.h"
#include "platform/ui/Component.h"
#include "platform/ui/PointerHandlers.h"

namespace game {

// Turns the pointer events on its node's area into assignable actions, so a form can take drags
// and touches on an area without a class of its own. One action per event: the form assigns and
// clears them directly, the last assignment wins, and an empty action swallows its event. With no
// action at all it is an area that takes every touch and does nothing with it. `update` runs every
// frame while set. This relay has no begin-drag action (drags arrive all the same).
class PointerRelay : public ui::Component,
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

    // Through a copy, so an action that clears or replaces itself finishes its own call.
    static void Invoke(const Action& action, ui::PointerEventData& e)
    {
        const Action call = action;
        GameUtility::InvokeSafe(call, e);
    }
};

// The relay that also hands the beginning of a drag to an action of its own.
class BeginDragPointerRelay : public PointerRelay, public ui::IBeginDragHandler {
public:
    Action ActionBeginDrag;

    void OnBeginDrag(ui::PointerEventData& e) override { Invoke(ActionBeginDrag, e); }
};

}  // namespace game
