/*
 * Ties a pool item to its widget by a weak reference, so a Release after the widget has gone
 * destroys nothing.
 */
#include "game/targets/IndicatorPoolObject.h"

#include "game/targets/TargetIndicateUI.h"
#include "platform/ui/Node.h"

namespace game {

IndicatorPoolObject::IndicatorPoolObject(TargetIndicateUI& widget) : m_Widget(&widget) {}

void IndicatorPoolObject::Release()
{
    if (TargetIndicateUI* widget = m_Widget.Get()) widget->GetNode().Destroy();
    m_Widget = nullptr;
}

}  // namespace game
