/*
 * Runs the heat exchanger dialog: a loss model page shared with other components through
 * LossModelPanel, and a thermal page whose boxes depend on the chosen configuration. ShowJctData
 * copies the junction into the controls with the loading flag set, the click handlers enable what
 * the choice needs, ValidateForm checks it, and CollectJctData reads it back. CheckCollectedData
 * and AfterWriteBack then keep the link between two exchangers and the curve references in step.
 * Edits to the heat-rate curve go straight to the object behind hex(), while both raw data tables
 * wait in the form until OK.
 */
#include "ui/dialogs/component/HexForm.h"

#include "ui/common/GRAPHICS.h"
#include "ui/common/Junction.h"
#include "ui/dialogs/component/ComponentLossForm.h"
#include "ui/curvefit/CurveFitCallers.h"
#include "ui/curvefit/CurveFitConfigurationForm.h"

#include "model/components/CJctHeatExch.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/PipeModelLinks.h"
#include "model/pipes/Preferences.h"
#include "model/pipes/Junction_correlations.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "units/controls/UnitLists.h"

#include "foundation/AppGlobals.h"
#include "foundation/ButtonFlashPreferences.h"
#include "foundation/CRawDataSet.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"

#include "platform/Prompt.h"
#include "platform/ui/LayoutLists.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"

#include <array>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::ui;

namespace {

const JunctionFormLayout kHexLayout{"HexForm",
                                    "Heat Exchanger Specifications",
                                    15,
                                    {"  &Loss Model  ", "  Thermal &Data  ", "  O&ptional  ", "  Optimi&zation  ",
                                     "  No&tes  ", "  &Status  "},
                                    524};

// The configurations offered, in list order: every named one but the two-shell-pass exchanger.
constexpr std::array<int16_t, 12> kConfigurations = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12};
// One index serves TXT_Thermal, CMB_ThermalUnits and thermalValue alike. FillUnitLists uses the
// same positions as plain numbers, so a change of order here has to be made there too.
constexpr int kHeatRateBox = 0, kAreaBox = 1, kCoefficientBox = 2, kFlowBox = 3, kSpecificHeatBox = 4,
              kInletBox = 5, kControlBox = 6;
// The thermal tab of TAB_Specs.
constexpr int kThermalTab = 1;

// The two groups do not overlap, and codes 0 and 12 belong to neither: 0 takes a plain heat rate
// and 12 a curve. Code 9 counts as having a secondary fluid although the list does not offer it,
// since a stored junction may carry it.
bool secondaryFluid(int code) { return (code >= 1 && code <= 6) || code == 9; }
bool controlled(int code) { return code == 7 || code == 8 || code == 10 || code == 11; }

// The model's value and unit behind a thermal box.
struct ThermalEntry {
    // The value and unit are references into the exchanger, so reading a box through an entry
    // writes the model directly, and an entry must not outlive the exchanger it was made from.
    int box;
    float& value;
    std::string& units;
};

// The thermal boxes configuration `code` asks for: the secondary fluid's flow, specific heat and inlet temperature
// only when no partner exchanger supplies them.
std::vector<ThermalEntry> thermalEntries(CJctHeatExch& h, int code, bool linked) {
    std::vector<ThermalEntry> entries;
    if (code == 0) entries.push_back({kHeatRateBox, h.HeatRate, h.HeatRateUnits});
    if (secondaryFluid(code)) {
        // Code 2 without a link gives five entries: flow, specific heat, inlet temperature, area
        // and coefficient. With a link just area and coefficient remain, because those describe
        // this exchanger and not the fluid.
        if (!linked) {
            entries.push_back({kFlowBox, h.SecondFlowRate, h.SecondFlowRateUnits});
            entries.push_back({kSpecificHeatBox, h.SecondSpecificHeat, h.SecondSpecificHeatUnits});
            entries.push_back({kInletBox, h.SecondInletTemp, h.SecondInletTempUnits});
        }
        entries.push_back({kAreaBox, h.SecondArea, h.SecondAreaUnits});
        entries.push_back({kCoefficientBox, h.SecondConvCoefficient, h.SecondConvCoefficientUnits});
    }
    // The controlled value is stored in HeatRate, the same field code 0 uses. This works because
    // no code is both 0 and controlled, so one junction has one meaning for the field at a time.
    if (controlled(code)) entries.push_back({kControlBox, h.HeatRate, h.HeatRateUnits});
    return entries;
}

// Blank text counts as 0. Where a blank must be told apart from 0, as for the loss factor, the
// caller has to test the text itself.
float hexFormNumberOf(const TextBox& box) {
    const std::string text = TextBasics::trimmed(box.text());
    return text.empty() ? 0.0f : CommonNumbers::ParseSingle(text);
}

// Position is the stored HeatRateFlowType: 0 for volumetric, 1 for mass. After a grid edit the
// cell's text is compared with these exact strings, so they must agree with the choices the grid
// offers.
const char* const kFlowParameters[] = {"Volumetric Flow Rate", "Mass Flow Rate"};

// The curve-fit dialog's view of the heat exchanger dialog's heat-rate curve.
class HeatRateCaller : public CurveFitJunctionDialog {
public:
    // Curve settings are copied into curve_, so the curve-fit dialog can change them without
    // touching the exchanger until WriteBack. The raw data table is different: heat_ refers to the
    // form's own pointer, and changes to it take effect at once.
    HeatRateCaller(Form& owner, CJctHeatExch& hex, std::unique_ptr<CRawDataSet>& heat)
        : owner_(owner), hex_(hex), heat_(heat) {
        curve_.HeatRateFlowType = hex.HeatRateFlowType;
        curve_.HeatRateFlowUnits = hex.HeatRateFlowUnits;
        curve_.HeatRateCurveUnits = hex.HeatRateCurveUnits;
        curve_.HeatRateCurveFitType = hex.HeatRateCurveFitType;
        curve_.NumHeatRateCurveFitConsts = hex.NumHeatRateCurveFitConsts;
        for (int16_t i = 0; i < 5; ++i) curve_.HeatRateCurveFitConstant[static_cast<size_t>(i)] = hex.HeatRateCurveFitConstant(i);
        curve_.HeatRateMaxGraphX = hex.HeatRateMaxGraphX;
    }
    Form& OwnerForm() override { return owner_; }
    std::string JctTypeName() const override { return hex_.JctTypeName; }
    int16_t JctType() const override { return CJctHeatExch::kTypeCode; }
    // The loss side of the interface is answered with placeholders: no loss option is reported as
    // selected, and noLoss_ and loss_ are empty objects that merely give the references something
    // to refer to.
    bool LossOptionSelected(int) const override { return false; }
    std::unique_ptr<CRawDataSet>& TempRawDataObj() override { return noLoss_; }
    std::unique_ptr<CRawDataSet>& TempHeatRawDataObj() override { return heat_; }
    CurveFitLossCurve& LossCurve() override { return loss_; }
    CurveFitHeatRateCurve& HeatRateCurve() override { return curve_; }
    // Mirrors the constructor field by field. A setting added to one and not the other would
    // either be lost on acceptance or be overwritten with a default.
    void WriteBack() {
        hex_.HeatRateFlowType = curve_.HeatRateFlowType;
        hex_.HeatRateFlowUnits = curve_.HeatRateFlowUnits;
        hex_.HeatRateCurveUnits = curve_.HeatRateCurveUnits;
        hex_.HeatRateCurveFitType = curve_.HeatRateCurveFitType;
        hex_.NumHeatRateCurveFitConsts = curve_.NumHeatRateCurveFitConsts;
        for (int16_t i = 0; i < 5; ++i) hex_.HeatRateCurveFitConstant(i, curve_.HeatRateCurveFitConstant[static_cast<size_t>(i)]);
        hex_.HeatRateMaxGraphX = curve_.HeatRateMaxGraphX;
    }

private:
    // Owner, exchanger and table are held by reference, so a caller object has to be gone before
    // the form or its exchanger is. BTN_HeatRateConstants_Click keeps it on the stack for that one
    // call.
    Form& owner_;
    CJctHeatExch& hex_;
    std::unique_ptr<CRawDataSet>& heat_;
    std::unique_ptr<CRawDataSet> noLoss_;
    CurveFitLossCurve loss_;
    CurveFitHeatRateCurve curve_;
};

}  // namespace

// Creates no data: it captions the controls, puts each in its container and connects the handlers,
// then lays out the pages once everything has a parent. Handlers capture the form itself, and the
// option handlers also capture their index by value.
HexForm::HexForm(Model model) : JunctionForm(model, kHexLayout), LossModelPanel(*this, 0), TAB_HeatRateCurve(this, "TAB_HeatRateCurve", 2) {
    FRM_LossModel.setCaption("Loss Model");
    FRM_LossModel.setContainer(&FRM_TabFolder[0]);
    OPT_Loss[1].setCaption("K &Factor (Constant)");
    OPT_Loss[2].setCaption("K Factor (Variabl&e)");
    OPT_Loss[3].setCaption("&Resistance Curve");
    for (int i : OPT_Loss.indexes()) {
        OPT_Loss[i].setContainer(&FRM_LossModel);
        OPT_Loss[i].on(Event::Click, [this, i](EventArgs&) { OPT_Loss_Click(i); });
    }
    BTN_Constants.setContainer(&FRM_LossModel);
    BTN_Constants.on(Event::Click, [this](EventArgs&) { EditCurveData(); });
    LBL_Loss.setCaption("&K:");
    TAB_Curve.setTabCaption(0, "  Loss M&ultipliers  ");
    LBL_BaseArea.setCaption("Base Area: Upstream pipe not specified");
    CMB_BaseAreaType.on(Event::Click, [this](EventArgs&) { RefreshHighlight(); });

    BTN_HeatRateConstants.setCaption("Enter &Curve Data...");
    BTN_HeatRateConstants.setContainer(&FRM_TabFolder[kThermalTab]);
    BTN_HeatRateConstants.on(Event::Click, [this](EventArgs&) { BTN_HeatRateConstants_Click(); });
    BTN_HeatRateConstants.on(Event::LostFocus, [this](EventArgs&) { SetButtonFlash(false); });
    FRM_HeatTransfer.setContainer(&FRM_TabFolder[kThermalTab]);
    LBL_ThermalModel.setCaption("Thermal Model:");
    LBL_HeatRate.setCaption("Heat Flow Into S&ystem:      (+ = In / - = Out)");
    LBL_SecondArea.setCaption("Heat T&ransfer Area:");
    LBL_SecondConvCoefficient.setCaption("Overall Heat Tra&nsfer Coefficient:");
    LBL_SecondFlowRate.setCaption("Flo&w Rate:");
    LBL_SecondSpecificHeat.setCaption("Speci&fic Heat:");
    LBL_SecondInletTemp.setCaption("&Inlet Temperature:");
    LBL_ControlTemp.setCaption("Controll&ed Outlet Temperature:");
    LBL_Secondary.setCaption("Secondary Fluid Data:");
    CHK_HeatTransferSecondary.setCaption("Link to Heat &Exchanger:");
    for (Control* c : std::initializer_list<Control*>{&LBL_ThermalModel, &CMB_HeatExchangerType, &LBL_HeatRate,
                                                       &LBL_SecondArea, &LBL_SecondConvCoefficient, &LBL_SecondFlowRate,
                                                       &LBL_SecondSpecificHeat, &LBL_SecondInletTemp, &LBL_ControlTemp,
                                                       &LBL_Secondary, &CHK_HeatTransferSecondary,
                                                       &CMB_HeatTransferSecondary})
        c->setContainer(&FRM_HeatTransfer);
    for (int i : TXT_Thermal.indexes()) {
        TXT_Thermal[i].setContainer(&FRM_HeatTransfer);
        CMB_ThermalUnits[i].setContainer(&FRM_HeatTransfer);
    }
    CMB_HeatExchangerType.on(Event::Click, [this](EventArgs&) { CMB_HeatExchangerType_Click(); });
    CHK_HeatTransferSecondary.on(Event::Click, [this](EventArgs&) { CHK_HeatTransferSecondary_Click(); });

    TAB_HeatRateCurve.setContainer(&FRM_TabFolder[kThermalTab]);
    TAB_HeatRateCurve.setTabCaption(0, "  &Graph  ");
    TAB_HeatRateCurve.setTabCaption(1, "  Parameter&s and Constants   ");
    LBL_HeatRateMaxAxis.setCaption("Max &X-Axis Value:");
    BTN_HeatRateUpdateGraph.setCaption("&Update Graph");
    for (Control* c : std::initializer_list<Control*>{&LBL_HeatRateMaxAxis, &TXT_HeatRateMaxAxisValue,
                                                       &BTN_HeatRateUpdateGraph})
        TAB_HeatRateCurve.placeOnTab(*c, 0);
    TAB_HeatRateCurve.placeOnTab(GRA_HeatRateCurve, 0);
    TAB_HeatRateCurve.placeOnTab(IMG_HeatRateEquation, 1);
    TAB_HeatRateCurve.placeOnTab(GRD_HeatRateConstants, 1);
    // The pair behaves as the loss graph's: a typed maximum enables the update, which redraws the graph.
    TXT_HeatRateMaxAxisValue.on(Event::Change, [this](EventArgs&) {
        // ShowHeatRateCurve fills this box while loading. Without the test, that would be taken
        // for typing and would enable the update button for a graph that is already current.
        if (Loading()) return;
        // The maximum is stored with every change of the text, so it is kept even if the graph is
        // not updated before OK.
        hex().HeatRateMaxGraphX = CommonNumbers::ParseSingle(TXT_HeatRateMaxAxisValue.text());
        BTN_HeatRateUpdateGraph.setEnabled(true);
    });
    BTN_HeatRateUpdateGraph.on(Event::Click, [this](EventArgs&) {
        hex().HeatRateMaxGraphX = CommonNumbers::ParseSingle(TXT_HeatRateMaxAxisValue.text());
        // Part 2 redraws the graph alone and disables the update button again, until the next
        // typed change.
        ShowHeatRateCurve(2);
    });
    GRD_HeatRateConstants.setEditable(true);
    GRD_HeatRateConstants.setCols(2);
    GRD_HeatRateConstants.setFixedRows(0);
    // Column 0 holds the parameter names and is fixed; column 1 holds the values that can be
    // edited.
    GRD_HeatRateConstants.setFixedCols(1);
    GRD_HeatRateConstants.on(Event::BeforeEdit, [this](EventArgs& e) { GRD_HeatRateConstants_BeforeEdit(e); });
    GRD_HeatRateConstants.on(Event::ValidateEdit, [this](EventArgs& e) { GRD_HeatRateConstants_ValidateEdit(e); });
    GRD_HeatRateConstants.on(Event::AfterEdit, [this](EventArgs& e) { GRD_HeatRateConstants_AfterEdit(e); });

    FRM_Design.setCaption("Design Factor");
    TXT_DesignFactorHeatTransfer.setText("1");
    TXT_DesignFactorHeatTransfer.setContainer(&FRM_Design);
    LBL_DesignFactorHeatTransfer.setCaption("Heat Transfer:");
    LBL_DesignFactorHeatTransfer.setContainer(&FRM_Design);
    FRM_SpecialCondition.setCaption("Special Condition");
    FRM_SpecialCondition.setContainer(&FRM_TabFolder[2]);
    OPT_SpecialCondition[0].setCaption("&None");
    OPT_SpecialCondition[1].setCaption("No Heat Tran&sfer");
    for (int i : OPT_SpecialCondition.indexes()) {
        OPT_SpecialCondition[i].setContainer(&FRM_SpecialCondition);
        OPT_SpecialCondition[i].on(Event::Click, [this](EventArgs&) { RefreshOptionalTabMark(); });
    }
    BTN_SetJctCost.setCaption("Cost &Application...");
    // The loss button flashes on the loss tab and the heat-rate button on the thermal tab.
    TIM_ButtonFlash.on(Event::Timer, [this](EventArgs&) {
        // The handler acts just while the thermal tab is in front. There it also puts the loss
        // button back to its plain colour, in case the tab was changed in the middle of a flash.
        if (&FlashingButton() == &BTN_Constants) return;
        BTN_Constants.setBackColor(vbButtonFace);
        // Each tick swaps between the button face colour and the flash colour, reading the present
        // colour as the state, so no extra flag is needed.
        BTN_HeatRateConstants.setBackColor(BTN_HeatRateConstants.backColor() == vbButtonFace ? 0xC0FFFF : vbButtonFace);
    });
    LayOutPages();
}

// The loss page as the valve's: models and value down the left, the curve tabs beside. The thermal page: each value
// on the line of its caption, the secondary fluid's under their heading, the heat-rate curve beside them.
void HexForm::LayOutPages() {
    std::vector<LayoutNode> models = each(OPT_Loss);
    models.push_back(item(BTN_Constants));
    LayoutNode lossValues = column({frame(FRM_LossModel, std::move(models)), field(LBL_Loss, TXT_Loss)});
    // The left column keeps its natural width, which leaves all extra width to the curve tabs; the
    // thermal page does the same below.
    lossValues.growX = false;
    LayOutPage(0, row({std::move(lossValues), CurvesLayout()}));

    // Builds one line from a caption, its box and the unit list with the same index, so value and
    // unit cannot be mismatched in the layout.
    auto value = [this](Label& caption, int box) { return field(caption, TXT_Thermal[box], &CMB_ThermalUnits[box]); };
    LayoutNode thermal = frame(FRM_HeatTransfer, {field(LBL_ThermalModel, CMB_HeatExchangerType),
                                                  value(LBL_HeatRate, kHeatRateBox),
                                                  value(LBL_SecondArea, kAreaBox),
                                                  value(LBL_SecondConvCoefficient, kCoefficientBox),
                                                  value(LBL_ControlTemp, kControlBox),
                                                  item(LBL_Secondary),
                                                  value(LBL_SecondFlowRate, kFlowBox),
                                                  value(LBL_SecondSpecificHeat, kSpecificHeatBox),
                                                  value(LBL_SecondInletTemp, kInletBox),
                                                  row({item(CHK_HeatTransferSecondary), item(CMB_HeatTransferSecondary, 2400, -1)})});
    thermal.growX = false;
    LayoutNode curve = grow(column({item(BTN_HeatRateConstants),
                                    grow(tabs(TAB_HeatRateCurve,
                                              {column({grow(item(GRA_HeatRateCurve, 5400, 3000)),
                                                       row({item(LBL_HeatRateMaxAxis), item(TXT_HeatRateMaxAxisValue),
                                                            item(BTN_HeatRateUpdateGraph)})}),
                                               column({item(IMG_HeatRateEquation, 5400, 600),
                                                       grow(item(GRD_HeatRateConstants, 5400, 2400))})}))}));
    LayOutPage(kThermalTab, row({std::move(thermal), std::move(curve)}));
}

HexForm::~HexForm() = default;

// The cast is to a reference, so a type object of another kind raises std::bad_cast here and does
// not yield a null to be checked for later.
CJctHeatExch& HexForm::hex() const { return dynamic_cast<CJctHeatExch&>(TypeObject()); }

ComponentLossData* HexForm::PanelComponentLoss() { return &hex(); }

// An index with no option button answers false, so callers may ask about any loss option.
bool HexForm::PanelLossOption(int index) const {
    auto& options = const_cast<HexForm*>(this)->OPT_Loss;
    return options.exists(index) && options[index].value();
}

CommandButton& HexForm::FlashingButton() {
    return TAB_Specs.currentTab() == kThermalTab ? BTN_HeatRateConstants : BTN_Constants;
}

// No choice gives 0, which is also the code of a real configuration. Code that must tell the two
// apart has to look at listIndex() itself, as CollectJctData does before it stores the type.
int HexForm::Configuration() const {
    const int at = CMB_HeatExchangerType.listIndex();
    return at >= 0 ? CMB_HeatExchangerType.itemData(at) : 0;
}

void HexForm::LoadForm() {
    // A jump to another exchanger starts without the last one's curve tables.
    TempRawData.reset();
    TempHeatRawData.reset();
    JunctionForm::LoadForm();
}

// Each list is filled by box index, in the order of the k...Box constants. Box 6 starts with
// temperature units; CMB_HeatExchangerType_Click refills it when a controlled configuration needs
// another family.
void HexForm::FillUnitLists() {
    Units::FillUnitsList(model_.ModelUnits(), CMB_ThermalUnits[0], Units::HeatRateUnits);
    Units::FillAreaUnitsList(model_.ModelUnits(), CMB_ThermalUnits[1]);
    Units::FillConvectionCoefficientUnitsList(model_.ModelUnits(), CMB_ThermalUnits[2]);
    Units::FillMassFlowUnitsList(model_.ModelUnits(), CMB_ThermalUnits[3]);
    Units::FillSpecificHeatUnitsList(model_.ModelUnits(), CMB_ThermalUnits[4]);
    Units::FillTemperatureUnitsList(model_.ModelUnits(), CMB_ThermalUnits[5]);
    Units::FillTemperatureUnitsList(model_.ModelUnits(), CMB_ThermalUnits[6]);
    CMB_HeatExchangerType.Clear();
    for (int16_t code : kConfigurations) {
        // The text's position differs from its code once 9 is left out: code 10 sits at position
        // 9. The code therefore travels as item data, and a list index must not be used in its
        // place.
        CMB_HeatExchangerType.AddItem(Junction::GetHexConfigurationText(code));
        CMB_HeatExchangerType.setItemData(CMB_HeatExchangerType.newIndex(), code);
    }
    CMB_HeatExchangerType.setListIndex(0);
}

// --- the loss model ---

void HexForm::OPT_Loss_Click(int index) {
    // Only a change by the user breaks the tie to a custom component. While the form is loading,
    // the same handler runs merely to set up the controls, and the entry's name has to stay.
    if (!Loading()) Junction::ClearCustomComponentChoice(CMB_CustomList);
    CJctHeatExch& h = hex();
    if (index == 1) {
        if (!Loading()) h.CurveFitType = 1;
        Junction::SetLossConstantsControls(*this, 0);
        LBL_Loss.setCaption("&K:");
        ShowCurveTabs(true, false);
        Junction::SetupLossMultiplierGrid(*this, true, "K", false, false);
        if (!Loading() && TXT_Loss.visible() && TXT_Loss.enabled()) TXT_Loss.SetFocus();
    } else {
        // Option 2 uses fit type -2. Option 3 accepts 1 or 2 and turns anything else into 1, so
        // going from variable K to a resistance curve changes -2 to 1, while a stored raw data fit
        // of 2 is kept. Loading changes neither.
        if (!Loading()) {
            if (index == 2)
                h.CurveFitType = -2;
            else if (h.CurveFitType != 1 && h.CurveFitType != 2)
                h.CurveFitType = 1;
        }
        ShowCurveTabs(true, true);
        Junction::SetLossConstantsControls(*this, 1);
        ShowCurve(0);
        Junction::SetupLossMultiplierGrid(*this, false, "", false, false);
        // Focus goes to the button that opens the curve data, and it flashes as a prompt. The
        // visible and enabled tests matter because the loss page may be hidden behind another tab.
        if (!Loading() && BTN_Constants.visible() && BTN_Constants.enabled()) {
            BTN_Constants.SetFocus();
            SetButtonFlash(true);
        }
    }
    RefreshHighlight();
}

// --- the thermal configuration ---

void HexForm::EnableThermalBox(int box, bool on) {
    // Box and unit list are switched together, so a unit cannot be changed for a value that is not
    // in use.
    CommonControls::SetTextBoxEnabled(TXT_Thermal[box], on, true, !on);
    CMB_ThermalUnits[box].setEnabled(on);
}

// Brings the whole thermal page in line with the chosen configuration: boxes, captions, the link
// to a partner, the controlled value's units and the curve. ShowJctData also calls it directly
// during loading, when it leaves the focus and the custom component choice alone.
void HexForm::CMB_HeatExchangerType_Click() {
    if (!Loading()) Junction::ClearCustomComponentChoice(CMB_CustomList);
    const int c = Configuration();
    auto unlink = [this] {
        CHK_HeatTransferSecondary.setValue(vbUnchecked);
        CHK_HeatTransferSecondary.setEnabled(false);
        CMB_HeatTransferSecondary.setEnabled(false);
    };
    // The wanted state is worked out for all seven boxes first and applied once. Code 5 turns on
    // boxes 1 to 5 and leaves 0 and 6 off; code 7 turns on box 6 alone; code 12 turns on none.
    std::array<bool, 7> on{};
    if (c == 0) on[kHeatRateBox] = true;
    if (secondaryFluid(c))
        for (int b : {kAreaBox, kCoefficientBox, kFlowBox, kSpecificHeatBox, kInletBox}) on[static_cast<size_t>(b)] = true;
    if (controlled(c)) on[kControlBox] = true;
    for (int b = 0; b < 7; ++b) EnableThermalBox(b, on[static_cast<size_t>(b)]);
    LBL_HeatRate.setEnabled(c == 0);
    for (Label* l : {&LBL_Secondary, &LBL_SecondFlowRate, &LBL_SecondSpecificHeat, &LBL_SecondInletTemp, &LBL_SecondArea,
                     &LBL_SecondConvCoefficient})
        l->setEnabled(secondaryFluid(c));
    LBL_ControlTemp.setEnabled(controlled(c));
    if (secondaryFluid(c)) {
        // The link's availability is decised on entering this group from outside it. Moving from,
        // say, code 1 to code 4 skips this step and so keeps a link the user has already made.
        if (!secondaryFluid(previousConfiguration_)) {
            // A link needs a second exchanger in the model and a dialog opened on a junction with
            // an index of at least 1.
            const bool linkable = model_.JunctionList().NumJctsOfType[CJctHeatExch::kTypeCode] >= 2 && CurrentJctIndex >= 1;
            if (!linkable) unlink();
            CHK_HeatTransferSecondary.setEnabled(linkable);
        }
        // The loop above enabled all five secondary boxes without regard to a link. This call
        // turns flow, specific heat and inlet temperature off again if the link is checked, so it
        // has to come after it.
        CHK_HeatTransferSecondary_Click();
    } else {
        unlink();
    }
    if (controlled(c)) {
        LBL_ControlTemp.setCaption(c == 10   ? "Controll&ed Temperature Rise:"
                                   : c == 11 ? "Controll&ed Enthalpy Rise:"
                                             : "Controll&ed Outlet Temperature:");
        // Remembered before the list is refilled, so the user's unit survives a change of
        // configuration whenever the new family also has it.
        const std::string kept = CMB_ThermalUnits[kControlBox].text();
        // Code 10 shows the ordinary temperature units but converts them as differences: a rise of
        // 10 deg C is 18 deg F, where a temperature of 10 deg C would be 50 deg F.
        const int family = c == 11 ? Units::EnthalpyUnits : Units::TemperatureUnits;
        Units::FillUnitsList(model_.ModelUnits(), CMB_ThermalUnits[kControlBox], family);
        // A rise is a difference: its degrees take no offset.
        thermalValue[kControlBox].setFamily(c == 10 ? Units::TemperatureDifferentialUnits : family);
        // Three steps in order: the earlier unit, then the preferred unit of the family, then the
        // first in the list. Going from a temperature to an enthalpy rise fails the first step,
        // since no temperature unit is in the new list.
        if (!SelectText(CMB_ThermalUnits[kControlBox], kept)) {
            const int preferred = c == 10 ? Units::TemperatureDifferentialUnits : family;
            if (!SelectText(CMB_ThermalUnits[kControlBox], Units::ActiveParameterPreferences().PreferredUnits[static_cast<size_t>(preferred)]) &&
                CMB_ThermalUnits[kControlBox].listCount() > 0)
                CMB_ThermalUnits[kControlBox].setListIndex(0);
        }
    }
    const bool curve = c == 12;
    TAB_HeatRateCurve.setVisible(curve);
    TAB_HeatRateCurve.setEnabled(curve);
    BTN_HeatRateConstants.setVisible(curve);
    BTN_HeatRateConstants.setEnabled(curve);
    if (curve) {
        ShowHeatRateCurve(0);
        if (!Loading() && BTN_HeatRateConstants.visible() && BTN_HeatRateConstants.enabled()) {
            BTN_HeatRateConstants.SetFocus();
            SetButtonFlash(true);
        }
    } else if (!Loading()) {
        // Picks a box that the chosen code has just enabled: the heat rate for 0, the area with a
        // secondary fluid, otherwise the controlled value. Code 12 does not get here, as it has no
        // box.
        const int focus = c == 0 ? kHeatRateBox : secondaryFluid(c) ? kAreaBox : kControlBox;
        if (TXT_Thermal[focus].enabled() && TXT_Thermal[focus].visible()) TXT_Thermal[focus].SetFocus();
    }
    // Set at the end because the link decision above compares the new code with the one before it.
    previousConfiguration_ = c;
    RefreshHighlight();
}

void HexForm::CHK_HeatTransferSecondary_Click() {
    const int state = CHK_HeatTransferSecondary.value();
    // The grayed state is neither linked nor unlinked, so the controls stay as they are.
    if (state == vbGrayed) return;
    const bool linked = state == vbChecked;
    CMB_HeatTransferSecondary.setEnabled(linked);
    // The partners are listed once, when the list is still empty. Unchecking and checking the box
    // again therefore keeps the partner chosen before.
    if (linked && CMB_HeatTransferSecondary.listCount() == 0) {
        const CJctCommon* model = ModelJunction();
        Junction::FillJunctionList(model_, CMB_HeatTransferSecondary, CJctHeatExch::kTypeCode, false,
                                   model ? model->Number() : int16_t{0}, false, false, true, false);
        if (CMB_HeatTransferSecondary.listCount() > 0) CMB_HeatTransferSecondary.setListIndex(0);
    }
    for (Label* l : {&LBL_SecondFlowRate, &LBL_SecondSpecificHeat, &LBL_SecondInletTemp, &LBL_Secondary})
        l->setEnabled(!linked);
    // The partner supplies these three values, so they cannot be typed while the link is on. Area
    // and coefficient are left alone because they belong to this exchanger.
    for (int b : {kFlowBox, kSpecificHeatBox, kInletBox}) {
        CommonControls::SetTextBoxEnabled(TXT_Thermal[b], !linked, true, linked);
        CMB_ThermalUnits[b].setEnabled(!linked);
    }
}

// --- the heat-rate curve ---

void HexForm::ShowHeatRateCurve(int16_t part) {
    // The part chooses what is refreshed: 0 everything, 1 the constants grid, 2 the graph, 3 the
    // equation picture. The unit defaults and the axis maximum are brought up to date for every
    // part.
    CJctHeatExch& h = hex();
    // A curve without units gets the model's default flow type and preferred units, and these are
    // written into the exchanger, not just shown. The axis titles and the grid below read them
    // from there.
    if (TextBasics::equalsIgnoringCase(h.HeatRateFlowUnits, "None")) {
        h.HeatRateFlowType = model_.ParameterPrefs().DefaultFlowType;
        h.HeatRateFlowUnits = COMPDATA::GetPreferredFlowUnit(h.HeatRateFlowType);
    }
    if (TextBasics::equalsIgnoringCase(h.HeatRateCurveUnits, "None"))
        h.HeatRateCurveUnits = Units::ActiveParameterPreferences().PreferredUnits[Units::HeatRateUnits];
    // The flag is put back to its former value and not simply cleared, because this also runs
    // inside ShowJctData, which is still loading afterwards.
    const bool wasLoading = Loading();
    SetLoading(true);
    TXT_HeatRateMaxAxisValue.setText(h.HeatRateMaxGraphX > 0 ? CommonNumbers::textOfSingle(h.HeatRateMaxGraphX)
                                                             : std::string());
    SetLoading(wasLoading);
    std::vector<float> constants;
    bool present = false;
    // Fit type 1 draws from at most five constants and type 2 from the raw data table. A curve
    // counts as present if a constant is not zero or the table has points; otherwise an empty
    // graph is drawn.
    if (h.HeatRateCurveFitType == 1) {
        for (int16_t i = 0; i < h.NumHeatRateCurveFitConsts && i < 5; ++i) constants.push_back(h.HeatRateCurveFitConstant(i));
        present = Junction::AnyNonZero(static_cast<int32_t>(constants.size()), constants);
    }
    const CRawDataSet* points = h.HeatRateCurveFitType == 2 ? TempHeatRawData.get() : nullptr;
    if (points) present = points->NumDataPoints() > 0;
    // The equation is described by the number of constants less one: three constants pass 2, and
    // with none the lower limit gives 0 where the subtraction alone would give -1.
    if (part == 0 || part == 3)
        Junction::ShowCurveEquation(h.HeatRateFlowType, 6, h.HeatRateCurveFitType,
                                    static_cast<int16_t>(std::max<int>(0, h.NumHeatRateCurveFitConsts - 1)),
                                    IMG_HeatRateEquation);
    if (part == 0 || part == 2) {
        platform::graph::Graph& graph = GRA_HeatRateCurve;
        graph.DataReset(1);
        graph.DataReset(8);
        graph.ColorData(1);
        graph.AutoInc = false;
        graph.GraphType = platform::graph::kGraphLine;
        graph.BottomTitle = Junction::GetFlowParameterText(h.HeatRateFlowType, 1) + " (" + h.HeatRateFlowUnits + ")";
        graph.LeftTitle = "Heat Rate (" + h.HeatRateCurveUnits + ")";
        if (present) {
            // Uses one point more than the table limit, or 50 when no limit is set. The fitted
            // line below is drawn with this same number of points.
            graph.NumPoints(FoundationState().MaxDataPointsInTables > 0 ? FoundationState().MaxDataPointsInTables + 1 : 50);
            // A local copy goes to the plotting call and the axis format, so drawing cannot alter
            // the maximum stored in the exchanger.
            float maxX = h.HeatRateMaxGraphX;
            if (points) {
                GRAPHICS::PlotRawDataSet(graph, points, 1, false, 1, 1);
            } else {
                float minX = 0;
                GRAPHICS::PlotCurveFitLine(graph, 1, static_cast<int16_t>(constants.size()), constants, maxX, minX,
                                           graph.NumPoints(), false, 0);
            }
            graph.LabelXFormat = GRAPHICS::GetAxisNumberFormat(maxX);
        } else {
            graph.NumPoints(1);
        }
        graph.DrawMode(2);
        BTN_HeatRateUpdateGraph.setEnabled(false);
    }
    // Parts 2 and 3 stop before the grid. AfterEdit relies on this to refresh the graph and the
    // equation without rebuilding the rows of the grid being edited.
    if (part != 0 && part != 1) return;
    Grid& grid = GRD_HeatRateConstants;
    // Each row is a name, a value and a tag. The tag goes into the row data, and the edit handlers
    // go by it and not by row position: 1 flow parameter, 2 flow units, 5 the fixed heat rate
    // parameter, 6 heat rate units, 100 and up the constants, 0 nothing to edit.
    std::vector<std::tuple<std::string, std::string, int32_t>> rows;
    const int16_t flowType = h.HeatRateFlowType;
    rows.emplace_back("Flow Parameter", flowType >= 0 && flowType < 2 ? kFlowParameters[flowType] : "", 1);
    rows.emplace_back("Flow Units", h.HeatRateFlowUnits, 2);
    if (h.HeatRateCurveFitType == 1 || h.HeatRateCurveFitType == 2) {
        rows.emplace_back("Heat Rate Parameter", "Heat Rate", 5);
        rows.emplace_back("Heat Rate Units", h.HeatRateCurveUnits, 6);
    }
    if (h.HeatRateCurveFitType == 1) {
        // Without constants a single "None" row is shown. Its tag of 0 makes BeforeEdit refuse it,
        // so the word cannot be overwritten with a number.
        if (h.NumHeatRateCurveFitConsts < 1) rows.emplace_back("", "None", 0);
        // Constants are lettered from "a" and tagged from 100, so the third one reads "c" and
        // carries 102.
        for (int16_t i = 0; i < h.NumHeatRateCurveFitConsts && i < 5; ++i)
            rows.emplace_back(std::string(1, static_cast<char>('a' + i)),
                              CommonNumbers::textOfSingle(h.HeatRateCurveFitConstant(i)), 100 + i);
    }
    grid.setRows(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        grid.setTextMatrix(r, 0, std::get<0>(rows[static_cast<size_t>(r)]));
        grid.setTextMatrix(r, 1, std::get<1>(rows[static_cast<size_t>(r)]));
        grid.setRowData(r, std::get<2>(rows[static_cast<size_t>(r)]));
    }
}

void HexForm::GRD_HeatRateConstants_BeforeEdit(EventArgs& e) {
    const int32_t kind = GRD_HeatRateConstants.rowData(e.row);
    // Refuses untagged rows, the name column, and tag 5, whose one possible value is "Heat Rate".
    if (kind <= 0 || e.col == 0 || kind == 5) {
        e.cancel = true;
        return;
    }
    // Cleared first because a list set for an earlier row would otherwise remain, and the
    // constants, which set none, need plain typing.
    GRD_HeatRateConstants.setComboList("");
    if (kind == 1) GRD_HeatRateConstants.setComboList(Junction::BuildParameterChoiceText(model_.ModelUnits(), 1, 0, -1));
    // The units offered follow the flow type now stored, so volumetric flow does not offer mass
    // flow units.
    if (kind == 2) GRD_HeatRateConstants.setComboList(Junction::BuildParameterChoiceText(model_.ModelUnits(), 2, hex().HeatRateFlowType, 0));
    if (kind == 6) GRD_HeatRateConstants.setComboList(Junction::BuildParameterChoiceText(model_.ModelUnits(), 6, 0, 0));
}

void HexForm::GRD_HeatRateConstants_ValidateEdit(EventArgs& e) {
    // Tags below 100 are picked from lists; number checking is for the constants alone.
    if (GRD_HeatRateConstants.rowData(e.row) < 100) return;
    const std::string text = TextBasics::trimmed(GRD_HeatRateConstants.editText());
    // Clearing a constant means 0, so the cell receives a "0" that AfterEdit can read back.
    if (text.empty()) {
        GRD_HeatRateConstants.setEditText("0");
        return;
    }
    if (CommonNumbers::isNumericText(text)) return;
    MsgBox(std::string("Only real numbers are allowed for constants.") + " Please enter a new constant.", vbExclamation);
    // Cancelling refuses the entry, so AfterEdit does not see text that is not a number.
    e.cancel = true;
}

void HexForm::GRD_HeatRateConstants_AfterEdit(EventArgs& e) {
    CJctHeatExch& h = hex();
    const int32_t kind = GRD_HeatRateConstants.rowData(e.row);
    const std::string text = GRD_HeatRateConstants.textMatrix(e.row, 1);
    if (kind == 1) {
        int16_t chosen = -1;
        for (int16_t i = 0; i < 2; ++i)
            if (text == kFlowParameters[i]) chosen = i;
        // Units are reset just when the flow type really changes. Picking the same type again
        // leaves a unit the user had chosen in place.
        if (chosen >= 0 && chosen != h.HeatRateFlowType) {
            h.HeatRateFlowType = chosen;
            h.HeatRateFlowUnits = Units::ActiveParameterPreferences()
                                      .PreferredUnits[chosen == 0 ? Units::VolumetricFlowRateUnits : Units::MassFlowRateUnits];
            // Counts on the flow units row standing directly below the flow parameter row, as
            // ShowHeatRateCurve builds them. The cell is set here because the calls that follow do
            // not rebuild the grid.
            GRD_HeatRateConstants.setTextMatrix(e.row + 1, 1, h.HeatRateFlowUnits);
        }
        ShowHeatRateCurve(2);
        ShowHeatRateCurve(3);
    } else if (kind == 2) {
        h.HeatRateFlowUnits = text;
        ShowHeatRateCurve(2);
    } else if (kind == 6) {
        h.HeatRateCurveUnits = text;
        ShowHeatRateCurve(2);
    } else if (kind >= 100 && kind < 105) {
        // A constant typed before any axis maximum would leave the curve without a range to be
        // drawn over, so 50 is filled in and shown in the box.
        if (h.HeatRateMaxGraphX <= 0) {
            h.HeatRateMaxGraphX = 50;
            TXT_HeatRateMaxAxisValue.setText(CommonNumbers::textOfSingle(h.HeatRateMaxGraphX));
        }
        // The tag gives the constant's position: 102 writes constant 2, the one labelled "c".
        h.HeatRateCurveFitConstant(static_cast<int16_t>(kind - 100), CommonNumbers::ParseSingle(text));
        ShowHeatRateCurve(2);
    }
}

void HexForm::BTN_HeatRateConstants_Click() {
    if (!Loading()) Junction::ClearCustomComponentChoice(CMB_CustomList);
    SetButtonFlash(false);
    HeatRateCaller caller(*this, hex(), TempHeatRawData);
    CurveFitConfigurationForm curveFit(model_.ModelUnits());
    curveFit.ShowHexHeatRateData(caller);
    if (curveFit.Cancelled) {
        // The curve-fit dialog may leave behind a table with no points and no name. It is dropped
        // on Cancel, since ValidateForm asks about any table it finds; one with points or a
        // defined name is kept.
        if (TempHeatRawData && TempHeatRawData->NumDataPoints() == 0 &&
            !CommonStrings::IsStringDefined(TempHeatRawData->RefKey))
            TempHeatRawData.reset();
        curveFit.Unload();
        return;
    }
    // Order matters: the dialog first fills the caller's copy, WriteBack moves that into the
    // exchanger, and the redraw then reads the exchanger.
    curveFit.XferHexHeatRateDataFromForm(caller);
    caller.WriteBack();
    ShowHeatRateCurve(0);
    curveFit.Unload();
}

// --- show, check, collect ---

void HexForm::ShowJctData() {
    // Everything up to the restore at the end runs as loading, so the handlers set up controls
    // without moving the focus, changing the fit type or clearing the custom component's name.
    const bool wasLoading = Loading();
    SetLoading(true);
    CJctHeatExch& h = hex();
    TXT_Loss.setText("");
    for (int b : TXT_Thermal.indexes()) TXT_Thermal[b].setText("");
    ShowCustomName();
    // A junction whose loss model was never set is treated as constant K, so that one option
    // button is selected.
    if (h.LossType == 0) h.LossType = 1;
    SelectOption(OPT_Loss, h.LossType);
    if (OPT_Loss.exists(h.LossType)) OPT_Loss_Click(h.LossType);
    // A negative loss value means that none was entered and is shown as an empty box.
    // CollectJctData turns the empty box back into -1, so a junction without a K survives an
    // unchanged OK.
    if (h.LossType == 1 && h.LossValueUser() >= 0) TXT_Loss.setText(CommonNumbers::textOfSingle(h.LossValueUser()));
    // Configuration 9 is not offered: it is shown unchosen.
    CMB_HeatExchangerType.setListIndex(-1);
    for (int i = 0; i < CMB_HeatExchangerType.listCount(); ++i)
        if (CMB_HeatExchangerType.itemData(i) == h.HexType) CMB_HeatExchangerType.setListIndex(i);
    CMB_HeatExchangerType_Click();
    const int c = h.HexType;
    if (secondaryFluid(c)) {
        if (h.LinkThermalToHexNumber >= 1) {
            CHK_HeatTransferSecondary.setValue(vbChecked);
            CHK_HeatTransferSecondary_Click();
            // The exchanger stores its partner's junction number, while the list carries junction
            // indexes. The number is converted here, and CollectJctData converts the other way.
            const int16_t partner = WORKMOD::JctIndexByNumberIn(model_.JunctionList(), h.LinkThermalToHexNumber);
            bool found = false;
            for (int i = 0; i < CMB_HeatTransferSecondary.listCount(); ++i)
                if (partner > 0 && CMB_HeatTransferSecondary.itemData(i) == partner) {
                    CMB_HeatTransferSecondary.setListIndex(i);
                    found = true;
                }
            // The partner may have been deleted or may no longer be in the list. The box is then
            // unchecked, which opens the secondary fluid's boxes for typing.
            if (!found) {
                CHK_HeatTransferSecondary.setValue(vbUnchecked);
                CHK_HeatTransferSecondary_Click();
            }
        } else {
            // Emptying the list makes the next check of the box fill it afresh, with the
            // exchangers present at that time.
            CMB_HeatTransferSecondary.Clear();
            CHK_HeatTransferSecondary.setValue(vbUnchecked);
            CHK_HeatTransferSecondary_Click();
        }
    }
    // A link whose partner is gone leaves the secondary fluid's boxes empty.
    for (const ThermalEntry& e : thermalEntries(h, c, h.LinkThermalToHexNumber >= 1))
        thermalValue[static_cast<size_t>(e.box)].show(e.value, e.units);
    // Shown before the base class fills the shared controls, and the optional tab's mark is
    // refreshed after both, once the texts it reads are in place.
    TXT_DesignFactorHeatTransfer.setText(CommonNumbers::textOfSingle(h.DesignFactorHeatTransfer));
    ShowBaseArea(h);
    ShowLossMultipliers(h);
    JunctionForm::ShowJctData();
    RawDataFileName = FormJctObj->RawDataFileName;
    RefreshOptionalTabMark();
    SetLoading(wasLoading);
}

// Runs all field checks even after one has failed, so the user is told of each problem in one OK.
// Two flags come together at the end: failed for the fields, entriesValid_ for the curve set
// answers and whatever else clears it.
bool HexForm::ValidateForm() {
    entriesValid_ = true;
    bool failed = false;
    if (CJctCommon* model = ModelJunction()) {
        // An emptied number box means no change: the junction's present number is put back and no
        // check is made.
        if (TXT_JctNumber.text().empty())
            TXT_JctNumber.setText(std::to_string(model->Number()));
        else
            Junction::ValidateJctNumberText(*this, failed);
    }
    Junction::ValidateElevationText(*this, failed);
    failed |= CommonControls::ValidateNumericTextRange(TXT_Loss, "Loss Factor", 0, 0, 0, 2);
    Junction::ValidateInitialPressureText(*this, failed);
    Junction::ValidateTemperatureText(TXT_InitialTemperature, CMB_InitialTemperatureUnits, failed);
    // Boxes the configuration has turned off are skipped, so an empty flow rate does not block OK
    // while a partner supplies it.
    if (TXT_Thermal[kCoefficientBox].enabled()) failed |= thermalValue[kCoefficientBox].refused();
    if (TXT_Thermal[kInletBox].enabled())
        Junction::ValidateTemperatureText(TXT_Thermal[kInletBox], CMB_ThermalUnits[kInletBox], failed);
    if (TXT_Thermal[kSpecificHeatBox].enabled()) failed |= thermalValue[kSpecificHeatBox].refused();
    if (TXT_Thermal[kAreaBox].enabled()) failed |= thermalValue[kAreaBox].refused();
    if (TXT_Thermal[kFlowBox].enabled()) failed |= thermalValue[kFlowBox].refused();
    // These two codes hold an actual outlet temperature, which is what this check is for. The
    // rises of codes 10 and 11 do not go through it.
    if (Configuration() == 7 || Configuration() == 8)
        Junction::ValidateTemperatureText(TXT_Thermal[kControlBox], CMB_ThermalUnits[kControlBox], failed);
    failed |= CommonControls::ValidateNumericTextRange(TXT_DesignFactorJct, "Design Factor", 0, 1, 0, 2);
    failed |= CommonControls::ValidateNumericTextRange(TXT_DesignFactorHeatTransfer, "Design Factor", 0, 1, 0, 2);
    if (TXT_UserBaseArea.enabled())
        failed |= baseArea.refused();
    const CJctCommon* model = ModelJunction();
    const int16_t number = model ? model->Number() : int16_t{0};
    if (!AskCurveSetAnswer(TempRawData.get(), rawDataChoice_)) entriesValid_ = false;
    // Cleared on each attempt, so an answer from an earlier OK is not used again when the
    // heat-rate table has since gone.
    heatRawDataChoice_ = 0;
    if (TempHeatRawData) {
        COMPDATA::AskRawDataChangeOption(model_.RawData(), *TempHeatRawData, "variable heat rate raw data set", heatRawDataChoice_, number);
        // Declining means that the user wants to go back to the dialog. The choice becomes 0,
        // which CollectJctData treats as nothing to store, and OK is refused.
        if (heatRawDataChoice_ == COMPDATA::kRawDataDeclined) {
            heatRawDataChoice_ = 0;
            entriesValid_ = false;
        }
    }
    // A refused OK applies neither choice when the dialog is collected later.
    if (failed || !entriesValid_) rawDataChoice_ = heatRawDataChoice_ = 0;
    return !failed && entriesValid_;
}

// Copies the controls into the form's own junction object. Besides OK it may run when the form is
// merely collected, so it relies on ValidateForm having zeroed both raw data choices after a
// refusal.
void HexForm::CollectJctData() {
    Junction::ApplyJctDialogCommonData(*this);
    CJctHeatExch& h = hex();
    const int option = LossIndex();
    h.LossType = static_cast<int16_t>(option);
    // Both curve models have no constant K, so 0 is stored. For the constant model a blank box is
    // stored as -1, which keeps "not entered" distinct from a K of 0.
    if (option == 2 || option == 3)
        h.LossValueUser(0);
    else
        h.LossValueUser(TextBasics::trimmed(TXT_Loss.text()).empty() ? -1.0f : hexFormNumberOf(TXT_Loss));
    const int c = Configuration();
    // With nothing chosen in the list the stored type is kept, not replaced by the 0 that
    // Configuration() returns.
    h.HexType = static_cast<int16_t>(CMB_HeatExchangerType.listIndex() >= 0 ? c : h.HexType);
    // All thermal values and units are cleared first and just those of the chosen configuration
    // are read back below. Otherwise a switch from code 3 to 0 would leave the old area and flow
    // in the junction.
    h.HeatRate = h.SecondFlowRate = h.SecondSpecificHeat = h.SecondInletTemp = h.SecondArea = h.SecondConvCoefficient = 0;
    for (std::string* units : {&h.HeatRateUnits, &h.SecondFlowRateUnits, &h.SecondSpecificHeatUnits,
                               &h.SecondInletTempUnits, &h.SecondAreaUnits, &h.SecondConvCoefficientUnits})
        *units = "None";
    // -1 stands for no link, and stays unless a checked box and an existing partner are both
    // found.
    h.LinkThermalToHexNumber = -1;
    if (secondaryFluid(c)) {
        const int at = CMB_HeatTransferSecondary.listIndex();
        if (CHK_HeatTransferSecondary.value() == vbChecked && at >= 0) {
            const int32_t partner = CMB_HeatTransferSecondary.itemData(at);
            // The list entry is an index into the junctions, so its range and the slot itself are
            // tested before the partner's number is taken.
            if (partner >= 1 && static_cast<size_t>(partner) < model_.JunctionList().Junctions.size() && model_.JunctionList().Junctions[static_cast<size_t>(partner)])
                h.LinkThermalToHexNumber = model_.JunctionList().Junctions[static_cast<size_t>(partner)]->Number();
        }
    }
    // Has to follow the link decision: with a partner, flow, specific heat and inlet temperature
    // are not read and keep the 0 and "None" set above.
    for (const ThermalEntry& e : thermalEntries(h, c, h.LinkThermalToHexNumber > 0))
        thermalValue[static_cast<size_t>(e.box)].read(e.value, e.units);
    h.DesignFactorHeatTransfer = hexFormNumberOf(TXT_DesignFactorHeatTransfer);
    CollectBaseArea(h);
    CollectLossMultipliers(h);
    CollectOptimizeFlag();
    CollectCurveSet(TempRawData.get(), rawDataChoice_);
    // A choice of 0 means no table or a refused OK. Otherwise the table is applied first and its
    // key read after, so the name stored is the one the table ends up with.
    if (TempHeatRawData && heatRawDataChoice_ >= 1) {
        COMPDATA::ApplyRawDataSetChange(model_.RawData(), *TempHeatRawData, heatRawDataChoice_);
        h.HeatRateRawDataFileName = TempHeatRawData->RefKey;
    }
    DetachChangedCustomData();
}

// Runs while the model still holds the old data and hex() the new, which is the one time the two
// links can be compared. It always lets the write go ahead; its work is to release what the new
// data replace.
bool HexForm::CheckCollectedData(const CJctCommon* model) {
    ReleaseReplacedCurveSetReference(model);
    if (!model) return true;
    auto* stored = dynamic_cast<CJctHeatExch*>(model->SpecificJunctionType());
    if (!stored) return true;
    // Going from -1 to 5 gains a link and asks for a redraw. Going from 5 to 7 keeps a link and
    // does not, yet the old partner is still released below.
    const int16_t before = stored->LinkThermalToHexNumber;
    const int16_t after = hex().LinkThermalToHexNumber;
    // The workspace draws the link between the two icons.
    if ((before > 0) != (after > 0) || (before < 0) != (after < 0)) PipesState().WorkspaceRedrawNeeded = true;
    // Any other partner (or none) frees the old one first: two exchangers must never claim one partner.
    if (before != after) stored->BreakThermalLink(model_.JunctionList());
    return true;
}

// Runs on the junction as written, after CheckCollectedData has broken the old link. The new
// partner is tied here and the curve references are brought in line with the stored names.
void HexForm::AfterWriteBack(CJctCommon& target) {
    FollowCurveSetChange(target, rawDataChoice_);
    auto* written = dynamic_cast<CJctHeatExch*>(target.SpecificJunctionType());
    if (!written || CurrentJctIndex < 1) return;
    // Connecting is needed because the write stored just this side's number; the call works on the
    // junction list to reach the partner.
    if (written->LinkThermalToHexNumber >= 1) written->ConnectThermalLink(model_.JunctionList());
    if (CommonStrings::IsStringDefined(written->HeatRateRawDataFileName)) {
        std::string key = written->HeatRateRawDataFileName;
        written->UpdateHeatRateRawDataRefs(model_.RawData(), key, target.Number());
    }
}

void HexForm::ApplyCustomJct(int16_t component) {
    CollectOptimizeFlag();
    // The entry number is set just for the length of the base call, so KeepDialogDataAfterCustom
    // can tell which entry is being applied, and is 0 again afterwards.
    entryApplied_ = component;
    JunctionForm::ApplyCustomJct(component);
    entryApplied_ = 0;
}

// The heat-rate data stay the dialog's own; the entry's loss table becomes its copy.
void HexForm::KeepDialogDataAfterCustom() {
    customSnapshot_ = CustomSnapshot();
    // If there is no copy to take, the form's present loss table stays. With one, the name becomes
    // "None", because the copy is not yet a stored set.
    if (auto copy = ComponentLossForm::EntryRawDataCopy(entryApplied_)) {
        TempRawData = std::move(copy);
        FormJctObj->RawDataFileName = "None";
    }
}

void HexForm::ShowConnectedPipes() {
    Junction::ShowConnectedPipes(*this, true);
    for (int i : LBL_ConnectedPipe.indexes()) LBL_ConnectedPipe[i].setEnabled(true);
}

void HexForm::PaintHighlight(bool on) {
    JunctionForm::PaintHighlight(on);
    const int32_t lit = Junction::GetHighlightBackColor();
    // The loss box is lit for constant K alone; the curve models take their K from the curve data.
    TXT_Loss.setBackColor(on && LossIndex() == 1 ? lit : vbWindowBackground);
    // Disabled boxes keep the colour their disabling gave them, so a box that is not in use is not
    // shown as a required entry.
    for (int b : TXT_Thermal.indexes())
        if (TXT_Thermal[b].enabled()) TXT_Thermal[b].setBackColor(on ? lit : vbWindowBackground);
}

void HexForm::RefreshOptionalTabMark() {
    const bool special = SelectedIndex(OPT_SpecialCondition) > 0;
    // The design factor is compared as text, so "1" leaves the tab unmarked while "1.0" marks it.
    MarkTab("Optional", TXT_DesignFactorJct.text() != "1" || special, "IMG_Optional");
}

void HexForm::AfterTabChange() {
    // The timer may have left the heat-rate button in its flash colour, so stopping the flash is
    // followed by painting the button face again.
    SetButtonFlash(false);
    BTN_HeatRateConstants.setBackColor(vbButtonFace);
    RefreshOptionalTabMark();
}
