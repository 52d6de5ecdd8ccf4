// The whole game in a window: SDL's own events reach the interface and the game's pause and quit.
#include <filesystem>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "app/DesktopSession.h"
#include "platform/desktop/SdlInput.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"
#include "tests/desktop/DesktopFixture.h"
#include "tests/support/TestGame.h"

namespace {

// Drives a DesktopSession over a real window and a whole TestGame, with input pushed as SDL events
// onto the same queue the platform fills. The helpers only queue an event. Nothing reaches the
// interface, the input state or the pause logic until the next session frame, so each test pushes,
// runs frames and then looks. Events pushed before one frame are handled together in it, in order.
// Mouse positions are in window points with y down, while drawn frames and the interface count y
// up.
class Session : public test::DesktopTest {
protected:
    void SetUp() override
    {
        // Set before the base SetUp so that the window opens at this size; the coordinates in the
        // tests below rely on 540 by 960.
        m_Size = {540, 960};
        test::DesktopTest::SetUp();
        // SDL's queue belongs to the process, so events left over from opening the window or from
        // an earlier test would otherwise arrive in the first frame.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        game = std::make_unique<test::TestGame>();
        session = std::make_unique<DesktopSession>(game->App(), *m_Platform);
    }
    void TearDown() override
    {
        // The session was built on the game's App and the platform, so it goes first, then the
        // game, and the base's platform last.
        session.reset();
        game.reset();
        test::DesktopTest::TearDown();
    }
    void Frames(int n)
    {
        // Drops Frame's result, which turns false on quit; a test that cares about it calls Frame
        // itself.
        for (int i = 0; i < n; ++i) session->Frame(1.0f / 60.0f);
    }
    Uint32 WindowId() const { return SDL_GetWindowID(m_Platform->Window()); }
    void Mouse(Uint32 type, int x, int y)
    {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = WindowId();
            e.motion.x = x;
            e.motion.y = y;
            // Motion is always sent as a drag with the left button down. The relative fields stay
            // zero, so a movement can only be worked out from successive positions.
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.windowID = WindowId();
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    void Window(Uint8 event)
    {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = WindowId();
        e.window.event = event;
        SDL_PushEvent(&e);
    }
    void Typed(const char* utf8)
    {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = WindowId();
        // The event's text is a small fixed array; a longer string is cut to fit and still ends in
        // a null.
        SDL_strlcpy(e.text.text, utf8, sizeof(e.text.text));
        SDL_PushEvent(&e);
    }
    void Key(SDL_Keycode key)
    {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = WindowId();
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
    // A button on top of everything the game shows, centred at a point of the reference frame.
    int& AddButton(glm::vec2 referenceCentre)
    {
        ui::Node& layer = game->App().UIRoot().RootNode().AddChild("test layer");
        layer.Transform().StretchToParent();
        auto& canvas = layer.AddComponent<ui::Canvas>();
        canvas.SetOverrideSorting(true);
        canvas.SetSortingOrder(2000000);  // over the splash and the loading covers
        ui::Node& node = layer.AddChild("button");
        // Both anchors at the bottom left make the position an offset from that corner. At scale
        // 0.5 a centre of (300, 1500) covers window x 100 to 200 and y 725 to 775, counted up.
        node.Transform().SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        node.Transform().SetAnchoredPosition(referenceCentre);
        node.Transform().SetSizeDelta({200.0f, 100.0f});
        node.AddComponent<ui::Image>().SetColor({1.0f, 0.0f, 0.0f, 1.0f});
        node.AddComponent<ui::Button>().OnClick().AddListener([this] { ++clicks; });
        return clicks;
    }

    std::unique_ptr<test::TestGame> game;
    std::unique_ptr<DesktopSession> session;
    int clicks = 0;
};

TEST_F(Session, TheDrawableIsTheInterfacesScreen)
{
    EXPECT_EQ(game->App().UIRoot().ScreenSize(), glm::vec2(540.0f, 960.0f));
    // 540 by 960 at half scale is a reference frame of 1080 by 1920.
    EXPECT_FLOAT_EQ(game->App().UIRoot().ScaleFactor(), 0.5f);
    m_Platform->SetWindowSize({600, 800});
    Frames(1);
    EXPECT_EQ(game->App().UIRoot().ScreenSize(), glm::vec2(600.0f, 800.0f));
}

TEST_F(Session, MouseEventsAtADrawnButtonClickIt)
{
    AddButton({300.0f, 1500.0f});
    Frames(2);
    // The button is drawn where the window's points say: half the reference, y down from the top.
    const test::Frame f = Read();
    EXPECT_TRUE(f.Near(150, 750, {255, 0, 0}));
    Mouse(SDL_MOUSEBUTTONDOWN, 150, 960 - 750);
    Frames(1);
    EXPECT_TRUE(m_Platform->Input().TouchHeld());
    // Released two points from the press, still inside the button: a small slip remains a click.
    Mouse(SDL_MOUSEBUTTONUP, 152, 960 - 752);
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Session, PressMoveOutAndReleaseClicksNothing)
{
    AddButton({300.0f, 1500.0f});
    Frames(2);
    Mouse(SDL_MOUSEBUTTONDOWN, 150, 210);
    Frames(1);
    // In the reference frame this is (800, 720), well outside the button's 200 to 400 by 1450 to
    // 1550.
    Mouse(SDL_MOUSEMOTION, 400, 600);
    Frames(1);
    Mouse(SDL_MOUSEBUTTONUP, 400, 600);
    Frames(1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Session, HeldMotionFeedsTheLookAxes)
{
    Frames(2);
    // All three events fall in one frame, so the motions must add up: x from 100 to 130 gives 30,
    // y from 100 to 90 gives 10.
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    Mouse(SDL_MOUSEMOTION, 110, 100);
    Mouse(SDL_MOUSEMOTION, 130, 90);
    Frames(1);
    const glm::vec2 axes = game->App().Engine().GetInput().LookAxes();
    EXPECT_FLOAT_EQ(axes.x, 30.0f * eng::Input::kLookAxisPerPixel);
    EXPECT_FLOAT_EQ(axes.y, 10.0f * eng::Input::kLookAxisPerPixel);  // y up: the mouse went up
    // A frame without motion reads zero; the axes don't carry over.
    Frames(1);
    EXPECT_EQ(game->App().Engine().GetInput().LookAxes(), glm::vec2(0.0f));
}

TEST_F(Session, ClosingTheWindowQuitsAndSaves)
{
    Frames(30);
    const auto settings = game->DataDir() / "settings.json";
    // Removed first, so that finding it afterwards proves the quit wrote it.
    std::filesystem::remove(settings);
    Window(SDL_WINDOWEVENT_CLOSE);
    EXPECT_FALSE(session->Frame(1.0f / 60.0f));
    EXPECT_TRUE(std::filesystem::exists(settings));
}

TEST_F(Session, FocusLossPausesSavesAndStopsTheClockUntilFocusReturns)
{
    AddButton({300.0f, 1500.0f});
    Frames(30);
    const auto settings = game->DataDir() / "settings.json";
    std::filesystem::remove(settings);
    // A touch held when focus goes is cancelled: its release later clicks nothing.
    Mouse(SDL_MOUSEBUTTONDOWN, 150, 210);
    Frames(1);
    const double clock = game->App().Engine().GetTime().UnscaledTime;
    const long frames = game->App().Engine().GetTime().FrameCount;
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Frames(1);
    EXPECT_TRUE(session->Paused());
    EXPECT_FALSE(m_Platform->Input().TouchHeld());
    EXPECT_TRUE(std::filesystem::exists(settings));
    // Ten long frames while paused must leave both the frame count and the clock exactly as they
    // were.
    for (int i = 0; i < 10; ++i) session->Frame(1.0f);
    EXPECT_EQ(game->App().Engine().GetTime().FrameCount, frames);
    EXPECT_EQ(game->App().Engine().GetTime().UnscaledTime, clock);
    // Queued ahead of the focus event, so the late release and the return of focus are handled in
    // the same frame.
    Mouse(SDL_MOUSEBUTTONUP, 150, 210);
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    session->Frame(5.0f);  // the time away is not a frame
    EXPECT_FALSE(session->Paused());
    EXPECT_FLOAT_EQ(game->App().Engine().GetTime().UnscaledDeltaTime, 1.0f / 60.0f);
    Frames(1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Session, TypedTextAndEditKeysReachTheFocusedField)
{
    ui::Node& node = game->App().UIRoot().RootNode().AddChild("field");
    auto& field = node.AddComponent<ui::InputField>();
    Frames(1);
    // Nobody edits: typing goes nowhere and SDL's text input stays off.
    Key(SDLK_BACKSPACE);
    Frames(1);
    EXPECT_FALSE(SDL_IsTextInputActive());
    field.ActivateInputField();
    Frames(1);
    EXPECT_TRUE(SDL_IsTextInputActive());
    Typed("ab");
    Typed("\xc3\xa9");  // one character of two bytes
    Key(SDLK_LEFT);
    // The caret steps back over the whole two-byte character, so this deletes the "b" of
    // "ab\xc3\xa9" and leaves the accented letter intact.
    Key(SDLK_BACKSPACE);
    Key(SDLK_F1);  // no editing meaning
    Frames(1);
    EXPECT_EQ(field.GetText(), "a\xc3\xa9");
    // Return submits, which ends the editing and switches SDL's text input off again.
    Key(SDLK_RETURN);
    Frames(2);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_FALSE(SDL_IsTextInputActive());
}

// The key mapping is static and needs no window, hence no fixture. Letters and space map to
// nothing, as they arrive as typed text instead.
TEST(SessionKeys, EditingKeysAndOthers)
{
    const std::pair<int, std::optional<ui::EditKey>> cases[] = {
        {SDLK_BACKSPACE, ui::EditKey::Backspace},
        {SDLK_DELETE, ui::EditKey::Delete},
        {SDLK_HOME, ui::EditKey::Home},
        {SDLK_END, ui::EditKey::End},
        {SDLK_KP_ENTER, ui::EditKey::Submit},
        {SDLK_ESCAPE, ui::EditKey::Cancel},
        {SDLK_a, std::nullopt},
        {SDLK_SPACE, std::nullopt},
    };
    for (const auto& [key, want] : cases) EXPECT_EQ(DesktopSession::EditKeyOf(key), want) << key;
}

}  // namespace
