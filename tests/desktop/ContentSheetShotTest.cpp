// The content as the renderer draws it, one cell each, framed on its bounds from a three-quarter
// view: every figure in its idle pose and every machine and prop, built from their prefabs; every
// gun fully fitted (the first part of each kind the part table offers it, laid out by the body);
// every other model alone; and every interface sprite over a grey card. Each cell must show its
// subject. With LONGSHOT_CONTENT_RENDER=FILE the cells are kept as one contact sheet
// (docs/content-render.png).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/data/tables/DRComponent.h"
#include "game/data/tables/DRGunShop.h"
#include "game/data/tables/DRHero.h"
#include "game/frame/ui/SpriteNames.h"
#include "game/level/GunComponentEntity.h"
#include "game/level/GunModelComponent.h"
#include "game/level/NewGunEntity.h"
#include "game/models/GunPartKind.h"
#include "game/targets/OutlineRenderer.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineComponents.h"
#include "platform/engine/Light.h"
#include "platform/engine/Material.h"
#include "platform/engine/Model.h"
#include "platform/engine/ModelInstance.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SkinnedMeshRenderer.h"
#include "platform/engine/Warnings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/UIRoot.h"
#include "tests/content/ContentSupport.h"
#include "tests/desktop/DesktopFixture.h"

namespace {

namespace fs = std::filesystem;
using content_test::kAssets;
using content_test::LoadTable;
using game::AssetPaths;

// Side in pixels of the hidden window and of a full cell. Every section's cell size must divide it
// evenly, because Add shrinks by a whole step and Write fits whole cells across the sheet: 1280 /
// 160 gives 8 in a row, 1280 / 80 gives 16.
constexpr int kCell = 160;
constexpr int kColumns = 8;
constexpr int kSpriteCell = kCell / 2;
// Serves as camera background, as the reference colour when Cell counts a subject's pixels, and as
// the sheet's empty space. The first two must stay equal, or the bare background would count as
// subject.
constexpr glm::ivec3 kSky{217, 224, 235};
constexpr glm::ivec3 kCard{128, 128, 128};

// The sheet: sections of cells, each section starting on a new row.
class Sheet {
public:
    // Must come before the first Add, which writes into the last section.
    void Section(int cell) { m_Sections.push_back({cell, {}}); }
    // Keeps the frame (kCell square) in the current section, box-filtered down to its cell size.
    void Add(const test::Frame& f)
    {
        Part& s = m_Sections.back();
        // How many frame pixels, each way, go into one cell pixel: 1 for a cell of 160, and 2 for
        // a cell of 80, where each output pixel is the mean of 4. The indexing takes the frame's
        // row length to be kCell, so a frame of another size must not get here.
        const int step = kCell / s.cell;
        std::vector<std::uint8_t> px(static_cast<std::size_t>(s.cell * s.cell * 4));
        for (int y = 0; y < s.cell; ++y)
            for (int x = 0; x < s.cell; ++x)
                for (int c = 0; c < 4; ++c) {
                    int sum = 0;
                    for (int j = 0; j < step; ++j)
                        for (int i = 0; i < step; ++i)
                            sum += f.rgba[(static_cast<std::size_t>(y * step + j) * kCell + x * step + i) * 4 + c];
                    px[(static_cast<std::size_t>(y) * s.cell + x) * 4 + c] =
                        static_cast<std::uint8_t>(sum / (step * step));
                }
        s.cells.push_back(std::move(px));
    }
    void Write(const char* file) const
    {
        const int width = kColumns * kCell;
        int height = 0;
        for (const Part& s : m_Sections) height += Rows(s) * s.cell;
        // Filling with 255 first makes every alpha byte opaque; the loop after it overwrites only
        // the three colour bytes of each pixel.
        std::vector<std::uint8_t> out(static_cast<std::size_t>(width * height * 4), 255);
        for (std::size_t i = 0; i < out.size(); i += 4) std::copy_n(&kSky[0], 3, &out[i]);
        int top = 0;
        for (const Part& s : m_Sections) {
            const int across = width / s.cell;
            for (std::size_t i = 0; i < s.cells.size(); ++i) {
                // The cell's column times its size, evaluated left to right. Cell 19 of a section
                // of 80-pixel cells, 16 across, lands in column 3 of the second row: x0 is 240 and
                // y0 is top + 80.
                const int x0 = static_cast<int>(i) % across * s.cell;
                const int y0 = top + static_cast<int>(i) / across * s.cell;
                for (int y = 0; y < s.cell; ++y)
                    std::copy_n(&s.cells[i][static_cast<std::size_t>(y * s.cell * 4)], s.cell * 4,
                                &out[(static_cast<std::size_t>(y0 + y) * width + x0) * 4]);
            }
            top += Rows(s) * s.cell;
        }
        stbi_write_png(file, width, height, 4, out.data(), width * 4);
    }

private:
    struct Part {
        int cell;
        std::vector<std::vector<std::uint8_t>> cells;
    };
    static int Rows(const Part& s)
    {
        const int across = kColumns * kCell / s.cell;
        // Division rounded up: 9 cells at 8 across give (9 + 7) / 8 = 2 rows, 8 cells give 1, and
        // a section without cells takes no height.
        return (static_cast<int>(s.cells.size()) + across - 1) / across;
    }
    std::vector<Part> m_Sections;
};

class ContentSheetShot : public test::DesktopTest {
protected:
    void SetUp() override
    {
        // The interface's pictures are read from the content itself.
        OpenHiddenWindow({kCell, kCell}, kAssets);
    }
    void TearDown() override { m_Platform.reset(); }

    // One subject alone in a fresh engine: `build` makes it; its renderers frame the camera. The
    // engine runs half a second first, so animators stand in their first state's pose.
    test::Frame Draw(const std::function<eng::GameObject*(eng::Engine&, const eng::ComponentRegistry&)>& build)
    {
        // Each subject gets its own engine, so no object, light or camera of an earlier cell can
        // appear in this one.
        eng::Engine engine;
        engine.Assets().AddRoot(kAssets);
        eng::RenderSettings& s = engine.GetRenderSettings();
        s.AmbientMode = eng::AmbientMode::Trilight;
        s.AmbientSkyColor = {0.55f, 0.62f, 0.72f, 1.0f};
        s.AmbientEquatorColor = {0.42f, 0.42f, 0.42f, 1.0f};
        s.AmbientGroundColor = {0.25f, 0.24f, 0.22f, 1.0f};
        // Only what draws, animates and lays a gun out: game behaviours that need the running game
        // are left out of the built prefabs (and said so, silently here).
        eng::ComponentRegistry registry;
        eng::RegisterEngineComponents(registry);
        game::GunModelComponent::RegisterComponents(registry);
        registry.Register<game::OutlineRenderer>(game::OutlineRenderer::TypeName);
        registry.SetWarningSink([](std::string_view) {});
        // This sink is set outside the registry and so outlives this call; it is cleared right
        // after the build, before the null check, so that it is not left silenced when the build
        // fails.
        eng::SetWarningSink([](std::string_view) {});
        eng::GameObject* subject = build(engine, registry);
        eng::SetWarningSink({});
        // A missing subject gives a default Frame; Cell judges by the frame's size whether
        // anything was drawn.
        if (subject == nullptr) return {};
        // Runs before the bounds are measured, so the camera is framed on the pose that will be
        // drawn and not on the one the prefab was built in.
        for (int i = 0; i < 30; ++i) engine.Tick(1.0f / 60.0f);

        eng::Bounds bounds;
        // The first renderer's box replaces the default one. Encapsulating into the default box
        // would stretch the frame towards wherever that box lies.
        bool first = true;
        for (eng::Renderer* r : subject->GetComponentsInChildren<eng::Renderer>()) {
            const eng::Bounds b = r->WorldBounds();
            if (first)
                bounds = b;
            else
                bounds.Encapsulate(b);
            first = false;
        }
        EXPECT_FALSE(first) << "nothing to draw";
        if (first) return {};
        // A skinned mesh's bounds are loose around its bones; a figure is framed on its bones.
        if (!subject->GetComponentsInChildren<eng::SkinnedMeshRenderer>().empty()) {
            // Starts from a box of no size at the root and grows by every transform beneath it.
            // The renderers' boxes gathered above are dropped, though they still served to prove
            // that there is something to draw.
            bounds = {subject->transform().Position(), eng::Vec3(0.0f)};
            // Held in a std::function so that the lambda can call itself through the captured
            // reference.
            const std::function<void(const eng::Transform&)> walk = [&](const eng::Transform& t) {
                bounds.Encapsulate(t.Position());
                for (const eng::Transform* child : t.Children()) walk(*child);
            };
            walk(subject->transform());
            // Bones run inside the body, so the box is widened by 0.15 on every side to take in
            // the surface around them.
            bounds.Extents += eng::Vec3(0.15f);
        }

        eng::GameObject& sun = engine.CreateGameObject("Sun");
        sun.transform().SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
        sun.AddComponent<eng::Light>().SetIntensity(1.0f);
        const float yaw = 210.0f, pitch = 20.0f;
        // Half the box's diagonal, the radius of a sphere around the whole box, so the subject
        // fits from whatever angle it is seen. The floor of 0.05 keeps the camera distance and the
        // clip planes above zero for a tiny subject.
        const float radius = std::max(glm::length(bounds.Extents), 0.05f);
        // The view direction that the Euler angles below produce, worked out by hand to place the
        // eye; both must use the same yaw and pitch. For 210 and 20 degrees it is about (-0.47,
        // -0.34, -0.81), so the eye stands above the subject on its +X, +Z side and looks down at
        // it.
        const eng::Vec3 forward(std::sin(glm::radians(yaw)) * std::cos(glm::radians(pitch)),
                                -std::sin(glm::radians(pitch)),
                                std::cos(glm::radians(yaw)) * std::cos(glm::radians(pitch)));
        eng::GameObject& eye = engine.CreateGameObject("Eye");
        const float fov = 30.0f;
        // At this distance the sphere just touches the edges of the view cone. With a 30 degree
        // field that is radius / sin(15°), about 3.86 radii; the square frame makes the fit the
        // same in both directions.
        eye.transform().SetLocalPosition(bounds.Center - forward * (radius / std::sin(glm::radians(fov * 0.5f))));
        eye.transform().SetLocalEulerAngles({pitch, yaw, 0.0f});
        auto& camera = eye.AddComponent<eng::Camera>();
        camera.SetFieldOfView(fov);
        // The planes scale with the subject, so a small part and a large tower are treated alike.
        // At radius 1 they lie at 0.05 and 10, while the sphere spans about 2.86 to 4.86.
        camera.SetNearClipPlane(radius * 0.05f);
        camera.SetFarClipPlane(radius * 10.0f);
        camera.SetClearFlags(eng::CameraClear::SolidColor);
        camera.SetBackgroundColor({kSky.r / 255.0f, kSky.g / 255.0f, kSky.b / 255.0f, 1.0f});
        // The platform joins only now that the camera and light exist; the 30 ticks above ran
        // without it. The single tick after Prepare comes before the picture is read, and Detach
        // must come before the return, which destroys this local engine.
        m_Platform->Attach(engine);
        m_Platform->Prepare(engine);
        engine.Tick(1.0f / 60.0f);
        test::Frame frame = Read();
        m_Platform->Detach(engine);
        return frame;
    }

    static eng::GameObject* Instantiate(eng::Engine& engine, const eng::ComponentRegistry& registry,
                                        const std::string& asset)
    {
        std::string error;
        const auto prefab = eng::Prefab::Load(kAssets, asset, error);
        EXPECT_TRUE(prefab) << asset << ": " << error;
        // Null after a failed load, which is already reported here; callers hand the null on or
        // skip the piece, and need not report the load again.
        return prefab ? &prefab->Instantiate(engine, registry) : nullptr;
    }

    // Draws the subject into the sheet's current section; it must show.
    void Cell(const std::string& name,
              const std::function<eng::GameObject*(eng::Engine&, const eng::ComponentRegistry&)>& build)
    {
        SCOPED_TRACE(name);
        const test::Frame f = Draw(build);
        // Checked before the counting and Sheet::Add, which both take the frame to be kCell
        // square. A subject that was not drawn gets no cell, so the later ones move up by one.
        if (f.size != glm::ivec2(kCell, kCell)) {
            ADD_FAILURE() << "not drawn";
            return;
        }
        // More than 512 of the 25600 pixels must differ from the background by more than the
        // tolerance.
        EXPECT_GT(f.CountOther({0, 0, kCell, kCell}, kSky, 12), kCell * kCell / 50) << "it does not show";
        sheet.Add(f);
    }
    // A figure wears its skin picture on copies of its materials, as the game dresses it.
    void PrefabCell(const std::string& asset, const std::string& skin = {})
    {
        // Capturing by reference is enough, because Cell runs the callback before it returns.
        Cell(asset, [&](eng::Engine& e, const eng::ComponentRegistry& r) {
            eng::GameObject* root = Instantiate(e, r, asset);
            if (root == nullptr || skin.empty()) return root;
            for (eng::SkinnedMeshRenderer* renderer : root->GetComponentsInChildren<eng::SkinnedMeshRenderer>()) {
                std::vector<std::shared_ptr<eng::Material>> materials;
                for (const auto& material : renderer->Materials()) {
                    // Materials are held by shared pointers, so setting the skin on the original
                    // would also change it for whoever else holds it. An empty slot stays in the
                    // list as null, which keeps the other materials at their own indices.
                    materials.push_back(material ? material->Copy() : nullptr);
                    if (materials.back()) materials.back()->SetTexture(eng::Material::kMainTexture, skin);
                }
                renderer->SetMaterials(std::move(materials));
            }
            return root;
        });
    }

    Sheet sheet;
};

// Prefabs under the folder, by asset name, sorted.
std::vector<std::string> PrefabsIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(kAssets / "prefabs" / folder))
        if (e.path().extension() == ".json") names.push_back(fs::relative(e.path(), kAssets).generic_string());
    // A directory is listed in no particular order; without the sort, cells could change places on
    // the sheet from one machine to another.
    std::sort(names.begin(), names.end());
    return names;
}

// Whether the prefab's root model is a skinned figure.
bool IsFigure(const std::string& asset)
{
    const auto file = nlohmann::json::parse(content_test::ReadFile(kAssets / asset));
    // Only the first object is looked at, and a prefab whose first object names no model is no
    // figure.
    const std::string model = file["objects"][0].value("model", "");
    if (model.empty()) return false;
    std::string error;
    const auto parsed =
        eng::Model::Parse(content_test::ReadFile(kAssets / model), model, kAssets / model, kAssets, error);
    // A model that fails to parse also counts as no figure, so its prefab is still drawn, among
    // the machines.
    return parsed && !parsed->Skins().empty();
}

TEST_F(ContentSheetShot, EveryFigureMachineFittedGunModelAndSpriteDraws)
{
    // Root models drawn through a prefab in the first three sections. The section of remaining
    // models leaves these out, so it must come after them.
    std::set<std::string> drawnModels;
    const auto modelOf = [](const std::string& asset) {
        return nlohmann::json::parse(content_test::ReadFile(kAssets / asset))["objects"][0].value("model", "");
    };

    // Figures in their idle pose: the targets with a skeleton; the player in the first hero's
    // skin and the shop's heroes in theirs.
    std::vector<std::pair<std::string, std::string>> figures;
    std::vector<std::string> machines;
    for (const std::string& asset : PrefabsIn("entities/Targets")) {
        if (IsFigure(asset))
            figures.emplace_back(asset, "");
        else
            machines.push_back(asset);
    }
    const auto heroes = LoadTable<game::DRHero>("Hero");
    // Stops the test here, since front() below needs at least one row.
    ASSERT_FALSE(heroes->GetAllDataRows().empty());
    figures.emplace_back(AssetPaths::GetEntityAsset("Player"),
                         AssetPaths::GetHeroSkinTextureAsset(heroes->GetAllDataRows().front()->SkinTex()));
    for (const auto* row : heroes->GetAllDataRows())
        figures.emplace_back(AssetPaths::GetHeroShopModelAsset(row->ShopPath()),
                             AssetPaths::GetHeroSkinTextureAsset(row->SkinTex()));
    // Guards the lists themselves: a folder that lost its prefabs would otherwise only give fewer
    // cells, and every cell left would still pass.
    ASSERT_GE(figures.size(), 15u);
    sheet.Section(kCell);
    for (const auto& [asset, skin] : figures) {
        drawnModels.insert(modelOf(asset));
        PrefabCell(asset, skin);
    }

    // Machines, the carrier and the level's set pieces.
    for (const std::string& asset : PrefabsIn("entities/Carriers")) machines.push_back(asset);
    for (const std::string fixed : {"Tower", "Tent", "Containers", "BoatDebris", "Cloud"})
        machines.push_back(AssetPaths::GetLevelAsset(fixed));
    sheet.Section(kCell);
    for (const std::string& asset : machines) {
        drawnModels.insert(modelOf(asset));
        PrefabCell(asset);
    }

    // Guns fully fitted: each kind's first real part that fits the gun, mounted and laid out.
    const auto parts = LoadTable<game::DRComponent>("Component");
    sheet.Section(kCell);
    const auto shop = LoadTable<game::DRGunShop>("GunShop");
    for (const auto* gun : shop->GetAllDataRows()) {
        const std::string body = AssetPaths::GetEntityAsset(gun->ShopPath());
        drawnModels.insert(modelOf(body));
        std::vector<const game::DRComponent*> fitted;
        std::set<int> kinds;
        for (const auto* part : parts->GetAllDataRows()) {
            // Skips a part that is marked empty, has no model, is of a kind already filled, or
            // does not list this gun. If the fitting rows have kinds 2, 2 and 3, the first and the
            // third are taken.
            const auto& guns = part->ApplyToGunId();
            if (part->IsEmpty() || part->ModelPath().empty() || kinds.count(part->GunPart()) ||
                std::find(guns.begin(), guns.end(), gun->Id()) == guns.end())
                continue;
            // The kind is marked only once a part has passed every check, so an unsuitable part
            // does not use up the place of a later one that fits.
            kinds.insert(part->GunPart());
            fitted.push_back(part);
        }
        Cell(body, [&](eng::Engine& e, const eng::ComponentRegistry& r) -> eng::GameObject* {
            eng::GameObject* root = Instantiate(e, r, body);
            auto* entity = root != nullptr ? root->GetComponent<game::NewGunEntity>() : nullptr;
            // EXPECT with a plain check after it, because a fatal ASSERT returns without a value
            // and cannot stand in a lambda that returns a pointer.
            EXPECT_NE(entity, nullptr);
            if (entity == nullptr) return root;
            for (const auto* part : fitted) {
                SCOPED_TRACE(part->ModelPath());
                // The piece is made in the same engine as the body but as an object of its own.
                // Draw frames only what hangs under the returned root, so a piece that is not
                // mounted has no part in the framing.
                eng::GameObject* made = Instantiate(e, r, AssetPaths::GetComponentModelAsset(part->ModelPath()));
                auto* piece = made != nullptr ? made->GetComponent<game::GunComponentEntity>() : nullptr;
                const auto kind = static_cast<game::GunPartKind>(part->GunPart());
                EXPECT_NE(piece, nullptr);
                EXPECT_NE(entity->GetMount(kind), nullptr) << "the body has no slot for it";
                if (piece != nullptr) entity->MountPart(kind, piece);
            }
            // Called once after the last part is mounted, so the layout sees the complete set
            // before Draw ticks the engine and measures the gun.
            entity->RefreshLayout();
            return root;
        });
    }

    // Every other model alone, but the files that only carry clips for the animators.
    std::set<std::string> clipFiles;
    // An animator that names no model adds an empty string, which matches no file.
    for (const auto& e : fs::directory_iterator(kAssets / "animators"))
        clipFiles.insert(nlohmann::json::parse(content_test::ReadFile(e.path())).value("model", ""));
    std::vector<std::string> rest;
    for (const auto& e : fs::recursive_directory_iterator(kAssets / "models")) {
        // Written relative to the asset root with forward slashes, the form that has to match the
        // model names collected from prefabs and animators.
        const std::string name = fs::relative(e.path(), kAssets).generic_string();
        // Parts fitted to the guns were not entered in drawnModels, so being mounted on a gun does
        // not keep a part's model out of this section.
        if (e.path().extension() == ".glb" && !drawnModels.count(name) && !clipFiles.count(name)) rest.push_back(name);
    }
    std::sort(rest.begin(), rest.end());
    sheet.Section(kCell);
    for (const std::string& asset : rest) {
        Cell(asset, [&](eng::Engine& e, const eng::ComponentRegistry&) -> eng::GameObject* {
            std::string error;
            // Found through the asset root that Draw adds to the engine before it calls this.
            const auto model = e.Assets().Get<eng::Model>(asset, &error);
            EXPECT_TRUE(model) << error;
            if (!model) return nullptr;
            // An object to build the model under, so that Draw has a single root from which to
            // gather renderers.
            eng::GameObject& holder = e.CreateGameObject("Model");
            eng::ModelInstance::Build(*model, holder);
            return &holder;
        });
    }

    // The interface's sprites, each over a grey card that fills the frame.
    sheet.Section(kSpriteCell);
    // Nothing is ever put into this engine; Render takes one beside the interface, so a single
    // engine serves all the sprites.
    eng::Engine engine;
    for (std::string_view name : game::SpriteNames::All) {
        SCOPED_TRACE(std::string(name));
        // A new tree for each sprite, so nothing of the previous one can remain in the picture and
        // count as drawn.
        ui::UIRoot root(glm::vec2(kCell, kCell));
        root.SetSprites(std::make_unique<ui::SpriteLibrary>(kAssets));
        ui::Node& card = root.RootNode().AddChild("Card");
        card.Transform().StretchToParent();
        card.AddComponent<ui::Image>().SetColor(glm::vec4(glm::vec3(kCard) / 255.0f, 1.0f));
        ui::Node& sprite = card.AddChild("Sprite");
        sprite.Transform().StretchToParent();
        // On a stretched node the size delta is added to the parent's size, so the negative value
        // makes the sprite 20 window pixels smaller than the card each way, 140 of 160. Dividing
        // by the scale factor turns window pixels into the interface's own units.
        sprite.Transform().SetSizeDelta(-glm::vec2(kCell / 8.0f) / root.ScaleFactor());
        auto& image = sprite.AddComponent<ui::Image>();
        image.SetSpriteName(std::string(name));
        image.SetPreserveAspect(true);
        m_Platform->Render(engine, root);
        const test::Frame f = Read();
        // Compared with the card's grey and not with the sky, since the card fills the frame: more
        // than 128 of the 25600 pixels must differ from it.
        EXPECT_GT(f.CountOther({0, 0, kCell, kCell}, kCard, 12), kCell * kCell / 200) << "the sprite does not show";
        sheet.Add(f);
    }

    // Written last, when all sections are filled. Failed EXPECT checks still leave a sheet to look
    // at, while a failed ASSERT in the test body ends it before this point.
    if (const char* file = std::getenv("LONGSHOT_CONTENT_RENDER")) sheet.Write(file);
}

}  // namespace
