// The model's pipes copied into the solver's view of them.
#include "solver/flow/SolverPipeFromModel.h"

#include "foundation/NumberText.h"

#include "model/pipes/CPipe.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "foundation/NumberText.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"

namespace SOLVMOD {

void LoadSolverPipesFromModel() {
    const int32_t n = static_cast<int32_t>(Pipes.size()) - 1;
    SetPipeCount(n < 0 ? 0 : n);
    FlowSolverData& f = Flow();
    for (int32_t i = 1; i <= n; ++i) {
        const CPipe& m = Pipes[static_cast<size_t>(i)];
        SolverPipe& s = f.Pipes[static_cast<size_t>(i)];
        s.Number = m.Number();
        s.IDFeet = m.IDFeet(DiameterBasis::SolverReduced);
        s.Area = m.Area(DiameterBasis::SolverReduced);
        s.Perimeter = m.Perimeter(DiameterBasis::SolverReduced);
        s.Perimeter1 = m.Perimeter(DiameterBasis::Solver);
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
        s.InternalConvectionCoefUser = m.InternalConvectionCoefUser;
        s.ResistanceGeometry = m.ResistanceGeometry;
        s.AddLossK = m.Losses;
        s.SolutionStatus = m.SolutionStatus;
        s.OutputFlowPipe = m.OutputFlowPipe;
        s.InitialFlowDefined = CommonStrings::IsStringDefined(m.InitialFlowUnits);
        s.InitialFlow = s.InitialFlowDefined ? m.InitialFlow * Units::GetMassFlowFactorToLbmPerSec(m.InitialFlowUnits) : 0.0;
        f.PipeLossFactors[static_cast<size_t>(i)] = m.Losses * m.DesignFactorLosses;
    }
}

}  // namespace SOLVMOD
