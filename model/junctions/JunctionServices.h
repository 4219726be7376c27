// Model-wide junction services: one listed parameter change with its status and description, whole-model
// definedness, the number and name of stored record lines, records of older files, and edited raw data sets.
#pragma once

#include "foundation/SquareGrid.h"

#include <cstdint>
#include <string>

class CRawDataManager;
class CRawDataSet;
struct FoundationModelModuleState;
struct JunctionsModelModuleState;
struct PipeListModuleState;
struct PipesModelModuleState;

namespace COMPDATA {

// Statuses of a parameter change: 0 applied.
inline constexpr int32_t kChangeApplied = 0;
inline constexpr int32_t kChangeObjectNotFound = 1;
inline constexpr int32_t kChangeInvalidParameter = 2;

// One parameter change by code, for the spreadsheet import and any other caller naming an object by its number:
// object kind 1 a junction of the junction list handed, 2 a pipe of the pipe list. The object applies the change with its own change operation and then checks
// again whether it is fully defined (a junction also updates the check list). Answers the object's status (0 applied),
// 1 when no object of that kind has the number or the kind is neither.
int32_t ApplyObjectChange(PipeListModuleState& pipes, JunctionsModelModuleState& junctions, int16_t objectKind,
                          int16_t objectNumber, int32_t PrameterID, int32_t ChangeCode, float NewSingleParam,
                          int16_t NewIntParam, const std::string& NewStringParam);
// The same change under the name the junction side uses.
inline int32_t ApplyObjectParamChange(PipeListModuleState& pipes, JunctionsModelModuleState& junctions,
                                      int16_t objectKind, int16_t objectNumber, int32_t PrameterID, int32_t ChangeCode,
                                      float NewSingleParam, int16_t NewIntParam, const std::string& NewStringParam) {
    return ApplyObjectChange(pipes, junctions, objectKind, objectNumber, PrameterID, ChangeCode, NewSingleParam,
                             NewIntParam, NewStringParam);
}
std::string GetChangeStatusMessage(int32_t status);
std::string DescribeParamChange(int32_t ChangeCode, const std::string& text);
// The same texts under the names the change import uses.
inline std::string GetChangeErrorText(int32_t status) { return GetChangeStatusMessage(status); }
inline std::string GetChangeActionText(int32_t ChangeCode, const std::string& text) {
    return DescribeParamChange(ChangeCode, text);
}

// True when the model handed has pipes, more than one junction, and every one of them is marked defined.
bool AreAllObjectsDefined(const PipeListModuleState& pipes, const JunctionsModelModuleState& junctions);
// Runs every pipe's and every junction's definedness check of the model handed (the check list untouched); true
// when all pass. `rawData` is the same model's raw data sets, where the junctions' data curves are looked up.
bool CheckAllObjectsDefined(PipeListModuleState& pipes, JunctionsModelModuleState& junctions,
                            const CRawDataManager* rawData);
// Every junction of the model handed rebuilds its connection list, then every pipe finds the junctions at its ends;
// then the model's definedness is checked, the check list's objects item set and the workspace marked for a redraw.
// `foundation` is the same model's piece, with the raw data sets the junctions' checks read.
void UpdateAllConnections(PipeListModuleState& pipes, JunctionsModelModuleState& junctions,
                          FoundationModelModuleState& foundation, bool FastCheck);
// The workspace icons of the working junctions 1..NumJcts in a grid, so that the pipe ends of many pipes are each
// matched against the icons near them instead of every icon. The icons are read on the grid's first question, so
// a pass in which every pipe end is still in its junction's icon reads none; no icon may move from then on.
SquareGrid JunctionIconGrid(const JunctionsModelModuleState& junctions);
// For each listed junction (an index of Junctions), the pipes, ascending, with an end that may lie in its icon: every
// pipe that SetConnectedPipes would find by testing all pipes is among them. One pass over the pipes serves the whole
// list, so that reconnecting many junctions does not test every pipe for each; rebuild after icons or pipes move.
std::vector<std::vector<int16_t>> PipesNearJctIcons(const JunctionsModelModuleState& junctions, const std::vector<int16_t>& jctIndexes);
// The pipe leaves the junctions of the list handed that carry its end labels.
void RemovePipeFromItsJunctions(JunctionsModelModuleState& junctions, int16_t pipeIndex);

int16_t GetRecordNumber(const std::string& line);
int16_t GetDataLineNumber(int16_t objectKind, const std::string& line);
std::string GetRecordName(int16_t objectKind, const std::string& line);

int16_t ConvertOldJunctionType(int16_t oldType);
std::string ConvertOldJunctionRecord(const std::string& line);
// A pipe line of an older file ("True"/"False" booleans, file version 2) written afresh in the current form, read
// as a pipe of the model whose pipe groups are `pipeGroups`.
std::string ConvertOldPipeRecord(PipesModelModuleState& pipeGroups, const std::string& line);

// Stores an edited working copy into the model's raw data sets `rawData` (nothing without them): option 1 new shared
// set, 2 overwrite, 3 overwrite unless another scenario's object refers to the set.
void ApplyRawDataSetChange(CRawDataManager* rawData, CRawDataSet& TempRawDataObj, int16_t TempRawDataOverwrite);

// Registers a junction's raw data references with the manager of the junctions' model `rawData` (index 0: every
// junction of the list, after the current scenario's references were cleared); a name the manager does not know
// becomes "None". Nothing without a manager.
void UpdateJunctionRawDataReferences(JunctionsModelModuleState& junctions, CRawDataManager* rawData, int16_t jctIndex);

// The user's preferred units: flow type 0 volumetric, 1 mass, 2 velocity, 3 "None"; pressure type 0 as head
// (length), 1 pressure (or pressure differential).
std::string GetPreferredFlowUnit(int16_t flowType);
std::string GetPreferredPressureUnit(int16_t PressureType, bool differential);

}  // namespace COMPDATA
