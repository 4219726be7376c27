// The cost tables, results source, run settings, optimizer and goal seek objects of one model, and the links that
// serve them.
#include "app/ProgramModelLinks.h"

#include "design/cost/CostOutputParams.h"
#include "design/goalseek/GoalSeekOutput.h"
#include "design/goalseek/GoalSeekServices.h"
#include "design/optimizer/ConstraintOutputTexts.h"
#include "design/optimizer/GoalSeekTrials.h"
#include "design/optimizer/ObjectiveDisplay.h"
#include "design/optimizer/OptimizationFileSections.h"
#include "design/optimizer/GoalSeekScenarioRecords.h"
#include "design/optimizer/OptimizationGeneralLines.h"
#include "design/optimizer/OptimizationLinks.h"
#include "design/optimizer/OptimizerRun.h"
#include "design/optimizer/PipeLinkText.h"
#include "design/optimizer/RangeEndCautions.h"
#include "files/settings/ParameterPreferenceGroup.h"
#include "fluids/SystemProperties.h"
#include "model/pipes/PipesState.h"
#include "platform/Link.h"
#include "solver/connect/JunctionSolverConnections.h"
#include "solver/connect/RunResultsConnection.h"

namespace StartUp {

namespace {

class ProgramModelLinks final : public ModelLinks {
public:
    explicit ProgramModelLinks(Model model)
        : costTexts_(model), costOutputParams_(model), resultsSource_(model), runSettings_(model),
          optimizer_(model), trials_(model), pipeLinkTexts_(model),
          goalSeekOutput_(model), optimizerResults_(model), rangeEndCautions_(model), optimizationLines_(model),
          goalSeek_(model), objective_(model), scenarioCosts_(model),
          referenceConditions_(&model.SystemProperties()), parameterPrefs_(&model.ParameterPrefs()),
          parameterTypes_(model.NewObjectPrefs()), chemLibSettings_(model.SystemProperties()) {}

    std::unique_ptr<ServedModelLinks> Serve() override { return std::make_unique<Served>(*this); }

private:
    struct Served final : ServedModelLinks {
        explicit Served(ProgramModelLinks& of)
            : costTexts(&of.costTexts_), costOutputParams(&of.costOutputParams_), resultsSource(&of.resultsSource_),
              runSettings(&of.runSettings_),
              optimizer(&of.optimizer_), optimizerState(&of.optimizer_), trials(&of.trials_),
              pipeLinkTexts(&of.pipeLinkTexts_), goalSeekOutput(&of.goalSeekOutput_),
              objectiveUnits(&of.optimizerResults_), optimizerArchive(&of.optimizerResults_),
              rangeEndCautions(&of.rangeEndCautions_), optimizationLines(&of.optimizationLines_),
              goalSeek(&of.goalSeek_), jctGoalSeek(&of.goalSeek_),
              valveVariables(&of.goalSeek_), compressorGoalSeek(&of.goalSeek_), goalSeekAccess(&of.goalSeek_),
              objective(&of.objective_), 
              scenarioCosts(&of.scenarioCosts_), referenceConditions(of.referenceConditions_),
              parameterPrefs(of.parameterPrefs_), parameterTypes(&of.parameterTypes_),
              chemLibSettings(&of.chemLibSettings_) {}

        // output built without the Output window (the output text file, the batch) takes the cost tables as text
        Link<SOLVMOD::OutputCostTexts>::Scoped costTexts;
        // the output preference defaults take the cost report's columns from the objective in force
        Link<CostReportParameters>::Scoped costOutputParams;
        Link<SOLVMOD::TransientOutputSource>::Scoped resultsSource;
        Link<JctRunSettings>::Scoped runSettings;
        // a run whose optimization level sizes the model steps the optimizer engine
        Link<SOLVMOD::RunOptimizer>::Scoped optimizer;
        Link<Optimization::OptimizerState>::Scoped optimizerState;
        // a run with goal seek and control in use drives its variables to its goals
        Link<SOLVMOD::RunTrials>::Scoped trials;
        // the pipe optimization table's link column ("Linked to P12")
        Link<PipeLinkTexts>::Scoped pipeLinkTexts;
        // the Output window lists goal seek's goal checks, goals and variables from the goal seek records
        Link<SOLVMOD::GoalSeekOutputSource>::Scoped goalSeekOutput;
        // the result tables take the objective's unit factor, and the run summary archives the optimizer's state
        Link<SOLVMOD::ObjectiveUnitsConverter>::Scoped objectiveUnits;
        Link<SOLVMOD::OptimizerArchive>::Scoped optimizerArchive;
        // the output's general warnings list violated constraints and sizes left at an end of their range set
        Link<SOLVMOD::DiscreteSizeCautions>::Scoped rangeEndCautions;
        // the General area lists the optimization settings and checks the maximum initial cost
        Link<SOLVMOD::OptimizationOutputSource>::Scoped optimizationLines;
        // the junctions, the scenarios, the valves, the compressors, the pipe labels and printed pictures ask goal
        // seek whether it is in use and which inputs it varies, and take a run's final values
        Link<GoalSeek::ModelGoalSeekServices>::Scoped goalSeek;
        Link<JctGoalSeek>::Scoped jctGoalSeek;
        Link<ValveGoalSeekVariables>::Scoped valveVariables;
        Link<CompressorGoalSeek>::Scoped compressorGoalSeek;
        Link<GoalSeekAccess>::Scoped goalSeekAccess;
        // the objective in force, the scenarios' goal-seek records and their costs
        Link<OptimizationObjective>::Scoped objective;
        Link<SOLVMOD::ScenarioCostPreparation>::Scoped scenarioCosts;
        // the units: the reference conditions and the parameter preferences they read are the model's own records
        Link<ReferenceConditions>::Scoped referenceConditions;
        Link<ParameterUnitPreferences>::Scoped parameterPrefs;
        // the solution control defaults and the run's summary take the model's preferred pressure and flow types
        Link<ParameterTypePreferences>::Scoped parameterTypes;
        // the chemical library asks whether it is the model's fluid source and how finely it interpolates
        Link<ChemLib::SystemSettings>::Scoped chemLibSettings;
    };

    Optimization::ConstraintOutputTexts costTexts_;
    Optimization::CostOutputParamsSetUp costOutputParams_;
    SOLVMOD::ModelResultsSource resultsSource_;
    SOLVMOD::ModelRunSettings runSettings_;
    Optimization::ModelOptimizer optimizer_;
    Optimization::GoalSeekTrials trials_;
    Optimization::OptimizerPipeLinkTexts pipeLinkTexts_;
    GoalSeek::ModelGoalSeekOutput goalSeekOutput_;
    Optimization::OptimizerResults optimizerResults_;
    Optimization::RangeEndCautionLines rangeEndCautions_;
    Optimization::OptimizationGeneralLines optimizationLines_;
    GoalSeek::ModelGoalSeekServices goalSeek_;
    Optimization::ControlRecordObjective objective_;
    Optimization::ScenarioCosts scenarioCosts_;
    ReferenceConditions* referenceConditions_;
    // Made while the model is in use: its pieces hold the record.
    ParameterUnitPreferences* parameterPrefs_;
    ParameterPreferenceTypes parameterTypes_;
    SystemPropertiesData::ChemLibSettings chemLibSettings_;
};

}  // namespace

std::unique_ptr<ModelLinks> ProgramModelLinksMaker::MakeFor(Model model) {
    return std::make_unique<ProgramModelLinks>(model);
}

void ConnectModelLinks() {
    static ProgramModelLinksMaker maker;
    Link<ModelLinksMaker>::set(&maker);
    static const std::unique_ptr<ModelLinks> documentLinks = maker.MakeFor(OpenModel());
    // Every start-up serves them again (a test starts up more than once and puts the links back between).
    static std::unique_ptr<ServedModelLinks> served;
    served.reset();
    served = documentLinks->Serve();
}

}  // namespace StartUp
