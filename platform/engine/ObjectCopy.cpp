/*
 * Duplicates a live object tree in three passes. Copy first makes the objects and fills an
 * ObjectCopyMap from original to copy, then runs the copier registered for each component's type,
 * and last runs the links that copiers queued with Later. Copiers use the map to turn references
 * into the tree into references to the copy's own objects. The constructor registers the built-in
 * copiers through the same Register that other types use.
 */
#include "platform/engine/ObjectCopy.h"

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/ParticleEffect.h"
#include "platform/engine/PrimitiveRenderer.h"
#include "platform/engine/SkinnedMeshRenderer.h"

namespace eng {

namespace {

// Hands over the material list as it stands; a copier that wants materials of its own must replace
// them afterwards, as the PrimitiveRenderer one does.
void CopyRendererState(const Renderer& from, Renderer& to)
{
    to.SetMaterials(from.Materials());
    to.SetEnabled(from.Enabled());
}

}  // namespace

GameObject* ObjectCopyMap::Map(GameObject* original) const
{
    if (original == nullptr) return nullptr;
    const auto it = m_Copies.find(original);
    return it != m_Copies.end() ? it->second : original;
}

Transform* ObjectCopyMap::Map(Transform* original) const
{
    if (original == nullptr) return nullptr;
    // The inner Map gives null only for a null object, so its result can be dereferenced here.
    return &Map(&original->gameObject())->transform();
}

Component* ObjectCopyMap::MatchComponent(const Component& original, GameObject& copy) const
{
    // The rank among the original's components of that type picks the same one in the copy.
    int rank = 0;
    for (const auto& c : original.gameObject().Components()) {
        if (c.get() == &original) break;
        if (typeid(*c) == typeid(original)) ++rank;
    }
    // The rank counts down only on a type match, because && skips the decrement otherwise: with
    // rank 1 the first match is passed over and the second returned. typeid compares exact types,
    // so a component of a derived class does not count.
    for (const auto& c : copy.Components())
        if (typeid(*c) == typeid(original) && rank-- == 0) return c.get();
    return nullptr;
}

ObjectCopier::ObjectCopier()
{
    Register<MeshFilter>([](const MeshFilter& from, GameObject& copy, const ObjectCopyMap&) {
        copy.AddComponent<MeshFilter>(from.SharedMesh());
    });
    Register<MeshRenderer>([](const MeshRenderer& from, GameObject& copy, const ObjectCopyMap&) {
        CopyRendererState(from, copy.AddComponent<MeshRenderer>());
    });
    Register<PrimitiveRenderer>([](const PrimitiveRenderer& from, GameObject& copy, const ObjectCopyMap&) {
        auto& to = copy.AddComponent<PrimitiveRenderer>(from.Shape());
        CopyRendererState(from, to);
        // A shape's colour lives in its own material, so the copy takes a copy of it.
        if (to.Materials().size() == 1 && to.GetMaterial()) to.SetMaterial(to.GetMaterial()->Copy());
    });
    Register<SkinnedMeshRenderer>([](const SkinnedMeshRenderer& from, GameObject& copy, const ObjectCopyMap& map) {
        auto& to = copy.AddComponent<SkinnedMeshRenderer>();
        CopyRendererState(from, to);
        to.SetSharedMesh(from.SharedMesh());
        std::vector<Transform*> bones;
        // A null bone stays null and keeps its place, so the bones still line up with the inverse
        // binds.
        for (std::size_t i = 0; i < from.BoneCount(); ++i) bones.push_back(map.Map(from.Bone(i)));
        to.SetBones(std::move(bones), from.InverseBinds());
    });
    Register<ParticleEffect>([](const ParticleEffect& from, GameObject& copy, const ObjectCopyMap&) {
        auto& to = copy.AddComponent<ParticleEffect>(from.Settings());
        to.SetUnscaled(from.Unscaled());
    });
}

// A second copier for the same type replaces the first, built-in ones included.
void ObjectCopier::Register(std::type_index type, Copier copier) { m_Copiers[type] = std::move(copier); }

GameObject& ObjectCopier::Copy(const GameObject& original, Transform* parent) const
{
    Engine& engine = original.engine();
    ObjectCopyMap map;
    std::vector<const GameObject*> order;
    // Objects first, so every reference inside the tree has its copy before a component is made.
    const std::function<GameObject&(const GameObject&, Transform*)> make = [&](const GameObject& from,
                                                                               Transform* under) -> GameObject& {
        GameObject& to =
            engine.CreateGameObject(from.Name(), under != nullptr ? under->gameObject().SceneName() : from.SceneName());
        to.SetActive(from.ActiveSelf());
        to.SetLayer(from.Layer());
        to.SetTag(from.Tag());
        to.transform().SetParent(under);
        to.transform().SetLocalPosition(from.transform().LocalPosition());
        to.transform().SetLocalRotation(from.transform().LocalRotation());
        to.transform().SetLocalScale(from.transform().LocalScale());
        map.m_Copies[&from] = &to;
        order.push_back(&from);
        for (const Transform* child : from.transform().Children()) make(child->gameObject(), &to.transform());
        return to;
    };
    GameObject& root = make(original, parent);
    for (const GameObject* from : order) {
        GameObject& to = *map.m_Copies.at(from);
        for (const auto& c : from->Components()) {
            if (c->DestroyPending()) continue;
            // Looks up the exact runtime type, so a class derived from a registered one needs its
            // own copier.
            const auto it = m_Copiers.find(std::type_index(typeid(*c)));
            if (it != m_Copiers.end()) it->second(*c, to, map);
        }
    }
    // A child's components are added after its parent's, so a copier on the parent that needs a
    // component of the child's copy has to wait until here.
    for (std::size_t i = 0; i < map.m_Links.size(); ++i) map.m_Links[i]();
    return root;
}

}  // namespace eng
