/*
 * Plays a draw list through OpenGL ES 2: it clears the target, then for each batch sets the state,
 * points the attributes at the batch's points and draws its triangles. Two programs share one
 * vertex shader and one set of attribute locations, so the arrays enabled once in the constructor
 * serve both. Points and indices are read straight from the list's memory, so the list must stay
 * unchanged until `draw` returns. GL state outlives a frame, which is why `clear` and `apply` set
 * the switches they depend on.
 */
#include "platform/render/gl/GlBackend.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// The values are attribute locations and also indices into the names below, so both must keep the
// same order.
enum Attribute : GLuint { POSITION, UV, COLOR, CUTOFF };
constexpr std::array ATTRIBUTE_NAMES{"position", "uv", "color", "cutoff"};

// Positions pass through untouched, so the points must already be in clip space.
constexpr const char* VERTEX_SHADER = R"(
    attribute vec4 position;
    attribute vec2 uv;
    attribute vec4 color;
    attribute float cutoff;
    varying vec2 at;
    varying vec4 tint;
    varying float least;
    void main() {
        gl_Position = position;
        at = uv;
        tint = color;
        least = cutoff;
    })";

// Medium precision can't tell the pixels of a large atlas apart.
constexpr const char* FRAGMENT_START = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 at;
    varying vec4 tint;
    varying float least;
    )";

// The bias keeps a picture sharp until it is drawn at half its size.
constexpr const char* PLAIN_SHADER = "void main() { gl_FragColor = texture2D(picture, at, -0.5) * tint; }";

constexpr const char* CUTOFF_SHADER = R"(
    void main() {
        vec4 texel = texture2D(picture, at, -0.5);
        if (texel.a < least) discard;
        gl_FragColor = vec4(texel.rgb, 1.0) * tint;
    })";

// A shader that doesn't compile makes the link fail, which `makeProgram` turns into an exception.
void attachShader(GLuint program, GLenum kind, std::initializer_list<const char*> sources) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader, which lives on as long as it is attached to the program.
    glDeleteShader(shader);
}

GLuint makeProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, {VERTEX_SHADER});
    attachShader(program, GL_FRAGMENT_SHADER, {FRAGMENT_START, fragmentShader});
    // Locations take effect at the next link, so this must come before it.
    for (GLuint i = 0; i < ATTRIBUTE_NAMES.size(); ++i) glBindAttribLocation(program, i, ATTRIBUTE_NAMES[i]);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    std::array<char, 512> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    throw std::runtime_error(std::string("the graphics driver refuses a shader: ") + reason.data());
}

void setSwitch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

/// x, y, width and height in whole pixels.
glm::ivec4 wholePixels(Rect rect) {
    // Rounding the edges, not the size, lets neighbours meet without a gap: from 0.4 with a width
    // of 1.2, the edges 0.4 and 1.6 become 0 and 2. GL refuses a negative size, hence the 0.
    const glm::ivec2 low = glm::round(rect.min());
    return {low, glm::max(glm::ivec2(glm::round(rect.max())) - low, 0)};
}

void clipTo(Rect rect) {
    const glm::ivec4 box = wholePixels(rect);
    glScissor(box.x, box.y, box.z, box.w);
}

void clear(const DrawList& list, Rect viewport) {
    const bool hasBars = viewport.min() != Vec2(0);
    // The last batch may have left a scissor box, which would limit the clearing too.
    glDisable(GL_SCISSOR_TEST);
    if (hasBars) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        clipTo(viewport);
    }
    const Color color = list.background();
    glClearColor(color.r, color.g, color.b, 1);
    // While depth writes are off, as a blended batch leaves them, GL doesn't clear the depth
    // buffer either.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | (list.usesDepth() ? GL_DEPTH_BUFFER_BIT : 0));
}

void pointAttributesAt(const DrawList::Point& first) {
    constexpr GLsizei STRIDE = sizeof(DrawList::Point);
    glVertexAttribPointer(POSITION, 4, GL_FLOAT, GL_FALSE, STRIDE, &first.position);
    glVertexAttribPointer(UV, 2, GL_FLOAT, GL_FALSE, STRIDE, &first.uv);
    glVertexAttribPointer(COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, STRIDE, &first.color);
    glVertexAttribPointer(CUTOFF, 1, GL_FLOAT, GL_FALSE, STRIDE, &first.cutoff);
}

}  // namespace

GlBackend::GlBackend() : plainProgram(makeProgram(PLAIN_SHADER)), cutoffProgram(makeProgram(CUTOFF_SHADER)) {
    for (GLuint i = 0; i < ATTRIBUTE_NAMES.size(); ++i) glEnableVertexAttribArray(i);
    // This suits premultiplied colours: half-transparent red (0.5, 0, 0, 0.5) over white gives (1,
    // 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

GlBackend::~GlBackend() {
    glDeleteProgram(plainProgram);
    glDeleteProgram(cutoffProgram);
}

void GlBackend::draw(const DrawList& list, Rect viewport) {
    textures.prepare(list);
    const glm::ivec4 box = wholePixels(viewport);
    glViewport(box.x, box.y, box.z, box.w);
    clear(list, viewport);
    for (const DrawList::Batch& batch : list.batches()) {
        apply(batch.state, viewport);
        // Starting the attributes at the batch's first point lets its 16-bit indices count from 0,
        // however long the list is.
        pointAttributesAt(list.points()[batch.firstPoint]);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_SHORT,
                       &list.indices()[batch.firstIndex]);
    }
}

Bitmap GlBackend::readPixels(Rect viewport) {
    const glm::ivec4 box = wholePixels(viewport);
    Bitmap bitmap(box.z, box.w);
    glReadPixels(box.x, box.y, box.z, box.w, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL delivers the bottom row first. Of 5 rows, 0 and 4 and then 1 and 3 change places, and row
    // 2 stays.
    for (int y = 0; y < bitmap.height / 2; ++y) {
        Pixel* row = &bitmap.at(0, y);
        std::swap_ranges(row, row + bitmap.width, &bitmap.at(0, bitmap.height - 1 - y));
    }
    for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

void GlBackend::apply(const DrawList::State& state, Rect viewport) {
    textures.bind(state);
    glUseProgram(state.surface == Surface::Cutoff ? cutoffProgram : plainProgram);
    setSwitch(GL_BLEND, state.surface != Surface::Opaque);
    setSwitch(GL_DEPTH_TEST, state.depth != DrawList::Depth::Ignore);
    glDepthMask(state.depth == DrawList::Depth::TestAndWrite);
    setSwitch(GL_SCISSOR_TEST, state.clip.has_value());
    // The clip counts from the viewport's corner: x = 10 in a viewport at 100 cuts at 110.
    if (const auto& clip = state.clip)
        clipTo({viewport.x + clip->x, viewport.y + clip->y, clip->width, clip->height});
}
