// What the player sees on a part's tab of the refit form, on the shop's own screen shape and on a
// tall phone's: once the refit camera has turned to a part tried, the whole part is on the screen
// and none of it lies under the form's controls or the coin bar, for every part with a model on
// each tab of a light gun and of a heavy one; and each candidate's cell shows its picture the
// first time the tab opens, as after every later one.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/data/progress/DataManagers.h"
#include "game/events/ItemUnlockEventArgs.h"
#include "game/frame/ui/UIExtension.h"
#include "game/level/GunComponentEntity.h"
#include "game/level/GunModelComponent.h"
#include "game/level/ShopCameraEntity.h"
#include "game/models/ComponentInfo.h"
#include "game/models/DataInstrumen.h"
#include "game/models/GunData.h"
#include "game/models/RefitGunInfo.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/UIGunInfoShow.h"
#include "game/ui/menu/UIRefitComItem.h"
#include "game/ui/menu/UIRefitGunForm.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/RenderWorld.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/Node.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/UIRoot.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

using game::GameManager;
using game::GunPartKind;
using game::UIFormId;

// A screen rectangle: lower-left and upper-right corners, in pixels.
struct Box {
    // The corners start inverted, so the first point folded in by min and max becomes both
    // corners. A box that takes no points overlaps no on-screen box, since its lo.x of 1e9 is
    // never below the other's hi.x.
    glm::vec2 lo{1e9f}, hi{-1e9f};
    // The comparisons are strict, so boxes that only share an edge do not overlap: x spans 0 to
    // 100 and 100 to 200 give 100 < 100, which is false. A part may touch a control but not run
    // under it.
    bool Overlaps(const Box& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
};

// Used by the failure messages of the part test, which print the part's box and the control's side
// by side.
std::ostream& operator<<(std::ostream& out, const Box& b)
{
    return out << "(" << b.lo.x << ", " << b.lo.y << ")-(" << b.hi.x << ", " << b.hi.y << ")";
}

Box BoxOf(const ui::Node& node)
{
    // Corners 0 and 2 are taken as the lower-left and upper-right ones, so the result is the
    // node's full rectangle only while the node is not rotated.
    const auto corners = node.Transform().WorldCorners();
    return {glm::vec2(corners[0]), glm::vec2(corners[2])};
}

// The part's drawn mesh box as the camera puts it on the screen.
Box OnScreen(const eng::Camera& camera, const game::GunComponentEntity& part)
{
    Box box;
    // The first renderer's mesh is the one measured, and front() needs the part to have at least
    // one renderer.
    const eng::Renderer* renderer = part.MeshRenderers().front();
    const eng::Bounds bounds = renderer->DrawnMesh()->GetBounds();
    const eng::Mat4 toWorld = renderer->transform().LocalToWorld();
    // The three low bits of the counter pick the sign on each axis: corner 5 is binary 101 and
    // gives (+1, -1, +1). All eight corners are projected because, on a turned model seen in
    // perspective, any of them may be the outermost on the screen.
    for (int corner = 0; corner < 8; ++corner) {
        const eng::Vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f);
        // Extents are half sizes measured from Center. The w of 1 lets the matrix's translation
        // apply; with 0 the box would stay at the world's origin.
        const eng::Vec3 world(toWorld * eng::Vec4(bounds.Center + sign * bounds.Extents, 1.0f));
        const glm::vec2 p(camera.WorldToScreen(world));
        box.lo = glm::min(box.lo, p);
        box.hi = glm::max(box.hi, p);
    }
    return box;
}

// The parameter of the suite, in pixels; it stays an aggregate so the list at the end can write
// Screen{1080, 1920}.
struct Screen {
    int width, height;
};

class RefitPartView : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override
    {
        const Screen s = GetParam();
        // The renderer and the UI root are each told the size, with the same numbers and before
        // the boot. OnScreen measures through the first and BoxOf through the second, and the test
        // compares their boxes directly, so the two must share one pixel space.
        game.App().Engine().Render().SetScreenSize(s.width, s.height);
        game.App().UIRoot().SetScreenSize({float(s.width), float(s.height)});
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests may rely
        // on a booted menu with its gun ready.
        ASSERT_TRUE(test::BootToMenu(game));
        ASSERT_TRUE(game.StepUntil([] { return GameManager::GunModel()->IsMenuGunReady(); }, 120));
    }
    // Dereferences the procedure without a check, so it is for use after SetUp has reached the
    // menu.
    game::ProcedureMenu& Menu() { return *test::Procedures(game).GetProcedure<game::ProcedureMenu>(); }
    game::UIRefitGunForm* Open(int gunId)
    {
        // std::any keeps the exact type put in, so the gun id has to stay an int: an any_cast to
        // int fails on a long or an enum.
        Menu().MainUI().OpenForm(UIFormId::UIRefitGunForm, std::vector<std::any>{gunId, &Menu().MainUI()});
        // The gun view is asked for apart from the form, with the same gun id, so that the form
        // and the model behind it show the same gun.
        GameManager::GunModel()->ShowRefitGunView(gunId, {});
        game.Step(3);
        // The cast gives null both when the form is not there and when it is of another type;
        // callers assert on the result before using it.
        return dynamic_cast<game::UIRefitGunForm*>(
            game::UIExtension::GetUGuiForm(GameManager::UI(), UIFormId::UIRefitGunForm));
    }
    // Sends the event a tapped cell sends. The id's meaning follows the kind: a GunPartKind value
    // for Part, a component id for Component. Handlers run on a later frame, hence the steps
    // before returning.
    void Fire(int id, game::UnlockType kind)
    {
        GameManager::Event()->Fire(nullptr, game::ItemUnlockEventArgs::Create(id, kind, false));
        game.Step(3);
    }
    // What the player cannot see through while the form is on a part's tab.
    std::vector<std::pair<std::string, Box>> Controls(game::UIRefitGunForm& form) const
    {
        std::vector<std::pair<std::string, Box>> boxes;
        boxes.emplace_back("the attribute panel", BoxOf(form.AttributePanel()->GetNode()));
        ui::Node& root = form.CachedTransform();
        // A path that Find does not resolve adds no box, so these strings have to follow the
        // form's node names for a control to be checked at all.
        for (const char* path : {"CloseButton", "TabList", "RefitGroup/ComponentList", "RefitGroup/StateButton"})
            if (const ui::Node* node = root.Find(path)) boxes.emplace_back(path, BoxOf(*node));
        // The coin bar belongs to another form and may be absent. Its active children are boxed
        // one by one, so the gaps between them count as free screen.
        if (game::UGuiForm* coins = game::UIExtension::GetUGuiForm(GameManager::UI(), UIFormId::UITopCoinForm))
            if (const ui::Node* bar = coins->CachedTransform().Find("Safe/TopCoinBar"))
                for (std::size_t i = 0; i < bar->ChildCount(); ++i)
                    if (bar->Child(i)->ActiveSelf()) boxes.emplace_back("the coin bar", BoxOf(*bar->Child(i)));
        return boxes;
    }

    test::TestGame game;
};

TEST_P(RefitPartView, EveryTriedPartIsOnTheScreenWholeAndClearOfTheFormsControls)
{
    game::GunModelComponent& models = *GameManager::GunModel();
    game::DataInstrumen& catalogue = *game::GetDataManager<game::DataInstrumen>();
    const glm::vec2 screen(GetParam().width, GetParam().height);
    int seen = 0;
    for (const int gunId : {1, 9}) {
        game::UIRefitGunForm* form = Open(gunId);
        ASSERT_NE(form, nullptr);
        const game::RefitGunInfo& refit = catalogue.GetGunData(gunId)->GetRefitGunInfo();
        for (const GunPartKind kind : refit.RefitPartKinds()) {
            Fire(static_cast<int>(kind), game::UnlockType::Part);
            // Checked before anything is measured, because the controls under RefitGroup matter
            // only while the form is on a part's tab.
            ASSERT_TRUE(form->IsRefitMode());
            const std::vector<int>* ids = refit.GetPartComponentIds(kind);
            ASSERT_NE(ids, nullptr);
            for (const int id : *ids) {
                const game::ComponentInfo* info = catalogue.GetComponentInfo(id);
                // Ids without a row, or with an empty one, are passed over: the wait below is for
                // a model, and an empty slot has none to show.
                if (info == nullptr || info->Row().IsEmpty()) continue;
                Fire(id, game::UnlockType::Component);
                // Both conditions are needed: the model may appear while the camera is still
                // travelling, and the camera may be at rest before the model has come.
                ASSERT_TRUE(game.StepUntil(
                    [&] { return models.GetComponentModel(id) != nullptr && !models.RefitCameraMove().IsActive(); },
                    120));
                game.Step(2);
                const eng::Camera* camera = models.ShopCamera()->GetFormCamera(UIFormId::UIRefitGunForm);
                ASSERT_NE(camera, nullptr);
                const game::GunComponentEntity& model = *models.GetComponentModel(id);
                SCOPED_TRACE("component " + std::to_string(id) + " on gun " + std::to_string(gunId));
                // Proves that the boxes below are measured from the final view and not from the
                // previous part's. The distance is compared with a small tolerance because the
                // move ends on floating-point positions.
                ASSERT_LT(glm::length(camera->transform().Position() - model.StarePoint()->Position()), 1e-3f)
                    << "the camera has come to the part";
                const Box part = OnScreen(*camera, model);
                // The screen's edges count as inside: a part whose hi.x is exactly 1080 on a 1080
                // wide screen passes.
                EXPECT_TRUE(part.lo.x >= 0.0f && part.lo.y >= 0.0f && part.hi.x <= screen.x && part.hi.y <= screen.y)
                    << "the part at " << part << " leaves the screen";
                // The controls are boxed again for each part, so a layout that changes with the
                // choice is measured as it stands now.
                for (const auto& [name, control] : Controls(*form))
                    EXPECT_FALSE(part.Overlaps(control))
                        << "the part at " << part << " lies under " << name << " at " << control;
                ++seen;
            }
        }
        // Closed before the next gun, so that Open starts a form with the new gun's arguments.
        Menu().MainUI().CloseForm(UIFormId::UIRefitGunForm);
        game.Step(3);
    }
    // Keeps the test from passing on skipped ids alone: at least nine parts over the two guns must
    // have been measured.
    EXPECT_GT(seen, 8);
}

// Searches depth first and returns the first match, the starting node included, or null when there
// is none. It needs just the name, so the cell's inner nesting may change without breaking the
// test, and it also finds inactive nodes such as a hidden lock.
const ui::Node* Named(const ui::Node& under, std::string_view name)
{
    if (under.Name() == name) return &under;
    for (std::size_t i = 0; i < under.ChildCount(); ++i)
        if (const ui::Node* found = Named(*under.Child(i), name)) return found;
    return nullptr;
}

TEST_P(RefitPartView, EveryCandidateCellShowsItsPictureEachTimeItsTabOpens)
{
    game::DataInstrumen& catalogue = *game::GetDataManager<game::DataInstrumen>();
    game::UIRefitGunForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    // The list's content node is looked up once and kept over the tab changes; its children are
    // read afresh on each tab.
    const ui::Node* content = form->CachedTransform().Find("RefitGroup/ComponentList/Content");
    ASSERT_NE(content, nullptr);
    // The barrel's pictures are loaded the first time; the stock's again after the barrel's.
    for (const GunPartKind kind : {GunPartKind::GunBarrel, GunPartKind::GunStock, GunPartKind::GunBarrel}) {
        Fire(static_cast<int>(kind), game::UnlockType::Part);
        // Gives the pictures time to load before the cells are read.
        game.Step(30);
        int cells = 0;
        for (std::size_t i = 0; i < content->ChildCount(); ++i) {
            const ui::Node& cell = *content->Child(i);
            const auto* item = cell.GetComponent<game::UIRefitComItem>();
            // Inactive cells and children that are not candidates are left out, so a cell the
            // current tab does not use is never judged.
            if (!cell.ActiveSelf() || item == nullptr) continue;
            const game::ComponentInfo* info = catalogue.GetComponentInfo(item->Id());
            ASSERT_NE(info, nullptr) << cell.Name();
            const ui::Node* picture = Named(cell, "Picture");
            const ui::Node* normal = Named(cell, "NormalContent");
            const ui::Node* lock = Named(cell, "LockIcon");
            // Asserted together because each of the three is dereferenced below.
            ASSERT_TRUE(picture != nullptr && normal != nullptr && lock != nullptr) << cell.Name();
            SCOPED_TRACE("component " + std::to_string(item->Id()));
            if (info->Row().IsEmpty()) {
                EXPECT_TRUE(lock->ActiveSelf()) << "an empty slot shows the lock";
            } else {
                EXPECT_FALSE(lock->ActiveSelf()) << "a part shows no lock over its picture";
                EXPECT_TRUE(normal->ActiveSelf());
                const auto* raw = picture->GetComponent<ui::RawImage>();
                // The null test comes first, so a node without a RawImage fails the check instead
                // of crashing it.
                EXPECT_TRUE(raw != nullptr && !raw->Texture().empty()) << "a part's cell has no picture";
            }
            ++cells;
        }
        // Without a minimum, a tab that built no cells would pass with nothing checked.
        EXPECT_GE(cells, 2);
    }
}

// Each test above runs once per screen, one 16:9 and one 20:9.
INSTANTIATE_TEST_SUITE_P(Screens, RefitPartView, ::testing::Values(Screen{1080, 1920}, Screen{1080, 2400}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             // Gives names such as 1080x1920. gtest takes only letters, digits and
                             // underscores here, and the names must differ.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
