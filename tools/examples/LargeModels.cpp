// The large models: every pipe 100 m of 8 inch schedule 40 steel (ASME B36.10M, from the engineering
// database), methane at ground temperature from a 20 barG supply, the icons on a square grid of workspace cells.
#include "tools/examples/LargeModels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "fluids/SystemProperties.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "tools/examples/ExampleModels.h"
#include "tools/examples/ModelBuilding.h"
#include "fluids/FluidsState.h"
#include "model/junctions/JunctionsState.h"

namespace LargeModels {

namespace {

constexpr float kPipeLengthMeters = 100.0f;
constexpr float kTotalDeliveryKgPerHour = 20000.0f;
constexpr int kLargestNumber = 32767;
constexpr float kSupplyBarG = 20.0f;
constexpr float kSecondTankBarG = 19.0f;
constexpr int kLargestOnWorkspace = 9999;
constexpr int kChainRow = 100;
constexpr int kChainDeliveryEvery = 10;
// A tenth of the others' flow: the gas of the chain's last junction has come through every pipe before it.
constexpr float kChainDeliveryKgPerHour = 2000.0f;

using ModelBuilding::CheckEveryObject;
using ModelBuilding::ResetWorkingModel;

// Every junction of these models stands at ground level.
CJctCommon& addJunction(const Model& model, JctTypeCode type, int number, float column, float row) {
    return ModelBuilding::AddJunction(model, type, static_cast<int16_t>(number), "", column, row, 0.0f);
}

// The tree's junctions and, on request, the lattice's start from a pressure of the model's own.
CJctCommon& startAt(CJctCommon& jct, float pressureBarG) {
    // A guess of kind 0 is a head, and a head's value is dropped when the file is read back.
    jct.InitialPressureType = 1;
    jct.InitialPressure = pressureBarG;
    jct.InitialPressureUnits = "barG";
    return jct;
}

void makeTank(const Model& model, CJctCommon& jct, float pressureBarG) {
    auto* tank = dynamic_cast<CJctTank*>(jct.SpecificJunctionType());
    if (!tank) throw std::runtime_error("Junction " + std::to_string(jct.Number()) + " has no tank object");
    tank->SurfacePressure = pressureBarG;
    tank->SurfacePressureUnits = "barG";
    tank->Temperature = 15.0f;
    tank->TemperatureUnits = "deg. C";
    tank->Fluidname = model.SystemProperties().Fluid(1)->Fluidname;
}

void makeDelivery(const Model& model, CJctCommon& jct, float kgPerHour) {
    auto* flow = dynamic_cast<CJctFlowKnown*>(jct.SpecificJunctionType());
    if (!flow) throw std::runtime_error("Junction " + std::to_string(jct.Number()) + " has no assigned flow object");
    flow->PositionCode = FlowKnownPosition::Outflow;
    flow->FlowType = 1;
    flow->FlowValue = kgPerHour;
    flow->FlowUnits = "kg/hr";
    flow->Fluidname = model.SystemProperties().Fluid(1)->Fluidname;
}

// A branch that takes the flow out of the network, at ground temperature.
void makeBranchDelivery(const Model& model, CJctCommon& jct, float kgPerHour) {
    auto* branch = dynamic_cast<CJctBranch*>(jct.SpecificJunctionType());
    if (!branch) throw std::runtime_error("Junction " + std::to_string(jct.Number()) + " has no branch object");
    branch->BoundaryFlowType = 1;
    branch->BoundaryFlowValue = -kgPerHour;
    branch->BoundaryFlowUnits = "kg/hr";
    branch->BoundaryTemperature = 15.0f;
    branch->BoundaryTemperatureUnits = "deg. C";
    branch->Fluidname = model.SystemProperties().Fluid(1)->Fluidname;
}

CPipe& addPipe(const Model& model, int number, int fromNumber, int toNumber, const ModelBuilding::SteelPipe& catalog,
              float lengthMeters = kPipeLengthMeters) {
    const int16_t fromIndex = WORKMOD::JctIndexByNumberIn(model.JunctionList(), static_cast<int16_t>(fromNumber));
    const int16_t toIndex = WORKMOD::JctIndexByNumberIn(model.JunctionList(), static_cast<int16_t>(toNumber));
    if (fromIndex < 1 || toIndex < 1) throw std::runtime_error("A pipe's junction is missing");
    JunctionsModelModuleState& junctions = model.JunctionList();
    return ModelBuilding::AddPipe(model, static_cast<int16_t>(number), *junctions.Junctions[static_cast<size_t>(fromIndex)],
                                  *junctions.Junctions[static_cast<size_t>(toIndex)], catalog, lengthMeters);
}

// A buried line: the gas keeps the ground's temperature along the pipe.
void makeIsothermal(CPipe& pipe) {
    pipe.SetAmbientTemperature(15.0f);
    pipe.SetAmbientTemperatureUnits("deg. C");
    pipe.SetHeatTransferModel(1);
}

// The drawn lattices' gas: natural gas of molecular weight 17.92 (critical point 190.56 K, 45.99 bar, acentric
// factor 0.011, those of methane) whose density comes from a table against pressure at the ground's 10 deg. C:
// rho = P M / (Z R T) with Z = 1 + B P / (R T), B = -48 cm3/mol (methane's second virial coefficient near
// 283 K, Dymond and Smith, The Virial Coefficients of Pure Gases, 1980). Viscosity 0.01152 cP, Cp 2.0106 kJ/kg-K,
// conductivity 0.03 W/m-K (methane at 10 deg. C and 5 bar). The record is the fluid data's own layout for a gas
// of table model: constants, then per property its fit type, units, term count and five terms, then the table.
constexpr double kDrawnGasMolecularWeight = 17.91966;
constexpr double kGroundKelvin = 283.15;

std::string tableGasRecord() {
    const double R = 8.314462618, B = -48e-6;  // J/mol-K, m3/mol
    auto number = [](double x) {
        char text[32];
        std::snprintf(text, sizeof text, "%.7g", x);
        return std::string(text);
    };
    auto constantFit = [&](const std::string& units, double value) {
        return ",-3," + units + ",5," + number(value) + ",0,0,0,0";
    };
    std::string record = "TableGas,1,TableGas,0,deg. K,1000,100," + number(kDrawnGasMolecularWeight) +
                         ",0,190.56,deg. K,45.99,bar,0.011,0,0";
    record += constantFit("None", 0) + constantFit("centipoise", 0.01152318) + constantFit("None", 0) +
              constantFit("kJ/kg-K", 2.010582) + constantFit("W/m-K", 0.03);
    // The enthalpy's reference (298.15 K, 0 kJ/kg), then three fits the gas does not use.
    record += ",-3,None,None,0,0,,298.15,0,kJ/kg,0" + constantFit("None", 0) + constantFit("None", 0) +
              constantFit("None", 0);
    // Ten pressures from 1 to 6 bar, which hold every pressure the lattices reach.
    record += ",-3,kg/m3,bar,5,10";
    for (int i = 0; i < 10; ++i) {
        const double bar = 1.0 + 5.0 * i / 9.0, P = bar * 1e5;
        const double Z = 1.0 + B * P / (R * kGroundKelvin);
        const double rho = P * kDrawnGasMolecularWeight * 1e-3 / (Z * R * kGroundKelvin);
        record += "," + number(rho) + ",0,0,0,0," + number(bar);
    }
    return record;
}

void setTableGas(const Model& model) {
    auto gas = std::make_shared<CFluid>();
    gas->ParseData(tableGasRecord());
    SystemPropertiesRecord& record = model.SystemProperties();
    record.FluidDatabaseSource = FluidSource::FluidDatabase;
    record.NumberOfFluids = 1;
    record.Fluids = {nullptr, gas};
    // The table model of state, the enthalpy from the specific heat, a ratio of specific heats of 1.3.
    record.StateModel = 7;
    record.EnthalpyModel = 1;
    record.GammaSource = 1;
    record.GammaUser = 1.3f;
    record.GammaAccuracy = 2;
    record.SonicAccuracy = 2;
}

void makeAssignedPressure(const Model& model, CJctCommon& jct, float barG) {
    auto* boundary = dynamic_cast<CJctPressureKnown*>(jct.SpecificJunctionType());
    if (!boundary) throw std::runtime_error("Junction " + std::to_string(jct.Number()) + " has no assigned pressure object");
    boundary->Pressure = barG;
    boundary->PressureUnits = "barG";
    boundary->Temperature = 10.0f;
    boundary->TemperatureUnits = "deg. C";
    boundary->Fluidname = model.SystemProperties().Fluid(1)->Fluidname;
}

}  // namespace

std::string DrawnLatticeFileName(int side, bool flatStart) {
    return "drawn_" + std::to_string(side) + "x" + std::to_string(side) + (flatStart ? "_flat" : "") + ".svx";
}

std::string TreeFileName(int junctions) { return "tree_" + std::to_string(junctions) + ".svx"; }

std::string ChainFileName(int junctions) { return "chain_" + std::to_string(junctions) + ".svx"; }

std::string LatticeFileName(int side, bool startingPressures) {
    return "lattice_" + std::to_string(side) + "x" + std::to_string(side) + (startingPressures ? "_started" : "") + ".svx";
}

void BuildTree(const Model& model, int junctions, bool labelled) {
    if (junctions < 3 || junctions > kLargestNumber)
        throw std::invalid_argument("BuildTree: " + std::to_string(junctions) + " junctions, not 3 to 32767");
    ResetWorkingModel(model);
    ModelBuilding::SetMethane(model);
    const ModelBuilding::SteelPipe catalog = ModelBuilding::FindSteelPipe("8 inch", "STD");
    const int width = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(junctions))));
    // In heap order the leaves are the junctions past the half.
    const int leaves = junctions - junctions / 2;
    for (int k = 1; k <= junctions; ++k) {
        const float column = static_cast<float>((k - 1) % width);
        const float row = static_cast<float>((k - 1) / width);
        const bool leaf = 2 * k > junctions;
        const auto add = [&](JctTypeCode type) -> CJctCommon& {
            return ModelBuilding::AddJunction(model, type, static_cast<int16_t>(k), labelled ? "J" + std::to_string(k) : "",
                                              column, row, 0.0f);
        };
        if (k == 1) makeTank(model, add(JctTypeCode::Tank), kSupplyBarG);
        else if (leaf)
            makeDelivery(model, startAt(add(JctTypeCode::AssignedFlow), kSupplyBarG), kTotalDeliveryKgPerHour / static_cast<float>(leaves));
        else startAt(add(JctTypeCode::Branch), kSupplyBarG);
    }
    for (int k = 2; k <= junctions; ++k) addPipe(model, k - 1, k / 2, k, catalog);
    CheckEveryObject(model);
}

void BuildChain(const Model& model, int junctions) {
    if (junctions < 3 || junctions > kLargestOnWorkspace)
        throw std::invalid_argument("BuildChain: " + std::to_string(junctions) + " junctions, not 3 to 9999");
    ResetWorkingModel(model);
    ModelBuilding::SetMethane(model);
    const ModelBuilding::SteelPipe catalog = ModelBuilding::FindSteelPipe("8 inch", "STD");
    const int deliveries = junctions / kChainDeliveryEvery;
    for (int k = 1; k <= junctions; ++k) {
        const int row = (k - 1) / kChainRow;
        int column = (k - 1) % kChainRow;
        if (row % 2 == 1) column = kChainRow - 1 - column;
        // Half a cell apart, so that a long chain still fits the window at a zoom where its labels can be read.
        const float c = 0.5f * static_cast<float>(column), r = 0.5f * static_cast<float>(row);
        const std::string name = "J" + std::to_string(k);
        if (k == 1) {
            makeTank(model, ModelBuilding::AddJunction(model, JctTypeCode::Tank, 1, name, c, r, 0.0f), kSupplyBarG);
            continue;
        }
        CJctCommon& jct =
            startAt(ModelBuilding::AddJunction(model, JctTypeCode::Branch, static_cast<int16_t>(k), name, c, r, 0.0f), kSupplyBarG);
        if (k % kChainDeliveryEvery == 0)
            makeBranchDelivery(model, jct, kChainDeliveryKgPerHour / static_cast<float>(deliveries));
    }
    for (int k = 1; k < junctions; ++k) makeIsothermal(addPipe(model, k, k, k + 1, catalog));
    makeIsothermal(addPipe(model, junctions, junctions, std::max(1, junctions - kChainRow), catalog));
    CheckEveryObject(model);
}

void BuildLattice(const Model& model, int side, bool startingPressures) {
    const long pipes = 2L * side * (side - 1);
    if (side < 3 || pipes > kLargestNumber)
        throw std::invalid_argument("BuildLattice: side " + std::to_string(side) + " gives " +
                                    std::to_string(pipes) + " pipes, more than 32767, or no inner junction");
    ResetWorkingModel(model);
    ModelBuilding::SetMethane(model);
    const ModelBuilding::SteelPipe catalog = ModelBuilding::FindSteelPipe("8 inch", "STD");
    auto numberAt = [side](int column, int row) { return row * side + column + 1; };
    const int middle = side / 2;
    auto onEdge = [side](int at) { return at == 0 || at == side - 1; };
    auto isSupply = [&](int column, int row) {
        return (onEdge(column) || onEdge(row)) && (column == middle || row == middle || (onEdge(column) && onEdge(row)));
    };
    auto isDelivery = [&](int column, int row) {
        return !onEdge(column) && !onEdge(row) && (row + column) % 3 == 0;
    };
    int deliveries = 0;
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
            if (isDelivery(column, row)) ++deliveries;
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column) {
            const int number = numberAt(column, row);
            const auto c = static_cast<float>(column), r = static_cast<float>(row);
            // Falling evenly from the first corner to the opposite one: neighbours always differ by one step.
            const float along = static_cast<float>(row + column) / static_cast<float>(2 * (side - 1));
            const float fall = kSupplyBarG - along * (kSupplyBarG - kSecondTankBarG);
            if (isSupply(column, row)) {
                makeTank(model, addJunction(model, JctTypeCode::Tank, number, c, r), fall);
                continue;
            }
            CJctCommon& jct = addJunction(model, JctTypeCode::Branch, number, c, r);
            if (startingPressures) startAt(jct, fall);
            if (isDelivery(column, row)) makeBranchDelivery(model, jct, kTotalDeliveryKgPerHour / static_cast<float>(deliveries));
        }
    int pipe = 0;
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column) {
            if (column + 1 < side) makeIsothermal(addPipe(model, ++pipe, numberAt(column, row), numberAt(column + 1, row), catalog));
            if (row + 1 < side) makeIsothermal(addPipe(model, ++pipe, numberAt(column, row), numberAt(column, row + 1), catalog));
        }
    CheckEveryObject(model);
}

void BuildDrawnLattice(const Model& model, int side, unsigned seed, bool flatStart) {
    if (side < 8 || side > 127)
        throw std::invalid_argument("BuildDrawnLattice: side " + std::to_string(side) + ", not 8 to 127");
    ResetWorkingModel(model);
    setTableGas(model);
    std::mt19937 random(seed);
    // Uniform in [lo, hi) from the generator's raw words, the same on every platform.
    const auto uniform = [&](double lo, double hi) { return lo + (hi - lo) * (static_cast<double>(random()) / 4294967296.0); };
    auto numberAt = [side](int column, int row) { return row * side + column + 1; };
    struct Supply {
        int column, row;
        float barG;
    };
    const Supply supplies[] = {{side / 4, side / 4, 4.0f}, {3 * side / 4, side / 4, 4.0f}, {side / 2, 3 * side / 4, 3.9f}};
    auto supplyAt = [&](int column, int row) -> const Supply* {
        for (const Supply& s : supplies)
            if (s.column == column && s.row == row) return &s;
        return nullptr;
    };
    // Nine junctions in ten deliver, each its share of 13.5 kg/s (48,600 kg/hr) in proportion to a weight of 0.5
    // to 1.5: on the 30 x 30 the 8 to 25 g/s of a model drawn by hand.
    std::vector<double> weight(static_cast<size_t>(side * side), 0.0);
    double weights = 0.0;
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column) {
            const int number = numberAt(column, row);
            if (uniform(0.0, 1.0) >= 0.9 || supplyAt(column, row)) continue;
            weight[static_cast<size_t>(number - 1)] = uniform(0.5, 1.5);
            weights += weight[static_cast<size_t>(number - 1)];
        }
    int extra = side * side;
    std::vector<std::vector<int>> extraAt(static_cast<size_t>(side * side));
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column) {
            const int number = numberAt(column, row);
            const auto c = static_cast<float>(column), r = static_cast<float>(row);
            if (const Supply* s = supplyAt(column, row)) {
                makeAssignedPressure(model, addJunction(model, JctTypeCode::AssignedPressure, number, c, r), s->barG);
                // One more for each further pipe of the junction, on the cells between it and its neighbours.
                const int pipes = (column > 0) + (column + 1 < side) + (row > 0) + (row + 1 < side);
                for (int k = 1; k < pipes; ++k) {
                    makeAssignedPressure(model, addJunction(model, JctTypeCode::AssignedPressure, ++extra, c + 0.25f * k, r + 0.25f), s->barG);
                    extraAt[static_cast<size_t>(number - 1)].push_back(extra);
                }
                continue;
            }
            CJctCommon& jct = addJunction(model, JctTypeCode::Branch, number, c, r);
            if (flatStart) startAt(jct, 4.0f);
            if (const double w = weight[static_cast<size_t>(number - 1)]; w > 0.0)
                makeBranchDelivery(model, jct, static_cast<float>(48600.0 * w / weights));
        }
    // A supply's pipes take its junctions in turn.
    std::vector<size_t> taken(static_cast<size_t>(side * side), 0);
    auto end = [&](int column, int row) {
        const int number = numberAt(column, row);
        if (!supplyAt(column, row)) return number;
        size_t& k = taken[static_cast<size_t>(number - 1)];
        return k++ == 0 ? number : extraAt[static_cast<size_t>(number - 1)][k - 2];
    };
    ModelBuilding::SteelPipe bore{"", "", 0.0, "meters"};
    int pipe = 0;
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
            for (const auto& [toColumn, toRow] : {std::pair{column + 1, row}, std::pair{column, row + 1}}) {
                if (toColumn >= side || toRow >= side) continue;
                const auto length = static_cast<float>(uniform(100.0, 1000.0));
                bore.id = uniform(0.1, 0.3);
                CPipe& p = addPipe(model, ++pipe, end(column, row), end(toColumn, toRow), bore, length);
                p.Roughness(0.1f);
                p.RoughnessUnits("mm");
                makeIsothermal(p);
                p.SetAmbientTemperature(10.0f);
            }
    CheckEveryObject(model);
}

std::string WriteBenchModels(const std::string& databaseFile, const std::string& folder, const std::string& only) {
    try {
        std::filesystem::create_directories(folder);
        ExampleModels::BuildSession session(databaseFile);
        // Builds and writes the model of the file name unless the name lacks the part asked for.
        auto write = [&](const std::string& name, const auto& build) {
            if (!only.empty() && name.find(only) == std::string::npos) return std::string{};
            build();
            const std::string path = (std::filesystem::path(folder) / name).string();
            return ExampleModels::WriteWorkingModel(path) ? std::string{} : "cannot write " + path;
        };
        for (int junctions : {1000, 2000, 10000, 15000, 30000})
            if (std::string failed = write(TreeFileName(junctions), [&] { BuildTree(session.model(), junctions); }); !failed.empty())
                return failed;
        // The largest tree the workspace holds, labelled like the chain, for the window's redraw.
        if (std::string failed = write(TreeFileName(kLargestOnWorkspace), [&] { BuildTree(session.model(), kLargestOnWorkspace, true); });
            !failed.empty())
            return failed;
        for (int side : {20, 32, 40, 50, 70, 100, 128})
            if (std::string failed = write(LatticeFileName(side), [&] { BuildLattice(session.model(), side); }); !failed.empty())
                return failed;
        for (int side : {40, 50})
            if (std::string failed = write(LatticeFileName(side, true), [&] { BuildLattice(session.model(), side, true); });
                !failed.empty())
                return failed;
        for (const auto& [side, flat] : {std::pair{20, false}, std::pair{30, false}, std::pair{50, false},
                                         std::pair{100, false}, std::pair{30, true}, std::pair{50, true},
                                         std::pair{100, true}})
            if (std::string failed = write(DrawnLatticeFileName(side, flat),
                                           [&, side = side, flat = flat] { BuildDrawnLattice(session.model(), side, kDrawnLatticeSeed, flat); });
                !failed.empty())
                return failed;
        // A tenth of the largest too, for how the workspace's drawing grows with the model.
        for (int junctions : {1000, kLargestOnWorkspace})
            if (std::string failed = write(ChainFileName(junctions), [&] { BuildChain(session.model(), junctions); }); !failed.empty())
                return failed;
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

}  // namespace LargeModels
