// The document's model pieces and the model in use.
#include "document/ModelPieces.h"

#include "files/Model.h"
#include "foundation/ModelPieceInUse.h"

#include <memory>
#include <type_traits>

namespace {

ModelPiecesInUse::Pointers pointersOf(ModelPieces& pieces) {
    return {&pieces.Document, &pieces.PipeList, &pieces.Pipes, &pieces.Junctions, &pieces.Files,
            &pieces.Foundation, &pieces.Fluids, &pieces.Mixture, &pieces.Results, &pieces.Units};
}

// Points every accessor at the pieces named; answers the pointers they held before.
ModelPiecesInUse::Pointers pointAt(const ModelPiecesInUse::Pointers& next) {
    return std::apply(
        [](auto*... piece) {
            return ModelPiecesInUse::Pointers{ModelPieceInUse<std::remove_pointer_t<decltype(piece)>>::set(piece)...};
        },
        next);
}

}  // namespace

ModelPieces::ModelPieces() { Foundation.RawDataModel = RawDataLink.Scenarios(); }

ModelPieces& DocumentPieces() {
    static ModelPieces pieces;
    static const bool inUse = (pointAt(pointersOf(pieces)), true);
    (void)inUse;
    return pieces;
}

void StartAsModelInUse(ModelPieces& pieces) {
    const PipesModelModuleState& pipes = PipesModelState();
    pieces.Pipes.StaticPressureOption = pipes.StaticPressureOption;
    pieces.Pipes.ParameterPrefs = pipes.ParameterPrefs;
    pieces.Pipes.WorkspacePrefs = pipes.WorkspacePrefs;
    pieces.Pipes.NewObjectPrefs = pipes.NewObjectPrefs;

    const FilesModuleState& from = OpenModel().Files();
    FilesModuleState& files = pieces.Files;
    files.OutputConverted = from.OutputConverted;
    files.OutputFromArchive = from.OutputFromArchive;
    files.AnalysisType = from.AnalysisType;
    files.VqkAccess = from.VqkAccess;
    // The model's output control chooses from the catalogues the settings file filled: each model keeps its own.
    files.InternalColumnOrder = from.InternalColumnOrder;
    files.NumInternalColumns = from.NumInternalColumns;
    files.PipeOutputParams = from.PipeOutputParams;
    files.PipeTransientOutputParams = from.PipeTransientOutputParams;
    files.JctOutputParams = from.JctOutputParams;
    files.JctTransientOutputParams = from.JctTransientOutputParams;
    files.CompressorOutputParams = from.CompressorOutputParams;
    files.CompressorTransientOutputParams = from.CompressorTransientOutputParams;
    files.ValveOutputParams = from.ValveOutputParams;
    files.ValveTransientOutputParams = from.ValveTransientOutputParams;
    files.HeatExchOutputParams = from.HeatExchOutputParams;
    files.HeatExchTransientOutputParams = from.HeatExchTransientOutputParams;
    files.TankOutputParams = from.TankOutputParams;
    files.TankTransientOutputParams = from.TankTransientOutputParams;
    files.OptPipeOutputParams = from.OptPipeOutputParams;
    files.CostReportOutputParams = from.CostReportOutputParams;
    files.PipeHeatTransferOutputParams = from.PipeHeatTransferOutputParams;
    files.PipeSectionOutputParams = from.PipeSectionOutputParams;
    files.OutputControl = from.OutputControl;
    files.SolutionControl = from.SolutionControl;
    files.TransientControl = from.TransientControl;
    files.CostSettings = from.CostSettings;
    files.OptimizationControl = from.OptimizationControl;
    files.VqkControl = from.VqkControl;
    files.VisualReportControl = from.VisualReportControl;
    files.ScenarioManager = std::make_unique<CScenarioManager>(ModelFromPieces(pieces));

    pieces.Foundation.FlowTolType = FoundationModelState().FlowTolType;
    pieces.Foundation.MakeRawDataManager();
    pieces.Fluids = FluidsModelState();
    pieces.Mixture = ChemLib::mixtureState();
    pieces.Units = Units::UnitsModelState();
}

ModelPiecesInUse::ModelPiecesInUse(ModelPieces& pieces) : previous_(pointAt(pointersOf(pieces))) {}

ModelPiecesInUse::~ModelPiecesInUse() { pointAt(previous_); }
