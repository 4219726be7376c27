// The output control record, the output parameter catalogues and the junction difference entries.
#include "files/OutputControl.h"
#include "files/FilesState.h"

#include "foundation/CommonStrings.h"
#include "platform/Link.h"
#include "foundation/NumberText.h"

#include <algorithm>
#include <cstdlib>

// Stores the ids from index 1, with a 0 as filler in front: 5 and 9 become 0, 5, 9 with a Count of
// 2.
void OutputOrderList::assign(const std::vector<int16_t>& ids) {
    Count = static_cast<int16_t>(ids.size());
    Ids.assign(1, 0);
    Ids.insert(Ids.end(), ids.begin(), ids.end());
}

std::vector<int16_t> OutputOrderList::ids() const {
    std::vector<int16_t> result;
    // Bounded by the count and by the storage, as the two can disagree: a Count of 5 over three
    // elements gives two ids.
    for (int16_t i = 1; i <= Count && i < static_cast<int16_t>(Ids.size()); ++i) result.push_back(Ids[i]);
    return result;
}

namespace {

const std::string kCrLf = "\r\n";

std::string unitLine(const std::string& units) { return "(" + units + ")"; }

}  // namespace

// The units are added when the text is read and never stored in header_, so a later change of
// Units shows at once. Without defined units the bare header is returned.
std::string COutputParam::HeaderText() const {
    return CommonStrings::IsStringDefined(Units) ? header_ + kCrLf + unitLine(Units) : header_;
}

void COutputParam::HeaderText(std::string bareHeader) { header_ = std::move(bareHeader); }

std::string COutputParam::HeaderText2LineFeeds() const {
    return CommonStrings::IsStringDefined(Units) ? header_ + kCrLf + kCrLf + unitLine(Units) : header_;
}

// The header always takes two lines here, even if the second is empty, which keeps the units on
// the third.
std::string COutputParam::HeaderText3Lines() const {
    std::string first, second;
    CommonStrings::SplitHeaderText(header_, first, second);
    std::string text = first + kCrLf + second;
    if (CommonStrings::IsStringDefined(Units)) text += kCrLf + unitLine(Units);
    return text;
}

// Copies order and units together between the current values and two backups. 1 saves to the
// temporary pair and 2 restores from it; 3 and 4 do the same with the parent pair. 5 clears the
// parent pair, and any other action does nothing. A restore takes whatever the backup holds, so
// the matching save must come first.
void COutputParam::SetTempVariables(int16_t action) {
    switch (action) {
    case 1:
        TempDisplayOrder = DisplayOrder;
        TempUnits = Units;
        break;
    case 2:
        DisplayOrder = TempDisplayOrder;
        Units = TempUnits;
        break;
    case 3:
        ParentDisplayOrder = DisplayOrder;
        ParentUnits = Units;
        break;
    case 4:
        DisplayOrder = ParentDisplayOrder;
        Units = ParentUnits;
        break;
    case 5:
        ParentDisplayOrder = 0;
        ParentUnits = "None";
        break;
    default: break;
    }
}

OutputParamCatalogue::OutputParamCatalogue(int16_t size) : Params(static_cast<size_t>(size) + 1) {
    // ID equals the index, which lets param() look an entry up directly. Element 0 exists, but
    // param() answers null for it.
    for (int16_t i = 0; i <= size; ++i) Params[i].ID = i;
}

COutputParam* OutputParamCatalogue::param(int16_t id) {
    return id >= 1 && id <= size() ? &Params[id] : nullptr;
}

const COutputParam* OutputParamCatalogue::param(int16_t id) const {
    return id >= 1 && id <= size() ? &Params[id] : nullptr;
}

void JctDeltaList::clear() {
    NumJctDeltas = 0;
    Entries.assign(6, JctDeltaEntry{});
}

// Keeps at least six elements, filler included: a count of 2 leaves 6 and a count of 8 gives 9.
// After shrinking, old entries can remain beyond the count, so readers must stop at NumJctDeltas.
void JctDeltaList::resize(int16_t count) {
    NumJctDeltas = std::max<int16_t>(count, 0);
    Entries.resize(std::max<size_t>(static_cast<size_t>(NumJctDeltas) + 1, 6));
}

// Compares only the counted entries, so leftovers beyond the count do not make two lists differ.
bool JctDeltaList::operator==(const JctDeltaList& other) const {
    if (NumJctDeltas != other.NumJctDeltas) return false;
    for (int32_t i = 1; i <= NumJctDeltas; ++i)
        if (!(Entries[i] == other.Entries[i])) return false;
    return true;
}

namespace OUTPUT {

namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The sign carries the end of the junction: 12 gives "J12(in)" and -12 gives "J12(out)". Widening
// before abs keeps the lowest 16-bit value in range.
std::string junctionEnd(int16_t signedNumber) {
    return "J" + std::to_string(std::abs(int32_t{signedNumber})) + (signedNumber > 0 ? "(in)" : "(out)");
}

// Keeps the end when the number changes: -12 renumbered to 40 becomes -40.
int16_t withSignOf(int16_t signedNumber, int16_t newNumber) {
    return static_cast<int16_t>(signedNumber < 0 ? -newNumber : newNumber);
}

}  // namespace

std::string GetDeltaKindName(int16_t kind) {
    switch (kind) {
    case 1: return "dP";
    case 3: return "dPo";
    case 7: return "dHGL";
    case 9: return "dEGL";
    case 12: return "dTs";  // static temperature, which the Output Control dialog offers
    case 14: return "dT";
    case 36: return "dEl";
    default: return "";
    }
}

// A kind 1 entry in psi from 3 to -5 reads "dP (psi) J3(in)->J5(out)".
std::string GetDeltaDescription(const FilesModelModuleState& files, int16_t index) {
    if (index < 0 || index >= static_cast<int16_t>(files.JctDeltas.Entries.size())) return "";
    const JctDeltaEntry& entry = files.JctDeltas.Entries[index];
    return GetDeltaKindName(entry.DeltaType) + " (" + trimmed(entry.DeltaUnits) + ") " +
           junctionEnd(entry.UpstreamJct) + "->" + junctionEnd(entry.DownstreamJct);
}

void RenumberDeltaEntries(JctDeltaList& list, int16_t oldNumber, int16_t newNumber) {
    for (int32_t i = 1; i <= list.NumJctDeltas; ++i) {
        JctDeltaEntry& entry = list.Entries[i];
        // Matches by magnitude, since the stored number may be negative for the outlet end.
        if (std::abs(int32_t{entry.UpstreamJct}) == oldNumber)
            entry.UpstreamJct = withSignOf(entry.UpstreamJct, newNumber);
        else if (std::abs(int32_t{entry.DownstreamJct}) == oldNumber)
            entry.DownstreamJct = withSignOf(entry.DownstreamJct, newNumber);
    }
}

void RenumberDeltaObject(FilesModelModuleState& files, int16_t oldNumber, int16_t newNumber) {
    RenumberDeltaEntries(files.JctDeltas, oldNumber, newNumber);
    // The scenarios keep junction numbers in their own delta tags, so these are renumbered with
    // the list. A model without a scenario manager has none to change.
    if (files.ScenarioManager) files.ScenarioManager->ChangeJctDeltaTags(oldNumber, newNumber);
}

void RemoveDeltasWithMissingObjects(FilesModelModuleState& files) {
    const JunctionNumberLookup* junctions = Link<JunctionNumberLookup>::get();
    // Without a lookup there is no telling which junctions exist, so the list is left untouched.
    if (junctions == nullptr) return;
    std::vector<JctDeltaEntry> kept;
    for (int32_t i = 1; i <= files.JctDeltas.NumJctDeltas; ++i) {
        const JctDeltaEntry& entry = files.JctDeltas.Entries[i];
        if (junctions->JunctionExists(static_cast<int16_t>(std::abs(int32_t{entry.UpstreamJct}))) &&
            junctions->JunctionExists(static_cast<int16_t>(std::abs(int32_t{entry.DownstreamJct}))))
            kept.push_back(entry);
    }
    // Resizing first sets the new count and makes room for the writes below. The survivors then
    // close up from index 1 in their old order: if the second of three is dropped, the third moves
    // to index 2.
    files.JctDeltas.resize(static_cast<int16_t>(kept.size()));
    for (size_t i = 0; i < kept.size(); ++i) files.JctDeltas.Entries[i + 1] = kept[i];
}

}  // namespace OUTPUT
