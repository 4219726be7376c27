// Loading the connected databases: the libraries of fluids, custom components, pipe materials, insulation,
// fittings and the cost collections are rebuilt from the sections that the databases in Databases supply,
// earlier databases winning over later ones.
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "platform/Link.h"

#include "files/databases/DatabaseLibraries.h"

class CCustomJct;

int16_t NumCustomJcts();

// The cost collections as the cost code reads them from a database file; it registers them when it exists.
// Without one no cost data is loaded.
class CostDatabaseReaders {
public:
    virtual ~CostDatabaseReaders() = default;
    enum class Collection { EnergyCosts, PipeMaterialCosts, JctCosts, AddLossCosts, ScaleTableCosts };
    // Releases the collection and starts a new, empty one.
    virtual void NewCollection(Collection collection) = 0;
    virtual void ReadAllEnergyCosts(const std::string& fileName, std::istream& file, int16_t convertCostsTo,
                                    bool isEncryptFile) = 0;
    virtual void ReadAllPipeMaterialCosts(const std::string& fileName, std::istream& file, int16_t convertCostsTo,
                                          int16_t dbType) = 0;
    virtual void ReadAllJctCosts(const std::string& fileName, std::istream& file, int16_t convertCostsTo,
                                 int16_t dbType) = 0;
    virtual void ReadAllAddLossCosts(const std::string& fileName, std::istream& file, int16_t convertCostsTo,
                                     bool isEncryptFile) = 0;
    virtual void ReadAllScaleTables(const std::string& fileName, std::istream& file, bool isEncryptFile,
                                    int16_t dbIndex) = 0;
    virtual void ReadDBGlobalMultipliers(const std::string& fileName, std::istream& file) = 0;
};

// Rebuilds every library in the fixed order, then removes the duplicate fluids and components.
void ReadUserDataFile();
// ReadUserDataFile under the hourglass.
void RebuildIndexes();

void ReadFluidNames();
void ReadCompNames();
void ReadInsulationNames();
void ReadAddLosses();
void ReadEnergyCosts();
void ReadPipeMaterialCosts();
void ReadComponentCosts();
void ReadAddLossCosts();
void ReadCostScaleTablesAndMultipliers();
void RemoveAllDBDups();

namespace CUSTOM {

// The name field of an item line: text in double quotes may hold commas, otherwise up to the first comma.
std::string ItemNameOfLine(const std::string& line);
// Reads the component section whose heading is at lines[headingLine] into the list as entries of the junction
// type; with database 0 (a file that is not connected) each entry keeps its whole line. Returns how many.
int32_t ReadCustomNameList(const std::vector<std::string>& lines, size_t headingLine, int16_t database,
                           int16_t jctType, std::vector<std::shared_ptr<CCustomJct>>& list);
void ClearPipeMaterials();
// Removes the duplicates of the library and appends one report text per removed item.
void RemoveFluidDuplicates(std::vector<std::string>& itemTexts, std::vector<std::string>& fileNames);
void RemoveCustomJctDuplicates(std::vector<std::string>& itemTexts, std::vector<std::string>& fileNames);

}  // namespace CUSTOM
