// The run's program-wide switches that the foundation reads and the upper layers set (batch runs, the analysis
// type, the flow tolerance type); the rest of the foundation's state is FoundationState().
#pragma once

#include <cstdint>
#include <string>

#include "foundation/ModelDocument.h"

// True while a batch run processes its models: messages then go to "BATCH.LOG" and nothing waits.
inline bool BatchMode = false;
// The main window's analysis type: 1 steady state only, 0 extended time.
inline int16_t AnalysisType = 1;
// The solution control's flow tolerance type ("FlowTolType= "): 1 relative change, otherwise absolute.
inline int16_t FlowTolType = 0;
