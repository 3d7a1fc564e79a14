/*
 * A bake first reads the sources and plans every output, then runs the plans, and last gathers the
 * results for shipping. Reading and planning are wrapped in attempts that belong to the oven, so
 * one bad document is noted as a mistake and the others still go on. Tables and named art are
 * collected before anything that uses them is planned. The bundle and packs are written only when
 * no mistake was found at any stage.
 */
#include "bake.hpp"

#include <fmt/format.h>
#include <sys/file.h>

#include "packs.hpp"
#include "picture.hpp"
#include "scene.hpp"
#include "sound.hpp"
#include "strokes.hpp"
#include "template.hpp"
#include "voice.hpp"

namespace bake {
namespace {

std::vector<Node> documentsBelow(const fs::path& folder, Oven& oven) {
  const auto files = filesBelow(folder, ".yaml");
  std::vector<std::vector<Node>> loaded(files.size());
  // Each job fills its own slot, so the documents keep the order of the files whichever job ends
  // first. A file that fails leaves its slot empty.
  inParallel(files.size(), oven.options.jobs, [&](size_t index) {
    oven.attempt({files[index].string()}, [&] { loaded[index] = loadSource(files[index]); });
  });
  std::vector<Node> documents;
  for (auto& file : loaded) std::ranges::move(file, std::back_inserter(documents));
  return documents;
}

Tables tablesIn(const std::vector<Node>& documents, Oven& oven) {
  Tables tables;
  for (const Node& document : documents) {
    if (!document["table"]) continue;
    oven.attempt(document.where, [&] {
      document.allow({"table", "rows"});
      if (!document.need("rows").isList()) document["rows"].fail("expected a list");
      // A second table of the same name does not replace the first. The iterator then points to
      // the earlier one, whose place goes into the message.
      const auto [other, added] = tables.emplace(document["table"].text(), document["rows"]);
      if (!added) document.fail("this table is already defined at " + other->second.where.text());
    });
  }
  return tables;
}

std::vector<Node> expanded(const std::vector<Node>& documents, const Tables& tables, Oven& oven) {
  std::vector<Node> all;
  for (const Node& document : documents) {
    if (document["table"]) continue;
    oven.attempt(document.where,
                 [&] { std::ranges::move(expandTemplates(document, tables), std::back_inserter(all)); });
  }
  return all;
}

void planArt(const std::vector<Node>& documents, Oven& oven) {
  Catalogue catalogue(oven.options.content / "art");
  for (const Node& document : documents) {
    // Everything without an output is defined before the parallel pass starts, so a scene may use
    // a character that comes later or in another file.
    if (!document["out"]) oven.attempt(document.where, [&] { catalogue.define(document); });
  }
  inParallel(documents.size(), oven.options.jobs, [&](size_t index) {
    const Node& document = documents[index];
    oven.attempt(document.where, [&] {
      if (!document["out"]) return catalogue.verify(document);
      const std::string& output = document["out"].text();
      // This looks for the text anywhere in the path: "sd/a" lets through both sd/a.png and
      // sd/ab.json.
      if (output.find(oven.options.only) == output.npos) return;
      if (output.ends_with(".png")) return planPicture(document, catalogue, oven);
      if (output.ends_with(".json")) return planScene(document, catalogue, oven);
      if (output.ends_with(".path")) return planStrokes(document, oven);
      document["out"].fail("'out' must end in .png, .json or .path");
    });
  });
}

}  // namespace

Report bakeAll(const Options& options) {
  if (!fs::is_directory(options.content))
    throw std::runtime_error(fmt::format("there is no folder {}", options.content.string()));
  // Two bakes into one folder take turns.
  fs::create_directories(options.out);
  // The lock lasts until this handle closes, when the function returns or throws, so it covers
  // writing the packs too. The "e" closes the file in programs that the bake starts, which would
  // otherwise go on holding the lock.
  const std::unique_ptr<FILE, int (*)(FILE*)> turn(std::fopen((options.out / "bake.lock").c_str(), "we"), std::fclose);
  if (!turn || flock(fileno(turn.get()), LOCK_EX) != 0)
    throw std::runtime_error(fmt::format("cannot write to {}", options.out.string()));

  Oven oven(options);
  const auto art = documentsBelow(options.content / "art", oven);
  const Tables tables = tablesIn(art, oven);
  planArt(expanded(art, tables, oven), oven);
  // Tables are gathered from the art folder alone, but templates for sounds may use them as well.
  for (const Node& document : expanded(documentsBelow(options.content / "sound", oven), tables, oven)) {
    oven.attempt(document.where, [&] { planEffects(document, oven); });
  }
  for (const auto& file : filesBelow(options.content / "music", ".abc"))
    oven.attempt({file.string()}, [&] { planMusic(file, oven); });
  oven.attempt({(options.content / "voice" / "voices.yaml").string()},
               [&] { planVoices(options.content / "voice", oven); });

  oven.run();
  // After a mistake the bundle and packs stay as they were, rather than being written from half a
  // bake.
  if (oven.mistakes.empty()) writeBundleAndPacks(options.out, oven.files());
  return {oven.baked, {oven.mistakes.begin(), oven.mistakes.end()}};
}

}  // namespace bake
