// The reference densities a standard- or normal-volume flow converts with, and where a model object handed a run
// finds those of its run. They belong to a run's fluid, not to the unit texts: a conversion that has no run has
// none, and refuses such a unit as it refuses any text it does not know.
#pragma once

#include "foundation/RunHandle.h"
#include "platform/Link.h"

namespace Units {

// Densities (lbm/ft3) of a gas at the standard pressure and the standard temperature, and at the standard
// pressure and 0 deg. C; 0 is a density not known.
struct ReferenceDensities {
    float Standard = 0.0f;
    float Normal = 0.0f;
};

// The solver's answer for the run behind a handle (Link<RunReferenceDensities>, installed at start-up): the
// model sits below the solver and can name its run only as a handle.
class RunReferenceDensities {
public:
    virtual ~RunReferenceDensities() = default;
    virtual ReferenceDensities Of(RunHandle run) const = 0;
};

// The densities of the run handed; none (0) for an empty handle or while no link is installed.
inline ReferenceDensities ReferenceDensitiesOf(RunHandle run) {
    const RunReferenceDensities* link = Link<RunReferenceDensities>::get();
    return link && !run.empty() ? link->Of(run) : ReferenceDensities{};
}

}  // namespace Units
