/*
 * Builds a GL program from two source strings and owns its handle. The constructor compiles both
 * stages through Compile, links them and logs the driver's message on failure. An m_Program of 0
 * then means there is no program, which Valid, Uniform and the destructor go by. Moves leave 0
 * behind, so one object deletes the handle.
 */
#include "platform/desktop/GlProgram.h"

#include <utility>
#include <vector>

#include "platform/framework/base/Log.h"

namespace desk {

namespace {

GLuint Compile(std::string_view name, GLenum kind, std::string_view source)
{
    const GLuint shader = glCreateShader(kind);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    // The length goes along because a string_view need not end in a zero byte.
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint size = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &size);
        // The extra byte keeps the text terminated even when the reported length is 0.
        std::vector<char> log(static_cast<size_t>(size) + 1, '\0');
        glGetShaderInfoLog(shader, size, nullptr, log.data());
        fw::Log::Error("shader {} ({}) does not compile: {}", name, kind == GL_VERTEX_SHADER ? "vertex" : "fragment",
                       log.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
{
    const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (vs == 0 || fs == 0) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return;
    }
    m_Program = glCreateProgram();
    glAttachShader(m_Program, vs);
    glAttachShader(m_Program, fs);
    glLinkProgram(m_Program);
    // An attached shader is only marked for deletion here and goes when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(m_Program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint size = 0;
        glGetProgramiv(m_Program, GL_INFO_LOG_LENGTH, &size);
        std::vector<char> log(static_cast<size_t>(size) + 1, '\0');
        glGetProgramInfoLog(m_Program, size, nullptr, log.data());
        fw::Log::Error("shader {} does not link: {}", name, log.data());
        glDeleteProgram(m_Program);
        m_Program = 0;
    }
}

GlProgram::GlProgram(GlProgram&& other) noexcept
    : m_Program(std::exchange(other.m_Program, 0)), m_Uniforms(std::move(other.m_Uniforms))
{}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept
{
    if (this != &other) {
        if (m_Program) glDeleteProgram(m_Program);
        m_Program = std::exchange(other.m_Program, 0);
        // Locations belong to the program that gave them, so the cache moves with the handle.
        m_Uniforms = std::move(other.m_Uniforms);
    }
    return *this;
}

GlProgram::~GlProgram()
{
    if (m_Program) glDeleteProgram(m_Program);
}

GLint GlProgram::Uniform(const std::string& name)
{
    if (m_Program == 0) return -1;
    auto it = m_Uniforms.find(name);
    // A missing name is cached as -1 too, so GL is asked once per name.
    if (it == m_Uniforms.end()) it = m_Uniforms.emplace(name, glGetUniformLocation(m_Program, name.c_str())).first;
    return it->second;
}

}  // namespace desk
