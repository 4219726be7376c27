#include "tools/examples/ModelBuilding.h"

#include <memory>
#include <stdexcept>

#include "files/CScenarioManager.h"
#include "files/RunRecordDefaults.h"
#include "files/SettingsRecords.h"
#include "fluids/CFluid.h"
#include "fluids/SystemProperties.h"
#include "foundation/AppGlobals.h"
#include "foundation/CRawDataManager.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipeMaterialDatabase.h"
#include "fluids/FluidsState.h"
#include "foundation/FoundationState.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/PipesState.h"

namespace ModelBuilding {

namespace {
constexpr const char* kMeters = "meters";
}  // namespace

void ResetWorkingModel(const Model& model) {
    FilesModelModuleState& files = model.Files();
    COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
    model.PipeList().Pipes.resize(1);
    model.PipeList().NumPipes = 0;
    COMPDATA::SetSystemPropertiesDefaults(model.SystemProperties());
    // The run settings of a new model; the models written here solve for steady state.
    files.AnalysisType = 1;
    ScenarioRecordDefaults::SetRunRecordDefaults(model);
    files.ScenarioManager = std::make_unique<CScenarioManager>(model);
    model.FoundationPiece().RawDataManager = std::make_unique<CRawDataManager>();
    files.ScenarioManager->ClearAllScenarios();
    files.ScenarioManager->AddScenario("Base Scenario", "Base Scenario", "", "", false, false);
    files.ScenarioManager->CurrentPathName("Base Scenario");
}

void SetMethane(const Model& model) {
    auto methane = std::make_shared<CFluid>();
    methane->Fluidname = "Methane";
    methane->DBSourceNum = 1;
    int16_t status = 0;
    methane->SetUpCustomData(status);
    if (status != 0) throw std::runtime_error("The engineering database has no fluid Methane");
    methane->FluidNameAlias = "Methane";
    SystemPropertiesRecord& record = model.SystemProperties();
    record.FluidDatabaseSource = FluidSource::FluidDatabase;
    record.NumberOfFluids = 1;
    record.Fluids = {nullptr, methane};
    // Redlich-Kwong with the generalized enthalpy: the fluid list gives methane's critical point and acentric factor.
    record.StateModel = 5;
    record.EnthalpyModel = 2;
}

CJctCommon& AddJunction(const Model& model, JctTypeCode type, int16_t number, const std::string& name, float column, float row,
                        float elevationMeters) {
    int16_t jctType = code(type), status = 0;
    JunctionsModelModuleState& junctions = model.JunctionList();
    const auto position = static_cast<int16_t>(junctions.NumJcts + 1);
    if (COMPDATA::AddJunctionFromDataLine(junctions, model.PipeGroups(), "", position, jctType, false, status) != 0)
        throw std::runtime_error("No junction of type " + COMPDATA::GetJunctionTypeName(code(type)) + " can be made");
    junctions.NumJcts = position;
    CJctCommon& jct = *junctions.Junctions[static_cast<size_t>(position)];
    jct.Number(junctions, model.RawData(), number);
    if (!name.empty()) jct.Name(name);
    // One cell of margin keeps every icon clear of the workspace's edge.
    jct.ImageLeft((column + 1) * kCell);
    jct.ImageTop((row + 1) * kCell);
    jct.ElevationUnits(kMeters);
    jct.Elevation(elevationMeters);
    return jct;
}

SteelPipe FindSteelPipe(const std::string& size, const std::string& schedule) {
    int16_t m = 0, s = 0, t = 0;
    PIPEMod::FindPipeMaterialSizeType("Steel", size, schedule, m, s, t);
    if (m == 0) throw std::runtime_error("The pipe catalogue has no Steel " + size + " schedule " + schedule);
    const CPipeType& catalog = PipesState().PipeMaterials[m].PipeSize(s).PipeType(t);
    return {size, catalog.Name, catalog.ID, catalog.IDUnits};
}

CPipe& AddPipe(const Model& model, int16_t number, CJctCommon& up, CJctCommon& down, const SteelPipe& catalog,
               float lengthMeters) {
    PipeListModuleState& pipes = model.PipeList();
    pipes.Pipes.emplace_back(model.PipeGroups());
    pipes.NumPipes = static_cast<int16_t>(pipes.Pipes.size() - 1);
    CPipe& pipe = pipes.Pipes.back();
    pipe.PipeIndex = pipes.NumPipes;
    pipe.Number(number);
    pipe.AddVertex(0, up.ImageCenterX(), up.ImageCenterY(), 0);
    pipe.AddVertex(0, down.ImageCenterX(), down.ImageCenterY(), 0);
    pipe.LengthUnits(kMeters);
    pipe.ElevationUnits(kMeters);
    pipe.BeginElevation(up.Elevation());
    pipe.AddLengthSegment(lengthMeters, down.Elevation());

    pipe.Material = "Steel";
    pipe.Size = catalog.size;
    pipe.MaterialType = catalog.type;
    // The diameter first: units without a diameter are taken back to none.
    pipe.ID(catalog.id);
    pipe.IDUnits(catalog.idUnits);
    // Commercial steel roughness (0.045 mm) as the catalogue's default friction set of the material gives it.
    pipe.RoughnessType(static_cast<int16_t>(FrictionModel::AbsoluteRoughness));
    pipe.RoughnessDB("Commercial Steel");
    pipe.UpdatePipeOnMSTAndIDChange();

    up.AddPipe(static_cast<int16_t>(-number), true, false);
    down.AddPipe(number, true, false);
    return pipe;
}

void CheckEveryObject(const Model& model) {
    JunctionsModelModuleState& junctions = model.JunctionList();
    PipeListModuleState& pipes = model.PipeList();
    for (int16_t i = 1; i <= junctions.NumJcts; ++i) junctions.Junctions[static_cast<size_t>(i)]->IsJctDefined(model.RawData(), false, true);
    for (int16_t i = 1; i <= pipes.NumPipes; ++i) pipes.Pipes[static_cast<size_t>(i)].IsPipeDefined(true);
}

}  // namespace ModelBuilding
