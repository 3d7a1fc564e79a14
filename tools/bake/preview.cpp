/*
 * Draws baked pictures and skeletons into a grid of labelled cells and saves it as one PNG.
 * drawSheet gives each file a cell with its own scale, while drawFilm poses all its shots first so
 * that they can share one view. Both go through Grid, where next sets up a cell's transform and
 * clip and the draw calls after it work in the units of that cell's view. Grid paints through
 * Cairo straight into its own image, and save converts that image's channel order in place, so it
 * must be the last call.
 */
#include "preview.hpp"

#include <cairo.h>
#include <fmt/format.h>

#include <regex>

#include "engine/anim/skeleton.hpp"
#include "raster.hpp"

namespace bake {
namespace {

using brevik::Affine;
using brevik::Rect;

constexpr int kSheetWidth = 1800, kLabelHeight = 20;

brevik::Image loadImage(const fs::path& file) {
  auto image = brevik::decodePng(readFile(file));
  if (!image) throw std::runtime_error(file.string() + " is not a picture");
  // Moves the pixels out of the optional instead of copying the whole picture.
  return std::move(*image);
}

// The pages keep the order of the atlas list, because a region refers to its page by index. Page
// names are resolved against the skeleton's own folder.
struct LoadedSkeleton {
  std::shared_ptr<const brevik::SkeletonData> data;
  std::vector<brevik::Image> pages;

  explicit LoadedSkeleton(const fs::path& file) {
    auto parsed = brevik::SkeletonData::parse(readFile(file));
    if (!parsed) throw std::runtime_error(file.string() + " is not a skeleton");
    data = std::make_shared<const brevik::SkeletonData>(std::move(*parsed));
    for (const auto& page : data->atlas) pages.push_back(loadImage(file.parent_path() / page));
  }
};

/// A grid of labelled cells, filled one after another.
class Grid {
 public:
  // Eight columns give cells 1800 / 8 = 225 wide, and an aspect of 16:9 makes them 126 high; a
  // single column is capped at 900. Rows are rounded up, so 9 cells in 8 columns take 2 rows.
  Grid(int cells, int columns, float aspect, const PreviewOptions& options)
      : columns(columns),
        width(std::min(kSheetWidth / columns, 900)),
        height(int(float(width) / std::clamp(aspect, 0.6f, 3.f))),
        background(parseColour(options.background).value_or(Rgb{})),
        image(blankImage(width * columns, (height + kLabelHeight) * ((cells + columns - 1) / columns))),
        surface(surfaceOf(image), cairo_surface_destroy),
        pen(cairo_create(surface.get()), cairo_destroy) {
    cairo_set_source_rgb(pen.get(), 1, 1, 1);
    cairo_paint(pen.get());
  }

  /// Starts the next cell, which shows `view` with a cross on the origin.
  void next(const std::string& label, Rect view) {
    cairo_t* c = pen.get();
    // The previous cell left its transform and clip in place for drawing, so both are cleared
    // before the new cell is positioned.
    cairo_identity_matrix(c);
    cairo_reset_clip(c);
    cairo_translate(c, cell % columns * width, cell / columns * (height + kLabelHeight));
    ++cell;
    // Keeps a long label or a wide picture out of the neighbouring cells, with a pixel free on
    // either side.
    cairo_rectangle(c, 1, 0, width - 2, height + kLabelHeight);
    cairo_clip(c);
    cairo_set_source_rgb(c, 0, 0, 0);
    cairo_set_font_size(c, 13);
    cairo_text_extents_t extents;
    cairo_text_extents(c, label.c_str(), &extents);
    // A label too long at size 13 is shrunk to fit: one 434 wide in a cell of 225 is drawn at 13 *
    // 217 / 434 = 6.5.
    cairo_set_font_size(c, 13 * std::min(1.0, (width - 8) / std::max(1.0, extents.width)));
    cairo_move_to(c, 4, 15);
    cairo_show_text(c, label.c_str());
    // The view is fitted into the cell but enlarged at most twice. The lower bound of 1 avoids
    // dividing by zero for an empty view.
    const double scale =
        std::min({2.f, float(width) / std::max(1.f, view.width()), float(height) / std::max(1.f, view.height())});
    // These three steps bring the centre of the view to the middle of the cell below its label.
    // They stay in force after the return, so draw can take coordinates of the view.
    cairo_translate(c, width / 2.0, kLabelHeight + height / 2.0);
    cairo_scale(c, scale, scale);
    cairo_translate(c, -view.centre().x, -view.centre().y);
    cairo_rectangle(c, view.left, view.top, view.width(), view.height());
    cairo_clip(c);
    cairo_set_source_rgb(c, background.r, background.g, background.b);
    cairo_paint(c);
    cairo_set_source_rgba(c, 0, 0, 0, 0.15);
    // Dividing by the scale keeps the cross one pixel thick at whatever size the view is shown.
    cairo_rectangle(c, view.left, 0, view.width(), 1 / scale);
    cairo_rectangle(c, 0, view.top, 1 / scale, view.height());
    cairo_fill(c);
  }

  // Rounds up to a full row: with 8 columns, cell 9 becomes 16, while 0 and 8 stay as they are.
  void endRow() { cell = (cell + columns - 1) / columns * columns; }

  void draw(const brevik::Image& from, Rect pixels, Rect box, const Affine& m = {}, brevik::Color tint = {},
            float alpha = 1) {
    // Cairo puts a context into a lasting error state when given a matrix it can't invert, which
    // would blank the rest of the sheet. A piece squashed flat shows nothing anyway.
    if (box.empty() || std::abs(m.determinant()) < 1e-6f) return;
    // Works on a copy of the region, so tinting and swapping leave the loaded page as it was for
    // later cells.
    brevik::Image part = blankImage(int(pixels.width()), int(pixels.height()));
    copyPixels(from, {int(pixels.left), int(pixels.top), part.width, part.height}, part, 0, 0);
    // The tint must be applied before the swap, while the bytes still run red, green, blue, alpha.
    // A factor of 255 leaves alpha alone, and 200 tinted by 128 becomes 100.
    const std::array<int, 4> factors{tint.r, tint.g, tint.b, 255};
    for (size_t at = 0; at < part.pixels.size(); ++at)
      part.pixels[at] = uint8_t(part.pixels[at] * factors[at % 4] / 255);
    swapRedAndBlue(part);
    // Borrows the pixels of `part`, so it is declared after it and destroyed first.
    const Surface source(surfaceOf(part), cairo_surface_destroy);
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.offset.x, m.offset.y};
    cairo_t* c = pen.get();
    cairo_save(c);
    cairo_transform(c, &matrix);
    cairo_translate(c, box.left, box.top);
    // Region pixels are stretched to the box, so pages baked at different densities come out in
    // the same units.
    cairo_scale(c, box.width() / pixels.width(), box.height() / pixels.height());
    cairo_set_source_surface(c, source.get(), 0, 0);
    cairo_paint_with_alpha(c, alpha);
    // Also puts back the earlier source, so the pen no longer refers to the temporary surface.
    cairo_restore(c);
  }

  // Pieces are painted in the order the pose lists them, so later ones cover earlier ones.
  void draw(const LoadedSkeleton& skeleton, const brevik::Pose& pose) {
    for (const auto& piece : pose.pieces) {
      draw(skeleton.pages[piece.region->page], piece.region->pixels, piece.region->box, piece.transform, piece.tint,
           piece.alpha);
    }
  }

  void save(const std::string& file) {
    // Cairo may hold back drawing, so it is flushed before the pixels are touched directly.
    cairo_surface_flush(surface.get());
    swapRedAndBlue(image);
    replaceFile(file, brevik::encodePng(image));
  }

 private:
  using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
  static cairo_surface_t* surfaceOf(brevik::Image& of) {
    // The surface borrows the image's pixels without owning them, so that buffer must not be
    // reallocated while the surface lives.
    return cairo_image_surface_create_for_data(of.pixels.data(), CAIRO_FORMAT_ARGB32, of.width, of.height,
                                               of.width * 4);
  }

  // The order of these members matters: the sizes feed the image, the surface wraps its pixels and
  // the pen draws on the surface. Destruction runs the other way, so the pen and the surface go
  // before the pixels.
  int columns, width, height, cell = 0;
  Rgb background;
  brevik::Image image;
  Surface surface;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen;
};

Rect extentOf(const brevik::Pose& pose) {
  Rect all;
  for (const auto& piece : pose.pieces) all = all.joined(piece.transform.bounds(piece.region->box));
  return all;
}

// Lays the frames of a strip side by side in one cell, the first centred on the origin and each
// next one a full untrimmed width further right.
void addPicture(Grid& grid, const fs::path& file) {
  const auto image = loadImage(file);
  const brevik::Vec2 stored{image.width / image.frames, image.height};
  // A picture that records no size is taken as untrimmed, its size being its pixels divided by its
  // density.
  const brevik::Vec2 size = image.size.x > 0 ? image.size : stored / image.density;
  grid.next(fmt::format("{} {:.0f}x{:.0f}", file.stem().string(), size.x, size.y),
            Rect::at(-size / 2, {size.x * float(image.frames), size.y}));
  for (int frame = 0; frame < image.frames; ++frame) {
    // Adds the trim back: with size 100 by 60 and trim 6, 4 the first frame starts at -44, -26,
    // and the second 100 further right.
    grid.draw(image, Rect::at({stored.x * float(frame), 0}, stored),
              Rect::at(image.trim - size / 2 + brevik::Vec2{size.x * float(frame), 0}, stored / image.density));
  }
}

}  // namespace

void drawSheet(const std::vector<std::string>& paths, const PreviewOptions& options) {
  std::vector<fs::path> files;
  // Matches names such as `hero.0.png`. These pages are left out even when named directly, as
  // their pieces appear through the skeleton.
  const std::regex atlasPage(R"(.*\.\d+\.png)");
  for (const auto& path : paths) {
    for (const auto& file : fs::is_directory(path) ? filesBelow(path) : std::vector<fs::path>{path}) {
      if (file.extension() == ".json" || (file.extension() == ".png" && !std::regex_match(file.string(), atlasPage)))
        files.push_back(file);
    }
  }
  if (files.empty()) throw std::runtime_error("there are no pictures or skeletons there");
  const int count = int(files.size());
  // The automatic column count makes the grid wider than tall: 20 files give the square root of
  // 28, rounded up to 6. It never exceeds 10 or the number of files.
  Grid grid(count,
            options.columns > 0 ? options.columns : std::min({count, 10, int(std::ceil(std::sqrt(count * 1.4)))}), 1,
            options);
  for (const auto& file : files) {
    if (file.extension() == ".png") {
      addPicture(grid, file);
      continue;
    }
    const LoadedSkeleton loaded(file);
    brevik::Skeleton skeleton(loaded.data);
    // The result is not looked at, so a skeleton without this skin does not stop the sheet,
    // whereas drawFilm throws.
    skeleton.setSkin(options.skin);
    const Rect box = extentOf(skeleton.pose(0));
    grid.next(fmt::format("{} {:.0f}x{:.0f}", file.filename().string(), box.width(), box.height()), box.grown(8));
    grid.draw(loaded, skeleton.pose(0));
  }
  grid.save(options.output);
}

void drawFilm(const fs::path& file, const std::vector<std::string>& animations, const PreviewOptions& options) {
  const LoadedSkeleton loaded(file);
  std::vector<std::string> names = animations;
  if (names.empty())
    std::ranges::transform(loaded.data->animations, std::back_inserter(names), &brevik::SkeletonData::Animation::name);

  const int count = options.frames.empty() ? options.count : int(options.frames.size());
  std::vector<std::pair<std::string, brevik::Pose>> shots;
  // Grows to hold every shot, so one scale and position serve them all and movement between cells
  // is real movement.
  Rect view;
  for (const auto& name : names) {
    brevik::Skeleton skeleton(loaded.data);
    if (!skeleton.play(name)) throw std::runtime_error(fmt::format("there is no animation '{}'", name));
    if (!skeleton.setSkin(options.skin)) throw std::runtime_error(fmt::format("there is no skin '{}'", options.skin));
    const int length = skeleton.animation().frames;
    for (int shot = 0; shot < count; ++shot) {
      // Spreads the shots from the first frame to the last: with 24 frames and 8 shots, shot 3 is
      // frame 3 * 23 / 7 = 9 and shot 7 is frame 23. A single shot takes frame 0.
      const int frame = options.frames.empty() ? shot * (length - 1) / std::max(1, count - 1) : options.frames[shot];
      shots.emplace_back(fmt::format("{} {}/{}", name, frame, length), skeleton.pose(float(frame)));
      view = view.joined(extentOf(shots.back().second));
    }
  }
  // What is wider than the screen is a movie: show it as the screen would, about its origin.
  view = view.width() > 1000 && view.left < -400 ? Rect::around({}, {1024, 576}) : view.grown(6);
  // A view given in full replaces the measured one; a list of another length is ignored.
  if (const auto& v = options.view; v.size() == 4) view = Rect::at({v[0], v[1]}, {v[2], v[3]});

  const int columns = options.columns > 0 ? options.columns
                      : count == 1        ? 8
                                          : std::min(count, view.width() > 600 ? 4 : 8);
  // An animation's shots are rounded up to full rows to match endRow below: 10 shots in 8 columns
  // reserve 16 cells. Single shots follow one another without gaps.
  const int perAnimation = count == 1 ? 1 : (count + columns - 1) / columns * columns;
  Grid grid(perAnimation * int(names.size()), columns, view.width() / view.height(), options);
  for (size_t shot = 0; shot < shots.size(); ++shot) {
    // Starts each animation on a new row. For the very first shot this changes nothing.
    if (count > 1 && shot % count == 0) grid.endRow();
    grid.next(shots[shot].first, view);
    grid.draw(loaded, shots[shot].second);
  }
  grid.save(options.output);
}

}  // namespace bake
