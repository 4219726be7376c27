// The Select Graph Data window's compressor/fan curve tab and the Special buttons of its object lists.
#include "ui/graphs/GraphDataForm.h"

#include "document/DocumentRun.h"
#include "files/Model.h"
#include "solver/run/RunState.h"

#include <algorithm>
#include <cmath>

#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "model/compressors/CCompressorConfiguration.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/valves/CJctControlValve.h"
#include "platform/Events.h"
#include "platform/Prompt.h"
#include "platform/ui/HourglassPointer.h"
#include "solver/network/JunctionComponents.h"
#include "solver/results/JunctionOutputValues.h"
#include "ui/common/CancelForm.h"
#include "ui/graphs/CompressorCurve.h"
#include "ui/workspace/SelectSpecialCriteria.h"
#include "ui/workspace/dialogs/SelectSpecialForm.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"
#include "units/controls/UnitLists.h"
#include "model/junctions/JunctionsState.h"
#include "solver/network/NetworkSolveData.h"

using namespace platform::ui;

namespace {

// These codes are compared with JctType in SetupCompressorTab. Types 9, 10 and 21 each enable the
// valve state check boxes, but only 17 and 9 can become list entries.
constexpr int16_t kGraphDataFormCompressorsCompressor = 17, kControlValve = 9, kCheckValve = 10, kReliefValve = 21;
constexpr int16_t kMassFlowThroughJunction = 29;
constexpr int16_t kSpecialPipes = 2, kSpecialJunctions = 1;
// GetUnitConversionFactor takes one of these family codes first. Both units of a call must belong
// to that family, so a change from volumetric to mass flow needs two calls with a density between
// them.
constexpr int kMassFlowFamily = 5, kVolumetricFlowFamily = 4;

// The run the window's values come from: the document's, as the window holds no run of its own.
SOLVMOD::NetworkRun graphedRun() { return DocumentRun().solveParts(); }

// A result of the last solution for the junction, in the unit.
double junctionOutput(const Model& model, int16_t number, int16_t parameter, const std::string& unit) {
    std::vector<double> values;
    // The model is searched by junction number, while the solver's values are held by index, so
    // the number has to be translated first.
    const int16_t index = WORKMOD::JctIndexByNumberIn(model.JunctionList(), number);
    SOLVMOD::GetJunctionOutputValues(graphedRun(), nullptr, values, parameter, unit, index, 1, -1, 0, 0);
    // Index 0 is never read as a result. A junction that is not found, or that lies beyond the
    // returned values, counts as 0 flow instead of reading outside the vector.
    return index >= 1 && static_cast<size_t>(index) < values.size() ? values[static_cast<size_t>(index)] : 0.0;
}

// Falls back in steps: the text shown, then the first list entry, then "lbm/sec". The flow texts
// therefore have a unit to convert to even while the combo is still empty. The const_cast serves
// reading only; the combo is not changed.
std::string preferredOr(const ComboBox& combo) {
    if (!combo.text().empty()) return combo.text();
    ComboBox& any = const_cast<ComboBox&>(combo);
    return any.listCount() > 0 ? any.list(0) : std::string("lbm/sec");
}

// Fills the flow fields from the last solution and joins them into the list text. The tabs in that
// text match the tab stops set in wireCompressorTab: number, name, then flow and unit in brackets,
// such as "12", "Fan A", "(50 lbm/sec)". Number and Name must be set before the call.
void fillEntryFlow(const Model& model, GraphDataForm::CurveListEntry& e, const std::string& unit) {
    const double flow = junctionOutput(model, e.Number, kMassFlowThroughJunction, unit);
    e.FlowText = CommonNumbers::FormatNumberSignificant(flow, flow, flow, 6);
    e.FlowUnits = unit;
    e.ListText = std::to_string(e.Number) + "\t" + e.Name + "\t(" + e.FlowText + " " + e.FlowUnits + ")";
}

// Replaces the texts in place, matching rows by item data and not by position, so a list that is
// empty or shows only some of the entries is handled too. Rows without a matching entry keep their
// text, and no row is added or removed.
void refillList(ListBox& list, const std::vector<GraphDataForm::CurveListEntry>& entries) {
    for (int i = 0; i < list.listCount(); ++i) {
        const int32_t number = list.itemData(i);
        for (const auto& e : entries)
            if (e.Number == number) list.setList(i, e.ListText);
    }
}

// Gives null for a missing junction as well as for one without compressor data, so callers can
// pass the result of a lookup straight in and test once.
const CJctCompressor* compressorOf(const CJctCommon* j) {
    return j ? dynamic_cast<const CJctCompressor*>(j->JCompressor()) : nullptr;
}

// Collects the item data of the selected rows in list order. The lists of this tab carry junction
// numbers there and are filled from entries sorted by number, so the result is ascending.
std::vector<int16_t> selectedNumbers(const ListBox& list) {
    std::vector<int16_t> numbers;
    for (int i = 0; i < list.listCount(); ++i)
        if (list.selected(i)) numbers.push_back(static_cast<int16_t>(list.itemData(i)));
    return numbers;
}

// Returns nothing, which lets a checking method leave with "return refuse(...)" in a single
// statement. It only sets error and never clears it, so the caller must start from false.
void refuse(const std::string& text, bool& error) {
    platform::Beep();
    platform::MsgBox(text, platform::vbInformation, Version::Texts().AppTitle);
    error = true;
}

// The cancel window of the compressor curve.
class CompressorCurveProgress : public GRAPHICS::CurveProgress {
public:
    // Clears an earlier Cancel before the window appears, so that a new run does not end at once.
    // The window is shown modeless because Show has to return for the solving to go on. Until
    // open_ is set, the other methods leave the window alone.
    void Open(const std::string& caption, const std::string& label) override {
        window_.Load();
        window_.Cancelled = false;
        window_.setCaption(caption);
        window_.PrimeLabel = label;
        window_.SetLabel(label);
        window_.BTN_Cancel.setEnabled(true);
        window_.Show(vbModeless);
        open_ = true;
    }
    bool Cancelled() override { return open_ && window_.Cancelled; }
    void SetLabel(const std::string& label) override {
        if (open_) window_.SetLabel(label);
    }
    void DisableCancel() override {
        if (open_) window_.BTN_Cancel.setEnabled(false);
    }
    // The solving runs on the same thread as the windows, so a click on Cancel is handled only
    // while events are pumped here. Without these calls Cancelled() would not turn true during a
    // run.
    void ProcessEvents() override { platform::DoEvents(); }
    // May be called without Open or twice: the window is unloaded only while open_ is set.
    void Close() override {
        if (open_) window_.Unload();
        open_ = false;
    }

private:
    CancelForm window_;
    bool open_ = false;
};

}  // namespace

// Places the controls of tab 0, sets their captions and connects their events. It fills no list;
// SetupCompressorTab and OPT_PumpSystemType_Click do that. The handlers capture this, so they may
// run only while the form exists.
void GraphDataForm::wireCompressorTab() {
    Frame& tab = FRM_TabFolder[0];
    // The casts give the braces one common element type, Control*, which the loop over controls of
    // different classes needs.
    for (Control* c : {static_cast<Control*>(&FRM_PumpSystemType), static_cast<Control*>(&LBL_PumpHeader),
                       static_cast<Control*>(&LST_SinglePumps), static_cast<Control*>(&LST_MultiplePumps),
                       static_cast<Control*>(&BTN_SelectAllPumpSystem), static_cast<Control*>(&BTN_SelectNonePumpSystem),
                       static_cast<Control*>(&LBL_ControlValveHeader), static_cast<Control*>(&LST_ControlValves),
                       static_cast<Control*>(&BTN_SelectAll[3]), static_cast<Control*>(&BTN_None[3]),
                       static_cast<Control*>(&FRM_FlowRangePumpSystem), static_cast<Control*>(&LBL_DataPointsPumpSystem),
                       static_cast<Control*>(&CMB_DataPointsPumpSystem), static_cast<Control*>(&CMB_XUnits[0]),
                       static_cast<Control*>(&CMB_YUnits[0]), static_cast<Control*>(&LBL_XUnits[0]),
                       static_cast<Control*>(&LBL_YUnits[0]), static_cast<Control*>(&FRM_ValveStateChangesPumpSystem)})
        c->setContainer(&tab);
    FRM_PumpSystemType.setCaption("Curve Type");
    const char* const types[] = {"Single Compressor/&Fan", "&Parallel Compressor/Fan (Composite)",
                                 "Ser&ies Compressor/Fans (Composite)"};
    for (int i = 0; i <= 2; ++i) {
        OPT_PumpSystemType[i].setCaption(types[i]);
        OPT_PumpSystemType[i].setContainer(&FRM_PumpSystemType);
        OPT_PumpSystemType[i].on(Event::Click, [this, i](EventArgs&) { OPT_PumpSystemType_Click(i); });
    }
    LBL_PumpHeader.setCaption("Compre&ssor/Fans:");
    LST_MultiplePumps.setMultiSelect(vbMultiSelectSimple);
    // The single and multiple lists take turns. Single is the starting state, and
    // OPT_PumpSystemType_Click swaps their visibility.
    LST_MultiplePumps.setVisible(false);
    BTN_SelectAllPumpSystem.setCaption("&All");
    BTN_SelectNonePumpSystem.setCaption("&None");
    LBL_ControlValveHeader.setCaption("Ne&glect Pressure Drop for These Control Valves:");
    LST_ControlValves.setMultiSelect(vbMultiSelectSimple);
    BTN_SelectAll[3].setCaption("A&ll");
    BTN_None[3].setCaption("No&ne");
    FRM_FlowRangePumpSystem.setCaption("Flow Rate Range in Graph");
    OPT_FlowRangePumpSystem[0].setCaption("A&utomat&ic");
    OPT_FlowRangePumpSystem[1].setCaption("&User Specified");
    for (int i = 0; i <= 1; ++i) {
        OPT_FlowRangePumpSystem[i].setContainer(&FRM_FlowRangePumpSystem);
        OPT_FlowRangePumpSystem[i].on(Event::Click, [this, i](EventArgs&) { OPT_FlowRangePumpSystem_Click(i); });
    }
    for (Control* c : {static_cast<Control*>(&LBL_StartPumpSystem), static_cast<Control*>(&TXT_StartPumpSystemCurve),
                       static_cast<Control*>(&LBL_StartUnitsPumpSystem), static_cast<Control*>(&LBL_EndPumpSystem),
                       static_cast<Control*>(&TXT_EndPumpSystemCurve), static_cast<Control*>(&LBL_EndUnitsPumpSystem)})
        c->setContainer(&FRM_FlowRangePumpSystem);
    LBL_StartPumpSystem.setCaption("Sta&rt:");
    LBL_EndPumpSystem.setCaption("&End:");
    LBL_DataPointsPumpSystem.setCaption("Data Points Per C&urve:");
    FRM_ValveStateChangesPumpSystem.setCaption("Valve States");
    CHK_ValveStateChangesPumpSystem.setCaption("Allow &Valve State Changes");
    CHK_ValveStateChangesPumpSystem.setContainer(&FRM_ValveStateChangesPumpSystem);
    // These two lines set up containers of the system curve tab, not of the compressor tab.
    CHK_ValveStateChangesSystem.setContainer(&FRM_ValveStateChangesSystem);
    for (int i = 0; i <= 1; ++i) OPT_SearchLogicSystem[i].setContainer(&FRM_SearchLogicSystem);
    for (ListBox* list : {&LST_SinglePumps, &LST_MultiplePumps, &LST_ControlValves, &LST_JunctionsSystemCurve})
        list->setTabStops({20, 100});

    LST_SinglePumps.on(Event::Click, [this](EventArgs&) { PumpList_Click(false); });
    LST_MultiplePumps.on(Event::Click, [this](EventArgs&) { PumpList_Click(true); });
    LST_ControlValves.on(Event::Click, [this](EventArgs&) { SetSelectionState(-1); });
    BTN_SelectAllPumpSystem.on(Event::Click, [this](EventArgs&) { BTN_SelectPumpSystem_Click(true); });
    BTN_SelectNonePumpSystem.on(Event::Click, [this](EventArgs&) { BTN_SelectPumpSystem_Click(false); });
    BTN_SelectAll[3].on(Event::Click, [this](EventArgs&) { BTN_SelectControlValves_Click(true); });
    BTN_None[3].on(Event::Click, [this](EventArgs&) { BTN_SelectControlValves_Click(false); });
    CMB_XUnits[0].on(Event::Click, [this](EventArgs&) { CMB_XUnits0_Click(); });
}

// Rebuilds the tab's units, entries and control valve list from the model. The order matters:
// units come first because the entry texts are written in them, then the entries are collected and
// sorted, then their flows are filled in, and only then are rows added from ListText. The
// compressor lists get no rows here; they are refilled from CompressorEntries in
// OPT_PumpSystemType_Click.
void GraphDataForm::SetupCompressorTab(const Model& model) {
    CMB_XUnits[0].Clear();
    CMB_YUnits[0].Clear();
    Units::FillMassFlowUnitsList(model_.ModelUnits(), CMB_XUnits[0]);
    // Makes sure some unit is chosen when filling the list selected none, as the captions and flow
    // texts below take the combo's text.
    if (CMB_XUnits[0].listIndex() < 0 && CMB_XUnits[0].listCount() > 0) CMB_XUnits[0].setListIndex(0);
    Units::FillPressureDifferentialUnitsList(model_.ModelUnits(), CMB_YUnits[0]);
    if (CMB_YUnits[0].listIndex() < 0 && CMB_YUnits[0].listCount() > 0) CMB_YUnits[0].setListIndex(0);
    LBL_StartUnitsPumpSystem.setCaption(CMB_XUnits[0].text());
    LBL_EndUnitsPumpSystem.setCaption(CMB_XUnits[0].text());

    CompressorEntries.clear();
    ControlValveEntries.clear();
    bool valves = false;
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) {
        const CJctCommon* jct = model.JunctionAt(j);
        if (jct == nullptr) continue;
        const int16_t type = jct->JctType;
        // Counted before the test for closed junctions. A model whose only valve is a closed check
        // valve therefore still gets its valve state check boxes enabled, although that valve
        // appears in no list.
        valves = valves || type == kControlValve || type == kCheckValve || type == kReliefValve;
        if (!jct->JctClosedBy.empty()) continue;
        CurveListEntry e;
        e.Number = jct->Number();
        e.Name = jct->Name();
        if (type == kGraphDataFormCompressorsCompressor) CompressorEntries.push_back(e);
        // The cast is tried only for control valve junctions, so valve stays null for every other
        // type and the next test fails for them. Listed are the valves that are not of kind PDCV
        // and have no special condition.
        const auto* valve = type == kControlValve ? dynamic_cast<const CJctControlValve*>(jct->JControlValve()) : nullptr;
        if (valve && valve->ValveType != ControlValveKind::PDCV && jct->SpecialCondition() == 0)
            ControlValveEntries.push_back(e);
    }
    const auto byNumber = [](const CurveListEntry& l, const CurveListEntry& r) { return l.Number < r.Number; };
    std::sort(CompressorEntries.begin(), CompressorEntries.end(), byNumber);
    std::sort(ControlValveEntries.begin(), ControlValveEntries.end(), byNumber);
    FillCompressorFlows(model);
    FillControlValveFlows(model);

    LST_ControlValves.Clear();
    for (const CurveListEntry& e : ControlValveEntries) {
        LST_ControlValves.AddItem(e.ListText);
        LST_ControlValves.setItemData(LST_ControlValves.newIndex(), e.Number);
        // Each listed valve starts out selected, which means its pressure drop is neglected until
        // the user clears the row.
        LST_ControlValves.setSelected(LST_ControlValves.newIndex(), true);
    }
    const bool anyValve = !ControlValveEntries.empty();
    // An empty list takes the form's own background and its header is disabled, which shows that
    // there is nothing to choose.
    LST_ControlValves.setBackColor(anyValve ? 0xFFFFFF : backColor());
    LBL_ControlValveHeader.setEnabled(anyValve);
    // The point counts are added only once, so the user's choice survives when the tab is set up
    // again for a model.
    if (CMB_DataPointsPumpSystem.listCount() == 0) {
        for (int points : {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 125, 150, 175, 200})
            CMB_DataPointsPumpSystem.AddItem(std::to_string(points));
        CMB_DataPointsPumpSystem.setListIndex(0);
    }
    CHK_ValveStateChangesPumpSystem.setEnabled(valves);
    CHK_ValveStateChangesSystem.setEnabled(valves);
}

// Brings each compressor's flow text and MaxFlow into the chosen flow unit. MaxFlow is what the
// automatic flow range ends at, so this must run before OPT_FlowRangePumpSystem_Click whenever the
// unit or the results change.
void GraphDataForm::FillCompressorFlows(const Model& model) {
    const std::string u = preferredOr(CMB_XUnits[0]);
    // The curves are drawn at the speeds of the run the window's values come from.
    const SOLVMOD::NetworkRun run = graphedRun();
    for (CurveListEntry& e : CompressorEntries) {
        fillEntryFlow(model, e, u);
        // The fallback for a compressor without a configuration or a defined runout flow: 20 %
        // above the solved flow. A flow shown as 50 gives 60. It is parsed back from the text, so
        // it starts from the rounded figure.
        e.MaxFlow = 1.2 * CommonNumbers::ParseSingle(e.FlowText);
        const int16_t index = WORKMOD::JctIndexByNumberIn(model.JunctionList(), e.Number);
        const CJctCompressor* c = compressorOf(model.JunctionAt(index));
        const CCompressorConfiguration* config = c ? c->CompConfig(c->CurrentConfig) : nullptr;
        if (config == nullptr || !CommonStrings::IsStringDefined(config->RunoutFlowUnits)) continue;
        // The index is checked against the run's own junction count, as the run and the model
        // passed in are separate objects. Outside that range the speed ratio is 1, which leaves
        // the runout flow unscaled.
        const double speed =
            index >= 1 && index <= run.net.NumJcts() ? SOLVMOD::GetCompressorSpeedRatio(run, index) : 1.0;
        // The runout flow replaces the fallback, scaled in proportion to speed: 100 at a ratio of
        // 0.9 gives 90.
        double flow = config->RunoutFlow * speed;
        // With equal units the scaled figure is used as it is; otherwise the runout type decides
        // whether a density is needed.
        if (!TextBasics::equalsIgnoringCase(config->RunoutFlowUnits, u)) {
            if (config->RunoutFlowType == 0) {
                // A volumetric runout at the outlet density of the last solution.
                const CJctCommon* j = model.JunctionAt(index);
                const int16_t pipe = j ? j->PipeIndex(1) : int16_t{0};
                const auto& pipes = model.PipeList().Pipes;
                const double rho = pipe >= 1 && static_cast<size_t>(pipe) < pipes.size()
                                       ? pipes[static_cast<size_t>(pipe)].OutputRhoStatic(2)
                                       : 0.0;
                // Goes through ft3/sec and lbm/sec, so the density has to be in lbm/ft3. For
                // example, 200 ft3/sec at 0.075 lbm/ft3 is 15 lbm/sec, which is then converted to
                // the chosen unit. If no pipe is found, the density and so the result are 0.
                flow = flow * Units::GetUnitConversionFactor(kVolumetricFlowFamily, config->RunoutFlowUnits, "ft3/sec") * rho *
                       Units::GetUnitConversionFactor(kMassFlowFamily, "lbm/sec", u);
            } else {
                flow *= Units::GetUnitConversionFactor(kMassFlowFamily, config->RunoutFlowUnits, u);
            }
        }
        e.MaxFlow = flow;
    }
    // Both lists are refreshed, whichever is visible. A list that has no rows yet is simply left
    // empty.
    refillList(LST_SinglePumps, CompressorEntries);
    refillList(LST_MultiplePumps, CompressorEntries);
}

void GraphDataForm::FillControlValveFlows(const Model& model) {
    const std::string u = preferredOr(CMB_XUnits[1]);
    for (CurveListEntry& e : ControlValveEntries) fillEntryFlow(model, e, u);
    refillList(LST_ControlValves, ControlValveEntries);
}

// Reads the type from the option buttons. Single is the answer when neither composite button is
// set, which also covers the state before any button has been chosen. The const_cast is for
// reading only.
int16_t GraphDataForm::pumpCurveType() const {
    auto& self = const_cast<GraphDataForm&>(*this);
    for (int i : {1, 2})
        if (self.OPT_PumpSystemType[i].value()) return static_cast<int16_t>(i);
    return GRAPHICS::kSingleCompressor;
}

// The single list has one current row, while the multiple list has a selection flag per row, so
// each is read in its own way. An empty result means that nothing is chosen, and callers test for
// it.
std::vector<int16_t> GraphDataForm::selectedCompressorNumbers() const {
    if (pumpCurveType() != GRAPHICS::kSingleCompressor) return selectedNumbers(LST_MultiplePumps);
    const int at = LST_SinglePumps.listIndex();
    if (at < 0) return {};
    return {static_cast<int16_t>(LST_SinglePumps.itemData(at))};
}

int16_t GraphDataForm::IsCompressorCurvePlotted() const {
    std::vector<int16_t> types;
    for (int16_t number : selectedCompressorNumbers()) {
        const CJctCompressor* c = compressorOf(model_.JunctionAt(WORKMOD::JctIndexByNumberIn(model_.JunctionList(), number)));
        // A number that no longer leads to a compressor still adds a type, 0, so that the vector
        // keeps one element per chosen compressor.
        types.push_back(c ? c->CompressorType() : int16_t{0});
    }
    return GRAPHICS::CompressorCurvesPlotted(pumpCurveType(), types) ? -1 : 0;
}

// Shows the list that fits the type and refills it from CompressorEntries. Clearing drops the
// earlier choice, even between the parallel and series types, which share the multiple list.
// Anything that restores a selection must therefore set the type first.
void GraphDataForm::OPT_PumpSystemType_Click(int index) {
    const bool multiple = index != 0;
    LST_MultiplePumps.setVisible(multiple);
    BTN_SelectAllPumpSystem.setEnabled(multiple);
    BTN_SelectNonePumpSystem.setEnabled(multiple);
    LST_SinglePumps.setVisible(!multiple);
    ListBox& list = multiple ? LST_MultiplePumps : LST_SinglePumps;
    list.Clear();
    for (const CurveListEntry& e : CompressorEntries) {
        list.AddItem(e.ListText);
        list.setItemData(list.newIndex(), e.Number);
    }
    list.setListIndex(-1);
    SetSelectionState(-1);
}

// Keeps the flow range in step with the choice. When neither range option is set, automatic is
// chosen; when automatic is already set, its handler is called directly to work out the new end. A
// user-specified range is left alone.
void GraphDataForm::PumpList_Click(bool) {
    if (!OPT_FlowRangePumpSystem[0].value() && !OPT_FlowRangePumpSystem[1].value())
        OPT_FlowRangePumpSystem[0].setValue(true);
    else if (OPT_FlowRangePumpSystem[0].value())
        OPT_FlowRangePumpSystem_Click(0);
    SetSelectionState(-1);
}

void GraphDataForm::BTN_SelectPumpSystem_Click(bool all) {
    int count = 0;
    std::vector<bool> before;
    // The selection is saved first and compared afterwards, so pressing All when all rows are
    // already selected does not report a change.
    CommonControls::SaveListSelection(LST_MultiplePumps, count, before);
    for (int i = 0; i < LST_MultiplePumps.listCount(); ++i) LST_MultiplePumps.setSelected(i, all);
    if (CommonControls::IsListSelectionChanged(LST_MultiplePumps, count, before)) SetSelectionState(-1);
    if (OPT_FlowRangePumpSystem[0].value()) OPT_FlowRangePumpSystem_Click(0);
}

void GraphDataForm::BTN_SelectControlValves_Click(bool all) {
    int count = 0;
    std::vector<bool> before;
    CommonControls::SaveListSelection(LST_ControlValves, count, before);
    for (int i = 0; i < LST_ControlValves.listCount(); ++i) LST_ControlValves.setSelected(i, all);
    if (CommonControls::IsListSelectionChanged(LST_ControlValves, count, before)) SetSelectionState(-1);
}

// For a user range it only opens the boxes and moves the focus to the start, keeping their texts.
// For an automatic range it locks them and writes the range itself: start 0, end from the MaxFlow
// of the chosen compressors.
void GraphDataForm::OPT_FlowRangePumpSystem_Click(int index) {
    const bool user = index == 1;
    TXT_StartPumpSystemCurve.setEnabled(user);
    TXT_EndPumpSystemCurve.setEnabled(user);
    if (user) {
        TXT_StartPumpSystemCurve.SetFocus();
        return;
    }
    TXT_StartPumpSystemCurve.setText("0");
    const int16_t type = pumpCurveType();
    const std::vector<int16_t> chosen = selectedCompressorNumbers();
    if (chosen.empty()) {
        // With nothing chosen, the single type keeps the end already shown, while a composite type
        // shows 0.
        if (type == GRAPHICS::kSingleCompressor) return;
        TXT_EndPumpSystemCurve.setText("0");
        return;
    }
    auto maxFlow = [&](int16_t number) {
        for (const CurveListEntry& e : CompressorEntries)
            if (e.Number == number) return e.MaxFlow;
        return 0.0;
    };
    // Single and series curves end at the MaxFlow of the first chosen compressor, the one with the
    // lowest number. Parallel compressors share the flow, so their values are added: with 60 and
    // 80, a series range ends at 60 and a parallel one at 140.
    double end = maxFlow(chosen.front());
    if (type == GRAPHICS::kParallelCompressors) {
        end = 0;
        for (int16_t number : chosen) end += maxFlow(number);
    }
    TXT_EndPumpSystemCurve.setText(CommonNumbers::FormatNumberSignificant(end, end, end, 3));
}

// The entries are refilled before the range is worked out, because the automatic end is taken from
// MaxFlow, which must already be in the new unit. User-specified limits keep their numbers and are
// from then on read in the new unit.
void GraphDataForm::CMB_XUnits0_Click() {
    FillCompressorFlows(model_);
    FillControlValveFlows(model_);
    if (OPT_FlowRangePumpSystem[0].value()) OPT_FlowRangePumpSystem_Click(0);
    LBL_StartUnitsPumpSystem.setCaption(CMB_XUnits[0].text());
    LBL_EndUnitsPumpSystem.setCaption(CMB_XUnits[0].text());
}

// Checks the input, solves the curves and writes them to the graph, in that order. Each refusal
// happens before the window is hidden and before the graph is touched, so the user can correct the
// entry in place. On success the window stays hidden; after a failed run it is shown again. error
// tells the caller which of the two happened.
void GraphDataForm::CheckCompressorCurveInput(bool& error) {
    error = false;
    const int16_t type = pumpCurveType();
    const std::vector<int16_t> chosen = selectedCompressorNumbers();
    const std::string points = TextBasics::trimmed(CMB_DataPointsPumpSystem.text());
    const std::string start = TextBasics::trimmed(TXT_StartPumpSystemCurve.text());
    const std::string end = TextBasics::trimmed(TXT_EndPumpSystemCurve.text());
    if (chosen.empty())
        return refuse(type == GRAPHICS::kSingleCompressor ? "No compressor/fan selected. Cannot create graph."
                                                          : "No compressor/fans selected. Cannot create graph.",
                      error);
    const int32_t dataPoints = CommonNumbers::ParseLong(points);
    // A curve needs at least two points to span its range.
    if (points.empty() || dataPoints < 2) return refuse("Please specify number of data points.", error);
    if (start.empty()) return refuse("Please specify starting flow rate.", error);
    if (end.empty()) return refuse("Please specify ending flow rate.", error);
    const double s0 = CommonNumbers::ParseSingle(start), s1 = CommonNumbers::ParseSingle(end);
    // Written as a negation so that equal flows are refused too, as is a value that cannot be
    // compared. A range from 0 to 0 is stopped here.
    if (!(s0 < s1)) return refuse("The starting flow must be less than the ending flow.", error);
    // The solver is reached through a link that may be unset, so it is tested before a request is
    // built.
    GRAPHICS::CompressorCurveModel* model = Link<GRAPHICS::CompressorCurveModel>::get();
    if (model == nullptr) return refuse("The compressor/fan curve cannot be generated: no solver is available.", error);

    GRAPHICS::CompressorCurveRequest request;
    request.CurveType = type;
    request.Compressors = chosen;
    // The request carries every listed control valve, and separately the selected ones whose
    // pressure drop is to be neglected. The second set is part of the first.
    for (const CurveListEntry& e : ControlValveEntries) request.ControlValves.push_back(e.Number);
    request.NeglectedValves = selectedNumbers(LST_ControlValves);
    request.StartFlow = s0;
    request.EndFlow = s1;
    request.DataPoints = dataPoints;
    request.AllowValveStateChanges = CHK_ValveStateChangesPumpSystem.value() == vbChecked;
    request.FlowUnit = preferredOr(CMB_XUnits[0]);
    request.PressureUnit = preferredOr(CMB_YUnits[0]);
    // The two factors point in opposite directions: MassFactor leads from the chosen flow unit to
    // lbm/sec, PsiFactor from psid to the chosen pressure unit.
    request.MassFactor = Units::GetMassFlowFactorToLbmPerSec(request.FlowUnit);
    request.PsiFactor = Units::ConvertPressure(1.0f, "psid", request.PressureUnit);

    Hide();
    CompressorCurveProgress progress;
    // Events are handled while the curve is being solved, so the graph window can be used in the
    // meantime. The flag tells it that a solve is under way and must be cleared right after the
    // call.
    if (GraphWindow != nullptr) GraphWindow->RunningSolverForSystemCurve = true;
    const GRAPHICS::CompressorCurvePoints curve = GRAPHICS::GenerateCompressorCurvePoints(request, *model, progress);
    if (GraphWindow != nullptr) GraphWindow->RunningSolverForSystemCurve = false;
    // Only the boxes change here; the request took its own copies of the start and end flow.
    if (OPT_FlowRangePumpSystem[0].value()) OPT_FlowRangePumpSystem_Click(0);
    if (curve.Error) {
        // The selection stays for another try; the graph keeps what it showed.
        error = true;
        Show(vbModeless);
        return;
    }
    // The pointers refer to members of curve, which lives until the method ends, so the points are
    // not copied. The compressor curve comes first if it is plotted; otherwise the system curve
    // becomes set 1.
    std::vector<const GRAPHICS::CurveSeries*> series;
    if (curve.CurvePlotted) series.push_back(&curve.Curve);
    series.push_back(&curve.System);
    // The numbers of sets and points are given before any data is written. The point count comes
    // from the system curve, so the compressor curve is expected to have just as many points.
    graph_.NumSets(static_cast<int>(series.size()));
    graph_.NumPoints(static_cast<int32_t>(curve.System.X.size()));
    for (size_t s = 0; s < series.size(); ++s) {
        // The graph counts sets and points from 1 and the vectors from 0. ThisSet and ThisPoint
        // choose where the following values go, so they must come before XPosData and GraphData.
        graph_.ThisSet(static_cast<int>(s) + 1);
        for (size_t k = 0; k < series[s]->X.size(); ++k) {
            graph_.ThisPoint(static_cast<int32_t>(k) + 1);
            graph_.XPosData(series[s]->X[k]);
            graph_.GraphData(series[s]->Y[k]);
        }
    }
    GraphLabelChoices c = choices();
    // Keeps the pending flags from before the legends and titles are built. They are put back
    // afterwards, so whatever the two builds do to them has no effect on later use.
    const GraphLabelState pending = Labels;
    GraphLabels::BuildGraphLegends(Labels, c, graph_, error);
    GraphLabels::BuildGraphTitles(Labels, c);
    Labels.TitlePending = pending.TitlePending;
    Labels.XTitlePending = pending.XTitlePending;
    Labels.YTitlePending = pending.YTitlePending;
    Labels.LegendPending = pending.LegendPending;
}

// Hands the current selection to the Select Special window and replaces it with the one returned.
// On Cancel the list is left as it was. The item data serves as the key both ways, so the list
// must store the same kind of value as SelectSpecialIndexes works with.
bool GraphDataForm::SelectListBySpecial(ListBox& list, bool pipes) {
    std::vector<int32_t> indexes;
    for (int i = 0; i < list.listCount(); ++i)
        if (list.selected(i)) indexes.push_back(list.itemData(i));
    // Its output-property criteria compare the results of the run the window's values come from.
    SelectSpecial::RunResults graphed(graphedRun());
    if (!WORKMOD::SelectSpecialIndexes(model_, graphed, pipes ? kSpecialPipes : kSpecialJunctions, indexes, this))
        return false;
    // Hidden while the rows change, so that a long list is not redrawn for each one; it must be
    // shown again before returning.
    list.setVisible(false);
    for (int i = 0; i < list.listCount(); ++i)
        list.setSelected(i, std::find(indexes.begin(), indexes.end(), list.itemData(i)) != indexes.end());
    list.setListIndex(-1);
    list.setVisible(true);
    return true;
}

// Copies the current curve tab into FormGraphSet; other graph types are left to their own storing
// code. The start, end, point count and valve state fields are shared by both curve types, so
// CurrentGraphType decides which tab's controls they are read from.
void GraphDataForm::storeCurveSelection() {
    if (CurrentGraphType != 0 && CurrentGraphType != 1) return;
    const bool compressors = CurrentGraphType == 0;
    if (compressors) {
        FormGraphSet.PumpCurveType = pumpCurveType();
        const std::vector<int16_t> chosen = selectedCompressorNumbers();
        FormGraphSet.NumSelectedPumps(0);
        // The count is set before the entries are written, and the entries are numbered from 1.
        FormGraphSet.NumSelectedPumps(static_cast<int16_t>(chosen.size()));
        for (size_t i = 0; i < chosen.size(); ++i) FormGraphSet.SelectedPumps(static_cast<int16_t>(i + 1), chosen[i]);
        const std::vector<int16_t> valves = selectedNumbers(LST_ControlValves);
        FormGraphSet.NumSelectedControlValves(0);
        FormGraphSet.NumSelectedControlValves(static_cast<int16_t>(valves.size()));
        for (size_t i = 0; i < valves.size(); ++i)
            FormGraphSet.SelectedControlValves(static_cast<int16_t>(i + 1), valves[i]);
        FormGraphSet.FlowRangePumpSystem = OPT_FlowRangePumpSystem[1].value() ? 1 : 0;
    } else {
        const int at = LST_JunctionsSystemCurve.listIndex();
        // Junction 0 stands for no selection.
        FormGraphSet.JunctionsSystemCurve = at >= 0 ? static_cast<int16_t>(LST_JunctionsSystemCurve.itemData(at)) : int16_t{0};
        FormGraphSet.SearchLogicSystem = OPT_SearchLogicSystem[1].value() ? 1 : 0;
    }
    TextBox& start = compressors ? TXT_StartPumpSystemCurve : TXT_StartSystemCurve;
    TextBox& end = compressors ? TXT_EndPumpSystemCurve : TXT_EndSystemCurve;
    ComboBox& points = compressors ? CMB_DataPointsPumpSystem : CMB_DataPointsSystem;
    FormGraphSet.StartCurve = TextBasics::trimmed(start.text());
    FormGraphSet.EndCurve = TextBasics::trimmed(end.text());
    FormGraphSet.DataPoints = static_cast<int16_t>(CommonNumbers::ParseLong(points.text()));
    FormGraphSet.ValveStateChangesAllowed =
        (compressors ? CHK_ValveStateChangesPumpSystem : CHK_ValveStateChangesSystem).value() == vbChecked;
}

// The reverse of storeCurveSelection, in a fixed order: type, then compressors and valves, then
// the range option, and the flow texts last. Stored numbers that are no longer in a list are
// skipped, so a set saved before junctions were removed can still be applied.
void GraphDataForm::applyCurveSelection() {
    if (CurrentGraphType != 0 && CurrentGraphType != 1) return;
    const bool compressors = CurrentGraphType == 0;
    if (compressors) {
        // The stored type becomes an index into the three option buttons, so a value outside 0 to
        // 2 is taken as 0, the single type.
        const int16_t type = FormGraphSet.PumpCurveType >= 0 && FormGraphSet.PumpCurveType <= 2 ? FormGraphSet.PumpCurveType
                                                                                                : int16_t{0};
        OPT_PumpSystemType[type].setValue(true);
        if (type == GRAPHICS::kSingleCompressor) {
            LST_SinglePumps.setListIndex(-1);
            // A single curve is restored only from exactly one stored compressor; with any other
            // count nothing stays chosen.
            if (FormGraphSet.NumSelectedPumps() == 1) {
                const int at = CommonControls::FindListIndexByData(LST_SinglePumps, FormGraphSet.SelectedPumps(1));
                if (at >= 0) LST_SinglePumps.setListIndex(at);
            }
        } else {
            for (int i = 0; i < LST_MultiplePumps.listCount(); ++i) LST_MultiplePumps.setSelected(i, false);
            for (int16_t k = 1; k <= FormGraphSet.NumSelectedPumps(); ++k) {
                const int at = CommonControls::FindListIndexByData(LST_MultiplePumps, FormGraphSet.SelectedPumps(k));
                if (at >= 0) LST_MultiplePumps.setSelected(at, true);
            }
        }
        for (int i = 0; i < LST_ControlValves.listCount(); ++i) LST_ControlValves.setSelected(i, false);
        for (int16_t k = 1; k <= FormGraphSet.NumSelectedControlValves(); ++k) {
            const int at = CommonControls::FindListIndexByData(LST_ControlValves, FormGraphSet.SelectedControlValves(k));
            if (at >= 0) LST_ControlValves.setSelected(at, true);
        }
        OPT_FlowRangePumpSystem[FormGraphSet.FlowRangePumpSystem == 1 ? 1 : 0].setValue(true);
    } else {
        const int at = CommonControls::FindListIndexByData(LST_JunctionsSystemCurve, FormGraphSet.JunctionsSystemCurve);
        if (at >= 0) LST_JunctionsSystemCurve.setListIndex(at);
        OPT_SearchLogicSystem[FormGraphSet.SearchLogicSystem == 1 ? 1 : 0].setValue(true);
    }
    (compressors ? TXT_StartPumpSystemCurve : TXT_StartSystemCurve).setText(FormGraphSet.StartCurve);
    (compressors ? TXT_EndPumpSystemCurve : TXT_EndSystemCurve).setText(FormGraphSet.EndCurve);
    ComboBox& points = compressors ? CMB_DataPointsPumpSystem : CMB_DataPointsSystem;
    const int at = points.indexOf(std::to_string(FormGraphSet.DataPoints));
    // A stored point count that the list does not offer leaves the present choice unchanged.
    if (at >= 0) points.setListIndex(at);
    CheckBox& allow = compressors ? CHK_ValveStateChangesPumpSystem : CHK_ValveStateChangesSystem;
    // SetupCompressorTab disables the box for a model without valves. If the set allows state
    // changes, the box is enabled again, so that the tick it gets can also be cleared.
    if (FormGraphSet.ValveStateChangesAllowed && !allow.enabled()) allow.setEnabled(true);
    allow.setValue(FormGraphSet.ValveStateChangesAllowed ? vbChecked : vbUnchecked);
}
