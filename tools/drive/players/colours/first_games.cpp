// The two games of each colour, and the four that check the first colours.
#include "courses/colours/brushes.hpp"
#include "courses/colours/cups.hpp"
#include "courses/colours/presents.hpp"
#include "courses/colours/socks.hpp"
#include "courses/colours/tap_colours.hpp"
#include "courses/colours/tap_things.hpp"
#include "drive/scenario.hpp"

namespace brevik {
namespace {

/// Taps the first `T` that is wanted and can be reached, and watches what comes of it.
template <class T, class Test>
void tapFirst(Player& player, Test wanted) {
  if (any<T>([&](const T& thing) { return wanted(thing) && player.tap(thing); })) player.wait(12_frames);
}

void tapThings(Player& player) {
  tapFirst<obj_col_cons1_item>(player, [](const auto& item) { return !item.coloured(); });
}

void packPresents(Player& player) {
  const auto* box = first<obj_col_container>();
  const auto free = [](const auto& item) { return !item.hit; };
  const bool last = count<obj_col_cons2_item>(free) == 1;
  if (box && any<obj_col_cons2_item>([&](const auto& item) { return free(item) && player.drag(item, box->pos); })) {
    // Like a child, it watches the full container being sent off before it goes on.
    player.wait(last ? 130_frames : 12_frames);
  }
}

void tapColours(Player& player) {
  tapFirst<obj_col_rpt1_item>(player, [](const auto& thing) { return thing.valid && !thing.found; });
}

/// Like a child, it looks at the fox's picture and the three brushes a moment before it chooses.
void chooseBrush(Player& player) {
  constexpr Frames kLook = 40_frames;
  const auto* fox = first<obj_col_fox_rpt2>();
  const auto* level = first<obj_control_col_rpt2>();
  const bool boardShows = fox && fox->s_col;
  if (boardShows && fox->s_col_a < 1) return;
  if (boardShows && level && player.notes.integer("looked") <= level->loop_cnt) {
    player.notes.set("looked", level->loop_cnt + 1);
    return player.wait(kLook);
  }
  tapFirst<obj_col_rpt2_brush>(player, [](const auto& brush) { return brush.valid && !brush.painting; });
}

void pairSocks(Player& player) {
  tapFirst<obj_col_rpt3_sock>(player, [](const auto& sock) { return sock.valid && !sock.sel; });
}

void layTable(Player& player) {
  any<obj_col_rpt4_cup>([&](const auto& cup) { return !cup.hit && player.drag(cup, cup.plate()->dropPoint()); });
}

const Moves things{Room::rm_col_cons1, tapThings};
const Moves presents{Room::rm_col_cons2, packPresents};
const Moves colours{Room::rm_col_repeat1, tapColours};
const Moves brushes{Room::rm_col_repeat2, chooseBrush};
const Moves socks{Room::rm_col_repeat3, pairSocks};
const Moves cups{Room::rm_col_repeat4, layTable};

const Screen scenic{{"things-scenery", Course::Colours, 11, [](Setup& s) { s.remote.set("Colors_new_fon", 1); }}};
const Screen noBurst{{"things-no-burst", Course::Colours, 8, [](Setup& s) { s.remote.set("Col_lv2_effect", 1); }}};

}  // namespace
}  // namespace brevik
