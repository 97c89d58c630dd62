/*
 * Exercises a package of named parts: opening and saving it, reading its XML, and editing the
 * relationships and content types that tie the parts together. Most tests put hand-written XML
 * into a package in memory, make an edit or a lookup, and compare the result or the exact text of
 * the part, which shows that an edit leaves the surrounding markup alone. The two kinds of index
 * meet in `add_relationship`, which may also have to declare a content type for the relationships
 * part it creates. Several tests save and reopen the package before they go on.
 */
#include "opc/package.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "opc/strict.h"
#include "support/text.h"
#include "support/utf.h"

namespace korvelin::opc {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using Kind = RelationshipTarget::Kind;

// The usual source of relationships; relative targets start from its folder, `/ppt/slides`.
constexpr std::string_view slide = "/ppt/slides/slide1.xml";

// Stores just the relationships part. The source itself is not in the package, and lookups have to
// work without it.
Package with_relationships(std::string_view entries, std::string_view source = slide) {
  Package package;
  package.put(rels_part_name(source),
              concat({"<Relationships xmlns='", xml::uri_of(xml::Ns::rels), "'>", entries, "</Relationships>"}));
  return package;
}

// The part must exist, as the result is dereferenced unchecked. The text is copied, so it can be
// compared after the package has been edited or replaced.
std::string text_of(const Package& package, std::string_view name) { return std::string(package.get(name)->view()); }

TEST(Package, DescribesPartsThatAreNotText) {
  Package package;
  package.put("/a", "\xC3\x28");
  package.put("/b", "ab\xE2\x82");
  // C3 opens a sequence of two bytes, but 28 cannot continue it, so one byte is invalid. In `/b`
  // the sequence of three that starts at index 2 breaks off after two bytes.
  EXPECT_EQ(package.parse("/a").error().display(),
            "часть /a не разбирается: invalid utf-8 sequence of 1 bytes from index 0");
  EXPECT_EQ(package.part_text("/b").error().message, "incomplete utf-8 byte sequence from index 2");
  // `get` tells names apart by case: `/a` is there and `/A` is not.
  EXPECT_EQ(package.get("/A").error().display(), "части /A в пакете нет");
}

// `text` in UTF-16 of the byte order that the mark, or else the first character, gives.
std::string utf16(std::string_view text, std::string_view mark, bool is_little_endian) {
  std::string bytes(mark);
  // 𝄞 comes as two units. The byte order applies within a unit, while the units keep their
  // sequence.
  for (const char16_t unit : to_utf16(text)) {
    const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
    bytes += is_little_endian ? std::string{low, high} : std::string{high, low};
  }
  return bytes;
}

// Opening turns the UTF-16 parts into UTF-8 without their mark and changes the encoding in the
// declaration to match. Saving must still give back the original bytes of a part whose text has
// not changed.
TEST(Package, ReadsUtf16XmlAsUtf8AndSavesItAsItCame) {
  const std::string declared = R"(<?xml version="1.0" encoding="UTF-16" standalone="yes"?><a>é𝄞</a>)";
  const std::string parts[] = {utf16(declared, "\xFF\xFE", true), utf16(declared, "\xFE\xFF", false),
                               utf16(declared, "", true), utf16(declared, "", false), utf16(" <a/>", "\xFF\xFE", true)};
  Package written;
  for (std::size_t index = 0; const std::string& part : parts) written.put(fmt::format("/{}.xml", index++), part);
  // In little-endian order these bytes are DC00, a low surrogate with no high one before it. Such
  // a part stays as it came, so the error at index 0 below is about the FF of its mark. The length
  // is given because the literal begins with a zero byte.
  written.put("/bad.xml", utf16("<a>", "\xFF\xFE", true) + std::string("\x00\xDC", 2));
  written.put("/text.txt", utf16("plain", "\xFF\xFE", true));
  const Package package = Package::open(written.save().value()).value();
  for (std::size_t index = 0; index < 4; ++index) {
    const std::string name = fmt::format("/{}.xml", index);
    EXPECT_EQ(text_of(package, name), R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><a>é𝄞</a>)") << name;
    EXPECT_EQ(package.parse(name)->root().all_text(), "é𝄞");
  }
  EXPECT_EQ(text_of(package, "/4.xml"), " <a/>");
  EXPECT_EQ(package.part_text("/bad.xml").error().message, "invalid utf-8 sequence of 1 bytes from index 0");
  // The conversion is for XML: a text part in UTF-16 keeps its bytes.
  EXPECT_EQ(text_of(package, "/text.txt"), utf16("plain", "\xFF\xFE", true));
  Package copy = package;
  // Puts the text that the part already has. This must not count as an edit, or the part would be
  // saved as UTF-8 and its fingerprint would differ from the one first written.
  copy.put("/4.xml", " <a/>");
  const Package saved = Package::open(copy.save().value()).value();
  EXPECT_TRUE(saved.differences(package).empty());
  for (const std::string_view name : written.part_names())
    EXPECT_EQ(saved.fingerprint(name), written.fingerprint(name)) << name;
}

TEST(Package, ACopyDivergesWithoutTouchingTheOriginal) {
  Package original = Package::create();
  ASSERT_TRUE(original.add_relationship("/", "t", "/a.xml"));
  Package copy = original;
  // The copy starts with the `rId1` of the original, so the next number is 2, and the original
  // keeps its single relationship.
  EXPECT_EQ(copy.add_relationship("/", "t", "/b.xml"), "rId2");
  copy.put("/b.xml", "");
  // The same text put again is no difference, so the content types are missing from the list
  // below.
  copy.put(content_types_part, text_of(original, content_types_part));
  EXPECT_EQ(original.relationships("/")->size(), 1u);
  EXPECT_THAT(original.differences(copy), ElementsAre("/_rels/.rels", "/b.xml"));
}

// Input and expected output come from one template that differs in the namespace and the type
// alone. The strict base in the text and in `Target` is the same in both, so a blind replacement
// over the whole part would fail.
TEST(Strict, RewritesNamespacesAndTypesButNotTextOrTargets) {
  const auto part = [](std::string_view uri, std::string_view type) {
    return concat({"<x xmlns='", uri, "'>", xml::strict_base, "a/b<Relationship xmlns='", xml::uri_of(xml::Ns::rels),
                   "' Target=\"", xml::strict_base, "a/b\" Type=\"", type, "\"/></x>"});
  };
  // The last segment changes as well, from `extendedProperties` to `extended-properties`, so
  // swapping the base of the type is not enough.
  EXPECT_EQ(rewrite_strict(part(concat({xml::strict_base, "presentationml/main"}),
                                concat({xml::strict_base, "officeDocument/relationships/extendedProperties"}))),
            part(xml::uri_of(xml::Ns::p), standard_relationship_type("extended-properties")));
  // The base by itself, outside any markup, gives no rewritten text.
  EXPECT_FALSE(rewrite_strict(xml::strict_base));
}

TEST(ContentTypes, OverridesWinAndIgnoreCase) {
  Package package = Package::create();
  const std::string before = text_of(package, content_types_part);
  EXPECT_EQ(before, concat({R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)", "\n<Types xmlns=\"",
                            xml::uri_of(xml::Ns::ct), R"("><Default Extension="rels" ContentType="application/)",
                            R"(vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" )",
                            R"(ContentType="application/xml"/></Types>)"}));
  EXPECT_EQ(package.content_type("/a&b.XML"), "application/xml");
  // The dot belongs to the folder, so the part has no extension and no default applies. `value()`
  // tells this empty answer from an error.
  EXPECT_EQ(package.content_type("/a.xml/b").value(), std::nullopt);
  ASSERT_TRUE(package.set_override("/a&b.xml", "one"));
  package = Package::open(package.save().value()).value();
  // The name differs from the stored one in case, so the type changes in the existing override,
  // which keeps its own spelling of the name.
  ASSERT_TRUE(package.set_override("/A&B.xml", "two"));
  EXPECT_EQ(package.content_type("/a&b.XML"), "two");
  EXPECT_THAT(text_of(package, content_types_part),
              EndsWith(R"(xml"/><Override PartName="/a&amp;b.xml" ContentType="two"/></Types>)"));
  EXPECT_EQ(package.remove_override("/a&b.xml"), true);
  // Removing what is not there succeeds and reports that nothing was removed.
  EXPECT_EQ(package.remove_override("/a&b.xml"), false);
  EXPECT_EQ(text_of(package, content_types_part), before);
}

TEST(Relationships, ResolveTargets) {
  // A backslash counts as a slash, and a target may match a stored name after unescaping and
  // without regard to case, in which case the stored name is given. An incomplete escape such as
  // `%2` stays as it is, and so does the whole of `a%FF%41`, as FF is no UTF-8. The source lies
  // two folders deep, so a third `..` climbs past the root and leaves the target unresolved.
  // `TargetMode` counts only in its exact case.
  const std::pair<std::string_view, RelationshipTarget> cases[] = {
      {"Target='../slideLayouts/l.xml'", {Kind::part, "/ppt/slideLayouts/l.xml"}},
      {"Target='..\\media\\image%201.png'", {Kind::part, "/ppt/Media/Image 1.PNG"}},
      {"Target='../media/image%202.png'", {Kind::part, "/ppt/media/image%202.png"}},
      {"Target='../media/é.png'", {Kind::part, "/ppt/media/%C3%A9.png"}},
      {"Target='/ppt//./a%2'", {Kind::part, "/ppt/a%2"}},
      {"Target='a%FF%41'", {Kind::part, "/ppt/slides/a%FF%41"}},
      {"", {Kind::part, "/ppt/slides"}},
      {"Target='../../../x.xml'", {Kind::unresolved, "../../../x.xml"}},
      {"Target='x' TargetMode='External'", {Kind::external, "x"}},
      {"Target='x' TargetMode='external'", {Kind::part, "/ppt/slides/x"}},
      {"Target='https://a.example/'", {Kind::external, "https://a.example/"}},
      {"Target='#slide3'", {Kind::external, "#slide3"}},
  };
  for (const auto& [attributes, target] : cases) {
    Package package = with_relationships(concat({"<Relationship ", attributes, "/>"}));
    package.put("/ppt/Media/Image 1.PNG", "");
    // As the format maps part names to zip items, keeping their escapes.
    package.put("/ppt/media/image%202.png", "");
    package.put("/ppt/media/%C3%A9.png", "");
    // A target is of the kind `part` even where the package holds no such part, as with
    // `/ppt/a%2`.
    EXPECT_EQ(package.relationships(slide)->at(0).target, target) << attributes;
  }
}

TEST(Relationships, ResolveAgainAfterAnEditAndInEachPackageThatSharesThePart) {
  // Also holds the index to the plain list on each call, so the two ways to read relationships
  // cannot drift apart.
  const auto target_of = [](const Package& package, std::string_view source = slide) {
    const auto index = package.relationship_index(source).value();
    EXPECT_EQ(std::vector(index.all().begin(), index.all().end()), package.relationships(source).value());
    return index.all().empty() ? std::string() : index.all()[0].target.text;
  };
  Package package = with_relationships("<Relationship Id='rId1' Target='../media/a.png'/>");
  package.put("/ppt/media/a.png", "");
  EXPECT_EQ(target_of(package), "/ppt/media/a.png");
  // No part of this name exists yet, so the target resolves to the name as written.
  ASSERT_TRUE(package.set_relationship_target(slide, "rId1", "/ppt/media/b.png"));
  EXPECT_EQ(target_of(package), "/ppt/media/b.png");

  // A copy that lacks the part matches the target to another by its letter case; one that gains it takes it.
  Package copy = package;
  copy.put("/ppt/media/B.png", "");
  EXPECT_EQ(target_of(copy), "/ppt/media/B.png");
  package.put("/ppt/media/b.png", "");
  EXPECT_EQ(target_of(package), "/ppt/media/b.png");
  // The copy now trades one spelling for the other and back, while its relationships part stays
  // untouched. A resolved target that was kept with the part's text alone would be out of date
  // here.
  EXPECT_TRUE(copy.remove("/ppt/media/B.png"));
  copy.put("/ppt/media/b.png", "");
  EXPECT_EQ(target_of(copy), "/ppt/media/b.png");
  EXPECT_TRUE(copy.remove("/ppt/media/b.png"));
  copy.put("/ppt/media/B.png", "");
  EXPECT_EQ(target_of(copy), "/ppt/media/B.png");

  // The part copied to a source in another folder resolves from there.
  ASSERT_TRUE(package.put_copy(rels_part_name("/ppt/notes.xml"), package, rels_part_name(slide)));
  // The stored target is relative, `../media/b.png`. From `/ppt/slides` it leads to
  // `/ppt/media/b.png`, from `/ppt` to `/media/b.png`.
  EXPECT_EQ(target_of(package, "/ppt/notes.xml"), "/media/b.png");
  EXPECT_EQ(target_of(package), "/ppt/media/b.png");
}

TEST(Relationships, WriteRelativeEncodedTargets) {
  EXPECT_EQ(relative_target(slide, "/docProps/core.xml"), "../../docProps/core.xml");
  // Letters outside ASCII are escaped as their UTF-8 bytes, along with the space and `#`. The `&`
  // stays, as escaping it is a matter for the XML.
  EXPECT_EQ(relative_target(slide, "/ppt/media/é #&.png"), "../media/%C3%A9%20%23&.png");
  // `%20` is already an escape and is kept, while the stray `%` becomes `%25`.
  EXPECT_EQ(relative_target(slide, "/ppt/media/a%20b%2.png"), "../media/a%20b%252.png");
  EXPECT_EQ(relative_target("/", "/ppt/presentation.xml"), "ppt/presentation.xml");
  EXPECT_EQ(relative_target(slide, slide), "slide1.xml");
}

// `rId007` counts as 7. `RID9` has the wrong case and `rIdx` no number, so `rId1` is the largest
// there. The last id holds the largest 64-bit number, which has no successor, and is passed over
// as well.
TEST(Relationships, TakeTheNumberAfterTheLargest) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"rId007", "rId8"}, {"RID9", "rId2"}, {"rIdx", "rId2"}, {"rId18446744073709551615", "rId2"}};
  for (const auto& [id, next] : cases) {
    Package package = with_relationships(concat({"<Relationship Id='rId1'/><Relationship Id='", id, "'/>"}));
    EXPECT_EQ(package.add_relationship(slide, "t", "/a"), next);
    EXPECT_EQ(package.remove_relationship(slide, next), true);
    // The number is worked out from the ids present, so one that was removed is given again.
    EXPECT_EQ(package.add_relationship(slide, "t", "/a"), next);
  }
}

// In the first row `rId2` and `rId3` are both named, so 4 is the next free number. In the second,
// `rId22` is another id, and `rId2` in running text is no reference.
TEST(Relationships, PassOverIdsThatTheMarkupStillNames) {
  // A picture whose relationship went missing must not come to show what a new relationship leads to.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<p:pic><a:blip r:embed=\"rId2\"/><a:blip r:embed='rId3'/></p:pic>", "rId4"},
      {"<p:pic><a:blip r:embed=\"rId22\"/>rId2</p:pic>", "rId2"}};
  for (const auto& [markup, next] : cases) {
    Package package = with_relationships("<Relationship Id='rId1'/>");
    EXPECT_EQ(package.add_relationship(slide, "t", "/a", markup), next) << markup;
  }
  Package package;
  // The markup is heeded even where there is no relationships part yet.
  EXPECT_EQ(package.add_relationship(slide, "t", "/a", "<a:blip r:embed=\"rId1\"/>"), "rId2");
}

TEST(Relationships, EditsKeepTheRestOfThePartAndItsPrefix) {
  const std::string root = concat({"<x:Relationships xmlns:x='", xml::uri_of(xml::Ns::rels), "'>"});
  Package package;
  package.put("/_rels/.rels",
              root + " <x:Relationship Id='a' Target='a'/> <x:Relationship Id='b'/> </x:Relationships>");
  EXPECT_TRUE(package.set_relationship_target("/", "a", "/new.xml"));
  // `b` has no `Target` to change, and the call fails; removing it by its id still works.
  EXPECT_EQ(package.set_relationship_target("/", "b", "/new.xml").error().message, "связи b нет");
  EXPECT_EQ(package.remove_relationship("/", "b"), true);
  // The id `a` has no number, so counting starts at 1.
  EXPECT_EQ(package.add_external_relationship("/", "t", "x?a&b"), "rId1");
  // The new entry takes the prefix of the root and goes before its end tag. The two spaces ahead
  // of it are those that stood on either side of `b`, and the old entry keeps its single quotes.
  EXPECT_EQ(text_of(package, "/_rels/.rels"),
            root +
                " <x:Relationship Id='a' Target='new.xml'/>  <x:Relationship Id=\"rId1\" Type=\"t\" "
                "Target=\"x?a&amp;b\" TargetMode=\"External\"/></x:Relationships>");
}

TEST(ContentTypes, TheFirstOfTwoOverridesCountsAndBothGo) {
  Package package = Package::create();
  package.put(content_types_part,
              concat({"<Types xmlns='", xml::uri_of(xml::Ns::ct), "'><Default Extension='xml' ContentType='xml'/>",
                      "<Override PartName='/a' ContentType='one'/><Override PartName='/A' ContentType='two'/>",
                      "<Override PartName='/d.xml'/></Types>"}));
  // An override without a type hides the default, so the type is set on it rather than on a new one behind it.
  EXPECT_EQ(package.content_type("/d.xml").value(), std::nullopt);
  ASSERT_TRUE(package.set_override("/d.xml", "five"));
  EXPECT_EQ(package.content_type("/d.xml"), "five");
  // `/b` and `/c` are added together and one is removed, to show at the end that the other
  // outlasts both removals.
  ASSERT_TRUE(package.set_override("/b", "three"));
  ASSERT_TRUE(package.set_override("/c", "four"));
  EXPECT_EQ(package.remove_override("/b"), true);
  // Removing the part's override removes every one that names it, in any case.
  EXPECT_EQ(package.content_type("/a"), "one");
  EXPECT_EQ(package.remove_override("/a"), true);
  // Without an extension the part has no default to fall back on, so no type is left.
  EXPECT_EQ(package.content_type("/a").value(), std::nullopt);
  EXPECT_EQ(package.remove_override("/a"), false);
  EXPECT_THAT(text_of(package, content_types_part), Not(HasSubstr("PartName='/A'")));
  EXPECT_EQ(package.content_type("/c"), "four");
}

TEST(ContentTypes, ANewRelationshipsPartHasOneWhereThePackageGivesNone) {
  const std::string rels_type(relationships_content_type);
  // A default for `rels` is left as it is. An override for another part does not cover the new
  // one, so a default is added. Where a default for the extension exists but gives no type, the
  // new part gets an override of its own.
  const struct {
    std::string_view declarations;
    std::string added;  // At the end of the part; nothing where it stays as it was.
  } cases[] = {
      {"<Default Extension='rels' ContentType='r'/>", ""},
      {"<Override PartName='/_rels/.rels' ContentType='r'/>",
       R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"},
      {"<Default Extension='RELS'/>",
       R"(<Override PartName="/a/_rels/b.xml.rels" ContentType=")" + rels_type + R"("/>)"},
  };
  for (const auto& [declarations, added] : cases) {
    SCOPED_TRACE(declarations);
    Package package;
    const std::string types = concat({"<Types xmlns='", xml::uri_of(xml::Ns::ct), "'>", declarations, "</Types>"});
    package.put(content_types_part, types);
    ASSERT_TRUE(package.add_relationship("/a/b.xml", "t", "/a/c.xml"));
    const std::string after = text_of(package, content_types_part);
    // Compares the whole text, so a declaration that was added needlessly or in another place
    // would show.
    EXPECT_EQ(after, added.empty() ? types : replace_all(types, "</Types>", concat({added, "</Types>"})));
    EXPECT_NE(package.content_type("/a/_rels/b.xml.rels").value(), std::nullopt);
  }
}

TEST(Relationships, ASelfClosingRootKeepsEveryAddedRelationship) {
  Package package;
  package.put("/_rels/.rels", concat({"<x:Relationships xmlns:x='", xml::uri_of(xml::Ns::rels), "'/>"}));
  // The first addition has to open the self-closing root into a start and an end tag; the second
  // must then land between them.
  for (const char* target : {"/a.xml", "/b.xml"}) ASSERT_TRUE(package.add_relationship("/", "t", target));
  package = Package::open(package.save().value()).value();
  ASSERT_TRUE(package.add_relationship("/", "t", "/c.xml"));
  EXPECT_THAT(text_of(package, "/_rels/.rels"),
              EndsWith(R"(><x:Relationship Id="rId1" Type="t" Target="a.xml"/><x:Relationship Id="rId2" Type="t" )"
                       R"(Target="b.xml"/><x:Relationship Id="rId3" Type="t" Target="c.xml"/></x:Relationships>)"));
}

// The first entry with an id counts, and the others keep their order in the part. `c` is dropped
// here, which leaves `a` and `b`.
TEST(Relationships, OneThatRepeatsAnIdIsPassedOver) {
  const Package package = with_relationships(
      "<Relationship Id='rId2' Target='a'/><Relationship Id='rId1' Target='b'/><Relationship Id='rId2' Target='c'/>");
  const auto relationships = package.relationships(slide).value();
  ASSERT_EQ(relationships.size(), 2u);
  EXPECT_THAT(relationships[0].target.text, EndsWith("/a"));
  EXPECT_THAT(relationships[1].target.text, EndsWith("/b"));

  // Nor is it found by its type: a later master relationship that repeats a layout's id does not give its theme.
  const Package master = with_relationships(
      "<Relationship Id='rId1' Type='x/slideLayout' Target='layout'/><Relationship Id='rId1' Type='x/theme' "
      "Target='layout'/><Relationship Id='rId2' Type='x/theme' Target='theme'/>");
  // The type is matched by its end, so `/theme` finds `x/theme`. Taking the repeated `rId1` would
  // give a target that ends in `/layout`.
  EXPECT_THAT(master.find_relationship_target(slide, "/theme").value(), testing::Optional(EndsWith("/theme")));
}

// The walk starts from the relationships of the package itself. `/a` and `/b` lead to each other,
// so it has to remember the parts it has seen or it would not end. `missing` is named but not
// stored, and nothing leads to `/orphan`.
TEST(Relationships, ReachOnlyExistingPartsAndSurviveCycles) {
  Package package = with_relationships("<Relationship Target='a'/><Relationship Target='missing'/>", "/");
  for (const char* name : {"/a", "/b", "/orphan"}) package.put(name, "");
  ASSERT_TRUE(package.add_relationship("/a", "t", "/b"));
  ASSERT_TRUE(package.add_relationship("/b", "t", "/a"));
  EXPECT_THAT(package.reachable_parts(), ElementsAre("/a", "/b"));
}

}  // namespace
}  // namespace korvelin::opc
