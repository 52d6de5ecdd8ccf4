/*
 * Registers the machine targets and scenery pieces by name, together with the way each is built.
 * The targets are registered by type alone; the scenery pieces bring factories that add the
 * component to its owner and fill it from the JSON entry. Objects are found by path through the
 * build context, but a component on them is found only if it was built earlier, so the order of
 * entries matters. The tower and its trigger get round this by linking from both sides.
 */
#include "game/targets/MachineComponents.h"

#include <string>
#include <vector>

#include "game/targets/BoatTarget.h"
#include "game/targets/BombTarget.h"
#include "game/targets/CarrierHelicopter.h"
#include "game/targets/DroneTarget.h"
#include "game/targets/HelicopterTarget.h"
#include "game/targets/HostageBoatTarget.h"
#include "game/targets/MovingCarTarget.h"
#include "game/targets/CargoBody.h"
#include "game/targets/CargoTarget.h"
#include "game/targets/CoinBoxTarget.h"
#include "game/targets/DrumTarget.h"
#include "game/targets/HelicopterFollowPoints.h"
#include "game/targets/MultiHitDrumTarget.h"
#include "game/targets/MultiHitTargetEntity.h"
#include "game/targets/MovableSceneItem.h"
#include "game/targets/OutlineHighlight.h"
#include "game/targets/SceneBoatDebris.h"
#include "game/targets/SceneCloudEffect.h"
#include "game/targets/SceneContainerStack.h"
#include "game/targets/SceneHeroPoint.h"
#include "game/targets/SceneSetPieceManager.h"
#include "game/targets/SceneTargetPoint.h"
#include "game/targets/SceneTent.h"
#include "game/targets/SceneTower.h"
#include "game/targets/SceneTowerTrigger.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/Collider.h"
#include "platform/rig/SmoothPath.h"

namespace game {

namespace {

using eng::ComponentFields;
using eng::GameObject;
using eng::SceneBuildContext;
using nlohmann::json;

// The key has to match the files letter for letter, so its spelling must stay as it is.
constexpr const char* kWave = "m_ExcuteWaveNum";

GameObject* Find(const ComponentFields& f, const char* key, const SceneBuildContext& context)
{
    const std::string path = f.Text(key);
    // An empty path means the field is unset and gives null, which callers have to expect. A path
    // that is given but finds nothing goes to Fail with its key.
    if (path.empty()) return nullptr;
    GameObject* object = context.FindObject(path);
    if (object == nullptr) ComponentFields::Fail(key, "names no object \"" + path + "\" of the file");
    return object;
}

std::vector<GameObject*> FindAll(const ComponentFields& f, const char* key, const SceneBuildContext& context)
{
    std::vector<GameObject*> objects;
    // The result keeps the file's order and any repeats. Unlike in Find, an empty string in the
    // list is not passed over but looked up like any other path.
    for (const std::string& path : f.Texts(key)) {
        GameObject* object = context.FindObject(path);
        if (object == nullptr) ComponentFields::Fail(key, "names no object \"" + path + "\" of the file");
        objects.push_back(object);
    }
    return objects;
}

// A component of a named object that must already be on it (earlier in the file).
template <class T>
T* FindOn(const ComponentFields& f, const char* key, const SceneBuildContext& context, const char* what)
{
    GameObject* object = Find(f, key, context);
    // An unset field is allowed and gives null; only an object that is named has to carry the
    // component.
    if (object == nullptr) return nullptr;
    T* component = object->GetComponent<T>();
    if (component == nullptr) ComponentFields::Fail(key, std::string("names an object without ") + what);
    return component;
}

// A missing wave number reads as 0, and the bounds 0 to 3 keep other numbers from the cast. A
// further wave needs the upper bound raised here, which serves every piece that has a wave.
WaveNumber Wave(const ComponentFields& f) { return static_cast<WaveNumber>(f.Int(kWave, 0, 0, 3)); }

// Takes the name from T, so it is written in one place only. Nothing ties T to the type the
// factory builds; the two have to be kept the same by hand at each call.
template <class T>
void Register(eng::ComponentRegistry& registry, eng::ComponentFactory factory)
{
    registry.Register(T::TypeName, std::move(factory));
}

// Builds any piece whose entry has just these four fields; T must offer members of the same names.
// The reference stays good after the return because the component belongs to its owner, so the
// factories can pass on its address.
template <class T>
T& Group(GameObject& owner, const json& j, const SceneBuildContext& context)
{
    // The keys are listed here and read below, so a new field has to be added in both places.
    const ComponentFields f(j, {kWave, "m_RagArr", "m_BoxContainArr", "m_OriginForcePoint"});
    auto& piece = owner.AddComponent<T>();
    piece.m_ExcuteWaveNum = Wave(f);
    piece.m_RagArr = FindAll(f, "m_RagArr", context);
    piece.m_BoxContainArr = FindAll(f, "m_BoxContainArr", context);
    piece.m_OriginForcePoint = Find(f, "m_OriginForcePoint", context);
    return piece;
}

std::optional<TowerTriggerType> ParseTriggerType(std::string_view name)
{
    // The names are compared exactly: "Gun" gives the type, while "gun" gives nullopt and so
    // counts as unknown to the caller.
    if (name == "None") return TowerTriggerType::None;
    if (name == "Gun") return TowerTriggerType::Gun;
    if (name == "Explode") return TowerTriggerType::Explode;
    return std::nullopt;
}

}  // namespace

void RegisterMachineComponents(eng::ComponentRegistry& registry)
{
    // The types in this block need no factory here: only the type and its name are given, and none
    // of their fields are read in this function.
    registry.Register<MultiHitTargetEntity>(MultiHitTargetEntity::TypeName);
    registry.Register<MultiHitDrumTarget>(MultiHitDrumTarget::TypeName);
    registry.Register<DrumTarget>(DrumTarget::TypeName);
    registry.Register<BombTarget>(BombTarget::TypeName);
    registry.Register<CargoTarget>(CargoTarget::TypeName);
    registry.Register<CargoBody>(CargoBody::TypeName);
    registry.Register<CoinBoxTarget>(CoinBoxTarget::TypeName);
    registry.Register<MovingCarTarget>(MovingCarTarget::TypeName);
    registry.Register<HelicopterTarget>(HelicopterTarget::TypeName);
    registry.Register<DroneTarget>(DroneTarget::TypeName);
    registry.Register<BoatTarget>(BoatTarget::TypeName);
    registry.Register<HostageBoatTarget>(HostageBoatTarget::TypeName);
    registry.Register<CarrierHelicopter>(CarrierHelicopter::TypeName);
    Register<MovableSceneItem>(registry, [](GameObject& owner, const json& j, const SceneBuildContext&) {
        // No value is read from this entry, yet it still passes through ComponentFields, with an
        // empty list of keys.
        const ComponentFields f(j, {});
        return &owner.AddComponent<MovableSceneItem>();
    });
    Register<SceneBoatDebris>(registry, [](GameObject& owner, const json& j, const SceneBuildContext& context) {
        return &Group<SceneBoatDebris>(owner, j, context);
    });
    Register<SceneContainerStack>(registry, [](GameObject& owner, const json& j, const SceneBuildContext& context) {
        return &Group<SceneContainerStack>(owner, j, context);
    });
    Register<SceneCloudEffect>(registry, [](GameObject& owner, const json& j, const SceneBuildContext&) {
        const ComponentFields f(j, {kWave});
        auto& cloud = owner.AddComponent<SceneCloudEffect>();
        cloud.m_ExcuteWaveNum = Wave(f);
        return &cloud;
    });
    Register<SceneTent>(registry, [](GameObject& owner, const json& j, const SceneBuildContext& context) {
        const ComponentFields f(j, {kWave, "m_MoveObjItem", "TriggerCollider"});
        // Looked up before the tent is added, so an object without a collider is reported first.
        // The collider has to come earlier in the file than the tent.
        eng::Collider* trigger = FindOn<eng::Collider>(f, "TriggerCollider", context, "a collider");
        auto& tent = owner.AddComponent<SceneTent>();
        tent.m_ExcuteWaveNum = Wave(f);
        tent.m_MoveObjItem = FindAll(f, "m_MoveObjItem", context);
        tent.TriggerCollider = trigger;
        return &tent;
    });
    Register<SceneTower>(registry, [](GameObject& owner, const json& j, const SceneBuildContext& context) {
        const ComponentFields f(j, {kWave, "m_OriginForcePoint", "m_TriggerType", "TowerTrigger", "IndicateTrans",
                                    "hitCollider", "m_MoveObjItem"});
        const TowerTriggerType type = f.Enum("m_TriggerType", TowerTriggerType::None, ParseTriggerType);
        // Only the object is needed at this point. Its trigger component may not be built yet, and
        // that is no error.
        GameObject* triggerObject = Find(f, "TowerTrigger", context);
        auto& tower = owner.AddComponent<SceneTower>();
        tower.m_ExcuteWaveNum = Wave(f);
        tower.m_OriginForcePoint = Find(f, "m_OriginForcePoint", context);
        tower.m_TriggerType = type;
        tower.IndicateTrans = Find(f, "IndicateTrans", context);
        tower.hitCollider = Find(f, "hitCollider", context);
        tower.m_MoveObjItem = FindAll(f, "m_MoveObjItem", context);
        // Whichever of the two is built second links them both.
        if (auto* trigger = triggerObject != nullptr ? triggerObject->GetComponent<SceneTowerTrigger>() : nullptr) {
            // Suppose the trigger is built first: its factory finds no tower component and links
            // nothing, then this one finds the trigger and sets both pointers. In the other order
            // the trigger's factory does it. For both orders to work, each entry has to name the
            // other's object.
            tower.TowerTrigger = trigger;
            trigger->m_PerentTower = &tower;
        }
        return &tower;
    });
    Register<SceneTowerTrigger>(registry, [](GameObject& owner, const json& j, const SceneBuildContext& context) {
        const ComponentFields f(j, {"m_PerentTower", "OutlineCustom"});
        GameObject* towerObject = Find(f, "m_PerentTower", context);
        GameObject* outlineObject = Find(f, "OutlineCustom", context);
        auto& trigger = owner.AddComponent<SceneTowerTrigger>();
        // The highlight has to be on its object already. If it is not, the pointer stays null
        // without an error, and LevelScenery::CollectTowers will leave the tower out.
        trigger.OutlineCustom = outlineObject != nullptr ? outlineObject->GetComponent<OutlineHighlight>() : nullptr;
        if (auto* tower = towerObject != nullptr ? towerObject->GetComponent<SceneTower>() : nullptr) {
            // The same link seen from the trigger, for a tower that was built before it.
            trigger.m_PerentTower = tower;
            tower->TowerTrigger = &trigger;
        }
        return &trigger;
    });
    Register<HelicopterFollowPoints>(registry, [](GameObject& owner, const json& j, const SceneBuildContext& context) {
        const ComponentFields f(j, {kWave, "HelicopterPoint", "FollowTargetPoints"});
        auto& points = owner.AddComponent<HelicopterFollowPoints>();
        points.m_ExcuteWaveNum = Wave(f);
        points.HelicopterPoint = Find(f, "HelicopterPoint", context);
        // The points keep the order in which the file lists them.
        points.FollowTargetPoints = FindAll(f, "FollowTargetPoints", context);
        return &points;
    });
    Register<SceneSetPieceManager>(registry, [](GameObject& owner, const json& j, const SceneBuildContext& context) {
        const ComponentFields f(j, {"sceneOrigins"});
        auto& manager = owner.AddComponent<SceneSetPieceManager>();
        // The objects are handed over in file order, and whether they carry a set piece is not
        // tested here.
        for (GameObject* object : FindAll(f, "sceneOrigins", context)) manager.AddSetPieceObject(*object);
        return &manager;
    });
    Register<SceneTargetPoint>(registry, [](GameObject& owner, const json& j, const SceneBuildContext& context) {
        const ComponentFields f(j, {"m_TargetType", "m_EnumTargetAttackType", "IsPassTarget", "TargetPatrolPath",
                                    "TargetAttackPath", "TargetStartPath", "IsUseNav", "IsShowHitTip"});
        auto& point = owner.AddComponent<SceneTargetPoint>();
        // A missing type reads as 1, not 0, though 0 may be given explicitly.
        point.m_TargetType = static_cast<TargetType>(f.Int("m_TargetType", 1, 0, 64));
        // The range starts at 1 here, so 0 is not a valid entry for this field.
        point.m_EnumTargetAttackType = static_cast<Posture>(f.Int("m_EnumTargetAttackType", 1, 1, 3));
        point.IsPassTarget = f.Bool("IsPassTarget", false);
        // A name that finds no object fails in Find, but an object without a SmoothPath gives null
        // without a word, unlike FindOn. The paths therefore have to be built before the point
        // that uses them.
        const auto path = [&](const char* key) {
            GameObject* object = Find(f, key, context);
            return object != nullptr ? object->GetComponent<rig::SmoothPath>() : nullptr;
        };
        point.TargetPatrolPath = path("TargetPatrolPath");
        point.TargetAttackPath = path("TargetAttackPath");
        point.TargetStartPath = path("TargetStartPath");
        point.IsUseNav = f.Bool("IsUseNav", false);
        point.IsShowHitTip = f.Bool("IsShowHitTip", false);
        return &point;
    });
    Register<SceneHeroPoint>(registry, [](GameObject& owner, const json& j, const SceneBuildContext& context) {
        const ComponentFields f(
            j, {"m_BlindageType", "m_CarrierType", "m_PassAreaType", "VehiclePath", "IsLimitY", "position"});
        auto& point = owner.AddComponent<SceneHeroPoint>();
        // The bounds on these three fields keep the casts within the numbers allowed for each
        // enum: 0 to 3 for both Stance fields and 0 or 1 for the carrier. An enumerator added
        // beyond them cannot be used from a file until its bound is raised.
        point.m_BlindageType = static_cast<Stance>(f.Int("m_BlindageType", 0, 0, 3));
        point.m_CarrierType = static_cast<CarrierType>(f.Int("m_CarrierType", 0, 0, 1));
        point.m_PassAreaType = static_cast<Stance>(f.Int("m_PassAreaType", 0, 0, 3));
        GameObject* path = Find(f, "VehiclePath", context);
        // As with the target points, an object without a SmoothPath leaves this null and raises no
        // error.
        point.VehiclePath = path != nullptr ? path->GetComponent<rig::SmoothPath>() : nullptr;
        point.IsLimitY = f.Bool("IsLimitY", false);
        // Without the key the position is the zero vector, which cannot be told apart from a point
        // placed at the origin.
        point.m_Position = f.Vector3("position", eng::Vec3(0.0f));
        return &point;
    });
}

}  // namespace game
