#pragma once
#include <utility>

#include "game/frame/ui/UIExtension.h"
#include "platform/ui/Button.h"
#include "platform/ui/Node.h"
#include "platform/ui/WeakRef.h"

namespace game {

// The click of the button on a node built in code, bound with its sound, if the node still stands
// and holds a button.
inline void AddNodeClickListener(const ui::WeakRef<ui::Node>& node, UIExtension::Action action, UISoundId sound)
{
    if (ui::Node* n = node.Get()) {
        if (auto* button = n->GetComponent<ui::Button>())
            UIExtension::AddClickListener(*button, std::move(action), sound);
    }
}

}  // namespace game
