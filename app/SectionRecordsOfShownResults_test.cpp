// The section records along the pipes, which the internal results and the profiles along a path read, belong to
// the results the windows show: a system curve's trial solves leave the user's run's records alone, and a scenario
// restored from its archive (which keeps no records) shows none rather than another scenario's.
#include "ui/graphs/SystemCurveSolverModel.h"

#include "app/OpenedModelTest.h"
#include "solver/connect/AirModelTestSupport.h"
#include "solver/connect/ScenarioSolverConnection.h"

#include "files/CScenarioManager.h"
#include "files/OutputParamCatalogue.h"
#include "solver/results/InternalPipeResults.h"
#include "solver/run/IterationWindow.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunServices.h"
#include "solver/run/RunStatus.h"
#include "testsupport/OwnObject.h"
#include "units/Units.h"
#include "files/FilesState.h"
#include "foundation/FoundationState.h"
#include "model/junctions/JunctionsState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace section_records_shown {
namespace {

using namespace SOLVMOD;

constexpr int16_t kLengthColumn = 1, kStaticTemperatureColumn = 3, kStaticPressureColumn = 5, kMassFlowColumn = 18;

// The internal results column of a pipe at its points 0..last.
std::vector<double> column(int16_t pipe, int16_t id, const std::string& units) {
    const int32_t last = OUTPUT::PipeLastPointIndex(pipe);
    std::vector<double> values;
    OUTPUT::GetInternalResultValues(values, id, units, pipe, last);
    if (values.empty()) return {};
    return {values.begin() + 1, values.begin() + last + 2};
}

// Air at 70 deg. F from a tank at 40 psia through two pipes in series (a branch between them) into a tank at
// 30 psia; D = 4 in, Darcy factor 0.02, each 3000 ft. At Mach numbers near 0.04 the isothermal relation
// p(x)^2 = p1^2 - (f x / D) G^2 R T / gc holds along the whole path with the flow that makes the two tanks' squares
// differ by (f (L1 + L2) / D) G^2 R T / gc, to well within the band checked.
constexpr double kT = 529.67, kD = 1.0 / 3.0, kF = 0.02, kL = 3000.0, kInPsia = 40.0, kOutPsia = 30.0;

// psi^2 per foot of path: (f / D) G^2 R T / gc / 144^2, with G from the two tanks.
double dropOfSquarePerFoot() { return (kInPsia * kInPsia - kOutPsia * kOutPsia) / (2.0 * kL); }

double closedFormPsia(double pathFeet) { return std::sqrt(kInPsia * kInPsia - dropOfSquarePerFoot() * pathFeet); }

// lbm/s: G = sqrt(drop per foot * 144^2 * gc * D / (f R T)) through the pipe's area.
double closedFormFlow() {
    const double G = std::sqrt(dropOfSquarePerFoot() * 144.0 * 144.0 * handcalc::kGc * kD / (kF * handcalc::kAirRft * kT));
    return G * 3.14159265358979 * kD * kD / 4.0;
}

class NoProgress : public GRAPHICS::CurveProgress {
public:
    void Open(const std::string&, const std::string&) override {}
    bool Cancelled() override { return false; }
    void SetLabel(const std::string&) override {}
    void DisableCancel() override {}
    void ProcessEvents() override {}
    void Close() override {}
};

class SystemCurveKeepsTheRunsRecords : public AirModelTest {
protected:
    SystemCurveKeepsTheRunsRecords() {
        Units::BuildUnitFamilies();
        OUTPUT::BuildOutputParameterCatalogue();
        FilesState().SolutionControl.FlowRelTol = 1e-6f;
        FilesState().SolutionControl.PresRelTol = 1e-6f;
        airTank(1, static_cast<float>(kInPsia));
        add(1, 2);
        airTank(3, static_cast<float>(kOutPsia));
        for (int16_t p = 1; p <= 2; ++p) {
            CPipe& pipe = frictionPipe(p, p, static_cast<int16_t>(p + 1), kD, kL, static_cast<float>(kF));
            pipe.SetHeatTransferModel(1);
            pipe.SetAmbientTemperatureUnits("deg. F");
            pipe.SetAmbientTemperature(70.0f);
        }
        for (int16_t j = 1; j <= JunctionsState().NumJcts; ++j) JunctionsState().Junctions[static_cast<size_t>(j)]->IsJctDefined(false, true);
    }
    ~SystemCurveKeepsTheRunsRecords() override { FilesState().ScenarioManager.reset(); }

    // Every point of both pipes lies on the closed form of the run's own boundary pressures.
    static void expectTheRunsProfile() {
        for (int16_t p = 1; p <= 2; ++p) {
            SCOPED_TRACE("pipe " + std::to_string(p));
            const std::vector<double> x = column(p, kLengthColumn, "feet");
            const std::vector<double> pressure = column(p, kStaticPressureColumn, "psia");
            const std::vector<double> temperature = column(p, kStaticTemperatureColumn, "deg. R");
            const std::vector<double> flow = column(p, kMassFlowColumn, "lbm/sec");
            ASSERT_GE(x.size(), 3u);
            EXPECT_NEAR(flow.front(), closedFormFlow(), 0.01 * closedFormFlow());
            EXPECT_DOUBLE_EQ(x.front(), 0.0);
            EXPECT_NEAR(x.back(), kL, 1e-3 * kL);
            for (size_t k = 0; k < x.size(); ++k) {
                const double path = (p - 1) * kL + x[k];
                EXPECT_NEAR(pressure[k], closedFormPsia(path), 0.005 * closedFormPsia(path)) << "at " << path << " ft";
                EXPECT_NEAR(temperature[k], kT, 0.5) << "at " << path << " ft";
            }
        }
    }

    Link<ScenarioSolverServices>::Scoped archive{&testsupport::Own<ScenarioSolverConnection>()};
    // The runs here are the driver's own and headless, whatever shell and window earlier tests left installed.
    Link<RunShell>::Scoped noShell{nullptr};
    Link<IterationWindow>::Scoped headlessRun{nullptr};
    Link<RunResultsFile>::Scoped noResultsFile{nullptr};
};

TEST_F(SystemCurveKeepsTheRunsRecords, InternalResultsStillShowTheUsersRunAfterTheCurve) {
    const RunOutcome run = RunModel();
    ASSERT_TRUE(run.Ran);
    ASSERT_EQ(run.Status, 0) << GetSolverErrorText();
    FilesState().ScenarioManager = std::make_unique<CScenarioManager>();
    FilesState().ScenarioManager->AddScenario("Base Scenario", "Base Scenario", "", "", false, false);
    FilesState().ScenarioManager->CurrentPathName("Base Scenario");
    FilesState().ScenarioManager->ArchiveOutput(false);
    expectTheRunsProfile();
    const std::vector<double> before = column(2, kStaticPressureColumn, "psia");

    // The curve's last point passes far more than the run did: its records would end far lower.
    GRAPHICS::SolverSystemCurveModel model;
    NoProgress progress;
    GRAPHICS::SystemCurveRequest request;
    request.Junction = 1;
    request.StartFlow = 0.2;
    request.EndFlow = 0.8;
    request.DataPoints = 3;
    request.FlowUnit = "lbm/sec";
    request.PressureUnit = "psia";
    const GRAPHICS::SystemCurvePoints curve = GRAPHICS::GenerateSystemCurvePoints(request, model, progress);
    ASSERT_FALSE(curve.Error) << GetSolverErrorText();
    ASSERT_EQ(curve.X.size(), 3u);
    EXPECT_GT(curve.Y.back(), kInPsia + 5.0) << "the curve's last solve passed another flow";

    expectTheRunsProfile();
    EXPECT_EQ(column(2, kStaticPressureColumn, "psia"), before);
}

// The bundled gas network, opened as the program opens it, run, and switched between its base scenario and a
// child.
class RestoredScenarioRecords : public opened_model_test::OpenedModelTest {
protected:
    static void run() {
        FoundationState().BatchMode = true;
        const RunOutcome outcome = RunModel(RunRequest{.Batch = true});
        FoundationState().BatchMode = false;
        ASSERT_TRUE(outcome.Ran);
        ASSERT_EQ(outcome.Status, 0) << GetSolverErrorText();
    }
    static int16_t pipesWithRecords() {
        int16_t count = 0;
        for (int16_t p = 1; p <= PipeListState().NumPipes; ++p)
            if (OUTPUT::PipeLastPointIndex(p) >= 0) ++count;
        return count;
    }
    static void load(const std::string& path) {
        std::string scenario = path;
        FilesState().ScenarioManager->LoadNewScenario(scenario, false);
        ASSERT_EQ(FilesState().ScenarioManager->CurrentPathName(), path);
    }
};

TEST_F(RestoredScenarioRecords, AScenarioShowsNoRecordsButItsOwnRunsRecords) {
    namespace fs = std::filesystem;
    fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / "gas_network.svx", models() / "gas.svx");
    open(models() / "gas.svx");
    run();
    ASSERT_EQ(pipesWithRecords(), PipeListState().NumPipes);
    ASSERT_GT(PipeListState().NumPipes, 1);

    const std::string base = "Base Scenario", child = "Base Scenario/Peak";
    ASSERT_EQ(FilesState().ScenarioManager->AddScenario("Peak", child, base, "", false, false), 0);
    struct Switch {
        const char* label;
        std::string to;
        bool runThere;   // the scenario switched to is run: its own records are shown
        bool hasOutput;  // its archive holds results
    };
    const Switch switches[] = {
        {"to the child, never run", child, false, false},
        {"the child run", child, true, true},
        {"back to the base, restored from its archive", base, false, true},
        {"the base run again", base, true, true},
    };
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.label);
        if (FilesState().ScenarioManager->CurrentPathName() != s.to) load(s.to);
        if (s.runThere) {
            run();
            EXPECT_EQ(pipesWithRecords(), PipeListState().NumPipes);
        } else {
            EXPECT_EQ(pipesWithRecords(), 0);
        }
        EXPECT_EQ(FilesState().OutputControl.OutputExists != 0, s.hasOutput);
    }
}

}  // namespace
}  // namespace section_records_shown
