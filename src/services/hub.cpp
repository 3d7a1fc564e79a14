/*
 * Runs the app-wide chores that outlast a single room. It copies remote values into Shared, first
 * from the defaults and again when a fetch is announced, and keeps the eye-break timer going. Room
 * starts set off short delays for the store promotion and the rating prompt, and room ends record
 * where the player came from. Texts are rendered on demand and dropped when the language room is
 * left.
 */
#include "services/hub.hpp"

#include "core/hooks.hpp"
#include "core/room_change.hpp"
#include "core/settings.hpp"
#include "core/shared.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/events.hpp"
#include "engine/services.hpp"
#include "engine/world/world.hpp"
#include "services/adverts.hpp"
#include "services/tracker.hpp"
#include "text/table.hpp"

namespace brevik {
namespace {

// Names and values alternate, and the names are the ones looked up through kRemoteValues.
constexpr std::string_view kRemoteDefaults =
    "Time_gymnastic;600;globalHipotesa;0;HomeBtnTiming;0;Col_lv2_effect;0;lvl_new_logic;0;col_preintro_mama;0;"
    "Change_Season;1;Colors_new_fon;0;Change_col_learn;0;No_inter_col_shp;1";

constexpr std::pair<std::string_view, int Shared::*> kRemoteValues[] = {
    {"Time_gymnastic", &Shared::time_gym},           {"globalHipotesa", &Shared::hipotesa},
    {"HomeBtnTiming", &Shared::HomeBtnTiming},       {"Col_lv2_effect", &Shared::Col_lv2_effect},
    {"lvl_new_logic", &Shared::lvl_new_logic},       {"col_preintro_mama", &Shared::col_preintro_mama},
    {"Change_Season", &Shared::Change_Season},       {"Colors_new_fon", &Shared::col_fons},
    {"Change_col_learn", &Shared::Change_col_learn}, {"No_inter_col_shp", &Shared::nointer_col_shp}};

/// Whatever a server says still fits a timer.
constexpr double kLargestRemoteValue = 1e7;

struct TextLayout {
  HubText text;
  std::string_view key;
  float size;
  Vec2 box;  ///< a height of 0: wrapped, not fitted
};

// spr_text() uses the row it finds without checking, so every HubText needs one here. An empty key
// stands for words that are not in the text table.
constexpr TextLayout kTextLayouts[] = {
    {HubText::Progress, "progress", 26, {200, 0}},     {HubText::Settings, "settings", 26, {200, 0}},
    {HubText::CreateNew, "create_new", 20, {130, 35}}, {HubText::SendLetter, "send_letter", 28, {170, 0}},
    {HubText::FiveStars, "5_stars", 28, {600, 0}},     {HubText::LikeGame, "like_game", 34, {400, 0}},
    {HubText::RateIt, "rate_it", 34, {400, 0}},        {HubText::SetName, "set_name", 28, {600, 0}},
    {HubText::SetAge, "set_age", 28, {600, 0}},        {HubText::ChooseAvatar, "choose_avatar", 28, {600, 0}},
    {HubText::SelectMode, "", 28, {600, 0}},           {HubText::LearnColors, "learn_colors", 22, {240, 0}},
    {HubText::WatchStory, "watch_story", 22, {240, 0}}};

}  // namespace

void AppHub::create() {
  spawn<Analytic>();
  spawn<mediation>();
  services().remote->setDefaults(kRemoteDefaults);
  restartEyeInterval();
  setFallbackFontFamily(build() == Build::Ios ? "Helvetica" : "Arial");
  ums_scr_loc_text();
  firstRead.start(1_frames);
}

void AppHub::notice(const Notice& notice) {
  if (notice.data.text("id") == "remote_config" && notice.data.number("fetch") != 0) readRemoteValues(true);
}

void AppHub::step() {
  // Repeated every step, so on desktop a fetched value does not last.
  if (build() == Build::Desktop) shared().lvl_new_logic = 1;
}

void AppHub::readRemoteValues(bool fetched) {
  for (const auto& [key, value] : kRemoteValues) {
    // Until a fetch has succeeded, this value stays as it is in Shared.
    if (!fetched && value == &Shared::lvl_new_logic) continue;
    // Clamped as a double, because converting one that int cannot hold is undefined.
    shared().*value = int(std::clamp(services().remote->number(key), -kLargestRemoteValue, kLargestRemoteValue));
  }
  // On iOS the value is always 1, on desktop only until a fetch replaces it.
  if (build() == Build::Ios || (build() == Build::Desktop && !fetched)) shared().Change_Season = 1;
}

// The length is read only here, so a newly fetched Time_gymnastic counts from the next restart and
// leaves the running interval alone.
void AppHub::restartEyeInterval() { eyeInterval.start(seconds(shared().time_gym)); }

void AppHub::eyeBreakDue() {
  shared().gymnastic = true;
  restartEyeInterval();
}

void AppHub::keyPressed(Key key) {
  // Only for developers: a child may be at the keyboard.
  if (build() != Build::Desktop || world().leaving() || currentRoom() == Room::rm_start) return;
  if (key == Key::F10) room_goto(Room::rm_gymnastic);
  if (key == Key::F11) hooks().openLimitDialog();
  if (key == Key::Space) room_goto_f(Room::rm_langsel);
  if (key == Key('T')) room_goto(Room::rm_for_tests);
}

void AppHub::roomStart() {
  const Room room = currentRoom();
  if (shared().locale != kNoLanguage && room_pre == Room::rm_langsel) ums_scr_change_loc();
  // The promotion comes at 10 frames and the rating at 15, so promote() has set promo_shown by the
  // time offerRating() reads it.
  if (isOneOf(room, Room::rm_menu_game, Room::rm_parental)) promotionDelay.start(10_frames);
  // The order of the tests matters: rate_us1() writes to its file, so it may run only in the
  // parental area and when showRate was set, which is cleared on the way.
  const bool asksParent = room == Room::rm_parental && std::exchange(shared().showRate, false) && rate_us1();
  const bool asksInMenu =
      room == Room::rm_menu_game && isRatingRun() && std::exchange(rate_menu, false) && hasNoProgress();
  if (asksParent || asksInMenu) ratingDelay.start(15_frames);
  // room_pre still names the room before this one, as it changes only in roomEnd(). Coming from
  // the game menu brings no advert.
  if (room == Room::rm_menu_map && room_pre != Room::rm_menu_game) requestInterstitial();
}

void AppHub::roomEnd() {
  mixer().stop("gc_colors_map");
  room_pre = currentRoom();
  if (room_pre != Room::rm_langsel) return;
  // These pictures hold words in the old language, and spr_text() would go on returning them.
  rendered.clear();
  ums_scr_loc_text();
}

void AppHub::returnToParents() { room_goto_f(Room::rm_parental, Loader::Off); }

Picture AppHub::spr_text(HubText text) {
  // A first request inserts an empty picture, which tests false and is then filled in place.
  Picture& picture = rendered[text];
  if (picture) return picture;
  const auto& [id, key, size, box] = *std::ranges::find(kTextLayouts, text, &TextLayout::text);
  const std::string words = key.empty() ? "Select the game mode" : ums_get_loc_text(key);
  return picture =
             box.y > 0 ? renderTextToFit(words, {size}, box) : renderText(words, {.size = size, .wrapWidth = box.x});
}

void AppHub::promote() {
  // Reset before the early return, so that a promotion skipped here does not hold back the rating
  // prompt.
  promo_shown = false;
  if (!shared().ad || !isOneOf(currentRoom(), Room::rm_menu_game, Room::rm_parental)) return;
  const char* placement = currentRoom() == Room::rm_parental ? "pc" : "start";
  emit(Event::Kind::Service, "store_promotion", placement);
  promo_shown = services().store->promote(placement);
}

void AppHub::offerRating() {
  if (!promo_shown) openRatingPrompt();
}

bool rate_us1() {
  constexpr double kMostOffers = 3, kMostCounted = 1e9;
  // With 2 in the file the count becomes 3 and the answer is yes, with 3 it becomes 4 and the
  // answer is no. The upper bound keeps the count within an int.
  const double count = std::clamp(f_real(read_file("Rater")), 0.0, kMostCounted) + 1;
  write_file("Rater", std::to_string(int(count)));
  return count <= kMostOffers;
}

void openRatingPrompt() {
  emit(Event::Kind::Service, "rating");
  services().store->askForRating();
}

bool isRatingRun() { return isOneOf(shared().runCount, 3, 6, 10); }

bool hasNoProgress() {
  // Without a profile an empty record is examined.
  const Record record = shared().profile.value_or(Record());
  return std::ranges::none_of(std::array{"colors_p", "shapes_p", "emotions_p", "numbers_p"},
                              [&record](const char* key) { return record.number(key) >= 1; });
}

}  // namespace brevik
