#include "solver/results/MixtureComponentValues.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "files/OutputControl.h"
#include "fluids/SystemProperties.h"
#include "fluids/chemlib/ChemLibState.h"
#include "foundation/ModelDocument.h"
#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "solver/flow/FlowTestSupport.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/CTransientOutput.h"
#include "solver/results/CompositionText.h"
#include "solver/results/JunctionOutputTable.h"
#include "solver/results/OutputRows.h"
#include "solver/results/PipeOutputTable.h"
#include "solver/results/SentinelTestValues.h"
#include "solver/results/TransientOutputTestSupport.h"
#include "solver/setup/ModelRunSetup.h"
#include "solver/setup/OpenModelNetworkTestSupport.h"
#include "solver/setup/SetupNetwork.h"
#include "testsupport/TempFolder.h"
#include "units/Units.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"
#include "solver/results/ResultsState.h"
#include "solver/results/ResultsRunTestSupport.h"
#include "files/Model.h"

namespace mixturecomponenttest {

using SOLVMOD::GetMixtureComponentValues;
using SOLVMOD::kMixtureJunctionRows;
using SOLVMOD::kMixturePipeRows;
using SOLVMOD::SetupJctType;

using resultstest::kNoSolution;
using resultstest::kNotApplicable;

// Molecular weights of methane and carbon dioxide, g/mol (CRC Handbook of Chemistry and Physics, atomic weights
// C 12.011, H 1.008, O 15.999).
constexpr double kMethaneMW = 12.011 + 4 * 1.008;
constexpr double kCarbonDioxideMW = 12.011 + 2 * 15.999;

// Mole fraction of the first of two gases from its mass fraction: x1 = (w1/M1) / (w1/M1 + w2/M2).
double moleFractionOfFirst(double w1, double m1, double m2) {
    const double n1 = w1 / m1, n2 = (1.0 - w1) / m2;
    return n1 / (n1 + n2);
}

class MultiScenarioRows : public SOLVMOD::OutputRowContext {
public:
    int16_t AnalysisType() const override { return 1; }
    int32_t OutputCurrentStep() const override { return 0; }
    int32_t VisualReportCurrentStep() const override { return 0; }
    int16_t NumItems(SOLVMOD::OutputRowTable) const override { return static_cast<int16_t>(objects.size()); }
    int16_t ObjIndex(SOLVMOD::OutputRowTable, int16_t row) const override { return objects.at(row - 1); }
    int16_t MSOutScenIndex(SOLVMOD::OutputRowTable, int16_t) const override { return 1; }
    int16_t ScenIndex(SOLVMOD::OutputRowTable, int16_t) const override { return 1; }
    bool TextOnlyOutput(SOLVMOD::OutputRowTable, int16_t) const override { return false; }

    std::vector<int16_t> objects;
};

// A methane and carbon dioxide run of the chemical library: J1 -> pipe 1 -> J2 carrying 2 lbm/s, a quarter
// methane by mass in the pipe, 60 % in J2, J1 without concentrations.
// The composition columns of the run, which the fixture set up, with the library's species it hands over.
std::vector<std::string> componentNames(const SOLVMOD::NetworkRun& run, const SOLVMOD::SolverHandOverState& handOver) {
    return SOLVMOD::CompositionComponentNames(run, handOver.SpeciesList);
}

class MixtureComponentValuesTest : public flowtest::AirPipe {
protected:
    resultstest::OwnRun own_{testRun()};
    SOLVMOD::NetworkRun run() { return own_.parts(); }
    // The test's own scenario output lists, handed to the code under test through the run's network.
    ResultsModelModuleState outputs_;
    // The run's model's mixture: the components the library loaded for it.
    ChemLib::MixtureModuleState mixture_;
    // The run's hand-over from its set-up: the library's species.
    SOLVMOD::SolverHandOverState handOver;

    void SetUp() override {
        flowtest::AirPipe::SetUp();
        run().flow.SystemProperties.FluidDatabaseSource = 2;
        ChemLib::MixtureModuleState& library = mixture_;
        library.componentCount = 2;
        library.set.assign(3, ChemLib::SetMember{});
        library.set[1].number = 31;
        library.set[2].number = 47;
        pipe().OutputFlowPipe = 2.0;
        run().flow.FluidComponentData.assign(3, SOLVMOD::FluidComponent{});
        run().flow.FluidComponentData[1].MW = static_cast<float>(kMethaneMW);
        run().flow.FluidComponentData[2].MW = static_cast<float>(kCarbonDioxideMW);
        handOver.SpeciesList = {{"methane", 31}, {"carbon dioxide", 47}};
        run().net = SOLVMOD::NetworkOfOpenModel();
        run().net.ScenarioOutputs = &outputs_;
        run().net.Mixture = &mixture_;
        run().net.AddJct(1, SetupJctType::Tank);
        run().net.AddJct(2, SetupJctType::Tank);
        run().net.AddPipe(1, 1, 2);
        savedPipes_ = model.PipeList().Pipes;
        model.PipeList().Pipes.assign(2, CPipe{});
        model.PipeList().Pipes[1].InitializeConcentrations(2);
        model.PipeList().Pipes[1].OutputConc(1, 0.25);
        model.PipeList().Pipes[1].OutputConc(2, 0.75);
        model.JunctionList().Junctions.assign(3, nullptr);
        for (int j = 1; j <= 2; ++j) {
            model.JunctionList().Junctions[static_cast<size_t>(j)] = std::make_shared<CJctCommon>();
            model.JunctionList().Junctions[static_cast<size_t>(j)]->InitializeConcentrations(2);
        }
        model.JunctionList().Junctions[2]->OutputConc(1, 0.6);
        model.JunctionList().Junctions[2]->OutputConc(2, 0.4);
    }
    void TearDown() override {
        model.PipeList().Pipes = savedPipes_;
        model.JunctionList().Junctions.assign(2, nullptr);
        run().net = SOLVMOD::NetworkOfOpenModel();
        ChemLib::ResetChemLib(mixture_);
        flowtest::AirPipe::TearDown();
    }
    std::vector<double> column(int32_t kind, int16_t id, int16_t component, int16_t objIndex = 0) {
        std::vector<double> values(3, 123.0);
        GetMixtureComponentValues(run(), nullptr, values, kind, id, component, objIndex, -1, 0);
        return values;
    }

    std::vector<CPipe> savedPipes_;
};

TEST_F(MixtureComponentValuesTest, MassAndMoleFractionsOfEachComponent) {
    // 0.25 / 16.043 = 0.015583 mol, 0.75 / 44.009 = 0.017042 mol: methane is 0.4776 of the moles.
    EXPECT_NEAR(moleFractionOfFirst(0.25, kMethaneMW, kCarbonDioxideMW), 0.4776, 1e-4);
    struct Case {
        int32_t kind;
        int16_t id, component;
        size_t row;
        double expected;
    };
    const Case cases[] = {
        {kMixturePipeRows, 56, 1, 1, 0.25},
        {kMixturePipeRows, 56, 2, 1, 0.75},
        {kMixturePipeRows, 57, 1, 1, moleFractionOfFirst(0.25, kMethaneMW, kCarbonDioxideMW)},
        {kMixturePipeRows, 57, 2, 1, 1.0 - moleFractionOfFirst(0.25, kMethaneMW, kCarbonDioxideMW)},
        {kMixtureJunctionRows, 31, 1, 2, 0.6},
        {kMixtureJunctionRows, 31, 2, 2, 0.4},
        {kMixtureJunctionRows, 32, 1, 2, moleFractionOfFirst(0.6, kMethaneMW, kCarbonDioxideMW)},
        {kMixtureJunctionRows, 32, 2, 2, 1.0 - moleFractionOfFirst(0.6, kMethaneMW, kCarbonDioxideMW)},
        // A junction without concentrations of its own holds none of either component.
        {kMixtureJunctionRows, 31, 1, 1, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(column(c.kind, c.id, c.component)[c.row], c.expected, 1e-6)
            << "kind " << c.kind << " id " << c.id << " component " << c.component << " row " << c.row;
}

TEST_F(MixtureComponentValuesTest, RowsWithoutAValueAreNotApplicableAndOthersKeepTheirContent) {
    // Ids without a per-component value, a kind that has none and a component the run does not have: every row
    // of the range is "N/A", never the caller's old number.
    const struct {
        int32_t kind;
        int16_t id, component;
    } empty[] = {{kMixturePipeRows, 4, 1}, {kMixtureJunctionRows, 56, 1}, {kMixturePipeRows, 31, 1},
                 {5, 56, 1}, {kMixturePipeRows, 56, 3}, {kMixturePipeRows, 56, 0}};
    for (const auto& c : empty) {
        const std::vector<double> values = column(c.kind, c.id, c.component);
        EXPECT_EQ(values[1], kNotApplicable) << c.kind << " " << c.id << " " << c.component;
        if (c.kind == kMixtureJunctionRows) {
            EXPECT_EQ(values[2], kNotApplicable) << c.id;
        }
    }
    // One junction touches only its own element; a closed object has no solution.
    std::vector<double> one = column(kMixtureJunctionRows, 31, 1, 2);
    EXPECT_EQ(one[1], 123.0);
    EXPECT_EQ(one[2], 0.6);
    run().net.Pipe(1).ModelStatus = 1;
    EXPECT_EQ(column(kMixturePipeRows, 57, 1)[1], kNoSolution);
    // Without the chemical library no component is known by the results file or the model.
    run().flow.SystemProperties.FluidDatabaseSource = 1;
    run().net.Pipe(1).ModelStatus = 0;
    EXPECT_EQ(column(kMixturePipeRows, 56, 1)[1], kNotApplicable);
}

TEST_F(MixtureComponentValuesTest, MultiScenarioRowsReadTheirScenarioFileByLibraryIdentifier) {
    testsupport::TempFolder folder("stravo-mixture-rows");
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    const std::string savedModel = OpenModel().Document().ModelFilePath;
    OpenModel().Document().ModelFilePath = (folder / "mixture.sfm").string();
    resultstest::FakeRun file(false);
    file.run.FluidSource = 2;
    file.run.TableFluidIndexes = {31, 47};
    {
        Link<SOLVMOD::TransientOutputSource>::Scoped link(&file);
        CTransientOutput writer;
        ASSERT_EQ(writer.CreateAndOpenFile(file.solved()), 0);
        ASSERT_EQ(writer.WriteCurrentOutput(file.solved()), 0);
        writer.CloseFile(true);
    }
    outputs_.ScenarioTransientOutputs.resize(2);
    outputs_.ScenarioTransientOutputs[1] = std::make_unique<CTransientOutput>();
    outputs_.ScenarioTransientOutputs[1]->OpenFile(model, true, 1, true);
    outputs_.ScenarioOutputFileIndexes = {0, 1};

    MultiScenarioRows rows;
    rows.objects = {2, 0, 1};
    std::vector<double> values(5, 123.0);
    // Component 2 is the file's second table fluid (library 47); the file's junction 2 and pipe 1.
    GetMixtureComponentValues(run(), &rows, values, kMixtureJunctionRows, 32, 2, -1, -1, -1);
    EXPECT_EQ(values[1], resultstest::madeUpFluidValue(14, 32, 2, 2, 0));
    EXPECT_EQ(values[2], kNotApplicable);
    EXPECT_EQ(values[3], resultstest::madeUpFluidValue(14, 32, 2, 1, 0));
    EXPECT_EQ(values[4], 123.0);
    rows.objects = {1};
    GetMixtureComponentValues(run(), &rows, values, kMixturePipeRows, 124, 1, -1, -1, -1);
    EXPECT_EQ(values[1], resultstest::madeUpFluidValue(13, 124, 1, 1, 0));
    // Without the results-file flag the rows come from the solved model.
    GetMixtureComponentValues(run(), &rows, values, kMixturePipeRows, 56, 2, -1, -1, 0);
    EXPECT_EQ(values[1], 0.75);

    outputs_.ScenarioTransientOutputs.resize(1);
    outputs_.ScenarioOutputFileIndexes = {0};
    model.Files().ScenarioManager.reset();
    OpenModel().Document().ModelFilePath = savedModel;
}

TEST_F(MixtureComponentValuesTest, ComponentNamesOnlyForALibraryMixture) {
    EXPECT_EQ(componentNames(run(), handOver), (std::vector<std::string>{"methane", "carbon dioxide"}));
    run().flow.SystemProperties.FluidDatabaseSource = 3;
    EXPECT_EQ(componentNames(run(), handOver).size(), 2u);
    run().flow.SystemProperties.FluidDatabaseSource = 1;
    EXPECT_TRUE(componentNames(run(), handOver).empty());
    run().flow.SystemProperties.FluidDatabaseSource = 2;
    handOver.SpeciesList.resize(1);
    run().flow.FluidComponentData.resize(2);
    EXPECT_TRUE(componentNames(run(), handOver).empty());
}

TEST_F(MixtureComponentValuesTest, CompositionTablesOfTheSolvedModelShowEachComponent) {
    COutputParam flow, mass, mole, jctMole;
    flow.ID = 4;
    flow.Units = "lbm/sec";
    flow.HeaderText("Mass Flow");
    mass.ID = 56;
    mass.Units = "Percent";
    mass.HeaderText("Mass Fraction");
    mole.ID = 57;
    mole.Units = "Decimal";
    mole.HeaderText("Mole Fraction");
    jctMole.ID = 32;
    jctMole.Units = "Percent";
    jctMole.HeaderText("Mole Conc.");

    const std::vector<SOLVMOD::PipeOutputRow> pipeRows = {{"1", 1, -1}};
    SOLVMOD::PipeTableSettings pipeSettings;
    pipeSettings.Components = componentNames(run(), handOver);
    const SOLVMOD::CompositionText pipes = SOLVMOD::BuildPipeCompositionText(
        {&flow, &mass, &mole}, pipeRows, SOLVMOD::SolvedPipeTableSource(run(), nullptr, pipeRows), pipeSettings);
    ASSERT_EQ(pipes.Text.Rows(), 2);
    const std::vector<std::string>& cells = pipes.Text.Cells[1];
    ASSERT_EQ(cells.size(), 1u + 3 + 2 + 2);
    // 2 lbm/s in all: a quarter of it methane, three quarters carbon dioxide.
    EXPECT_DOUBLE_EQ(std::stod(cells[1]), 2.0);
    EXPECT_DOUBLE_EQ(std::stod(cells[2]), 0.5);
    EXPECT_DOUBLE_EQ(std::stod(cells[3]), 1.5);
    EXPECT_DOUBLE_EQ(std::stod(cells[4]), 25.0);
    EXPECT_DOUBLE_EQ(std::stod(cells[5]), 75.0);
    EXPECT_NEAR(std::stod(cells[6]), moleFractionOfFirst(0.25, kMethaneMW, kCarbonDioxideMW), 1e-4);
    EXPECT_NEAR(std::stod(cells[7]), 1.0 - moleFractionOfFirst(0.25, kMethaneMW, kCarbonDioxideMW), 1e-4);
    EXPECT_EQ(pipes.Text.Cells[0][3], "Mass Flow\r\nCarbon dioxide\r\n(lbm/sec)");

    const std::vector<SOLVMOD::JunctionOutputRow> jctRows = {{2, 1, "2"}, {1, 1, "1"}};
    SOLVMOD::JunctionTableSettings jctSettings;
    jctSettings.Components = pipeSettings.Components;
    const SOLVMOD::CompositionText jcts = SOLVMOD::BuildJunctionCompositionText(
        {&jctMole}, jctRows, SOLVMOD::SolvedJunctionTableSource(run(), nullptr, jctRows), jctSettings);
    ASSERT_EQ(jcts.Text.Rows(), 3);
    // 0.6 / 16.043 = 0.037399 mol, 0.4 / 44.009 = 0.009089 mol: 80.45 % methane by moles.
    EXPECT_NEAR(std::stod(jcts.Text.Cells[1][1]), 80.45, 0.01);
    EXPECT_NEAR(std::stod(jcts.Text.Cells[1][2]), 19.55, 0.01);
    EXPECT_EQ(std::stod(jcts.Text.Cells[2][1]), 0.0);
}

// Component 1 saturates at 400 deg. R with 18 deg. R of superheat; component 2 has no saturation in row 1.
class SaturationSource : public SOLVMOD::PipeTableSource {
public:
    std::vector<std::string> Texts(int16_t) const override { return {}; }
    std::vector<double> Values(int16_t, const std::string&) const override { return {}; }
    std::vector<double> ComponentValues(int16_t id, int component) const override {
        if (component == 2) return {kNotApplicable};
        return {id <= 124 ? 400.0 : 18.0};
    }
};

TEST(MixtureCompositionText, SaturationAndSuperheatColumnsPerComponentInTheirUnits) {
    COutputParam saturation, superheat;
    saturation.ID = 124;
    saturation.Units = "deg. F";
    saturation.HeaderText("Saturation Temperature Outlet");
    superheat.ID = 125;
    superheat.Units = "deg. C";
    superheat.HeaderText("Superheat Inlet");
    SOLVMOD::PipeTableSettings settings;
    settings.Components = {"propane", "butane"};
    const SOLVMOD::CompositionText table = SOLVMOD::BuildPipeCompositionText(
        {&saturation, &superheat}, {{"1", 1, -1}}, SaturationSource(), settings);
    ASSERT_EQ(table.Text.Rows(), 2);
    const std::vector<std::string>& cells = table.Text.Cells[1];
    ASSERT_EQ(cells.size(), 5u);
    // 400 deg. R - 459.67 = -59.67 deg. F; a difference of 18 deg. R (= deg. F) is 18 x 5/9 = 10 deg. C.
    EXPECT_NEAR(std::stod(cells[1]), -59.67, 0.01);
    EXPECT_EQ(cells[2], "N/A");
    EXPECT_NEAR(std::stod(cells[3]), 10.0, 1e-3);
    EXPECT_EQ(cells[4], "N/A");
    EXPECT_EQ(table.Text.Cells[0][2], "Saturation Temperature Outlet\r\nButane\r\n(deg. F)");
    EXPECT_EQ(table.ColumnIds, (std::vector<int16_t>{124, 124, 125, 125}));
}

}  // namespace mixturecomponenttest
