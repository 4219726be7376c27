/*
 * Passes each step of loading the connected databases on to one of the five program-wide managers
 * held by CostState(). A collection is emptied through NewCollection, and the read calls then add
 * to it file by file, so several databases can build up in one manager. Scale tables and global
 * multipliers share a single manager. The object itself holds only a reference to the unit
 * families, which must outlive it.
 */
#include "design/cost/ConnectedCostDatabases.h"

#include "design/cost/CCostManager.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/PipesState.h"

namespace Optimization {

// Only the named collection is emptied, so one kind of cost can be loaded again while the other
// four managers keep their contents.
void ConnectedCostReaders::NewCollection(Collection collection) {
    switch (collection) {
    case Collection::EnergyCosts: CostState().EnergyCostMgr.Clear(); break;
    case Collection::PipeMaterialCosts: CostState().PipeMaterialCostMgr.Clear(); break;
    case Collection::JctCosts: CostState().JctCostMgr.Clear(); break;
    case Collection::AddLossCosts: CostState().AddLossCostMgr.Clear(); break;
    case Collection::ScaleTableCosts: CostState().ScaleTableCostMgr.Clear(); break;
    }
}

void ConnectedCostReaders::ReadAllEnergyCosts(const std::string& fileName, std::istream& file, int16_t convertCostsTo,
                                              bool isEncryptFile) {
    // The number serves only as a switch here: any nonzero value hands over the unit families, and
    // zero passes null, which leaves the amounts as the file has them.
    CostState().EnergyCostMgr.ReadAllEnergyCosts(fileName, file, convertCostsTo != 0 ? &units_ : nullptr, isEncryptFile);
}

void ConnectedCostReaders::ReadAllPipeMaterialCosts(const std::string& fileName, std::istream& file,
                                                    int16_t convertCostsTo, int16_t dbType) {
    // The pipe catalog is taken from the program state at the moment of the call, so it must be
    // loaded before the pipe costs are read.
    CostState().PipeMaterialCostMgr.ReadAllPipeMaterialCosts(PipesState().PipeMaterials, PipesState().NumPipeMaterials, fileName, file, convertCostsTo != 0 ? &units_ : nullptr,
                                                 dbType);
}

void ConnectedCostReaders::ReadAllJctCosts(const std::string& fileName, std::istream& file, int16_t convertCostsTo,
                                           int16_t dbType) {
    CostState().JctCostMgr.ReadAllJctCosts(fileName, file, convertCostsTo != 0 ? &units_ : nullptr, dbType);
}

void ConnectedCostReaders::ReadAllAddLossCosts(const std::string& fileName, std::istream& file,
                                               int16_t convertCostsTo, bool isEncryptFile) {
    CostState().AddLossCostMgr.ReadAllAddLossCosts(fileName, file, convertCostsTo != 0 ? &units_ : nullptr, isEncryptFile);
}

void ConnectedCostReaders::ReadAllScaleTables(const std::string& fileName, std::istream& file, bool isEncryptFile,
                                              int16_t dbIndex) {
    CostState().ScaleTableCostMgr.ReadAllScaleTables(fileName, file, isEncryptFile, dbIndex);
}

void ConnectedCostReaders::ReadDBGlobalMultipliers(const std::string& fileName, std::istream& file) {
    CostState().ScaleTableCostMgr.ReadDBGlobalMultipliers(fileName, file);
}

}  // namespace Optimization
