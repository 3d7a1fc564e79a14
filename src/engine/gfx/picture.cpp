#include "engine/gfx/picture.hpp"

#include <fmt/core.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <thread>
#include <utility>

#include "engine/events.hpp"
#include "engine/gfx/graphics.hpp"
#include "engine/store/files.hpp"

namespace brevik {
namespace {

/// A file read and unpacked, but not yet on the device.
struct Unpacked {
  std::optional<SkeletonData> skeleton;
  std::vector<std::pair<std::string, Image>> pages;
};

std::optional<Image> unpackPage(const Files& disk, const std::string& path, bool wantPixels) {
  const std::string bytes = disk.read(path).value_or("");
  if (wantPixels) return decodePng(bytes);
  const auto info = inspectPng(bytes);
  return info ? std::optional(Image{*info}) : std::nullopt;
}

std::optional<Unpacked> unpack(const Files& disk, const std::string& path, bool wantPixels) {
  Unpacked result;
  const bool skeleton = path.ends_with(".json");
  const std::string json = skeleton ? disk.read(path).value_or("") : "";
  // A skeleton's pages unpack while the rest of it is read.
  const std::string folder = path.substr(0, path.rfind('/') + 1);
  std::vector<std::string> pages{path};
  if (skeleton) {
    pages = SkeletonData::pagesOf(json);
    for (std::string& page : pages) page.insert(0, folder);
  }
  std::vector<std::future<std::optional<Image>>> images;
  for (const std::string& page : pages) {
    const auto when = wantPixels && (skeleton || !images.empty()) ? std::launch::async : std::launch::deferred;
    images.push_back(std::async(when, unpackPage, std::cref(disk), page, wantPixels));
  }
  if (skeleton) {
    result.skeleton = SkeletonData::parse(json);
    const auto sameFile = [&](const std::string& own, const std::string& page) { return page == folder + own; };
    if (!result.skeleton || !std::ranges::equal(result.skeleton->atlas, pages, sameFile)) return {};
  }
  for (size_t i = 0; i < pages.size(); ++i) {
    std::optional<Image> image = images[i].get();
    if (!image) return {};
    result.pages.emplace_back(pages[i], std::move(*image));
  }
  return result;
}

/// Workers beyond the processors that the process may run on only hold more unpacked pixels at once.
size_t processorsToUse() {
#ifdef __linux__
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return std::max(1, CPU_COUNT(&allowed));
#endif
  return std::max(1u, std::thread::hardware_concurrency());
}

void layOutStill(Art& art, const ImageInfo& info, int frames) {
  art.frames = frames > 0 ? frames : info.frames;
  art.stored = Rect::at(info.trim, Vec2{float(info.width) / float(art.frames), info.height} / info.density);
  art.size = info.size == Vec2{} || art.frames != info.frames ? art.stored.size() : info.size;
  art.opaque = info.opaque;
}

/// Runs `work` for each index below `count`: on as many workers as there are processors to use, which it waits for
/// when it goes, or at once when not `parallel`.
class SideBySide {
 public:
  SideBySide(size_t count, bool parallel, std::function<void(size_t)> work) : count(count), work(std::move(work)) {
    if (!parallel || count < 2) {
      run();
    } else {
      while (workers.size() < std::min(count, processorsToUse())) workers.emplace_back([this] { run(); });
    }
  }

 private:
  void run() {
    for (size_t i = next++; i < count; i = next++) work(i);
  }

  size_t count;
  std::function<void(size_t)> work;
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> workers;  ///< last, so that they are done before the rest goes
};

bool isAside(const Page& page) { return !page.texture && !page.file.empty(); }

std::shared_ptr<Texture> upload(const std::optional<Image>& image) {
  if (image) return graphics().makeTexture(image->width, image->height, image->pixels.data());
  // The file went away since it was first read: nothing to show, rather than a plain box.
  const std::array<uint8_t, 4> clear{};
  return graphics().makeTexture(1, 1, clear.data());
}

Page upload(const Image& image, std::string file) {
  return {graphics().makeTexture(image.width, image.height, image.pixels.data()), std::move(file)};
}

/// With `aside`, the pages are only named, to be read when something draws them.
std::shared_ptr<const Art> upload(Unpacked file, int frames, bool aside) {
  auto art = std::make_shared<Art>();
  for (const auto& [name, image] : file.pages) art->pages.push_back(aside ? Page{nullptr, name} : upload(image, name));
  if (file.skeleton) {
    art->skeleton = std::make_shared<const SkeletonData>(std::move(*file.skeleton));
    art->frames = art->skeleton->animations.front().frames;
    art->stored = Skeleton(art->skeleton).pose(0).box;
    art->size = art->stored.size();
  } else {
    layOutStill(*art, file.pages.front().second, frames);
  }
  return art;
}

}  // namespace

const std::shared_ptr<Texture>& Page::pixels() const {
  if (isAside(*this)) texture = upload(unpackPage(files(), file, graphics().renderer.drawsPixels()));
  return texture;
}

bool Page::solidAt(Vec2 pixel) const {
  const Vec2 size = pixels()->size();
  if (!(pixel.x >= 0 && pixel.y >= 0 && pixel.x < size.x && pixel.y < size.y)) return false;
  if (solid.empty()) {
    solid.assign(size_t(size.x) * size_t(size.y), true);
    const auto image = decodePng(files().read(file).value_or(""));
    if (image && image->pixels.size() == solid.size() * 4) {
      for (size_t i = 0; i < solid.size(); ++i) solid[i] = image->pixels[i * 4 + 3] >= 128;
    }
  }
  return solid[size_t(pixel.y) * size_t(size.x) + size_t(pixel.x)];
}

Picture::Picture(std::shared_ptr<const Art> art, std::string_view name) {
  const Vec2 origin = art->skeleton ? -art->stored.corner() : art->size / 2;
  sprite = std::make_shared<Sprite>(Sprite{std::move(art), std::string(name), origin});
}

Rect Picture::uv(int frame) const {
  const int count = std::max(1, frames());
  const float step = 1.f / float(count);
  return Rect::at({float((frame % count + count) % count) * step, 0}, {step, 1});
}

bool Picture::solidAt(Vec2 point, int frame) const {
  if (!sprite || isSkeleton()) return bounds().contains(point);
  const Rect& stored = art().stored;
  if (!stored.contains(point + origin())) return false;
  const Vec2 inside = point + origin() - stored.corner();
  const Rect coordinates = uv(frame);
  const Vec2 at =
      coordinates.corner() + coordinates.size() * Vec2{inside.x / stored.width(), inside.y / stored.height()};
  const Page& page = art().pages.front();
  return page.solidAt(at * page.pixels()->size());
}

void Picture::setOrigin(Vec2 fromTopLeft) const {
  if (sprite && !isSkeleton()) sprite->origin = fromTopLeft;
}

void Picture::setName(std::string_view name) const {
  if (sprite) sprite->name = name;
}

Picture Picture::asPlaceholder(std::string_view name) const {
  Picture copy(sprite->art, name);
  copy.sprite->placeholder = true;
  return copy;
}

std::vector<Picture> loadPictures(std::span<const PictureFile> list) {
  struct Job {
    std::shared_ptr<const Art> art;
    std::optional<Unpacked> file;
    bool aside = true;
    std::atomic<bool> done = false;
  };
  using Key = std::pair<std::string, int>;
  auto& loaded = graphics().loadedArt;
  std::erase_if(loaded, [](const auto& entry) { return entry.second.expired(); });

  std::map<Key, Job> jobs;
  std::vector<std::pair<const Key, Job>*> todo;
  std::vector<Picture> asideBefore;
  for (const PictureFile& file : list) {
    const auto [job, added] = jobs.try_emplace({file.path, file.frames});
    job->second.aside = job->second.aside && file.aside;
    if (!added) continue;
    if (!(job->second.art = loaded[job->first].lock())) {
      todo.push_back(&*job);
    } else if (!file.aside && isPutAside(Picture(job->second.art))) {
      asideBefore.emplace_back(job->second.art);
    }
  }
  bringBack(asideBefore);

  const Files& disk = files();
  const bool wantPixels = graphics().renderer.drawsPixels();
  const SideBySide unpacking(todo.size(), wantPixels, [&](size_t i) {
    auto& [key, job] = *todo[i];
    job.file = unpack(disk, key.first, wantPixels && !job.aside);
    job.done = true;
    job.done.notify_one();
  });
  // Each file goes to the device as soon as it is ready, while the workers unpack the rest.
  for (auto* entry : todo) {
    auto& [key, job] = *entry;
    job.done.wait(false);
    if (job.file) {
      loaded[key] = job.art = upload(std::move(*job.file), key.second, job.aside);
    } else if (disk.exists(key.first)) {
      // A damaged or hostile file is passed over, and the game goes on without it.
      emit(Event::Kind::Log, fmt::format("Cannot read the picture {}", key.first));
    }
  }

  std::vector<Picture> pictures;
  for (const PictureFile& file : list) {
    const auto& art = jobs.at({file.path, file.frames}).art;
    pictures.push_back(art ? Picture(art, file.path) : Picture());
  }
  return pictures;
}

void putAside(const Picture& picture) {
  if (!picture) return;
  for (const Page& page : picture.art().pages) {
    if (page.file.empty()) return;
  }
  for (const Page& page : picture.art().pages) page.texture.reset();
}

bool isPutAside(const Picture& picture) {
  return picture && std::ranges::any_of(picture.art().pages, [](const Page& page) { return isAside(page); });
}

void bringBack(std::span<const Picture> pictures) {
  std::vector<const Page*> pages;
  for (const Picture& picture : pictures) {
    if (!picture) continue;
    for (const Page& page : picture.art().pages) {
      if (isAside(page) && std::ranges::find(pages, &page) == pages.end()) pages.push_back(&page);
    }
  }
  if (pages.empty()) return;
  const Files& disk = files();
  const bool wantPixels = graphics().renderer.drawsPixels();
  std::vector<std::optional<Image>> images(pages.size());
  SideBySide(pages.size(), wantPixels, [&](size_t i) { images[i] = unpackPage(disk, pages[i]->file, wantPixels); });
  for (size_t i = 0; i < pages.size(); ++i) pages[i]->texture = upload(std::exchange(images[i], {}));
}

Picture loadPicture(std::string_view path) {
  const PictureFile file{std::string(path)};
  return loadPictures({&file, 1}).front();
}

Picture makePicture(const Image& image) {
  auto art = std::make_shared<Art>();
  art->pages.push_back(upload(image, {}));
  layOutStill(*art, image, 0);
  return Picture(std::move(art));
}

}  // namespace brevik
