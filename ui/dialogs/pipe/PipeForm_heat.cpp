// The heat transfer tab: the model and its ambient row (fluid temperature, ambient temperature or heat flux) and
// the heat transfer area ratio. The wall layers of the convective model are in PipeForm_walllayers.cpp.
#include "ui/dialogs/pipe/PipeForm.h"

#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"
#include "model/pipes/CHTResistance.h"
#include "units/controls/UnitLists.h"

#include <algorithm>

using namespace platform;
using namespace platform::ui;

namespace {

// The row number is the pipe's HeatTransferModel code, 0 to 3, so the order is fixed.
const char* const kHeatModels[] = {"Adiabatic (Perfectly Insulated)", "Isothermal", "Convective Heat Transfer",
                                   "Constant Heat Flux"};

}  // namespace

// Runs for the user's choice and also when ShowHeatTransferData selects a row. previousHeatModel_
// tells it which change is taking place, so it must keep the old model until the end.
void PipeForm::CMB_HeatTransferModel_Click() {
    const int model = CMB_HeatTransferModel.listIndex();
    const bool ambient = model >= 1 && model <= 3;
    ambientOrFlux.setFamily(model == 3 ? Units::HeatFluxUnits : Units::TemperatureUnits);
    ambientOrFlux.setVisible(ambient);
    LBL_AmbientTemperature.setEnabled(ambient);
    CMB_TAmbUnits.setEnabled(ambient);
    CommonControls::SetTextBoxEnabled(TXT_TAmb, ambient, true, !ambient);
    LBL_HTAreaRatio.setVisible(model == 3);
    TXT_HTAreaRatio.setVisible(model == 3);
    // Temperature and heat flux share one box and one unit list. Crossing between them empties the
    // number, which has no meaning in the other family, while a change between models 1 and 2
    // keeps it.
    const bool toFlux = model == 3 && previousHeatModel_ != 3;
    const bool fromFlux = model != 3 && previousHeatModel_ == 3;
    if (model == 1 || model == 2) {
        LBL_AmbientTemperature.setCaption(model == 1 ? "Fluid &Temperature:" : "Ambient &Temperature:");
        if (fromFlux || CMB_TAmbUnits.listCount() == 0 || previousHeatModel_ < 1) {
            if (fromFlux) TXT_TAmb.setText("");
            // The unit is read before the list is refilled, so it can be selected again
            // afterwards. After a heat flux there is no temperature unit to restore.
            const std::string unit = CMB_TAmbUnits.text();
            Units::FillTemperatureUnitsList(model_.ModelUnits(), CMB_TAmbUnits);
            if (!fromFlux) SelectStoredUnit(CMB_TAmbUnits, unit);
        }
    } else if (model == 3) {
        LBL_AmbientTemperature.setCaption("Hea&t Flux:");
        if (toFlux) {
            Units::FillHeatFluxUnitsList(model_.ModelUnits(), CMB_TAmbUnits);
            TXT_TAmb.setText("");
        }
    }
    ShowWallLayerControls(model == 2);
    // The simple insulation form takes the wall layers' place; the layout closes the room of the one hidden.
    FRM_Insulation.setVisible(model != 2);
    // While a pipe is being loaded its own layers fill the controls, and a hand-over here would
    // overwrite them or mark them as edited.
    if (!loading_ && model != previousHeatModel_) {
        // Both faces describe layer 3: the one left hands it to the one chosen.
        insulationChanged_ = true;
        if (model == 2 && previousHeatModel_ != 2) {
            // A newly chosen convective model starts from the default layers.
            FillResistanceGeometryList();
            // The default layers must be in the grid before CopyInsulationToGrid writes row 3; in
            // the reverse order they would replace the insulation carried over.
            SetupHeatTransferGrid();
            wallLayersChanged_ = true;
            CopyInsulationToGrid();
        } else if (model != 2 && previousHeatModel_ == 2) {
            CopyGridToInsulation();
        }
    }
    RefreshHighlighting();
    UpdateHeatTransferTabIcon();
    previousHeatModel_ = model;
    if (!loading_ && ambient && TXT_TAmb.isEffectivelyEnabled() && TXT_TAmb.isEffectivelyVisible())
        TXT_TAmb.SetFocus();
}

void PipeForm::CMB_TAmbUnits_Click() {
    // Absolute zero limits temperatures only, so a heat flux is not checked.
    if (loading_ || CMB_HeatTransferModel.listIndex() == 3) return;
    ambientOrFlux.refusedBelowAbsoluteZero();
}

void PipeForm::ShowHeatTransferData() {
    const CPipe& w = *FormPipeObj;
    CMB_HeatTransferModel.Clear();
    for (const char* name : kHeatModels) CMB_HeatTransferModel.AddItem(name);
    // No earlier model: the click handler then treats the selection below as a first choice and
    // fills the unit list.
    previousHeatModel_ = -1;
    // A stored code outside 0 to 3 is shown as model 0, the adiabatic one.
    const int model = w.HeatTransferModel >= 0 && w.HeatTransferModel <= 3 ? w.HeatTransferModel : 0;
    // Selecting the row runs the click handler, which fills the unit list that SelectStoredUnit
    // needs further down.
    CMB_HeatTransferModel.setListIndex(model);
    TXT_TAmb.setText("");
    if (model == 3) {
        SelectStoredUnit(CMB_TAmbUnits, w.U_Units);
        // An undefined unit means that no value was entered, so the box stays blank instead of
        // showing 0.
        if (CommonStrings::IsStringDefined(w.U_Units)) TXT_TAmb.setText(CommonNumbers::textOfSingle(w.U));
    } else if (model == 1 || model == 2) {
        SelectStoredUnit(CMB_TAmbUnits, w.AmbientTemperatureUnits);
        if (CommonStrings::IsStringDefined(w.AmbientTemperatureUnits))
            TXT_TAmb.setText(CommonNumbers::textOfSingle(w.AmbientTemperature));
    }
    TXT_HTAreaRatio.setText(CommonNumbers::textOfSingle(w.HTAreaRatio));
    if (model == 2) ShowWallLayers();
    else ShowInsulationData(w);
    // Cleared after the controls are filled, so that only later edits make CollectHeatTransferData
    // rewrite the layers.
    wallLayersChanged_ = false;
    insulationChanged_ = false;
    UpdateHeatTransferTabIcon();
}

void PipeForm::CollectHeatTransferData() {
    CPipe& w = *FormPipeObj;
    const int16_t model = static_cast<int16_t>(std::max(0, CMB_HeatTransferModel.listIndex()));
    // Compared before SetHeatTransferModel stores the new code, after which the difference could
    // no longer be seen.
    const bool changed = model != w.HeatTransferModel;
    float value = 0;
    std::string unit;
    ambientOrFlux.read(value, unit);
    w.SetHeatTransferModel(model);
    if (model == 2 && wallLayersChanged_) CollectWallLayers();
    if (model != 2 && insulationChanged_) CollectInsulationData(w);
    // The order is updated only after the changed layers are stored; untouched layers keep the
    // order they have.
    if ((model == 2 && wallLayersChanged_) || (model != 2 && insulationChanged_)) w.UpdateHTResistanceOrder();
    if (changed) w.Internal_hc = 0;
    switch (model) {
        case 3: {
            const float ratio = CommonNumbers::ParseSingle(TXT_HTAreaRatio.text());
            // A ratio of zero or less, or one that reads as zero, is stored as 1, which leaves the
            // area unscaled.
            w.HTAreaRatio = ratio > 0 ? ratio : 1.0f;
            w.SetU_Units(unit);
            w.SetU(value);
            break;
        }
        case 1:
        case 2:
            w.SetAmbientTemperature(value);
            w.SetAmbientTemperatureUnits(unit);
            break;
        default:
            // Only a change to the adiabatic model clears the old values. A pipe that was
            // adiabatic already keeps what it has stored.
            if (changed) {
                w.SetU(0);
                w.SetU_Units("None");
                w.SetAmbientTemperature(0);
                w.SetAmbientTemperatureUnits("None");
            }
            break;
    }
}

// Answers from the controls and not from FormPipeObj, so it reflects edits that are not collected
// yet. Row 2 of the simple form is the internal location, as in CollectInsulationData.
bool PipeForm::HasInternalInsulation() const {
    if (CMB_HeatTransferModel.listIndex() == 2) return CMB_NumInsulations.listIndex() > 3;
    return CMB_HeatTransferModel.listIndex() != 2 && CMB_InsulationType.listIndex() == 2;
}
