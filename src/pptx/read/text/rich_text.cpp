/*
 * Builds the model's rich text from a text body: first the plain text, then the runs and the
 * paragraph formats that are fitted to it. The run reader walks the paragraphs in document order
 * and moves through the run summary in step, so that run properties parsed earlier are used again.
 * Memory is reserved from the part's context before the larger pieces are stored, and a refusal
 * leaves the piece out instead of failing. Separately, what the paragraphs' runs inherit is
 * recorded in the read state under the element's id.
 */
#include "pptx/read/text/rich_text.h"

#include <algorithm>

#include "model/text/paragraph_list.h"
#include "model/text/run_list.h"
#include "pptx/read/footprint.h"
#include "pptx/read/read_state.h"
#include "pptx/read/text/paragraph_properties.h"
#include "xml/names.h"

namespace korvelin::pptx {
namespace {

class RunReader {
 public:
  // The two empty members are filled by read() for each paragraph, before its children are read.
  RunReader(const PartContext& context, const RunSummary& summary, const TextInheritance& inheritance)
      : context_{context, inheritance.style, {}, {}, inheritance.own},
        levels_(inheritance.levels),
        unread_(summary.runs()) {}

  std::vector<TextRun> read(xml::Node text_body, std::string_view text) {
    xml::Node previous;
    for (const xml::Node paragraph : text_body.children(a::p)) {
      // The break between two paragraphs belongs to the earlier one, so it is added while context_
      // still holds that paragraph's base and level colour. Adding it after the next two lines
      // would format it with those of the following paragraph.
      if (previous) add_break(previous.child(a::endParaRPr));
      context_.base = ParagraphBase(levels_, paragraph);
      context_.level_color = level_color(levels_, paragraph);
      for (const xml::Node child : paragraph.children()) read_child(child);
      previous = paragraph;
    }
    // An empty text keeps the format that typing into it would get.
    if (const xml::Node end_mark = previous.child(a::endParaRPr); end_mark && text.empty())
      add(format_of(end_mark), "");
    return normalize_runs(text, std::move(runs_));
  }

 private:
  void read_child(xml::Node child) {
    const std::string_view name = child.local_name();
    if (name == "br") return add_break(child.child(a::rPr));
    const std::string_view text = name == "r" || name == "fld" ? child.child(a::t).text() : "";
    // Children other than runs and fields, such as a:pPr, end here as they have no text. An empty
    // a:r does too; its summary entry stays in unread_ until a later run skips it.
    if (text.empty()) return;
    // Only an a:r may be looked up in the summary. Searching there for a field would run past the
    // end of the span.
    RunFormat format = child.is(a::r) ? format_of_run(child) : format_of(child.child(a::rPr));
    // A field without a type gets an empty name, not an empty optional, so add_break still sees it
    // as a field.
    if (name == "fld") format.field = child.string("type").value_or("");
    add(std::move(format), text);
  }

  RunFormat format_of(xml::Node properties) const {
    return read_run_format(context_, properties, drawingml::read_run_properties(properties));
  }

  // The summary has every a:r of the body in document order, so this one lies ahead.
  RunFormat format_of_run(xml::Node run) {
    while (unread_.front().element != run) unread_ = unread_.subspan(1);
    // The entry is not consumed here; the search for the next run steps over it.
    return read_run_format(context_, unread_.front().properties, unread_.front().stated);
  }

  // A break looks as the end mark of its paragraph or the properties of its a:br say, and without them like the run
  // before it. It is never a field, though.
  void add_break(xml::Node properties) {
    if (properties) return add(format_of(properties), "\n");
    if (runs_.empty()) return add({}, "\n");
    // The newline takes over the format of the run before it, so no new run is needed.
    if (!runs_.back().field) return runs_.back().text.push_back('\n');
    RunFormat format = runs_.back().format();
    format.field.reset();
    add(std::move(format), "\n");
  }

  // Neighbours of equal format become one run. Only a new run's format is reserved, as
  // read_rich_text has already reserved the text.
  void add(RunFormat&& format, std::string_view text) {
    if (!runs_.empty() && same_run_format(runs_.back(), format)) {
      runs_.back().text += text;
    } else if (context_.part.reserve(footprint(format))) {
      runs_.push_back({std::move(format), std::string(text)});
    }
  }

  RunContext context_;
  LevelSources levels_;
  // Shrinks from the front only, so a run that has been passed can't be found again.
  std::span<const RunSummary::Run> unread_;
  std::vector<TextRun> runs_;
};

// The model has a paragraph for each line, so a line break repeats the format.
std::vector<ParagraphFormat> read_paragraph_formats(const PartContext& context, xml::Node text_body,
                                                    std::string_view text) {
  if (!text_body.find(a::pPr) || !context.reserve(paragraph_count(text) * sizeof(ParagraphFormat))) return {};
  std::vector<ParagraphFormat> formats;
  for (const xml::Node paragraph : text_body.children(a::p)) {
    const xml::Node properties = paragraph.child(a::pPr);
    ParagraphFormat format = read_paragraph_properties(properties);
    format.align = read_paragraph_align(properties);
    const std::size_t breaks = paragraph.children(a::br).count();
    // The copies are charged by the size of the a:pPr markup, since a long one may be repeated for
    // many breaks. A refusal gives up the formats of the whole text.
    if (!context.reserve(breaks * properties.source().size())) return {};
    // A paragraph with two a:br spans three lines: two copies go in here and the original follows.
    // The copies must come first, as the original is moved from.
    formats.insert(formats.end(), breaks, format);
    formats.push_back(std::move(format));
  }
  return normalize_paragraphs(text, std::move(formats));
}

}  // namespace

RichText read_rich_text(const PartContext& context, const RunSummary& runs, const TextInheritance& inheritance) {
  RichText rich;
  rich.text = drawingml::text_body_plain_text(runs.text_body());
  // A refusal here returns without the text as well, so runs and paragraphs never refer to text
  // that was not kept.
  if (!context.reserve(rich.text.size())) return {};
  rich.runs = RunReader(context, runs, inheritance).read(runs.text_body(), rich.text);
  rich.paragraphs = read_paragraph_formats(context, runs.text_body(), rich.text);
  return rich;
}

void record_paragraph_runs(const PartContext& context, xml::Node text_body, const LevelSources& levels,
                           std::string_view element_id) {
  const auto paragraphs = text_body.children(a::p);
  const auto inherits = [&](xml::Node paragraph) { return ParagraphBase(levels, paragraph) != ParagraphBase{}; };
  // Nothing is recorded when no paragraph inherits anything.
  if (std::ranges::none_of(paragraphs, inherits) || !context.reserve(paragraphs.count() * sizeof(RunFormat))) return;
  std::vector<RunFormat> formats;
  // Each a:p gets one entry, even one that inherits nothing, so that positions match the
  // paragraphs. Unlike in read_paragraph_formats, line breaks add none.
  for (const xml::Node paragraph : paragraphs) formats.push_back(ParagraphBase(levels, paragraph).to_format());
  context.state->result.inherited.paragraph_runs.insert_or_assign(std::string(element_id), std::move(formats));
}

}  // namespace korvelin::pptx
