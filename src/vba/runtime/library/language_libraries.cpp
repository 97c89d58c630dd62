// The libraries that come with the language itself, in full.
#include "vba/runtime/library/type_library.h"

namespace korvelin::vba {

// Describes three libraries as text: VBA itself, the OLE automation types and the scripting
// runtime. Each listing separates object types, aliases and grouped constants, and an alias leads
// either to a number for a scalar type or to the name of another type in the same listing. The
// constants also feed lookup_named_constant, which finds them by name without regard to their
// group. VBA comes first in a LibraryCatalogue, so its type names win over equal names in the
// host's library or the references.
const LibraryListing vba_listing = {
    .name = "VBA",
    .objects = R"(
      Collection ErrObject Global IMatch IMatchCollection IRegExp ISubMatches Match MatchCollection RegExp SubMatches
        VBEGlobal _Collection _ErrObject _HiddenInterface
    )",
    .aliases = R"(
      LONG_PTR=20 _FormShowConstants=FormShowConstants
    )",
    .constants = R"(
      FormShowConstants: vbModeless=0 vbModal=1
      VbAppWinStyle: *vbHide=0 *vbNormalFocus=1 *vbMinimizedFocus=2 *vbMaximizedFocus=3 *vbNormalNoFocus=4
        *vbMinimizedNoFocus=6
      VbCalendar: vbCalGreg=0 vbCalHijri=1
      VbCallType: *vbMethod=1 *vbGet=2 *vbLet=4 *vbSet=8
      VbCompareMethod: *vbBinaryCompare=0 *vbTextCompare=1 *vbDatabaseCompare=2
      VbDateTimeFormat: vbGeneralDate=0 vbLongDate=1 vbShortDate=2 vbLongTime=3 vbShortTime=4
      VbDayOfWeek: *vbUseSystemDayOfWeek=0 *vbSunday=1 *vbMonday=2 *vbTuesday=3 *vbWednesday=4 *vbThursday=5
        *vbFriday=6 *vbSaturday=7
      VbFileAttribute: *vbNormal=0 *vbReadOnly=1 *vbHidden=2 *vbSystem=4 *vbVolume=8 *vbDirectory=16 *vbArchive=32
        *vbAlias=64
      VbFirstWeekOfYear: vbUseSystem=0 *vbFirstJan1=1 *vbFirstFourDays=2 *vbFirstFullWeek=3
      VbIMEStatus: vbIMENoOp=0 vbIMEOn=1 vbIMEOff=2 vbIMEDisable=3 vbIMEHiragana=4 vbIMEKatakanaDbl=5
        vbIMEKatakanaSng=6 vbIMEAlphaDbl=7 vbIMEAlphaSng=8 vbIMEModeNoControl=0 vbIMEModeOn=1 vbIMEModeOff=2
        vbIMEModeDisable=3 vbIMEModeHiragana=4 vbIMEModeKatakana=5 vbIMEModeKatakanaHalf=6 vbIMEModeAlphaFull=7
        vbIMEModeAlpha=8 vbIMEModeHangulFull=9 vbIMEModeHangul=10
      VbMsgBoxResult: *vbOK=1 *vbCancel=2 *vbAbort=3 *vbRetry=4 *vbIgnore=5 *vbYes=6 *vbNo=7
      VbMsgBoxStyle: *vbOKOnly=0 *vbOKCancel=1 *vbAbortRetryIgnore=2 *vbYesNoCancel=3 *vbYesNo=4 *vbRetryCancel=5
        *vbCritical=16 *vbQuestion=32 *vbExclamation=48 *vbInformation=64 *vbDefaultButton1=0 *vbDefaultButton2=256
        *vbDefaultButton3=512 *vbDefaultButton4=768 *vbApplicationModal=0 *vbSystemModal=4096
        *vbMsgBoxHelpButton=16384 *vbMsgBoxSetForeground=65536 *vbMsgBoxRight=524288 *vbMsgBoxRtlReading=1048576
      VbQueryClose: vbFormControlMenu=0 vbFormCode=1 vbAppWindows=2 vbAppTaskManager=3 vbFormMDIForm=4
      VbStrConv: *vbUpperCase=1 *vbLowerCase=2 *vbProperCase=3 *vbWide=4 *vbNarrow=8 *vbKatakana=16 *vbHiragana=32
        *vbUnicode=64 *vbFromUnicode=128
      VbTriState: *vbUseDefault=-2 *vbTrue=-1 *vbFalse=0
      VbVarType: *vbEmpty=0 *vbNull=1 *vbInteger=2 *vbLong=3 *vbSingle=4 *vbDouble=5 *vbCurrency=6 *vbDate=7
        *vbString=8 *vbObject=9 *vbError=10 *vbBoolean=11 *vbVariant=12 *vbArray=8192 vbDataObject=13 vbDecimal=14
        vbByte=17 vbLongLong=20 vbUserDefinedType=36
      (ColorConstants) *vbBlack=0 *vbRed=255 *vbGreen=65280 *vbYellow=65535 *vbBlue=16711680 *vbMagenta=16711935
        *vbCyan=16776960 *vbWhite=16777215
      (Constants) *vbObjectError=-2147221504
      (KeyCodeConstants) vbKeyLButton=1% vbKeyRButton=2% vbKeyCancel=3% vbKeyMButton=4% vbKeyBack=8% vbKeyTab=9%
        vbKeyClear=12% vbKeyReturn=13% vbKeyShift=16% vbKeyControl=17% vbKeyMenu=18% vbKeyPause=19% vbKeyCapital=20%
        vbKeyEscape=27% vbKeySpace=32% vbKeyPageUp=33% vbKeyPageDown=34% vbKeyEnd=35% vbKeyHome=36% vbKeyLeft=37%
        vbKeyUp=38% vbKeyRight=39% vbKeyDown=40% vbKeySelect=41% vbKeyPrint=42% vbKeyExecute=43% vbKeySnapshot=44%
        vbKeyInsert=45% vbKeyDelete=46% vbKeyHelp=47% vbKey0=48% vbKey1=49% vbKey2=50% vbKey3=51% vbKey4=52%
        vbKey5=53% vbKey6=54% vbKey7=55% vbKey8=56% vbKey9=57% vbKeyA=65% vbKeyB=66% vbKeyC=67% vbKeyD=68% vbKeyE=69%
        vbKeyF=70% vbKeyG=71% vbKeyH=72% vbKeyI=73% vbKeyJ=74% vbKeyK=75% vbKeyL=76% vbKeyM=77% vbKeyN=78% vbKeyO=79%
        vbKeyP=80% vbKeyQ=81% vbKeyR=82% vbKeyS=83% vbKeyT=84% vbKeyU=85% vbKeyV=86% vbKeyW=87% vbKeyX=88% vbKeyY=89%
        vbKeyZ=90% vbKeyNumpad0=96% vbKeyNumpad1=97% vbKeyNumpad2=98% vbKeyNumpad3=99% vbKeyNumpad4=100%
        vbKeyNumpad5=101% vbKeyNumpad6=102% vbKeyNumpad7=103% vbKeyNumpad8=104% vbKeyNumpad9=105% vbKeyMultiply=106%
        vbKeyAdd=107% vbKeySeparator=108% vbKeySubtract=109% vbKeyDecimal=110% vbKeyDivide=111% vbKeyF1=112%
        vbKeyF2=113% vbKeyF3=114% vbKeyF4=115% vbKeyF5=116% vbKeyF6=117% vbKeyF7=118% vbKeyF8=119% vbKeyF9=120%
        vbKeyF10=121% vbKeyF11=122% vbKeyF12=123% vbKeyF13=124% vbKeyF14=125% vbKeyF15=126% vbKeyF16=127%
        vbKeyNumlock=144%
      (SystemColorConstants) vbScrollBars=-2147483648 vbDesktop=-2147483647 vbActiveTitleBar=-2147483646
        vbInactiveTitleBar=-2147483645 vbMenuBar=-2147483644 vbWindowBackground=-2147483643 vbWindowFrame=-2147483642
        vbMenuText=-2147483641 vbWindowText=-2147483640 vbTitleBarText=-2147483639 vbActiveBorder=-2147483638
        vbInactiveBorder=-2147483637 vbApplicationWorkspace=-2147483636 vbHighlight=-2147483635
        vbHighlightText=-2147483634 vbButtonFace=-2147483633 vbButtonShadow=-2147483632 vbGrayText=-2147483631
        vbButtonText=-2147483630 vbInactiveCaptionText=-2147483629 vb3DHighlight=-2147483628 vb3DDKShadow=-2147483627
        vb3DLight=-2147483626 vbInfoText=-2147483625 vbInfoBackground=-2147483624 vb3DFace=-2147483633
        vb3DShadow=-2147483632 vbMsgBox=-2147483625 vbMsgBoxText=-2147483624
    )",
};

// The numbers behind the aliases agree with VbVarType where that enum has them: FONTBOLD is 11
// like vbBoolean, FONTNAME 8 like vbString and FONTSIZE 6 like vbCurrency. The container measures
// are 4, vbSingle, while the pixel and himetric ones are 3, vbLong. The constants are plain words
// such as Default, Color and Checked, and the listing gives them no asterisk and no
// all_known_everywhere; if they were known everywhere, lookup_named_constant would answer for such
// words in any program.
const LibraryListing stdole_listing = {
    .name = "stdole",
    .objects = R"(
      Font FontEvents IDispatch IEnumVARIANT IFont IPicture IUnknown Picture StdFont StdPicture
    )",
    .aliases = R"(
      FONTBOLD=11 FONTITALIC=11 FONTNAME=8 FONTSIZE=6 FONTSTRIKETHROUGH=11 FONTUNDERSCORE=11 IFontDisp=Font
        IFontEventsDisp=FontEvents IPictureDisp=Picture OLE_CANCELBOOL=11 OLE_COLOR=19 OLE_ENABLEDEFAULTBOOL=11
        OLE_HANDLE=22 OLE_OPTEXCLUSIVE=11 OLE_XPOS_CONTAINER=4 OLE_XSIZE_CONTAINER=4 OLE_YPOS_CONTAINER=4
        OLE_YSIZE_CONTAINER=4 OLE_XPOS_HIMETRIC=3 OLE_XSIZE_HIMETRIC=3 OLE_YPOS_HIMETRIC=3 OLE_YSIZE_HIMETRIC=3
        OLE_XPOS_PIXELS=3 OLE_XSIZE_PIXELS=3 OLE_YPOS_PIXELS=3 OLE_YSIZE_PIXELS=3
    )",
    .constants = R"(
      LoadPictureConstants: Default=0 Monochrome=1 VgaColor=2 Color=4
      OLE_TRISTATE: Unchecked=0 Checked=1 Gray=2
    )",
};

// The four aliases give readable names to enums whose own names begin with __MIDL, so each
// right-hand side must match a group heading below letter for letter: DriveTypeConst leads to the
// group with CDRom and RamDisk. Names such as Normal, Hidden and Fixed have no prefix and are not
// marked as known everywhere. The numbers do not always follow VBA's: Alias is 1024 here but
// vbAlias is 64. TristateUseDefault and TristateMixed share -2.
const LibraryListing scripting_listing = {
    .name = "Scripting",
    .objects = R"(
      Dictionary Drive Drives Encoder File Files FileSystemObject Folder Folders IDictionary IDrive IDriveCollection
        IFile IFileCollection IFileSystem IFileSystem3 IFolder IFolderCollection IScriptEncoder ITextStream TextStream
    )",
    .aliases = R"(
      DriveTypeConst=__MIDL___MIDL_itf_scrrun_0000_0000_0001 FileAttribute=__MIDL___MIDL_itf_scrrun_0001_0001_0001
        SpecialFolderConst=__MIDL___MIDL_itf_scrrun_0001_0001_0002
        StandardStreamTypes=__MIDL___MIDL_itf_scrrun_0001_0001_0003
    )",
    .constants = R"(
      CompareMethod: BinaryCompare=0 TextCompare=1 DatabaseCompare=2
      IOMode: ForReading=1 ForWriting=2 ForAppending=8
      Tristate: TristateTrue=-1 TristateFalse=0 TristateUseDefault=-2 TristateMixed=-2
      __MIDL___MIDL_itf_scrrun_0000_0000_0001: UnknownType=0 Removable=1 Fixed=2 Remote=3 CDRom=4 RamDisk=5
      __MIDL___MIDL_itf_scrrun_0001_0001_0001: Normal=0 ReadOnly=1 Hidden=2 System=4 Volume=8 Directory=16 Archive=32
        Alias=1024 Compressed=2048
      __MIDL___MIDL_itf_scrrun_0001_0001_0002: WindowsFolder=0 SystemFolder=1 TemporaryFolder=2
      __MIDL___MIDL_itf_scrrun_0001_0001_0003: StdIn=0 StdOut=1 StdErr=2
    )",
};

}  // namespace korvelin::vba
