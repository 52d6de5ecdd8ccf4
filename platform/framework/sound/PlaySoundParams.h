#pragma once

namespace fw {

// How one sound is played. Every field has the default a caller gets when it leaves it alone.
struct PlaySoundParams {
    float Time = 0.0f;              // start offset into the clip, seconds
    bool MuteInSoundGroup = false;  // muted on its own, whatever the group says
    bool Loop = false;
    int Priority = 0;                 // a higher value is harder to replace when a group is full
    float VolumeInSoundGroup = 1.0f;  // 0..1, multiplied by the group's volume
    float FadeInSeconds = 0.0f;       // 0 starts at full volume
    float Pitch = 1.0f;
    float PanStereo = 0.0f;     // -1 left .. 1 right
    float SpatialBlend = 0.0f;  // 0 flat, 1 fully positional
    float MaxDistance = 100.0f;
    float DopplerLevel = 1.0f;
};

}  // namespace fw
