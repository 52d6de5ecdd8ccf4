#include "longshot/SourceTree.h"
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/tables/DRUISound.h"
#include "game/core/AssetPaths.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/frame/ui/UGuiForm.h"
#include "game/frame/ui/UIExtension.h"
#include "tests/game/frame/UGuiFormFixture.h"
#include "platform/framework/base/LogCapture.h"
#include "platform/framework/sound/NullAudioOutput.h"
#include "platform/framework/sound/SoundComponent.h"
#include "platform/framework/ui/UIForm.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace {

using game::UIExtension;
using game::UIFormId;
using game::UISoundId;

// Stands in for the battle HUD (a single-instance form of the "Default" group): a button in the
// middle of the screen and one parked far off it, and the user data of its last opening.
class ButtonsForm : public game::UGuiForm {
public:
    ui::Button* onScreen = nullptr;
    ui::Button* parked = nullptr;
    std::any userData;
    int opened = 0;

protected:
    void OnBuild(ui::Node& root) override
    {
        onScreen = &AddButton(root, "OnScreen", {0.0f, 0.0f});
        // The button stays active and keeps its size; its position alone puts it out of reach.
        parked = &AddButton(root, "Parked", {50000.0f, 50000.0f});
    }
    void OnOpen(const std::any& data) override
    {
        // The base class does its own opening work first, and the override then records the call.
        UGuiForm::OnOpen(data);
        userData = data;
        ++opened;
    }

private:
    static ui::Button& AddButton(ui::Node& root, const char* name, glm::vec2 position)
    {
        ui::Node& node = root.AddChild(name);
        node.Transform().SetAnchoredPosition(position);
        node.Transform().SetSizeDelta({200.0f, 100.0f});
        node.AddComponent<ui::Image>();
        return node.AddComponent<ui::Button>();
    }
};

class UIExtensionTest : public uiframe::UGuiFormFixture {
protected:
    // The asset name must match the table's row, or opening by id would not create a ButtonsForm.
    UIExtensionTest() { Register<ButtonsForm>("UIBattleForm"); }

    // Looks the form up anew on each call and returns null while none is open, so tests may use it
    // across a close and a reopening.
    ButtonsForm* Battle()
    {
        return dynamic_cast<ButtonsForm*>(UIExtension::GetUGuiForm(&m_UI, UIFormId::UIBattleForm));
    }
    bool Tap(const ui::Button& button)
    {
        // The x and y of the button's world position serve directly as the tap point. The result
        // tells whether a click was taken.
        const glm::vec3 at = button.GetNode().Transform().WorldPosition();
        return m_Root.Events().Tap(glm::vec2(at.x, at.y));
    }
};

TEST_F(UIExtensionTest, ASingleInstanceFormOpensOnceAndAMultiInstanceFormEveryTime)
{
    std::optional<int> first;
    std::optional<int> second;
    // Both requests fall into one framework update, so the second must be refused although no
    // frame has passed since the first.
    InFrame([&] {
        first = UIExtension::OpenUIForm(&m_UI, UIFormId::UIBattleForm, 7);
        second = UIExtension::OpenUIForm(&m_UI, UIFormId::UIBattleForm, 8);
    });
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    ASSERT_NE(Battle(), nullptr);
    EXPECT_EQ(Battle()->opened, 1) << "the refused request does not reach OnOpen";
    // The 7 of the first request is still there; the refused 8 has not replaced it.
    EXPECT_EQ(std::any_cast<int>(Battle()->userData), 7);
    EXPECT_EQ(m_UI.GetUIForm(*first)->Priority(), UIExtension::UI_FORM_PRIORITY);

    const auto tipA = UIExtension::OpenUIForm(&m_UI, UIFormId::UITipForm);
    // The int overload must follow the same table row as the enum one. Two separate serial ids
    // show that both openings produced a form.
    const auto tipB = UIExtension::OpenUIForm(&m_UI, static_cast<int>(UIFormId::UITipForm));
    ASSERT_TRUE(tipA && tipB);
    EXPECT_NE(*tipA, *tipB);

    // The array overload hands the array itself to the form.
    UIExtension::CloseUIForm(&m_UI, UIFormId::UIBattleForm);
    // This opening depends on the close before it, since a second battle form would be refused.
    UIExtension::OpenUIForm(&m_UI, UIFormId::UIBattleForm, std::vector<std::any>{std::any(3), std::any(true)});
    // any_cast needs the exact stored type. It would throw if the elements had been unpacked or
    // wrapped once more.
    const auto& array = std::any_cast<const std::vector<std::any>&>(Battle()->userData);
    ASSERT_EQ(array.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(array[0]), 3);
}

TEST_F(UIExtensionTest, AnIdWithoutARowIsNamedInAWarningAndFindsNothing)
{
    fw::LogCapture log;
    EXPECT_FALSE(UIExtension::OpenUIForm(&m_UI, 1003));
    EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "1003"));
    EXPECT_FALSE(UIExtension::HasUIForm(&m_UI, 1003));
    EXPECT_EQ(UIExtension::GetUIForm(&m_UI, 1003), nullptr);
    // An enum class can hold a number that has no enumerator, so the enum overload can meet an
    // unknown id too. Closing it must do nothing.
    UIExtension::CloseUIForm(&m_UI, static_cast<UIFormId>(1003));
    EXPECT_TRUE(m_UI.GetAllLoadedUIForms().empty());
    // A null component gives an empty result and an error in the log, not a crash.
    EXPECT_FALSE(UIExtension::OpenUIForm(nullptr, UIFormId::UIBattleForm));
    EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "UI component"));
}

TEST_F(UIExtensionTest, LookupsSearchEveryGroupOrOnlyTheNamedOne)
{
    UIExtension::OpenUIForm(&m_UI, UIFormId::UIBattleForm);
    struct Case {
        const char* group;
        bool found;
    };
    // An empty group name searches all groups. A group that does not exist counts as not found,
    // just like one without the form.
    for (const Case& c : {Case{"", true}, Case{"Default", true}, Case{"Popup", false}, Case{"Nowhere", false}}) {
        EXPECT_EQ(UIExtension::HasUIForm(&m_UI, UIFormId::UIBattleForm, c.group), c.found) << c.group;
        EXPECT_EQ(UIExtension::GetUGuiForm(&m_UI, UIFormId::UIBattleForm, c.group) != nullptr, c.found) << c.group;
    }
    UIExtension::CloseUIForm(&m_UI, UIFormId::UIBattleForm);
    EXPECT_FALSE(UIExtension::HasUIForm(&m_UI, UIFormId::UIBattleForm));
    UIExtension::CloseUIForm(&m_UI, UIFormId::UIBattleForm);  // none open: nothing happens
    EXPECT_TRUE(UIExtension::OpenUIForm(&m_UI, UIFormId::UIBattleForm)) << "closed, it opens again";
}

TEST_F(UIExtensionTest, AClickPlaysTheSoundThenActsAndAButtonParkedOffScreenTakesNoClick)
{
    UIExtension::OpenUIForm(&m_UI, UIFormId::UIBattleForm);
    ButtonsForm& form = *Battle();
    int onScreen = 0;
    int parked = 0;
    // The listeners capture locals by reference while the form outlives the test body, so no tap
    // may follow once the body has returned.
    UIExtension::AddClickListener(
        *form.onScreen, [&] { ++onScreen; }, UISoundId::ui_button);
    // This overload takes the click event instead of the button. It adds a second listener to the
    // same button, and the sounds below come in the order of adding.
    UIExtension::AddClickListener(form.onScreen->OnClick(), nullptr, UISoundId::ui_viewClose);
    UIExtension::AddClickListener(
        *form.parked, [&] { ++parked; }, UISoundId::ui_button);

    EXPECT_TRUE(Tap(*form.onScreen));
    EXPECT_EQ(onScreen, 1);
    EXPECT_EQ(m_Sounds, (std::vector<UISoundId>{UISoundId::ui_button, UISoundId::ui_viewClose}))
        << "listeners add up; a null action still plays its sound";

    // Emptied so that the check after the parked tap sees that tap alone.
    m_Sounds.clear();
    EXPECT_FALSE(Tap(*form.parked));
    EXPECT_EQ(parked, 0);
    EXPECT_TRUE(m_Sounds.empty());

    // Without the removal the first listener would run as well: the count would reach 3 and both
    // sounds would play again.
    form.onScreen->OnClick().RemoveAllListeners();
    UIExtension::AddClickListenerSilent(*form.onScreen, [&] { ++onScreen; });
    EXPECT_TRUE(Tap(*form.onScreen));
    EXPECT_EQ(onScreen, 2);
    EXPECT_TRUE(m_Sounds.empty());
}

TEST_F(UIExtensionTest, WithoutAStandInTheClickSoundIsPlayedThroughTheSoundHelper)
{
    // The fixture loads the form table alone, so the sound rows have to be read here.
    auto* rows = m_Tables.CreateDataTable<game::DRUISound>();
    std::ifstream file(std::filesystem::path(LONGSHOT_SOURCE_ASSETS) / "tables" / "UISound.txt");
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    ASSERT_TRUE(rows->ParseText(text.str(), nullptr, error)) << error;
    auto output = std::make_unique<fw::NullAudioOutput>();
    // Taken before the move, because the sound component owns the output afterwards. The reference
    // is valid for as long as that component lives.
    fw::NullAudioOutput& voices = *output;
    fw::SoundComponent sound(std::move(output));
    sound.AddSoundGroup({game::SoundExtension::UI_SOUND_GROUP, 2});
    game::GameManager::SetSound(&sound);
    const auto standIn = UIExtension::SetUISoundPlayer({});

    UIExtension::OpenUIForm(&m_UI, UIFormId::UIBattleForm);
    UIExtension::AddClickListener(*Battle()->onScreen, nullptr, UISoundId::ui_button);
    EXPECT_TRUE(Tap(*Battle()->onScreen));
    ASSERT_EQ(voices.Voices().size(), 1u);
    const game::DRUISound& row = *rows->GetDataRow(static_cast<int>(UISoundId::ui_button));
    // The expected name is built from the same row that the click uses, so the test holds when the
    // table's contents change.
    EXPECT_EQ(voices.Voices()[0].Start.AssetName, game::AssetPaths::GetUISoundAsset(row.AssetName(), row.IsMp3()));
    EXPECT_EQ(voices.Voices()[0].Start.GroupName, game::SoundExtension::UI_SOUND_GROUP);

    UIExtension::SetUISoundPlayer(standIn);
    // The registry points at a local component, so it has to let go before that component is
    // destroyed.
    game::GameManager::SetSound(nullptr);
}

TEST_F(UIExtensionTest, SmallHelpers)
{
    int calls = 0;
    EXPECT_TRUE(UIExtension::InvokeSafe([&] { ++calls; }));
    // The result tells whether there was something to call; an empty action is skipped.
    EXPECT_FALSE(UIExtension::InvokeSafe(nullptr));
    EXPECT_EQ(calls, 1);

    ui::Text& text = m_Root.RootNode().AddChild("Label").AddComponent<ui::Text>();
    text.SetFontSize(40);
    text.SetText("coins: 1200");
    // The width is available at once, with no frame run, and follows from the text and the font
    // size.
    EXPECT_FLOAT_EQ(UIExtension::GetTextPreferredWidth(text), ui::Text::MeasureWidth("coins: 1200", 40));
    EXPECT_EQ(UIExtension::UIFormAsset("UITipForm"), game::AssetPaths::GetUIFormAsset("UITipForm"));
}

}  // namespace
