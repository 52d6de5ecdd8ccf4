/*
 * Reads a hit part's fields and resolves the objects they name. The constructor turns paths into
 * weak references, and the accessors follow these at each call, so an object destroyed later reads
 * as null instead of dangling. The highlight is the exception: ResolveOutline looks it up once and
 * keeps the plain pointer.
 */
#include "game/targets/TargetHitPart.h"

#include <string>

#include "game/targets/OutlineHighlight.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneBuildContext.h"
#include "platform/engine/physics/Collider.h"

namespace game {

namespace {

// An empty path means the field is not used and gives null quietly; a path that matches no object
// is reported under its key.
eng::GameObject* Find(const eng::ComponentFields& f, const char* key, const eng::SceneBuildContext& context)
{
    const std::string path = f.Text(key);
    if (path.empty()) return nullptr;
    eng::GameObject* go = context.FindObject(path);
    if (go == nullptr) eng::ComponentFields::Fail(key, "names no object \"" + path + "\" of the file");
    return go;
}

}  // namespace

TargetHitPart::TargetHitPart(eng::GameObject& owner) : BodyColliderScript(owner) {}

TargetHitPart::TargetHitPart(eng::GameObject& owner, const nlohmann::json& fields,
                             const eng::SceneBuildContext& context)
    : BodyColliderScript(owner)
{
    // The list also holds the keys of the base class, because ReadBodyFields reads from the same
    // object.
    const eng::ComponentFields f(fields, {"ParentObject", "critical", "bodyPart", "index", "skinMeshIndex", "collider",
                                          "trans_hitFirePos", "m_FireScale", "hitTip", "_Outline"});
    ReadBodyFields(f, context);
    skinMeshIndex = f.Int("skinMeshIndex", 0, -1, 1000000);
    m_FireScale = f.Float("m_FireScale", 1.0f);
    m_ColliderObject = Find(f, "collider", context);
    m_HitFirePos = Find(f, "trans_hitFirePos", context);
    m_HitTip = Find(f, "hitTip", context);
    m_OutlineObject = Find(f, "_Outline", context);
}

TargetHitPart::~TargetHitPart() = default;

eng::Collider* TargetHitPart::collider() const
{
    // A named object takes precedence, even when it has no Collider and the result is null. The
    // part's own collider is used when no object was named or the named one is gone.
    if (eng::GameObject* named = m_ColliderObject.Get()) return named->GetComponent<eng::Collider>();
    return GetCollider();
}

eng::Transform* TargetHitPart::trans_hitFirePos() const
{
    eng::GameObject* go = m_HitFirePos.Get();
    return go != nullptr ? &go->transform() : nullptr;
}

eng::Transform* TargetHitPart::hitTip() const
{
    eng::GameObject* go = m_HitTip.Get();
    return go != nullptr ? &go->transform() : nullptr;
}

void TargetHitPart::ResolveOutline()
{
    // An outline already set is kept, so the target's setup and Start may both call this in either
    // order. If nothing is found the pointer stays null and a later call tries again.
    if (_Outline == nullptr)
        if (eng::GameObject* go = m_OutlineObject.Get()) _Outline = go->GetComponent<OutlineHighlight>();
}

void TargetHitPart::Start()
{
    BodyColliderScript::Start();
    ResolveOutline();
}

}  // namespace game
