// Refreshes a pipe runs after its flow section changed, filled by the fittings and wall-layer code; without an
// implementation a pipe has no fittings loss to recompute and no internal layers.
#pragma once

#include <cstdint>

#include "platform/Link.h"

class CPipe;

// The fittings on one pipe.
class PipeFittingsRefresh {
public:
    virtual ~PipeFittingsRefresh() = default;
    // Recomputes the pipe's total fittings loss factor (Losses) for its current diameter.
    virtual void RecomputeLosses(CPipe& pipe) = 0;
};

// The pipe's heat-transfer wall layers.
class PipeWallLayersRefresh {
public:
    virtual ~PipeWallLayersRefresh() = default;
    // Wall layer 3 is an internal layer and is applied.
    virtual bool InternalLayersApplied(const CPipe& pipe) const = 0;
    // Sum of the thicknesses in feet of the internal, applied layers 3, 4 and 5.
    virtual double InternalLayerThicknessFeet(const CPipe& pipe) const = 0;
    // Applies the insulation data of the pipe's catalog type to its layers, for the diameter basis the section
    // changed on (the solver's bases set the layers' solver copies).
    virtual void ApplyCatalogInsulation(CPipe& pipe, int32_t diaChangeType) = 0;
    // Takes the wall-layer thickness from the catalog.
    virtual void UpdateWallThicknessFromCatalog(CPipe& pipe) = 0;
    virtual void RecomputeConvectionCoefficients(CPipe& pipe) = 0;
};

using PipeFittingsRefreshLink = Link<PipeFittingsRefresh>;
using PipeWallLayersRefreshLink = Link<PipeWallLayersRefresh>;

// The pipe's definedness check, run after an end junction changed.
class PipeDefinednessCheck {
public:
    virtual ~PipeDefinednessCheck() = default;
    virtual void CheckPipeDefined(CPipe& pipe, bool updateCheckList) = 0;
};

using PipeDefinednessCheckLink = Link<PipeDefinednessCheck>;
