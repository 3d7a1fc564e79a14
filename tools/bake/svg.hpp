// The SVG files under content/art, with every reference between them resolved.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <pugixml.hpp>

#include "markup.hpp"

namespace bake {

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
};

class SvgFiles {
 public:
  explicit SvgFiles(fs::path artFolder) : artFolder(std::move(artFolder)) {}

  /// `things/apple.svg` or `things/apple.svg#leaf`. The ids of its elements become `data-id`.
  Markup drawing(const std::string& reference, const Where& from);
  /// SVG elements written inside a YAML source.
  Markup written(const Node& text);
  /// The viewBox, when the reference names a whole file that has one.
  std::optional<Box> viewBox(const std::string& reference, const Where& from);

 private:
  struct File {
    Where start;
    std::string text;
    pugi::xml_document xml;
    std::map<std::string, pugi::xml_node> ids;
    void parse();
    Where placeOf(pugi::xml_node node) const;
  };
  struct Target {
    const File* file;
    pugi::xml_node node;
  };

  const File& open(const std::string& name, const Where& from);
  Target find(const std::string& reference, const File* within, const Where& from);
  Markup resolve(Target target, int depth);
  Markup resolveUse(Target use, int depth);
  std::string define(Target target, int depth, Markup& definitions);
  std::string attributesOf(Target target, int depth, Markup& definitions);

  fs::path artFolder;
  std::mutex guard;
  std::map<fs::path, std::unique_ptr<File>> files;
};

/// An element and all within it, as text.
Markup markupOf(pugi::xml_node node);
/// The numbers in an attribute such as `viewBox`.
std::vector<double> numbersIn(std::string_view text);
std::string escapedXml(std::string text);

}  // namespace bake
