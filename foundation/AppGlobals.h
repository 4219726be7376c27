// Program-wide globals that the foundation reads and the upper layers set (batch runs, the model's path,
// the debug level, the help file).
#pragma once

#include <cstdint>
#include <string>

#include "foundation/ModelDocument.h"

// True while a batch run processes its models: messages then go to "BATCH.LOG" and nothing waits.
inline bool BatchMode = false;
// The main window's analysis type: 1 steady state only, 0 extended time.
inline int16_t AnalysisType = 1;
// 0 normally; 4 turns the debug trace on; 6 also traces the single-copy check.
inline int16_t DebugLevel = 0;
// The help file that message boxes with a Help button open.
inline std::string HelpFilePath;
// The solution control's flow tolerance type ("FlowTolType= "): 1 relative change, otherwise absolute.
inline int16_t FlowTolType = 0;
// The general preference "MaxDataPointsInTables": rows of data grids (plus a heading row).
inline int16_t MaxDataPointsInTables = 100;
// The name of a model not yet saved.
inline std::string UntitledName = "Untitled";
