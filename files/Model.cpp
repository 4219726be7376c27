#include "files/Model.h"

#include "files/CScenarioManager.h"
#include "files/FilesState.h"
#include "fluids/FluidsState.h"
#include "foundation/CRawDataManager.h"
#include "foundation/FoundationState.h"
#include "foundation/ModelPieceInUse.h"
#include "foundation/ModelDocument.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CUniquePipe.h"
#include "model/pipes/NewObjectPreferences.h"
#include "model/pipes/PipesState.h"
#include "model/pipes/Preferences.h"
#include "units/UnitsState.h"

CScenarioManager* Model::Scenarios() const { return files_->ScenarioManager.get(); }

CUniquePipeManager& Model::UniquePipes() const { return pipeGroups_->UniquePipeManager; }

ParameterPreferences& Model::ParameterPrefs() const { return pipeGroups_->ParameterPrefs; }

WorkspacePreferences& Model::WorkspacePrefs() const { return pipeGroups_->WorkspacePrefs; }

NewObjectPreferences& Model::NewObjectPrefs() const { return pipeGroups_->NewObjectPrefs; }

bool& Model::StaticPressureOption() const { return pipeGroups_->StaticPressureOption; }

CRawDataManager* Model::RawData() const { return foundation_->RawDataManager.get(); }

CPipe* Model::PipeAt(int32_t index) const { return ::PipeAt(*pipes_, index); }

CJctCommon* Model::JunctionAt(int32_t index) const { return ::JunctionAt(*junctions_, index); }

Model OpenModel() {
    return Model(ModelPieceInUse<PipeListModuleState>::get(), ModelPieceInUse<JunctionsModelModuleState>::get(),
                 ModelPieceInUse<FilesModelModuleState>::get(), FluidsModelState().SystemProperties, Document(),
                 PipesModelState(), FoundationModelState(), Units::UnitsModelState());
}
