// The loading of the connected databases fills the five global cost managers through these readers.
#pragma once

#include "files/databases/DatabaseLoad.h"

namespace Units {
struct UnitsModelModuleState;
}

namespace Optimization {

class ConnectedCostReaders final : public CostDatabaseReaders {
public:
    // Money read converted is converted with these families: the currencies of the model the databases serve.
    explicit ConnectedCostReaders(const Units::UnitsModelModuleState& units) : units_(units) {}

    void NewCollection(Collection collection) override;
    void ReadAllEnergyCosts(const std::string& fileName, std::istream& file, int16_t convertCostsTo,
                            bool isEncryptFile) override;
    void ReadAllPipeMaterialCosts(const std::string& fileName, std::istream& file, int16_t convertCostsTo,
                                  int16_t dbType) override;
    void ReadAllJctCosts(const std::string& fileName, std::istream& file, int16_t convertCostsTo,
                         int16_t dbType) override;
    void ReadAllAddLossCosts(const std::string& fileName, std::istream& file, int16_t convertCostsTo,
                             bool isEncryptFile) override;
    void ReadAllScaleTables(const std::string& fileName, std::istream& file, bool isEncryptFile,
                            int16_t dbIndex) override;
    void ReadDBGlobalMultipliers(const std::string& fileName, std::istream& file) override;

private:
    const Units::UnitsModelModuleState& units_;
};

}  // namespace Optimization
