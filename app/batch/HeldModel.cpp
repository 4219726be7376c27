#include "app/batch/HeldModel.h"

#include "app/batch/BatchCommandLine.h"
#include "document/DocumentRun.h"
#include "document/ModelPieces.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "files/settings/ProgramStartupSteps.h"
#include "fluids/FluidsState.h"
#include "foundation/FoundationState.h"
#include "foundation/ModelDocument.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipesState.h"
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

// The model's pieces and links, its run (shown as the document's) and its output in use, in batch mode with every
// box answered by its default button. The command line's shell reads the model file straight into the pieces in
// use; the program's shell would open the workspace's document as well, whose windows and drawing no holder keeps.
class HeldModel::Step {
public:
    explicit Step(HeldModel& model)
        : pieces_(*model.pieces_), links_(model.links_ ? model.links_->Serve() : nullptr), run_(model.run_),
          output_(&model.output_), window_(&model.window_), shell_(&CommandLineBatch()),
          answers_(std::make_shared<platform::DefaultAnswerer>()), batchModeBefore_(FoundationState().BatchMode) {
        FoundationState().BatchMode = true;
    }
    // A step taken inside a batch leaves it in batch mode.
    ~Step() { FoundationState().BatchMode = batchModeBefore_; }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

private:
    ModelPiecesInUse pieces_;
    std::unique_ptr<ServedModelLinks> links_;
    // The held run is the document's for the step: the output and the links installed for the program read it.
    ShowDocumentRun run_;
    Link<SOLVMOD::RunShell>::Scoped output_;
    Link<SOLVMOD::IterationWindow>::Scoped window_;
    Link<SOLVMOD::BatchShell>::Scoped shell_;
    platform::ScopedAnswerer answers_;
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
    // The held run is of the held model: what the opening does on the run the document shows (a scenario loaded,
    // the model status) reads it through the run; its output builds fill the held model's scenario output lists and
    // its set-up loads the held model's mixture, whichever model is open beside it.
    run_.network().Source = model();
}

HeldModel::~HeldModel() = default;

Model HeldModel::model() const { return Model(*pieces_); }

bool HeldModel::open() {
    Step step(*this);
    SOLVMOD::BatchShell& shell = *Link<SOLVMOD::BatchShell>::get();
    const Model held = model();
    // What the opening logs names this model.
    held.Document().ModelFilePath = path_;
    return shell.OpenStartupProject(held, path_) && shell.ModelReady(held);
}

bool HeldModel::setUp() {
    Step step(*this);
    outputExists_ = false;
    // The run writes through the held results file, handed with the request.
    steps_ = std::make_unique<SOLVMOD::RunInSteps>(
        run_, model(), SOLVMOD::RunRequest{.Batch = true, .ResultsFile = resultsFile_.get()});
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
    return SOLVMOD::SendBatchOutput(model(), outputs);
}

}  // namespace StartUp
