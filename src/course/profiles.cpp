#include "course/profiles.hpp"

#include <fmt/core.h>
#include <openssl/evp.h>

#include "core/room_change.hpp"
#include "core/sprites.hpp"
#include "course/levels.hpp"
#include "engine/device.hpp"
#include "engine/store/files.hpp"

namespace brevik {
namespace {

constexpr double kSecondsPerDay = 86400;

std::string profileFile(std::string_view guid) { return fmt::format("profiles/{}", guid); }

std::string md5(const std::string& text) {
  std::array<unsigned char, 16> digest{};
  EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr);
  std::string hex;
  for (const unsigned char byte : digest) hex += fmt::format("{:02x}", byte);
  return hex;
}

std::string newGuid() {
  // A clock that stands still or was set back must not lead to another child's file.
  for (auto moment = int64_t(device().clock() / kSecondsPerDay * 1e10);; ++moment) {
    std::string guid = md5(std::to_string(moment));
    if (!files().exists(profileFile(guid))) return guid;
  }
}

void makeStandardProfile() {
  shared().show_hi = false;
  Record record = createPlayer("Quillo", "0", kFoxAvatar);
  // The developers' build starts with every level open, also on its first start, when the profile comes later.
  if (build() == Build::Desktop) saveProfile(unlockAllLevels(record));
  makeCurrent(std::move(record));
}

}  // namespace

bool isGuid(std::string_view text) {
  return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

Record createPlayer(std::string_view name, const Record::Value& age, int icon) {
  Record record;
  record.set("name", validUtf8(name)).set("icon", icon);
  std::visit([&record](const auto& value) { record.set("age", value); }, age);
  for (const Course course : kCourses) record.set(progressKey(course), 0).set(lastLevelKey(course), 0);
  record.set("alphabet_p", 0).set("last_l", 0).set("last_w", 0).set("guid", newGuid());
  saveProfile(record);
  return record;
}

Record& unlockAllLevels(Record& record) {
  // Past the last of its own levels the numbers course holds the baskets, which never end: its extra learn
  // levels open only by being opened here.
  return record.set("colors_p", 46)
      .set("shapes_p", 32)
      .set("emotions_p", 12)
      .set("numbers_p", getLevelCount(Course::Numbers) - 1);
}

std::vector<std::string> getProfiles() {
  std::vector<std::string> names = files().list("profiles");
  std::erase_if(names, [](const std::string& name) { return !isGuid(name); });
  return names;
}

std::optional<Record> loadProfile(std::string_view guid, int tries) {
  for (; isGuid(guid) && tries > 0; --tries) {
    // The file's name is what a profile is known by, whatever it says inside.
    if (auto record = Record::load(profileFile(guid))) return record->set("guid", guid);
  }
  return {};
}

void saveProfile(const Record& record) {
  if (const std::string guid = record.text("guid"); isGuid(guid)) record.save(profileFile(guid));
}

void makeCurrent(Record record) {
  shared().parent.set("player", record.text("guid")).save(kParentFile);
  shared().profile = std::move(record);
}

Record& profile() {
  if (!shared().profile) makeStandardProfile();
  return *shared().profile;
}

void standat_acc() {
  makeStandardProfile();
  room_goto_f(Room::rm_menu_game);
}

Picture avatarOf(const Record& record) {
  const int icon = record.integer("icon", kFoxAvatar);
  return sprite(fmt::format("spr_avatar_{}", icon < 0 || icon > kFoxAvatar ? kFoxAvatar : icon));
}

std::string progressKey(Course course) { return get_learn(course) + "_p"; }
std::string lastLevelKey(Course course) { return fmt::format("last_l_{}", int(course)); }

void upgrade_ver() {
  Record& record = profile();
  for (const Course course : kCourses) {
    const std::string key = progressKey(course);
    const int progress = std::max(0, record.integer(key));
    if (course != Course::Colours || record.has(key)) record.set(key, progress);
    if (progress >= getLevelCount(course) - 1) record.set(lastLevelKey(course), 0);
  }
}

}  // namespace brevik
