#include "platform/gl_renderer.hpp"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/heap.hpp"

namespace brevik {
namespace {

enum Attribute : GLuint { kPosition, kUv, kColor };

constexpr const char* kPlainPlace = "vec2 place(vec2 position) { return position; }";
constexpr const char* kPlainFragment = "void main() { gl_FragColor = BASE * v_color; }";
constexpr const char* kUntintedFragment = "void main() { gl_FragColor = BASE; }";
constexpr const char* kVaryings = "varying vec2 v_uv; varying vec4 v_color; varying vec2 v_pos;\n";
constexpr const char* kVertexMain = R"(
attribute vec2 a_pos; attribute vec2 a_uv; attribute vec4 a_color;
uniform vec4 u_view;
void main() {
  v_pos = place(a_pos);
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = vec4(v_pos * u_view.xy + u_view.zw, 0.0, 1.0);
})";
constexpr const char* kFragmentStart = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D s_base;
)";

class Program;

/// How a texture is read: smoothed between texels, from its smaller copies, or the one texel under each pixel.
enum class Filter { Smooth, Shrunk, Exact };

class GlTexture : public Texture {
 public:
  GlTexture(int w, int h, const uint8_t* rgba, bool withRoomForCopies = false)
      : Texture(w, h), roomForCopies(withRoomForCopies) {
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Given a filter that reads smaller copies, the driver makes the storage large enough for all of them at once.
    if (roomForCopies) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
      glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    }
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
      glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    }
  }
  ~GlTexture() override {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &id);
  }

  void putRows(int top, int rows, const uint8_t* rgba) {
    glBindTexture(GL_TEXTURE_2D, id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  }

  /// Smaller copies cost time to make and to read, so only a texture that is drawn small gets them,
  /// made beforehand by `makeSmallerCopies`.
  void bind(Filter wanted) {
    glBindTexture(GL_TEXTURE_2D, id);
    if (wanted == filter) return;
    constexpr GLint kReading[] = {GL_LINEAR, GL_LINEAR_MIPMAP_NEAREST, GL_NEAREST};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, kReading[int(wanted)]);
    if ((wanted == Filter::Exact) != (filter == Filter::Exact)) {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, wanted == Filter::Exact ? GL_NEAREST : GL_LINEAR);
    }
    filter = wanted;
  }

  bool needsSmallerCopies() const { return !hasSmallerCopies; }
  /// Draws each copy at half the size of the one before. The driver's own way works on one thread, and took a
  /// tenth of a second for the fox's pages in the first frame that showed it small.
  void makeSmallerCopies(Program& copier);
  /// Moves the pixels into a new texture whose storage has room for the smaller copies, through `drawer`, which stays
  /// bound.
  void moveToRoomForCopies(GLuint drawer);

  void bindAsTarget() {
    const bool fresh = framebuffer == 0;
    if (fresh) glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (fresh) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, 0);
    hasSmallerCopies = false;
  }

 private:
  GLuint id = 0;
  GLuint framebuffer = 0;
  bool hasSmallerCopies = false;
  Filter filter = Filter::Smooth;
  bool roomForCopies = false;
};

class Program {
 public:
  /// An untinted program leaves out the corners' colour, which the batch has left white.
  Program(const Shader* shader, bool textured, bool untinted = false) {
    const char* name = shader ? shader->name : "plain";
    compile(GL_VERTEX_SHADER, name,
            fmt::format("{}{}{}", kVaryings, shader && shader->vertex ? shader->vertex : kPlainPlace, kVertexMain));
    compile(GL_FRAGMENT_SHADER, name,
            fmt::format("{}{}#define BASE {}\n{}", kFragmentStart, kVaryings,
                        textured ? "texture2D(s_base, v_uv)" : "vec4(1.0)",
                        shader     ? shader->fragment
                        : untinted ? kUntintedFragment
                                   : kPlainFragment));
    glBindAttribLocation(id, kPosition, "a_pos");
    glBindAttribLocation(id, kUv, "a_uv");
    glBindAttribLocation(id, kColor, "a_color");
    glLinkProgram(id);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error(fmt::format("the shader {} does not link", name));
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(id); }

  void use(const Effect& effect, const std::array<float, 4>& view) {
    glUseProgram(id);
    glUniform4fv(location("u_view"), 1, view.data());
    for (const Uniform& uniform : effect.uniforms) {
      const auto set = uniform.count == 1 ? glUniform1fv : uniform.count == 2 ? glUniform2fv : glUniform4fv;
      set(location(uniform.name), 1, uniform.values.data());
    }
    if (!effect.sampler) return;
    glUniform1i(location(effect.samplerName), 1);
    glActiveTexture(GL_TEXTURE1);
    static_cast<GlTexture&>(*effect.sampler).bind(Filter::Smooth);
    glActiveTexture(GL_TEXTURE0);
  }

 private:
  void compile(GLenum stage, const char* name, const std::string& source) const {
    const GLuint part = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(part, 1, &text, nullptr);
    glCompileShader(part);
    GLint compiled = 0;
    glGetShaderiv(part, GL_COMPILE_STATUS, &compiled);
    std::array<char, 512> log{};
    glGetShaderInfoLog(part, log.size(), nullptr, log.data());
    glAttachShader(id, part);
    glDeleteShader(part);
    if (!compiled) throw std::runtime_error(fmt::format("the shader {} does not compile: {}", name, log.data()));
  }

  GLint location(std::string_view name) {
    auto found = locations.find(name);
    if (found == locations.end()) {
      found = locations.emplace(name, glGetUniformLocation(id, std::string(name).c_str())).first;
    }
    return found->second;
  }

  const GLuint id = glCreateProgram();
  std::map<std::string, GLint, std::less<>> locations;
};

/// The software driver keeps what a batch of draws read until it takes that batch's slot for a new one, and a room
/// drawn straight into the window may not do so again before it ends: a texture deleted after it was drawn kept its
/// storage as long, 25 MiB for the first pages of the home tree's film. A few tiny batches, each sent off alone, turn
/// those slots over. They draw into a texture of their own, through whatever program and the first three vertices
/// that are bound.
void turnOverDriverBatches() {
  GLuint tiny = 0;
  glGenTextures(1, &tiny);
  glBindTexture(GL_TEXTURE_2D, tiny);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tiny, 0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glViewport(0, 0, 1, 1);
  for (int batch = 0; batch < 4; ++batch) {
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glFlush();
  }
  glDeleteTextures(1, &tiny);
}

void GlTexture::moveToRoomForCopies(GLuint drawer) {
  // Given a filter that reads smaller copies, the driver makes the storage of a new texture large enough for all of
  // them at once. Else it would move the texture into such storage when the copies are first read, and keep both.
  GLuint whole = 0;
  glGenTextures(1, &whole);
  glBindTexture(GL_TEXTURE_2D, whole);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
  }
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, 0);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, whole, 0);
  glDeleteTextures(1, &id);
  turnOverDriverBatches();
  id = whole;
  if (framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, drawer);
  }
  roomForCopies = true;
}

void GlTexture::makeSmallerCopies(Program& copier) {
  const std::array kWhole{Vertex::of({0, 0}, kWhite, 1, {0, 0}), Vertex::of({1, 0}, kWhite, 1, {1, 0}),
                          Vertex::of({0, 1}, kWhite, 1, {0, 1}), Vertex::of({1, 0}, kWhite, 1, {1, 0}),
                          Vertex::of({1, 1}, kWhite, 1, {1, 1}), Vertex::of({0, 1}, kWhite, 1, {0, 1})};
  glBufferData(GL_ARRAY_BUFFER, sizeof kWhole, kWhole.data(), GL_STREAM_DRAW);
  copier.use({}, {2, 2, -1, -1});
  glDisable(GL_BLEND);
  glColorMask(true, true, true, true);

  GLuint drawer = 0;
  glGenFramebuffers(1, &drawer);
  glBindFramebuffer(GL_FRAMEBUFFER, drawer);
  if (!roomForCopies) moveToRoomForCopies(drawer);
  glBindTexture(GL_TEXTURE_2D, id);
  for (const GLenum filtering : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, filtering, GL_LINEAR);
  }
  filter = Filter::Smooth;
  // Two scratch textures take turns: one is read while the other is drawn into.
  std::array<GLuint, 2> scratch{};
  glGenTextures(2, scratch.data());
  GLuint copyFrom = id;
  for (int level = 1, w = width, h = height; w > 1 || h > 1; ++level) {
    w = std::max(1, w / 2);
    h = std::max(1, h / 2);
    const GLuint into = scratch[level % 2];
    glBindTexture(GL_TEXTURE_2D, into);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
      glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    }
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, into, 0);
    glViewport(0, 0, w, h);
    // Halving with linear filtering samples between four texels: their mean.
    glBindTexture(GL_TEXTURE_2D, copyFrom);
    glDrawArrays(GL_TRIANGLES, 0, int(kWhole.size()));
    glBindTexture(GL_TEXTURE_2D, id);
    glCopyTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, 0, 0, w, h, 0);
    copyFrom = into;
  }
  glDeleteFramebuffers(1, &drawer);
  glDeleteTextures(2, scratch.data());
  hasSmallerCopies = true;
}

/// Whether every corner of a plain batch lands on its own texel, when `area` is drawn over `pixels`: the picture is
/// neither scaled nor turned, and its texels lie on whole pixels, as a backdrop baked for the window's size does.
/// Each pixel's centre is then a texel's centre, where smoothing reads that one texel, and reading it alone is cheaper.
bool texelForPixel(const Batch& batch, std::span<const Vertex> vertices, Rect area, Vec2 pixels) {
  // Closer than this to a texel's centre, smoothing moves no channel by half a step.
  constexpr float kSlack = 1.f / 512;
  if (!batch.texture || batch.effect.shader || batch.count == 0) return false;
  const Vec2 k{pixels.x / area.width(), pixels.y / area.height()};
  const Vec2 texels{float(batch.texture->width), float(batch.texture->height)};
  const auto apart = [&](const Vertex& corner) { return (corner.pos - area.corner()) * k - corner.uv * texels; };
  const Vec2 first = apart(vertices[size_t(batch.first)]);
  const Vec2 offset{std::round(first.x), std::round(first.y)};
  return std::ranges::all_of(vertices.subspan(size_t(batch.first), size_t(batch.count)), [&](const Vertex& corner) {
    const Vec2 off = apart(corner) - offset;
    return std::abs(off.x) <= kSlack && std::abs(off.y) <= kSlack;
  });
}

/// Whether all the batch's corners are white and opaque, so that they change nothing of the picture.
bool untinted(const Batch& batch, std::span<const Vertex> vertices) {
  return std::ranges::all_of(vertices.subspan(size_t(batch.first), size_t(batch.count)), [](const Vertex& corner) {
    return corner.rgba == std::array<uint8_t, 4>{255, 255, 255, 255};
  });
}

void setBlending(Blend blend, Writes writes) {
  constexpr GLenum kFactors[] = {
      GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA};
  blend == kBlendCopy ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
  glBlendFunc(kFactors[blend.source], kFactors[blend.destination]);
  const bool color = writes != Writes::AlphaOnly;
  glColorMask(color, color, color, writes != Writes::ColorOnly);
}

}  // namespace

Rect letterbox(Vec2 port, Vec2 window) {
  const Vec2 size = port * std::min(window.x / port.x, window.y / port.y);
  const Vec2 corner = (window - size) / 2;
  return Rect::at({std::floor(corner.x), std::floor(corner.y)}, {std::round(size.x), std::round(size.y)});
}

struct GlRenderer::Impl {
  /// Makes the smaller copies that the batches will read: before the target is bound, as making them draws elsewhere.
  void makeSmallerCopies(std::span<const Batch> batches) {
    if (!canShrink) return;
    for (const Batch& batch : batches) {
      auto* texture = static_cast<GlTexture*>(batch.texture.get());
      if (batch.shrunk && texture && texture->needsSmallerCopies()) {
        texture->makeSmallerCopies(programs.try_emplace({nullptr, true, false}, nullptr, true).first->second);
        madeCopies = true;
      }
    }
  }

  /// A texture that gets smaller copies moves into larger storage, and leaves a hole in the heap that no later texture
  /// of its kind fits: a film that shows several large pages small held each of them about twice. What is free goes
  /// back once the batches are drawn.
  void giveBackOldStorage() {
    if (std::exchange(madeCopies, false)) giveBackFreeMemory();
  }

  /// Draws into a viewport of `pixels`. Textures hold their top row first; the window has it last.
  void run(Rect area, Vec2 pixels, bool flipped, std::span<const Batch> batches, std::span<const Vertex> vertices) {
    const Vec2 k{2 / area.width(), (flipped ? -2.f : 2.f) / area.height()};
    const std::array view{k.x, k.y, -area.centre().x * k.x, -area.centre().y * k.y};
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    for (const Batch& batch : batches) {
      const Look key{batch.effect.shader, batch.texture != nullptr,
                     !batch.effect.shader && batch.texture && untinted(batch, vertices)};
      programs.try_emplace(key, key.shader, key.textured, key.untinted).first->second.use(batch.effect, view);
      if (batch.texture) {
        const Filter filter = batch.shrunk && canShrink                      ? Filter::Shrunk
                              : texelForPixel(batch, vertices, area, pixels) ? Filter::Exact
                                                                             : Filter::Smooth;
        static_cast<GlTexture&>(*batch.texture).bind(filter);
      }
      setBlending(batch.blend, batch.writes);
      glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    }
  }

  /// Software GL builds the code that reads smaller copies of a texture when a picture is first drawn small, which
  /// takes a tenth of a second. The launch pays for it, rather than a frame of the first room that shrinks a picture.
  void drawShrunkOnce() {
    const std::vector<uint8_t> clear(size_t(kSide) * kSide * 4, 0);
    auto source = std::make_shared<GlTexture>(kSide, kSide, clear.data());
    GlTexture target(2, 2, clear.data());
    target.bindAsTarget();
    glViewport(0, 0, target.width, target.height);
    const Rect area = Rect::at({}, {2, 2});
    std::vector<Vertex> corners;
    for (const Vec2 at : {Vec2{0, 0}, Vec2{2, 0}, Vec2{0, 2}, Vec2{2, 0}, Vec2{2, 2}, Vec2{0, 2}}) {
      corners.push_back(Vertex::of(at, kWhite, 1, at / 2));
    }
    const Batch batch{source, {}, kBlendNormal, Writes::All, 0, int(corners.size()), true};
    run(area, {2, 2}, false, {&batch, 1}, corners);
    glFinish();
  }
  static constexpr int kSide = 66;  ///< textures of other sizes than powers of two are sampled by code of their own

  std::function<Vec2()> windowSize;
  std::function<int()> backBufferAge;
  /// What a program is for.
  struct Look {
    const Shader* shader;
    bool textured;
    bool untinted;
    auto operator<=>(const Look&) const = default;
  };
  std::map<Look, Program> programs;
  GLuint buffer = 0;
  bool canShrink = false;  ///< smaller copies of textures of any size
  bool madeCopies = false;
};

GlRenderer::GlRenderer(std::function<Vec2()> windowSize, std::function<int()> backBufferAge)
    : impl(std::make_unique<Impl>()) {
  impl->windowSize = std::move(windowSize);
  impl->backBufferAge = std::move(backBufferAge);
  const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  impl->canShrink = extensions && std::string_view(extensions).find("GL_OES_texture_npot") != std::string_view::npos;
  glDisable(GL_DITHER);
  glGenBuffers(1, &impl->buffer);
  glBindBuffer(GL_ARRAY_BUFFER, impl->buffer);
  const auto describe = [](Attribute attribute, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
  };
  describe(kPosition, 2, GL_FLOAT, offsetof(Vertex, pos));
  describe(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
  describe(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, rgba));
  if (impl->canShrink) impl->drawShrunkOnce();
}

GlRenderer::~GlRenderer() { glDeleteBuffers(1, &impl->buffer); }

std::unique_ptr<Texture> GlRenderer::makeTexture(int width, int height, const uint8_t* rgba, bool smallerCopies) {
  return std::make_unique<GlTexture>(width, height, rgba, smallerCopies && impl->canShrink);
}

void GlRenderer::makeSmallerCopies(Texture& texture) {
  auto& made = static_cast<GlTexture&>(texture);
  if (!impl->canShrink || !made.needsSmallerCopies()) return;
  made.makeSmallerCopies(impl->programs.try_emplace({nullptr, true, false}, nullptr, true).first->second);
  // The scratch copies were read by batches of the driver's, which would keep them until those slots turn over.
  letGoOfDeleted();
}

void GlRenderer::putRows(Texture& texture, int top, int rows, const uint8_t* rgba) {
  static_cast<GlTexture&>(texture).putRows(top, rows, rgba);
}

void GlRenderer::draw(Texture& target, Rect area, std::span<const Batch> batches, std::span<const Vertex> vertices) {
  impl->makeSmallerCopies(batches);
  static_cast<GlTexture&>(target).bindAsTarget();
  glViewport(0, 0, target.width, target.height);
  impl->run(area, {float(target.width), float(target.height)}, false, batches, vertices);
  impl->giveBackOldStorage();
}

void GlRenderer::drawToWindow(Vec2 port, Rect area, std::span<const Batch> batches, std::span<const Vertex> vertices,
                              std::optional<Rect> only) {
  const Vec2 window = impl->windowSize();
  const Rect inside = letterbox(port, window);
  impl->makeSmallerCopies(batches);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // A frame starts by covering the whole picture, the frame surface or the room's own clear, and the bars are cleared
  // with it. Only the bars: a large opaque picture later in the frame is drawn the same way. A part of a frame leaves
  // them as they are.
  if (!only && inside.size() != window && batches.front().blend == kBlendCopy) {
    glColorMask(true, true, true, true);
    glClearColor(0, 0, 0, 1);
    glEnable(GL_SCISSOR_TEST);
    const GLint top = GLint(window.y - inside.top);
    const std::array<std::array<GLint, 4>, 4> bars{
        {{0, 0, GLint(inside.left), GLint(window.y)},
         {GLint(inside.right), 0, GLint(window.x - inside.right), GLint(window.y)},
         {0, 0, GLint(window.x), GLint(window.y - inside.bottom)},
         {0, top, GLint(window.x), GLint(window.y) - top}}};
    for (const auto& [x, y, w, h] : bars) {
      if (w <= 0 || h <= 0) continue;
      glScissor(x, y, w, h);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
  }
  glViewport(GLint(inside.left), GLint(window.y - inside.bottom), GLsizei(inside.width()), GLsizei(inside.height()));
  if (only) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(GLint(only->left), GLint(window.y - only->bottom), GLsizei(only->width()), GLsizei(only->height()));
  }
  impl->run(area, inside.size(), true, batches, vertices);
  if (only) glDisable(GL_SCISSOR_TEST);
  impl->giveBackOldStorage();
}

int GlRenderer::windowAge() const { return impl->backBufferAge(); }

Image GlRenderer::readWindow() const {
  const Vec2 size = impl->windowSize();
  Image image{{int(size.x), int(size.y)}};
  const size_t stride = size_t(image.width) * 4;
  std::vector<uint8_t> upsideDown(stride * image.height);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
  for (const uint8_t* end = upsideDown.data() + upsideDown.size(); end != upsideDown.data(); end -= stride) {
    image.pixels.insert(image.pixels.end(), end - stride, end);
  }
  for (size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
  return image;
}

void GlRenderer::finish() const { glFinish(); }

void GlRenderer::letGoOfDeleted() {
  const std::array corner{Vertex::of({0, 0}, kWhite, 1, {0, 0}), Vertex::of({1, 0}, kWhite, 1, {1, 0}),
                          Vertex::of({0, 1}, kWhite, 1, {0, 1})};
  glBufferData(GL_ARRAY_BUFFER, sizeof corner, corner.data(), GL_STREAM_DRAW);
  impl->programs.try_emplace({nullptr, false, false}, nullptr, false).first->second.use({}, {2, 2, -1, -1});
  GLuint drawer = 0;
  glGenFramebuffers(1, &drawer);
  glBindFramebuffer(GL_FRAMEBUFFER, drawer);
  turnOverDriverBatches();
  glDeleteFramebuffers(1, &drawer);
}

}  // namespace brevik
