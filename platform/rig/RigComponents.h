#pragma once

namespace eng {
class ComponentRegistry;
}

namespace rig {

// Registers the rig's component types for scene and prefab files:
//   SmoothPath     waypoints [{position [3], rotation [3] (Euler degrees), area (0)}], looped (false),
//                  customAnim (false), customCurve (a curve, see Curve.h), ease (an ease name, "Linear"),
//                  animationTime (5), startFollow (true), follow (object path), position (0),
//                  units ("PathUnits", "Distance", "Normalized"), areaId (-1), attackPosIndex (0),
//                  kind ("None", "StartPath", "PatrolPath", "AttackPath")
//   PathFollower   path (object path of a SmoothPath), units, updateRotation (false)
//   VirtualCamera  priority (10), follow, lookAt (object paths), followOffset [3],
//                  binding ("TargetFrame", "World"), fieldOfView (60), near (0.3), far (1000), enabled
//   CameraBrain    blendTime (2), ignoreTimeScale (false), enabled
void RegisterRigComponents(eng::ComponentRegistry& registry);

}  // namespace rig
