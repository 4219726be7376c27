// Pipe heat transfer table values.
#include "solver/results/PipeHeatTransferValues.h"

#include "units/UnitsPressureTemperature.h"

namespace SOLVMOD {

namespace {

constexpr double kNotApplicable = -0.9e30;
constexpr double kNoSolution = -0.8e30;
constexpr int16_t kWallModel = 2;

struct Place {
    bool inlet;
    int16_t layer;   // resistance-order layer
    int16_t offset;  // 0 the layer's outer surface, -1 its inner one
    bool innerOfInsulation;
};

bool placeOf(int16_t id, Place& place) {
    if (id == 2 || id == 8) { place = {id == 2, 0, 0, false}; return true; }
    if (id >= 3 && id <= 7) { place = {true, static_cast<int16_t>(id == 3 ? 2 : id - 2), static_cast<int16_t>(id == 3 ? -1 : 0), false}; return true; }
    if (id >= 9 && id <= 13) { place = {false, static_cast<int16_t>(id == 9 ? 2 : id - 8), static_cast<int16_t>(id == 9 ? -1 : 0), false}; return true; }
    if (id == 14) { place = {true, 6, 0, false}; return true; }
    if (id >= 15 && id <= 17) { place = {true, static_cast<int16_t>(id - 12), -1, true}; return true; }
    if (id >= 18 && id <= 20) { place = {false, static_cast<int16_t>(id - 15), -1, true}; return true; }
    return false;
}

double profileAt(const PipeWallTemperatures& pipe, int32_t section, int32_t position, bool& found) {
    found = section >= 0 && static_cast<size_t>(section) < pipe.Profile.size() && position >= 0 &&
            static_cast<size_t>(position) < pipe.Profile[static_cast<size_t>(section)].size();
    return found ? pipe.Profile[static_cast<size_t>(section)][static_cast<size_t>(position)] : 0.0;
}

}  // namespace

double GetPipeHeatTransferValue(const PipeWallTemperatures& pipe, int16_t id, const std::string& unit) {
    Place place{};
    if (!placeOf(id, place)) return kNotApplicable;
    const int32_t order = place.layer == 0 ? 0 : pipe.ResistanceOrder[place.layer];
    if (place.layer != 0 && order < 0) return kNotApplicable;
    const int32_t position = order + place.offset;
    if (position < 0) return kNotApplicable;
    if (pipe.HeatTransferModel != kWallModel) return kNotApplicable;
    if (pipe.SolutionStatus == 8 || (place.inlet && pipe.SolutionStatus == 10) ||
        (!place.inlet && pipe.SolutionStatus == 9))
        return kNoSolution;
    const int32_t section = place.inlet ? 0 : pipe.NumSections;
    bool found = false;
    if (place.innerOfInsulation) {
        // An absent insulation layer holds a negative temperature at its outer surface.
        const double outer = profileAt(pipe, section, order, found);
        if (!found || outer < 0.0) return kNotApplicable;
    }
    const double t = profileAt(pipe, section, position, found);
    if (!found || t < 0.0) return kNotApplicable;
    return Units::ConvertTemperature(static_cast<float>(t), "deg. R", unit);
}

}  // namespace SOLVMOD
