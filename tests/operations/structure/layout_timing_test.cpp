// The animations of a layout's own part, which show its placeholders, against a removal of those placeholders.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

#include "harness/deck_builder.h"
#include "harness/host.h"
#include "harness/samples.h"
#include "opc/package.h"
#include "support/text.h"

namespace korvelin::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// One click that makes the shape appear, with its build.
std::string appearance(int first_id, int shape_id) {
  return fmt::format(
      R"(<p:par><p:cTn id="{}" fill="hold"><p:stCondLst><p:cond delay="indefinite"/></p:stCondLst><p:childTnLst>)"
      R"(<p:par><p:cTn id="{}" fill="hold"><p:stCondLst><p:cond delay="0"/></p:stCondLst><p:childTnLst><p:par>)"
      R"(<p:cTn id="{}" presetID="1" presetClass="entr" presetSubtype="0" fill="hold" nodeType="clickEffect">)"
      R"(<p:stCondLst><p:cond delay="0"/></p:stCondLst><p:childTnLst><p:set><p:cBhvr><p:cTn id="{}" dur="1" )"
      R"(fill="hold"><p:stCondLst><p:cond delay="0"/></p:stCondLst></p:cTn><p:tgtEl><p:spTgt spid="{}"/>)"
      R"(</p:tgtEl><p:attrNameLst><p:attrName>style.visibility</p:attrName></p:attrNameLst></p:cBhvr><p:to>)"
      R"(<p:strVal val="visible"/></p:to></p:set></p:childTnLst></p:cTn></p:par></p:childTnLst></p:cTn></p:par>)"
      R"(</p:childTnLst></p:cTn></p:par>)",
      first_id, first_id + 1, first_id + 2, first_id + 3, shape_id);
}

// The layout's title (shape 2) and body (shape 3) appear one click after the other, by the layout's own timing.
std::string layout_timing() {
  return concat({R"(<p:timing><p:tnLst><p:par><p:cTn id="1" dur="indefinite" restart="never" nodeType="tmRoot">)",
                 R"(<p:childTnLst><p:seq concurrent="1" nextAc="seek"><p:cTn id="2" dur="indefinite" )",
                 R"(nodeType="mainSeq"><p:childTnLst>)", appearance(3, 2), appearance(7, 3),
                 R"(</p:childTnLst></p:cTn><p:prevCondLst><p:cond evt="onPrev" delay="0"><p:tgtEl><p:sldTgt/>)",
                 R"(</p:tgtEl></p:cond></p:prevCondLst><p:nextCondLst><p:cond evt="onNext" delay="0"><p:tgtEl>)",
                 R"(<p:sldTgt/></p:tgtEl></p:cond></p:nextCondLst></p:seq></p:childTnLst></p:cTn></p:par></p:tnLst>)",
                 R"(<p:bldLst><p:bldP spid="2" grpId="0"/><p:bldP spid="3" grpId="0"/></p:bldLst></p:timing>)"});
}

// Removing the body takes its effect and its build from the layout's timing, and leaves the title's; removing the title
// too leaves the timing nothing to play, so it goes. Either way the file needs no repair and opens again.
TEST(LayoutTiming, EffectsOfARemovedPlaceholderGoWithIt) {
  DeckBuilder deck;
  deck.replace(DeckBuilder::layout, "</p:cSld>", concat({"</p:cSld>", layout_timing()}));
  deck.add_slide("");
  const Bytes source = deck.bytes();
  struct Case {
    std::vector<std::string_view> removed;
    bool timing_stays;
  };
  for (const auto& [removed, timing_stays] : {Case{{"body"}, true}, Case{{"body", "title"}, false}}) {
    Host host = Host::with_package(source);
    for (const std::string_view kind : removed) {
      host.ok("placeholder_remove", json::Object{{"layoutId", "slideLayout1"}, {"kind", kind}});
    }
    const Bytes saved = host.save();
    EXPECT_EQ(package_faults(saved, source), "") << removed.size();
    const std::string layout(opc::Package::open(saved).value().get(DeckBuilder::layout).value().view());
    EXPECT_THAT(layout, Not(HasSubstr(R"(spid="3")"))) << removed.size();
    if (timing_stays) {
      EXPECT_THAT(layout, HasSubstr(R"(<p:spTgt spid="2"/>)"));
      EXPECT_THAT(layout, HasSubstr(R"(<p:bldLst><p:bldP spid="2" grpId="0"/></p:bldLst>)"));
    } else {
      EXPECT_THAT(layout, Not(HasSubstr("p:timing")));
    }
    Host reopened = Host::with_package(saved);
    EXPECT_EQ(reopened.deck()["layouts"][0]["placeholders"], host.deck()["layouts"][0]["placeholders"])
        << removed.size();
  }
}

}  // namespace
}  // namespace korvelin::test
