/*
 * Flattens SVG drawings into markup that stands on its own. A reference is looked up by `find`,
 * which loads files through `open`, and `resolve` then walks the element, calling `resolveUse` for
 * each `use` and `attributesOf` for the attributes. What an attribute refers to is resolved in
 * turn by `define` and written in a `defs` just before the element that needs it. Parsed files are
 * kept and shared under a lock, while the resolving itself works on text it returns.
 */
#include "svg.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace bake {
namespace {

// Elements inside elements count towards this as well as references do, since `resolve` and
// `resolveUse` pass on `depth + 1` either way.
constexpr int kDeepest = 80;
// Keeps white space that is the whole content of an element, which the default drops.
constexpr unsigned kParsing = pugi::parse_default | pugi::parse_ws_pcdata_single;

/// Elements that draw only where something refers to them.
bool isDefinition(std::string_view tag) {
  static const std::set<std::string_view> tags{"defs",    "linearGradient", "radialGradient", "clipPath", "mask",
                                               "pattern", "filter",         "marker",         "symbol",   "title",
                                               "desc"};
  return tags.contains(tag);
}

bool isReference(std::string_view attribute) { return attribute == "href" || attribute == "xlink:href"; }

}  // namespace

Markup markupOf(pugi::xml_node node) {
  std::ostringstream text;
  node.print(text, "", pugi::format_raw);
  return std::move(text).str();
}

// Reading stops at the first word that is not a number, so `0,0 24 24` gives four numbers and an
// empty text gives none.
std::vector<double> numbersIn(std::string_view text) {
  std::istringstream in(replaced(std::string(text), ",", " "));
  std::vector<double> numbers;
  for (double number = 0; in >> number;) numbers.push_back(number);
  return numbers;
}

// The ampersand has to go first: done last, it would turn the `&lt;` made from a `<` into
// `&amp;lt;`.
std::string escapedXml(std::string text) {
  return replaced(replaced(replaced(std::move(text), "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

void SvgFiles::File::parse() {
  if (const auto result = xml.load_string(text.c_str(), kParsing); !result) {
    const auto lines =
        std::count(text.begin(), text.begin() + std::min<ptrdiff_t>(result.offset, std::ssize(text)), '\n');
    Where{start.file, start.line + static_cast<int>(lines)}.fail(result.description());
  }
  for (const auto& found : xml.select_nodes("//*[@id]")) {
    const std::string id = found.node().attribute("id").value();
    // References find elements by id alone, so a second element with the same id would be
    // ambiguous.
    if (!ids.emplace(id, found.node()).second) placeOf(found.node()).fail(fmt::format("id '{}' is given twice", id));
  }
}

// Relies on `text` staying as it was parsed, because the node's offset counts into it. An unknown
// offset is negative and gives the first line.
Where SvgFiles::File::placeOf(pugi::xml_node node) const {
  const auto lines = std::count(text.begin(), text.begin() + std::max<ptrdiff_t>(node.offset_debug(), 0), '\n');
  return {start.file, start.line + static_cast<int>(lines)};
}

// Looks below the art folder first and then beside the file that asks. The normalized path is the
// key, so `a/../b.svg` and `b.svg` share one entry. Entries are not removed and hold their file by
// pointer, so the returned reference stays good while others are added.
const SvgFiles::File& SvgFiles::open(const std::string& name, const Where& from) {
  fs::path path = (artFolder / name).lexically_normal();
  if (!fs::is_regular_file(path)) path = (fs::path(from.file).parent_path() / name).lexically_normal();
  if (!fs::is_regular_file(path)) from.fail(fmt::format("there is no drawing '{}'", name));
  // Held through reading and parsing too, so two threads that want the same drawing do not both
  // load it.
  const std::scoped_lock lock(guard);
  if (!files.contains(path)) {
    auto file = std::make_unique<File>();
    file->start = {path.string(), 1};
    file->text = readFile(path);
    file->parse();
    files[path] = std::move(file);
  }
  return *files[path];
}

// For `apple.svg#leaf` the hash is at 9: the first nine characters name the file and the rest the
// id. A reference that starts with the hash stays in `within`, and one without a hash means the
// root element.
SvgFiles::Target SvgFiles::find(const std::string& reference, const File* within, const Where& from) {
  const size_t hash = reference.find('#');
  const File& file = hash == 0 && within ? *within : open(reference.substr(0, hash), from);
  if (hash == reference.npos) return {&file, file.xml.document_element()};
  const auto found = file.ids.find(reference.substr(hash + 1));
  if (found == file.ids.end()) from.fail(fmt::format("{} has no id '{}'", file.start.file, reference.substr(hash + 1)));
  return {&file, found->second};
}

// The id is a digest of the resolved content, so equal definitions get equal ids wherever they are
// used, and different ones do not clash when drawings are put together.
std::string SvgFiles::define(Target target, int depth, Markup& definitions) {
  const std::string tag = target.node.name();
  const Markup body = resolve(target, depth + 1);
  const std::string id = std::string(kDefinitionPrefix) + digest(body);
  // What the definition needs comes first in `body`, so its own tag is the last to open with this mark.
  const std::string mark = "<" + tag + " data-id=";
  definitions += Markup(body).insert(body.rfind(mark) + 1 + tag.size(), fmt::format(R"( id="{}")", id));
  return id;
}

std::string SvgFiles::attributesOf(Target target, int depth, Markup& definitions) {
  const std::string_view tag = target.node.name();
  std::string all;
  // Has to come before all other attributes, because `define` searches for the tag followed
  // directly by `data-id`.
  if (const auto id = target.node.attribute("id")) all = fmt::format(R"( data-id="{}")", escapedXml(id.value()));
  for (const auto attribute : target.node.attributes()) {
    const std::string name = attribute.name();
    std::string value = attribute.value();
    // `resolveUse` turns these into the transform, the content and the colours of a group, so they
    // must not be written a second time.
    const bool placing =
        name == "x" || name == "y" || name == "transform" || name == "data-recolor" || isReference(name);
    const bool framing = name == "width" || name == "height" || name == "viewBox";
    if (name == "id" || name.starts_with("xmlns") || (tag == "use" && placing) || (tag == "svg" && framing)) continue;
    const auto defined = [&](const std::string& reference) {
      return "#" + define(find(reference, target.file, target.file->placeOf(target.node)), depth, definitions);
    };
    if (isReference(name)) {
      value = defined(value);
    } else if (const size_t url = value.find("url("); url != value.npos) {
      // The 4 is the length of `url(`. In `url(#a)` the bracket closes at 6, which leaves 2
      // characters, `#a`.
      const size_t length = value.find(')', url) - url - 4;
      value.replace(url + 4, length, defined(value.substr(url + 4, length)));
    } else if (name == "fill" || name == "stroke" || name == "stop-color") {
      value = value == "white" ? "#FFF" : value == "black" ? "#000" : value;
    }
    // Namespace declarations were dropped above, so `xlink:href` would have an undeclared prefix;
    // it is written as plain `href`.
    all += fmt::format(R"( {}="{}")", isReference(name) ? "href" : name, escapedXml(value));
  }
  return all;
}

// Replaces a `use` by a group that holds a resolved copy of what it refers to. Colours are swapped
// in that copy before the group is built around it, so the group's own attributes keep theirs.
Markup SvgFiles::resolveUse(Target use, int depth) {
  const pugi::xml_node node = use.node;
  const Where place = use.file->placeOf(node);
  const Target used = find(node.attribute(node.attribute("href") ? "href" : "xlink:href").value(), use.file, place);
  Markup body = resolve(used, depth + 1);

  Node recolor;
  for (const auto& pair : words(node.attribute("data-recolor").value())) {
    const auto sides = split(pair, '=');
    if (sides.size() != 2) place.fail("data-recolor holds pairs such as #FD3A1B=#1578E9");
    recolor.put(textNode(sides[0], sides[1], place));
  }
  body = recoloured(body, swapsOf(recolor, body));

  Markup definitions;
  const std::string attributes = attributesOf(use, depth, definitions);
  // The place is applied inside the element's own transform, as SVG has it: `scale(2)` with an x
  // of 5 moves the content by 10. A missing x or y counts as 0.
  const std::string transform = fmt::format("{} translate({} {})", node.attribute("transform").value(),
                                            node.attribute("x").as_double(), node.attribute("y").as_double());
  if (std::string_view(node.parent().name()) == "clipPath") {
    // A clip path may hold shapes but no groups, so the shape is used from a definition.
    Markup shape;
    const std::string id = define(used, depth, shape);
    return fmt::format(R"(<defs>{}</defs><use href="#{}" transform="{}"/>)", shape, id, trimmed(transform));
  }
  if (!definitions.empty()) definitions = "<defs>" + definitions + "</defs>";
  return fmt::format(R"({}<g{} transform="{}">{}</g>)", definitions, attributes, trimmed(transform), body);
}

// Returns one element with all below it as text. Nodes that are not elements are text and end the
// descent.
Markup SvgFiles::resolve(Target target, int depth) {
  const pugi::xml_node node = target.node;
  if (node.type() != pugi::node_element) return escapedXml(node.value());
  if (depth > kDeepest) target.file->placeOf(node).fail("this drawing uses itself");
  std::string tag = node.name();
  if (tag == "use") return resolveUse(target, depth);
  if (tag == "style" || tag == "image") target.file->placeOf(node).fail(fmt::format("<{}> cannot be baked", tag));
  // The content is placed inside another drawing, so a nested root or a symbol becomes a plain
  // group.
  if (tag == "svg" || tag == "symbol") tag = "g";

  Markup definitions;
  const std::string attributes = attributesOf(target, depth, definitions);
  Markup body;
  for (const auto child : node.children()) {
    // Definitions are left out here and come back through `define` where an attribute refers to
    // them. Only children are tested, so a definition that is itself the target is still written.
    if (!isDefinition(child.name())) body += resolve({target.file, child}, depth + 1);
  }
  if (!definitions.empty()) definitions = "<defs>" + definitions + "</defs>";
  return fmt::format("{0}<{1}{2}>{3}</{1}>", definitions, tag, attributes, body);
}

Markup SvgFiles::drawing(const std::string& reference, const Where& from) {
  return resolve(find(reference, nullptr, from), 0);
}

// The file lives only for this call, which is enough because the result is text. The added `<g>`
// gives the elements a single root and brings no line break, so errors keep their lines in the
// source.
Markup SvgFiles::written(const Node& text) {
  File file;
  file.start = text.where;
  file.text = "<g>" + text.text() + "</g>";
  file.parse();
  return resolve({&file, file.xml.document_element()}, 0);
}

// A reference with an id, such as `apple.svg#leaf`, does not end in `.svg` and has no box; nor has
// a file whose attribute is missing or does not hold four numbers.
std::optional<Box> SvgFiles::viewBox(const std::string& reference, const Where& from) {
  if (!reference.ends_with(".svg")) return std::nullopt;
  const auto box = numbersIn(find(reference, nullptr, from).node.attribute("viewBox").value());
  if (box.size() != 4) return std::nullopt;
  return Box{box[0], box[1], box[2], box[3]};
}

}  // namespace bake
