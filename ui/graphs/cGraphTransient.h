// Profiles along flow paths: the paths drawn, their alignment at a common last pipe, the unit scaling of the
// profile parameter, and the points written into the graph from the current solution or the results file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "files/Model.h"
#include "workspace/CBookmark.h"

class CTransientOutput;

namespace platform::graph {
class GraphControl;
}

class cGraphTransient {
public:
    cGraphTransient();

    // Which profile values are plotted.
    enum PlotTypes : int16_t {
        kMaximumAndMinimum = 0,  // profile plots alternate: odd ones the maximum, even ones the minimum
        kMaximum = 1,
        kMinimum = 2,
        kAtStep = 4,             // the results file's values at one saved step
        kSteadyState = 5,        // the current solution
    };
    // The time row of the profile parameters, which no section holds.
    static constexpr int32_t kTimeParameter = 22;

    int32_t SkipData = 1;
    int32_t NumProfileDesignLimits = 0;
    int32_t NumProfilePoints = 0;
    int16_t NumStaticPlots = 0;

    // Stores the parameter and units and works out the scaling: display = OffsetY + FactorY × base value,
    // x = FactorX × feet.
    void SetupGraph(int32_t TempOutputParameter, const std::string& TempXUnits, const std::string& TempYUnits);
    double FactorY() const { return factorY_; }
    double FactorX() const { return factorX_; }
    double OffsetX() const { return 0.0; }
    double OffsetY() const { return offsetY_; }
    const std::string& XUnits() const { return xUnits_; }
    const std::string& YUnits() const { return yUnits_; }
    int32_t OutputParameter() const { return parameter_; }

    int16_t NumProfileFlowPaths() const { return static_cast<int16_t>(profilePaths_.size()) - 1; }
    int16_t NumGradelineFlowPaths() const { return static_cast<int16_t>(gradelinePaths_.size()) - 1; }
    // The path at 0 to the count; null outside.
    cFlowPath* ProfileFlowPaths(int16_t i);
    const cFlowPath* ProfileFlowPaths(int16_t i) const;
    cFlowPath* GradelineFlowPaths(int16_t i);
    void ClearProfileFlowPaths(bool ClearZero);
    void ClearGradelineFlowPaths(bool ClearZero);
    void AddProfileFlowPath();
    void AddGradelineFlowPath();

    // The last design-limit plots (maximum before minimum) follow the profile plots. With FirstPlot the x values
    // are laid out and missing points hidden; without it only the points present get new y values. Values of
    // plot types 0 to 4 come from the results file, which the caller has opened; the paths' pipes are the model's.
    void PlotProfile(const Model& model, platform::graph::GraphControl& graph, CTransientOutput& file,
                     int16_t PlotType, float Time, int32_t localTimeStep, bool PlotMaxDesignAlert,
                     bool PlotMinDesignAlert, bool FirstPlot);

    int16_t NumProfilePlots() const { return static_cast<int16_t>(plotPaths_.size()); }
    void NumProfilePlots(int16_t count) { plotPaths_.resize(count > 0 ? static_cast<size_t>(count) : 0, 0); }
    int16_t ProfileFlowPathIndexForPlot(int16_t plot) const;
    void ProfileFlowPathIndexForPlot(int16_t plot, int16_t path);

    // Over the plots with a path: the most points a path gives (sections + 1 for each of the model's pipes on it).
    int32_t GetMaxPointsInAnyProfileFlowPath(const Model& model) const;
    // Aligns paths drawn together at the common pipe that ends them both.
    void SetupProfileOffsets();
    void SetupMaxMinScale(platform::graph::GraphControl&) {}

private:
    const cFlowPath* pathOfPlot(int16_t plot) const;
    static int32_t pointsOfPath(const Model& model, const cFlowPath& path);

    std::vector<std::unique_ptr<cFlowPath>> profilePaths_, gradelinePaths_;
    std::vector<int16_t> plotPaths_;
    int32_t parameter_ = 0;
    std::string xUnits_, yUnits_;
    double factorX_ = 1.0, factorY_ = 1.0, offsetY_ = 0.0;
};

