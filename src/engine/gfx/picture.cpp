#include "engine/gfx/picture.hpp"

#include <fmt/core.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/events.hpp"
#include "engine/gfx/graphics.hpp"
#include "engine/heap.hpp"
#include "engine/store/files.hpp"

namespace brevik {
namespace {

/// A page put on the device band by band, as the workers unpack it.
struct BandedPage {
  int width = 0;
  int height = 0;
  bool roomForCopies = false;
  int bandsLeft = 0;                 ///< handed by a worker, not yet on the device
  std::shared_ptr<Texture> texture;  ///< made at its whole size, without pixels, when its first band comes
};

/// Memory for a band's pixels, used again and again.
struct BandMemory {
  std::unique_ptr<uint8_t[]> bytes;
  size_t size = 0;
};

/// Bands unpacked by the workers and waiting for the game's thread, the one that may talk to the device, to put them
/// there: no more than a few at a time, so that what is in memory at once is a few bands, not whole pages. The game's
/// thread takes bands of any page as they come, so a worker never waits long for memory.
class BandsInFlight {
 public:
  explicit BandsInFlight(size_t most) : free(most) {}

  std::shared_ptr<BandedPage> begin(int width, int height, bool roomForCopies) {
    auto page = std::make_shared<BandedPage>(BandedPage{width, height, roomForCopies});
    const std::scoped_lock lock(mutex);
    // Kept to the end so that the texture goes on the game's thread, even that of a page that fails on a worker.
    pages.push_back(page);
    return page;
  }

  /// Memory for a band, on a worker: waits for one to come back from the device.
  BandMemory take(size_t size) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return free > 0; });
    --free;
    BandMemory memory;
    if (!spare.empty()) memory = std::move(spare.back()), spare.pop_back();
    lock.unlock();
    if (memory.size < size) memory = {std::make_unique_for_overwrite<uint8_t[]>(size), size};
    return memory;
  }

  void hand(std::shared_ptr<BandedPage> page, int top, int rows, BandMemory memory) {
    const std::scoped_lock lock(mutex);
    ++page->bandsLeft;
    ready.push_back({std::move(page), top, rows, std::move(memory)});
    changed.notify_all();
  }

  /// Memory of a band that did not add up.
  void giveBack(BandMemory memory) {
    const std::scoped_lock lock(mutex);
    spare.push_back(std::move(memory));
    ++free;
    changed.notify_all();
  }

  /// Sets `flag` for the game's thread.
  void mark(bool& flag) {
    const std::scoped_lock lock(mutex);
    flag = true;
    changed.notify_all();
  }

  /// On the game's thread: puts bands on the device as they come until every band of `page` is there, once its
  /// worker has handed them all.
  void putAllOf(const BandedPage& page) {
    putUntil([&page] { return page.bandsLeft == 0; });
  }

  /// On the game's thread: puts bands on the device as they come until `done` holds (`done` is asked under the lock).
  void putUntil(const std::function<bool()>& done) {
    std::unique_lock lock(mutex);
    while (!done()) {
      if (ready.empty()) {
        changed.wait(lock);
      } else {
        putOne(lock);
      }
    }
  }

 private:
  struct Ready {
    std::shared_ptr<BandedPage> page;
    int top;
    int rows;
    BandMemory memory;
  };

  void putOne(std::unique_lock<std::mutex>& lock) {
    Ready band = std::move(ready.front());
    ready.pop_front();
    lock.unlock();
    BandedPage& page = *band.page;
    if (!page.texture) page.texture = graphics().makeTexture(page.width, page.height, nullptr, page.roomForCopies);
    graphics().renderer.putRows(*page.texture, band.top, band.rows, band.memory.bytes.get());
    lock.lock();
    --page.bandsLeft;
    spare.push_back(std::move(band.memory));
    ++free;
    changed.notify_all();
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Ready> ready;
  std::vector<BandMemory> spare;
  size_t free;  ///< bands that may be taken before one comes back
  std::vector<std::shared_ptr<BandedPage>> pages;
};

/// A page read, perhaps smaller than its file.
struct ReadPage {
  Image image;
  Vec2 stored;                           ///< the file's pixels
  std::shared_ptr<BandedPage> onDevice;  ///< when it went there band by band: `image` has no pixels
  /// The room draws it so small that its texture needs smaller copies: its storage has room for them from the start,
  /// as moving it into such storage when they are first made would hold it twice over for a moment. When its first
  /// frame draws it so, they are made as it goes to the device, beside the workers.
  DrawnSmall drawnSmall = DrawnSmall::Never;
};

/// A file read and unpacked, but not yet on the device.
struct Unpacked {
  std::optional<SkeletonData> skeleton;
  std::vector<std::pair<std::string, ReadPage>> pages;
};

/// The size of a page read at `share` of its file each way.
std::pair<int, int> sizeToRead(const ImageInfo& file, float share) {
  if (share >= 1) return {file.width, file.height};
  return {std::clamp(int(std::lround(float(file.width) * share)), 1, file.width),
          std::clamp(int(std::lround(float(file.height) * share)), 1, file.height)};
}

/// Puts the page on the device band by band through `flight`, read at `width` by `height`: false, with the bands
/// before it on the device, for a band that does not add up.
bool unpackOnDevice(const Bands& bands, int width, int height, BandsInFlight& flight,
                    const std::shared_ptr<BandedPage>& page) {
  if (width == bands.info.width && height == bands.info.height) {
    for (int band = 0; band < bands.count(); ++band) {
      BandMemory memory = flight.take(bands.memoryFor(band));
      if (!unpackBand(bands, band, memory.bytes.get())) {
        flight.giveBack(std::move(memory));
        return false;
      }
      flight.hand(page, band * bands.rows, bands.rowsOf(band), std::move(memory));
    }
    return true;
  }
  // A page read smaller never holds the whole file: each band's rows of it go to the device as they are made.
  BandMemory memory;
  return unpackShrunk(
      bands, width, height,
      [&](size_t size) {
        memory = flight.take(size);
        return memory.bytes.get();
      },
      [&](int top, int rows) { flight.hand(page, top, rows, std::move(memory)); });
}

/// When the room now entered first draws the page, read at `width` by `height` of the file's pixels, so small that it
/// needs smaller copies, if the page is large. The tables that this reads do not change while pages unpack.
DrawnSmall drawnSmall(const std::string& path, Vec2 stored, int width, int height) {
  // Below this, holding a texture twice for a moment costs little.
  constexpr float kLarge = 512 * 512;
  const float texels = float(width) * float(height);
  return texels < kLarge ? DrawnSmall::Never : graphics().drawnSmall(path, texels / (stored.x * stored.y));
}

/// Reads `share` of the file's pixels each way: without pixels, only the size that they would have. A page goes to the
/// device band by band through `flight`, when there is one and the file says where its bands begin.
std::optional<ReadPage> unpackPage(const Files& disk, const std::string& path, bool wantPixels, float share,
                                   BandsInFlight* flight = nullptr) {
  const std::string bytes = disk.read(path).value_or("");
  if (const auto bands = flight && wantPixels ? bandsOf(bytes) : std::nullopt) {
    const auto [width, height] = sizeToRead(bands->info, share);
    const Vec2 stored{bands->info.width, bands->info.height};
    const DrawnSmall small = drawnSmall(path, stored, width, height);
    auto page = flight->begin(width, height, small != DrawnSmall::Never);
    if (unpackOnDevice(*bands, width, height, *flight, page)) {
      Image read{bands->info};
      read.width = width;
      read.height = height;
      return ReadPage{std::move(read), stored, std::move(page), small};
    }
    // A band that does not add up leaves its page unfinished on the device: the file is read whole, as any other
    // reader reads it.
  }
  std::optional<Image> image;
  if (wantPixels) {
    image = decodePng(bytes);
  } else if (const auto info = inspectPng(bytes)) {
    image = Image{*info};
  }
  if (!image) return {};
  const Vec2 stored{image->width, image->height};
  if (share < 1) {
    const auto [width, height] = sizeToRead(*image, share);
    if (wantPixels) {
      image = shrunk(*image, width, height);
    } else {
      image->width = width;
      image->height = height;
    }
  }
  const DrawnSmall small = wantPixels ? drawnSmall(path, stored, image->width, image->height) : DrawnSmall::Never;
  return ReadPage{std::move(*image), stored, nullptr, small};
}

std::optional<Unpacked> unpack(const Files& disk, const std::string& path, bool wantPixels, BandsInFlight& flight) {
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
  std::vector<std::future<std::optional<ReadPage>>> images;
  for (const std::string& page : pages) {
    const auto when = wantPixels && (skeleton || !images.empty()) ? std::launch::async : std::launch::deferred;
    images.push_back(
        std::async(when, unpackPage, std::cref(disk), page, wantPixels, graphics().shareToRead(page), &flight));
  }
  if (skeleton) {
    result.skeleton = SkeletonData::parse(json);
    const auto sameFile = [&](const std::string& own, const std::string& page) { return page == folder + own; };
    if (!result.skeleton || !std::ranges::equal(result.skeleton->atlas, pages, sameFile)) return {};
  }
  for (size_t i = 0; i < pages.size(); ++i) {
    std::optional<ReadPage> image = images[i].get();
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
/// when it goes, or at once when not `parallel`. Even one file unpacks on a worker, as its bands go to the device
/// from the caller's thread.
class SideBySide {
 public:
  SideBySide(size_t count, bool parallel, std::function<void(size_t)> work) : count(count), work(std::move(work)) {
    if (!parallel || count == 0) {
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

/// The texture of a page that is whole on the device, given its smaller copies if its room's first frame needs them.
std::shared_ptr<Texture> texture(const ReadPage& page) {
  auto made = page.onDevice ? page.onDevice->texture
                            : graphics().makeTexture(page.image.width, page.image.height, page.image.pixels.data(),
                                                     page.drawnSmall != DrawnSmall::Never);
  if (page.drawnSmall == DrawnSmall::InItsFirstFrame) graphics().renderer.makeSmallerCopies(*made);
  return made;
}

std::shared_ptr<Texture> upload(const std::optional<ReadPage>& page) {
  if (page) return texture(*page);
  // The file went away since it was first read: nothing to show, rather than a plain box.
  const std::array<uint8_t, 4> clear{};
  return graphics().makeTexture(1, 1, clear.data());
}

/// Puts a page that was put aside on the device again, read at `share` of its file each way.
void bringBackPage(const Page& page, const std::optional<ReadPage>& read, float share) {
  page.texture = upload(read);
  page.readFor = share < 1 ? graphics().density() : 0;
}

Page upload(const ReadPage& page, std::string file) {
  Page made{texture(page), std::move(file), {}, page.stored};
  if (made.stored != made.texture->size()) made.readFor = graphics().density();
  return made;
}

/// With `aside`, the pages are only named, to be read when something draws them.
std::shared_ptr<const Art> upload(Unpacked file, int frames, bool aside) {
  auto art = std::make_shared<Art>();
  for (const auto& [name, page] : file.pages) {
    art->pages.push_back(aside ? Page{nullptr, name, {}, page.stored} : upload(page, name));
  }
  if (file.skeleton) {
    art->skeleton = std::make_shared<const SkeletonData>(std::move(*file.skeleton));
    art->frames = art->skeleton->animations.front().frames;
    art->stored = Skeleton(art->skeleton).pose(0).box;
    art->size = art->stored.size();
  } else {
    // Laid out as the file is, however much of it was read.
    ImageInfo info = file.pages.front().second.image;
    info.width = int(file.pages.front().second.stored.x);
    info.height = int(file.pages.front().second.stored.y);
    layOutStill(*art, info, frames);
  }
  return art;
}

}  // namespace

const std::shared_ptr<Texture>& Page::pixels() const {
  // A window grown since a page was read smaller needs more of its pixels.
  if (readFor > 0 && graphics().density() > readFor) texture.reset();
  if (isAside(*this)) {
    const float share = graphics().shareToRead(file);
    bringBackPage(*this, unpackPage(files(), file, graphics().renderer.drawsPixels(), share), share);
  }
  return texture;
}

void Page::readWhole() const {
  graphics().drawnSizes.erase(file);
  readFor = 0;
  texture.reset();
}

bool Page::solidAt(Vec2 pixel) const {
  const Vec2 size = this->size();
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
  return page.solidAt(at * page.size());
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
    bool done = false;  ///< told through the bands in flight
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
  // A band for each worker, and one more: more for each worker held more pixels at once than the pages did whole.
  constexpr size_t kBandsPerWorker = 1;
  BandsInFlight flight(kBandsPerWorker * std::min(todo.size(), processorsToUse()) + 1);
  const SideBySide unpacking(todo.size(), wantPixels, [&](size_t i) {
    auto& [key, job] = *todo[i];
    job.file = unpack(disk, key.first, wantPixels && !job.aside, flight);
    flight.mark(job.done);
  });
  // Each file goes to the device in list order, and the bands of any file as soon as they are unpacked.
  for (auto* entry : todo) {
    auto& [key, job] = *entry;
    const auto& done = job.done;
    flight.putUntil([&done] { return done; });
    if (job.file) {
      for (const auto& [name, page] : job.file->pages) {
        if (page.onDevice) flight.putAllOf(*page.onDevice);
      }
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
  std::vector<std::optional<ReadPage>> images(pages.size());
  std::vector<float> shares;
  for (const Page* page : pages) shares.push_back(graphics().shareToRead(page->file));
  {
    // As a room change reads its pictures: each page goes to the device band by band.
    std::deque<bool> done(pages.size());
    BandsInFlight flight(std::min(pages.size(), processorsToUse()) + 1);
    const SideBySide unpacking(pages.size(), wantPixels, [&](size_t i) {
      images[i] = unpackPage(disk, pages[i]->file, wantPixels, shares[i], &flight);
      flight.mark(done[i]);
    });
    for (size_t i = 0; i < pages.size(); ++i) {
      flight.putUntil([&done = done[i]] { return done; });
      if (images[i] && images[i]->onDevice) flight.putAllOf(*images[i]->onDevice);
      bringBackPage(*pages[i], std::exchange(images[i], {}), shares[i]);
    }
  }
  // The bands' memory came from the workers' own heaps, which keep what is freed: as after a room change's pictures.
  giveBackFreeMemory();
}

Picture loadPicture(std::string_view path) {
  const PictureFile file{std::string(path)};
  return loadPictures({&file, 1}).front();
}

Picture makePicture(const Image& image) {
  auto art = std::make_shared<Art>();
  art->pages.push_back({graphics().makeTexture(image.width, image.height, image.pixels.data())});
  layOutStill(*art, image, 0);
  return Picture(std::move(art));
}

}  // namespace brevik
