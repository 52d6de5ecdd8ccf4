/*
 * Checks the node tree that the UI is built from: lookups by name, path and component type,
 * sibling order and reparenting, the hooks that follow activity, destruction and cloning, with the
 * listener rules of ui::Event at the end. A component that writes its hooks into a log owned by
 * the test makes the order of calls visible, so tests clear the log before the step they measure.
 * Under a UIRoot, Destroy stops a node at once and a later flush deletes it, which Update also
 * performs; a tree without a root deletes immediately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CloneMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/WeakRef.h"

namespace {

// Logs its hooks, and can be told to copy itself with a reference to another node.
class Hooks : public ui::Component {
public:
    // Only the address is kept, so the log must outlive the component. The tests declare the log
    // before the tree, which makes it the last to go, and a hook that runs while the tree is torn
    // down still has a vector to write to.
    explicit Hooks(std::vector<std::string>& log) : m_Log(&log) {}

    // The copy writes to the same log as its original, which is how the clone test sees the hooks
    // of the copies.
    std::unique_ptr<ui::Component> Clone() const override { return CloneAs(*this); }

    ui::WeakRef<ui::Node> target;
    int updates = 0;
    float lastDt = 0.0f;
    float lastUnscaled = 0.0f;

protected:
    void OnAwake() override { m_Log->push_back(GetNode().Name() + ":awake"); }
    void OnEnable() override { m_Log->push_back(GetNode().Name() + ":enable"); }
    void OnDisable() override { m_Log->push_back(GetNode().Name() + ":disable"); }
    void OnDestroy() override { m_Log->push_back(GetNode().Name() + ":destroy"); }
    void OnUpdate(float dt, float unscaledDt) override
    {
        ++updates;
        m_Log->push_back(GetNode().Name() + ":update");
        // Kept in separate fields so that a test can pass different values for the two clocks and
        // notice if they were swapped.
        lastDt = dt;
        lastUnscaled = unscaledDt;
    }
    // The copy starts out with the original's target. Remap returns the matching copy if that node
    // was cloned too, and otherwise the same node as before.
    void OnCloned(const ui::CloneMap& map) override { target = map.Remap(target); }
    void OnApplicationFocus(bool focused) override
    {
        m_Log->push_back(GetNode().Name() + (focused ? ":focus" : ":blur"));
    }

private:
    std::vector<std::string>* m_Log;
};

TEST(Node, FindsByNameAndPathAndKeepsSiblingOrder)
{
    ui::UIRoot root;
    ui::Node& form = root.RootNode().AddChild("Form");
    ui::Node& a = form.AddChild("a");
    ui::Node& b = form.AddChild("b");
    ui::Node& c = form.AddChild("c");
    ui::Node& deep = b.AddChild("deep");
    c.SetActive(false);

    EXPECT_EQ(root.Find("Form/b/deep"), &deep);
    // Empty path segments are skipped, so leading, doubled and trailing slashes change nothing.
    EXPECT_EQ(root.Find("/Form//b/deep/"), &deep);
    EXPECT_EQ(form.FindChild("c"), &c);  // inactive nodes are found too
    EXPECT_EQ(root.Find("Form/x"), nullptr);
    // Path includes the root's own name, while the paths given to Find start below the root.
    EXPECT_EQ(deep.Path(), "UIRoot/Form/b/deep");
    EXPECT_TRUE(deep.IsChildOf(form));
    EXPECT_FALSE(form.IsChildOf(deep));

    a.SetAsLastSibling();
    EXPECT_EQ(form.Child(0), &b);
    EXPECT_EQ(form.Child(2), &a);
    // An index out of range is clamped to the ends: -5 becomes 0, and 99 becomes 2 among three
    // children.
    a.SetSiblingIndex(-5);
    EXPECT_EQ(a.SiblingIndex(), 0);
    c.SetSiblingIndex(99);
    EXPECT_EQ(form.Child(2), &c);

    // Reparenting refuses cycles and keeps the world position when asked.
    EXPECT_FALSE(form.SetParent(deep));
    // Shifting b gives deep a world position that depends on its parent. Under a, which has no
    // such shift, the same local position would land elsewhere, so the reparenting has to work out
    // a new one.
    b.Transform().SetAnchoredPosition({100, 0});
    deep.Transform().SetAnchoredPosition({10, 0});
    const glm::vec3 world = deep.Transform().WorldPosition();
    ASSERT_TRUE(deep.SetParent(a, true));
    EXPECT_EQ(deep.Parent(), &a);
    EXPECT_NEAR(deep.Transform().WorldPosition().x, world.x, 1e-3f);
}

TEST(Node, ComponentLookupsWalkTheTree)
{
    ui::UIRoot root;
    ui::Node& form = root.RootNode().AddChild("Form");
    form.AddComponent<ui::Canvas>();
    ui::Node& button = form.AddChild("Button");
    auto& image = button.AddComponent<ui::Image>();
    auto& b = button.AddComponent<ui::Button>();
    ui::Node& label = button.AddChild("Label");
    auto& text = label.AddComponent<ui::Text>();

    EXPECT_EQ(button.GetComponent<ui::Graphic>(), &image);  // by base class, first match
    EXPECT_EQ(&button.GetOrAddComponent<ui::Image>(), &image);
    EXPECT_EQ(button.GetComponents<ui::Image>().size(), 1u);
    EXPECT_EQ(b.TargetGraphic(), &image);  // the button found its image
    EXPECT_EQ(label.GetComponentInParent<ui::Button>(), &b);
    EXPECT_EQ(form.GetComponentInChildren<ui::Text>(), &text);
    // The two are the button's image and the label's text, since both are graphics.
    EXPECT_EQ(form.GetComponentsInChildren<ui::Graphic>().size(), 2u);

    // Searches downwards skip inactive nodes unless true is passed.
    label.SetActive(false);
    EXPECT_EQ(form.GetComponentInChildren<ui::Text>(), nullptr);
    EXPECT_EQ(form.GetComponentInChildren<ui::Text>(true), &text);
    EXPECT_EQ(root.RootNode().GetComponentsInChildren<ui::Canvas>(true).size(), 2u);  // the root's and the form's
}

TEST(Node, EnableHooksFollowActivityAndDestroyIsDeferred)
{
    std::vector<std::string> log;
    ui::UIRoot root;
    ui::Node& panel = root.RootNode().AddChild("panel");
    ui::Node& item = panel.AddChild("item");
    auto& hooks = item.AddComponent<Hooks>(log);
    EXPECT_EQ(log, (std::vector<std::string>{"item:awake", "item:enable"}));

    log.clear();
    // Hiding the panel disables the item once. Showing the panel again does not enable it, because
    // by then the item's own flag is off as well.
    panel.SetActive(false);
    item.SetActive(false);  // already inactive in the hierarchy: no second disable
    panel.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"item:disable"}));
    item.SetActive(true);
    // Switching the component itself runs the same hooks as switching its node.
    hooks.SetEnabled(false);
    hooks.SetEnabled(true);
    EXPECT_EQ(log, (std::vector<std::string>{"item:disable", "item:enable", "item:disable", "item:enable"}));

    root.Update(0.5f, 1.0f);
    EXPECT_EQ(hooks.updates, 1);
    log.clear();
    root.SendApplicationFocus(false);
    panel.SetActive(false);
    root.SendApplicationFocus(true);  // inactive components are not told
    panel.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"item:blur", "item:disable", "item:enable"}));
    // Both values still come from the single Update above; the focus and activity changes since
    // then ran no update.
    EXPECT_FLOAT_EQ(hooks.lastDt, 0.5f);
    EXPECT_FLOAT_EQ(hooks.lastUnscaled, 1.0f);

    const ui::WeakRef<ui::Node> weakItem(&item);
    const ui::WeakRef<Hooks> weakHooks(&hooks);
    log.clear();
    item.Destroy();
    // Stopped at once, still there until the flush.
    EXPECT_EQ(log, (std::vector<std::string>{"item:disable"}));
    EXPECT_FALSE(item.ActiveInHierarchy());
    EXPECT_EQ(weakItem.Get(), &item);
    root.Update(0.1f, 0.1f);  // a dying node is not updated, only deleted
    // From here on item and hooks refer to deleted objects, so only the weak references may be
    // asked about them.
    EXPECT_TRUE(weakItem.Expired());
    EXPECT_TRUE(weakHooks.Expired());
    EXPECT_EQ(panel.ChildCount(), 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"item:disable", "item:destroy"}));

    // The root node outlives every Destroy.
    root.RootNode().Destroy();
    // Flushing now would carry out a pending destroy, so a root that is still active afterwards
    // shows that the call had no effect.
    root.FlushDestroyed();
    EXPECT_TRUE(root.RootNode().ActiveInHierarchy());
}

TEST(Node, StandaloneTreesDestroyAtOnce)
{
    std::vector<std::string> log;
    // With no UIRoot there is no later flush to wait for, so the child is gone when Destroy
    // returns and its reference must not be used again.
    auto top = ui::Node::Create("template");
    ui::Node& child = top->AddChild("child");
    child.AddComponent<Hooks>(log);
    const ui::WeakRef<ui::Node> weak(&child);
    child.Destroy();
    EXPECT_TRUE(weak.Expired());
    EXPECT_EQ(log, (std::vector<std::string>{"child:awake", "child:enable", "child:disable", "child:destroy"}));
}

TEST(Node, CloneCopiesTheSubtreeAndRemapsReferencesInsideIt)
{
    std::vector<std::string> log;
    ui::UIRoot root;
    ui::Node& outside = root.RootNode().AddChild("outside");
    ui::Node& content = root.RootNode().AddChild("content");

    ui::Node& templ = root.RootNode().AddChild("item");
    templ.Transform().SetSizeDelta({120, 40});
    auto& image = templ.AddComponent<ui::Image>();
    image.SetSpriteName("card");
    auto& button = templ.AddComponent<ui::Button>();
    int clicks = 0;
    button.OnClick().AddListener([&] { ++clicks; });
    ui::Node& label = templ.AddChild("label");
    label.AddComponent<ui::Text>().SetText("Gun");
    auto& inner = templ.AddComponent<Hooks>(log);
    // One reference points inside the subtree and the other outside it, so the clone has to treat
    // them differently.
    inner.target = &label;
    auto& outer = label.AddComponent<Hooks>(log);
    outer.target = &outside;
    // Switched off before cloning so that the copy starts inactive too; the disable hooks this
    // logs are cleared below.
    templ.SetActive(false);

    log.clear();
    ui::Node& copy = templ.CloneInto(content);
    EXPECT_EQ(copy.Parent(), &content);
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_EQ(copy.Transform().SizeDelta(), glm::vec2(120, 40));
    EXPECT_EQ(copy.GetComponent<ui::Image>()->SpriteName(), "card");
    EXPECT_EQ(copy.Find("label")->GetComponent<ui::Text>()->GetText(), "Gun");
    // The button's target graphic moved to the copy's image; its listeners did not come along.
    EXPECT_EQ(copy.GetComponent<ui::Button>()->TargetGraphic(), copy.GetComponent<ui::Image>());
    EXPECT_EQ(copy.GetComponent<ui::Button>()->OnClick().ListenerCount(), 0u);
    // A reference inside the subtree moves to the copy, one outside stays.
    EXPECT_EQ(copy.GetComponent<Hooks>()->target.Get(), copy.Find("label"));
    EXPECT_EQ(copy.Find("label")->GetComponent<Hooks>()->target.Get(), &outside);
    // Copies wake; they are not enabled while the copy is inactive.
    EXPECT_EQ(log, (std::vector<std::string>{"item:awake", "label:awake"}));
    copy.SetActive(true);
    EXPECT_EQ(clicks, 0);
}

TEST(Event, RemovalIsExactAndSafeDuringInvoke)
{
    ui::Event<int> e;
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures it by reference; the real id is filled
    // in below, before the first Invoke.
    ui::Event<int>::ListenerId second = 0;
    const auto first = e.AddListener([&](int v) {
        calls.push_back("first " + std::to_string(v));
        e.RemoveListener(second);                              // not called any more, even now
        e.AddListener([&](int) { calls.push_back("late"); });  // waits for the next invoke
    });
    second = e.AddListener([&](int) { calls.push_back("second"); });
    // The first listener removes the second before its turn comes, and the one it adds is left out
    // of this round, so a single call is logged.
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
    EXPECT_TRUE(e.RemoveListener(first));
    EXPECT_FALSE(e.RemoveListener(first));
    calls.clear();
    // The first listener ran only once, so it added just one late listener, and with the other two
    // removed that is the only call.
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

}  // namespace
