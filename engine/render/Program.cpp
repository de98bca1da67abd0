/*
 * Compiles and links the shader pair, then hands it the transform and the vertex layout. One table
 * ties attribute numbers, shader names and offsets in Vertex together: build gives the numbers to
 * GL, and setVertices points the same numbers at the data. build has to run first in each context,
 * since setTransform uses the uniform location it finds.
 */
#include "render/Program.h"

#include <GLES2/gl2.h>

#include <cstddef>

#include "core/Log.h"

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(
uniform mat3 transform;
attribute vec3 position;
attribute vec4 color;
attribute vec2 texCoord;
varying vec4 tint;
varying vec2 uv;
void main() {
    gl_Position = vec4((transform * vec3(position.xy, 1.0)).xy, 0.0, 1.0);
    tint = color;
    uv = texCoord;
})";

// Medium precision can't tell the pixels of a large sheet apart.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec4 tint;
varying vec2 uv;
void main() {
    gl_FragColor = texture2D(picture, uv) * tint;
})";

struct Attribute {
    GLuint index;
    const char* name;
    GLint components;
    GLenum type;
    std::size_t offset;
};

constexpr Attribute kAttributes[] = {
    {0, "position", 3, GL_FLOAT, offsetof(Vertex, x)},
    {1, "color", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
    {2, "texCoord", 2, GL_FLOAT, offsetof(Vertex, u)},
};

// A source that doesn't compile is not reported here: it makes the link fail, and link logs that.
void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The shader stays alive while it is attached, so from here on the program alone keeps it.
    glDeleteShader(shader);
}

void link(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    char reason[512] = "no GL context";
    glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
    logError("The shader program can't be built: %s", reason);
}

}  // namespace

void Program::build() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    for (const Attribute& attribute : kAttributes) {
        // Bound numbers count only from the next link, so this must come before it.
        glBindAttribLocation(program, attribute.index, attribute.name);
        glEnableVertexAttribArray(attribute.index);
    }
    link(program);
    glUseProgram(program);
    transformLocation_ = glGetUniformLocation(program, "transform");
}

void Program::setTransform(const Affine& toClipSpace) const {
    const auto& [a, b, c, d, tx, ty] = toClipSpace;
    // Column by column, as GL wants it: x becomes a * x + c * y + tx.
    const GLfloat columns[] = {a, b, 0, c, d, 0, tx, ty, 1};
    glUniformMatrix3fv(transformLocation_, 1, GL_FALSE, columns);
}

void Program::setVertices(std::uintptr_t first) {
    for (const Attribute& attribute : kAttributes) {
        // The bytes of a colour are normalised, so that 255 reaches the shader as 1.0.
        glVertexAttribPointer(attribute.index, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                              sizeof(Vertex), reinterpret_cast<const void*>(first + attribute.offset));
    }
}

}  // namespace engine
