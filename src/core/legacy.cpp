/*
 * Small helpers for text, logging and asset lists, and two objects that help when building a room.
 * `addRpt8Items_dep` relies on `str_split` to take its lists apart, and the other helpers stand
 * alone. The ruler object draws the pointer's coordinates while it is switched on, and the test
 * object turns the events it handles into log lines.
 */
#include "core/legacy.hpp"

#include <fmt/format.h>

#include "core/drawing.hpp"
#include "core/log.hpp"
#include "engine/services.hpp"
#include "engine/world/world.hpp"

namespace brevik {

// `a` and `b` must differ, as their difference is the divisor. The range may run downward: 15
// between 20 and 10 gives 0.5.
float lecf(float a, float b, float v) { return std::clamp((v - a) / (b - a), 0.f, 1.f); }

std::vector<std::string> str_split(std::string_view text, char delimiter) {
  std::vector<std::string> pieces;
  for (size_t from = 0; from < text.size();) {
    // With no delimiter left, the piece runs to the end of the text and `from` moves past it,
    // which ends the loop. Without `min`, `npos + 1` would wrap to 0 and the loop would start
    // over.
    const size_t to = std::min(text.find(delimiter, from), text.size());
    if (to > from) pieces.emplace_back(text.substr(from, to - from));
    from = to + 1;
  }
  return pieces;
}

// Replaces text without parsing it: "a = 1; b = 2" becomes "a:1, b:2". Nothing is quoted, and a "
// = " or ";" inside a value is changed too.
std::string conver_to_json(std::string_view text) {
  std::string json(text);
  for (size_t at = 0; (at = json.find(" = ", at)) != std::string::npos;) json.replace(at, 3, ":");
  std::ranges::replace(json, ';', ',');
  return json;
}

void log_map(const Record* record) {
  if (!record) return dlog("cant log. ITs not a map.");
  dlog(fmt::format("LOG MAP {} :", fmt::ptr(record)));
  for (const auto& [key, value] : record->entries()) {
    // The lambda is generic, so a type added to the record's values must be one that fmt can
    // format.
    const std::string text = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    dlog(fmt::format("{}: {}", key, text.empty() ? "undefined" : text));
  }
}

// The scenes stand in the order of `kColours`, so an index means the same colour in both, and the
// number in front of a scene selects its background.
Manifest addRpt8Items_dep(int colour) {
  // clang-format off
  constexpr std::pair<int, const char*> kScenes[] = {
      {3, "apple basket ladybug stairs strawberry watering_can"}, {1, "chicken flower grain hay maize sun"},
      {2, "ball boat butterfly oars plane whale"}, {1, "cactus caterpillar frog furtree grass watermelon cucumber"},
      {3, "carrot giraffe mushroom pumpkin tree orange"}, {1, "balloons gate kite marshmallow pig roses"},
      {1, "chimney cloud feeder mouse padlock stone"}, {3, "acorns barrel bear fence hive soil"},
      {2, "chair lifebuoy octopus ship star umbrella"}, {1, "coal crow hat smoke weathercock wellingtons"},
      {2, "chamomile hare lighthouse sailboat seagull white_cloud"}};
  // clang-format on
  if (colour < 0 || colour >= std::ssize(kScenes)) return {};
  const auto& [scene, things] = kScenes[colour];
  // The animals have since become the skeletons of the "which colour" games.
  constexpr std::pair<std::string_view, std::string_view> kAnimals[] = {
      {"bear", "bear"},       {"chicken", "chicken"}, {"crow", "crow"},       {"frog", "frog"},
      {"giraffe", "giraffe"}, {"hare", "rabbit"},     {"ladybug", "ladybug"}, {"mouse", "mouse"},
      {"octopus", "octopus"}, {"pig", "pig"},         {"whale", "whale"}};
  Manifest entries{{"spr_col_rpt8_back", fmt::format("col_rpt8/bg_repeat_8_{}.png", scene)}};
  for (const std::string& thing : str_split(things, ' ')) {
    // A thing found among the animals takes a skeleton file, and the others take a picture.
    // "apple" loads "col_rpt8/spr_apple.png", while "hare" loads "col_cons1/rabbit.json" but keeps
    // the name "spr_col_rpt8_hare".
    const auto animal = std::ranges::find(kAnimals, thing, &std::pair<std::string_view, std::string_view>::first);
    entries.push_back({"spr_col_rpt8_" + thing, animal == std::end(kAnimals)
                                                    ? fmt::format("col_rpt8/spr_{}.png", thing)
                                                    : fmt::format("col_cons1/{}.json", animal->second)});
  }
  return entries;
}

void obj_rulers::draw(Canvas& canvas) {
  if (!on) return;
  const Vec2 pointer = input().position();
  Vec2 corner = pointer;
  // The panel takes up 180 by 100 to the right of and below the pointer, and flips to the other
  // side where it would leave the view. In a view 1000 wide, a pointer at x = 900 puts the corner
  // at 720.
  if (corner.x + 180 > view().width()) corner.x -= 180;
  if (corner.y + 100 > view().height()) corner.y -= 100;
  const Rect panel = Rect{4, 4, 172, 92}.moved(corner);
  canvas.rect(panel, kBlack, 0.4f);
  canvas.outline(panel, kBlack);
  // `draw_text_outline_t` turns the "#" into a line break, which puts y under x.
  draw_text_outline_t(canvas, corner + Vec2{9, 9}, fmt::format("x:{:.0f}#y:{:.0f}", pointer.x, pointer.y), kWhite,
                      kBlack, 0.6f, 0, {.anchor = {}});
}

void obj_test::create() { dlog("ev_create"); }
void obj_test::beginStep() { dlog("ev_step_begin"); }
void obj_test::step() { dlog("ev_step"); }
void obj_test::endStep() { dlog("ev_step_end"); }
void obj_test::draw(Canvas&) { dlog("ev_draw"); }

// Notices of other kinds leave no line in the log.
void obj_test::notice(const Notice& notice) {
  if (notice.kind == Notice::Kind::System) dlog("ev_system");
  if (notice.kind == Notice::Kind::Social) dlog("ev_social");
  if (notice.kind == Notice::Kind::Web) dlog("ev_http");
}

void obj_test::drawPass(Pass pass, Canvas&) {
  // The pass serves as the index, so these texts must keep the order of the values of `Pass`, with
  // one text for each.
  constexpr const char* kLines[] = {"ev_draw_PREDRAW",   "ev_draw_begin", "ev_draw_end",    "ev_draw_POSTDRAW",
                                    "ev_draw_GUI_begin", "ev_draw_GUI",   "ev_draw_GUI_end"};
  dlog(kLines[int(pass)]);
}

}  // namespace brevik
