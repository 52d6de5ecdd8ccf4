#pragma once

namespace eng {

// The time readings of the current frame; the engine writes them at the start of each frame.
struct Time {
    float DeltaTime = 0.0f;          // real dt x TimeScale
    float UnscaledDeltaTime = 0.0f;  // real dt
    float SmoothDeltaTime = 0.0f;    // DeltaTime smoothed over recent frames
    float TimeScale = 1.0f;          // game speed, never below 0
    float FixedDeltaTime = 0.02f;    // step of the fixed updates, in game time
    double GameTime = 0.0;           // scaled game clock since start
    double UnscaledTime = 0.0;       // real time since start of the first frame
    double RealtimeSinceStartup = 0.0;
    long FrameCount = 0;  // frames begun so far; 1 during the first frame
    bool InFixedStep = false;
};

}  // namespace eng
