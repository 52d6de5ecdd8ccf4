/*
 * Opens an SDL window with a GL 3.3 core context and takes each frame from an off-screen frame
 * buffer to that window. Opening builds the window, the context and then the drawing objects, and
 * the destructor frees the GL side before the context and window. In a frame, Prepare sizes the
 * buffer and hands it to the renderer, drawing fills it, and Present copies it out; screenshots
 * read the same buffer. A frame buffer id of 0 means there is no frame, and the drawing,
 * presenting and reading steps stop early on it.
 */
#include "platform/desktop/DesktopPlatform.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <dlfcn.h>
#include <link.h>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/SdlInput.h"
#include "platform/desktop/TextureCache.h"
#include "platform/desktop/UIDrawer.h"
#include "platform/engine/Engine.h"
#include "platform/framework/base/Log.h"

namespace desk {

namespace {

// A null name, SDL's answer when no video driver is running, counts as not headless.
bool IsHeadlessDriver(const char* driver)
{
    return driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// The GL driver (Mesa's EGL or GLX front and its DRI or Gallium back end, with the LLVM it
// compiles shaders with) stays loaded to the end of the process once a context has loaded it.
// Unloaded with the last window, what it keeps allocated would no longer carry its library's name,
// and the leak check could not tell it from ours.
void KeepGlDriverLoaded()
{
    std::vector<std::string> loaded;
    // The names are copied first and the libraries reopened after the walk, so dlopen never runs
    // inside the callback while the loader's list is being iterated.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            if (info->dlpi_name != nullptr && *info->dlpi_name != '\0')
                static_cast<std::vector<std::string>*>(out)->emplace_back(info->dlpi_name);
            // A non-zero result would end the walk at this library.
            return 0;
        },
        &loaded);
    for (const std::string& name : loaded) {
        // These are matched anywhere in the path, so "/usr/lib/dri/swrast_dri.so" is caught by
        // "_dri.so". "libGL.so" keeps its suffix so that "libGLU.so" does not match.
        for (const std::string_view driver :
             {"libEGL", "libGLX", "libGL.so", "_dri.so", "libgallium", "libglapi", "libLLVM"}) {
            if (name.find(driver) == std::string::npos) continue;
            // Never closed: the handle only marks the library as not to be unloaded.
            dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            break;
        }
    }
}

}  // namespace

bool DesktopPlatform::HasDisplay(std::string& reason)
{
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // A variable that is set but empty counts as not asked. With SDL_VIDEODRIVER=offscreen the
    // answer is true although the driver is headless.
    const bool askedFor = asked != nullptr && *asked != '\0';
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        reason = std::string("no video: ") + SDL_GetError();
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool display = askedFor || !IsHeadlessDriver(driver);
    if (!display) reason = std::string("no display (SDL fell back to its ") + (driver ? driver : "?") + " driver)";
    // SDL counts the starts of a subsystem, so this only undoes the start above and leaves the
    // video of an open window running.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return display;
}

// SDL reads the hint when video starts, so this has to come before Open. An SDL_VIDEODRIVER in the
// environment takes precedence over it.
void DesktopPlatform::UseOffscreenDriver() { SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen"); }

std::unique_ptr<DesktopPlatform> DesktopPlatform::Open(const WindowOptions& options, std::string& reason)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        reason = std::string("no video: ") + SDL_GetError();
        return nullptr;
    }
    // From here each early return runs the destructor, which undoes whatever exists so far and the
    // video start. The failed start above returns before there is an object, so it is not undone.
    std::unique_ptr<DesktopPlatform> p(new DesktopPlatform());
    // SDL applies these attributes when the window and context are created, so they are set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.Hidden) flags |= SDL_WINDOW_HIDDEN;
    p->m_Window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.Size.x, options.Size.y, flags);
    if (p->m_Window == nullptr) {
        reason = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    p->m_Context = SDL_GL_CreateContext(p->m_Window);
    if (p->m_Context == nullptr) {
        reason = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    KeepGlDriverLoaded();
    // The version is ten times the major number plus the minor: 3.3 gives 33, 4.6 gives 46. It is
    // asked of the current context, which SDL_GL_CreateContext has just set.
    if (epoxy_gl_version() < 33) {
        reason = "OpenGL " + std::to_string(epoxy_gl_version()) + " is below 3.3";
        return nullptr;
    }
    SDL_GL_SetSwapInterval(options.Vsync ? 1 : 0);
    fw::Log::Info("window {}x{} on {}, {} ({})", options.Size.x, options.Size.y, SDL_GetCurrentVideoDriver(),
                  reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                  reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    p->m_Input = std::make_unique<SdlInput>();
    // The cache comes before the renderer and the interface drawer, which are both constructed
    // with a reference to it.
    p->m_Textures = std::make_unique<TextureCache>(options.AssetRoot);
    p->m_Renderer = std::make_unique<GlRenderer>(*p->m_Textures);
    p->m_UIDrawer = std::make_unique<UIDrawer>(*p->m_Textures);
    return p;
}

DesktopPlatform::~DesktopPlatform()
{
    if (m_Context != nullptr) {
        // GL deletes act on the current context, and another one may have been made current since.
        SDL_GL_MakeCurrent(m_Window, m_Context);
        // GL objects go while their context is still there.
        m_UIDrawer.reset();
        m_Renderer.reset();
        // After the two objects that were built on the cache.
        m_Textures.reset();
        FreeFrameBuffer();
        SDL_GL_DeleteContext(m_Context);
    }
    if (m_Window != nullptr) SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 DesktopPlatform::WindowSize() const
{
    glm::ivec2 s{0, 0};
    SDL_GetWindowSize(m_Window, &s.x, &s.y);
    return s;
}

glm::ivec2 DesktopPlatform::DrawableSize() const
{
    glm::ivec2 s{0, 0};
    if (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_MINIMIZED) return s;
    SDL_GL_GetDrawableSize(m_Window, &s.x, &s.y);
    return s;
}

void DesktopPlatform::SetWindowSize(glm::ivec2 size) { SDL_SetWindowSize(m_Window, size.x, size.y); }

// An unchanged size keeps the existing buffer. Otherwise the old one is freed first, so a false
// result always leaves id 0 and size 0 x 0.
bool DesktopPlatform::EnsureFrameBuffer(glm::ivec2 size)
{
    if (size == m_FboSize && m_Fbo != 0) return true;
    FreeFrameBuffer();
    if (size.x <= 0 || size.y <= 0) return false;
    glGenFramebuffers(1, &m_Fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Fbo);
    glGenRenderbuffers(1, &m_Color);
    glBindRenderbuffer(GL_RENDERBUFFER, m_Color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_Color);
    glGenRenderbuffers(1, &m_DepthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, m_DepthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_DepthStencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        fw::Log::Error("the {}x{} frame buffer is incomplete", size.x, size.y);
        FreeFrameBuffer();
        return false;
    }
    m_FboSize = size;
    return true;
}

void DesktopPlatform::FreeFrameBuffer()
{
    if (m_Fbo) glDeleteFramebuffers(1, &m_Fbo);
    if (m_Color) glDeleteRenderbuffers(1, &m_Color);
    if (m_DepthStencil) glDeleteRenderbuffers(1, &m_DepthStencil);
    // Zeroed ids make a second call harmless and force the next EnsureFrameBuffer to build anew.
    m_Fbo = m_Color = m_DepthStencil = 0;
    m_FboSize = {0, 0};
}

void DesktopPlatform::Attach(eng::Engine& engine)
{
    engine.Render().SetBackend(m_Renderer.get());
    // The interface is looked up at each call, so it may be set or changed after attaching; with
    // none set, nothing is drawn.
    m_Renderer->SetCameraBackdrop([this](std::uint64_t camera, glm::ivec4 viewport) {
        if (m_Interface != nullptr) m_UIDrawer->DrawForCamera(*m_Interface, camera, viewport);
    });
}

void DesktopPlatform::Detach(eng::Engine& engine)
{
    // A back end that someone else has installed meanwhile stays in place.
    if (&engine.Render().Backend() == m_Renderer.get()) engine.Render().SetBackend(nullptr);
}

bool DesktopPlatform::Prepare(eng::Engine& engine)
{
    const glm::ivec2 size = DrawableSize();
    const bool ok = EnsureFrameBuffer(size);
    // Without a frame buffer the renderer gets id 0 and an empty size, while the engine keeps its
    // former screen size.
    m_Renderer->SetScreen(m_Fbo, ok ? size : glm::ivec2(0));
    if (ok) engine.Render().SetScreenSize(size.x, size.y);
    return ok;
}

void DesktopPlatform::DrawInterface(ui::UIRoot& ui)
{
    // Remembered even when there is no frame buffer, so later camera passes draw this interface.
    m_Interface = &ui;
    if (m_Fbo == 0) return;
    m_UIDrawer->Draw(ui, m_Fbo, m_FboSize);
}

void DesktopPlatform::Render(eng::Engine& engine, ui::UIRoot& ui)
{
    if (!Prepare(engine)) return;
    m_Renderer->BeginFrame();
    DrawInterface(ui);
    m_Renderer->EndFrame();
}

void DesktopPlatform::Present()
{
    const glm::ivec2 size = DrawableSize();
    // After a resize the picture no longer fits the window, so nothing is copied or swapped until
    // Prepare has rebuilt the buffer and a frame is drawn at the new size.
    if (m_Fbo == 0 || size != m_FboSize) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Puts reading and drawing back on the frame buffer after the split binding above.
    glBindFramebuffer(GL_FRAMEBUFFER, m_Fbo);
    SDL_GL_SwapWindow(m_Window);
}

std::vector<std::uint8_t> DesktopPlatform::ReadPixels() const
{
    if (m_Fbo == 0) return {};
    const glm::ivec2 s = m_FboSize;
    // Four bytes a pixel: a frame 540 wide has rows of 2160 bytes.
    const auto row = static_cast<size_t>(s.x) * 4;
    std::vector<std::uint8_t> up(row * static_cast<size_t>(s.y));
    glBindFramebuffer(GL_FRAMEBUFFER, m_Fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, s.x, s.y, GL_RGBA, GL_UNSIGNED_BYTE, up.data());
    // GL counts rows from the bottom; pictures from the top.
    std::vector<std::uint8_t> down(up.size());
    // With 960 rows, picture row 0 comes from GL row 959 and row 959 from GL row 0.
    for (int y = 0; y < s.y; ++y)
        std::memcpy(&down[static_cast<size_t>(y) * row], &up[static_cast<size_t>(s.y - 1 - y) * row], row);
    return down;
}

bool DesktopPlatform::SaveScreenshot(const std::filesystem::path& file) const
{
    const std::vector<std::uint8_t> pixels = ReadPixels();
    if (pixels.empty()) {
        fw::Log::Error("no frame to write to {}", file.string());
        return false;
    }
    if (stbi_write_png(file.string().c_str(), m_FboSize.x, m_FboSize.y, 4, pixels.data(), m_FboSize.x * 4) == 0) {
        fw::Log::Error("cannot write the screenshot {}", file.string());
        return false;
    }
    return true;
}

}  // namespace desk
