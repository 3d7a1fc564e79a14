/*
 * Leads a grown-up through three pages, name, age and avatar, and makes a new current child from
 * the answers. The pages lie side by side, and obj_profCont slides them by moving its own
 * position, which endStep() adds to the starting place of every part. Each page holds its answer
 * until finish() collects all three. The arrows go through next() and previous(), which ignore
 * presses during a slide.
 */
#include "parental/wizard.hpp"

#include <fmt/core.h>

#include "audio/sounds.hpp"
#include "core/room_change.hpp"
#include "core/sprites.hpp"
#include "course/profiles.hpp"
#include "engine/input/dialogs.hpp"
#include "engine/random.hpp"
#include "parental/profile_strip.hpp"
#include "services/analytics.hpp"
#include "services/hub.hpp"
#include "services/tracker.hpp"
#include "text/table.hpp"
#include "text/translations.hpp"
#include "ui/backgrounds.hpp"

namespace brevik {
namespace {

struct AvatarInfo {
  std::string_view file;
  std::string_view nameKey;
  std::string_view label;
};

// An avatar is known by its index here, and the same number goes to createPlayer(), so the order
// matters. The name keys are looked up in the text table, so their spelling has to match the
// table's, as in "girrafe".
constexpr std::array<AvatarInfo, 12> kAvatars{{{"pig", "pig", "pig"},
                                               {"lady_bug", "bug", "lady"},
                                               {"chiken", "chick", "chick"},
                                               {"frog", "frog", "frog"},
                                               {"giraffe", "girrafe", "giraffe"},
                                               {"bluewhale", "whale", "whale"},
                                               {"hare", "hare", "hare"},
                                               {"octopus", "octopus", "octopus"},
                                               {"bear", "bear", "bear"},
                                               {"mouse", "mouse", "mouse"},
                                               {"crow", "crow", "raven"},
                                               {"fox", "baby", "shadow"}}};
// The two age lists run in parallel. The index is the answer that is kept: the third button shows
// "4" and passes on 2.
constexpr std::array<std::string_view, 4> kAgeLabels{"2", "3", "4", "5+"};
constexpr std::array<std::string_view, 4> kAgeFiles{"2", "3", "4", "5_plus"};

constexpr std::string_view kWizardEvent = "parent_corner+new_avatar";
constexpr size_t kLongestName = 15;
constexpr float kPageWidth = 1024;
constexpr float kSlideSpeed = 500;
constexpr float kVeilDepth = 10;
constexpr float kChoiceDepth = -1;
constexpr float kArrowDepth = -10;
constexpr float kCardRim = 8;
/// The card under the twelve avatars, about its page.
constexpr float kAvatarCardTop = -130;
constexpr float kAvatarCardBottom = 214;

struct obj_profileLogo : Scenery {
  obj_profileLogo() : Scenery(sprite("spr_logo")) {}
};

// A page's number cancels out against the slide: page 2 starts at 512 + 2048, and an offset of
// -2048 brings it back to 512.
Vec2 pagePlace(int page) { return {512 + kPageWidth * float(page), 300}; }
// Four columns, at -180, -60, 60 and 180; index 4 starts again at -180.
float columnOffset(int index) { return float(-180 + 120 * (index % 4)); }

/// The paper that a page is written on, from `top` to `bottom` about the page's position.
void drawCard(Canvas& canvas, Vec2 page, float top, float bottom) {
  const Rect card = Rect{-290, top, 290, bottom}.moved(page);
  // Pages waiting off screen are not painted.
  if (!card.overlaps(view())) return;
  canvas.roundedRect(card.grown(kCardRim), 44, Color::hex(0xFFC845));
  canvas.roundedRect(card, 36, Color::hex(0xFFF8EA));
}

void drawTitle(Canvas& canvas, HubText title, Vec2 at) {
  if (auto* hub = first<AppHub>()) canvas.draw(hub->spr_text(title), at, {.tint = {35, 35, 35}});
}

// The columns of kLanguageTexts are in the order of kTextKeys, so a key's position there finds its
// text. Neither search is checked, so this relies on a "ru" entry and on every avatar's name key
// being in the table.
bool isRussianAvatarName(std::string_view name) {
  const TextColumn& russian = std::ranges::find(kLanguageTexts, "ru", &LanguageTexts::code)->texts;
  return std::ranges::any_of(kAvatars, [&](const AvatarInfo& avatar) {
    return russian[std::ranges::find(kTextKeys, avatar.nameKey) - kTextKeys.begin()] == name;
  });
}

template <class Arrow>
obj_btn& addArrow(Vec2 at, std::string_view picture, Callback action) {
  obj_btn& arrow = spawn<Arrow>(at);
  arrow.setPicture(builtinSprite(picture));
  arrow.depth = kArrowDepth;
  arrow.obj_btn_target = std::move(action);
  return arrow;
}

}  // namespace

std::string_view get_age(int index) { return kAgeLabels.at(index); }
std::string_view get_avatar_name(int index) { return kAvatars.at(index).label; }

void obj_profCont::create() {
  if (!any<Analytic>() && !shared().profile) spawn<Analytic>();
  ums_new_send_event(kWizardEvent, "enter", shared().runCount);
  auto& cross = spawn<obj_btnClose>({roomSize().x - 50, 50}, Callback{first<AppHub>(), &AppHub::returnToParents});
  cross.scale = both(0.75f);
  cross.depth = kArrowDepth;

  const int avatar = randomInt(1, kFoxAvatar);
  depth = kVeilDepth;
  // This is the offset that brings page number 1 to the middle.
  pos.x = -kPageWidth;
  // The grown-up is still in the parents' forest, and the entry room's fox would stand under the back arrow.
  spawn<Scenery>(roomCentre(), sprite("spr_pc_back"), kBackgroundDepth - 1);
  spawn<obj_profileLogo>({512, 100});
  nextArrow = addArrow<obj_profNext>({960, 450}, "spr_profNext", {this, &obj_profCont::next});
  backArrow = addArrow<obj_profPrev>({64, 450}, "spr_profPrev", {this, &obj_profCont::previous});
  // The name field starts with the name of the avatar that is chosen at first, so the grown-up can
  // go on without typing.
  namePage = spawn<obj_profName>(pagePlace(Name), ums_get_loc_text(kAvatars[avatar].nameKey));
  agePage = spawn<obj_profAge>(pagePlace(Age));
  // At 2:1 the view ends where the room does, just under the last row of avatars: that page rises until its card fits.
  const Vec2 avatars = pagePlace(Avatar);
  // With the view ending at 500, the page goes to 500 - 214 - 8 - 6 = 272 instead of 300; with 600
  // the limit is 372, and it stays at 300.
  avatarPage = spawn<obj_profAva>(
      Vec2{avatars.x, std::min(avatars.y, view().bottom - kAvatarCardBottom - kCardRim - 6)}, avatar);
  // Puts the parts in place and sets the arrows at once. It uses both arrows and the name page, so
  // it has to come after they are made.
  endStep();
}

void obj_profCont::endStep() {
  for (auto& part : all<WizardPart>()) part.pos.x = part.start.x + pos.x;
  backArrow->visible = page != Name;
  // An empty name hides the way on, but only on the name page.
  nextArrow->visible = page != Name || !namePage->name.empty();
}

void obj_profCont::backKey() {
  // The back key leaves the wizard by way of the cross, whichever page is showing.
  for (auto& cross : all<obj_btnClose>()) cross.activate();
}

void obj_profCont::next() {
  // The name field may have been tapped while the arrow was springing back, and the name may yet be emptied.
  if (moving() || dialogs().isOpen() || namePage->name.empty()) return;
  // The report goes by the current page, so it has to come before slideTo() changes it.
  reportPage();
  page == Avatar ? finish() : slideTo(Page(page + 1));
}

void obj_profCont::previous() {
  if (moving()) return;
  page == Name ? room_goto_f(Room::rm_parental, Loader::Off) : slideTo(Page(page - 1));
}

void obj_profCont::slideTo(Page target) {
  listen(false);
  // The page changes as the slide starts, so the arrows already show or hide for the page to come.
  page = target;
  const Vec2 end{-kPageWidth * float(page), pos.y};
  follow(Path(std::vector<Path::Point>{{pos, 0.1f}, {mix(pos, end, 0.5f), 0.6f}, {end, 0.1f}}), kSlideSpeed);
}

void obj_profCont::listen(bool on) {
  setTouchable<WizardPart>(on);
  // A finger still on the arrow that started the slide keeps it; switched off, the arrow hears its lift only
  // once the slide is over, so that lift cannot switch the pages back on midway.
  nextArrow->mt_enable = backArrow->mt_enable = on;
}

void obj_profCont::reportPage() const {
  // Reports 0 for a name that is an avatar's Russian name, and 1 for any other.
  if (page == Name) ums_new_send_event(kWizardEvent, "name", isRussianAvatarName(namePage->name) ? 0 : 1);
  if (page == Age) ums_new_send_event(kWizardEvent, "age", get_age(agePage->age));
  if (page == Avatar) ums_new_send_event(kWizardEvent, "image", get_avatar_name(avatarPage->avatar));
}

void obj_profCont::finish() {
  shared().parent.set("email", "1");
  // The new child has to be current first, because the save that follows names no record.
  makeCurrent(createPlayer(namePage->name, double(agePage->age), avatarPage->avatar));
  saveProfile();
  shared().show_hi = false;
  room_goto(Room::rm_parental);
}

void obj_profName::create() {
  setPicture(loadSprite("spr_textfield", "profile/spr_white_frame.png"));
  // Runs the name given at the start through the same length limit as a typed one, and makes its
  // lettering.
  setName(name);
}

void obj_profName::setName(std::string_view text) {
  name = validUtf8(text, kLongestName);
  // The lettering is a picture, so it is made anew with each change of name; an empty name gives
  // an empty picture.
  lettering = renderName(name, 28, 400);
}

void obj_profName::pressed() {
  // On iOS the name cannot be edited, and draw() leaves out the title that asks for it.
  if (build() == Build::Ios) return;
  // The answer may come after the wizard has closed, so the field is held by a reference that can
  // be tested. An answer without a value keeps the old name; an empty text is taken and hides the
  // next arrow.
  dialogs().askText("Name", "", [field = Ref<obj_profName>(this)](const std::optional<std::string>& answer) {
    if (field && answer) field->setName(*answer);
  });
}

void obj_profName::draw(Canvas& canvas) {
  drawCard(canvas, pos, -116, 84);
  if (build() != Build::Ios) drawTitle(canvas, HubText::SetName, pos - Vec2{0, 70});
  drawSelf(canvas);
  canvas.draw(lettering, pos, {.tint = {105, 105, 105}});
}

void WizardChoice::pressed() {
  // The pick goes into the page's own age or avatar, where reportPage() and finish() read it.
  chosen = ind;
  snd(kClickSound);
}

void obj_profAge::create() {
  for (int i = 0; i < int(kAgeLabels.size()); ++i) spawn<obj_prof_Agbtn>(pos + Vec2{columnOffset(i), 40}, i, age);
}

void obj_profAge::draw(Canvas& canvas) {
  drawCard(canvas, pos, -116, 130);
  drawTitle(canvas, HubText::SetAge, pos - Vec2{0, 70});
}

void obj_prof_Agbtn::create() {
  depth = kChoiceDepth;
  setPicture(loadSprite(fmt::format("spr_agBtn_{}", ind), fmt::format("profile/btn_{}.png", kAgeFiles[ind])));
  pressedLook = loadSprite(fmt::format("spr_agpBtn_{}", ind), fmt::format("profile/btn_{}_tap.png", kAgeFiles[ind]));
}

void obj_prof_Agbtn::draw(Canvas& canvas) {
  // The chosen age is drawn in its pressed look at full size, and the others a little smaller.
  canvas.draw(sel() ? pressedLook : picture(), pos, {.scale = sel() ? scale : scale * 0.94f});
}

void obj_profAva::create() {
  for (int i = 0; i < int(kAvatars.size()); ++i) {
    // The whole-number division gives rows at -36, 60 and 156; avatar 6 stands in the third column
    // of the second row, at (60, 60). The places are taken from the page's position, so they rise
    // with a raised page.
    spawn<obj_profAvasel>(pos + Vec2{columnOffset(i), -36 + 96 * (i / 4)}, i, avatar);
  }
}

void obj_profAva::draw(Canvas& canvas) {
  // The same bounds serve obj_profCont::create() when it works out how far the page must rise, so
  // card and placing stay in agreement.
  drawCard(canvas, pos, kAvatarCardTop, kAvatarCardBottom);
  drawTitle(canvas, HubText::ChooseAvatar, pos - Vec2{0, 102});
}

void obj_profAvasel::create() {
  depth = kChoiceDepth;
  setPicture(loadSprite(fmt::format("spr_avatar_{}", ind),
                        fmt::format("{}spr_{}_ava_frame.png", seasonal("profile/"), kAvatars[ind].file)));
  mark = loadSprite("spr_avaSel", "profile/spr_v.png");
}

void obj_profAvasel::draw(Canvas& canvas) {
  canvas.draw(picture(), pos, {.scale = both(sel() ? 1.1f : 1)});
  if (sel()) canvas.draw(mark, pos + Vec2{28, 26});
}

}  // namespace brevik
