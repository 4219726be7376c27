// The list of every form and how each is opened on the scratch model.
#include "app/forms/AllForms.h"

#include <type_traits>
#include <utility>

#include "app/ProgramRun.h"
#include "document/DocumentRun.h"
#include "files/DatabaseObject.h"
#include "files/Model.h"
#include "files/ModelFile.h"
#include "files/databases/Databases.h"
#include "files/databases/DatabasesState.h"
#include "fluids/dialogs/CreateMixtureForm.h"
#include "fluids/dialogs/FluidEditListForm.h"
#include "fluids/dialogs/FluidGraphForm.h"
#include "fluids/CFluid.h"
#include "fluids/dialogs/NameForm.h"
#include "fluids/dialogs/SameAsOtherMixture.h"
#include "fluids/dialogs/SystemPropertiesForm.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/PipesState.h"
#include "solver/run/RunState.h"
#include "solver/setup/SetupNetwork.h"
#include "model/junctions/views/RawDataChangeOptionsForm.h"
#include "platform/system/Folders.h"
#include "platform/FileRewrite.h"
#include "platform/LineReading.h"
#include "platform/Prompt.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/Form.h"
#include "platform/ui/Tabs.h"
#include "ui/common/AboutForm.h"
#include "ui/common/CancelForm.h"
#include "ui/common/DataFormatForm.h"
#include "ui/common/DiameterForm.h"
#include "ui/common/GeneralOptionsForm.h"
#include "ui/common/InfoForm.h"
#include "ui/common/PipeSameAsForm.h"
#include "ui/common/PopupDisplayForm.h"
#include "ui/common/ScaleTableForm.h"
#include "ui/common/SearchResultsForm.h"
#include "ui/common/SupportForm.h"
#include "ui/common/TipForm.h"
#include "ui/compressor/CompressorGraphForm.h"
#include "ui/curvefit/CurveFitConfigurationForm.h"
#include "ui/curvefit/WeightDensityConversionForm.h"
#include "ui/databases/DataAddForm.h"
#include "ui/databases/DatabaseManagerForm.h"
#include "ui/databases/DatabaseSelectionForm.h"
#include "ui/databases/DatabaseVerificationForm.h"
#include "ui/databases/ImportMaterialForm.h"
#include "ui/databases/InsulationEditListForm.h"
#include "ui/databases/MatNameForm.h"
#include "ui/databases/MaterialEditForm.h"
#include "ui/databases/ShowDBForm.h"
#include "ui/dialogs/BatchManagerForm.h"
#include "ui/dialogs/cost/CostApplyMgrForm.h"
#include "ui/dialogs/cost/CostDatabaseForm.h"
#include "ui/dialogs/cost/EnergyCostForm.h"
#include "ui/dialogs/edit/EditComponentForm.h"
#include "ui/dialogs/edit/GlobalJctCommonForm.h"
#include "ui/dialogs/edit/GlobalJctForm.h"
#include "ui/dialogs/edit/GlobalPipeForm.h"
#include "ui/dialogs/goalseek/VQKForm.h"
#include "ui/dialogs/optimizer/AdvancedOptControlForm.h"
#include "ui/dialogs/optimizer/DuctSizeForm.h"
#include "ui/dialogs/optimizer/JunctionOptimizationForms.h"
#include "ui/dialogs/optimizer/LinkPipesForm.h"
#include "ui/dialogs/optimizer/OptSummaryForm.h"
#include "ui/dialogs/optimizer/OptimizationControlForm.h"
#include "ui/dialogs/optimizer/PipeOptimizationForm.h"
#include "ui/dialogs/optimizer/PipeSizeSelectionForm.h"
#include "ui/dialogs/pipe/AddLossEditForm.h"
#include "ui/dialogs/pipe/AddLossPipeForm.h"
#include "ui/dialogs/pipe/PipeSegmentForm.h"
#include "ui/dialogs/units/ApplyUnitsForm.h"
#include "foundation/FoundationState.h"
#include "ui/dialogs/units/CustomUnitForm.h"
#include "ui/dialogs/units/UnitChangeForm.h"
#include "ui/dialogs/valve/ValveCVDataForm.h"
#include "ui/filedialogs/ScenarioMgrForm.h"
#include "ui/filedialogs/SelectScenarioForm.h"
#include "ui/filedialogs/Superfile.h"
#include "ui/graphs/GraphDataForm.h"
#include "ui/graphs/GraphForm.h"
#include "ui/graphs/GraphFormattingForm.h"
#include "ui/graphs/QuickGraphForm.h"
#include "ui/modeldata/InputPreferenceForm.h"
#include "ui/output/OutputControlForm.h"
#include "ui/output/OutputForm.h"
#include "ui/output/ParameterUnitPreferencesForm.h"
#include "ui/output/SortOutputForm.h"
#include "ui/report/BillForm.h"
#include "platform/Link.h"
#include "ui/report/PrintOptionForms.h"
#include "ui/report/PrintRangeForm.h"
#include "ui/report/PrinterForm.h"
#include "ui/report/VisualForm.h"
#include "ui/report/VisualOptionsForm.h"
#include "ui/run/HistoryForm.h"
#include "ui/run/IterateForm.h"
#include "ui/run/PressureNotDefinedForm.h"
#include "ui/run/SolutionControlForm.h"
#include "ui/shell/CheckListForm.h"
#include "ui/shell/GeneralPreferenceForm.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/PRIMARY.h"
#include "ui/shell/StartForm.h"
#include "ui/shell/ToolbarStyle.h"
#include "ui/shell/ToolboxPreferenceForm.h"
#include "ui/shell/WORKMOD.h"
#include "ui/shell/WorkspacePreferenceForm.h"
#include "ui/workspace/DupSpecialForm.h"
#include "files/settings/ToolboxPreferences.h"
#include "ui/common/Junction.h"
#include "ui/workspace/IconForm.h"
#include "ui/workspace/JctSpecOpener.h"
#include "ui/workspace/ObjectSpecOpener.h"
#include "ui/workspace/RenumberForm.h"
#include "ui/workspace/WorkspaceForm.h"
#include "workspace/WorkspaceActions.h"
#include "ui/workspace/dialogs/AnnotationForm.h"
#include "ui/workspace/dialogs/AnnotationManagerForm.h"
#include "ui/workspace/dialogs/FindForm.h"
#include "ui/workspace/dialogs/GroupForms.h"
#include "ui/shell/ShownRunResults.h"
#include "ui/workspace/dialogs/SelectSpecialForm.h"
#include "ui/workspace/dialogs/UndefinedObjectsForm.h"
#include "ui/workspace/dialogs/WorkspaceViewForms.h"
#include "model/junctions/JunctionsState.h"
#include "solver/connect/ScenarioSolverConnection.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace AllForms {

namespace {

using platform::ui::Form;

// While an entry is opened: each modal form is visited where the program would wait for a person, then hidden as
// a Cancel would hide it.
class VisitingRunner : public platform::ui::ModalRunner {
public:
    explicit VisitingRunner(const Visit& visit) : visit_(visit) {}
    void run(Form& form) override {
        ++visited;
        visit_(form);
        form.Cancelled = true;
        if (form.isLoaded() && form.visible()) form.Hide();
    }
    int visited = 0;

private:
    const Visit& visit_;
};

// What the entries being opened share with the program that opens them.
struct Opening {
    // The folder of the scratch program, where the cost databases the forms open are copied.
    std::string scratchFolder;
    // The visiting runner of the entry being opened; set and restored around each Open.
    VisitingRunner* current = nullptr;
};
// stands alone: set by StartScratchProgram and around each Open; nothing of it outlives the scratch program.
Opening opening;

// The file dialogs answered as a person would answer them, each by its title; any other is cancelled.
class ChoosingFiles : public platform::ui::CancellingDialogs {
public:
    explicit ChoosingFiles(std::map<std::string, std::string> byTitle) : byTitle_(std::move(byTitle)) {}
    std::optional<platform::ui::FileAnswer> file(const platform::ui::FileRequest& request) override {
        const auto found = byTitle_.find(request.title);
        if (found == byTitle_.end()) return std::nullopt;
        return platform::ui::FileAnswer{found->second, 0};
    }

private:
    std::map<std::string, std::string> byTitle_;
};

// A bundled cost database copied into the scratch folder, its engineering database named by its full path so that
// it opens wherever the program runs.
std::string scratchCostDatabase(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path data = fs::path(STRAVO_DATA_DIR);
    std::ifstream in = platform::openRegularFile(data / "Cost Databases" / name);
    if (!in) throw std::runtime_error("no bundled cost database " + name);
    std::stringstream text;
    text << in.rdbuf();
    std::string content = text.str();
    const std::string key = "EngDataFileName=";
    if (const auto at = content.find(key); at != std::string::npos) {
        const auto end = content.find_first_of("\r\n", at);
        content.replace(at + key.size(), end - at - key.size(), (data / "Stravo4.dat").string());
    }
    const fs::path copy = fs::path(opening.scratchFolder.empty() ? fs::temp_directory_path().string() : opening.scratchFolder) / name;
    if (!platform::rewriteFile(copy, [&](std::ostream& out) { return static_cast<bool>(out << content); }))
        throw std::runtime_error("the cost database could not be copied to " + copy.string());
    return copy.string();
}


template <class F>
void showOwn(F& form) {
    form.Show(platform::ui::vbModal, platform::ui::mainForm());
}

// A form that reads the model is made with it: the scratch model every form opens on is the document's.
template <class F>
Entry own(const char* name) {
    return {name, [](const Visit&) {
                [[maybe_unused]] const Model model = OpenModel();
                if constexpr (std::is_constructible_v<F, Model, SelectSpecialResults&>) {
                    // Select Special compares the results of the run the program shows, as a command opens it.
                    SelectSpecial::RunResults shown = ShownRunResults();
                    F form(model, shown);
                    showOwn(form);
                } else if constexpr (std::is_constructible_v<F, Model>) {
                    F form(model);
                    showOwn(form);
                } else if constexpr (std::is_constructible_v<F, Model, ScenarioSolverServices*>) {
                    // A scenario it loads loads for the run the program shows.
                    SOLVMOD::ScenarioSolverConnection solver(DocumentRun());
                    F form(model, &solver);
                    showOwn(form);
                } else if constexpr (std::is_constructible_v<F, SystemPropertiesRecord&,
                                                             const Units::UnitsModelModuleState&>) {
                    // The System Properties dialog edits the fluid settings of the model it is handed.
                    F form(model.SystemProperties(), model.ModelUnits());
                    showOwn(form);
                } else if constexpr (std::is_constructible_v<F, const Units::UnitsModelModuleState&>) {
                    // A window that keeps no model lists the units of the model's families.
                    F form(model.ModelUnits());
                    showOwn(form);
                } else {
                    F form;
                    showOwn(form);
                }
            }};
}

// A cost form with a bundled database opened through its "Open Any..." button, as a person opens one, its grids
// and trees filled.
template <class F>
Entry withDatabase(const char* name, const char* database, const char* title) {
    return {name, [database, title](const Visit&) {
                const std::string path = scratchCostDatabase(database);
                F form = [] {
                    if constexpr (std::is_constructible_v<F, Model>) return F(OpenModel());
                    else return F();
                }();
                // The button answers only on a form that stands on the screen.
                form.Show();
                auto previous = platform::ui::setDialogs(std::make_shared<ChoosingFiles>(
                    std::map<std::string, std::string>{{title, path}}));
                try {
                    form.BTN_Open1.press();
                } catch (...) {
                    platform::ui::setDialogs(previous);
                    throw;
                }
                platform::ui::setDialogs(previous);
                if (!form.IsLoaded()) throw std::runtime_error(std::string("the database ") + database + " did not open");
                form.Hide();
                showOwn(form);
                std::filesystem::remove(path);
            }};
}

// The cost application manager over every pipe and junction, as the program opens it, with the bundled cost and
// energy cost databases connected for the length of the visit.
Entry costApplicationWithDatabases(const char* name) {
    return {name, [](const Visit&) {
                struct Connection {
                    const char* file;
                    const char* description;
                    int16_t category;
                    std::vector<int16_t> sections;
                };
                const Connection connections[] = {
                    {"Sample Costs.kzq", "Sample Costs (illustrative values)", DatabaseCategory::Cost,
                     {DatabaseSection::ComponentCosts, DatabaseSection::PipeCosts, DatabaseSection::AddLossCosts,
                      DatabaseSection::CostScaleTables}},
                    {"Sample Energy Costs.ecd", "Sample Energy Costs (EIA industrial average 2011)",
                     DatabaseCategory::EnergyCost, {DatabaseSection::EnergyCosts, DatabaseSection::CostScaleTables}},
                };
                const DatabaseList before = DatabasesState().Databases;
                std::vector<std::string> copies;
                try {
                    for (const Connection& c : connections) {
                        copies.push_back(scratchCostDatabase(c.file));
                        CDatabaseObject connection;
                        connection.FileName = copies.back();
                        connection.DBSourceType = DatabaseSource::UserAdded;
                        connection.DBCategory = c.category;
                        connection.Description = c.description;
                        for (int16_t section : c.sections) connection.DBField(section, SectionFlag::Connected);
                        DatabasesState().Databases.Add(connection);
                    }
                    CostApplyMgrForm form(OpenModel());
                    form.SetupForm(0, -1);
                } catch (...) {
                    DatabasesState().Databases = before;
                    throw;
                }
                DatabasesState().Databases = before;
                for (const std::string& copy : copies) std::filesystem::remove(copy);
            }};
}

// The curve-fit window as the compressor dialog opens it for a compressor of two speeds with their curves, its tree
// of configurations shown.
Entry compressorCurves(const char* name) {
    return {name, [](const Visit&) {
                CJctCompressor compressor;
                for (float rpm : {3600.0f, 1800.0f}) {
                    compressor.AddPumpConfig();
                    CCompressorConfiguration& config = *compressor.CompConfig(compressor.NumConfigs());
                    config.RPM = rpm;
                    config.ImpellerDia = 10.0f;
                    config.ImpellerDiaUnits = "inches";
                    // A pressure rise falling with the flow and an efficiency with a peak: every graph tab stands.
                    config.NumCurveFitConsts = 3;
                    config.CurveFitConstant(0, 100.0f);
                    config.CurveFitConstant(2, -0.01f);
                    config.NumEffCurveFitConsts = 3;
                    config.EffCurveFitConstant(1, 1.6f);
                    config.EffCurveFitConstant(2, -0.008f);
                }
                compressor.CurrentConfig = 1;
                CurveFitConfigurationForm form(OpenModel().ModelUnits());
                // A compressor of no model: no data sets, the built-in tolerance type.
                form.ShowPumpData(*platform::ui::mainForm(), "Compressor", compressor, nullptr,
                                  FoundationModelSettings{}.FlowTolType);
            }};
}

// The curve-fit window as a valve dialog opens it on the resistance curve stored with the valve: the table and the
// curve's graph as they stand on opening.
Entry valveLossCurve(const char* name) {
    return {name, [](const Visit&) {
                struct Valve : CurveFitJunctionDialog {
                    Form& OwnerForm() override { return *platform::ui::mainForm(); }
                    std::string JctTypeName() const override { return "Valve"; }
                    int16_t JctType() const override { return code(JctTypeCode::Valve); }
                    bool LossOptionSelected(int index) const override { return index == 3; }  // resistance curve
                    std::unique_ptr<CRawDataSet>& TempRawDataObj() override { return raw; }
                    std::unique_ptr<CRawDataSet>& TempHeatRawDataObj() override { return heatRaw; }
                    CurveFitLossCurve& LossCurve() override { return loss; }
                    CurveFitHeatRateCurve& HeatRateCurve() override { return rate; }
                    std::unique_ptr<CRawDataSet> raw, heatRaw;
                    CurveFitLossCurve loss;
                    CurveFitHeatRateCurve rate;
                } valve;
                valve.loss.FlowType = 1;
                valve.loss.FlowUnits = "lbm/sec";
                valve.loss.PressureUnits = "psid";
                valve.loss.NumCurveFitConsts = 3;
                valve.loss.CurveFitConstant = {0.2f, 0.1f, 0.05f, 0.0f, 0.0f};
                valve.raw = std::make_unique<CRawDataSet>();
                for (float flow : {2.0f, 5.0f, 10.0f, 15.0f, 20.0f})
                    valve.raw->AddXYData(flow, 0.2f + 0.1f * flow + 0.05f * flow * flow, 1, 0);
                CurveFitConfigurationForm form(OpenModel().ModelUnits());
                form.ShowJctData(valve);
            }};
}

// A primary window of the main window: shown as the person switches to it, then left as it was.
Entry primary(const char* name, int code) {
    return {name, [code](const Visit&) {
                Form* window = PRIMARY::GetPrimaryWindowForm(static_cast<int16_t>(code));
                if (!window) throw std::runtime_error("no primary window of code " + std::to_string(code));
                const bool wasShown = window->visible();
                window->Show();
                opening.current->run(*window);
                if (wasShown && window->isLoaded()) window->Show();
            }};
}

// A junction dialog through the program's own way in, on a new junction of the type added to the model for the
// length of the visit (the dialog is cancelled, so nothing else of the model changes).
Entry junction(const char* name, int16_t type) {
    return {name, [type](const Visit&) {
                const Model model = OpenModel();
                auto& junctions = model.JunctionList().Junctions;
                auto added = std::make_shared<CJctCommon>(model.PipeGroups());
                added->InitializeJctType(type, model.ParameterPrefs());
                added->Number(model.JunctionList(), model.RawData(), 9999);
                junctions.push_back(added);
                const auto index = static_cast<int16_t>(junctions.size() - 1);
                const int before = opening.current->visited;
                try {
                    WORKMOD::OpenObjectSpecifications(model, false, index, 0);
                } catch (...) {
                    junctions.pop_back();
                    throw;
                }
                junctions.pop_back();
                if (opening.current->visited > before) return;
                // A type the program opens only with its pipes connected (a tee takes three) is shown as the global
                // edit shows it: on the scratch junction.
                std::unique_ptr<Junction::JunctionDialog> dialog = WORKMOD::CreateJctDialog(model, type);
                if (!dialog) throw std::runtime_error("no dialog for junction type " + std::to_string(type));
                dialog->FormUsage(Junction::kUsageGlobalTemplate);
                dialog->CurrentJctIndex = 0;
                showOwn(dialog->DialogForm());
            }};
}

// A primary window of the running program by its code.
template <class W>
W& primaryWindow(int code) {
    auto* window = dynamic_cast<W*>(PRIMARY::GetPrimaryWindowForm(static_cast<int16_t>(code)));
    if (!window) throw std::runtime_error("no primary window of code " + std::to_string(code));
    return *window;
}

std::vector<Entry> buildList() {
    std::vector<Entry> list;
    list.push_back({"MDI_Form", [](const Visit&) {
                        MDI_Form* main = SHELL::MainWindow();
                        if (!main) throw std::runtime_error("the main window is not open");
                        opening.current->run(*main);
                        if (main->isLoaded()) main->Show();
                    }});
    list.push_back(primary("WorkspaceForm", 1));
    list.push_back(primary("InputForm", 2));
    list.push_back(primary("OutputForm", 3));
    list.push_back(primary("GraphForm", 4));
    list.push_back(primary("VisualForm", 5));

    // The object dialogs: the first pipe of the scratch model, and every junction type.
    list.push_back({"PipeForm", [](const Visit&) { WORKMOD::OpenObjectSpecifications(OpenModel(), true, 1, 0); }});
    const struct {
        const char* name;
        int16_t type;
    } junctions[] = {{"BranchForm", 1},       {"TankForm", 2},        {"FlowJctForm", 3},      {"PressureJctForm", 4},
                     {"AreaChangeForm", 5},   {"ElbowForm", 6},       {"TeeWyeForm", 7},       {"ValveForm", 8},
                     {"ControlValveForm", 9}, {"CheckValveForm", 10}, {"DeadendForm", 11},     {"OrificeForm", 12},
                     {"VenturiForm", 13},     {"ScreenForm", 14},     {"HexForm", 15},         {"SprayForm", 16},
                     {"CompressorForm", 17},  {"GeneralComponentForm", 20}, {"ReliefValveForm", 21},
                     {"SeparatorJctForm", 26}};
    for (const auto& j : junctions) list.push_back(junction(j.name, j.type));

    list.push_back(own<SystemPropertiesForm>("SystemPropertiesForm"));
    list.push_back({"CreateMixtureForm", [](const Visit&) {
                        const Model model = OpenModel();
                        SystemPropertiesForm properties(model.SystemProperties(), model.ModelUnits());
                        properties.Load();
                        CreateMixtureForm form(properties);
                        showOwn(form);
                    }});
    list.push_back(own<FluidEditListForm>("FluidEditListForm"));
    // As the fluid list shows it: a user fluid's viscosity graphed over its temperature range.
    list.push_back({"FluidGraphForm", [](const Visit&) {
                        CFluid air;
                        air.Fluidname = "Dry Air";
                        air.IndependentVariableType = 0;
                        air.TemperatureUnits = "deg. F";
                        air.MinTemp = 0.0f;
                        air.MaxTemp = 200.0f;
                        air.ViscosityUnits = "cP";
                        air.SetViscosityCurveFitType(CFluid::kPolynomial);
                        air.SetViscosityConstant(0, 0.0171f);
                        air.SetViscosityConstant(1, 4.5e-5f);
                        FluidGraphForm form;
                        form.Load();
                        form.DrawGraph(air, 1);
                        showOwn(form);
                    }});
    list.push_back(own<NameForm>("NameForm"));
    list.push_back(own<SameAsOtherMixture>("SameAsOtherMixture"));
    list.push_back({"RawDataChangeOptionsForm", [](const Visit&) {
                        RawDataChangeOptionsForm form("Raw Data Change", "The raw data changed. What should be done?",
                                                      {"Keep the curve", "Fit the curve again"}, 0);
                        showOwn(form);
                    }});

    list.push_back(own<OutputPreferenceForm>("OutputPreferenceForm"));
    list.push_back(own<InputPreferenceForm>("InputPreferenceForm"));
    list.push_back(own<SolutionControlForm>("SolutionControlForm"));
    list.push_back({"GraphDataForm", [](const Visit&) {
                        GraphDataForm form(OpenModel(), primaryWindow<GraphForm>(4).GRA_Data);
                        showOwn(form);
                    }});
    list.push_back({"GraphFormattingForm", [](const Visit&) {
                        GraphForm& graph = primaryWindow<GraphForm>(4);
                        GraphFormattingForm form(graph.GRA_Data, graph.model().WorkspacePrefs());
                        showOwn(form);
                    }});
    list.push_back({"VisualOptionsForm", [](const Visit&) {
                        VisualOptionsForm form(OpenModel(), primaryWindow<VisualForm>(5));
                        showOwn(form);
                    }});
    list.push_back(own<BatchManagerForm>("BatchManagerForm"));
    list.push_back(own<ScenarioMgrForm>("ScenarioMgrForm"));
    list.push_back(own<CostApplyMgrForm>("CostApplyMgrForm"));
    list.push_back(costApplicationWithDatabases("CostApplyMgrForm_Sample"));
    list.push_back(own<CostDatabaseForm>("CostDatabaseForm"));
    list.push_back(own<EnergyCostForm>("EnergyCostForm"));
    list.push_back(withDatabase<CostDatabaseForm>("CostDatabaseForm_Sample", "Sample Costs.kzq", "Select Cost Database"));
    list.push_back(withDatabase<EnergyCostForm>("EnergyCostForm_Sample", "Sample Energy Costs.ecd",
                                                "Select Energy Cost Database"));
    list.push_back(own<OptimizationControlForm>("OptimizationControlForm"));
    list.push_back({"AdvancedOptControlForm", [](const Visit&) {
                        const Model model = OpenModel();
                        OptimizationControlForm control(model);
                        control.Load();
                        AdvancedOptControlForm form(model, control);
                        showOwn(form);
                    }});
    list.push_back(own<OptSummaryForm>("OptSummaryForm"));
    list.push_back(own<PipeOptimizationForm>("PipeOptimizationForm"));
    list.push_back({"PipeSizeSelectionForm", [](const Visit&) {
                        PipeOptimizationForm parent(OpenModel());
                        parent.Load();
                        PipeSizeSelectionForm form(parent);
                        showOwn(form);
                    }});
    list.push_back(own<CompressorOptimizationForm>("CompressorOptimizationForm"));
    list.push_back(own<ControlValveOptimizationForm>("ControlValveOptimizationForm"));
    list.push_back(own<LinkPipesForm>("LinkPipesForm"));
    list.push_back(own<DuctSizeForm>("DuctSizeForm"));
    list.push_back(own<VQKForm>("VQKForm"));
    list.push_back(own<GeneralPreferenceForm>("GeneralPreferenceForm"));
    list.push_back(own<WorkspacePreferenceForm>("WorkspacePreferenceForm"));
    list.push_back(own<ToolboxPreferenceForm>("ToolboxPreferenceForm"));
    list.push_back(own<ToolbarForm>("ToolbarForm"));
    list.push_back(own<ParameterPreferenceForm>("ParameterPreferenceForm"));
    list.push_back({"SortOutputForm", [](const Visit&) {
                        SortOutputForm form(OpenModel(), primaryWindow<OutputForm>(3));
                        showOwn(form);
                    }});
    list.push_back({"UnitChangeForm", [](const Visit&) {
                        OutputUnitsWindow window(primaryWindow<OutputForm>(3), OpenModel());
                        UnitChangeForm form(window);
                        showOwn(form);
                    }});

    list.push_back(own<GlobalPipeForm>("GlobalPipeForm"));
    list.push_back(own<GlobalJctForm>("GlobalJctForm"));
    list.push_back(own<GlobalJctCommonForm>("GlobalJctCommonForm"));
    list.push_back(own<EditComponentForm>("EditComponentForm"));
    list.push_back(own<PipeSegmentForm>("PipeSegmentForm"));
    list.push_back(own<AddLossEditForm>("AddLossEditForm"));
    // As the pipe dialog opens it: a pipe of 8 inches, its catalog filled.
    list.push_back({"AddLossPipeForm", [](const Visit&) {
                        AddLossPipeForm form;
                        form.PipeDiameter = 8.0f / 12.0f;
                        form.SetInitialInfo();
                        showOwn(form);
                    }});
    list.push_back(own<ValveCVDataForm>("ValveCVDataForm"));
    list.push_back(own<ApplyUnitsForm>("ApplyUnitsForm"));
    list.push_back(own<CustomUnitForm>("CustomUnitForm"));
    list.push_back(own<CompressorGraphForm>("CompressorGraphForm"));
    list.push_back(compressorCurves("CurveFitConfigurationForm"));
    list.push_back(valveLossCurve("CurveFitConfigurationForm_ValveLoss"));
    list.push_back(own<WeightDensityConversionForm>("WeightDensityConversionForm"));

    list.push_back(own<DatabaseManagerForm>("DatabaseManagerForm"));
    list.push_back(own<DatabaseSelectionForm>("DatabaseSelectionForm"));
    list.push_back(own<DatabaseVerificationForm>("DatabaseVerificationForm"));
    list.push_back(own<DataAddForm>("DataAddForm"));
    list.push_back(own<ImportMaterialForm>("ImportMaterialForm"));
    list.push_back(own<InsulationEditListForm>("InsulationEditListForm"));
    list.push_back(own<MatNameForm>("MatNameForm"));
    list.push_back(own<MaterialEditForm>("MaterialEditForm"));
    list.push_back(own<ShowDBForm>("ShowDBForm"));

    list.push_back(own<SelectScenarioForm>("SelectScenarioForm"));
    list.push_back(own<SuperfileConflictForm>("SuperfileConflictForm"));
    list.push_back(own<QuickGraphForm>("QuickGraphForm"));
    list.push_back(own<BillForm>("BillForm"));
    list.push_back(own<PrintSpecialForm>("PrintSpecialForm"));
    list.push_back(own<PrintRangeForm>("PrintRangeForm"));
    // Print Content (as File > Print Content opens it) over the program's own output sections.
    list.push_back({"PrintFormatForm", [](const Visit&) {
                        PrintFormatWindow* window = Link<PrintFormatWindow>::get();
                        if (!window) throw std::runtime_error("the program's print sections are not linked");
                        PrintFormatForm form(OpenModel(), *window);
                        showOwn(form);
                    }});
    list.push_back(own<PrinterForm>("PrinterForm"));
    // The run windows over the document's run, of the open model.
    list.push_back({"HistoryForm", [](const Visit&) {
                        HistoryForm form(DocumentRun().solve());
                        showOwn(form);
                    }});
    list.push_back({"IterateForm", [](const Visit&) {
                        SOLVMOD::RunState& run = DocumentRun();
                        if (!run.network().Source) run.network().Source = OpenModel();
                        IterateForm form;
                        form.Load(run);
                        showOwn(form);
                    }});
    list.push_back(own<PressureNotDefinedForm>("PressureNotDefinedForm"));
    list.push_back(own<CheckListForm>("CheckListForm"));

    list.push_back(own<AboutForm>("AboutForm"));
    list.push_back(own<CancelForm>("CancelForm"));
    list.push_back(own<DataFormatForm>("DataFormatForm"));
    list.push_back(own<DiameterForm>("DiameterForm"));
    // The options window is arranged by its caller from what it asks: here with all it can show.
    list.push_back({"GeneralOptionsForm", [](const Visit&) {
                        GeneralOptionsForm form;
                        form.Load();
                        form.setCaption("Options");
                        form.SetShowRemember(true);
                        form.LBL_GeneralOptions.setCaption("The model has changed since it was last saved. What would "
                                                           "you like to do with the changes?");
                        form.NumOptions = 3;
                        const char* const options[] = {"Save the changes", "Discard the changes", "Keep working"};
                        for (int i = 0; i < 3; ++i) form.OPT_GeneralOptions[i].setCaption(options[i]);
                        form.OPT_GeneralOptions[0].setValue(true);
                        form.ArrangeForm(false);
                        showOwn(form);
                    }});
    list.push_back(own<InfoForm>("InfoForm"));
    list.push_back(own<PipeSameAsForm>("PipeSameAsForm"));
    // The right button's data pop-up as the workspace fills it for a junction and places it beside the icon.
    list.push_back({"PopupDisplayForm", [](const Visit&) {
                        auto& workspace = primaryWindow<WorkspaceForm>(1);
                        constexpr int16_t kJunction = 3;
                        workspace.ShowJctPopupData(kJunction);
                        if (WorkspaceActions* actions = WorkspaceActionsLink::get()) actions->PositionPopupDisplay(kJunction, 0, 0);
                        showOwn(workspace.Popup());
                    }});
    list.push_back(own<ScaleTableForm>("ScaleTableForm"));
    list.push_back(own<SearchResultsForm>("SearchResultsForm"));
    list.push_back(own<SupportForm>("SupportForm"));
    list.push_back(own<TipForm>("TipForm"));

    list.push_back(own<DupSpecialForm>("DupSpecialForm"));
    // The Change Icon window as a junction dialog opens it: for a tank, on its built-in icon.
    list.push_back({"IconForm", [](const Visit&) {
                        IconForm form;
                        form.Load();
                        form.JunctionType(2);
                        form.IconChoice(std::to_string(Junction::GetJctIconKey(2, COMPDATA::BuiltInToolIcon(2), 0, "s")));
                        form.LoadIcons();
                        showOwn(form);
                    }});
    list.push_back(own<RenumberForm>("RenumberForm"));
    list.push_back(own<AnnotationForm>("AnnotationForm"));
    list.push_back(own<AnnotationManagerForm>("AnnotationManagerForm"));
    list.push_back(own<FindForm>("FindForm"));
    list.push_back(own<GroupManagerForm>("GroupManagerForm"));
    list.push_back(own<GroupSelectForm>("GroupSelectForm"));
    list.push_back(own<SelectSpecialForm>("SelectSpecialForm"));
    list.push_back(own<UndefinedObjectsForm>("UndefinedObjectsForm"));
    list.push_back(own<WorkspaceDisplayForm>("WorkspaceDisplayForm"));
    list.push_back(own<ZoomForm>("ZoomForm"));
    list.push_back(own<SizeForm>("SizeForm"));
    list.push_back(own<ScaleWSForm>("ScaleWSForm"));
    return list;
}

}  // namespace

const std::vector<Entry>& List() {
    static const std::vector<Entry> list = buildList();
    return list;
}

int Open(const Entry& entry, const Visit& visit) {
    VisitingRunner runner(visit);
    VisitingRunner* outer = opening.current;
    opening.current = &runner;
    struct NoOwner : platform::ui::ModalRunner {
        void run(Form& form) override { opening.current->run(form); }
    };
    auto previous = platform::ui::setModalRunner(std::make_shared<NoOwner>());
    try {
        entry.open(visit);
    } catch (...) {
        platform::ui::setModalRunner(previous);
        opening.current = outer;
        throw;
    }
    platform::ui::setModalRunner(previous);
    opening.current = outer;
    return runner.visited;
}

bool StartScratchProgram(const Model& model, const std::string& folder) {
    namespace fs = std::filesystem;
    opening.scratchFolder = folder;
    const fs::path file = fs::path(folder) / "gas_network.svx";
    // A fresh copy each time: the forms visited before may have saved into the last one.
    fs::remove(file);
    fs::copy_file(fs::path(STRAVO_EXAMPLES_DIR) / "gas_network.svx", file);
    // The built-in tool bar layout stands beside the program, as the build puts it: without it the main command bar
    // lacks the tools the windows ask after (the Model Data window arranges its sections only while its layout
    // tool is there to be enabled).
    const fs::path layout = fs::path(platform::system::programFolder()) / "Stravo4.tb";
    std::error_code ignored;
    if (!fs::exists(layout, ignored)) fs::copy_file(fs::path(STRAVO_DATA_DIR) / "Stravo4.tb", layout, ignored);
    WORKMOD::ResetProgramEnded();
    // A window the start-up waits on (the tip of the day) is closed as soon as it stands.
    struct CloseAtOnce : platform::ui::ModalRunner {
        void run(Form& form) override {
            if (form.isLoaded()) form.Unload(platform::ui::vbFormControlMenu);
        }
    };
    auto previous = platform::ui::setModalRunner(std::make_shared<CloseAtOnce>());
    StartForm start;
    start.Arguments = {file.string()};
    const bool started = start.RunStartup(model) != StartupOutcome::Ended;
    platform::ui::setModalRunner(previous);
    return started;
}

void EndScratchProgram(const Model& model) {
    platform::ScopedAnswerer nobody(std::make_shared<platform::DefaultAnswerer>());
    if (!WORKMOD::ProgramEnded()) {
        int16_t cancel = 0;
        WORKMOD::PromptSaveChanges(model, 0, cancel);
    }
    platform::ui::setMainForm(nullptr);
    SHELL::ReleaseMainWindow();
}

namespace {

// The tab dialog a control stands in through its containers, with the tab it stands on; none for a control outside
// every tab dialog.
std::pair<platform::ui::TabDialog*, int> outerTab(platform::ui::Control& control) {
    for (platform::ui::Control *inner = &control, *box = control.container(); box; inner = box, box = box->container())
        if (auto* dialog = dynamic_cast<platform::ui::TabDialog*>(box)) return {dialog, dialog->tabOf(*inner)};
    return {nullptr, -1};
}

// Every page of the dialog; a page that holds tab dialogs of its own is visited once per page of each of them, so
// that each picture shows the page it is named after.
void visitPages(platform::ui::TabDialog& dialog, const std::vector<platform::ui::TabDialog*>& all, const std::string& name,
                const std::function<void(const std::string& page)>& step) {
    const int first = dialog.currentTab();
    for (int t = 0; t < dialog.tabs(); ++t) {
        if (!dialog.tab(t).visible) continue;
        dialog.setTab(t);
        const std::string page = name.empty() ? std::to_string(t) : name + "-" + std::to_string(t);
        bool inner = false;
        for (platform::ui::TabDialog* nested : all)
            if (outerTab(*nested) == std::pair(&dialog, t)) {
                inner = true;
                visitPages(*nested, all, page + "-" + nested->name(), step);
            }
        if (!inner) step(page);
    }
    dialog.setTab(first);
}

}  // namespace

void VisitEveryTab(Form& form, const std::function<void(const std::string& page)>& step) {
    // A tab dialog holds its pages; a tab strip's pages are put in place by the form's code when a tab is chosen.
    std::vector<platform::ui::TabDialog*> dialogs, outermost;
    std::vector<platform::ui::TabStrip*> strips;
    for (platform::ui::Control* c : form.controls()) {
        if (auto* dialog = dynamic_cast<platform::ui::TabDialog*>(c); dialog && dialog->visible()) {
            dialogs.push_back(dialog);
            if (!outerTab(*dialog).first) outermost.push_back(dialog);
        }
        if (auto* strip = dynamic_cast<platform::ui::TabStrip*>(c); strip && strip->visible() && strip->count() > 1)
            strips.push_back(strip);
    }
    if (dialogs.empty() && strips.empty()) {
        step("");
        return;
    }
    const bool named = outermost.size() + strips.size() > 1;
    for (platform::ui::TabDialog* dialog : outermost) visitPages(*dialog, dialogs, named ? dialog->name() : std::string(), step);
    for (platform::ui::TabStrip* strip : strips) {
        const int first = strip->selectedItem();
        for (int t = 1; t <= strip->count(); ++t) {
            strip->setSelectedItem(t);
            step(named ? strip->name() + "-" + std::to_string(t) : std::to_string(t));
        }
        if (first >= 1) strip->setSelectedItem(first);
    }
}

}  // namespace AllForms
