// The compressor dialog's curve configurations: the speed and impeller selectors, the hand-over to the curve-fit
// dialog, and the temporary copies of the configurations' X-Y data with what becomes of them on OK.
#include "ui/compressor/CompressorForm.h"

#include "foundation/CRawDataManager.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/JctRawDataView.h"
#include "model/junctions/JunctionCustomLossItem.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionServices.h"
#include "foundation/AppGlobals.h"
#include "ui/common/GRAPHICS.h"
#include "ui/common/Junction.h"
#include "ui/common/JctSameAsChooser.h"
#include "ui/curvefit/CurveFitConfigurationForm.h"
#include "platform/Prompt.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"
#include "model/pipes/PipesState.h"

#include <algorithm>

using namespace platform;
using namespace platform::ui;

namespace {

// Marks a slot whose configuration is gone. CollectTempRawData acts on 0 and on values from 1
// upward, so a negative action passes through it without touching a shared set.
constexpr int16_t kActionDeleted = -2;

std::string compressorFormCurvesNumberText(float value) { return CommonNumbers::textOfSingle(value); }

// FillConfigList reads the speed back out of this text and SelectCurrentConfigInLists looks it up
// by exact match, so the wording "Unspecified" and the leading number are relied on there. A
// change here must be made there too.
std::string speedText(const CCompressorConfiguration& c) {
    return c.RPM < 0 ? std::string("Unspecified RPM") : compressorFormCurvesNumberText(c.RPM) + " RPM";
}

// A diameter without a unit counts as unspecified, just like a negative one. Two configurations
// may give the same text, which does no harm because the impeller list identifies its entries by
// item data.
std::string impellerText(const CCompressorConfiguration& c) {
    if (c.ImpellerDia < 0 || !CommonStrings::IsStringDefined(c.ImpellerDiaUnits)) return "Unspecified Dia.";
    return compressorFormCurvesNumberText(c.ImpellerDia) + " " + TextBasics::trimmed(c.ImpellerDiaUnits);
}

// Falls back to 0 when no scenario object is linked, so callers need no check of their own.
int16_t currentScenario() {
    const JctScenarios* scenarios = Link<JctScenarios>::get();
    return scenarios ? scenarios->CurrentScenarioIndex() : 0;
}

}  // namespace

// The first slot that has both the configuration number and a set wins. The returned slot counts
// from 1, so the entry at position 0 is reported as slot 1; a result of 0 therefore clearly means
// that nothing was found. Slots marked -1 cannot match a real configuration number.
std::string CompressorForm::GetRawDataString(int16_t configNumber, int16_t& tempObjIndex, int16_t& slot) const {
    for (size_t k = 0; k < tempRawData_.size(); ++k) {
        const TempRawDataSlot& s = tempRawData_[k];
        if (s.configIndex != configNumber || !s.set) continue;
        tempObjIndex = s.set->TempObjIndex;
        slot = static_cast<int16_t>(k + 1);
        return s.set->BuildDataSetData(true);
    }
    tempObjIndex = 0;
    slot = 0;
    return {};
}

// List 0 receives the distinct speeds, list 1 the impellers of the speed now chosen in list 0, so
// list 0 must be filled and selected first. Nothing is selected here; the caller does that
// afterwards.
void CompressorForm::FillConfigList(int list) {
    const CJctCompressor& c = compressor();
    ComboBox& combo = CMB_PumpConfig[list];
    // The loading flag makes CMB_PumpConfig_Click ignore clicks raised while the list is rebuilt.
    // Its former value is put back at the end instead of false, because callers may themselves be
    // in the middle of loading.
    const bool wasLoading = Loading();
    SetLoading(true);
    combo.Clear();
    if (list == 0) {
        if (c.NumConfigs() == 0) {
            combo.AddItem("Unspecified");
            combo.setItemData(0, -1);
        }
        for (int16_t i = 1; i <= c.NumConfigs(); ++i) {
            const std::string text = speedText(*c.CompConfig(i));
            // Configurations that share a speed give one entry. Three of them at 1750, 1750 and
            // 3500 RPM make two speeds here, and choosing 1750 then offers two impellers in the
            // other list.
            if (combo.indexOf(text) < 0) combo.AddItem(text);
        }
    } else {
        const std::string speed = CMB_PumpConfig[0].text();
        const float rpm = speed.rfind("Unspecified", 0) == 0 ? -1.0f : CommonNumbers::ParseSingle(speed, false, true);
        for (int16_t i = 1; i <= c.NumConfigs(); ++i) {
            const CCompressorConfiguration& cfg = *c.CompConfig(i);
            // Negative speeds are all treated as -1, so configurations without a speed form one
            // group, matching the single "Unspecified RPM" entry that speedText gives them.
            if ((cfg.RPM < 0 ? -1.0f : cfg.RPM) != rpm) continue;
            combo.AddItem(impellerText(cfg));
            // The item data hold the configuration number because the position in the list does
            // not give it. If configurations 1 and 3 run at 1750 RPM and 2 at 3500, the list for
            // 1750 has two entries carrying 1 and 3.
            combo.setItemData(combo.listCount() - 1, i);
        }
    }
    SetLoading(wasLoading);
}

void CompressorForm::ShowConfigSelectors(bool visible) {
    for (int i : CMB_PumpConfig.indexes()) {
        CMB_PumpConfig[i].setVisible(visible);
        LBL_PumpConfig[i].setVisible(visible);
    }
    LBL_Description.setVisible(visible);
    LBL_ConfigName.setVisible(visible);
}

// Brings both lists in line with CurrentConfig without changing it when that number names an
// existing configuration. It works whether or not the dialog is loading, since it does not depend
// on the click handler to fill the impeller list.
void CompressorForm::SelectCurrentConfigInLists() {
    const CJctCompressor& c = compressor();
    if (c.NumConfigs() == 0) {
        ShowConfigSelectors(false);
        return;
    }
    // Choosing a speed makes its first impeller current for a moment: remember which one to choose at the end.
    const int16_t wanted = c.CurrentConfig;
    FillConfigList(0);
    const CCompressorConfiguration* current = c.CompConfig(wanted);
    // CurrentConfig names no configuration, so the first speed is offered with its impellers. The
    // selectors appear just from two configurations up, as there is nothing to choose with one.
    if (!current) {
        CMB_PumpConfig[0].setListIndex(0);
        FillConfigList(1);
        ShowConfigSelectors(c.NumConfigs() >= 2);
        return;
    }
    CMB_PumpConfig[0].setListIndex(CMB_PumpConfig[0].indexOf(speedText(*current)));
    // During loading the click handler returns at once and would leave the impellers of the former
    // speed in the list, so they are filled here as well.
    FillConfigList(1);
    ComboBox& impellers = CMB_PumpConfig[1];
    for (int i = 0; i < impellers.listCount(); ++i)
        if (impellers.itemData(i) == wanted) impellers.setListIndex(i);
    // Puts the remembered number back directly, whatever the clicks raised by the selections above
    // have stored.
    compressor().CurrentConfig = wanted;
}

// A new speed refills the impeller list and selects its first entry; that selection comes back as
// a click with index 1, and it is there that CurrentConfig changes and the display follows. A
// speed click by itself stores nothing.
void CompressorForm::CMB_PumpConfig_Click(int index) {
    if (Loading()) return;
    if (index == 0) {
        FillConfigList(1);
        if (CMB_PumpConfig[1].listCount() > 0) CMB_PumpConfig[1].setListIndex(0);
        return;
    }
    const int at = CMB_PumpConfig[1].listIndex();
    if (at < 0) return;
    const int32_t config = CMB_PumpConfig[1].itemData(at);
    if (config > 0) {
        compressor().CurrentConfig = static_cast<int16_t>(config);
        ShowCurrentConfig();
    }
}

// Shows the configuration named by CurrentConfig: selectors, captions, end of curve, axis limit,
// then the graphs and constants through ShowCurveDisplay. While the dialog is loading that last
// call does nothing, so a loader has to call this method again once the flag is cleared.
void CompressorForm::ShowCurrentConfig() {
    CJctCompressor& c = compressor();
    if (c.NumConfigs() == 0)
        ShowConfigSelectors(false);
    else
        ShowConfigSelectors(!(c.NumConfigs() == 1 && c.CompConfig(1)->RPM < 0));
    // The captions are set here too, because ShowCurveDisplay, which also sets them, returns early
    // during loading.
    TAB_Curve.setTabCaption(0, std::string("  ") + (c.PressureType == 0 ? "Head Rise" : "Pressure Rise") + "  ");
    TAB_Curve.setTabCaption(1, std::string("  ") + (c.PowerType == 1 ? "Power" : "Efficiency") + "  ");
    CCompressorConfiguration* current = c.CompConfig(c.CurrentConfig);
    if (!current) {
        LBL_ConfigName.setCaption("");
        ShowCurveDisplay(0);
        return;
    }
    c.UpdateBEP(RunHandle{}, model_.RawData(), model_.FoundationPiece().FlowTolType, c.CurrentConfig, 0.0f, 0.07f, 0);
    if (CommonStrings::IsStringDefined(current->RunoutFlowUnits))
        LBL_EndofCurve.setCaption("End of Curve:\n" + compressorFormCurvesNumberText(current->RunoutFlow) + " " + current->RunoutFlowUnits);
    else
        LBL_EndofCurve.setCaption("End of Curve:\nNone");
    const bool runout = CommonStrings::IsStringDefined(current->RunoutFlowUnits);
    for (int j : TXT_MaxAxisValue.indexes()) {
        // Outside loading, the new text raises TXT_MaxAxisValue_Change, which stores the runout
        // flow as MaxGraphX. This must come before ShowCurveDisplay, which reads MaxGraphX for the
        // extent of the plot. With a runout flow the boxes are then locked, so the axis ends at
        // the end of the curve.
        if (runout) TXT_MaxAxisValue[j].setText(compressorFormCurvesNumberText(current->RunoutFlow));
        TXT_MaxAxisValue[j].setEnabled(!runout);
    }
    LBL_ConfigName.setCaption(current->ConfigName);
    ShowCurveDisplay(0);
}

// Redraws the curve tab from the working junction and the temporary sets. The value of part limits
// the captions, graphs and grid, while the units, the first axis box and the update buttons are
// brought up to date on each call that gets past the loading check.
void CompressorForm::ShowCurveDisplay(int part) {
    if (Loading()) return;
    CJctCompressor& c = compressor();
    CCompressorConfiguration* config = c.CompConfig(c.CurrentConfig);
    const CRawDataSet* raw = nullptr;
    const bool xyData = config && config->CurveFitType == 2;
    if (xyData) {
        // The sets are built on first need, so a dialog whose curves are all fitted equations can
        // be shown without them.
        if (tempRawData_.empty()) BuildTempRawData();
        for (const TempRawDataSlot& slot : tempRawData_)
            if (slot.configIndex == c.CurrentConfig) raw = slot.set.get();
    }
    bool efficiencyData = false;
    if (config) {
        if (config->EffCurveFitType == 2 && raw) {
            // Y group 2 holds the efficiency or power values. One valid point cannot make a line,
            // so at least two are needed before the second tab is shown; for a fitted curve one
            // non-zero constant is enough.
            efficiencyData = raw->NumValidYDataPoints(2) > 1;
        } else {
            std::vector<float> constants;
            for (int16_t i = 0; i < config->NumEffCurveFitConsts; ++i) constants.push_back(config->EffCurveFitConstant(i));
            efficiencyData = Junction::AnyNonZero(static_cast<int>(constants.size()), constants);
        }
    }
    float maxX = config ? config->MaxGraphX : 50.0f;
    // A limit of zero or less would leave the axis without extent, so it becomes 50, the same as
    // when there is no configuration.
    if (maxX <= 0.0f) maxX = 50.0f;
    // Missing flow and pressure units are stored in the working junction, not merely displayed, so
    // showing the curves can change its data. The power unit below is just a local choice and
    // leaves the junction as it is.
    if (!CommonStrings::IsStringDefined(c.FlowUnits)) c.FlowUnits = COMPDATA::GetPreferredFlowUnit(c.FlowType);
    if (!CommonStrings::IsStringDefined(c.PressureUnits)) c.PressureUnits = COMPDATA::GetPreferredPressureUnit(c.PressureType, true);
    const auto& preferred = Units::ActiveParameterPreferences().PreferredUnits;
    const std::string powerUnit = CommonStrings::IsStringDefined(c.PowerUnits) ? c.PowerUnits
                                  : c.PowerType == 1 ? preferred[Units::PowerUnits]
                                                     : preferred[Units::PercentFractionalUnits];
    const float endOfCurve = config && CommonStrings::IsStringDefined(config->RunoutFlowUnits) ? config->RunoutFlow : 0.0f;
    const bool head = c.PressureType == 0;
    const std::string effWord = Junction::GetCompressorCurveText(c.PowerType, false);
    if (part == 0 || part == 3) {
        TAB_Curve.setTabCaption(0, std::string("  ") + (head ? "Head Rise" : "Pressure Rise") + "  ");
        // The terms the stored constants use; the full quartic form while there are none.
        const int16_t fitType = !config ? 1 : xyData ? 2 : config->CurveFitType;
        // A polynomial has one constant more than its order: three constants give order 2, and the
        // fallback of 4 goes with the five rows a to e that FillConstantsGrid shows without a
        // configuration.
        const int16_t order = config && config->NumCurveFitConsts > 0 ? static_cast<int16_t>(config->NumCurveFitConsts - 1) : 4;
        Junction::ShowCurveEquation(c.FlowType, c.PressureType, fitType, order, IMG_Equation);
        TAB_Curve.setTabCaption(1, "  " + effWord + "  ");
    }
    // The flag keeps TXT_MaxAxisValue_Change from taking this text for a user's entry; otherwise
    // the default of 50 would be written into MaxGraphX merely by showing it.
    copyingAxisText_ = true;
    TXT_MaxAxisValue[0].setText(compressorFormCurvesNumberText(maxX));
    copyingAxisText_ = false;
    if (part == 0 || part == 2) {
        for (int j = 0; j < 2; ++j) {
            const bool drawn = j == 0 ? config != nullptr : efficiencyData;
            if (j == 1) TAB_Curve.setTabVisible(1, efficiencyData);
            // Past this line config is not null for either graph: graph 0 requires it directly,
            // and efficiencyData can become true only with a configuration. The dereferences below
            // depend on that.
            if (!drawn) continue;
            platform::graph::Graph& g = GRA_Curve[j];
            // A line needs two points, so a table limit below 1 still gives 2. Otherwise the limit
            // is raised by one: 100 gives 101 points, which is 100 intervals.
            const int points = std::max<int>(2, FoundationState().MaxDataPointsInTables + 1);
            g.DataReset(platform::graph::kResetAll);
            g.NumSets(1);
            g.NumPoints(points);
            g.BottomTitle = Junction::GetFlowParameterText(c.FlowType, true) + " (" + c.FlowUnits + ")";
            g.LeftTitle = j == 0 ? std::string(head ? "dH" : "dP") + " (" + c.PressureUnits + ")"
                                 : effWord + " (" + powerUnit + ")";
            const bool rawCurve = j == 0 ? xyData : config->EffCurveFitType == 2;
            // The Y group is the graph index plus one, so graph 0 plots group 1 and graph 1 plots
            // group 2. X-Y data without a set fall through to the line drawn from the constants.
            if (rawCurve && raw) {
                GRAPHICS::PlotRawDataSet(g, raw, j + 1, false, 1.0f, 1.0f);
            } else {
                std::vector<float> constants;
                const int16_t n = j == 0 ? config->NumCurveFitConsts : config->NumEffCurveFitConsts;
                for (int16_t i = 0; i < n; ++i)
                    constants.push_back(j == 0 ? config->CurveFitConstant(i) : config->EffCurveFitConstant(i));
                float xMax = maxX, xMin = 0.0f;
                GRAPHICS::PlotCurveFitLine(g, j == 0 ? config->CurveFitType : config->EffCurveFitType, n, constants,
                                           xMax, xMin, points, false, endOfCurve);
            }
            // Measured points are marked; a fitted curve is a plain line, its hundred points marked read as a band.
            g.GraphStyle = rawCurve && raw ? platform::graph::kStyleLinesAndSymbols : platform::graph::kStyleLines;
            g.LabelXFormat = GRAPHICS::GetAxisNumberFormat(maxX);
            g.DrawMode(platform::graph::kDrawDraw);
            TAB_Curve.setTabVisible(j, true);
        }
    }
    if (part == 0 || part == 1) FillConstantsGrid(config, xyData, c.FlowUnits, c.PressureUnits, powerUnit);
    // Graph and axis value agree again, so there is nothing to update until the user types a new
    // limit.
    for (int j : BTN_UpdateGraph.indexes()) BTN_UpdateGraph[j].setEnabled(false);
}

// Rebuilds the grid from no rows at all. A null config is allowed and gives the units and
// parameters with zero constants.
void CompressorForm::FillConstantsGrid(const CCompressorConfiguration* config, bool xyData, const std::string& flowUnit,
                                       const std::string& pressureUnit, const std::string& powerUnit) {
    const CJctCompressor& c = compressor();
    Grid& g = GRD_Constants;
    g.setFixedRows(0);
    g.setRows(0);
    g.setCols(2);
    // The names of the rows are its headings: the grid keeps their column wide enough to read them.
    g.setFixedCols(1);
    // The tab splits the text into the two columns. The row data identify a row independently of
    // its position: 1 to 6 for the parameters, from 100 for the head or pressure constants, from
    // 300 for efficiency or power, and 0 for titles.
    auto add = [&g](const std::string& label, const std::string& value, int32_t data) {
        g.AddItem(label + "\t" + value);
        g.setRowData(g.rows() - 1, data);
    };
    add("Flow Parameter", Junction::GetFlowParameterText(c.FlowType, false), 1);
    add("Flow Units", flowUnit, 2);
    add("Pressure Parameter", c.PressureType == 0 ? "Head Rise" : "Pressure Rise", 3);
    add("Pressure Units", pressureUnit, 4);
    add("Power/Eff. Parameter", Junction::GetCompressorCurveText(c.PowerType, false), 5);
    add("Power/Eff. Units", powerUnit, 6);
    auto section = [&](const std::string& title, bool rawCurve, int16_t count, auto constant, int32_t base) {
        // This return also protects the two lambdas passed in below, which dereference config and
        // are called just for an existing configuration.
        if (!config) {
            add(title, "", 0);
            for (int i = 0; i < 5; ++i) add(std::string(1, static_cast<char>('a' + i)), "0", base + i);
            return;
        }
        add(title, rawCurve ? "X-Y Data" : count == 0 ? "None" : "", 0);
        // X-Y data have no constants to list, so the title row alone stands for them. Otherwise
        // the rows are lettered from a: the third head constant, i = 2, appears as "c" with row
        // data 102.
        if (rawCurve) return;
        for (int16_t i = 0; i < count; ++i)
            add(std::string(1, static_cast<char>('a' + i)), compressorFormCurvesNumberText(constant(i)), base + i);
    };
    section("COMP./FAN CONSTANTS", xyData, config ? config->NumCurveFitConsts : 0,
            [config](int16_t i) { return config->CurveFitConstant(i); }, 100);
    section(TextBasics::upperCased(Junction::GetCompressorCurveText(c.PowerType, true)) + " CONSTANTS",
            config && config->EffCurveFitType == 2, config ? config->NumEffCurveFitConsts : 0,
            [config](int16_t i) { return config->EffCurveFitConstant(i); }, 300);
    g.autoSize(1, 1);
}

// Takes over a typed limit as soon as it is a positive number and enables the update buttons, but
// does not redraw. Half-typed text such as a lone minus sign is passed over, and MaxGraphX keeps
// its last good value.
void CompressorForm::TXT_MaxAxisValue_Change(int index) {
    if (copyingAxisText_ || Loading()) return;
    const std::string text = TXT_MaxAxisValue[index].text();
    if (!CommonNumbers::isNumericText(text)) return;
    const float value = CommonNumbers::ParseSingle(text);
    if (!(value > 0.0f)) return;
    if (CCompressorConfiguration* config = compressor().CompConfig(compressor().CurrentConfig)) config->MaxGraphX = value;
    // Writing to the other box raises this same event; the flag ends it there, so the two boxes do
    // not keep setting each other.
    copyingAxisText_ = true;
    for (int j : TXT_MaxAxisValue.indexes())
        if (j != index) TXT_MaxAxisValue[j].setText(text);
    copyingAxisText_ = false;
    for (int j : BTN_UpdateGraph.indexes()) BTN_UpdateGraph[j].setEnabled(true);
}

// Reads the box on the tab whose button was pressed. A value that is not positive leaves MaxGraphX
// alone, and the redraw then uses the stored limit.
void CompressorForm::BTN_UpdateGraph_Click(int index) {
    const float value = CommonNumbers::ParseSingle(TXT_MaxAxisValue[index].text());
    if (CCompressorConfiguration* config = compressor().CompConfig(compressor().CurrentConfig))
        if (value > 0.0f) config->MaxGraphX = value;
    ShowCurveDisplay(0);
    for (int j : BTN_UpdateGraph.indexes()) BTN_UpdateGraph[j].setEnabled(false);
}

// Makes one slot per configuration, in order, each with its own set, so that edits in the
// curve-fit dialog do not reach the shared sets before OK. Existing slots are dropped, including
// those marked as deleted.
void CompressorForm::BuildTempRawData() {
    tempRawData_.clear();
    const CJctCompressor& c = compressor();
    for (int16_t k = 1; k <= c.NumConfigs(); ++k) {
        TempRawDataSlot slot;
        slot.set = std::make_shared<CRawDataSet>();
        slot.set->ResetNumYGroups(2);
        slot.configIndex = k;
        // The key at the start is kept apart from the configuration's, which may change on OK;
        // ApplyRawDataBookkeeping compares the two to move the references.
        slot.openingKey = c.CompConfig(k)->RawDataFileName;
        const int32_t index = CommonStrings::IsStringDefined(slot.openingKey) && model_.RawData()
                                  ? model_.RawData()->GetDataSetIndex(slot.openingKey)
                                  : 0;
        // Index 0 means that no shared set was found or no key is defined. The slot then keeps an
        // empty set, so that later code can still fill and inspect it.
        if (index > 0) {
            if (auto shared = model_.RawData()->RawDataSet(index)) {
                slot.set->CopyMeFrom(*shared);
                // The index is set after the copy so that it names the shared set this copy came
                // from. CollectTempRawData uses it to tell such a copy from new data.
                slot.set->TempObjIndex = static_cast<int16_t>(index);
                slot.set->AddRefObj(CurrentJctIndex, currentScenario(), 1);
            }
        }
        tempRawData_.push_back(std::move(slot));
    }
}

// Runs the curve-fit dialog and then fits the slots to the new numbering. On cancel the method
// leaves before anything is transferred, so configurations and slots stay as they were.
void CompressorForm::BTN_PumpConfig_Click() {
    FlashCurveButton(false);
    // The slots must exist before the dialog opens, since it is handed this form and
    // GetRawDataString can answer only from them.
    if (tempRawData_.empty()) BuildTempRawData();
    CurveFitConfigurationForm curveFit(model_.ModelUnits());
    curveFit.ShowPumpData(*this, FormJctObj->Name(), compressor(), model_.RawData(), model_.FoundationPiece().FlowTolType);
    if (curveFit.Cancelled) {
        curveFit.Unload();
        return;
    }
    CJctCompressor& c = compressor();
    curveFit.XferPumpDataFromForm(c);
    // Slots of removed configurations are marked -1 and kept, because their opening keys are
    // needed on OK to release the references in the raw data manager.
    for (TempRawDataSlot& slot : tempRawData_)
        if (slot.configIndex > 0 && curveFit.NewConfigNumber(slot.configIndex) == 0) slot.configIndex = -1;
    // Every old number is looked up before any slot takes its new one, so that a slot's new number is never
    // mistaken for another slot's old one.
    std::vector<int> position(static_cast<size_t>(curveFit.NumConfigs) + 1, -1);
    for (int16_t i = 1; i <= curveFit.NumConfigs; ++i) {
        const int16_t old = curveFit.OrigainalConfigIndex(i);
        // If configurations 1 and 2 change places, position[1] becomes 1 and position[2] becomes
        // 0, and the slots are renumbered in the last loop. Positions are stored instead of
        // pointers because appending a slot below may move the vector's storage.
        for (size_t k = 0; old > 0 && k < tempRawData_.size(); ++k)
            if (tempRawData_[k].configIndex == old) position[static_cast<size_t>(i)] = static_cast<int>(k);
    }
    for (int16_t i = 1; i <= curveFit.NumConfigs; ++i) {
        // No former slot belongs to this configuration, so it is new and gets one at the end, with
        // "None" as its opening key.
        if (position[static_cast<size_t>(i)] < 0) {
            tempRawData_.push_back(TempRawDataSlot{});
            position[static_cast<size_t>(i)] = static_cast<int>(tempRawData_.size() - 1);
        }
        TempRawDataSlot& slot = tempRawData_[static_cast<size_t>(position[static_cast<size_t>(i)])];
        auto set = std::make_shared<CRawDataSet>();
        set->ResetNumYGroups(2);
        if (auto fitted = curveFit.ConfigRawData(i)) set->CopyMeFrom(*fitted);
        if (slot.set) {
            // The new set carries the fitted points but keeps the identity of the old one, so that
            // on OK it is still compared with the shared set it came from.
            set->TempObjIndex = slot.set->TempObjIndex;
            set->RefKey = slot.set->RefKey;
        }
        slot.set = set;
    }
    for (int16_t i = 1; i <= curveFit.NumConfigs; ++i)
        tempRawData_[static_cast<size_t>(position[static_cast<size_t>(i)])].configIndex = i;
    if (c.NumConfigs() == 1) c.CurrentConfig = 1;
    SelectCurrentConfigInLists();
    ShowCurrentConfig();
    curveFit.Unload();
    SetAddedPressureChoices();
}

// Settles one action per slot, asking the user where needed, and returns false at the first
// refusal. It has to run before CollectTempRawData, which carries out the actions; nothing is
// written to the configurations here.
bool CompressorForm::ValidateTempRawData() {
    const int16_t number = ModelJunction() ? ModelJunction()->Number() : 0;
    for (TempRawDataSlot& slot : tempRawData_) {
        // Cleared first so that an answer from an earlier attempt at OK does not carry over.
        slot.action = 0;
        if (slot.configIndex == -1) {
            slot.action = kActionDeleted;
            continue;
        }
        if (!slot.set) continue;
        COMPDATA::AskRawDataChangeOption(model_.RawData(), *slot.set, "pump curve raw data set", slot.action, number);
        if (slot.action == COMPDATA::kRawDataDeclined) return false;
    }
    return true;
}

void CompressorForm::CollectTempRawData() {
    CJctCompressor& c = compressor();
    for (TempRawDataSlot& slot : tempRawData_) {
        if (!slot.set) continue;
        CCompressorConfiguration* config = slot.configIndex > 0 ? c.CompConfig(slot.configIndex) : nullptr;
        if (slot.action >= 1) {
            COMPDATA::ApplyRawDataSetChange(model_.RawData(), *slot.set, slot.action);
            if (!config) continue;
            // RawDataFileName still holds the old key here, and the update needs it beside the new
            // one. Assigning the new key first would lose the name by which the other references
            // are found.
            if (slot.action == COMPDATA::kRawDataOverwriteForAll && model_.RawData()) {
                JctRawDataView view(*FormJctObj);
                model_.RawData()->UpdateDataForAllReferences(view, 1, config->RawDataFileName, slot.set->RefKey, 7);
            }
            config->RawDataFileName = slot.set->RefKey;
            // With changed curve data the junction no longer matches the database component it was
            // taken from, so it gives up that name.
            FormJctObj->CustomName = "None";
        } else if (slot.action == 0 && config) {
            if (slot.set->TempObjIndex >= 1) {
                auto shared = model_.RawData() ? model_.RawData()->RawDataSet(slot.set->TempObjIndex) : nullptr;
                // A shared set that nothing refers to yet is one just added, as ApplyCustomJct
                // does, and the configuration is pointed at it here. A set already in use leaves
                // the configuration's key as it is.
                if (shared && shared->NumRefObjects() == 0) config->RawDataFileName = slot.set->RefKey;
            } else if (CommonStrings::IsStringUndefined(slot.set->RefKey) && slot.set->NumDataPoints() > 0) {
                // Only points make a set worth sharing: an empty one would leave a set no one can use.
                slot.action = COMPDATA::kRawDataNewSet;
                COMPDATA::ApplyRawDataSetChange(model_.RawData(), *slot.set, slot.action);
                config->RawDataFileName = slot.set->RefKey;
            }
        }
    }
}

// Brings the raw data manager's references in line with the junction given. It needs the final
// keys in that junction's configurations, and does nothing when the junction is not a compressor
// or there is no manager.
void CompressorForm::ApplyRawDataBookkeeping(CJctCommon& model) {
    auto* mc = dynamic_cast<CJctCompressor*>(model.SpecificJunctionType());
    if (!mc || !model_.RawData()) return;
    const int16_t number = model.Number();
    for (TempRawDataSlot& slot : tempRawData_) {
        if (slot.configIndex == -1) {
            if (CommonStrings::IsStringDefined(slot.openingKey)) {
                model_.RawData()->RemoveRawDataReference(slot.openingKey, number, currentScenario());
                model_.RawData()->ChangeRawDataRefsOnDataSetChange(number, 1, slot.openingKey, "None");
            }
            continue;
        }
        CCompressorConfiguration* config = mc->CompConfig(slot.configIndex);
        if (!config) continue;
        mc->UpdateRawDataRefs(model_.RawData(), config->RawDataFileName, number);
        // The comparison ignores case, so a key that differs only in capitals does not count as a
        // change of set.
        if (!TextBasics::equalsIgnoringCase(config->RawDataFileName, slot.openingKey))
            model_.RawData()->ChangeRawDataRefsOnDataSetChange(number, 1, slot.openingKey, config->RawDataFileName);
    }
}

// Replaces the compressor's curve and type data by those of a database component. Index 0 of the
// component list is not a valid choice, and a bad index or empty entry is ignored.
void CompressorForm::ApplyCustomJct(int16_t component) {
    if (component < 1 || static_cast<size_t>(component) >= JunctionsProgramState().CustomJcts.size() || !JunctionsProgramState().CustomJcts[static_cast<size_t>(component)])
        return;
    CCustomJct& entry = *JunctionsProgramState().CustomJcts[static_cast<size_t>(component)];
    int16_t error = 0;
    entry.SetUpCustomData(error, "");
    // A component that cannot be read leaves the dialog as it was rather than without a compressor.
    if (error != 0 || !dynamic_cast<CJctCompressor*>(entry.InternalJctObj())) {
        entry.UnloadCustomData();
        return;
    }
    const bool wasLoading = Loading();
    SetLoading(true);
    // The slots have to be built before the record is parsed, while the configurations still hold
    // their old keys. Marking them -1 then lets OK release those sets.
    if (tempRawData_.empty()) BuildTempRawData();
    for (TempRawDataSlot& slot : tempRawData_) slot.configIndex = -1;
    // ShowJctData below reloads the tabs from the working junction, so optimization entries still
    // on screen are saved into it first.
    CollectOptimizationData();
    // Only the component's own fields are taken; the junction keeps its transient, optimization and other
    // data, which a component does not carry.
    CJctCompressor& c = compressor();
    const std::string record = entry.InternalJctObj()->BuildJctTypeData(true);
    int32_t position = 2;
    int16_t parseError = 0;
    c.ParseJctTypeData(model_.RawData(), record, position, 0, true, c.JctTypeVerNum, parseError, 0.0f);
    FormJctObj->CustomName = entry.CustomName;
    for (int16_t k = 1; k <= c.NumConfigs(); ++k) {
        TempRawDataSlot slot;
        slot.set = std::make_shared<CRawDataSet>();
        slot.set->ResetNumYGroups(2);
        slot.configIndex = k;
        if (entry.IsThereRawData(k)) {
            slot.openingKey = "None";
            slot.set->CopyMeFrom(*entry.RawDataSet(k));
            slot.set->RefKey = "None";
            COMPDATA::ApplyRawDataSetChange(model_.RawData(), *slot.set, COMPDATA::kRawDataNewSet);
            if (model_.RawData()) slot.set->TempObjIndex = model_.RawData()->NumRawDataSets();
        }
        tempRawData_.push_back(std::move(slot));
    }
    // The component's sets were copied in the loop above; unloading it earlier would take away the
    // data being copied.
    entry.UnloadCustomData();
    ShowJctData();
    // ShowCurveDisplay draws nothing while loading, so the flag is lifted for the two calls that
    // show the curves and then restored.
    SetLoading(false);
    ShowCurrentConfig();
    SelectCurrentConfigInLists();
    SetLoading(wasLoading);
    RefreshHighlight();
}

// Lets the user take over data from another junction by way of a scratch junction in slot 0 of the
// junction list. The chooser works on that copy, and the dialog's junction changes only if a
// choice is made.
void CompressorForm::CopyDataFromJct(int16_t otherIndex, int16_t otherNumber, bool fromParent) {
    if (otherIndex == 0 || (fromParent && !ModelJunction())) return;
    auto* chooser = Link<Junction::JctSameAsChooser>::get();
    if (!chooser) return;
    if (model_.JunctionList().Junctions.empty()) model_.JunctionList().Junctions.resize(1);
    const bool editingModel = ModelJunction() != nullptr;
    // When a model junction is edited, slot 0 gets a fresh scratch and is emptied again on both
    // ways out. Otherwise an object already in slot 0 is used and stays there.
    if (editingModel || !model_.JunctionList().Junctions[0]) {
        auto scratch = std::make_shared<CJctCommon>(model_.PipeGroups());
        scratch->InitializeJctType(CJctCompressor::kTypeCode, model_.ParameterPrefs());
        scratch->ThisIsATempObj = true;
        model_.JunctionList().Junctions[0] = scratch;
    }
    // Collects what is on screen before copying, so that fields the chooser leaves alone come back
    // with the user's latest entries.
    CollectJctData();
    CJctCommon& scratch = *model_.JunctionList().Junctions[0];
    scratch.CopyMeFrom(*FormJctObj, 5, model_.RawData());
    const bool chosen = chooser->ShowJctSameAs(model_, *this, otherIndex, otherNumber, fromParent, scratch);
    if (!chosen) {
        if (editingModel) model_.JunctionList().Junctions[0].reset();
        return;
    }
    // The copied junction's curves bring their own shared sets: the temporary copies start afresh.
    tempRawData_.clear();
    FormJctObj->CopyMeFrom(scratch, 5, model_.RawData());
    const bool wasLoading = Loading();
    SetLoading(true);
    ShowJctData();
    SetLoading(false);
    ShowCurrentConfig();
    SelectCurrentConfigInLists();
    BuildTempRawData();
    SetLoading(wasLoading);
    // Emptied only after the copy back, since scratch is a reference to the object held in this
    // slot.
    if (editingModel) model_.JunctionList().Junctions[0].reset();
    RefreshHighlight();
}
