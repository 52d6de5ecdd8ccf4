/*
 * Resolves a marker's renderers in two steps and enlists it in RenderVisRegistry. The constructor
 * turns paths into weak object references; Start turns those into renderers, in the order model,
 * gun, then the two auto flags. The order matters because TakeMeshRenderers replaces GunRender,
 * and the middle check looks at what GunRender holds at that moment.
 */
#include "game/level/RenderVis.h"

#include <nlohmann/json.hpp>

#include "game/level/RenderVisRegistry.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneBuildContext.h"

namespace game {

namespace {
std::vector<eng::WeakRef<eng::GameObject>> Objects(const eng::ComponentFields& f, std::string_view key,
                                                   const eng::SceneBuildContext& context)
{
    std::vector<eng::WeakRef<eng::GameObject>> out;
    for (const std::string& path : f.Texts(key)) {
        eng::GameObject* go = context.FindObject(path);
        if (!go) eng::ComponentFields::Fail(key, "names no object of the file: " + path);
        out.emplace_back(go);
    }
    return out;
}
}  // namespace

RenderVis::RenderVis(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context)
    : RenderVis(owner)
{
    const eng::ComponentFields f(fields, {"ModelRender", "GunRender", "collider", "isAutoAdd", "isPlayerAutoAdd"});
    m_ModelRenderObjects = Objects(f, "ModelRender", context);
    m_GunRenderObjects = Objects(f, "GunRender", context);
    if (f.Has("collider")) {
        collider = context.FindObject(f.Text("collider"));
        if (!collider) eng::ComponentFields::Fail("collider", "names no object of the file");
    }
    isAutoAdd = f.Bool("isAutoAdd", false);
    isPlayerAutoAdd = f.Bool("isPlayerAutoAdd", false);
}

void RenderVis::TakeMeshRenderers()
{
    // Gun renderers found by path are dropped here. With both flags set, the second call rebuilds
    // the list instead of doubling it.
    GunRender.clear();
    for (eng::MeshRenderer* r : gameObject().GetComponentsInChildren<eng::MeshRenderer>(true))
        GunRender.emplace_back(r);
}

void RenderVis::Start()
{
    // The renderers named by path exist once every component of the file is in.
    for (const auto& ref : m_ModelRenderObjects)
        if (eng::GameObject* go = ref.Get())
            if (auto* r = go->GetComponent<eng::Renderer>()) ModelRender.emplace_back(r);
    for (const auto& ref : m_GunRenderObjects)
        if (eng::GameObject* go = ref.Get())
            if (auto* r = go->GetComponent<eng::Renderer>()) GunRender.emplace_back(r);
    RenderVisRegistry& registry = RenderVisRegistry::Instance();
    if (isAutoAdd) {
        TakeMeshRenderers();
        registry.AddAuto(*this);
    }
    // Gun renderers named by path are enough to join the auto list without the flag. After the
    // isAutoAdd branch this adds nothing, as the registry skips a listed marker.
    if (!GunRender.empty()) registry.AddAuto(*this);
    if (isPlayerAutoAdd) {
        // Comes after the check above, so a marker with only this flag and no gun renderers by
        // path joins the player list alone.
        TakeMeshRenderers();
        registry.AddPlayer(*this);
    }
}

}  // namespace game
