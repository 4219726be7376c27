// What the Change Units dialog uses of the Output window, its output parameters and the run settings.
// The Output window implements it and hands itself to the dialog it opens.
#pragma once

#include <cstdint>
#include <string>

#include "units/ReferenceDensities.h"

namespace platform::ui {
class Grid;
}
namespace ChemLib {
struct MixtureModuleState;
class ObjectConcentrations;
}
namespace Units {
struct UnitsModelModuleState;
}

// The Output window's table kinds, the dialog's ObjType, with the values the program passes.
namespace OutputTableKind {
inline constexpr int16_t Junction = 1;
inline constexpr int16_t Pipe = 2;
inline constexpr int16_t OptimisedPipe = 12;
inline constexpr int16_t Summary = 20;  // one grid of eight, by its summary grid index
inline constexpr int16_t PipeHeatTransfer = 25;
}  // namespace OutputTableKind

// Whose mixture a table row carries when mass flows are converted row by row (0: none, the plain factor).
namespace OutputRowKind {
inline constexpr int16_t None = 0;
inline constexpr int16_t Junction = 1;
inline constexpr int16_t Pipe = 2;
}  // namespace OutputRowKind

// One output parameter as the dialog sees it: its unit, family and headings. The headings name the
// parameter's current unit, so they are read again after the unit changes.
class OutputParamUnits {
public:
    virtual ~OutputParamUnits() = default;
    virtual std::string Units() const = 0;
    virtual void SetUnits(const std::string& unit) = 0;
    // Unit family index 0 to 36; -1 for a parameter without units.
    virtual int16_t UnitType() const = 0;
    virtual std::string Description() const = 0;
    // Heading, a line break and "(units)".
    virtual std::string HeaderText() const = 0;
    virtual std::string HeaderNoUnits() const = 0;
    // Heading over two lines, then the units.
    virtual std::string HeaderText3Lines() const = 0;
    // Heading, two line breaks, then "(units)".
    virtual std::string HeaderText2LineFeeds() const = 0;
};

class UnitChangeOutputWindow {
public:
    virtual ~UnitChangeOutputWindow() = default;
    // The parameter at a position (from 1) of the catalogue of a table kind (1 junction, 2 pipe, 12 optimised
    // pipe, 20 summary by its grid index 1 to 8, 25 pipe heat transfer); null for any other kind or position.
    virtual OutputParamUnits* OutputParameter(int16_t objType, int16_t summaryGridIndex, int16_t index) = 0;
    // The grid of a table kind 2, 12, 20 (by summary grid index) or 25; null for any other.
    virtual platform::ui::Grid* OutputGrid(int16_t objType, int16_t summaryGridIndex) = 0;
    // The junction tab strip: tabs 1 to count, each tab's tag the index of its grid (negative: no grid).
    virtual int JunctionTabCount() const = 0;
    virtual int JunctionTabTag(int tab) const = 0;
    virtual platform::ui::Grid* JunctionGrid(int gridIndex) = 0;
    // The width a column needs: its widest heading line and, unless headingOnly, its cells, plus a margin.
    virtual int GetHeaderColumnWidth(platform::ui::Grid& grid, int col, bool headingOnly) = 0;
    virtual void ArrangeOutputWindow() = 0;
    // The output control's header-wrapping option and number-format setting.
    virtual bool WrapHeaders() const = 0;
    virtual int16_t NumberFormatSetting() const = 0;
    // The solution control's concentration tracking and the number of fluids of the run.
    virtual bool TracksConcentrations() const = 0;
    virtual int16_t NumberOfTableFluids() const = 0;
    // Where the model's fluid properties come from (a FluidSource code): a library's mixture converts each row.
    virtual int16_t FluidDatabaseSource() const = 0;
    // The mixture of the run the window shows, made current row by row for standard flows.
    virtual ChemLib::MixtureModuleState& Mixture() = 0;
    // The concentrations of that run's pipes and junctions, which make a row's mixture.
    virtual ChemLib::ObjectConcentrations& Concentrations() = 0;
    // The unit families of the model the window shows: its columns keep their units as positions in them, and
    // its money may be in a currency of that model's own.
    virtual const Units::UnitsModelModuleState& ModelUnits() const = 0;
    // The reference densities of the run the window shows, with which its standard- and normal-volume flows
    // weigh; none (0) when it shows no run, and such units are then refused.
    virtual Units::ReferenceDensities ReferenceDensities() const { return {}; }
};
