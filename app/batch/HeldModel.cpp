#include "app/batch/HeldModel.h"

#include "app/batch/BatchCommandLine.h"
#include "document/DocumentRun.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "files/settings/ProgramStartupSteps.h"
#include "fluids/FluidsState.h"
#include "fluids/chemlib/ChemLibState.h"
#include "foundation/FoundationState.h"
#include "foundation/ModelDocument.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipesState.h"
#include "solver/results/CTransientOutput.h"
#include "solver/results/ResultsState.h"
#include "solver/run/RunBatch.h"
#include "solver/run/SolvedRun.h"
#include "solver/setup/SetupNetwork.h"
#include "units/UnitsState.h"

namespace StartUp {

std::vector<ModelParts::Kind> BatchModelKinds() {
    using Files = FilesModuleState;
    using Chem = ChemLib::ModuleState;
    return {
        FreshModelPart(&Document),
        FreshModelPart(&PipeListState, &PipeListModuleState::Pipes),
        FreshModelPart(&PipeListState, &PipeListModuleState::NumPipes),
        FreshModelPart(&PipesState, &PipesModuleState::UniquePipeManager),
        ModelPart(&PipesState, &PipesModuleState::StaticPressureOption),
        // The model file's preferences: they choose the units and defaults its output is written in.
        ModelPart(&PipesState, &PipesModuleState::ParameterPrefs),
        ModelPart(&PipesState, &PipesModuleState::WorkspacePrefs),
        ModelPart(&PipesState, &PipesModuleState::NewObjectPrefs),
        FreshModelPart(&JunctionsState, &JunctionsModuleState::Junctions),
        FreshModelPart(&JunctionsState, &JunctionsModuleState::NumJcts),
        FreshModelPart(&JunctionsState, &JunctionsModuleState::NumJctsOfType),
        FreshModelPart(&JunctionsState, &JunctionsModuleState::JctsOfType),
        FreshModelPart(&JunctionsState, &JunctionsModuleState::ModelTransientMessages),
        ModelPart(&FilesState, &Files::OutputConverted),
        ModelPart(&FilesState, &Files::OutputFromArchive),
        FreshModelPart(&FilesState, &Files::JctDeltas),
        // The model's output control chooses from the catalogues the settings file filled: each model keeps its own.
        ModelPart(&FilesState, &Files::InternalColumnOrder),
        ModelPart(&FilesState, &Files::NumInternalColumns),
        ModelPart(&FilesState, &Files::PipeOutputParams),
        ModelPart(&FilesState, &Files::PipeTransientOutputParams),
        ModelPart(&FilesState, &Files::JctOutputParams),
        ModelPart(&FilesState, &Files::JctTransientOutputParams),
        ModelPart(&FilesState, &Files::CompressorOutputParams),
        ModelPart(&FilesState, &Files::CompressorTransientOutputParams),
        ModelPart(&FilesState, &Files::ValveOutputParams),
        ModelPart(&FilesState, &Files::ValveTransientOutputParams),
        ModelPart(&FilesState, &Files::HeatExchOutputParams),
        ModelPart(&FilesState, &Files::HeatExchTransientOutputParams),
        ModelPart(&FilesState, &Files::TankOutputParams),
        ModelPart(&FilesState, &Files::TankTransientOutputParams),
        ModelPart(&FilesState, &Files::OptPipeOutputParams),
        ModelPart(&FilesState, &Files::CostReportOutputParams),
        ModelPart(&FilesState, &Files::PipeHeatTransferOutputParams),
        ModelPart(&FilesState, &Files::PipeSectionOutputParams),
        ModelPart(&FilesState, &Files::OutputControl),
        ModelPart(&FilesState, &Files::SolutionControl),
        ModelPart(&FilesState, &Files::TransientControl),
        ModelPart(&FilesState, &Files::CostSettings),
        ModelPart(&FilesState, &Files::OptimizationControl),
        ModelPart(&FilesState, &Files::VqkControl),
        ModelPart(&FilesState, &Files::VisualReportControl),
        OwnedModelPart(&FilesState, &Files::ScenarioManager),
        ModelPart(&FilesState, &Files::AnalysisType),
        ModelPart(&FoundationState, &FoundationModuleState::FlowTolType),
        OwnedModelPart(&FoundationState, &FoundationModuleState::RawDataManager),
        ModelPart(&FluidsState, &FluidsModuleState::SystemProperties),
        // The mixture the model's fluid loaded into the property library; the library's tables stay shared.
        ModelPart(&ChemLib::moduleState, &Chem::set),
        ModelPart(&ChemLib::moduleState, &Chem::componentCount),
        ModelPart(&ChemLib::moduleState, &Chem::sizingCount),
        ModelPart(&ChemLib::moduleState, &Chem::slotCount),
        ModelPart(&ChemLib::moduleState, &Chem::fractionBasis),
        ModelPart(&ChemLib::moduleState, &Chem::current),
        ModelPart(&ChemLib::moduleState, &Chem::currentUsable),
        ModelPart(&ChemLib::moduleState, &Chem::currentNumber),
        ModelPart(&ChemLib::moduleState, &Chem::mixture),
        ModelPart(&ChemLib::moduleState, &Chem::mixtureStored),
        ModelPart(&ChemLib::moduleState, &Chem::mixtureError),
        FreshModelPart(&ResultsState, &ResultsModuleState::ScenarioOutputNumbers),
        FreshModelPart(&ResultsState, &ResultsModuleState::ScenarioOutputColors),
        FreshModelPart(&ResultsState, &ResultsModuleState::ScenarioTransientOutputs),
        FreshModelPart(&ResultsState, &ResultsModuleState::ScenarioOutputFileIndexes),
        ModelPart(&Units::UnitsState, &Units::UnitsModuleState::StandardDensity),
        ModelPart(&Units::UnitsState, &Units::UnitsModuleState::NormalDensity),
        // The model's own units join the families when it is read.
        ModelPart(&Units::UnitsState, &Units::UnitsModuleState::UnitFamilies),
    };
}

WindowlessBatchLinks::WindowlessBatchLinks() { IOFILES::RunBatchStartup(); }

namespace {

// The results file of one held model's run: open from the run's set-up to the end of its solve, while other
// models' runs open theirs.
class OwnResultsFile final : public SOLVMOD::RunResultsFile {
public:
    bool CreateAndOpenFile(const SOLVMOD::NetworkRun& run) override { return file_.CreateAndOpenFile(run) == 0; }
    bool WriteCurrentOutput(const SOLVMOD::NetworkRun& run) override { return file_.WriteCurrentOutput(run) == 0; }
    void UpdateReservoirOutput(const SOLVMOD::NetworkRun& run, int32_t step) override {
        file_.UpdateReservoirOutput(run, step);
    }
    void CloseFile() override { file_.CloseFile(false); }
    void CloseAndDeleteFile() override { file_.CloseAndDeleteFile(); }
    std::string FailureReason() const override { return file_.FailureReason(); }

private:
    CTransientOutput file_;
};

}  // namespace

// The model, its run (shown as the document's) and its output in use, in batch mode with every box answered by its default button. The
// command line's shell reads the model file straight into the modules' pieces; the program's shell would open the
// workspace's document as well, whose windows and drawing no holder keeps.
class HeldModel::Step {
public:
    explicit Step(HeldModel& model)
        : parts_(model.parts_), run_(model.run_), output_(&model.output_), window_(&model.window_),
          resultsFile_(model.resultsFile_.get()), shell_(&CommandLineBatch()),
          answers_(std::make_shared<platform::DefaultAnswerer>()), batchModeBefore_(FoundationState().BatchMode) {
        FoundationState().BatchMode = true;
    }
    // A step taken inside a batch leaves it in batch mode.
    ~Step() { FoundationState().BatchMode = batchModeBefore_; }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

private:
    ModelParts::Use parts_;
    // The held run is the document's for the step: the output and the links installed for the program read it.
    ShowDocumentRun run_;
    Link<SOLVMOD::RunShell>::Scoped output_;
    Link<SOLVMOD::IterationWindow>::Scoped window_;
    Link<SOLVMOD::RunResultsFile>::Scoped resultsFile_;
    Link<SOLVMOD::BatchShell>::Scoped shell_;
    platform::ScopedAnswerer answers_;
    bool batchModeBefore_;
};

HeldModel::HeldModel(std::string path)
    : path_(std::move(path)), parts_(BatchModelKinds()), resultsFile_(std::make_unique<OwnResultsFile>()) {
    // The output control starts as the open model's (its preferences are the settings file's), but output exists
    // only for a model that ran.
    ModelParts::Use use(parts_);
    FilesState().OutputControl.OutputExists = 0;
    // The held run is of the held model, whose pieces are the open model's while a step uses them: what the
    // opening does on the run the document shows (a scenario loaded, the model status) reads it through the run.
    run_.network().Source = OpenModel();
}

bool HeldModel::open() {
    Step step(*this);
    SOLVMOD::BatchShell& shell = *Link<SOLVMOD::BatchShell>::get();
    // What the opening logs names this model.
    Document().ModelFilePath = path_;
    return shell.OpenStartupProject(path_) && shell.ModelReady();
}

bool HeldModel::setUp() {
    Step step(*this);
    outputExists_ = false;
    steps_ = std::make_unique<SOLVMOD::RunInSteps>(run_, OpenModel(), SOLVMOD::RunRequest{.Batch = true});
    return steps_->setUp();
}

SOLVMOD::RunOutcome HeldModel::solve() {
    if (!steps_) setUp();
    Step step(*this);
    const SOLVMOD::RunOutcome outcome = steps_->solve();
    steps_.reset();
    outputExists_ = outcome.OutputExists;
    return outcome;
}

SOLVMOD::RunOutcome HeldModel::run() {
    setUp();
    return solve();
}

bool HeldModel::write(const SOLVMOD::BatchOutputs& outputs) {
    Step step(*this);
    // Built now, from this model and its run, whatever ran since.
    if (!outputExists_ || !output_.GenerateOutput(run_.solvedParts())) return false;
    return SOLVMOD::SendBatchOutput(outputs);
}

}  // namespace StartUp
