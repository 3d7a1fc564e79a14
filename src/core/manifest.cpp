/*
 * Puts together lists of picture names with their files, and chooses the list that belongs to a
 * room.
 */
#include "core/manifest.hpp"

#include <fmt/core.h>

namespace brevik {

// The folder is put in front as it stands, so it must end with a slash: place 2 in `motherHug`
// gives "col_learn/fon2/hugs_foxes.json".
Manifest from(std::string_view folder, Manifest entries) {
  for (ManifestEntry& entry : entries) entry.file.insert(0, folder);
  return entries;
}

Manifest foxShadow() { return {{"spr_col_fox_shadow", "col_learn/spr_col_fox_shadow_0.png"}}; }

Manifest motherHug(int place) {
  return from(fmt::format("col_learn/fon{}/", place),
              {{.name = "spr_col_mama", .file = "hugs_foxes.json", .later = true},
               {.name = "spr_col_fg", .file = "hugs_1_2_fon.json", .later = true}});
}

// The first match wins, so the groups are tested from the highest rooms down. Reordering `Room` or
// these lines would send rooms to the wrong list.
Manifest room_manifest(Room room) {
  if (room >= Room::rm_numbers_intro) return numbersManifest(room);
  if (room >= Room::rm_emotions_intro) return emotionsManifest(room);
  if (room >= Room::rm_shapes_intro) return shapesManifest(room);
  return isLevelRoom(room) ? coloursManifest(room) : menusManifest(room);
}

}  // namespace brevik
