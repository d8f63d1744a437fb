#pragma once
// The names of the main window's commands (menu items, tool buttons, pop-up items), used
// wherever a command is created, enabled, checked or dispatched, so that a misspelt name is a
// compile error rather than a command silently left alone.

namespace tavimor::command {

// File
inline constexpr const char* SelectApplication1 = "SelectApplication1";
inline constexpr const char* OpenTargetOrWorkspace1 = "OpenTargetOrWorkspace1";
inline constexpr const char* OpenSourceFolder1 = "OpenSourceFolder1";
inline constexpr const char* RefreshApplication1 = "RefreshApplication1";
inline constexpr const char* PrintPreview1 = "PrintPreview1";
inline constexpr const char* Print1 = "Print1";
inline constexpr const char* PrintSetup1 = "PrintSetup1";
inline constexpr const char* SaveAs1 = "SaveAs1";
inline constexpr const char* Close1 = "Close1";
inline constexpr const char* Cancel1 = "Cancel1";
inline constexpr const char* ExitItem = "ExitItem";
inline constexpr const char* ResetMRUList1 = "ResetMRUList1";
inline constexpr const char* ExportApplication1 = "ExportApplication1";
inline constexpr const char* CompareWith1 = "CompareWith1";

// Edit
inline constexpr const char* Undo1 = "Undo1";
inline constexpr const char* Cut1 = "Cut1";
inline constexpr const char* Copy1 = "Copy1";
inline constexpr const char* Paste1 = "Paste1";
inline constexpr const char* Clear1 = "Clear1";
inline constexpr const char* SelectAll1 = "SelectAll1";
inline constexpr const char* FindText1 = "FindText1";
inline constexpr const char* ReplaceText1 = "ReplaceText1";
inline constexpr const char* GoToLine1 = "GoToLine1";
inline constexpr const char* FindInApplication1 = "FindInApplication1";

// Options
inline constexpr const char* Preferences1 = "Preferences1";
inline constexpr const char* FindaClass1 = "FindaClass1";

// Checked while the Object Information window is open.
inline constexpr const char* ObjectInformation1 = "ObjectInformation1";
inline constexpr const char* LibraryList1 = "LibraryList1";
inline constexpr const char* DuplicatesList1 = "DuplicatesList1";
inline constexpr const char* JumptoPBObject1 = "JumptoPBObject1";
inline constexpr const char* SwitchtoPowerBuilder1 = "SwitchtoPowerBuilder1";
inline constexpr const char* Ancestor1 = "Ancestor1";
inline constexpr const char* Descendent1 = "Descendent1";

// Window
inline constexpr const char* TileHorizontal1 = "TileHorizontal1";
inline constexpr const char* TileVertical1 = "TileVertical1";
inline constexpr const char* Layer1 = "Layer1";
inline constexpr const char* Cascade1 = "Cascade1";
inline constexpr const char* ZoomPane1 = "ZoomPane1";
inline constexpr const char* Lists1 = "Lists1";

// Help
inline constexpr const char* HelpContents1 = "HelpContents1";
inline constexpr const char* PowerBuilderHelp1 = "PowerBuilderHelp1";
inline constexpr const char* PFCHelp1 = "PFCHelp1";
inline constexpr const char* About1 = "About1";

// Pane pop-up menu
inline constexpr const char* JumptoClass2 = "JumptoClass2";
inline constexpr const char* FindaClass2 = "FindaClass2";
inline constexpr const char* Ancestor2 = "Ancestor2";
inline constexpr const char* Descendent2 = "Descendent2";
inline constexpr const char* ZoomPane2 = "ZoomPane2";
inline constexpr const char* PrintPreview2 = "PrintPreview2";
inline constexpr const char* Print2 = "Print2";
inline constexpr const char* SaveAs2 = "SaveAs2";
inline constexpr const char* ExpandAll1 = "ExpandAll1";
inline constexpr const char* CollapseAll1 = "CollapseAll1";

// Tool bar (the hint is also the button's tool tip)
inline constexpr const char* tbCloseBtn = "tbCloseBtn";
inline constexpr const char* tbOpenBtn = "tbOpenBtn";
inline constexpr const char* tbRefreshBtn = "tbRefreshBtn";
inline constexpr const char* tbCancelBtn = "tbCancelBtn";
inline constexpr const char* tbPrintPreviewBtn = "tbPrintPreviewBtn";
inline constexpr const char* tbPrintBtn = "tbPrintBtn";
inline constexpr const char* tbFindBtn = "tbFindBtn";
inline constexpr const char* tbAncestorBtn = "tbAncestorBtn";
inline constexpr const char* tbDescendentBtn = "tbDescendentBtn";
inline constexpr const char* tbAncestorEventsBtn = "tbAncestorEventsBtn";
inline constexpr const char* tbAncestorVariablesBtn = "tbAncestorVariablesBtn";
inline constexpr const char* tbAncestorFunctionsBtn = "tbAncestorFunctionsBtn";
inline constexpr const char* tbShowArgumentsBtn = "tbShowArgumentsBtn";
inline constexpr const char* tbJumptoPBObjectBtn = "tbJumptoPBObjectBtn";
inline constexpr const char* ToolButton23 = "ToolButton23";
inline constexpr const char* ToolButton25 = "ToolButton25";
inline constexpr const char* ToolButton27 = "ToolButton27";
inline constexpr const char* DataWindows1 = "DataWindows1";
inline constexpr const char* tbDataWindowsBtn = "tbDataWindowsBtn";
inline constexpr const char* OpenDataWindowObject1 = "OpenDataWindowObject1";
inline constexpr const char* FindReferences1 = "FindReferences1";
inline constexpr const char* ShowOverrides1 = "ShowOverrides1";
inline constexpr const char* UnusedCode1 = "UnusedCode1";

}  // namespace tavimor::command
