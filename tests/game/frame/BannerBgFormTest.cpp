/*
 * Opens, closes and reopens the banner's backing form through UIExtension and follows it by serial
 * id. A second open while it shows must not add another form, and a reopened form gets a new id.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/frame/ui/BannerBgForm.h"
#include "game/frame/ui/UIExtension.h"
#include "tests/game/frame/UGuiFormFixture.h"
#include "platform/framework/ui/UIForm.h"
#include "platform/ui/Node.h"

namespace {

using game::UIExtension;
using game::UIFormId;

using BannerBgFormTest = uiframe::UGuiFormFixture;

// The ad services' round: open on display, keep the serial id, close it when the banner goes.
TEST_F(BannerBgFormTest, OneBackingWhileTheBannerShowsAndGoneWhenItIsRemoved)
{
    std::optional<int> kept = UIExtension::OpenUIForm(&m_UI, UIFormId::BannerBgForm);
    ASSERT_TRUE(kept);
    // Opening again may give an id or nothing; an id given replaces the kept one, so closing uses
    // the latest.
    if (auto again = UIExtension::OpenUIForm(&m_UI, UIFormId::BannerBgForm)) kept = again;
    EXPECT_EQ(m_UI.GetUIForms(UIExtension::UIFormAsset("BannerBgForm")).size(), 1u) << "single-instance";
    EXPECT_TRUE(m_UI.HasUIForm(*kept));

    // The reference is used after the close as well: the form is only made inactive, and the next
    // open activates the same object.
    fw::UIForm& form = *m_UI.GetUIForm(*kept);
    EXPECT_EQ(form.Root().Parent(), m_Tip->TipLayer()) << "drawn on the tip layer";
    EXPECT_NE(form.Root().FindChild("Backing"), nullptr);

    if (m_UI.HasUIForm(*kept)) m_UI.CloseUIForm(*kept);
    EXPECT_FALSE(UIExtension::HasUIForm(&m_UI, UIFormId::BannerBgForm));
    EXPECT_FALSE(form.Root().ActiveSelf());

    const auto next = UIExtension::OpenUIForm(&m_UI, UIFormId::BannerBgForm);
    ASSERT_TRUE(next);
    EXPECT_NE(*next, *kept);
    EXPECT_TRUE(form.Root().ActiveSelf());
    EXPECT_EQ(m_Reports.size(), 3u) << "open, close, open";
}

}  // namespace
