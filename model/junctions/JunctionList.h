// The model's junction list with its per-type counts and lists, the template junction, and the operations that
// keep them consistent; the raw-data change question; ordering objects by number.
#pragma once

#include "model/junctions/CJctCommon.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CRawDataManager;
class CRawDataSet;
struct JunctionsModelModuleState;

// Makes TemplateJct afresh with an object of every class the factory knows.
void CreateTemplateJct();

namespace COMPDATA {

// True for the type codes that keep a per-type list.
bool HasJctTypeList(int16_t jctType);
// Makes the junction at `position` of the list one of the type read from the line's first field (or of jctType
// when the line is empty) and enters it in the list's per-type lists; the caller then parses the line into it.
// Returns the reader's status, 0 when done. A junction made new takes the defaults of `model`, the settings of the
// list's model (its pipe groups' piece).
int16_t AddJunctionFromDataLine(JunctionsModelModuleState& junctions, const PipesModelSettings& model,
                                const std::string& dataLine, int16_t position, int16_t& jctType, bool keepObject,
                                int16_t& status);
void RemoveJunctionFromTypeArray(JunctionsModelModuleState& junctions, int16_t position, bool typeListOnly,
                                 int16_t ignored = 0);
void ClearJunctionTypeArrays(JunctionsModelModuleState& junctions);

// Raw-data change choices.
inline constexpr int16_t kRawDataDeclined = -1;
inline constexpr int16_t kRawDataNothing = 0;
inline constexpr int16_t kRawDataNewSet = 1;
inline constexpr int16_t kRawDataOverwrite = 2;
inline constexpr int16_t kRawDataOverwriteForAll = 3;
// What to do with an edited working copy of one of the model's raw data sets `rawData`.
void AskRawDataChangeOption(CRawDataManager* rawData, const CRawDataSet& tempRawData, const std::string& description,
                            int16_t& choice, int16_t objectNumber);

}  // namespace COMPDATA

namespace WORKMOD {

// The first position 1..NumJcts of the list handed whose junction carries the number, 0 when none does; answered
// from an index of the list kept current by the list's operations below and by the junctions themselves.
int16_t JctIndexByNumberIn(const JunctionsModelModuleState& junctions, int16_t number);
// What the junctions tell the index: this one now carries its number; one was destroyed; the junction at a
// position was replaced by another object.
void JunctionRenumbered(const CJctCommon& jct);
void JunctionDestroyed();
void JunctionReplaced(int16_t position);

}  // namespace WORKMOD

namespace CommonSort {

// Object kind 1 junctions, 2 pipes. List kind 0 all, 1 the workspace selection, 2 the list passed in, 3 the
// junctions of jctType, 4 the tags of the tag register (index negative for a tag outside the current
// scenario). Leaves indexList(1..count) in number order. Junctions are those of the list handed.
void SortObjectsByNumber(const JunctionsModelModuleState& junctions, int16_t objectKind, int16_t listKind,
                         int16_t& count, std::vector<int16_t>& indexList, int16_t jctType);

}  // namespace CommonSort
