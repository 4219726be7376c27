// The run's program-wide switches that the foundation reads and the upper layers set (batch runs, the analysis
// type, the flow tolerance type) live in FoundationState(); this header stays for the files that include it for
// them and for the open document.
#pragma once

#include "foundation/FoundationState.h"
#include "foundation/ModelDocument.h"
