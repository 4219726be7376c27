// Links between sized objects: the candidates the object dialogs offer as a link, the link basis pipes of the
// model, the count of the pipes that follow a pipe, and the fillers of the set and list choices. A filler
// reaches its control only through Clear, AddItem, newIndex and setItemData, so any list or combo box serves.
#pragma once

#include "files/Model.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Optimization {

// One entry of a candidate list: the object's number and name, and its item data.
struct CandidateEntry {
    std::string text;
    int32_t itemData = 0;
};

// Pipes whose LinkData is exactly -1, by number.
std::vector<CandidateEntry> LinkToPipeEntries(const Model& model);
// Pipes at level 4 or 5 other than the pipe numbered leaveOut (-1: none), by number.
std::vector<CandidateEntry> DependentToPipeEntries(const Model& model, int16_t leaveOut);
// Compressors and control valves whose LinkData is exactly -1, by junction number.
std::vector<CandidateEntry> LinkToCompressorEntries(const Model& model);
std::vector<CandidateEntry> LinkToControlValveEntries(const Model& model);
// The range sets, compressor lists and control valve lists in array order, item data their position.
std::vector<CandidateEntry> PipeSizeRangeEntries(const Model& model);
std::vector<CandidateEntry> CompressorListEntries(const Model& model);
std::vector<CandidateEntry> ControlValveListEntries(const Model& model);

// With count below 0 on entry: indices (1..count) of the pipes whose LinkData is below 0, by number, and their
// count; with count 0 or more nothing is done, so a caller keeping the count builds the list once.
void ListLinkBasisPipes(const Model& model, int16_t& count, std::vector<int16_t>& indexList);

// The pipes other than the pipe with this number whose governing pipe (no link basis allowed) it is; with
// leaveOutDependents, dependent design cases (level 1) are not counted. 0 for a number naming no pipe.
int16_t CountLinkedPipes(const Model& model, int16_t number, bool leaveOutDependents);

template <class ListOrCombo>
void FillCandidates(ListOrCombo& control, const std::vector<CandidateEntry>& entries) {
    control.Clear();
    for (const CandidateEntry& entry : entries) {
        control.AddItem(entry.text);
        control.setItemData(control.newIndex(), entry.itemData);
    }
}

template <class ListOrCombo> void ListLinkToPipes(const Model& model, ListOrCombo& control) { FillCandidates(control, LinkToPipeEntries(model)); }
template <class ListOrCombo> void ListDependentToPipes(const Model& model, ListOrCombo& control, int16_t leaveOut) {
    FillCandidates(control, DependentToPipeEntries(model, leaveOut));
}
template <class ListOrCombo> void ListLinkToCompressors(const Model& model, ListOrCombo& control) {
    FillCandidates(control, LinkToCompressorEntries(model));
}
template <class ListOrCombo> void ListLinkToControlValves(const Model& model, ListOrCombo& control) {
    FillCandidates(control, LinkToControlValveEntries(model));
}
// No entry is selected afterwards.
template <class ListOrCombo> void FillPipeSizeRangeCombo(const Model& model, ListOrCombo& control) {
    FillCandidates(control, PipeSizeRangeEntries(model));
}
template <class ListOrCombo> void FillCompressorListCombo(const Model& model, ListOrCombo& control) {
    FillCandidates(control, CompressorListEntries(model));
}
template <class ListOrCombo> void FillControlValveListCombo(const Model& model, ListOrCombo& control) {
    FillCandidates(control, ControlValveListEntries(model));
}

}  // namespace Optimization
