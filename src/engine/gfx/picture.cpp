#include "engine/gfx/picture.hpp"

#include <sched.h>

#include <atomic>
#include <future>
#include <thread>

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

Page upload(const Image& image, std::string file) {
  return {graphics().makeTexture(image.width, image.height, image.pixels.data()), std::move(file)};
}

std::shared_ptr<const Art> upload(Unpacked file, int frames) {
  auto art = std::make_shared<Art>();
  for (const auto& [name, image] : file.pages) art->pages.push_back(upload(image, name));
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

bool Page::solidAt(Vec2 pixel) const {
  if (!(pixel.x >= 0 && pixel.y >= 0 && pixel.x < texture->size().x && pixel.y < texture->size().y)) return false;
  if (solid.empty()) {
    solid.assign(size_t(texture->width) * texture->height, true);
    const auto image = decodePng(files().read(file).value_or(""));
    if (image && image->pixels.size() == solid.size() * 4) {
      for (size_t i = 0; i < solid.size(); ++i) solid[i] = image->pixels[i * 4 + 3] >= 128;
    }
  }
  return solid[size_t(pixel.y) * texture->width + size_t(pixel.x)];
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
  return page.solidAt(at * page.texture->size());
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
    std::atomic<bool> done = false;
  };
  using Key = std::pair<std::string, int>;
  auto& loaded = graphics().loadedArt;
  std::erase_if(loaded, [](const auto& entry) { return entry.second.expired(); });

  std::map<Key, Job> jobs;
  std::vector<std::pair<const Key, Job>*> todo;
  for (const PictureFile& file : list) {
    const auto [job, added] = jobs.try_emplace({file.path, file.frames});
    if (added && !(job->second.art = loaded[job->first].lock())) todo.push_back(&*job);
  }

  const Files& disk = files();
  const bool wantPixels = graphics().renderer.drawsPixels();
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t i = next++; i < todo.size(); i = next++) {
      auto& [key, job] = *todo[i];
      job.file = unpack(disk, key.first, wantPixels);
      job.done = true;
      job.done.notify_one();
    }
  };
  std::vector<std::jthread> workers;
  if (wantPixels && todo.size() > 1) {
    const size_t count = std::min<size_t>(todo.size(), processorsToUse());
    while (workers.size() < count) workers.emplace_back(work);
  } else {
    work();
  }
  // Each file goes to the device as soon as it is ready, while the workers unpack the rest.
  for (auto* entry : todo) {
    auto& [key, job] = *entry;
    job.done.wait(false);
    if (job.file) loaded[key] = job.art = upload(std::move(*job.file), key.second);
  }

  std::vector<Picture> pictures;
  for (const PictureFile& file : list) {
    const auto& art = jobs.at({file.path, file.frames}).art;
    pictures.push_back(art ? Picture(art, file.path) : Picture());
  }
  return pictures;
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
