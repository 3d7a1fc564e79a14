/*
 * Taps the blotch of `rm_col_learn` whenever there is one and it is not busy.
 */
#include "courses/colours/blotch.hpp"

#include "drive/player.hpp"

namespace brevik {
namespace {

const Moves blotch{Room::rm_col_learn, [](Player& player) {
                     if (const auto* paint = first<obj_col_blotch>(); paint && !paint->busy) player.tap(*paint);
                   }};

}  // namespace
}  // namespace brevik
