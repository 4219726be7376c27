#include "design/cost/ConnectedCostDatabases.h"

#include "design/cost/CCostManager.h"
#include "model/pipes/CPipeMaterial.h"

namespace Optimization {

void ConnectedCostReaders::NewCollection(Collection collection) {
    switch (collection) {
    case Collection::EnergyCosts: EnergyCostMgr.Clear(); break;
    case Collection::PipeMaterialCosts: PipeMaterialCostMgr.Clear(); break;
    case Collection::JctCosts: JctCostMgr.Clear(); break;
    case Collection::AddLossCosts: AddLossCostMgr.Clear(); break;
    case Collection::ScaleTableCosts: ScaleTableCostMgr.Clear(); break;
    }
}

void ConnectedCostReaders::ReadAllEnergyCosts(const std::string& fileName, std::istream& file, int16_t convertCostsTo,
                                              bool isEncryptFile) {
    EnergyCostMgr.ReadAllEnergyCosts(fileName, file, convertCostsTo != 0, isEncryptFile);
}

void ConnectedCostReaders::ReadAllPipeMaterialCosts(const std::string& fileName, std::istream& file,
                                                    int16_t convertCostsTo, int16_t dbType) {
    PipeMaterialCostMgr.ReadAllPipeMaterialCosts(PipeMaterials, NumPipeMaterials, fileName, file, convertCostsTo != 0,
                                                 dbType);
}

void ConnectedCostReaders::ReadAllJctCosts(const std::string& fileName, std::istream& file, int16_t convertCostsTo,
                                           int16_t dbType) {
    JctCostMgr.ReadAllJctCosts(fileName, file, convertCostsTo != 0, dbType);
}

void ConnectedCostReaders::ReadAllAddLossCosts(const std::string& fileName, std::istream& file,
                                               int16_t convertCostsTo, bool isEncryptFile) {
    AddLossCostMgr.ReadAllAddLossCosts(fileName, file, convertCostsTo != 0, isEncryptFile);
}

void ConnectedCostReaders::ReadAllScaleTables(const std::string& fileName, std::istream& file, bool isEncryptFile,
                                              int16_t dbIndex) {
    ScaleTableCostMgr.ReadAllScaleTables(fileName, file, isEncryptFile, dbIndex);
}

void ConnectedCostReaders::ReadDBGlobalMultipliers(const std::string& fileName, std::istream& file) {
    ScaleTableCostMgr.ReadDBGlobalMultipliers(fileName, file);
}

}  // namespace Optimization
