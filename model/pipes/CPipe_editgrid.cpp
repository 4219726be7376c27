#include "foundation/ChangeCodes.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CostTypes.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipesState.h"

namespace {

bool pipeEditgridDefined(const std::string& text) { return CommonStrings::IsStringDefined(text); }

std::string num(float value) { return CommonNumbers::textOfSingle(value); }

// A value with its unit, or "Unspecified" when the unit names nothing.
std::string withUnits(float value, const std::string& units) {
    return pipeEditgridDefined(units) ? num(value) + " " + units : std::string("Unspecified");
}

std::string labelItems(const CPipe& pipe) {
    if (pipe.ShowNameNum == 0) return "No Label Text";
    std::string text;
    const std::pair<int16_t, const char*> items[] = {{1, "Number"}, {2, "Name"}, {4, "Size"}, {8, "Schedule"}};
    for (const auto& [item, name] : items)
        if (pipe.IsTextShownOnWksp(item)) text += (text.empty() ? "" : ", ") + std::string(name);
    return text;
}

std::string linkText(const PipeListModuleState& pipes, const CPipe& pipe) {
    if (pipe.OptimizeFlag == 5 && pipe.LinkData == -1) return "Link Basis Pipe";
    if (pipe.LinkData == 0) return "No Link";
    const int16_t linked = WORKMOD::PipeIndexByNumberIn(pipes, pipe.LinkData);
    if (linked == 0) return "Pipe P" + std::to_string(pipe.LinkData);
    return "Pipe " + pipes.Pipes[linked].NumberAndName(true, 1, false);
}

std::string optimizationLevel(int16_t flag) {
    switch (flag) {
        case 1: return "Dependent Design Case";
        case 2: return "Cost Report Only";
        case 3: return "Cost in Objective";
        case 5: return "Optimized";
        default: return "None";
    }
}

std::string heatTransferModelName(int16_t model) {
    switch (model) {
        case 0: return "Adiabatic";
        case 1: return "Isothermal";
        case 2: return "Convective Heat Transfer";
        case 3: return "Constant Heat Flux";
        default: return {};
    }
}

std::string serviceText(float value, const std::string& units) {
    return value == -9999.0f ? std::string("None") : num(value) + " " + units;
}

}  // namespace

int16_t PipeEditKind::LayerSlot(int16_t kind) {
    switch (kind) {
        case FluidInternal: return HTLayerKind::InternalConvection;
        case PipeWall: return HTLayerKind::PipeWall;
        case Insulation1: return HTLayerKind::Insulation1;
        case Insulation2: return HTLayerKind::Insulation2;
        case Insulation3: return HTLayerKind::Insulation3;
        case External: return HTLayerKind::ExternalConvection;
        default: return 0;
    }
}

int16_t PipeEditKind::RememberedAction(int16_t kind) {
    if (kind < 0 || kind >= static_cast<int16_t>(PipesState().PipeGlobalEditActions.size())) return -1;
    return CommonStrings::GetPipeGlobalEditActionCode(PipesState().PipeGlobalEditActions[static_cast<size_t>(kind)]);
}

std::vector<PipeEditGridRow> CPipe::EditGridRows(const PipeListModuleState& pipes) const {
    namespace Id = PipeEditId;
    namespace Kind = PipeEditKind;
    std::vector<PipeEditGridRow> rows;
    const auto group = [&](const std::string& name) { rows.push_back({true, name, {}, 0, 0, {}}); };
    const auto row = [&](int16_t id, const std::string& name, const std::string& value, int16_t kind = 0) {
        std::string action;
        if (kind >= Kind::FluidInternal && kind <= Kind::Insulation3) action = "Replace All";
        else if (kind != 0) action = "Replace With";
        rows.push_back({false, name, value, id, kind, action});
    };

    group("General Data");
    row(Id::Name, "Name", Name());

    group("Pipe Model");
    const bool materialDefined = pipeEditgridDefined(Material);
    row(Id::Material, "Material", materialDefined ? Material.str() : std::string("Unspecified"));
    if (materialDefined) {
        row(Id::Size, "Nominal Size", Size);
        row(Id::Type, "Type", MaterialType);
    }
    row(Id::Geometry, "Geometry", PIPEMod::GetPipeGeometryName(Geometry()));
    row(Id::Length, "Length", withUnits(LengthTotal(), LengthUnits()));
    if (!materialDefined || Material == "(Unspecified)") {
        const std::string first = withUnits(NonCylinderDimension1(), NonCylinderDimension1Units());
        const std::string second = withUnits(NonCylinderDimension2(), NonCylinderDimension2Units());
        switch (Geometry()) {
            case 0: row(Id::Diameter, "Inner Diameter", withUnits(ID(), IDUnits())); break;
            case 1:
                row(Id::Diameter, "Outer Pipe ID", first);
                row(Id::Diameter, "Inner Pipe OD", second);
                break;
            case 2:
                row(Id::Diameter, "Flow Area", first);
                row(Id::Diameter, "Wetted Perimeter", second);
                break;
            case 3:
                row(Id::Diameter, "Hydraulic Diameter", withUnits(ID(), IDUnits()));
                row(Id::Diameter, "Coil Diameter", first);
                break;
            case 4:
                row(Id::DuctWidth, "Duct Width", first);
                row(Id::DuctHeight, "Duct Height", second);
                break;
            default: break;
        }
    }
    row(Id::Scaling, "Scaling (ID Reduction)", ScalingFactor == 0 ? std::string("None") : num(ScalingFactor) + "%");
    row(Id::Friction, "Friction Data Set", pipeEditgridDefined(RoughnessDB()) ? RoughnessDB() : std::string("Unspecified"));
    switch (RoughnessType()) {
        case 0: row(Id::Friction, "Roughness", withUnits(Roughness(), RoughnessUnits())); break;
        case 1: row(Id::Friction, "Roughness", num(Roughness()) + " (Relative)"); break;
        case 2:
        case 5:
        case 6: row(Id::Friction, "Roughness", PIPEMod::GetFrictionModelName(RoughnessType())); break;
        case 3: row(Id::Friction, "C Hazen Williams", num(Roughness())); break;
        case 4: row(Id::Friction, "Friction Factor", num(Roughness())); break;
        case 7: row(Id::Friction, "Roughness", "Frictionless"); break;
        case 10: row(Id::Friction, "Resistance", withUnits(Roughness(), RoughnessUnits())); break;
        default: break;
    }

    group("Fittings & Losses");
    if (Losses >= 0) row(Id::Fittings, "Fittings & Losses", num(Losses));

    group("Heat Transfer");
    const int16_t model = HeatTransferModel;
    if (model >= 0 && model <= 3) row(Id::HeatTransferModel, "Heat Transfer Model", heatTransferModelName(model));
    if (model == 1 || model == 2)
        row(Id::AmbientTemperature, "Ambient Temperature", withUnits(AmbientTemperature, AmbientTemperatureUnits));
    if (model == 3) row(Id::HeatFlux, "Heat Flux", withUnits(U, U_Units));
    if (model == 2) {
        const std::pair<int16_t, const char*> layers[] = {
            {Kind::FluidInternal, "Fluid Internal"}, {Kind::PipeWall, "Pipe Wall"},
            {Kind::Insulation1, "Insulation #1"},    {Kind::Insulation2, "Insulation #2"},
            {Kind::Insulation3, "Insulation #3"},    {Kind::External, "External"}};
        for (const auto& [kind, name] : layers)
            row(Id::Layer, std::string("     ") + name, "Replace Existing " + std::string(name) + " Data", kind);
    } else if (model == 0 || model == 1 || model == 3) {
        const CHTResistance& insulation = HTResistance(HTLayerKind::Insulation1);
        std::string type = "None";
        if (insulation.Applied) type = insulation.InternalResistanceFlag ? "Internal" : "External";
        row(Id::InsulationType, "Insulation Type", type);
        if (type != "None") {
            const int16_t source = insulation.ConductivitySourceType;
            if (source == 0) row(Id::InsulationSource, "Data Source", "User Specified");
            else if (source == 2)
                row(Id::InsulationSource, "Data Source",
                    "Insulation Database (" + insulation.ConductivitySourceName() + ")");
            else
                row(Id::InsulationSource, "Data Source",
                    "Material Database (" + insulation.ConductivitySourceName() + ")");
            if (source == 0 || source == 2)
                row(Id::InsulationThickness, "Thickness", withUnits(insulation.Thickness(), ThicknessUnits));
        }
    }

    group("Design Alerts");
    row(Id::DesignAlerts, "Design Alerts",
        NumDesignLimits() > 0 ? "( " + std::to_string(NumDesignLimits()) + " defined )" : std::string("(none)"),
        Kind::DesignAlerts);

    group("Optional");
    row(Id::ShowOnWorkspace, "Show on Workspace", labelItems(*this), Kind::ShowOnWorkspace);
    if (SpecialCondition() == 0 || SpecialCondition() == 1)
        row(Id::SpecialCondition, "Special Condition", SpecialCondition() == 1 ? "Closed" : "None");
    row(Id::InitialFlow, "Initial Flow",
        pipeEditgridDefined(InitialFlowUnits) ? CommonNumbers::textOfNumber(InitialFlow) + " " + InitialFlowUnits
                                  : std::string("Unspecified"),
        Kind::InitialFlow);
    row(Id::DesignFactor, "Design Factor", num(DesignFactor));
    row(Id::DesignFactorLosses, "Design Factor For Losses", num(DesignFactorLosses));
    row(Id::DesignFactorHeatTransfer, "Design Factor Heat Transfer", num(DesignFactorHeatTransfer));
    row(Id::ParallelPipes, "Number of Parallel Pipes", std::to_string(NumParallelPipes()));
    row(Id::PipeColor, "Pipe Color", PipeColor == -1 ? "Workspace default" : "User defined");
    row(Id::PipeThickness, "Pipe Thickness",
        PipeThickness == -1 ? std::string("Workspace default") : std::to_string(PipeThickness));

    group("Optimization");
    row(Id::OptimizationLevel, "Optimization Level", optimizationLevel(OptimizeFlag));
    if (OptimizeFlag == 1 || OptimizeFlag == 5) {
        row(Id::PipeRange, "Pipe Range", PipeSizeRangeName);
        const bool pipeLink = OptimizeFlag == 5 || LinkData == 0;
        row(Id::Link, pipeLink ? "Pipe Link" : "Dependent Link", linkText(pipes, *this));
    }
    std::string constraints = std::to_string(NumConstraints());
    if (NumConstraints() == 1) constraints += " (" + ConstraintName(1) + ")";
    row(Id::Constraints, "# Constraints", constraints, Kind::Constraints);
    row(Id::ZeroCostIfInitial, "Zero Cost If Intitial", ZeroCostIfOptIsInitial ? "Yes" : "No");
    std::string databases = std::to_string(NumCostDBsUsed()) + " Selected";
    if (IsAllCostDBsSelected()) databases = "All Connected";
    else if (NumCostDBsUsed() == 0) databases = "None";
    row(Id::CostDatabase, "Cost Database", databases, Kind::CostDatabase);
    const bool percent = TextBasics::equalsIgnoringCase(CostMultUnits, "Percent");
    for (size_t i = 0; i < CostMultTypes.size() && i < CostMultValues.size(); ++i) {
        const std::string value = num(CostMultValues[i]) + (percent ? "%" : "");
        switch (CostMultTypes[i]) {
            case 0: row(Id::FittingsCostMult, "Fittings/Losses Cost Multiplier", value); break;
            case 1:
            case 2:
            case 3: {
                static constexpr int16_t ids[] = {0, Id::MaterialCostMult, Id::InstallationCostMult,
                                                  Id::MaintenanceCostMult};
                row(ids[CostMultTypes[i]], Optimization::GetCostTypeName(CostMultTypes[i], 0) + " Cost Multiplier",
                    value);
                break;
            }
            default: break;
        }
    }
    row(Id::ServiceStart, "Service Duration Start", serviceText(ServiceStart, ServiceUnits));
    row(Id::ServiceEnd, "Service Duration End", serviceText(ServiceEnd, ServiceUnits));

    group("Notes");
    row(Id::Notes, "Notes", pipeEditgridDefined(Notes) ? "New Notes" : "No Notes", Kind::Notes);
    return rows;
}
