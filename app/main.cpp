// longshot: the game's executable. Boots the engine and the framework and runs frames.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include <SDL2/SDL.h>

#include "app/DesktopSession.h"
#include "game/procedures/GameApp.h"
#include "game/core/GameLog.h"
#include "game/procedures/UpdateDialog.h"
#include "game/services/AdPlaceholderView.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/MixerAudioOutput.h"
#include "platform/engine/Engine.h"

namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;
// The start could not complete (an asset failed, or a dialog held it); 2 is a wrong command line.
constexpr int kExitStartFailed = game::UpdateDialog::EXIT_START_FAILED;

// Ctrl-C or a termination request ends the run like a quit, so the progress is saved.
std::atomic<bool> g_Stop{false};
// Storing a flag is about all a signal handler may do. Both run loops read it between frames, so
// the frame in progress finishes and the ordinary shutdown in main follows.
extern "C" void OnStopSignal(int) { g_Stop = true; }

void PrintHelp()
{
    std::puts(
        "usage: longshot [options]\n"
        "  --headless              run without a window (the default without a display)\n"
        "  --window WxH            the window's size in points (default 540x960)\n"
        "  --frames N              stop after N frames (default: run until quit)\n"
        "  --screenshot FILE       write the last frame as PNG (with --frames N; fixed\n"
        "                          1/60 s frames; drawn offscreen without a display)\n"
        "  --data-dir DIR          where progress and settings are kept\n"
        "                          (default: $XDG_DATA_HOME/longshot or ~/.local/share/longshot)\n"
        "  --resource-mode MODE    editor | package | updatable (default: editor)\n"
        "  --assets DIR            asset root (default: the source tree's assets)\n"
        "  --debug                 turn the debug form on\n"
        "  --level N               start level N once the menu is up (it becomes the\n"
        "                          current level, as the debug form would set it)\n"
        "  --help                  this text\n"
        "  --version               the version");
}

// A variable that is set but empty counts as unset, which avoids a relative path such as
// "longshot" under whatever folder is current. Only when neither variable helps is the current
// folder used.
std::filesystem::path DefaultDataDir()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "longshot";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "longshot";
    return std::filesystem::current_path() / "longshot-data";
}

// Accepts a whole non-negative number or nothing.
std::optional<long> ParseCount(std::string_view text)
{
    try {
        size_t used = 0;
        const long n = std::stol(std::string(text), &used);
        // std::stol stops at the first character it can't read, so the used length must cover the
        // text: "12x" gives 12 with 2 of 3 characters used and is refused.
        if (used != text.size() || n < 0) return std::nullopt;
        return n;
    } catch (...) {
        // std::stol throws on text without a number, the empty string included, and on a value too
        // large for long; both become "no count".
        return std::nullopt;
    }
}

// Splits at the first 'x': "540x960" gives 540 and 960. In "540x960x2" the second part is "960x2",
// which ParseCount refuses.
std::optional<glm::ivec2> ParseSize(std::string_view text)
{
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = ParseCount(text.substr(0, x));
    const auto h = ParseCount(text.substr(x + 1));
    // The limits are checked while the values are still long, so the casts to int below can't lose
    // anything.
    if (!w || !h || *w < 1 || *h < 1 || *w > 16384 || *h > 16384) return std::nullopt;
    return glm::ivec2(static_cast<int>(*w), static_cast<int>(*h));
}

// A headless run: fixed frames, as fast as it can when counted, in real time otherwise. Nobody
// can answer a dialog of a headless run: a start held on one ends the run, and its text is given
// back.
std::string RunHeadless(game::GameApp& app, long frames)
{
    const auto frameTime =
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<float>(kHeadlessFrame));
    // Each deadline is added to the previous one instead of to the current time, so small
    // oversleeps don't pile up; after a slow frame the next sleeps are shorter or skipped.
    auto next = std::chrono::steady_clock::now();
    // A negative count means no limit, while 0 runs no frame at all.
    for (long frame = 0; (frames < 0 || frame < frames) && !app.Engine().QuitRequested() && !g_Stop; ++frame) {
        app.Tick(kHeadlessFrame);
        if (std::string held = app.HeldStartDialog(); !held.empty()) return held;
        if (frames < 0) {
            next += frameTime;
            std::this_thread::sleep_until(next);
        }
    }
    // Reached when the count, a quit or a stop signal ended the loop; with a count of 0 this is
    // the only check made.
    return app.HeldStartDialog();
}

// A windowed run: real time between frames (a long stall counts as a tenth of a second), or fixed
// frames for a screenshot, so it shows the same point on every machine.
void RunWindow(DesktopSession& session, long frames, bool fixedFrames)
{
    auto last = std::chrono::steady_clock::now();
    for (long frame = 0; (frames < 0 || frame < frames) && !g_Stop; ++frame) {
        const auto now = std::chrono::steady_clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        // On the first pass `last` was taken a moment ago, so the measured time would be almost
        // zero; a normal frame is used instead.
        if (fixedFrames || frame == 0) dt = kHeadlessFrame;
        dt = std::min(dt, 0.1f);
        // False means the window was closed or the engine asked to quit.
        if (!session.Frame(dt)) break;
        // A paused (unfocused) window waits for its events without spinning.
        if (session.Paused()) SDL_WaitEventTimeout(nullptr, 100);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    game::LaunchOptions options;
    options.DataDir = DefaultDataDir();
    long frames = -1;
    bool headless = false;
    glm::ivec2 windowSize{540, 960};
    std::optional<std::filesystem::path> screenshot;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the argument after the option and advances `i`, so the loop does not read the
        // value as an option of its own. The next argument is taken whatever it looks like, even
        // with leading dashes. At the end of the line it reports the missing value, and each
        // caller turns the empty result into exit code 2.
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "longshot: %s needs a value\n", argv[i]);
                return std::nullopt;
            }
            return std::string_view(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            return 0;
        } else if (arg == "--version") {
            std::puts("longshot " LONGSHOT_VERSION);
            return 0;
        } else if (arg == "--headless") {
            headless = true;
        } else if (arg == "--window") {
            auto v = value();
            auto size = v ? ParseSize(*v) : std::nullopt;
            if (!size) {
                std::fprintf(stderr, "longshot: --window takes a size like 540x960\n");
                return 2;
            }
            windowSize = *size;
        } else if (arg == "--screenshot") {
            auto v = value();
            if (!v) return 2;
            screenshot = std::filesystem::path(std::string(*v));
        } else if (arg == "--debug") {
            options.Debug = true;
        } else if (arg == "--frames") {
            auto v = value();
            auto n = v ? ParseCount(*v) : std::nullopt;
            if (!n) {
                std::fprintf(stderr, "longshot: --frames takes a count\n");
                return 2;
            }
            frames = *n;
        } else if (arg == "--level") {
            auto v = value();
            auto n = v ? ParseCount(*v) : std::nullopt;
            // ParseCount returns long, which can be wider than int, so the upper limit must hold
            // before the cast below.
            if (!n || *n < 1 || *n > std::numeric_limits<int>::max()) {
                std::fprintf(stderr, "longshot: --level takes a level number from 1\n");
                return 2;
            }
            options.StartLevel = static_cast<int>(*n);
        } else if (arg == "--data-dir") {
            auto v = value();
            if (!v) return 2;
            if (v->empty()) {
                // An empty folder would mean the current one: saves would land wherever the game was started.
                std::fprintf(stderr, "longshot: --data-dir needs a folder\n");
                return 2;
            }
            options.DataDir = std::string(*v);
        } else if (arg == "--assets") {
            auto v = value();
            if (!v) return 2;
            options.AssetRoot = std::string(*v);
        } else if (arg == "--resource-mode") {
            auto v = value();
            if (!v || (*v != "editor" && *v != "package" && *v != "updatable")) {
                std::fprintf(stderr, "longshot: --resource-mode is editor, package or updatable\n");
                return 2;
            }
            options.ResourceMode = std::string(*v);
        } else {
            std::fprintf(stderr, "longshot: unknown option %s (see --help)\n", argv[i]);
            return 2;
        }
    }

    if (screenshot && headless) {
        std::fprintf(stderr, "longshot: --screenshot needs pictures; it cannot go with --headless\n");
        return 2;
    }
    // Installed before the app is built, so a signal during a slow start is remembered and the run
    // loop then ends before its first frame.
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    std::unique_ptr<desk::DesktopPlatform> platform;
    // Holds the reason for having no window, shown in the log below. It starts as the reason for
    // the flag and is replaced by the missing display or the failure to open a window.
    std::string why = "--headless";
    if (!headless) {
        std::string noDisplay;
        const bool display = desk::DesktopPlatform::HasDisplay(noDisplay);
        // The driver and the audio hint must be chosen before Open, since SDL reads them when its
        // subsystems start.
        if (!display && screenshot) {
            // Nobody hears a picture drawn offscreen.
            desk::DesktopPlatform::UseOffscreenDriver();
            SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        }
        if (display || screenshot) {
            desk::WindowOptions window;
            window.Size = windowSize;
            window.Hidden = !display;
            // Screenshot frames have a fixed length, so waiting for the display would only slow
            // the run down.
            window.Vsync = !screenshot;
            window.AssetRoot = options.AssetRoot;
            // A null platform is not yet fatal: without --screenshot the run carries on headless
            // and logs `why`.
            platform = desk::DesktopPlatform::Open(window, why);
        } else {
            why = noDisplay;
        }
    }
    if (screenshot && !platform) {
        game::GameLog::LogError("cannot draw the screenshot: {}", why);
        return 1;
    }
    if (platform) {
        const std::filesystem::path assets = options.AssetRoot;
        // The path is captured by value, so the factory does not depend on the local variable when
        // it is called later.
        options.AudioOutput = [assets] { return std::make_unique<desk::MixerAudioOutput>(assets); };
        game::GameLog::LogInfo("longshot {} starting in a window; data in {}", LONGSHOT_VERSION,
                               options.DataDir.string());
    } else {
        game::GameLog::LogInfo("longshot {} starting headless ({}); data in {}", LONGSHOT_VERSION, why,
                               options.DataDir.string());
    }

    int status = 0;
    {
        // The inner block ends the app's life before the platform is reset and SDL shut down
        // below; the app may still hold the mixer output made by the factory above.
        game::GameApp app(options);
        // On this machine the Android side is simulated: its ads show as placeholders a person
        // can watch or close.
        game::AdPlaceholderView::InstallOnSimulatedSide();
        if (platform) {
            // The session lives only inside this branch, so its destructor detaches the hook and
            // sinks while the app and the platform both still exist, before app.Quit() below.
            DesktopSession session(app, *platform);
            RunWindow(session, frames, screenshot.has_value());
            if (screenshot) {
                // Saved after the loop, when the last frame has been drawn; a failure to write
                // gives exit code 1.
                if (platform->SaveScreenshot(*screenshot))
                    game::GameLog::LogInfo("screenshot {} written", screenshot->string());
                else
                    status = 1;
            }
            // A window closed (or a counted run ended) on the start's dialog is a failed start too.
            if (const std::string held = app.HeldStartDialog(); !held.empty()) {
                game::GameLog::LogError("the start is held on a dialog: {}", held);
                // Replaces a screenshot's failure code too, since a start that never completed is
                // the larger problem.
                status = kExitStartFailed;
            }
        } else if (const std::string held = RunHeadless(app, frames); !held.empty()) {
            game::GameLog::LogError("the start is held on a dialog: {}", held);
            status = kExitStartFailed;
        }
        // The engine's own exit code counts only when nothing above has failed.
        if (status == 0) status = app.Engine().ExitCode();
        app.Quit();
    }
    // The platform goes while SDL is still up; SDL_Quit then closes what is left of the library.
    platform.reset();
    SDL_Quit();
    game::GameLog::LogInfo("longshot stopped");
    return status;
}
