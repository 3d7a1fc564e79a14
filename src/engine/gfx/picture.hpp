// Pictures: stills, strips of frames and skeletons. The game sees their sizes in units only.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/anim/skeleton.hpp"
#include "engine/gfx/renderer.hpp"

namespace brevik {

/// One texture, and the file that it came from.
struct Page {
  /// The texture, read from its file again first if it was put aside.
  const std::shared_ptr<Texture>& pixels() const;

  /// Pixels of the file, which a texture read smaller than the file covers all the same; those of the texture for one
  /// made at run time.
  Vec2 size() const { return stored == Vec2{} ? pixels()->size() : stored; }

  mutable std::shared_ptr<Texture> texture;  ///< none while put aside
  std::string file;                          ///< empty for pixels made at run time
  mutable std::vector<bool> solid;           ///< the collision mask, read from the file when first asked for
  Vec2 stored;                               ///< the file's pixels; (0, 0) for pixels made at run time
  mutable float readFor = 0;                 ///< the window's pixels a unit when the texture was read smaller

  /// Of a pixel of the file.
  bool solidAt(Vec2 pixel) const;
  /// Reads all of the file's pixels from the next draw on, and whenever it is read again in the run.
  void readWhole() const;
};

/// What a file holds. Pictures loaded from the same file share it.
struct Art {
  std::vector<Page> pages;
  std::shared_ptr<const SkeletonData> skeleton;
  Vec2 size;    ///< of one frame; of the first pose for a skeleton
  Rect stored;  ///< the part of a frame that has pixels
  int frames = 1;
  bool opaque = false;
};

/// A shared handle: copies are the same picture, with one origin. The pixels go when the last copy does.
class Picture {
 public:
  Picture() = default;
  /// The origin starts at the centre. A skeleton's is its root, and cannot be moved.
  explicit Picture(std::shared_ptr<const Art> art, std::string_view name = {});

  explicit operator bool() const { return sprite != nullptr; }
  bool operator==(const Picture&) const = default;

  /// Only of a picture that is not empty.
  const Art& art() const { return *sprite->art; }
  std::string_view name() const { return sprite ? sprite->name : std::string_view{}; }
  Vec2 size() const { return sprite ? art().size : Vec2{}; }
  float width() const { return size().x; }
  float height() const { return size().y; }
  Vec2 origin() const { return sprite ? sprite->origin : Vec2{}; }
  /// Its box around its origin.
  Rect bounds() const { return Rect::at(-origin(), size()); }
  /// Frames of a strip, or of a skeleton's first animation.
  int frames() const { return sprite ? art().frames : 0; }
  bool isSkeleton() const { return sprite && art().skeleton; }
  bool isPlaceholder() const { return sprite && sprite->placeholder; }
  /// Texture coordinates of the part of a frame that has pixels.
  Rect uv(int frame = 0) const;
  /// Whether the pixel at a point, given from the origin, is more solid than clear.
  bool solidAt(Vec2 point, int frame = 0) const;

  void setOrigin(Vec2 fromTopLeft) const;
  void setName(std::string_view name) const;
  /// A copy of its own that stands in for a file that could not be loaded.
  Picture asPlaceholder(std::string_view name) const;

 private:
  struct Sprite {
    std::shared_ptr<const Art> art;
    std::string name;
    Vec2 origin;
    bool placeholder = false;
  };
  std::shared_ptr<Sprite> sprite;
};

struct PictureFile {
  std::string path;    ///< a ".json" skeleton, else a PNG
  int frames = 0;      ///< 0: as many as the file says
  bool aside = false;  ///< only its facts are read, and its pixels as if it had been put aside
};

/// Unpacks the files side by side. A file that is missing or damaged gives an empty picture. A picture of one of
/// them that was put aside has its pixels read again.
std::vector<Picture> loadPictures(std::span<const PictureFile> list);
/// Frees the pixels of a picture that was read from files, while the picture stays what it is: whatever draws it
/// reads them again, and so does `loadPictures` for the files of the pictures given.
void putAside(const Picture& picture);
bool isPutAside(const Picture& picture);
/// Reads the pixels of the pictures that were put aside again, side by side.
void bringBack(std::span<const Picture> pictures);
Picture loadPicture(std::string_view path);
Picture makePicture(const Image& image);

}  // namespace brevik
