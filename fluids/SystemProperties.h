// The system properties record of a scenario (fluid source, fluids, property models, accuracy choices,
// acceleration, transition Reynolds numbers, reference conditions) and its scenario data keys.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fluids/CFluid.h"
#include "fluids/CViscosityModel.h"
#include "fluids/chemlib/ChemLib.h"
#include "units/ReferenceConditions.h"

// FluidDatabaseSource: where the fluids' properties come from, with its value in model files and grids.
namespace FluidSource {
inline constexpr int16_t FluidDatabase = 1;
inline constexpr int16_t ChemicalLibrary = 2;
// Offered nowhere, yet counted with the chemical library wherever table fluids are (a reading of an older code).
inline constexpr int16_t ChemicalLibraryOther = 3;
inline constexpr int16_t SteamTables = 4;
}  // namespace FluidSource

// Assigning one record to another shares its fluid objects and viscosity model object; whoever changes
// the fluids replaces the array or the element with new objects and never alters a shared fluid in place.
struct SystemPropertiesRecord : ReferenceConditions {
    // Read by other subsystems; nothing sets them.
    float FluidDensity = 0.0f;
    std::string FluidDensityUnits = "None";
    float Gravity = 1.0f;
    float ReTransLam = 2300.0f;
    float ReTransTurb = 4000.0f;
    int16_t FractionUnitsType = 1;   // 1 mass, 2 mole
    int16_t InterpolationType = 2;   // 1 high, 2 standard
    int16_t FluidDatabaseSource = FluidSource::FluidDatabase;
    int16_t NumberOfFluids = 0;
    // Fluids at 1..; element 0 is not used. There is always a fluid 1.
    std::vector<std::shared_ptr<CFluid>> Fluids;
    int32_t StateModel = 5;
    int32_t EnthalpyModel = 2;
    int16_t GammaAccuracy = 1;
    int16_t SonicAccuracy = 2;
    int16_t GammaSource = 0;
    float GammaUser = 0.0f;
    float ZUser = 0.0f;
    int16_t AccelerationSource = 0;  // 0 gravitational, 1 rotational
    std::shared_ptr<CViscosityModel> SystemViscosityModel;
    int16_t ChemLibPhase = 0;

    SystemPropertiesRecord();

    // Fluid i (from 1); null outside the array.
    std::shared_ptr<CFluid> Fluid(int32_t i) const;
    int32_t FluidCount() const { return Fluids.empty() ? 0 : static_cast<int32_t>(Fluids.size()) - 1; }
};

namespace COMPDATA {

// Fills the record with the defaults of a new model: one new fluid named "None", no fluids counted, the
// reference conditions of a new model and a Newtonian viscosity model.
void SetSystemPropertiesDefaults(SystemPropertiesRecord& record);

}  // namespace COMPDATA

namespace SystemPropertiesData {

// One model's record's source and accuracy as the chemical library asks for them (Link<ChemLib::SystemSettings>).
class ChemLibSettings : public ChemLib::SystemSettings {
public:
    explicit ChemLibSettings(const SystemPropertiesRecord& record) : record_(&record) {}
    bool ChemicalLibraryIsSource() const override;
    int InterpolationType() const override;

private:
    const SystemPropertiesRecord* record_;
};

// The model reset before a model is created or loaded.
void ResetForNewModel(SystemPropertiesRecord& record);

// A copy that shares nothing: every fluid rebuilt from its data line, a new viscosity model.
SystemPropertiesRecord DeepCopy(const SystemPropertiesRecord& record);

// The scenario data key lines ("Key= value", joined by CR LF) of a record; with a parent, only the keys
// whose value differs from the parent's.
std::string BuildKeyLines(const SystemPropertiesRecord& record, const SystemPropertiesRecord* parent);

// Reads the keys from the section table loaded in the reader; keys that are missing leave their fields
// as they are (the record holds its parent's values when this is called).
void ReadKeys(SystemPropertiesRecord& record);

// Older model files kept the two property models on the fluid: with the fluid database as source and one
// fluid, positive values there move into the record and the fluid's copies become 0.
void MoveOlderFluidModels(SystemPropertiesRecord& record);

}  // namespace SystemPropertiesData
