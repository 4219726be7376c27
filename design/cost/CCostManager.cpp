/*
 * Keeps cost data as groups, one for each reference name, and as one flat list of items, with
 * scale tables and global multipliers beside them. A grouped item is one shared object in both
 * lists, so a change through either list shows in the other. Positions handed out are 1-based and
 * 0 means none, while the vectors beneath are 0-based. An item also stores its own list position
 * and its group's position, so code that inserts or erases must renumber the items behind the
 * change. The Add functions find or create the group first, let addItem fill the shared fields,
 * and then finish the item through items_.back().
 */
#include "design/cost/CCostManager.h"

#include <algorithm>

#include "design/cost/CostVocabulary.h"
#include "files/databases/Databases.h"
#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/junctions/JctType.h"
#include "model/pipes/CPipeMaterial.h"
#include "platform/Prompt.h"
#include "files/databases/DatabasesState.h"

namespace Optimization {

// The state is built on the first call and then shared by every caller, so no other static object
// has to be initialised before it.
CostModuleState& CostState() {
    static CostModuleState state;
    return state;
}

// A database registered under exactly this file name supplies the description; the trimmed first
// line is the fallback when none matches.
std::string GetCostDatabaseDescription(const std::string& fileName, const std::string& firstLine) {
    for (int16_t d = 1; d <= DatabasesState().Databases.Count(); ++d)
        if (DatabasesState().Databases(d).FileName == fileName) return DatabasesState().Databases(d).Description;
    return TextBasics::trimmed(firstLine);
}

namespace {

// Case is ignored here, unlike in the file name match above. The first match wins, and 0 means
// that no database has this description.
int16_t findDatabaseByDescription(const std::string& description) {
    for (int16_t d = 1; d <= DatabasesState().Databases.Count(); ++d)
        if (TextBasics::equalsIgnoringCase(DatabasesState().Databases(d).Description, description)) return d;
    return 0;
}

// rfind with position 0 tests the prefix alone and does not search the rest of the text.
bool beginsWithAll(const std::string& part) {
    return TextBasics::upperCased(TextBasics::trimmed(part)).rfind("ALL", 0) == 0;
}

}  // namespace

// --- CCostGroup ---

std::shared_ptr<CCostItem> CCostGroup::CostItem(int16_t i) const {
    // Positions outside 1 to the item count give null, so callers that loop or look up must stay
    // in range or test the result.
    return i >= 1 && i <= NumberOfCostItems() ? items_[static_cast<size_t>(i - 1)] : nullptr;
}

// The same shared object must also be in the manager's list, because its Index refers to that list
// and not to this one.
int16_t CCostGroup::AddCostItem(std::shared_ptr<CCostItem> NewCostItem) {
    items_.push_back(std::move(NewCostItem));
    return 0;
}

// The argument is compared with CostIDValue, not with the item's CostType field. With duplicate
// IDs the first item wins, and the result is a position inside this group.
int16_t CCostGroup::GetGroupCostItemIndex(int32_t CostType) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->CostIDValue == CostType) return static_cast<int16_t>(i + 1);
    return 0;
}

// Turns the group position into the position in the manager's list by reading the item's stored
// Index. For example, the group's second item may be item 7 of the manager. The result is right
// only while the manager keeps Index current.
int16_t CCostGroup::GetCostItemIndexFromGroup(int32_t CostType) const {
    const int16_t i = GetGroupCostItemIndex(CostType);
    return i == 0 ? int16_t{0} : items_[static_cast<size_t>(i - 1)]->Index;
}

// Removes the item from this group only. CCostManager::RemoveCost takes it out of the flat list
// and must read its Index before this call.
void CCostGroup::RemoveCostItem(int32_t CostType) {
    const int16_t i = GetGroupCostItemIndex(CostType);
    if (i > 0) items_.erase(items_.begin() + (i - 1));
}

// The reference must match exactly, including case. For kAllCostDBs that match is enough and the
// items are not looked at; for a named source at least one item must carry that database
// description.
bool CCostGroup::DoesCostForObjectExist(const std::string& LocalRefersToName, const std::string& DBSourceName) const {
    if (RefersToName != LocalRefersToName) return false;
    if (DBSourceName == kAllCostDBs) return true;
    return std::any_of(items_.begin(), items_.end(), [&](const auto& item) { return item->CostDBDesc == DBSourceName; });
}

// Spans the earliest start and the latest stop over the items, converted to hours. With a unit of
// 24 hours, items running 2 to 5 and 3 to 10 give 48 and 240.
void CCostGroup::SetCostDurationHrs() {
    // These values mean that nothing was found yet. A start of 0 therefore counts as set, while a
    // stop of 0 leaves the group end unset unless another item stops later.
    double start = 1e20, end = 0.0;
    for (const auto& item : items_) {
        const double h = HoursPer(item->Dependent2Units);
        // The unset mark is tested before the conversion, since multiplying it by the hours would
        // make it unrecognisable and a large negative start would win the minimum.
        if (item->StartTime != kUnsetTime) start = std::min(start, item->StartTime * h);
        if (item->StopTime != kUnsetTime) end = std::max(end, item->StopTime * h);
    }
    GroupStartHrs = start < 1e20 ? static_cast<float>(start) : kUnsetTime;
    GroupEndHrs = end > 0.0 ? static_cast<float>(end) : kUnsetTime;
}

// Writes one line per item: the reference type, the reference parts, then the item's own fields.
// BuildCostItemData begins with a comma, so no separator is added between the two.
void CCostGroup::PrintGroupCostItems(std::ostream& file) const {
    std::vector<std::string> parts = RefersToParts;
    // A group without stored parts is written with its whole reference name as a single part.
    if (parts.empty()) parts.push_back(RefersToName);
    std::string reference;
    // Commas inside a part are replaced, because a raw one would read as a field separator and
    // shift the fields after it.
    for (const std::string& part : parts) reference += "," + CommonStrings::ConvertCommasToDelimiter(part);
    for (const auto& item : items_) file << RefersToType << reference << item->BuildCostItemData() << '\n';
}

// --- CCostManager: groups and items ---

CCostGroup* CCostManager::CostGroup(int16_t i) {
    // The pointer does not own the group. Fetch it again after groups are removed, and look the
    // position up again after a pipe group is inserted, since later groups move.
    return i >= 1 && i <= NumberOfCostGroups() ? groups_[static_cast<size_t>(i - 1)].get() : nullptr;
}
const CCostGroup* CCostManager::CostGroup(int16_t i) const {
    return i >= 1 && i <= NumberOfCostGroups() ? groups_[static_cast<size_t>(i - 1)].get() : nullptr;
}
std::shared_ptr<CCostItem> CCostManager::CostItem(int16_t i) const {
    return i >= 1 && i <= NumberOfCostItems() ? items_[static_cast<size_t>(i - 1)] : nullptr;
}

// The comparison is exact, so two spellings of one reference count as different groups here.
// AddPipeMaterialCost catches some of these through catalog positions.
int16_t CCostManager::FindCostGroupIndex(const std::string& CostRefersToName) const {
    for (size_t g = 0; g < groups_.size(); ++g)
        if (groups_[g]->RefersToName == CostRefersToName) return static_cast<int16_t>(g + 1);
    return 0;
}

// An unknown name gives position 0, for which CostGroup returns null, so the answer is false.
bool CCostManager::DoesCostForObjectExist(const std::string& RefersToName, const std::string& DBSourceName) const {
    const CCostGroup* group = CostGroup(FindCostGroupIndex(RefersToName));
    return group && group->DoesCostForObjectExist(RefersToName, DBSourceName);
}

// Returns the 1-based position. The parts are stored only when the group is created; an existing
// group keeps the ones it has. The other group fields are filled by addItem and its callers.
int16_t CCostManager::findOrAppendGroup(const NewCostItem& fields, const std::vector<std::string>& parts) {
    int16_t g = FindCostGroupIndex(fields.RefersToName);
    if (g > 0) return g;
    auto group = std::make_shared<CCostGroup>();
    group->RefersToName = fields.RefersToName;
    group->RefersToParts = parts;
    groups_.push_back(group);
    return NumberOfCostGroups();
}

// Creates the item and puts it in both lists. groupIndex must be a valid 1-based position, as it
// is used unchecked. The item is last in items_ afterwards, and the callers rely on that to finish
// it.
int16_t CCostManager::addItem(const NewCostItem& f, int16_t groupIndex, const std::vector<std::string>& /*parts*/) {
    CCostGroup& group = *groups_[static_cast<size_t>(groupIndex - 1)];
    auto item = std::make_shared<CCostItem>();
    items_.push_back(item);
    // The item is already in the list, so the count equals its own 1-based position. Taken before
    // the push it would be one too low.
    item->Index = NumberOfCostItems();
    item->GroupIndex = groupIndex;
    item->CostFileName = f.CostFileName;
    item->RefersToType = f.RefersToType;
    item->RefersToName = f.RefersToName;
    item->Name = f.Name;
    item->CostIDValue = f.CostID;
    // Cost type, unit kind and the two use flags are derived from the cost ID, so they must be set
    // again if the ID of an item is ever changed.
    item->CostType = GetCostIdCostType(f.CostID);
    item->CostPer = GetCostIdUnitKind(f.CostID);
    item->UsedByJct = IsCostIdUsedBy(f.CostID, RefersTo::Junction);
    item->UsedByPipe = IsCostIdUsedBy(f.CostID, RefersTo::Pipe);
    item->IndependentUnits = f.IndependentUnits;
    item->DependentUnits = f.DependentUnits;
    item->Dependent2Units = f.Dependent2Units;
    item->CostValue = f.CostValue;
    item->TableUsage = f.TableUsage;
    item->SizeScaleTable = f.SizeTable;
    item->TimeScaleTable = f.TimeTable;
    item->MaterialName = f.Material;
    item->MaterialSize = f.MaterialSize;
    item->MaterialType = f.MaterialType;
    // The group takes these values from each item added, so it shows those of the latest one.
    group.CostFileName = f.CostFileName;
    group.RefersToType = f.RefersToType;
    group.RefersToName = f.RefersToName;
    group.AddCostItem(item);
    return 0;
}

namespace {

// Returns exactly n trimmed entries, so callers may index parts up to n - 1 without a size check.
std::vector<std::string> referenceParts(const std::string& reference, int n) {
    std::vector<std::string> parts;
    for (int i = 1; i <= n; ++i) parts.push_back(TextBasics::trimmed(CommonStrings::GetListPart(i, reference, 0)));
    return parts;
}

}  // namespace

// The first of the two reference parts is the junction type's name, from which the type number of
// both item and group is looked up.
int16_t CCostManager::AddJctCost(const NewCostItem& item) {
    const std::vector<std::string> parts = referenceParts(item.RefersToName, 2);
    const int16_t g = findOrAppendGroup(item, parts);
    addItem(item, g, parts);
    CCostGroup& group = *groups_[static_cast<size_t>(g - 1)];
    // This reference into items_ stays valid only while nothing is added to or erased from the
    // list.
    const auto& added = items_.back();
    const std::string description = GetCostDatabaseDescription(item.CostFileName, "");
    added->CostDBDesc = description;
    added->CostDBIndex = findDatabaseByDescription(description);
    added->JctType = COMPDATA::GetJunctionTypeByName(parts[0]);
    group.JctType = added->JctType;
    group.CostDBDesc = description;
    return 0;
}

// The reference is kept whole as one part and is not split as it is for junctions and pipes.
int16_t CCostManager::AddAddLossCost(const NewCostItem& item) {
    const std::vector<std::string> parts{item.RefersToName};
    const int16_t g = findOrAppendGroup(item, parts);
    addItem(item, g, parts);
    const auto& added = items_.back();
    const std::string description = GetCostDatabaseDescription(item.CostFileName, "");
    added->CostDBDesc = description;
    added->CostDBIndex = findDatabaseByDescription(description);
    added->JctType = 0;
    // Overrides the flags that addItem derived from the cost ID, so the item counts as neither a
    // junction's nor a pipe's cost. It has to come after addItem.
    added->UsedByJct = false;
    added->UsedByPipe = false;
    groups_[static_cast<size_t>(g - 1)]->CostDBDesc = description;
    return 0;
}

// The reference name of an energy cost serves as its database description too, so the database is
// looked up by that name and not by the cost file name.
int16_t CCostManager::AddEnergyCost(const NewCostItem& item) {
    const std::vector<std::string> parts{item.RefersToName};
    const int16_t g = findOrAppendGroup(item, parts);
    // The input is const, so the material fields are neutralised in a copy.
    NewCostItem fields = item;
    fields.Material = fields.MaterialSize = fields.MaterialType = "None";
    addItem(fields, g, parts);
    const auto& added = items_.back();
    added->DataVersion = 1;
    added->FormatType = item.FormatType;
    added->CostDBDesc = item.RefersToName;
    added->CostDBIndex = findDatabaseByDescription(item.RefersToName);
    added->StartTime = item.StartTime;
    added->StopTime = item.StopTime;
    groups_[static_cast<size_t>(g - 1)]->CostDBDesc = item.RefersToName;
    return 0;
}

// The item joins the flat list without a group. GroupIndex 0 keeps it out of every group
// renumbering, and RemoveCost cannot reach it, because that works through a group.
void CCostManager::AddKBaseItem(std::shared_ptr<CCostItem> item) {
    items_.push_back(item);
    item->Index = NumberOfCostItems();
    item->GroupIndex = 0;
}

// Returns 0 when the cost was added, -1 when another group already stands for the same catalog
// entry, and -2 when a part is not in the catalog. Both failures return before anything is
// changed. An existing group of that name skips the catalog check and just receives the item.
int16_t CCostManager::AddPipeMaterialCost(const std::vector<CPipeMaterial>& MaterialsObj, int16_t NumMatsInObj,
                                          const NewCostItem& item) {
    const std::vector<std::string> parts = referenceParts(item.RefersToName, 3);
    int16_t g = FindCostGroupIndex(item.RefersToName);
    if (g == 0) {
        // Catalog positions of a reference's material, size and type; "ALL" parts are 0 and end the look-up.
        const auto catalogIndexes = [&](const std::vector<std::string>& p, bool& unknown) {
            // Parts after an "ALL" or unknown part stay 0. A reference to material 2, size 3 and
            // all types gives {2, 3, 0}.
            std::array<int16_t, 3> index{0, 0, 0};
            unknown = false;
            const CPipeMaterial* material = nullptr;
            const CPipeSize* size = nullptr;
            for (int level = 0; level < 3; ++level) {
                if (beginsWithAll(p[static_cast<size_t>(level)])) break;
                int16_t found = 0;
                if (level == 0) {
                    // Catalog positions start at 1, so element 0 of the vector is not examined.
                    // The second condition guards against a count larger than the vector.
                    for (int16_t m = 1; m <= NumMatsInObj && static_cast<size_t>(m) < MaterialsObj.size(); ++m)
                        if (MaterialsObj[static_cast<size_t>(m)].Name() == p[0]) {
                            found = m;
                            material = &MaterialsObj[static_cast<size_t>(m)];
                            break;
                        }
                } else if (level == 1) {
                    // material is set here: the loop would have ended at level 0 if the material
                    // were "ALL" or unknown. The same holds for size at the next level.
                    found = material->GetSizeIndex(p[1]);
                    if (found > 0) size = &material->PipeSize(found);
                } else {
                    found = size->GetTypeIndex(p[2]);
                }
                if (found <= 0) {
                    unknown = true;
                    return index;
                }
                index[static_cast<size_t>(level)] = found;
            }
            return index;
        };
        bool unknown = false;
        const std::array<int16_t, 3> mine = catalogIndexes(parts, unknown);
        // Only the new reference must be known. Existing groups that are not in the catalog, such
        // as those of other object types, are still compared, with 0 from their unknown part on.
        if (unknown) return -2;
        // Pipe groups stay in catalog order: scanning back from the last group, the new one goes just after the
        // first group that sorts before it, or just before a group where its own part is "ALL"; a group that
        // sorts after it is remembered and passed.
        size_t insertAt = groups_.size();
        // A reference to all materials, or the first group of all, is appended at the end without
        // a comparison.
        if (!groups_.empty() && mine[0] != 0) {
            size_t remembered = 0;
            bool decided = false;
            // Suppose the groups stand at {1,1,1} and {2,1,1}, and the new one is {1,2,1}. The
            // last group sorts after it, so scan position 1 is remembered. The first has the same
            // material but a smaller size, so the new group goes to position 1, between the two.
            for (size_t scan = groups_.size(); scan-- > 0 && !decided;) {
                bool unknownOther = false;
                const std::array<int16_t, 3> other =
                    catalogIndexes(referenceParts(groups_[scan]->RefersToName, 3), unknownOther);
                int verdict = 0;  // 0 equal so far
                for (size_t level = 0; level < 3 && verdict == 0; ++level) {
                    const int16_t ours = mine[level], theirs = other[level];
                    // Two zeros do not count as equal. Both references end there, and the new
                    // group is placed just before the other one.
                    if (theirs == ours && ours > 0) continue;
                    if (theirs < ours) verdict = -1;
                    else if (ours == 0) verdict = 1;
                    else verdict = 2;
                }
                // Reached when all three positions are equal and above 0. The names differ, as an
                // equal name would have been found earlier, but both mean the same catalog entry.
                if (verdict == 0) return -1;
                if (verdict == -1) {
                    insertAt = scan + 1;
                    decided = true;
                } else if (verdict == 1) {
                    insertAt = scan;
                    decided = true;
                } else {
                    remembered = scan;
                }
            }
            // Each group scanned sorts after the new one, so the last remembered position is the
            // front of the list.
            if (!decided) insertAt = remembered;
        }
        auto group = std::make_shared<CCostGroup>();
        group->RefersToName = item.RefersToName;
        group->RefersToParts = parts;
        // insertAt is 0-based and GroupIndex 1-based, so the test below picks the groups from the
        // insertion point on. With insertAt 1, the items of groups 2 and 3 move to 3 and 4. This
        // must happen before addItem, or the new item would be moved as well.
        groups_.insert(groups_.begin() + static_cast<std::ptrdiff_t>(insertAt), group);
        // The groups behind the new one moved up one place: their items follow.
        for (const auto& it : items_)
            if (it->GroupIndex > static_cast<int16_t>(insertAt)) ++it->GroupIndex;
        g = static_cast<int16_t>(insertAt + 1);
    }
    addItem(item, g, parts);
    const auto& added = items_.back();
    const std::string description = GetCostDatabaseDescription(item.CostFileName, "");
    added->CostDBDesc = description;
    added->CostDBIndex = findDatabaseByDescription(description);
    added->JctType = 0;
    groups_[static_cast<size_t>(g - 1)]->CostDBDesc = description;
    return 0;
}

// CostType is a cost ID, as in the group's look-up. The item leaves both lists, and the group
// itself goes only when RemoveGroup is set and no item is left. An unknown group or ID changes
// nothing.
void CCostManager::RemoveCost(int16_t GroupIndex, int32_t CostType, bool RemoveGroup) {
    CCostGroup* group = CostGroup(GroupIndex);
    if (!group) return;
    const int16_t index = group->GetCostItemIndexFromGroup(CostType);
    if (index == 0) return;
    // Removing item 3 of 5 turns the Index of items 4 and 5 into 3 and 4, knowledge-base items
    // included, so that Index stays equal to the list position.
    items_.erase(items_.begin() + (index - 1));
    for (const auto& item : items_)
        if (item->Index > index) --item->Index;
    // Both removals hit the same object even with duplicate IDs, because each uses the group's
    // first match.
    group->RemoveCostItem(CostType);
    if (RemoveGroup && group->NumberOfCostItems() == 0) {
        // The group pointer must not be used after this erase, which may destroy the group.
        groups_.erase(groups_.begin() + (GroupIndex - 1));
        for (const auto& item : items_)
            if (item->GroupIndex > GroupIndex) --item->GroupIndex;
    }
}

void CCostManager::RemoveAllCostItemsFromGroup(int16_t GroupIndex) {
    CCostGroup* group = CostGroup(GroupIndex);
    if (!group) return;
    // Each call removes one item, so i stays equal to the number left. Passing false keeps the
    // emptied group, so the pointer and GroupIndex hold throughout the loop.
    for (int16_t i = group->NumberOfCostItems(); i >= 1; --i)
        RemoveCost(GroupIndex, group->CostItem(i)->CostIDValue, false);
}

void CCostManager::Clear() {
    groups_.clear();
    items_.clear();
    tables_.clear();
    multiplierFiles_.clear();
    multipliers_.clear();
}

// --- scale tables ---

int16_t CCostManager::GetScaleTableIndex(const std::string& TableDBFileName, const std::string& TableName) const {
    for (size_t t = 0; t < tables_.size(); ++t)
        if (tables_[t].name == TableName && (TableDBFileName.empty() || tables_[t].fileName == TableDBFileName))
            return static_cast<int16_t>(t + 1);
    return 0;
}

// A table found under the file and name is replaced in place and keeps its position; otherwise a
// new one is appended. The position is returned either way.
int16_t CCostManager::AddUpdateScaleTable(const std::string& TableDBFileName, const std::string& TableName,
                                          int32_t TableType, int32_t& TableFormat,
                                          std::shared_ptr<CRawDataSet> NewRawDataObj) {
    // A table always gets a data object here, so DeleteScaleTable can copy from the last table
    // without a null test.
    if (!NewRawDataObj) NewRawDataObj = std::make_shared<CRawDataSet>();
    const int16_t t = GetScaleTableIndex(TableDBFileName, TableName);
    if (t > 0) {
        // On replacement, format 0 (None) becomes 1 (Multiplier), and the caller sees the change
        // through the reference. An appended table keeps the format it was given.
        if (TableFormat == 0) TableFormat = 1;
        tables_[static_cast<size_t>(t - 1)] = {TableDBFileName, TableName, TableType, TableFormat, NewRawDataObj};
        return t;
    }
    tables_.push_back({TableDBFileName, TableName, TableType, TableFormat, NewRawDataObj});
    return NumberOfScaleTables();
}

// Items refer to scale tables by name, so their size and time references must be renamed along
// with the table. The file name is not considered: the first table of the old name is renamed.
void CCostManager::RenameScaleTable(const std::string& /*TableDBFileName*/, const std::string& OldScaleTableName,
                                    const std::string& NewScaleTableName) {
    const int16_t t = GetScaleTableIndex("", OldScaleTableName);
    if (t == 0) return;
    tables_[static_cast<size_t>(t - 1)].name = NewScaleTableName;
    for (const auto& item : items_) {
        if (item->SizeScaleTable == OldScaleTableName) item->SizeScaleTable = NewScaleTableName;
        if (item->TimeScaleTable == OldScaleTableName) item->TimeScaleTable = NewScaleTableName;
    }
}

// The last table fills the gap, so the order is not kept: deleting B from A, B, C, D leaves A, D,
// C. Positions and data pointers obtained earlier must be looked up again. Items that name the
// deleted table are not changed; TableIsUsed tells beforehand whether there are any.
void CCostManager::DeleteScaleTable(const std::string& /*TableDBFileName*/, const std::string& ScaleTableName) {
    const int16_t t = GetScaleTableIndex("", ScaleTableName);
    if (t == 0) return;
    ScaleTable& gap = tables_[static_cast<size_t>(t - 1)];
    const ScaleTable& last = tables_.back();
    // When the deleted table is itself the last one there is nothing to move, and removing the end
    // is enough.
    if (&gap != &last) {
        auto copy = std::make_shared<CRawDataSet>();
        copy->CopyMeFrom(*last.data);
        gap = {last.fileName, last.name, last.type, last.format, copy};
    }
    tables_.pop_back();
}

bool CCostManager::TableIsUsed(const std::string& TableName) const {
    return std::any_of(items_.begin(), items_.end(), [&](const auto& item) {
        return item->SizeScaleTable == TableName || item->TimeScaleTable == TableName;
    });
}

// Out of range gives 0, which is no table type. The format function below also gives 0 there,
// which reads as the format None.
int32_t CCostManager::GetScaleTableType(int16_t i) const {
    return i >= 1 && i <= NumberOfScaleTables() ? tables_[static_cast<size_t>(i - 1)].type : 0;
}
int32_t CCostManager::GetScaleTableFormat(int16_t i) const {
    return i >= 1 && i <= NumberOfScaleTables() ? tables_[static_cast<size_t>(i - 1)].format : 0;
}
std::string CCostManager::GetScaleTableName(int16_t i) const {
    return i >= 1 && i <= NumberOfScaleTables() ? tables_[static_cast<size_t>(i - 1)].name : std::string();
}
std::string CCostManager::GetScaleTableFileName(int16_t i) const {
    return i >= 1 && i <= NumberOfScaleTables() ? tables_[static_cast<size_t>(i - 1)].fileName : std::string();
}
// The pointer is not owning: replacing or deleting the table can end the life of its data.
CRawDataSet* CCostManager::ScaleTableData(int16_t i) const {
    return i >= 1 && i <= NumberOfScaleTables() ? tables_[static_cast<size_t>(i - 1)].data.get() : nullptr;
}

std::string CCostManager::TableTypeText(int32_t TableType) {
    switch (TableType) {
    case 1: return "Diameter";
    case 2: return "Time";
    case 3: return "Power";
    case 4: return "Cv Valve";
    default: return {};
    }
}

std::string CCostManager::TableFormatText(int32_t TableFormat) {
    switch (TableFormat) {
    case 0: return "None";
    case 1: return "Multiplier";
    case 2: return "Cost";
    default: return {};
    }
}

// Searches the texts of TableTypeText, so a new type needs both a case there and a higher loop
// limit here. The match is exact, and -1 means unknown.
int32_t CCostManager::TableTypeIndexFromText(const std::string& InString) {
    for (int32_t t = 1; t <= 4; ++t)
        if (TableTypeText(t) == InString) return t;
    return -1;
}

// The search starts at 0 because None is a valid format, which is why failure is -1.
int32_t CCostManager::TableFormatIndexFromText(const std::string& InString) {
    for (int32_t f = 0; f <= 2; ++f)
        if (TableFormatText(f) == InString) return f;
    return -1;
}

// Entries are separated by a bar and begin with the empty choice: tables A and B of the wanted
// type and format give "(None)|A|B".
std::string CCostManager::ListTablesInCombo(int32_t TableType, int32_t TableFormat) const {
    std::string list = "(None)";
    for (const ScaleTable& table : tables_)
        if (table.type == TableType && table.format == TableFormat) list += "|" + table.name;
    return list;
}

// Turns the table of each knowledge-base item that uses one into a named scale table and points
// the item to it. Items without table use are skipped.
void CCostManager::ConvertKBaseToScaleTables(const std::string& CostDBFilename) {
    for (const auto& item : items_) {
        if (!item->IsKBaseCost || item->TableUsage == 0) continue;
        // The name joins the cost type's name and the first reference part. Items that agree in
        // both share one scale table, and the later item's data replaces the earlier's.
        const std::string name =
            GetCostTypeName(item->CostType, 0) + " - " + TextBasics::trimmed(CommonStrings::GetListPart(1, item->RefersToName, 0));
        item->SizeScaleTable = name;
        // Format 2 is Cost: the table holds costs, not multipliers. It is a variable because
        // AddUpdateScaleTable takes the format by reference.
        int32_t format = 2;
        auto data = std::make_shared<CRawDataSet>();
        // The scale table gets its own copy, so later edits to it do not reach the item's
        // knowledge-base table.
        data->CopyMeFrom(item->KBaseCost());
        AddUpdateScaleTable(CostDBFilename, name, item->JctType == code(JctTypeCode::CompressorFan) ? 3 : 1, format, data);
    }
}

// --- global multipliers ---

std::string CCostManager::GetGlobalMultiplierHeader(int16_t Index, bool GetDisplayString) {
    static const char* const kKeys[] = {"",
                                        "PipeMaterialMultiplier",
                                        "PipeInstallationMultiplier",
                                        "PipeMaintenanceMultiplier",
                                        "JctMaterialMultiplier",
                                        "JctInstallationMultiplier",
                                        "JctMaintenanceMultiplier",
                                        "",
                                        "AddLossMaterialMultiplier",
                                        "AddLossInstallationMultiplier",
                                        "AddLossMaintenanceMultiplier"};
    static const char* const kNames[] = {"",
                                         "Pipe Material Multiplier",
                                         "Pipe Installation Multiplier",
                                         "Pipe Maintenance Multiplier",
                                         "Jct Material Multiplier",
                                         "Jct Installation Multiplier",
                                         "Jct Maintenance Multiplier",
                                         "",
                                         "Fitting Loss Material Multiplier",
                                         "Fitting Loss Installation Multiplier",
                                         "Fitting Loss Maintenance Multiplier"};
    if (Index < 1 || Index > kNumGlobalMultipliers) return {};
    return GetDisplayString ? kNames[Index] : kKeys[Index];
}

int16_t CCostManager::GetGlobalMultiplierIndex(const std::string& DBFilename) const {
    for (size_t s = 0; s < multiplierFiles_.size(); ++s)
        if (multiplierFiles_[s] == DBFilename) return static_cast<int16_t>(s + 1);
    return 0;
}

// An unknown type or set gives 0, not the neutral 1, so a caller that multiplies by the result
// must check the set position first.
float CCostManager::GetGlobalMultiplierValue(int16_t MultType, int16_t DBIndex) const {
    if (MultType < 1 || MultType > kNumGlobalMultipliers || DBIndex < 1 || DBIndex > NumberOfGlobalMultiplierSets())
        return 0.0f;
    return multipliers_[static_cast<size_t>(DBIndex - 1)][static_cast<size_t>(MultType)];
}

// The file name and its values are pushed together, because the two vectors are matched by
// position. Every multiplier starts at 1, which leaves costs unchanged. Element 0 is filled but
// unused, so that types can index from 1.
int16_t CCostManager::AddGlobalMultiplierSet(const std::string& DBFilename) {
    multiplierFiles_.push_back(DBFilename);
    std::array<float, kNumGlobalMultipliers + 1> values;
    values.fill(1.0f);
    multipliers_.push_back(values);
    return NumberOfGlobalMultiplierSets();
}

void CCostManager::SetGlobalMultiplierValue(int16_t MultType, int16_t DBIndex, float value) {
    // Type 7 has no name and cannot be set, so it keeps its initial 1. Other invalid positions are
    // ignored without a message.
    if (MultType < 1 || MultType > kNumGlobalMultipliers || MultType == 7 || DBIndex < 1 ||
        DBIndex > NumberOfGlobalMultiplierSets())
        return;
    multipliers_[static_cast<size_t>(DBIndex - 1)][static_cast<size_t>(MultType)] = value;
}

}  // namespace Optimization
