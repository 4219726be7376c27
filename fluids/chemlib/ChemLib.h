// ChemLib: the program's chemical property library, the entry operations the solver and the dialogs call.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ChemLib {

// A model's loaded mixture: the operations take it by reference, so its header is left to the sources that read it.
struct MixtureModuleState;

// What the library asks of the system properties above it, installed as Link<ChemLib::SystemSettings>.
// Without one: the library is not the fluid source and the accuracy is "Standard".
class SystemSettings {
public:
    virtual ~SystemSettings() = default;
    // Whether the FluidDatabaseSource of the system properties is the chemical library.
    virtual bool ChemicalLibraryIsSource() const = 0;
    // InterpolationType: 1 High, 2 Standard.
    virtual int InterpolationType() const = 0;
};

// What the library asks of the solver about the pipes (kind 2) and junctions whose mixture it tracks. The caller
// hands the objects of the run it works on: there is no program-wide answer, since two runs' pipes of one index
// carry different gases.
class ObjectConcentrations {
public:
    virtual ~ObjectConcentrations() = default;
    // SOLVMOD.GetMaxConcentrationChange: whether the object's output concentrations changed.
    virtual bool ConcentrationChanged(int16_t objectIndex, int16_t objectKind) = 0;
    // OutputConc(component) of the object, a mass fraction.
    virtual double OutputConcentration(int16_t objectIndex, int16_t objectKind, int component) = 0;
    // SOLVMOD.ComputeStandardDensity of the object, once its mixture is current.
    virtual void ComputeStandardDensity(int16_t objectIndex, int16_t objectKind) = 0;
};

// Each operation works on the mixture it is handed, a model's own: a run hands its model's, which its network
// carries, so two models' runs never answer with each other's mixture.

// Loads the shared tables and the components of the set from the data folder; the last one stays current.
void InitChemMixture(MixtureModuleState& mixture, const std::string& dataFolder,
                     const std::vector<int16_t>& componentNumbers, int16_t n);

// Rebuilds the mixture of a pipe (kind 2) or junction from its output concentrations when they changed, asking
// the objects the caller hands (those of the run it works on).
void UpdateMixtureFromConcentrations(MixtureModuleState& mixture, ObjectConcentrations& objects, int16_t n,
                                     int16_t objectIndex, int16_t objectKind, int16_t trackingSwitch);

// One property of the current component at P (psia) and T (deg. R), both limited in place; status out:
// 0 in range, 1 to 4 the limit crossed (the value is still computed), 5 no usable current component (value 0).
// A gas viscosity or conductivity that comes out not positive is returned as 0 with status 1 or 2, the side
// of the transport tables' temperature range nearer to T.
double GetChemProperty(MixtureModuleState& mixture, int16_t selector, double& P, double& T, int32_t saturationSwitch,
                       int16_t& status);

// Selector 9: molecular weight of component i of the set; any other selector 0.
double GetChemComponentValue(const MixtureModuleState& mixture, int16_t selector, int16_t componentIndex);

// The message of the last failed load ("Error reading " and the file), empty when none failed.
const std::string& LastLoadError();

}  // namespace ChemLib
