#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include <epoxy/gl.h>

namespace desk {

// One linked GL program with its uniforms looked up by name once. Made and used on the main
// thread with the context current; freed with it.
class GlProgram {
public:
    GlProgram() = default;
    GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    GlProgram(GlProgram&& other) noexcept;
    GlProgram& operator=(GlProgram&& other) noexcept;
    ~GlProgram();

    bool Valid() const { return m_Program != 0; }
    void Use() const { glUseProgram(m_Program); }
    // -1 for a uniform the program does not have (GL ignores it).
    GLint Uniform(const std::string& name);

private:
    GLuint m_Program = 0;
    std::unordered_map<std::string, GLint> m_Uniforms;
};

}  // namespace desk
