/*
 * Each test writes a small project into a scratch folder, bakes it whole and looks at the mistakes
 * reported or the files made. The fixture supplies one drawing that most of the art tests share,
 * and a new bake in the same folder sees what the last one left. That is how the tests check what
 * is remade, replaced or removed after a source changes. The loudness test stands apart and works
 * on samples in memory.
 */
#include "bake/bake.hpp"

#include <cmath>

#include <gmock/gmock.h>

#include "bake/samples.hpp"
#include "bake/voice.hpp"
#include "engine/anim/skeleton.hpp"
#include "engine/gfx/image.hpp"

namespace bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Both stops of the gradient are the same red, so the box comes out in one flat colour that a test
// can compare exactly. The empty group is there to be drawn by mistake, and the arm turns about
// (10, 0), which the scene test counts on.
constexpr const char* kShapes = R"~(<svg xmlns="http://www.w3.org/2000/svg">
<linearGradient id="paint"><stop stop-color="#f00"/><stop offset="1" stop-color="#f00"/></linearGradient>
<rect id="box" x="-10" y="-10" width="20" height="20" fill="url(#paint)"/>
<g id="nothing"/>
<g id="doll"><g id="arm" data-pivot="10 0"><rect x="10" width="30" height="4"/></g></g>
</svg>)~";

class Baker : public testing::Test {
 protected:
  Baker() { write("art/shapes.svg", kShapes); }
  void write(const std::string& name, std::string_view text) { replaceFile(root / "content" / name, text); }
  Report bake() { return bakeAll({.content = root / "content", .out = root / "build", .jobs = 2}); }
  std::string baked(const std::string& name) { return readFile(root / "build/baked" / name); }
  bool has(const std::string& name) { return fs::exists(root / "build" / name); }

  // The scratch folder must be declared before the root, whose path is built from it.
  Scratch scratch;
  fs::path root = scratch / "project";
};

TEST_F(Baker, AMistakeNamesItsFileAndLine) {
  // Each row holds a source, the place the mistake must name and a part of its message. The place
  // is the line of the faulty key where there is one, and otherwise the line where the document
  // starts. In the row with a loop, both rounds make the same output, because its name does not
  // use the loop's variable.
  const std::vector<std::array<const char*, 3>> cases{
      {"out: sd/a.png\nart: shapes.svg#box\nsise: 3", "a.yaml:3:", "unknown key 'sise'"},
      {"out: sd/a.png\nart: shapes.svg#ball", "a.yaml:2:", "no id 'ball'"},
      {"out: sd/a.png\nart: shapes.svg#nothing", "a.yaml:1:", "draws nothing"},
      {"out: sd/a.png\nart: shapes.svg#box\nrecolor: {'#123456': '#000'}", "a.yaml:3:", "no colour #123456"},
      {"out: sd/{name}.png\nart: shapes.svg#box", "a.yaml:1:", "{name}"},
      {"out: ../a.png\nart: shapes.svg#box", "a.yaml:1:", "not a path"},
      {"for: {i: 1..2}\nout: sd/a.png\nart: shapes.svg#box", "a.yaml:1:", "also made at"},
      {"out: sd/a.json\nstage: {d: shapes.svg#doll}\nanimations:\n  idle:\n    d.leg.rot: 3",
       "a.yaml:5:", "no bone 'leg'"},
  };
  for (const auto& [source, place, what] : cases) {
    write("art/a.yaml", source);
    // ElementsAre with one matcher also demands that there is just one mistake, so a fault must
    // not set off others.
    EXPECT_THAT(bake().mistakes, ElementsAre(AllOf(HasSubstr(place), HasSubstr(what)))) << source;
  }
}

TEST_F(Baker, ALanguageMustHaveEveryEnglishLine) {
  write("voice/voices.yaml", "languages: {en: {espeak: en}, de: {espeak: de}}\nspeakers: {fox: tempo 1}");
  write("voice/en/a.tsv", "a/one\tfox\tOne\na/two\tfox\tTwo\n");
  write("voice/de.tsv", "a/one\tfox\tEins\n");
  EXPECT_THAT(bake().mistakes, ElementsAre(AllOf(HasSubstr("a.tsv:2:"), HasSubstr("'de'"))));
}

TEST_F(Baker, ARecordingSpeaksOnlyTheLineItWasMadeFor) {
  write("voice/voices.yaml", "languages: {en: {espeak: en}}\nspeakers: {fox: tempo 1}");
  write("voice/en/a.tsv", "a/one\tfox\tOne\n");
  // A recording three seconds long, far longer than espeak-ng's "One".
  const fs::path recorded = root / "content/voice/recorded/en";
  fs::create_directories(recorded / "a");
  runProgram({"sox", "-n", "-r", "22050", "-c", "1", (recorded / "a/one.ogg").string(), "synth", "3", "sine", "300"});
  const auto seconds = [&] {
    // Samples are loaded as mono at 22050 a second, so 66150 of them make 3.0 seconds. The length
    // tells which voice was used: the recording is above 2.5 and the synthesised line below.
    return Samples::load((root / "build/baked/sound/en/a/one.ogg").string(), 22050, 1).data.size() / 22050.0;
  };

  // The ledger ties the recording to a digest of the speaker and the text, joined by a tab. It
  // must match the line in a.tsv for the recording to be used.
  write("voice/recorded/en/ledger.txt", "a/one\t" + digest("fox\tOne") + "\tvoice\trev\t\n");
  EXPECT_THAT(bake().mistakes, IsEmpty());
  EXPECT_THAT(staleRecordings(root / "content/voice"), IsEmpty());
  EXPECT_GT(seconds(), 2.5);

  // Once the text changes, the synthesiser speaks it until it is recorded again, and the check names the line.
  write("voice/en/a.tsv", "a/one\tfox\tOne more\n");
  EXPECT_THAT(bake().mistakes, IsEmpty());
  EXPECT_LT(seconds(), 2.5);
  EXPECT_THAT(staleRecordings(root / "content/voice"),
              ElementsAre(AllOf(HasSubstr("a.tsv:1:"), HasSubstr("tools/record/record en --line a/one"))));
  // A line read from its written reading answers for the reading too.
  write("voice/en/a.tsv", "a/one\tfox\tOne\tWun\n");
  // The text is back to "One", yet the recording is stale, because the added reading is part of
  // what it must match.
  EXPECT_THAT(staleRecordings(root / "content/voice"), ElementsAre(HasSubstr("a/one")));
}

TEST(Loudness, ReadsAsTheStandardMeasuresAndEveryLineIsBroughtToOneLevel) {
  // BS.1770's reference: a full-scale 997 Hz sine on one channel reads -3.01 LUFS.
  const auto tone = [](int rate, double amplitude, double seconds) {
    Samples samples{rate, 1, std::vector<float>(size_t(rate * seconds))};
    for (size_t at = 0; at < samples.data.size(); ++at)
      samples.data[at] = float(amplitude * std::sin(2 * std::acos(-1.0) * 997 * double(at) / rate));
    return samples;
  };
  EXPECT_NEAR(tone(48000, 1.0, 2).loudness(), -3.01, 0.05);
  // A tenth of the amplitude is 20 dB less, so -3.01 becomes -23.01, here at the lower rate that
  // the voices use.
  EXPECT_NEAR(tone(22050, 0.1, 2).loudness(), -23.01, 0.1);

  // A quiet line with one loud click still lands on the target, and the click stays under the highest peak.
  Samples line = tone(22050, 0.02, 1.5);
  // The tone alone reads about -37, so reaching -19 takes some 18 dB, a factor of about 8. Plain
  // gain would push this click from 0.9 to about 7, so the peak has to be held down separately.
  line.data[10000] = 0.9f;
  line.normalise(-19);
  EXPECT_NEAR(line.loudness(), -19, 0.5);
  EXPECT_LE(std::ranges::max(line.data, {}, [](float v) { return std::abs(v); }), 0.851f);
}

TEST_F(Baker, APictureKeepsAGradientFromAnotherFileAndIsTrimmed) {
  write("art/deep/a.yaml", R"(out: sd/a.png
size: [100, 60]
svg: <use href="shapes.svg#box" x="20" data-recolor="#f00=#00f"/>)");
  ASSERT_THAT(bake().mistakes, IsEmpty());
  const auto image = brevik::decodePng(baked("sd/a.png")).value();
  EXPECT_EQ(image.size, brevik::Vec2(100, 60));
  // The origin is the middle of the picture, so the box covers 60 to 80 across and 20 to 40 down.
  // The trimmed image starts half a unit outside that, which leaves room for its clear rim.
  EXPECT_EQ(image.trim, brevik::Vec2(59.5, 19.5));
  const auto middle = image.pixels.begin() + (20 * image.width + 20) * 4;
  // The gradient's red has turned to opaque blue, so the recolouring reached a definition that
  // lives in the other file.
  EXPECT_THAT(std::vector(middle, middle + 4), ElementsAre(0, 0, 255, 255));
}

TEST_F(Baker, ASceneMovesAsWrittenWithFewKeys) {
  write("art/a.yaml", R"(character: doll
art: shapes.svg#doll
clips: {lift: {frames: 10, loop: false, arm.rot: {0: 0, 10: -90}}}
---
out: sd/a.json
stage:
  doll: {character: doll, at: [100, 0]}
  toy: {art: shapes.svg#box, on: doll.arm, at: [30, 0]}
skins: {blue: {toy: {tint: "#0000FF"}}}
animations:
  go: {frames: 300, doll.x: {0: here, 200: [300, linear]}, doll.clip: {250: lift}, events: {250: up}}
  stay: {from: go, frames: 5}
)");
  ASSERT_THAT(bake().mistakes, IsEmpty());
  const auto data =
      std::make_shared<const brevik::SkeletonData>(brevik::SkeletonData::parse(baked("sd/a.json")).value());
  brevik::Skeleton skeleton(data);
  const auto toyAt = [&](float frame) { return skeleton.pose(frame).bones[data->bone("toy").value()].offset; };
  // At frame 100 the doll is halfway from 100 to 300, at 200. The arm's pivot adds 10 and the
  // toy's place on the arm 30, which gives 240.
  EXPECT_LT(distance(toyAt(100), {240, 0}), 0.5);
  // The clip started at 250 and does not loop, so the arm stays at -90 after its ten frames. The
  // toy's 30 units now point up from the pivot at 310.
  EXPECT_LT(distance(toyAt(299), {310, -30}), 0.5);
  EXPECT_THAT(skeleton.animation().events, ElementsAre(std::pair(250.f, "up")));
  // A key for every frame would make 300, so this proves that frames which follow from their
  // neighbours are left out.
  for (const auto& channel : skeleton.animation().bones) EXPECT_LT(channel.track.keys.size(), 10U);

  ASSERT_TRUE(skeleton.play("stay") && skeleton.setSkin("blue"));
  // An animation made from another starts in the pose where that one ended, even in its first
  // frame.
  EXPECT_LT(distance(toyAt(0), {310, -30}), 0.5);
  EXPECT_EQ(skeleton.pose(0).pieces.back().tint, brevik::Color::hex(0x0000FF));
}

TEST_F(Baker, OnlyWhatChangedIsBakedAgainEvenInAMovedFolder) {
  write("art/a.yaml",
        "out: sd/a.png\nart: shapes.svg#box\n---\nout: sd/numbers_game/b.png\nart: shapes.svg#doll\n---\n"
        "out: served/c.png\nart: shapes.svg#box");
  EXPECT_EQ(bake().baked, 3);
  // Art under sd/numbers_game goes into a pack of its own and must stay out of the bundle.
  EXPECT_TRUE(has("bundle/sd/a.png") && has("packs/sd-numbers_game.tar"));
  EXPECT_FALSE(has("bundle/sd/numbers_game/b.png"));
  // The local server's sample advert never ships.
  EXPECT_TRUE(has("baked/served/c.png"));
  EXPECT_FALSE(has("bundle/served/c.png"));

  fs::rename(root, scratch / "moved");
  root = scratch / "moved";
  // Nothing is baked again after the move, so what the bake remembers must not depend on absolute
  // paths.
  EXPECT_EQ(bake().baked, 0);

  const std::string index = readFile(root / "build/packs/index.json");
  write("art/shapes.svg", replaced(kShapes, R"(height="4")", R"(height="8")"));
  // All three outputs draw from shapes.svg, but only the doll uses the changed arm. What counts is
  // the part drawn, not the file.
  EXPECT_EQ(bake().baked, 1);
  EXPECT_NE(readFile(root / "build/packs/index.json"), index);

  // An output whose source is gone must leave every folder it had reached, including a pack that
  // it alone filled.
  write("art/a.yaml", "");
  EXPECT_THAT(bake().mistakes, IsEmpty());
  EXPECT_FALSE(has("baked/sd/a.png") || has("bundle/sd/a.png") || has("packs/sd-numbers_game.tar"));
}

}  // namespace
}  // namespace bake
