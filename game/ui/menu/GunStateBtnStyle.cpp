/*
 * Switches a style's nodes on and off, touching only those whose own active flag differs; a node
 * in both lists ends hidden.
 */
#include "game/ui/menu/GunStateBtnStyle.h"

#include "platform/ui/Node.h"

namespace game {

void GunStateBtnStyle::Apply() const
{
    for (const auto& node : obj_show) {
        if (ui::Node* n = node.Get(); n != nullptr && !n->ActiveSelf()) n->SetActive(true);
    }
    for (const auto& node : obj_hide) {
        if (ui::Node* n = node.Get(); n != nullptr && n->ActiveSelf()) n->SetActive(false);
    }
}

}  // namespace game
