#pragma once
// A marker on a model: its renderers (the body's and the gun's) and its collider, and whether it
// shows. With isAutoAdd or isPlayerAutoAdd it takes every mesh renderer below it as the gun's and
// joins the registry's list of that kind when it first runs.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace eng {
class Collider;
class Renderer;
class SceneBuildContext;
}  // namespace eng

namespace game {

class RenderVis : public eng::Behaviour {
public:
    static constexpr const char* TypeName = "RenderVis";

    explicit RenderVis(eng::GameObject& owner) : eng::Behaviour(owner) {}
    // Fields: "ModelRender", "GunRender" (paths of objects with renderers), "collider" (path),
    // "isAutoAdd", "isPlayerAutoAdd".
    RenderVis(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);

    std::vector<eng::WeakRef<eng::Renderer>> ModelRender;
    std::vector<eng::WeakRef<eng::Renderer>> GunRender;
    eng::WeakRef<eng::GameObject> collider;
    bool isAutoAdd = false;
    bool isPlayerAutoAdd = false;
    bool IsVisible() const { return m_Visible; }
    void SetVisible(bool visible) { m_Visible = visible; }

    void Start() override;

private:
    void TakeMeshRenderers();

    std::vector<eng::WeakRef<eng::GameObject>> m_ModelRenderObjects;
    std::vector<eng::WeakRef<eng::GameObject>> m_GunRenderObjects;
    bool m_Visible = true;
};

}  // namespace game
