// The pipe's wall layers as the geometry code asks for them after a pipe's flow section changed.
#pragma once

#include "model/pipes/PipeRefreshLinks.h"

class PipeWallLayers : public PipeWallLayersRefresh {
public:
    // Insulation layer 1 lies inside the wall and is applied.
    bool InternalLayersApplied(const CPipe& pipe) const override;
    // The inside, applied insulation layers' thickness in feet.
    double InternalLayerThicknessFeet(const CPipe& pipe) const override;
    void ApplyCatalogInsulation(CPipe& pipe, int32_t diaChangeType) override;
    void UpdateWallThicknessFromCatalog(CPipe& pipe) override;
    void RecomputeConvectionCoefficients(CPipe& pipe) override;
};
