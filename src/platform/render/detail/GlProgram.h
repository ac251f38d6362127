// A linked shader program built from sources written for GLSL ES 3.00 and desktop GLSL 3.30
// alike; the version line (and any defines) are put before them for the running context.
#pragma once

#include <epoxy/gl.h>

#include <string>

namespace platform::detail {

class GlProgram {
public:
    // defines: lines such as "#define TEXTURED\n" for both shaders. Throws std::runtime_error
    // with the compiler's log when a shader does not build.
    GlProgram(bool es, const char* vertexSource, const char* fragmentSource,
              const char* defines = "");
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(m_program); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(m_program, name); }

private:
    GLuint m_program = 0;
};

}  // namespace platform::detail
