/*
 * Ties a pool entry to one target indicator widget and destroys that widget's node when the entry
 * is released.
 */
#include "game/level/IndicatorPoolObject.h"

#include "game/level/TargetIndicateUI.h"
#include "platform/ui/Node.h"

namespace game {

IndicatorPoolObject::IndicatorPoolObject(TargetIndicateUI& widget) : m_Widget(&widget) {}

void IndicatorPoolObject::Release()
{
    if (TargetIndicateUI* widget = m_Widget.Get()) widget->GetNode().Destroy();
    m_Widget = nullptr;
}

}  // namespace game
