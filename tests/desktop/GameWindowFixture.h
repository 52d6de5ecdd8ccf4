#pragma once
// The booted game in a hidden 540 x 960 window, driven a frame at a time and clicked like a player,
// for the window tests that look at the game as it runs.
#include "longshot/SourceTree.h"
#include <algorithm>
#include <memory>
#include <string>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "app/DesktopSession.h"
#include "game/procedures/ProcedureMenu.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Node.h"
#include "tests/desktop/DesktopFixture.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace test {

class GameWindowTest : public DesktopTest {
protected:
    // Opens the window, boots the game and runs it up to the menu.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenHiddenWindow({540, 960}, LONGSHOT_SOURCE_ASSETS));
        game = std::make_unique<TestGame>();
        session = std::make_unique<DesktopSession>(game->App(), *m_Platform);
        ReadAssetsInUpdate(*game);
        ASSERT_TRUE(FramesUntil([this] { return InProcedure<game::ProcedureMenu>(*game); }));
    }
    void TearDown() override
    {
        session.reset();
        game.reset();
        m_Platform.reset();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) session->Frame(1.0f / 60.0f);
    }
    template <class Pred>
    bool FramesUntil(Pred pred, int most = 600)
    {
        for (int i = 0; i < most && !pred(); ++i) Frames(1);
        return pred();
    }
    // What an object (a game object or an interface node) draws in a box of the frame (x0, y0, x1,
    // y1, clipped to it): the pixels that change when it is hidden for a frame, and how bright they
    // are with it (the mean of each pixel's brightest channel).
    struct Drawn {
        int pixels = 0;
        int brightness = 0;
    };
    template <class Shown>
    Drawn DrawnBy(Shown& object, glm::ivec4 box = {0, 0, 1 << 16, 1 << 16})
    {
        Frames(1);
        const Frame with = Read();
        object.SetActive(false);
        Frames(1);
        const Frame without = Read();
        object.SetActive(true);
        Frames(1);
        box = glm::clamp(box, glm::ivec4(0), glm::ivec4(with.size, with.size));
        Drawn drawn;
        long brightness = 0;
        for (int y = box.y; y < box.w; ++y)
            for (int x = box.x; x < box.z; ++x) {
                const glm::ivec4 p = with.At(x, y), q = without.At(x, y);
                if (!glm::any(glm::greaterThan(glm::abs(glm::ivec3(p) - glm::ivec3(q)), glm::ivec3(12)))) continue;
                ++drawn.pixels;
                brightness += std::max({p.r, p.g, p.b});
            }
        drawn.brightness = drawn.pixels > 0 ? static_cast<int>(brightness / drawn.pixels) : 0;
        return drawn;
    }
    template <class Shown>
    int DrawnIn(Shown& object, glm::ivec4 box = {0, 0, 1 << 16, 1 << 16})
    {
        return DrawnBy(object, box).pixels;
    }
    // A left-button press and release at a window point, a frame each.
    void Click(int x, int y)
    {
        for (Uint32 type : {Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
            SDL_Event e{};
            e.type = type;
            e.button.windowID = SDL_GetWindowID(m_Platform->Window());
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = x;
            e.button.y = y;
            SDL_PushEvent(&e);
            Frames(1);
        }
    }

    std::unique_ptr<TestGame> game;
    std::unique_ptr<DesktopSession> session;
};

}  // namespace test
