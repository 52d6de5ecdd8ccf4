/*
 * Poses a node tree from one clip. SetClip finds the node of each channel, Play rewinds and poses
 * the first frame, and Step moves the time on through Advance, which samples the channels and
 * writes local transforms.
 */
#include "platform/engine/ClipPlayer.h"

#include <cmath>

#include "platform/engine/Engine.h"

namespace eng {

ClipPlayer::ClipPlayer(GameObject& owner, std::shared_ptr<const AnimationClip> clip) : Behaviour(owner)
{
    owner.engine().Animation().Add(*this);
    SetClip(std::move(clip));
}

ClipPlayer::~ClipPlayer() { gameObject().engine().Animation().Remove(*this); }

void ClipPlayer::SetClip(std::shared_ptr<const AnimationClip> clip)
{
    m_Clip = std::move(clip);
    m_Targets.clear();
    m_Playing = false;
    m_Time = 0.0f;
    if (!m_Clip) return;
    // Adds an entry even for a node that is not found, because Advance pairs targets with channels
    // by index.
    for (const ClipChannel& ch : m_Clip->Channels) {
        Transform* t = transform().Find(ch.NodePath);
        m_Targets.emplace_back(t ? &t->gameObject() : nullptr);
    }
}

void ClipPlayer::Play()
{
    m_Playing = m_Clip != nullptr;
    m_Time = 0.0f;
    Advance(0.0f);
}

void ClipPlayer::Stop() { m_Playing = false; }

void ClipPlayer::Step(const eng::Time& time)
{
    if (m_Playing && IsActiveAndEnabled()) Advance(time.DeltaTime);
}

void ClipPlayer::Advance(float dt)
{
    if (!m_Playing || !m_Clip) return;
    m_Time += dt;
    const float length = m_Clip->Length;
    float t = m_Time;
    // m_Time keeps growing while looping: at 5 seconds a 2 second clip shows second 1. A clip of
    // no length goes to the other branch, as fmod by zero gives NaN.
    if (m_Loop && length > 0.0f) {
        t = std::fmod(m_Time, length);
    } else if (m_Time >= length) {
        t = length;
        m_Playing = false;  // the last frame is posed, then it stops
    }
    for (std::size_t c = 0; c < m_Clip->Channels.size(); ++c) {
        GameObject* go = m_Targets[c].Get();
        if (!go) continue;
        const ClipChannel& ch = m_Clip->Channels[c];
        const Vec4 v = ch.Sample(t);
        switch (ch.Target) {
        case ChannelTarget::Translation: go->transform().SetLocalPosition(Vec3(v)); break;
        // Quat takes w first; normalizing keeps a blended sample a pure rotation.
        case ChannelTarget::Rotation: go->transform().SetLocalRotation(glm::normalize(Quat(v.w, v.x, v.y, v.z))); break;
        case ChannelTarget::Scale: go->transform().SetLocalScale(Vec3(v)); break;
        }
    }
}

}  // namespace eng
