// What the engine needs of a graphics device, and the device that drops every pixel.
#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/gfx/image.hpp"

namespace brevik {

/// Pixels on the device, premultiplied by alpha. Any texture can be drawn into.
class Texture {
 public:
  Texture(int w, int h) : width(w), height(h), serial(++made) {}
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  virtual ~Texture() = default;

  Vec2 size() const { return {width, height}; }

  const int width;
  const int height;
  /// Never the same for two textures of a run, as an address may be.
  const uint64_t serial;
  /// How many times it has been drawn into: what was drawn from it before may look otherwise now.
  int drawings = 0;

 private:
  static inline std::atomic<uint64_t> made = 0;
};

struct Vertex {
  Vec2 pos;
  Vec2 uv;
  std::array<uint8_t, 4> rgba;  ///< premultiplied

  static Vertex of(Vec2 pos, Color color = kWhite, float alpha = 1, Vec2 uv = {}) {
    const float a = std::clamp(alpha, 0.f, 1.f);
    const auto scaled = [a](int channel) { return uint8_t(float(channel) * a + 0.5f); };
    return {pos, uv, {scaled(color.r), scaled(color.g), scaled(color.b), scaled(255)}};
  }
};

struct Blend {
  enum Factor : uint8_t { Zero, One, SrcAlpha, InvSrcAlpha, DestAlpha, InvDestAlpha };
  Factor source;
  Factor destination;
  bool operator==(const Blend&) const = default;
};
inline constexpr Blend kBlendNormal{Blend::One, Blend::InvSrcAlpha};
inline constexpr Blend kBlendAdd{Blend::One, Blend::One};
inline constexpr Blend kBlendSubtract{Blend::Zero, Blend::InvSrcAlpha};  ///< erases where the source is opaque
inline constexpr Blend kBlendCopy{Blend::One, Blend::Zero};

enum class Writes : uint8_t { All, ColorOnly, AlphaOnly };

/// A program in GLSL ES 1.00; define each once, as an `inline constexpr`.
///
/// `fragment` declares its own uniforms and `main`. It is given `BASE` (the picture's texel), `s_base`, `v_uv`,
/// `v_color` and `v_pos` (the room position). Colours are premultiplied by alpha, in and out.
/// `vertex`, when there is one, defines `vec2 place(vec2 position)`.
struct Shader {
  const char* name;
  const char* fragment;
  const char* vertex = nullptr;
};

struct Uniform {
  Uniform(const char* uniform, float v) : name(uniform), count(1), values{v} {}
  Uniform(const char* uniform, Vec2 v) : name(uniform), count(2), values{v.x, v.y} {}
  Uniform(const char* uniform, Rect v) : name(uniform), count(4), values{v.left, v.top, v.right, v.bottom} {}
  bool operator==(const Uniform&) const = default;

  std::string_view name;
  int count;
  std::array<float, 4> values;
};

/// A shader with its inputs. The default draws pictures as they are.
struct Effect {
  const Shader* shader = nullptr;
  std::vector<Uniform> uniforms;
  std::string_view samplerName;  ///< a second texture, if the shader reads one
  std::shared_ptr<Texture> sampler;
  bool operator==(const Effect&) const = default;
};

/// One draw call: a run of triangles.
struct Batch {
  std::shared_ptr<Texture> texture;  ///< none for plain colour
  Effect effect;
  Blend blend;
  Writes writes;
  int first;
  int count;
  bool shrunk;  ///< drawn so small that it would sparkle without smaller copies of the texture
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  /// Whether pixels matter; when not, picture files are checked but never unpacked.
  virtual bool drawsPixels() const { return false; }
  /// Without `rgba` the contents are undefined. With `smallerCopies` its storage has room for them from the start, for
  /// a texture that will be drawn small: its copies, made by `makeSmallerCopies` or by the first draw that needs them,
  /// then need no larger storage.
  virtual std::unique_ptr<Texture> makeTexture(int width, int height, const uint8_t* /*rgba*/, bool /*smallerCopies*/) {
    return std::make_unique<Texture>(width, height);
  }
  /// Makes the smaller copies of a whole texture that is known to be drawn small, so that no frame has to.
  virtual void makeSmallerCopies(Texture& /*texture*/) {}
  /// Puts `rows` rows of pixels, top row first, into a texture that it made, from row `top` down.
  virtual void putRows(Texture& /*texture*/, int /*top*/, int /*rows*/, const uint8_t* /*rgba*/) {}
  /// Draws into `target`, which shows `area` of the room.
  virtual void draw(Texture& /*target*/, Rect /*area*/, std::span<const Batch>, std::span<const Vertex>) {}
  /// The same into the window: a picture of `port` pixels, scaled to fit with bars. With `only`, a box of the window's
  /// pixels from its top left, nothing outside it changes, the bars included.
  virtual void drawToWindow(Vec2 /*port*/, Rect /*area*/, std::span<const Batch>, std::span<const Vertex>,
                            std::optional<Rect> /*only*/ = {}) {}
  /// How many frames ago the picture now in the window's back buffer was drawn: 1 when it still holds the last one
  /// shown, so that the next may draw only what changed; 0 when nobody knows.
  virtual int windowAge() const { return 0; }
  /// Lets the device give back the storage of textures deleted since it last drew.
  virtual void letGoOfDeleted() {}
  /// Waits until the device has drawn all that it was asked to.
  virtual void finish() const {}
};

}  // namespace brevik
