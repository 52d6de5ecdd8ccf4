#pragma once
// One view of the menus' 3D stage: the camera that films a form's model, the pose it takes, the
// mount the model hangs on, and the background and light the form shows it with.
#include <string>

#include "game/data/tables/UIFormId.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"

namespace eng {
class Camera;
}

namespace game {

struct ShowcaseView {
    std::string Name;
    UIFormId UIForm = UIFormId::None;
    eng::WeakRef<eng::GameObject> GunParent;
    eng::WeakRef<eng::GameObject> CurCamera;
    eng::WeakRef<eng::GameObject> CameraPos;
    // Set: the background picture shows on this canvas.
    eng::WeakRef<eng::GameObject> NeedShowBgCanvas;
    std::string Tex_Bg;
    eng::WeakRef<eng::GameObject> obj_BgMesh;
    bool isNeedDirLight = false;

    eng::Transform* GunParentTransform() const
    {
        eng::GameObject* go = GunParent.Get();
        return go != nullptr ? &go->transform() : nullptr;
    }
    eng::Camera* Camera() const;
    // The camera stops its tweens and takes the view's pose, when the view has one.
    void PlaceCamera() const;
};

}  // namespace game
