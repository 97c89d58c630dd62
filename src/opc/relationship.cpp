/*
 * Turns targets into part names and part names into targets, and searches lists of relationships
 * in their order. `resolve_target_path` unifies slashes, decodes escapes and walks the path from
 * the source's folder; `relative_target` goes the other way and encodes what the first decodes.
 * Both work on segments, so doubled and trailing slashes do not count.
 */
#include "opc/relationship.h"

#include <algorithm>
#include <vector>

#include "support/ascii.h"
#include "support/text.h"
#include "support/utf.h"
#include "xml/namespaces.h"

namespace korvelin::opc {
namespace {

// Gives each segment of the path that is not empty to `visit`, until that gives false; false then.
template <class Visit>
bool each_segment(std::string_view path, Visit visit) {
  for (std::size_t from = 0; from < path.size();) {
    // `min` turns a missing slash into the end of the path, so the last segment is visited too:
    // "a//b/" gives "a" and "b".
    const std::size_t slash = std::min(path.find('/', from), path.size());
    if (slash > from && !visit(path.substr(from, slash - from))) return false;
    from = slash + 1;
  }
  return true;
}

std::vector<std::string_view> segments_of(std::string_view path) {
  std::vector<std::string_view> segments;
  each_segment(path, [&](std::string_view segment) {
    segments.push_back(segment);
    return true;
  });
  return segments;
}

// The folder comes without a trailing slash: "/ppt/slides/slide1.xml" gives "/ppt/slides", while
// "/a.xml" and "/" give an empty text. Callers add the slash themselves.
std::string_view folder_of(std::string_view part) {
  const auto slash = part.rfind('/');
  return part.substr(0, slash == part.npos ? 0 : slash);
}

bool starts_escape(std::string_view text, std::size_t at) {
  // Both digits must lie within the text, so "%4" at the end is no escape.
  return text[at] == '%' && at + 2 < text.size() && is_hex_digit(text[at + 1]) && is_hex_digit(text[at + 2]);
}

// Decodes in one pass: "%20" is 2 * 16 + 0 = 32, a space, and "%2541" becomes "%41", which is not
// decoded again.
std::string percent_decode(std::string_view text) {
  std::string decoded;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (starts_escape(text, at)) {
      decoded += static_cast<char>(*hex_digit_value(text[at + 1]) * 16 + *hex_digit_value(text[at + 2]));
      at += 2;
    } else {
      decoded += text[at];
    }
  }
  return decoded;
}

// An escape that a name already holds stays, so that a name kept as its zip item is reached by the same target.
void append_percent_encoded(std::string& out, std::string_view segment) {
  constexpr std::string_view allowed_marks = "-._~!$&'()*+,;=:@";
  constexpr std::string_view hex_digits = "0123456789ABCDEF";
  for (std::size_t at = 0; at < segment.size(); ++at) {
    const char character = segment[at];
    const auto byte = static_cast<unsigned char>(character);
    // Of an escape only the "%" needs this exception, as its digits pass as alphanumerics. A lone
    // "%" becomes "%25".
    if (is_ascii_alphanumeric(character) || allowed_marks.contains(character) || starts_escape(segment, at)) {
      out += character;
    } else {
      out += {'%', hex_digits[byte >> 4], hex_digits[byte & 15]};
    }
  }
}

// Continues a normalised name by a path; false when ".." has nothing left to remove.
bool descend(std::string& name, std::string_view path) {
  // The name is either empty, which is the root, or starts with "/" and ends without one. That is
  // why `rfind` finds a slash whenever the name is not empty: "/ppt/slides" shrinks to "/ppt",
  // then to nothing.
  return each_segment(path, [&](std::string_view segment) {
    if (segment == "..") {
      if (name.empty()) return false;
      name.resize(name.rfind('/'));
    } else if (segment != ".") {
      name.append("/").append(segment);
    }
    return true;
  });
}

}  // namespace

const Relationship* find_relationship_by_id(std::span<const Relationship> relationships, std::string_view id) {
  const auto found = std::ranges::find(relationships, id, &Relationship::id);
  return found == relationships.end() ? nullptr : &*found;
}

const Relationship* find_relationship_to_part(std::span<const Relationship> relationships, std::string_view suffix) {
  const auto found = std::ranges::find_if(relationships, [&](const Relationship& relationship) {
    return relationship.rel_type.ends_with(suffix) && relationship.part();
  });
  return found == relationships.end() ? nullptr : &*found;
}

std::string standard_relationship_type(std::string_view last_segment) {
  return std::string(xml::uri_of(xml::Ns::r)).append("/").append(last_segment);
}

// "/ppt/slides/slide1.xml" gives "/ppt/slides/_rels/slide1.xml.rels", and the root "/" gives
// "/_rels/.rels".
std::string rels_part_name(std::string_view part) {
  // Built at its final size: each read of a part's relationships asks for this name.
  return concat({folder_of(part), "/_rels/", part.substr(part.rfind('/') + 1), ".rels"});
}

std::optional<std::string> decoded_part_name(std::string_view name) {
  if (!name.contains('%')) return std::nullopt;
  std::string decoded = percent_decode(name);
  // A name such as "100%" has a percent sign but no escape and decodes to itself; "%FF" is not
  // UTF-8 alone. Both count as having nothing to decode.
  if (decoded == name || !is_valid_utf8(decoded)) return std::nullopt;
  return decoded;
}

std::optional<std::string> resolve_target_path(std::string_view source, std::string_view target) {
  // Most targets have neither backslashes nor escapes, and are read where they lie.
  std::string rewritten;
  std::string_view path = target;
  // Backslashes are replaced before decoding, so one written as "%5C" stays a character of its
  // segment.
  if (path.contains('\\')) {
    rewritten = path;
    std::ranges::replace(rewritten, '\\', '/');
    path = rewritten;
  }
  if (std::optional<std::string> decoded = decoded_part_name(path)) {
    rewritten = std::move(*decoded);
    path = rewritten;
  }
  std::string name;
  name.reserve(source.size() + path.size() + 1);
  // A path with a leading slash starts from the root, any other from the source's folder. From
  // "/ppt/slides/slide1.xml", "../media/a.png" goes to "/ppt", then "/ppt/media/a.png"; from
  // "/a.xml", "../b.png" has nothing to remove and fails.
  if (!(path.starts_with('/') || descend(name, folder_of(source))) || !descend(name, path)) return std::nullopt;
  if (name.empty()) name = "/";
  return name;
}

// From "/ppt/slides/slide1.xml" to "/ppt/media/a b.png", one folder is common and one is left to
// climb, which gives "../media/a%20b.png".
std::string relative_target(std::string_view source, std::string_view target) {
  const auto from = segments_of(source);
  const auto to = segments_of(target);
  // The count stops before the last segment of either name, so a part's reference to itself is its
  // file name and not an empty text.
  std::size_t common = 0;
  while (common + 1 < from.size() && common + 1 < to.size() && from[common] == to[common]) ++common;
  std::string reference;
  for (std::size_t i = common; i + 1 < from.size(); ++i) reference += "../";
  for (std::size_t i = common; i < to.size(); ++i) {
    append_percent_encoded(reference, to[i]);
    reference += '/';
  }
  if (!reference.empty()) reference.pop_back();
  return reference;
}

}  // namespace korvelin::opc
