/*
 * Reads object changes from a spreadsheet, applies them to the pipes and junctions and builds a
 * log for the user. ImportExcelChanges asks for the file and passes it to ImportChangesFromFile,
 * which runs ApplyChangeSheet over the rows and then UpdateChangedPipes over the pipes whose
 * section changed. One ChangeImportResult travels through these steps gathering changes, refusals
 * and pipe positions, and ChangeLogLines turns it into text, so it comes last. A refused row does
 * not undo the rows before it. Messages, file dialog and busy pointer go through the linked
 * ChangeImportShell, or through one that does nothing.
 */
#include "model/junctions/ExcelChangeImport.h"

#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/CPipe.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/Worksheet.h"
#include "model/junctions/JunctionsState.h"

#include <optional>

namespace COMPDATA {

namespace {

using platform::spreadsheet::CellValue;
using platform::spreadsheet::Worksheet;

constexpr int16_t kJunctionRow = 1;
constexpr int16_t kPipeRow = 2;
// Shares one number range with the statuses of ApplyObjectChange, because refusalLine takes both;
// a status added there must not reuse 6.
constexpr int32_t kFormatRefusal = 6;

class InertShell : public ChangeImportShell {
public:
    int32_t ShowOpenDialog(const std::string&, const std::string&, const std::string&, const std::string&, int32_t,
                           std::string&, std::string&) override {
        // Cancelled makes ImportExcelChanges return before any file is opened, so without a linked
        // shell the command changes nothing.
        return kDialogCancelled;
    }
    void StatusText(const std::string&) override {}
    void BusyPointer(bool) override {}
    void Warning(const std::string&) override {}
    void ShowInformation(const std::string&, const std::vector<std::string>&) override {}
    std::string ScenarioPath() override { return {}; }
    void ModelChanged() override {}
};

ChangeImportShell& shell() {
    static InertShell inert;
    // The link is looked up on each call, so a shell linked later is picked up by the next one.
    // The inert shell is static because a reference to it leaves the function.
    ChangeImportShell* linked = Link<ChangeImportShell>::get();
    return linked ? *linked : inert;
}

// The apply marker: a non-blank text that is neither "N" nor "NO" in any case (the untrimmed text is compared).
bool marked(const CellValue& cell) {
    const std::string text = cell.asText();
    // Blank text is sorted out first, since it differs from N and NO and would otherwise count as
    // a mark. So x, yes and 0 mark a row, n and No do not.
    if (TextBasics::trimmed(text).empty()) return false;
    return !TextBasics::equalsIgnoringCase(text, "N") && !TextBasics::equalsIgnoringCase(text, "NO");
}

// Tells which parameters take a whole number in column G. The same number can mean different
// things by object type: 12 is a whole number for a pipe but not for a junction.
bool integerValued(int16_t objectType, int32_t param) {
    if (objectType == kJunctionRow) return param == 4 || param == 5 || param == 1602;
    return param == 4 || param == 5 || param == 12;
}

bool textValued(int16_t objectType, int32_t param) { return objectType == kPipeRow && (param == 11 || param == 13); }

// Takes no object type, so the caller has to know that the row is a pipe row. Parameters 15 to 19
// count in full, 14 does not.
bool changesPipeSection(int32_t param) { return param == 11 || param == 12 || param == 13 || (param >= 15 && param <= 19); }

// One row as read: every value starts afresh, so a row never runs with what an earlier row left.
struct ChangeRow {
    int32_t row = 0;
    int32_t objectType = 0;
    int16_t objectNumber = 0;
    int32_t param = 0;
    int32_t changeCode = 0;
    // Only one of real, integer and text is filled, as the parameter demands; the others go to
    // ApplyObjectChange with their starting values. valueText holds the same value as text for the
    // log.
    float real = 0.0f;
    int16_t integer = 0;
    std::string text;
    std::string valueText;
    int32_t refusal = 0;
    std::string detail;
};

template <class T>
bool readCell(const Worksheet& sheet, ChangeRow& row, int32_t column, std::optional<T> (CellValue::*convert)() const,
              const char* detail, T& into) {
    // The first failure sticks: with abc in column D and xyz in E, the second call returns here
    // and the log speaks of Object ID = abc. The target keeps its earlier value whenever false is
    // returned.
    if (row.refusal != 0) return false;
    const CellValue& cell = sheet.cell(row.row, column);
    const std::optional<T> value = (cell.*convert)();
    if (!value) {
        row.refusal = kFormatRefusal;
        row.detail = std::string(detail) + cell.asText();
        return false;
    }
    into = *value;
    return true;
}

// Columns D to G of a junction or pipe row.
void readObjectColumns(const Worksheet& sheet, ChangeRow& row) {
    readCell(sheet, row, 4, &CellValue::toInt16, "Object ID = ", row.objectNumber);
    readCell(sheet, row, 5, &CellValue::toInt32, "Parameter ID = ", row.param);
    readCell(sheet, row, 6, &CellValue::toInt32, "Change Code = ", row.changeCode);
    // Column G cannot be read without a good parameter number, because that number picks text,
    // whole number or decimal for it.
    if (row.refusal != 0) return;
    const int16_t type = static_cast<int16_t>(row.objectType);
    if (textValued(type, row.param)) {
        row.text = sheet.cell(row.row, 7).asText();
        row.valueText = row.text;
    } else if (integerValued(type, row.param)) {
        if (readCell(sheet, row, 7, &CellValue::toInt16, "Change Value = ", row.integer))
            row.valueText = std::to_string(row.integer);
    } else {
        double value = 0.0;
        if (readCell(sheet, row, 7, &CellValue::toDouble, "Change Value = ", value)) {
            row.real = static_cast<float>(value);
            // Made from the rounded single and not from the cell's double, so the log shows the
            // number that is handed on.
            row.valueText = CommonNumbers::textOfSingle(row.real);
        }
    }
}

std::string refusalLine(const ChangeRow& row, int32_t status) {
    // The status is either a return value of ApplyObjectChange or kFormatRefusal. Each case adds
    // the columns that explain it; for a format refusal that is the cell text kept in detail,
    // since the ids may not have been read.
    const std::string head = "Row = " + std::to_string(row.row) + ":  " + GetChangeStatusMessage(status);
    const std::string id = std::to_string(row.objectNumber);
    switch (status) {
    case 1: return head + ", ObjectID = " + id;
    case 3: return head + ",  ObjectID=" + id + ", ParamID=" + std::to_string(row.param) +
                   ", parameter not appropriate with current settings.";
    case 4: return head + ", ObjectID=" + id + ", ParamID=" + std::to_string(row.param) +
                   ", parameter out of range or not valid.";
    case 5: return head + ", ObjectID=" + id + ", ChangeCode=" + std::to_string(row.changeCode) +
                   ", type not appropriate or supported.";
    case kFormatRefusal: return head + ", " + row.detail;
    default: return head + ", ObjectID=" + id + ", ParamID=" + std::to_string(row.param);
    }
}

std::string objectText(const PipeListModuleState& pipes, const JunctionsModelModuleState& junctions, const ChangeRow& row) {
    if (row.objectType == kJunctionRow) {
        const int16_t index = WORKMOD::JctIndexByNumberIn(junctions, row.objectNumber);
        // The checks run from left to right, so the entry is read only after the position is known
        // to lie in the list. When one fails, the row's own number is shown, as in J12.
        const bool found = index > 0 && static_cast<size_t>(index) < junctions.Junctions.size() && junctions.Junctions[static_cast<size_t>(index)];
        return "Junction " + (found ? junctions.Junctions[static_cast<size_t>(index)]->NumberAndName(true, 1, false)
                                    : "J" + std::to_string(row.objectNumber));
    }
    const int16_t index = WORKMOD::PipeIndexByNumberIn(pipes, row.objectNumber);
    const bool found = index > 0 && static_cast<size_t>(index) < pipes.Pipes.size();
    return "Pipe " + (found ? pipes.Pipes[static_cast<size_t>(index)].NumberAndName(true, 1, false)
                            : "P" + std::to_string(row.objectNumber));
}

}  // namespace

// The object type decides first, since the numbers overlap: 1 is Inlet Elevation for a junction
// and Design Factor for Losses for a pipe. An unknown pair gives an empty name, and the log line
// is then written without one.
std::string GetChangeParamName(int32_t objectType, int32_t paramNumber) {
    if (objectType == kJunctionRow) {
        switch (paramNumber) {
        case 1: return "Inlet Elevation";
        case 2: return "Outlet Elevation";
        case 3: return "Design Factor";
        case 4: return "Special Conditions";
        case 5: return "Optimization Setting";
        case 100: return "Imposed Flow";
        case 101: return "Imposed Flow Temperature";
        case 200: return "Pressure";
        case 201: return "Temperature";
        case 300: return "Flow Setting";
        case 301: return "Flow Temperature";
        case 400: return "Pressure Setting";
        case 401: return "Temperature";
        case 500:
        case 600:
        case 800:
        case 1000:
        case 1200:
        case 1300:
        case 1400:
        case 1500:
        case 1600:
        case 2000:
        case 2100: return "Loss Value";
        case 801: return "CdA";
        case 802: return "Open Percentage";
        case 803: return "Back Pressure";
        case 804: return "Back Temperature";
        case 900: return "Control Setting";
        case 901: return "Full Open Loss";
        case 1501: return "Heat Rate";
        case 1502: return "Controlled Temperature";
        case 1503: return "Secondary Flow";
        case 1504: return "Secondary Temperature";
        case 1505: return "Secondary Specific Heat";
        case 1506: return "Secondary Convection Coefficient";
        case 1507: return "Secondary Area";
        case 1508: return "Heat Transfer Design Factor";
        case 1601: return "Flow Area";
        case 1602: return "Number of Holes";
        case 1603: return "Exit Pressure";
        case 1604: return "Exit Temperature";
        case 1700: return "Speed";
        case 1701: return "Fixed Flow";
        case 1702: return "Control Point";
        case 2101: return "Cracking Pressure";
        case 2102: return "Back Pressure";
        case 2700: return "Open Percentage";
        default: return {};
        }
    }
    if (objectType == kPipeRow) {
        switch (paramNumber) {
        case 1: return "Design Factor for Losses";
        case 2: return "Design Factor for Heat Transfer";
        case 3: return "Design Factor";
        case 4: return "Special Conditions";
        case 5: return "Optimization Setting";
        case 6: return "Scaling Factor";
        case 10: return "Length";
        case 11:
        case 12: return "Nominal Size";
        case 13: return "Nominal Material Type";
        case 15: return "Pipe ID";
        case 16: return "Duct Height";
        case 17: return "Duct Width";
        case 18: return "Flow Area";
        case 19: return "Wetted Perimiter";
        case 20: return "Fixed K loss";
        case 30: return "Roughness value";
        default: return {};
        }
    }
    return {};
}

ChangeImportResult ApplyChangeSheet(PipeListModuleState& pipes, JunctionsModelModuleState& junctions, const Worksheet& sheet) {
    ChangeImportResult result;
    // Past the last stored row every cell is empty, and an empty row ends the reading; the bound only keeps a
    // malformed sheet from running on.
    const int32_t lastRow = sheet.lastRow() + 1;
    for (int32_t r = 2; r <= lastRow; ++r) {
        ChangeRow row;
        row.row = r;
        const bool apply = marked(sheet.cell(r, 2));
        shell().StatusText("Processing Row #" + std::to_string(r));
        if (!apply) {
            // An unmarked row with something in column C is passed over, while one with a blank
            // column C ends the list, so rows below a gap are not read.
            if (TextBasics::trimmed(sheet.cell(r, 3).asText()).empty()) break;
            continue;
        }
        if (!readCell(sheet, row, 3, &CellValue::toInt32, "Object Type = ", row.objectType)) row.objectType = 0;
        if (row.objectType == kJunctionRow || row.objectType == kPipeRow) {
            readObjectColumns(sheet, row);
        } else {
            // Three cases meet here: an unreadable type is refused and reading goes on, 0 ends the
            // reading without a word, and another number such as 3 is logged and ends it too.
            if (row.refusal != 0) {
                result.Refusals.push_back(refusalLine(row, row.refusal));
                continue;
            }
            if (row.objectType != 0)
                result.Refusals.push_back("Row = " + std::to_string(r) +
                                          ":  Object type is invalid, ObjType = " + std::to_string(row.objectType));
            break;
        }
        if (row.refusal != 0) {
            result.Refusals.push_back(refusalLine(row, row.refusal));
            continue;
        }
        const int32_t status = ApplyObjectChange(pipes, junctions, static_cast<int16_t>(row.objectType), row.objectNumber,
                                                 row.param, row.changeCode, row.real, row.integer, row.text);
        result.ModelChanged = true;
        if (status != kChangeApplied) {
            result.Refusals.push_back(refusalLine(row, status));
            continue;
        }
        result.Changes.push_back(objectText(pipes, junctions, row) + " " + GetChangeParamName(row.objectType, row.param) + " " +
                                 DescribeParamChange(row.changeCode, row.valueText));
        // Checking the pipe waits until all rows are in, so a size in one row and a material in
        // the next are judged together. A pipe changed by two such rows is listed twice.
        if (row.objectType == kPipeRow && changesPipeSection(row.param))
            result.PipesToUpdate.push_back(WORKMOD::PipeIndexByNumberIn(pipes, row.objectNumber));
    }
    return result;
}

void UpdateChangedPipes(PipeListModuleState& pipes, ChangeImportResult& result) {
    if (result.PipesToUpdate.empty()) return;
    shell().StatusText("Updating the Pipes That Have Changes.");
    bool headed = false;
    for (const int16_t index : result.PipesToUpdate) {
        // A look-up that found no pipe may have left 0 in the list, and position 0 is not a real
        // pipe.
        if (index <= 0 || static_cast<size_t>(index) >= pipes.Pipes.size()) continue;
        CPipe& pipe = pipes.Pipes[static_cast<size_t>(index)];
        int16_t errorFlag = 0;
        std::string errorText;
        // The update runs only for a pipe that passes the check, which errorFlag 0 tells; a
        // failing pipe is reported instead, and this function does not take back the values its
        // rows set.
        pipe.ChkPipeMSTConsistency(pipes, 0, 0, errorFlag, errorText);
        if (errorFlag == 0) {
            pipe.UpdatePipeOnMSTAndIDChange();
            continue;
        }
        // The heading goes in once, before the first failing pipe, with a blank line only when
        // other refusals stand above it.
        if (!headed) {
            if (!result.Refusals.empty()) result.Refusals.emplace_back(" ");
            result.Refusals.emplace_back("The following pipes had errors setting the Material, Size and Type");
            headed = true;
        }
        result.Refusals.push_back(errorText + "'. Open the Pipe Specifications Window and correct the settings.");
    }
}

std::vector<std::string> ChangeLogLines(const ChangeImportResult& result) {
    std::vector<std::string> lines;
    const std::string blank = " ";
    if (!result.Refusals.empty()) {
        lines.push_back("The following " + std::to_string(result.Refusals.size()) +
                        " ERROR(S) occurred processing the changes.");
        lines.push_back(blank);
        lines.insert(lines.end(), result.Refusals.begin(), result.Refusals.end());
    }
    if (!lines.empty()) {
        lines.push_back(blank);
        lines.push_back(std::string(50, '='));
        lines.push_back(blank);
    }
    // Zero shares the singular heading with one and gets the NONE line below it; with three
    // changes the heading says that 3 changes were made.
    lines.push_back(result.Changes.size() <= 1
                        ? std::string("The following change was made.")
                        : "The following " + std::to_string(result.Changes.size()) + " changes were made.");
    lines.push_back(blank);
    if (result.Changes.empty()) lines.emplace_back("***** NONE *****");
    lines.insert(lines.end(), result.Changes.begin(), result.Changes.end());
    return lines;
}

bool ImportChangesFromFile(PipeListModuleState& pipes, JunctionsModelModuleState& junctions, const std::string& path,
                           ChangeImportResult& result) {
    ChangeImportShell& ui = shell();
    ui.StatusText("Opening the Excel File.");
    ui.StatusText("Opening the Excel File...");
    std::unique_ptr<platform::spreadsheet::Workbook> workbook = platform::spreadsheet::Workbook::openReadOnly(path);
    ui.StatusText("Opening the Excel File (finding Corvane Transfer sheet).");
    const Worksheet* sheet = workbook ? workbook->sheet(kChangeSheetName) : nullptr;
    if (!sheet) {
        // A file that cannot be opened has no such sheet either: nothing is changed.
        ui.StatusText("Scenario: " + ui.ScenarioPath());
        // The pointer is switched off before the warning, because ImportExcelChanges returns at
        // once on false and does not do it itself.
        ui.BusyPointer(false);
        ui.Warning(std::string("The file you selected does not contain a sheet named '") + kChangeSheetName +
                   "'. Please select another file.");
        return false;
    }
    // Everything in result is replaced; on the failing way above it stays as the caller passed it.
    result = ApplyChangeSheet(pipes, junctions, *sheet);
    // The sheet must not be used after this; UpdateChangedPipes needs only the model and the
    // positions in result.
    workbook->close();
    UpdateChangedPipes(pipes, result);
    return true;
}

void ImportExcelChanges(PipeListModuleState& pipes, JunctionsModelModuleState& junctions) {
    ChangeImportShell& ui = shell();
    std::string fileName, errorText;
    // The first entry also offers the current workbook format; old binary workbooks have no readable sheet.
    const int32_t dialogError = ui.ShowOpenDialog("Excel Object Changes", "MS Excel (*.xlsx;*.xls)|*.xlsx;*.xls|All (*.*)|*.*",
                                                  ".xls", "*.xlsx;*.xls", 2054, fileName, errorText);
    if (dialogError == kDialogCancelled) return;
    if (dialogError != 0) {
        ui.Warning("The following error occurred while opening the file:\r\n\r\n      " + errorText);
        return;
    }
    ui.BusyPointer(true);
    ChangeImportResult result;
    if (!ImportChangesFromFile(pipes, junctions, fileName, result)) return;
    ui.StatusText("Done with Excel Changes.");
    // The log is made after UpdateChangedPipes has run, so pipes that failed its check are in it.
    ui.ShowInformation("Object Change Log", ChangeLogLines(result));
    ui.BusyPointer(false);
    ui.ModelChanged();
    ui.BusyPointer(false);
    ui.StatusText("Scenario: " + ui.ScenarioPath());
}

}  // namespace COMPDATA
