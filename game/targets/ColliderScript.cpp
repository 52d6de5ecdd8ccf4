/*
 * Ties a character's collider-bearing part to the character's root object. When built from fields,
 * ReadColliderFields settles that root once, by path or by climbing from the part through its
 * ancestors; SetParentObject can replace it later. The collider is looked up lazily by
 * GetCollider, and Start merely triggers that lookup.
 */
#include "game/targets/ColliderScript.h"

#include <string>

#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneBuildContext.h"
#include "platform/engine/physics/Collider.h"

namespace game {

ColliderScript::ColliderScript(eng::GameObject& owner) : eng::Behaviour(owner) {}

ColliderScript::ColliderScript(eng::GameObject& owner, const nlohmann::json& fields,
                               const eng::SceneBuildContext& context)
    : eng::Behaviour(owner)
{
    ReadColliderFields(eng::ComponentFields(fields, {"ParentObject"}), context);
}

ColliderScript::~ColliderScript() = default;

void ColliderScript::ReadColliderFields(const eng::ComponentFields& fields, const eng::SceneBuildContext& context)
{
    const std::string path = fields.Text("ParentObject");
    if (!path.empty()) {
        m_ParentObject = context.FindObject(path);
        if (!m_ParentObject) eng::ComponentFields::Fail("ParentObject", "names no object \"" + path + "\" of the file");
        return;
    }
    // The character is the root of its file: the root this part hangs under.
    for (eng::GameObject* root : context.Roots()) {
        // The climb starts at the part's own transform, so a part that is itself a root names
        // itself. With no root on the way up, the reference stays as it was.
        for (const eng::Transform* t = &transform(); t != nullptr; t = t->Parent()) {
            if (&t->gameObject() == root) {
                m_ParentObject = root;
                return;
            }
        }
    }
}

eng::Collider* ColliderScript::GetCollider() const
{
    // Looks again whenever the reference is empty, so a collider added after Start is still found.
    if (!m_Collider) m_Collider = gameObject().GetComponent<eng::Collider>();
    return m_Collider.Get();
}

void ColliderScript::SetParentObject(eng::GameObject* parent) { m_ParentObject = parent; }

void ColliderScript::SetCollider(eng::Collider* collider) { m_Collider = collider; }

void ColliderScript::Start() { GetCollider(); }

}  // namespace game
