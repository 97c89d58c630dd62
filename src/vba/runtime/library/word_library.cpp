// The common names of the word processor's library.
#include "vba/runtime/library/type_library.h"

namespace korvelin::vba {

// Supplies the Word names as plain data, which index_listing cuts into words at blanks and line
// breaks. A constant must therefore be written without blanks around its "=", while the wrapping
// and indentation are free. A word ending in ":" becomes an enumeration type of its own; the
// constants after it are not tied to it, and all go into one table, so their names must differ
// across the whole library even where values repeat, as with wdGoToFirst and wdGoToAbsolute. No
// value has "%", so each is a Long, and no name has "*", so each needs a reference to the library.
const LibraryListing word_listing = {
    .name = "Word",
    .objects = R"(
      Application Bookmark Bookmarks Border Borders Cell Cells Characters Column Columns Comment Comments
        ContentControl ContentControls Document Documents Field Fields Find Font Footnote Footnotes FormField
        FormFields HeaderFooter Hyperlink Hyperlinks InlineShape InlineShapes ListFormat PageSetup Paragraph
        ParagraphFormat Paragraphs Range Replacement Revision Revisions Row Rows Section Sections Selection Sentences
        Shading Shape ShapeRange Shapes Style Styles Table Tables Template Variable Variables View Window Windows
        Words
    )",
    .aliases = "",
    .constants = R"(
      WdAlertLevel: wdAlertsNone=0 wdAlertsAll=-1 wdAlertsMessageBox=-2
      WdBorderType: wdBorderTop=-1 wdBorderLeft=-2 wdBorderBottom=-3 wdBorderRight=-4 wdBorderHorizontal=-5
        wdBorderVertical=-6
      WdBreakType: wdSectionBreakNextPage=2 wdSectionBreakContinuous=3 wdSectionBreakEvenPage=4
        wdSectionBreakOddPage=5 wdLineBreak=6 wdPageBreak=7 wdColumnBreak=8
      WdBuiltinStyle: wdStyleNormal=-1 wdStyleHeading1=-2 wdStyleHeading2=-3 wdStyleHeading3=-4 wdStyleHeading4=-5
        wdStyleTitle=-63
      WdCollapseDirection: wdCollapseEnd=0 wdCollapseStart=1
      WdColor: wdColorAutomatic=-16777216 wdColorBlack=0 wdColorBlue=16711680 wdColorBrightGreen=65280
        wdColorGreen=32768 wdColorRed=255 wdColorWhite=16777215 wdColorYellow=65535
      WdColorIndex: wdAuto=0 wdBlack=1 wdBlue=2 wdTurquoise=3 wdBrightGreen=4 wdPink=5 wdRed=6 wdYellow=7 wdWhite=8
        wdDarkBlue=9 wdTeal=10 wdGreen=11 wdViolet=12 wdDarkRed=13 wdDarkYellow=14 wdGray50=15 wdGray25=16
        wdNoHighlight=0
      WdConstants: wdUndefined=9999999 wdToggle=9999998 wdForward=1073741823 wdBackward=-1073741823
      WdExportFormat: wdExportFormatPDF=17 wdExportFormatXPS=18
      WdFindWrap: wdFindStop=0 wdFindContinue=1 wdFindAsk=2
      WdGoToDirection: wdGoToFirst=1 wdGoToNext=2 wdGoToPrevious=3 wdGoToAbsolute=1 wdGoToRelative=2 wdGoToLast=-1
      WdGoToItem: wdGoToBookmark=-1 wdGoToSection=0 wdGoToPage=1 wdGoToTable=2 wdGoToLine=3
      WdHeaderFooterIndex: wdHeaderFooterPrimary=1 wdHeaderFooterFirstPage=2 wdHeaderFooterEvenPages=3
      WdInformation: wdActiveEndPageNumber=3 wdNumberOfPagesInDocument=4 wdWithInTable=12
      WdLineSpacing: wdLineSpaceSingle=0 wdLineSpace1pt5=1 wdLineSpaceDouble=2 wdLineSpaceAtLeast=3
        wdLineSpaceExactly=4 wdLineSpaceMultiple=5
      WdLineStyle: wdLineStyleNone=0 wdLineStyleSingle=1 wdLineStyleDot=2
      WdMovementType: wdMove=0 wdExtend=1
      WdOrientation: wdOrientPortrait=0 wdOrientLandscape=1
      WdParagraphAlignment: wdAlignParagraphLeft=0 wdAlignParagraphCenter=1 wdAlignParagraphRight=2
        wdAlignParagraphJustify=3 wdAlignParagraphDistribute=4
      WdReplace: wdReplaceNone=0 wdReplaceOne=1 wdReplaceAll=2
      WdSaveFormat: wdFormatDocument=0 wdFormatTemplate=1 wdFormatText=2 wdFormatRTF=6 wdFormatHTML=8
        wdFormatFilteredHTML=10 wdFormatXMLDocument=12 wdFormatXMLDocumentMacroEnabled=13 wdFormatDocumentDefault=16
        wdFormatPDF=17 wdFormatXPS=18
      WdSaveOptions: wdPromptToSaveChanges=-2 wdSaveChanges=-1 wdDoNotSaveChanges=0
      WdStatistic: wdStatisticWords=0 wdStatisticLines=1 wdStatisticPages=2 wdStatisticCharacters=3
        wdStatisticParagraphs=4 wdStatisticCharactersWithSpaces=5
      WdUnderline: wdUnderlineNone=0 wdUnderlineSingle=1 wdUnderlineWords=2 wdUnderlineDouble=3 wdUnderlineDotted=4
      WdUnits: wdCharacter=1 wdWord=2 wdSentence=3 wdParagraph=4 wdLine=5 wdStory=6 wdScreen=7 wdSection=8 wdColumn=9
        wdRow=10 wdWindow=11 wdCell=12 wdCharacterFormatting=13 wdParagraphFormatting=14 wdTable=15 wdItem=16
      WdWindowState: wdWindowStateNormal=0 wdWindowStateMaximize=1 wdWindowStateMinimize=2
    )",
};

}  // namespace korvelin::vba
