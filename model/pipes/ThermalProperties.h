// Thermal property data of pipe materials and insulations (density, conductivity, specific heat as curve-fit
// constants or X-Y data), the insulation library of "[INSULATION DATA]", and the run's conductivity table.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CRawDataSet.h"
#include "model/pipes/PIPEMod.h"

class CPipeMaterial;
struct PipeListModuleState;

namespace ThermalProperty {
inline constexpr int16_t Density = 0;
inline constexpr int16_t Conductivity = 1;
inline constexpr int16_t SpecificHeat = 2;
}  // namespace ThermalProperty

// Curve-fit types.
namespace CurveFit {
inline constexpr int16_t Polynomial = 1;
inline constexpr int16_t XYData = 2;
}  // namespace CurveFit

class CThermalProperties {
public:
    static constexpr int16_t kMaxConstants = 5;

    // 5 property blocks for a pipe material, 3 for an insulation.
    explicit CThermalProperties(int16_t numProperties);

    std::string TemperatureUnits = "None";
    float MaxTemp = 0;
    float MinTemp = 0;

    int16_t NumProperties() const { return static_cast<int16_t>(blocks_.size()); }
    // A property index outside the owner's blocks reads "None"/0 and is not written.
    std::string PropertyUnits(int16_t PropertyType) const;
    void PropertyUnits(int16_t PropertyType, const std::string& units);
    int16_t CurveFitType(int16_t PropertyType) const;
    void CurveFitType(int16_t PropertyType, int16_t type);
    int16_t NumCurveFitConsts(int16_t PropertyType) const;
    void NumCurveFitConsts(int16_t PropertyType, int16_t count);
    // Constant Index when 0 <= Index < n, else 0.
    float CurveFitConstant(int16_t PropertyType, int16_t Index) const;
    // Outside 0..n-1 but inside the table of five: stores 0 there.
    void CurveFitConstant(int16_t PropertyType, int16_t Index, float value);
    bool DataExists(int16_t DataType) const;

    static int16_t PhysicalPropertyUnitFamily(int16_t propertyIndex);
    static bool PhysicalPropertyIsUsed(int16_t propertyIndex);
    static bool PhysicalPropertyIsPolynomial(int16_t propertyIndex);
    static int16_t InterpolatedColumn(int16_t propertyIndex);

    void CopyMeFromPhysicalProperties(const CThermalProperties& other);

    const std::shared_ptr<CRawDataSet>& RawDataSet() const { return rawDataSet_; }
    // Shares the given data set; the count is not changed.
    void RawDataSet(std::shared_ptr<CRawDataSet> dataSet) { rawDataSet_ = std::move(dataSet); }
    void CreateRawDataSet(const CRawDataSet& LocalRawDataObj);
    void DestroyRawDataSet();
    int16_t NumRawDataSets() const { return numRawDataSets_; }

    // From the temperature units: the units, range, block count, blocks and raw data.
    std::string BuildThermalFields() const;
    // Reads those fields from position (1-based). With keepFuller, a block the line holds emptier than the
    // one already here is kept (a later database does not blank an earlier one's data).
    void ParseThermalFields(const std::string& line, int32_t& position, bool keepFuller);

private:
    struct Block {
        std::string units = "None";
        int16_t type = CurveFit::Polynomial;
        int16_t count = kMaxConstants;
        std::array<float, kMaxConstants> constants{};
    };
    const Block* block(int16_t index) const;
    Block* block(int16_t index);

    std::vector<Block> blocks_;
    std::shared_ptr<CRawDataSet> rawDataSet_;
    int16_t numRawDataSets_ = 0;
};

// The thermal part of a pipe material's line, read into a property object (an empty one when it has none).
CThermalProperties MaterialThermalProperties(const CPipeMaterial& material);
// Merges a later database's thermal part into the text already kept for a material.
std::string MergeMaterialThermalText(const std::string& kept, const std::string& later);

class CInsulation : public CThermalProperties {
public:
    CInsulation() : CThermalProperties(3) {}

    std::string Name;
    int16_t Version() const { return version_; }
    int16_t DBSourceNum = 0;
    bool ReadOnly = false;

    std::string BuildData() const;
    // Reads a whole record line; every field present overwrites.
    void ParseData(const std::string& line);
    // Fills the insulation from its database by name; ErrFlag 0 found, 1 not in the section, otherwise the
    // section finder's status.
    void SetUpCustomData(int16_t& ErrFlag);
    void SetUpCustomData(std::istream& file, int16_t& ErrFlag);
    // Copies the name, database and read-only flag only.
    void CopyMeFrom(const CInsulation& other);

private:
    int16_t version_ = 1;
};

inline const char* const kInsulationSectionHeading = "[INSULATION DATA]";

// Empties the library and reads every connected database whose insulation section is connected.
void LoadInsulationLibrary();
// Appends the items of one database's section; returns how many.
int32_t ReadInsulationSection(std::istream& file, int16_t database, bool readOnly);

// The insulation names as the wall layers' checks ask for them.
class InsulationLibrary : public InsulationLibraryNames {
public:
    int16_t FindInsulationByName(const std::string& name) const override;
};

namespace PIPEMod {
// 1 "deg. C", 2 "deg. F", 3 "deg. K", 4 any other text (degrees Rankine); case ignored.
int16_t GetTemperatureUnitsIndex(const std::string& units);
// A temperature in deg. R in the unit of that index.
double ConvertFromRankine(double temperatureDegR, int16_t unitsIndex);
}  // namespace PIPEMod

// The run's conductivity sources, gathered from the pipes' wall and insulation layers at run set-up. The table
// is the model's, not a part of the run's state: every run's set-up rebuilds it whole from the model's pipes
// (SetupObj), so nothing of an earlier run is left in it, and the model's pipes read it between runs too.
class CMatInsThermalProps {
public:
    // Rebuilds the table and gives every pipe's layers their entry or constant conductivity: the pipes of the
    // list handed (a run's model's).
    void SetupObj(PipeListModuleState& pipes);
    // Btu/hr-ft-R of entry Index at a temperature in deg. R; 0 when none can be formed.
    float Conductivity(int16_t Index, float Temperature) const;
    int16_t NumEntries() const { return static_cast<int16_t>(entries_.size()); }

private:
    struct Entry {
        int16_t kind = 0;  // 0 pipe material, 1 insulation
        std::string name;
        int16_t type = 0;
        int16_t count = 0;
        std::array<float, CThermalProperties::kMaxConstants> constants{};
        int16_t unitsIndex = 4;
        std::shared_ptr<CRawDataSet> rawData;
    };
    int16_t entryFor(int16_t kind, const std::string& name);
    void fill(Entry& entry, const CThermalProperties& source, bool warnWithoutUnits);

    std::vector<Entry> entries_;
};

