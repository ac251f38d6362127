/*
 * Builds one GL program from a vertex and a fragment source. The constructor compiles and links
 * both and keeps only the program, which the destructor deletes, so a GL context must be current
 * at both ends.
 */
#include "platform/render/detail/GlProgram.h"

#include <stdexcept>

namespace platform::detail {
namespace {

GLuint Compile(GLenum kind, bool es, const char* defines, const char* source) {
    const char* header = es ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
    // GLSL wants the version line first, and the defines must precede the source for its #ifdef
    // lines to see them.
    const char* parts[] = {header, defines, source};
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("shader does not compile: ") + log);
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(bool es, const char* vertexSource, const char* fragmentSource,
                     const char* defines) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, es, defines, vertexSource);
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, es, defines, fragmentSource);
    m_program = glCreateProgram();
    glAttachShader(m_program, vertex);
    glAttachShader(m_program, fragment);
    glLinkProgram(m_program);
    // Attached shaders are only marked for deletion here and go with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(m_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(m_program, sizeof log, nullptr, log);
        // The destructor does not run when the constructor throws, so the program is freed here.
        glDeleteProgram(m_program);
        throw std::runtime_error(std::string("shaders do not link: ") + log);
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(m_program);
}

}  // namespace platform::detail
