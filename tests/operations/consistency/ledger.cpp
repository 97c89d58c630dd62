#include "operations/consistency/ledger.h"

#include <fnmatch.h>

#include <algorithm>
#include <array>
#include <string>

namespace korvelin::test {
namespace {

// The first entry that matches takes a difference, so the narrow ones stand first. Each names the number of its fault,
// the deck, the request and the place, as in {2, "*", "theme_apply", "slides/text.runs.color"}; a request followed by a
// later one is named as "text_splice then theme_apply".
constexpr std::array<KnownDifference, 147> ledger{{
    // fonts_replace reaches the shapes of some masters in the file only.
    {70, "library-samples/032.pptx", "fonts_replace", "masters/text.runs.font"},
    {70, "library-samples/032.pptx", "fonts_replace then theme_apply", "masters/text.runs.font"},
    {70, "library-samples/032.pptx", "fonts_replace then theme_colors", "masters/text.runs.font"},
    {70, "library-samples/032.pptx", "fonts_replace then theme_fonts", "masters/text.runs.font"},
    {70, "library-samples/033.pptx", "fonts_replace", "masters/text.runs.font"},
    {70, "library-samples/033.pptx", "fonts_replace then theme_apply", "masters/text.runs.font"},
    {70, "library-samples/033.pptx", "fonts_replace then theme_colors", "masters/text.runs.font"},
    {70, "library-samples/033.pptx", "fonts_replace then theme_fonts", "masters/text.runs.font"},
    // Text typed into a picture placeholder takes another colour from the file.
    {70, "theme orange-experience", "text_splice", "slides/text.runs.color"},
    {70, "theme orange-experience", "text_splice then theme_apply", "slides/text.runs.color"},
    {70, "theme orange-experience", "text_splice then theme_colors", "slides/text.runs.color"},
    {70, "theme orange-experience", "text_splice then theme_fonts", "slides/text.runs.color"},
    // After a slide's reset the session keeps the colour that its placeholder inherits, the file reads black.
    {70, "field-samples/customGeo.pptx", "slide_reset", "slides/text.runs.color"},
    {70, "field-samples/customGeo.pptx", "slide_reset then theme_fonts", "slides/text.runs.color"},
    {70, "library-samples/010.pptx", "slide_reset", "slides/text.runs.color"},
    {70, "library-samples/010.pptx", "slide_reset then theme_fonts", "slides/text.runs.color"},
    // A pasted shape with a pattern fill keeps a plain fill beside it in the session; the file holds the pattern alone.
    {70, "library-samples/014.pptx", "element_paste", "slides/shape.fill"},
    {70, "library-samples/014.pptx", "element_paste then theme_apply", "slides/shape.fill"},
    {70, "library-samples/014.pptx", "element_paste then theme_colors", "slides/shape.fill"},
    {70, "library-samples/014.pptx", "element_paste then theme_fonts", "slides/shape.fill"},
    {70, "library-samples/032.pptx", "element_paste", "slides/shape.fill"},
    {70, "library-samples/032.pptx", "element_paste then theme_apply", "slides/shape.fill"},
    {70, "library-samples/032.pptx", "element_paste then theme_colors", "slides/shape.fill"},
    {70, "library-samples/032.pptx", "element_paste then theme_fonts", "slides/shape.fill"},
    // A font that the theme gives is written as its name (a new box names its typeface; a run guesses its slot from the
    // family), so the next theme reaches it in the session only.
    {69, "*", "* then theme_apply", "slides/text.runs.font"},
    {69, "*", "* then theme_fonts", "slides/text.runs.font"},
    // A colour that follows the theme is written plain (the footers), or the session loses that a text had the plain
    // text colour, so the next change of colours moves one side only.
    {69, "*", "theme_apply then theme_fonts", "slides/text.runs.color"},
    {69, "*", "* then theme_apply", "slides/text.runs.color"},
    {69, "*", "* then theme_colors", "slides/text.runs.color"},
    // A new theme gives masters and layouts back the looks of their catalog theme (text styles, alignment, colour
    // mapping, background) in the session only; the saved file no longer says where they came from.
    {69, "field-samples/2411-Performance_Up.pptx", "theme_apply then theme_apply", "masters.textStyles.body.font"},
    {69, "field-samples/45541_Header.pptx", "theme_apply then theme_apply", "masters.textStyles.body.bold"},
    {69, "field-samples/45541_Header.pptx", "theme_apply then theme_apply", "slides/text.runs.bold"},
    {69, "field-samples/45545_Comment.pptx", "theme_apply then theme_apply", "masters.textStyles.body.bold"},
    {69, "field-samples/45545_Comment.pptx", "theme_apply then theme_apply", "slides/text.runs.bold"},
    {69, "field-samples/49386-null_dates.pptx", "theme_apply then theme_apply", "masters.textStyles.other.marginLeft"},
    {69, "field-samples/49386-null_dates.pptx", "theme_apply then theme_apply", "masters.textStyles.other.size"},
    {69, "field-samples/60810.pptx", "theme_apply then theme_apply", "masters.textStyles.title.bold"},
    {69, "field-samples/60810.pptx", "theme_apply then theme_apply", "masters.textStyles.title.caps"},
    {69, "field-samples/60810.pptx", "theme_apply then theme_apply", "slides/text.runs.bold"},
    {69, "field-samples/60810.pptx", "theme_apply then theme_apply", "slides/text.runs.cap"},
    {69, "field-samples/SampleShow.pptx", "theme_apply then theme_apply", "layouts.background"},
    {69, "library-samples/004 chart.pptx", "theme_apply then theme_apply",
     "masters.textStyles.body.spaceBefore.points"},
    {69, "library-samples/004 chart.pptx", "theme_apply then theme_apply", "masters.textStyles.title.indent"},
    {69, "library-samples/004 chart.pptx", "theme_apply then theme_apply", "masters.textStyles.title.marginLeft"},
    {69, "library-samples/010.pptx", "theme_apply then theme_apply", "masters.textStyles.body.bold"},
    {69, "library-samples/010.pptx", "theme_apply then theme_apply", "masters.textStyles.body.bullet"},
    {69, "library-samples/010.pptx", "theme_apply then theme_apply", "masters.textStyles.body.bullet.kind"},
    {69, "library-samples/010.pptx", "theme_apply then theme_apply", "masters.textStyles.body.bullet.scheme"},
    {69, "library-samples/010.pptx", "theme_apply then theme_apply", "masters.textStyles.body.spaceBefore.points"},
    {69, "library-samples/011_dt.pptx", "theme_apply then theme_apply", "masters.textStyles.body.bold"},
    {69, "library-samples/011_dt.pptx", "theme_apply then theme_apply", "masters.textStyles.body.bullet"},
    {69, "library-samples/011_dt.pptx", "theme_apply then theme_apply", "masters.textStyles.body.bullet.kind"},
    {69, "library-samples/011_dt.pptx", "theme_apply then theme_apply", "masters.textStyles.body.bullet.scheme"},
    {69, "library-samples/011_dt.pptx", "theme_apply then theme_apply", "masters.textStyles.body.spaceBefore.points"},
    {69, "library-samples/012_title-placeholder.pptx", "theme_apply then theme_apply", "masters.textStyles.body.bold"},
    {69, "library-samples/012_title-placeholder.pptx", "theme_apply then theme_apply",
     "masters.textStyles.body.bullet.kind"},
    {69, "library-samples/012_title-placeholder.pptx", "theme_apply then theme_apply",
     "masters.textStyles.body.bullet.scheme"},
    {69, "library-samples/012_title-placeholder.pptx", "theme_apply then theme_apply",
     "masters.textStyles.body.spaceBefore.points"},
    {69, "library-samples/012_title-placeholder.pptx", "theme_apply then theme_apply",
     "masters.textStyles.other.marginLeft"},
    {69, "library-samples/012_title-placeholder.pptx", "theme_apply then theme_apply", "masters.textStyles.other.size"},
    {69, "library-samples/012_title-placeholder.pptx", "theme_apply then theme_apply", "masters.textStyles.title.bold"},
    {69, "library-samples/012_title-placeholder.pptx", "theme_apply then theme_apply",
     "masters.textStyles.title.italic"},
    {69, "library-samples/012_title-placeholder.pptx", "theme_apply then theme_apply", "slides/text.runs.bold"},
    {69, "library-samples/012_title-placeholder.pptx", "theme_apply then theme_apply", "slides/text.runs.italic"},
    {69, "library-samples/074 google slides.pptx", "theme_apply then theme_apply", "masters.textStyles.body.bullet"},
    {69, "library-samples/074 google slides.pptx", "theme_apply then theme_apply",
     "masters.textStyles.body.spaceBefore.points"},
    {69, "library-samples/074 google slides.pptx", "theme_apply then theme_apply",
     "masters.textStyles.other.bulletColor"},
    {69, "library-samples/074 google slides.pptx", "theme_apply then theme_apply",
     "masters.textStyles.other.lineSpacing"},
    {69, "library-samples/074 google slides.pptx", "theme_apply then theme_apply",
     "masters.textStyles.other.marginLeft"},
    {69, "library-samples/074 google slides.pptx", "theme_apply then theme_apply", "masters.textStyles.other.size"},
    {69, "library-samples/074 google slides.pptx", "theme_apply then theme_apply",
     "masters.textStyles.other.spaceAfter"},
    {69, "library-samples/074 google slides.pptx", "theme_apply then theme_apply",
     "masters.textStyles.other.spaceBefore"},
    {69, "library-samples/088 issue-587-target.pptx", "theme_apply then theme_apply", "layouts.background"},
    {69, "strict/sldsz-Slide_Size-type-b4iso.pptx", "theme_apply then theme_apply", "layouts.background"},
    {69, "strict/webPr-WebProperties-ImageTargetResolution-imgsz-1024x786.pptx", "placeholder_update then theme_apply",
     "slides/text.runs.size"},
    {69, "*", "theme_apply then theme_apply", "masters.textStyles.body.bullet.char"},
    {69, "*", "theme_apply then theme_apply", "masters.textStyles.body.bullet.font"},
    {69, "*", "theme_apply then theme_apply", "masters.textStyles.body.bulletColor"},
    {69, "*", "theme_apply then theme_apply", "masters.textStyles.body.bulletSize"},
    {69, "*", "theme_apply then theme_apply", "masters.textStyles.body.indent"},
    {69, "*", "theme_apply then theme_apply", "masters.textStyles.body.lineSpacing"},
    {69, "*", "theme_apply then theme_apply", "masters.textStyles.body.marginLeft"},
    {69, "*", "theme_apply then theme_apply", "masters.textStyles.body.spaceAfter"},
    {69, "*", "theme_apply then theme_apply", "masters.textStyles.body.spaceBefore"},
    {69, "*", "theme_apply then theme_apply", "masters.textStyles.title"},
    {69, "*", "theme_apply then theme_apply", "masters.textStyles.title.align"},
    {69, "*", "theme_apply then theme_apply", "masters.textStyles.title.lineSpacing"},
    {69, "*", "theme_apply then theme_apply", "masters.textStyles.title.spaceBefore"},
    {69, "*", "* then theme_apply", "layouts.colorMap"},
    {69, "*", "* then theme_apply", "masters.placeholders.align"},
    {69, "*", "* then theme_apply", "masters.textStyles.body.size"},
    {69, "*", "* then theme_apply", "masters.textStyles.title.size"},
    {69, "*", "* then theme_apply", "slides.colorMap"},
    // An outline from the theme's style list is written with its width and colour as its own once its alpha or gradient
    // changes.
    {69, "field-samples/60810.pptx", "theme_apply then theme_apply", "slides/shape.line.width"},
    {69, "field-samples/themes.pptx", "element_update then theme_apply", "slides/shape.line.width"},
    {69, "library-samples/autoshape-case011_save-as-png.pptx", "theme_apply then theme_apply",
     "slides/shape.line.width"},
    {69, "library-samples/autoshape-case018_rotation.pptx", "element_update then theme_apply",
     "slides/shape.line.width"},
    {69, "library-samples/autoshape-grouping.pptx", "element_update then theme_apply", "slides/shape.line.width"},
    {69, "strict/anchorModified.pptx", "element_update then theme_apply", "slides/shape.line.width"},
    {69, "*", "shape_gradient_line then theme_apply", "slides/shape.line.width"},
    {69, "*", "shape_line_alpha then theme_apply", "slides/shape.line.color"},
    {69, "*", "shape_line_alpha then theme_apply", "slides/shape.line.width"},
    {69, "*", "shape_style then theme_apply", "slides/shape.line.width"},
    // A new theme repaints a fill from its style reference in the session and drops the fill's own transparency, which
    // the file keeps.
    {69, "feature-samples/act-props.pptm", "shape_fill_alpha then theme_apply", "slides/shape.fill"},
    {69, "feature-samples/act-props.pptm", "shape_fill_alpha then theme_apply", "slides/shape.gradient"},
    {69, "feature-samples/dml-fill.pptx", "shape_fill_alpha then theme_apply", "slides/shape.gradient.stops"},
    {69, "feature-samples/shp-common-props.pptx", "shape_fill_alpha then theme_apply", "slides/shape.fill"},
    {69, "feature-samples/shp-common-props.pptx", "shape_fill_alpha then theme_apply", "slides/shape.gradient"},
    {69, "feature-samples/shp-pos-and-size.pptx", "shape_fill_alpha then theme_apply", "slides/shape.fill"},
    {69, "feature-samples/shp-pos-and-size.pptx", "shape_fill_alpha then theme_apply", "slides/shape.gradient"},
    {69, "field-samples/customGeo.pptx", "master_preserve then theme_apply", "slides/text.gradient.angle"},
    {69, "field-samples/customGeo.pptx", "master_preserve then theme_apply", "slides/text.gradient.scaled"},
    {69, "field-samples/customGeo.pptx", "master_preserve then theme_apply", "slides/text.gradient.stops.color"},
    {69, "field-samples/customGeo.pptx", "master_preserve then theme_apply", "slides/text.gradient.stops.position"},
    {69, "field-samples/customGeo.pptx", "page_orientation_set then theme_apply", "slides/text.gradient.angle"},
    {69, "field-samples/customGeo.pptx", "page_orientation_set then theme_apply", "slides/text.gradient.scaled"},
    {69, "field-samples/customGeo.pptx", "page_orientation_set then theme_apply", "slides/text.gradient.stops.color"},
    {69, "field-samples/customGeo.pptx", "page_orientation_set then theme_apply",
     "slides/text.gradient.stops.position"},
    {69, "field-samples/customGeo.pptx", "placeholder_update then theme_apply", "slides/text.gradient.angle"},
    {69, "field-samples/customGeo.pptx", "placeholder_update then theme_apply", "slides/text.gradient.scaled"},
    {69, "field-samples/customGeo.pptx", "placeholder_update then theme_apply", "slides/text.gradient.stops.color"},
    {69, "field-samples/customGeo.pptx", "placeholder_update then theme_apply", "slides/text.gradient.stops.position"},
    {69, "*", "shape_fill_alpha then theme_apply", "slides/shape.fillAlpha"},
    {69, "*", "shape_fill_alpha then theme_apply", "slides/shape.gradient.angle"},
    {69, "*", "shape_fill_alpha then theme_apply", "slides/shape.gradient.stops.color"},
    {69, "*", "shape_fill_alpha then theme_apply", "slides/shape.gradient.stops.position"},
    {69, "*", "shape_fill_alpha then theme_colors", "slides/shape.fillAlpha"},
    {69, "*", "shape_fill_alpha then theme_fonts", "slides/shape.fillAlpha"},
    // A new chart holds its text, axis and grid colours resolved, so they do not follow a new theme as the file's
    // scheme colours do.
    {69, "theme dark-gradient", "chart_insert then theme_apply", "slides/opaque.chart.axisColor"},
    {69, "theme dark-gradient", "chart_insert then theme_apply", "slides/opaque.chart.gridColor"},
    {69, "theme dark-gradient", "chart_insert then theme_apply", "slides/opaque.chart.text.catAx.color"},
    {69, "theme dark-gradient", "chart_insert then theme_apply", "slides/opaque.chart.text.legend.color"},
    {69, "theme dark-gradient", "chart_insert then theme_apply", "slides/opaque.chart.text.title.color"},
    {69, "theme dark-gradient", "chart_insert then theme_apply", "slides/opaque.chart.text.valAx.color"},
    {69, "theme film-burn", "chart_insert then theme_apply", "slides/opaque.chart.axisColor"},
    {69, "theme film-burn", "chart_insert then theme_apply", "slides/opaque.chart.gridColor"},
    {69, "theme film-burn", "chart_insert then theme_apply", "slides/opaque.chart.text.catAx.color"},
    {69, "theme film-burn", "chart_insert then theme_apply", "slides/opaque.chart.text.legend.color"},
    {69, "theme film-burn", "chart_insert then theme_apply", "slides/opaque.chart.text.title.color"},
    {69, "theme film-burn", "chart_insert then theme_apply", "slides/opaque.chart.text.valAx.color"},
    {69, "theme helena", "chart_insert then theme_apply", "slides/opaque.chart.axisColor"},
    {69, "theme helena", "chart_insert then theme_apply", "slides/opaque.chart.gridColor"},
    {69, "theme helena", "chart_insert then theme_apply", "slides/opaque.chart.text.catAx.color"},
    {69, "theme helena", "chart_insert then theme_apply", "slides/opaque.chart.text.legend.color"},
    {69, "theme helena", "chart_insert then theme_apply", "slides/opaque.chart.text.title.color"},
    {69, "theme helena", "chart_insert then theme_apply", "slides/opaque.chart.text.valAx.color"},
    // A background picture's duotone is held resolved, so it does not follow a new theme as the file's scheme colours
    // do.
    {69, "field-samples/themes.pptx", "slide_background_alpha then theme_apply", "slides.backgroundPicture.duotone"},
}};

}  // namespace

std::span<const KnownDifference> known_differences() { return ledger; }

const KnownDifference* known(std::string_view deck, std::string_view op, std::string_view where) {
  const auto matches = [](std::string_view pattern, std::string_view text) {
    return fnmatch(std::string(pattern).c_str(), std::string(text).c_str(), 0) == 0;
  };
  const auto found = std::ranges::find_if(ledger, [&](const KnownDifference& entry) {
    return matches(entry.deck, deck) && matches(entry.op, op) && matches(entry.where, where);
  });
  return found == ledger.end() ? nullptr : &*found;
}

}  // namespace korvelin::test
