// The command table as data and the built-in layout built from it.
#include "ui/shell/CommandTable.h"

#include <algorithm>
#include <map>

#include "platform/ui/CommandBar.h"
#include "platform/ui/Shortcuts.h"
#include "ui/shell/ModelReadiness.h"

namespace SHELL {

// The rows give id, caption, procedure, argument and category, and are the source for both the
// layout and RunCommand. Keep them in rising order of id with no id twice, because FindCommand
// searches by halves and would miss a row that is out of place. The list is built on the first
// call and lives until the program ends, so references and pointers into it stay good.
const std::vector<CommandEntry>& CommandEntries() {
    // An empty procedure makes a command that RunCommand ignores, as with labels and with tools
    // that just open a drop-down. A name starting with @ is handled inside RunCommand and needs a
    // branch there; other names go straight to RunProcedure. In captions a single & marks the
    // access key and && shows one ampersand. Rows that share a procedure differ by argument: 1230
    // to 1235 all run MNU_ViewZoom, with 0 to 5. Write the argument out even where it follows the
    // id, as 27 does for 1177, since the code never derives it.
    static const std::vector<CommandEntry> entries = {
        {200, "Align", "@AlignTarget", 1650, "Arrange"},
        {301, "Open Pipe/Jct Window", "MNU_OpenSelectedObject", 0, "Edit"},
        {400, "Global Edit", "", 0, "Other"},
        {410, "Zoom:", "", 0, "Other"},
        {411, "Zoom:", "", 0, "Other"},
        {412, "Zoom", "MNU_ViewZoom", 5, "View"},
        {413, "Zoom", "MNU_ViewZoom", 5, "View"},
        {414, "Show:", "", 0, "Other"},
        {415, "Show:", "", 0, "Other"},
        {416, "All", "MNU_ViewShowData", 0, "View"},
        {417, "All", "MNU_ViewShowData", 0, "View"},
        {471, "Legend", "MNU_VisualReportLegend", 0, "View"},
        {472, "Fonts", "MNU_VisualReportFonts", 0, "View"},
        {473, "Font Big", "MNU_VisualReportFontBig", 0, "View"},
        {474, "Font Small", "MNU_VisualReportFontSmall", 0, "View"},
        {481, "&Quick Graph", "", 0, "Other"},
        {600, "", "@AlignTarget", 1612, "Arrange"},
        {700, "Zoom 100", "MNU_ViewZoom", 0, "View"},
        {1000, "&File", "MenuHook", 0, "Built-in Menus"},
        {1001, "&New", "MNU_FileNew", 0, "File"},
        {1002, "&Open...", "MNU_FileOpenProject", 0, "File"},
        {1003, "&Import Graph Data...", "MNU_FileImport", 0, "File"},
        {1004, "&Save", "MNU_FileSave", 0, "File"},
        {1005, "Save &As...", "MNU_FileSaveAs", 0, "File"},
        {1006, "Sa&ve Output...", "MNU_FileSaveOutput", 0, "File"},
        {1007, "Save O&utput As...", "MNU_FileSaveOutputAs", 0, "File"},
        {1008, "Sa&ve Graph As...", "MNU_FileSaveGraph", 0, "File"},
        {1009, "Save &Graph Data As...", "MNU_FileSaveGraphData", 0, "File"},
        {1010, "&Export Output...", "MNU_FileExport", 0, "File"},
        {1011, "&Merge...", "MNU_FileMerge", 0, "File"},
        {1012, "&Print...", "MNU_FilePrint", 0, "File"},
        {1013, "Print Previe&w/Special...", "MNU_FilePrintSpecial", 0, "File"},
        {1014, "P&rint Setup...", "MNU_FilePrintSetup", 0, "File"},
        {1015, "Start Ba&tch Run...", "MNU_FileBatch", 0, "File"},
        {1016, "&Bill of Materials...", "MNU_FileBill", 0, "File"},
        {1017, "Export As Pi&cture...", "MNU_FileExportPicture", 0, "File"},
        {1018, "&Load Background Picture...", "MNU_FileLoadBackgroundPicture", 0, "File"},
        {1020, "&Create Superfile...", "MNU_FileSuperfile", 0, "File"},
        {1021, "Recent File 1", "MNU_FilePrevious", 1, "File"},
        {1022, "Recent File 2", "MNU_FilePrevious", 2, "File"},
        {1023, "Recent File 3", "MNU_FilePrevious", 3, "File"},
        {1024, "Recent File 4", "MNU_FilePrevious", 4, "File"},
        {1025, "E&xit", "MNU_FileExit", 0, "File"},
        {1026, "Import Excel C&hange Data...", "MNU_FileImportExcelChanges", 0, "File"},
        {1027, "Create A&dobe PDF...", "MNU_FileCreatePDF", 0, "File"},
        {1028, "Sa&ve Model Data to File...", "MNU_FileSaveOutputAs", 0, "File"},
        {1029, "&Export Model Data...", "MNU_FileExportInput", 0, "File"},
        {1100, "&Edit", "MenuHook", 0, "Built-in Menus"},
        {1101, "&Undo", "MNU_EditUndo", 0, "Edit"},
        {1102, "Cu&t", "MNU_EditCut", 0, "Edit"},
        {1103, "&Copy", "MNU_EditCopy", 0, "Edit"},
        {1104, "&Paste", "MNU_EditPaste", 0, "Edit"},
        {1105, "&Delete", "MNU_EditDelete", 0, "Edit"},
        {1106, "Dupl&icate", "MNU_EditDuplicate", 0, "Edit"},
        {1107, "Select &All", "MNU_EditSelectAll", 0, "Edit"},
        {1108, "&Select Special...", "MNU_EditSelectSpecial", 0, "Edit"},
        {1109, "Select Flo&w Path", "", 0, "Edit"},
        {1110, "Specia&l Conditions", "MNU_EditSpecialConditions", 0, "Edit"},
        {1111, "Gr&oups", "@Groups", 0, "Edit"},
        {1112, "Renum&ber", "", 0, "Edit"},
        {1113, "&Global Pipe Edit...", "MNU_EditGlobalPipes", 0, "Edit"},
        {1114, "Global &Junction Edit", "", 0, "Edit"},
        {1115, "Trans&fer Results to Initial Guesses", "MNU_EditTransfer", 0, "Edit"},
        {1116, "Clear I&nitial Guesses...", "MNU_EditClearInitial", 0, "Edit"},
        {1117, "Copy Grap&hics...", "MNU_EditCopyGraphics", 0, "Edit"},
        {1118, "Duplicat&e Special...", "MNU_EditDuplicateSpecial", 0, "Edit"},
        {1119, "Create Ann&otation", "MNU_EditCreateAnnotation", 0, "Edit"},
        {1120, "Select Lin&ked Pipes", "MNU_EditSelectLinkedPipes", 0, "Edit"},
        {1122, "Copy &X-Y Data", "MNU_EditCopyData", 0, "Edit"},
        {1130, "&Select Pipes Only", "MNU_EditSelectPipes", 0, "Edit"},
        {1131, "&Select Junctions Only", "MNU_EditSelectJcts", 0, "Edit"},
        {1132, "Select All Objects &Excluding Endpoints", "MNU_EditSelectObjects", 0, "Edit"},
        {1133, "Select All Objects &Including Endpoints", "MNU_EditSelectObjEnds", 0, "Edit"},
        {1140, "&Select...", "MNU_EditGroupSelect", 0, "Edit"},
        {1141, "&Create...", "MNU_EditGroupCreate", 0, "Edit"},
        {1142, "&Manager...", "MNU_EditGroupManager", 0, "Edit"},
        {1150, "C&ommon Data...", "MNU_EditGlobalJunctions", 0, "Edit"},
        {1151, "Branc&hes...", "MNU_EditGlobalJunctions", 1, "Edit"},
        {1152, "Tanks...", "MNU_EditGlobalJunctions", 2, "Edit"},
        {1153, "Assigned Flo&ws...", "MNU_EditGlobalJunctions", 3, "Edit"},
        {1154, "&Assigned Pressures...", "MNU_EditGlobalJunctions", 4, "Edit"},
        {1155, "Area Chan&ges...", "MNU_EditGlobalJunctions", 5, "Edit"},
        {1156, "&Bends...", "MNU_EditGlobalJunctions", 6, "Edit"},
        {1157, "Tee/W&yes...", "MNU_EditGlobalJunctions", 7, "Edit"},
        {1158, "&Valves...", "MNU_EditGlobalJunctions", 8, "Edit"},
        {1159, "&Control Valves...", "MNU_EditGlobalJunctions", 9, "Edit"},
        {1160, "Chec&k Valves...", "MNU_EditGlobalJunctions", 10, "Edit"},
        {1161, "&Dead Ends...", "MNU_EditGlobalJunctions", 11, "Edit"},
        {1162, "Ori&fices...", "MNU_EditGlobalJunctions", 12, "Edit"},
        {1163, "Vent&uris...", "MNU_EditGlobalJunctions", 13, "Edit"},
        {1164, "&Screens...", "MNU_EditGlobalJunctions", 14, "Edit"},
        {1165, "Heat E&xchangers...", "MNU_EditGlobalJunctions", 15, "Edit"},
        {1166, "S&pray Discharges...", "MNU_EditGlobalJunctions", 16, "Edit"},
        {1167, "Compressor/Fans...", "MNU_EditGlobalJunctions", 17, "Edit"},
        {1170, "Ge&neral Components...", "MNU_EditGlobalJunctions", 20, "Edit"},
        {1171, "&Relief Valves...", "MNU_EditGlobalJunctions", 21, "Edit"},
        {1177, "&Three Way Valves...", "MNU_EditGlobalJunctions", 27, "Edit"},
        {1190, "&Automatic...", "MNU_EditRenumber", 0, "Edit"},
        {1191, "Wi&zard...", "MNU_EditRenumberWizard", 0, "Edit"},
        {1192, "&Increment...", "MNU_EditRenumberIncrement", 0, "Edit"},
        {1200, "&View", "MenuHook", 0, "Built-in Menus"},
        {1201, "Scenario &Manager...", "MNU_ViewScenarioManager", 0, "View"},
        {1202, "&Visual Report Control...", "MNU_ViewVisualReport", 0, "View"},
        {1203, "Model Data Cont&rol...", "MNU_ViewModelData", 0, "View"},
        {1204, "Select &Graph Data...", "MNU_ViewSelectGraph", 0, "View"},
        {1205, "&Workspace Size...", "MNU_ViewSize", 0, "View"},
        {1206, "Display Pipes and &Junctions...", "MNU_ViewDisplay", 0, "View"},
        {1207, "&Zoom", "", 0, "View"},
        {1208, "Show &Data", "", 0, "View"},
        {1209, "Model Data &Print Content...", "MNU_ViewModelDataPrintContent", 0, "View"},
        {1210, "Output &Print Content...", "MNU_ViewOutputPrintContent", 0, "View"},
        {1211, "&Show Object Status", "MNU_ViewShowDefine", 0, "View"},
        {1212, "E&xtended Model Check", "MNU_ViewExtended", -1, "View"},
        {1213, "C&hecklist...", "MNU_ViewChecklist", 0, "View"},
        {1214, "F&low Total...", "MNU_ViewFlowTotal", 0, "View"},
        {1215, "&Find...", "MNU_ViewFind", 0, "View"},
        {1216, "&Calculator...", "MNU_ViewCalculator", 0, "View"},
        {1217, "&Bookmarks", "", 0, "View"},
        {1218, "Last &View", "MNU_ViewLastView", 0, "View"},
        {1219, "Zoom &In", "MNU_ViewZoomIn", 0, "View"},
        {1220, "Zoom &Out", "MNU_ViewZoomOut", 0, "View"},
        {1221, "Las&t Scenario", "MNU_ViewLastScenario", 0, "View"},
        {1222, "Ge&nerate Disconnected Scenario...", "MNU_ViewDisconnectedScenario", 0, "View"},
        {1224, "&Annotation Manager...", "MNU_ViewAnnotationManager", 0, "View"},
        {1225, "List &Undefined Objects...", "MNU_ViewUndefined", 0, "View"},
        {1226, "Goal See&k && Control Manager...", "MNU_ViewGoalSeekManager", 0, "View"},
        {1227, "Cost Applicatio&n Manager...", "MNU_ViewCostApplication", 0, "View"},
        {1228, "Cost Summar&y...", "MNU_ViewCostSummary", 0, "View"},
        {1230, "Normal Size", "MNU_ViewZoom", 0, "View"},
        {1231, "75%", "MNU_ViewZoom", 1, "View"},
        {1232, "50%", "MNU_ViewZoom", 2, "View"},
        {1233, "25%", "MNU_ViewZoom", 3, "View"},
        {1234, "Fit", "MNU_ViewZoom", 4, "View"},
        {1235, "Zoom Custom...", "MNU_ViewZoom", 5, "View"},
        {1240, "Show G&eneral, Pipes and Junctions", "MNU_ViewShowData", 0, "View"},
        {1241, "Show P&ipes and Junctions Only", "MNU_ViewShowData", 1, "View"},
        {1242, "Show &Pipes Only", "MNU_ViewShowData", 2, "View"},
        {1243, "Show &Junctions Only", "MNU_ViewShowData", 3, "View"},
        {1244, "Show &General Only", "MNU_ViewShowData", 4, "View"},
        {1250, "&Set Bookmark", "MNU_ViewSetBookmark", 0, "View"},
        {1251, "&Delete Bookmark", "MNU_ViewDeleteBookmark", 0, "View"},
        {1252, "Delete &All Bookmarks", "MNU_ViewDeleteAllBookmarks", 0, "View"},
        {1253, "&Next Bookmark", "MNU_ViewNextBookmark", 0, "View"},
        {1254, "&Previous Bookmark", "MNU_ViewPreviousBookmark", 0, "View"},
        {1300, "&Analysis", "MenuHook", 0, "Built-in Menus"},
        {1301, "&Solution Control...", "MNU_AnalysisSolution", 0, "Analysis"},
        {1302, "&Output Control...", "MNU_AnalysisOutput", 0, "Analysis"},
        {1303, "S&ystem Properties...", "MNU_AnalysisFluid", 0, "Analysis"},
        {1304, "O&ptimization Control...", "MNU_AnalysisOptimization", 0, "Analysis"},
        {1305, "&Run Model...", "MNU_AnalysisRun", 0, "Analysis"},
        {1307, "Time Simul&ation", "MNU_AnalysisTypeMenu", 0, "Analysis"},
        {1308, "&Transient Control...", "MNU_AnalysisTransientControl", 0, "Analysis"},
        {1309, "&Goal Seek && Control", "MNU_AnalysisGoalSeekMenu", 0, "Analysis"},
        {1310, "&Cost Settings...", "MNU_AnalysisOptimization", 0, "Analysis"},
        {1340, "&Transient", "SetAnalysisType", 0, "Analysis"},
        {1341, "&Steady Only", "SetAnalysisType", 1, "Analysis"},
        {1350, "&Use", "SetGoalSeekAccess", 1, "Analysis"},
        {1351, "&Ignore", "SetGoalSeekAccess", 2, "Analysis"},
        {1400, "O&ptimization", "MenuHook", 0, "Built-in Menus"},
        {1401, "&Pipe Parameters...", "MNU_OptimizationPipe", 0, "Optimization"},
        {1402, "Co&mpressor Parameters...", "MNU_OptimizationCompressor", 0, "Optimization"},
        {1403, "&Control Valve Parameters...", "MNU_OptimizationControlValve", 0, "Optimization"},
        {1404, "General &Junction Parameters...", "MNU_OptimizationGeneralJunction", 0, "Optimization"},
        {1405, "&Optimization Summary...", "MNU_OptimizationSummary", 0, "Optimization"},
        {1406, "&Link Selected Pipes...", "MNU_OptimizationLinkPipes", 0, "Optimization"},
        {1407, "Colo&r Linked Pipes", "MNU_OptimizationColorLinkedPipes", 0, "Optimization"},
        {1500, "&Database", "MenuHook", 0, "Built-in Menus"},
        {1501, "&Add Component to Database...", "MNU_DatabaseAdd", 0, "Database"},
        {1502, "", "", 0, "Database"},
        {1503, "&Component Database...", "MNU_DatabaseComponent", 0, "Database"},
        {1504, "&Fluid Database...", "MNU_DatabaseFluid", 0, "Database"},
        {1505, "Pipe &Material Database...", "MNU_DatabaseMaterial", 0, "Database"},
        {1506, "&Insulation Database...", "MNU_DatabaseInsulation", 0, "Database"},
        {1508, "&Database Manager...", "MNU_DatabaseManager", 0, "Database"},
        {1509, "Cos&t Database...", "MNU_DatabaseCost", 0, "Database"},
        {1510, "&Browse Database Content...", "MNU_DatabaseReview", 0, "Database"},
        {1511, "&Reinitialize Databases", "MNU_DatabaseReindex", 0, "Database"},
        {1512, "Suggest Com&pressor/Fan...", "MNU_DatabaseSuggestCompressor", 0, "Database"},
        {1513, "Aspen &Kbase Cost Data", "", 0, "Database"},
        {1514, "&Energy Cost Database...", "MNU_DatabaseEnergyCost", 0, "Database"},
        {1515, "Fittin&gs && Losses...", "MNU_DatabaseFittings", 0, "Database"},
        {1550, "&Build...", "MNU_DatabaseKbaseBuild", 0, "Database"},
        {1551, "&Delete Components...", "MNU_DatabaseKbaseDelete", 0, "Database"},
        {1552, "&Read...", "MNU_DatabaseKbaseRead", 0, "Database"},
        {1553, "&Validate...", "MNU_DatabaseKbaseValidate", 0, "Database"},
        {1554, "&Edit...", "MNU_DatabaseKbaseEdit", 0, "Database"},
        {1600, "A&rrange", "MenuHook", 0, "Built-in Menus"},
        {1601, "Primary &Windows", "", 0, "Arrange"},
        {1602, "&Sort Table By...", "MNU_ArrangeSort", 0, "Arrange"},
        {1603, "Rotate Icons &Right", "MNU_ArrangeRotateRight", 0, "Arrange"},
        {1604, "Rotate Icons &Left", "MNU_ArrangeRotateLeft", 0, "Arrange"},
        {1605, "&Align", "", 0, "Arrange"},
        {1606, "S&cale/Flip Workspace...", "MNU_ArrangeScaleFlip", 0, "Arrange"},
        {1607, "Reset La&bel Locations...", "MNU_ArrangeResetLabels", 0, "Arrange"},
        {1608, "Loc&k Object", "MNU_ArrangeLock", 0, "Arrange"},
        {1609, "Pipe S&egments", "", 0, "Arrange"},
        {1610, "Reverse &Direction", "MNU_ArrangeReverse", 0, "Arrange"},
        {1611, "&Set Pipe and Junction Locations to Parent...", "MNU_ArrangeLocationsToParent", 0, "Arrange"},
        {1612, "&Nudge", "", 0, "Arrange"},
        {1613, "Rotate Selection Ri&ght", "MNU_ArrangeRotateSelectionRight", 0, "Arrange"},
        {1614, "Rotate Selection Le&ft", "MNU_ArrangeRotateSelectionLeft", 0, "Arrange"},
        {1630, "&Cascade", "MNU_ArrangePrimary", 0, "Arrange"},
        {1631, "Tile &Horizontal", "MNU_ArrangePrimary", 1, "Arrange"},
        {1632, "Tile &Vertical", "MNU_ArrangePrimary", 2, "Arrange"},
        {1633, "&Minimize All", "MNU_ArrangePrimary", 3, "Arrange"},
        {1634, "Save Current Window Positions &Now", "MNU_ArrangeSavePositionsNow", 0, "Arrange"},
        {1635, "Save Window &Positions On Exit", "MNU_ArrangeSavePositionsOnExit", 0, "Arrange"},
        {1640, "&Lefts", "@Align", 0, "Arrange"},
        {1641, "&Centers", "@Align", 1, "Arrange"},
        {1642, "&Rights", "@Align", 2, "Arrange"},
        {1643, "&Tops", "@Align", 3, "Arrange"},
        {1644, "&Middles", "@Align", 4, "Arrange"},
        {1645, "&Bottoms", "@Align", 5, "Arrange"},
        {1650, "Pipes &and Junctions", "", 0, "Arrange"},
        {1651, "&Junctions", "", 0, "Arrange"},
        {1652, "&Pipes", "", 0, "Arrange"},
        {1660, "Nudge &Up", "MNU_ArrangeNudgeItem", 0, "Arrange"},
        {1661, "Nudge &Down", "MNU_ArrangeNudgeItem", 1, "Arrange"},
        {1662, "Nudge &Left", "MNU_ArrangeNudgeItem", 2, "Arrange"},
        {1663, "Nudge &Right", "MNU_ArrangeNudgeItem", 3, "Arrange"},
        {1670, "&Add", "MNU_ArrangeSegmentAdd", 0, "Arrange"},
        {1671, "&Remove All", "MNU_ArrangeSegmentRemoveAll", 0, "Arrange"},
        {1672, "&Manager...", "MNU_ArrangeSegmentManager", 0, "Arrange"},
        {1673, "Add/Remove Segment", "@AddPipeBendPoints", 1, "Arrange"},
        {1700, "&Options", "MenuHook", 0, "Built-in Menus"},
        {1701, "&Parameter and Unit Preferences...", "MNU_OptionsParameters", 0, "Options"},
        {1702, "&Workspace Preferences...", "MNU_OptionsWorkspace", 0, "Options"},
        {1703, "Too&lbox Preferences...", "MNU_OptionsToolbox", 0, "Options"},
        {1704, "Ge&neral Preferences...", "MNU_OptionsGeneral", 0, "Options"},
        {1705, "Customize &Graph...", "MNU_OptionsCustomizeGraph", 0, "Options"},
        {1706, "&Snap to Grid", "MNU_OptionsSnapTo", 0, "Options"},
        {1709, "C&ustomize Toolbars...", "MNU_OptionsCustomizeToolbars", 0, "Options"},
        {1710, "&Toolbar Styles and Tooltips...", "MNU_OptionsToolbarStyles", 0, "Options"},
        {1711, "&Highlight in Pipe and Jct Windows", "MNU_OptionsHighlight", 0, "Options"},
        {1713, "&Output Language", "", 0, "Options"},
        {1714, "&Hot Spot on Graph", "MNU_OptionsHotspot", 0, "Options"},
        {1715, "Auxiliary Graph &Formatting...", "MNU_OptionsGraphFormatting", 0, "Options"},
        {1730, "English", "MNU_OptionsOutputLanguage", 0, "Options"},
        {1731, "French", "MNU_OptionsOutputLanguage", 1, "Options"},
        {1732, "Spanish", "MNU_OptionsOutputLanguage", 2, "Options"},
        {1733, "German", "MNU_OptionsOutputLanguage", 3, "Options"},
        {1734, "Italian", "MNU_OptionsOutputLanguage", 4, "Options"},
        {1735, "Japanese", "MNU_OptionsOutputLanguage", 5, "Options"},
        {1736, "Chinese", "MNU_OptionsOutputLanguage", 6, "Options"},
        {1749, "User Specified", "MNU_OptionsOutputLanguage", 19, "Options"},
        {1800, "&Window", "MenuHook", 0, "Built-in Menus"},
        {1801, "&Workspace", "MNU_WindowPrimary", 1, "Window"},
        {1802, "&Model Data", "MNU_WindowPrimary", 2, "Window"},
        {1803, "&Output", "MNU_WindowPrimary", 3, "Window"},
        {1804, "&Graph Results", "MNU_WindowPrimary", 4, "Window"},
        {1805, "&Visual Report", "MNU_WindowPrimary", 5, "Window"},
        {1900, "&Help", "MenuHook", 0, "Built-in Menus"},
        {1901, "&Contents and Index...", "MNU_HelpContent", 0, "Help"},
        {1902, "&Overview...", "MNU_HelpOverview", 0, "Help"},
        {1904, "Con&tact Information...", "MNU_HelpSupport", 0, "Help"},
        {1906, "Show E&xamples", "", 0, "Help"},
        {1907, "&About...", "MNU_HelpAbout", 0, "Help"},
        {1908, "Optimi&zation Assistant...", "MNU_HelpOptimizationAssistant", 0, "Help"},
        {1909, "&Keyboard Shortcuts...", "MNU_HelpKeyboard", 0, "Help"},
        {1910, "Quick Start G&uide (PDF Format)", "", 0, "Help"},
        {1911, "&Internet Home Page...", "MNU_HelpHomePage", 0, "Help"},
        {1912, "Internet &Support...", "MNU_HelpInternetSupport", 0, "Help"},
        {1913, "Internet: &Latest Release...", "MNU_HelpLatestRelease", 0, "Help"},
        {1950, "&User Guides (PDF Format)", "", 0, "Help"},
        {1951, "&Standard", "", 0, "Help"},
        {1952, "&Quick Start", "", 0, "Help"},
        {1953, "&Modules", "", 0, "Help"},
        {1960, "&English Units...", "@HelpDocument", 0, "Help"},
        {1961, "&SI Units...", "@HelpDocument", 1, "Help"},
        {2000, "&Developer", "", 0, "Miscellaneous"},
        {2001, "", "MNU_DevIndex", 0, "Miscellaneous"},
        {2002, "", "MNU_DevLegs", 0, "Miscellaneous"},
        {2003, "", "MNU_DevLegType", 0, "Miscellaneous"},
        {2004, "", "MNU_DevFlowGroup", 0, "Miscellaneous"},
        {2005, "", "MNU_DevChoke", 0, "Miscellaneous"},
        {2006, "", "MNU_Dev_EXEMode", 0, "Miscellaneous"},
        {2007, "", "MNU_DevErrorTrapping", 0, "Miscellaneous"},
        {2008, "", "MNU_Dev2008", 0, "Miscellaneous"},
        {2009, "", "MNU_Dev2009", 0, "Miscellaneous"},
        {2010, "", "MNU_Dev_TeeBranchAll", 0, "Miscellaneous"},
        {2011, "", "MNU_Dev2011", 0, "Miscellaneous"},
        {2012, "", "MNU_DevDefaultToolbar", 0, "Miscellaneous"},
        {2014, "", "", 0, "Miscellaneous"},
        {2015, "", "MNU_Dev2015", 0, "Miscellaneous"},
        {2016, "", "MNU_Dev2016", 0, "Miscellaneous"},
        {2017, "", "MNU_Dev2017", 0, "Miscellaneous"},
        {2019, "", "MNU_Dev2019", 0, "Miscellaneous"},
        {2020, "", "MNU_Dev2020", 0, "Miscellaneous"},
        {2021, "", "MNU_Dev2021", 0, "Miscellaneous"},
        {2022, "", "MNU_Dev2022", 0, "Miscellaneous"},
        {2023, "", "MNU_Dev2023", 0, "Miscellaneous"},
        {2024, "", "MNU_DevPrintFlows", 0, "Miscellaneous"},
    };
    return entries;
}

// Pairs a command id with its keys as text, which BuildBuiltInLayout parses. The order of the
// pairs has no effect. An id without a tool or a text that does not parse is passed over silently,
// so a mistyped shortcut shows up only as a key that does nothing.
const std::vector<std::pair<int32_t, const char*>>& CommandShortcuts() {
    // No key text appears twice here; keep it so, because nothing in the build checks whether two
    // commands claim the same keys.
    static const std::vector<std::pair<int32_t, const char*>> keys = {
        {1001, "Ctrl+N"}, {1002, "Ctrl+O"}, {1004, "Ctrl+S"}, {1012, "Ctrl+P"}, {1101, "Ctrl+Z"},
        {1102, "Ctrl+X"}, {1103, "Ctrl+C"}, {1104, "Ctrl+V"}, {1105, "Del"},    {1106, "Ctrl+D"},
        {1107, "Ctrl+A"}, {1215, "Ctrl+F"}, {1305, "Ctrl+R"}, {1901, "F1"}};
    return keys;
}

// Finds the row of a tool id by binary search, or gives null when there is none. The pointer leads
// into the static table, so the caller neither frees it nor needs to copy the row.
const CommandEntry* FindCommand(int32_t toolId) {
    const std::vector<CommandEntry>& entries = CommandEntries();
    // Stops at the first row whose id is not below the one wanted, which need not be the same id.
    // Asking for 1019 stops at 1020, and asking for 3000 runs to the end.
    const auto found = std::lower_bound(entries.begin(), entries.end(), toolId,
                                        [](const CommandEntry& entry, int32_t id) { return entry.Id < id; });
    // The end test has to come first, as there is no row to read there. The id is then compared,
    // which turns the stop at 1020 for a wanted 1019 into null.
    return found != entries.end() && found->Id == toolId ? &*found : nullptr;
}

// Lists the bands and the tools in each. The order of the tools is the order in which they are
// added to the band, whatever their ids: 1028 and 1029 come right after 1005 in the File menu.
// Every id used here needs a row in CommandEntries, since tools are put into bands without a check
// that they exist.
const std::vector<BandEntry>& CommandBands() {
    // A second value in a tool's braces names the band it opens and must match a band name in this
    // list. Several openers may share one band: 1906, 1910, 1951, 1952 and 1953 all open SMUnits,
    // so a click on 1960 does not by itself say which document is meant, and RunCommand reads that
    // from the main window. The three Align bands under 1650, 1651 and 1652 likewise repeat the
    // tools 1640 to 1645. The band's name also decides its type, through the two tests below.
    static const std::vector<BandEntry> bands = {
        {"MainMenu", {{1000, "MenuFile"}, {1100, "MenuEdit"}, {1200, "MenuView"}, {1300, "MenuAnalysis"}, {1400, "MenuOptimization"}, {1500, "MenuDatabase"}, {1600, "MenuArrange"}, {1700, "MenuOptions"}, {1800, "MenuWindow"}, {1900, "MenuHelp"}}},
        {"MenuFile", {{1001}, {1002}, {1003}, {1004}, {1005}, {1028}, {1029}, {1006}, {1007}, {1008}, {1009}, {1010}, {1011}, {1012}, {1013}, {1014}, {1015}, {1016}, {1027}, {1017}, {1018}, {1026}, {1021}, {1022}, {1023}, {1024}, {1025}}},
        {"MenuEdit", {{1101}, {1102}, {1103}, {1122}, {1117}, {1104}, {1105}, {1106}, {1118}, {1119}, {1107}, {1108}, {1109, "SubMenuEdit_FlowPath"}, {1120}, {1110}, {1111, "SubMenuEdit_Groups"}, {1112, "SMRenumber"}, {1113}, {1114, "SMEditGlobalJct"}, {1115}, {1116}}},
        {"MenuView", {{1201}, {1221}, {1222}, {1202}, {1204}, {1226}, {1203}, {1209}, {1210}, {1224}, {1227}, {1228}, {1205}, {1218}, {1206}, {1207, "SubMenuView_Zoom"}, {1219}, {1220}, {1208, "SubMenuView_Show"}, {1211}, {1225}, {1212}, {1213}, {1214}, {1217, "SubMenuView_Bookmarks"}, {1215}, {1216}}},
        {"MenuAnalysis", {{1307, "SMAnalysisType"}, {1309, "SMAnalysisVQK"}, {1301}, {1302}, {1303}, {1304}, {1310}, {1308}, {1305}}},
        {"MenuOptimization", {{1401}, {1402}, {1403}, {1404}, {1406}, {1407}, {1405}}},
        {"MenuDatabase", {{1501}, {1503}, {1504}, {1505}, {1506}, {1515}, {1509}, {1514}, {1513, "SMDatabaseKbase"}, {1512}, {1508}, {1510}, {1511}}},
        {"MenuArrange", {{1601, "SubMenuArrange_PrimaryWindows"}, {1602}, {1603}, {1604}, {1613}, {1614}, {1605, "SubMenuArrange_Objects"}, {1612, "SubMenuArrange_Nudge"}, {1606}, {1611}, {1607}, {1609, "SMArr_Segments"}, {1608}, {1610}}},
        {"MenuOptions", {{1701}, {1702}, {1703}, {1704}, {1705}, {1715}, {1714}, {1706}, {1709}, {1710}, {1711}, {1713, "SubMenuOptions_Language"}}},
        {"MenuWindow", {{1801}, {1802}, {1803}, {1804}, {1805}}},
        {"MenuHelp", {{1901}, {1950, "SMUserGuides"}, {1910, "SMUnits"}, {1908}, {1909}, {1902}, {1906, "SMUnits"}, {1911}, {1912}, {1913}, {1904}, {1907}}},
        {"SubMenuEdit_FlowPath", {{1130}, {1131}, {1132}, {1133}}},
        {"SubMenuEdit_Groups", {{1140}, {1141}, {1142}}},
        {"SMRenumber", {{1191}, {1190}, {1192}}},
        {"SMEditGlobalJct", {{1155}, {1153}, {1154}, {1156}, {1151}, {1160}, {1167}, {1159}, {1161}, {1170}, {1165}, {1162}, {1171}, {1164}, {1166}, {1152}, {1157}, {1177}, {1158}, {1163}, {1150}}},
        {"SubMenuView_Zoom", {{1230}, {1231}, {1232}, {1233}, {1234}, {1235}}},
        {"SubMenuView_Show", {{1240}, {1241}, {1242}, {1243}, {1244}}},
        {"SubMenuView_Bookmarks", {{1250}, {1251}, {1252}, {1253}, {1254}}},
        {"SMAnalysisType", {{1341}, {1340}}},
        {"SMAnalysisVQK", {{1351}, {1350}}},
        {"SMDatabaseKbase", {{1550}, {1554}, {1552}, {1553}, {1551}}},
        {"SubMenuArrange_PrimaryWindows", {{1630}, {1631}, {1632}, {1633}, {1634}, {1635}}},
        {"SubMenuArrange_Objects", {{1650, "SubMenuArrange_Objects_Align"}, {1651, "SubMenuArrange_Objects_Align2"}, {1652, "SubMenuArrange_Objects_Align3"}}},
        {"SubMenuArrange_Objects_Align", {{1640}, {1641}, {1642}, {1643}, {1644}, {1645}}},
        {"SubMenuArrange_Objects_Align2", {{1640}, {1641}, {1642}, {1643}, {1644}, {1645}}},
        {"SubMenuArrange_Objects_Align3", {{1640}, {1641}, {1642}, {1643}, {1644}, {1645}}},
        {"SubMenuArrange_Nudge", {{1660}, {1661}, {1662}, {1663}}},
        {"SMArr_Segments", {{1670}, {1671}, {1672}}},
        {"SubMenuOptions_Language", {{1730}, {1731}, {1732}, {1733}, {1734}, {1735}, {1736}, {1749}}},
        {"SMUserGuides", {{1951, "SMUnits"}, {1952, "SMUnits"}, {1953, "SMUnits"}}},
        {"SMUnits", {{1960}, {1961}}},
        {"Common", {{1002}, {1004}, {1012}, {1013}, {1801, "Primary"}, {1631}, {1632}, {1201}, {1221}, {1213}, {1305}}},
        {"Workspace", {{1101}, {1102}, {1103}, {1104}, {1106}, {1105}, {400, "GlobalEditMenu"}, {1215}, {1610}, {1604}, {1603}, {1608}, {1218}, {1109, "SubMenuEdit_FlowPath"}, {1673}, {200, "Align"}, {410}, {412}, {1219}, {1220}, {700}, {301}, {1110}, {1225}, {1211}}},
        {"ModelData", {{414}, {416}, {400, "GlobalEditMenu"}, {1203}, {1209}, {1211}, {1103}}},
        {"Output", {{415}, {417}, {1302}, {1210}, {1602}, {1115}, {1512}, {1103}, {1222}}},
        {"GraphResults", {{1204}, {1705}, {1715}, {1714}, {1103}, {1122}}},
        {"VisualReport", {{1202}, {471}, {1119}, {472}, {473}, {474}, {411}, {413}, {1219}, {1220}, {700}, {1103}}},
        {"Optimization", {{1304}, {1406}, {1120}, {1407}, {1405}, {1908}}},
        {"Primary", {{1801}, {1802}, {1803}, {1804}, {1805}}},
        {"Align", {{1640}, {1641}, {1642}, {1643}, {1644}, {1645}}},
        {"GlobalEditMenu", {{1113}, {1114, "SMEditGlobalJct"}}},
        {"Nudge", {{1660}, {1661}, {1662}, {1663}}},
        {"PopupBand", {{1605, "SubMenuArrange_Objects"}, {1207, "SubMenuView_Zoom"}, {1105}, {1106}, {1673}, {1201}, {1107}, {1108}, {1109, "SubMenuEdit_FlowPath"}}},
    };
    return bands;
}

namespace {

// Searching backwards from position 0 can match only at the start, so this is a prefix test.
// MenuFile passes and SubMenuEdit_Groups does not, while MainMenu needs its own comparison because
// it starts with Main.
bool isMenuBand(const std::string& name) { return name == "MainMenu" || name.rfind("Menu", 0) == 0; }
// Recognises drop-down bands by the prefixes SubMenu and SM or by five fixed names. A new
// drop-down band with a name outside these would be built as a normal bar, the way Common and
// Workspace are, so either follow the prefixes or add the name here.
bool isPopupBand(const std::string& name) {
    return name.rfind("SubMenu", 0) == 0 || name.rfind("SM", 0) == 0 || name == "Primary" || name == "Align" ||
           name == "GlobalEditMenu" || name == "Nudge" || name == "PopupBand";
}

}  // namespace

// The tool bar pictures: the desktop theme's standard icon ("art:") where a command has one, else the program's
// own symbol ("command:").
const std::map<int32_t, std::string>& CommandPictures() {
    // Keyed by command id, so a command has at most one picture, while two commands may share one,
    // as 1209 and 1210 do. Commands left out get no picture from the layout. An id without a tool
    // is skipped when the pictures are set.
    static const std::map<int32_t, std::string> pictures = {
        {1002, "art:document-open"}, {1004, "art:document-save"}, {1012, "art:document-print"},
        {1013, "art:document-print-preview"}, {1101, "art:edit-undo"}, {1102, "art:edit-cut"}, {1103, "art:edit-copy"},
        {1104, "art:edit-paste"}, {1105, "art:edit-delete"}, {1215, "art:edit-find"}, {1219, "art:zoom-in"},
        {1220, "art:zoom-out"}, {700, "art:zoom-original"}, {1603, "art:object-rotate-right"},
        {1604, "art:object-rotate-left"}, {1608, "art:changes-prevent"}, {1218, "art:go-previous"},
        {1908, "art:help-browser"}, {1225, "command:undefined-list"},
        {1305, "command:run"}, {1213, "command:checklist"}, {1201, "command:scenarios"}, {1221, "command:last-scenario"},
        {1801, "command:workspace"}, {1802, "command:model-data"}, {1803, "command:output"},
        {1804, "command:graph-results"}, {1805, "command:visual-report"}, {1631, "command:tile-horizontal"},
        {1632, "command:tile-vertical"}, {1302, "command:output-control"}, {1203, "command:model-data-control"},
        {1202, "command:visual-report-control"}, {1304, "command:optimization-control"},
        {1209, "command:print-content"}, {1210, "command:print-content"}, {1106, "command:duplicate"},
        {1610, "command:reverse"}, {1673, "command:segment"}, {1110, "command:special-conditions"},
        {1211, "command:object-status"}, {301, "command:open-object"}, {1602, "command:sort"},
        {1115, "command:transfer"}, {1512, "command:suggest-compressor"}, {1222, "command:disconnected-scenario"},
        {1204, "command:select-graph"}, {1705, "command:customize-graph"}, {1715, "command:graph-formatting"},
        {1714, "command:hot-spot"}, {1122, "command:copy-data"}, {471, "command:legend"}, {1119, "command:annotation"},
        {472, "command:fonts"}, {473, "command:font-big"}, {474, "command:font-small"}, {1406, "command:link-pipes"},
        {1120, "command:select-linked"}, {1407, "command:color-linked"}, {1405, "command:optimization-summary"},
    };
    return pictures;
}

// Fills a command bar from the tables in a fixed order: how each tool is used, then the tools, the
// bands with their tools, and last the visibility, shortcuts, pictures and version tag. Tools come
// before bands because a band takes its tools by id, and the last steps also address tools that
// must already be there.
void BuildBuiltInLayout(platform::ui::CommandBar& bar) {
    // A tool opens a drop-down only where every band that holds it names the same one.
    std::map<int32_t, std::string> subBands;
    // Remembers the tools that at least one band holds without a drop-down. One such use is enough
    // to keep the tool from opening a band anywhere.
    std::map<int32_t, bool> plainSomewhere;
    for (const BandEntry& band : CommandBands())
        for (const BandTool& tool : band.Tools) {
            // An empty name means a plain tool; the pointer is read without a null test, so it
            // must lead to a string. Tool 1801 names Primary in the Common band but is plain in
            // MenuWindow and Primary, so it stays a button. Tool 1109 names SubMenuEdit_FlowPath
            // in all three of its bands and becomes a drop-down. Give a tool the same name
            // everywhere, because a later band's name overwrites an earlier one.
            if (*tool.SubBand == 0) plainSomewhere[tool.Id] = true;
            else subBands[tool.Id] = tool.SubBand;
        }
    // Goes over every row, including those no band holds, such as 600 or 1502. They become tools
    // too and can be addressed by id, but have no place in the built-in bands.
    for (const CommandEntry& entry : CommandEntries()) {
        // The kind is settled in steps where a later one wins: button by default, then label, then
        // combo, and a drop-down above them all.
        platform::ui::ToolKind kind = platform::ui::ToolKind::Button;
        // These four are the captions Zoom: and Show: that stand in front of the combo boxes.
        // Their rows have no procedure, so running them does nothing.
        if (entry.Id == 410 || entry.Id == 411 || entry.Id == 414 || entry.Id == 415) kind = platform::ui::ToolKind::Label;
        // The range takes in 414 and 415, which are labels already, and the second condition keeps
        // them so. What remains are the combos 412, 413, 416 and 417.
        if (entry.Id >= 412 && entry.Id <= 417 && kind != platform::ui::ToolKind::Label) kind = platform::ui::ToolKind::Combo;
        const auto sub = subBands.find(entry.Id);
        // The plain mark is looked up only for a tool that names a band. Where no mark was set,
        // the lookup adds one with the value false, so a tool that is never plain passes.
        const bool opensBand = sub != subBands.end() && !plainSomewhere[entry.Id];
        if (opensBand) kind = platform::ui::ToolKind::SubBand;
        // The category and drop-down are set through the returned reference straight away, before
        // the next tool is added to the bar.
        platform::ui::Tool& tool = bar.addTool(entry.Id, entry.Caption, kind);
        tool.category = entry.Category;
        // This is only a name, and the band it refers to is added in the loop below. Tool 1000
        // gets MenuFile before that band exists. For a tool that is plain somewhere the field is
        // left as addTool made it.
        if (opensBand) tool.subBand = sub->second;
    }
    // Runs over the bands a second time, now that their tools exist. The first pass had to be
    // complete before any tool was made, because a plain use in a late band changes the kind of a
    // tool that an early band names a drop-down for.
    for (const BandEntry& band : CommandBands()) {
        const std::string name = band.Name;
        // Menus and tool bars become normal bands and drop-downs become popups. MenuFile is normal
        // by the first test, SMUnits is a popup by the second, and Common meets neither and is
        // normal.
        bar.addBand(name, !isMenuBand(name) && isPopupBand(name) ? platform::ui::ddBTPopup : platform::ui::ddBTNormal);
        // A tool may be added to several bands under the one id, so its caption, kind and picture
        // are the same wherever it appears.
        for (const BandTool& tool : band.Tools) bar.addToolToBand(name, tool.Id);
    }
    // The recent-file entries stand hidden until a file is recorded for them: an entry of no file would open nothing.
    for (int32_t id = MainTools::kFirstRecentFile; id < MainTools::kFirstRecentFile + 4; ++id) bar.setToolVisible(id, false);
    for (const auto& [id, keys] : CommandShortcuts()) {
        // Both start from 0 for each command, so nothing carries over from the shortcut parsed
        // before it.
        int keyCode = 0, shift = 0;
        // The tool is looked for first, and the text is parsed only when it exists. The shortcut
        // is set only after a successful parse, when the key and shift values have been filled in.
        if (bar.hasTool(id) && platform::ui::parseShortcut(keys, keyCode, shift)) bar.setShortcut(id, keyCode, shift);
    }
    for (const auto& [id, picture] : CommandPictures())
        if (bar.hasTool(id)) bar.setPicture(id, picture);
    // The version of the layout travels with the bar, as text in the tag of the About command.
    // That tool therefore has to stay in the table even if it is taken out of the Help menu.
    bar.setTag(MainTools::kHelpAbout, std::to_string(kBuiltInLayoutVersion));
}

// Turns a clicked tool into one call of RunProcedure, or into a change of the main window's state.
// The row supplies the name and argument. Names starting with @ are resolved here because their
// effect depends on something outside the row, such as the number of groups, the align target or
// the open help document, or because the name passed on differs.
void MainCommands::RunCommand(int32_t toolId) {
    const CommandEntry* entry = FindCommand(toolId);
    // An unknown id and a row without a procedure both end here quietly. That covers labels such
    // as 410 and openers such as 1109, whose work is done by the tools in their drop-down.
    if (entry == nullptr || *entry->Procedure == 0) return;
    // Held as a string so that the comparisons below compare the text; the row's own field is a
    // character pointer, and comparing that would compare addresses.
    const std::string procedure = entry->Procedure;
    // May be null, so each branch that uses it has its own way to go on without a main window.
    MDI_Form* main = MainWindow();
    if (procedure == "@Groups") {
        // With no groups there is nothing to select, so the command opens the group manager
        // instead. Once at least one exists it goes to the selection.
        procedures_.RunProcedure(WindowStates().Groups() == 0 ? "MNU_EditGroupManager" : "MNU_EditGroupSelect", 0, 0);
    } else if (procedure == "@Align") {
        // The six align tools appear under several openers and carry only the direction as
        // argument. What to align is kept in the main window as a tool id, and without a main
        // window the pipes and junctions target is assumed.
        const int32_t target = main != nullptr ? main->AlignTarget : MainTools::kAlignPipesAndJunctions;
        // The last argument is the distance of the target id from the first target, so the target
        // ids have to stay consecutive. With the target two above kAlignPipesAndJunctions, a click
        // on 1643 passes 3 for the tops and 2 for the target.
        procedures_.RunProcedure("AlignSelectedObjects", entry->Argument, target - MainTools::kAlignPipesAndJunctions);
    } else if (procedure == "@AddPipeBendPoints") {
        // Runs the procedure of the same name without the @, passing the row's argument, which is
        // 1 for tool 1673.
        procedures_.RunProcedure("AddPipeBendPoints", entry->Argument, 0);
    } else if (procedure == "@AlignTarget") {
        // Only stores the target for a later align command and runs no procedure. Tool 200 stores
        // 1650 this way. Without a main window the choice is dropped, and aligning falls back to
        // its default.
        if (main != nullptr) main->AlignTarget = entry->Argument;
    } else if (procedure == "@HelpDocument") {
        // Holds the id of the help entry whose drop-down was opened, because the unit tools 1960
        // and 1961 are the same under every one of them. Without a main window it is 0, which
        // matches no document below.
        const int32_t document = main != nullptr ? main->HelpDocumentTool : 0;
        // Both Quick Start entries, 1910 in the Help menu and 1952 under the user guides, lead to
        // the same procedure. An id that is not listed gives the empty name, and the test below
        // then runs nothing. A new opener of the units band needs a line here.
        const char* opened = document == 1906                      ? "MNU_HelpExamples"
                             : document == 1910 || document == 1952 ? "MNU_HelpQuickStartGuide"
                             : document == 1951                     ? "MNU_HelpUsersGuide"
                             : document == 1953                     ? "MNU_HelpModuleGuide"
                                                                    : "";
        // Passes the id of the clicked tool where the other branches pass the row's argument. With
        // 1951 open, a click on 1961 runs MNU_HelpUsersGuide with 1961, so the procedure tells
        // English from SI units by the tool id and not by 0 or 1.
        if (*opened != 0) procedures_.RunProcedure(opened, toolId, 0);
    } else {
        // The common case: name and argument go on unchanged, with 0 as the last value. Tool 1232
        // runs MNU_ViewZoom with 2, and the zoom combo 412 runs it with 5, just as Zoom Custom
        // does. A misspelt @ name would also arrive here and be passed on as it stands.
        procedures_.RunProcedure(procedure, entry->Argument, 0);
    }
}

}  // namespace SHELL
