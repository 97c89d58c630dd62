// What the markup of a slide's layout and master says about placeholders beyond what the model holds of them.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "model/inheritance.h"
#include "pptx/vocabulary/placeholder_types.h"
#include "pptx/write/save_context.h"

namespace korvelin::pptx {

// The layouts and masters of the output, each parsed when a slide first needs it and kept for the other slides that
// follow it. The slides' writers change none of them.
class LayoutDocuments {
 public:
  explicit LayoutDocuments(const opc::Package& output) : output_(output) {}

  WriteResult<xml::Node> root_of(const std::string& part);

 private:
  const opc::Package& output_;
  std::map<std::string, xml::Document, std::less<>> parsed_;
};

// What it asks of the layout's part and the master's, it asks of `documents`.
class LayoutMarkup {
 public:
  LayoutMarkup(const SaveContext& context, LayoutDocuments& documents, std::string_view layout_id);

  // The `p:ph` of a new placeholder. It takes the layout's own type and index, since the model folds several types
  // into one kind.
  WriteResult<xml::Element> placeholder_mark(PlaceholderSlot slot);

  // Under another layout, the model takes what a placeholder inherits from the layout's placeholder of its kind. Where
  // the layout has none of the kind but gives the mark's index to one of another kind, the mark is written anew without
  // the index, and read here as it will be written. A slide that keeps its layout keeps such an index where the layout
  // gave it to a placeholder of that same type when the slide was read, since what it inherits from there is unchanged.
  void follow_kinds(bool keeps_layout) {
    follows_kinds_ = true;
    keeps_layout_ = keeps_layout;
  }

  // Whether the mark is one of those.
  WriteResult<bool> drops_index(xml::Node mark);

  // What the body of the shape with that `p:ph` shows where it states nothing.
  WriteResult<BodyProperties> inherited_body(xml::Node mark);
  // The same for a new placeholder with that mark.
  WriteResult<BodyProperties> inherited_body(const xml::Element& mark);

  // The alignment that the text of the shape with that `p:ph` shows where its body states none: that of the layout's
  // placeholder behind the mark, which may be one of another kind, else of the master's of its kind, else of the
  // master's text style for its type. Nothing where the file has no such chain.
  WriteResult<std::optional<ParagraphAlign>> inherited_align(xml::Node mark);
  // The same for a new placeholder with that mark.
  WriteResult<std::optional<ParagraphAlign>> inherited_align(const xml::Element& mark);

  // Whether the file cannot tell which of several placeholders of the layout or the master the mark names, so that the
  // shape with it inherits nothing from either, nor from the master's text styles.
  WriteResult<bool> finds_no_slot(xml::Node mark);
  // The same for a new placeholder with that mark.
  WriteResult<bool> finds_no_slot(const xml::Element& mark);

 private:
  // Nothing without a part.
  WriteResult<xml::Node> root_of(const std::optional<std::string>& part);

  // The index by which the file finds what is behind the mark.
  WriteResult<std::optional<std::uint32_t>> index_behind(xml::Node mark);

  // What a placeholder of the type and index inherits from: the layout's mark and the master's, or that the file cannot
  // tell. None for a type of no kind that the model holds, or without a layout part.
  struct MarksBehind {
    std::array<xml::Node, 2> marks;
    bool ambiguous = false;
  };
  WriteResult<std::optional<MarksBehind>> marks_behind(PlaceholderType type, std::optional<std::uint32_t> idx);

  WriteResult<BodyProperties> inherited_body(PlaceholderType type, std::optional<std::uint32_t> idx);
  WriteResult<std::optional<ParagraphAlign>> inherited_align(PlaceholderType type, std::optional<std::uint32_t> idx);
  WriteResult<bool> finds_no_slot(PlaceholderType type, std::optional<std::uint32_t> idx);

  // Whether the layout's part, as the slide was read under it, gives the index to a placeholder of the type that the
  // output's `holder` has.
  WriteResult<bool> held_before(std::uint32_t idx, xml::Node holder);

  LayoutDocuments& documents_;
  const opc::Package& source_;
  std::optional<std::string> layout_part_;
  std::optional<std::string> master_part_;
  std::optional<xml::Document> source_layout_;
  bool follows_kinds_ = false;
  bool keeps_layout_ = false;
};

}  // namespace korvelin::pptx
