// Copies of live object trees: the objects with their poses and switches, the components that have
// copiers, and references that point inside the tree turned into the copy's own.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/ObjectCopy.h"
#include "platform/engine/PrimitiveRenderer.h"

namespace {

using namespace eng;

// A component with references to objects and to another component, as a game's would have.
struct Pointer : Component {
    using Component::Component;
    // These are weak references, so a pointer whose object is destroyed reads null instead of
    // dangling. The last check of the test depends on that.
    WeakRef<GameObject> Target;
    WeakRef<GameObject> Outside;
    WeakRef<PrimitiveRenderer> Look;
};

// No copier is registered for this type, so the copy of the root must come out without it while
// the rest of the tree is still copied.
struct Unknown : Component {
    using Component::Component;
};

TEST(ObjectCopy, TheCopysReferencesInsideTheTreeAreItsOwnAndThoseOutsideStay)
{
    Engine engine;
    GameObject& world = engine.CreateGameObject("World");
    GameObject& root = engine.CreateGameObject("Gun");
    GameObject& child = engine.CreateGameObject("Barrel");
    GameObject& grandchild = engine.CreateGameObject("Muzzle");
    child.transform().SetParent(&root.transform());
    grandchild.transform().SetParent(&child.transform());
    child.transform().SetLocalPosition(Vec3(0.0f, 0.1f, 0.5f));
    child.transform().SetLocalScale(Vec3(2.0f));
    // An inactive object is still walked: its flag, layer, tag and renderer must all reach the
    // copy.
    grandchild.SetActive(false);
    grandchild.SetLayer(Layers::kPicking);
    grandchild.SetTag("Muzzle");
    auto& look = grandchild.AddComponent<PrimitiveRenderer>(PrimitiveShape::Capsule, Vec4(1, 0, 0, 1));
    auto material = std::make_shared<Material>();
    child.AddComponent<MeshRenderer>().SetMaterial(material);
    auto& pointer = root.AddComponent<Pointer>();
    pointer.Target = &grandchild;
    // The world object is no part of the tree under the gun, so mapping it must give back the same
    // object.
    pointer.Outside = &world;
    pointer.Look = &look;
    root.AddComponent<Unknown>();

    ObjectCopier copier;
    copier.Register<Pointer>([](const Pointer& from, GameObject& copy, const ObjectCopyMap& map) {
        // Capturing this reference binds to the component itself, not to the local name, so the
        // postponed action can still write to it after the copier has returned.
        auto& to = copy.AddComponent<Pointer>();
        to.Target = map.Map(from.Target.Get());
        to.Outside = map.Map(from.Outside.Get());
        // The renderer on the muzzle is made after this component: linked once all exist.
        map.Later([&to, &from, &map] { to.Look = map.MapComponent(from.Look.Get()); });
    });
    // The new parent is made after the originals and is itself not copied; the copied root hangs
    // under it.
    GameObject& parent = engine.CreateGameObject("Hand");
    GameObject& copy = copier.Copy(root, &parent.transform());

    EXPECT_EQ(copy.transform().Parent(), &parent.transform());
    EXPECT_EQ(copy.Name(), "Gun");
    ASSERT_EQ(copy.transform().Children().size(), 1u);
    // The copy is reached through its own transforms, so the comparisons below can't pass by
    // looking at the originals.
    GameObject& copiedChild = copy.transform().Children()[0]->gameObject();
    ASSERT_EQ(copiedChild.transform().Children().size(), 1u);
    GameObject& copiedMuzzle = copiedChild.transform().Children()[0]->gameObject();
    EXPECT_EQ(copiedChild.transform().LocalPosition(), child.transform().LocalPosition());
    EXPECT_EQ(copiedChild.transform().LocalScale(), Vec3(2.0f));
    EXPECT_FALSE(copiedMuzzle.ActiveSelf());
    EXPECT_EQ(copiedMuzzle.Layer(), Layers::kPicking);
    EXPECT_TRUE(copiedMuzzle.CompareTag("Muzzle"));

    const Pointer* copiedPointer = copy.GetComponent<Pointer>();
    ASSERT_NE(copiedPointer, nullptr);
    EXPECT_EQ(copiedPointer->Target.Get(), &copiedMuzzle);
    EXPECT_EQ(copiedPointer->Outside.Get(), &world);
    ASSERT_NE(copiedPointer->Look.Get(), nullptr);
    // The owner is compared as well as the pointer: a look still linked to the source renderer
    // would be non-null but sit on the original muzzle.
    EXPECT_EQ(&copiedPointer->Look->gameObject(), &copiedMuzzle);
    EXPECT_EQ(copiedPointer->Look->Shape(), PrimitiveShape::Capsule);
    EXPECT_EQ(copiedPointer->Look->Color(), Vec4(1, 0, 0, 1));
    // Changing the copy to green and then reading the original shows whether the two renderers
    // share state; equal colours before this prove nothing.
    copiedPointer->Look->SetColor(Vec4(0, 1, 0, 1));
    EXPECT_EQ(look.Color(), Vec4(1, 0, 0, 1)) << "a shape's colour is the copy's own";
    EXPECT_EQ(copy.GetComponent<Unknown>(), nullptr) << "a type without a copier is left out";
    ASSERT_NE(copiedChild.GetComponent<MeshRenderer>(), nullptr);
    EXPECT_EQ(copiedChild.GetComponent<MeshRenderer>()->GetMaterial(), material) << "materials are shared";

    // The copy lives on its own.
    engine.Destroy(root);
    // The tick carries out the destroy, which takes the original muzzle with its root. A target
    // still aimed at that one would now read null.
    engine.Tick(0.016f);
    EXPECT_EQ(copiedPointer->Target.Get(), &copiedMuzzle);
}

}  // namespace
