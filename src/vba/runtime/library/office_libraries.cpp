// The common names of the libraries that all Office applications share.
#include "vba/runtime/library/type_library.h"

namespace korvelin::vba {

// Describes three libraries as text: the shared Office types, the form controls and the editor's
// object model. Each listing keeps object names, aliases and constants apart, with the constants
// grouped under their enum. LibraryCatalogue finds types by plain or qualified name, and since
// several names here also belong to Excel, the order of the libraries decides which one a plain
// name means. The constants are looked up by name alone, so the prefixes mso, fm and vbext_ are
// what keep the three sets apart.
const LibraryListing office_listing = {
    .name = "Office",
    .objects = R"(
      Adjustments Assistant BulletFormat2 CalloutFormat ColorFormat COMAddIn COMAddIns CommandBar CommandBarButton
        CommandBarComboBox CommandBarControl CommandBarControls CommandBarPopup CommandBars ConnectorFormat
        CustomXMLNode CustomXMLNodes CustomXMLPart CustomXMLParts DocumentProperties DocumentProperty FileDialog
        FileDialogFilter FileDialogFilters FileDialogSelectedItems FillFormat Font2 FreeformBuilder GlowFormat
        GradientStop GradientStops GroupShapes IRibbonControl IRibbonExtensibility IRibbonUI LanguageSettings
        LineFormat OfficeTheme ParagraphFormat2 PictureFormat ReflectionFormat ShadowFormat Shape ShapeNode ShapeNodes
        ShapeRange Shapes Signature SignatureSet SmartArt SmartArtLayout SmartArtNode SmartArtNodes SoftEdgeFormat
        TextEffectFormat TextFrame TextFrame2 TextRange2 ThemeColor ThemeColorScheme ThemeFont ThemeFonts
        ThemeFontScheme ThreeDFormat
    )",
    .aliases = R"(
      MsoRGBType=3
    )",
    .constants = R"(
      MsoAlignCmd: msoAlignLefts=0 msoAlignCenters=1 msoAlignRights=2 msoAlignTops=3 msoAlignMiddles=4
        msoAlignBottoms=5
      MsoAppLanguageID: msoLanguageIDInstall=1 msoLanguageIDUI=2 msoLanguageIDHelp=3 msoLanguageIDExeMode=4
        msoLanguageIDUIPrevious=5
      MsoArrowheadLength: msoArrowheadLengthMixed=-2 msoArrowheadShort=1 msoArrowheadLengthMedium=2 msoArrowheadLong=3
      MsoArrowheadStyle: msoArrowheadStyleMixed=-2 msoArrowheadNone=1 msoArrowheadTriangle=2 msoArrowheadOpen=3
        msoArrowheadStealth=4 msoArrowheadDiamond=5 msoArrowheadOval=6
      MsoArrowheadWidth: msoArrowheadWidthMixed=-2 msoArrowheadNarrow=1 msoArrowheadWidthMedium=2 msoArrowheadWide=3
      MsoAutomationSecurity: msoAutomationSecurityLow=1 msoAutomationSecurityByUI=2
        msoAutomationSecurityForceDisable=3
      MsoAutoShapeType: msoShapeMixed=-2 *msoShapeRectangle=1 msoShapeParallelogram=2 msoShapeTrapezoid=3
        *msoShapeDiamond=4 *msoShapeRoundedRectangle=5 msoShapeOctagon=6 *msoShapeIsoscelesTriangle=7
        msoShapeRightTriangle=8 *msoShapeOval=9 msoShapeHexagon=10 msoShapeCross=11 msoShapeRegularPentagon=12
        msoShapeCan=13 msoShapeCube=14 msoShapeBevel=15 msoShapeFoldedCorner=16 msoShapeSmileyFace=17 msoShapeDonut=18
        msoShapeNoSymbol=19 msoShapeBlockArc=20 msoShapeHeart=21 msoShapeLightningBolt=22 msoShapeSun=23
        msoShapeMoon=24 msoShapeArc=25 msoShapeDoubleBracket=26 msoShapeDoubleBrace=27 msoShapePlaque=28
        msoShapeLeftBracket=29 msoShapeRightBracket=30 msoShapeLeftBrace=31 msoShapeRightBrace=32
        *msoShapeRightArrow=33 *msoShapeLeftArrow=34 msoShapeUpArrow=35 msoShapeDownArrow=36 msoShapeLeftRightArrow=37
        msoShapeUpDownArrow=38 msoShapeQuadArrow=39 msoShapeLeftRightUpArrow=40 msoShapeBentArrow=41
        msoShapeUTurnArrow=42 msoShapeLeftUpArrow=43 msoShapeBentUpArrow=44 msoShapeCurvedRightArrow=45
        msoShapeCurvedLeftArrow=46 msoShapeCurvedUpArrow=47 msoShapeCurvedDownArrow=48 msoShapeStripedRightArrow=49
        msoShapeNotchedRightArrow=50 msoShapePentagon=51 msoShapeChevron=52 msoShapeRightArrowCallout=53
        msoShapeLeftArrowCallout=54 msoShapeUpArrowCallout=55 msoShapeDownArrowCallout=56
        msoShapeLeftRightArrowCallout=57 msoShapeUpDownArrowCallout=58 msoShapeQuadArrowCallout=59
        msoShapeCircularArrow=60 *msoShapeFlowchartProcess=61 msoShapeFlowchartAlternateProcess=62
        *msoShapeFlowchartDecision=63 msoShapeFlowchartData=64 msoShapeFlowchartPredefinedProcess=65
        msoShapeFlowchartInternalStorage=66 msoShapeFlowchartDocument=67 msoShapeFlowchartMultidocument=68
        msoShapeFlowchartTerminator=69 msoShapeFlowchartPreparation=70 msoShapeFlowchartManualInput=71
        msoShapeFlowchartManualOperation=72 msoShapeFlowchartConnector=73 msoShapeFlowchartOffpageConnector=74
        msoShapeFlowchartCard=75 msoShapeFlowchartPunchedTape=76 msoShapeFlowchartSummingJunction=77
        msoShapeFlowchartOr=78 msoShapeFlowchartCollate=79 msoShapeFlowchartSort=80 msoShapeFlowchartExtract=81
        msoShapeFlowchartMerge=82 msoShapeFlowchartStoredData=83 msoShapeFlowchartDelay=84
        msoShapeFlowchartSequentialAccessStorage=85 msoShapeFlowchartMagneticDisk=86
        msoShapeFlowchartDirectAccessStorage=87 msoShapeFlowchartDisplay=88 msoShapeExplosion1=89
        msoShapeExplosion2=90 msoShape4pointStar=91 msoShape5pointStar=92 msoShape8pointStar=93 msoShape16pointStar=94
        msoShape24pointStar=95 msoShape32pointStar=96 msoShapeUpRibbon=97 msoShapeDownRibbon=98
        msoShapeCurvedUpRibbon=99 msoShapeCurvedDownRibbon=100 msoShapeVerticalScroll=101 msoShapeHorizontalScroll=102
        msoShapeWave=103 msoShapeDoubleWave=104 msoShapeRectangularCallout=105 msoShapeRoundedRectangularCallout=106
        msoShapeOvalCallout=107 msoShapeCloudCallout=108 msoShapeNotPrimitive=138 msoShapeCloud=179
      MsoAutoSize: msoAutoSizeMixed=-2 msoAutoSizeNone=0 msoAutoSizeShapeToFitText=1 msoAutoSizeTextToFitShape=2
      MsoBarPosition: msoBarLeft=0 msoBarTop=1 msoBarRight=2 msoBarBottom=3 msoBarFloating=4 msoBarPopup=5
        msoBarMenuBar=6
      MsoButtonState: msoButtonDown=-1 msoButtonUp=0 msoButtonMixed=2
      MsoButtonStyle: msoButtonAutomatic=0 msoButtonIcon=1 msoButtonCaption=2 msoButtonIconAndCaption=3
      MsoColorType: msoColorTypeMixed=-2 msoColorTypeRGB=1 msoColorTypeScheme=2
      MsoConnectorType: msoConnectorTypeMixed=-2 msoConnectorStraight=1 msoConnectorElbow=2 msoConnectorCurve=3
      MsoControlType: msoControlCustom=0 msoControlButton=1 msoControlEdit=2 msoControlDropdown=3 msoControlComboBox=4
        msoControlPopup=10
      MsoDistributeCmd: msoDistributeHorizontally=0 msoDistributeVertically=1
      MsoDocProperties: msoPropertyTypeNumber=1 msoPropertyTypeBoolean=2 msoPropertyTypeDate=3 msoPropertyTypeString=4
        msoPropertyTypeFloat=5
      MsoEditingType: msoEditingAuto=0 msoEditingCorner=1 msoEditingSmooth=2 msoEditingSymmetric=3
      MsoEncoding: msoEncodingCyrillic=1251 msoEncodingWestern=1252 msoEncodingUTF8=65001
      MsoFileDialogType: msoFileDialogOpen=1 msoFileDialogSaveAs=2 msoFileDialogFilePicker=3
        msoFileDialogFolderPicker=4
      MsoFillType: msoFillMixed=-2 *msoFillSolid=1 msoFillPatterned=2 msoFillGradient=3 msoFillTextured=4
        msoFillBackground=5 msoFillPicture=6
      MsoFlipCmd: msoFlipHorizontal=0 msoFlipVertical=1
      MsoGradientStyle: msoGradientMixed=-2 msoGradientHorizontal=1 msoGradientVertical=2 msoGradientDiagonalUp=3
        msoGradientDiagonalDown=4 msoGradientFromCorner=5 msoGradientFromTitle=6 msoGradientFromCenter=7
      MsoHorizontalAnchor: msoHorizontalAnchorMixed=-2 msoAnchorNone=1 msoAnchorCenter=2
      MsoHyperlinkType: msoHyperlinkRange=0 msoHyperlinkShape=1 msoHyperlinkInlineShape=2
      MsoLanguageID: msoLanguageIDMixed=-2 msoLanguageIDNone=0 msoLanguageIDNoProofing=1024 msoLanguageIDGerman=1031
        msoLanguageIDEnglishUS=1033 msoLanguageIDSpanish=1034 msoLanguageIDFrench=1036 msoLanguageIDItalian=1040
        msoLanguageIDJapanese=1041 msoLanguageIDRussian=1049 msoLanguageIDUkrainian=1058 msoLanguageIDEnglishUK=2057
      MsoLineDashStyle: msoLineDashStyleMixed=-2 *msoLineSolid=1 msoLineSquareDot=2 msoLineRoundDot=3 msoLineDash=4
        msoLineDashDot=5 msoLineDashDotDot=6 msoLineLongDash=7 msoLineLongDashDot=8 msoLineLongDashDotDot=9
        msoLineSysDash=10 msoLineSysDot=11 msoLineSysDashDot=12
      MsoLineStyle: msoLineStyleMixed=-2 msoLineSingle=1 msoLineThinThin=2 msoLineThinThick=3 msoLineThickThin=4
        msoLineThickBetweenThin=5
      MsoOrientation: msoOrientationMixed=-2 msoOrientationHorizontal=1 msoOrientationVertical=2
      MsoParagraphAlignment: msoAlignMixed=-2 *msoAlignLeft=1 *msoAlignCenter=2 msoAlignRight=3 msoAlignJustify=4
        msoAlignDistribute=5 msoAlignThaiDistribute=6 msoAlignJustifyLow=7
      MsoPictureColorType: msoPictureMixed=-2 msoPictureAutomatic=1 msoPictureGrayscale=2 msoPictureBlackAndWhite=3
        msoPictureWatermark=4
      MsoScaleFrom: msoScaleFromTopLeft=0 msoScaleFromMiddle=1 msoScaleFromBottomRight=2
      MsoSegmentType: msoSegmentLine=0 msoSegmentCurve=1
      MsoShapeType: msoShapeTypeMixed=-2 *msoAutoShape=1 msoCallout=2 *msoChart=3 msoComment=4 msoFreeform=5
        *msoGroup=6 msoEmbeddedOLEObject=7 *msoFormControl=8 *msoLine=9 msoLinkedOLEObject=10 msoLinkedPicture=11
        msoOLEControlObject=12 *msoPicture=13 msoPlaceholder=14 msoTextEffect=15 msoMedia=16 *msoTextBox=17
        msoScriptAnchor=18 msoTable=19 msoCanvas=20 msoDiagram=21 msoInk=22 msoInkComment=23 msoSmartArt=24
        msoSlicer=25 msoWebVideo=26 msoContentApp=27 msoGraphic=28 msoLinkedGraphic=29
      MsoTextOrientation: msoTextOrientationMixed=-2 *msoTextOrientationHorizontal=1 *msoTextOrientationUpward=2
        msoTextOrientationDownward=3 msoTextOrientationVerticalFarEast=4 msoTextOrientationVertical=5
        msoTextOrientationHorizontalRotatedFarEast=6
      MsoThemeColorIndex: msoThemeColorMixed=-2 msoNotThemeColor=0 msoThemeColorDark1=1 msoThemeColorLight1=2
        msoThemeColorDark2=3 msoThemeColorLight2=4 *msoThemeColorAccent1=5 msoThemeColorAccent2=6
        msoThemeColorAccent3=7 msoThemeColorAccent4=8 msoThemeColorAccent5=9 msoThemeColorAccent6=10
        msoThemeColorHyperlink=11 msoThemeColorFollowedHyperlink=12 msoThemeColorText1=13 msoThemeColorBackground1=14
        msoThemeColorText2=15 msoThemeColorBackground2=16
      MsoThemeColorSchemeIndex: msoThemeDark1=1 msoThemeLight1=2 msoThemeDark2=3 msoThemeLight2=4 msoThemeAccent1=5
        msoThemeAccent2=6 msoThemeAccent3=7 msoThemeAccent4=8 msoThemeAccent5=9 msoThemeAccent6=10
        msoThemeHyperlink=11 msoThemeFollowedHyperlink=12
      MsoTriState: *msoTriStateToggle=-3 *msoTriStateMixed=-2 *msoTrue=-1 *msoFalse=0 *msoCTrue=1
      MsoVerticalAnchor: msoVerticalAnchorMixed=-2 *msoAnchorTop=1 msoAnchorTopBaseline=2 *msoAnchorMiddle=3
        msoAnchorBottom=4 msoAnchorBottomBaseLine=5
      MsoZOrderCmd: *msoBringToFront=0 *msoSendToBack=1 msoBringForward=2 msoSendBackward=3 msoBringInFrontOfText=4
        msoSendBehindText=5
    )",
};

// Gaps in the numbers are part of the values and must not be closed: fmStyleDropDownList is 2 with
// no 1 in its group, fmPictureSizeModeZoom is 3 and fmSpecialEffectBump is 6. Zero does not always
// mean none either, as fmMatchEntryNone is 2 and 0 is fmMatchEntryFirstLetter.
const LibraryListing forms_listing = {
    .name = "MSForms",
    .objects = R"(
      CheckBox ComboBox CommandButton Control Controls DataObject Frame Image Label ListBox MultiPage NewFont
        OptionButton Page Pages ReturnBoolean ReturnEffect ReturnInteger ReturnSingle ReturnString ScrollBar
        SpinButton Tab Tabs TabStrip TextBox ToggleButton UserForm
    )",
    .aliases = "",
    .constants = R"(
      fmAction: fmActionCut=0 fmActionCopy=1 fmActionPaste=2 fmActionDragDrop=3
      fmAlignment: fmAlignmentLeft=0 fmAlignmentRight=1
      fmBackStyle: fmBackStyleTransparent=0 fmBackStyleOpaque=1
      fmBorderStyle: fmBorderStyleNone=0 fmBorderStyleSingle=1
      fmButton: fmButtonLeft=1 fmButtonRight=2 fmButtonMiddle=4
      fmDragState: fmDragStateEnter=0 fmDragStateLeave=1 fmDragStateOver=2
      fmDropEffect: fmDropEffectNone=0 fmDropEffectCopy=1 fmDropEffectMove=2 fmDropEffectCopyOrMove=3
      fmListStyle: fmListStylePlain=0 fmListStyleOption=1
      fmMatchEntry: fmMatchEntryFirstLetter=0 fmMatchEntryComplete=1 fmMatchEntryNone=2
      fmMousePointer: fmMousePointerDefault=0 fmMousePointerArrow=1 fmMousePointerCross=2 fmMousePointerIBeam=3
        fmMousePointerHourGlass=11 fmMousePointerCustom=99
      fmMultiSelect: fmMultiSelectSingle=0 fmMultiSelectMulti=1 fmMultiSelectExtended=2
      fmOrientation: fmOrientationAuto=-1 fmOrientationVertical=0 fmOrientationHorizontal=1
      fmPictureSizeMode: fmPictureSizeModeClip=0 fmPictureSizeModeStretch=1 fmPictureSizeModeZoom=3
      fmScrollBars: fmScrollBarsNone=0 fmScrollBarsHorizontal=1 fmScrollBarsVertical=2 fmScrollBarsBoth=3
      fmShiftState: fmShiftMask=1 fmCtrlMask=2 fmAltMask=4
      fmSpecialEffect: fmSpecialEffectFlat=0 fmSpecialEffectRaised=1 fmSpecialEffectSunken=2 fmSpecialEffectEtched=3
        fmSpecialEffectBump=6
      fmStyle: fmStyleDropDownCombo=0 fmStyleDropDownList=2
      fmTextAlign: fmTextAlignLeft=1 fmTextAlignCenter=2 fmTextAlignRight=3
      fmZOrder: fmZOrderFront=0 fmZOrderBack=1
    )",
};

// AddIn, Application, Window and Windows are also object types of Excel, and Addins equals Excel's
// AddIns because letter case does not count. With Excel as host its types win, so a program that
// means the editor's has to write VBIDE.Window or the like.
const LibraryListing editor_listing = {
    .name = "VBIDE",
    .objects = R"(
      AddIn Addins Application CodeModule CodePane CodePanes CommandBarEvents Events LinkedWindows Properties Property
        Reference References ReferencesEvents VBComponent VBComponents VBE VBProject VBProjects Window Windows
    )",
    .aliases = "",
    .constants = R"(
      vbext_CodePaneview: vbext_cv_ProcedureView=0 vbext_cv_FullModuleView=1
      vbext_ComponentType: vbext_ct_StdModule=1 vbext_ct_ClassModule=2 vbext_ct_MSForm=3 vbext_ct_ActiveXDesigner=11
        vbext_ct_Document=100
      vbext_ProcKind: vbext_pk_Proc=0 vbext_pk_Let=1 vbext_pk_Set=2 vbext_pk_Get=3
      vbext_ProjectProtection: vbext_pp_none=0 vbext_pp_locked=1
      vbext_ProjectType: vbext_pt_HostProject=100 vbext_pt_StandAlone=101
      vbext_RefKind: vbext_rk_TypeLib=0 vbext_rk_Project=1
      vbext_VBAMode: vbext_vm_Run=0 vbext_vm_Break=1 vbext_vm_Design=2
      vbext_WindowState: vbext_ws_Normal=0 vbext_ws_Minimize=1 vbext_ws_Maximize=2
    )",
};

}  // namespace korvelin::vba
