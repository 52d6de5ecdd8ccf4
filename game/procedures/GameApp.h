#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/procedures/BuiltinDataComponent.h"

namespace eng {
class Engine;
}
namespace fw {
class AudioOutput;
class FrameworkHost;
}  // namespace fw
namespace tween {
class TweenManager;
}
namespace ui {
class UIRoot;
}

namespace game {

class GameManager;
class ProcedureMenu;

// How the game is started: where assets and saved data live, and the resource mode.
struct LaunchOptions {
    std::filesystem::path AssetRoot = BuiltinDataComponent::SourceAssetRoot();
    std::filesystem::path DataDir;        // required; tests pass a temporary one
    std::string ResourceMode = "editor";  // editor | package | updatable
    bool Debug = false;                   // shows the debug form
    // A level to start as soon as the menu is up, as the battle button would after the debug
    // form set it as the current level (a test and debugging aid).
    std::optional<int> StartLevel;
    // Where the sounds are heard; empty: the null output, which plays nothing (headless, tests).
    std::function<std::unique_ptr<fw::AudioOutput>()> AudioOutput;
};

// The start scene: the engine, the framework's components, the hub object with the game's
// components, and the procedures. Ticking it runs one frame.
class GameApp {
public:
    explicit GameApp(LaunchOptions options);
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;
    ~GameApp();

    void Tick(float realDt);
    // The platform's notices: pause (true) / resume (false), and quit, which also shuts down.
    // A pause ends any touch held on the interface without a click.
    void Pause(bool paused);
    // The window gained or lost the input focus. On a loss the finger on the glass is let go (the
    // window will not report its release) and an edit ends; the interface's widgets hear both.
    void Focus(bool focused);
    void Quit();

    // While the start has not reached the menu: the text of the dialog it is held on, else empty.
    // A run nobody can answer (headless) ends on it.
    std::string HeldStartDialog() const;

    eng::Engine& Engine() { return *m_Engine; }
    ui::UIRoot& UIRoot() { return *m_UIRoot; }
    fw::FrameworkHost& Framework() { return *m_Framework; }
    const LaunchOptions& Options() const { return m_Options; }

private:
    void AddFrameworkComponents();
    void AddGameComponents();
    void AddProcedures();
    void WireFrame();
    // Once the menu is current: the requested level becomes the current one and the battle starts.
    void StartRequestedLevel(ProcedureMenu& menu);
    // The menu's first entry: the start-up dialog is no longer held back and the splash goes.
    void OnMenuReached();
    void RouteTouches();

    LaunchOptions m_Options;
    // The interface outlives the engine's objects and the framework, which hold on to its nodes.
    std::unique_ptr<ui::UIRoot> m_UIRoot;
    std::unique_ptr<eng::Engine> m_Engine;
    std::unique_ptr<fw::FrameworkHost> m_Framework;
    std::unique_ptr<tween::TweenManager> m_Tweens;
    bool m_Quit = false;
    bool m_MenuReached = false;
};

}  // namespace game
