// The connected databases as the layers below read them: each interface they declare, answered from Databases.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "files/ScenarioLinks.h"
#include "fluids/CFluid.h"
#include "model/junctions/JunctionLinks.h"
#include "model/pipes/EngineeringDatabases.h"
#include "model/pipes/PipeSizingLinks.h"

class ConnectedEngineeringDatabases final : public EngineeringDatabases {
public:
    int16_t NumDatabases() const override;
    std::string FileName(int16_t database) const override;
    DBSourceType SourceType(int16_t database) const override;
    bool IsDBFieldConnected(int16_t database, int16_t section) const override;
    // The local user database is the one kept at the backup locations.
    void CopyToBackupLocations(int16_t database) const override;
    std::string Description(int16_t database) const override;
    // The file of path object 1, whether or not a connection names it.
    std::string LocalUserDatabaseFile() const override;
    // Every library, not only the pipe materials and insulations.
    void RebuildIndexes() const override;
};

class ConnectedFluidDatabases final : public FluidDatabases {
public:
    std::string DatabaseFileName(int16_t dbSourceNum) const override;
};

class ConnectedCostDatabaseDescriptions final : public CostDatabaseDescriptions {
public:
    int16_t FindDatabaseByDescription(const std::string& description) const override;
};

// The model's connections after the default ones, as the scenarios store them.
class ConnectedModelDatabases final : public ModelDatabaseConnections {
public:
    std::vector<std::string> ModelConnectionTexts() const override;
    std::string ConnectDatabases(const CScenarioManager* scenarios, const ScenarioKeyLines& section) override;
    void RebuildIndexes() override;
    void ReadDefaultConnections(const CScenarioManager* scenarios) override;
};

// The junctions' cost database lists checked against the connections.
class ConnectedJctCostDatabases final : public JctCostDatabases {
public:
    bool IsDatabaseConnected(const std::string& description, int16_t section) const override;
};
