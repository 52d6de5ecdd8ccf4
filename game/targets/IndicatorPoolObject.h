#pragma once
// The indicator pool's item: one indicator widget; released, its node goes.
#include <memory>

#include "platform/framework/entity/ObjectPool.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Node;
}

namespace game {

class TargetIndicateUI;

class IndicatorPoolObject final : public fw::ObjectBase {
public:
    explicit IndicatorPoolObject(TargetIndicateUI& widget);
    TargetIndicateUI* Widget() const { return m_Widget.Get(); }

protected:
    void Release() override;

private:
    ui::WeakRef<TargetIndicateUI> m_Widget;
};

}  // namespace game
