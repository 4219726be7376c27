// The "Change Units" dialog.
#include "ui/dialogs/units/UnitChangeForm.h"

#include <exception>
#include <optional>
#include <vector>

#include "fluids/SystemProperties.h"
#include "fluids/chemlib/ChemLib.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "platform/Prompt.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Layout.h"
#include "units/ParameterUnitPreferences.h"
#include "units/controls/UnitLists.h"
#include "units/Units.h"
#include "units/ReferenceDensities.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"
#include "foundation/controls/DialogShell.h"

using namespace platform::ui;

namespace {

const char* const kConversionError =
    "An error occurred changing units. Values shown in window"
    " may be in error. Rerun model to insure correct values.";

// The remark texts of output cells and the unset-marker kind each stands for, in the order they are tested.
struct Remark {
    int16_t langGroup;
    const char* text;
    int16_t markerKind;
};
constexpr Remark kRemarks[] = {{2, "N/A", 3}, {5, "No Solution", 4}, {2, "See General", 1}, {2, "See Losses", 2}};

std::optional<double> remarkMarker(const std::string& cell) {
    for (const Remark& r : kRemarks)
        if (cell == OutputLanguage::text(r.langGroup, r.text)) return COMMON::GetSentinelValue(r.markerKind, false);
    return std::nullopt;
}

}  // namespace

UnitChangeForm::UnitChangeForm(UnitChangeOutputWindow& output) : Form("UnitChangeForm", "Change Units"), output_(output) {
    LBL_Grid.setCaption("Grid");
    BTN_UsePreferred.setCaption("Use &Preferred");
    FRA_ApplyTo.setCaption("Apply Unit Changes To:");
    OPT_ApplyTo[0].setCaption("Current &Junction Table (Output Control settings not changed)");
    OPT_ApplyTo[1].setCaption("&All Junction Tables (Output Control settings are changed)");
    OPT_ApplyTo[0].setContainer(&FRA_ApplyTo);
    OPT_ApplyTo[1].setContainer(&FRA_ApplyTo);
    BTN_OK.setCaption("&OK");
    BTN_OK.setDefault(true);
    BTN_Cancel.setCaption("&Cancel");
    BTN_Cancel.setCancel(true);
    // The column's heading (up to three lines: its name, split, and its units) and the parameter's description over
    // the list of its units; the choice of tables, shown for junction tables only, above the buttons.
    using namespace platform::ui;
    declareLayout(*this, column({item(LBL_Grid, 5400, 600), item(LBL_Description, 5400, 420),
                                 grow(item(LST_Units, 5400, 2400)), item(BTN_UsePreferred),
                                 frame(FRA_ApplyTo, {item(OPT_ApplyTo[0]), item(OPT_ApplyTo[1])}),
                                 buttons({&BTN_OK, &BTN_Cancel})}));
    int tab = 0;
    for (Control* c : std::initializer_list<Control*>{&LST_Units, &BTN_UsePreferred, &OPT_ApplyTo[0], &OPT_ApplyTo[1], &BTN_OK, &BTN_Cancel})
        c->setTabIndex(tab++);

    DialogShell::AttachDialogBehaviour(*this);
    on(Event::Activate, [this](EventArgs&) { Form_Activate(); });
    LST_Units.on(Event::DblClick, [this](EventArgs&) { LST_Units_DblClick(); });
    OPT_ApplyTo.on(Event::Click, [this](EventArgs& e) { OPT_ApplyTo_Click(e.index); });
    BTN_UsePreferred.on(Event::Click, [this](EventArgs&) { BTN_UsePreferred_Click(); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { BTN_Cancel_Click(); });
}

void UnitChangeForm::ApplyTo(int16_t value) {
    applyTo_ = value;
    if (OPT_ApplyTo.exists(value)) OPT_ApplyTo[value].setValue(true);
}

void UnitChangeForm::ObjType(int16_t value) {
    objType_ = value;
    const bool show = value == OutputTableKind::Junction;
    FRA_ApplyTo.setVisible(show);
    if (show != frameShown_) setHeight(height() + (show ? 1 : -1) * FRA_ApplyTo.height());
    frameShown_ = show;
}

void UnitChangeForm::OPT_ApplyTo_Click(int index) { applyTo_ = static_cast<int16_t>(index); }

OutputParamUnits* UnitChangeForm::Parameter() const {
    switch (objType_) {
    case OutputTableKind::Junction:
    case OutputTableKind::Pipe:
    case OutputTableKind::OptimisedPipe:
    case OutputTableKind::Summary:
    case OutputTableKind::PipeHeatTransfer: return output_.OutputParameter(objType_, SummaryGridIndex, OutputParameter);
    default: return nullptr;
    }
}

void UnitChangeForm::Form_Activate() {
    OutputParamUnits* param = Parameter();
    if (param == nullptr) return;
    LST_Units.Clear();
    LBL_Grid.setCaption(param->HeaderText());
    LBL_Description.setCaption(param->Description());
    if (param->UnitType() == -1) return;
    Units::FillUnitsList(output_.ModelUnits(), LST_Units, param->UnitType());
    CommonControls::SelectListItemByText(LST_Units, param->Units(), false, false, false);
}

void UnitChangeForm::BTN_UsePreferred_Click() {
    OutputParamUnits* param = Parameter();
    if (param == nullptr || param->UnitType() < 0 || param->UnitType() >= Units::NumberOfUnitFamilies) return;
    const std::string& preferred = Units::ActiveParameterPreferences().PreferredUnits[param->UnitType()];
    const int index = CommonControls::FindListIndexByText(LST_Units, preferred, false, false);
    if (index >= 0) LST_Units.setListIndex(index);
}

void UnitChangeForm::LST_Units_DblClick() { BTN_OK_Click(); }

void UnitChangeForm::BTN_OK_Click() {
    OutputParamUnits* param = Parameter();
    if (param != nullptr && param->UnitType() != -1 && LST_Units.listIndex() >= 0) {
        const std::string newUnit = TextBasics::trimmed(LST_Units.list(LST_Units.listIndex()));
        const std::string oldUnit = param->Units();
        try {
            param->SetUnits(newUnit);
            if (objType_ == OutputTableKind::Junction) {
                ConvertJunctionTables(*param, oldUnit, newUnit);
            } else if (Grid* grid = output_.OutputGrid(objType_, SummaryGridIndex)) {
                const int rowKind = objType_ == OutputTableKind::Pipe      ? OutputRowKind::Pipe
                                    : objType_ == OutputTableKind::Summary ? OutputRowKind::Junction
                                                                           : OutputRowKind::None;
                ConvertColumn(*grid, grid->currentCol(), *param, oldUnit, newUnit, rowKind, false);
            } else {
                throw std::runtime_error("UnitChangeForm: no grid for table kind " + std::to_string(objType_));
            }
            output_.ArrangeOutputWindow();
        } catch (const std::exception&) {
            platform::MsgBox(kConversionError, platform::vbExclamation, Version::Texts().AppTitle);
            return;
        }
    }
    Unload();
}

void UnitChangeForm::BTN_Cancel_Click() { Unload(); }

void UnitChangeForm::ConvertJunctionTables(OutputParamUnits& param, const std::string& oldUnit, const std::string& newUnit) {
    const int family = param.UnitType();
    std::vector<int> tabs;
    if (applyTo_ == 1) {
        for (int tab = 1; tab <= output_.JunctionTabCount(); ++tab) tabs.push_back(tab);
    } else {
        tabs.push_back(TabIndex);
    }
    for (int tab : tabs) {
        const int gridIndex = output_.JunctionTabTag(tab);
        if (gridIndex < 0) continue;
        Grid* grid = output_.JunctionGrid(gridIndex);
        if (grid == nullptr) throw std::runtime_error("UnitChangeForm: junction grid " + std::to_string(gridIndex) + " is missing");
        grid->setCurrentCol(ChangeColumn);
        // Each junction grid remembers its own column unit as the unit's position in the family.
        const std::string gridUnit = Units::GetUnitName(output_.ModelUnits(), family, grid->colData(ChangeColumn));
        grid->setColData(ChangeColumn, Units::GetUnitIndexInFamily(output_.ModelUnits(), family, newUnit));
        ConvertColumn(*grid, ChangeColumn, param, gridUnit, newUnit, OutputRowKind::Junction, true);
    }
    // Only the converted grid shows the new unit; the output control keeps the old one.
    if (applyTo_ == 0) param.SetUnits(oldUnit);
}

void UnitChangeForm::ConvertColumn(Grid& grid, int col, OutputParamUnits& param, const std::string& oldUnit,
                                   const std::string& newUnit, int rowObjectKind, bool headingFromHeaderText) {
    const int family = param.UnitType();
    const int source = output_.FluidDatabaseSource();
    const bool tableFluids = source == FluidSource::ChemicalLibrary || source == FluidSource::ChemicalLibraryOther;
    const bool mixturePerRow = family == Units::MassFlowRateUnits && rowObjectKind != OutputRowKind::None && tableFluids &&
                               output_.TracksConcentrations() &&
                               (Units::IsStandardFlowUnit(oldUnit) || Units::IsStandardFlowUnit(newUnit));

    const int lastRow = grid.rows() - 1;
    // values(1..n) as the range routine takes them; a cell whose text is no number keeps its text.
    std::vector<double> values(static_cast<size_t>(lastRow) + 1, 0.0);
    std::vector<bool> numeric(static_cast<size_t>(lastRow) + 1, false);
    const double unsetThreshold = COMMON::GetSentinelValue(0, true);
    for (int row = 1; row <= lastRow; ++row) {
        const std::string& text = grid.textMatrix(row, col);
        if (auto marker = remarkMarker(text)) {
            values[row] = *marker;
            numeric[row] = true;
            continue;
        }
        if (!CommonNumbers::isNumericText(text)) {
            values[row] = unsetThreshold * 2;  // kept out of the range below
            continue;
        }
        numeric[row] = true;
        // A standard flow's density is that of the row's own mixture.
        if (mixturePerRow)
            ChemLib::UpdateMixtureFromConcentrations(output_.Mixture(), output_.Concentrations(), output_.NumberOfTableFluids(),
                                                     static_cast<int16_t>(grid.rowData(row)),
                                                     static_cast<int16_t>(rowObjectKind), -1);
        // Every table, junction or pipe, through the one conversion of the units, offsets included: a column
        // converted by hand in one table and not in another showed the same pressures differently.
        const float number = CommonNumbers::ParseSingle(text);
        if (family == Units::MassFlowRateUnits) {
            // Standard and normal volumes weigh with the shown run's gas (after the row's mixture, when it has one).
            const Units::ReferenceDensities densities = output_.ReferenceDensities();
            values[row] = static_cast<double>(number) * Units::GetMassFlowFactorToLbmPerSec(oldUnit, densities) *
                          Units::GetMassFlowFactorFromLbmPerSec(newUnit, densities);
            continue;
        }
        values[row] = Units::ConvertValue(output_.ModelUnits(), family, number, oldUnit, newUnit);
    }

    double largest = 0, smallest = 0;
    CommonNumbers::GetAbsoluteRange(values, lastRow, largest, smallest);
    for (int row = 1; row <= lastRow; ++row) {
        if (!numeric[row]) continue;
        const double value = values[row];
        grid.setTextMatrix(row, col, value > unsetThreshold
                                         ? CommonNumbers::FormatNumberSignificant(value, largest, smallest, output_.NumberFormatSetting())
                                         : COMMON::GetOutputCellText(value));
    }

    std::string heading = param.HeaderText();
    if (output_.WrapHeaders()) {
        grid.setTextMatrix(0, col, "");
        const int cellsWidth = output_.GetHeaderColumnWidth(grid, col, false);
        grid.setTextMatrix(0, col, headingFromHeaderText ? param.HeaderText() : param.HeaderNoUnits());
        const int headingWidth = output_.GetHeaderColumnWidth(grid, col, true);
        heading = cellsWidth < headingWidth ? param.HeaderText3Lines() : param.HeaderText2LineFeeds();
    }
    grid.setTextMatrix(0, col, heading);
    grid.setColWidth(col, output_.GetHeaderColumnWidth(grid, col, false));
}
