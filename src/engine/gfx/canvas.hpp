// Where objects draw. Runs of triangles that share a texture and a state become one draw call.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/gfx/surface.hpp"
#include "engine/gfx/text.hpp"

namespace brevik {

struct Look {
  Vec2 scale{1, 1};
  float angle = 0;
  Color tint;
  float alpha = 1;
  int frame = 0;
};

/// Logged, with the file, when a page read smaller than its file is drawn larger than it was read: the page is then
/// read whole, but the table of drawn sizes has missed a way of drawing it.
inline constexpr std::string_view kReadTooSmall = "Drawn larger than read ";

/// A vertex buffer: build it once, draw it often.
struct Mesh {
  enum class Kind { Triangles, Strip, Fan };
  Kind kind = Kind::Triangles;
  std::vector<Vertex> vertices;
  Picture picture;  ///< whose texture the coordinates point into (`Picture::uv`); none for plain colour

  /// Adds the two triangles that show `part` of the picture's frame, measured from its top left, stretched over `to`.
  void addPart(Rect part, Rect to, Color tint = kWhite, float alpha = 1, int frame = 0);
};

class Canvas {
 public:
  /// Undoes a change of state when it goes out of scope.
  class [[nodiscard]] Scope {
   public:
    explicit Scope(std::function<void()> action) : undo(std::move(action)) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { undo(); }

   private:
    std::function<void()> undo;
  };

  explicit Canvas(Renderer& device) : renderer(device) {}

  /// An empty picture draws nothing; a skeleton shows its first pose.
  void draw(const Picture& picture, Vec2 at, const Look& look = {});
  /// `part` is measured from the picture's top left, and its own top left goes to `corner`.
  void drawPart(const Picture& picture, Rect part, Vec2 corner, const Look& look = {});
  void drawStretched(const Picture& picture, Rect over, const Look& look = {});
  /// Repeats the picture over everything in sight; one tile has its origin at `at`.
  void drawTiled(const Picture& picture, Vec2 at, const Look& look = {});
  void draw(const Surface& surface, Vec2 corner, const Look& look = {});
  void draw(const Mesh& mesh);
  void drawPiece(const Art& art, const Pose::Piece& piece, const Affine& place, Color tint, float alpha);
  void drawPlaced(const Picture& picture, const Affine& place, Color tint, float alpha, int frame = 0);
  void text(std::string_view words, Vec2 at, const TextStyle& style = {}, const Look& look = {});

  void rect(Rect box, Color color, float alpha = 1);
  void roundedRect(Rect box, float radius, Color color, float alpha = 1);
  void outline(Rect box, Color color, float alpha = 1, float width = 1);
  void circle(Vec2 centre, float radius, Color color, float alpha = 1);
  void line(Vec2 from, Vec2 to, float width, Color color, float alpha = 1);
  /// Lays a colour over everything in sight.
  void fill(Color color, float alpha = 1) { rect(area(), color, alpha); }
  /// Replaces everything in sight.
  void clear(Color color = kBlack, float alpha = 0);

  Scope use(Effect effect);
  Scope use(const Shader& shader, std::vector<Uniform> uniforms = {}) { return use({&shader, std::move(uniforms)}); }
  Scope use(Blend blend);
  Scope use(Writes writes);
  /// Draws into a surface, in the plain state, as if its top left lay at `corner`. Works outside drawing handlers too.
  Scope into(const Surface& surface, Vec2 corner = {});
  /// The part of the room that the current target shows.
  Rect area() const { return state.area; }

  int drawCalls = 0;

  /// What one flush drew, to be drawn again elsewhere.
  struct Drawn {
    Rect area;
    std::vector<Batch> batches;
    std::vector<Vertex> vertices;
  };
  /// What a frame draws into the window, held back until the frame is whole.
  struct Held {
    Vec2 port;
    std::vector<Drawn> drawn;
    /// Drawn already, as it came: something drew into a texture that a held draw reads, which the window must show
    /// as it was.
    bool spilled = false;
  };

 private:
  friend class Graphics;

  struct State {
    std::shared_ptr<Texture> target;
    Vec2 windowPort;  ///< not (0, 0) while the target is the window
    Rect area;
    Effect effect;
    Blend blend = kBlendNormal;
    Writes writes = Writes::All;
    std::vector<Drawn>* keeps = nullptr;  ///< also gets what is drawn into the window
  };

  /// `ended` runs once the old state is back.
  Scope retarget(State next, std::function<void()> ended = {});
  void flush();
  void quad(const std::shared_ptr<Texture>& texture, const Affine& place, Rect box, Rect uv, Color tint, float alpha,
            bool opaque);
  Batch& batchFor(const std::shared_ptr<Texture>& texture, Blend blend);
  /// Measures how large a pixel of the page is drawn, and says once if a page read smaller than its file is drawn
  /// larger than its pixels, since it then looks blurred where the file has more to show.
  /// `box`, in units, shows so many `pixels` of the file.
  void weighDetail(const Page& page, const Affine& placed, Rect box, Vec2 pixels, float alpha);
  /// A page that is drawn only from its whole file: marked so when measuring, and read whole if it was read smaller.
  void needWhole(const Page& page);
  void readWholeFromNowOn(const Page& page);

  Renderer& renderer;
  State state;
  Held* held = nullptr;  ///< while set, what is drawn into the window goes there
  std::vector<Batch> batches;
  std::vector<Vertex> vertices;
  std::set<std::string> blurred;  ///< page files said to be drawn larger than they were read
};

}  // namespace brevik
