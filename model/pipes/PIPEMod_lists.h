// PIPEMod routines of the windows that show or pick pipes and draw them: stepping by number, line widths,
// counts over the model, the fittings list texts and the transient-event parameter kinds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct PipeListModuleState;
struct WorkspacePreferences;

namespace PIPEMod {

// currentIndex > 0: the pipe with the next number after that pipe's; -currentIndex: the previous one. Both wrap
// around. 0 when the model has no pipes.
int16_t GetAdjacentPipeIndex(const PipeListModuleState& pipes, int16_t signedCurrentIndex);
bool IsPipeInSelection(int16_t pipeIndex);
// Deletes, with undo, every pipe whose drawn start and end coincide.
void DeleteZeroLengthPipes(const PipeListModuleState& pipes);
// The pixel width the workspace draws a pipe with, by the pipes' model's workspace preferences `prefs` (a width
// that varies with the diameter refreshes their diameter range first).
int16_t GetPipeDiameterDrawWidth(const PipeListModuleState& pipes, WorkspacePreferences& prefs, int16_t pipeIndex,
                                 float zoom);
int16_t CountPipesToOptimize(const PipeListModuleState& pipes);
bool PipeHasLosses(const PipeListModuleState& pipes, int16_t pipeIndex);

// Fittings list texts: the value after "AR=" / "Angle=" up to a blank (or a tab); 0 when nothing follows it.
float ParseAreaRatio(std::string_view text);
int16_t ParseAngle(std::string_view text);
// The quantity after the last tab of a summary entry; 0 without one.
int16_t ParseLossListEntry(std::string_view entry);
// The tab of the fittings dialog showing the category of a summary entry's item data; categoryOfCatalogItem is
// the category of catalog item v for v > 0 (-1 when unknown).
int16_t LossSummaryTabForItemData(bool hasCurrentEntry, int32_t itemData, int16_t categoryOfCatalogItem);

}  // namespace PIPEMod

namespace PIPEMod {
// The names of the insulation library sorted ascending, joined by "|" (a grid cell's choice list).
std::string BuildInsulationListSorted();
}  // namespace PIPEMod
