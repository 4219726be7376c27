#include "app/batch/HeldModel.h"

#include "app/batch/BatchCommandLine.h"
#include "document/ModelPieces.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "files/settings/ProgramStartupSteps.h"
#include "fluids/FluidsState.h"
#include "foundation/FoundationState.h"
#include "foundation/Messages.h"
#include "foundation/ModelDocument.h"
#include "model/junctions/JunctionAdapters.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipesState.h"
#include "solver/connect/ScenarioSolverConnection.h"
#include "solver/results/CTransientOutput.h"
#include "solver/run/RunBatch.h"
#include "solver/run/SolvedRun.h"
#include "solver/setup/SetupNetwork.h"
#include "units/UnitsState.h"

namespace StartUp {

WindowlessBatchLinks::WindowlessBatchLinks(const Model& model) { IOFILES::RunBatchStartup(model); }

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

// What a step runs under: the links that read a model serving the held model's own objects, its pipes and
// junctions standing in for the open model's, and batch mode with every box answered by its default button. The
// held model, its run, its iteration window, its results file and its output are handed to what the step calls;
// none of them is made the program's.
class HeldModel::Step {
public:
    explicit Step(HeldModel& model)
        : links_(model.links_ ? model.links_->Serve() : nullptr),
          junctionLinks_(model.pieces_->PipeList, model.pieces_->Junctions, model.pieces_->Foundation),
          answers_(std::make_shared<platform::DefaultAnswerer>()), logModel_(model.pieces_->Document),
          batchModeBefore_(FoundationState().BatchMode) {
        FoundationState().BatchMode = true;
    }
    // A step taken inside a batch leaves it in batch mode.
    ~Step() { FoundationState().BatchMode = batchModeBefore_; }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

private:
    std::unique_ptr<ServedModelLinks> links_;
    // The junctions that connect, solve and write reach the pipes at their ends, and the pipes the junctions, of
    // the held model, where the program's links answer the open one.
    ModelJunctionLinks junctionLinks_;
    platform::ScopedAnswerer answers_;
    // The step's log lines name the held model, whichever model is open beside it.
    COMMON::BatchLogModel logModel_;
    bool batchModeBefore_;
};

HeldModel::HeldModel(std::string path)
    : path_(std::move(path)), pieces_(std::make_unique<ModelPieces>()),
      resultsFile_(std::make_unique<OwnResultsFile>()) {
    StartAsModelInUse(*pieces_);
    // The output control starts as the open model's (its preferences are the settings file's), but output exists
    // only for a model that ran.
    pieces_->Files.OutputControl.OutputExists = 0;
    if (ModelLinksMaker* maker = Link<ModelLinksMaker>::get()) links_ = maker->MakeFor(model());
    // The held run is of the held model: the opening loads its scenario for this run (its connections and model
    // status); its output builds fill the held model's scenario output lists and its set-up loads the held model's
    // mixture, whichever model is open beside it.
    run_.network().Source = model();
}

HeldModel::~HeldModel() = default;

Model HeldModel::model() const { return Model(*pieces_); }

bool HeldModel::open() {
    Step step(*this);
    SOLVMOD::BatchShell& shell = CommandLineBatch();
    const Model held = model();
    // What the opening logs names this model.
    held.Document().ModelFilePath = path_;
    // Its scenario loads for the held run: the connections and the model status it sets are the held model's, and
    // the run the program shows is left as it was.
    SOLVMOD::ScenarioSolverConnection solver(run_);
    return shell.OpenStartupProject(held, &solver, path_) && shell.ModelReady(held);
}

bool HeldModel::setUp() {
    Step step(*this);
    outputExists_ = false;
    // The run writes through the held results file, shows itself in the held iteration window and builds its
    // output in the held output, all handed with the request.
    steps_ = std::make_unique<SOLVMOD::RunInSteps>(
        run_, model(),
        SOLVMOD::RunRequest{.Batch = true, .ResultsFile = resultsFile_.get(), .Window = &window_, .Shell = &output_});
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
    return SOLVMOD::SendBatchOutput(model(), output_, outputs);
}

}  // namespace StartUp
