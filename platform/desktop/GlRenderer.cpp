/*
 * Draws camera frames and full-screen passes with OpenGL, keeping GPU copies of meshes and render
 * targets keyed by their ids. Between BeginFrame and EndFrame, DrawCamera draws one camera's sky,
 * meshes, projector shadows and particles, while Blit runs a pass from one target to another.
 * Upload and Target make a GPU copy on first use and stamp it with m_Frame, and EndFrame deletes
 * those unused for too long. Shader programs are built on first need and kept. The methods share
 * GL's global state, so the order of binds and state changes matters.
 */
#include "platform/desktop/GlRenderer.h"

#include <algorithm>
#include <cmath>

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include "platform/desktop/TextureCache.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/ParticleEffect.h"
#include "platform/engine/Projector.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/RenderTarget.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Shaders.h"
#include "platform/engine/Transform.h"
#include "platform/framework/base/Log.h"

namespace desk {

namespace sh = eng::shaders;

namespace {

// Queues above this are blended and sorted by distance: 2500 still counts as opaque, 2501 does
// not.
constexpr int kTransparentQueue = 2500;
// Floats per particle vertex: 3 for position, 2 for uv, 4 for colour. The attribute offsets in the
// constructor and the vertices built in DrawParticles must both follow this layout.
constexpr int kParticleFloats = 9;
enum Unit { kMainUnit = 0, kSecondUnit = 1, kBoneUnit = 2 };

std::optional<SurfaceKind> SurfaceOf(std::string_view shader)
{
    if (shader == sh::kLit) return SurfaceKind::Lit;
    if (shader == sh::kUnlit) return SurfaceKind::Unlit;
    if (shader == sh::kLitHighlight) return SurfaceKind::LitHighlight;
    if (shader == sh::kOutlineMask) return SurfaceKind::OutlineMask;
    if (shader == sh::kOutlineFill) return SurfaceKind::OutlineFill;
    if (shader == sh::kShadowSilhouette) return SurfaceKind::Silhouette;
    if (shader == sh::kProjectorShadow) return SurfaceKind::ProjectorShadow;
    return std::nullopt;
}

// Rounds because material properties are floats. Values without a case, such as the 4.0 that
// DrawCamera falls back to, give GL_LEQUAL.
GLenum DepthTest(float zTest)
{
    switch (static_cast<int>(std::lround(zTest))) {
    case 5: return GL_GREATER;
    case 8: return GL_ALWAYS;
    default: return GL_LEQUAL;
    }
}

std::string ObjectPath(const eng::GameObject& go)
{
    std::string path = go.Name();
    for (const eng::Transform* t = go.transform().Parent(); t != nullptr; t = t->Parent())
        path = t->gameObject().Name() + "/" + path;
    return path;
}

// The sun: the light named by the settings (none when it is not there or not enabled), else the
// first directional light.
const eng::Light* FindSun(const eng::CameraFrame& frame)
{
    // A named light that is not found gives no sun at all, not the first directional one, because
    // only an empty name takes the early return.
    const std::string& named = frame.Settings != nullptr ? frame.Settings->Sun : std::string();
    for (const eng::Light* light : frame.Lights) {
        if (light->Kind() != eng::LightKind::Directional) continue;
        if (named.empty()) return light;
        const std::string path = ObjectPath(light->gameObject());
        // Matches the whole path or a tail that starts at a slash: Sun finds World/Sun but not
        // World/MySun.
        if (path == named || (path.size() > named.size() && path.ends_with("/" + named))) return light;
    }
    return nullptr;
}

// glUniform writes to the program in use, so p.Use() must come before this and the two setters
// below.
void SetMat4(GlProgram& p, const char* name, const glm::mat4& m)
{
    glUniformMatrix4fv(p.Uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}
void SetVec3(GlProgram& p, const char* name, const glm::vec3& v)
{
    glUniform3fv(p.Uniform(name), 1, glm::value_ptr(v));
}
void SetVec4(GlProgram& p, const char* name, const glm::vec4& v)
{
    glUniform4fv(p.Uniform(name), 1, glm::value_ptr(v));
}

float FloatOr(const eng::Material& m, std::string_view name, float fallback)
{
    return m.HasProperty(name) ? m.GetFloat(name) : fallback;
}
glm::vec4 ColorOr(const eng::Material& m, std::string_view name, const glm::vec4& fallback)
{
    return m.HasProperty(name) ? m.GetColor(name) : fallback;
}

}  // namespace

GlRenderer::GlRenderer(TextureCache& textures) : m_Textures(textures)
{
    glGenVertexArrays(1, &m_EmptyVao);
    glGenBuffers(1, &m_BoneBuffer);
    glGenTextures(1, &m_BoneTexture);
    glBindBuffer(GL_TEXTURE_BUFFER, m_BoneBuffer);
    // One identity matrix, four RGBA32F texels, gives the texture buffer storage before the first
    // skinned mesh. The texture stays attached to the buffer object, so DrawMesh can refill the
    // buffer without calling glTexBuffer again.
    const glm::mat4 identity(1.0f);
    glBufferData(GL_TEXTURE_BUFFER, sizeof(identity), glm::value_ptr(identity), GL_DYNAMIC_DRAW);
    glBindTexture(GL_TEXTURE_BUFFER, m_BoneTexture);
    glTexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, m_BoneBuffer);
    // Particle vertices: position, uv, colour.
    glGenVertexArrays(1, &m_ParticleVao);
    glGenBuffers(1, &m_ParticleBuffer);
    glBindVertexArray(m_ParticleVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_ParticleBuffer);
    constexpr GLsizei stride = kParticleFloats * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(5 * sizeof(float)));
    glBindVertexArray(0);
}

// The context must still be current here, and Forget still calls into m_Textures for named
// targets.
GlRenderer::~GlRenderer()
{
    for (auto& [id, m] : m_Meshes) {
        glDeleteBuffers(static_cast<GLsizei>(m.buffers.size()), m.buffers.data());
        glDeleteBuffers(1, &m.indices);
        glDeleteVertexArrays(1, &m.vao);
    }
    for (auto& [id, t] : m_Targets) Forget(t);
    glDeleteBuffers(1, &m_ParticleBuffer);
    glDeleteVertexArrays(1, &m_ParticleVao);
    glDeleteTextures(1, &m_BoneTexture);
    glDeleteBuffers(1, &m_BoneBuffer);
    glDeleteVertexArrays(1, &m_EmptyVao);
}

void GlRenderer::SetScreen(unsigned frameBuffer, glm::ivec2 size)
{
    m_ScreenFbo = frameBuffer;
    m_ScreenSize = size;
}

void GlRenderer::BeginFrame()
{
    ++m_Frame;
    glBindFramebuffer(GL_FRAMEBUFFER, m_ScreenFbo);
    glViewport(0, 0, m_ScreenSize.x, m_ScreenSize.y);
    // glClear obeys the scissor box and the write masks, so state left by an earlier draw would
    // keep parts of the screen from being cleared.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClearDepth(1.0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// An entry last used in frame 10 is deleted at the end of frame 11 + kKeepFrames. Erasing returns
// the next entry, which is why the loops advance only in the else branch.
void GlRenderer::EndFrame()
{
    for (auto it = m_Meshes.begin(); it != m_Meshes.end();) {
        if (m_Frame - it->second.seen > kKeepFrames) {
            glDeleteBuffers(static_cast<GLsizei>(it->second.buffers.size()), it->second.buffers.data());
            glDeleteBuffers(1, &it->second.indices);
            glDeleteVertexArrays(1, &it->second.vao);
            it = m_Meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_Targets.begin(); it != m_Targets.end();) {
        if (m_Frame - it->second.seen > kKeepFrames) {
            Forget(it->second);
            it = m_Targets.erase(it);
        } else {
            ++it;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_ScreenFbo);
}

// Returns the GPU copy of a mesh, made on first use and rebuilt in full when Version changes.
// Stamping seen on each call, even when nothing is uploaded, is what keeps EndFrame from deleting
// it.
GlRenderer::GpuMesh* GlRenderer::Upload(const eng::Mesh& mesh)
{
    GpuMesh& gpu = m_Meshes[mesh.Id()];
    gpu.seen = m_Frame;
    if (gpu.vao != 0 && gpu.version == mesh.Version()) return &gpu;
    if (gpu.vao != 0) {
        glDeleteBuffers(static_cast<GLsizei>(gpu.buffers.size()), gpu.buffers.data());
        glDeleteBuffers(1, &gpu.indices);
        glDeleteVertexArrays(1, &gpu.vao);
        gpu = GpuMesh{};
        gpu.seen = m_Frame;
    }
    gpu.version = mesh.Version();
    glGenVertexArrays(1, &gpu.vao);
    glBindVertexArray(gpu.vao);
    // Puts one attribute in a buffer of its own. An empty stream stays disabled, so the shader
    // reads the constant DrawMesh sets for that location. glVertexAttribPointer records the buffer
    // bound at that moment, so the bind comes first.
    const auto stream = [&](GLuint location, const void* data, size_t bytes, GLint size, GLenum type, GLsizei stride) {
        if (bytes == 0) {
            glDisableVertexAttribArray(location);
            return;
        }
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        gpu.buffers.push_back(buffer);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STATIC_DRAW);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, type, GL_FALSE, stride, nullptr);
    };
    stream(0, mesh.Vertices().data(), mesh.Vertices().size_bytes(), 3, GL_FLOAT, sizeof(eng::Vec3));
    stream(1, mesh.Normals().data(), mesh.Normals().size_bytes(), 3, GL_FLOAT, sizeof(eng::Vec3));
    stream(2, mesh.Colors().data(), mesh.Colors().size_bytes(), 4, GL_FLOAT, sizeof(eng::Vec4));
    stream(3, mesh.UV(0).data(), mesh.UV(0).size_bytes(), 2, GL_FLOAT, sizeof(eng::Vec4));
    stream(4, mesh.UV(3).data(), mesh.UV(3).size_bytes(), 3, GL_FLOAT, sizeof(eng::Vec4));
    // Not normalised and not an integer attribute, so joint 12 reaches the shader as the float
    // 12.0.
    stream(5, mesh.JointIndices().data(), mesh.JointIndices().size_bytes(), 4, GL_UNSIGNED_SHORT,
           sizeof(eng::Mesh::Joints));
    stream(6, mesh.JointWeights().data(), mesh.JointWeights().size_bytes(), 4, GL_FLOAT, sizeof(eng::Vec4));
    std::vector<std::uint32_t> all;
    for (int s = 0; s < mesh.SubmeshCount(); ++s) {
        const auto idx = mesh.Indices(s);
        // Each range is the submesh's start in the joined list and its length: 36 and 12 indices
        // give (0, 36) and (36, 12). Indices are copied unshifted, since all submeshes share the
        // vertex streams.
        gpu.submeshes.emplace_back(static_cast<int>(all.size()), static_cast<int>(idx.size()));
        all.insert(all.end(), idx.begin(), idx.end());
    }
    glGenBuffers(1, &gpu.indices);
    // The element buffer binding is part of the vertex array, so it must be made while gpu.vao is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof(std::uint32_t)), all.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    return &gpu;
}

// Returns the GPU side of a render target, made on first use and rebuilt when its size changes.
// Any lookup stamps seen, so a target that is only sampled stays alive too.
GlRenderer::GpuTarget& GlRenderer::Target(const eng::RenderTarget& target)
{
    GpuTarget& t = m_Targets[target.Id()];
    t.seen = m_Frame;
    const glm::ivec2 size(target.Width(), target.Height());
    if (t.fbo != 0 && t.size == size) return t;
    if (t.fbo != 0) {
        Forget(t);
        t = GpuTarget{};
        t.seen = m_Frame;
    }
    t.size = size;
    const eng::RenderTargetDesc& d = target.Desc();
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    const bool r8 = d.Format == eng::RenderTargetFormat::R8;
    glTexImage2D(GL_TEXTURE_2D, 0, r8 ? GL_R8 : GL_RGBA8, size.x, size.y, 0, r8 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    // Only level 0 exists, and GL's default minifying filter wants mipmaps, so without these
    // parameters the texture would be incomplete and sample as black.
    const GLint filter = d.Filter == eng::FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = d.Wrap == eng::WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    // Any positive depth gets the same 24-bit depth and 8-bit stencil format. With 0 nothing is
    // attached, and depth and stencil tests then pass.
    if (d.DepthBits > 0) {
        // The stencil comes with the depth, for outlines drawn into a target.
        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        fw::Log::Error("render target {} ({}x{}) is incomplete", target.Name(), size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, m_ScreenFbo);
    // A named target is a picture the interface can show by its name.
    t.name = target.Name();
    if (!t.name.empty()) m_Textures.SetNamed(t.name, GlTexture{t.color, size});
    return t;
}

// Frees the GL objects but leaves the entry as it is, so the caller must erase or overwrite it.
// The name goes first so that m_Textures does not offer a deleted texture.
void GlRenderer::Forget(const GpuTarget& t)
{
    if (!t.name.empty()) m_Textures.ForgetNamed(t.name);
    glDeleteFramebuffers(1, &t.fbo);
    glDeleteTextures(1, &t.color);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
}

unsigned GlRenderer::TargetTexture(const eng::RenderTarget& target) { return Target(target).color; }

void GlRenderer::Bind(const eng::RenderTarget* target)
{
    glBindFramebuffer(GL_FRAMEBUFFER, target != nullptr ? Target(*target).fbo : m_ScreenFbo);
}

glm::ivec2 GlRenderer::TargetSize(const eng::RenderTarget* target)
{
    return target != nullptr ? glm::ivec2(target->Width(), target->Height()) : m_ScreenSize;
}

// Unknown names are stored under their own name with the magenta program, so the warning comes
// once per name. A program that fails to build is kept too and not compiled again; callers check
// Valid. DrawCamera holds pointers to entries while more are added, so m_Surfaces must keep its
// elements in place.
GlRenderer::Program& GlRenderer::Surface(std::string_view shader)
{
    if (auto it = m_Surfaces.find(shader); it != m_Surfaces.end()) return it->second;
    std::optional<SurfaceKind> kind = SurfaceOf(shader);
    if (!kind) {
        fw::Log::Warning("shader {} is unknown; drawn magenta", shader);
        kind = SurfaceKind::Magenta;
    }
    const GlShaderSource src = SurfaceSource(*kind);
    // The flag is opaqueTag: a camera with a replacement shader draws only materials whose program
    // has it set, so outlines, silhouettes and magenta stay out.
    Program p{GlProgram(shader, src.vertex, src.fragment),
              *kind == SurfaceKind::Lit || *kind == SurfaceKind::Unlit || *kind == SurfaceKind::LitHighlight};
    return m_Surfaces.emplace(std::string(shader), std::move(p)).first->second;
}

GlProgram& GlRenderer::Pass(PassKind kind)
{
    if (auto it = m_Passes.find(kind); it != m_Passes.end()) return it->second;
    const GlShaderSource src = PassSource(kind);
    return m_Passes.emplace(kind, GlProgram("pass", src.vertex, src.fragment)).first->second;
}

// The first source that is set wins: render target, asset, picture, then white, which leaves a
// colour multiplied by it unchanged.
unsigned GlRenderer::TextureOf(const eng::Material& material, std::string_view property)
{
    const eng::Material::Texture t = material.GetTexture(property);
    if (t.target) return Target(*t.target).color;
    if (!t.asset.empty()) return m_Textures.Get(t.asset).Id;
    if (t.picture) return m_Textures.Picture(*t.picture).Id;
    return m_Textures.White().Id;
}

// Colours are multiplied by their intensity here, so 0.5 at intensity 2 arrives as 1.0. Uniforms
// belong to a program, so each program that needs these gets its own call.
void GlRenderer::SetSceneUniforms(GlProgram& p, const eng::CameraFrame& frame)
{
    static const eng::RenderSettings kNone;
    const eng::RenderSettings& s = frame.Settings != nullptr ? *frame.Settings : kNone;
    glUniform1i(p.Uniform("u_AmbientMode"), static_cast<int>(s.AmbientMode));
    SetVec3(p, "u_AmbientSky", glm::vec3(s.AmbientSkyColor) * s.AmbientIntensity);
    SetVec3(p, "u_AmbientEquator", glm::vec3(s.AmbientEquatorColor) * s.AmbientIntensity);
    SetVec3(p, "u_AmbientGround", glm::vec3(s.AmbientGroundColor) * s.AmbientIntensity);
    const eng::Light* sun = FindSun(frame);
    // Without a sun the direction and colour keep whatever the program held before, so the shader
    // has to go by u_HasSun.
    glUniform1i(p.Uniform("u_HasSun"), sun != nullptr ? 1 : 0);
    if (sun != nullptr) {
        SetVec3(p, "u_SunDir", glm::normalize(sun->gameObject().transform().Forward()));
        SetVec3(p, "u_SunColor", glm::vec3(sun->Color()) * sun->Intensity());
    }
    glUniform1i(p.Uniform("u_Fog"), s.Fog ? 1 : 0);
    glUniform1i(p.Uniform("u_FogMode"), static_cast<int>(s.FogMode));
    SetVec3(p, "u_FogColor", glm::vec3(s.FogColor));
    glUniform1f(p.Uniform("u_FogStart"), s.FogStartDistance);
    glUniform1f(p.Uniform("u_FogEnd"), s.FogEndDistance);
    glUniform1f(p.Uniform("u_FogDensity"), s.FogDensity);
    SetVec3(p, "u_CameraPos", frame.View.Position);
}

// Runs before the meshes with depth neither tested nor written, so whatever follows covers it.
// Depth testing stays off on return; DrawCamera turns it on again.
void GlRenderer::DrawSky(const eng::CameraFrame& frame)
{
    GlProgram& p = Pass(PassKind::Sky);
    p.Use();
    SetSceneUniforms(p, frame);
    SetMat4(p, "u_InverseViewProj", glm::inverse(frame.View.Projection * frame.View.View));
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glBindVertexArray(m_EmptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
}

// Expects p in use with its scene and material uniforms set, and gpu to be what Upload returned
// for item.DrawnMesh.
void GlRenderer::DrawMesh(GpuMesh& gpu, int submesh, const eng::DrawItem& item, GlProgram& p)
{
    SetMat4(p, "u_Model", item.LocalToWorld);
    const bool skinned = !item.SkinMatrices.empty();
    glUniform1i(p.Uniform("u_Skinned"), skinned ? 1 : 0);
    if (skinned) {
        glBindBuffer(GL_TEXTURE_BUFFER, m_BoneBuffer);
        glBufferData(GL_TEXTURE_BUFFER, static_cast<GLsizeiptr>(item.SkinMatrices.size_bytes()),
                     item.SkinMatrices.data(), GL_STREAM_DRAW);
    }
    glActiveTexture(GL_TEXTURE0 + kBoneUnit);
    glBindTexture(GL_TEXTURE_BUFFER, m_BoneTexture);
    // Set for unskinned meshes too: left at its default of 0, this buffer sampler would share the
    // unit of u_MainTex, and GL rejects draws with two sampler types on one unit.
    glUniform1i(p.Uniform("u_Bones"), kBoneUnit);
    // What a mesh lacks reads as these.
    glVertexAttrib3f(1, 0.0f, 1.0f, 0.0f);
    glVertexAttrib4f(2, 1.0f, 1.0f, 1.0f, 1.0f);
    glVertexAttrib2f(3, 0.0f, 0.0f);
    glVertexAttrib3f(4, 0.0f, 0.0f, 0.0f);
    glVertexAttrib4f(5, 0.0f, 0.0f, 0.0f, 0.0f);
    glVertexAttrib4f(6, 0.0f, 0.0f, 0.0f, 0.0f);
    const auto [first, count] = gpu.submeshes[static_cast<size_t>(submesh)];
    glBindVertexArray(gpu.vao);
    // The offset is in bytes: a submesh that starts at index 36 is drawn from byte 144.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(first) * sizeof(std::uint32_t)));
}

// The order matters: clear, sky, backdrop, opaque meshes, transparent meshes, projectors,
// particles. Viewport and scissor keep the work inside the camera's rectangle, so several cameras
// can share a target. A rectangle that rounds to no width or height clears and draws nothing.
void GlRenderer::DrawCamera(const eng::CameraFrame& frame)
{
    const eng::CameraView& view = frame.View;
    Bind(view.Target);
    const glm::ivec4 rect(
        static_cast<int>(std::lround(view.PixelRect.X)), static_cast<int>(std::lround(view.PixelRect.Y)),
        static_cast<int>(std::lround(view.PixelRect.Width)), static_cast<int>(std::lround(view.PixelRect.Height)));
    if (rect.z <= 0 || rect.w <= 0) return;
    m_Viewport = {rect.z, rect.w};
    glViewport(rect.x, rect.y, rect.z, rect.w);
    glEnable(GL_SCISSOR_TEST);
    glScissor(rect.x, rect.y, rect.z, rect.w);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    switch (view.Clear) {
    case eng::CameraClear::Skybox:
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        DrawSky(frame);
        break;
    case eng::CameraClear::SolidColor:
        glClearColor(view.Background.r, view.Background.g, view.Background.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        break;
    case eng::CameraClear::Depth: glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT); break;
    case eng::CameraClear::Nothing: break;
    }
    if (m_Backdrop && view.Source != nullptr) {
        m_Backdrop(view.Source->InstanceId(), rect);
        // Framebuffer and viewport are set again after the callback, so the draws below do not
        // depend on which ones it left.
        Bind(view.Target);
        glViewport(rect.x, rect.y, rect.z, rect.w);
    }
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    const glm::mat4 viewProj = view.Projection * view.View;

    struct Draw {
        const eng::DrawItem* item;
        const eng::Material* material;
        int submesh;
        Program* program;
        int queue;
        float distance;
    };
    std::vector<Draw> draws;
    Program* replacement = view.ReplacementShader.empty() ? nullptr : &Surface(view.ReplacementShader);
    // Only the render type tag, or none, can select meshes; a replacement camera with another tag
    // draws none.
    const bool opaqueTag = view.ReplacementTag == sh::kRenderTypeTag || view.ReplacementTag.empty();
    for (const eng::DrawItem& item : frame.Renderers) {
        if (item.DrawnMesh == nullptr || item.DrawnMesh->SubmeshCount() == 0) continue;
        for (size_t i = 0; i < item.Materials.size(); ++i) {
            const eng::Material* m = item.Materials[i].get();
            if (m == nullptr) continue;
            Program* p = &Surface(m->Shader());
            if (replacement != nullptr) {
                // Only renderers whose shader carries the camera's tag, all in the replacement.
                if (!(p->opaqueTag && opaqueTag)) continue;
                p = replacement;
            }
            // With more materials than submeshes the last submesh is drawn again for each extra
            // one: three materials on two submeshes draw 0, 1, 1. With fewer, the remaining
            // submeshes are not drawn.
            const int submesh = std::min(static_cast<int>(i), item.DrawnMesh->SubmeshCount() - 1);
            const float distance = glm::length(glm::vec3(item.WorldBounds.Center) - view.Position);
            draws.push_back({&item, m, submesh, p, m->RenderQueue(), distance});
        }
    }
    // Opaque draws go by queue, then transparent ones from far to near whatever their queue, since
    // blending needs what lies behind to be there already. Queues 2000, 2500, 3000 at distance 5
    // and 3100 at distance 9 are drawn as 2000, 2500, 3100, 3000. Ties keep frame order.
    std::stable_sort(draws.begin(), draws.end(), [](const Draw& a, const Draw& b) {
        const bool ta = a.queue > kTransparentQueue, tb = b.queue > kTransparentQueue;
        if (ta != tb) return !ta;
        if (ta) return a.distance > b.distance;  // far ones first
        return a.queue < b.queue;
    });

    GlProgram* current = nullptr;
    for (const Draw& d : draws) {
        GpuMesh* gpu = Upload(*d.item->DrawnMesh);
        GlProgram& p = d.program->program;
        if (!p.Valid()) continue;
        // Uniforms stay with their program, so values common to the whole camera are sent only
        // when the program changes; the material's own follow for each draw.
        if (current != &p) {
            p.Use();
            SetSceneUniforms(p, frame);
            SetMat4(p, "u_ViewProj", viewProj);
            glUniform2f(p.Uniform("u_ViewportSize"), static_cast<float>(rect.z), static_cast<float>(rect.w));
            glUniform1i(p.Uniform("u_MainTex"), kMainUnit);
            current = &p;
        }
        const eng::Material& m = *d.material;
        SetVec4(p, "u_Color", m.GetColor(sh::kColor));
        glActiveTexture(GL_TEXTURE0 + kMainUnit);
        glBindTexture(GL_TEXTURE_2D, TextureOf(m, sh::kMainTex));
        glUniform1f(p.Uniform("u_Level"), m.GetFloat(sh::kHighlightLevel));
        SetVec4(p, "u_HighlightColor", ColorOr(m, sh::kHighlightColor, {1.0f, 1.0f, 1.0f, 0.6f}));
        SetVec4(p, "u_OutlineColor", m.GetColor(sh::kOutlineColor));
        glUniform1f(p.Uniform("u_OutlineWidth"), m.GetFloat(sh::kOutlineWidth));
        glUniform1f(p.Uniform("u_ColorEnable"), m.GetFloat(sh::kColorEnable));

        const std::optional<SurfaceKind> kind =
            replacement != nullptr ? SurfaceOf(view.ReplacementShader) : SurfaceOf(m.Shader());
        glDisable(GL_STENCIL_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        if (kind == SurfaceKind::OutlineMask || kind == SurfaceKind::OutlineFill) {
            glDepthFunc(DepthTest(FloatOr(m, sh::kZTest, 4.0f)));
            glDepthMask(GL_FALSE);
            glEnable(GL_STENCIL_TEST);
            // The mask writes 1 into the stencil where it passes the depth test, and the fill
            // draws only where the stencil is not 1, which leaves the rim around the mask. The
            // mask therefore has to sort before its fill.
            if (kind == SurfaceKind::OutlineMask) {
                glStencilFunc(GL_ALWAYS, 1, 0xFF);
                glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
                glStencilMask(0xFF);
                glEnable(GL_BLEND);
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
            } else {
                glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
                glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
                glStencilMask(0);
            }
            // Without a width the fill has nothing to show.
            if (kind == SurfaceKind::OutlineFill && !(m.GetFloat(sh::kOutlineWidth) > 0.0f)) continue;
        } else if (d.queue > kTransparentQueue) {
            glEnable(GL_BLEND);
            // Colour is mixed by alpha while the target keeps its own: alpha 0.25 gives a quarter
            // new and three quarters old colour. Depth is not written, so transparent draws do not
            // hide each other.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
            glDepthMask(GL_FALSE);
        }
        DrawMesh(*gpu, d.submesh, *d.item, p);
    }
    glStencilMask(0xFF);
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_TRUE);
    // A replacement camera gets meshes only. Otherwise projectors come first, so particles blend
    // over the darkened surfaces and are not darkened themselves.
    if (replacement == nullptr) {
        DrawProjectors(frame, viewProj);
        DrawParticles(frame, viewProj);
    }
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

// Redraws the frame's meshes once per projector with the shadow program. It relies on DrawCamera
// having left the depth test on and the meshes' depth in place. The material supplies only texture
// and strength; its own shader is not used.
void GlRenderer::DrawProjectors(const eng::CameraFrame& frame, const glm::mat4& viewProj)
{
    for (const eng::Projector* projector : frame.Projectors) {
        const eng::Material* m = projector->GetMaterial().get();
        if (m == nullptr) continue;
        GlProgram& p = Surface(sh::kProjectorShadow).program;
        if (!p.Valid()) continue;
        p.Use();
        SetMat4(p, "u_ViewProj", viewProj);
        SetMat4(p, "u_ProjectorViewProj", projector->ViewProjection());
        SetVec3(p, "u_ProjectorDir", glm::normalize(projector->gameObject().transform().Forward()));
        glUniform1f(p.Uniform("u_ShadowStrength"),
                    FloatOr(*m, sh::kShadowStrength, m->HasProperty(sh::kColor) ? m->GetColor(sh::kColor).a : 0.6f));
        glActiveTexture(GL_TEXTURE0 + kSecondUnit);
        glBindTexture(GL_TEXTURE_2D, TextureOf(*m, sh::kShadowTex));
        glUniform1i(p.Uniform("u_ShadowTex"), kSecondUnit);
        glUniform1i(p.Uniform("u_MainTex"), kMainUnit);
        // Darkens what is already drawn, on the receivers' own surfaces.
        glEnable(GL_BLEND);
        // The result is the old colour times the shader's output: white changes nothing, and 0.4
        // over 0.5 leaves 0.2. Overlapping projectors therefore darken further.
        glBlendFuncSeparate(GL_ZERO, GL_SRC_COLOR, GL_ZERO, GL_ONE);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_FALSE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pulls the redrawn surfaces slightly toward the viewer, so they pass GL_LEQUAL against
        // their own depth despite rounding.
        glPolygonOffset(-1.0f, -1.0f);
        const eng::LayerMask ignored = projector->IgnoreLayers();
        for (const eng::DrawItem& item : frame.Renderers) {
            if (item.DrawnMesh == nullptr || item.DrawnMesh->SubmeshCount() == 0) continue;
            // Bit n set means layer n is left out: a mask of 4 skips layer 2.
            if ((ignored >> item.Layer) & 1u) continue;
            GpuMesh* gpu = Upload(*item.DrawnMesh);
            for (int s = 0; s < item.DrawnMesh->SubmeshCount(); ++s) DrawMesh(*gpu, s, item, p);
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
}

// Turns particles into quads on the CPU. viewProj must come from the same frame.View that supplies
// the quads' axes and sorting distances.
void GlRenderer::DrawParticles(const eng::CameraFrame& frame, const glm::mat4& viewProj)
{
    if (frame.Particles.empty()) return;
    struct Quad {
        const eng::Particle* particle;
        const eng::Material* material;
        float distance;
    };
    std::vector<Quad> quads;
    const glm::vec3 eye = frame.View.Position;
    for (const eng::ParticleEffect* effect : frame.Particles) {
        const eng::Material* m = effect->GetMaterial().get();
        // insert reports true only for a new name, so each unknown shader is logged once; Blit
        // shares the set.
        if (m != nullptr && m->Shader() != sh::kParticlesAlpha && m->Shader() != sh::kParticlesAdditive &&
            m_UnknownShaders.insert(m->Shader()).second)
            fw::Log::Warning("particle shader {} is unknown; its particles are alpha blended", m->Shader());
        for (const eng::Particle& particle : effect->Particles())
            quads.push_back({&particle, m, glm::length(particle.Position - eye)});
    }
    if (quads.empty()) return;
    // Back to front over every effect, so crossing clouds blend in order.
    std::stable_sort(quads.begin(), quads.end(), [](const Quad& a, const Quad& b) { return a.distance > b.distance; });
    if (!m_ParticleProgram.Valid()) {
        const GlShaderSource src = ParticleSource();
        m_ParticleProgram = GlProgram("particles", src.vertex, src.fragment);
        if (!m_ParticleProgram.Valid()) return;
    }
    GlProgram& p = m_ParticleProgram;
    p.Use();
    SetSceneUniforms(p, frame);
    SetMat4(p, "u_ViewProj", viewProj);
    glUniform1i(p.Uniform("u_MainTex"), kMainUnit);
    const glm::mat4& view = frame.View.View;
    // glm indexes columns first, so these are the first and second rows of the view matrix: the
    // camera's right and up axes in world space. Quads spanned by them face the camera.
    const glm::vec3 right(view[0][0], view[1][0], view[2][0]);
    const glm::vec3 up(view[0][1], view[1][1], view[2][1]);
    glEnable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(m_ParticleVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_ParticleBuffer);
    // One draw per run of quads with the same material.
    for (std::size_t first = 0; first < quads.size();) {
        // Depth order is kept, so a material can come up more than once: quads with materials A,
        // A, B, A make three draws.
        const eng::Material* m = quads[first].material;
        std::size_t last = first;
        while (last < quads.size() && quads[last].material == m) ++last;
        m_ParticleVertices.clear();
        for (std::size_t i = first; i < last; ++i) {
            const eng::Particle& q = *quads[i].particle;
            const glm::vec3 r = right * (q.Size * 0.5f), u = up * (q.Size * 0.5f);
            const glm::vec3 corners[4] = {q.Position - r - u, q.Position + r - u, q.Position + r + u,
                                          q.Position - r + u};
            const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            // Two triangles sharing the diagonal from corner 0 to corner 2: six vertices of nine
            // floats, 54 floats per particle.
            for (const int c : {0, 1, 2, 0, 2, 3}) {
                m_ParticleVertices.insert(m_ParticleVertices.end(),
                                          {corners[c].x, corners[c].y, corners[c].z, uvs[c].x, uvs[c].y, q.Color.r,
                                           q.Color.g, q.Color.b, q.Color.a});
            }
        }
        const bool additive = m != nullptr && m->Shader() == sh::kParticlesAdditive;
        if (additive)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        glUniform1i(p.Uniform("u_Additive"), additive ? 1 : 0);
        SetVec4(p, "u_Color", m != nullptr && m->HasProperty(sh::kColor) ? m->GetColor(sh::kColor) : glm::vec4(1.0f));
        glActiveTexture(GL_TEXTURE0 + kMainUnit);
        glBindTexture(GL_TEXTURE_2D, m != nullptr ? TextureOf(*m, sh::kMainTex) : m_Textures.White().Id);
        // glBufferData gives the buffer new storage for each run, so draws already issued keep
        // their vertices. The attribute pointers refer to the buffer object and stay valid.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_ParticleVertices.size() * sizeof(float)),
                     m_ParticleVertices.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_ParticleVertices.size() / kParticleFloats));
        first = last;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// A null target means the screen and a null source means white. The material selects the pass and
// supplies its values; without one, or with a shader that has no pass here, the blit copies.
void GlRenderer::Blit(const eng::RenderTarget* source, const eng::RenderTarget* target, const eng::Material* material,
                      int pass)
{
    // Looked up before Bind, because creating a target leaves the screen framebuffer bound and the
    // draw would go there.
    const unsigned sourceTexture = source != nullptr ? Target(*source).color : m_Textures.White().Id;
    Bind(target);
    const glm::ivec2 size = TargetSize(target);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    PassKind kind = PassKind::Copy;
    if (material != nullptr) {
        if (material->Shader() == sh::kNightVision) {
            kind = PassKind::NightVision;
        } else if (material->Shader() == sh::kRadialBlur) {
            kind = PassKind::RadialBlur;
        } else if (m_UnknownShaders.insert(material->Shader()).second) {
            fw::Log::Warning("shader {} has no full-screen pass; blits copy", material->Shader());
        }
    }
    GlProgram& p = Pass(kind);
    if (!p.Valid()) return;
    p.Use();
    glActiveTexture(GL_TEXTURE0 + kMainUnit);
    glBindTexture(GL_TEXTURE_2D, sourceTexture);
    glUniform1i(p.Uniform("u_MainTex"), kMainUnit);
    if (material != nullptr) {
        SetVec4(p, "u_Color", ColorOr(*material, sh::kColor, {0.2f, 1.0f, 0.3f, 1.0f}));
        glUniform1f(p.Uniform("u_Gain"), FloatOr(*material, sh::kGain, 1.5f));
        glUniform1f(p.Uniform("u_SampleDist"), material->GetFloat(sh::kSampleDist));
        glUniform1f(p.Uniform("u_SampleStrength"), material->GetFloat(sh::kSampleStrength));
        glActiveTexture(GL_TEXTURE0 + kSecondUnit);
        glBindTexture(GL_TEXTURE_2D, TextureOf(*material, sh::kBlurTex));
        glUniform1i(p.Uniform("u_BlurTex"), kSecondUnit);
    }
    const int passes = material != nullptr ? material->PassCount() : 1;
    glBindVertexArray(m_EmptyVao);
    // A negative pass runs them all: with two passes, -1 draws 0 and 1, while 1 draws only 1.
    for (int i = pass < 0 ? 0 : pass; i < (pass < 0 ? passes : pass + 1); ++i) {
        glUniform1i(p.Uniform("u_Pass"), i);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace desk
