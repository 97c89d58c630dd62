// The common names of the spreadsheet application's library, whose constants any program may use.
#include "vba/runtime/library/type_library.h"

namespace korvelin::vba {

// Describes the spreadsheet application's library as text and computes nothing. One string lists
// the object types by name, and another lists the constants in groups, each with an enum name and
// a colon followed by pairs of a name and its number. Line breaks and indentation inside the
// strings only keep the lists readable, so a long group runs on over several lines. The alias
// string is empty because no type here is written as another name for a scalar or a type. A
// constant reaches a program by its own name alone through lookup_named_constant, which never asks
// for the enum.
const LibraryListing excel_listing = {
    .name = "Excel",
    .objects = R"(
      AddIn AddIns Application Areas AutoFilter Axes Axis AxisTitle Border Borders Characters Chart ChartArea
        ChartGroup ChartObject ChartObjects Charts ChartTitle Comment Comments DataLabel DataLabels Filter Filters
        Font FormatCondition FormatConditions Gridlines Hyperlink Hyperlinks Interior Legend LegendEntry ListColumn
        ListColumns ListObject ListObjects ListRow ListRows Name Names OLEObject OLEObjects PageSetup Picture Pictures
        PivotCache PivotField PivotFields PivotItem PivotItems PivotTable PivotTables PlotArea Point Points QueryTable
        QueryTables Range Series SeriesCollection Shape ShapeRange Shapes Sheets Sort SortField SortFields Style
        Styles TextFrame TickLabels Trendline Validation Window Windows Workbook WorkbookConnection Workbooks
        Worksheet WorksheetFunction Worksheets
    )",
    .aliases = "",
    .constants = R"(
      Constants: xlAll=-4104 xlAutomatic=-4105 xlBoth=1 xlBottom=-4107 xlCenter=-4108 xlCenterAcrossSelection=7
        xlCircle=8 xlContext=-5002 xlCustom=-4114 xlDefault=-4143 xlDiamond=2 xlDistributed=-4117 xlFill=5
        xlFormats=-4122 xlGeneral=1 xlGray16=17 xlGray25=-4124 xlGray50=-4125 xlGray75=-4126 xlGray8=18 xlHigh=-4127
        xlInside=2 xlJustify=-4130 xlLastCell=11 xlLeft=-4131 xlLow=-4134 xlLTR=-5003 xlManual=-4135 xlNextToAxis=4
        xlNone=-4142 xlNotes=-4144 xlOff=-4146 xlOn=1 xlOutside=3 xlRight=-4152 xlRTL=-5004 xlSingle=2 xlSolid=1
        xlSquare=1 xlTop=-4160 xlTriangle=3 xlVisible=12
      XlAutoFillType: xlFillDefault=0 xlFillCopy=1 xlFillSeries=2 xlFillFormats=3 xlFillValues=4 xlFillDays=5
        xlFillWeekdays=6 xlFillMonths=7 xlFillYears=8
      XlAutoFilterOperator: xlAnd=1 xlOr=2 xlTop10Items=3 xlBottom10Items=4 xlTop10Percent=5 xlBottom10Percent=6
        xlFilterValues=7 xlFilterCellColor=8 xlFilterFontColor=9 xlFilterIcon=10 xlFilterDynamic=11
      XlAxisGroup: xlPrimary=1 xlSecondary=2
      XlAxisType: xlCategory=1 xlValue=2 xlSeriesAxis=3
      XlBordersIndex: xlDiagonalDown=5 xlDiagonalUp=6 xlEdgeLeft=7 xlEdgeTop=8 xlEdgeBottom=9 xlEdgeRight=10
        xlInsideVertical=11 xlInsideHorizontal=12
      XlBorderWeight: xlHairline=1 xlThin=2 xlMedium=-4138 xlThick=4
      XlCalculation: xlCalculationAutomatic=-4105 xlCalculationManual=-4135 xlCalculationSemiautomatic=2
      XlCellType: xlCellTypeAllFormatConditions=-4172 xlCellTypeAllValidation=-4174 xlCellTypeBlanks=4
        xlCellTypeComments=-4144 xlCellTypeConstants=2 xlCellTypeFormulas=-4123 xlCellTypeLastCell=11
        xlCellTypeSameFormatConditions=-4173 xlCellTypeSameValidation=-4175 xlCellTypeVisible=12
      XlChartLocation: xlLocationAsNewSheet=1 xlLocationAsObject=2 xlLocationAutomatic=3
      XlChartType: xlColumnClustered=51 xlColumnStacked=52 xlColumnStacked100=53 xl3DColumnClustered=54
        xl3DColumnStacked=55 xl3DColumnStacked100=56 xlBarClustered=57 xlBarStacked=58 xlBarStacked100=59
        xl3DBarClustered=60 xl3DBarStacked=61 xl3DBarStacked100=62 xlLineStacked=63 xlLineStacked100=64
        xlLineMarkers=65 xlLineMarkersStacked=66 xlLineMarkersStacked100=67 xlPieOfPie=68 xlPieExploded=69
        xl3DPieExploded=70 xlBarOfPie=71 xlXYScatterSmooth=72 xlXYScatterSmoothNoMarkers=73 xlXYScatterLines=74
        xlXYScatterLinesNoMarkers=75 xlAreaStacked=76 xlAreaStacked100=77 xl3DAreaStacked=78 xl3DAreaStacked100=79
        xlDoughnutExploded=80 xlRadarMarkers=81 xlRadarFilled=82 xlSurface=83 xlArea=1 xlLine=4 xlPie=5 xlBubble=15
        xl3DArea=-4098 xl3DColumn=-4100 xl3DLine=-4101 xl3DPie=-4102 xlDoughnut=-4120 xlRadar=-4151 xlXYScatter=-4169
      XlColorIndex: xlColorIndexAutomatic=-4105 xlColorIndexNone=-4142
      XlColumnDataType: xlGeneralFormat=1 xlTextFormat=2 xlMDYFormat=3 xlDMYFormat=4 xlYMDFormat=5 xlMYDFormat=6
        xlDYMFormat=7 xlYDMFormat=8 xlSkipColumn=9
      XlConsolidationFunction: xlAverage=-4106 xlCount=-4112 xlCountNums=-4113 xlMax=-4136 xlMin=-4139 xlProduct=-4149
        xlStDev=-4155 xlStDevP=-4156 xlSum=-4157 xlVar=-4164 xlVarP=-4165
      XlCopyPictureFormat: xlBitmap=2 xlPicture=-4147
      XlCreator: xlCreatorCode=1480803660
      XlCutCopyMode: xlCopy=1 xlCut=2
      XlCVError: xlErrNull=2000 xlErrDiv0=2007 xlErrValue=2015 xlErrRef=2023 xlErrName=2029 xlErrNum=2036 xlErrNA=2042
      XlDeleteShiftDirection: xlShiftToLeft=-4159 xlShiftUp=-4162
      XlDirection: xlDown=-4121 xlToLeft=-4159 xlToRight=-4161 xlUp=-4162
      XlDisplayBlanksAs: xlNotPlotted=1 xlZero=2 xlInterpolated=3
      XlDVAlertStyle: xlValidAlertStop=1 xlValidAlertWarning=2 xlValidAlertInformation=3
      XlDVType: xlValidateInputOnly=0 xlValidateWholeNumber=1 xlValidateDecimal=2 xlValidateList=3 xlValidateDate=4
        xlValidateTime=5 xlValidateTextLength=6 xlValidateCustom=7
      XlEnableCancelKey: xlDisabled=0 xlInterrupt=1 xlErrorHandler=2
      XlEnableSelection: xlNoRestrictions=0 xlUnlockedCells=1 xlNoSelection=-4142
      XlFileFormat: xlCSV=6 xlCSVUTF8=62 xlCurrentPlatformText=-4158 xlExcel12=50 xlExcel8=56 xlHtml=44
        xlOpenXMLAddIn=55 xlOpenXMLTemplate=54 xlOpenXMLTemplateMacroEnabled=53 xlOpenXMLWorkbook=51
        xlOpenXMLWorkbookMacroEnabled=52 xlTextWindows=20 xlUnicodeText=42 xlWorkbookDefault=51 xlWorkbookNormal=-4143
      XlFilterAction: xlFilterInPlace=1 xlFilterCopy=2
      XlFindLookIn: xlComments=-4144 xlFormulas=-4123 xlValues=-4163
      XlFixedFormatQuality: xlQualityStandard=0 xlQualityMinimum=1
      XlFixedFormatType: xlTypePDF=0 xlTypeXPS=1
      XlFormatConditionOperator: xlBetween=1 xlNotBetween=2 xlEqual=3 xlNotEqual=4 xlGreater=5 xlLess=6
        xlGreaterEqual=7 xlLessEqual=8
      XlFormatConditionType: xlCellValue=1 xlExpression=2 xlColorScale=3 xlDatabar=4 xlTop10=5
      XlHAlign: xlHAlignCenter=-4108 xlHAlignCenterAcrossSelection=7 xlHAlignDistributed=-4117 xlHAlignFill=5
        xlHAlignGeneral=1 xlHAlignJustify=-4130 xlHAlignLeft=-4131 xlHAlignRight=-4152
      XlInsertFormatOrigin: xlFormatFromLeftOrAbove=0 xlFormatFromRightOrBelow=1
      XlInsertShiftDirection: xlShiftDown=-4121 xlShiftToRight=-4161
      XlLegendPosition: xlLegendPositionBottom=-4107 xlLegendPositionCorner=2 xlLegendPositionLeft=-4131
        xlLegendPositionRight=-4152 xlLegendPositionTop=-4160
      XlLineStyle: xlContinuous=1 xlDash=-4115 xlDashDot=4 xlDashDotDot=5 xlDot=-4118 xlDouble=-4119
        xlLineStyleNone=-4142 xlSlantDashDot=13
      XlListObjectSourceType: xlSrcExternal=0 xlSrcRange=1 xlSrcXml=2 xlSrcQuery=3
      XlLookAt: xlWhole=1 xlPart=2
      XlMarkerStyle: xlMarkerStyleAutomatic=-4105 xlMarkerStyleCircle=8 xlMarkerStyleDash=-4115 xlMarkerStyleDiamond=2
        xlMarkerStyleDot=-4118 xlMarkerStyleNone=-4142 xlMarkerStylePlus=9 xlMarkerStyleSquare=1 xlMarkerStyleStar=5
        xlMarkerStyleTriangle=3 xlMarkerStyleX=-4168
      XlMousePointer: xlNorthwestArrow=1 xlWait=2 xlIBeam=3
      XlOrientation: xlDownward=-4170 xlHorizontal=-4128 xlUpward=-4171 xlVertical=-4166
      XlPageOrientation: xlPortrait=1 xlLandscape=2
      XlPaperSize: xlPaperLetter=1 xlPaperLegal=5 xlPaperA3=8 xlPaperA4=9 xlPaperA5=11
      XlPasteSpecialOperation: xlPasteSpecialOperationNone=-4142 xlPasteSpecialOperationAdd=2
        xlPasteSpecialOperationSubtract=3 xlPasteSpecialOperationMultiply=4 xlPasteSpecialOperationDivide=5
      XlPasteType: xlPasteAll=-4104 xlPasteAllExceptBorders=7 xlPasteAllUsingSourceTheme=13 xlPasteColumnWidths=8
        xlPasteComments=-4144 xlPasteFormats=-4122 xlPasteFormulas=-4123 xlPasteFormulasAndNumberFormats=11
        xlPasteValidation=6 xlPasteValues=-4163 xlPasteValuesAndNumberFormats=12
      XlPattern: xlPatternAutomatic=-4105 xlPatternNone=-4142 xlPatternSolid=1
      XlPictureAppearance: xlScreen=1 xlPrinter=2
      XlPivotFieldOrientation: xlHidden=0 xlRowField=1 xlColumnField=2 xlPageField=3 xlDataField=4
      XlPivotTableMissingItems: xlMissingItemsDefault=-1 xlMissingItemsNone=0 xlMissingItemsMax=32500
        xlMissingItemsMax2=1048576
      XlPivotTableSourceType: xlDatabase=1 xlExternal=2 xlConsolidation=3 xlScenario=4
      XlPlacement: xlMoveAndSize=1 xlMove=2 xlFreeFloating=3
      XlReferenceStyle: xlA1=1 xlR1C1=-4150
      XlRowCol: xlRows=1 xlColumns=2
      XlSearchDirection: xlNext=1 xlPrevious=2
      XlSearchOrder: xlByRows=1 xlByColumns=2
      XlSheetType: xlChart=-4109 xlWorksheet=-4167
      XlSheetVisibility: xlSheetHidden=0 xlSheetVeryHidden=2 xlSheetVisible=-1
      XlSortDataOption: xlSortNormal=0 xlSortTextAsNumbers=1
      XlSortMethod: xlPinYin=1 xlStroke=2
      XlSortOn: xlSortOnValues=0 xlSortOnCellColor=1 xlSortOnFontColor=2 xlSortOnIcon=3
      XlSortOrder: xlAscending=1 xlDescending=2
      XlSortOrientation: xlSortColumns=1 xlSortRows=2
      XlSpecialCellsValue: xlNumbers=1 xlTextValues=2 xlLogical=4 xlErrors=16
      XlTextParsingType: xlDelimited=1 xlFixedWidth=2
      XlTextQualifier: xlTextQualifierDoubleQuote=1 xlTextQualifierSingleQuote=2 xlTextQualifierNone=-4142
      XlThemeColor: xlThemeColorDark1=1 xlThemeColorLight1=2 xlThemeColorDark2=3 xlThemeColorLight2=4
        xlThemeColorAccent1=5 xlThemeColorAccent2=6 xlThemeColorAccent3=7 xlThemeColorAccent4=8 xlThemeColorAccent5=9
        xlThemeColorAccent6=10 xlThemeColorHyperlink=11 xlThemeColorFollowedHyperlink=12
      XlUnderlineStyle: xlUnderlineStyleDouble=-4119 xlUnderlineStyleDoubleAccounting=5 xlUnderlineStyleNone=-4142
        xlUnderlineStyleSingle=2 xlUnderlineStyleSingleAccounting=4
      XlVAlign: xlVAlignBottom=-4107 xlVAlignCenter=-4108 xlVAlignDistributed=-4117 xlVAlignJustify=-4130
        xlVAlignTop=-4160
      XlWBATemplate: xlWBATChart=-4109 xlWBATWorksheet=-4167
      XlWindowState: xlMaximized=-4137 xlMinimized=-4140 xlNormal=-4143
      XlWindowView: xlNormalView=1 xlPageBreakPreview=2 xlPageLayoutView=3
      XlYesNoGuess: xlGuess=0 xlYes=1 xlNo=2
      XlRgbColor: rgbaliceblue=16775408 rgbantiquewhite=14150650 rgbaqua=16776960 rgbaquamarine=13959039
        rgbazure=16777200 rgbbeige=14480885 rgbbisque=12903679 rgbblack=0 rgbblanchedalmond=13495295 rgbblue=16711680
        rgbblueviolet=14822282 rgbbrown=2763429 rgbburlywood=8894686 rgbcadetblue=10526303 rgbchartreuse=65407
        rgbcoral=5275647 rgbcornflowerblue=15570276 rgbcornsilk=14481663 rgbcrimson=3937500 rgbdarkblue=9109504
        rgbdarkcyan=9145088 rgbdarkgoldenrod=755384 rgbdarkgray=11119017 rgbdarkgreen=25600 rgbdarkgrey=11119017
        rgbdarkkhaki=7059389 rgbdarkmagenta=9109643 rgbdarkolivegreen=3107669 rgbdarkorange=36095
        rgbdarkorchid=13382297 rgbdarkred=139 rgbdarksalmon=8034025 rgbdarkseagreen=9419919 rgbdarkslateblue=9125192
        rgbdarkslategray=5197615 rgbdarkslategrey=5197615 rgbdarkturquoise=13749760 rgbdarkviolet=13828244
        rgbdeeppink=9639167 rgbdeepskyblue=16760576 rgbdimgray=6908265 rgbdimgrey=6908265 rgbdodgerblue=16748574
        rgbfirebrick=2237106 rgbfloralwhite=15792895 rgbforestgreen=2263842 rgbfuchsia=16711935 rgbgainsboro=14474460
        rgbghostwhite=16775416 rgbgold=55295 rgbgoldenrod=2139610 rgbgray=8421504 rgbgreen=32768
        rgbgreenyellow=3145645 rgbgrey=8421504 rgbhoneydew=15794160 rgbhotpink=11823615 rgbindianred=6053069
        rgbindigo=8519755 rgbivory=15794175 rgbkhaki=9234160 rgblavender=16443110 rgblavenderblush=16118015
        rgblawngreen=64636 rgblemonchiffon=13499135 rgblightblue=15128749 rgblightcoral=8421616 rgblightcyan=16777184
        rgblightgoldenrodyellow=13826810 rgblightgray=13882323 rgblightgreen=9498256 rgblightgrey=13882323
        rgblightpink=12695295 rgblightsalmon=8036607 rgblightseagreen=11186720 rgblightskyblue=16436871
        rgblightslategray=10061943 rgblightslategrey=10061943 rgblightsteelblue=14599344 rgblightyellow=14745599
        rgblime=65280 rgblimegreen=3329330 rgblinen=15134970 rgbmaroon=128 rgbmediumaquamarine=11193702
        rgbmediumblue=13434880 rgbmediumorchid=13850042 rgbmediumpurple=14381203 rgbmediumseagreen=7451452
        rgbmediumslateblue=15624315 rgbmediumspringgreen=10156544 rgbmediumturquoise=13422920
        rgbmediumvioletred=8721863 rgbmidnightblue=7346457 rgbmintcream=16449525 rgbmistyrose=14804223
        rgbmoccasin=11920639 rgbnavajowhite=11394815 rgbnavy=8388608 rgbnavyblue=8388608 rgboldlace=15136253
        rgbolive=32896 rgbolivedrab=2330219 rgborange=42495 rgborangered=17919 rgborchid=14053594
        rgbpalegoldenrod=11200750 rgbpalegreen=10025880 rgbpaleturquoise=15658671 rgbpalevioletred=9662683
        rgbpapayawhip=14020607 rgbpeachpuff=12180223 rgbperu=4163021 rgbpink=13353215 rgbplum=14524637
        rgbpowderblue=15130800 rgbpurple=8388736 rgbred=255 rgbrosybrown=9408444 rgbroyalblue=14772545
        rgbsalmon=7504122 rgbsandybrown=6333684 rgbseagreen=5737262 rgbseashell=15660543 rgbsienna=2970272
        rgbsilver=12632256 rgbskyblue=15453831 rgbslateblue=13458026 rgbslategray=9470064 rgbslategrey=9470064
        rgbsnow=16448255 rgbspringgreen=8388352 rgbsteelblue=11829830 rgbtan=9221330 rgbteal=8421376
        rgbthistle=14204888 rgbtomato=4678655 rgbturquoise=13688896 rgbviolet=15631086 rgbwheat=11788021
        rgbwhite=16777215 rgbwhitesmoke=16119285 rgbyellow=65535 rgbyellowgreen=3329434
    )",
    .all_known_everywhere = true,
};

}  // namespace korvelin::vba
