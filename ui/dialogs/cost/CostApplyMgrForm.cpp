/*
 * Shows the cost settings of pipes, junctions or a pipe range set as an outline grid and writes
 * each edit straight into the model. Column 0 of a row holds a key naming object, category and
 * item, and the handlers find what to change by taking that key apart. Clicks, resets and copies
 * pass through GRD_CostApply_AfterEdit, which sends the cell's value to the right object.
 * SetupForm takes a backup before it shows the window, and finish drops it on OK or restores from
 * it on Cancel, so edits need no undo of their own.
 */
#include "ui/dialogs/cost/CostApplyMgrForm.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "design/cost/CostVocabulary.h"
#include "files/DatabaseObject.h"
#include "files/databases/Databases.h"
#include "foundation/AppGlobals.h"
#include "foundation/CommonStrings.h"
#include "foundation/Fields.h"
#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "model/junctions/CBackup.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipeSizingLinks.h"
#include "workspace/CGroup.h"
#include "foundation/controls/CommonControls.h"
#include "platform/Prompt.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/HourglassPointer.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"
#include "ui/common/DialogKeys.h"
#include "ui/common/DialogLinks.h"
#include "units/Units.h"
#include "units/controls/UnitLists.h"
#include "workspace/WorkspaceState.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"
#include "files/databases/DatabasesState.h"
#include "model/pipes/PipesState.h"

using namespace platform::ui;

namespace CostApply {

namespace {

// Indexed by category number, so the order has to follow the category constants from
// kCostDatabases to kService; GetCategoryCode writes these codes into keys and GetKeyCategory
// searches them to read a key back.
constexpr const char* kCodes[] = {"", "CD", "ECD", "M", "MCG", "S"};

// The text between the n-th "-" and the next one (or the end); empty when the key has fewer than n.
std::string keyPart(const std::string& key, int n) {
    // Steps past one dash per round: for P-12-CD-A and n = 2, begin moves behind P- and then
    // behind 12-, and the part up to the next dash is CD.
    size_t begin = 0;
    for (int i = 0; i < n; ++i) {
        const size_t dash = key.find('-', begin);
        if (dash == std::string::npos) return {};
        begin = dash + 1;
    }
    const size_t end = key.find('-', begin);
    return key.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// The number of dashes tells the depth of a key: none for a group, one for an object, two for a
// category and three for an item.
int dashes(const std::string& key) { return static_cast<int>(std::count(key.begin(), key.end(), '-')); }

}  // namespace

// Builds the key from the general to the particular and stops at the first part that is not given.
// A pipe with index 12, the cost databases and item 3 gives P-12-CD-3, a junction of type 5 with
// index 7 and no category gives JT5-7, and index -1 gives the group key JT5. The GetKey functions
// read this layout back, so both sides must change together.
std::string BuildRowKey(int16_t kind, int16_t index, int32_t category, int16_t itemNumber, const std::string& itemText) {
    std::string key = kind == kPipeKind ? "P" : kind == kRangeSetKind ? "RS" : "JT" + std::to_string(kind);
    if (index < 0) return key;
    key += "-" + std::to_string(index);
    if (category == kNoCategory) return key;
    key += "-" + GetCategoryCode(category);
    // A number from -9998 up is a real item, including the 0 of the fittings multiplier; a lower
    // one means that the text names the item, such as U or A. With an empty text as well, the
    // result stays a category key.
    if (itemNumber >= -9998) key += "-" + std::to_string(itemNumber);
    else if (!itemText.empty()) key += "-" + itemText;
    return key;
}

// RS and P stand alone, while a junction key carries its type after the two letters JT: in
// JT13-4-M-U the dash is at position 4, so two characters are cut out and the kind is 13. An empty
// key makes substr throw, so a row must be given its key.
int16_t GetKeyObjectKind(const std::string& key) {
    if (key.rfind("RS", 0) == 0) return kRangeSetKind;
    if (key.rfind("P", 0) == 0) return kPipeKind;
    const size_t dash = key.find('-');
    return CommonNumbers::ParseInteger(key.substr(2, dash == std::string::npos ? std::string::npos : dash - 2));
}

// A group key has no index part and gives -1, which callers read as no single object; 0 is a valid
// index and belongs to the scratch object of a dialog.
int16_t GetKeyObjectIndex(const std::string& key) {
    if (dashes(key) < 1) return -1;
    return CommonNumbers::ParseInteger(keyPart(key, 1));
}

int32_t GetKeyCategory(const std::string& key) {
    if (dashes(key) < 2) return kNoCategory;
    const std::string code = keyPart(key, 2);
    for (int32_t c = kCostDatabases; c <= kService; ++c)
        if (code == kCodes[c]) return c;
    return kNoCategory;
}

// The word None marks a row without an item, which covers group, object and category rows. Loops
// over a category use it to notice the next heading.
std::string GetKeyItem(const std::string& key) {
    if (dashes(key) < 3) return "None";
    return keyPart(key, 3);
}

std::string GetCategoryCode(int32_t category) {
    return category >= kCostDatabases && category <= kService ? kCodes[category] : "";
}

std::string GetCategoryName(int32_t category, bool shortForm) {
    switch (category) {
    case kCostDatabases: return shortForm ? "Cost DBs" : "Cost Databases";
    case kEnergyDatabases: return shortForm ? "Energy DBs" : "Energy Cost Databases";
    case kMultipliers: return "Multipliers";
    case kMaxCostGroups: return shortForm ? "Max Groups" : "Maximum Cost Groups";
    case kService: return shortForm ? "Service" : "Service Duration (optional)";
    default: return {};
    }
}

// The category has to come along because the item letters repeat: S is the selected databases in
// one category and the service start in another, and U is a unit in both multipliers and service.
// Fittings, item 0, is answered before the number goes to GetCostTypeName.
std::string GetItemLabel(int32_t category, const std::string& item) {
    switch (category) {
    case kCostDatabases:
    case kEnergyDatabases:
        if (item == "A") return "All Databases Selection";
        if (item == "S") return "Select Databases Selection";
        return "Database #" + item;
    case kMultipliers:
        if (item == "U") return "Multiplier Units";
        if (item == "0") return "Fittings/Losses Multiplier";
        return Optimization::GetCostTypeName(CommonNumbers::ParseLong(item), 0) + " Multiplier";
    case kMaxCostGroups: return Optimization::GetCostTypeName(CommonNumbers::ParseLong(item), 0) + " Group";
    case kService:
        if (item == "U") return "Service Units";
        if (item == "S") return "Service Start";
        if (item == "E") return "Service End";
        return {};
    default: return {};
    }
}

}  // namespace CostApply

using namespace CostApply;

namespace {

constexpr int32_t kHelpTopic = 3011;
constexpr int32_t kYellow = 255 + 255 * 256;
constexpr int32_t kButtonFace = 0xC0C0C0;
constexpr int32_t kGreyText = 0x808080;
constexpr int16_t kCompressor = code(JctTypeCode::CompressorFan);
constexpr int16_t kControlValve = code(JctTypeCode::ControlValve);


std::string singleText(float value) { return CommonNumbers::textOfSingle(value); }
// Times at or below -9999 mean not set and show as an empty cell; AfterEdit turns an empty time
// cell back into -9999.
std::string timeText(float value) { return value > -9999.0f ? singleText(value) : std::string(); }

void warn(const std::string& text) { platform::MsgBox(text, platform::vbExclamation, Version::Texts().AppTitle); }

}  // namespace

// Gives null for an index outside the list, so callers test the pointer instead of the range. The
// address points into the list's own storage and holds as long as the list is not resized.
CPipe* CostApplyMgrForm::pipeAt(int16_t i) const {
    return i >= 0 && static_cast<size_t>(i) < model_.PipeList().Pipes.size() ? &model_.PipeList().Pipes[static_cast<size_t>(i)] : nullptr;
}

CJctCommon* CostApplyMgrForm::jctAt(int16_t i) const {
    return i >= 0 && static_cast<size_t>(i) < model_.JunctionList().Junctions.size() ? model_.JunctionList().Junctions[static_cast<size_t>(i)].get() : nullptr;
}

CostApplyMgrForm::CostApplyMgrForm(Model model) : Form("CostApplyMgrForm"), model_(model) {
    // Option buttons form one group per frame.
    for (OptionButton* o : {&OPT_SortJcts0, &OPT_SortJcts1}) o->setContainer(&FRM_SortJcts);
    for (OptionButton* o : {&OPT_ApplyTo0, &OPT_ApplyTo1, &OPT_ApplyTo2}) o->setContainer(&FRM_ApplyTo);
    for (OptionButton* o : {&OPT_DataToChange0, &OPT_DataToChange1, &OPT_DataToChange2}) o->setContainer(&FRM_DataToChange);
    for (Control* c : {static_cast<Control*>(&FRM_ApplyTo), static_cast<Control*>(&FRM_DataToChange),
                       static_cast<Control*>(&BTN_ChangeData0), static_cast<Control*>(&BTN_ChangeData1)})
        c->setContainer(&FRM_DataChange);
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::QueryUnload, [this](EventArgs& e) { Form_QueryUnload(e); });
    on(Event::Unload, [](EventArgs&) {
        if (Form* main = mainForm()) main->ZOrder();
    });
    on(Event::KeyDown, [this](EventArgs& e) { DialogKeys::HandleHelpAndCalculatorKeys(e, BTN_Help); });
    BTN_Help.on(Event::Click, [this](EventArgs&) { BTN_Help_Click(); });
    GRD_CostApply.on(Event::ComboCloseUp, [this](EventArgs& e) { GRD_CostApply_ComboCloseUp(e); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { BTN_Cancel_Click(); });
    CMB_ExpandCollapse.on(Event::Click, [this](EventArgs&) { CMB_ExpandCollapse_Click(); });
    OPT_SortJcts0.on(Event::Click, [this](EventArgs&) { OPT_SortJcts_Click(0); });
    OPT_SortJcts1.on(Event::Click, [this](EventArgs&) { OPT_SortJcts_Click(1); });
    GRD_CostApply.on(Event::BeforeEdit, [this](EventArgs& e) { GRD_CostApply_BeforeEdit(e); });
    GRD_CostApply.on(Event::ValidateEdit, [this](EventArgs& e) { GRD_CostApply_ValidateEdit(e); });
    GRD_CostApply.on(Event::AfterEdit, [this](EventArgs& e) { GRD_CostApply_AfterEdit(e); });
    GRD_CostApply.on(Event::Click, [this](EventArgs&) { GRD_CostApply_Click(); });
    BTN_ResetCategory.on(Event::Click, [this](EventArgs&) { BTN_ResetCategory_Click(); });
    BTN_ChangeData0.on(Event::Click, [this](EventArgs&) { BTN_ChangeData_Click(0); });
    BTN_ChangeData1.on(Event::Click, [this](EventArgs&) { BTN_ChangeData_Click(1); });
    LayOutDialog();
}

CostApplyMgrForm::~CostApplyMgrForm() = default;

void CostApplyMgrForm::Form_Load() {
    setCaption("Cost Application Manager");
    CommonControls::CenterFormUpperThird(*this);
    setKeyPreview(true);
    BTN_OK.setCaption("&OK");
    BTN_Help.setCaption("&Help");
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    IMG_OptSelected.setPicture("OptionSelected");
    IMG_OptUnSelected.setPicture("OptionUnselected");
    for (Image* picture : {&IMG_OptSelected, &IMG_OptUnSelected}) picture->setVisible(false);
    jctSort_ = 0;
    CMB_ExpandCollapse.Clear();
    for (const char* level : {"Main Groups", "Objects Only", "Objects and Categories", "Expand All But Databases",
                              "Expand All"})
        CMB_ExpandCollapse.AddItem(level);
    LBL_ExpandCollapse.setCaption("Expand/Collapse To:");
    FRM_SortJcts.setCaption("Sort Junction By");
    OPT_SortJcts0.setCaption("Junction &Type");
    OPT_SortJcts1.setCaption("Junction &Number");
    OPT_SortJcts0.setValue(true);
    FRM_DataChange.setCaption("Data Editing");
    BTN_ChangeData0.setCaption("&Use Current Data");
    BTN_ChangeData1.setCaption("&Reset to Default");
    FRM_ApplyTo.setCaption("Apply Changes");
    OPT_ApplyTo2.setCaption("All Ob&jects");
    OPT_ApplyTo1.setCaption("All Objects in &Group --");
    OPT_ApplyTo0.setCaption("T&his Object --  ");
    FRM_DataToChange.setCaption("Data to Change");
    OPT_DataToChange2.setCaption("&All Object Data");
    OPT_DataToChange1.setCaption("&Current Category --  ");
    OPT_DataToChange0.setCaption("Current &Item --");
    OPT_ApplyTo0.setValue(true);
    OPT_DataToChange0.setValue(true);
    BTN_ResetCategory.setCaption("Reset Cate&gory");
    GRD_CostApply.setEditable(true);
    GRD_CostApply.setFixedRows(0);
    GRD_CostApply.setFixedCols(0);
}

// The object type selects what is listed: 0 pipes and junctions, 1 junctions, 2 pipes and 37 a
// pipe range set. For pipes and junctions a negative index lists them all, any other index just
// that one. Load comes first because Form_Load prepares the controls that the rest of the method
// fills.
void CostApplyMgrForm::SetupForm(int32_t objectType, int16_t objectIndex) {
    Load();
    {
        // The hourglass lives in this block so that it is gone before the modal Show, which does
        // not return until the window closes.
        HourglassPointer hourglass;
        objectType_ = objectType;
        objectIndex_ = objectIndex;
        if (objectType != 37 && model_.PipeList().NumPipes <= 0 && model_.JunctionList().NumJcts <= 0) {
            warn("There are no pipes or junctions to set costs.");
            Unload();
            return;
        }
        FillCostApplyGrid();
        if (objectIndex < 0) {
            // The backup kinds run against the object types: type 0 saves with 2, type 2 with 0
            // and type 1 with 1. finish repeats this mapping, and the two must agree for Cancel to
            // restore what was saved here.
            JunctionsProgramState().Backup.SaveObjects(model_.PipeList(), model_.JunctionList(),
                                                       objectType == 0 ? 2 : objectType == 2 ? 0 : 1);
            CMB_ExpandCollapse.setListIndex(1);
        } else {
            // A single object is copied into a temporary one after the grid was filled, so what
            // RemoveDisconnectedDBs changed during the fill is already part of the copy and stays
            // after Cancel. finish copies back with the same second argument.
            if (objectType == 2 && pipeAt(objectIndex)) {
                savedPipe_ = std::make_unique<CPipe>(model_.PipeGroups());
                savedPipe_->ThisIsATempObj = true;
                savedPipe_->CopyMeFrom(*pipeAt(objectIndex), 2);
            } else if (objectType == 37) {
                if (const PipeSizeRangeSets* sets = model_.PipeList().RangeSets)
                    savedRangeSetList_ = sets->CostDatabases(objectIndex);
            } else if (objectType == 1 && jctAt(objectIndex)) {
                savedJct_ = std::make_shared<CJctCommon>(model_.PipeGroups());
                savedJct_->ThisIsATempObj = true;
                savedJct_->InitializeJctType(jctAt(objectIndex)->JctType, model_.ParameterPrefs());
                savedJct_->CopyMeFrom(*jctAt(objectIndex), 2, model_.RawData());
            }
            CMB_ExpandCollapse.setListIndex(4);
        }
        CMB_ExpandCollapse_Click();
        FRM_SortJcts.setVisible(objectIndex < 0 && objectType != 2);
    }
    Show(vbModal);
}

// Collects the descriptions of databases that supply costs for the given kind: 2 for pipes, 1 for
// junctions, 8 for energy; another kind gives an empty list. The position in this list, counted
// from 1, becomes the item number in the row keys, and ChangeCostData uses it to find the name
// again.
std::vector<std::string> CostApplyMgrForm::LoadConnectedDatabaseList(int16_t listKind) const {
    std::vector<std::string> list;
    for (int16_t d = 1; d <= DatabasesState().Databases.Count(); ++d) {
        const CDatabaseObject& db = DatabasesState().Databases(d);
        const bool supplies = listKind == 2   ? db.IsDBFieldConnected(12) || db.IsDBFieldConnected(13)
                              : listKind == 1 ? db.IsDBFieldConnected(11)
                              : listKind == 8 ? db.IsDBFieldConnected(15)
                                              : false;
        if (supplies) list.push_back(db.Description);
    }
    return list;
}

// The first match wins and -1 means no row. The notice row of a pipe whose databases come from a
// range set repeats its pipe's key, so a search for that key stops at the pipe row above it.
int CostApplyMgrForm::FindRow(const std::string& key) const {
    for (int r = 0; r < GRD_CostApply.rows(); ++r)
        if (GRD_CostApply.cellDataText(r, 0) == key) return r;
    return -1;
}

int CostApplyMgrForm::addRow(const std::string& key, int level, bool node) {
    Grid& g = GRD_CostApply;
    const int r = g.rows();
    g.setRows(r + 1);
    // The row's key rides in column 0's cell data (never editable); columns 1 and 2 carry the cell codes.
    g.setCellData(r, 0, key);
    // Both cells start as not editable, and the callers open the ones that take input; BeforeEdit
    // cancels an edit on a cell left this way.
    for (int c = 1; c < 3; ++c) g.setCellData(r, c, static_cast<int32_t>(kNotEditable));
    g.setRowOutlineLevel(r, level);
    g.setIsSubtotal(r, node);
    return r;
}

// Lays out one option pair and its boxes in a fixed order: All, Selected, then one check row per
// database. The click handler expects the two options in neighbouring rows, and
// applyDatabaseChange reads the check rows from below Selected until another cell code appears, so
// nothing may be put between them.
void CostApplyMgrForm::addDatabaseRows(int16_t kind, int16_t index, int32_t category,
                                       const std::vector<std::string>& list, bool allSelected,
                                       const std::function<bool(const std::string&)>& used) {
    Grid& g = GRD_CostApply;
    int r = addRow(BuildRowKey(kind, index, category, kNoItemNumber, "A"), 3, false);
    g.setTextMatrix(r, 1, "All Connected Databases");
    setOptionCell(r, allSelected ? kAllSelected : kAllUnselected);
    r = addRow(BuildRowKey(kind, index, category, kNoItemNumber, "S"), 3, true);
    g.setTextMatrix(r, 1, "Selected Databases");
    setOptionCell(r, allSelected ? kSomeUnselected : kSomeSelected);
    for (size_t n = 0; n < list.size(); ++n) {
        r = addRow(BuildRowKey(kind, index, category, static_cast<int16_t>(n + 1), ""), 4, false);
        // The name gets two trailing blanks, so code that reads it back from the cell has to trim
        // it before using it as a database name.
        g.setTextMatrix(r, 1, list[n] + "  ");
        g.setCellData(r, 1, static_cast<int32_t>(kCheck));
        g.setCellCheck(r, 1, !allSelected && used(list[n]) ? flexChecked : flexUnchecked);
    }
}

void CostApplyMgrForm::setItemLook(int row, bool typedValue) {
    Grid& g = GRD_CostApply;
    CellBorder border;
    border.right = 1;
    border.color = kGreyText;
    g.setCellBorder(row, 1, row, 1, border);
    // Typed numbers read from the left, as they were entered.
    if (typedValue) g.setCellAlignment(row, 2, row, 2, flexAlignLeftCenter);
}

void CostApplyMgrForm::addServiceRows(int16_t kind, int16_t index, const std::string& units, float start, float end) {
    Grid& g = GRD_CostApply;
    int r = addRow(BuildRowKey(kind, index, kService, kNoItemNumber, ""), 2, true);
    g.setTextMatrix(r, 0, GetCategoryName(kService, false));
    g.setCellBold(r, 0, r, 0, true);
    // The order of these rows matters: validation finds the end time one row below the start, and
    // the start one row above the end.
    const struct {
        const char* item;
        const char* label;
        std::string value;
        CellCode code;
    } rows[] = {{"U", "Units", units, kList}, {"S", "Start", timeText(start), kTime}, {"E", "End", timeText(end), kTime}};
    for (const auto& row : rows) {
        r = addRow(BuildRowKey(kind, index, kService, kNoItemNumber, row.item), 3, false);
        g.setTextMatrix(r, 1, row.label);
        g.setTextMatrix(r, 2, row.value);
        g.setCellData(r, 2, static_cast<int32_t>(row.code));
        setItemLook(r, row.code == kTime);
    }
}

// Rebuilds the whole grid from the model in outline levels: 0 group, 1 object, 2 category, 3 item
// and 4 single database. Edits are already stored in the model when this runs again after a change
// of sorting, so throwing the rows away loses none of them.
void CostApplyMgrForm::FillCostApplyGrid() {
    Grid& g = GRD_CostApply;
    g.setRows(0);
    g.setCols(3);
    g.setColWidth(0, 800);
    g.setColWidth(1, 1400);
    g.setColWidth(2, 4000);
    const bool all = objectIndex_ < 0;
    const auto groupRow = [&](const std::string& key, const std::string& name) {
        const int r = addRow(key, 0, true);
        g.setTextMatrix(r, 0, name);
        g.setCellBackColor(r, 0, r, 2, kYellow);
        g.setCellBold(r, 0, r, 0, true);
    };
    const auto objectRow = [&](const std::string& key, const std::string& label) {
        const int r = addRow(key, 1, true);
        g.setTextMatrix(r, 0, label);
        g.setCellBackColor(r, 0, r, 2, kButtonFace);
        g.setCellBold(r, 0, r, 0, true);
        CellBorder border;
        border.top = 1;
        g.setCellBorder(r, 0, r, 2, border);
    };
    const auto categoryRow = [&](int16_t kind, int16_t i, int32_t category) {
        const int r = addRow(BuildRowKey(kind, i, category, kNoItemNumber, ""), 2, true);
        g.setTextMatrix(r, 0, GetCategoryName(category, false));
        g.setCellBold(r, 0, r, 0, true);
    };
    const auto valueRow = [&](const std::string& key, const std::string& label, const std::string& value, CellCode code) {
        const int r = addRow(key, 3, false);
        g.setTextMatrix(r, 1, label);
        g.setTextMatrix(r, 2, value);
        g.setCellData(r, 2, static_cast<int32_t>(code));
        setItemLook(r, code == kMultiplier);
        return r;
    };

    if (objectType_ == 0 || objectType_ == 2) {
        pipeDatabases_ = LoadConnectedDatabaseList(2);
        std::vector<int16_t> shown;
        if (all) {
            // A full listing starts at 1; index 0 is the scratch object of a dialog and appears
            // just when it is asked for by index.
            for (int16_t i = 1; i <= model_.PipeList().NumPipes; ++i)
                if (pipeAt(i)) shown.push_back(i);
            std::stable_sort(shown.begin(), shown.end(),
                             [this](int16_t a, int16_t b) { return pipeAt(a)->Number() < pipeAt(b)->Number(); });
        } else if (pipeAt(objectIndex_)) {
            shown.push_back(objectIndex_);
        }
        if (!shown.empty() || objectType_ == 2) groupRow("P", "Pipes");
        for (int16_t i : shown) {
            CPipe& pipe = *pipeAt(i);
            // Runs before the database rows are built, because they ask the pipe which databases
            // are selected.
            pipe.RemoveDisconnectedDBs(false);
            std::string label = pipe.Number() == 0 ? std::string("Pipe") : pipe.NumberAndName(true, 1, true);
            if (all && pipe.OptimizeFlag == 0) label += " (not in Cost Report)";
            objectRow(BuildRowKey(kPipeKind, i, kNoCategory, kNoItemNumber, ""), label);
            categoryRow(kPipeKind, i, kCostDatabases);
            // The range set decides the databases of such a pipe, so one notice row takes the
            // place of the options. Its key names the object without a category, which keeps it
            // out of database edits and bulk changes.
            if (pipe.OptimizeFlag == 1 || pipe.OptimizeFlag >= 3) {
                const int r = addRow(BuildRowKey(kPipeKind, i, kNoCategory, kNoItemNumber, ""), 3, false);
                g.setTextMatrix(r, 1, "Databases defined by Pipe Size Range Set");
            } else {
                addDatabaseRows(kPipeKind, i, kCostDatabases, pipeDatabases_, pipe.IsAllCostDBsSelected(),
                                [&pipe](const std::string& d) { return pipe.IsCostDBUsed(d); });
            }
            categoryRow(kPipeKind, i, kMultipliers);
            valueRow(BuildRowKey(kPipeKind, i, kMultipliers, kNoItemNumber, "U"), "Units", pipe.CostMultUnits, kList);
            for (int16_t t : {1, 2, 3})
                valueRow(BuildRowKey(kPipeKind, i, kMultipliers, t, ""), Optimization::GetCostTypeName(t, 0),
                         singleText(pipe.GetCostMult(t)), kMultiplier);
            valueRow(BuildRowKey(kPipeKind, i, kMultipliers, 0, ""), "Fittings/Losses", singleText(pipe.GetCostMult(0)),
                     kMultiplier);
            addServiceRows(kPipeKind, i, pipe.ServiceUnits, pipe.ServiceStart, pipe.ServiceEnd);
        }
    }

    if (objectType_ == 0 || objectType_ == 1) {
        jctDatabases_ = LoadConnectedDatabaseList(1);
        std::vector<int16_t> jcts;
        if (all) {
            for (int16_t i = 1; i <= model_.JunctionList().NumJcts; ++i)
                if (jctAt(i)) jcts.push_back(i);
            std::stable_sort(jcts.begin(), jcts.end(),
                             [this](int16_t a, int16_t b) { return jctAt(a)->Number() < jctAt(b)->Number(); });
        } else if (jctAt(objectIndex_)) {
            jcts.push_back(objectIndex_);
        }
        // The energy list is loaded just when a compressor is listed; clearing it first removes
        // the names of an earlier fill.
        energyDatabases_.clear();
        if (std::any_of(jcts.begin(), jcts.end(), [this](int16_t i) { return jctAt(i)->JctType == kCompressor; }))
            energyDatabases_ = LoadConnectedDatabaseList(8);
        struct Group {
            int16_t code;
            std::string name;
            std::vector<int16_t> members;
        };
        std::vector<Group> groups;
        // Sorted by number, the junctions share one group with the special kind kAllJunctionsKind.
        // Their own rows still carry the real type in the key, so edits find the same junction in
        // either order.
        if (all && jctSort_ == 1) {
            if (!jcts.empty()) groups.push_back({kAllJunctionsKind, "Junctions", jcts});
        } else if (all) {
            // Grouping by type keeps the number order inside each group, since jcts is already
            // sorted. Types without members or without a name get no group, and the groups are
            // then sorted by name rather than by type code.
            for (int16_t type = 1; type <= kMaxJctTypeCode; ++type) {
                Group group{type, COMPDATA::GetJunctionTypeName(type), {}};
                for (int16_t i : jcts)
                    if (jctAt(i)->JctType == type) group.members.push_back(i);
                if (!group.members.empty() && !group.name.empty()) groups.push_back(group);
            }
            std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) { return a.name < b.name; });
        } else if (!jcts.empty()) {
            const int16_t type = jctAt(jcts.front())->JctType;
            groups.push_back({type, COMPDATA::GetJunctionTypeName(type), jcts});
        }
        for (const Group& group : groups) {
            groupRow(BuildRowKey(group.code, -1, kNoCategory, kNoItemNumber, ""), group.name);
            for (int16_t i : group.members) {
                CJctCommon& jct = *jctAt(i);
                const int16_t t = jct.JctType;
                jct.RemoveDisconnectedDBs(false);
                std::string label = jct.Number() == 0 ? std::string("Junction") : jct.NumberAndName(true, 1, true);
                if (group.code == kAllJunctionsKind) label += " - " + COMPDATA::GetJunctionTypeName(t);
                if (all && jct.JctOptimizationLevel() == 0) label += " (not in Cost Report)";
                objectRow(BuildRowKey(t, i, kNoCategory, kNoItemNumber, ""), label);
                categoryRow(t, i, kCostDatabases);
                addDatabaseRows(t, i, kCostDatabases, jctDatabases_, jct.IsAllCostDBsSelected(false),
                                [&jct](const std::string& d) { return jct.IsCostDBUsed(d, false); });
                if (t == kCompressor) {
                    categoryRow(t, i, kEnergyDatabases);
                    addDatabaseRows(t, i, kEnergyDatabases, energyDatabases_, jct.IsAllCostDBsSelected(true),
                                    [&jct](const std::string& d) { return jct.IsCostDBUsed(d, true); });
                }
                categoryRow(t, i, kMultipliers);
                valueRow(BuildRowKey(t, i, kMultipliers, kNoItemNumber, "U"), "Units", jct.CostMultUnits(), kList);
                std::vector<int16_t> types = {1, 2, 3};
                if (t == kCompressor) types.push_back(9);
                for (int16_t c : types)
                    valueRow(BuildRowKey(t, i, kMultipliers, c, ""), Optimization::GetCostTypeName(c, 0),
                             singleText(jct.GetCostMult(c)), kMultiplier);
                if (t == kCompressor || t == kControlValve) {
                    categoryRow(t, i, kMaxCostGroups);
                    for (int16_t c : {1, 2, 3}) {
                        const int r = addRow(BuildRowKey(t, i, kMaxCostGroups, c, ""), 3, false);
                        g.setTextMatrix(r, 1, Optimization::GetCostTypeName(c, 0));
                        g.setTextMatrix(r, 2, jct.GetMaxCostGroup(c));
                        g.setCellData(r, 2, static_cast<int32_t>(kList));
                    }
                }
                addServiceRows(t, i, jct.ServiceUnits, jct.ServiceStart, jct.ServiceEnd);
            }
        }
    }
    if (objectType_ == 37) {
        pipeDatabases_ = LoadConnectedDatabaseList(2);
        const PipeSizeRangeSets* sets = model_.PipeList().RangeSets;
        const int16_t k = objectIndex_;
        groupRow("RS", "Pipe Range Set");
        objectRow(BuildRowKey(kRangeSetKind, k, kNoCategory, kNoItemNumber, ""), sets ? sets->SetName(k) : std::string());
        categoryRow(kRangeSetKind, k, kCostDatabases);
        const std::vector<std::string> list = sets ? sets->CostDatabases(k) : std::vector<std::string>{};
        // One single entry %ALL% stands for all databases; it is the same marker
        // applyDatabaseChange writes when All is chosen.
        const bool all = list.size() == 1 && list.front() == "%ALL%";
        addDatabaseRows(kRangeSetKind, k, kCostDatabases, pipeDatabases_, all, [&list](const std::string& d) {
            return std::any_of(list.begin(), list.end(), [&d](const std::string& e) { return TextBasics::equalsIgnoringCase(e, d); });
        });
    }
    g.setVisible(true);
    // The list cells show their drop-down picture.
    CommonControls::RefreshGridComboIcons(g, -1, -1);
    FitLabelColumns();
}

void CostApplyMgrForm::FitLabelColumns() {
    Grid& g = GRD_CostApply;
    // The width set for a column is the least it keeps.
    for (int c : {0, 1}) {
        // With 800 set and labels that need 650 the column goes back to 800; labels that need 1200
        // widen it to 1200.
        const int least = g.colWidth(c);
        g.autoSize(c, c);
        g.setColWidth(c, std::max(least, g.colWidth(c)));
    }
    // The form was laid out when it loaded, before there were labels to measure.
    LayOutDialog();
    if (!isLoaded()) return;
    layOut(*this);
    // Centred again for its new width, unless the person already has it on the screen.
    if (!isModal()) CommonControls::CenterFormUpperThird(*this);
}

// Opens heading rows above the chosen level and closes the others. Objects Only is level 1, so
// groups (0) open and objects (1) close; at level 3 the Selected Databases rows, which are level 3
// themselves, close and hide the databases; level 4 opens all headings.
void CostApplyMgrForm::CMB_ExpandCollapse_Click() {
    const int level = CMB_ExpandCollapse.listIndex();
    if (level < 0 || level > 4) return;
    Grid& g = GRD_CostApply;
    for (int r = 0; r < g.rows(); ++r)
        if (g.isSubtotal(r)) g.setIsCollapsed(r, g.rowOutlineLevel(r) < level ? flexOutlineExpanded : flexOutlineCollapsed);
}

void CostApplyMgrForm::OPT_SortJcts_Click(int index) {
    jctSort_ = index == 1 ? 1 : 0;
    // The load step sets the first option before there is anything to show.
    if (GRD_CostApply.rows() == 0) return;
    FillCostApplyGrid();
    // The refill discards the collapsed state of the rows, so the chosen outline level is applied
    // again.
    CMB_ExpandCollapse_Click();
}

// Decides whether a cell may be edited and which list it offers. The list of the previous cell is
// cleared first, and the editing frame is updated before any refusal, so stepping onto a heading
// still changes what the frame names.
void CostApplyMgrForm::GRD_CostApply_BeforeEdit(EventArgs& e) {
    Grid& g = GRD_CostApply;
    g.setComboList("");
    if (e.row >= 0 && e.row < g.rows()) UpdateDataEditingFrame(e.row);
    if (e.col == 0 || e.row < 0 || e.row >= g.rows()) {
        e.cancel = true;
        return;
    }
    const int32_t code = g.cellData(e.row, e.col);
    const std::string key = g.cellDataText(e.row, 0);
    switch (code) {
    case kList: {
        // List cells share one cell code, so the category in the key tells which list is needed:
        // percent units, time units or the cost groups open to this junction.
        const int32_t category = GetKeyCategory(key);
        if (category == kMultipliers) {
            g.setComboList(Units::BuildUnitListString(model_.ModelUnits(), Units::PercentFractionalUnits));
        } else if (category == kService) {
            g.setComboList(Units::BuildUnitListString(model_.ModelUnits(), Units::TimeLongUnits));
        } else if (category == kMaxCostGroups) {
            const int16_t kind = GetKeyObjectKind(key), i = GetKeyObjectIndex(key);
            const CJctCommon* jct = jctAt(i);
            if (kind <= 0 || i < 0 || !jct) {
                e.cancel = true;
                return;
            }
            g.setComboList(WORKMOD::WorkspaceContentOf(model_).GroupManager.GetGroupComboString(model_, 1, jct->Number(), kind, true));
        }
        break;
    }
    case kMultiplier:
    case kTime:
    case kCheck: break;
    default: e.cancel = true; break;
    }
}

// Checks the typed text while the cell still holds the old one: refuse shows a message and cancels
// the edit. Other cell codes pass without a check. A multiplier of 0 is accepted, and so is an
// empty time, which means not set.
void CostApplyMgrForm::GRD_CostApply_ValidateEdit(EventArgs& e) {
    Grid& g = GRD_CostApply;
    const int32_t code = g.cellData(e.row, e.col);
    const std::string text = TextBasics::trimmed(g.editText());
    const auto refuse = [&](const std::string& message) {
        warn(message);
        e.cancel = true;
    };
    if (code == kMultiplier) {
        if (!CommonNumbers::isNumericText(text)) return refuse("Only real values are allowed for a cost multiplier.");
        if (CommonNumbers::ParseDouble(text) < 0.0) return refuse("Only positive values are allowed for a cost multiplier.");
    } else if (code == kTime) {
        if (text.empty()) return;
        if (!CommonNumbers::isNumericText(text)) return refuse("Only real values are allowed for a start/stop time.");
        const float value = CommonNumbers::ParseSingle(text);
        if (value < 0.0f) return refuse("Only positive values are allowed for a start/stop time.");
        const std::string item = GetKeyItem(g.cellDataText(e.row, 0));
        // The partner time is read from the neighbouring row, as addServiceRows lays them out, and
        // both are in the same unit. Equal times are refused: with an end of 5 a start of 5 fails
        // and 4.5 passes. An empty partner leaves nothing to compare.
        if (item == "S" && e.row + 1 < g.rows()) {
            const std::string end = TextBasics::trimmed(g.textMatrix(e.row + 1, e.col));
            if (!end.empty() && !(value < CommonNumbers::ParseSingle(end)))
                return refuse("The starting time must be before the ending time.");
        } else if (item == "E" && e.row > 0) {
            const std::string start = TextBasics::trimmed(g.textMatrix(e.row - 1, e.col));
            if (!start.empty() && !(value > CommonNumbers::ParseSingle(start)))
                return refuse("The ending time must be after the starting time.");
        }
    }
}

// Stores the state and its picture together so they cannot drift apart. It changes one cell;
// whoever calls it must also switch the partner option.
void CostApplyMgrForm::setOptionCell(int row, int32_t code) {
    Grid& g = GRD_CostApply;
    g.setCellData(row, 1, code);
    const bool chosen = code == kAllSelected || code == kSomeSelected;
    g.setCellPicture(row, 1, (chosen ? IMG_OptSelected : IMG_OptUnSelected).picture(), flexAlignLeftCenter);
}

void CostApplyMgrForm::GRD_CostApply_ComboCloseUp(EventArgs& e) {
    Grid& g = GRD_CostApply;
    if (e.row < 0 || e.row >= g.rows() || e.col < 0 || e.col >= g.cols()) return;
    if (g.editText() != g.textMatrix(e.row, e.col)) g.setTextMatrix(e.row, e.col, g.editText());
    CommonControls::RefreshGridComboIcons(g, -1, e.row);
}

void CostApplyMgrForm::BTN_Help_Click() {
    platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, kHelpTopic);
}

// Makes two grid cells behave like option buttons. Just the cell codes of an unselected option
// react, so clicking the chosen one does nothing and one of the pair stays selected.
void CostApplyMgrForm::GRD_CostApply_Click() {
    Grid& g = GRD_CostApply;
    const int r = g.currentRow(), c = g.currentCol();
    if (r < 0 || r >= g.rows() || c < 0 || c >= g.cols()) return;
    const int32_t code = g.cellData(r, c);
    if (code == kSomeUnselected && r > 0 && c == 1) {
        setOptionCell(r, kSomeSelected);
        setOptionCell(r - 1, kAllUnselected);
    } else if (code == kAllUnselected && r + 1 < g.rows() && c == 1) {
        setOptionCell(r, kAllSelected);
        setOptionCell(r + 1, kSomeUnselected);
    } else {
        return;
    }
    // No edit took place in the grid, so the event is made by hand to store the new choice.
    EventArgs after;
    after.row = r;
    after.col = c;
    GRD_CostApply_AfterEdit(after);
}

// Writes a database choice to a range set, a pipe or a junction, with the same three cases for
// each. All clears the list and stores the marker %ALL%; Selected clears it and adds the ticked
// boxes below; a single box adds or removes its own name.
void CostApplyMgrForm::applyDatabaseChange(int row, int col, int16_t kind, int16_t index, int32_t category,
                                           const std::string& item) {
    Grid& g = GRD_CostApply;
    const bool energy = category == kEnergyDatabases;
    if (kind == kRangeSetKind) {
        PipeSizeRangeSets* sets = model_.PipeList().RangeSets;
        if (!sets) return;
        if (item == "A") {
            sets->ClearCostDatabases(index);
            sets->AddCostDatabase(index, "%ALL%");
        } else if (item == "S") {
            sets->ClearCostDatabases(index);
            for (int r = row + 1; r < g.rows() && g.cellData(r, col) == kCheck; ++r)
                if (g.cellCheck(r, col) == flexChecked) sets->AddCostDatabase(index, TextBasics::trimmed(g.textMatrix(r, col)));
        } else if (item != "None") {
            const std::vector<std::string> list = sets->CostDatabases(index);
            if (!list.empty() && list.front() == "%ALL%") return;
            const std::string name = TextBasics::trimmed(g.textMatrix(row, col));
            if (g.cellCheck(row, col) == flexChecked) sets->AddCostDatabase(index, name);
            else sets->RemoveCostDatabase(index, name);
        }
        return;
    }
    CPipe* pipe = kind == kPipeKind ? pipeAt(index) : nullptr;
    CJctCommon* jct = kind > 0 ? jctAt(index) : nullptr;
    if (!pipe && !jct) return;
    const auto clear = [&] { pipe ? pipe->ClearAllCostDBs() : jct->ClearAllCostDBs(energy); };
    const auto add = [&](const std::string& name) { pipe ? pipe->AddCostDB(name) : jct->AddCostDB(name, energy); };
    const auto remove = [&](const std::string& name) {
        pipe ? pipe->RemoveCostDB(name) : jct->RemoveCostDB(name, energy);
    };
    const bool allChosen = pipe ? pipe->IsAllCostDBsSelected() : jct->IsAllCostDBsSelected(energy);
    if (item == "A") {
        clear();
        add("%ALL%");
    } else if (item == "S") {
        clear();
        // Boxes ticked earlier count now: with databases 1 and 3 ticked under All, choosing
        // Selected replaces the marker with these two names.
        for (int r = row + 1; r < g.rows() && g.cellData(r, col) == kCheck; ++r)
            if (g.cellCheck(r, col) == flexChecked) add(TextBasics::trimmed(g.textMatrix(r, col)));
    } else if (item != "None") {
        // While all databases are chosen the boxes only prepare a selection.
        if (allChosen) return;
        const std::string name = TextBasics::trimmed(g.textMatrix(row, col));
        if (g.cellCheck(row, col) == flexChecked) add(name);
        else remove(name);
    }
}

// Stores the cell that was just changed in the model, led by the parts of its key. It also runs
// for changes made by code through applyCell and the option clicks, so the value has to be in the
// cell before the call.
void CostApplyMgrForm::GRD_CostApply_AfterEdit(EventArgs& e) {
    Grid& g = GRD_CostApply;
    if (e.col == 0 || e.row < 0 || e.row >= g.rows()) return;
    const std::string key = g.cellDataText(e.row, 0);
    const int16_t kind = GetKeyObjectKind(key), index = GetKeyObjectIndex(key);
    const int32_t category = GetKeyCategory(key);
    const std::string item = GetKeyItem(key);
    const std::string text = TextBasics::trimmed(g.textMatrix(e.row, e.col));
    CPipe* pipe = kind == kPipeKind ? pipeAt(index) : nullptr;
    CJctCommon* jct = kind > 0 ? jctAt(index) : nullptr;
    // Set even when the new value equals the old one; finish uses it to decide whether the results
    // of the last run must be cleared.
    edited_ = true;
    switch (category) {
    case kCostDatabases: applyDatabaseChange(e.row, e.col, kind, index, category, item); break;
    case kEnergyDatabases:
        if (jct) applyDatabaseChange(e.row, e.col, kind, index, category, item);
        break;
    case kMultipliers:
        if (item == "None") break;
        if (item == "U") {
            if (jct) jct->CostMultUnits(text);
            else if (pipe) pipe->SetCostMultUnits(text);
        } else {
            const float value = CommonNumbers::ParseSingle(text);
            if (jct) jct->SetCostMult(CommonNumbers::ParseLong(item), value);
            else if (pipe) pipe->SetCostMult(CommonNumbers::ParseLong(item), value);
        }
        break;
    case kMaxCostGroups: {
        if (!jct || item == "None") break;
        const int32_t costType = CommonNumbers::ParseLong(item);
        // The old name has to be read before the new one is stored, since PropagateMaxCostGroup
        // needs both groups.
        const std::string old = jct->GetMaxCostGroup(costType);
        jct->SetMaxCostGroup(costType, text);
        // The scratch junction of a junction dialog belongs to no group yet.
        if (index == 0) break;
        // A first pass without apply tells whether another member would change at all, and just
        // then the person is asked. The second pass does the work.
        const int16_t found = PropagateMaxCostGroup(index, costType, old, text, false);
        if (found == 0) break;
        std::string typeName = COMPDATA::GetJunctionTypeName(kind);
        for (char& ch : typeName) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (platform::MsgBox("Do you want all other " + typeName +
                                 " in the group to be included in the new Maximum Cost Group settings?",
                             platform::vbYesNo + platform::vbQuestion + platform::vbMsgBoxHelpButton, Version::Texts().AppTitle,
                             FoundationState().HelpFilePath, 2510) == platform::vbYes) {
            PropagateMaxCostGroup(index, costType, old, text, true);
            RefreshMaxCostGroupCells(costType);
        }
        break;
    }
    case kService: {
        Units::UnitName* units = jct ? &jct->ServiceUnits : pipe ? &pipe->ServiceUnits : nullptr;
        float* start = jct ? &jct->ServiceStart : pipe ? &pipe->ServiceStart : nullptr;
        float* end = jct ? &jct->ServiceEnd : pipe ? &pipe->ServiceEnd : nullptr;
        if (!units) break;
        const float value = CommonNumbers::ParseSingle(text);
        if (item == "U") *units = text;
        // An empty start, or one of 0, begins with the system life: both mean the same. An end of 0 is a real
        // end (no service at all), so only an empty end is unset.
        else if (item == "S") *start = text.empty() || value == 0.0f ? -9999.0f : value;
        else if (item == "E") *end = text.empty() ? -9999.0f : value;
        break;
    }
    default: break;
    }
}

// Carries a new maximum cost group over to other members. It returns 0 when no member would
// change, 1 when members of the new group differ and 2 when the new name is no group and members
// of the old one differ. Without apply it just looks and changes nothing.
int16_t CostApplyMgrForm::PropagateMaxCostGroup(int16_t jctIndex, int32_t costType, const std::string& oldName,
                                                const std::string& newName, bool apply) {
    const CJctCommon* source = jctAt(jctIndex);
    if (!source) return 0;
    const auto members = [&](int16_t group) {
        std::vector<CJctCommon*> found;
        const CGroup* g = WORKMOD::WorkspaceContentOf(model_).GroupManager.Group(group);
        if (!g) return found;
        for (int16_t k = 1; k <= g->NumJcts(); ++k) {
            // Groups hold junction numbers while the list is read by index; 0 means no such
            // junction. The junction that was edited is left out because AfterEdit has already set
            // it.
            const int16_t m = WORKMOD::JctIndexByNumberIn(model_.JunctionList(), g->JctTag(k));
            if (m == 0 || m == jctIndex) continue;
            if (CJctCommon* member = jctAt(m)) found.push_back(member);
        }
        return found;
    };
    // A member takes at least the junction's own optimization level, so that the group is priced alike.
    const auto raise = [&](CJctCommon& member) {
        if (member.SpecificJunctionType() && source->SpecificJunctionType() &&
            member.SpecificJunctionType()->OptimizeFlag < source->SpecificJunctionType()->OptimizeFlag)
            member.SpecificJunctionType()->OptimizeFlag = source->SpecificJunctionType()->OptimizeFlag;
    };
    const int16_t oldGroup = WORKMOD::WorkspaceContentOf(model_).GroupManager.GetGroupNameIndex(oldName), newGroup = WORKMOD::WorkspaceContentOf(model_).GroupManager.GetGroupNameIndex(newName);
    int16_t result = 0;
    // A group index of 0 is taken as no group: the members of the old group then receive the new
    // name as well.
    if (newGroup == 0 && oldGroup > 0) {
        for (CJctCommon* m : members(oldGroup))
            if (m->GetMaxCostGroup(costType) != newName) {
                result = 2;
                if (apply) {
                    raise(*m);
                    m->SetMaxCostGroup(costType, newName);
                }
            }
    } else if (newGroup > 0) {
        // Members of the old group take the new name too but do not count in the result. If J1 and
        // J2 form group A, J3 is in B and J1 changes from A to B, both J2 and J3 end up with B.
        if (apply && oldGroup > 0)
            for (CJctCommon* m : members(oldGroup)) m->SetMaxCostGroup(costType, newName);
        for (CJctCommon* m : members(newGroup))
            if (m->GetMaxCostGroup(costType) != newName) {
                result = 1;
                if (apply) {
                    raise(*m);
                    m->SetMaxCostGroup(costType, newName);
                }
            }
    }
    return result;
}

// Propagation changes junctions whose rows are already on show, so their cells are read again from
// the model. The text is set directly and not through applyCell, which would store it once more
// and could ask the group question again.
void CostApplyMgrForm::RefreshMaxCostGroupCells(int32_t costType) {
    Grid& g = GRD_CostApply;
    for (int r = 1; r < g.rows(); ++r) {
        const std::string key = g.cellDataText(r, 0);
        if (GetKeyCategory(key) != kMaxCostGroups || GetKeyItem(key) == "None" ||
            CommonNumbers::ParseLong(GetKeyItem(key)) != costType)
            continue;
        if (const CJctCommon* jct = jctAt(GetKeyObjectIndex(key))) g.setTextMatrix(r, 2, jct->GetMaxCostGroup(costType));
    }
}

// Names the current row in the captions of the editing frame and disables the scopes that the row
// lacks. A heading has no item and a group row no index, so those options are switched off, while
// the group option stays usable. A range set returns early and leaves the frame as it was.
void CostApplyMgrForm::UpdateDataEditingFrame(int row) {
    const std::string key = GRD_CostApply.cellDataText(row, 0);
    const int16_t kind = GetKeyObjectKind(key), index = GetKeyObjectIndex(key);
    if (kind == kRangeSetKind) return;
    const int32_t category = GetKeyCategory(key);
    const std::string item = GetKeyItem(key);
    const bool hasItem = item != "None" && category != kNoCategory;
    OPT_DataToChange0.setEnabled(hasItem);
    OPT_DataToChange0.setCaption(hasItem ? "Current Item -- " + GetItemLabel(category, item) : "Current Item --");
    OPT_DataToChange1.setEnabled(category != kNoCategory);
    OPT_DataToChange1.setCaption(category != kNoCategory ? "Current Category -- " + GetCategoryName(category, true)
                                                         : "Current Category --");
    OPT_ApplyTo0.setEnabled(index >= 0);
    if (index < 0) OPT_ApplyTo0.setCaption("This Object --");
    else if (kind != kPipeKind && jctAt(index)) OPT_ApplyTo0.setCaption("This Object -- Junction J" + std::to_string(jctAt(index)->Number()));
    else if (pipeAt(index)) OPT_ApplyTo0.setCaption("This Object -- Pipe P" + std::to_string(pipeAt(index)->Number()));
    OPT_ApplyTo1.setCaption(kind == kAllJunctionsKind ? "All Objects in Group -- Junctions"
                            : kind > 0 ? "All Objects in Group -- " + COMPDATA::GetJunctionTypeName(kind) + "s"
                                       : "All Objects in Group -- Pipes");
    BTN_ChangeData0.setEnabled(category != kNoCategory);
}

// Walks up from the current row as long as the category stays the same and stops at the row
// without an item. With the heading in row 5 and items in 6 to 9, a current row of 8 gives 5;
// without a current row the answer is 1.
int CostApplyMgrForm::FindCategoryHeaderRow() const {
    const Grid& g = GRD_CostApply;
    const int current = g.currentRow();
    if (current < 0 || current >= g.rows()) return 1;
    const int32_t category = GetKeyCategory(g.cellDataText(current, 0));
    for (int r = current; r >= 1; --r) {
        const std::string key = g.cellDataText(r, 0);
        if (GetKeyCategory(key) != category) return std::max(r + 1, 1);
        if (GetKeyItem(key) == "None") return r;
    }
    return 1;
}

// Stores a value as if it had been typed, but without ValidateEdit, so callers must pass text that
// is acceptable for the cell.
void CostApplyMgrForm::applyCell(int row, int col, const std::string& text) {
    GRD_CostApply.setTextMatrix(row, col, text);
    EventArgs after;
    after.row = row;
    after.col = col;
    GRD_CostApply_AfterEdit(after);
}

void CostApplyMgrForm::BTN_ResetCategory_Click() {
    Grid& g = GRD_CostApply;
    // An open editor is finished first; if that does not succeed the reset stops, so that it does
    // not run across a half-typed value.
    if (g.isEditing() && !g.finishEditing(false)) return;
    const int current = g.currentRow();
    if (current < 0 || current >= g.rows()) return;
    const std::string currentKey = g.cellDataText(current, 0);
    const int32_t category = GetKeyCategory(currentKey);
    if (category == kNoCategory) return;
    const int h = FindCategoryHeaderRow();
    if (category == kCostDatabases || category == kEnergyDatabases) {
        // The default for databases is All, so the reset acts as a click on that option; if it is
        // already chosen, the click changes nothing.
        for (int r = h + 1; r < g.rows() && GetKeyCategory(g.cellDataText(r, 0)) == category; ++r)
            if (GetKeyItem(g.cellDataText(r, 0)) == "A") {
                g.select(r, 1);
                GRD_CostApply_Click();
                break;
            }
        return;
    }
    // Item rows follow the heading without a gap, so the next row without an item ends the
    // category. Multipliers go back to 100 Percent, groups to None and service to years with both
    // times unset.
    for (int r = h + 1; r < g.rows(); ++r) {
        const std::string item = GetKeyItem(g.cellDataText(r, 0));
        if (item == "None") break;
        if (category == kMultipliers) applyCell(r, 2, item == "U" ? "Percent" : "100");
        else if (category == kMaxCostGroups) applyCell(r, 2, "None");
        else if (category == kService) applyCell(r, 2, item == "U" ? "years" : "");
    }
}

// Turns the option buttons into a target and a data range, asks once and hands over to
// ChangeCostData. Index 0 copies the current object's settings, index 1 resets to defaults. Group
// rows have no source object and range sets are not handled here, so both return early.
void CostApplyMgrForm::BTN_ChangeData_Click(int index) {
    const Grid& g = GRD_CostApply;
    const int current = g.currentRow();
    if (current < 0 || current >= g.rows()) return;
    const std::string key = g.cellDataText(current, 0);
    int16_t kind = GetKeyObjectKind(key);
    const int16_t source = GetKeyObjectIndex(key);
    if (kind == kRangeSetKind || source < 0) return;
    int32_t category = GetKeyCategory(key);
    std::string item = GetKeyItem(key);
    if (OPT_DataToChange1.value()) item = "None";
    else if (OPT_DataToChange2.value()) {
        category = kNoCategory;
        item = "None";
    }
    // Target -1 stands for all objects of the kind. For All Objects a junction type is widened to
    // all junctions, while a pipe stays with pipes.
    int16_t target = source;
    if (OPT_ApplyTo1.value()) target = -1;
    else if (OPT_ApplyTo2.value()) {
        target = -1;
        if (kind > 0) kind = kAllJunctionsKind;
    }
    const bool reset = index == 1;
    // A single database has no default by itself, so its reset is widened to the whole category,
    // where All is chosen again.
    if (reset && (category == kCostDatabases || category == kEnergyDatabases)) item = "None";
    // Copying a object onto itself, or from a dialog's scratch object, has nothing to do.
    if (!reset && (target > 0 || source == 0)) return;
    std::string data = category == kNoCategory ? "   DATA: All Cost Settings"
                       : item != "None"        ? "   DATA: The " + GetItemLabel(category, item)
                                               : "   DATA: All " + GetCategoryName(category, true) + " information";
    std::string applyTo;
    if (target == -1) {
        applyTo = kind == kAllJunctionsKind ? "   APPLY TO: All Junctions"
                  : kind > 0                ? "   APPLY TO: All " + COMPDATA::GetJunctionTypeName(kind) + "s"
                                            : "   APPLY TO: All Pipes";
    } else if (kind > 0 && jctAt(target)) {
        applyTo = "   APPLY TO: Junction J" + std::to_string(jctAt(target)->Number());
    } else if (pipeAt(target)) {
        applyTo = "   APPLY TO: Pipe P" + std::to_string(pipeAt(target)->Number());
    }
    const std::string question = std::string("You are about to ") + (reset ? "RESET " : "CHANGE ") +
                                 "the following data:\r\n\r\n" + data + "\r\n" + applyTo +
                                 "\r\n\r\nDo you want to continue?";
    if (platform::MsgBox(question, platform::vbYesNo + platform::vbQuestion, Version::Texts().AppTitle) != platform::vbYes)
        return;
    ChangeCostData(reset, source, kind, target, category, item);
}

// Applies a copy or reset row by row through the same cell and click handlers a person uses, so
// the grid and the model change together. Rows are chosen by key: -1, kNoCategory and None match
// anything in their place, and headings never match because they have no item.
void CostApplyMgrForm::ChangeCostData(bool reset, int16_t source, int16_t targetKind, int16_t targetIndex,
                                      int32_t category, const std::string& item) {
    Grid& g = GRD_CostApply;
    bool met = false;
    for (int r = 0; r < g.rows(); ++r) {
        const std::string key = g.cellDataText(r, 0);
        const int16_t kind = GetKeyObjectKind(key), index = GetKeyObjectIndex(key);
        const int32_t rowCategory = GetKeyCategory(key);
        const std::string rowItem = GetKeyItem(key);
        const bool matches = (targetKind == kAllJunctionsKind ? kind > 0 : kind == targetKind) &&
                             (targetIndex == -1 || index == targetIndex) &&
                             (category == kNoCategory || rowCategory == category) && rowItem != "None" &&
                             (item == "None" || rowItem == item);
        if (!matches) {
            if (met && targetIndex != -1) break;
            continue;
        }
        met = true;
        const CPipe* sourcePipe = kind == kPipeKind ? pipeAt(source) : nullptr;
        const CJctCommon* sourceJct = kind > 0 ? jctAt(source) : nullptr;
        if (!reset && !sourcePipe && !sourceJct) continue;
        const bool energy = rowCategory == kEnergyDatabases;
        switch (rowCategory) {
        case kCostDatabases:
        case kEnergyDatabases: {
            const bool sourceAll = sourcePipe ? sourcePipe->IsAllCostDBsSelected()
                                   : sourceJct ? sourceJct->IsAllCostDBsSelected(energy)
                                               : false;
            // In a copy the All row is clicked when the source uses all databases and the Selected
            // row when it does not; a reset clicks just the All row.
            if (rowItem == "A") {
                if (reset || sourceAll) {
                    // The click handler works on the current cell, so the row has to be selected
                    // before the call.
                    g.select(r, 1);
                    GRD_CostApply_Click();
                }
            } else if (rowItem == "S") {
                if (!reset && !sourceAll) {
                    g.select(r, 1);
                    GRD_CostApply_Click();
                }
            } else if (!reset) {
                // Item numbers count from 1 in the list the rows were built from, so item 3 is
                // list[2]. Pipes, junctions and energy each have their own list, and taking
                // another would pair the numbers with wrong names.
                const std::vector<std::string>& list =
                    kind == kPipeKind ? pipeDatabases_ : energy ? energyDatabases_ : jctDatabases_;
                const int n = CommonNumbers::ParseInteger(rowItem);
                const std::string name = n >= 1 && n <= static_cast<int>(list.size()) ? list[static_cast<size_t>(n - 1)] : "";
                // A source that uses all databases ticks each box; while the target is on All as
                // well, AfterEdit stores nothing for them.
                const bool used = sourceAll || (sourcePipe ? sourcePipe->IsCostDBUsed(name) : sourceJct->IsCostDBUsed(name, energy));
                g.setCellCheck(r, 1, used ? flexChecked : flexUnchecked);
                EventArgs after;
                after.row = r;
                after.col = 1;
                GRD_CostApply_AfterEdit(after);
            }
            break;
        }
        case kMultipliers:
            if (reset) applyCell(r, 2, rowItem == "U" ? "Percent" : "100");
            else if (rowItem == "U") applyCell(r, 2, sourcePipe ? sourcePipe->CostMultUnits.str() : sourceJct->CostMultUnits());
            else {
                const int32_t t = CommonNumbers::ParseLong(rowItem);
                applyCell(r, 2, singleText(sourcePipe ? sourcePipe->GetCostMult(t) : sourceJct->GetCostMult(t)));
            }
            break;
        case kMaxCostGroups:
            if (reset) applyCell(r, 2, "None");
            else if (sourceJct) applyCell(r, 2, sourceJct->GetMaxCostGroup(CommonNumbers::ParseLong(rowItem)));
            break;
        case kService:
            if (reset) applyCell(r, 2, rowItem == "U" ? "years" : "");
            else if (rowItem == "U") applyCell(r, 2, sourcePipe ? sourcePipe->ServiceUnits : sourceJct->ServiceUnits);
            else {
                const float value = rowItem == "S" ? (sourcePipe ? sourcePipe->ServiceStart : sourceJct->ServiceStart)
                                                   : (sourcePipe ? sourcePipe->ServiceEnd : sourceJct->ServiceEnd);
                applyCell(r, 2, timeText(value));
            }
            break;
        default: break;
        }
    }
}

// Ends the session for both buttons. Keeping drops the copies, since the edits are already in the
// model; cancelling puts back the backup that SetupForm took for the same object type and index.
void CostApplyMgrForm::finish(bool keep) {
    const bool all = objectIndex_ < 0;
    const int32_t kindOfBackup = objectType_ == 0 ? 2 : objectType_ == 2 ? 0 : 1;
    if (keep) {
        if (all) JunctionsProgramState().Backup.ReleaseObjects(kindOfBackup);
        savedPipe_.reset();
        savedJct_.reset();
        savedRangeSetList_.clear();
        // Looking the costs over and closing the window changes nothing: the results of the last run still hold.
        if (auto* shell = edited_ ? Link<DialogLinks::Shell>::get() : nullptr) {
            shell->ClearResultsAfterChange(model_);
            shell->MarkModelChanged(model_, true);
        }
    } else if (all) {
        JunctionsProgramState().Backup.RestoreObjects(model_.PipeList(), model_.JunctionList(), model_.RawData(), kindOfBackup);
    } else if (objectType_ == 37) {
        if (PipeSizeRangeSets* sets = model_.PipeList().RangeSets) {
            sets->ClearCostDatabases(objectIndex_);
            for (const std::string& name : savedRangeSetList_) sets->AddCostDatabase(objectIndex_, name);
        }
    } else if (objectType_ == 2 && savedPipe_ && pipeAt(objectIndex_)) {
        pipeAt(objectIndex_)->CopyMeFrom(*savedPipe_, 2);
    } else if (objectType_ == 1 && savedJct_ && jctAt(objectIndex_)) {
        jctAt(objectIndex_)->CopyMeFrom(*savedJct_, 2, model_.RawData());
    }
    // Has to be set before Unload, whose QueryUnload handler would otherwise run the OK path after
    // a Cancel.
    closing_ = true;
    Unload();
}

void CostApplyMgrForm::BTN_OK_Click() { finish(true); }
void CostApplyMgrForm::BTN_Cancel_Click() { finish(false); }

void CostApplyMgrForm::Form_QueryUnload(EventArgs&) {
    // Closed by any means but its own buttons, the window keeps the changes as OK does.
    if (!closing_) {
        // finish unloads the form again from inside this handler; with the flag already set the
        // second query passes straight through.
        closing_ = true;
        BTN_OK_Click();
    }
}
