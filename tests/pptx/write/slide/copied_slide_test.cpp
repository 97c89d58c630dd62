/*
 * Tests that a duplicated slide, once saved, has the markup of its original but for the ids and
 * relationships that a copy gets anew. The first helpers turn a saved part into text in which
 * those ids are blank, so that an original and its copy can be compared as strings. CopiedSlide
 * then duplicates a small slide during set-up, and its tests edit, undo and save that copy. Decks
 * damaged by hand follow, and last come runs over the shared sample decks, where copies stand
 * right after their originals. The usual order is to build, open, duplicate, perhaps edit, save,
 * and then read the saved package afresh.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <iostream>
#include <set>

#include "opc/package.h"
#include "pptx/write/slide/slide_fixture.h"
#include "xml/document.h"
#include "xml/names.h"

namespace korvelin::test {
namespace {

using json::Object;

// What a copy gives anew: the ids of its shapes and of what refers to them, and the ids of its relationships.
bool is_given_anew(xml::Node element, const xml::SourceAttribute& attribute) {
  // An attribute in the relationships namespace counts whatever its local name is, so r:id and
  // r:embed are covered alike. An animation target and a build entry point to their shape by spid.
  if (attribute.name.ns == xml::Ns::r || attribute.name.local == "spid") return true;
  const std::string_view kind = element.local_name();
  // A plain id is blanked on these three elements alone. A changed id elsewhere, such as that of a
  // p:cTn in the timing, still shows up as a difference.
  return attribute.name.local == "id" && (kind == "cNvPr" || kind == "stCxn" || kind == "endCxn");
}

// Appends a node and its descendants in a form meant for comparing, not for parsing. Elements go
// by their qualified name, so a changed prefix is a difference, while attributes go by the URI of
// their namespace. A self-closed element and an empty pair of tags come out the same, since both
// end in the bare closing mark.
void write_markup(xml::Node node, std::string& out) {
  if (!node.is_element()) {
    out += node.text();
    return;
  }
  out += concat({"<", node.qualified_name()});
  for (const xml::SourceAttribute& attribute : node.attributes()) {
    // The attribute is still written, with an empty value, so a copy that dropped or gained an id
    // differs from its original even though the number itself is not compared.
    const std::string_view value = is_given_anew(node, attribute) ? "" : attribute.value;
    out += concat({" ", xml::uri_of(attribute.name.ns), ":", attribute.name.local, "=", value});
  }
  out += ">";
  for (const xml::Node child : node.content()) write_markup(child, out);
  out += "</>";
}

// Of the whole part, and of its shape tree alone.
std::pair<std::string, std::string> markup_but_ids(const opc::Package& package, std::string_view part) {
  // An absent part takes the same way out as one that does not parse: both texts come back empty.
  // Two such results are equal to each other, so a caller that counts matches has to ask for text
  // that is not empty.
  const auto text = package.get(part);
  const auto document = text ? xml::Document::parse(text->view()) : xml::Document::parse("");
  if (!document) return {};
  std::string whole, tree;
  write_markup(document->root(), whole);
  write_markup(document->root().child(p::cSld).child(p::spTree), tree);
  return {whole, tree};
}

// The kinds of relationship that a slide part has, but for those of its notes and comments, which a copy makes anew.
std::multiset<std::string> relationship_kinds(const opc::Package& package, std::string_view part) {
  // A multiset keeps repeats, so a slide with two images needs a copy with two image
  // relationships, not just one of that kind.
  std::multiset<std::string> kinds;
  const auto relationships = package.relationships(part).value();
  for (const opc::Relationship& relationship : relationships) {
    // The kind is the last segment of the type's URI: one that ends in /relationships/slideLayout
    // gives slideLayout. Without a slash, rfind gives npos, adding 1 wraps to 0, and the whole
    // type is kept.
    const std::string kind = relationship.rel_type.substr(relationship.rel_type.rfind('/') + 1);
    if (kind != "notesSlide" && kind != "comments") kinds.insert(kind);
  }
  return kinds;
}

// The slide parts in the order of the presentation's list.
std::vector<std::string> slide_parts(const opc::Package& package) {
  // The way leads from the package's root relationship to the presentation, and from its list
  // through the relationship ids to the parts. Part names would not do, since the number in a name
  // says nothing about where the slide stands in the show.
  const std::string presentation = package.find_relationship_target("/", "/officeDocument").value().value();
  const auto relationships = package.relationships(presentation).value();
  const auto list = package.parse(presentation).value();
  std::vector<std::string> parts;
  for (const xml::Node entry : list.root().child(p::sldIdLst).children(p::sldId)) {
    const auto* relationship = opc::find_relationship_by_id(relationships, entry.attribute(r::id).value_or(""));
    // An entry is passed over when no relationship has its id or when the relationship gives no
    // part, so the result can be shorter than the list.
    if (relationship && relationship->part()) parts.emplace_back(*relationship->part());
  }
  return parts;
}

// Used by the shapes and the connector alike, and searched for as one piece after an edit, which
// shows that a new fill left the style references as they were.
constexpr std::string_view style_markup =
    R"(<p:style><a:lnRef idx="1"><a:schemeClr val="accent1"/></a:lnRef><a:fillRef idx="3"><a:schemeClr val="accent1"/>)"
    R"(</a:fillRef><a:effectRef idx="2"><a:schemeClr val="accent1"/></a:effectRef><a:fontRef idx="minor">)"
    R"(<a:schemeClr val="lt1"/></a:fontRef></p:style>)";

// Builds a shape 300 wide whose p:cNvPr carries an extension in the foreign namespace urn:kept,
// which a slide written from the model could hardly reproduce. The doubled braces are an escape of
// fmt and come out as {kept}. With x at 0 and 1700, two such shapes leave the gap from 300 to 1700
// that the connector spans.
std::string styled_shape(int id, std::string_view name, int x) {
  return fmt::format(R"(<p:sp><p:nvSpPr><p:cNvPr id="{}" name="{}"><a:extLst><a:ext uri="{{kept}}"><k:mark )"
                     R"(xmlns:k="urn:kept"/></a:ext></a:extLst></p:cNvPr><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr>)"
                     R"(<a:xfrm><a:off x="{}" y="0"/><a:ext cx="300" cy="1000"/></a:xfrm><a:prstGeom prst="rect">)"
                     R"(<a:avLst/></a:prstGeom></p:spPr>{}<p:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:t>a</a:t>)"
                     R"(</a:r></a:p></p:txBody></p:sp>)",
                     id, name, x, style_markup);
}

// Two shapes in a group, a connector that joins them, and an animation of the second.
const std::string joined_shapes = concat(
    {R"(<p:grpSp><p:nvGrpSpPr><p:cNvPr id="4" name="Pair"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr><a:xfrm>)",
     R"(<a:off x="0" y="0"/><a:ext cx="2000" cy="1000"/><a:chOff x="0" y="0"/><a:chExt cx="2000" cy="1000"/>)",
     R"(</a:xfrm></p:grpSpPr>)", styled_shape(5, "Left", 0), styled_shape(6, "Right", 1700), "</p:grpSp>",
     R"(<p:cxnSp><p:nvCxnSpPr><p:cNvPr id="7" name="Arrow 7"/><p:cNvCxnSpPr><a:stCxn id="5" idx="3"/>)",
     R"(<a:endCxn id="6" idx="1"/></p:cNvCxnSpPr><p:nvPr/></p:nvCxnSpPr><p:spPr><a:xfrm><a:off x="300" y="500"/>)",
     R"(<a:ext cx="1400" cy="0"/></a:xfrm><a:prstGeom prst="straightConnector1"><a:avLst/></a:prstGeom></p:spPr>)",
     style_markup, "</p:cxnSp>"});
// Both spid values are 6, the id of the shape named Right, and a copy has to rewrite both. The ids
// on p:cTn number the steps of the timing and have nothing to do with shapes, although 5 and 6
// occur there too.
constexpr std::string_view appearing_right =
    R"(<p:timing><p:tnLst><p:par><p:cTn id="1" nodeType="tmRoot"><p:childTnLst><p:seq><p:cTn id="2" )"
    R"(nodeType="mainSeq"><p:childTnLst><p:par><p:cTn id="3"><p:childTnLst><p:par><p:cTn id="4"><p:childTnLst>)"
    R"(<p:par><p:cTn id="5" presetID="1" presetClass="entr" nodeType="clickEffect"><p:childTnLst><p:set><p:cBhvr>)"
    R"(<p:cTn id="6" dur="1"/><p:tgtEl><p:spTgt spid="6"/></p:tgtEl><p:attrNameLst><p:attrName>style.visibility)"
    R"(</p:attrName></p:attrNameLst></p:cBhvr><p:to><p:strVal val="visible"/></p:to></p:set></p:childTnLst></p:cTn>)"
    R"(</p:par></p:childTnLst></p:cTn></p:par></p:childTnLst></p:cTn></p:par></p:childTnLst></p:cTn></p:seq>)"
    R"(</p:childTnLst></p:cTn></p:par></p:tnLst><p:bldLst><p:bldP spid="6" grpId="0"/></p:bldLst></p:timing>)";

// The shape numbers of a copy's elements, and of its group.
struct CopyNumbers {
  // The ids are those that the host's operations take, and the numbers are what the markup states
  // for the same elements, at the same index.
  std::vector<std::string> ids, numbers;
  std::string group;

  // Reads the slide object that slide_duplicate answers with. Elements keep the order of the
  // markup, so for joined_shapes index 0 is Left, 1 is Right and 2 is the arrow.
  explicit CopyNumbers(const json::Value& copy) {
    for (const json::Value& element : copy["elements"].items()) {
      ids.emplace_back(*element["id"].as_string());
      // An id of slide2-9 has its hyphen at 6, so the number is the text from 7 on, which is 9.
      numbers.push_back(ids.back().substr(ids.back().find('-') + 1));
    }
    const std::string group_id(copy["elements"][0]["groupId"].as_string().value_or(""));
    // A group id of slide2-g8 gives 8. The first element has to be in a group: for an empty id,
    // npos plus 2 wraps to 1, which lies past the end, and substr throws.
    group = group_id.substr(group_id.find("-g") + 2);
  }
};

// Starts each test with slide1 as the original, slide2 as a copy that has not been saved yet, and
// the duplication as the latest step of the history.
class CopiedSlide : public SlideTest {
 protected:
  static constexpr std::string_view copy_part = "/ppt/slides/slide2.xml";

  void SetUp() override {
    builder_.add_slide(joined_shapes, appearing_right);
    open();
    copy_ = CopyNumbers(host_.ok("slide_duplicate", Object{{"slideId", "slide1"}})["slide"]);
  }

  // Optional because CopyNumbers has no default constructor and its numbers are not known until
  // SetUp has the host's answer.
  std::optional<CopyNumbers> copy_;
};

// The shapes keep their names, kinds, style references and extensions, and what refers to them follows their new ids;
// so do those of a copy of the edited copy.
TEST_F(CopiedSlide, EditedBeforeTheSaveKeepsTheRestOfItsMarkup) {
  // Four things are numbered in the markup but three are listed: the group is no element of its
  // own and shows through groupId.
  ASSERT_EQ(copy_->ids.size(), 3u);
  host_.ok("element_update", Object{{"slideId", "slide2"}, {"elementId", copy_->ids[0]}, {"fill", "#FF0000"}});
  // Made after the edit, so the second copy must have the red fill too, and the loop can hold both
  // parts to the same expectations.
  const json::Value second = host_.ok("slide_duplicate", Object{{"slideId", "slide2"}})["slide"];
  const std::pair<std::string_view, CopyNumbers> copies[] = {{copy_part, *copy_},
                                                             {"/ppt/slides/slide3.xml", CopyNumbers(second)}};
  save(copy_part);
  EXPECT_EQ(losses_, "");
  for (const auto& [part, copy] : copies) {
    const std::string text(saved_.get(part).value().view());
    EXPECT_THAT(text, HasSubstr(fmt::format(R"(<p:cNvPr id="{}" name="Pair"/>)", copy.group)));
    EXPECT_THAT(text, HasSubstr(fmt::format(R"(<p:cNvPr id="{}" name="Left"><a:extLst><a:ext uri="{{kept}}">)",
                                            copy.numbers[0])));
    // The fill has to close the shape's properties with the style right behind it: it overrides
    // the fillRef and does not replace it.
    EXPECT_THAT(text,
                HasSubstr(concat({R"(<a:solidFill><a:srgbClr val="FF0000"/></a:solidFill></p:spPr>)", style_markup})));
    EXPECT_THAT(text, HasSubstr(fmt::format(R"(<p:cxnSp><p:nvCxnSpPr><p:cNvPr id="{}" name="Arrow 7"/><p:cNvCxnSpPr>)"
                                            R"(<a:stCxn id="{}" idx="3"/><a:endCxn id="{}" idx="1"/>)",
                                            copy.numbers[2], copy.numbers[0], copy.numbers[1])));
    EXPECT_THAT(text, HasSubstr(fmt::format(R"(<p:spTgt spid="{}"/>)", copy.numbers[1])));
    EXPECT_THAT(text, HasSubstr(fmt::format(R"(<p:bldP spid="{}" grpId="0"/>)", copy.numbers[1])));
  }
  // Neither the edit nor the copying may touch the original, so its part is compared with the
  // source as plain text, ids included.
  EXPECT_EQ(saved_.get(slide_part).value().view(), opc::Package::open(source_).value().get(slide_part).value().view());
}

// Undoing an edit of the copy gives back the original's markup, and undoing the duplicate leaves no part of it.
TEST_F(CopiedSlide, FollowsItsHistory) {
  const opc::Package source = opc::Package::open(source_).value();
  host_.ok("element_update", Object{{"slideId", "slide2"}, {"elementId", copy_->ids[1]}, {"text", "b"}});
  host_.ok("history_undo");
  save(copy_part);
  EXPECT_EQ(markup_but_ids(saved_, copy_part), markup_but_ids(source, slide_part));
  host_.ok("history_redo");
  // The new text must stand right before the end of the group and the start of the connector,
  // which places it in Right, the second shape, and not in Left.
  EXPECT_THAT(save(copy_part), HasSubstr(concat({"<a:t>b</a:t></a:r></a:p></p:txBody></p:sp></p:grpSp><p:cxnSp>"})));
  // The first undo takes back the text again, the second one the duplication that SetUp made.
  host_.ok("history_undo");
  host_.ok("history_undo");
  save();
  EXPECT_FALSE(saved_.contains(copy_part));
}

// A part that the file lacks cannot be copied, so a copy whose markup names one is written from the model; one that no
// markup names stays behind.
TEST(CopiedSlideOfADamagedFile, IsWrittenAnewOnlyWhenItsMarkupNamesAMissingPart) {
  // Both rounds have a relationship to a tags part that is not in the package. In the first the
  // markup refers to it by its id, in the second r:id is empty and nothing uses it.
  for (const bool named : {true, false}) {
    DeckBuilder deck;
    const std::string slide = deck.add_slide(rectangle(2));
    const std::string id =
        deck.package().add_relationship(slide, opc::standard_relationship_type("tags"), "/ppt/tags/tag1.xml").value();
    const std::string tags = concat({R"(<p:custDataLst><p:tags r:id=")", named ? id : "", R"("/></p:custDataLst>)"});
    deck.replace(slide, "<p:nvPr></p:nvPr>", concat({"<p:nvPr>", tags, "</p:nvPr>"}));
    Host host = Host::with_package(deck.bytes());
    host.ok("slide_duplicate", Object{{"slideId", "slide1"}});
    const opc::Package saved = opc::Package::open(host.save()).value();
    const std::string copy(saved.get("/ppt/slides/slide2.xml").value().view());
    // The flag is the expected value as well: the list is gone from the copy when it named the
    // missing part, and is kept when it did not.
    EXPECT_EQ(copy.find("custDataLst") == copy.npos, named) << copy;
    EXPECT_EQ(relationship_kinds(saved, "/ppt/slides/slide2.xml"), std::multiset<std::string>{"slideLayout"});
  }
}

// Compares the two slides as read back from the saved file, and not with a fixed count, so the
// test does not settle how a shape without an id is read, just that the copy has as many elements.
TEST(CopiedSlideOfADamagedFile, KeepsAShapeThatHasNoId) {
  DeckBuilder deck;
  const std::string slide = deck.add_slide(rectangle(2) + rectangle(3));
  deck.replace(slide, R"(<p:cNvPr id="3")", "<p:cNvPr");
  Host host = Host::with_package(deck.bytes());
  host.ok("slide_duplicate", Object{{"slideId", "slide1"}});
  const json::Value slides = Host::with_package(host.save()).deck()["slides"];
  ASSERT_EQ(slides.items().size(), 2u);
  EXPECT_EQ(slides[1]["elements"].items().size(), slides[0]["elements"].items().size());
}

// The picture that stands in for an embedded object is no shape of the tree, and may share the id of one; the copy
// gives it a number of its own rather than carry the clash over under another number.
TEST(CopiedSlideOfADamagedFile, GivesARepeatedIdANumberOfItsOwn) {
  DeckBuilder deck;
  const std::string object =
      R"(<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="3" name="Object 3"/><p:cNvGraphicFramePr/><p:nvPr/>)"
      R"(</p:nvGraphicFramePr><p:xfrm><a:off x="0" y="0"/><a:ext cx="500" cy="400"/></p:xfrm><a:graphic>)"
      R"(<a:graphicData uri="http://schemas.openxmlformats.org/presentationml/2006/ole"><p:oleObj progId="Package">)"
      R"(<p:embed/><p:pic><p:nvPicPr><p:cNvPr id="2" name="Object 3"/><p:cNvPicPr/><p:nvPr/></p:nvPicPr>)"
      R"(<p:blipFill/><p:spPr/></p:pic></p:oleObj></a:graphicData></a:graphic></p:graphicFrame>)";
  deck.add_slide(rectangle(2) + object);
  Host host = Host::with_package(deck.bytes());
  host.ok("slide_duplicate", Object{{"slideId", "slide1"}});
  const opc::Package saved = opc::Package::open(host.save()).value();
  const xml::Document copy = saved.parse("/ppt/slides/slide2.xml").value();
  std::multiset<std::string> ids;
  // Walks all descendants, because the picture inside p:oleObj is not a child of the shape tree
  // and its id has to be counted too.
  for (const xml::Node node : copy.root().descendants()) {
    if (node.is(p::cNvPr)) ids.emplace(node.attribute("id").value_or(""));
  }
  // The set drops repeats, so ids 5, 6 and 6 would give 2 against 3 and fail.
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size()) << copy.source();
  EXPECT_THAT(std::string(copy.source()), HasSubstr("<p:oleObj progId=\"Package\">")) << "written from the model";
}

// The elements of a slide as read, without the ids that a copy gives anew.
json::Value elements_but_ids(const json::Value& value) {
  // Arrays and objects are rebuilt level by level, so the two keys are dropped at every depth. An
  // id held under another key is still compared.
  if (value.is_array()) {
    json::Array items;
    for (const json::Value& item : value.items()) items.push_back(elements_but_ids(item));
    return items;
  }
  if (!value.as_object()) return value;
  json::Object members;
  for (const auto& [key, member] : *value.as_object()) {
    if (key != "id" && key != "groupId") members[key] = elements_but_ids(member);
  }
  return members;
}

// Every slide of the shared decks is duplicated beside itself, in one session and one save for each deck.
TEST(CopiedSlides, KeepTheMarkupOfTheirOriginals) {
  SKIP_WITHOUT_SAMPLES();
  std::vector<PackageToCheck> saved_packages;
  std::size_t slides = 0, whole = 0, trees = 0;
  for (const std::string& name : sample_decks()) {
    Bytes source = read_deck(name);
    Host host;
    const json::Value opened = host.open(source);
    // A deck without slides has nothing to copy and is left out of the package check at the end
    // too.
    if (opened["deck"]["slides"].items().empty()) continue;
    // Goes through the slides as they were on opening, so copies are not copied in turn. Slides A
    // and B become A, its copy, B, its copy.
    for (const json::Value& slide : opened["deck"]["slides"].items()) {
      host.ok("slide_duplicate", Object{{"slideId", slide["id"]}});
    }
    Bytes saved = host.save();
    const opc::Package before = opc::Package::open(source).value(), after = opc::Package::open(saved).value();
    const std::vector<std::string> originals = slide_parts(before), written = slide_parts(after);
    // Has to stop the test on failure, since the loop below reads up to index 2 * size - 1. For
    // the original at index 1, the copy is at 3.
    ASSERT_EQ(written.size(), 2 * originals.size()) << name;
    const json::Value read = Host::with_package(saved).deck()["slides"];
    for (std::size_t index = 0; index < originals.size(); ++index) {
      ++slides;
      const auto original = markup_but_ids(before, originals[index]);
      const auto copy = markup_but_ids(after, written[2 * index + 1]);
      if (!original.first.empty() && original.first == copy.first) ++whole;
      if (!original.second.empty() && original.second == copy.second) ++trees;
      EXPECT_TRUE(original == copy) << name << ", slide " << index + 1;
      EXPECT_EQ(relationship_kinds(after, written[2 * index + 1]), relationship_kinds(before, originals[index]))
          << name << ", slide " << index + 1;
      // Both sides come from the same saved file, so whatever reading does to a slide it does to
      // both.
      EXPECT_EQ(elements_but_ids(read[2 * index + 1]["elements"]), elements_but_ids(read[2 * index]["elements"]))
          << name << ", slide " << index + 1;
    }
    // Moves both buffers away, so it has to come after their last use.
    saved_packages.push_back({name, std::move(saved), std::move(source)});
  }
  std::cout << whole << " of " << slides << " slides copied whole, " << trees << " with their shapes\n";
  EXPECT_EQ(package_faults(saved_packages), "");
}

// Each slide and its copy are edited alike before the save: every element moves, the first goes, a new one comes.
TEST(CopiedSlides, EditedAsTheirOriginalsAreSavedAsTheyAre) {
  SKIP_WITHOUT_SAMPLES();
  const json::Value inserted = R"({"kind":"shape","preset":"ellipse","fill":"#00FF00","text":"Go",
    "transform":{"x":1,"y":2,"width":3,"height":4,"rotation":0}})"_json;
  std::vector<PackageToCheck> saved_packages;
  for (const std::string& name : sample_decks()) {
    Bytes source = read_deck(name);
    Host host;
    const json::Value opened = host.open(source);
    for (const json::Value& slide : opened["deck"]["slides"].items()) {
      host.ok("slide_duplicate", Object{{"slideId", slide["id"]}});
    }
    // A snapshot taken after the copying and before the edits: the ids and positions used below
    // are those from before the first move, for originals and copies alike.
    const json::Value slides = host.deck()["slides"];
    for (const json::Value& slide : slides.items()) {
      const Object on_slide{{"slideId", slide["id"]}};
      for (const json::Value& element : slide["elements"].items()) {
        const std::int64_t x = *element["transform"]["x"].as_i64();
        host.send("element_update",
                  merged(on_slide, Object{{"elementId", element["id"]}, {"transform", Object{{"x", x + 7}}}}));
      }
      // An empty slide has no first element to take away, but it still gets the new one.
      if (!slide["elements"].items().empty()) {
        host.ok("element_remove", merged(on_slide, Object{{"elementId", slide["elements"][0]["id"]}}));
      }
      host.ok("element_insert", merged(on_slide, Object{{"element", inserted}}));
    }
    Bytes saved = host.save();
    const json::Value read = Host::with_package(saved).deck()["slides"];
    // Adding 1 on the left, and not subtracting it on the right, keeps the unsigned size of an
    // empty list from wrapping round.
    for (std::size_t index = 0; index + 1 < read.items().size(); index += 2) {
      EXPECT_EQ(elements_but_ids(read[index + 1]["elements"]), elements_but_ids(read[index]["elements"]))
          << name << ", slide " << index / 2 + 1;
    }
    saved_packages.push_back({name, std::move(saved), std::move(source)});
  }
  EXPECT_EQ(package_faults(saved_packages), "");
}

}  // namespace
}  // namespace korvelin::test
