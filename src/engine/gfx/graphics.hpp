// The drawing side of one run: the device, the frame surface and what is loaded.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "engine/gfx/redraw.hpp"

namespace brevik {

/// Below this many pixels for each texel, by area, plain filtering starts to skip texels, and a texture drawn so small
/// is read from its smaller copies.
inline constexpr float kShrunk = 1 / 5.5f;

/// When a room first draws a page so small that its texture needs smaller copies.
enum class DrawnSmall { Never, Later, InItsFirstFrame };

class Graphics {
 public:
  struct Usage {
    int textures = 0;
    size_t bytes = 0;
    bool operator==(const Usage&) const = default;
  };

  Graphics(Renderer& device, TextShaper& textShaper) : renderer(device), shaper(textShaper), canvas(device) {}

  /// With `smallerCopies`, its storage has room for them from the start (see `Renderer::makeTexture`).
  std::shared_ptr<Texture> makeTexture(int width, int height, const uint8_t* rgba, bool smallerCopies = false);
  Usage usage() const { return *used; }

  /// Pixels per room unit in the frame surface.
  float density() const;
  /// As the platform may at any time.
  void discardSurfaces() {
    ++generation;
    shown.forget();
  }
  /// Starts drawing a frame of `view` into the frame surface, which takes the port's size; or, when `straight`,
  /// into the window, keeping its draw calls, so that `frameSurface` can still give the frame.
  Canvas::Scope beginFrame(Rect view, bool straight = false);
  /// The frame surface, holding what has been drawn of this frame so far, or between frames the last frame.
  /// A frame that went straight into the window is drawn into it again here, the first time it is asked for.
  const Surface& frameSurface();
  /// Held by what reads the frame surface while a frame is drawn, such as frosted glass: while one is held, frames are
  /// drawn into the frame surface, as drawing one again for it would cost as much as the copy saved.
  std::shared_ptr<const void> frameReader() const { return readers; }
  bool frameIsRead() const { return readers.use_count() > 1; }
  /// Starts drawing into the window.
  Canvas::Scope beginWindow(Rect view);
  /// Holds what the frame draws into the window, until `showHeld`.
  void holdWindow();
  /// Draws into the window what the held frame changed since the last frame shown, in a window of `window` pixels
  /// that shows the port as it is. Says whether it drew anything: if not, the window need not be shown again.
  bool showHeld(Vec2 window);
  /// The boxes of the window's pixels, from its top left, that the last frame drew; none when it drew all of them.
  /// A window that can show a part of its picture shows these.
  const std::optional<std::vector<Rect>>& drawnInWindow() const { return drawnBoxes; }
  /// The next frame changes the whole window, as after one that was not held, a lost surface or a new room.
  void forgetShown() {
    shown.forget();
    held.drawn.clear();
  }
  /// Draws the last frame into the whole window again, as it would have been drawn without holding it, and says
  /// whether it could: only with `keepsHeld`, for checks, and when the last frame was held.
  bool drawHeldWhole();
  bool keepsHeld = false;
  /// Of each page file listed, the most window pixels that one of its pixels was seen to cover at one pixel a unit:
  /// a page listed is read only as large as the window needs it.
  std::map<std::string, float, std::less<>> drawnSizes;
  /// When on, drawing fills it in with the same measure, for whatever it draws.
  std::optional<std::map<std::string, float>> measuredSizes;
  /// The share of a page file's pixels, each way, that the window needs: 1 for a page not listed.
  float shareToRead(std::string_view file) const;
  /// The least window pixels that a pixel of a page file covers each way (the root of the area it covers), at one
  /// window pixel a unit: in any frame of a room, and in the first frame of each entry.
  struct Least {
    float anyFrame = kNotDrawn;
    float firstFrame = kNotDrawn;
    static constexpr float kNotDrawn = 100;
  };
  /// Of each room, the pages that it draws smaller than their files.
  std::map<std::string, std::map<std::string, Least, std::less<>>, std::less<>> leastSizes;
  /// What drawing measures of the least sizes while `measuredSizes` is on: of each room entered, the largest of its
  /// entries' least sizes, by page file, so that a page counts as drawn small only where every entry draws it so (an
  /// entry that does not draw it at all counts as `kNotDrawn`).
  struct MeasuredLeast {
    std::map<std::pair<std::string, std::string>, Least> least;  ///< by room and page file
    std::set<std::string> rooms;                                 ///< entered, drawn or not
    /// Adds the entries measured in `more`.
    void add(const MeasuredLeast& more);
  };
  /// Keeps the least size of a page drawn in the room's entry now drawn.
  void measureLeast(const std::string& file, float least);
  /// Ends the entry being measured and hands over what was measured since the last call.
  MeasuredLeast takeMeasuredLeast();
  /// How soon the room now entered or played is known to draw the page, read at `readArea` of its file's pixels, so
  /// small that its texture needs smaller copies.
  DrawnSmall drawnSmall(std::string_view file, float readArea) const;
  /// Whether the frame being drawn is the first of the room's entry.
  bool firstFrameOfEntry() const;
  /// Text that is drawn every frame is rendered once.
  Picture cachedText(std::string_view text, const TextStyle& style);

  Renderer& renderer;
  TextShaper& shaper;
  Canvas canvas;
  Vec2 port{1024, 576};    ///< the view's size on the display, in pixels
  Surface frame;           ///< one of its units is one pixel; read it through `frameSurface`
  bool showsFrame = true;  ///< off while an object draws the frame surface into the window itself
  int generation = 1;      ///< surfaces of an older one are gone
  std::map<std::pair<std::string, int>, std::weak_ptr<const Art>> loadedArt;
  /// The last `screenshot`: it stands for the last frame until another frame begins, the frame surface is drawn into
  /// or surfaces are lost.
  struct Shot {
    int framesBegun = -1;
    int generation = 0;
    std::weak_ptr<const Texture> surface;
    int drawings = 0;
    std::weak_ptr<const Art> art;
  } lastShot;
  /// Counts `beginFrame`.
  int framesBegun = 0;
  /// The port of the last frame while it went straight into the window and is whole, but is not yet in the frame
  /// surface.
  std::optional<Vec2> lastFrameOnlyInWindow() const;
  /// Draws that frame into `target`, of the same port, instead of into the frame surface.
  void drawLastFrameInto(const Surface& target);
  /// At a room change: the last room's pictures need not be kept for its last frame, which is drawn into the frame
  /// surface unless a `screenshot` holds it already.
  void letGoOfLastFrame();
  /// Lets go of the last frame's draw calls where a `screenshot` holds that frame already, and says whether it did.
  bool letGoOfShotFrame();

 private:
  /// The last frame, drawn straight into the window, as its draw calls.
  struct StraightFrame {
    Vec2 port;
    int generation;
    std::vector<Canvas::Drawn> drawn;
    size_t inSurface = 0;  ///< of `drawn`, already drawn into the frame surface
    bool drawing = true;
    bool shot = false;  ///< drawn whole into a screenshot
  };

  std::shared_ptr<Usage> used = std::make_shared<Usage>();
  std::shared_ptr<const bool> readers = std::make_shared<bool>();
  std::optional<StraightFrame> straightFrame;
  Canvas::Held held;
  WindowFrames shown;
  int visitShown = -1;  ///< the room visit of the last frame shown
  int visitBegun = -1;  ///< the room visit of the last frame begun
  bool firstOfEntry = false;
  /// Begins measuring the room's entry now played, if it is a new one.
  void measureVisit();
  void foldMeasuredEntry();
  MeasuredLeast measured;
  MeasuredLeast measuredEntry;  ///< of the entry being drawn
  int measuredVisit = -1;       ///< the room visit that `measuredEntry` is of
  std::optional<std::vector<Rect>> drawnBoxes;
  std::map<std::string, Picture> texts;
  std::map<std::string, Picture> lastFramesTexts;
};

Graphics& graphics();

}  // namespace brevik
