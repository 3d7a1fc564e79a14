// The sprite registry: every picture loaded at run time, by name.
#pragma once

#include <deque>
#include <set>

#include "core/manifest.hpp"
#include "engine/world/object.hpp"

namespace brevik {

/// The picture held under a name. A name that holds none is `missing`, and gives an empty picture.
Picture sprite(std::string_view name);
/// The same, where none is an ordinary answer.
Picture findSprite(std::string_view name);
/// A picture that ships inside the game, such as "spr_btnNext1". It stays loaded while something holds it.
Picture builtinSprite(std::string_view name);

/// The picture held under `name`, else "sd/" + `file`, loaded now and kept until the next room change.
Picture loadSprite(std::string_view name, std::string_view file);
/// Forgets a name before the room change would, so that `loadSprite` reads it anew.
void releaseSprite(std::string_view name);
/// A room of stages lets go of the pixels of pictures that its next stages never draw, and reads those that they
/// will draw before they do, side by side: the names stay registered throughout.
void putAsideSprites(const std::vector<std::string>& names);
void bringBackSprites(const std::vector<std::string>& names);
/// Loads `spr_col_fox` and `spr_tapHand`, which stay for the whole run.
void loadWholeRunSkeletons();
/// The same, with the next room that lists pictures of its own, so that they unpack side by side with its pictures.
void listWholeRunSkeletonsWithNextRoom();

/// The pictures that the next room change frees, with their names.
std::deque<std::pair<Picture, std::string>>& loaded_resources();

/// Frees the pictures of the room being left, and loads those of the next, as its manifest stood when the change was
/// asked for.
class obj_loader : public Object {
 public:
  obj_loader(Room room, Manifest manifest) : target(room), next(std::move(manifest)) {}

  void load();
  void freeRoomPictures();
  void putAsideUnshown(const std::set<std::string_view>& nextFiles) const;
  void notice(const Notice& notice) override;

  Room target;
  Manifest next;
};

void loadManifest(const Manifest& manifest);

}  // namespace brevik
