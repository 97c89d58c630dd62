#include "pptx/write/markup/paragraphs.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "drawingml/paint_markup.h"
#include "model/text/paragraph_list.h"
#include "pptx/vocabulary/stable_guid.h"
#include "support/text.h"
#include "support/utf.h"

namespace korvelin::pptx {
namespace {

using xml::element;

xml::Element run_markup(xml::Element properties, std::string_view text) {
  return element(a::r, std::move(properties), xml::text_element(a::t, text));
}

// Collects the content of line after line into paragraphs.
class ParagraphList {
 public:
  explicit ParagraphList(const ParagraphLayout& layout) : layout_(layout) { start_paragraph(); }

  void add(xml::Element content) {
    paragraph_.add(std::move(content));
    has_content_ = true;
  }

  bool is_paragraph_empty() const { return !has_content_; }
  bool breaks_next() const { return line_ + 1 < layout_.lines.size() && layout_.lines[line_ + 1].line_break; }
  bool ends_unmarked() const {
    return line_ + 1 < layout_.lines.size() && layout_.lines[line_ + 1].follows_unmarked_end;
  }

  // `properties` are those of the line break when one follows, else those that end the paragraph.
  void end_line(xml::Element properties) {
    if (breaks_next()) {
      xml::Element line_break = layout_.lines[++line_].line_break;
      return add(std::move(line_break.add(std::move(properties))));
    }
    end_paragraph(std::move(properties));
    ++line_;
    start_paragraph();
  }

  xml::Markup finish(xml::Element last_end) && {
    end_paragraph(std::move(last_end));
    return std::move(paragraphs_);
  }

 private:
  void start_paragraph() {
    paragraph_ =
        element(a::p, line_ < layout_.lines.size() ? layout_.lines[line_].paragraph_properties : xml::Element());
    has_content_ = false;
  }

  void end_paragraph(xml::Element end) {
    paragraphs_ += drawingml::with_end_tag(std::move(paragraph_.add(std::move(end))));
  }

  const ParagraphLayout& layout_;
  xml::Markup paragraphs_;
  xml::Element paragraph_;
  std::size_t line_ = 0;
  bool has_content_ = false;
};

class RunWriter {
 public:
  RunWriter(const RunPropertiesTemplate& base, const HyperlinkIds& links,
            std::span<const std::optional<CharacterFonts>> fonts, const std::vector<bool>& sized)
      : base_(base), links_(links), fonts_(fonts), sized_(sized) {
    if (!sized.empty()) (unsized_ = base).size.reset();
  }

  void write(const TextRun& run, ParagraphList& paragraphs) {
    bool follows_line_feed = false, continues_run = false;
    for (const std::string_view segment : split(run.text, '\n')) {
      if (std::exchange(follows_line_feed, true)) {
        if (paragraphs.breaks_next()) {
          paragraphs.end_line(properties(a::rPr, run));
        } else {
          // A paragraph without an end mark ends as the text before its end looks, which is this run. A field's is not.
          const bool is_unmarked = continues_run && !run.field && paragraphs.ends_unmarked();
          paragraphs.end_line(is_unmarked ? xml::Element() : end_properties(run));
        }
        ++position_;
        continues_run = true;
      }
      if (run.field && !segment.empty()) {
        paragraphs.add(field(run, segment));
      } else {
        write_pieces(run, segment, paragraphs);
      }
      continues_run = continues_run || !segment.empty();
    }
  }

  xml::Element end_properties(const TextRun& run) const {
    xml::Element end = properties(a::endParaRPr, run);
    return end ? end : element(a::endParaRPr);
  }

  // The gradient of a whole text is read from its first run. When that run has a fill of its own, an empty run ahead
  // of it states the gradient that the others show: these are the properties of the first of them, or nothing.
  const xml::Element& gradient_lead() const { return gradient_lead_; }
  // The properties of an empty run to write before the first.
  void lead_with(xml::Element properties) { lead_ = std::move(properties); }

 private:
  std::optional<CharacterFonts> current_fonts() const {
    return position_ < fonts_.size() ? fonts_[position_] : std::nullopt;
  }

  bool is_sized() const { return position_ >= sized_.size() || sized_[position_]; }

  xml::Element properties(xml::Name name, const TextRun& run) const {
    return run_properties_markup(name, run, is_sized() ? base_ : unsized_, links_, current_fonts());
  }

  // The id depends only on what the field shows and on its place, so that saving twice gives the same file.
  xml::Element field(const TextRun& run, std::string_view text) {
    const std::string id = stable_guid(fmt::format("field {} {} {}", *run.field, ++field_count_, text));
    xml::Element markup =
        element(a::fld, {{"id", id}, {"type", run.field}}, properties(a::rPr, run), xml::text_element(a::t, text));
    position_ += code_point_count(text);
    return markup;
  }

  void write_pieces(const TextRun& run, std::string_view text, ParagraphList& paragraphs) {
    while (!text.empty()) {
      xml::Element piece_properties = properties(a::rPr, run);
      const std::optional<CharacterFonts> fonts = current_fonts();
      const bool sized = is_sized();
      std::size_t end = 0;
      for (; end < text.size() && current_fonts() == fonts && (run.size || is_sized() == sized); ++position_) {
        next_code_point(text, end);
      }
      add_run(std::move(piece_properties), text.substr(0, end), paragraphs);
      text.remove_prefix(end);
    }
  }

  void add_run(xml::Element properties, std::string_view text, ParagraphList& paragraphs) {
    const bool shows_gradient = properties.child(a::gradFill) != nullptr;
    if (!std::exchange(has_run_, true)) {
      if (lead_) paragraphs.add(run_markup(std::move(lead_), ""));
      first_shows_gradient_ = shows_gradient;
    } else if (shows_gradient && !first_shows_gradient_ && !gradient_lead_) {
      gradient_lead_ = properties;
    }
    paragraphs.add(run_markup(std::move(properties), text));
  }

  const RunPropertiesTemplate& base_;
  const HyperlinkIds& links_;
  std::span<const std::optional<CharacterFonts>> fonts_;
  const std::vector<bool>& sized_;
  RunPropertiesTemplate unsized_;
  std::size_t position_ = 0;
  std::size_t field_count_ = 0;
  bool has_run_ = false;
  bool first_shows_gradient_ = false;
  xml::Element gradient_lead_;
  xml::Element lead_;
};

// For a text that has no source: every line is a paragraph.
ParagraphLayout new_paragraph_layout(const RichText& rich, const LineAlignments& alignments) {
  ParagraphLayout layout;
  for (const ParagraphFormat& format : paragraph_formats_for_text(rich.text, rich.paragraphs)) {
    layout.lines.push_back(
        {paragraph_properties_markup({}, {}, format, alignment_of_line(alignments, layout.lines.size()))});
  }
  return layout;
}

}  // namespace

xml::Markup paragraphs_markup(std::span<const TextRun> runs, const ParagraphLayout& layout,
                              const RunPropertiesTemplate& base, const HyperlinkIds& links,
                              std::span<const std::optional<CharacterFonts>> fonts, const std::vector<bool>& sized) {
  const auto write = [&](xml::Element lead) {
    ParagraphList paragraphs(layout);
    RunWriter writer(base, links, fonts, sized);
    writer.lead_with(std::move(lead));
    for (const TextRun& run : runs) writer.write(run, paragraphs);
    // An empty text keeps the format of its run in the end of its paragraph, for whatever is typed into it.
    const bool is_empty =
        !runs.empty() && std::ranges::all_of(runs, [](const TextRun& run) { return run.text.empty(); });
    return std::pair(std::move(paragraphs).finish(is_empty ? writer.end_properties(runs.front()) : layout.last_end),
                     writer.gradient_lead());
  };
  // Only once the runs are written is it known whether the first needs a lead.
  auto [markup, lead] = write({});
  return lead ? write(std::move(lead)).first : std::move(markup);
}

xml::Markup plain_paragraphs_markup(std::span<const PlainPiece> pieces, const ParagraphLayout& layout) {
  ParagraphList paragraphs(layout);
  // The line feed that ends a paragraph looks like the text before it, and that of an empty paragraph as its end mark
  // says: a run without text would be no run to a reader.
  const auto end_of_line = [&](const PlainPiece& piece) {
    if (paragraphs.breaks_next()) return piece.properties;
    if (!paragraphs.is_paragraph_empty() || !piece.properties) return xml::Element();
    xml::Element end = piece.properties;
    end.rename(a::endParaRPr);
    return end;
  };
  for (const PlainPiece& piece : pieces) {
    bool follows_line_feed = false;
    for (const std::string_view segment : split(piece.text, '\n')) {
      if (std::exchange(follows_line_feed, true)) paragraphs.end_line(end_of_line(piece));
      if (!segment.empty()) paragraphs.add(run_markup(piece.properties, segment));
    }
  }
  if (!pieces.empty() && pieces.back().properties && paragraphs.is_paragraph_empty()) {
    paragraphs.add(run_markup(pieces.back().properties, ""));
  }
  return std::move(paragraphs).finish(layout.last_end);
}

xml::Markup text_paragraphs_markup(std::string_view text) {
  return plain_paragraphs_markup(std::array{PlainPiece{text, {}}}, {});
}

xml::Element text_body_markup(xml::Name name, xml::Element body_properties, xml::Markup paragraphs) {
  return element(name, std::move(body_properties), element(a::lstStyle), std::move(paragraphs));
}

xml::Markup new_paragraphs_markup(const RichText& rich, const LineAlignments& alignments, const HyperlinkIds& links,
                                  const RunPropertiesTemplate& base) {
  const ParagraphLayout layout = new_paragraph_layout(rich, alignments);
  if (!rich.runs.empty()) return paragraphs_markup(rich.runs, layout, base, links);
  return plain_paragraphs_markup(std::array{PlainPiece{rich.text, run_properties_markup(a::rPr, {}, base)}}, layout);
}

}  // namespace korvelin::pptx
