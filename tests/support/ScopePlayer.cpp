#include "tests/support/ScopePlayer.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "game/core/GameManager.h"
#include "game/events/GameResultEventArgs.h"
#include "game/procedures/ProcedureLevel.h"
#include "game/level/CameraRig.h"
#include "game/level/LevelControl.h"
#include "game/models/LevelSession.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/models/DataTarget.h"
#include "game/targets/BodyColliderScript.h"
#include "game/targets/TargetHitPart.h"
#include "game/targets/TargetableEntity.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/Collider.h"
#include "platform/framework/base/FrameworkHost.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/entity/EntityComponent.h"
#include "platform/framework/procedure/ProcedureComponent.h"

namespace test {

namespace {

using game::LevelState;

// Frames the crosshair must rest on the target before the finger lifts.
constexpr int kRestFrames = 3;
// Frames between a shot and the next press: the gun's interval and the bullet's flight.
constexpr int kAfterShotFrames = 12;
// Frames of aiming at one part of a target before the next part is tried.
constexpr int kTryPartFrames = 120;
// Frames of aiming at one target before it is left for another.
constexpr int kGiveUpFrames = 420;
// A target given up is tried again this many frames later.
constexpr int kRetryFrames = 600;
// The largest drag of one frame, in pixels.
constexpr float kMaxMove = 400.0f;

bool IsCountedAndAlive(const game::TargetableEntity* target)
{
    if (target == nullptr || target->IsDead()) return false;
    const game::TargetInfo* info = target->GetTargetInfo();
    const game::DataTarget* targets = game::GetDataManager<game::DataTarget>();
    return info != nullptr && info->IsPassTarget() && targets != nullptr &&
           targets->DicEntityTarget().Holds(target->EntityId(), target);
}

bool IsHostage(const game::TargetableEntity* target)
{
    if (target == nullptr || target->IsDead()) return false;
    const game::TargetInfo* info = target->GetTargetInfo();
    return info != nullptr && info->IsHumanTarget() && !info->IsPassTarget();
}

// The rider of a vehicle: attached below the vehicle's entity.
bool RidesOn(const game::TargetableEntity& rider, const game::TargetableEntity& vehicle)
{
    const fw::EntityComponent* entities = game::GameManager::Entity();
    const fw::Entity* parent = entities != nullptr ? entities->GetParentEntity(rider.EntityId()) : nullptr;
    return parent != nullptr && parent->Id() == vehicle.EntityId();
}

eng::Vec3 WorldCentre(const eng::Collider& collider)
{
    return eng::Vec3(collider.gameObject().transform().LocalToWorld() * eng::Vec4(collider.Center(), 1.0f));
}

// Where the crosshair goes: the chest or spine of a man, one part after another of a machine, then
// any other collider of it that a shot can meet, by `turn` (the shots already fired at it and the
// tries that found the crosshair blocked).
std::optional<eng::Vec3> AimPoint(game::TargetableEntity& target, int turn)
{
    std::vector<eng::Collider*> body, parts, other;
    for (eng::Collider* collider : target.gameObject().GetComponentsInChildren<eng::Collider>()) {
        if (!collider->IsActive() || !game::CameraRig::IsShootLayer(collider->gameObject().Layer())) continue;
        const auto* script = collider->gameObject().GetComponent<game::BodyColliderScript>();
        if (dynamic_cast<const game::TargetHitPart*>(script) != nullptr) {
            parts.push_back(collider);
        } else if (script != nullptr &&
                   (script->bodyPart == game::BodyPart::Chest || script->bodyPart == game::BodyPart::Spine)) {
            body.push_back(collider);
        } else {
            other.push_back(collider);
        }
    }
    const game::TargetInfo* info = target.GetTargetInfo();
    const bool human = info != nullptr && info->IsHumanTarget();
    // A man's chest first; when something stands in front of it, his other parts in turn.
    std::vector<eng::Collider*> pick = human ? body : parts;
    pick.insert(pick.end(), other.begin(), other.end());
    if (pick.empty()) return std::nullopt;
    return WorldCentre(*pick[static_cast<std::size_t>(turn) % pick.size()]);
}

// The rig's yaw and pitch (degrees, in the outer pivot's frame) that put the view's centre on p.
std::optional<glm::vec2> WantedLook(const game::CameraRig& rig, const eng::Vec3& p)
{
    const eng::Camera* camera = rig.ShootCamera();
    const eng::Transform* outer = rig.TransParentRotate();
    if (camera == nullptr || outer == nullptr) return std::nullopt;
    const eng::Vec3 d = glm::inverse(outer->Rotation()) * (p - camera->transform().Position());
    const float flat = std::sqrt(d.x * d.x + d.z * d.z);
    if (flat <= 0.0f && d.y == 0.0f) return std::nullopt;
    return glm::vec2{glm::degrees(std::atan2(d.x, d.z)), glm::degrees(std::atan2(-d.y, flat))};
}

// Yaw difference folded into (-180, 180].
float YawGap(float to, float from)
{
    float gap = std::fmod(to - from, 360.0f);
    if (gap > 180.0f) gap -= 360.0f;
    if (gap <= -180.0f) gap += 360.0f;
    return gap;
}

std::string Describe(const game::TargetableEntity& target)
{
    const game::TargetInfo* info = target.GetTargetInfo();
    std::ostringstream out;
    out << (info != nullptr ? info->GetTargetTypeName() : std::string("?")) << " #" << target.EntityId() << " at ("
        << target.Position().x << ", " << target.Position().y << ", " << target.Position().z << ")";
    return out.str();
}

// What the aim cast meets, nearest first, for the notes.
std::string CastHits()
{
    const game::DataPlayer* player = game::GetDataManager<game::DataPlayer>();
    if (player == nullptr) return "no player model";
    std::ostringstream out;
    int listed = 0;
    for (const eng::RaycastHit& hit : player->RaycastHitArray()) {
        const eng::Collider* collider = hit.GetCollider();
        if (collider == nullptr) continue;
        if (listed++ == 4) {
            out << ", ...";
            break;
        }
        out << (listed > 1 ? ", " : "") << "'" << collider->gameObject().Name() << "' ("
            << eng::Layers::LayerToName(collider->gameObject().Layer()) << ", " << hit.Distance << " m";
        if (game::CameraRig::IsShootLayer(collider->gameObject().Layer())) {
            const game::TargetableEntity* met = game::LevelControl::GetTargetFromCollider(collider);
            const auto* part = collider->gameObject().GetComponent<game::BodyColliderScript>();
            if (met != nullptr)
                out << ", of " << test::Describe(*met) << (met->IsDead() ? ", dead" : "");
            else if (part != nullptr)
                out << ", a part of '" << (part->ParentObject() != nullptr ? part->ParentObject()->Name() : "nothing")
                    << "', no target there";
            else
                out << ", of no target";
        }
        out << ")";
    }
    return listed > 0 ? out.str() : "nothing";
}

}  // namespace

std::string ScopePlayer::Report::Describe() const
{
    std::ostringstream out;
    out << "frames " << frames << ", shots " << shots << ", scope opened " << scopeOpens << " times, played in "
        << areasReached << " areas";
    for (const std::string& note : notes) out << "\n  " << note;
    return out.str();
}

ScopePlayer::ScopePlayer(TestGame& game) : m_Game(game)
{
    m_Subscriptions.push_back(game::GameManager::Event()->Subscribe<game::GameResultEventArgs>(
        [this](const void*, const game::GameResultEventArgs& e) { m_Report.result = e.Result(); }));
}

ScopePlayer::~ScopePlayer()
{
    if (fw::EventComponent* events = game::GameManager::Event()) {
        for (const fw::SubscriptionId id : m_Subscriptions) events->Unsubscribe(id);
    }
}

ScopePlayer::Report ScopePlayer::Play(int maxFrames, const std::function<bool()>& pauseWhen)
{
    const int end = m_Frame + maxFrames;
    bool paused = false;
    while (m_Frame < end && !m_Report.result) {
        if (pauseWhen && pauseWhen()) {
            paused = true;
            break;
        }
        const game::DataLevel* level = game::GetDataManager<game::DataLevel>();
        auto* procedure = m_Game.App().Framework().Get<fw::ProcedureComponent>()->GetProcedure<game::ProcedureLevel>();
        game::CameraRig* rig = procedure != nullptr ? procedure->LevelCameraControl() : nullptr;
        const LevelState state = level != nullptr ? level->GetLevelState() : LevelState::None;
        ++m_Frame;
        const bool inPlay =
            state == LevelState::Normal && rig != nullptr && rig->IsShootCameraOn() && !rig->IsOpening();
        if (!inPlay) m_InPlaySince = m_Frame;
        if (state == LevelState::WaitingOpenScope && !m_Pressed) {
            m_Game.Tap(kTouch);
            ++m_Report.scopeOpens;
            m_LastWanted.reset();
            continue;
        }
        if (inPlay) {
            if (const game::LevelSession* session = rig->Session();
                session != nullptr && session->AreaIndex() != m_Area) {
                m_Area = session->AreaIndex();
                ++m_Report.areasReached;
            }
            if (m_Frame - std::max(m_LastShotFrame, m_InPlaySince) > kStuckFrames) {
                m_Report.notes.push_back("stuck: no shot for " + std::to_string(kStuckFrames) + " frames");
                break;
            }
            CountKills();
            if (m_StopAfterKills >= 0 && Kills() >= m_StopAfterKills) {
                WasteStep();
            } else {
                AimStep(*rig);
            }
            continue;
        }
        // Out of play a held finger is lifted; the level takes no shot then.
        if (m_Pressed) {
            Lift();
            continue;
        }
        m_Game.Step();
    }
    m_Report.frames = m_Frame;
    if (!m_Report.result && !paused) {
        const game::DataLevel* level = game::GetDataManager<game::DataLevel>();
        std::ostringstream out;
        out << "no result; level state " << (level != nullptr ? static_cast<int>(level->GetLevelState()) : -1)
            << ", bullets left " << (level != nullptr ? level->CurLevelBulletCount() : -1);
        if (const game::DataTarget* targets = game::GetDataManager<game::DataTarget>()) {
            // The scope's pivot stands for the first of these (the rig's placement).
            for (const auto& [id, target] : targets->DicEntityTarget()) {
                if (target == nullptr) continue;
                out << "\n    " << (target->IsDead() ? "dead" : "alive")
                    << (IsCountedAndAlive(target) ? ", counted: " : ": ") << test::Describe(*target);
            }
        }
        m_Report.notes.push_back(out.str());
    }
    return m_Report;
}

void ScopePlayer::OnShot(std::function<void(int)> hook) { m_OnShot = std::move(hook); }

void ScopePlayer::Lift()
{
    m_Game.Release(m_Finger);
    m_Pressed = false;
    m_Finger = kTouch;
    m_OnTargetFrames = 0;
    m_RestingOn = -1;
}

void ScopePlayer::CountKills()
{
    const game::DataTarget* targets = game::GetDataManager<game::DataTarget>();
    if (targets == nullptr) return;
    for (const auto& [id, target] : targets->DicEntityTarget()) {
        if (target == nullptr || target->GetTargetInfo() == nullptr || !target->GetTargetInfo()->IsPassTarget())
            continue;
        if (!target->IsDead()) {
            m_Seen.insert(id);
        } else if (m_Seen.count(id) != 0) {
            m_Killed.insert(id);
        }
    }
    // A counted target seen standing and gone from the level has fallen too.
    for (const int id : m_Seen) {
        if (!targets->DicEntityTarget().Contains(id)) m_Killed.insert(id);
    }
}

void ScopePlayer::WasteStep()
{
    if (m_Frame - m_LastShotFrame < kAfterShotFrames) {
        m_Game.Step();
        return;
    }
    if (!m_Pressed) {
        m_Game.Press(m_Finger);
        m_Pressed = true;
        m_AimFrames = 0;
        return;
    }
    bool targetInLine = false;
    const game::DataPlayer* player = game::GetDataManager<game::DataPlayer>();
    for (const eng::RaycastHit& hit : player != nullptr ? player->RaycastHitArray() : std::vector<eng::RaycastHit>{}) {
        const eng::Collider* collider = hit.GetCollider();
        if (collider == nullptr || !game::CameraRig::IsShootLayer(collider->gameObject().Layer())) continue;
        const game::TargetableEntity* met = game::LevelControl::GetTargetFromCollider(collider);
        if (met != nullptr && !met->IsDead()) targetInLine = true;
    }
    if (!targetInLine) {
        if (++m_OnTargetFrames >= kRestFrames) {
            ++m_Report.shots;
            m_Report.aimedAt.push_back(-1);
            if (m_OnShot) m_OnShot(-1);
            m_LastShotFrame = m_Frame;
            Lift();
            return;
        }
        m_Game.Step();
        return;
    }
    // Up into the sky first, then along the horizon, until the line is clear.
    m_OnTargetFrames = 0;
    const int leg = m_AimFrames++ / 60;
    const glm::vec2 move = leg % 2 == 0 ? glm::vec2{0.0f, 40.0f} : glm::vec2{leg % 4 == 1 ? 40.0f : -40.0f, 0.0f};
    m_Game.Move(m_Finger, m_Finger + move);
    m_Finger += move;
}

game::TargetableEntity* ScopePlayer::PickTarget(const game::CameraRig& rig) const
{
    const game::DataTarget* targets = game::GetDataManager<game::DataTarget>();
    if (targets == nullptr) return nullptr;
    if (m_AimAtHostages) {
        for (const auto& [id, target] : targets->DicEntityTarget()) {
            if (IsHostage(target)) return target;
        }
    }
    game::TargetableEntity* best = nullptr;
    float bestGap = 0.0f;
    for (const auto& [id, target] : targets->DicEntityTarget()) {
        if (!IsCountedAndAlive(target)) continue;
        if (auto it = m_GivenUp.find(id); it != m_GivenUp.end() && m_Frame - it->second < kRetryFrames) continue;
        if (id == m_TargetId) return target;
        const std::optional<eng::Vec3> point = AimPoint(*target, 0);
        const std::optional<glm::vec2> look = point ? WantedLook(rig, *point) : std::nullopt;
        if (!look) continue;
        // The nearest to where the view points now, as a person turns to the next man.
        const float gap = std::abs(YawGap(look->x, rig.Yaw())) + std::abs(look->y - rig.Pitch());
        if (best == nullptr || gap < bestGap) {
            best = target;
            bestGap = gap;
        }
    }
    return best;
}

void ScopePlayer::GiveUp(game::TargetableEntity& target, const game::CameraRig& rig, const char* why)
{
    std::ostringstream out;
    out << "area " << (rig.Session() != nullptr ? rig.Session()->AreaIndex() : -1) << ": left "
        << test::Describe(target) << " after " << m_AimFrames << " frames: " << why << "; the cast met " << CastHits();
    if (const std::optional<eng::Vec3> point = AimPoint(target, m_ShotsAt[target.EntityId()])) {
        out << "; aimed at (" << point->x << ", " << point->y << ", " << point->z << ")";
        if (const std::optional<glm::vec2> look = WantedLook(rig, *point); look && rig.Session() != nullptr) {
            const eng::Vec2 x = rig.Session()->GetXLimit();
            const eng::Vec2 y = rig.Session()->GetYLimit();
            out << "; wants yaw " << look->x << " pitch " << look->y << ", limits yaw [" << x.x << ", " << x.y
                << "] pitch [" << y.x << ", " << y.y << "], rig at " << rig.Yaw() << ", " << rig.Pitch();
        }
    }
    auto at = [&out](const char* what, const eng::Transform* t) {
        if (t != nullptr)
            out << "; " << what << " (" << t->Position().x << ", " << t->Position().y << ", " << t->Position().z << ")";
    };
    at("scope camera", rig.ShootCamera() != nullptr ? &rig.ShootCamera()->transform() : nullptr);
    at("hide point", rig.Session() != nullptr ? rig.Session()->GetPlayerHidePoint() : nullptr);
    // Once per target: later tries would say the same.
    if (m_GivenUp.insert_or_assign(target.EntityId(), m_Frame).second) m_Report.notes.push_back(out.str());
    m_TargetId = -1;
    m_AimFrames = 0;
    m_LastWanted.reset();
}

void ScopePlayer::AimStep(game::CameraRig& rig)
{
    if (m_Frame - m_LastShotFrame < kAfterShotFrames) {
        m_Game.Step();
        return;
    }
    game::TargetableEntity* target = PickTarget(rig);
    if (target == nullptr) {
        m_TargetId = -1;
        m_Game.Step();
        return;
    }
    if (target->EntityId() != m_TargetId) {
        m_TargetId = target->EntityId();
        m_AimFrames = 0;
        m_OnTargetFrames = 0;
        m_LastWanted.reset();
    }
    const int turn = m_ShotsAt[m_TargetId] + m_AimFrames / kTryPartFrames;
    // Another part: no lead from the jump between the two.
    if (turn != m_Turn) m_LastWanted.reset();
    m_Turn = turn;
    const std::optional<eng::Vec3> point = AimPoint(*target, turn);
    std::optional<glm::vec2> look = point ? WantedLook(rig, *point) : std::nullopt;
    if (!look) {
        GiveUp(*target, rig, "no collider a shot can meet");
        m_Game.Step();
        return;
    }
    // A moving target: aim ahead by the frames the view lags behind the wanted look.
    glm::vec2 wanted = *look;
    if (m_LastWanted) {
        const float share = std::clamp(rig.GunDragLerp(), 0.01f, 1.0f);
        wanted += (*look - *m_LastWanted) * ((1.0f - share) / share);
    }
    m_LastWanted = *look;

    if (!m_Pressed) {
        m_Game.Press(m_Finger);
        m_Pressed = true;
        return;
    }

    // Is the crosshair on it, with no hostage anywhere along the shot? Scenery does not stop a shot,
    // so the first target the cast meets is the one the shot takes: the wanted one, the vehicle it
    // rides (its fall takes the rider along), or another live counted target as good as it.
    game::TargetableEntity* onTarget = nullptr;
    bool hostageInLine = false;
    const game::DataPlayer* player = game::GetDataManager<game::DataPlayer>();
    bool first = true;
    for (const eng::RaycastHit& hit : player != nullptr ? player->RaycastHitArray() : std::vector<eng::RaycastHit>{}) {
        const eng::Collider* collider = hit.GetCollider();
        if (collider == nullptr || !game::CameraRig::IsShootLayer(collider->gameObject().Layer())) continue;
        game::TargetableEntity* met = game::LevelControl::GetTargetFromCollider(collider);
        if (met == nullptr || met->IsDead()) continue;
        const game::TargetInfo* info = met->GetTargetInfo();
        const bool hostage = info != nullptr && info->IsHumanTarget() && !info->IsPassTarget();
        if (hostage && !m_AimAtHostages) hostageInLine = true;
        if (first && (met == target || RidesOn(*target, *met) || IsCountedAndAlive(met))) onTarget = met;
        if (first && hostage && m_AimAtHostages) onTarget = met;
        // A drum, box or machine left standing in the line is shot out of the way once the wanted
        // target's parts have been tried round it.
        if (first && onTarget == nullptr && (info == nullptr || !info->IsHumanTarget()) &&
            m_AimFrames >= 2 * kTryPartFrames)
            onTarget = met;
        first = false;
    }
    if (onTarget != nullptr && onTarget->EntityId() != m_RestingOn) m_OnTargetFrames = 0;
    m_RestingOn = onTarget != nullptr ? onTarget->EntityId() : -1;
    m_OnTargetFrames = onTarget != nullptr && !hostageInLine ? m_OnTargetFrames + 1 : 0;
    if (m_OnTargetFrames >= kRestFrames && m_HoldFire) {
        m_Game.Step();
        return;
    }
    if (m_OnTargetFrames >= kRestFrames) {
        ++m_ShotsAt[m_RestingOn];
        ++m_Report.shots;
        m_Report.aimedAt.push_back(m_RestingOn);
        if (m_OnShot) m_OnShot(m_RestingOn);
        m_LastShotFrame = m_Frame;
        m_AimFrames = 0;
        Lift();
        return;
    }
    if (++m_AimFrames > kGiveUpFrames) {
        GiveUp(*target, rig, hostageInLine ? "a hostage in the line" : "never under the crosshair");
        m_Game.Step();
        return;
    }

    // The drag that takes the rig's look to the wanted one this frame.
    const eng::Time& time = eng::GetTime();
    const float scale = time.TimeScale > 0.0f ? time.TimeScale : 1.0f;
    const float smooth = time.SmoothDeltaTime > 0.0f ? time.SmoothDeltaTime : TestGame::kFrame * scale;
    const float perPixel = eng::Input::kLookAxisPerPixel * rig.GetLookSpeed() * smooth / scale;
    if (perPixel <= 0.0f) {
        m_Game.Step();
        return;
    }
    glm::vec2 move{YawGap(wanted.x, rig.Yaw()) / perPixel, -(wanted.y - rig.Pitch()) / perPixel};
    move = glm::clamp(move, glm::vec2(-kMaxMove), glm::vec2(kMaxMove));
    if (glm::length(move) < 1e-3f) {
        m_Game.Step();
        return;
    }
    m_Game.Move(m_Finger, m_Finger + move);
    m_Finger += move;
}

}  // namespace test
