// The System Properties window's layout. On the fluid tab the source and its fluids stand at the left, the model's
// fluids right under the button that adds to them, and the property models at the right; the system tab holds the
// acceleration, the atmosphere, the standard conditions and the transition numbers from the top.
#include "fluids/dialogs/SystemPropertiesForm.h"

#include <vector>

#include "platform/ui/LayoutLists.h"

using namespace platform::ui;

namespace {
// The toolkit gives a list of columns at least 400 pixels: a narrower one would run under the next column.
constexpr int kAvailableListWidth = 6000;
}  // namespace

void SystemPropertiesForm::layOutDialog() {
    LayoutNode fluids = column({frame(FRM_DatabaseOptions,
                                      {row(each(OPT_Database)), item(LVW_AvailableFluids, kAvailableListWidth, 2400)}),
                                row({item(BTN_Add), item(BTN_CreateMixture), item(BTN_Search)}),
                                item(LBL_ProjectFluids), item(TVW_ProjectFluids, 5400, 2400),
                                row({item(BTN_Remove), item(BTN_EditMixture), item(BTN_AddToDatabase)}),
                                row({field(LBL_Alias, TXT_Alias), item(BTN_ResetAlias)}), item(BTN_LoadFromFile)});
    LayoutNode models = column({field(LBL_EqnofState, CMB_EquationOfState), field(LBL_EnthalpyModel, CMB_EnthalpyModel),
                                field(LBL_Z, TXT_Z),
                                frame(FRM_SpecificHeatRatioSource, {row(each(OPT_SpecificHeatRatioSource)),
                                                                    field(LBL_SpecificHeatRatio, TXT_SpecificHeatRatio)}),
                                frame(FRM_Accuracy, {frame(FRM_PropertyAccuracy, {row(each(OPT_PropertyAccuracy))}),
                                                     frame(FRM_GammaAccuracy, {row(each(OPT_GammaAccuracy))}),
                                                     frame(FRM_SonicAccuracy, {row(each(OPT_SonicAccuracy))})}),
                                frame(FRM_MixFractionBasis, {row(each(OPT_MixtureFraction))})});
    LayoutNode fluidTab = frame(FRM_TabFolder[0], {row({std::move(fluids), std::move(models)})});
    LayoutNode systemTab = frame(
        FRM_TabFolder[1],
        {frame(FRM_Environment, {row(each(OPT_AccerelerationType)), field(LBL_Gravity, TXT_Gravity),
                                 item(LBL_AccelerationComment, 6000, 720)}),
         field(LBL_AtmosphericPressure, TXT_AtmosphericPressure, &CMB_AtmosphericPressureUnits),
         frame(FRM_StandardConditions, {field(LBL_Temperature, TXT_STPTemperature, &CMB_STPTemperatureUnits),
                                        field(LBL_Pressure, TXT_STPPressure, &CMB_STPPressureUnits)}),
         frame(FRM_Transition, {field(LBL_Laminar, TXT_Laminar), field(LBL_Turbulent, TXT_Turbulent)})});
    declareLayout(*this, column({tabs(TAB_SystemProperties, {column({std::move(fluidTab)}), column({std::move(systemTab)})}),
                                 row({item(BTN_EditFluids), item(BTN_SameAsParent),
                                      buttons({&BTN_OK, &BTN_Cancel, &BTN_Help})})}));
}
