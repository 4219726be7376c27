// The Visual Report Control dialog: filling it from the settings and the objects, its lists, marks and colour
// map, and collecting it back by Show, Save Options and Load Options.
#include "ui/report/VisualOptionsForm.h"

#include <algorithm>
#include <cmath>

#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "files/OutputControl.h"
#include "files/OutputParameters.h"
#include "files/VisualReportOptionFile.h"
#include "files/databases/Databases.h"
#include "foundation/AppGlobals.h"
#include "foundation/NumberText.h"
#include "foundation/Version.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/Preferences.h"
#include "platform/Prompt.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/HourglassPointer.h"
#include "ui/report/PrinterMod.h"
#include "ui/workspace/dialogs/SelectSpecialForm.h"
#include "ui/report/VisualForm.h"
#include "model/pipes/PipesState.h"
#include "foundation/FoundationState.h"
#include "files/databases/DatabasesState.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"
#include "files/CScenario.h"

namespace {

using platform::ui::vbChecked;
using platform::ui::vbGrayed;
using platform::ui::vbUnchecked;

// The position in this array is the operator code used throughout the dialog: it numbers the
// option buttons, is stored in each colour map entry, and picks the text shown in the grid. Code 3
// is ">=", for example. Reordering the strings would change the meaning of entries already stored.
const char* const kOperators[] = {"<", "<=", "=", ">=", ">"};
// Pipe parameter ids that are left out of the pipe list under either filter, even when the Output
// Control table holds them.
constexpr int16_t kNotInLists[] = {56, 57, 114};
constexpr int16_t kJctNotInLists[] = {31, 32, 40};
// The pipe parameters a colour map can test in output mode, in the order the dialog offers them.
constexpr int16_t kOutputColorParams[] = {1,  2,  4,  5,  6,  8,  9,  11, 12, 14, 15, 17, 18, 19, 20, 21, 22, 23,
                                          24, 25, 32, 33, 35, 36, 38, 39, 40, 42, 43, 45, 50, 51, 53, 54, 59, 60,
                                          62, 63, 65, 66, 69, 70, 71, 72, 73, 75, 76, 78, 79, 80, 81, 83, 84, 85,
                                          86, 87, 88, 93, 94, 96, 97, 102, 103, 104, 107, 135, 136, 137, 152};
// Input mode offers only these ids for a colour map; they also occur in the output list.
constexpr int16_t kInputColorParams[] = {102, 103, 104};
// Text and graphics options: the row's data and the show option field it stands for.
struct TextOption {
    const char* caption;
    // Kept as the row's item data, because some rows can be left out and a row's position in the
    // list then says nothing about which option it is.
    int32_t data;
    // Index into ShowOptions. It differs from the item data for several rows: "Show Grid" has data
    // 5 but stands for field 8.
    size_t field;
};
constexpr TextOption kTextOptions[] = {
    {"Show Analysis Title", 0, 0}, {"Show Input Filename", 1, 1},     {"Show Scenario Name", 4, 9},
    {"Show Units in Legend", 3, 3}, {"Show Grid", 5, 8},              {"Show Background Picture", 6, 7},
    {"Show Closed Symbols", 7, 5},
    {"Use Closed Object Style", 8, 6},
};
// Marks of an object row: object, number, name, data, and the ShowOnVR bits they stand for.
constexpr int16_t kMarkBits[] = {16, 1, 2, 8};

bool offered(int16_t id, const int16_t* begin, const int16_t* end) { return std::find(begin, end, id) == end; }

// Splits a list row at its tabs and keeps empty fields, so a column keeps its position whether or
// not its mark is set. "x", tab, tab, "x" gives three fields, the middle one empty. Even an empty
// row gives one field.
std::vector<std::string> rowFields(const std::string& row) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t tab = row.find('\t', start);
        fields.push_back(row.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return fields;
}

// Builds the row format that rowFields and wordOf take apart: four mark columns, then number and
// name. Marks on, off, on, off with number 12 and name "Inlet" give the fields "x", "", "x", "",
// "12", "Inlet". The marks must stay in front, since the other methods address them as fields 0 to
// 3.
std::string rowText(const bool marks[4], int16_t number, const std::string& name) {
    std::string text;
    for (int i = 0; i < 4; ++i) text += std::string(marks[i] ? "x" : "") + "\t";
    return text + std::to_string(number) + "\t" + name;
}

// The marks of an object from its ShowOnVR word; -1 takes what the workspace shows.
void marksOf(int16_t word, bool shownOnWorkspace, int16_t showNameNum, bool marks[4]) {
    // This test has to come before the bit tests: -1 has all bits set and would otherwise turn on
    // all four marks. The name and number setting is 1 for number, 2 for name and 3 for both; the
    // data mark is simply on.
    if (word == -1) {
        marks[0] = shownOnWorkspace;
        marks[1] = showNameNum == 1 || showNameNum == 3;
        marks[2] = showNameNum == 2 || showNameNum == 3;
        marks[3] = true;
        return;
    }
    // A word of 18 is 16 + 2, so the object and name marks are set and the number and data marks
    // are clear.
    for (int i = 0; i < 4; ++i) marks[i] = (word & kMarkBits[i]) != 0;
}

// The reverse of marksOf: a row marked "x", "", "x", "" gives 16 | 2 = 18. The result lies between
// 0 and 27 and is never -1, so an object whose row has been collected carries its own marks and no
// longer follows the workspace.
int16_t wordOf(const std::string& row) {
    const std::vector<std::string> f = rowFields(row);
    int16_t word = 0;
    for (int i = 0; i < 4 && static_cast<size_t>(i) < f.size(); ++i)
        if (f[static_cast<size_t>(i)] == "x") word = static_cast<int16_t>(word | kMarkBits[i]);
    return word;
}

// Rounds the size to one decimal for display only, so 8.25 is shown as 8.3 while the font itself
// keeps 8.25.
std::string fontDescription(const VisualReportFont& font) {
    std::string text = font.Name + " " + CommonNumbers::textOfNumber(std::round(font.Size * 10.0) / 10.0) + " pt.";
    if (font.Bold != 0) text += " Bold";
    if (font.Italic != 0) text += " Italic";
    return text;
}

// When no surroundings are linked, the answer is that there is no picture, and the dialog then
// leaves that option out.
bool workspaceHasBackgroundPicture() {
    PrinterMod::PrintSurroundings* around = Link<PrinterMod::PrintSurroundings>::get();
    return around != nullptr && around->WorkspaceHasBackgroundPicture();
}

// A model without a scenario manager counts as base, as does an index of 1 or less. Form_Load uses
// this to hide and disable Same As Parent, which needs a parent to copy from.
bool isBaseScenario(const Model& model) {
    const auto& manager = model.Files().ScenarioManager;
    return !manager || manager->GetScenarioIndex(manager->CurrentPathName()) <= 1;
}

}  // namespace

// Sets captions and connects the events; no settings are read here. The controls get their
// contents in Form_Load when the Load event comes.
VisualOptionsForm::VisualOptionsForm(Model model, VisualForm& report)
    : platform::ui::Form("VisualOptionsForm", "Visual Report Control"), model_(model), report_(report) {
    FRM_DisplayMode.setCaption("Display Mode");
    FRM_ParamFilter.setCaption("Parameter Filter");
    FRM_Operator.setCaption("Color Whe&n Value Is:");
    for (int i : {0, 1}) OPT_DisplayMode[i].setContainer(&FRM_DisplayMode), OPT_ParamFilter[i].setContainer(&FRM_ParamFilter);
    for (int i = 0; i < 5; ++i) OPT_Operator[i].setContainer(&FRM_Operator), OPT_Operator[i].setCaption(kOperators[i]);
    OPT_DisplayMode[0].setCaption("&Input");
    OPT_DisplayMode[1].setCaption("&Output");
    CHK_AutoRefresh.setCaption("Auto&matically Refresh Visual Report After Run");
    CHK_Database.setCaption("Data&base");
    BTN_ResetLocations.setCaption("Reset &Locations");
    BTN_Help.setCaption("&Help");
    BTN_LoadOptions.setCaption("Lo&ad Options...");
    BTN_SaveOptions.setCaption("Sa&ve Options...");
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Show.setCaption("&Show");
    BTN_SameAsParent.setCaption("Same As Paren&t    ");
    OPT_ParamFilter[0].setCaption("O&utput Control Parameters");
    OPT_ParamFilter[1].setCaption("All Availabl&e Parameters");
    const char* marks[] = {" &Pipe", " N&umber", " Na&me", " &Data"};
    const char* jctMarks[] = {" &Junction", " N&umber", " Na&me", " &Data"};
    for (int i = 0; i < 4; ++i) CHK_PipeMark[i].setCaption(marks[i]), CHK_JctMark[i].setCaption(jctMarks[i]);
    const char* colorOptions[] = {"Color &Pipes", "Color Pip&e Labels", "&Display in Legend", "Print Blac&k && White"};
    for (int i = 0; i < 4; ++i) CHK_ColorOptions[i].setCaption(colorOptions[i]);
    BTN_SetColor.setCaption("Set C&olor...");
    BTN_AddToMap.setCaption("&Add to Map");
    BTN_RemoveSetting.setCaption("&Remove Setting");
    BTN_ClearAll.setCaption("Clear A&ll");
    CHK_Absolute.setCaption("Display Absolute &Value");
    // These lists allow several rows to be selected at once; the All, None and Invert buttons and
    // the mark boxes depend on it.
    for (platform::ui::ListBox* list : {&LST_PipeParams, &LST_JctParams, &LST_TextOptions, &LST_Pipes, &LST_Jcts})
        list->setMultiSelect(1);
    using platform::ui::Event;
    on(Event::Load, [this](platform::ui::EventArgs&) { Form_Load(); });
    for (int16_t m : {0, 1})
        OPT_DisplayMode[m].on(Event::Click, [this, m](platform::ui::EventArgs&) { OPT_DisplayMode_Click(m); });
    for (int16_t f : {0, 1})
        OPT_ParamFilter[f].on(Event::Click, [this, f](platform::ui::EventArgs&) { OPT_ParamFilter_Click(f); });
    for (int16_t i = 0; i < 4; ++i) {
        CHK_PipeMark[i].on(Event::Click, [this, i](platform::ui::EventArgs&) { CHK_PipeMark_Click(i); });
        CHK_JctMark[i].on(Event::Click, [this, i](platform::ui::EventArgs&) { CHK_JctMark_Click(i); });
    }
    // A click only updates the label. The operator that goes into the map is read from the option
    // buttons when Add to Map is pressed.
    for (int16_t op = 0; op < 5; ++op)
        OPT_Operator[op].on(Event::Click, [this, op](platform::ui::EventArgs&) { LBL_Operator.setCaption(kOperators[op]); });
    // Rows and mark boxes work in both directions: selecting rows sets the boxes from their marks,
    // and clicking a box writes its mark into the selected rows.
    LST_Pipes.on(Event::Click, [this](platform::ui::EventArgs&) { marksChanged(LST_Pipes, CHK_PipeMark); });
    LST_Jcts.on(Event::Click, [this](platform::ui::EventArgs&) { marksChanged(LST_Jcts, CHK_JctMark); });
    GRD_ColorMap.on(Event::Click, [this](platform::ui::EventArgs& e) { GRD_ColorMap_Click(e.row); });
    BTN_AddToMap.on(Event::Click, [this](platform::ui::EventArgs&) { BTN_AddToMap_Click(); });
    BTN_RemoveSetting.on(Event::Click, [this](platform::ui::EventArgs&) { BTN_RemoveSetting_Click(); });
    BTN_ClearAll.on(Event::Click, [this](platform::ui::EventArgs&) { BTN_ClearAll_Click(); });
    BTN_SetColor.on(Event::Click, [this](platform::ui::EventArgs&) { BTN_SetColor_Click(); });
    BTN_Show.on(Event::Click, [this](platform::ui::EventArgs&) { BTN_Show_Click(); });
    BTN_Cancel.on(Event::Click, [this](platform::ui::EventArgs&) { BTN_Cancel_Click(); });
    BTN_ResetLocations.on(Event::Click, [this](platform::ui::EventArgs&) { BTN_ResetLocations_Click(); });
    BTN_SaveOptions.on(Event::Click, [this](platform::ui::EventArgs&) { BTN_SaveOptions_Click(); });
    BTN_LoadOptions.on(Event::Click, [this](platform::ui::EventArgs&) { BTN_LoadOptions_Click(); });
    BTN_SameAsParent.on(Event::Click, [this](platform::ui::EventArgs&) { BTN_SameAsParent_Click(); });
    const char* selectCaptions[2][3] = {{"&All", "&None", "I&nvert"}, {"A&ll", "N&one", "Inve&rt"}};
    for (int16_t how = 0; how < 3; ++how) {
        BTN_PipeParamSelect[how].setCaption(selectCaptions[0][how]);
        BTN_JctParamSelect[how].setCaption(selectCaptions[1][how]);
        BTN_PipeSelect[how].setCaption(selectCaptions[0][how]);
        BTN_JctSelect[how].setCaption(selectCaptions[1][how]);
        BTN_PipeParamSelect[how].on(Event::Click, [this, how](platform::ui::EventArgs&) { selectRows(LST_PipeParams, how); });
        BTN_JctParamSelect[how].on(Event::Click, [this, how](platform::ui::EventArgs&) { selectRows(LST_JctParams, how); });
        // The object lists need one step more than the parameter lists: after the selection
        // changes, the mark boxes must be worked out again for the new rows.
        BTN_PipeSelect[how].on(Event::Click, [this, how](platform::ui::EventArgs&) {
            selectRows(LST_Pipes, how);
            marksChanged(LST_Pipes, CHK_PipeMark);
        });
        BTN_JctSelect[how].on(Event::Click, [this, how](platform::ui::EventArgs&) {
            selectRows(LST_Jcts, how);
            marksChanged(LST_Jcts, CHK_JctMark);
        });
    }
    // Buttons 3 to 5 stand outside the loop because they depend on the workspace or on the special
    // selection, and need to know whether the list holds pipes or junctions.
    BTN_PipeSelect[3].setCaption("&Workspace");
    BTN_PipeSelect[4].setCaption("S&pecial...");
    BTN_JctSelect[4].setCaption("Spe&cial...");
    BTN_PipeSelect[4].on(Event::Click, [this](platform::ui::EventArgs&) { selectSpecialRows(LST_Pipes, true); });
    BTN_JctSelect[4].on(Event::Click, [this](platform::ui::EventArgs&) { selectSpecialRows(LST_Jcts, false); });
    BTN_PipeSelect[5].setCaption("Wo&rkspace Settings");
    BTN_JctSelect[3].setCaption("Wor&kspace");
    BTN_JctSelect[5].setCaption("Work&space Settings");
    BTN_PipeSelect[3].on(Event::Click, [this](platform::ui::EventArgs&) { selectWorkspaceRows(LST_Pipes, true); });
    BTN_JctSelect[3].on(Event::Click, [this](platform::ui::EventArgs&) { selectWorkspaceRows(LST_Jcts, false); });
    BTN_PipeSelect[5].on(Event::Click, [this](platform::ui::EventArgs&) { takeWorkspaceMarks(LST_Pipes, true); });
    BTN_JctSelect[5].on(Event::Click, [this](platform::ui::EventArgs&) { takeWorkspaceMarks(LST_Jcts, false); });
    BTN_Help.on(Event::Click, [this](platform::ui::EventArgs&) { BTN_Help_Click(); });
    // Only a click outside loading counts as a request for the database's preferences.
    // checkDatabase uses this flag to read them again even when they are already in use.
    CHK_Database.on(Event::Click, [this](platform::ui::EventArgs&) {
        if (!loading_) databaseClicked_ = true;
    });
    for (int16_t which = 0; which < 3; ++which) {
        BTN_FontChange[which].setCaption("C&hange...");
        BTN_FontChange[which].on(Event::Click, [this, which](platform::ui::EventArgs&) { BTN_FontChange_Click(which); });
    }
    LST_PipeParams.on(Event::Click, [this](platform::ui::EventArgs&) { ParamList_Click(LST_PipeParams, true); });
    LST_JctParams.on(Event::Click, [this](platform::ui::EventArgs&) { ParamList_Click(LST_JctParams, false); });
    LayOutDialog();
}

// Here 0 selects all rows, 1 selects none, and any other value inverts the selection. The database
// box is cleared because the dialog now holds a choice made by hand.
void VisualOptionsForm::selectRows(platform::ui::ListBox& list, int16_t how) {
    CHK_Database.setValue(vbUnchecked);
    for (int i = 0; i < list.listCount(); ++i) list.setSelected(i, how == 0 ? true : how == 1 ? false : !list.selected(i));
}

// Makes the list's selection the same as the workspace's. The item data holds the object's model
// index, which differs from the row position because rows are sorted by number; a row whose object
// is not found is deselected.
void VisualOptionsForm::selectWorkspaceRows(platform::ui::ListBox& list, bool pipes) {
    for (int i = 0; i < list.listCount(); ++i) {
        const int16_t index = static_cast<int16_t>(list.itemData(i));
        const bool selected = pipes ? (model_.PipeAt(index) != nullptr && model_.PipeAt(index)->Selected)
                                    : (model_.JunctionAt(index) != nullptr && model_.JunctionAt(index)->Selected);
        list.setSelected(i, selected);
    }
    marksChanged(list, pipes ? CHK_PipeMark : CHK_JctMark);
}

// The select special window for this kind of object, opened on the list's selection; its choice becomes the
// list's selection unless it is cancelled.
void VisualOptionsForm::selectSpecialRows(platform::ui::ListBox& list, bool pipes) {
    // This vector goes both ways: it carries the list's present selection into the window and
    // brings the chosen model indexes back.
    std::vector<int32_t> indexes;
    for (int i = 0; i < list.listCount(); ++i)
        if (list.selected(i)) indexes.push_back(list.itemData(i));
    // Used in place of SpecialResults when none has been set, so that the window can be opened
    // without them.
    NoSelectSpecialResults none;
    if (!WORKMOD::SelectSpecialIndexes(model_, SpecialResults ? *SpecialResults : none, pipes ? int16_t{2} : int16_t{1},
                                       indexes, this))
        return;
    // The selection is rebuilt from scratch, so rows that were selected before but are not among
    // the returned indexes become deselected.
    for (int i = 0; i < list.listCount(); ++i)
        list.setSelected(i, std::find(indexes.begin(), indexes.end(), list.itemData(i)) != indexes.end());
    marksChanged(list, pipes ? CHK_PipeMark : CHK_JctMark);
}

// The data mark stays as the row has it; the others follow the workspace: the object shown, and the number
// and name as its label shows them.
void VisualOptionsForm::takeWorkspaceMarks(platform::ui::ListBox& list, bool pipes) {
    // Only the row text changes here. The objects receive the new marks when CollectDialog turns
    // the rows into ShowOnVR words.
    for (int i = 0; i < list.listCount(); ++i) {
        const int16_t index = static_cast<int16_t>(list.itemData(i));
        bool shown = false;
        int16_t nameNum = 0;
        if (pipes) {
            const CPipe* pipe = model_.PipeAt(index);
            if (pipe == nullptr) continue;
            shown = pipe->ShowOnWorkspace != 0, nameNum = pipe->ShowNameNum;
        } else {
            const CJctCommon* jct = model_.JunctionAt(index);
            if (jct == nullptr) continue;
            shown = jct->ShowOnWorkspace != 0, nameNum = jct->ShowNameNum;
        }
        std::vector<std::string> f = rowFields(list.list(i));
        if (f.size() < 4) continue;
        bool marks[4];
        // Passing -1 instead of the object's own word forces the branch that follows the
        // workspace.
        marksOf(-1, shown, nameNum, marks);
        for (size_t k = 0; k < 3; ++k) f[k] = marks[k] ? "x" : "";
        std::string text;
        // All fields are joined again, not just the marks, so the number and name columns stay as
        // they were.
        for (size_t k = 0; k < f.size(); ++k) text += (k ? "\t" : "") + f[k];
        list.setList(i, text);
    }
    marksChanged(list, pipes ? CHK_PipeMark : CHK_JctMark);
}

void VisualOptionsForm::BTN_Help_Click() {
    try {
        platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, 557);
    } catch (...) {
        // Help is a convenience: a failing viewer must not end the dialog.
    }
    if (BTN_Show.enabled() && BTN_Show.visible()) BTN_Show.SetFocus();
}

// Describes the parameter of the clicked row. The item data is the parameter id, looked up in the
// pipe or junction catalogue; with no current row or an unknown id the description stays as it is.
void VisualOptionsForm::ParamList_Click(platform::ui::ListBox& list, bool pipes) {
    if (list.listIndex() < 0) return;
    const COutputParam* p = (pipes ? model_.Files().PipeOutputParams : model_.Files().JctOutputParams).param(static_cast<int16_t>(list.itemData(list.listIndex())));
    if (!p) return;
    std::string header = p->HeaderNoUnits();
    // Table headers can contain line breaks. They become spaces so that the header stays on one
    // line of the description; a CR LF pair leaves two spaces.
    std::replace(header.begin(), header.end(), '\r', ' ');
    std::replace(header.begin(), header.end(), '\n', ' ');
    std::string abbreviation = p->VRText;
    // An abbreviation stored as "P=" is shown as "P"; only one trailing equals sign is removed.
    if (!abbreviation.empty() && abbreviation.back() == '=') abbreviation.pop_back();
    LBL_Description.setCaption("Output Window Table Header: " + header + "\r\nVisual Report Abbreviation: " +
                               abbreviation + "\r\nDescription: " + p->Description);
    CHK_Database.setValue(vbUnchecked);
}

// Edits the dialog's own copy of a font: 0 is data, 1 title and 2 legend. The settings receive the
// copies in CollectDialog, so a font changed here is not used until then.
void VisualOptionsForm::BTN_FontChange_Click(int16_t which) {
    VisualReportFont& font = fonts_[which];
    CMDialog.FontName = font.Name;
    CMDialog.FontSize = font.Size;
    CMDialog.FontBold = font.Bold != 0;
    CMDialog.FontItalic = font.Italic != 0;
    // The smallest and largest font size handed to the font dialog.
    CMDialog.Min = 6;
    CMDialog.Max = 42;
    if (!CMDialog.ShowFont()) return;
    font.Name = CMDialog.FontName;
    font.Size = CMDialog.FontSize;
    // Flags in the settings use -1 for on and 0 for off, so the dialog's bool values are
    // converted.
    font.Bold = CMDialog.FontBold ? int16_t{-1} : int16_t{0};
    font.Italic = CMDialog.FontItalic ? int16_t{-1} : int16_t{0};
    LBL_Font[which].setCaption(fontDescription(font));
    CHK_Database.setValue(vbUnchecked);
}

void VisualOptionsForm::warn(const std::string& text) {
    platform::Beep();
    platform::MsgBox(text, platform::vbExclamation, Version::Texts().AppTitle);
}

// The order matters. The text options and digits must be listed before fillFromSettings can select
// among them, and the mode is settled before the parameter lists and colour map are filled for it.
// While loading_ is set, the handlers do not collect the still empty controls into the settings.
void VisualOptionsForm::Form_Load() {
    TAB_Folders.setTab(0);
    loading_ = true;
    LBL_Operator.setCaption(">");
    LST_TextOptions.Clear();
    for (const TextOption& option : kTextOptions) {
        // An option that is not listed is not touched by CollectDialog either, so its stored
        // setting survives while the grid is off or there is no picture.
        if (option.data == 5 && !model_.WorkspacePrefs().GridOn) continue;
        if (option.data == 6 && !workspaceHasBackgroundPicture()) continue;
        LST_TextOptions.AddItem(option.caption);
        LST_TextOptions.setItemData(LST_TextOptions.newIndex(), option.data);
    }
    CMB_Digits.Clear();
    // Row position is the digit count less one; fillFromSettings and CollectDialog both depend on
    // this.
    for (int d = 1; d <= 8; ++d) CMB_Digits.AddItem(std::to_string(d));
    fillObjectLists();
    // An empty name means that no data font has been set yet. The workspace label font is stored
    // first, so that fillFromSettings then picks it up like any other font.
    if (model_.Files().VisualReportControl.DataFont.Name.empty())
        model_.Files().VisualReportControl.DataFont = {model_.WorkspacePrefs().LabelFontName, model_.WorkspacePrefs().LabelFontSize,
                                        static_cast<int16_t>(model_.WorkspacePrefs().LabelFontBold ? -1 : 0),
                                        static_cast<int16_t>(model_.WorkspacePrefs().LabelFontItalic ? -1 : 0)};
    fillFromSettings();
    const bool outputExists = model_.Files().OutputControl.OutputExists != 0;
    OPT_DisplayMode[1].setEnabled(outputExists);
    // A negative stored mode means none has been chosen, and output is then preferred if it
    // exists. A stored output mode without output falls back to input: -1 with output gives 1, and
    // 1 without output gives 0.
    const int16_t mode =
        model_.Files().VisualReportControl.DisplayMode >= 0 ? model_.Files().VisualReportControl.DisplayMode : static_cast<int16_t>(outputExists ? 1 : 0);
    mode_ = mode == 1 && outputExists ? int16_t{1} : int16_t{0};
    // If the option is already on, the handler is called directly instead of relying on setValue
    // to bring a click. Either way the lists and map must be filled for this mode.
    if (OPT_DisplayMode[mode_].value()) OPT_DisplayMode_Click(mode_);
    else OPT_DisplayMode[mode_].setValue(true);
    // From here on a click on a mark box may change rows. Until now the boxes were being set up
    // and not operated by the user.
    marksOn_ = true;
    const bool base = isBaseScenario(model_);
    BTN_SameAsParent.setEnabled(!base);
    BTN_SameAsParent.setVisible(!base);
    // Comes after the controls have been filled, because it sets the final state of the database
    // box and clears the record of clicks on it.
    showDatabase();
    loading_ = false;
}

// The first connected database that supplies the visual preferences: checked when they are in use from it.
void VisualOptionsForm::showDatabase() {
    // Kind 1 is a database whose preferences are in use, and kind 2 one that supplies them without
    // being in use. With another kind there is no database to offer, and the box is cleared and
    // disabled.
    int16_t kind = 0, index = 0;
    OUTPUT::FindPreferenceDatabase(DatabaseSection::VisualPreferences, kind, index);
    database_ = kind == 1 || kind == 2 ? index : int16_t{0};
    // The index is checked against the present databases before it is used to fetch one.
    if (database_ == 0 || !DatabasesState().Databases.IsPosition(database_)) {
        database_ = 0;
        CHK_Database.setValue(vbUnchecked);
        CHK_Database.setEnabled(false);
    } else {
        CHK_Database.setEnabled(true);
        CHK_Database.setCaption("&Database: " + DatabasesState().Databases(database_).Description);
        CHK_Database.setValue(kind == 1 ? vbChecked : vbUnchecked);
    }
    databaseClicked_ = false;
}

// A checked box takes the database's preferences when they were not in use or the box was clicked, and marks
// them in use; a clear box marks them not in use.
void VisualOptionsForm::checkDatabase() {
    if (database_ == 0 || !CHK_Database.enabled() || !DatabasesState().Databases.IsPosition(database_)) return;
    CDatabaseObject& database = DatabasesState().Databases(database_);
    if (CHK_Database.value() != vbChecked) {
        // With a second argument DBField sets the state of the section: 2 for not in use, 1 for in
        // use. With one argument, as below, it reads the state.
        database.DBField(DatabaseSection::VisualPreferences, 2);
        return;
    }
    // Preferences already in use are not read again unless the box was clicked, so that changes
    // made in the dialog are not overwritten on every collection.
    if (database.DBField(DatabaseSection::VisualPreferences) != 1 || databaseClicked_) {
        std::string errorText;
        if (IOFILES::ReadVisualReportOptionFile(model_.Files(), database.CheckDBFileName(model_.Scenarios()),
                                                model_.Files().VisualReportControl, errorText) ==
            IOFILES::OptionFileReading::Read) {
            const bool wasLoading = loading_;
            loading_ = true;
            // The controls must be refilled at once, because CollectDialog goes on to copy them
            // into the settings. Without this the old contents of the dialog would replace the
            // preferences just read.
            fillFromSettings();
            fillParameterLists();
            loadColorMap();
            // The earlier value is put back rather than false, so that a caller that is itself
            // loading stays in that state.
            loading_ = wasLoading;
        }
    }
    database.DBField(DatabaseSection::VisualPreferences, 1);
}

// Fills only what both modes share: text options, digits, refresh and fonts. The parameter lists
// and the colour map differ by mode and are filled by fillParameterLists and loadColorMap.
void VisualOptionsForm::fillFromSettings() {
    const VisualReportControlRecord& s = model_.Files().VisualReportControl;
    for (int i = 0; i < LST_TextOptions.listCount(); ++i) {
        const int32_t data = LST_TextOptions.itemData(i);
        for (const TextOption& option : kTextOptions)
            if (option.data == data) LST_TextOptions.setSelected(i, s.ShowOptions[option.field] != 0);
    }
    // A stored count outside 1 to 8 is brought to the nearest limit: 0 selects row 0, which is one
    // digit, and 12 selects row 7, which is eight.
    CMB_Digits.setListIndex(std::clamp<int>(s.NumDigits, 1, 8) - 1);
    CHK_AutoRefresh.setValue(s.AutoRefresh != 0 ? vbChecked : vbUnchecked);
    fonts_[0] = s.DataFont, fonts_[1] = s.TitleFont, fonts_[2] = s.LegendFont;
    for (int i = 0; i < 3; ++i) LBL_Font[i].setCaption(fontDescription(fonts_[i]));
}

void VisualOptionsForm::OPT_DisplayMode_Click(int16_t mode) {
    // This must run before mode_ changes: the controls still hold the choices for the mode being
    // left, and the collecting methods store them under mode_. During loading the controls are out
    // of date and must not overwrite the settings.
    if (!loading_) {
        collectParameterLists();
        collectColorMap();
    }
    mode_ = mode;
    OPT_ParamFilter[0].setEnabled(mode == 1);
    const bool wasLoading = loading_;
    // Setting the filter option can raise its click handler, which would collect the old mode's
    // rows under the new mode. loading_ makes that handler return at once.
    loading_ = true;
    // Filter 0 limits the lists to the Output Control parameters and applies only to output mode;
    // input mode uses filter 1 whatever is stored.
    OPT_ParamFilter[model_.Files().VisualReportControl.ParamFilter(mode) == 0 && mode == 1 ? 0 : 1].setValue(true);
    loading_ = wasLoading;
    fillParameterLists();
    loadColorMap();
    // A colour not yet added and a selected grid row both belong to the previous map. A row number
    // kept from there could point at the wrong entry.
    chosenColor_ = -1;
    selectedRow_ = -1;
    LBL_Operator.setCaption(">");
    const std::string which = mode == 1 ? "output" : "input";
    LBL_Note.setCaption("The features on this tab folder are specified for the " + which + " mode only.");
    LBL_MapNote.setCaption(LBL_Note.caption());
    setCaption(std::string("Visual Report Control - ") + (mode == 1 ? "Output" : "Input") + " Mode");
}

void VisualOptionsForm::OPT_ParamFilter_Click(int16_t) {
    if (loading_) return;
    // The selected ids are stored before the rows are replaced, so a parameter found in both the
    // old and the new list is selected again.
    collectParameterLists();
    fillParameterLists();
}

// Rebuilds both parameter lists for the current mode and filter, then restores the selection by id
// from the settings. Anything selected but not yet collected is lost, so callers that want to keep
// it call collectParameterLists first.
void VisualOptionsForm::fillParameterLists() {
    const bool outputControlOnly = mode_ == 1 && OPT_ParamFilter[0].value();
    const auto fill = [&](platform::ui::ListBox& list, const OutputParamCatalogue& catalogue,
                          const OutputOrderList& table, const int16_t* excludedBegin, const int16_t* excludedEnd,
                          const ParameterIdList& chosen) {
        list.Clear();
        std::vector<std::pair<std::string, int16_t>> rows;
        // These rows keep the order in which ShownTableIds gives them; only the list of all
        // parameters is sorted by name.
        if (outputControlOnly) {
            // A model whose Output Control lists nothing shows the program's default columns, and so does this.
            for (int16_t id : OUTPUT::ShownTableIds(table, catalogue))
                if (const COutputParam* p = catalogue.param(id); p && offered(id, excludedBegin, excludedEnd))
                    rows.emplace_back(p->OutputCtrlName, id);
        } else {
            // Catalogue ids start at 1.
            for (int16_t id = 1; id <= catalogue.size(); ++id) {
                const COutputParam* p = catalogue.param(id);
                // Parameters with a negative display order are not offered. In input mode, a
                // parameter whose InputType is 0 is left out as well.
                if (!p || p->DisplayOrder < 0 || !offered(id, excludedBegin, excludedEnd)) continue;
                if (mode_ == 0 && p->InputType == 0) continue;
                rows.emplace_back(p->OutputCtrlName, id);
            }
            // Parameters with equal names stay in id order because the sort is stable. The
            // comparison is by character code, so capitals come before small letters.
            std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        }
        for (const auto& [text, id] : rows) {
            list.AddItem(text);
            list.setItemData(list.newIndex(), id);
        }
        selectChosen(list, chosen);
    };
    fill(LST_PipeParams, model_.Files().PipeOutputParams, model_.Files().OutputControl.PipeTableParams, std::begin(kNotInLists), std::end(kNotInLists),
         model_.Files().VisualReportControl.PipeParams(mode_));
    fill(LST_JctParams, model_.Files().JctOutputParams, model_.Files().OutputControl.JctTableParams, std::begin(kJctNotInLists),
         std::end(kJctNotInLists), model_.Files().VisualReportControl.JctParams(mode_));
}

void VisualOptionsForm::selectChosen(platform::ui::ListBox& list, const ParameterIdList& chosen) {
    for (int i = 0; i < list.listCount(); ++i) {
        bool on = false;
        // Ids are stored from position 1, with a filler at position 0. Both the count and the real
        // length limit the loop, so a count larger than the vector does not read past its end.
        for (int16_t k = 1; k <= chosen.Count && static_cast<size_t>(k) < chosen.Ids.size(); ++k)
            on = on || chosen.Ids[static_cast<size_t>(k)] == list.itemData(i);
        list.setSelected(i, on);
    }
}

// Stores the selection of both parameter lists under the current mode. Only listed rows can be
// stored, so the lists must already be filled for mode_.
void VisualOptionsForm::collectParameterLists() {
    VisualReportControlRecord& s = model_.Files().VisualReportControl;
    s.ParamFilter(mode_) = static_cast<int16_t>(mode_ == 1 && OPT_ParamFilter[0].value() ? 0 : 1);
    const auto take = [](const platform::ui::ListBox& list, ParameterIdList& into) {
        // The leading 0 keeps the ids counted from 1, as selectChosen expects. Selecting ids 4 and
        // 9 gives {0, 4, 9} and a count of 2.
        into.Ids = {0};
        for (int i = 0; i < list.listCount(); ++i)
            if (list.selected(i)) into.Ids.push_back(static_cast<int16_t>(list.itemData(i)));
        into.Count = static_cast<int16_t>(into.Ids.size() - 1);
    };
    take(LST_PipeParams, s.PipeParams(mode_));
    take(LST_JctParams, s.JctParams(mode_));
}

// Fills the map controls and the working copy entries_ from the settings of the current mode.
// Later edits change entries_ alone until collectColorMap writes them back.
void VisualOptionsForm::loadColorMap() {
    const VisualReportColorMap& map = model_.Files().VisualReportControl.ColorMap(mode_);
    CMB_ColorParam.Clear();
    const auto addParams = [&](const int16_t* begin, const int16_t* end) {
        for (const int16_t* id = begin; id != end; ++id)
            if (const COutputParam* p = model_.Files().PipeOutputParams.param(*id)) {
                CMB_ColorParam.AddItem(p->OutputCtrlName);
                CMB_ColorParam.setItemData(CMB_ColorParam.newIndex(), *id);
            }
    };
    if (mode_ == 1) addParams(std::begin(kOutputColorParams), std::end(kOutputColorParams));
    else addParams(std::begin(kInputColorParams), std::end(kInputColorParams));
    int found = -1;
    for (int i = 0; i < CMB_ColorParam.listCount(); ++i)
        if (CMB_ColorParam.itemData(i) == map.Param) found = i;
    // No entry found means no parameter; the settings learn it only when the dialog is collected, so that Cancel
    // leaves them as they were.
    CMB_ColorParam.setListIndex(found);
    CMB_ColorUnits.Clear();
    // "None" in the settings stands for no unit; the unit box is then left empty. Otherwise it
    // offers just the stored unit.
    if (map.Units != "None" && !map.Units.empty()) {
        CMB_ColorUnits.AddItem(map.Units);
        CMB_ColorUnits.setListIndex(0);
    }
    CHK_Absolute.setValue(map.Absolute != 0 ? vbChecked : vbUnchecked);
    TXT_Value.setText("");
    entries_.clear();
    // Values, operations and colours are parallel vectors whose first used position is 1, while
    // entries_ counts from 0.
    for (int16_t r = 1; r <= map.NumColorMaps && static_cast<size_t>(r) < map.Colors.size(); ++r)
        entries_.push_back({map.Values[static_cast<size_t>(r)], map.Operations[static_cast<size_t>(r)], map.Colors[static_cast<size_t>(r)]});
    showColorMapGrid();
    // One option word serves both modes. Each bit is one box: a word of 5 is 1 + 4, which checks
    // "Color Pipes" and "Display in Legend".
    for (int16_t bit = 0; bit < 4; ++bit)
        CHK_ColorOptions[bit].setValue((model_.Files().VisualReportControl.ColorMapOptions & (1 << bit)) != 0 ? vbChecked : vbUnchecked);
}

// Redraws the grid from entries_ after each change to them. Row 0 is the heading, so entry i
// stands in row i + 1, and a clicked row number is always one more than its entry's position.
void VisualOptionsForm::showColorMapGrid() {
    GRD_ColorMap.setCols(2);
    GRD_ColorMap.setRows(static_cast<int>(entries_.size()) + 1);
    GRD_ColorMap.setFixedRows(1);
    std::string header = CMB_ColorParam.listIndex() >= 0 ? CMB_ColorParam.list(CMB_ColorParam.listIndex()) : "Parameter";
    if (!CMB_ColorUnits.text().empty()) header += "\r\n(" + CMB_ColorUnits.text() + ")";
    LBL_ValueUnits.setCaption(CMB_ColorUnits.text());
    GRD_ColorMap.setTextMatrix(0, 0, header);
    GRD_ColorMap.setTextMatrix(0, 1, "Pipe\r\nColor");
    for (size_t i = 0; i < entries_.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        // An operator code outside 0 to 4 is limited to that range here so that it cannot index
        // past the operator texts; the entry itself is unchanged.
        GRD_ColorMap.setTextMatrix(row, 0, std::string(kOperators[std::clamp<int16_t>(entries_[i].op, 0, 4)]) + " " +
                                               CommonNumbers::textOfNumber(entries_[i].value));
        // Colour 0 is painted as 1 in the cell only; the stored entry keeps 0.
        GRD_ColorMap.setCellBackColor(row, 1, row, 1, std::max<int32_t>(entries_[i].color, 1));
    }
}

void VisualOptionsForm::collectColorMap() {
    VisualReportControlRecord& s = model_.Files().VisualReportControl;
    VisualReportColorMap& map = s.ColorMap(mode_);
    map.NumColorMaps = static_cast<int16_t>(entries_.size());
    const int param = CMB_ColorParam.listIndex() >= 0 ? CMB_ColorParam.itemData(CMB_ColorParam.listIndex()) : 0;
    // A map needs both a parameter and at least one entry. If either is missing, a blank map with
    // parameter 0 is stored and only the filler positions remain.
    if (entries_.empty() || param <= 0) {
        map.Param = 0, map.NumColorMaps = 0, map.Absolute = 0;
        map.Values = {0.0f}, map.Operations = {0}, map.Colors = {0};
    } else {
        map.Param = static_cast<int16_t>(param);
        // Writes "None" for an empty unit box, matching the test in loadColorMap.
        map.Units = CMB_ColorUnits.text().empty() ? std::string("None") : CMB_ColorUnits.text();
        map.Absolute = CHK_Absolute.value() == vbChecked ? int16_t{-1} : int16_t{0};
        // Each vector starts again with its filler, so two entries give vectors of length 3 and a
        // count of 2.
        map.Values = {0.0f}, map.Operations = {0}, map.Colors = {0};
        for (const MapEntry& e : entries_) {
            map.Values.push_back(e.value);
            map.Operations.push_back(e.op);
            map.Colors.push_back(e.color);
        }
    }
    int16_t options = 0;
    for (int16_t bit = 0; bit < 4; ++bit)
        if (CHK_ColorOptions[bit].value() == vbChecked) options = static_cast<int16_t>(options | (1 << bit));
    s.ColorMapOptions = options;
}

// -1 means that no colour has been chosen, and the colour dialog then opens on 0. Cancelling it
// keeps the earlier choice. The colour goes into the map only through Add to Map.
void VisualOptionsForm::BTN_SetColor_Click() {
    CMDialog.Color = chosenColor_ < 0 ? 0 : chosenColor_;
    if (CMDialog.ShowColor()) chosenColor_ = CMDialog.Color;
}

// Checks run before entries_ is touched, so a refused entry leaves the map unchanged. A colour may
// occur once, and so may a pair of value and operator; the same value with another operator is
// accepted.
void VisualOptionsForm::BTN_AddToMap_Click() {
    CHK_Database.setValue(vbUnchecked);
    // With no option on, ">" is used, the operator the label shows when the dialog opens.
    int16_t op = 4;
    for (int16_t i = 0; i < 5; ++i)
        if (OPT_Operator[i].value()) {
            op = i;
            break;
        }
    if (chosenColor_ < 0) return warn("No color selected yet. Please click Set Color...");
    for (const MapEntry& e : entries_)
        if (e.color == chosenColor_) return warn("The color selected has already been added.  Please select a different color.");
    const float value = CommonNumbers::ParseSingle(TXT_Value.text(), false);
    for (const MapEntry& e : entries_)
        if (e.value == value && e.op == op) return warn("The value entered has already been added.  Please enter a different value.");
    // Larger thresholds first; an equal threshold goes after the entries of a larger or equal operator.
    auto at = std::find_if(entries_.begin(), entries_.end(),
                           [&](const MapEntry& e) { return e.value < value || (e.value == value && e.op < op); });
    // With the entries > 100 and > 50, adding >= 100 passes over the first, since ">" has the
    // larger code, and stops at 50, so the new entry lands between them.
    entries_.insert(at, {value, op, chosenColor_});
    showColorMapGrid();
}

// A click on the heading or outside the entries clears the selection, so selectedRow_ is either -1
// or a row that has an entry.
void VisualOptionsForm::GRD_ColorMap_Click(int row) { selectedRow_ = row >= 1 && row <= static_cast<int>(entries_.size()) ? row : -1; }

void VisualOptionsForm::BTN_RemoveSetting_Click() {
    CHK_Database.setValue(vbUnchecked);
    if (selectedRow_ < 1) return warn("No map color/value selected yet. Please click on a color or value to select it.");
    // The grid row counts from 1 because of the heading, and the vector from 0.
    entries_.erase(entries_.begin() + (selectedRow_ - 1));
    // Without this a second press would remove the entry that has moved up into the same row.
    selectedRow_ = -1;
    showColorMapGrid();
}

// Asks first, with No as the default button, since the whole map of the current mode is dropped
// from the dialog.
void VisualOptionsForm::BTN_ClearAll_Click() {
    CHK_Database.setValue(vbUnchecked);
    if (platform::MsgBox("Are you sure that you want to clear the entire Color Map?",
                         platform::vbYesNo | platform::vbDefaultButton2 | platform::vbExclamation, Version::Texts().AppTitle) !=
        platform::vbYes)
        return;
    entries_.clear();
    selectedRow_ = -1;
    showColorMapGrid();
}

// Lists pipes and junctions by number while the item data keeps each one's model index. If pipe 1
// has number 20 and pipe 2 has number 10, the first row has item data 2. Code that reads a row
// must therefore find its object through the item data.
void VisualOptionsForm::fillObjectLists() {
    const auto fill = [](platform::ui::ListBox& list, std::vector<int16_t> indexes, auto objectAt) {
        list.Clear();
        std::stable_sort(indexes.begin(), indexes.end(),
                         [&](int16_t a, int16_t b) { return objectAt(a)->Number() < objectAt(b)->Number(); });
        for (int16_t i : indexes) {
            auto* o = objectAt(i);
            bool marks[4];
            // A word of -1 is resolved here into the marks the workspace gives now, so the row
            // shows actual marks and later yields an explicit word.
            marksOf(o->ShowOnVR, o->ShowOnWorkspace != 0, o->ShowNameNum, marks);
            list.AddItem(rowText(marks, o->Number(), o->Name()));
            list.setItemData(list.newIndex(), i);
        }
    };
    std::vector<int16_t> pipes, jcts;
    for (int16_t p = 1; p <= model_.PipeList().NumPipes; ++p) pipes.push_back(p);
    for (int16_t j = 1; j <= model_.JunctionList().NumJcts; ++j) jcts.push_back(j);
    fill(LST_Pipes, pipes, [this](int16_t i) { return model_.PipeAt(i); });
    fill(LST_Jcts, jcts, [this](int16_t i) { return model_.JunctionAt(i); });
}

// Sets the four mark boxes to sum up the selected rows: clear if none has the mark, checked if all
// have it, grey if only some do. With three rows selected and two marked, the box is grey.
void VisualOptionsForm::marksChanged(platform::ui::ListBox& list, platform::ui::ControlArray<platform::ui::CheckBox>& boxes) {
    const bool wasOn = marksOn_;
    // Setting a box can raise its click handler, which would write the box's state into all the
    // selected rows. Switching marksOn_ off prevents that; the earlier value is restored
    // afterwards because this can also run before Form_Load has switched it on.
    marksOn_ = false;
    for (int mark = 0; mark < 4; ++mark) {
        int with = 0, selected = 0;
        for (int i = 0; i < list.listCount(); ++i) {
            if (!list.selected(i)) continue;
            ++selected;
            if (rowFields(list.list(i))[static_cast<size_t>(mark)] == "x") ++with;
        }
        // Zero is tested first so that an empty selection, where both counts are 0, gives a clear
        // box and not a checked one.
        boxes[mark].setValue(with == 0 ? vbUnchecked : with == selected ? vbChecked : vbGrayed);
    }
    marksOn_ = wasOn;
}

// Writes one mark into the selected rows and leaves their other fields alone. Only a checked box
// sets the mark; a clear or grey one removes it. The objects themselves change in CollectDialog.
void VisualOptionsForm::markClicked(platform::ui::ListBox& list, platform::ui::ControlArray<platform::ui::CheckBox>& boxes,
                                    int16_t mark) {
    if (!marksOn_) return;
    const bool on = boxes[mark].value() == vbChecked;
    for (int i = 0; i < list.listCount(); ++i) {
        if (!list.selected(i)) continue;
        std::vector<std::string> f = rowFields(list.list(i));
        f[static_cast<size_t>(mark)] = on ? "x" : "";
        std::string text;
        for (size_t k = 0; k < f.size(); ++k) text += (k ? "\t" : "") + f[k];
        list.setList(i, text);
    }
}

// Copies the whole dialog into the settings and the objects. The database comes first, because
// reading its preferences refills the controls that the following steps collect. Parameter lists
// and colour map are stored for the current mode only; those of the other mode were stored when it
// was left.
void VisualOptionsForm::CollectDialog() {
    checkDatabase();
    VisualReportControlRecord& s = model_.Files().VisualReportControl;
    for (int i = 0; i < LST_TextOptions.listCount(); ++i)
        for (const TextOption& option : kTextOptions)
            if (option.data == LST_TextOptions.itemData(i))
                s.ShowOptions[option.field] = LST_TextOptions.selected(i) ? int16_t{-1} : int16_t{0};
    s.NumDigits = static_cast<int16_t>(CMB_Digits.listIndex() + 1);
    s.AutoRefresh = CHK_AutoRefresh.value() == vbChecked ? int16_t{-1} : int16_t{0};
    s.DataFont = fonts_[0], s.TitleFont = fonts_[1], s.LegendFont = fonts_[2];
    // Unlike the rest, the marks go into the objects and not into the settings record, so a caller
    // that restores only the record does not restore them.
    for (int i = 0; i < LST_Pipes.listCount(); ++i)
        if (CPipe* pipe = model_.PipeAt(static_cast<int16_t>(LST_Pipes.itemData(i)))) pipe->ShowOnVR = wordOf(LST_Pipes.list(i));
    for (int i = 0; i < LST_Jcts.listCount(); ++i)
        if (CJctCommon* jct = model_.JunctionAt(static_cast<int16_t>(LST_Jcts.itemData(i)))) jct->ShowOnVR = wordOf(LST_Jcts.list(i));
    collectParameterLists();
    collectColorMap();
}

void VisualOptionsForm::BTN_Show_Click() {
    {
        // The block ends the hourglass before the dialog is unloaded.
        platform::ui::HourglassPointer hourglass;
        CollectDialog();
        // Only Show stores the mode, and the dialog opens in it next time if output still allows
        // it.
        model_.Files().VisualReportControl.DisplayMode = mode_;
        if (model_.Files().AnalysisType == 0) GRAPHICS::BuildVisualReportLabels(model_, report_, true, 0);
        else GRAPHICS::BuildVisualReportLabels(model_, report_, false, -1);
        // The report picture is made visible after its labels have been built from the settings
        // just collected.
        report_.PIC_VisualReport.setVisible(true);
    }
    Unload();
}

void VisualOptionsForm::BTN_Cancel_Click() { Unload(); }

// Works on the objects and settings directly once confirmed, not through CollectDialog, so the
// reset does not wait for Show.
void VisualOptionsForm::BTN_ResetLocations_Click() {
    platform::Beep();
    if (platform::MsgBox("All current text locations will be reset to " + Version::Texts().AppTitle + " default values.\r\n" +
                             "Do you want to continue?",
                         platform::vbOKCancel | platform::vbExclamation, Version::Texts().AppTitle) != platform::vbOK)
        return;
    CHK_Database.setValue(vbUnchecked);
    // -999999 marks a label without a location of its own; the title and legend use -1 for the
    // same purpose.
    for (int16_t p = 1; p <= model_.PipeList().NumPipes; ++p) model_.PipeAt(p)->VRLabelX = model_.PipeAt(p)->VRLabelY = -999999.0f;
    for (int16_t j = 1; j <= model_.JunctionList().NumJcts; ++j) {
        CJctCommon* jct = model_.JunctionAt(j);
        jct->VRLabelX = jct->VRLabelY = -999999.0f;
    }
    model_.Files().VisualReportControl.TitleLeft = model_.Files().VisualReportControl.TitleTop = -1.0f;
    model_.Files().VisualReportControl.LegendLeft = model_.Files().VisualReportControl.LegendTop = -1.0f;
}

void VisualOptionsForm::BTN_SaveOptions_Click() {
    CMDialog.DialogTitle = "Save Options As";
    CMDialog.Filter = "Corvane Stravo Visual (*.rqn)|*.rqn";
    CMDialog.FilterIndex = 1;
    CMDialog.DefaultExt = "rqn";
    CMDialog.FileName = "*.rqn";
    CMDialog.HelpContext = 576;
    if (!CMDialog.ShowSave()) return;
    platform::ui::HourglassPointer hourglass;
    // Taken before CollectDialog overwrites the record. The file gets the dialog's present state,
    // while the record returns to its earlier contents at the end, whether or not the file was
    // written.
    const VisualReportControlRecord kept = model_.Files().VisualReportControl;
    CollectDialog();
    if (!IOFILES::WriteVisualReportOptionFile(CMDialog.FileName, model_.Files().VisualReportControl))
        platform::MsgBox("The following error occurred while saving to file:\r\n\r\n      " + CMDialog.FileName,
                         platform::vbExclamation, Version::Texts().AppTitle);
    model_.Files().VisualReportControl = kept;
}

void VisualOptionsForm::BTN_LoadOptions_Click() {
    CMDialog.DialogTitle = "Recall Options";
    CMDialog.Filter = "Corvane Stravo Visual (*.rqn)|*.rqn|Corvane Brisel Visual (*.kwm)|*.kwm|All (*.*)|*.*";
    CMDialog.FilterIndex = 1;
    CMDialog.DefaultExt = ".rqn";
    CMDialog.FileName = "*.rqn";
    CMDialog.HelpContext = 576;
    if (!CMDialog.ShowOpen()) return;
    // The file is read straight into the live record because the filling methods read from there.
    // This copy lets the record be put back after a failed read as well as after a successful one.
    const VisualReportControlRecord kept = model_.Files().VisualReportControl;
    platform::ui::HourglassPointer hourglass;
    std::string error;
    if (IOFILES::ReadVisualReportOptionFile(model_.Files(), CMDialog.FileName, model_.Files().VisualReportControl,
                                            error) != IOFILES::OptionFileReading::Read) {
        model_.Files().VisualReportControl = kept;
        return;
    }
    CHK_Database.setValue(vbUnchecked);
    // With loading_ set, OPT_DisplayMode_Click skips its collecting step, which would otherwise
    // write the old controls over the options just loaded. Passing mode_ keeps the dialog in its
    // present mode.
    loading_ = true;
    fillFromSettings();
    OPT_DisplayMode_Click(mode_);
    loading_ = false;
    model_.Files().VisualReportControl = kept;
}

// Applies one choice from the popup menu to the dialog: the current state is collected, the
// parent's data are laid over it, the controls are refilled, and the record and display words are
// then put back.
void VisualOptionsForm::BTN_SameAsParent_Click() {
    const int tool = platform::ui::dialogs().popup({"VisualReportSameAsParent", 0, 0});
    // Results outside 1 to 8 are not menu choices, and without an active scenario there is no
    // parent to take data from.
    if (tool < 1 || tool > 8 || !model_.Files().ScenarioManager || !model_.Files().ScenarioManager->ActiveScenario()) return;
    // Choice 7 concerns the text locations and is the only one that asks for confirmation.
    if (tool == 7) {
        platform::Beep();
        if (platform::MsgBox("All current text locations will be reset to the parent locations.\r\nDo you want to continue?",
                             platform::vbOKCancel | platform::vbExclamation, Version::Texts().AppTitle) != platform::vbOK)
            return;
    }
    platform::ui::HourglassPointer hourglass;
    // The display words stand in the object lists, not in the objects, until Show.
    std::vector<int16_t> pipeWords, jctWords;
    for (int16_t p = 1; p <= model_.PipeList().NumPipes; ++p) pipeWords.push_back(model_.PipeAt(p)->ShowOnVR);
    for (int16_t j = 1; j <= model_.JunctionList().NumJcts; ++j)
        jctWords.push_back(model_.JunctionAt(j)->ShowOnVR);
    const VisualReportControlRecord kept = model_.Files().VisualReportControl;
    // Collecting first makes the dialog's unsaved choices the starting point, so whatever the
    // parent's data do not replace is still there when the controls are refilled.
    CollectDialog();
    // Choice 8 is passed on as 0; choices 1 to 7 go through unchanged.
    model_.Files().ScenarioManager->ActiveScenario()->SetVRDataSameAsParent(model_, static_cast<int16_t>(tool == 8 ? 0 : tool), mode_);
    loading_ = true;
    fillFromSettings();
    OPT_DisplayMode_Click(mode_);
    loading_ = false;
    // Objects count from 1 and the saved words from 0, hence p - 1. This undoes what CollectDialog
    // wrote into the objects, so the rows hold the marks again until Show.
    for (int16_t p = 1; p <= model_.PipeList().NumPipes; ++p) model_.PipeAt(p)->ShowOnVR = pipeWords[static_cast<size_t>(p - 1)];
    for (int16_t j = 1; j <= model_.JunctionList().NumJcts; ++j)
        model_.JunctionAt(j)->ShowOnVR = jctWords[static_cast<size_t>(j - 1)];
    model_.Files().VisualReportControl = kept;
}
