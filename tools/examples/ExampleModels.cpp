// The example models. Their data are design values of our own, chosen to be typical of the services they show:
// a town-gas supply with a booster compressor and a district regulator, and a plant steam main. Pipe sizes come
// from the ASME B36.10M carbon-steel entries of the engineering database, the gas from its fluid list.
#include "tools/examples/ExampleModels.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "files/ModelFile.h"
#include "files/ModelRecordLayouts.h"
#include "files/SettingsRecords.h"
#include "files/WorkingModelObjects.h"
#include "fluids/CFluid.h"
#include "fluids/SystemProperties.h"
#include "foundation/CRawDataManager.h"
#include "foundation/Messages.h"
#include "foundation/ModelDocument.h"
#include "platform/Link.h"
#include "foundation/Version.h"
#include "model/compressors/CCompressorConfiguration.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctElbow.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionAdapters.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/EngineeringDatabases.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipeMaterialDatabase.h"
#include "model/valves/CJctControlValve.h"
#include "model/valves/CJctValve.h"
#include "tools/examples/ModelBuilding.h"
#include "units/UnitPreferences.h"
#include "units/Units.h"
#include "model/junctions/JunctionsState.h"
#include "fluids/FluidsState.h"
#include "files/FilesState.h"
#include "foundation/FoundationState.h"
#include "foundation/Messages.h"
#include "model/pipes/PipesState.h"

namespace ExampleModels {

namespace {

// The one engineering database of a build, as the pipe catalogue and the fluid list read it.
class OneDatabase final : public EngineeringDatabases, public FluidDatabases {
public:
    explicit OneDatabase(std::string file) : file_(std::move(file)) {}
    int16_t NumDatabases() const override { return 1; }
    std::string FileName(int16_t database) const override { return database == 1 ? file_ : std::string(); }
    DBSourceType SourceType(int16_t) const override { return DBSourceType::InternalDefault; }
    bool IsDBFieldConnected(int16_t database, int16_t) const override { return database == 1; }
    std::string DatabaseFileName(int16_t database) const override { return FileName(database); }

private:
    std::string file_;
};

using ModelBuilding::AddJunction;
using ModelBuilding::CheckEveryObject;
using ModelBuilding::ResetWorkingModel;
using ModelBuilding::SetMethane;

template <class Type>
Type& typeOf(CJctCommon& jct) {
    auto* type = dynamic_cast<Type*>(jct.SpecificJunctionType());
    if (type == nullptr) throw std::runtime_error("Junction " + std::to_string(jct.Number()) + " has no type object");
    return *type;
}

int16_t jctIndex(const Model& model, int16_t number) {
    const JunctionsModelModuleState& junctions = model.JunctionList();
    for (int16_t i = 1; i <= junctions.NumJcts; ++i)
        if (junctions.Junctions[static_cast<size_t>(i)]->Number() == number) return i;
    throw std::runtime_error("No junction J" + std::to_string(number));
}

// A carbon-steel pipe of the catalogue's size and schedule between two junctions (flow from `from` to `to`),
// its inlet and outlet at the junctions' elevations, connected at both ends.
CPipe& addPipe(const Model& model, int16_t number, const std::string& name, int16_t from, int16_t to, const std::string& size,
               const std::string& schedule, float lengthMeters) {
    const ModelBuilding::SteelPipe catalog = ModelBuilding::FindSteelPipe(size, schedule);
    CJctCommon& up = *model.JunctionList().Junctions[static_cast<size_t>(jctIndex(model, from))];
    CJctCommon& down = *model.JunctionList().Junctions[static_cast<size_t>(jctIndex(model, to))];
    CPipe& pipe = ModelBuilding::AddPipe(model, number, up, down, catalog, lengthMeters);
    pipe.Name(name);
    pipe.UpdateLabel(model.WorkspacePrefs(), true);
    return pipe;
}

void setSteam(const Model& model) {
    auto steam = std::make_shared<CFluid>();
    steam->Fluidname = "ASME '97 Steam";
    steam->FluidNameAlias = steam->Fluidname;
    SystemPropertiesRecord& record = model.SystemProperties();
    record.FluidDatabaseSource = FluidSource::SteamTables;
    record.NumberOfFluids = 1;
    record.Fluids = {nullptr, steam};
    record.StateModel = 8;
    record.EnthalpyModel = 4;
}

// The boundaries supply or take the model's one fluid.
std::string modelFluid(const Model& model) { return model.SystemProperties().Fluid(1)->Fluidname; }

}  // namespace

std::vector<std::string> UndefinedObjects(const Model& model) {
    std::vector<std::string> lines;
    const JunctionsModelModuleState& junctions = model.JunctionList();
    for (int16_t i = 1; i <= junctions.NumJcts; ++i) {
        CJctCommon& jct = *junctions.Junctions[static_cast<size_t>(i)];
        if (jct.IsJctDefined(model.RawData(), false, false) == -1) continue;  // -1: complete and connected
        for (const std::string& item : jct.ShowSpecWindowStatus(model.RawData()))
            lines.push_back("J" + std::to_string(jct.Number()) + " " + jct.Name() + ":" + item);
    }
    PipeListModuleState& pipes = model.PipeList();
    for (int16_t i = 1; i <= pipes.NumPipes; ++i) {
        CPipe& pipe = pipes.Pipes[static_cast<size_t>(i)];
        if (pipe.IsPipeDefined(false)) continue;
        for (const std::string& item : pipe.GetSpecWindowStatusLines())
            lines.push_back("P" + std::to_string(pipe.Number()) + " " + pipe.Name() + ":" + item);
    }
    return lines;
}

struct BuildSession::State {
    explicit State(const std::string& databaseFile) : database(databaseFile) {}
    // Here rather than in the session, so that a session whose set-up failed puts everything back too.
    ~State() {
        COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
        model.PipeList().Pipes.resize(1);
        model.PipeList().NumPipes = 0;
        model.SystemProperties() = savedSystemProperties;
        model.Files().ScenarioManager = std::move(savedScenarios);
        model.FoundationPiece().RawDataManager = std::move(savedRawData);
        model.ParameterPrefs() = savedPreferences;
    }

    // The model in use when the session starts, which the junction layer builds into.
    const Model model = OpenModel();
    OneDatabase database;
    WorkingModelObjects workingObjects;
    ModelRecordLayouts recordLayouts{model.PipeGroups()};
    JunctionEnds junctionEnds{model.JunctionList()};
    ModelPipeAccess junctionPipes{model.PipeList(), model.FoundationPiece()};
    Link<EngineeringDatabases>::Scoped databasesLink{&database};
    Link<FluidDatabases>::Scoped fluidsLink{&database};
    Link<ScenarioWorkingObjects>::Scoped objectsLink{&workingObjects};
    Link<ScenarioRecordModel>::Scoped layoutsLink{&recordLayouts};
    Link<PipeEndJunctions>::Scoped endsLink{&junctionEnds};
    Link<JctPipeAccess>::Scoped junctionPipesLink{&junctionPipes};
    Link<ReferenceConditions>::Scoped referenceLink{&model.SystemProperties()};
    JctTypeFactory::Scoped branch{code(JctTypeCode::Branch), &MakeJctBranch};
    JctTypeFactory::Scoped tank{code(JctTypeCode::Tank), &MakeJctTank};
    JctTypeFactory::Scoped assignedFlow{code(JctTypeCode::AssignedFlow), &MakeJctFlowKnown};
    JctTypeFactory::Scoped assignedPressure{code(JctTypeCode::AssignedPressure), &MakeJctPressureKnown};
    JctTypeFactory::Scoped bend{code(JctTypeCode::Bend), &MakeJctElbow};
    JctTypeFactory::Scoped valve{code(JctTypeCode::Valve), &MakeJctValve};
    JctTypeFactory::Scoped controlValve{code(JctTypeCode::ControlValve), &MakeJctControlValve};
    JctTypeFactory::Scoped compressor{code(JctTypeCode::CompressorFan), &MakeJctCompressor};
    std::unique_ptr<CScenarioManager> savedScenarios = std::move(model.Files().ScenarioManager);
    std::unique_ptr<CRawDataManager> savedRawData = std::move(model.FoundationPiece().RawDataManager);
    SystemPropertiesRecord savedSystemProperties = SystemPropertiesData::DeepCopy(model.SystemProperties());
    ParameterPreferences savedPreferences = model.ParameterPrefs();
};

BuildSession::BuildSession(const std::string& databaseFile) : state_(std::make_unique<State>(databaseFile)) {
    Version::SetVersionInfo();
    Units::BuildUnitFamilies(state_->model.ModelUnits());
    // A pipe takes its cost multipliers' unit and its service time's unit from these preferences: without them its
    // multipliers of 1 are written with no unit, which a reader takes in the preferred percent, 1 % of the price.
    ParameterPreferences& preferences = state_->model.ParameterPrefs();
    for (const int family : {Units::PercentFractionalUnits, Units::TimeLongUnits})
        if (preferences.PreferredUnits[family].empty())
            preferences.PreferredUnits[family] = Units::GetDefaultUnit(family, preferences.UnitSystem);
    ReadMaterialList();
    if (PipesState().NumPipeMaterials == 0)
        throw std::runtime_error("The engineering database " + databaseFile + " gives no pipe catalogue");
    CreateTemplateJct();
    ResetWorkingModel(model());
}

BuildSession::~BuildSession() = default;

Model BuildSession::model() const { return state_->model; }

void BuildGasNetwork(const Model& model) {
    ResetWorkingModel(model);
    SetMethane(model);

    // Supply: the transmission off-take at 20 barG, gas at ground temperature.
    CJctCommon& supply = AddJunction(model, JctTypeCode::Tank, 1, "Gas Supply", 0, 2, 0);
    CJctTank& tank = typeOf<CJctTank>(supply);
    tank.SurfacePressure = 20.0f;
    tank.SurfacePressureUnits = "barG";
    tank.Temperature = 15.0f;
    tank.TemperatureUnits = "deg. C";
    tank.Fluidname = modelFluid(model);

    // Booster: a small single-stage centrifugal unit, pressure rise against actual inlet flow,
    // dP (bar) = 6 - 1.190476E-04 Q - 5.952381E-06 Q^2 with Q in m3/hr: 6 bar at shut-off, 5 bar at its
    // 400 m3/hr design point, 3 bar at 700 m3/hr.
    CJctCommon& booster = AddJunction(model, JctTypeCode::CompressorFan, 2, "Booster Compressor", 2, 2, 0);
    CJctCompressor& unit = typeOf<CJctCompressor>(booster);
    unit.CompressorType(CompressorModel::Curve);
    unit.PressureType = 1;
    unit.PressureUnits = "bar";
    unit.FlowType = 0;
    unit.FlowUnits = "m3/hr";
    unit.AddPumpConfig();
    unit.CurrentConfig = 1;
    CCompressorConfiguration& curve = *unit.CompConfig(1);
    curve.ConfigName = "Design Speed";
    curve.CurveFitType = 1;
    curve.NumCurveFitConsts = 3;
    curve.CurveFitConstant(0, 6.0f);
    curve.CurveFitConstant(1, -1.190476e-4f);
    curve.CurveFitConstant(2, -5.952381e-6f);
    curve.MaxGraphX = 700.0f;

    AddJunction(model, JctTypeCode::Branch, 3, "Ring Main West", 4, 2, 5);
    AddJunction(model, JctTypeCode::Branch, 4, "Ring Main North", 6, 0, 8);
    AddJunction(model, JctTypeCode::Branch, 5, "Ring Main South", 6, 4, 4);

    CJctCommon& north = AddJunction(model, JctTypeCode::AssignedFlow, 6, "Delivery North", 8, 0, 10);
    CJctFlowKnown& northFlow = typeOf<CJctFlowKnown>(north);
    northFlow.PositionCode = FlowKnownPosition::Outflow;
    northFlow.FlowType = 1;
    northFlow.FlowValue = 1500.0f;
    northFlow.FlowUnits = "kg/hr";
    northFlow.Fluidname = modelFluid(model);

    // District regulator: holds 7 barG downstream for the town grid.
    CJctCommon& regulator = AddJunction(model, JctTypeCode::ControlValve, 7, "District Regulator", 8, 4, 4);
    CJctControlValve& prv = typeOf<CJctControlValve>(regulator);
    prv.ValveType = ControlValveKind::PRV;
    prv.ControlValue = 7.0f;
    prv.ControlUnits = "barG";
    // A regulator that loses its signal fails closed downstream, as its type's default says.
    prv.ApplyDefaultFailureAction();

    AddJunction(model, JctTypeCode::Branch, 8, "Town Gate", 10, 4, 2);
    CJctCommon& town = AddJunction(model, JctTypeCode::AssignedFlow, 9, "Delivery Town", 12, 3, 0);
    CJctFlowKnown& townFlow = typeOf<CJctFlowKnown>(town);
    townFlow.PositionCode = FlowKnownPosition::Outflow;
    townFlow.FlowType = 1;
    townFlow.FlowValue = 3000.0f;
    townFlow.FlowUnits = "kg/hr";
    townFlow.Fluidname = modelFluid(model);
    CJctCommon& plant = AddJunction(model, JctTypeCode::AssignedFlow, 10, "Delivery Plant", 12, 5, 1);
    CJctFlowKnown& plantFlow = typeOf<CJctFlowKnown>(plant);
    plantFlow.PositionCode = FlowKnownPosition::Outflow;
    plantFlow.FlowType = 1;
    plantFlow.FlowValue = 1200.0f;
    plantFlow.FlowUnits = "kg/hr";
    plantFlow.Fluidname = modelFluid(model);

    addPipe(model, 1, "Supply Line", 1, 2, "8 inch", "STD", 500);
    addPipe(model, 2, "Discharge Line", 2, 3, "8 inch", "STD", 300);
    // The ring: west to north and south, closed by the cross-tie from north to south.
    addPipe(model, 3, "Ring West-North", 3, 4, "6 inch", "STD", 1200);
    addPipe(model, 4, "Ring West-South", 3, 5, "6 inch", "STD", 900);
    addPipe(model, 5, "Ring Cross-Tie", 4, 5, "4 inch", "STD", 600);
    addPipe(model, 6, "North Lateral", 4, 6, "4 inch", "STD", 400);
    addPipe(model, 7, "Regulator Inlet", 5, 7, "6 inch", "STD", 250);
    addPipe(model, 8, "Regulator Outlet", 7, 8, "6 inch", "STD", 800);
    addPipe(model, 9, "Town Main", 8, 9, "4 inch", "STD", 300);
    addPipe(model, 10, "Plant Lateral", 8, 10, "3 inch", "STD", 500);
    CheckEveryObject(model);
}

void BuildSteamLine(const Model& model) {
    ResetWorkingModel(model);
    setSteam(model);

    // Boiler header: 11 bar absolute at 250 deg. C, some 65 K of superheat.
    CJctCommon& header = AddJunction(model, JctTypeCode::AssignedPressure, 1, "Boiler Header", 0, 0, 0);
    CJctPressureKnown& boiler = typeOf<CJctPressureKnown>(header);
    boiler.Pressure = 11.0f;
    boiler.PressureUnits = "bar";
    boiler.Temperature = 250.0f;
    boiler.TemperatureUnits = "deg. C";
    boiler.Fluidname = modelFluid(model);

    AddJunction(model, JctTypeCode::Bend, 2, "Riser Bend", 2, 0, 0);
    // Turned half round: the elbow's ends face the riser coming down and the rack going right.
    AddJunction(model, JctTypeCode::Bend, 3, "Rack Bend", 2, 2, 6).IconRotation = 2;

    // A full-bore gate valve: K = 8 fT with fT = 0.017 for 4 inch pipe (Crane TP-410, A-27 and A-26), about 0.15.
    CJctCommon& isolation = AddJunction(model, JctTypeCode::Valve, 4, "Isolation Valve", 4, 2, 6);
    CJctValve& gate = typeOf<CJctValve>(isolation);
    gate.LossType = ValveLossModel::ConstantK;
    gate.LossValueUser(0.15f);

    CJctCommon& user = AddJunction(model, JctTypeCode::AssignedFlow, 5, "Process User", 6, 2, 6);
    CJctFlowKnown& demand = typeOf<CJctFlowKnown>(user);
    demand.PositionCode = FlowKnownPosition::Outflow;
    demand.FlowType = 1;
    demand.FlowValue = 3000.0f;
    demand.FlowUnits = "kg/hr";
    demand.Fluidname = modelFluid(model);

    const struct {
        int16_t number;
        const char* name;
        int16_t from, to;
        float length;
    } kRuns[] = {{1, "Header Run", 1, 2, 40}, {2, "Riser", 2, 3, 6}, {3, "Pipe Rack", 3, 4, 85}, {4, "User Drop", 4, 5, 15}};
    for (const auto& run : kRuns) {
        CPipe& pipe = addPipe(model, run.number, run.name, run.from, run.to, "4 inch", "STD", run.length);
        // 50 mm of mineral-wool pipe section, 0.045 W/m-K at a 100 deg. C mean (the usual range of ASTM C547
        // Type I products), and 10 W/m2-K combined convection and radiation from its jacket to still air at
        // 20 deg. C (the order of the outdoor-still-air values in VDI 2055).
        pipe.SetHeatTransferModel(2);
        pipe.SetU(10.0f);
        pipe.SetU_Units("W/m2-K");
        pipe.SetAmbientTemperature(20.0f);
        pipe.SetAmbientTemperatureUnits("deg. C");
        pipe.ConductivityUnits = "W/m-K";
        pipe.SetThicknessUnits("mm");
        CHTResistance insulation = pipe.HTResistance(HTLayerKind::Insulation1);
        insulation.Applied = true;
        insulation.ThicknessUnits("mm");
        insulation.Thickness(50.0f);
        insulation.Conductivity = 0.045f;
        pipe.SetHTResistance(HTLayerKind::Insulation1, insulation);
        CHTResistance outside = pipe.HTResistance(HTLayerKind::ExternalConvection);
        outside.Applied = true;
        outside.ConvectionCoeff = 10.0f;
        pipe.SetHTResistance(HTLayerKind::ExternalConvection, outside);
    }
    // Long-radius (r/D 1.5) smooth bends; their loss factor follows from the connected pipes' bore.
    for (int16_t bend : {2, 3}) {
        CJctCommon& jct = *model.JunctionList().Junctions[static_cast<size_t>(jctIndex(model, bend))];
        CJctElbow& elbow = typeOf<CJctElbow>(jct);
        elbow.ElbowType(BendModel::SmoothBend);
        elbow.Angle(90.0f);
        elbow.R_D(1.5f);
        jct.UpdatePipeAreaForLoss(0);
        elbow.UpdateLossFactor(0);
    }
    CheckEveryObject(model);
}

bool WriteWorkingModel(const std::string& path) {
    const std::string previousPath = OpenModel().Document().ModelFilePath;
    const bool previousBatch = FoundationState().BatchMode;
    OpenModel().Document().ModelFilePath = path;
    FoundationState().BatchMode = true;
    const Model model = OpenModel();
    COMMON::BatchLogModel logModel(model.Document());
    const bool written = DIALOG::WriteModelFile(model, nullptr, 0, true);
    OpenModel().Document().ModelFilePath = previousPath;
    FoundationState().BatchMode = previousBatch;
    return written;
}

std::string BatchListText() {
    const std::string folder = std::string(kExamplesFolder) + "/";
    return folder + kGasNetworkFile + "\r\n" + folder + kSteamLineFile + "\r\n";
}

std::string WriteAllExamples(const std::string& databaseFile, const std::string& folder) {
    namespace fs = std::filesystem;
    try {
        BuildSession session(databaseFile);
        const fs::path target(folder);
        BuildGasNetwork(session.model());
        if (!WriteWorkingModel((target / kGasNetworkFile).string())) return std::string("Cannot write ") + kGasNetworkFile;
        BuildSteamLine(session.model());
        if (!WriteWorkingModel((target / kSteamLineFile).string())) return std::string("Cannot write ") + kSteamLineFile;
        std::ofstream list(target / kBatchListFile, std::ios::binary | std::ios::trunc);
        list << BatchListText();
        if (!list.flush()) return std::string("Cannot write ") + kBatchListFile;
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

}  // namespace ExampleModels
