#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

struct SDL_Window;

namespace eng {
class Engine;
}
namespace ui {
class UIRoot;
}

namespace desk {

class GlRenderer;
class SdlInput;
class TextureCache;
class UIDrawer;

struct WindowOptions {
    glm::ivec2 Size{540, 960};  // window size in screen points; portrait by default
    bool Hidden = false;        // tests and screenshots draw without showing a window
    bool Vsync = true;
    std::filesystem::path AssetRoot;
    std::string Title = "longshot";
};

// The window and its GL 3.3 core context, with the renderer, the interface drawer and the input
// on it. Main thread only.
//
// Every frame is drawn into the platform's own frame buffer (RGBA8, depth 24 + stencil 8), then
// copied to the window: the default frame buffer of some drivers has no stencil, and screenshots
// read this one. The drawable size (pixels, larger than the window on high-DPI screens) is the
// frame buffer's size; a 0 x 0 drawable (minimised) draws nothing.
class DesktopPlatform {
public:
    // A display is there when SDL's video starts on a driver other than its offscreen or dummy
    // one, unless SDL_VIDEODRIVER asked for that driver. Otherwise false, with the reason.
    static bool HasDisplay(std::string& reason);
    // Renders without a display (software GL on the offscreen driver), for screenshots and tests.
    static void UseOffscreenDriver();
    // The window, or null with the reason (no video, no GL 3.3 core context).
    static std::unique_ptr<DesktopPlatform> Open(const WindowOptions& options, std::string& reason);

    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;
    ~DesktopPlatform();

    glm::ivec2 WindowSize() const;
    glm::ivec2 DrawableSize() const;
    void SetWindowSize(glm::ivec2 size);
    SDL_Window* Window() const { return m_Window; }

    SdlInput& Input() { return *m_Input; }
    TextureCache& Textures() { return *m_Textures; }
    GlRenderer& Renderer() { return *m_Renderer; }
    UIDrawer& UI() { return *m_UIDrawer; }

    // The renderer becomes the engine's back end, drawing into the frame buffer.
    void Attach(eng::Engine& engine);
    void Detach(eng::Engine& engine);
    // Before each engine frame: the frame buffer at the drawable size, which is the engine's screen.
    bool Prepare(eng::Engine& engine);
    // The interface whose camera canvases the cameras draw in their passes.
    void SetInterface(ui::UIRoot* ui) { m_Interface = ui; }
    // The interface over the cameras' picture (the engine's render stage calls it). Its canvases
    // that draw with a camera go into that camera's pass instead.
    void DrawInterface(ui::UIRoot& ui);
    // A picture of the interface alone, outside an engine frame (the frame cleared to black).
    void Render(eng::Engine& engine, ui::UIRoot& ui);
    // The frame buffer onto the window.
    void Present();
    // The last frame, RGBA, rows from the top; empty for a 0 x 0 drawable.
    std::vector<std::uint8_t> ReadPixels() const;
    bool SaveScreenshot(const std::filesystem::path& file) const;

private:
    DesktopPlatform() = default;
    bool EnsureFrameBuffer(glm::ivec2 size);
    void FreeFrameBuffer();

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    unsigned m_Fbo = 0;
    unsigned m_Color = 0;
    unsigned m_DepthStencil = 0;
    glm::ivec2 m_FboSize{0, 0};
    std::unique_ptr<SdlInput> m_Input;
    std::unique_ptr<TextureCache> m_Textures;
    std::unique_ptr<GlRenderer> m_Renderer;
    std::unique_ptr<UIDrawer> m_UIDrawer;
    ui::UIRoot* m_Interface = nullptr;  // the one last drawn, for the cameras' canvases
};

}  // namespace desk
