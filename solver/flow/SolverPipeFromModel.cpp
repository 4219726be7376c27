// The model's pipes copied into the solver's view of them.
#include "solver/flow/SolverPipeFromModel.h"

#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"

#include "model/pipes/CHTResistance.h"
#include "model/pipes/CPipe.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/setup/JunctionLossTables.h"
#include "solver/setup/SetupNetwork.h"
#include "foundation/NumberText.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"

namespace SOLVMOD {

namespace {

// The wall, insulation and film layers of a pipe with general heat transfer, in the solve's units (feet,
// Btu/hr-ft-R, Btu/hr-ft2-R); without them the wall would pass any heat and the fluid would take the ambient
// temperature.
void loadWallLayers(const CPipe& m, SolverPipe& s) {
    const bool conductivityUnits = CommonStrings::IsStringDefined(m.ConductivityUnits);
    const float conductivityFactor = conductivityUnits ? Units::GetConductivityFactorToBtuPerHrFtR(m.ConductivityUnits) : 0.0f;
    PipeWallLayers& wall = s.WallLayers;
    for (int16_t slot = 1; slot <= 6; ++slot) {
        const ::CHTResistance& from = m.HTResistance(slot);
        CHTResistance& to = wall.Resistance[static_cast<size_t>(slot)];
        to.Applied = from.Applied;
        to.HTAreaRatio = from.HTAreaRatio > 0.0f ? from.HTAreaRatio : 1.0f;
        const float solverThickness = from.ThicknessFeet(1);
        to.ThicknessFeetSolver = solverThickness > 0.0f ? solverThickness : from.ThicknessFeet(0);
        // A layer whose conductivity comes from the pipe's material or an insulation reads the run's conductivity
        // table at its temperature (the entry the table's set-up gave it); a typed value would hide it.
        const bool fromLibrary = from.ConductivitySourceType != 0;
        to.Conductivity = !fromLibrary && from.Conductivity > 0.0f ? from.Conductivity * conductivityFactor : 0.0f;
        to.ConductivityEntry = fromLibrary ? m.WallConductivityIndex(slot) : int16_t{0};
        const int16_t position = m.HTResistanceOrder(slot);
        wall.Order[static_cast<size_t>(slot)] = position >= 1 && position <= 6 ? position : slot;
    }
    const ::CHTResistance& outside = m.HTResistance(HTLayerKind::ExternalConvection);
    if (!(s.AmbientConvectionCoef > 0.0f) && outside.Applied && outside.ConvectionCoeff > 0.0f &&
        CommonStrings::IsStringDefined(m.U_Units))
        s.AmbientConvectionCoef = outside.ConvectionCoeff * Units::GetConvectionCoefficientFactorToBase(m.U_Units);
}

}  // namespace

void LoadSolverPipeSection(const CPipe& model, const PipeSection& section, SolverPipe& s) {
    s.IDFeet = model.IDFeet(section, true);
    s.Area = model.Area(section, true);
    s.Perimeter = model.Perimeter(section, true);
    s.Perimeter1 = model.Perimeter(section, false);
}

void LoadSolverPipesFromModel(const FlowRun& run) {
    const PipeListModuleState& pipes = ModelOf(run.net).PipeList();
    const int32_t n = static_cast<int32_t>(pipes.Pipes.size()) - 1;
    // A model solved earlier in this process leaves its pipes' states behind; they are no guesses for this one.
    StartFlowRun(run, n < 0 ? 0 : n);
    FlowSolverData& f = run.flow;
    for (int32_t i = 1; i <= n; ++i) {
        const CPipe& m = pipes.Pipes[static_cast<size_t>(i)];
        SolverPipe& s = f.Pipes[static_cast<size_t>(i)];
        s.Number = m.Number();
        f.Designs[static_cast<size_t>(i)] = m.OwnOptimizedSize();
        f.Sections[static_cast<size_t>(i)] = f.Designs[static_cast<size_t>(i)].Section;
        LoadSolverPipeSection(m, f.Sections[static_cast<size_t>(i)], s);
        s.LengthTotalFeet = m.LengthTotalFeet();
        s.eps = m.eps();
        s.RoughnessTypeSelect = m.RoughnessTypeSelect(DiameterBasis::Solver);
        s.RoughnessSelect = m.RoughnessSelect(DiameterBasis::Solver);
        s.DesignFactor = m.DesignFactor;
        s.DesignFactorLosses = m.DesignFactorLosses;
        s.DesignFactorHeatTransfer = m.DesignFactorHeatTransfer;
        s.Geometry = m.Geometry();
        s.Coil_D_Ratio = m.Coil_D_Ratio();
        s.HeatTransferModel = m.HeatTransferModel;
        // Only a pipe with heat transfer gives its surroundings' temperature; the others leave its units unset.
        s.AmbientTemperatureDegR = CommonStrings::IsStringDefined(m.AmbientTemperatureUnits)
                                       ? Units::ConvertTemperature(m.AmbientTemperature, m.AmbientTemperatureUnits, "deg. R")
                                       : 0.0f;
        s.SinePipe = m.SinePipe();
        s.ElevationFeetAt[1] = m.ElevationFeetAt(1);
        s.ElevationFeetAt[2] = m.ElevationFeetAt(2);
        s.PipeHeatFlux = m.PipeHeatFlux;
        s.HTAreaRatio = m.HTAreaRatio;
        s.AmbientConvectionCoef = m.AmbientConvectionCoef;
        if (m.HeatTransferModel == 2) loadWallLayers(m, s);
        s.InternalConvectionCoefUser = m.InternalConvectionCoefUser;
        s.ResistanceGeometry = m.ResistanceGeometry;
        s.AddLossK = m.Losses;
        s.SolutionStatus = m.SolutionStatus;
        s.OutputFlowPipe = m.OutputFlowPipe;
        s.InitialFlowDefined = CommonStrings::IsStringDefined(m.InitialFlowUnits);
        s.InitialFlow = s.InitialFlowDefined
                            ? m.InitialFlow * Units::GetMassFlowFactorToLbmPerSec(m.InitialFlowUnits, ReferenceDensitiesOf(run.losses))
                            : 0.0;
        f.PipeLossFactors[static_cast<size_t>(i)] = m.Losses * m.DesignFactorLosses;
    }
}

}  // namespace SOLVMOD
