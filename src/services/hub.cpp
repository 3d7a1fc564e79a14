#include "services/hub.hpp"

#include "core/shared.hpp"
#include "engine/services.hpp"

namespace brevik {
namespace {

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

}  // namespace

void AppHub::create() {
  services().remote->setDefaults(kRemoteDefaults);
  restartEyeInterval();
  firstRead.start(1_frames);
}

void AppHub::notice(const Notice& notice) {
  if (notice.data.text("id") == "remote_config" && notice.data.number("fetch") != 0) readRemoteValues(true);
}

void AppHub::step() {
  if (build() == Build::Desktop) shared().lvl_new_logic = 1;
}

void AppHub::readRemoteValues(bool fetched) {
  for (const auto& [key, value] : kRemoteValues) {
    if (!fetched && value == &Shared::lvl_new_logic) continue;
    shared().*value = int(std::clamp(services().remote->number(key), -kLargestRemoteValue, kLargestRemoteValue));
  }
  if (build() == Build::Ios || (build() == Build::Desktop && !fetched)) shared().Change_Season = 1;
}

void AppHub::restartEyeInterval() { eyeInterval.start(seconds(shared().time_gym)); }

void AppHub::eyeBreakDue() {
  shared().gymnastic = true;
  restartEyeInterval();
}

}  // namespace brevik
