/*
 * Drives a text field from outside: taps, typed text and edit keys go in through the UI root, and
 * the checks read the field's text, its caret, the label that shows both, and a log of the field's
 * events. Each scenario builds its own fixture, so no focus, text or log carries over from one to
 * the next. Typed text and keys go to the focused field, so a test has to tap the field before it
 * types.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRoot.h"

namespace {

using uitest::AddBox;

// A field with its label and placeholder, and a second box to tap beside it.
struct FieldFixture {
    // Owns the nodes; the raw pointers below point at components in this tree and are good only
    // while it lives.
    ui::UIRoot root;
    ui::InputField* field = nullptr;
    ui::Text* label = nullptr;
    ui::Text* placeholder = nullptr;
    std::vector<std::string> log;

    FieldFixture()
    {
        ui::Node& node = AddBox(root.RootNode(), "field", {300.0f, 900.0f}, {400.0f, 100.0f});
        field = &node.AddComponent<ui::InputField>();
        label = &node.AddChild("label").AddComponent<ui::Text>();
        placeholder = &node.AddChild("placeholder").AddComponent<ui::Text>();
        // Neither text takes raycasts, so a tap inside the box lands on the field's own node and
        // not on a text drawn above it.
        label->SetRaycastTarget(false);
        placeholder->SetRaycastTarget(false);
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        AddBox(root.RootNode(), "elsewhere", {300.0f, 300.0f}, {200.0f, 100.0f});
        // The listeners capture this, so a fixture must stay where it was built and not be copied
        // or moved. The prefixes let a test check the order of events as well as their text.
        field->OnValueChanged().AddListener([this](const std::string& t) { log.push_back("changed:" + t); });
        field->OnSubmit().AddListener([this](const std::string& t) { log.push_back("submit:" + t); });
        field->OnEndEdit().AddListener([this](const std::string& t) { log.push_back("end:" + t); });
    }
};

TEST(InputField, TapFocusesTypingEditsAtTheCaretAndEnterSubmitsOnce)
{
    FieldFixture f;
    EXPECT_FALSE(f.root.SendTextInput("lost"));  // nothing has the focus yet
    EXPECT_TRUE(f.placeholder->GetNode().ActiveSelf());

    ASSERT_TRUE(f.root.Events().Tap("field"));
    EXPECT_TRUE(f.field->IsFocused());
    EXPECT_TRUE(f.root.WantsTextInput());
    EXPECT_FALSE(f.placeholder->GetNode().ActiveSelf());
    EXPECT_EQ(f.label->GetText(), "|");

    EXPECT_TRUE(f.root.SendTextInput("ac"));
    // Left puts the caret between a and c, so b goes in there: the text becomes abc with the caret
    // at 2, and the label draws its caret mark at that spot.
    f.root.SendEditKey(ui::EditKey::Left);
    f.root.SendTextInput("b");
    EXPECT_EQ(f.field->GetText(), "abc");
    EXPECT_EQ(f.field->CaretPosition(), 2u);
    EXPECT_EQ(f.label->GetText(), "ab|c");
    // From abc, Home and Delete take the a, then End and two Backspaces take c and b.
    f.root.SendEditKey(ui::EditKey::Home);
    f.root.SendEditKey(ui::EditKey::Delete);
    f.root.SendEditKey(ui::EditKey::End);
    f.root.SendEditKey(ui::EditKey::Backspace);
    f.root.SendEditKey(ui::EditKey::Backspace);
    f.root.SendEditKey(ui::EditKey::Backspace);  // nothing left before the caret
    f.root.SendTextInput("\xC3\xA9t\xC3\xA9");   // two-byte characters are one caret step each
    // The caret steps back over the last two-byte character, so Backspace takes the t and leaves
    // the two accented ones.
    f.root.SendEditKey(ui::EditKey::Left);
    f.root.SendEditKey(ui::EditKey::Backspace);
    EXPECT_EQ(f.field->GetText(), "\xC3\xA9\xC3\xA9");

    f.root.SendEditKey(ui::EditKey::Submit);
    EXPECT_FALSE(f.field->IsFocused());
    EXPECT_EQ(f.label->GetText(), "\xC3\xA9\xC3\xA9");
    // Looks only at the last two entries, past the change events of the typing above. The end of
    // the edit is reported before the submit.
    const std::vector<std::string> tail(f.log.end() - 2, f.log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"end:\xC3\xA9\xC3\xA9", "submit:\xC3\xA9\xC3\xA9"}));
    EXPECT_FALSE(f.root.SendEditKey(ui::EditKey::Submit));  // the edit is over: no second submit
}

TEST(InputField, TheEditEndsOnAPressElsewhereOnFocusLossAndWhenTheFieldHides)
{
    struct Case {
        const char* name;
        void (*end)(FieldFixture&);
    };
    // Ways to end an edit without Enter. Escape is one of them, and it keeps the typed 7 instead
    // of going back to the empty text.
    const Case cases[] = {
        {"tap elsewhere", [](FieldFixture& f) { f.root.Events().Tap("elsewhere"); }},
        {"tap on nothing", [](FieldFixture& f) { f.root.Events().Tap(glm::vec2(1000.0f, 1800.0f)); }},
        {"app loses focus", [](FieldFixture& f) { f.root.SendApplicationFocus(false); }},
        {"field hidden", [](FieldFixture& f) { f.field->GetNode().SetActive(false); }},
        {"escape", [](FieldFixture& f) { f.root.SendEditKey(ui::EditKey::Cancel); }},
    };
    for (const Case& c : cases) {
        FieldFixture f;
        f.root.Events().Tap("field");
        f.root.SendTextInput("7");
        c.end(f);
        EXPECT_FALSE(f.field->IsFocused()) << c.name;
        EXPECT_FALSE(f.root.SendTextInput("8")) << c.name;
        EXPECT_EQ(f.field->GetText(), "7") << c.name;
        // One end and no submit, whichever way the edit stopped; the refused 8 adds no change
        // event either.
        EXPECT_EQ(f.log, (std::vector<std::string>{"changed:7", "end:7"})) << c.name;
    }
}

TEST(InputField, NumberFieldsTakeOnlyWhatANumberCanHold)
{
    struct Case {
        ui::InputField::ContentType type;
        const char* typed;
        const char* text;
    };
    using Type = ui::InputField::ContentType;
    // The two-byte digit and the 9 after it are separate literals because a hex escape takes in
    // every hex digit that follows: \xA39 would be read as one escape.
    const Case cases[] = {
        {Type::IntegerNumber, "-12a3", "-123"},
        {Type::IntegerNumber, "1-2", "12"},  // a minus only in front
        {Type::IntegerNumber, "--5", "-5"},
        {Type::IntegerNumber, "4.5", "45"},
        {Type::IntegerNumber,
         "\xD9\xA3"
         "9",
         "9"},  // digits of other scripts are not ours
        {Type::DecimalNumber, "-1.5.2", "-1.52"},
        {Type::DecimalNumber, ".5", ".5"},
        {Type::Standard, "a\nb\tc", "abc"},            // one line: no control characters
        {Type::Standard, "x\xFFy", "x\xEF\xBF\xBDy"},  // a broken byte stays visible as U+FFFD
    };
    for (const Case& c : cases) {
        FieldFixture f;
        f.field->SetContentType(c.type);
        f.root.Events().Tap("field");
        f.root.SendTextInput(c.typed);
        EXPECT_EQ(f.field->GetText(), c.text) << c.typed;
    }

    FieldFixture f;
    f.field->SetContentType(Type::IntegerNumber);
    f.field->SetText("-42");
    f.root.Events().Tap("field");
    f.root.SendEditKey(ui::EditKey::Home);
    f.root.SendTextInput("9");  // nothing in front of the minus
    EXPECT_EQ(f.field->GetText(), "-42");
    f.field->SetText("x1y2");  // code is filtered like typing
    EXPECT_EQ(f.field->GetText(), "12");
    f.field->SetCharacterLimit(3);
    // Two characters are there already, so with a limit of 3 only the 3 fits and 456 is dropped.
    // The result is 123 and not 312 because SetText left the caret at the end, although Home had
    // put it in front.
    f.root.SendTextInput("3456");
    EXPECT_EQ(f.field->GetText(), "123");
}

TEST(InputField, ANonInteractableFieldTakesNoFocus)
{
    FieldFixture f;
    f.field->SetInteractable(false);
    f.root.Events().Tap("field");
    EXPECT_FALSE(f.field->IsFocused());
    EXPECT_FALSE(f.root.SendTextInput("1"));
}

}  // namespace
