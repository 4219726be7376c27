/*
 * Leads from a handle on a model to the parts of its pieces, which is why the pieces' full
 * definitions are needed here. Nothing is copied: the accessors are const, yet a change made
 * through what they return is seen by every handle on the same pieces. Several accessors reach
 * into one piece, as the preferences and the pipe groups do into Pipes.
 */
#include "files/Model.h"

#include "files/CScenarioManager.h"
#include "files/ModelPieces.h"
#include "foundation/CRawDataManager.h"
#include "model/pipes/CUniquePipe.h"
#include "model/pipes/NewObjectPreferences.h"
#include "model/pipes/Preferences.h"

PipeListModuleState& Model::PipeList() const { return pieces_->PipeList; }

JunctionsModelModuleState& Model::JunctionList() const { return pieces_->Junctions; }

FilesModelModuleState& Model::Files() const { return pieces_->Files; }

SystemPropertiesRecord& Model::SystemProperties() const { return pieces_->Fluids.SystemProperties; }

FluidsModelModuleState& Model::Fluids() const { return pieces_->Fluids; }

ChemLib::MixtureModuleState& Model::Mixture() const { return pieces_->Mixture; }

ResultsModelModuleState& Model::ScenarioOutputs() const {
    // Results may be null, so it is tested before it is dereferenced.
    if (!pieces_->Results) throw ModelMissingError("Model::ScenarioOutputs: the model's pieces were made without scenario output lists");
    return *pieces_->Results;
}

ModelDocument& Model::Document() const { return pieces_->Document; }

// Ownership stays with the Files piece; replacing its ScenarioManager leaves pointers obtained
// earlier dangling.
CScenarioManager* Model::Scenarios() const { return pieces_->Files.ScenarioManager.get(); }

CUniquePipeManager& Model::UniquePipes() const { return pieces_->Pipes.UniquePipeManager; }

PipesModelModuleState& Model::PipeGroups() const { return pieces_->Pipes; }

ParameterPreferences& Model::ParameterPrefs() const { return pieces_->Pipes.ParameterPrefs; }

WorkspacePreferences& Model::WorkspacePrefs() const { return pieces_->Pipes.WorkspacePrefs; }

NewObjectPreferences& Model::NewObjectPrefs() const { return pieces_->Pipes.NewObjectPrefs; }

bool& Model::StaticPressureOption() const { return pieces_->Pipes.StaticPressureOption; }

CRawDataManager* Model::RawData() const { return pieces_->Foundation.RawDataManager.get(); }

FoundationModelModuleState& Model::FoundationPiece() const { return pieces_->Foundation; }

Units::UnitsModelModuleState& Model::ModelUnits() const { return pieces_->Units; }

// The leading :: picks the free function; without it the name would find this one-argument member.
CPipe* Model::PipeAt(int32_t index) const { return ::PipeAt(pieces_->PipeList, index); }

CJctCommon* Model::JunctionAt(int32_t index) const { return ::JunctionAt(pieces_->Junctions, index); }

Model OpenModel() { return Model(PiecesInUse()); }
