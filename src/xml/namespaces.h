// The namespaces and relationship types of the file format, and names qualified by the namespaces.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace korvelin::xml {

// Named for their usual prefixes. The reader turns each URI into one of these once, so names compare cheaply.
enum class Ns : std::uint8_t {
  none,
  p,
  a,
  r,
  c,
  dgm,
  m,
  mc,
  ct,
  rels,
  cp,
  dc,
  p14,
  p15,
  p159,
  p173,
  p1710,
  p188,
  pc,
  ac,
  a14,
  a16,
  adec,
  dsp,
  inkml,
  kd,
  xml,
  other,
};

struct Namespace {
  std::string_view prefix;  // Empty for a namespace that its parts bind as the default one.
  std::string_view uri;
};

// Indexed by `Ns`.
inline constexpr std::array<Namespace, static_cast<std::size_t>(Ns::other) + 1> namespaces{{
    {"", ""},
    {"p", "http://schemas.openxmlformats.org/presentationml/2006/main"},
    {"a", "http://schemas.openxmlformats.org/drawingml/2006/main"},
    {"r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships"},
    {"c", "http://schemas.openxmlformats.org/drawingml/2006/chart"},
    {"dgm", "http://schemas.openxmlformats.org/drawingml/2006/diagram"},
    {"m", "http://schemas.openxmlformats.org/officeDocument/2006/math"},
    {"mc", "http://schemas.openxmlformats.org/markup-compatibility/2006"},
    {"", "http://schemas.openxmlformats.org/package/2006/content-types"},
    {"", "http://schemas.openxmlformats.org/package/2006/relationships"},
    {"cp", "http://schemas.openxmlformats.org/package/2006/metadata/core-properties"},
    {"dc", "http://purl.org/dc/elements/1.1/"},
    {"p14", "http://schemas.microsoft.com/office/powerpoint/2010/main"},
    {"p15", "http://schemas.microsoft.com/office/powerpoint/2012/main"},
    {"p159", "http://schemas.microsoft.com/office/powerpoint/2015/09/main"},
    {"p173", "http://schemas.microsoft.com/office/powerpoint/2017/3/main"},
    {"p1710", "http://schemas.microsoft.com/office/powerpoint/2017/10/main"},
    {"p188", "http://schemas.microsoft.com/office/powerpoint/2018/8/main"},
    {"pc", "http://schemas.microsoft.com/office/powerpoint/2013/main/command"},
    {"ac", "http://schemas.microsoft.com/office/drawing/2013/main/command"},
    {"a14", "http://schemas.microsoft.com/office/drawing/2010/main"},
    {"a16", "http://schemas.microsoft.com/office/drawing/2014/main"},
    {"adec", "http://schemas.microsoft.com/office/drawing/2017/decorative"},
    {"dsp", "http://schemas.microsoft.com/office/drawing/2008/diagram"},
    {"inkml", "http://www.w3.org/2003/InkML"},
    {"kd", "urn:korvelin:design"},
    {"xml", "http://www.w3.org/XML/1998/namespace"},
    {"", ""},
}};

// The `uri` of a table's `a:graphicData`; charts and diagrams use `uri_of(Ns::c)` and `uri_of(Ns::dgm)`.
inline constexpr std::string_view table_graphic_uri = "http://schemas.openxmlformats.org/drawingml/2006/table";

// The relationship types that are not the standard's "/slide", "/image" and the like, which follow `uri_of(Ns::r)`.
namespace rel_type {
inline constexpr std::string_view core_properties =
    "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties";
inline constexpr std::string_view media = "http://schemas.microsoft.com/office/2007/relationships/media";
inline constexpr std::string_view diagram_drawing =
    "http://schemas.microsoft.com/office/2007/relationships/diagramDrawing";
inline constexpr std::string_view track = "http://schemas.microsoft.com/office/2017/04/relationships/track";
inline constexpr std::string_view comments = "http://schemas.microsoft.com/office/2018/10/relationships/comments";
inline constexpr std::string_view authors = "http://schemas.microsoft.com/office/2018/10/relationships/authors";
inline constexpr std::string_view vba_project = "http://schemas.microsoft.com/office/2006/relationships/vbaProject";
inline constexpr std::string_view ink = "http://schemas.microsoft.com/office/2011/relationships/inkXml";
}  // namespace rel_type

// What the namespaces of the two conformance classes begin with.
inline constexpr std::string_view strict_base = "http://purl.oclc.org/ooxml/";
inline constexpr std::string_view transitional_base = "http://schemas.openxmlformats.org/";

constexpr std::string_view uri_of(Ns ns) { return namespaces[static_cast<std::size_t>(ns)].uri; }
constexpr std::string_view usual_prefix(Ns ns) { return namespaces[static_cast<std::size_t>(ns)].prefix; }

constexpr Ns namespace_of(std::string_view uri) {
  for (std::size_t i = 0; i < namespaces.size(); ++i) {
    if (namespaces[i].uri == uri) return static_cast<Ns>(i);
  }
  return Ns::other;
}

// Constants are in "xml/names.h"; a name chosen at run time is `Name{Ns::a, text}`.
struct Name {
  Ns ns = Ns::none;
  std::string_view local;

  friend constexpr bool operator==(const Name&, const Name&) = default;
  friend constexpr auto operator<=>(const Name&, const Name&) = default;
};

// A plain attribute name such as "val", or a qualified one such as `r::id`.
struct AttributeName : Name {
  constexpr AttributeName(const char* plain) : Name{Ns::none, plain} {}
  constexpr AttributeName(std::string_view plain) : Name{Ns::none, plain} {}
  constexpr AttributeName(Name qualified) : Name(qualified) {}
};

}  // namespace korvelin::xml
