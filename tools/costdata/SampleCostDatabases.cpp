#include "tools/costdata/SampleCostDatabases.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <tuple>
#include <vector>

#include "design/cost/CCostManager.h"
#include "design/cost/CostDatabaseFile.h"
#include "design/cost/CostVocabulary.h"
#include "files/DatabaseObject.h"
#include "model/pipes/CPipeMaterial.h"

namespace CostData {

namespace {

using Optimization::NewCostItem;
using Optimization::RefersTo::Fitting;
using Optimization::RefersTo::Junction;
using Optimization::RefersTo::Pipe;

// No public cost source has been adopted for the prices of this database: every price, scale table point and
// the escalation below is an illustrative user input that shows the file's features, to be replaced by the
// user's own quotations. The sizes are those of the shipped engineering database ("Steel", schedule 40, from
// ASME B36.10M; "Galvanized Steel Duct"), the fittings its catalog IDs (100001 standard threaded elbow 90 deg,
// Crane TP-410).
const char* const kCostNotes =
    "ILLUSTRATIVE VALUES ONLY: every price, table point and multiplier in this sample is a placeholder\r\n"
    "user input, not a market price and not taken from a published cost source. Replace them with your\r\n"
    "own quotations before using the costs. Sizes and fitting IDs are those of the shipped engineering\r\n"
    "database (Stravo4.dat).";

NewCostItem cost(int16_t kind, const std::string& reference, const std::string& name, int32_t costId, float value,
                 const std::string& per) {
    NewCostItem item;
    item.CostFileName = kCostDatabaseFile;
    item.RefersToType = kind;
    item.RefersToName = reference;
    item.Name = name;
    item.CostID = costId;
    item.IndependentUnits = "U.S. Dollars";
    item.DependentUnits = per;
    item.CostValue = value;
    return item;
}

std::shared_ptr<CRawDataSet> table(const std::string& xUnits, std::initializer_list<std::pair<float, float>> points) {
    auto data = std::make_shared<CRawDataSet>();
    data->ResetNumYGroups(1);
    data->XUnits = xUnits;
    data->SetYUnits(1, "None");
    for (const auto& [x, y] : points) data->AddXYData(x, y, 1, 0);
    return data;
}

}  // namespace

std::string SampleCostDatabaseText() {
    Optimization::CCostManager manager;
    // The catalog entries the sample prices, in the shipped catalog's order, for the manager's catalog check.
    std::vector<CPipeMaterial> catalog(3);
    catalog[1].Name("Steel");
    for (const char* size : {"2 inch", "4 inch", "6 inch"}) catalog[1].PipeSize(catalog[1].AddNewSize(size)).AddNewType("40");
    catalog[2].Name("Galvanized Steel Duct");
    for (const char* size : {"6 x 4 inch", "8 x 6 inch"})
        catalog[2].PipeSize(catalog[2].AddNewSize(size)).AddNewType("Standard");
    for (const char* size : {"2 inch", "4 inch", "6 inch"}) {
        const std::string reference = std::string("Steel, ") + size + ", 40";
        NewCostItem material = cost(Pipe, reference, "Pipe material (illustrative)", 10010501, 1.0f, "lbm");
        material.Material = "Steel";
        material.MaterialSize = size;
        material.MaterialType = "40";
        NewCostItem installation = material;
        installation.Name = "Pipe installation (illustrative)";
        installation.CostID = 10020301;
        installation.DependentUnits = "feet";
        installation.CostValue = 20.0f;
        NewCostItem maintenance = material;
        maintenance.Name = "Pipe upkeep (illustrative)";
        maintenance.CostID = 10030201;
        maintenance.DependentUnits = "years";
        maintenance.CostValue = 10.0f;
        maintenance.TimeTable = "Escalation (illustrative)";
        for (const NewCostItem& item : {material, installation, maintenance}) {
            manager.AddPipeMaterialCost(catalog, 2, item);
        }
    }
    for (const char* size : {"6 x 4 inch", "8 x 6 inch"}) {
        NewCostItem duct = cost(Pipe, std::string("Galvanized Steel Duct, ") + size + ", Standard",
                                "Duct material (illustrative)", 10010501, 1.5f, "lbm");
        duct.Material = "Galvanized Steel Duct";
        duct.MaterialSize = size;
        duct.MaterialType = "Standard";
        manager.AddPipeMaterialCost(catalog, 2, duct);
    }
    NewCostItem elbow = cost(Fitting, "100001", "Elbow 90 deg (illustrative)", 10010111, 40.0f, "None");
    elbow.TableUsage = 1;
    elbow.SizeTable = "Elbow size (illustrative)";
    manager.AddAddLossCost(elbow);
    NewCostItem fan = cost(Junction, "Compressor/Fan, ALL", "Compressor/fan by power (illustrative)", 10010611, 1.0f, "hp");
    fan.TableUsage = 2;
    fan.SizeTable = "Compressor/fan cost (illustrative)";
    manager.AddJctCost(fan);
    NewCostItem fanUpkeep = cost(Junction, "Compressor/Fan, ALL", "Compressor/fan upkeep (illustrative)", 10030211,
                                 500.0f, "years");
    fanUpkeep.TimeTable = "Escalation (illustrative)";
    manager.AddJctCost(fanUpkeep);

    int32_t format = 2;
    manager.AddUpdateScaleTable(kCostDatabaseFile, "Compressor/fan cost (illustrative)", 3, format,
                                table("hp", {{10, 20000}, {50, 60000}, {200, 150000}}));
    format = 1;
    manager.AddUpdateScaleTable(kCostDatabaseFile, "Elbow size (illustrative)", 1, format,
                                table("inches", {{1, 1}, {4, 2}, {12, 6}}));
    format = 1;
    manager.AddUpdateScaleTable(kCostDatabaseFile, "Escalation (illustrative)", 2, format,
                                table("years", {{0, 1}, {20, 1.5f}}));
    manager.AddGlobalMultiplierSet(kCostDatabaseFile);

    Optimization::CostDatabaseHeader header;
    header.Description = "Sample Costs (illustrative values)";
    header.DatabaseType = 2;
    header.Association = "Sample";
    // The shipped engineering database, found by its description (its first line) wherever the program runs.
    header.EngDataFileName = "Stravo4.dat";
    header.EngDataDescription = CUSTOM::kInternalDatabaseTitle;
    header.MonetaryUnits = "U.S. Dollars";
    header.Notes = kCostNotes;
    std::ostringstream text;
    Optimization::WriteCostDatabase(text, header, manager, kCostDatabaseFile);
    return text.str();
}

std::string SampleEnergyCostDatabaseText() {
    Optimization::CCostManager manager;
    // US EIA, Electric Power Monthly (September 2012 release), Table 5.3 "Average Retail Price of Electricity to
    // Ultimate Customers: Total by End-Use Sector", industrial sector, annual 2011: 6.88 cents per kilowatthour.
    // EIA publishes no day and night split: both periods carry the same annual average, so the pair only shows
    // how a day/night tariff is entered.
    const float eiaIndustrial2011 = 0.0688f;
    const std::string description = "Sample Energy Costs (EIA industrial average 2011)";
    for (const auto& [name, start, stop] : {std::tuple{"Day, 06:00 to 22:00", 6.0f, 22.0f},
                                            std::tuple{"Night, 22:00 to 06:00", 22.0f, 30.0f}}) {
        NewCostItem item;
        item.CostFileName = kEnergyCostDatabaseFile;
        item.RefersToType = Optimization::RefersTo::Energy;
        item.RefersToName = description;
        item.Name = name;
        item.CostID = 10090710;
        item.IndependentUnits = "U.S. Dollars";
        item.DependentUnits = "kW-hr";
        item.Dependent2Units = "hours";
        item.CostValue = eiaIndustrial2011;
        item.StartTime = start;
        item.StopTime = stop;
        manager.AddEnergyCost(item);
    }
    Optimization::CostDatabaseHeader header;
    header.Description = description;
    header.DatabaseType = 5;
    header.Association = "Sample";
    header.MonetaryUnits = "U.S. Dollars";
    header.Notes =
        "Flat industrial electricity price: US EIA, Electric Power Monthly (September 2012), Table 5.3,\r\n"
        "industrial sector, annual average 2011, 6.88 cents per kilowatthour. The day and night periods carry\r\n"
        "the same price (EIA gives no split); enter your own tariff for a time-of-day price.";
    std::ostringstream text;
    Optimization::WriteCostDatabase(text, header, manager, kEnergyCostDatabaseFile);
    return text.str();
}

bool WriteSampleCostDatabases(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const auto write = [&](const char* name, const std::string& text) {
        std::ofstream file(std::filesystem::path(folder) / name, std::ios::binary | std::ios::trunc);
        file << text;
        return static_cast<bool>(file);
    };
    return write(kCostDatabaseFile, SampleCostDatabaseText()) &&
           write(kEnergyCostDatabaseFile, SampleEnergyCostDatabaseText());
}

}  // namespace CostData
