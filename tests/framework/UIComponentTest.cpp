/*
 * Checks which form hooks run, and in what order, by having each RecordingForm write its hooks to
 * one shared log that a test empties and compares as a whole list. Because of that, a hook that is
 * lost, added or moved fails the test. UIComponent makes forms from registered factories, puts
 * them in named groups, and keeps closed ones for reuse under a new serial id. After a form opens,
 * closes or is refocused, its group goes from the top form down and settles depth, pause and
 * cover. Some tests also act from inside a hook, to change the group while it is still settling.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/base/LogCapture.h"
#include "platform/framework/ui/UIComponent.h"
#include "platform/framework/ui/UIForm.h"
#include "platform/framework/ui/FormLogic.h"
#include "platform/framework/ui/UIGroup.h"
#include "platform/framework/ui/UIGroupHelper.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"

namespace {

using Log = std::vector<std::string>;

// Writes every hook it hears as "<tag>.<hook>" and lets a test act inside a hook.
class RecordingForm : public fw::FormLogic {
public:
    RecordingForm(Log& log, std::string tag) : m_Log(log), m_Tag(std::move(tag)) {}

    // Called after the hook has been written to the log; left empty, it does nothing.
    std::function<void(const std::string& hook)> inHook;
    std::any lastUserData;

protected:
    void OnBuild(ui::Node& root) override
    {
        // Gives the safe area test a child to find by name.
        root.AddChild("content");
        Add("Build");
    }
    void OnInit(const std::any& userData) override
    {
        // Here and in the hooks below the base runs first, so its own work is done before the
        // entry is written and inHook may act.
        FormLogic::OnInit(userData);
        Add("Init");
    }
    void OnRecycle() override
    {
        FormLogic::OnRecycle();
        Add("Recycle");
    }
    void OnOpen(const std::any& userData) override
    {
        FormLogic::OnOpen(userData);
        lastUserData = userData;
        Add("Open");
    }
    void OnClose(bool isShutdown, const std::any& userData) override
    {
        FormLogic::OnClose(isShutdown, userData);
        Add(isShutdown ? "Close(shutdown)" : "Close");
    }
    void OnPause() override
    {
        FormLogic::OnPause();
        Add("Pause");
    }
    void OnResume() override
    {
        FormLogic::OnResume();
        Add("Resume");
    }
    void OnCover() override
    {
        FormLogic::OnCover();
        Add("Cover");
    }
    void OnReveal() override
    {
        FormLogic::OnReveal();
        Add("Reveal");
    }
    void OnRefocus(const std::any& userData) override
    {
        FormLogic::OnRefocus(userData);
        Add("Refocus");
    }
    void OnUpdate(float elapse, float realElapse) override
    {
        FormLogic::OnUpdate(elapse, realElapse);
        Add("Update");
    }
    void OnDepthChanged(int groupDepth, int depth) override
    {
        FormLogic::OnDepthChanged(groupDepth, depth);
        Add("Depth(" + std::to_string(groupDepth) + "," + std::to_string(depth) + ")");
    }

private:
    void Add(const std::string& hook)
    {
        // The entry comes before inHook, so hooks set off from inside it appear later in the log,
        // in the order in which they began.
        m_Log.push_back(m_Tag + "." + hook);
        // Must stay the last step: inHook may close this very form, so nothing should touch its
        // members afterwards.
        if (inHook) inHook(hook);
    }

    // Belongs to the fixture and is shared by its forms, so it has to outlive them.
    Log& m_Log;
    std::string m_Tag;
};

// Keeps each depth the group passes on, so that a test can check the number of calls as well as
// the last value.
class DepthHelper : public fw::UIGroupHelper {
public:
    void SetDepth(int depth) override { depths.push_back(depth); }
    std::vector<int> depths;
};

class UIComponentTest : public ::testing::Test {
protected:
    UIComponentTest() : m_UI(m_Root.RootNode())
    {
        for (const char* name : {"A", "B", "C"}) {
            // Copied into a string that the factory captures by value, since the factory runs long
            // after this loop variable is gone.
            const std::string tag = name;
            m_UI.RegisterUIForm("Forms/" + tag + ".form",
                                [this, tag] { return std::make_unique<RecordingForm>(m_Log, tag); });
        }
        // The two depths differ so that the first number in a Depth entry tells which group sent
        // it.
        m_UI.AddUIGroup("Main", 2);
        m_UI.AddUIGroup("Top", 5);
    }

    // Gives the serial id, or nothing when the form did not open.
    std::optional<int> Open(const std::string& tag, bool pauseCovered = false, std::any userData = {},
                            const std::string& group = "Main")
    {
        return m_UI.OpenUIForm("Forms/" + tag + ".form", group, 50, pauseCovered, std::move(userData));
    }
    // Null when no form with this id is open.
    RecordingForm* Logic(int serialId) const
    {
        fw::UIForm* form = m_UI.GetUIForm(serialId);
        return form != nullptr ? form->LogicAs<RecordingForm>() : nullptr;
    }
    // Empties the log while handing it over, so each check sees just the hooks since the last
    // Take.
    Log Take() { return std::exchange(m_Log, {}); }
    void Frame() { m_UI.Update(1.0f / 60, 1.0f / 60); }

    // The order of these members matters. m_UI is built on the root's node and its forms write to
    // m_Log, so it must be made last and destroyed first.
    ui::UIRoot m_Root;
    Log m_Log;
    fw::UIComponent m_UI;
};

TEST_F(UIComponentTest, OpeningRunsTheHooksInOrderAndAReusedInstanceSkipsItsSetUp)
{
    const auto first = Open("A", false, std::string("hello"));
    ASSERT_TRUE(first);
    // Depth(2,1) means group depth 2 and place 1, counted from the bottom of the group.
    EXPECT_EQ(Take(), (Log{"A.Build", "A.Init", "A.Open", "A.Depth(2,1)", "A.Resume", "A.Reveal"}));
    fw::UIForm* form = m_UI.GetUIForm(*first);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(std::any_cast<std::string>(form->LogicAs<RecordingForm>()->lastUserData), "hello");
    EXPECT_EQ(form->Root().Name(), "A") << "the root is named after the asset's file";
    EXPECT_TRUE(form->Root().ActiveSelf());

    m_UI.CloseUIForm(*first);
    // Leaving undoes the opening in reverse: cover, pause, then close. Recycle comes last, when
    // the instance goes back to be reused.
    EXPECT_EQ(Take(), (Log{"A.Cover", "A.Pause", "A.Close", "A.Recycle"}));
    EXPECT_FALSE(m_UI.HasUIForm(*first));
    EXPECT_EQ(m_UI.FreeInstanceCount(), 1);

    const auto second = Open("A");
    ASSERT_TRUE(second);
    EXPECT_GT(*second, *first) << "every opening gets a serial id of its own";
    EXPECT_EQ(Take(), (Log{"A.Open", "A.Depth(2,1)", "A.Resume", "A.Reveal"}));
    // The same address shows that no second instance was made, although the serial id is new.
    EXPECT_EQ(m_UI.GetUIForm(*second), form) << "the closed instance is reused";
    EXPECT_EQ(form->SerialId(), *second);
    EXPECT_EQ(m_UI.FreeInstanceCount(), 0);
}

TEST_F(UIComponentTest, AFormThatPausesCoveredFormsPausesAndHidesThoseBelowItUntilItCloses)
{
    const auto a = Open("A");
    Take();
    const auto b = Open("B", true);
    // B is settled first, at place 2. A hears its place again although that is still 1, and only
    // then is it covered and paused.
    EXPECT_EQ(Take(), (Log{"B.Build", "B.Init", "B.Open", "B.Depth(2,2)", "B.Resume", "B.Reveal", "A.Depth(2,1)",
                           "A.Cover", "A.Pause"}));
    ui::Node& aRoot = m_UI.GetUIForm(*a)->Root();
    EXPECT_FALSE(aRoot.ActiveSelf()) << "a paused form is hidden";
    Frame();
    EXPECT_EQ(Take(), (Log{"B.Update"})) << "a paused form gets no update";

    m_UI.CloseUIForm(*b);
    // B is closed before A is settled, and recycled only after A has been resumed and revealed.
    EXPECT_EQ(Take(), (Log{"B.Cover", "B.Pause", "B.Close", "A.Depth(2,1)", "A.Resume", "A.Reveal", "B.Recycle"}));
    EXPECT_TRUE(aRoot.ActiveSelf());
}

TEST_F(UIComponentTest, AFormThatDoesNotPauseOnlyCoversTheFormBelow)
{
    Open("A");
    Open("B", false);
    Take();
    Frame();
    // Covered is not paused: A still gets its update, after the form above it.
    EXPECT_EQ(Take(), (Log{"B.Update", "A.Update"}));
    Open("C", false, {}, "Top");
    EXPECT_EQ(Take(), (Log{"C.Build", "C.Init", "C.Open", "C.Depth(5,1)", "C.Resume", "C.Reveal"}))
        << "another group is left alone";
}

TEST_F(UIComponentTest, RefocusBringsAFormToTheTopOfItsGroup)
{
    const auto a = Open("A");
    Open("B");
    Take();
    m_UI.RefocusUIForm(*m_UI.GetUIForm(*a), 7);
    // A was covered but not paused, so it gets Reveal without Resume. Likewise B, now at place 1,
    // is covered but goes on running.
    EXPECT_EQ(Take(), (Log{"A.Refocus", "A.Depth(2,2)", "A.Reveal", "B.Depth(2,1)", "B.Cover"}));
    EXPECT_EQ(m_UI.GetUIGroup("Main")->CurrentUIForm(), m_UI.GetUIForm(*a));
}

TEST_F(UIComponentTest, LookupsFindOpenFormsByAssetAndSerialIdInEveryGroup)
{
    const auto a1 = Open("A");
    const auto a2 = Open("A", false, {}, "Top");
    ASSERT_TRUE(a1 && a2);
    EXPECT_NE(m_UI.GetUIForm(*a1), m_UI.GetUIForm(*a2)) << "a second opening of an open asset is a second instance";
    EXPECT_TRUE(m_UI.HasUIForm(std::string_view("Forms/A.form")));
    EXPECT_FALSE(m_UI.HasUIForm(std::string_view("Forms/B.form")));
    EXPECT_EQ(m_UI.GetUIForms("Forms/A.form").size(), 2u);
    EXPECT_EQ(m_UI.GetUIForm(std::string_view("Forms/A.form")), m_UI.GetUIForm(*a1)) << "groups in the order added";
    EXPECT_TRUE(m_UI.GetUIGroup("Top")->HasUIForm(*a2));
    EXPECT_FALSE(m_UI.GetUIGroup("Main")->HasUIForm(*a2));
    EXPECT_EQ(m_UI.GetAllLoadedUIForms().size(), 2u);
}

TEST_F(UIComponentTest, MissesAreLoggedAndAnswerEmpty)
{
    fw::LogCapture log;
    EXPECT_FALSE(m_UI.OpenUIForm("Forms/A.form", "Nowhere", 50, false));
    EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "Nowhere"));
    EXPECT_FALSE(m_UI.OpenUIForm("Forms/Missing.form", "Main", 50, false));
    EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "Forms/Missing.form"));
    // The name is already taken, and a different depth does not make it a new group.
    EXPECT_FALSE(m_UI.AddUIGroup("Main", 9));

    const auto a = Open("A");
    m_UI.CloseUIForm(*a);
    Take();
    m_UI.CloseUIForm(*a);  // a stale serial id: the reused instance must not be touched
    const auto again = Open("A");
    m_UI.CloseUIForm(*a);
    EXPECT_TRUE(m_UI.HasUIForm(*again));
    // One warning for each of the two closes with the used-up id; the first close, of a form that
    // was open, gives none.
    EXPECT_EQ(log.Count(fw::LogLevel::Warning, "serial id"), 2u);
}

TEST_F(UIComponentTest, HooksMayCloseAndOpenFormsWhileTheGroupSettles)
{
    // A closes itself from its update; B, once C covers it, closes C from its cover hook.
    const auto a = Open("A");
    Take();
    Logic(*a)->inHook = [this, a](const std::string& hook) {
        // The form closes itself while the component is going through the forms to update them, so
        // that pass must bear losing the form it is at.
        if (hook == "Update") m_UI.CloseUIForm(*a);
    };
    const auto b = Open("B");
    Frame();
    EXPECT_FALSE(m_UI.HasUIForm(*a));
    EXPECT_TRUE(m_UI.HasUIForm(*b));

    Logic(*b)->inHook = [this](const std::string& hook) {
        if (hook == "Cover") {
            // A form is also covered when it closes itself, at a time when C need not be open, so
            // a null result has to be accepted.
            if (fw::UIForm* c = m_UI.GetUIForm(std::string_view("Forms/C.form"))) m_UI.CloseUIForm(*c);
        }
    };
    Take();
    // C is already in the group when B is covered, so the hook closes it before OpenUIForm
    // returns. The caller still gets an id, though it no longer finds a form.
    const auto c = Open("C");
    EXPECT_FALSE(m_UI.HasUIForm(*c));
    EXPECT_EQ(m_UI.GetUIGroup("Main")->CurrentUIForm(), m_UI.GetUIForm(*b));
    Take();
    Frame();
    EXPECT_EQ(Take(), (Log{"B.Update"})) << "B was revealed and resumed again by the close";
}

TEST_F(UIComponentTest, AFormIsLoadingUntilItJoinsItsGroupAndAClosedLoadingFormNeverOpens)
{
    bool sawLoading = false;
    m_UI.RegisterUIForm("Forms/Self.form", [this, &sawLoading] {
        auto form = std::make_unique<RecordingForm>(m_Log, "S");
        form->inHook = [this, &sawLoading](const std::string& hook) {
            // Init runs before the form joins its group, so at this point it still counts as
            // loading.
            if (hook != "Init") return;
            sawLoading = m_UI.IsLoadingUIForm(std::string_view("Forms/Self.form"));
            for (int serialId : m_UI.GetAllLoadingUIFormSerialIds()) m_UI.CloseUIForm(serialId);
        };
        return form;
    });
    // A form closed while loading gives no serial id to the caller.
    EXPECT_FALSE(m_UI.OpenUIForm("Forms/Self.form", "Main", 50, false));
    EXPECT_TRUE(sawLoading);
    // The instance is made and then recycled with neither Open nor Close, since it was never open.
    EXPECT_EQ(Take(), (Log{"S.Build", "S.Init", "S.Recycle"}));
    EXPECT_FALSE(m_UI.IsLoadingUIForm(std::string_view("Forms/Self.form")));
    EXPECT_EQ(m_UI.GetUIGroup("Main")->UIFormCount(), 0);
}

TEST_F(UIComponentTest, GroupPauseAndDepthReachTheFormsAndTheHelper)
{
    // A component of its own, because AddUIGroup calls the helper factory and the fixture's groups
    // were added without one.
    fw::UIComponent ui(m_Root.RootNode());
    ui.RegisterUIForm("Forms/A.form", [this] { return std::make_unique<RecordingForm>(m_Log, "A"); });
    DepthHelper* helper = nullptr;
    ui.SetUIGroupHelperFactory(
        [&](ui::Node& node) -> fw::UIGroupHelper& { return *(helper = &node.AddComponent<DepthHelper>()); });
    ASSERT_TRUE(ui.AddUIGroup("G", 3));
    ASSERT_NE(helper, nullptr);
    ui.OpenUIForm("Forms/A.form", "G", 50, false);
    Take();
    fw::UIGroup& group = *ui.GetUIGroup("G");
    group.SetPause(true);
    // Pausing the group treats its top form like one below a pausing form: first covered, then
    // paused.
    EXPECT_EQ(Take(), (Log{"A.Depth(3,1)", "A.Cover", "A.Pause"}));
    group.SetPause(false);
    group.SetDepth(4);
    EXPECT_EQ(Take(), (Log{"A.Depth(3,1)", "A.Resume", "A.Reveal", "A.Depth(4,1)"}));
    // 3 comes from adding the group and 4 from SetDepth. Pausing sends the forms their depth again
    // but not the helper.
    EXPECT_EQ(helper->depths, (std::vector<int>{3, 4}));
}

TEST_F(UIComponentTest, ShutdownClosesEveryFormAsAShutdownAndRefusesNewOpenings)
{
    Open("A");
    Open("B", false, {}, "Top");
    Take();
    m_UI.Shutdown();
    const Log log = Take();
    // Looks for each entry by itself, so the order in which the groups shut down is left open.
    EXPECT_NE(std::find(log.begin(), log.end(), "A.Close(shutdown)"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "B.Close(shutdown)"), log.end());
    EXPECT_TRUE(m_UI.GetAllLoadedUIForms().empty());
    // Shutdown also drops the instances kept for reuse, not just the open forms.
    EXPECT_EQ(m_UI.FreeInstanceCount(), 0);
    EXPECT_FALSE(Open("A"));
}

TEST_F(UIComponentTest, TheSafeAreaInsetLowersTheTopEdgeByWhatTheScreenLosesInHeight)
{
    m_Root.SetScreenSize({1080.0f, 2400.0f});
    m_Root.SetSafeArea({0.0f, 40.0f, 1080.0f, 2260.0f});
    const auto a = Open("A");
    fw::UIForm& form = *m_UI.GetUIForm(*a);
    ui::Node& bar = *form.Root().FindChild("content");
    // Starting from offsets other than zero shows that the inset is added to what the form had
    // set, and that x is left alone.
    bar.Transform().SetOffsetMax({10.0f, -20.0f});
    form.Logic().AnchorUISafeArea(bar);
    EXPECT_FLOAT_EQ(bar.Transform().OffsetMax().x, 10.0f);
    // The safe area is 2400 - 2260 = 140 lower than the screen, and -20 - 140 = -160.
    EXPECT_FLOAT_EQ(bar.Transform().OffsetMax().y, -160.0f);
}

}  // namespace
