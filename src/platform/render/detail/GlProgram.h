// A linked shader program built from sources written for GLSL ES 3.00 and desktop GLSL 3.30
// alike; the version line is added for the running context.
#pragma once

#include <epoxy/gl.h>

#include <string>

namespace platform::detail {

class GlProgram {
public:
    // Throws std::runtime_error with the compiler's log when a shader does not build.
    GlProgram(bool es, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(m_program); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(m_program, name); }

private:
    GLuint m_program = 0;
};

}  // namespace platform::detail
