// Profiles along flow paths: scaling, path offsets and the points of every profile and design-limit plot.
#include "ui/graphs/cGraphTransient.h"

#include "document/DocumentRun.h"
#include "solver/run/RunState.h"

#include <algorithm>

#include "document/DocumentRun.h"
#include "model/pipes/CPipe.h"
#include "platform/graph/GraphControl.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/CTransientOutput.h"
#include "solver/results/InternalPipeResults.h"
#include "solver/results/OutputTableHeadings.h"
#include "solver/results/TransientOutputSource.h"
#include "solver/run/RunState.h"
#include "ui/common/CommonState.h"
#include "ui/common/GRAPHICS.h"
#include "ui/graphs/GraphsState.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"

namespace {

// Profile parameter codes whose values do not change along a pipe in the results file: friction factor and
// mass flow take the inlet value at every section.
constexpr int32_t kFrictionFactor = 8;
constexpr int32_t kMassFlow = 10;

// Pipe indexes start at 1, so index 0 and anything past the end give null. Callers take null to
// mean that the pipe adds no points and no length.
const CPipe* pipeAt(const Model& model, int16_t index) {
    const auto& pipes = model.PipeList().Pipes;
    return index >= 1 && static_cast<size_t>(index) < pipes.size() ? &pipes[static_cast<size_t>(index)] : nullptr;
}

// The per-section value of a profile parameter in base units; false when the code has no section field.
bool sectionValue(const SOLVMOD::PipeSectionRecord& r, int32_t code, double& value) {
    // Code 10 has no case because mass flow belongs to the whole pipe, and solutionValue answers
    // it before it gets here. Any other code without a case returns false and leaves value as it
    // was.
    switch (code) {
    case 0: value = r.CompressibilityFactor; return true;
    case 1: value = r.Conductivity; return true;
    case 2: value = r.ConvectionCoefficientInternal; return true;
    case 3: value = r.ConvectionCoefficientOverall; return true;
    case 4: value = r.DensityStagnation; return true;
    case 5: value = r.DensityStatic; return true;
    case 6: value = r.EnthalpyStagnation; return true;
    case 7: value = r.EnthalpyStatic; return true;
    case 8: value = r.FrictionFactor; return true;
    case 9: value = r.MachNumber; return true;
    case 11: value = r.PressureStagnation; return true;
    case 12: value = r.PressureStatic; return true;
    case 13: value = r.ReynoldsNumber; return true;
    case 14: value = r.SpecificHeat; return true;
    case 15: value = r.TemperatureStagnation; return true;
    case 16: value = r.TemperatureStatic; return true;
    case 17: value = r.WallTemperature; return true;
    case 18: value = r.Velocity; return true;
    case 19: value = r.SonicVelocity; return true;
    case 20: value = r.Viscosity; return true;
    case 21: value = r.VolumetricFlowRate; return true;
    default: return false;
    }
}

// The document's run's section records of a pipe (index into Pipes); null when the run kept none.
const std::vector<SOLVMOD::PipeSectionRecord>* sectionRecords(int16_t pipe) {
    const auto& all = DocumentRun().flow().PipeSectionResults;
    if (pipe < 1 || static_cast<size_t>(pipe) >= all.size() || all[static_cast<size_t>(pipe)].empty()) return nullptr;
    return &all[static_cast<size_t>(pipe)];
}

// Looks up one value of the run's solution in base units. It returns false when the pipe, its
// records, the section or the parameter code is missing.
bool solutionValue(const Model& model, int16_t pipe, int32_t section, int32_t code, double& value) {
    const CPipe* p = pipeAt(model, pipe);
    if (!p) return false;
    // Mass flow is a single value held by the pipe, so this answer comes before the section checks
    // and works for a pipe without section records.
    if (code == kMassFlow) {
        value = p->OutputFlowPipe;
        return true;
    }
    const auto* records = sectionRecords(pipe);
    if (!records || section < 0 || static_cast<size_t>(section) >= records->size()) return false;
    return sectionValue((*records)[static_cast<size_t>(section)], code, value);
}

// The last section point of a pipe: as the current solution recorded it, else the sections the run set up.
int32_t lastSectionOf(const Model& model, int16_t pipe) {
    const int32_t recorded = OUTPUT::PipeLastPointIndex(DocumentRun().solveParts(), pipe);
    if (recorded >= 0) return recorded;
    const CPipe* p = pipeAt(model, pipe);
    // The result is an index, not a count: 0 still stands for one point. An unknown pipe also
    // gives 0, which is why pointsOfPath tests the pipe before it adds the 1.
    return p ? std::max<int32_t>(p->NumCompSections, 0) : 0;
}

// Numbers at or below the threshold are markers for a missing value and must not be plotted or
// enter a maximum or minimum.
bool isFileValue(float value) { return value > SOLVMOD::kOutputMarkerThreshold; }

// The results file's value of a pipe parameter at one step, in base units.
bool fileValue(CTransientOutput& file, int16_t pipeNumber, int16_t id, float time, int32_t step, double& value) {
    const auto pipeTable = static_cast<int32_t>(SOLVMOD::TransientObjectType::Pipe);
    // The results file has its own object index, found from the pipe's number and not from its
    // index in the model. A result of 0 is handled as not found.
    const int16_t index = file.GetObjIndexFromTag(pipeTable, pipeNumber);
    // An id of 0 is what catalogueIds leaves for a code outside the profile table, so such a
    // parameter reads as missing.
    if (index == 0 || id <= 0) return false;
    const float read = file.GetSingleValue(pipeTable, index, id, time, step, "", true, 0);
    if (!isFileValue(read)) return false;
    value = read;
    return true;
}

// The largest (or smallest) value of a pipe parameter over every saved step of the results file.
bool fileExtreme(CTransientOutput& file, int16_t pipeNumber, int16_t id, bool maximum, double& value) {
    const auto pipeTable = static_cast<int32_t>(SOLVMOD::TransientObjectType::Pipe);
    const int16_t index = file.GetObjIndexFromTag(pipeTable, pipeNumber);
    if (index == 0 || id <= 0) return false;
    int32_t count = 0;
    std::vector<float> values;
    file.GetRangeValues(pipeTable, index, id, count, values, 0, 0, 0, file.NumTimeSteps(), "", true);
    bool found = false;
    // The values are read from element 1 on. Both the reported count and the vector's size bound
    // the loop.
    for (int32_t i = 1; i <= count && static_cast<size_t>(i) < values.size(); ++i) {
        const float v = values[static_cast<size_t>(i)];
        if (!isFileValue(v)) continue;
        // The first usable value replaces whatever the caller passed in, so value needs no
        // starting extreme. With 5, a marker, 9 and 3, the maximum goes from 5 to 9 and stays
        // there, and the minimum goes from 5 to 3.
        if (!found || (maximum ? v > value : v < value)) value = v;
        found = true;
    }
    return found;
}

// The catalogue ids of a profile parameter at the pipe's inlet and outlet.
void catalogueIds(int32_t code, int16_t& inletId, int16_t& outletId) {
    inletId = outletId = 0;
    // The parameter table is built on first use; an empty table is the sign that this has not
    // happened yet.
    if (CommonDialogsState().NumProfileParameters == 0) GRAPHICS::BuildProfileParameterTable();
    if (code < 0 || code >= CommonDialogsState().NumProfileParameters) return;
    const GRAPHICS::ProfileParameter& p = CommonDialogsState().ProfileParameters[static_cast<size_t>(code)];
    inletId = p.AlongPipe;
    // Friction factor and mass flow use the inlet id at the outlet too, so both ends show the same
    // quantity.
    outletId = code == kFrictionFactor || code == kMassFlow ? p.AlongPipe : p.AtOutlet;
}

}  // namespace

// Path 0 exists from the start in both lists and is left out of the path counts, so a new graph
// reports 0 paths although ProfileFlowPaths(0) is valid. PlotProfile draws the design limits along
// that path.
cGraphTransient::cGraphTransient() {
    profilePaths_.push_back(std::make_unique<cFlowPath>());
    gradelinePaths_.push_back(std::make_unique<cFlowPath>());
}

// Has to run before PlotProfile, which reads the stored parameter and factors. It changes nothing
// in a graph that is already drawn.
void cGraphTransient::SetupGraph(int32_t TempOutputParameter, const std::string& TempXUnits,
                                 const std::string& TempYUnits) {
    parameter_ = TempOutputParameter;
    xUnits_ = TempXUnits;
    yUnits_ = TempYUnits;
    factorX_ = Units::GetLengthFactorFromFeet(TempXUnits);
    // Reset first, because codes without a case below, such as 0, 8, 9 and 13, keep factor 1 and
    // offset 0. Otherwise they would inherit the scaling of the previous parameter.
    factorY_ = 1.0;
    offsetY_ = 0.0;
    const std::string& u = TempYUnits;
    switch (TempOutputParameter) {
    case 1: factorY_ = Units::GetConductivityFactorFromBtuPerHrFtR(u); break;
    case 2:
    case 3: factorY_ = Units::GetConvectionCoefficientFactorFromBase(u); break;
    case 4:
    case 5: factorY_ = Units::GetDensityFactorFromLbmPerCubicFoot(u); break;
    // The section records hold enthalpy in Btu/lbm: the display takes the factor from that base.
    case 6:
    case 7: factorY_ = Units::GetEnthalpyFactorFromBtuPerLbm(u); break;
    case 10: factorY_ = Units::GetMassFlowFactorFromLbmPerSec(u); break;
    case 11:
    case 12:
        if (Units::IsAbsolutePressureUnit(u)) {
            factorY_ = Units::ConvertPressure(1.0f, "psia", u);
        } else {
            // A gauge unit: scale into its absolute counterpart, then shift by the reference pressure.
            float absolute = 0;
            std::string absoluteUnit;
            // Converting a gauge reading of 1 yields 1 plus the reference pressure, so 1 minus the
            // result is the negative reference. If 1 psig becomes 15.7 psia, the offset is -14.7
            // and a base value of 100 psia is shown as 85.3.
            Units::ConvertGaugeToAbsolute(1.0f, u, absolute, absoluteUnit);
            factorY_ = Units::ConvertPressure(1.0f, "psia", absoluteUnit);
            offsetY_ = 1.0 - absolute;
        }
        break;
    case 14: factorY_ = Units::GetSpecificHeatFactorFromBtuPerLbmR(u); break;
    case 15:
    case 16:
    case 17: {
        // Temperature scales can differ in their zero point as well as in degree size, so both a
        // slope and an offset are needed.
        float slope = 1, offset = 0;
        Units::GetTemperatureScaleFactors(u, slope, offset);
        factorY_ = slope;
        offsetY_ = offset;
        break;
    }
    case 18:
    case 19: factorY_ = Units::GetVelocityFactorFromFeetPerSec(u); break;
    case 20: factorY_ = Units::GetViscosityFactorFromLbmPerSecFt(u); break;
    case 21: factorY_ = Units::GetVolumetricFlowFactorFromCubicFeetPerSec(u); break;
    case kTimeParameter: factorY_ = Units::GetTimeFactorFromSeconds(u); break;
    default: break;
    }
}

// The upper bound is inclusive because the count leaves out path 0. The graph keeps ownership, and
// the pointer is valid only until that path is cleared.
cFlowPath* cGraphTransient::ProfileFlowPaths(int16_t i) {
    return i >= 0 && i <= NumProfileFlowPaths() ? profilePaths_[static_cast<size_t>(i)].get() : nullptr;
}

const cFlowPath* cGraphTransient::ProfileFlowPaths(int16_t i) const {
    return i >= 0 && i <= NumProfileFlowPaths() ? profilePaths_[static_cast<size_t>(i)].get() : nullptr;
}

cFlowPath* cGraphTransient::GradelineFlowPaths(int16_t i) {
    return i >= 0 && i <= NumGradelineFlowPaths() ? gradelinePaths_[static_cast<size_t>(i)].get() : nullptr;
}

// Destroys every path after 0, so pointers to them must not be kept. Path 0 survives unless
// ClearZero replaces it with an empty one. The plots keep their path indexes; those beyond the new
// count find no path until paths are added again.
void cGraphTransient::ClearProfileFlowPaths(bool ClearZero) {
    profilePaths_.resize(1);
    if (ClearZero) profilePaths_[0] = std::make_unique<cFlowPath>();
}

void cGraphTransient::ClearGradelineFlowPaths(bool ClearZero) {
    gradelinePaths_.resize(1);
    if (ClearZero) gradelinePaths_[0] = std::make_unique<cFlowPath>();
}

void cGraphTransient::AddProfileFlowPath() { profilePaths_.push_back(std::make_unique<cFlowPath>()); }
void cGraphTransient::AddGradelineFlowPath() { gradelinePaths_.push_back(std::make_unique<cFlowPath>()); }

// Plots count from 1 while the vector counts from 0. A plot out of range gives 0, which is the
// index of a real path and not a sign for none; a negative index is that sign.
int16_t cGraphTransient::ProfileFlowPathIndexForPlot(int16_t plot) const {
    return plot >= 1 && plot <= NumProfilePlots() ? plotPaths_[static_cast<size_t>(plot - 1)] : int16_t{0};
}

void cGraphTransient::ProfileFlowPathIndexForPlot(int16_t plot, int16_t path) {
    if (plot >= 1 && plot <= NumProfilePlots()) plotPaths_[static_cast<size_t>(plot - 1)] = path;
}

// A negative index marks a plot without a path, as PlotProfile sets for the limit plots. Null also
// comes back when the index is past the paths that exist.
const cFlowPath* cGraphTransient::pathOfPlot(int16_t plot) const {
    const int16_t index = ProfileFlowPathIndexForPlot(plot);
    return index < 0 ? nullptr : ProfileFlowPaths(index);
}

int32_t cGraphTransient::pointsOfPath(const Model& model, const cFlowPath& path) {
    // Sections run from 0 to the last one, so pipes whose last sections are 10 and 5 give 11 + 6 =
    // 17 points. Neighbouring pipes each bring their own end point at the junction between them.
    int32_t points = 0;
    for (int16_t j = 1; j <= path.NumPipes(); ++j)
        if (pipeAt(model, path.PipeIndex(j))) points += lastSectionOf(model, path.PipeIndex(j)) + 1;
    return points;
}

int32_t cGraphTransient::GetMaxPointsInAnyProfileFlowPath(const Model& model) const {
    int32_t most = 0;
    for (int16_t i = 1; i <= NumProfilePlots(); ++i)
        if (const cFlowPath* path = pathOfPlot(i)) most = std::max(most, pointsOfPath(model, *path));
    return most;
}

void cGraphTransient::SetupProfileOffsets() {
    // Two plots may show the same path, for example its maximum and its minimum, so each path is
    // collected once.
    std::vector<cFlowPath*> drawn;
    for (int16_t i = 1; i <= NumProfilePlots(); ++i) {
        const int16_t index = ProfileFlowPathIndexForPlot(i);
        cFlowPath* path = index < 0 ? nullptr : ProfileFlowPaths(index);
        if (path && std::find(drawn.begin(), drawn.end(), path) == drawn.end()) drawn.push_back(path);
    }
    constexpr float kUnset = -1.0f;
    // All marks are set before pairing starts, because the loops below use them to tell open paths
    // from placed ones. An offset left from an earlier call would otherwise count as placed.
    for (cFlowPath* path : drawn) path->FlowPathLengthFeetOffSet = kUnset;
    // Paths that end in the same common pipe meet there: the shorter ones start further right.
    const auto endsInCommon = [](const cFlowPath& a, const cFlowPath& b) {
        // Only the common pipe of a is read; the caller has already checked that b names the same
        // one.
        const int16_t common = a.PipeTagCommon();
        const bool lastOfBoth = a.PipeTagLast() == common && b.PipeTagLast() == common;
        const bool firstOfBoth = a.PipeTagFirst() == common && b.PipeTagFirst() == common;
        // When the common pipe is also the first of both paths, they already meet at their start
        // and are not paired.
        return lastOfBoth && !firstOfBoth;
    };
    // Rounds repeat until no open path finds an open partner. This ends because each successful
    // round places at least one path, and p's own offset cannot be negative and so cannot equal
    // the unset mark.
    bool paired = true;
    while (paired) {
        paired = false;
        for (cFlowPath* p : drawn) {
            if (p->FlowPathLengthFeetOffSet != kUnset) continue;
            float longest = 0;
            bool counted = false;
            for (cFlowPath* q : drawn) {
                if (q == p || q->FlowPathLengthFeetOffSet != kUnset || q->PipeTagCommon() != p->PipeTagCommon()) continue;
                if (!endsInCommon(*p, *q)) continue;
                counted = true;
                longest = std::max({longest, p->PathLengthFeet(), q->PathLengthFeet()});
            }
            if (!counted) continue;
            paired = true;
            // With paths of 100 and 60 feet, the longest is 100, the first gets offset 0 and the
            // second 40, so both end at 100 feet.
            p->FlowPathLengthFeetOffSet = longest > 0 ? longest - p->PathLengthFeet() : 0.0f;
            // The open paths with the same common pipe are placed at once from the same longest
            // length. They then count as placed and cannot be aligned again to a shorter one.
            for (cFlowPath* q : drawn)
                if (q != p && q->FlowPathLengthFeetOffSet == kUnset && q->PipeTagCommon() == p->PipeTagCommon())
                    q->FlowPathLengthFeetOffSet = longest > 0 ? longest - q->PathLengthFeet() : 0.0f;
        }
    }
    for (cFlowPath* path : drawn)
        if (path->FlowPathLengthFeetOffSet == kUnset) path->FlowPathLengthFeetOffSet = 0;
}

// Works in two stages: values and positions of every plot are collected in arrays, then copied
// into the graph's sets. SetupGraph, the plot count and the plots' path indexes must be in place,
// and SetupProfileOffsets must have run if paths are to be aligned.
void cGraphTransient::PlotProfile(const Model& model, platform::graph::GraphControl& graph, CTransientOutput& file,
                                  int16_t PlotType, float Time, int32_t localTimeStep, bool PlotMaxDesignAlert,
                                  bool PlotMinDesignAlert, bool FirstPlot) {
    NumProfilePoints = graph.NumPoints();
    const int16_t plots = NumProfilePlots();
    if (plots < 1) return;
    // A reduction of 0 or less counts as 1, so every point is drawn.
    const int32_t skip = std::max<int32_t>(SkipData, 1);
    // Sized for the longest path and for the furthest index the copy stage reads. With 50 graph
    // points and a reduction of 3, the last index read is 147 and the arrays hold at least 150.
    const auto points = static_cast<size_t>(std::max(GetMaxPointsInAnyProfileFlowPath(model), NumProfilePoints * skip));
    std::vector<std::vector<double>> ys(static_cast<size_t>(plots), std::vector<double>(points, 0.0));
    // An x of -1 means the point is missing. The copy stage tests x and not y, since 0 can be a
    // real value.
    std::vector<std::vector<double>> xs(static_cast<size_t>(plots), std::vector<double>(points, -1.0));
    const int32_t step = PlotType == kAtStep && localTimeStep < 0 ? -1 : localTimeStep;
    int16_t inletId = 0, outletId = 0;
    catalogueIds(parameter_, inletId, outletId);

    const int16_t limitPlots = static_cast<int16_t>((PlotMaxDesignAlert ? 1 : 0) + (PlotMinDesignAlert ? 1 : 0));
    // Limit plots take the last places. With 4 plots and both limits, plots 1 and 2 are profiles,
    // 3 is the maximum limit and 4 the minimum limit.
    const int16_t profilePlots = static_cast<int16_t>(plots - limitPlots);
    for (int16_t i = 1; i <= profilePlots; ++i) {
        const cFlowPath* path = pathOfPlot(i);
        if (!path) continue;
        auto& y = ys[static_cast<size_t>(i - 1)];
        auto& x = xs[static_cast<size_t>(i - 1)];
        const bool maximum = PlotType == kMaximum || (PlotType == kMaximumAndMinimum && i % 2 == 1);
        double runningX = factorX_ * path->FlowPathLengthFeetOffSet;
        // Runs on across all pipes of the path and also advances for missing points, so an index
        // stands for the same section here and in the limit curves.
        size_t k = 0;
        for (int16_t j = 1; j <= path->NumPipes(); ++j) {
            const int16_t pipe = path->PipeIndex(j);
            const CPipe* p = pipeAt(model, pipe);
            if (!p) continue;
            const int16_t junction = path->JctIndex(j);
            // Tells by which end the path enters the pipe: 1 upstream, 2 downstream, 0 neither.
            // With 0 the points get no x and stay missing, though the pipe still takes up its
            // length.
            const int16_t end = junction == 0                            ? int16_t{0}
                                : p->UpstreamJctIndex == junction   ? int16_t{1}
                                : p->DownstreamJctIndex == junction ? int16_t{2}
                                                                    : int16_t{0};
            const bool fromInlet = end != 2;
            const int32_t n = lastSectionOf(model, pipe);
            const double length = p->LengthTotalFeet();
            const double span = factorX_ * length;
            const auto* records = sectionRecords(pipe);
            for (int32_t s = 0; s <= n && k < points; ++s, ++k) {
                // A pipe entered at its downstream end is read backwards: with n = 10, s = 0 reads
                // section 10 and s = 10 reads section 0.
                const int32_t section = fromInlet ? s : n - s;
                double v = 0;
                bool present = false;
                if (PlotType == kSteadyState) {
                    present = solutionValue(model, pipe, section, parameter_, v);
                } else if (PlotType == kAtStep) {
                    // The file is asked for the two ends only, except that friction factor and
                    // mass flow repeat the inlet value at every section. Other interior sections
                    // take the run's section records.
                    if (section == 0 || parameter_ == kFrictionFactor || parameter_ == kMassFlow)
                        present = fileValue(file, p->Number(), inletId, Time, step, v);
                    else if (section == n)
                        present = fileValue(file, p->Number(), outletId, Time, step, v);
                    else
                        present = solutionValue(model, pipe, section, parameter_, v);
                } else if (section == 0 || section == n) {
                    // The results file keeps pipe ends only: the extremes over the run stand at the two ends.
                    present = fileExtreme(file, p->Number(), section == 0 ? inletId : outletId, maximum, v);
                }
                y[k] = offsetY_ + factorY_ * v;
                if (!FirstPlot || !present || end == 0) continue;
                double along = 0;
                // The outlet stands at the full pipe length, so it needs no section record to be
                // placed.
                if (section == n) {
                    along = length;
                } else if (section > 0) {
                    // A point the march never reached (the lumped methods record the ends only) stays missing.
                    if (!records || static_cast<size_t>(section) >= records->size()) continue;
                    along = (*records)[static_cast<size_t>(section)].Length;
                    if (along <= 0) continue;
                }
                // Record lengths count from the inlet. In a 100-foot pipe walked backwards, a
                // section 30 feet from the inlet lies 70 feet from where the path entered.
                x[k] = runningX + factorX_ * (fromInlet ? along : length - along);
            }
            // Advances by the whole pipe even if points are missing, which keeps the pipes after
            // it in their place.
            runningX += span;
        }
    }

    // Design limits along path 0, at the x of the first profile plot.
    const int16_t maxPlot = PlotMaxDesignAlert ? static_cast<int16_t>(PlotMinDesignAlert ? plots - 1 : plots) : 0;
    const int16_t minPlot = PlotMinDesignAlert ? plots : 0;
    const cFlowPath* base = ProfileFlowPaths(0);
    for (const auto& [plot, maxMin] : {std::pair<int16_t, int16_t>{maxPlot, 1}, {minPlot, 0}}) {
        if (plot < 1 || !base) continue;
        auto& y = ys[static_cast<size_t>(plot - 1)];
        auto& x = xs[static_cast<size_t>(plot - 1)];
        size_t k = 0;
        for (int16_t j = 1; j <= base->NumPipes(); ++j) {
            const CPipe* p = pipeAt(model, base->PipeIndex(j));
            if (!p) continue;
            double limit = 0;
            const bool exists = p->DesignAlertExists(static_cast<int16_t>(parameter_), maxMin, limit);
            // k advances through pipes without a limit too, so the curve has a gap there and the
            // next pipe's limit still lands on its own points.
            for (int32_t s = 0; s <= lastSectionOf(model, base->PipeIndex(j)) && k < points; ++s, ++k) {
                if (!exists) continue;
                y[k] = offsetY_ + factorY_ * limit;
                // A point that is missing in the first plot passes on its -1, so the limit is
                // hidden there as well.
                if (FirstPlot) x[k] = xs[0][k];
            }
        }
    }

    // Into the graph's data sets: the limit curves first, then the profiles after the static sets.
    const bool oldAutoInc = graph.AutoInc;
    graph.AutoInc = false;
    graph.ThisSet(NumStaticPlots + 1);
    graph.ThisPoint(NumProfilePoints);
    graph.GraphData(0.0);
    for (int16_t plot = 1; plot <= plots; ++plot) {
        // With 2 static sets, 4 plots and both limits, plots 1 and 2 go to sets 3 and 4, the
        // maximum limit to set 1 and the minimum limit to set 2. A minimum limit on its own takes
        // set 1.
        int set = plot + NumStaticPlots;
        if (plot == maxPlot) set = 1;
        else if (plot == minPlot) set = PlotMaxDesignAlert ? 2 : 1;
        if (!graph.ThisSet(set)) continue;
        const auto& y = ys[static_cast<size_t>(plot - 1)];
        const auto& x = xs[static_cast<size_t>(plot - 1)];
        for (int32_t point = 1; point <= NumProfilePoints; ++point) {
            // With a point reduction every SkipData-th profile point is drawn.
            const auto k = static_cast<size_t>((point - 1) * skip);
            graph.ThisPoint(point);
            const bool present = k < points && x[k] >= 0;
            // Later calls leave x and the hidden flags alone. They rely on the flags set by the
            // first call to decide which points get a new y.
            if (FirstPlot) {
                graph.PointHidden(!present);
                graph.XPosData(present ? x[k] : -1.0);
                if (present) graph.GraphData(y[k]);
            } else if (!graph.PointHidden() && k < points) {
                graph.GraphData(y[k]);
            }
        }
    }
    graph.AutoInc = oldAutoInc;
    // The limit curves follow path 0 and have no path of their own. The -1 keeps them out of
    // GetMaxPointsInAnyProfileFlowPath and SetupProfileOffsets.
    if (maxPlot > 0) ProfileFlowPathIndexForPlot(maxPlot, -1);
    if (minPlot > 0) ProfileFlowPathIndexForPlot(minPlot, -1);
}

GraphsModuleState& GraphsState() {
    // Created at the first call and then shared by all callers until the program ends.
    static GraphsModuleState state;
    return state;
}
