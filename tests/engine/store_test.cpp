/*
 * Saves records, plain files and settings, harms them or blocks their way, and checks both what a
 * read returns and what is left on disk. The Stage comes first in every case: the save folder and
 * the log events are used only after it. Where a damaged file can be moved, the tests also look
 * for its copy with .damaged in its name.
 */
#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "core/settings.hpp"
#include "support/stage.hpp"

namespace brevik {
namespace {

TEST(Store, ARecordComesBackAsItWasSaved) {
  Stage stage;
  const Record record = Record().set("age", "0").set("icon", 0).set("half", 0.1).set("name", "\"Zoë\"\n🦊");
  record.save("profiles/x");
  EXPECT_EQ(Record::load("profiles/x"), record);
  EXPECT_EQ(record.integer("age", 7), 7) << "a text is not a number";
}

TEST(Store, ADamagedRecordIsSetAsideAndNeverWrittenOver) {
  Stage stage;
  Record().set("colors_p", 12).save("a");
  const std::string good = *files().read("a");
  std::string changed = good;
  // Both numbers have two digits, so the file keeps its length and shape and a check of its
  // content has to notice.
  changed.replace(changed.rfind("12"), 2, "46");
  for (const std::string& bytes : {changed, good.substr(0, good.size() / 2), std::string(), std::string("[1]")}) {
    files().write("profiles/p", bytes);
    EXPECT_FALSE(Record::load("profiles/p")) << bytes;
  }
  // Each load moves the file to a free name: the first copy is p.damaged, still untouched after
  // three more, and the fourth is p.4.damaged.
  EXPECT_EQ(files().read("profiles/p.damaged"), changed);
  EXPECT_EQ(files().read("profiles/p.4.damaged"), "[1]");
  EXPECT_THAT(files().list("profiles"), Not(Contains(testing::StartsWith("p"))));
}

TEST(Store, ASaveThatMeetsAFullDiskLeavesTheOldFileAndIsLogged) {
  Stage stage;
  write_file("note", "old");
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  // Four bytes hold "old" but not the 15 of the new text. The soft limit alone is lowered, as
  // without privileges a lowered hard limit could not be raised again.
  const rlimit full{4, before.rlim_max};
  // By default this signal ends the process; ignored, it lets the write fail with an error.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  write_file("note", "new, and longer");
  setrlimit(RLIMIT_FSIZE, &before);
  EXPECT_EQ(read_file("note"), "old");
  EXPECT_THAT(stage.names(Event::Kind::Log), ElementsAre(testing::StartsWith("Cannot save note")));
}

namespace fs = std::filesystem;

TEST(Store, AWriteNeverFollowsALinkPlantedInItsWayAndAKillsLeftoversGoAtStart) {
  Stage stage;
  const fs::path folder = files().saveFolder();
  write_file("outside", "kept");
  for (const char* name : {"settings.ini", "parent.dat", "profiles/p"}) {
    fs::create_directories((folder / name).parent_path());
    // Opened by name, this link would send the new bytes into outside; renamed into place, it
    // would make the saved file itself a link.
    fs::create_symlink(folder / "outside", folder / (std::string(name) + ".part"));
    EXPECT_TRUE(files().write(name, "new")) << name;
    EXPECT_EQ(read_file(name), "new");
    EXPECT_FALSE(fs::is_symlink(folder / name)) << name;
  }
  EXPECT_EQ(read_file("outside"), "kept");

  write_file("left.part", "half");
  write_file("profiles/left.part", "half");
  // Removing the leftovers has to take the link and leave the file it points to.
  fs::create_symlink(folder / "outside", folder / "profiles/link.part");
  files().removeUnfinished();
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    EXPECT_FALSE(entry.path().string().ends_with(".part")) << entry.path();
  }
  EXPECT_EQ(read_file("outside"), "kept");
  EXPECT_EQ(read_file("profiles/p"), "new");
}

TEST(Store, ARecordThatCannotBeReadIsKeptAndNeverWrittenOver) {
  Stage stage;
  const fs::path folder = files().saveFolder();
  // There, but not to be read: here a folder stands for it, which even the superuser cannot read as a file.
  fs::remove(folder / "parent.dat");
  fs::create_directories(folder / "parent.dat/held");
  EXPECT_FALSE(Record::load("parent.dat"));
  EXPECT_TRUE(Record().set("cur", 1).save("parent.dat"));
  EXPECT_TRUE(fs::is_directory(folder / "parent.dat.damaged/held"));
  EXPECT_EQ(Record::load("parent.dat")->integer("cur"), 1);

  // One that cannot be moved aside either (its name would grow too long) is left alone, and not saved over.
  const std::string longName(250, 'p');
  // 250 characters and the 8 of .damaged make 258, more than the 255 that common file systems
  // allow.
  fs::create_directories(folder / longName / "held");
  EXPECT_FALSE(Record::load(longName));
  EXPECT_FALSE(Record().save(longName));
  EXPECT_TRUE(fs::is_directory(folder / longName / "held"));
  EXPECT_THAT(stage.names(Event::Kind::Log),
              ElementsAre("Cannot read parent.dat: kept as parent.dat.damaged", testing::HasSubstr("not saved over"),
                          testing::StartsWith("Cannot save")));
  // The superuser reads files whatever their permissions, so this case would prove nothing there.
  if (::geteuid() != 0) {
    Record().set("cur", 2).save("profiles/locked");
    fs::permissions(folder / "profiles/locked", fs::perms::none);
    EXPECT_FALSE(Record::load("profiles/locked"));
    EXPECT_TRUE(fs::exists(folder / "profiles/locked.damaged"));
  }
}

TEST(Store, ADamagedSettingsFileIsKeptBesideItAndEveryValueReadStays) {
  const std::string whole = "[main]\nlang=de\nmusic=1\nsound=0\n[rate]\nrunCnt=2\n";
  struct Case {
    std::string bytes;
    int runs;  ///< counted in this launch
  };
  // The first case loses "=2" and the line end, so the count starts from nothing and this launch
  // makes 1; the others keep the 2 and reach 3. In the last, lang=ru stands before any section and
  // so does not replace main's de.
  for (const auto& [bytes, runs] :
       {Case{whole.substr(0, whole.size() - 3), 1}, Case{whole + "[ra", 3},
        Case{"[main]\nlang=de\n\x01\x7f\nmusic=1\nsound=0\n[rate]\nrunCnt=2\n", 3}, Case{"lang=ru\n" + whole, 3}}) {
    SCOPED_TRACE(bytes);
    Stage stage;
    files().write("settings.ini", bytes);
    readSettings();
    EXPECT_EQ(shared().locale, "de");
    EXPECT_FALSE(shared().sound);
    EXPECT_EQ(shared().runCount, runs);
    EXPECT_EQ(files().read("settings.ini.damaged"), bytes);
    EXPECT_EQ(read_file("settings.ini"), "[main]") << "plain ini, as ever";
    EXPECT_THAT(*files().read("settings.ini"), testing::HasSubstr(fmt::format("runCnt={}\n", runs)));
  }
  Stage stage;
  files().write("settings.ini", whole);
  readSettings();
  EXPECT_EQ(shared().runCount, 3);
  EXPECT_FALSE(files().exists("settings.ini.damaged"));
}

TEST(Store, ANameCannotLeaveItsFolder) {
  Stage stage;
  for (const char* name : {"../x", "/tmp/x", "a/../../x", "a//x", ""}) EXPECT_FALSE(files().write(name, "x")) << name;
  EXPECT_FALSE(files().exists("../../../../../../../etc/passwd"));
}

}  // namespace
}  // namespace brevik
