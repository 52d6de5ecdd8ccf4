/*
 * Checks how long objects and components live and how they are found from one another. Destroying
 * only marks a target: weak references, lookups and updates go on until the tick ends, and then
 * the references read null. Instance ids must stay distinct even when one engine follows another.
 * The search tests build a small tree with an inactive branch and pin down the order of results
 * and what gets skipped. Log vectors are declared ahead of the engine, so they outlive the
 * components that hold references to them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace {

using eng::Engine;
using eng::GameObject;
using eng::WeakRef;

struct Marker : eng::Component {
    using Component::Component;
};

// Writes its calls into a vector owned by the test, so the entries can still be read after the
// component itself is gone.
struct Listener : eng::Behaviour {
    Listener(GameObject& go, std::vector<std::string>& log) : Behaviour(go), m_Log(log) {}
    void Update() override { m_Log.push_back(gameObject().Name() + ".Update"); }
    void OnDestroy() override { m_Log.push_back(gameObject().Name() + ".Destroy"); }
    std::vector<std::string>& m_Log;
};

TEST(ObjectRefs, WeakRefsReadNullOnceTheirTargetIsGone)
{
    std::vector<std::string> log;
    Engine engine;
    GameObject& parent = engine.CreateGameObject("parent");
    GameObject& child = engine.CreateGameObject("child");
    child.transform().SetParent(&parent.transform());
    WeakRef<GameObject> toChild(&child);
    WeakRef<Marker> toMarker(&child.AddComponent<Marker>());
    WeakRef<Listener> toListener(&parent.AddComponent<Listener>(log));

    // Only the parent is destroyed; the child, and the marker on it, must go with it.
    engine.Destroy(parent);
    EXPECT_EQ(toChild.Get(), &child) << "a destroy is deferred to the end of the frame";
    engine.Tick(0.016f);
    EXPECT_FALSE(toChild);
    EXPECT_EQ(toMarker.Get(), nullptr);
    EXPECT_TRUE(toListener.Expired());
    EXPECT_EQ(WeakRef<GameObject>(), WeakRef<GameObject>(nullptr));
}

TEST(ObjectRefs, InstanceIdsAreUniqueAcrossObjectsComponentsAndEngines)
{
    // The ids are gathered outside the loop, so the second engine's three are compared with the
    // three of an engine that no longer exists. A counter restarted by each engine would fail
    // here.
    std::vector<int> ids;
    for (int round = 0; round < 2; ++round) {
        Engine engine;
        GameObject& a = engine.CreateGameObject("a");
        ids.push_back(a.InstanceId());
        ids.push_back(a.AddComponent<Marker>().InstanceId());
        ids.push_back(engine.CreateGameObject("b").InstanceId());
    }
    // Sorting puts equal ids side by side, which is what adjacent_find needs to see a duplicate.
    std::vector<int> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "an id was given twice";
}

TEST(ObjectRefs, DestroyComponentTakesEffectAtTheEndOfTheFrame)
{
    std::vector<std::string> log;
    Engine engine;
    GameObject& go = engine.CreateGameObject("go");
    Marker& marker = go.AddComponent<Marker>();
    Listener& listener = go.AddComponent<Listener>(log);
    WeakRef<Marker> toMarker(&marker);
    WeakRef<Listener> toListener(&listener);
    GameObject& other = engine.CreateGameObject("other");

    other.DestroyComponent(marker);  // not its component: ignored
    go.DestroyComponent(marker);
    go.DestroyComponent(listener);
    go.DestroyComponent(listener);  // twice is once
    EXPECT_TRUE(marker.DestroyPending());
    EXPECT_EQ(go.GetComponent<Marker>(), &marker) << "still there until the frame ends";
    engine.Tick(0.016f);
    // The pending listener still gets this frame's update, then a single destroy call although it
    // was asked for twice.
    EXPECT_EQ(log, (std::vector<std::string>{"go.Update", "go.Destroy"}));
    EXPECT_FALSE(toMarker);
    EXPECT_FALSE(toListener);
    EXPECT_TRUE(go.Components().empty());
    log.clear();
    engine.Tick(0.016f);
    EXPECT_TRUE(log.empty()) << "a destroyed behaviour is never called again";
}

TEST(ObjectRefs, ComponentsInChildrenAndInParent)
{
    Engine engine;
    GameObject& root = engine.CreateGameObject("root");
    GameObject& off = engine.CreateGameObject("off");
    GameObject& deep = engine.CreateGameObject("deep");
    GameObject& on = engine.CreateGameObject("on");
    off.transform().SetParent(&root.transform());
    deep.transform().SetParent(&off.transform());
    on.transform().SetParent(&root.transform());
    off.SetActive(false);
    Marker& mRoot = root.AddComponent<Marker>();
    Marker& mOff = off.AddComponent<Marker>();
    Marker& mDeep = deep.AddComponent<Marker>();
    Marker& mOn1 = on.AddComponent<Marker>();
    Marker& mOn2 = on.AddComponent<Marker>();

    // The order is depth first, a parent ahead of its children: the deep marker comes before those
    // on the next sibling. Two markers on one object keep the order they were added in.
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true), (std::vector<Marker*>{&mRoot, &mOff, &mDeep, &mOn1, &mOn2}));
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(), (std::vector<Marker*>{&mRoot, &mOn1, &mOn2}))
        << "an inactive object hides its whole subtree";
    // The inactive object is the start of the search here, and that alone empties the result.
    EXPECT_TRUE(off.GetComponentsInChildren<Marker>().empty());

    EXPECT_EQ(deep.GetComponentInParent<Marker>(), &mDeep) << "the object itself comes first";
    deep.DestroyComponent(mDeep);
    engine.Tick(0.016f);
    // The nearest marker left is on the inactive parent, so the upward search, called without
    // arguments, doesn't skip inactive objects as the downward one does.
    EXPECT_EQ(deep.GetComponentInParent<Marker>(), &mOff);
    EXPECT_EQ(root.GetComponentInParent<Listener>(), nullptr);
}

}  // namespace
