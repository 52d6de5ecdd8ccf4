/*
 * Switches the bullet picture and the shell picture of one icon on and off independently, and
 * reports which of them is active.
 */
#include "game/ui/menu/UIFireBulletItem.h"

#include "game/ui/menu/NodeVisibility.h"
#include "platform/ui/CloneMap.h"
#include "platform/ui/Node.h"

namespace game {

void UIFireBulletItem::SetWidgets(ui::Node* topBullet, ui::Node* bulletShell)
{
    m_obj_topBullet = topBullet;
    m_obj_BulletShell = bulletShell;
}

// A copied icon still refers to the source's pictures, so both references are moved to the
// matching nodes of the copy.
void UIFireBulletItem::OnCloned(const ui::CloneMap& map)
{
    m_obj_topBullet = map.Remap(m_obj_topBullet);
    m_obj_BulletShell = map.Remap(m_obj_BulletShell);
}

void UIFireBulletItem::Show(bool bullet, bool shell)
{
    NodeVisibility::SetActive(m_obj_topBullet.Get(), bullet);
    NodeVisibility::SetActive(m_obj_BulletShell.Get(), shell);
}

bool UIFireBulletItem::ShowsBullet() const { return m_obj_topBullet && m_obj_topBullet->ActiveSelf(); }

bool UIFireBulletItem::ShowsShell() const { return m_obj_BulletShell && m_obj_BulletShell->ActiveSelf(); }

}  // namespace game
