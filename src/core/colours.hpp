// The eleven colours: their names, their tints, and the three things that stand for each.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/gfx/picture.hpp"

namespace brevik {

inline constexpr int kColourCount = 11;

struct ColourItem {
  std::string_view word;          ///< in registry names
  std::string_view voice = word;  ///< in voice lines
};

struct Colour {
  std::string_view name;
  Color display;
  std::array<ColourItem, 3> items;  ///< the animal first; its skeleton file is named by its voice word
  Color slot = display;
};

// clang-format off
inline constexpr std::array<Colour, kColourCount> kColours{{
    {"red",    {253, 58, 27},   {{{"ladybug"}, {"strawberry"}, {"tomato"}}}, {255, 0, 0}},
    {"yellow", {255, 251, 4},   {{{"chicken"}, {"lemon"}, {"sun"}}}},
    {"blue",   {21, 120, 233},  {{{"bluewhale", "whale"}, {"blueberry"}, {"knapweed", "flower"}}}},
    {"green",  {86, 189, 3},    {{{"frog"}, {"cucumber"}, {"firtree", "tree"}}}},
    {"orange", {254, 137, 5},   {{{"girafe", "giraffe"}, {"carror", "carrot"}, {"orange"}}}},
    {"pink",   {255, 103, 158}, {{{"pig"}, {"marshmallow", "sweet"}, {"rose"}}}},
    {"gray",   {153, 153, 153}, {{{"mouse"}, {"cloud"}, {"tornado"}}}, {147, 146, 146}},
    {"brown",  {170, 92, 69},   {{{"bear"}, {"chokolate", "chocolate"}, {"pinecone", "cone"}}}},
    {"purple", {178, 55, 189},  {{{"octopus"}, {"eggplant"}, {"grape"}}}},
    {"black",  {0, 0, 0},       {{{"crow"}, {"coal"}, {"smoke"}}}},
    {"white",  {255, 255, 255}, {{{"hare", "rabbit"}, {"chamomile", "flower"}, {"snowflake"}}}},
}};
// clang-format on

/// For pictures and analytics. An index outside 0 to 10 gives a name that matches nothing.
std::string getColor(int index);
/// For skins, and a colour's name said alone: "grey" for "gray". Empty outside 0 to 10, as are the next two.
std::string getColor_s(int index);
/// For the learn level and instructions: purple is "violet" in every language but English.
std::string colored(int index);
/// For the names of things: purple is "violet" in Russian only.
std::string russianViolet(int index);

/// The tint of whole pictures; nothing for a text that is no colour name.
std::optional<Color> getColorVal(std::string_view name);
/// The tint of skeleton slots.
inline Color col_ret(int index) { return kColours.at(index).slot; }

/// These take a colour name, and give empty values for any other text.
std::array<Picture, 3> getColorItems(std::string_view name);
std::array<std::string, 3> getColorItems_n(std::string_view name);
std::array<std::string, 3> getColorItems_ns(std::string_view name);
Picture getColChars(std::string_view name);

}  // namespace brevik
