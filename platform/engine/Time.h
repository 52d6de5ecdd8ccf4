#pragma once

namespace eng {

// The time readings of the current frame; the engine writes them at the start of each frame.
struct Time {
    float deltaTime = 0.0f;          // real dt x timeScale
    float unscaledDeltaTime = 0.0f;  // real dt
    float smoothDeltaTime = 0.0f;    // deltaTime smoothed over recent frames
    float timeScale = 1.0f;          // game speed, never below 0
    float fixedDeltaTime = 0.02f;    // step of the fixed updates, in game time
    double time = 0.0;               // scaled game clock since start
    double unscaledTime = 0.0;       // real time since start of the first frame
    double realtimeSinceStartup = 0.0;
    long frameCount = 0;             // frames begun so far; 1 during the first frame
    bool inFixedStep = false;
};

}  // namespace eng
