#pragma once
// A player working a level through the battle HUD's touches, as a person at the screen does: a tap
// opens the scope when the level waits for it; in play a finger held on the view drags the
// crosshair onto a live counted target (the body of a man, one part after another of a machine),
// and lifting the finger fires once the crosshair rests on it with no hostage in the line. Between
// shots he waits for the bullet; a target he cannot bring under the crosshair is left for another
// and what stood in the way is written down. He can also mean to lose: stop after so many kills and
// throw the rest of his bullets at the empty sky, or put the crosshair on a hostage and fire.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/models/LevelResult.h"
#include "platform/engine/Math.h"
#include "platform/framework/events/EventComponent.h"
#include "tests/support/TestGame.h"

namespace game {
class CameraRig;
class TargetableEntity;
}  // namespace game

namespace test {

class ScopePlayer {
public:
    // Where the finger first touches the view.
    static constexpr glm::vec2 kTouch{540.0f, 700.0f};

    explicit ScopePlayer(TestGame& game);
    ScopePlayer(const ScopePlayer&) = delete;
    ScopePlayer& operator=(const ScopePlayer&) = delete;
    ~ScopePlayer();

    struct Report {
        std::optional<game::LevelResult> result;
        int frames = 0;
        int shots = 0;         // fingers lifted on a target
        int scopeOpens = 0;    // taps that opened the scope
        int areasReached = 0;  // areas in which the scope opened for play
        // The entity id the crosshair rested on at each lift, in shot order.
        std::vector<int> aimedAt;
        // A line per target given up, and the level's state when the frames ran out.
        std::vector<std::string> notes;
        std::string Describe() const;
    };

    // Frames in play without a shot after which the player stops: nothing he can aim at is left.
    static constexpr int kStuckFrames = 3600;

    // Plays until the level's result arrives, `maxFrames` have run, he is stuck, or `pauseWhen`
    // holds before a frame (a form over the level that he must answer first); a later Play goes on.
    Report Play(int maxFrames, const std::function<bool()>& pauseWhen = {});
    // After this many kills he fires only where no target is, until the level ends; -1 plays on.
    void StopAfterKills(int kills) { m_StopAfterKills = kills; }
    // He aims at a hostage first, and fires with it under the crosshair.
    void AimAtHostages(bool on) { m_AimAtHostages = on; }
    // While on, the finger stays down once the crosshair rests on his target, holding it there.
    void HoldFire(bool on) { m_HoldFire = on; }
    // A finger on the view, aiming.
    bool FingerDown() const { return m_Pressed; }
    // The counted targets he has seen fall.
    int Kills() const { return static_cast<int>(m_Killed.size()); }
    // Called at each lift with the entity id the crosshair rests on, before the shot is taken.
    void OnShot(std::function<void(int)> hook);

private:
    void AimStep(game::CameraRig& rig);
    game::TargetableEntity* PickTarget(const game::CameraRig& rig) const;
    void GiveUp(game::TargetableEntity& target, const game::CameraRig& rig, const char* why);
    void Lift();
    void WasteStep();
    void CountKills();

    TestGame& m_Game;
    Report m_Report;
    std::vector<fw::SubscriptionId> m_Subscriptions;
    bool m_Pressed = false;
    glm::vec2 m_Finger = kTouch;
    int m_Frame = 0;
    int m_LastShotFrame = -1000;
    int m_InPlaySince = 0;  // the last frame out of play
    int m_TargetId = -1;
    int m_AimFrames = 0;
    int m_Turn = 0;  // the part aimed at, as AimPoint counts them
    int m_OnTargetFrames = 0;
    int m_Area = -1;       // the area last played in
    int m_RestingOn = -1;  // the target the crosshair rests on
    std::function<void(int)> m_OnShot;
    std::optional<glm::vec2> m_LastWanted;
    std::map<int, int> m_ShotsAt;  // entity id -> shots fired at it this show
    std::map<int, int> m_GivenUp;  // entity id -> frame it was given up
    int m_StopAfterKills = -1;
    bool m_AimAtHostages = false;
    bool m_HoldFire = false;
    std::set<int> m_Seen;    // counted targets seen standing
    std::set<int> m_Killed;  // of those, the ones seen fallen
};

}  // namespace test
