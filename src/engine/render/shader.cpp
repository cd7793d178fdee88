/*
 * Compiles a vertex and a fragment stage, links them into one GL program and deletes it on
 * destruction. Both failure paths copy GL's info log before deleting the object it belongs to,
 * then throw, so the constructor finishes only with a linked program.
 */
#include "engine/render/shader.h"

#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace nest {

namespace {

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // A length of 0 still gives a one-byte buffer, so data() holds a terminator. GL counts the
    // terminator in the length; returning through c_str() cuts the text there.
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
    return log.c_str();
}

GLuint Compile(GLenum stage, const char* source, const std::string& name) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw std::logic_error(
            fmt::format("{} {} shader: {}", name, stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log));
    }
    return shader;
}

}  // namespace

Shader::Shader(const char* vertexSource, const char* fragmentSource, const std::string& name) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, name);
    GLuint fs = 0;
    try {
        fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, name);
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the finished vertex stage
        // must be deleted here.
        glDeleteShader(vs);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Attached stages are only flagged for deletion; GL keeps them until the program itself goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        const std::string log = InfoLog(program_, true);
        glDeleteProgram(program_);
        throw std::logic_error(fmt::format("{} program: {}", name, log));
    }
}

Shader::~Shader() {
    glDeleteProgram(program_);
}

void Shader::Use() const {
    glUseProgram(program_);
}

int Shader::Uniform(const char* name) const {
    return glGetUniformLocation(program_, name);
}

}  // namespace nest
