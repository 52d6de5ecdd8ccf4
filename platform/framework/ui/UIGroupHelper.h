#pragma once
#include "platform/ui/Component.h"

namespace fw {

// Sits on a UI group's node and turns the group's depth into whatever draws the group above or
// below the others. The UI component puts one on every group it makes; this base does nothing
// with the depth, so groups draw in the order of their nodes.
class UIGroupHelper : public ui::Component {
public:
    virtual void SetDepth(int depth) { (void)depth; }
};

}  // namespace fw
