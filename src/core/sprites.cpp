#include "core/sprites.hpp"

#include <algorithm>
#include <functional>
#include <set>
#include <utility>

#include "core/log.hpp"
#include "core/shared.hpp"
#include "engine/gfx/graphics.hpp"
#include "engine/heap.hpp"
#include "engine/services.hpp"
#include "engine/store/files.hpp"

namespace brevik {
namespace {

constexpr int kTries = 3;

struct Registry {
  std::map<std::string, Picture, std::less<>> pictures;
  std::deque<std::pair<Picture, std::string>> loaded_resources;
  std::map<std::string, std::string> manifestFiles;              ///< the file that a manifest last gave each name
  std::set<std::string, std::less<>> wholeRun;                   ///< drawn in every room
  std::deque<std::set<std::string, std::less<>>> lastManifests;  ///< the names of the last rooms' manifests
  bool wholeRunDue = false;  ///< the whole run's pictures are to come with the next room's own
  Picture placeholder;
};

Registry& registry() { return runState<Registry>(); }

std::string artPath(std::string_view file) { return fmt::format("sd/{}", file); }

Picture placeholderFor(std::string_view path) {
  missing("picture", path);
  Picture& original = registry().placeholder;
  if (!original) original = loadPicture("builtin/spr_placeholder.png");
  if (!original) original = makePicture({{.width = 1, .height = 1, .density = 1 / 96.f}, {128, 128, 128, 128}});
  return original.asPlaceholder(path);
}

void hold(std::string_view name, const Picture& picture, bool persistent) {
  picture.setName(name);
  registry().pictures[std::string(name)] = picture;
  if (!persistent) loaded_resources().emplace_back(picture, name);
}

}  // namespace

std::deque<std::pair<Picture, std::string>>& loaded_resources() { return registry().loaded_resources; }

Picture findSprite(std::string_view name) {
  const auto found = registry().pictures.find(name);
  return found == registry().pictures.end() ? Picture() : found->second;
}

Picture sprite(std::string_view name) {
  Picture picture = findSprite(name);
  if (!picture) missing("picture", name);
  return picture;
}

Picture builtinSprite(std::string_view name) {
  std::string path = fmt::format("builtin/{}.json", name);
  if (!files().exists(path)) path = fmt::format("builtin/{}.png", name);
  Picture picture = loadPicture(path);
  if (!picture) picture = placeholderFor(path);
  picture.setName(name);
  return picture;
}

Picture loadSprite(std::string_view name, std::string_view file) {
  if (Picture held = findSprite(name)) return held;
  Picture picture = loadPicture(artPath(file));
  if (!picture) picture = placeholderFor(artPath(file));
  hold(name, picture, false);
  return picture;
}

void releaseSprite(std::string_view name) {
  registry().pictures.erase(std::string(name));
  std::erase_if(loaded_resources(), [name](const auto& entry) { return entry.second == name; });
}

void putAsideSprites(const std::vector<std::string>& names) {
  for (const std::string& name : names) putAside(findSprite(name));
  // The last frame shown keeps what it drew, so that the next draws only what changed, and so does a frame that a
  // screenshot may still take: they would keep these pages beside whatever is read in their place. The next frame
  // is drawn whole.
  graphics().forgetShown();
  graphics().letGoOfShotFrame();
  graphics().renderer.letGoOfDeleted();
}

void bringBackSprites(const std::vector<std::string>& names) {
  std::vector<Picture> pictures;
  for (const std::string& name : names) pictures.push_back(findSprite(name));
  bringBack(pictures);
}

namespace {

const Manifest& wholeRunSkeletons() {
  static const Manifest skeletons{{"spr_col_fox", "col_learn/fox.json", true},
                                  {"spr_tapHand", "col_learn/hand.json", true}};
  return skeletons;
}

void keepWholeRunSkeletons() {
  for (const ManifestEntry& entry : wholeRunSkeletons()) registry().wholeRun.insert(entry.name);
}

}  // namespace

void loadWholeRunSkeletons() {
  keepWholeRunSkeletons();
  registry().wholeRunDue = false;  // had they been listed with the next room, they are here now
  loadManifest(wholeRunSkeletons());
}

void listWholeRunSkeletonsWithNextRoom() {
  keepWholeRunSkeletons();
  registry().wholeRunDue = true;
}

namespace {

/// About how long a file takes to unpack: its bytes, or for a skeleton those of its pages, which the baker names
/// after it ("fox.json": "fox.0.png", "fox.1.png", ...). A file read only when drawn weighs nothing now.
size_t weightOf(const PictureFile& file) {
  if (file.aside) return 0;
  const Files& disk = files();
  if (!file.path.ends_with(".json")) return disk.size(file.path);
  const std::string_view stem = std::string_view(file.path).substr(0, file.path.size() - 5);
  size_t bytes = 0;
  for (int page = 0;; ++page) {
    const size_t more = disk.size(fmt::format("{}.{}.png", stem, page));
    if (more == 0) return bytes;
    bytes += more;
  }
}

/// The workers unpack a list in its order, so that a large file late in it would be begun last and keep the change
/// waiting: the heaviest go first. The pictures come back in the list's order.
std::vector<Picture> loadHeaviestFirst(const std::vector<PictureFile>& wanted) {
  std::vector<size_t> order(wanted.size());
  std::vector<size_t> weights;
  for (size_t i = 0; i < wanted.size(); ++i) order[i] = i, weights.push_back(weightOf(wanted[i]));
  std::ranges::stable_sort(order, std::greater{}, [&](size_t i) { return weights[i]; });
  std::vector<PictureFile> sorted;
  for (const size_t i : order) sorted.push_back(wanted[i]);
  std::vector<Picture> loaded = loadPictures(sorted);
  std::vector<Picture> pictures(wanted.size());
  for (size_t k = 0; k < order.size(); ++k) pictures[order[k]] = std::move(loaded[k]);
  return pictures;
}

}  // namespace

void loadManifest(const Manifest& manifest) {
  std::vector<PictureFile> wanted;
  std::vector<const ManifestEntry*> entries;
  std::vector<Picture> aside;
  for (const ManifestEntry& entry : manifest) {
    // The season can change in the middle of a run, and with it the file behind a persistent name.
    const auto known = registry().manifestFiles.try_emplace(entry.name, entry.file).first;
    const bool sameFile = std::exchange(known->second, entry.file) == entry.file;
    if (Picture held = findSprite(entry.name); entry.p && sameFile && held) {
      dlog("Already loaded " + entry.name);
      if (isPutAside(held) && !entry.later) aside.push_back(held);
      continue;
    }
    entries.push_back(&entry);
    wanted.push_back({artPath(entry.file), entry.strip, entry.later});
  }
  bringBack(aside);

  std::vector<Picture> pictures = loadHeaviestFirst(wanted);
  for (size_t i = 0; i < entries.size(); ++i) {
    const ManifestEntry& entry = *entries[i];
    Picture& picture = pictures[i];
    if (!picture) dlog("Sprite load error: " + wanted[i].path);
    for (int tries = 1; !picture && tries < kTries; ++tries) picture = loadPictures({&wanted[i], 1}).front();
    if (!picture) picture = placeholderFor(wanted[i].path);
    picture.setOrigin({entry.xo.value_or(picture.width() / 2), entry.yo.value_or(picture.height() / 2)});
    dlog("Load sprite: " + entry.name);
    hold(entry.name, picture, entry.p);
  }
}

void obj_loader::freeRoomPictures() {
  for (const auto& [picture, name] : std::exchange(loaded_resources(), {})) {
    dlog("Remove sprite: " + name);
    if (findSprite(name) == picture) registry().pictures.erase(name);
  }
}

void obj_loader::putAsideUnshown(const std::set<std::string_view>& nextFiles) const {
  // The pictures kept for the whole run are those of the game menu and of every course map visited, but few rooms
  // draw them: those that neither the next room nor the last two list give back their pixels until a manifest lists
  // them again. What a room lists to read only when it draws it does not count: a transition lists the whole course
  // map, but draws a slice of it at most.
  Registry& held = registry();
  std::set<std::string, std::less<>> names;
  for (const ManifestEntry& entry : next) {
    if (!entry.later) names.insert(entry.name);
  }
  for (const auto& [name, picture] : held.pictures) {
    const auto file = held.manifestFiles.find(name);
    if (held.wholeRun.contains(name) || names.contains(name) ||
        (file != held.manifestFiles.end() && nextFiles.contains(file->second)) ||
        std::ranges::any_of(held.lastManifests,
                            [&, &name = name](const auto& listed) { return listed.contains(name); })) {
      continue;
    }
    putAside(picture);
  }
  held.lastManifests.push_back(std::move(names));
  if (held.lastManifests.size() > 2) held.lastManifests.pop_front();
}

void obj_loader::load() {
  // What the next room uses too is held a moment longer, so that its file is not read again. The rest goes first, so
  // that the two rooms' pictures are never in memory together.
  std::set<std::string_view> nextFiles;
  for (const ManifestEntry& entry : next) {
    if (!entry.later) nextFiles.insert(entry.file);
  }
  std::vector<Picture> common;
  for (const auto& [picture, name] : loaded_resources()) {
    const auto file = registry().manifestFiles.find(name);
    if (file != registry().manifestFiles.end() && nextFiles.contains(file->second)) common.push_back(picture);
  }
  freeRoomPictures();
  putAsideUnshown(nextFiles);
  graphics().renderer.letGoOfDeleted();
  // The heap never shrinks by itself (see the window's set-up), and rooms leave holes of every size in it: what is
  // free goes back to the system, so that a long run holds no more than its heaviest room. Once before the next
  // room's pictures, or the change would hold the last room's freed pages and the next room's new ones together, and
  // once after, for what unpacking them needed for a moment.
  giveBackFreeMemory();
  // A room that only sends the player on lists nothing; the whole run's pictures wait for one that shows something.
  // First, so that the fox's large page starts unpacking first.
  if (registry().wholeRunDue && !next.empty()) {
    registry().wholeRunDue = false;
    loadManifest(wholeRunSkeletons() + next);
  } else {
    loadManifest(next);
  }
  giveBackFreeMemory();
}

void obj_loader::notice(const Notice& notice) {
  if (notice.kind == Notice::Kind::PictureLoaded) dlog(notice.data.toJson());
}

}  // namespace brevik
