#pragma once
// The target indicators of the HUD: while the scope is open every target marks its hit points with
// a small icon (a person for humans, a bomb for the rest and for tower triggers), kept over the
// point as the view moves. One widget per marked point, taken from a pool of at most
// m_InstancePoolMax kept widgets and placed once a frame, after every update, from the shoot
// camera, only while the level procedure runs. A point whose object goes loses its widget.
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/WeakRef.h"

namespace eng {
class Camera;
class Transform;
}  // namespace eng

namespace fw {
template <class T>
class ObjectPool;
}

namespace ui {
class Canvas;
class Node;
}  // namespace ui

namespace game {

class IndicatorPoolObject;
class TargetIndicateUI;

class TargetAdjunctComponent : public eng::Behaviour {
public:
    static constexpr int DEFAULT_INSTANCE_POOL_MAX = 16;
    static constexpr const char* POOL_NAME = "TargetIndicators";

    explicit TargetAdjunctComponent(eng::GameObject& owner);
    ~TargetAdjunctComponent() override;

    int m_InstancePoolMax = DEFAULT_INSTANCE_POOL_MAX;

    // The point gets an indicator (once) and shows it, with the human or the non-human icon.
    void ShowIndicator(eng::Transform& point, bool isHuman);
    // The point's indicator, if any, is hidden and given back.
    void HideIndicator(eng::Transform& point);
    bool HasIndicator(const eng::Transform& point) const;
    // Whether the point's indicator shows the human icon; false without one.
    bool IsHumanIndicator(const eng::Transform& point) const;
    // The point's widget, null without one (or without the interface).
    TargetIndicateUI* IndicatorOf(const eng::Transform& point) const;

    // The camera the indicators are placed from: the level's shoot camera, set by the camera rig.
    void SetShootCamera(eng::Camera* camera);
    // Widgets kept by the pool, in use or not.
    std::size_t PooledCount() const;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Indicated {
        // The point's object: a point is gone with it.
        eng::WeakRef<eng::GameObject> Point;
        bool IsHuman = false;
        IndicatorPoolObject* Item = nullptr;
    };
    void Bind();
    // The pool, looked up each time: it goes with the framework, which may go first.
    fw::ObjectPool<IndicatorPoolObject>* Pool() const;
    TargetIndicateUI* WidgetOf(const Indicated& entry) const;
    IndicatorPoolObject* GetIndicator();
    void Release(Indicated& entry);
    void DropGone();

    bool m_Bound = false;
    std::unique_ptr<ui::Node> m_IndicateUI;  // the template
    ui::WeakRef<ui::Node> m_Root;
    ui::WeakRef<ui::Canvas> m_Canvas;
    eng::WeakRef<eng::Camera> m_ShootCamera;
    std::vector<Indicated> m_Indicated;
};

}  // namespace game
