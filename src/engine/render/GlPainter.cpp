/*
 * Turns a draw list into GL calls, using one vertex buffer and one small program for each kind of
 * drawing. When the surface size changes, paint first remakes the page for still backdrops. It
 * then has the list finish its batches, fills that page if the list asks for it, and last draws
 * the frame itself. Both passes go through drawBatches. GL state carries over between methods: the
 * buffer bound in the constructor must stay bound for draw.
 */
#include "engine/render/GlPainter.h"

#include "engine/render/TexturePages.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

// GLSL wants the version line first, so the text opens right on it. Positions are in surface
// pixels: on a surface 800 wide, x 200 becomes 200 / 800 * 2 - 1 = -0.5.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 onPage;
layout(location = 2) in vec4 color;
uniform vec2 surface;
out vec2 uv;
out vec4 tint;
void main() {
    gl_Position = vec4(position / surface * 2.0 - 1.0, 0.0, 1.0);
    uv = onPage;
    tint = color;
})";

// High precision throughout: a software driver emulates the lower ones, at a price.
constexpr const char* kFragmentPrologue = R"(#version 300 es
precision highp float;
uniform highp sampler2D page;
in vec2 uv;
in vec4 tint;
out vec4 result;
)";

// One tiny shader for each kind of drawing, because a software driver pays for every branch on every pixel.
constexpr std::array kFragmentShaders{
    "void main() { result = tint; }",
    "void main() { result = texture(page, uv) * tint; }",
    "void main() { result = texture(page, uv); }",
    "void main() { vec4 c = texture(page, uv) * tint; result = vec4(vec3(dot(c.rgb, vec3(.3, .59, .11))), c.a); }",
};

// One bit for each mask, within the 0xff that applyClip clears and compares; it ignores masks
// beyond the eighth.
constexpr size_t kStencilBits = 8;

void attachShader(GLuint program, GLenum kind, std::initializer_list<const char*> sources) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint buildProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, {kVertexShader});
    attachShader(program, GL_FRAGMENT_SHADER, {kFragmentPrologue, fragmentShader});
    glLinkProgram(program);
    // A shader that failed to compile also fails the link, so this one check covers both stages.
    GLint isLinked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 512> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("The graphics driver refused a shader: ") + log.data());
    }
    return program;
}

// Takes its data from the buffer bound at the time of the call, so that must be bound first. Types
// other than float are normalized: a colour byte of 255 reaches the shader as 1.0.
void describeAttribute(GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset as a pointer
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(GpuVertex), reinterpret_cast<void*>(offset));
}

void setEnabled(GLenum feature, bool isEnabled) {
    isEnabled ? glEnable(feature) : glDisable(feature);
}

int rounded(float value) {
    return static_cast<int>(std::lround(value));
}

} // namespace

GlPainter::GlPainter() {
    // The sources stand in the order of the Shader values, since draw picks a program by that
    // value.
    std::ranges::transform(kFragmentShaders, programs_.begin(), buildProgram);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    describeAttribute(0, 2, GL_FLOAT, offsetof(GpuVertex, position));
    describeAttribute(1, 2, GL_FLOAT, offsetof(GpuVertex, onPage));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, color));
    // For premultiplied colours: the source is added whole, so alpha 255 covers what lies below
    // and alpha 0 adds light without dimming it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
}

GlPainter::~GlPainter() {
    dropStillPage();
    glDeleteBuffers(1, &buffer_);
    std::ranges::for_each(programs_, glDeleteProgram);
}

int GlPainter::paint(DrawList& list, Size surface) {
    // Stores the new size while comparing, because makeStillPage reads it from surface_.
    if (surface != std::exchange(surface_, surface)) {
        glViewport(0, 0, rounded(surface.width), rounded(surface.height));
        for (const GLuint program : programs_) {
            glUseProgram(program);
            glUniform2f(glGetUniformLocation(program, "surface"), surface.width, surface.height);
        }
        makeStillPage();
    }
    const auto batches = list.finish({stillTexture_, surface, TexturePages::timesRoomGivenBack()});
    drawCalls_ = 0;
    if (const DrawList* still = list.stillBackdropsToDraw()) {
        // The page is as large as the surface, so one viewport serves both passes.
        glBindFramebuffer(GL_FRAMEBUFFER, stillFramebuffer_);
        drawBatches(*still, still->batches());
        // Left in flight, this drawing keeps the pictures it read, and a software driver then copies every picture
        // uploaded beside them: some 68 MiB more at once, and more with every battle.
        glFinish();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    drawBatches(list, batches);
    return drawCalls_;
}

void GlPainter::drawBatches(const DrawList& list, std::span<const DrawList::Batch> batches) {
    // glClear obeys the scissor box, so one left from the last pass would keep the rest of the
    // surface from being cleared.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    int clip = -1;
    for (const DrawList::Batch& batch : batches) {
        const DrawList::Material& material = batch.material;
        if (material.clip != std::exchange(clip, material.clip))
            applyClip(list.clip(clip));
        setEnabled(GL_BLEND, material.isBlended);
        glBindTexture(GL_TEXTURE_2D, material.page);
        draw(shaderFor(batch), GL_TRIANGLES, batch.vertices);
    }
}

// Most pictures are drawn untinted, and multiplying by white costs a software driver a tenth of every pixel.
GlPainter::Shader GlPainter::shaderFor(const DrawList::Batch& batch) {
    if (!batch.material.page)
        return Flat;
    if (batch.material.isGrey)
        return Grey;
    const bool isTinted = std::ranges::any_of(batch.vertices, [](const GpuVertex& v) { return v.color != kWhite; });
    return isTinted ? Textured : Untinted;
}

// Copied a texel a pixel, so nearest filtering gives exactly what was drawn, and cheaper.
void GlPainter::makeStillPage() {
    // Storage made by glTexStorage2D cannot change its size, so a new surface size needs a new
    // texture.
    dropStillPage();
    glGenTextures(1, &stillTexture_);
    glBindTexture(GL_TEXTURE_2D, stillTexture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, rounded(surface_.width), rounded(surface_.height));
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
    glGenFramebuffers(1, &stillFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, stillFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, stillTexture_, 0);
    const bool isComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Without one, every frame draws its backdrops itself.
    if (!isComplete)
        dropStillPage();
}

void GlPainter::dropStillPage() {
    // GL ignores the name 0, so this may run with no page at all. The zeros set afterwards keep a
    // second call from deleting the same names again.
    glDeleteFramebuffers(1, &stillFramebuffer_);
    glDeleteTextures(1, &stillTexture_);
    stillFramebuffer_ = stillTexture_ = 0;
}

// Each mask sets its own stencil bit; a pixel passes when it is inside the plain masks and outside the inverted ones.
void GlPainter::applyClip(const DrawList::ClipRegion& region) {
    const int left = rounded(region.box.x), bottom = rounded(region.box.y);
    // Both edges are rounded and the size is taken between them, so neighbours meet without a gap:
    // 0.4 to 1.6 covers pixels 0 to 2, and a box that begins at 1.6 starts at 2.
    glScissor(left, bottom, rounded(region.box.right()) - left, rounded(region.box.top()) - bottom);
    setEnabled(GL_STENCIL_TEST, !region.masks.empty());
    if (region.masks.empty())
        return;

    // glClear obeys the stencil mask too, and an earlier clip may have left it on a single bit.
    glStencilMask(0xff);
    glClear(GL_STENCIL_BUFFER_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_ALWAYS, 0xff, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    int wanted = 0;
    for (size_t bit = 0; bit < std::min(region.masks.size(), kStencilBits); ++bit) {
        std::vector<GpuVertex> fan;
        for (const Vec2 point : region.masks[bit].polygon)
            fan.push_back({point});
        // The reference value is 0xff, so this mask alone decides which bit the fan sets. For a
        // plain, an inverted and a plain mask, wanted ends as 1 + 4 = 5; a pixel that is also
        // inside the second one holds 7 and fails.
        glStencilMask(1 << bit);
        draw(Flat, GL_TRIANGLE_FAN, fan);
        wanted |= region.masks[bit].isInverted ? 0 : 1 << bit;
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_EQUAL, wanted, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void GlPainter::draw(Shader shader, unsigned mode, std::span<const GpuVertex> vertices) {
    glUseProgram(programs_[shader]);
    // Fills the buffer bound since the constructor. Giving it new storage each time spares the
    // driver from waiting for draws that still read the old vertices.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
    ++drawCalls_;
}

Pixels GlPainter::readSurface(Size surface) {
    Pixels pixels(rounded(surface.width), rounded(surface.height));
    // GL gives the bottom row first, so the loop below swaps rows from both ends: of five, 0 and 4
    // change places, then 1 and 3, and 2 stays.
    glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
    const int rowBytes = pixels.width * Pixels::kChannels;
    for (int y = 0; y < pixels.height / 2; ++y)
        std::swap_ranges(pixels.at(0, y), pixels.at(0, y) + rowBytes, pixels.at(0, pixels.height - 1 - y));
    return pixels;
}

} // namespace engine
