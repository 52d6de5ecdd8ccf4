/*
 * Builds a table of cases for the level and battle event argument types, one Make call per type. A
 * row pairs a name with a lambda that creates the event, a lambda that turns an event's fields
 * into one line of text, and three expected texts. The creating lambda supplies known arguments
 * and the describing lambda makes them comparable as plain strings, so events with quite different
 * fields fit one Case type. The table only holds expectations; the function compares nothing
 * itself.
 */
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "game/events/AimPressEventArgs.h"
#include "game/events/AreaStartEventArgs.h"
#include "game/events/BattleSignalEventArgs.h"
#include "game/events/BattleToggleEventArgs.h"
#include "game/events/BulletCountChangeEventArgs.h"
#include "game/events/CoinTargetHitEventArgs.h"
#include "game/events/FirePressEventArgs.h"
#include "game/events/GameResultEventArgs.h"
#include "game/events/HideEntityInLevelEventArgs.h"
#include "game/events/HideShootCameraEventArgs.h"
#include "game/events/HideTargetEntityEventArgs.h"
#include "game/events/KillCamEventArgs.h"
#include "game/events/LevelStateChangeEventArgs.h"
#include "game/events/LoadLevelEventArgs.h"
#include "game/events/LoadSceneFinishEventArgs.h"
#include "game/events/OpenShootCameraEventArgs.h"
#include "game/events/PlayerAreaChangeEventArgs.h"
#include "game/events/PlayerHitEventArgs.h"
#include "game/events/PlayerMoveToNewAreaFinishEventArgs.h"
#include "game/events/PlayerShootEventArgs.h"
#include "game/events/ScopeAnimationEventArgs.h"
#include "game/events/ShootCameraClosedEventArgs.h"
#include "game/events/ShootCameraInputEventArgs.h"
#include "game/events/ShowEntityInLevelEventArgs.h"
#include "game/events/SpawnTargetEventArgs.h"
#include "game/events/TargetKilledEventArgs.h"
#include "game/targets/EntityShowData.h"
#include "tests/game/frame/EventArgsCases.h"

namespace event_args_test {

// The three texts of a row differ in what they pin down. The first shows the field defaults, the
// second the values given to Create, and the third a state where some fields are back at their
// defaults while others keep the created value. LoadScene shows the mix: "-1 ud none", then "3 ud
// int 9", then "-1 ud int 9", so the scene id falls back and the user data stays. A field added to
// an event needs its describing lambda and all three texts changed together.
std::vector<Case> BattleCases()
{
    // Two kinds are listed so that the described count, "2 kinds", tells a filled list from a
    // missing one. The creating lambda captures the shared pointer by value, because this local
    // ends when the function returns.
    auto killKinds = std::make_shared<const std::vector<KillKind>>(std::vector{KillKind::Normal, KillKind::HeadKill});
    // The shared pointer takes ownership of the created object, and the lambda's own copy keeps it
    // alive beyond this function. The vector and rotation values are not compared; the row only
    // tells whether show data is present.
    auto showData = std::shared_ptr<EntityShowData>(EntityShowData::Create(eng::Vec3{1, 2, 3}, eng::Quat{1, 0, 0, 0}));
    // A vector built from a braced list copies its elements, so whatever a Case holds must be
    // copyable. Shared pointers in the captures meet this, and the copies refer to the same
    // object. User data of 0 is still user data: GameResult expects "ud int 0", not "ud none".
    // Rows whose description is a fixed "-" have no field to compare, so their three texts are
    // equal.
    return {
        // Level and battle.
        Make<LevelStateChangeEventArgs>(
            "LevelStateChange",
            [] { return LevelStateChangeEventArgs::Create(&kLevel, LevelState::Normal, LevelState::Pause, 5); },
            [](const auto& e) {
                // The states are printed as numbers, so Normal to Pause reads "6->7" and
                // renumbering the enum changes the expected text. Create is handed 5 as its last
                // argument, yet the second text expects "ud none": this event does not expose that
                // value as user data.
                return Text(e.LevelInfo()) + " " + std::to_string(Num(e.OldState())) + "->" +
                       std::to_string(Num(e.NewState())) + " ud " + Text(e.UserData());
            },
            "none 0->0 ud none", "level 6->7 ud none", "none 0->0 ud none"),
        Make<GameResultEventArgs>(
            "GameResult", [] { return GameResultEventArgs::Create(LevelResult::Success, 0); },
            [](const auto& e) { return std::to_string(Num(e.Result())) + " ud " + Text(e.UserData()); }, "2 ud none",
            "1 ud int 0", "2 ud int 0"),
        Make<LoadLevelEventArgs>(
            "LoadLevel", [] { return LoadLevelEventArgs::Create(&kLevel, 7); },
            [](const auto& e) { return Text(e.LevelInfo()) + " ud " + Text(e.UserData()); }, "none ud none",
            "level ud int 7", "none ud int 7"),
        Make<LoadSceneFinishEventArgs>(
            "LoadSceneFinish", [] { return LoadSceneFinishEventArgs::Create(3, 9); },
            [](const auto& e) { return std::to_string(e.SceneId()) + " ud " + Text(e.UserData()); }, "-1 ud none",
            "3 ud int 9", "-1 ud int 9"),
        Make<SpawnTargetEventArgs>(
            "SpawnTarget", [] { return SpawnTargetEventArgs::Create(12, &kPoint); },
            [](const auto& e) { return std::to_string(e.TargetId()) + " " + Text(e.TargetPoint()); }, "-1 none",
            "12 point", "-1 point"),
        Make<ShowEntityInLevelEventArgs>(
            "ShowEntityInLevel",
            [showData] {
                // The callback does nothing, but it is a real callable, so it counts as set. The
                // trailing 4 is not part of the described text.
                return ShowEntityInLevelEventArgs::Create(
                    10002, std::type_index(typeid(ShownLogic)), [](fw::Entity&) {}, showData, 4);
            },
            [](const auto& e) {
                // The presence test must come first, since the logic type is empty in the first
                // and third texts and may not be dereferenced there. "other" appears in no
                // expected text, so a wrong type shows up as a mismatch instead of passing as
                // "shown".
                const std::string logic = !e.LogicType()                         ? "none"
                                          : *e.LogicType() == typeid(ShownLogic) ? "shown"
                                                                                 : "other";
                // A callable cannot be compared by value, so the callback is reduced to set or
                // empty, and the show data likewise. The created event reads "10002 shown set
                // set"; in the third text all four fields are back at "-1 none empty empty".
                return std::to_string(e.EntityTypeId()) + " " + logic + " " + Set(e.OnShown()) + " " +
                       Set(e.ShowData());
            },
            "-1 none empty empty", "10002 shown set set", "-1 none empty empty"),
        Make<HideEntityInLevelEventArgs>(
            "HideEntityInLevel", [] { return HideEntityInLevelEventArgs::Create(-4, true, 1); },
            [](const auto& e) { return std::to_string(e.EntityId()) + " " + std::to_string(e.RecordOnly()); }, "-1 0",
            "-4 1", "-1 1"),
        Make<HideTargetEntityEventArgs>(
            "HideTargetEntity", [] { return HideTargetEntityEventArgs::Create(-8, 1); },
            [](const auto& e) { return std::to_string(e.EntityId()); }, "-1", "-8", "-1"),
        Make<HideShootCameraEventArgs>(
            "HideShootCamera", [] { return HideShootCameraEventArgs::Create(true, true, 1); },
            [](const auto& e) {
                // The two flags print as adjacent digits, Animated first, so "11" means both are
                // true. Both survive into the third text, and the 1 passed to Create is expected
                // not to appear as user data.
                return std::to_string(e.Animated()) + std::to_string(e.ThenStartArea()) + " ud " + Text(e.UserData());
            },
            "00 ud none", "11 ud none", "11 ud none"),
        Make<ShootCameraClosedEventArgs>(
            "ShootCameraClosed", [] { return ShootCameraClosedEventArgs::Create([] {}); },
            [](const auto& e) { return Set(e.OnClosed()); }, "empty", "set", "set"),
        Make<OpenShootCameraEventArgs>(
            "OpenShootCamera", [] { return OpenShootCameraEventArgs::Create(true); },
            [](const auto& e) { return std::to_string(e.Opened()); }, "0", "1", "1"),
        Make<ShootCameraInputEventArgs>(
            "ShootCameraInput", [] { return ShootCameraInputEventArgs::Create(true); },
            [](const auto& e) { return std::to_string(e.InputStopped()); }, "0", "1", "0"),
        Make<AimPressEventArgs>(
            "AimPress", [] { return AimPressEventArgs::Create(); }, [](const auto& e) { return Text(e.UserData()); },
            "none", "none", "none"),
        Make<FirePressEventArgs>(
            "FirePress", [] { return FirePressEventArgs::Create(); }, [](const auto& e) { return Text(e.UserData()); },
            "none", "none", "none"),
        Make<ScopeAnimationEventArgs>(
            "ScopeAnimation", [] { return ScopeAnimationEventArgs::Create(); },
            [](const auto& e) { return Text(e.UserData()); }, "none", "none", "none"),
        Make<BulletCountChangeEventArgs>(
            "BulletCountChange", [] { return BulletCountChangeEventArgs::Create(4, true); },
            [](const auto& e) { return std::to_string(e.BulletCount()) + " " + std::to_string(e.Refilled()); }, "0 0",
            "4 1", "4 1"),
        Make<TargetKilledEventArgs>(
            "TargetKilled", [killKinds] { return TargetKilledEventArgs::Create(TargetType::TargetBrask, killKinds); },
            [](const auto& e) {
                // The list pointer is null in the first and third texts, so it is tested before
                // its size is read. The killed type outlives the list: "13 2 kinds" becomes "13 no
                // list".
                return std::to_string(Num(e.KilledType())) + " " +
                       (e.KillKinds() ? std::to_string(e.KillKinds()->size()) + " kinds" : "no list");
            },
            "0 no list", "13 2 kinds", "13 no list"),
        Make<CoinTargetHitEventArgs>(
            "CoinTargetHit",
            [] {
                // The three arguments differ from the zero defaults and from one another, so a
                // mixed-up field would change the text.
                return CoinTargetHitEventArgs::Create(eng::Vec3{4, 5, 0}, 30.0, 14.0f);
            },
            [](const auto& e) {
                // std::to_string prints floating values with six decimals, hence "30.000000" for
                // 30.0 and "14.000000" for 14.0f. The third text equals the second, as this event
                // keeps all three values.
                return Text(e.Position()) + " " + std::to_string(e.Amount()) + " " + std::to_string(e.FlyParam());
            },
            "(0,0,0) 0.000000 0.000000", "(4,5,0) 30.000000 14.000000", "(4,5,0) 30.000000 14.000000"),
        Make<KillCamEventArgs>(
            "KillCam", [] { return KillCamEventArgs::Create(true); },
            [](const auto& e) { return std::to_string(e.Active()); }, "0", "1", "1"),
        Make<PlayerAreaChangeEventArgs>(
            "PlayerAreaChange", [] { return PlayerAreaChangeEventArgs::Create(2, 1); },
            [](const auto& e) { return std::to_string(e.AreaIndex()) + " ud " + Text(e.UserData()); }, "-1 ud none",
            "2 ud none", "-1 ud none"),
        Make<PlayerMoveToNewAreaFinishEventArgs>(
            "PlayerMoveToNewAreaFinish", [] { return PlayerMoveToNewAreaFinishEventArgs::Create(1); },
            [](const auto& e) { return Text(e.UserData()); }, "none", "none", "none"),
        Make<PlayerShootEventArgs>(
            "PlayerShoot", [] { return PlayerShootEventArgs::Create(1); },
            [](const auto& e) { return Text(e.UserData()); }, "none", "none", "none"),
        Make<AreaStartEventArgs>(
            "AreaStart", [] { return AreaStartEventArgs::Create(1); }, [](const auto& e) { return Text(e.UserData()); },
            "none", "none", "none"),
        Make<PlayerHitEventArgs>(
            "PlayerHit", [] { return PlayerHitEventArgs::Create(); }, [](const auto&) { return std::string("-"); }, "-",
            "-", "-"),
        Make<BattleSignalEventArgs>(
            "BattleSignal", [] { return BattleSignalEventArgs::Create(); },
            [](const auto&) { return std::string("-"); }, "-", "-", "-"),
        Make<BattleToggleEventArgs>(
            "BattleToggle", [] { return BattleToggleEventArgs::Create(true); },
            [](const auto& e) { return std::to_string(e.Show()); }, "0", "1", "0"),
    };
}

}  // namespace event_args_test
