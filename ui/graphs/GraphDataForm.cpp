// The Select Graph Data window.
#include "ui/graphs/GraphDataForm.h"

#include "document/DocumentRun.h"
#include "solver/run/RunState.h"

#include "files/settings/SettingsState.h"
#include "foundation/ModelDocument.h"
#include "ui/common/CommonState.h"
#include "ui/graphs/GraphsState.h"
#include "ui/output/OutputForm.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>

#include "files/ModelFile.h"
#include "files/OutputControl.h"
#include "files/OutputParameters.h"
#include "files/settings/OptionSections.h"
#include "fluids/dialogs/NameForm.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "model/junctions/JctRunSettings.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipeLabelLinks.h"
#include "workspace/CGroup.h"
#include "platform/Prompt.h"
#include "platform/graph/GraphControl.h"
#include "platform/ui/HourglassPointer.h"
#include "solver/results/CTransientOutput.h"
#include "solver/results/JunctionOutputValues.h"
#include "solver/results/PipeOutputValues.h"
#include "ui/common/GRAPHICS.h"
#include "ui/graphs/cGraphTransient.h"
#include "ui/output/OutputColumns.h"
#include "ui/output/OutputForm.h"
#include "units/controls/UnitLists.h"
#include "units/UnitsPressureTemperature.h"
#include "foundation/NumberText.h"
#include "platform/Events.h"
#include "ui/common/CancelForm.h"
#include "ui/graphs/SystemCurve.h"
#include "workspace/WorkspaceState.h"
#include "model/junctions/JunctionsState.h"
#include "solver/results/ResultsState.h"
#include "files/FilesState.h"
#include "solver/network/NetworkSolveData.h"

using namespace platform::ui;

namespace {

// Codes compared with JctType. The first four are the boundary junctions that can have a system
// curve; the last decides whether the compressor tab is offered.
constexpr int16_t kTank = 2, kAssignedFlow = 3, kAssignedPressure = 4, kSprayDischarge = 16, kCompressor = 17;
// The list selection modes that take the objects selected on the workspace.
constexpr int kWorkspacePipes = 2, kWorkspaceJunctions = 3;

// The pipe array is used from index 1, and both the stated count and the real size bound the
// search. The result points into the model's own list, so it must not be kept across a change to
// that list. Returns null for an unknown number.
const CPipe* pipeByNumber(const Model& model, int16_t number) {
    const PipeListModuleState& list = model.PipeList();
    for (int16_t i = 1; i <= list.NumPipes && static_cast<size_t>(i) < list.Pipes.size(); ++i)
        if (list.Pipes[static_cast<size_t>(i)].Number() == number) return &list.Pipes[static_cast<size_t>(i)];
    return nullptr;
}
// Gives 0 for a number that leads to no junction, which matches none of the type codes compared
// here.
int16_t jctTypeOf(const Model& model, int16_t number) {
    const CJctCommon* j = model.JunctionAt(WORKMOD::JctIndexByNumberIn(model.JunctionList(), number));
    return j ? j->JctType : 0;
}

// The numbers 3, 7 and 12 become "3, 7, 12"; an empty list gives an empty text.
std::string joined(const std::vector<int16_t>& numbers) {
    std::string text;
    for (size_t i = 0; i < numbers.size(); ++i) text += (i ? ", " : "") + std::to_string(numbers[i]);
    return text;
}

void inform(const std::string& text) { platform::MsgBox(text, platform::vbInformation, Version::Texts().AppTitle); }
void warn(const std::string& text) {
    platform::Beep();
    platform::MsgBox(text, platform::vbExclamation, Version::Texts().AppTitle);
}

// The position is the option index that the rest of the window tests for, so the empty entry at 3
// has to stay: it keeps the animation at 4 and the steady-state choice at 5.
const char* const kProfileOptionCaptions[] = {"&Maximim and Minimum", "Ma&ximum", "Minim&um", "", "A&nimate",
                                              "Stea&dy-State Solver (Invisible)"};

}  // namespace

namespace GRAPHICS {

// Puts the selected pipes into flow order. It first looks for branches and loose ends, then picks
// the end where the flow enters, and from there walks from junction to junction. The result holds
// n pipes and n + 1 junctions; on a refusal Message is filled and both lists stay empty, so
// callers test Message first.
OrderedFlowPath CheckFlowPathContinuity(const Model& model, const std::vector<int16_t>& P) {
    // A pipe's end junctions and flow by its number, 0 for a number the model does not have.
    const auto up = [&model](int16_t pipe) {
        const CPipe* p = pipeByNumber(model, pipe);
        return p ? p->UpstreamJctLabel : int16_t{0};
    };
    const auto down = [&model](int16_t pipe) {
        const CPipe* p = pipeByNumber(model, pipe);
        return p ? p->DownstreamJctLabel : int16_t{0};
    };
    const auto flowOf = [&model](int16_t pipe) {
        const CPipe* p = pipeByNumber(model, pipe);
        return p ? p->OutputFlowPipe : 0.0;
    };
    OrderedFlowPath result;
    const size_t n = P.size();
    if (n == 0) {
        result.Message = "No pipes in path.";
        return result;
    }
    struct EndPoint { int16_t jct, pipe; };
    std::vector<EndPoint> ends;
    // Looks at both ends of each pipe and collects the other selected pipes at the same junction.
    // Two or more others mean a branch, which is refused at once; none means that the path ends
    // there. For pipe 1 from 10 to 11 and pipe 2 from 11 to 12, junctions 10 and 12 become the
    // ends.
    for (size_t i = 0; i < n; ++i) {
        for (int16_t a : {up(P[i]), down(P[i])}) {
            std::vector<int16_t> collected;
            for (size_t k = 0; k < n; ++k)
                if (k != i && up(P[k]) == a) collected.push_back(P[k]);
            for (size_t k = 0; k < n; ++k)
                if (k != i && down(P[k]) == a) collected.push_back(P[k]);
            if (collected.size() > 1) {
                result.Message = "The selected pipes do not form a continuous path. Pipes " + std::to_string(P[i]) +
                                 ", " + joined(collected) + " all have " + std::to_string(a) +
                                 " as a connecting junction." +
                                 " To be continuous, at most 2 pipes should be connected to a junction.";
                return result;
            }
            if (collected.empty()) ends.push_back({a, P[i]});
        }
    }
    int16_t E1 = 0, E2 = 0, A = 0, B = 0;
    // Separate pieces show up here: two chains that do not touch have four loose ends.
    if (ends.size() >= 3) {
        std::vector<int16_t> pipes;
        for (const EndPoint& e : ends) pipes.push_back(e.pipe);
        result.Message = "The selected pipes do not form a continuous path. Pipes " + joined(pipes) +
                         " all are connected to junctions that end a path." +
                         " To be continuous, only 2 pipes should be connected" + " junctions that end paths.";
        return result;
    }
    if (ends.size() == 1) {
        result.Message = "The selected pipes do not form a continuous path. Only pipe " + std::to_string(ends[0].pipe) +
                         " connected to " + std::to_string(ends[0].jct) + " is an end point to the path." +
                         " To be continuous, 2 pipes should be connected" + " to end point junctions.";
        return result;
    }
    if (ends.empty()) {
        // A closed loop starts and ends at a tank, else at an assigned pressure, else at the first pipe's inlet.
        int16_t S = 0;
        // The outer loop runs over the types, so a tank on the last pipe is preferred to an
        // assigned pressure on the first.
        for (int16_t wanted : {kTank, kAssignedPressure}) {
            for (size_t i = 0; i < n && S == 0; ++i) {
                if (jctTypeOf(model, up(P[i])) == wanted) S = up(P[i]);
                else if (jctTypeOf(model, down(P[i])) == wanted) S = down(P[i]);
            }
            if (S != 0) break;
        }
        if (S == 0) S = up(P[0]);
        E1 = E2 = S;
        // A becomes the pipe through which the flow leaves the start junction and B the one that
        // brings it back. For pipes 1 to 2 and 2 to 1 with positive flow and start junction 1, A
        // is the first pipe and B the second; with both flows negative they change places.
        for (size_t i = 0; i < n && (A == 0 || B == 0); ++i) {
            const bool leaves = flowOf(P[i]) >= 0;
            if (up(P[i]) == S) (leaves ? A : B) = P[i];
            else if (down(P[i]) == S) (leaves ? B : A) = P[i];
        }
    } else {
        E1 = ends[0].jct; A = ends[0].pipe;
        E2 = ends[1].jct; B = ends[1].pipe;
    }
    // A positive flow runs from the upstream to the downstream junction, a negative one the other
    // way; the tests below depend on that sign.
    double a = flowOf(A), b = flowOf(B);
    const std::string tail = std::to_string(A) + " and " + std::to_string(B) + ")." +
                             " The proper flow direction cannot be resolved so the" + " graph cannot be created.";
    // Flow entering, or leaving, the chain at both ends has no direction along it, whatever the sign of either.
    const bool inwardAtFirst = (up(A) == E1 && a > 0) || (down(A) == E1 && a < 0);
    const bool inwardAtSecond = (up(B) == E2 && b > 0) || (down(B) == E2 && b < 0);
    const bool outwardAtFirst = (down(A) == E1 && a > 0) || (up(A) == E1 && a < 0);
    const bool outwardAtSecond = (down(B) == E2 && b > 0) || (up(B) == E2 && b < 0);
    if (inwardAtFirst && inwardAtSecond) {
        result.Message = "The selected pipes form a continuous path, but the flow apparently is inward at both ends (Pipes " + tail;
        return result;
    }
    if (outwardAtFirst && outwardAtSecond) {
        result.Message = "The selected pipes form a continuous path, but the flow apparently is outward at both ends (Pipes " + tail;
        return result;
    }
    if (!((up(A) == E1 && a >= 0) || (down(A) == E1 && a < 0) || (up(B) == E2 && b >= 0) || (down(B) == E2 && b < 0)))
        a = b = 0;
    // Both lists are used from index 1: J[k] is the junction where O[k] begins and J[n + 1] is the
    // end of the path. A 0 left in either means that the place was not filled.
    std::vector<int16_t> O(n + 1, 0), J(n + 2, 0);
    int16_t next = 0;
    // The walk starts where the flow enters, and next is the far junction of that first pipe. Take
    // pipe 7 from 3 to 4 and pipe 5 from 1 to 3, both with positive flow: E1 is 4 and E2 is 1,
    // only the third test holds, and the walk starts with pipe 5 at junction 1 with next at 3.
    if (up(A) == E1 && a >= 0) { O[1] = A; J[1] = E1; O[n] = B; J[n + 1] = E2; next = down(A); }
    else if (down(A) == E1 && a <= 0) { O[1] = A; J[1] = E1; O[n] = B; J[n + 1] = E2; next = up(A); }
    else if (up(B) == E2 && b >= 0) { O[1] = B; J[1] = E2; O[n] = A; J[n + 1] = E1; next = down(B); }
    else if (down(B) == E2 && b <= 0) { O[1] = B; J[1] = E2; O[n] = A; J[n + 1] = E1; next = up(B); }
    for (size_t k = 2; k <= n; ++k) {
        const int16_t x = next;
        // Cleared first, because O[n] was already set above; if no pipe continues the path here,
        // the 0 has to show.
        O[k] = 0;
        for (int16_t p : P) {
            // The pipe just walked also touches x, so without this test the walk would turn back.
            // In the example above, pipe 7 is found at junction 3, which gives pipes 5, 7 and
            // junctions 1, 3, 4.
            if (p == O[k - 1] || x == 0) continue;
            if (up(p) == x || down(p) == x) {
                O[k] = p;
                J[k] = x;
                next = up(p) == x ? down(p) : up(p);
                break;
            }
        }
    }
    bool broken = false;
    // Catches what the count of loose ends cannot: a chain beside a closed loop has just two ends,
    // but the walk along the chain runs out of pipes before all n places are filled.
    for (size_t k = 1; k <= n; ++k) broken = broken || O[k] == 0 || std::count(O.begin() + 1, O.end(), O[k]) > 1;
    for (size_t k = 1; k <= n + 1; ++k) broken = broken || J[k] == 0;
    if (broken) {
        result.Message = "The selected pipes and junctions do not form a single continuous path.";
        return result;
    }
    result.Pipes.assign(O.begin() + 1, O.end());
    result.Jcts.assign(J.begin() + 1, J.end());
    return result;
}

// Thins the data so that one plot keeps to about 32000 points and all plots together to about
// 128000. For 96000 points and 8 plots the first rule gives 4; 768000 / 4 is still above the
// total, so the second gives 768000 / 128000 + 1 = 7. The 64-bit values keep the product from
// overflowing, and the result is at least 1.
int32_t ProfileSkipFactor(int32_t points, int32_t plots) {
    const int64_t P = points, N = plots;
    int64_t s = P <= 32000 ? 1 : P / 32000 + 1;
    if (P * N / s > 128000) s = P * N / 128000 + 1;
    return static_cast<int32_t>(std::max<int64_t>(s, 1));
}

}  // namespace GRAPHICS

// Indexed by CurrentGraphType, so the order must follow the tabs.
const char* const GraphDataForm::kInfoTexts[4] = {
    "Compressor/Fan curves are plotted against System Resistance curves for single compressor/fan or groups of "
    "compressor/fans. To Create the system curve, the compressor/fan flow rate is varied over the specified range "
    "by treating it as an assigned flow compressor/fan. The same limitations therefore exist as if the user "
    "modeled the compressor/fan as an assigned flow. Specifically , there must be sufficient reference pressures. "
    "See Help for more information.",
    "System curves for a single junction connected to a single pipe. To create the system curve, the selected "
    "junction flow rate is varied over the specified range. See Help for more information.",
    "The flow path is specified by selecting the pipes that comprise the path. The path must be continuous. "
    "Multiple parameters can be plotted together if parameters are of same type (e.g., all pressures). Results "
    "are plotted against flow length.",
    "Choose the specific pipes or junctions of interest then select which parameters to graph. Multiple "
    "parameters can be plotted together if parameters are of same type (e.g., all pressures). Results are "
    "plotted against pipe or junction number."};

// Sets captions, containers and event handlers only; the lists that depend on the model are filled
// in Form_Load. Tab numbers 0 to 3 serve as graph types as well, and as the index of the frames
// and unit boxes, so a tab cannot be moved without changing all of these.
GraphDataForm::GraphDataForm(Model model, platform::graph::GraphControl& graph)
    : Form("GraphDataForm", "Select Graph Data"), model_(model), graph_(graph) {
    TAB_Specs.setTabCaption(0, "  Com&pressor/Fan Curve vs. System Curve  ");
    TAB_Specs.setTabCaption(1, "  &System Curve  ");
    TAB_Specs.setTabCaption(2, "  Pro&file Along a Flow Path  ");
    TAB_Specs.setTabCaption(3, "  Selected S&olutions  ");
    for (int t = 0; t <= 3; ++t) TAB_Specs.placeOnTab(FRM_TabFolder[t], t);
    LBL_GraphSets.setCaption("Sa&ved Graph Sets:");
    BTN_SaveSet.setCaption("Save Se&t");
    BTN_SaveSetAs.setCaption("S&ave Set As...");
    BTN_LoadSet.setCaption("&Load Set");
    BTN_DeleteSet.setCaption("&Delete Set");
    BTN_ChangeSetName.setCaption("&Change Set Name...");
    CHK_ShowLegend.setCaption("S&how Legend");
    CHK_ResetAllColors.setCaption("Reset All C&olors");
    CHK_ResetAllLabels.setCaption("Reset All &Graph Labels");
    BTN_Info.setCaption("?...");
    BTN_Show.setCaption("Sho&w");
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    OPT_ProfilePath[0].setCaption("Plot Sin&gle Path");
    OPT_ProfilePath[1].setCaption("Plot Multiple Paths Using Group&s");
    for (Control* c : {static_cast<Control*>(&OPT_ProfilePath[0]), static_cast<Control*>(&OPT_ProfilePath[1]),
                       static_cast<Control*>(&FRM_ComponentsProfile), static_cast<Control*>(&FRM_ParameterProfile),
                       static_cast<Control*>(&LST_ParametersProfile), static_cast<Control*>(&CHK_AnimateTime[2]),
                       static_cast<Control*>(&CHK_DesignAlerts[2]), static_cast<Control*>(&CMB_XUnits[2]),
                       static_cast<Control*>(&CMB_YUnits[2])})
        c->setContainer(&FRM_TabFolder[2]);
    FRM_ComponentsProfile.setCaption("P&ipes");
    LST_PipesProfile.setContainer(&FRM_ComponentsProfile);
    LST_PipesProfile.setMultiSelect(vbMultiSelectSimple);
    const char* const pathButtons[] = {"&All", "&None", "&Invert", "Wor&kspace", "Spe&cial..."};
    // The button index is the meaning the click handler gets: 0 all, 1 none, 2 invert, 3 the
    // workspace selection, 4 the special selection. The second list further down uses the same
    // captions and order.
    for (int i = 0; i <= 4; ++i) {
        BTN_SelectListProfile[i].setCaption(pathButtons[i]);
        BTN_SelectListProfile[i].setContainer(&FRM_ComponentsProfile);
        BTN_SelectListProfile[i].on(Event::Click, [this, i](EventArgs&) { BTN_SelectListProfile_Click(i); });
    }
    LBL_ParametersProfile.setCaption("Graph &Parameters:");
    FRM_ParameterProfile.setCaption("Parameter Values");
    for (int i : OPT_ParameterProfile.indexes()) {
        OPT_ParameterProfile[i].setCaption(kProfileOptionCaptions[i]);
        OPT_ParameterProfile[i].setContainer(&FRM_ParameterProfile);
        OPT_ParameterProfile[i].on(Event::Click, [this, i](EventArgs&) { OPT_ParameterProfile_Click(i); });
    }
    CHK_AnimateTime[2].setCaption("Show Animation &Time in Title");
    CHK_DesignAlerts[2].setCaption("C&ross-Plot Design Alert");
    FRM_ComponentsSelectedSolutions.setContainer(&FRM_TabFolder[3]);
    FRM_FilterParamsSelectedSolutions.setContainer(&FRM_TabFolder[3]);
    FRM_FilterParamsSelectedSolutions.setCaption("Parameter Filter");
    LST_ComponentsSelectedSolutions.setContainer(&FRM_ComponentsSelectedSolutions);
    LST_ComponentsSelectedSolutions.setMultiSelect(vbMultiSelectSimple);
    LST_ComponentsSelectedSolutions.setHorizontalExtent(1200);
    LBL_ParametersSelectedSolutions.setCaption("G&raph Parameters:");
    LST_ParametersSelectedSolutions.setContainer(&FRM_TabFolder[3]);
    LST_ParametersSelectedSolutions.setMultiSelect(vbMultiSelectSimple);
    CMB_XUnits[3].setContainer(&FRM_TabFolder[3]);
    CMB_YUnits[3].setContainer(&FRM_TabFolder[3]);
    OPT_ComponentsSelectedSolutions[0].setCaption("&Pipes");
    OPT_ComponentsSelectedSolutions[1].setCaption("&Junctions");
    OPT_FilterParamsSelectedSolutions[0].setCaption("O&utput Control Parameters");
    OPT_FilterParamsSelectedSolutions[1].setCaption("All Available Para&meters");
    for (int i = 0; i <= 1; ++i) {
        OPT_ComponentsSelectedSolutions[i].setContainer(&FRM_ComponentsSelectedSolutions);
        OPT_ComponentsSelectedSolutions[i].on(Event::Click, [this, i](EventArgs&) { OPT_ComponentsSelectedSolutions_Click(i); });
        OPT_FilterParamsSelectedSolutions[i].setContainer(&FRM_FilterParamsSelectedSolutions);
        // Either filter option refills the list, as the filling itself reads which one is chosen.
        OPT_FilterParamsSelectedSolutions[i].on(Event::Click, [this](EventArgs&) { FillSelectedSolutionParameterList(model_); });
    }
    for (int i = 0; i <= 4; ++i) {
        BTN_SelectListSelected[i].setCaption(pathButtons[i]);
        BTN_SelectListSelected[i].setContainer(&FRM_ComponentsSelectedSolutions);
        BTN_SelectListSelected[i].on(Event::Click, [this, i](EventArgs&) { BTN_SelectListSelected_Click(i); });
    }
    LST_ComponentsSelectedSolutions.on(Event::Click, [this](EventArgs&) { SetSelectionState(-1); });
    LST_ParametersSelectedSolutions.on(Event::Click, [this](EventArgs&) { LST_ParametersSelectedSolutions_Click(); });
    for (int t = 0; t <= 1; ++t) {
        LBL_XUnits[t].setCaption("Mass Flow Rate Units:");
        LBL_YUnits[t].setCaption("Pressure Loss Units:");
    }
    LBL_XUnits[2].setCaption("&X Axis Units:");
    LBL_YUnits[2].setCaption("&Y Axis Units:");
    LBL_XUnits[3].setCaption("&X Axis Units:");
    LBL_YUnits[3].setCaption("&Y Axis Units:");
    for (int t = 0; t <= 3; ++t) {
        CMB_XUnits[t].setStyle(vbComboDropdownList);
        CMB_YUnits[t].setStyle(vbComboDropdownList);
        // A change of unit makes the axis title out of date; the flag has it rewritten at the next
        // Show.
        CMB_XUnits[t].on(Event::Click, [this](EventArgs&) { Labels.XTitlePending = true; });
        CMB_YUnits[t].on(Event::Click, [this](EventArgs&) { Labels.YTitlePending = true; });
    }
    // All four start as pending, because the first graph has no labels yet that could be kept.
    Labels.TitlePending = Labels.XTitlePending = Labels.YTitlePending = Labels.LegendPending = true;

    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::Activate, [this](EventArgs&) { Form_Activate(); });
    // A close with mode 0 is turned into Cancel: the unload is stopped and the window just hidden,
    // so its choices survive and the graph sets are restored.
    on(Event::QueryUnload, [this](EventArgs& e) {
        if (e.mode == 0) {
            e.cancel = true;
            BTN_Cancel_Click();
        }
    });
    BTN_Show.on(Event::Click, [this](EventArgs&) { BTN_Show_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { BTN_Cancel_Click(); });
    BTN_Info.on(Event::Click, [this](EventArgs&) { inform(kInfoTexts[CurrentGraphType]); });
    TAB_Specs.on(Event::Click, [this](EventArgs&) { TAB_Specs_Click(); });
    CHK_ShowLegend.on(Event::Click, [this](EventArgs&) { Labels.LegendPending = true; });
    LST_PipesProfile.on(Event::Click, [this](EventArgs&) { SetSelectionState(-1); });
    LST_ParametersProfile.on(Event::Click, [this](EventArgs&) { LST_ParametersProfile_Click(); });
    for (int i = 0; i <= 1; ++i) OPT_ProfilePath[i].on(Event::Click, [this, i](EventArgs&) { OPT_ProfilePath_Click(i); });
    GRD_PipesProfile.setContainer(&FRM_ComponentsProfile);
    GRD_PipesProfile.setEditable(true);
    GRD_PipesProfile.setVisible(false);
    GRD_PipesProfile.on(Event::BeforeEdit, [this](EventArgs& e) { GRD_PipesProfile_BeforeEdit(e.row, e.col); });
    GRD_PipesProfile.on(Event::AfterEdit, [this](EventArgs& e) { GRD_PipesProfile_AfterEdit(e.row, e.col); });
    BTN_SaveSetAs.on(Event::Click, [this](EventArgs&) { BTN_SaveSetAs_Click(); });
    BTN_SaveSet.on(Event::Click, [this](EventArgs&) { BTN_SaveSet_Click(); });
    BTN_LoadSet.on(Event::Click, [this](EventArgs&) { BTN_LoadSet_Click(); });
    BTN_DeleteSet.on(Event::Click, [this](EventArgs&) { BTN_DeleteSet_Click(); });
    BTN_ChangeSetName.on(Event::Click, [this](EventArgs&) { BTN_ChangeSetName_Click(); });
    LST_GraphSets.on(Event::Click, [this](EventArgs&) { LST_GraphSets_Click(); });
    LBL_SystemCurveJct.setCaption("&Junction To Which Curve Is Relative:");
    FRM_FlowRangeSystem.setCaption("Flow Rate Range in Graph");
    LBL_StartSystem.setCaption("Sta&rt:");
    LBL_EndSystem.setCaption("&End:");
    LBL_DataPointsSystem.setCaption("Data Points Per C&urve:");
    // The range is read in the flow unit chosen for the graph.
    CMB_XUnits[1].on(Event::Click, [this](EventArgs&) { ShowSystemRangeUnits(); });
    FRM_SearchLogicSystem.setCaption("Search Method");
    OPT_SearchLogicSystem[0].setCaption("&Interpolation (recommended)");
    OPT_SearchLogicSystem[1].setCaption("I&ncremental");
    FRM_ValveStateChangesSystem.setCaption("Valve States");
    CHK_ValveStateChangesSystem.setCaption("Allow &Valve State Changes");
    LST_JunctionsSystemCurve.on(Event::Click, [this](EventArgs&) { SetSelectionState(-1); });
    wireCompressorTab();
    LayOutDialog();
}

bool GraphDataForm::steadyOnly() const { return model_.Files().AnalysisType == kSteadyStateAnalysis; }

// Fills the window from the model. The order counts: the transient graph is replaced before
// SetupGroupPathGrid stores the group paths in it, and the tabs are filled before ShowGraphTypes
// opens one of them.
void GraphDataForm::Form_Load() {
    HourglassPointer hourglass;
    GraphsState().TransientGraph = cGraphTransient{};
    CHK_ShowLegend.setValue(vbChecked);
    for (int t = 0; t <= 3; ++t) {
        CMB_XUnits[t].Clear();
        CMB_YUnits[t].Clear();
    }
    // Pipes in number order, item data the pipe's array index.
    const std::vector<CPipe>& pipes = model_.PipeList().Pipes;
    std::vector<int16_t> order;
    // Array indexes are sorted rather than the pipes, so the model's own order stays as it is.
    for (int16_t i = 1; i <= model_.PipeList().NumPipes && static_cast<size_t>(i) < pipes.size(); ++i) order.push_back(i);
    std::sort(order.begin(), order.end(), [&pipes](int16_t l, int16_t r) {
        return pipes[static_cast<size_t>(l)].Number() < pipes[static_cast<size_t>(r)].Number();
    });
    LST_PipesProfile.Clear();
    LST_PipesProfile.setHorizontalExtent(1200);
    for (int16_t i : order) {
        LST_PipesProfile.AddItem(pipes[static_cast<size_t>(i)].NumberAndName(true, 1, true));
        // The item data leads from the sorted row back to the pipe; selectedPipeNumbers uses it as
        // an array index.
        LST_PipesProfile.setItemData(LST_PipesProfile.newIndex(), i);
    }
    SetupGroupPathGrid(model_);
    GRAPHICS::BuildProfileParameterTable();
    LST_ParametersProfile.Clear();
    for (int16_t r = 0; r < CommonDialogsState().NumProfileParameters; ++r) {
        LST_ParametersProfile.AddItem(CommonDialogsState().ProfileParameters[static_cast<size_t>(r)].Name);
        // The item data is the row in the profile parameter table, which SetupGraph and the unit
        // list later take as their key.
        LST_ParametersProfile.setItemData(LST_ParametersProfile.newIndex(), r);
    }
    // Tabs 0 and 1 only where the model has something to plot on them.
    bool compressors = false, systemJunctions = false;
    for (int16_t j = 1; j <= model_.JunctionList().NumJcts; ++j) {
        const CJctCommon* jct = model_.JunctionAt(j);
        // A closed junction counts for neither tab. FillSystemCurveJunctionList skips it as well,
        // so the tab is not shown for a list that would be empty.
        if (!jct || !jct->JctClosedBy.empty()) continue;
        compressors = compressors || jct->JctType == kCompressor;
        int connected = 0;
        for (int16_t p = 1; p <= model_.PipeList().NumPipes && static_cast<size_t>(p) < model_.PipeList().Pipes.size(); ++p) {
            const CPipe& pipe = model_.PipeList().Pipes[static_cast<size_t>(p)];
            // Counts pipe ends, not pipes: a pipe with both ends on this junction counts as two
            // and so rules it out.
            connected += (pipe.UpstreamJctLabel == jct->Number()) + (pipe.DownstreamJctLabel == jct->Number());
        }
        const int16_t type = jct->JctType;
        if (connected == 1 && (type == kTank || type == kAssignedFlow || type == kAssignedPressure || type == kSprayDischarge))
            systemJunctions = true;
    }
    FillSystemCurveJunctionList(model_);
    SetupCompressorTab(model_);
    TAB_Specs.setTabVisible(0, compressors);
    TAB_Specs.setTabVisible(1, systemJunctions);
    // Opens the compressor tab if the model has an open compressor, else the profile tab, which is
    // not among those hidden above.
    ShowGraphTypes(compressors ? 0 : 2);
    if (compressors) OPT_FlowRangePumpSystem[0].setValue(true);
    OPT_ProfilePath[0].setValue(true);
    CHK_AnimateTime[2].setValue(vbUnchecked);
    // A steady-state analysis has no time history, so the invisible option 5 is fixed and the
    // value options are switched off. Otherwise option 0 is set last and is the one left chosen.
    if (steadyOnly()) {
        for (int i : OPT_ParameterProfile.indexes()) OPT_ParameterProfile[i].setEnabled(false);
        CHK_AnimateTime[2].setEnabled(false);
        CHK_AnimateTime[2].setVisible(false);
        OPT_ParameterProfile[5].setValue(true);
    } else {
        OPT_ParameterProfile[4].setValue(true);
        OPT_ParameterProfile[0].setValue(true);
        if (LST_PipesProfile.listCount() == 0) OPT_ParameterProfile[4].setEnabled(false);
    }
    // Set last, since the handlers of the controls filled above mark the selection as changed,
    // which no user has done yet.
    SelectionState = 0;
}

// Groups may have been edited since the window was last used, so their paths are built again if
// the group manager says so. The backup taken here is what BTN_Cancel_Click restores and what a
// successful Show drops.
void GraphDataForm::Form_Activate() {
    SelectionState = 0;
    if (WORKMOD::WorkspaceContentOf(model_).GroupManager.Changed()) SetupGroupPathGrid(model_);
    FillGraphSetList();
    GraphsState().GraphSets.BackupGraphSets();
}

void GraphDataForm::ShowGraphTypes(int16_t graphType) {
    CurrentGraphType = graphType;
    if (graphType == 0) {
        // Turned off and on again, so that the setting is a change and the option's Click handling
        // runs even if it was already chosen.
        OPT_PumpSystemType[0].setValue(false);
        OPT_PumpSystemType[0].setValue(true);
        // A parallel or series curve needs at least two compressors to combine.
        const bool composites = CompressorEntries.size() > 1;
        OPT_PumpSystemType[1].setEnabled(composites);
        OPT_PumpSystemType[2].setEnabled(composites);
    }
    if (graphType == 3) {
        // The handler returns at once for an option that is off, so it is the second call that
        // refills the object and parameter lists.
        OPT_ComponentsSelectedSolutions[0].setValue(false);
        OPT_ComponentsSelectedSolutions[0].setValue(true);
    }
    if (graphType == 2) {
        // The unit chosen before is noted, because the refill empties the box. It is chosen again
        // if the new list still has it; the first entry is the fallback when nothing is chosen at
        // all.
        const std::string noted = CMB_XUnits[2].text();
        CMB_XUnits[2].Clear();
        Units::FillLengthUnitsList(model_.ModelUnits(), CMB_XUnits[2]);
        if (!noted.empty() && CMB_XUnits[2].indexOf(noted) >= 0) CMB_XUnits[2].setListIndex(CMB_XUnits[2].indexOf(noted));
        if (CMB_XUnits[2].listIndex() < 0 && CMB_XUnits[2].listCount() > 0) CMB_XUnits[2].setListIndex(0);
        LBL_XUnits[2].setCaption("Length Units");
    }
    for (int t = 0; t <= 3; ++t) FRM_TabFolder[t].setEnabled(t == graphType);
    TAB_Specs.setTab(graphType);
}

void GraphDataForm::TAB_Specs_Click() {
    ShowGraphTypes(static_cast<int16_t>(TAB_Specs.currentTab()));
    SetSelectionState(-1);
}

// State 0 means that the selection matches what was last shown or loaded, -1 that it has changed.
// A change also gives up the chosen graph set, because the window no longer shows what that set
// holds. BTN_LoadSet_Click holds SetLoaded at false while it fills the controls, or its own
// changes would clear the set being loaded.
void GraphDataForm::SetSelectionState(int16_t state) {
    SelectionState = state;
    if (state != 0 && SetLoaded) {
        LST_GraphSets.setListIndex(-1);
        for (int i = 0; i < LST_GraphSets.listCount(); ++i) LST_GraphSets.setSelected(i, false);
        GraphsState().GraphSets.RecentSet = "None";
    }
}

void GraphDataForm::LST_ParametersProfile_Click() {
    Labels.YTitlePending = Labels.LegendPending = Labels.TitlePending = true;
    // Another parameter has another range of values, so limits set for the former Y axis are
    // dropped at the next Show.
    YScaleResetPending = true;
    const int row = LST_ParametersProfile.listIndex();
    if (row < 0) {
        CMB_YUnits[2].Clear();
        return;
    }
    // Noted before the clearing, so that a unit the new parameter shares with the former one stays
    // chosen; changing between two pressures does not lose the user's unit.
    const std::string noted = CMB_YUnits[2].text();
    const auto& parameter = CommonDialogsState().ProfileParameters[static_cast<size_t>(LST_ParametersProfile.itemData(row))];
    CMB_YUnits[2].Clear();
    OUTPUT::FillPipeUnitsCombo(model_, CMB_YUnits[2], parameter.AlongPipe, "");
    if (!noted.empty() && CMB_YUnits[2].indexOf(noted) >= 0) CMB_YUnits[2].setListIndex(CMB_YUnits[2].indexOf(noted));
    LBL_YUnits[2].setCaption(parameter.Name + " Units");
    SetSelectionState(-1);
}

void GraphDataForm::OPT_ParameterProfile_Click(int index) {
    // The time in the title has a meaning only for the animated profile, so any other option
    // switches the box off and removes its tick.
    CHK_AnimateTime[2].setEnabled(index == 4);
    if (index != 4) CHK_AnimateTime[2].setValue(vbUnchecked);
    if (index == 5) CHK_AnimateTime[2].setVisible(false);
    SetSelectionState(-1);
}

void GraphDataForm::BTN_SelectListProfile_Click(int index) {
    if (index > 4) return;
    // The state before the click is needed twice: to invert it and to tell whether the click
    // changed anything.
    std::vector<bool> before;
    for (int i = 0; i < LST_PipesProfile.listCount(); ++i) before.push_back(LST_PipesProfile.selected(i));
    if (index == 4) {
        // False means that the special selection was not carried out, and then the selection state
        // and a loaded set are left alone.
        if (!SelectListBySpecial(LST_PipesProfile, true)) return;
    } else if (index == 3) CommonControls::SetListBoxSelection(kWorkspacePipes, LST_PipesProfile, true);
    else
        for (int i = 0; i < LST_PipesProfile.listCount(); ++i)
            LST_PipesProfile.setSelected(i, index == 0 ? true : index == 1 ? false : !before[static_cast<size_t>(i)]);
    bool changed = false;
    for (int i = 0; i < LST_PipesProfile.listCount(); ++i)
        changed = changed || LST_PipesProfile.selected(i) != before[static_cast<size_t>(i)];
    // If the rows are the same as before, the present state is passed on, so pressing All on a
    // fully selected list does not count as a change.
    SetSelectionState(changed ? -1 : SelectionState);
}

// The numbers come in list order, which is ascending. The item data is an index into the pipe
// array, so the list must have been filled from the same pipe array that is read here.
std::vector<int16_t> GraphDataForm::selectedPipeNumbers(const Model& model) const {
    std::vector<int16_t> numbers;
    for (int i = 0; i < LST_PipesProfile.listCount(); ++i)
        if (LST_PipesProfile.selected(i))
            numbers.push_back(model.PipeList().Pipes[static_cast<size_t>(LST_PipesProfile.itemData(i))].Number());
    return numbers;
}

// Falls back to 5, the steady-state profile, if no option is chosen. The cast is needed because
// the control array is read through a non-const access.
int16_t GraphDataForm::chosenParameterOption() const {
    for (int i : OPT_ParameterProfile.indexes())
        if (const_cast<GraphDataForm*>(this)->OPT_ParameterProfile[i].value()) return static_cast<int16_t>(i);
    return 5;
}

// Collects what the label builders need, so that they do not read the controls themselves. The
// number of plots comes from the transient graph, so for a profile it has to be set before this is
// called; ShowProfileGraph does that before plotProfiles asks.
GraphLabelChoices GraphDataForm::choices() const {
    auto& self = const_cast<GraphDataForm&>(*this);
    GraphLabelChoices c;
    c.CurrentGraphType = CurrentGraphType;
    if (CurrentGraphType == 0) {
        c.CompressorCurvePlotted = IsCompressorCurvePlotted() != 0;
        c.PumpCurveType = pumpCurveType();
        c.SelectedCompressorNumbers = selectedCompressorNumbers();
    }
    const int row = LST_ParametersProfile.listIndex();
    if (row >= 0) c.ProfileParameterName = LST_ParametersProfile.list(row);
    c.ParameterValuesOption = chosenParameterOption();
    c.GroupPaths = self.OPT_ProfilePath[1].value();
    c.ProfilePlotCount = GraphsState().TransientGraph.NumProfilePlots();
    c.XUnits = self.CMB_XUnits[CurrentGraphType].text();
    c.YUnits = self.CMB_YUnits[CurrentGraphType].text();
    c.ShowLegend = CHK_ShowLegend.value() == vbChecked;
    c.ResetAllLabels = CHK_ResetAllLabels.value() == vbChecked;
    return c;
}

// Prepares the flow paths and the number of plots, then draws them. With countOnly it stops before
// drawing: saving a set needs the counts for its legends, not a new graph. A refusal shows its
// message and sets error, and nothing has been plotted by then.
void GraphDataForm::ShowProfileGraph(const Model& model, bool& error, bool countOnly) {
    error = false;
    const std::string suffix = countOnly ? " Cannot create graph set." : " Cannot produce graph.";
    auto refuse = [&](const std::string& text) {
        warn(text);
        error = true;
    };
    if (OPT_ProfilePath[1].value()) {
        std::vector<int16_t> checked;
        // Grid row r belongs to flow path r. Path 0 is reserved for the single path below, so the
        // rows and the paths have the same numbers.
        for (int r = 1; r < GRD_PipesProfile.rows(); ++r)
            if (GRD_PipesProfile.cellCheck(r, 0) == flexChecked) checked.push_back(static_cast<int16_t>(r));
        if (checked.empty()) return refuse("No groups were selected for plotting." + suffix);
        const int row = LST_ParametersProfile.listIndex();
        if (row < 0) return refuse("No parameters are specified." + suffix);
        HourglassPointer hourglass;
        Labels.PlotMaxDesignAlert = Labels.PlotMinDesignAlert = false;
        GraphsState().TransientGraph.SetupGraph(LST_ParametersProfile.itemData(row), CMB_XUnits[2].text(), CMB_YUnits[2].text());
        const int16_t option = chosenParameterOption();
        // Option 0 draws a maximum and a minimum, so each path needs two plots.
        const int16_t perPath = option == 0 ? 2 : 1;
        GraphsState().TransientGraph.NumStaticPlots = 0;
        GraphsState().TransientGraph.NumProfilePlots(static_cast<int16_t>(perPath * checked.size()));
        // Flags left from an earlier graph are cleared, so that just the rows checked now count as
        // selected.
        for (int16_t r = 1; r <= GraphsState().TransientGraph.NumProfileFlowPaths(); ++r) GraphsState().TransientGraph.ProfileFlowPaths(r)->Selected = false;
        for (size_t k = 0; k < checked.size(); ++k) {
            GraphsState().TransientGraph.ProfileFlowPaths(checked[k])->Selected = true;
            for (int16_t j = 0; j < perPath; ++j)
                GraphsState().TransientGraph.ProfileFlowPathIndexForPlot(static_cast<int16_t>(perPath * k + 1 + j), checked[k]);
        }
        GraphsState().TransientGraph.NumProfilePoints = GraphsState().TransientGraph.GetMaxPointsInAnyProfileFlowPath(model);
        GraphsState().TransientGraph.SetupProfileOffsets();
        if (countOnly) return;
        plotProfiles(model, error, option);
        return;
    }
    const std::vector<int16_t> pipes = selectedPipeNumbers(model);
    if (pipes.empty()) return refuse("At least one pipe must be selected." + suffix);
    const int row = LST_ParametersProfile.listIndex();
    if (row < 0) return refuse("No parameters are specified." + suffix);
    HourglassPointer hourglass;
    // The list gives the pipes by number; this puts them in the order of the flow or says why that
    // is impossible.
    const GRAPHICS::OrderedFlowPath ordered = GRAPHICS::CheckFlowPathContinuity(model, pipes);
    if (!ordered.Message.empty()) return refuse(ordered.Message);
    // A negative value means that not even path 0 exists yet.
    if (GraphsState().TransientGraph.NumProfileFlowPaths() < 0) GraphsState().TransientGraph.AddProfileFlowPath();
    cFlowPath& path = *GraphsState().TransientGraph.ProfileFlowPaths(0);
    path.Clear();
    for (int16_t p : ordered.Pipes) path.AddPipe(model, p);
    for (int16_t j : ordered.Jcts) path.AddJct(model, j);
    // The first pipe in flow direction starts as the common pipe, as it does for the groups.
    path.PipeTagCommon(model, ordered.Pipes.front());
    // Named after the ends in flow order, not by the lowest number: pipes 5, 8, 3 give "Pipe 5 -
    // 3".
    path.GroupName = ordered.Pipes.size() == 1
                         ? "Pipe " + std::to_string(ordered.Pipes.front())
                         : "Pipe " + std::to_string(ordered.Pipes.front()) + " - " + std::to_string(ordered.Pipes.back());
    const int32_t parameter = LST_ParametersProfile.itemData(row);
    Labels.PlotMaxDesignAlert = Labels.PlotMinDesignAlert = false;
    Labels.MaxDesignAlertLegend.clear();
    Labels.MinDesignAlertLegend.clear();
    GraphsState().TransientGraph.SetupGraph(parameter, CMB_XUnits[2].text(), CMB_YUnits[2].text());
    const int16_t option = chosenParameterOption();
    GraphsState().TransientGraph.NumStaticPlots = 0;
    GraphsState().TransientGraph.NumProfilePlots(option == 0 ? 2 : 1);
    // With option 0 the maximum and the minimum both run along the same path 0.
    for (int16_t plot = 1; plot <= GraphsState().TransientGraph.NumProfilePlots(); ++plot) GraphsState().TransientGraph.ProfileFlowPathIndexForPlot(plot, 0);
    // As many points as the plot draws: the march places its own sections, often more than the pipe's set-up count.
    GraphsState().TransientGraph.NumProfilePoints = GraphsState().TransientGraph.GetMaxPointsInAnyProfileFlowPath(model);
    if (countOnly) return;
    plotProfiles(model, error, option);
}

// Expects SetupGraph, the paths and the numbers of plots and points to be in place. It builds the
// legends, draws the profiles and leaves the label flags as it found them, for BTN_Show_Click to
// apply.
void GraphDataForm::plotProfiles(const Model& model, bool& error, int16_t option) {
    const int16_t plots = GraphsState().TransientGraph.NumProfilePlots();
    const int32_t points = GraphsState().TransientGraph.NumProfilePoints;
    GraphsState().TransientGraph.SkipData = GRAPHICS::ProfileSkipFactor(points, plots);
    // The builders mark everything pending; only what the selection changed is written, so that a title the user
    // edited on the graph survives a new Show of the same selection.
    const GraphLabelState pending = Labels;
    GraphLabelChoices c = choices();
    bool legendError = false;
    GraphLabels::BuildGraphLegends(Labels, c, graph_, legendError);
    // Leaves before the output file is opened, so there is nothing to close on this way out.
    if (legendError) {
        error = true;
        return;
    }
    // The steady-state profile does not need the transient output file, so it is opened for the
    // other options only.
    if (option != 5) ResultsState().TransientOutput.OpenFile(model, false, 0, false);
    graph_.NumPoints(10);
    graph_.NumSets(plots);
    // Rounds to the nearest count and keeps at least one point: 1001 points with a skip of 2 give
    // (1001 + 1) / 2 = 501.
    graph_.NumPoints(std::max<int32_t>(1, (points + GraphsState().TransientGraph.SkipData / 2) / GraphsState().TransientGraph.SkipData));
    GraphsState().TransientGraph.PlotProfile(model, graph_, ResultsState().TransientOutput, option, 0, option <= 2 ? -1 : 0, false, false, true);
    GraphLabels::BuildGraphTitles(Labels, c);
    Labels.TitlePending = pending.TitlePending;
    Labels.XTitlePending = pending.XTitlePending;
    Labels.YTitlePending = pending.YTitlePending;
    Labels.LegendPending = pending.LegendPending;
    ResultsState().TransientOutput.CloseFile(false);
}

// Runs the branch of the current graph type and then applies what all types share: styles, labels,
// axis, windows. A refusal or an exception returns before that, so the window stays open for
// another try and the pending flags are not lost.
void GraphDataForm::BTN_Show_Click() {
    if (GraphWindow != nullptr && GraphWindow->AnimationMode() >= 2 && GraphWindow->AnimationMode() <= 4)
        GraphWindow->AnimationMode(5);
    // A changed selection or graph type makes all labels out of date. Otherwise the flags stay as
    // they are, and titles edited on the graph are kept.
    if (CurrentGraphType != LastShownGraphType || SelectionState != 0)
        Labels.TitlePending = Labels.YTitlePending = Labels.XTitlePending = Labels.LegendPending = true;
    LastShownGraphType = CurrentGraphType;
    bool error = false;
    try {
        if (CurrentGraphType == 2) {
            ShowProfileGraph(model_, error, false);
        } else if (CurrentGraphType == 3) {
            ShowSelectedSolutionsGraph(error);
        } else if (CurrentGraphType == 1) {
            GenerateSystemCurve(error);
        } else {
            CheckCompressorCurveInput(error);
        }
    } catch (const std::exception&) {
        // The exception may have left the transient output open in the middle of a plot.
        ResultsState().TransientOutput.CloseFile(false);
        warn("An unknown error occurred trying to assemble graph. Cannot create graph.");
        return;
    }
    ResultsState().TransientOutput.CloseFile(false);
    if (error) return;
    // Style argument 0 goes with the reset of all colors and -1 with an ordinary graph. After a
    // set has been loaded neither is applied, so the styles that came with the set remain.
    if (ResetStylesPending || CHK_ResetAllColors.value() == vbChecked) {
        GraphLabels::ApplyGraphStyles(Labels, graph_, 0);
        CHK_ResetAllColors.setValue(vbUnchecked);
    } else if (!KeepSetStyles) {
        GraphLabels::ApplyGraphStyles(Labels, graph_, -1);
    }
    GraphLabels::ApplyGraphLabels(Labels, choices(), graph_);
    // Style 0 gives up explicit axis limits; the selected solutions graph writes its own limits
    // for a style of 1 or more.
    if (YScaleResetPending) graph_.YAxisStyle = 0;
    ResetStylesPending = YScaleResetPending = false;
    // Cleared only after the labels have been applied, so the next Show of the same selection
    // writes none of them again.
    Labels.TitlePending = Labels.YTitlePending = Labels.XTitlePending = Labels.LegendPending = false;
    SelectionState = 0;
    if (GraphDirections != nullptr && GraphDirections->visible()) {
        GraphDirections->setVisible(false);
        if (GraphWindow) GraphWindow->ResizeGraph();
    }
    graph_.HotHit = IOFILES::SettingsState().HighlightPrefs.GraphHotSpot;
    if (graph_.HotHit && graph_.GraphType == platform::graph::kGraphLine &&
        graph_.GraphStyle == platform::graph::kStyleLinesAndSymbols)
        graph_.HotSpotSize = 20;
    // A zoom into the previous graph means nothing on a new one.
    graph_.ZoomReset();
    Hide();
    graph_.DrawMode(2);
    // The graph is chosen from any window: the Graph Results window that shows it comes to the front.
    if (GraphWindow != nullptr) {
        if (!GraphWindow->isLoaded() || !GraphWindow->visible()) GraphWindow->Show();
        GraphWindow->SetForeground();
    }
    if (OutputWindowShell* shell = Link<OutputWindowShell>::get()) shell->UpdateMenusForWindow(shell->PrimaryWindowActive());
    // The shown graph confirms the changes made to the sets, so there is nothing left for Cancel
    // to take back.
    GraphsState().GraphSets.DestoryBackupGraphSets();
    // Both curves rest on solves of the network, so a model that is not purely steady state, or a
    // goal seek in use, can call for a warning. An empty text means that none is needed.
    if (CurrentGraphType == 0 || CurrentGraphType == 1) {
        const GoalSeekAccess* goalSeek = GoalSeekAccessLink::get();
        const std::string text = GRAPHICS::InitialStateCurveWarning(!steadyOnly(), goalSeek && goalSeek->IsGoalSeekInUse());
        if (!text.empty()) platform::MsgBox(text, platform::vbExclamation, Version::Texts().AppTitle);
    }
}

void GraphDataForm::BTN_Cancel_Click() {
    // Puts back the sets as they were when the window was activated, so saved, renamed and deleted
    // sets are undone by Cancel.
    GraphsState().GraphSets.RestoreGraphSets();
    Hide();
}

// --- group paths ---

namespace {

// One form of text for the grid, its drop-down and the comparisons after an edit; they match only
// because all of them come from here. StoreSelectionInSet reads the pipe number back from the
// front of it.
std::string pipeText(const Model& model, int16_t number) {
    const CPipe* p = pipeByNumber(model, number);
    return p ? p->NumberAndName(false, 1, true) : std::to_string(number);
}

}  // namespace

// Lists the groups whose pipes form one continuous path and stores that path under the number of
// the grid row. Groups that are empty or not continuous are left out without a message. A rebuild
// clears all check marks and puts the paths back in flow order.
void GraphDataForm::SetupGroupPathGrid(const Model& model) {
    Grid& grid = GRD_PipesProfile;
    grid.setCols(4);
    grid.setRows(1);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    GraphsState().TransientGraph.ClearProfileFlowPaths(false);
    grid.setTextMatrix(0, 0, "Plot");
    grid.setTextMatrix(0, 1, "Groups With Sequential Pipes");
    grid.setTextMatrix(0, 2, "Starting Pipe");
    grid.setTextMatrix(0, 3, "Common Pipe");
    // Path 0 has to exist before the first group is added, or the groups would start at 0 and no
    // longer match their rows.
    if (GraphsState().TransientGraph.NumProfileFlowPaths() < 0) GraphsState().TransientGraph.AddProfileFlowPath();
    for (int16_t g = 1; g <= WORKMOD::WorkspaceContentOf(model_).GroupManager.NumGroups(); ++g) {
        const CGroup* group = WORKMOD::WorkspaceContentOf(model_).GroupManager.Group(g);
        if (!group || group->NumPipes() == 0) continue;
        std::vector<int16_t> numbers;
        // Pipes the group still names but the model no longer has are passed over, so they cannot
        // break the path.
        for (int16_t i = 1; i <= group->NumPipes(); ++i)
            if (pipeByNumber(model, group->PipeTag(i))) numbers.push_back(group->PipeTag(i));
        if (numbers.empty()) continue;
        const GRAPHICS::OrderedFlowPath ordered = GRAPHICS::CheckFlowPathContinuity(model, numbers);
        if (!ordered.Message.empty()) continue;
        const int r = grid.rows();
        grid.setRows(r + 1);
        grid.setTextMatrix(r, 1, group->GroupName);
        grid.setCellCheck(r, 0, flexUnchecked);
        grid.setRowData(r, g);
        GraphsState().TransientGraph.AddProfileFlowPath();
        // The path just added has the number of the new row, because one path and one row are
        // added together.
        cFlowPath& path = *GraphsState().TransientGraph.ProfileFlowPaths(static_cast<int16_t>(r));
        path.Clear();
        for (int16_t p : ordered.Pipes) path.AddPipe(model, p);
        for (int16_t j : ordered.Jcts) path.AddJct(model, j);
        path.PipeTagCommon(model, ordered.Pipes.front());
        path.GroupName = group->GroupName;
        grid.setTextMatrix(r, 2, pipeText(model, ordered.Pipes.front()));
        grid.setTextMatrix(r, 3, pipeText(model, ordered.Pipes.front()));
    }
    const bool any = grid.rows() > 1;
    OPT_ProfilePath[1].setEnabled(any);
    // The group option cannot stay chosen with an empty grid, so the window goes back to the
    // single path.
    if (!any && OPT_ProfilePath[1].value()) OPT_ProfilePath[0].setValue(true);
    // Clears the mark, so the grid and its check marks stay until the groups change again.
    WORKMOD::WorkspaceContentOf(model_).GroupManager.Changed(false);
}

void GraphDataForm::OPT_ProfilePath_Click(int index) {
    const bool groups = index == 1;
    GRD_PipesProfile.setVisible(groups);
    LST_PipesProfile.setVisible(!groups);
    // The workspace and special selections work on the pipe list, which is hidden while groups are
    // shown.
    BTN_SelectListProfile[3].setVisible(!groups);
    BTN_SelectListProfile[4].setVisible(!groups);
    CHK_DesignAlerts[2].setEnabled(!groups);
    // The design alert can be plotted with a single path only, so its tick must not remain behind
    // the disabled box.
    if (groups) CHK_DesignAlerts[2].setValue(vbUnchecked);
    FRM_ComponentsProfile.setCaption(groups ? "Groups With Continuous P&ipes" : "P&ipes");
    if (groups && WORKMOD::WorkspaceContentOf(model_).GroupManager.Changed()) SetupGroupPathGrid(model_);
    SetSelectionState(-1);
}

void GraphDataForm::GRD_PipesProfile_BeforeEdit(int row, int col) {
    // An empty list leaves the cell without a drop-down; columns 2 and 3 get one below if the path
    // has two ends to choose between.
    GRD_PipesProfile.setComboList("");
    if (col < 2 || row < 1) return;
    const cFlowPath* path = GraphsState().TransientGraph.ProfileFlowPaths(static_cast<int16_t>(row));
    if (!path || path->NumPipes() < 2) return;
    // Offered with the lower number first, whatever the present direction, so the entries do not
    // change places after a reversal.
    const int16_t first = std::min(path->PipeTagFirst(), path->PipeTagLast());
    const int16_t last = std::max(path->PipeTagFirst(), path->PipeTagLast());
    GRD_PipesProfile.setComboList(pipeText(model_, first) + "|" + pipeText(model_, last));
    SetSelectionState(-1);
}

// Carries an edited cell over to the flow path of that row. ApplySetToSelection also calls it
// after writing a cell, so a loaded set changes the path in the same way as the user does.
void GraphDataForm::GRD_PipesProfile_AfterEdit(int row, int col) {
    if (row < 1 || col == 1) return;
    cFlowPath* path = GraphsState().TransientGraph.ProfileFlowPaths(static_cast<int16_t>(row));
    if (!path) return;
    if (col == 0) path->Selected = GRD_PipesProfile.cellCheck(row, 0) == flexChecked;
    // Choosing the last pipe as the start reverses the path: 5, 8, 9 with 9 chosen becomes 9, 8,
    // 5. If the chosen pipe is already the first, nothing has to be done.
    if (col == 2 && path->NumPipes() >= 2 && GRD_PipesProfile.textMatrix(row, 2) == pipeText(model_, path->PipeTagLast()))
        path->ReverseObjects(model_);
    // The common pipe is one of the two ends, so a text that differs from the present one can only
    // mean the other end.
    if (col == 3 && GRD_PipesProfile.textMatrix(row, 3) != pipeText(model_, path->PipeTagCommon()))
        path->PipeTagCommon(model_, path->PipeTagCommon() == path->PipeTagFirst() ? path->PipeTagLast() : path->PipeTagFirst());
    SetSelectionState(-1);
}

// --- selected solutions ---

namespace {

// Parameters no graph can show: the concentration fractions and the name.
bool unplottable(bool junctions, int16_t id) {
    return junctions ? (id == 31 || id == 32 || id == 40) : (id == 56 || id == 57 || id == 114);
}
const OutputParamCatalogue& catalogueOf(const Model& model, bool junctions) {
    return junctions ? model.Files().JctOutputParams : model.Files().PipeOutputParams;
}
// Output values below this mark are unset.
constexpr double kUnsetThreshold = -0.15e30;

}  // namespace

bool GraphDataForm::selectedJunctions() const {
    return const_cast<GraphDataForm*>(this)->OPT_ComponentsSelectedSolutions[1].value();
}

void GraphDataForm::OPT_ComponentsSelectedSolutions_Click(int index) {
    // Called for an option that has just been turned off, this must not refill the lists.
    if (!OPT_ComponentsSelectedSolutions[index].value()) return;
    LST_ComponentsSelectedSolutions.Clear();
    CMB_XUnits[3].Clear();
    CMB_YUnits[3].Clear();
    const bool junctions = index == 1;
    // Number first, so that the plain sort of the pairs gives the list in number order.
    std::vector<std::pair<int16_t, int16_t>> objects;  // number, array index
    if (junctions) {
        for (int16_t j = 1; j <= model_.JunctionList().NumJcts; ++j)
            if (const CJctCommon* jct = model_.JunctionAt(j)) objects.push_back({jct->Number(), j});
    } else {
        for (int16_t p = 1; p <= model_.PipeList().NumPipes && static_cast<size_t>(p) < model_.PipeList().Pipes.size(); ++p)
            objects.push_back({model_.PipeList().Pipes[static_cast<size_t>(p)].Number(), p});
    }
    std::sort(objects.begin(), objects.end());
    for (const auto& [number, at] : objects) {
        const std::string& name = junctions ? model_.JunctionAt(at)->Name() : model_.PipeList().Pipes[static_cast<size_t>(at)].Name();
        // ShowSelectedSolutionsGraph reads the number back from the part before the tab, so the
        // two must change together.
        LST_ComponentsSelectedSolutions.AddItem(std::to_string(number) + "\t" + name);
        LST_ComponentsSelectedSolutions.setItemData(LST_ComponentsSelectedSolutions.newIndex(), at);
    }
    const std::string axis = junctions ? "Junction Number" : "Pipe Number";
    CMB_XUnits[3].AddItem(axis);
    CMB_XUnits[3].setListIndex(0);
    FillSelectedSolutionParameterList(model_);
    SetSelectionState(-1);
}

void GraphDataForm::FillSelectedSolutionParameterList(const Model& model) {
    LST_ParametersSelectedSolutions.Clear();
    // The remembered selection belongs to the former rows and would make wrong entries look newly
    // selected.
    parameterSelection_.clear();
    if (!OPT_FilterParamsSelectedSolutions[0].value() && !OPT_FilterParamsSelectedSolutions[1].value()) {
        // Choosing the option raises its Click, which calls this method again and fills the list
        // then; hence the return.
        OPT_FilterParamsSelectedSolutions[0].setValue(true);
        return;
    }
    const bool all = OPT_FilterParamsSelectedSolutions[1].value();
    const bool junctions = selectedJunctions();
    const OutputParamCatalogue& catalogue = catalogueOf(model, junctions);
    // The Output window's columns are those its order list names; the parameters' display orders are working
    // values that only the Output Control dialog's OK sets.
    const OutputControlRecord& control = model.Files().OutputControl;
    const std::vector<int16_t> shown =
        OUTPUT::ShownTableIds(junctions ? control.JctTableParams : control.PipeTableParams, catalogue);
    for (int16_t id = 1; id <= catalogue.size(); ++id) {
        const COutputParam* p = catalogue.param(id);
        // Applies to both filters: a parameter with a negative display order is left out even when
        // all available ones are asked for.
        if (!p || p->DisplayOrder < 0 || unplottable(junctions, id)) continue;
        if (!all && std::find(shown.begin(), shown.end(), id) == shown.end()) continue;
        LST_ParametersSelectedSolutions.AddItem(p->OutputCtrlName);
        // The item data is the catalogue id, which the unit lists, the saved sets and the output
        // values all use.
        LST_ParametersSelectedSolutions.setItemData(LST_ParametersSelectedSolutions.newIndex(), id);
    }
}

void GraphDataForm::LST_ParametersSelectedSolutions_Click() {
    Labels.YTitlePending = Labels.LegendPending = Labels.TitlePending = true;
    ListBox& list = LST_ParametersSelectedSolutions;
    if (list.selCount() == 0) {
        parameterSelection_.clear();
        CMB_YUnits[3].Clear();
        return;
    }
    const bool junctions = selectedJunctions();
    const OutputParamCatalogue& catalogue = catalogueOf(model_, junctions);
    // The entry the user just selected is the one kept; the list raises Click before it moves its current entry.
    int current = list.listIndex();
    // Finds the entry that is selected now but was not at the last click. The size test covers a
    // list just filled, for which nothing is remembered and any selected entry counts as new.
    for (int i = 0; i < list.listCount(); ++i)
        if (list.selected(i) && (static_cast<size_t>(i) >= parameterSelection_.size() || !parameterSelection_[static_cast<size_t>(i)])) {
            current = i;
            break;
        }
    // Parameters plotted together share one axis, so they must share a unit family.
    if (list.selCount() > 1 && current >= 0) {
        // The new choice wins: with two pressures selected, a click on a temperature drops both
        // pressures, as their unit type differs.
        const COutputParam* chosen = catalogue.param(static_cast<int16_t>(list.itemData(current)));
        for (int i = 0; i < list.listCount(); ++i) {
            if (i == current || !list.selected(i)) continue;
            const COutputParam* other = catalogue.param(static_cast<int16_t>(list.itemData(i)));
            if (chosen && other && other->UnitType != chosen->UnitType) list.setSelected(i, false);
        }
    }
    const std::string noted = CMB_YUnits[3].text();
    if (current >= 0) {
        const int16_t id = static_cast<int16_t>(list.itemData(current));
        const COutputParam* p = catalogue.param(id);
        CMB_YUnits[3].Clear();
        if (junctions) OUTPUT::FillJunctionUnitsCombo(model_, CMB_YUnits[3], id, p ? p->Units : "");
        else OUTPUT::FillPipeUnitsCombo(model_, CMB_YUnits[3], id, p ? p->Units : "");
        if (!noted.empty() && CMB_YUnits[3].indexOf(noted) >= 0) CMB_YUnits[3].setListIndex(CMB_YUnits[3].indexOf(noted));
    }
    // Remembered after the dropping, so the next click is compared with what is really selected.
    parameterSelection_.assign(static_cast<size_t>(list.listCount()), false);
    for (int i = 0; i < list.listCount(); ++i) parameterSelection_[static_cast<size_t>(i)] = list.selected(i);
    for (int i = 0; i < list.listCount(); ++i)
        if (list.selected(i)) {
            LBL_YUnits[3].setCaption(list.list(i) + " Units");
            break;
        }
    SetSelectionState(-1);
}

void GraphDataForm::BTN_SelectListSelected_Click(int index) {
    ListBox& list = LST_ComponentsSelectedSolutions;
    // The present selection is noted before the loop changes it, because inverting needs the
    // former state of each row.
    if (index <= 2) {
        std::vector<bool> before;
        for (int i = 0; i < list.listCount(); ++i) before.push_back(list.selected(i));
        for (int i = 0; i < list.listCount(); ++i)
            list.setSelected(i, index == 0 ? true : index == 1 ? false : !before[static_cast<size_t>(i)]);
    } else if (index == 3) {
        CommonControls::SetListBoxSelection(selectedJunctions() ? kWorkspaceJunctions : kWorkspacePipes, list, true);
    } else if (index == 4) {
        // A special selection that was not carried out leaves the selection state as it was.
        if (!SelectListBySpecial(list, !selectedJunctions())) return;
    }
    SetSelectionState(-1);
}

// Draws one series for each selected parameter, with one point for each selected pipe or junction.
// Objects without a value are left out, and the graph is refused if none remain.
void GraphDataForm::ShowSelectedSolutionsGraph(bool& error) {
    error = false;
    const bool junctions = selectedJunctions();
    ListBox& objects = LST_ComponentsSelectedSolutions;
    ListBox& parameters = LST_ParametersSelectedSolutions;
    if (objects.selCount() == 0) {
        warn(junctions ? "At least two junctions must be selected. Cannot produce graph."
                       : "At least two pipe must be selected. Cannot produce graph.");
        error = true;
        return;
    }
    if (parameters.selCount() == 0) {
        warn("No parameters are specified. Cannot produce graph.");
        error = true;
        return;
    }
    const int m = objects.selCount();
    GraphLabelChoices c = choices();
    // The names are collected before the labels are built, as the legends need all of them and the
    // title uses the first.
    c.SelectedSolutionJunctions = junctions;
    for (int i = 0; i < parameters.listCount(); ++i)
        if (parameters.selected(i)) {
            if (c.SelectedParameterTexts.empty()) c.FirstParameterName = parameters.list(i);
            c.SelectedParameterTexts.push_back(parameters.list(i));
        }
    // The builders set the flags, so they are put back and a title edited by the user survives a
    // Show of the same selection.
    const GraphLabelState pending = Labels;
    GraphLabels::BuildGraphTitles(Labels, c);
    GraphLabels::BuildGraphLegends(Labels, c, graph_, error);
    Labels.TitlePending = pending.TitlePending;
    Labels.XTitlePending = pending.XTitlePending;
    Labels.YTitlePending = pending.YTitlePending;
    Labels.LegendPending = pending.LegendPending;
    if (error) return;
    // Starting the highest at 0 keeps 0 on the axis when all values are negative; the lowest
    // starts above any real value.
    double highest = 0, lowest = 1e31;
    const std::string units = CMB_YUnits[3].text();
    int series = 0;
    // The graph shows the document's run; the window holds none of its own.
    const SOLVMOD::NetworkRun run = DocumentRun().solveParts();
    for (int i = 0; i < parameters.listCount(); ++i) {
        if (!parameters.selected(i)) continue;
        ++series;
        const int16_t id = static_cast<int16_t>(parameters.itemData(i));
        std::vector<double> values;
        if (junctions) SOLVMOD::GetJunctionOutputValues(run, nullptr, values, id, units, 0, 1, -1, 0, 0);
        else SOLVMOD::GetPipeOutputValues(run, nullptr, values, id, units, 0, 0, 1, -1, 0, 0);
        graph_.NumSets(series);
        graph_.ThisSet(series);
        // Starts from the full count for each parameter; each object without a value takes one off
        // below.
        graph_.NumPoints(m);
        int point = 0;
        for (int k = 0; k < objects.listCount(); ++k) {
            if (!objects.selected(k)) continue;
            // The item data is the object's array index, and the value vector is read with the
            // same index.
            const size_t at = static_cast<size_t>(objects.itemData(k));
            const std::string& text = objects.list(k);
            const int number = std::atoi(text.substr(0, text.find('\t')).c_str());
            // An index past the end of the values is treated like an unset value, as the threshold
            // itself does not pass the test below.
            const double value = at < values.size() ? values[at] : kUnsetThreshold;
            if (value > kUnsetThreshold) {
                ++point;
                highest = std::max(highest, value);
                lowest = std::min(lowest, value);
                graph_.ThisPoint(point);
                graph_.LabelText(std::to_string(number));
                graph_.GraphData(value);  // last: with AutoInc the graph moves on to the next point
            } else if (graph_.NumPoints() < 2) {
                platform::MsgBox("No meaningful data to graph.", platform::vbExclamation, Version::Texts().AppTitle);
                error = true;
                return;
            } else {
                graph_.NumPoints(graph_.NumPoints() - 1);
            }
        }
    }
    // Explicit limits are written only for an axis that uses them. Values from 20 to 80 give an
    // axis from 0 to 80; values from -5 to 80 give one from -5.
    if (graph_.YAxisStyle >= 1) {
        graph_.YAxisMax = highest;
        graph_.YAxisMin = lowest < 0 ? lowest : 0;
    }
}

// --- graph sets ---

void GraphDataForm::FillGraphSetList() {
    LST_GraphSets.Clear();
    for (int16_t i = 1; i <= GraphsState().GraphSets.NumGraphSets(); ++i) LST_GraphSets.AddItem(GraphsState().GraphSets.GraphSetName(i));
    // The set used last is chosen again, unless the selection has moved away from it, for which
    // SetSelectionState writes "None".
    const int recent = LST_GraphSets.indexOf(GraphsState().GraphSets.RecentSet);
    if (LST_GraphSets.listCount() > 0 && GraphsState().GraphSets.RecentSet != "None" && recent >= 0) LST_GraphSets.setListIndex(recent);
    const bool any = LST_GraphSets.listCount() > 0;
    BTN_LoadSet.setEnabled(any);
    BTN_DeleteSet.setEnabled(any);
    BTN_ChangeSetName.setEnabled(any);
}

// The four buttons act on the chosen row, so without one they are all disabled.
void GraphDataForm::LST_GraphSets_Click() {
    const bool chosen = LST_GraphSets.listIndex() >= 0;
    for (CommandButton* b : {&BTN_SaveSet, &BTN_LoadSet, &BTN_DeleteSet, &BTN_ChangeSetName}) b->setEnabled(chosen);
}

// Takes the suggested name in and gives the accepted one back. It asks again until the name is
// neither empty nor already used, or until the user cancels; on a cancel the caller's text is
// unchanged.
bool GraphDataForm::askSetName(std::string& name) {
    while (true) {
        NameForm prompt;
        prompt.Load();
        prompt.setCaption("Graph Set Name");
        prompt.TXT_Name.setText(name);
        prompt.TXT_Name.setSelStart(0);
        prompt.TXT_Name.setSelLength(static_cast<int>(name.size()));
        prompt.Show(vbModal, this);
        // The answers are read before the prompt is unloaded.
        const bool cancelled = prompt.Cancelled;
        std::string typed = prompt.TXT_Name.text();
        if (prompt.isLoaded()) prompt.Unload();
        if (cancelled) return false;
        const auto first = typed.find_first_not_of(' ');
        // Spaces around the name are cut off before it is checked, so blanks alone count as no
        // name and "  A b " is stored as "A b".
        typed = first == std::string::npos ? std::string() : typed.substr(first, typed.find_last_not_of(' ') - first + 1);
        if (typed.empty()) inform("Name not entered.");
        else if (GraphsState().GraphSets.IsSetDuplicateName(typed)) inform("That name has already been used. Please choose another.");
        else {
            name = typed;
            return true;
        }
    }
}

// Copies the window's choices for the current graph type into FormGraphSet; ApplySetToSelection is
// its counterpart. A choice added to one has to be added to the other, or it is lost when a set is
// loaded.
void GraphDataForm::StoreSelectionInSet(const Model& model) {
    FormGraphSet.GraphType = CurrentGraphType;
    storeCurveSelection();
    if (CurrentGraphType == 2) {
        FormGraphSet.PathType = OPT_ProfilePath[1].value() ? 1 : 0;
        // A count of 0 drops the entries left from the set that was stored or loaded before.
        FormGraphSet.NumSelectedPipes(0);
        FormGraphSet.NumSelectedGroups(0);
        if (FormGraphSet.PathType == 1) {
            int16_t n = 0;
            for (int r = 1; r < GRD_PipesProfile.rows(); ++r) {
                if (GRD_PipesProfile.cellCheck(r, 0) != flexChecked) continue;
                // The count is raised before the new place is written, as places are numbered from
                // 1 to the count.
                FormGraphSet.NumSelectedGroups(++n);
                FormGraphSet.SelectedGroups(n, GRD_PipesProfile.textMatrix(r, 1));
                // The cell starts with the pipe number, and atoi stops at the first character that
                // does not belong to it.
                FormGraphSet.SelectedGroupsStartingPipeTag(n, static_cast<int16_t>(std::atoi(GRD_PipesProfile.textMatrix(r, 2).c_str())));
                FormGraphSet.SelectedGroupsCommonPipeTag(n, static_cast<int16_t>(std::atoi(GRD_PipesProfile.textMatrix(r, 3).c_str())));
            }
        }
        const std::vector<int16_t> pipes = FormGraphSet.PathType == 1 ? std::vector<int16_t>{} : selectedPipeNumbers(model);
        FormGraphSet.NumSelectedPipes(static_cast<int16_t>(pipes.size()));
        for (size_t i = 0; i < pipes.size(); ++i) FormGraphSet.SelectedPipes(static_cast<int16_t>(i + 1), pipes[i]);
        const int row = LST_ParametersProfile.listIndex();
        FormGraphSet.NumSelectedParameters(0);
        if (row >= 0) {
            FormGraphSet.NumSelectedParameters(1);
            FormGraphSet.SelectedParameters(1, static_cast<int16_t>(LST_ParametersProfile.itemData(row)));
        }
        FormGraphSet.CrossPlot = CHK_DesignAlerts[2].value() == vbChecked;
        // A steady-state analysis stores 0 instead of its invisible option 5, so the set names a
        // usable option if it is loaded with a transient analysis later.
        FormGraphSet.ProfileType = steadyOnly() ? 0 : chosenParameterOption();
        FormGraphSet.ShowTimeInTitle = steadyOnly() ? false : CHK_AnimateTime[2].value() == vbChecked;
    }
    if (CurrentGraphType == 3) {
        FormGraphSet.ComponentsSelectedSolutions = selectedJunctions() ? 1 : 0;
        FormGraphSet.FilterParamsSelectedSolutions = OPT_FilterParamsSelectedSolutions[1].value() ? 1 : 0;
        FormGraphSet.ObjectType = FormGraphSet.ComponentsSelectedSolutions;
        // For this graph type the places named for pipes hold the list's item data, junctions
        // included. These are array indexes, whereas the profile graph above stores pipe numbers;
        // the loading side looks each up accordingly.
        std::vector<int16_t> objects, parameters;
        for (int i = 0; i < LST_ComponentsSelectedSolutions.listCount(); ++i)
            if (LST_ComponentsSelectedSolutions.selected(i))
                objects.push_back(static_cast<int16_t>(LST_ComponentsSelectedSolutions.itemData(i)));
        for (int i = 0; i < LST_ParametersSelectedSolutions.listCount(); ++i)
            if (LST_ParametersSelectedSolutions.selected(i))
                parameters.push_back(static_cast<int16_t>(LST_ParametersSelectedSolutions.itemData(i)));
        FormGraphSet.NumSelectedPipes(0);
        FormGraphSet.NumSelectedPipes(static_cast<int16_t>(objects.size()));
        for (size_t i = 0; i < objects.size(); ++i) FormGraphSet.SelectedPipes(static_cast<int16_t>(i + 1), objects[i]);
        FormGraphSet.NumSelectedParameters(0);
        FormGraphSet.NumSelectedParameters(static_cast<int16_t>(parameters.size()));
        for (size_t i = 0; i < parameters.size(); ++i)
            FormGraphSet.SelectedParameters(static_cast<int16_t>(i + 1), parameters[i]);
    }
    FormGraphSet.XUnits = CMB_XUnits[CurrentGraphType].text();
    FormGraphSet.YUnits = CMB_YUnits[CurrentGraphType].text();
    FormGraphSet.ShowLegend = CHK_ShowLegend.value() == vbChecked;
}

// Puts a loaded set into the controls. The steps go from coarse to fine, because a choice of graph
// type, object type or parameter refills the lists and unit boxes that depend on it.
void GraphDataForm::ApplySetToSelection(const Model& model) {
    CurrentGraphType = FormGraphSet.GraphType;
    ShowGraphTypes(CurrentGraphType);
    applyCurveSelection();
    if (CurrentGraphType == 2) {
        OPT_ProfilePath[FormGraphSet.PathType == 1 ? 1 : 0].setValue(true);
        for (int i = 0; i < LST_PipesProfile.listCount(); ++i) LST_PipesProfile.setSelected(i, false);
        for (int16_t k = 1; k <= FormGraphSet.NumSelectedPipes(); ++k) {
            const CPipe* p = pipeByNumber(model, FormGraphSet.SelectedPipes(k));
            // A pipe that was deleted after the set was saved is passed over; the rest of the set
            // still loads.
            if (!p) continue;
            const int at = CommonControls::FindListIndexByData(LST_PipesProfile, p->PipeIndex);
            if (at >= 0) LST_PipesProfile.setSelected(at, true);
        }
        for (int r = 1; r < GRD_PipesProfile.rows(); ++r) {
            GRD_PipesProfile.setCellCheck(r, 0, flexUnchecked);
            if (cFlowPath* path = GraphsState().TransientGraph.ProfileFlowPaths(static_cast<int16_t>(r))) path->Selected = false;
        }
        for (int16_t k = 1; k <= FormGraphSet.NumSelectedGroups(); ++k) {
            const std::string wanted = FormGraphSet.SelectedGroups(k);
            for (int r = 1; r < GRD_PipesProfile.rows(); ++r) {
                // Groups are found by name without regard to case. A group that was deleted or is
                // no longer continuous has no row and is passed over.
                if (!TextBasics::equalsIgnoringCase(GRD_PipesProfile.textMatrix(r, 1), wanted)) continue;
                cFlowPath* path = GraphsState().TransientGraph.ProfileFlowPaths(static_cast<int16_t>(r));
                if (!path) break;
                GRD_PipesProfile.setCellCheck(r, 0, flexChecked);
                path->Selected = true;
                const int16_t start = FormGraphSet.SelectedGroupsStartingPipeTag(k);
                // The stored starting pipe is used only if it still is one of the path's ends. The
                // cell is written first, because the edit handler reads it and reverses the path
                // if the pipe is the last one.
                if (start == path->PipeTagFirst() || start == path->PipeTagLast()) {
                    GRD_PipesProfile.setTextMatrix(r, 2, pipeText(model, start));
                    GRD_PipesProfile_AfterEdit(r, 2);
                }
                const int16_t common = FormGraphSet.SelectedGroupsCommonPipeTag(k);
                if (common == path->PipeTagFirst() || common == path->PipeTagLast()) {
                    GRD_PipesProfile.setTextMatrix(r, 3, pipeText(model, common));
                    GRD_PipesProfile_AfterEdit(r, 3);
                }
                break;
            }
        }
        LST_ParametersProfile.setListIndex(-1);
        // The profile graph takes one parameter, so the first stored one that is still in the list
        // is chosen.
        for (int16_t k = 1; k <= FormGraphSet.NumSelectedParameters(); ++k) {
            const int at = CommonControls::FindListIndexByData(LST_ParametersProfile, FormGraphSet.SelectedParameters(k));
            if (at >= 0) {
                LST_ParametersProfile.setListIndex(at);
                break;
            }
        }
        if (steadyOnly()) OPT_ParameterProfile[5].setValue(true);
        else {
            // Option 5 belongs to the steady-state analysis, so a set that holds it opens with
            // option 0 here.
            const int16_t type = FormGraphSet.ProfileType == 5 ? 0 : FormGraphSet.ProfileType;
            if (OPT_ParameterProfile.exists(type)) OPT_ParameterProfile[type].setValue(true);
            CHK_AnimateTime[2].setValue(FormGraphSet.ShowTimeInTitle ? vbChecked : vbUnchecked);
        }
        CHK_DesignAlerts[2].setValue(FormGraphSet.CrossPlot ? vbChecked : vbUnchecked);
    }
    if (CurrentGraphType == 3) {
        // The object type comes first, as choosing it refills the object list; the filter then
        // decides which parameters can be found below.
        OPT_ComponentsSelectedSolutions[FormGraphSet.ComponentsSelectedSolutions == 1 ? 1 : 0].setValue(true);
        OPT_FilterParamsSelectedSolutions[FormGraphSet.FilterParamsSelectedSolutions == 1 ? 1 : 0].setValue(true);
        FillSelectedSolutionParameterList(model);
        for (int i = 0; i < LST_ComponentsSelectedSolutions.listCount(); ++i) LST_ComponentsSelectedSolutions.setSelected(i, false);
        for (int16_t k = 1; k <= FormGraphSet.NumSelectedPipes(); ++k) {
            const int at = CommonControls::FindListIndexByData(LST_ComponentsSelectedSolutions, FormGraphSet.SelectedPipes(k));
            if (at >= 0) LST_ComponentsSelectedSolutions.setSelected(at, true);
        }
        for (int16_t k = 1; k <= FormGraphSet.NumSelectedParameters(); ++k) {
            const int at = CommonControls::FindListIndexByData(LST_ParametersSelectedSolutions, FormGraphSet.SelectedParameters(k));
            if (at >= 0) LST_ParametersSelectedSolutions.setSelected(at, true);
        }
    }
    // Units come after the parameter, whose choice refills the Y unit box. A stored unit that the
    // list no longer offers leaves the present one in place.
    for (auto [combo, text] : {std::pair{&CMB_XUnits[CurrentGraphType], FormGraphSet.XUnits},
                               std::pair{&CMB_YUnits[CurrentGraphType], FormGraphSet.YUnits}}) {
        const int at = combo->indexOf(text);
        if (at >= 0) combo->setListIndex(at);
    }
    CHK_ShowLegend.setValue(FormGraphSet.ShowLegend ? vbChecked : vbUnchecked);
}

// Stores the choices, asks for a free name and adds the set. If the selection is not the one on
// the graph, the labels are first rebuilt for it, since AddSet takes the graph along with the
// choices.
void GraphDataForm::BTN_SaveSetAs_Click() {
    StoreSelectionInSet(model_);
    // The suggestion is the first number not in use: with "Set Number1" taken, it is "Set
    // Number2".
    int n = 1;
    while (GraphsState().GraphSets.IsSetDuplicateName("Set Number" + std::to_string(n))) ++n;
    std::string name = "Set Number" + std::to_string(n);
    if (!askSetName(name)) return;
    FormGraphSet.Name = name;
    if (SelectionState != 0) {
        // Ticked for the time of the rebuilding, so the profile preparation sees it as well, and
        // put back before the error return.
        const int former = CHK_ResetAllLabels.value();
        CHK_ResetAllLabels.setValue(vbChecked);
        GraphLabelChoices c = choices();
        c.ResetAllLabels = true;
        GraphLabels::BuildGraphTitles(Labels, c);
        bool error = false;
        if (CurrentGraphType == 2) ShowProfileGraph(model_, error, true);
        if (!error) {
            // The choices were collected before the profile was counted, so the number of plots is
            // brought up to date for the legends.
            c.ProfilePlotCount = GraphsState().TransientGraph.NumProfilePlots();
            GraphLabels::BuildGraphLegends(Labels, c, graph_, error);
        }
        CHK_ResetAllLabels.setValue(former);
        if (error) return;
        GraphLabels::ApplyGraphLabels(Labels, c, graph_);
    }
    GraphsState().GraphSets.AddSet(name, FormGraphSet, graph_);
    LST_GraphSets.AddItem(name);
    // The sets belong to the model, so a change to them marks it as not saved.
    model_.Document().ModelSavedFlag(0);
}

void GraphDataForm::BTN_SaveSet_Click() {
    const int at = LST_GraphSets.listIndex();
    if (at < 0) return inform("Please select a set to save.");
    const std::string name = LST_GraphSets.list(at);
    if (platform::MsgBox("The new data will overwrite the previous " + name + " graph set data." +
                             " Are you sure you want to save the graph as the set " + name + "?",
                         platform::vbQuestion | platform::vbOKCancel, Version::Texts().AppTitle) == platform::vbCancel)
        return;
    StoreSelectionInSet(model_);
    const bool colors = CHK_ResetAllColors.value() == vbChecked, labels = CHK_ResetAllLabels.value() == vbChecked;
    if (colors || labels) {
        const std::string chosen = colors && labels ? "You currently have selected to use the default graph labels and default colors."
                                   : colors         ? "You currently have selected to use the default colors."
                                                    : "You currently have selected to use the default graph labels.";
        const int answer = platform::MsgBox(chosen + " Do you want to use these defaults?",
                                            platform::vbQuestion | platform::vbYesNoCancel, Version::Texts().AppTitle);
        // Cancel ends here, before the stored set is removed.
        if (answer == platform::vbCancel) return;
        // Yes applies the defaults to the graph, which AddSet then stores. No removes the ticks
        // and stores the graph with the labels and colors it has.
        if (answer == platform::vbYes) {
            if (colors) GraphLabels::ApplyGraphStyles(Labels, graph_, 0);
            if (labels) {
                GraphLabelChoices c = choices();
                c.ResetAllLabels = true;
                GraphLabels::BuildGraphTitles(Labels, c);
                bool error = false;
                if (CurrentGraphType == 2) ShowProfileGraph(model_, error, true);
                if (!error) {
                    c.ProfilePlotCount = GraphsState().TransientGraph.NumProfilePlots();
                    GraphLabels::BuildGraphLegends(Labels, c, graph_, error);
                }
                // If the labels cannot be built, the former set is still there, as it is removed
                // only after this.
                if (error) return;
                GraphLabels::ApplyGraphLabels(Labels, c, graph_);
            }
        } else {
            CHK_ResetAllColors.setValue(vbUnchecked);
            CHK_ResetAllLabels.setValue(vbUnchecked);
        }
    }
    FormGraphSet.Name = name;
    // Replacing is a removal followed by an addition under the same name, so the row in the list
    // can stay.
    GraphsState().GraphSets.RemoveSet(name);
    GraphsState().GraphSets.AddSet(name, FormGraphSet, graph_);
    model_.Document().ModelSavedFlag(0);
}

// Loads a set into the controls and the graph without drawing; Show does that. What came with the
// set counts as current, so no label or style is marked for rebuilding.
void GraphDataForm::BTN_LoadSet_Click() {
    const int at = LST_GraphSets.listIndex();
    if (at < 0) return inform("Please select a set to load.");
    const std::string name = LST_GraphSets.list(at);
    SetLoaded = false;
    const int16_t type = GraphsState().GraphSets.GraphSetType(GraphsState().GraphSets.GetSetIndex(name));
    // A set can name a type whose tab this model does not offer, such as a compressor curve when
    // all compressors are closed. It is refused before anything is loaded.
    if (type < 0 || type > 3 || !TAB_Specs.tab(type).visible) {
        warn("The graph type for the " + name + " set is not available in this scenario." + " The graph cannot be created.");
    } else {
        GraphsState().GraphSets.LoadSet(name, FormGraphSet, graph_);
        ApplySetToSelection(model_);
        // Cleared after the controls are filled, because their handlers mark the labels and the Y
        // scale, and the next Show would then overwrite those of the set.
        ResetStylesPending = YScaleResetPending = false;
        Labels.TitlePending = Labels.YTitlePending = Labels.XTitlePending = Labels.LegendPending = false;
        KeepSetStyles = true;
        CHK_ResetAllColors.setValue(vbUnchecked);
        CHK_ResetAllLabels.setValue(vbUnchecked);
        // Without this, the next Show would take the loaded type for a change of graph and rebuild
        // the labels.
        LastShownGraphType = CurrentGraphType;
    }
    // The state goes to 0 while SetLoaded is still false; from the next line on, a change by the
    // user gives up the set.
    SetSelectionState(0);
    SetLoaded = true;
}

void GraphDataForm::BTN_DeleteSet_Click() {
    const int at = LST_GraphSets.listIndex();
    if (at < 0) return inform("Please select a set to delete.");
    GraphsState().GraphSets.RemoveSet(LST_GraphSets.list(at));
    // Removed from the sets by name first, as the text is gone once the row is.
    LST_GraphSets.RemoveItem(at);
    LST_GraphSets.setListIndex(-1);
    SetSelectionState(-1);
    model_.Document().ModelSavedFlag(0);
}

void GraphDataForm::BTN_ChangeSetName_Click() {
    const int at = LST_GraphSets.listIndex();
    if (at < 0) return inform("Please select a set to change names.");
    const std::string old = LST_GraphSets.list(at);
    std::string name = old;
    // The old name is kept apart, because the prompt overwrites its argument and ChangeSetName
    // needs both.
    if (!askSetName(name)) return;
    FormGraphSet.Name = name;
    GraphsState().GraphSets.ChangeSetName(old, name);
    LST_GraphSets.setList(at, name);
    model_.Document().ModelSavedFlag(0);
}

void GraphDataSelectionConnection::ShowSelectGraphData(const Model& model) {
    // The window is kept between uses for its choices, which belong to the model it was made for.
    if (window_ && !(window_->ShownModel() == model)) window_.reset();
    if (!window_) {
        // A new window gets its links to the graph window here; the methods that use them allow
        // for null.
        window_ = std::make_unique<GraphDataForm>(model, graphWindow_.GRA_Data);
        window_->GraphDirections = &graphWindow_.LBL_Directions;
        window_->GraphWindow = &graphWindow_;
    }
    window_->Show(platform::ui::vbModeless);
}

// --- system curve of a boundary junction ---

void GraphDataForm::FillSystemCurveJunctionList(const Model& model) {
    LST_JunctionsSystemCurve.Clear();
    std::vector<const CJctCommon*> entries;
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) {
        const CJctCommon* jct = model.JunctionAt(j);
        if (!jct || !jct->JctClosedBy.empty()) continue;
        const int16_t type = jct->JctType;
        if (type != kTank && type != kAssignedFlow && type != kAssignedPressure && type != kSprayDischarge) continue;
        int connected = 0;
        for (int16_t p = 1; p <= model.PipeList().NumPipes && static_cast<size_t>(p) < model.PipeList().Pipes.size(); ++p) {
            const CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(p)];
            connected += (pipe.UpstreamJctLabel == jct->Number()) + (pipe.DownstreamJctLabel == jct->Number());
        }
        if (connected == 1) entries.push_back(jct);
    }
    std::sort(entries.begin(), entries.end(), [](const CJctCommon* l, const CJctCommon* r) { return l->Number() < r->Number(); });
    for (const CJctCommon* jct : entries) {
        LST_JunctionsSystemCurve.AddItem(jct->NumberAndName(true, 1, true));
        // The item data is the junction number, which goes into the request as it is, unlike the
        // lists that hold array indexes.
        LST_JunctionsSystemCurve.setItemData(LST_JunctionsSystemCurve.newIndex(), jct->Number());
    }
    // The boxes are filled only while empty, so the user's choices outlast a second filling of the
    // junction list.
    if (CMB_DataPointsSystem.listCount() == 0) {
        for (int points : {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 125, 150, 175, 200})
            CMB_DataPointsSystem.AddItem(std::to_string(points));
        CMB_DataPointsSystem.setListIndex(0);
    }
    if (CMB_XUnits[1].listCount() == 0) {
        // The filler chooses the preferred unit.
        Units::FillMassFlowUnitsList(model_.ModelUnits(), CMB_XUnits[1]);
        LBL_XUnits[1].setCaption("Mass Flow Rate Units:");
    }
    // The labels beside the range follow the unit box, so they are set after it has been filled.
    ShowSystemRangeUnits();
    if (CMB_YUnits[1].listCount() == 0) {
        Units::FillPressureUnitsList(model_.ModelUnits(), CMB_YUnits[1]);
        LBL_YUnits[1].setCaption("Pressure Loss Units:");
    }
    if (!OPT_SearchLogicSystem[0].value() && !OPT_SearchLogicSystem[1].value()) OPT_SearchLogicSystem[0].setValue(true);
}

namespace {

// The cancel window of a curve.
class CancelWindowProgress : public GRAPHICS::CurveProgress {
public:
    // The window is loaded before its controls are touched, and a cancel left from an earlier
    // curve is cleared before the first test.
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
    bool Cancelled() override { return window_.Cancelled; }
    void SetLabel(const std::string& label) override { window_.SetLabel(label); }
    void DisableCancel() override { window_.BTN_Cancel.setEnabled(false); }
    // The curve runs in the same thread as the window, so a click on Cancel is noticed only when
    // the events are handled here.
    void ProcessEvents() override { platform::DoEvents(); }
    void Close() override {
        // A curve that fails before it opened the window still closes it, and then there is
        // nothing to unload.
        if (open_) window_.Unload();
        open_ = false;
    }
    CancelForm& window() { return window_; }

private:
    CancelForm window_;
    bool open_ = false;
};

}  // namespace

// Checks the input, runs the solver through the linked model and writes the points to the graph.
// Until the request is complete nothing is hidden or changed, so a refusal leaves the window as it
// was.
void GraphDataForm::GenerateSystemCurve(bool& error) {
    error = false;
    auto refuse = [&](const std::string& text) {
        platform::Beep();
        inform(text);
        error = true;
    };
    const std::string points = TextBasics::trimmed(CMB_DataPointsSystem.text());
    const std::string start = TextBasics::trimmed(TXT_StartSystemCurve.text());
    const std::string end = TextBasics::trimmed(TXT_EndSystemCurve.text());
    const int32_t dataPoints = CommonNumbers::ParseLong(points);
    // Fewer than two points cannot span the range.
    if (points.empty() || dataPoints < 2) return refuse("Please specify number of data points.");
    if (start.empty()) return refuse("Please specify starting flow rate.");
    if (end.empty()) return refuse("Please specify ending flow rate.");
    const double s0 = CommonNumbers::ParseSingle(start), s1 = CommonNumbers::ParseSingle(end);
    // Equal flows are refused too, as they span no range.
    if (!(s0 < s1)) return refuse("The starting flow must be less than the ending flow.");
    const int row = LST_JunctionsSystemCurve.listIndex();
    if (row < 0) return refuse("No junction selected. Cannot create graph.");
    GRAPHICS::SystemCurveModel* model = Link<GRAPHICS::SystemCurveModel>::get();
    if (model == nullptr) return refuse("The system curve cannot be generated: no solver is available.");

    GRAPHICS::SystemCurveRequest request;
    request.Junction = static_cast<int16_t>(LST_JunctionsSystemCurve.itemData(row));
    request.StartFlow = s0;
    request.EndFlow = s1;
    request.DataPoints = dataPoints;
    request.Incremental = OPT_SearchLogicSystem[1].value();
    request.AllowValveStateChanges = CHK_ValveStateChangesSystem.value() == vbChecked;
    request.FlowUnit = CMB_XUnits[1].text();
    // The pressure difference is asked for in the gauge form of the chosen unit; if there is none,
    // the unit is used as chosen.
    const std::string gauge = Units::GetGaugePressureUnit(CMB_YUnits[1].text());
    request.PressureUnit = gauge.empty() ? CMB_YUnits[1].text() : gauge;

    // The window makes room for the cancel window; after an error it is shown again below, after
    // success it stays hidden.
    Hide();
    CancelWindowProgress progress;
    // Tells the graph window that the solver is running for a curve; it is set for the length of
    // this call only.
    if (GraphWindow != nullptr) GraphWindow->RunningSolverForSystemCurve = true;
    const GRAPHICS::SystemCurvePoints curve = GRAPHICS::GenerateSystemCurvePoints(request, *model, progress);
    if (GraphWindow != nullptr) GraphWindow->RunningSolverForSystemCurve = false;
    if (curve.Error) {
        // The selection stays for another try; the graph keeps what it showed.
        error = true;
        Show(vbModeless);
        return;
    }
    graph_.NumSets(1);
    graph_.ThisSet(1);
    graph_.NumPoints(static_cast<int32_t>(curve.X.size()));
    for (size_t k = 0; k < curve.X.size(); ++k) {
        graph_.ThisPoint(static_cast<int32_t>(k) + 1);
        // The X value comes before the Y value, since writing GraphData can move the graph on to
        // the next point.
        graph_.XPosData(curve.X[k]);
        graph_.GraphData(curve.Y[k]);
    }
    GraphLabelChoices c = choices();
    // The choices do not know the junction of this curve, so it is added from the request for the
    // legends and titles.
    c.SystemCurveJunctionNumber = request.Junction;
    const GraphLabelState pending = Labels;
    GraphLabels::BuildGraphLegends(Labels, c, graph_, error);
    GraphLabels::BuildGraphTitles(Labels, c);
    Labels.TitlePending = pending.TitlePending;
    Labels.XTitlePending = pending.XTitlePending;
    Labels.YTitlePending = pending.YTitlePending;
    Labels.LegendPending = pending.LegendPending;
}

void GraphDataForm::ShowSystemRangeUnits() {
    LBL_StartUnitsSystem.setCaption(CMB_XUnits[1].text());
    LBL_EndUnitsSystem.setCaption(CMB_XUnits[1].text());
}
