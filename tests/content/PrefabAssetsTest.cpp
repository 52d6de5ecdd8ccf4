// Every prefab, scene, model, picture and animator name the tables lead the game to loads, and
// builds in the engine with the types the game registers: every type known, no field refused.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stb_image.h>
#include <tiny_gltf.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/data/tables/DRComponent.h"
#include "game/data/tables/DREntity.h"
#include "game/data/tables/DRGunShop.h"
#include "game/data/tables/DRHero.h"
#include "game/data/tables/DRHitObs.h"
#include "game/data/tables/DRTarget.h"
#include "game/procedures/SceneComponentTypes.h"
#include "game/level/GunAnimator.h"
#include "game/level/KillCamAnimator.h"
#include "game/level/PlayerAnimator.h"
#include "game/targets/CarAnimator.h"
#include "game/targets/CargoAnimator.h"
#include "game/targets/CoinBoxAnimator.h"
#include "game/targets/HelicopterAnimator.h"
#include "game/targets/HostageAnimator.h"
#include "game/targets/TerroristAnimator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Model.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Warnings.h"
#include "tests/content/ContentSupport.h"

namespace {

using namespace content_test;
using game::AssetPaths;
namespace fs = std::filesystem;

// Builds prefabs and scenes in a bare engine with the component types the game registers (the
// scene manager's and the game's own), keeping every warning.
class PrefabBuilder {
public:
    // The registry is the scene manager's own, held by reference, so m_Scenes has to be declared,
    // and thus built, before m_Registry. Warnings arrive by two ways, the registry's sink and the
    // engine-wide one, and both feed the same list.
    PrefabBuilder() : m_Scenes(m_Engine, kAssets), m_Registry(m_Scenes.Registry())
    {
        game::RegisterSceneComponentTypes(m_Registry);
        m_Registry.SetWarningSink([this](std::string_view w) { m_Warnings.emplace_back(w); });
        eng::SetWarningSink([this](std::string_view w) { m_Warnings.emplace_back(w); });
    }
    // The engine-wide sink outlives this object and captures its address. Replacing it here keeps
    // a later warning from writing into a destroyed list.
    ~PrefabBuilder() { eng::SetWarningSink({}); }

    // Loads and builds the prefab; a failure to load, or a refused field, fails the test.
    void Build(const std::string& asset)
    {
        // Puts the asset's name on every failure below, including the ones Sort reports, whose
        // text need not name it.
        SCOPED_TRACE(asset);
        std::string error;
        const auto prefab = eng::Prefab::Load(kAssets, asset, error);
        // Leaves only this function, so the test goes on with the next asset and one run shows
        // every broken one.
        ASSERT_TRUE(prefab) << error;
        // Emptied just before building, so that Sort blames this asset only for its own warnings
        // and not for those of the one before.
        m_Warnings.clear();
        prefab->Instantiate(m_Engine, m_Registry);
        Sort();
    }
    // Loads and builds the scene; the same.
    void BuildScene(const std::string& asset)
    {
        SCOPED_TRACE(asset);
        std::string error;
        const auto doc = eng::SceneLoader::ReadAsset(kAssets, asset, error);
        ASSERT_TRUE(doc) << error;
        m_Warnings.clear();
        eng::SceneLoader::Build(*doc, m_Engine, m_Registry, asset);
        Sort();
    }
    // Grows over all the prefabs and scenes built so far, so it is worth reading only after the
    // last of them.
    const std::set<std::string>& Unregistered() const { return m_Unregistered; }

private:
    // Unknown types are listed; any other warning (a refused field) fails.
    void Sort()
    {
        for (const std::string& w : m_Warnings) {
            // The text is matched word for word against the registry's warning. If that wording
            // changes, unknown types land in the other branch and fail one by one.
            const auto at = w.find("unknown component type '");
            if (at != std::string::npos) {
                // The searched text is 24 characters long, with its opening quote last, so start
                // is the first letter of the type. From "unknown component type 'Foo'" the name is
                // cut up to the next quote, giving "Foo". The set lists a type once however many
                // assets use it.
                const auto start = at + 24;
                m_Unregistered.insert(w.substr(start, w.find('\'', start) - start));
            } else {
                ADD_FAILURE() << w;
            }
        }
    }

    eng::Engine m_Engine;
    eng::SceneManager m_Scenes;
    eng::ComponentRegistry& m_Registry;
    std::vector<std::string> m_Warnings;
    std::set<std::string> m_Unregistered;
};

// Decodes the picture to four channels and counts the pixels that are not fully transparent. A
// file without an alpha channel is filled in as opaque, so every pixel of it counts.
void ExpectPicture(const std::string& asset)
{
    const std::string bytes = ReadFile(kAssets / asset);
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                            static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr) << asset << ": " << stbi_failure_reason();
    int drawn = 0;
    for (int i = 0; i < w * h; ++i) drawn += pixels[4 * i + 3] > 0 ? 1 : 0;
    stbi_image_free(pixels);
    // More than a fiftieth of the pixels must show: a 100 by 100 picture needs at least 201. The
    // division is on integers, so below 50 pixels the limit is 0 and a single visible pixel is
    // enough.
    EXPECT_GT(drawn, w * h / 50) << asset << " is nearly blank";
}

// Reads the file with tinygltf itself instead of the engine's reader, so the tests can see the raw
// joint lists and clip names.
tinygltf::Model ReadModel(const std::string& asset)
{
    tinygltf::TinyGLTF reader;
    tinygltf::Model model;
    std::string error, warning;
    const std::string bytes = ReadFile(kAssets / asset);
    // A fatal assertion cannot be used in a function that returns a value. After a failure the
    // caller still gets a model, perhaps an empty one, and has to check it before indexing.
    EXPECT_TRUE(reader.LoadBinaryFromMemory(&model, &error, &warning,
                                            reinterpret_cast<const unsigned char*>(bytes.data()),
                                            static_cast<unsigned int>(bytes.size())))
        << asset << ": " << error;
    return model;
}

// Follows the names from each table to the asset paths the game would ask for, and builds or
// decodes each one. Every asset goes through the same builder, so the unknown types of all of them
// can be judged together at the end.
TEST(PrefabAssetsTest, EveryTableNameLoadsAndBuilds)
{
    PrefabBuilder builder;
    const auto entities = LoadTable<game::DREntity>("Entity");
    for (const auto* row : entities->GetAllDataRows()) builder.Build(AssetPaths::GetEntityAsset(row->AssetName()));
    // The gun body, through the gun-shop row's ShopPath; its picture.
    const auto shop = LoadTable<game::DRGunShop>("GunShop");
    for (const auto* row : shop->GetAllDataRows()) {
        builder.Build(AssetPaths::GetEntityAsset(row->ShopPath()));
        ExpectPicture(AssetPaths::GetGunShowTextureAsset(row->UIShowTex()));
    }
    const auto heroes = LoadTable<game::DRHero>("Hero");
    for (const auto* row : heroes->GetAllDataRows()) {
        builder.Build(AssetPaths::GetHeroShopModelAsset(row->ShopPath()));
        ExpectPicture(AssetPaths::GetHeroIconAsset(row->UIIcon()));
        ExpectPicture(AssetPaths::GetHeroSkinTextureAsset(row->SkinTex()));
    }
    const auto components = LoadTable<game::DRComponent>("Component");
    for (const auto* row : components->GetAllDataRows()) {
        // A component may have no model, in which case the column is empty and only its icon is
        // checked.
        if (!row->ModelPath().empty()) builder.Build(AssetPaths::GetComponentModelAsset(row->ModelPath()));
        ExpectPicture(AssetPaths::GetComponentTextureAsset(row->UIIconPath()));
    }
    for (int scene = 1; scene <= 4; ++scene) ExpectPicture(AssetPaths::GetResultSceneTextureAsset(scene));
    const auto targets = LoadTable<game::DRTarget>("Target");
    for (const auto* row : targets->GetAllDataRows())
        ExpectPicture(AssetPaths::GetComponentTextureAsset(row->UIIcon()));
    // An obstacle's hit effect is an effect entity of that name.
    std::set<std::string> effectNames;
    // The effect is matched against the entity's name column, not its asset name. The assets
    // themselves were already built in the first loop.
    for (const auto* row : entities->GetAllDataRows()) effectNames.insert(row->EnityName());
    const auto hits = LoadTable<game::DRHitObs>("HitObs");
    for (const auto* row : hits->GetAllDataRows()) EXPECT_TRUE(effectNames.count(row->HitEffect())) << row->HitEffect();
    // These level prefabs are named here and not through a table, so a new one is covered only
    // when it is added to the list.
    for (const std::string fixed : {"ProjectorShadow", "KillCam", "Tower", "Tent", "Containers", "BoatDebris", "Cloud"})
        builder.Build(AssetPaths::GetLevelAsset(fixed));
    builder.Build(AssetPaths::GetShowroomAsset());
    // Takes every JSON file at any depth below the scenes directory. The path is made relative to
    // the asset root, with forward slashes on every platform, because that is the form asset names
    // have.
    for (const auto& e : fs::recursive_directory_iterator(kAssets / "scenes"))
        if (e.path().extension() == ".json") builder.BuildScene(fs::relative(e.path(), kAssets).generic_string());

    // Collected into one message, so a single failure names every missing type instead of stopping
    // at the first.
    std::string listed;
    for (const std::string& type : builder.Unregistered()) listed += " " + type;
    EXPECT_TRUE(builder.Unregistered().empty()) << "component types no layer registers:" << listed;
}

// Every model file reads through the engine's model reader: meshes, skins and clips checked.
TEST(PrefabAssetsTest, EveryModelReadsInTheEngine)
{
    int models = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets / "models")) {
        if (entry.path().extension() != ".glb") continue;
        const std::string name = fs::relative(entry.path(), kAssets).generic_string();
        std::string error;
        const auto model = eng::Model::Parse(ReadFile(entry.path()), name, entry.path(), kAssets, error);
        EXPECT_TRUE(model) << name << ": " << error;
        // A model that fails to read is reported above without ending the test, so the pointer may
        // be null here and the loop carries on to the next file.
        if (model) {
            EXPECT_FALSE(model->Nodes().empty()) << name;
        }
        ++models;
    }
    // Catches an empty or wrongly placed models directory, which would otherwise pass without
    // checking anything.
    EXPECT_GT(models, 0);
}

// The human figures: the skin's first eleven joints are the ragdoll bones in body-part order, and
// each of those objects in the prefab has a body, a collider and its part tag with its index.
TEST(PrefabAssetsTest, HumanFiguresCarryTheRagdollBonesInBodyPartOrder)
{
    // The position in this list is the body-part number. "Head" stands at 2, so it must be the
    // skin's joint 2 and carry 2 in both fields of its tag. Reordering the list changes what all
    // three checks expect.
    static const std::vector<std::string> kParts{"Spine",         "Chest",     "Head",       "LeftShoulder",
                                                 "RightShoulder", "LeftElbow", "RightElbow", "LeftHip",
                                                 "RightHip",      "LeftKnee",  "RightKnee"};
    for (const std::string name : {"Target1", "Target2", "Target3", "TargetDefent", "TargetArmsdealer", "TargetBrask",
                                   "TargetTattooGuy", "TargetHostage", "Player"}) {
        SCOPED_TRACE(name);
        const tinygltf::Model model = ReadModel("models/" + name + ".glb");
        ASSERT_EQ(model.skins.size(), 1u);
        // More joints may follow the listed ones; the size is asserted first because the loop
        // indexes the joint list without checks.
        ASSERT_GE(model.skins[0].joints.size(), kParts.size());
        // A skin's joints are node numbers, so each is looked up among the nodes to get its name.
        for (std::size_t i = 0; i < kParts.size(); ++i)
            EXPECT_EQ(model.nodes[static_cast<std::size_t>(model.skins[0].joints[i])].name, kParts[i]);

        // The player's prefab lies directly among the entities, the other figures in the Targets
        // folder below them.
        const std::string prefabAsset = AssetPaths::GetEntityAsset(name == "Player" ? "Player" : "Targets/" + name);
        const auto file = nlohmann::json::parse(ReadFile(kAssets / prefabAsset));
        // The pointers lead into the parsed file, which must stay alive and unchanged while the
        // map is used. Objects are keyed by bare name, so of two with the same name the one
        // visited later is kept.
        std::map<std::string, const nlohmann::json*> objects;
        // A std::function, because the lambda has to call itself by name to go down through the
        // children.
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& o) {
            objects[o["name"].get<std::string>()] = &o;
            if (o.contains("children"))
                for (const auto& c : o["children"]) walk(c);
        };
        walk(file["objects"][0]);
        for (std::size_t i = 0; i < kParts.size(); ++i) {
            SCOPED_TRACE(kParts[i]);
            ASSERT_TRUE(objects.count(kParts[i]));
            const nlohmann::json& bone = *objects[kParts[i]];
            // A bone without a layer reads as an empty string and fails the comparison, rather
            // than throwing.
            EXPECT_EQ(bone.value("layer", ""), "BoneAnimated");
            std::set<std::string> types;
            const nlohmann::json* tag = nullptr;
            for (const auto& c : bone["components"]) {
                types.insert(c["type"].get<std::string>());
                if (c["type"] == "BodyColliderScript") tag = &c;
            }
            EXPECT_TRUE(types.count("Rigidbody"));
            // Each count on a set is 0 or 1, so the sum says how many kinds of collider the bone
            // has. A box together with a sphere gives 2 and fails; two boxes still give 1.
            EXPECT_TRUE(types.count("BoxCollider") + types.count("SphereCollider") + types.count("CapsuleCollider") ==
                        1);
            // Fatal, because the next two checks read through the pointer.
            ASSERT_NE(tag, nullptr);
            EXPECT_EQ((*tag)["bodyPart"], static_cast<int>(i));
            EXPECT_EQ((*tag)["index"], static_cast<int>(i));
        }
    }
}

// Every animator names clips its model has and states its transitions reach; the names the game's
// headers give are in it.
TEST(PrefabAssetsTest, AnimatorsNameTheirClipsAndHoldTheHeaderNames)
{
    // What the code expects of one animator: the asset path of its JSON file and the names the
    // game uses with it. The check runs one way only, so an animator may hold further parameters
    // and states.
    struct Case {
        std::string_view controller;
        std::vector<std::string_view> parameters;
        std::vector<std::string_view> states;
    };
    namespace ta = game::TerroristAnimator;
    namespace pa = game::PlayerAnimator;
    namespace ga = game::GunAnimator;
    const std::vector<Case> cases{
        {ta::Controller,
         {ta::Posture, ta::Pose, ta::AimPitch, ta::AimYaw, ta::Firing, ta::RunTrigger, ta::Look, ta::WalkTrigger,
          ta::WalkEnded},
         {ta::PoseState, ta::FireState, ta::RunState, ta::LookState, ta::WalkState, ta::HitState, ta::DieFrontState,
          ta::DieBackState, ta::GetUpFrontState, ta::GetUpBackState, ta::VaultState, ta::CoverState}},
        {game::HostageAnimator::Controller,
         {game::HostageAnimator::Help, game::HostageAnimator::Die},
         {game::HostageAnimator::SurrenderState, game::HostageAnimator::HelpState, game::HostageAnimator::DieState}},
        {pa::Controller,
         {pa::Stance, pa::MoveStance, pa::StanceChange, pa::Moving, pa::NextStance, pa::Aiming},
         {pa::IdleState, pa::StanceChangeState, pa::MoveState, pa::AimState, pa::VaultState}},
        {ga::Controller,
         {ga::Fire, ga::PullBolt, ga::PullBoltType, ga::Reload, ga::RemagazineType},
         {ga::IdleState, ga::FireState, ga::PullBoltStates[1], ga::PullBoltStates[2], ga::PullBoltStates[3],
          ga::ReloadStates[1], ga::ReloadStates[2]}},
        {game::KillCamAnimator::Controller,
         {game::KillCamAnimator::Speed, game::KillCamAnimator::Kill},
         {game::KillCamAnimator::IdleState, game::KillCamAnimator::KillState}},
        {game::CarAnimator::Controller,
         {game::CarAnimator::Drive},
         {game::CarAnimator::IdleState, game::CarAnimator::DriveState}},
        {game::HelicopterAnimator::Controller,
         {game::HelicopterAnimator::Fly},
         {game::HelicopterAnimator::IdleState, game::HelicopterAnimator::FlyState}},
        {game::CargoAnimator::Controller,
         {game::CargoAnimator::Release},
         {game::CargoAnimator::HoldState, game::CargoAnimator::ReleaseState}},
        {game::CoinBoxAnimator::Controller,
         {game::CoinBoxAnimator::Open},
         {game::CoinBoxAnimator::ClosedState, game::CoinBoxAnimator::OpenState}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.controller));
        const auto a = nlohmann::json::parse(ReadFile(kAssets / c.controller));
        // The animator file names its own model, and that model's animations are the clips its
        // states may play.
        const tinygltf::Model model = ReadModel(a["model"].get<std::string>());
        std::set<std::string> clips, parameters, states;
        for (const auto& anim : model.animations) clips.insert(anim.name);
        for (const auto& p : a["parameters"]) parameters.insert(p["name"].get<std::string>());
        // All states are gathered before any transition is looked at, since a transition may lead
        // to a state listed further down.
        for (const auto& s : a["states"]) {
            states.insert(s["name"].get<std::string>());
            // A state may play one clip, blend several or have neither, so both keys are optional
            // and each is checked only where present.
            if (s.contains("clip")) {
                EXPECT_TRUE(clips.count(s["clip"].get<std::string>())) << s["clip"];
            }
            if (s.contains("blend")) {
                for (const auto& b : s["blend"]["clips"])
                    EXPECT_TRUE(clips.count(b["clip"].get<std::string>())) << b["clip"];
            }
        }
        for (std::string_view p : c.parameters) EXPECT_TRUE(parameters.count(std::string(p))) << p;
        for (std::string_view s : c.states) EXPECT_TRUE(states.count(std::string(s))) << s;
        for (const auto& t : a["transitions"]) {
            const std::string from = t["from"], to = t["to"];
            // "any" is accepted as a source in place of a state's name. It is not accepted as a
            // target, which has to be a real state.
            EXPECT_TRUE(from == "any" || states.count(from)) << from;
            EXPECT_TRUE(states.count(to)) << to;
            // Conditions are optional, but each one present must test a parameter this animator
            // declares.
            if (t.contains("conditions")) {
                for (const auto& cond : t["conditions"])
                    EXPECT_TRUE(parameters.count(cond["parameter"].get<std::string>()));
            }
        }
    }
}

}  // namespace
