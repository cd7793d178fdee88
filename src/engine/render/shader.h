#pragma once

#include <string>

namespace nest {

/// A linked GL program from vertex and fragment source (GLSL ES 3.00, `#version` line included).
/// Needs the GL context; throws std::logic_error with the compiler's message when a stage fails.
class Shader {
public:
    Shader(const char* vertexSource, const char* fragmentSource, const std::string& name);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    unsigned Program() const { return program_; }
    void Use() const;
    /// The location of a uniform (-1 when the compiler dropped it).
    int Uniform(const char* name) const;

private:
    unsigned program_ = 0;
};

}  // namespace nest
