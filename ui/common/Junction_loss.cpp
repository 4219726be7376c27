// The controls around a junction's loss model: the table of losses that change with diameter, the basis area of
// the loss factor and the switch between a constant loss and curve data.
#include "ui/common/Junction.h"
#include "files/Model.h"
#include "units/controls/NumberWithUnits.h"

#include "ui/common/DiameterForm.h"

#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/NewObjectPreferences.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"

#include "foundation/CommonStrings.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"

#include "platform/Format.h"
#include "platform/Prompt.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextBox.h"
#include "model/pipes/PipesState.h"

#include <algorithm>

namespace Junction {

namespace {

constexpr int32_t kOptionalColour = 0xC0FFC0;
// Pi divided by 4, which turns a squared diameter into a circle's area: a diameter of 2 gives
// about 3.14.
constexpr double kQuarterPi = 0.785398175;

template <class T>
T* junctionLossNamed(platform::ui::Form& form, const char* name, int index = -1) {
    // Gives null both for a missing control and for one of another class. The dialogs that share
    // this code need not have all controls, so callers test the result.
    return dynamic_cast<T*>(form.findControl(name, index));
}

int32_t chosenBaseAreaType(platform::ui::Form& form) {
    auto* combo = junctionLossNamed<platform::ui::ComboBox>(form, "CMB_BaseAreaType");
    // No combo or no choice gives 0, the same code as the default upstream pipe, so callers need
    // no separate case for it.
    return combo && combo->listIndex() >= 0 ? combo->itemData(combo->listIndex()) : 0;
}

// The sign of the number is dropped, so -12 and 12 find the same pipe. The result points into the
// model's pipe list: it is not owned by the caller and must not be kept once that list changes.
const CPipe* pipeByNumber(const Model& model, int16_t number) {
    const int16_t index =
        WORKMOD::PipeIndexByNumberIn(model.PipeList(), static_cast<int16_t>(number < 0 ? -number : number));
    // Index 0 is refused together with negative ones and those past the end, so a failed lookup
    // becomes null.
    if (index < 1 || static_cast<size_t>(index) >= model.PipeList().Pipes.size()) return nullptr;
    return &model.PipeList().Pipes[static_cast<size_t>(index)];
}

int labelWidth(const platform::ui::Label& label, const std::string& line) {
    // Adds a tenth to the measured width, so a line measuring 1000 gets 1100.
    return static_cast<int>(1.1 * platform::ui::screen().textWidth(line, label.font()));
}

}  // namespace

// These codes are stored as the combo's item data and later drive UpdateBaseAreaLabel and
// GetBaseAreaFromDialog. Changing one means changing all of them. Unknown codes give an empty
// text.
std::string GetBaseAreaTypeText(int16_t code) {
    switch (code) {
    case 0: return "Default - Upstream Pipe";
    case 1: return "Downstream Pipe";
    case 2: return "User Specified Area";
    case 3: return "User Specified Diameter";
    default: return "";
    }
}

void FillBaseAreaTypeCombo(platform::ui::ComboBox& combo) {
    combo.Clear();
    for (int16_t code = 0; code <= 3; ++code) {
        combo.AddItem(GetBaseAreaTypeText(code));
        combo.setItemData(combo.newIndex(), code);
    }
    combo.setListIndex(0);
}

// Lays out the table as diameter, multiplier and value in columns 1 to 3, the second pair in 4 and
// 5, and two further pairs in 6 to 9 when valveColumns is set.
void SetupLossMultiplierGrid(JunctionDialog& dialog, bool showValue, const std::string& valueName, bool secondPair,
                             bool valveColumns) {
    platform::ui::Form& form = dialog.DialogForm();
    auto* grid = junctionLossNamed<platform::ui::Grid>(form, "GRD_LossMultiplier");
    if (!grid) return;
    // The column count must come first: the calls below address columns up to the last one. With 6
    // columns the loops starting at 6 do not run at all.
    grid->setCols(valveColumns ? 10 : 6);
    for (int c = 6; c < grid->cols(); ++c) grid->setColHidden(c, false);
    grid->setColHidden(4, !secondPair);
    grid->setColHidden(5, !secondPair);
    grid->setColHidden(3, !showValue);
    grid->setTextMatrix(0, 1, "Diameter");
    grid->setTextMatrix(0, 2, "Loss Mult.");
    auto* cvModel = junctionLossNamed<platform::ui::OptionButton>(form, "OPT_Loss", 0);
    const int16_t type = dialog.FormJctObj ? dialog.FormJctObj->JctType : int16_t{0};
    // Types 8 and 10 with the first OPT_Loss button on use columns 4 and 5 for Xt instead of CdA.
    // The test for valveColumns matters here because this branch writes as far as column 9.
    if ((type == 8 || type == 10) && cvModel && cvModel->value() && valveColumns) {
        static const char* const kValveHeadings[] = {"Xt Mult.", "Xt", "FL Mult.", "FL", "ID Mult.", "ID"};
        for (int c = 4; c <= 9; ++c) grid->setTextMatrix(0, c, kValveHeadings[c - 4]);
    } else {
        grid->setTextMatrix(0, 4, "CdA Mult.");
        grid->setTextMatrix(0, 5, "CdA");
        // The valve columns of the other valve dialogs hold the same two factors; no heading stays behind from
        // an earlier layout.
        static const char* const kFactorHeadings[] = {"FL Mult.", "FL", "ID Mult.", "ID"};
        // Column 6 takes the first heading and column 9 the last.
        for (int c = 6; c < grid->cols(); ++c) grid->setTextMatrix(0, c, kFactorHeadings[c - 6]);
    }
    for (int r = 1; r < grid->rows(); ++r) grid->setTextMatrix(r, 0, std::to_string(r));
    grid->setColAlignment(0, platform::ui::flexAlignCenterCenter);
    for (int c = 1; c < grid->cols(); ++c) {
        grid->setColAlignment(c, platform::ui::flexAlignRightCenter);
        grid->setFixedAlignment(c, platform::ui::flexAlignCenterCenter);
        grid->setColWidth(c, 825);
    }
    auto* legend = junctionLossNamed<platform::ui::Label>(form, "LBL_OptionalColor");
    // Shading starts at row 1, so a grid with headings only has no cells to colour and the legend
    // is hidden. The heading of the value column is written only in this branch.
    if ((showValue || secondPair) && grid->rows() > 1) {
        grid->setTextMatrix(0, 3, valueName);
        // These are the value columns; the multiplier columns beside them keep their normal
        // colour.
        std::vector<int> shaded = {3, 5};
        if (valveColumns) shaded.insert(shaded.end(), {7, 9});
        for (int c : shaded) grid->setCellBackColor(1, c, grid->rows() - 1, c, kOptionalColour);
        if (legend) {
            legend->setBackColor(kOptionalColour);
            legend->setVisible(true);
        }
    } else if (legend) {
        legend->setVisible(false);
    }
    grid->autoSize(0, 0);
    CommonControls::FitGridToContents(*grid, false, 4965, grid->height(), true, false);
}

// Divides each row's value by that of the base row. With a base of 0.5, a row holding 0.75 gets
// the multiplier "1.50". The two column numbers let one routine serve each pair of the table.
void CalcLossMultipliers(platform::ui::Grid& grid, const std::string& word, int multiplierColumn, int valueColumn) {
    // A pair that the present layout does not have is passed over without a message.
    if (multiplierColumn >= grid.cols() || valueColumn >= grid.cols()) return;
    double base = 0;
    int baseRow = 0;
    for (int r = 1; r < grid.rows() && baseRow == 0; ++r) {
        // The base row is found by its exact text: "1" counts, "1.0" does not, and a row without a
        // value is skipped. The first match ends the search even if its value is 0.
        if (grid.textMatrix(r, multiplierColumn) != "1" || grid.textMatrix(r, valueColumn).empty()) continue;
        baseRow = r;
        base = CommonNumbers::ParseDouble(grid.textMatrix(r, valueColumn));
    }
    // A base of 0 (or an unset one) gives no multipliers: the rows would be divided by it.
    if (baseRow == 0 || base == 0 || base < -1000000) {
        platform::MsgBox("No base " + word + " found. Cannot calculate multipliers.\n\nTo calculate multipliers, a base " +
                             word + " is obtained from the table row which has a multiplier of '1'" +
                             " in the Multiplier column and a non-zero " + word + " in the adjacent " + word + " column.",
                         platform::vbExclamation);
        return;
    }
    for (int r = 1; r < grid.rows(); ++r) {
        // The base row keeps its "1", and a row without a value keeps the multiplier it had.
        if (r == baseRow || grid.textMatrix(r, valueColumn).empty()) continue;
        const double value = CommonNumbers::ParseDouble(grid.textMatrix(r, valueColumn));
        grid.setTextMatrix(r, multiplierColumn, platform::formatWithMask(value / base, "#####0.00###"));
    }
}

// Shows one of three texts: a user-specified area, a pipe whose area is not known yet, or the
// pipe's area in the preferred unit.
void UpdateBaseAreaLabel(JunctionDialog& dialog) {
    platform::ui::Form& form = dialog.DialogForm();
    auto* label = junctionLossNamed<platform::ui::Label>(form, "LBL_BaseArea");
    if (!label) return;
    const int32_t code = chosenBaseAreaType(form);
    if (code == 2 || code == 3) {
        const std::string caption = "Base Area: User Specified";
        label->setCaption(caption);
        label->setWidth(labelWidth(*label, caption));
        return;
    }
    int16_t number = 0;
    if (dialog.FormJctObj) {
        // Pipe 1 is the upstream one and pipe 2 the downstream one. The second may carry a
        // negative number, so its sign is removed; without a junction the number stays 0.
        if (code == 0) number = dialog.FormJctObj->PipeNumber(1);
        else if (code == 1) number = static_cast<int16_t>(std::abs(dialog.FormJctObj->PipeNumber(2)));
    }
    const CPipe* pipe = number > 0 ? pipeByNumber(dialog.DialogModel(), number) : nullptr;
    label->setWordWrap(true);
    const std::string heading = "Base Area from Pipe " + std::to_string(number) + ":";
    if (!pipe) {
        // Without a usable pipe number the caption leaves the number out, so "Pipe 0" is never
        // shown.
        const std::string caption = number < 1 ? "Base Area: Unspecified" : heading + " Unspecified";
        label->setCaption(caption);
        label->setWidth(labelWidth(*label, caption));
        return;
    }
    const std::string areaUnit = Units::ActiveParameterPreferences().PreferredUnits[Units::AreaUnits];
    const int16_t geometry = pipe->Geometry();
    // Geometries 0 and 3 are handled as round and count as defined once the inside diameter has a
    // unit. The others are judged by the unit of their first dimension.
    const bool round = geometry == 0 || geometry == 3;
    const bool defined = round ? CommonStrings::IsStringDefined(pipe->IDUnits())
                               : CommonStrings::IsStringDefined(pipe->NonCylinderDimension1Units());
    // No area is worked out for an undefined pipe size, a geometry outside 0 to 4 or an area unit
    // that is empty or contains "None".
    if (!defined || geometry < 0 || geometry > 4 || TextBasics::findIgnoringCase(areaUnit, "None") != std::string::npos ||
        areaUnit.empty()) {
        label->setCaption(heading + " Unspecified");
        return;
    }
    // The pipe gives square feet, and the factor turns them into the preferred unit: 2 square feet
    // become 288 square inches.
    const double area = pipe->Area(0) * Units::GetAreaFactorFromSquareFeet(areaUnit);
    std::string second = CommonNumbers::FormatNumberSignificant(area, 0, 0, -1) + " " + areaUnit;
    if (round) second += " (D = " + CommonNumbers::FormatNumberSignificant(pipe->ID(), 0, 0, -1) + " " + pipe->IDUnits() + ")";
    label->setCaption(heading + "\n" + second);
    // The caption has two lines, so the label takes the width of the longer one.
    label->setWidth(std::max(labelWidth(*label, heading), labelWidth(*label, second)));
}

// Returns a ratio, not an area: the chosen base area divided by the upstream pipe's area. With 3
// against 2 the result is 1.5. No junction or no upstream pipe gives the neutral 1.
float GetBaseAreaFromDialog(JunctionDialog& dialog) {
    if (!dialog.FormJctObj) return 1;
    platform::ui::Form& form = dialog.DialogForm();
    const Model model = dialog.DialogModel();
    const CPipe* first = pipeByNumber(model, dialog.FormJctObj->PipeNumber(1));
    if (!first) return 1;
    const double a = first->Area(0);
    // Leaves before the division below, which needs an upstream area other than 0.
    if (a == 0) return 0;
    const CPipe* second = pipeByNumber(model, dialog.FormJctObj->PipeNumber(2));
    auto* box = junctionLossNamed<platform::ui::TextBox>(form, "TXT_UserBaseArea");
    auto* units = junctionLossNamed<platform::ui::ComboBox>(form, "CMB_UserBaseAreaUnits");
    // The one box holds an area or a diameter, as the base area type says.
    auto inSolverUnit = [&](int family) { return box && units ? numberInSolverUnit(*box, *units, family) : 0.0; };
    // Starting from the upstream area makes the default type give exactly 1. A downstream type
    // without a second pipe falls back to the same value.
    double b = a;
    switch (chosenBaseAreaType(form)) {
    case 1: b = second ? second->Area(0) : a; break;
    case 2: b = inSolverUnit(Units::AreaUnits); break;
    // The entered diameter becomes the area of a circle. With a diameter of 2 and an upstream area
    // of 1.5708 the ratio is about 2. A missing box or unit list counts as 0.
    case 3: {
        const double d = inSolverUnit(Units::DiameterUnits);
        b = kQuarterPi * d * d;
        break;
    }
    default: break;
    }
    return static_cast<float>(b / a);
}

// Mode 1 stands for curve data and other modes for a constant loss. The button and the loss box
// with its label always take opposite states, so only one way of entry is open at a time.
void SetLossConstantsControls(JunctionDialog& dialog, int16_t mode) {
    platform::ui::Form& form = dialog.DialogForm();
    const bool curve = mode == 1;
    if (auto* button = junctionLossNamed<platform::ui::CommandButton>(form, "BTN_Constants")) {
        button->setVisible(curve);
        button->setEnabled(curve);
    }
    // Both names are looked up as plain controls, because one is a box and the other a label.
    for (const char* name : {"TXT_Loss", "LBL_Loss"})
        if (auto* control = junctionLossNamed<platform::ui::Control>(form, name)) {
            control->setVisible(!curve);
            control->setEnabled(!curve);
        }
}

// Lets the user pick a nominal pipe size and writes its diameter into the current row. The picker
// opens on the best guess: the upstream pipe, else the pipe entered last, else a default material.
void InsertDiameterFromMaterial(JunctionDialog& dialog, bool fromLastPipe) {
    platform::ui::Form& form = dialog.DialogForm();
    auto* grid = junctionLossNamed<platform::ui::Grid>(form, "GRD_LossMultiplier");
    if (!grid) return;
    // The result is written to column 1 of the current row, so the cursor must already be there.
    // Both this and the material test come before the picker is built.
    if (grid->currentCol() != 1) {
        platform::MsgBox("The cursor must be in the diameter column in order to insert a diameter.",
                         platform::vbInformation);
        return;
    }
    if (PipesState().NumPipeMaterials < 1) {
        platform::MsgBox("There are no materials in the pipe material database from which to choose. Cannot select a "
                         "nominal diameter.",
                         platform::vbInformation);
        return;
    }
    DiameterForm picker(dialog.DialogModel().ModelUnits());
    picker.Load();
    // Tells whether the entry was found and leaves the combo alone if not. The callers chain on
    // that answer: size is tried only after material, and type only after both.
    auto select = [](platform::ui::ComboBox& combo, const std::string& text) {
        const int at = CommonControls::FindComboIndexByText(combo, text, false, false);
        if (at >= 0) combo.setListIndex(at);
        return at >= 0;
    };
    auto* upstream = junctionLossNamed<platform::ui::Label>(form, "LBL_ConnectedPipe", 0);
    // The upstream pipe is known here only by the number in the label's caption. A missing label
    // or an unknown number gives null and leads to the next guess.
    const CPipe* pipe = upstream ? pipeByNumber(dialog.DialogModel(), CommonNumbers::ParseInteger(upstream->caption())) : nullptr;
    bool lastPipe = false;
    if (pipe) {
        if (select(picker.CMB_Material, pipe->Material) && select(picker.CMB_Size, pipe->Size))
            select(picker.CMB_Type, pipe->MaterialType);
    } else if (const NewObjectPreferences& last = dialog.DialogModel().NewObjectPrefs();
               fromLastPipe && last.UseLastPipe != 0 && CommonStrings::IsStringDefined(last.LastMaterial)) {
        // Without an upstream pipe the pipe entered last is the likeliest size.
        if (select(picker.CMB_Material, last.LastMaterial) && select(picker.CMB_Size, last.LastSize)) {
            // Emptied first, so that a type that is not found leaves no choice behind from another
            // material.
            picker.CMB_Type.setListIndex(-1);
            // Only a full match of material, size and type counts as success. If the type is
            // missing, the default material below is still chosen.
            lastPipe = select(picker.CMB_Type, last.LastType);
        }
    }
    // Used only when neither guess worked: "Steel" if the list has it, otherwise the second entry,
    // provided there is more than one.
    if (!pipe && !lastPipe && !select(picker.CMB_Material, "Steel") && picker.CMB_Material.listCount() > 1)
        picker.CMB_Material.setListIndex(1);
    picker.ShowDiameter(&form);
    // Cancelling leaves the cell as it was.
    if (!picker.Cancelled) {
        auto* units = junctionLossNamed<platform::ui::ComboBox>(form, "CMB_MultiplierDiameterUnits");
        grid->setTextMatrix(grid->currentRow(), 1, picker.DiameterTextIn(units ? units->text() : std::string()));
    }
    // Runs on both paths and only after the diameter text has been taken from the picker.
    picker.Unload();
}

}  // namespace Junction
