#include <sys/resource.h>

#include <csignal>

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
  changed.replace(changed.rfind("12"), 2, "46");
  for (const std::string& bytes : {changed, good.substr(0, good.size() / 2), std::string(), std::string("[1]")}) {
    files().write("profiles/p", bytes);
    EXPECT_FALSE(Record::load("profiles/p")) << bytes;
  }
  EXPECT_EQ(files().read("profiles/p.damaged"), changed);
  EXPECT_EQ(files().read("profiles/p.4.damaged"), "[1]");
  EXPECT_THAT(files().list("profiles"), Not(Contains(testing::StartsWith("p"))));
}

TEST(Store, ASaveThatMeetsAFullDiskLeavesTheOldFileAndIsLogged) {
  Stage stage;
  write_file("note", "old");
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  const rlimit full{4, before.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  write_file("note", "new, and longer");
  setrlimit(RLIMIT_FSIZE, &before);
  EXPECT_EQ(read_file("note"), "old");
  EXPECT_THAT(stage.names(Event::Kind::Log), ElementsAre(testing::StartsWith("Cannot save note")));
}

TEST(Store, ANameCannotLeaveItsFolder) {
  Stage stage;
  for (const char* name : {"../x", "/tmp/x", "a/../../x", "a//x", ""}) EXPECT_FALSE(files().write(name, "x")) << name;
  EXPECT_FALSE(files().exists("../../../../../../../etc/passwd"));
}

}  // namespace
}  // namespace brevik
