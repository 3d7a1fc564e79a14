/*
 * Checks that a sound pack becomes ready only after its archive has been downloaded, verified and
 * unpacked, and that nothing half done is left otherwise. An index.json names each pack with its
 * tar file, size, unpacked size and SHA-256; tarOf and indexOf build matching pairs, or pairs that
 * disagree on purpose. Packs reports the end of a download through poll, which outcomeOf waits
 * for. Connecting again with the same save folder plays the part of the next start of the program.
 */
#include "platform/packs.hpp"

#include <archive.h>
#include <archive_entry.h>
#include <fmt/core.h>
#include <httplib.h>
#include <openssl/sha.h>

#include "support/served.hpp"

namespace brevik {
namespace {

namespace fs = std::filesystem;

// One entry of a test archive. With both link fields empty it is an ordinary file; {"link", "",
// "/etc"} is a symbolic link and {"link", "", "", "ok"} a hard link to the entry ok.
struct Member {
  std::string name;
  std::string bytes;
  std::string symlink;
  std::string hardlink;
};

// Builds a ustar archive in memory, including members that a well-behaved packer would not write.
std::string tarOf(const std::vector<Member>& members) {
  // The writer cannot enlarge this buffer, so the whole archive has to fit into 262,144 bytes.
  std::string tar(1 << 18, '\0');
  size_t used = 0;
  archive* writer = archive_write_new();
  archive_write_set_format_ustar(writer);
  archive_write_open_memory(writer, tar.data(), tar.size(), &used);
  for (const Member& member : members) {
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, member.name.c_str());
    // A hard link stays a regular file here, because libarchive marks it by its target and not by
    // a file type.
    archive_entry_set_filetype(entry, member.symlink.empty() ? AE_IFREG : AE_IFLNK);
    if (!member.symlink.empty()) archive_entry_set_symlink(entry, member.symlink.c_str());
    if (!member.hardlink.empty()) archive_entry_set_hardlink(entry, member.hardlink.c_str());
    archive_entry_set_size(entry, la_int64_t(member.bytes.size()));
    archive_write_header(writer, entry);
    archive_write_data(writer, member.bytes.data(), member.bytes.size());
    archive_entry_free(entry);
  }
  // Freeing also closes the archive, which writes its end blocks and brings used up to date, so
  // the text may be cut only afterwards.
  archive_write_free(writer);
  return tar.substr(0, used);
}

// Describes tar truthfully in size and digest. The unpacked size is a separate claim: the default
// of 10 covers the five bytes of "hallo". The leading 7 in the list is no pack entry and has to be
// passed over.
std::string indexOf(const std::string& tar, int unpacked = 10) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(tar.data()), tar.size(), digest.data());
  std::string hex;
  // Two digits for each byte keep the leading zero: 10 becomes "0a", not "a".
  for (const unsigned char byte : digest) hex += fmt::format("{:02x}", byte);
  return fmt::format(
      R"({{"packs": [7, {{"name": "sound/de", "file": "de.tar", "size": {}, "unpacked": {}, "sha256": "{}"}}]}})",
      tar.size(), unpacked, hex);
}

const std::string kGoodTar = tarOf({{"common/hi.ogg", "hallo"}});

// Polls until the latest status is "complete" or "error"; other statuses on the way are
// overwritten.
std::string outcomeOf(Packs& packs) {
  std::string status;
  eventually([&] {
    for (const Notice& notice : packs.poll()) status = notice.data.text("status");
    return status == "complete" || status == "error";
  });
  return status;
}

// Gives bare file names from all levels, without folders. The index.json is left out because a
// remembered index may stay in the save folder even when no pack does.
std::vector<std::string> filesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_directory() && entry.path().filename() != "index.json") names.push_back(entry.path().filename());
  }
  return names;
}

// Offers packs from a local folder. Each test gets fresh folders, but all connections within one
// test share them.
struct LocalPacks : testing::Test {
  // Replaces the offered index and archive, then connects anew; what was installed in save before
  // is still there.
  std::unique_ptr<Packs> offering(const std::string& index, const std::string& tar) const {
    writeWholeFile(source.path + "/my packs/index.json", index);
    writeWholeFile(source.path + "/my packs/de.tar", tar);
    return connectPacks(fileAddress(source.path + "/my packs"), "", save.path);
  }

  TemporaryFolder source;
  TemporaryFolder save;
};

TEST_F(LocalPacks, APackIsReadyOnceDownloadedUntilItsSourceChanges) {
  const auto packs = offering(indexOf(kGoodTar), kGoodTar);
  EXPECT_THAT(packs->list("./sound/"), ElementsAre("de"));
  EXPECT_EQ(packs->check("sound/de"), Packs::kNotReady);
  // A name that the index does not list is refused at once, with no download to wait for.
  EXPECT_EQ(packs->download("sound/xx"), Packs::kError);
  EXPECT_EQ(packs->download("sound/de"), Packs::kStarted);
  EXPECT_EQ(outcomeOf(*packs), "complete");
  EXPECT_EQ(readWholeFile(save.path + "/packs/sound/de/common/hi.ogg"), "hallo");
  EXPECT_TRUE(packs->ready("sound/de"));

  // An index that does not parse must not take away a pack that is already installed, nor its
  // place in the list.
  const auto withoutIndex = offering("[1, 2", "");
  EXPECT_TRUE(withoutIndex->ready("sound/de"));
  EXPECT_THAT(withoutIndex->list("./sound/"), ElementsAre("de"));

  // Other content gives another digest, so the installed pack no longer matches the index.
  const std::string newer = tarOf({{"bye.ogg", "ade"}});
  const auto updated = offering(indexOf(newer), newer);
  EXPECT_FALSE(updated->ready("sound/de"));
  updated->download("sound/de");
  EXPECT_EQ(outcomeOf(*updated), "complete");
  // The old hi.ogg is gone: an update replaces the folder of the pack and does not unpack over it.
  EXPECT_THAT(filesIn(save.path), testing::UnorderedElementsAre("bye.ogg", ".sha256"));
}

TEST_F(LocalPacks, ABadArchiveIsAnErrorAndLeavesNothing) {
  // Pairs an archive with a true size and digest, so that just its content, or its unpacked size,
  // can be the reason for the error.
  const auto honest = [](const std::string& tar) { return std::pair{indexOf(tar), tar}; };
  // Some numbers matter. "hello" is as long as "hallo", so the size still agrees and the digest
  // has to decide. A cut at 600 keeps the 512-byte header and all five bytes of content. Two files
  // of 6 bytes make 12, over the declared 10, though each alone would fit. From download/new,
  // "../../escaped" would land in the save folder, where filesIn would find it.
  const std::map<std::string, std::pair<std::string, std::string>> cases{
      {"wrong digest", {indexOf(kGoodTar), tarOf({{"common/hi.ogg", "hello"}})}},
      {"cut short", {indexOf(kGoodTar), kGoodTar.substr(0, 600)}},
      {"longer than declared", {indexOf(kGoodTar), kGoodTar + "more"}},
      {"unpacks to more than declared", honest(tarOf({{"a", "123456"}, {"b", "123456"}}))},
      {"climbs out", honest(tarOf({{"ok", "1"}, {"../../escaped", "1"}}))},
      {"absolute", honest(tarOf({{save.path + "/escaped", "1"}}))},
      {"symbolic link", honest(tarOf({{"link", "", "/etc"}}))},
      {"hard link", honest(tarOf({{"ok", "1"}, {"link", "", "", "ok"}}))},
      {"no archive", honest("just some words")}};
  for (const auto& [what, offer] : cases) {
    const auto packs = offering(offer.first, offer.second);
    // Starting succeeds even for a bad archive, since its faults show only once it has been
    // fetched.
    ASSERT_EQ(packs->download("sound/de"), Packs::kStarted) << what;
    EXPECT_EQ(outcomeOf(*packs), "error") << what;
    EXPECT_FALSE(packs->ready("sound/de")) << what;
    EXPECT_THAT(filesIn(save.path), IsEmpty()) << what;
  }
}

TEST_F(LocalPacks, AnUpdateKilledAtAnyPointLeavesTheOldPackReadyByTheNextStart) {
  const auto first = offering(indexOf(kGoodTar), kGoodTar);
  first->download("sound/de");
  ASSERT_EQ(outcomeOf(*first), "complete");
  const fs::path installed = save.path + "/packs/sound/de", aside = save.path + "/download";
  // What a kill leaves at each step of an update: before it starts swapping, between the two renames, and after.
  const std::vector<std::function<void()>> kills{[&] { writeWholeFile(aside / "swapping", "sound/de"); },
                                                 [&] {
                                                   // The new folder holds different words, so the check
                                                   // for "hallo" proves that the old pack was put back
                                                   // and not the half-finished update.
                                                   writeWholeFile(aside / "new/common/hi.ogg", "the update");
                                                   writeWholeFile(aside / "swapping", "sound/de");
                                                   fs::rename(installed, aside / "old");
                                                 },
                                                 [&] {
                                                   // Here the installed folder is in place and old is
                                                   // an empty leftover; moving it back would replace a
                                                   // good pack with nothing.
                                                   fs::create_directories(aside / "old");
                                                   writeWholeFile(aside / "swapping", "sound/de");
                                                 }};
  for (size_t kill = 0; kill < kills.size(); ++kill) {
    kills[kill]();
    // Connecting alone has to repair the folders, since no download is asked for before ready is
    // checked.
    const auto next = offering(indexOf(kGoodTar), kGoodTar);
    EXPECT_TRUE(next->ready("sound/de")) << kill;
    EXPECT_EQ(readWholeFile(installed / "common/hi.ogg"), "hallo") << kill;
    // With the working folder gone, the next round also starts from a clean state.
    EXPECT_FALSE(fs::exists(aside)) << kill;
  }
}

TEST_F(LocalPacks, AnIndexWithSizesBeyondAnyIntegerListsNothing) {
  // A value beyond the integer range cannot be converted in C++ with a defined result, so it has
  // to be refused before conversion. The fraction and the negative size are refused in the same
  // way.
  for (const char* sizes : {R"("size": 10, "unpacked": 1e+300)", R"("size": -1e300, "unpacked": 10)",
                            R"("size": 10.5, "unpacked": 10)", R"("size": 10, "unpacked": -1)"}) {
    const auto packs = offering(
        fmt::format(R"({{"packs": [{{"name": "sound/de", "file": "de.tar", "sha256": "0", {}}}]}})", sizes), kGoodTar);
    EXPECT_THAT(packs->list("sound/"), IsEmpty()) << sizes;
    // The result is kError and not kNotReady: the entry counts as absent, not as waiting for a
    // download.
    EXPECT_EQ(packs->check("sound/de"), Packs::kError) << sizes;
  }
}

TEST(ServedPacks, ADownloadThatIsCancelledOrKilledIsNeverReadyAndWorksNextTime) {
  std::atomic<bool> stalls = true;
  std::atomic<int> begun = 0;
  const Served served([&](httplib::Server& http) {
    http.Get("/own/index.json", [](auto&, auto& response) { response.set_content(indexOf(kGoodTar), "text/plain"); });
    http.Get("/own/de.tar", [&](auto&, auto& response) {
      response.set_content_provider(kGoodTar.size(), "text/plain", [&](size_t from, size_t, httplib::DataSink& sink) {
        // The provider runs many times for one transfer, but from is 0 only at its start, so begun
        // counts downloads.
        begun += from == 0;
        if (stalls) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // While stalling, one byte goes out every 20 ms. Even 1,024 bytes would take over 20
        // seconds, which leaves ample time to interrupt the transfer.
        return sink.write(kGoodTar.data() + from, stalls ? 1 : kGoodTar.size() - from);
      });
    });
  });
  const TemporaryFolder save;
  const auto connect = [&] {
    return connectPacks(served.server.base() + "/own", served.server.config().text("ca_file"), save.path);
  };

  auto packs = connect();
  packs->download("sound/de");
  // Waits until the transfer runs, so that cancel hits a download in progress and not one that has
  // yet to begin.
  eventually([&] { return begun == 1; });
  packs->cancel();
  EXPECT_EQ(outcomeOf(*packs), "error");
  packs->download("sound/de");
  eventually([&] { return begun == 2; });
  // Destroys the object in the middle of the second download, without cancel, as quitting the
  // program would.
  packs.reset();
  EXPECT_THAT(filesIn(save.path), IsEmpty());

  // What a process that was killed just before the rename leaves.
  writeWholeFile(save.path + "/download/new/stale.ogg", "x");
  // With a digest file the leftover looks like a finished pack; it must still not count as ready.
  writeWholeFile(save.path + "/download/new/.sha256", "x");
  stalls = false;
  packs = connect();
  EXPECT_THAT(packs->list("./sound/"), ElementsAre("de")) << "the last index is remembered";
  EXPECT_FALSE(packs->ready("sound/de"));
  packs->download("sound/de");
  EXPECT_EQ(outcomeOf(*packs), "complete");
  // The absence of stale.ogg shows that the leftovers were cleared and not mixed into the new
  // pack.
  EXPECT_THAT(filesIn(save.path), testing::UnorderedElementsAre("hi.ogg", ".sha256"));
}

}  // namespace
}  // namespace brevik
