/*
 * Maintains named groups of pipes and junctions, which may also contain other groups, and stores
 * them as one text record per group. A group keeps its member numbers in ascending order beside an
 * index list of equal length; new members have index 0 until SetObjectIndices looks them up in a
 * model. Subgroups are linked by name, so the manager carries renames and deletions through its
 * groups. Adding or removing members raises the group's change flag and, through it, the
 * manager's. Copying and loading both go through ParseData, which reads what BuildData writes.
 */
#include "workspace/CGroup.h"

#include <algorithm>
#include <ostream>

#include "files/Model.h"
#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/SectionReader.h"
#include "foundation/TextBasics.h"
#include "workspace/WorkspaceModule.h"
#include "model/junctions/JunctionsState.h"

namespace {

constexpr const char* kGroupEol = "\r\n";
constexpr int32_t kGroupComma = 0;

// A name as one field of the record: trimmed, its commas as character 21.
std::string nameField(const std::string& name) {
    // A comma left in the name would split it into two fields and shift the counts and numbers
    // after it. ParseData turns the replacement character back into commas.
    return CommonStrings::ConvertCommasToDelimiter(TextBasics::trimmed(name), {}, false);
}

// Inserts the number in ascending order; false when it is a member already.
bool insertSorted(std::vector<int16_t>& tags, std::vector<int16_t>& indexes, int16_t tag) {
    // The binary search relies on the list being in ascending order already, so numbers must enter
    // it through this function.
    const auto groupAt = std::lower_bound(tags.begin(), tags.end(), tag);
    if (groupAt != tags.end() && *groupAt == tag) return false;
    // The offset is taken before the insertion, which may invalidate the iterator. It puts the new
    // index beside its number: 5 added to {3, 7} goes to offset 1 in both lists.
    const auto position = groupAt - tags.begin();
    tags.insert(groupAt, tag);
    indexes.insert(indexes.begin() + position, int16_t{0});
    return true;
}

// Removes by number, or by position for a negative argument; false when nothing was removed.
bool removeMember(std::vector<int16_t>& tags, std::vector<int16_t>& indexes, int16_t tag) {
    int32_t position = 0;
    if (tag < 0) {
        // Argument -2 means the second member. Widening first keeps the negation of the lowest
        // int16_t value in range.
        position = -static_cast<int32_t>(tag);
    } else {
        const auto found = std::find(tags.begin(), tags.end(), tag);
        if (found == tags.end()) return false;
        position = static_cast<int32_t>(found - tags.begin()) + 1;
    }
    if (position < 1 || position > static_cast<int32_t>(tags.size())) return false;
    tags.erase(tags.begin() + (position - 1));
    // The index list must lose the same position, or later members would be paired with the wrong
    // index.
    indexes.erase(indexes.begin() + (position - 1));
    return true;
}

// Positions start at 1. For {4, 9}, position 2 gives 9, while 0 or 3 gives 0, the same value as an
// index not looked up yet.
int16_t groupAt(const std::vector<int16_t>& values, int16_t i) {
    if (i < 1 || i > static_cast<int16_t>(values.size())) return 0;
    return values[static_cast<size_t>(i - 1)];
}

}  // namespace

// --- CGroup ---

void CGroup::FindExtremeLocations(const Model& model) {
    // Member indexes are refreshed for this model first; then the group's objects are collected by
    // its name and their common extents stored.
    SetObjectIndices(model);
    std::vector<int16_t> pipes, jcts;
    int16_t numPipes = 0, numJcts = 0;
    WORKMOD::BuildPipeIndexList(model, 8, pipes, numPipes, false, GroupName);
    WORKMOD::BuildJctIndexList(model, 8, jcts, numJcts, false, GroupName);
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    WORKMOD::GetObjectsExtents(model, pipes, numPipes, jcts, numJcts, {}, 0, 0, minX, maxX, minY, maxY, 0, true);
    FarthestOnLeft = minX;
    FarthestOnRight = maxX;
    // The smallest y is the top edge, as y grows downwards here.
    FarthestOnTop = minY;
    FarthestOnBottom = maxY;
}

// A change is passed up to the manager, but clearing is not, because other groups may still be
// changed. A group without a manager just keeps its own flag.
void CGroup::Changed(bool value) {
    changed_ = value;
    if (value && manager_) manager_->Changed(true);
}

int16_t CGroup::CostTypeJctIndex(int16_t CostType) const { return groupAt(costTypeJctIndex_, CostType); }

void CGroup::CostTypeJctIndex(int16_t CostType, int16_t value) {
    // The setter does not extend the list; ResetCostTypeJctIndex must have made room for the type
    // before, otherwise the value is dropped.
    if (CostType < 1 || CostType > NumCostTypeJctIndex()) return;
    costTypeJctIndex_[static_cast<size_t>(CostType - 1)] = value;
    Changed(true);
}

void CGroup::ResetCostTypeJctIndex(int16_t NumCostTypes) {
    // Entries start at -1, which keeps a reset entry distinct from the 0 returned for a type out
    // of range. A negative count gives an empty list.
    costTypeJctIndex_.assign(static_cast<size_t>(std::max<int16_t>(NumCostTypes, 0)), int16_t{-1});
    if (NumCostTypes > 0) Changed(true);
}

// Adding a number that is already a member changes nothing and leaves the change flag alone.
void CGroup::AddPipe(int16_t NewTag) {
    if (insertSorted(pipeTags_, pipeIndexes_, NewTag)) Changed(true);
}

void CGroup::AddJct(int16_t NewTag) {
    if (insertSorted(jctTags_, jctIndexes_, NewTag)) Changed(true);
}

int16_t CGroup::PipeIndex(int16_t i) const { return groupAt(pipeIndexes_, i); }
int16_t CGroup::JctIndex(int16_t i) const { return groupAt(jctIndexes_, i); }
int16_t CGroup::PipeTag(int16_t i) const { return groupAt(pipeTags_, i); }
int16_t CGroup::JctTag(int16_t i) const { return groupAt(jctTags_, i); }

// The order of adding is kept, and the name need not belong to an existing group; searches ignore
// names they cannot resolve.
void CGroup::AddSubGroup(const std::string& NewSubGroupName) {
    if (std::find(subGroups_.begin(), subGroups_.end(), NewSubGroupName) != subGroups_.end()) return;
    subGroups_.push_back(NewSubGroupName);
    Changed(true);
}

// Does not raise the group's change flag; RenameGroup, which calls it for each group, sets the
// manager's.
void CGroup::RenameSubGroups(const std::string& OldName, const std::string& NewName) {
    for (std::string& name : subGroups_)
        if (name == OldName) name = NewName;
}

// Each list is preceded by its length, so the reader knows where the next begins. A group Feed
// with pipes 4 and 9, junction 3 and no subgroups gives "Feed,2,4,9,1,3,0". Object indexes and
// cost type entries are not part of the record.
std::string CGroup::BuildData() const {
    std::string record = nameField(GroupName);
    record += "," + std::to_string(NumPipes());
    for (int16_t tag : pipeTags_) record += "," + std::to_string(tag);
    record += "," + std::to_string(NumJcts());
    for (int16_t tag : jctTags_) record += "," + std::to_string(tag);
    record += "," + std::to_string(NumSubGroups());
    for (const std::string& name : subGroups_) record += "," + nameField(name);
    return record;
}

// Members are added to those already present, so a group should be empty before its record is
// read. Fields are taken in the order BuildData writes them, with the read position carried
// through all calls.
void CGroup::ParseData(const std::string& DataString) {
    int32_t start = 1;
    int16_t status = 0;
    std::string name;
    READMOD::ParseNextStringField(DataString, start, kGroupComma, name, status, true);
    GroupName = CommonStrings::ConvertDelimiterToCommas(name, true);
    // Each list stops groupAt the end of the record, whatever count it announces.
    const auto readCount = [&]() -> int32_t {
        int16_t count = 0;
        READMOD::ParseNextIntegerField(DataString, start, kGroupComma, count, status);
        // A negative count is taken as 0, as is one missing because the record has ended.
        return status == READMOD::kPastEnd ? 0 : std::max<int32_t>(count, 0);
    };
    const auto readNumbers = [&](int32_t count, auto add) {
        for (int32_t i = 0; i < count; ++i) {
            int16_t tag = 0;
            READMOD::ParseNextIntegerField(DataString, start, kGroupComma, tag, status);
            if (status == READMOD::kPastEnd) return;
            // A field with any other status is skipped but still uses up one of the announced
            // places. Numbers go through AddPipe or AddJct, so repeated or unsorted ones in the
            // record end up unique and in order.
            if (status == READMOD::kFieldRead) add(tag);
        }
    };
    readNumbers(readCount(), [&](int16_t tag) { AddPipe(tag); });
    // Nothing can follow once the end is passed, and the group keeps what was read up to there.
    if (status == READMOD::kPastEnd) return;
    readNumbers(readCount(), [&](int16_t tag) { AddJct(tag); });
    if (status == READMOD::kPastEnd) return;
    const int32_t subGroups = readCount();
    for (int32_t i = 0; i < subGroups; ++i) {
        std::string subGroup;
        READMOD::ParseNextStringField(DataString, start, kGroupComma, subGroup, status, true);
        if (status == READMOD::kPastEnd) return;
        if (status == READMOD::kFieldRead) AddSubGroup(CommonStrings::ConvertDelimiterToCommas(subGroup, true));
    }
}

std::string CGroup::SubGroupName(int16_t i) const {
    if (i < 1 || i > NumSubGroups()) return {};
    return subGroups_[static_cast<size_t>(i - 1)];
}

void CGroup::RemovePipe(int16_t RemoveTag) {
    if (removeMember(pipeTags_, pipeIndexes_, RemoveTag)) Changed(true);
}

void CGroup::RemoveJct(int16_t RemoveTag) {
    if (removeMember(jctTags_, jctIndexes_, RemoveTag)) Changed(true);
}

void CGroup::RemoveSubGroup(const std::string& RemoveName) {
    const auto found = std::find(subGroups_.begin(), subGroups_.end(), RemoveName);
    if (found == subGroups_.end()) return;
    subGroups_.erase(found);
    Changed(true);
}

// Has to run again after members were added or the model's lists changed, since the stored indexes
// do not follow by themselves.
void CGroup::SetObjectIndices(const Model& model) {
    for (size_t i = 0; i < pipeTags_.size(); ++i) pipeIndexes_[i] = WORKMOD::PipeIndexByNumberIn(model.PipeList(), pipeTags_[i]);
    for (size_t i = 0; i < jctTags_.size(); ++i) jctIndexes_[i] = WORKMOD::JctIndexByNumberIn(model.JunctionList(), jctTags_[i]);
}

// --- CGroupManager ---

void CGroupManager::SetObjectIndices(const Model& model) {
    for (auto& group : groups_) group->SetObjectIndices(model);
}

void CGroupManager::ChangeObjTag(int16_t ObjType, int16_t OldTag, int16_t NewTag) {
    for (auto& group : groups_) {
        if (ObjType == 2) {
            // Groups without the old number are skipped, or the new one would be added to them as
            // well.
            if (std::find(group->pipeTags_.begin(), group->pipeTags_.end(), OldTag) == group->pipeTags_.end()) continue;
            group->RemovePipe(OldTag);
            // Removing and adding, instead of overwriting in place, keeps the list sorted: 4
            // changed to 12 in {4, 9} gives {9, 12}. The new entry has index 0 until the next
            // look-up.
            group->AddPipe(NewTag);
        } else if (ObjType == 1) {
            if (std::find(group->jctTags_.begin(), group->jctTags_.end(), OldTag) == group->jctTags_.end()) continue;
            group->RemoveJct(OldTag);
            group->AddJct(NewTag);
        }
    }
}

// Names are compared and stored trimmed, so adding " Feed " fails when Feed exists.
bool CGroupManager::AddGroup(const std::string& NewName) {
    const std::string name = TextBasics::trimmed(NewName);
    if (NewName.empty() || GetGroupNameIndex(name) != 0) return false;
    auto group = std::make_unique<CGroup>(this);
    group->GroupName = name;
    groups_.push_back(std::move(group));
    changed_ = true;
    return true;
}

// Copies by writing each group's record and reading it into a new group owned by this manager, so
// no pointer to the other manager is taken over. Object indexes are not carried across and need
// SetObjectIndices.
void CGroupManager::CopyMeFrom(const CGroupManager& OtherGroupMgr) {
    ClearAllGroups();
    for (const auto& other : OtherGroupMgr.groups_) {
        if (!AddGroup(other->GroupName)) continue;
        groups_.back()->ParseData(other->BuildData());
    }
}

void CGroupManager::DeleteGroup(const std::string& GroupName) {
    const int16_t index = GetGroupNameIndex(GroupName);
    if (index == 0) return;
    // Copied because the group holding the name is erased below, and the stored form is the
    // trimmed one that subgroup lists are searched for.
    const std::string name = groups_[static_cast<size_t>(index - 1)]->GroupName;
    for (auto& group : groups_) group->RemoveSubGroup(name);
    groups_.erase(groups_.begin() + (index - 1));
    changed_ = true;
}

// The flags run parallel to the returned names and mark those that are subgroups of the working
// group, which is itself left out. When WorkingGroup names no group, all groups are listed and no
// flag is set.
std::vector<std::string> CGroupManager::FillGroupNameList(int16_t WorkingGroup, std::vector<bool>* selected) const {
    std::vector<std::string> names;
    if (selected) selected->clear();
    const CGroup* working = WorkingGroup > 0 ? Group(WorkingGroup) : nullptr;
    for (const auto& group : groups_) {
        if (working && group->GroupName == working->GroupName) continue;
        names.push_back(group->GroupName);
        if (selected) {
            const auto& subs = working ? working->subGroups_ : std::vector<std::string>{};
            selected->push_back(std::find(subs.begin(), subs.end(), group->GroupName) != subs.end());
        }
    }
    return names;
}

std::string CGroupManager::GetGroupComboString(const Model& model, int16_t OnlyShowObjType, int16_t RequiredObjNum,
                                               int16_t OnlyShowJctType, bool AddNone) const {
    std::vector<std::string> names;
    if (AddNone) names.emplace_back("None");
    for (const auto& group : groups_) {
        // Groups with subgroups are not offered. Type 1 then rules out groups holding pipes and
        // type 2 those holding junctions, so an empty group passes both tests.
        if (group->NumSubGroups() > 0) continue;
        if (OnlyShowObjType == 1 && group->NumPipes() > 0) continue;
        if (OnlyShowObjType == 2 && group->NumJcts() > 0) continue;
        if (OnlyShowJctType > 0) {
            bool allOfType = true;
            for (int16_t tag : group->jctTags_) {
                const CJctCommon* jct = model.JunctionAt(WORKMOD::JctIndexByNumberIn(model.JunctionList(), tag));
                // A member that the model does not contain does not rule the group out.
                if (jct && jct->JctType != OnlyShowJctType) allOfType = false;
            }
            if (!allOfType) continue;
        }
        if (RequiredObjNum > 0) {
            // The required number is looked for among the junctions for type 1 and among the pipes
            // otherwise.
            const auto& tags = OnlyShowObjType == 1 ? group->jctTags_ : group->pipeTags_;
            if (std::find(tags.begin(), tags.end(), RequiredObjNum) == tags.end()) continue;
        }
        names.push_back(group->GroupName);
    }
    std::string text;
    // Joins the names with a bar between them, as in "None|Feed|Return".
    for (size_t i = 0; i < names.size(); ++i) text += (i == 0 ? "" : "|") + names[i];
    return text;
}

// Gives the position from 1 of the first group with this name, or 0. The comparison is
// case-sensitive.
int16_t CGroupManager::GetGroupNameIndex(const std::string& CheckName) const {
    const std::string name = TextBasics::trimmed(CheckName);
    for (size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i]->GroupName == name) return static_cast<int16_t>(i + 1);
    return 0;
}

// Returns the member's position when the group holds the object itself, -1 when it is found in a
// subgroup at some depth, and 0 when it is not found.
int16_t CGroupManager::GetObjIndexInGroup(int16_t LocalGroupNumber, int16_t ObjType, int16_t ObjTag,
                                          bool SearchSubGroups, bool ResetRecursiveStack) {
    if (LocalGroupNumber == 0) return 0;
    const CGroup* group = Group(LocalGroupNumber);
    if (!group) return 0;
    // A new search starts with an empty path; the nested calls below pass false so that the groups
    // above them stay on it.
    if (ResetRecursiveStack) searchStack_.clear();
    if (SearchSubGroups) {
        // A group met again on the search path is not searched again: subgroup cycles end.
        if (std::find(searchStack_.begin(), searchStack_.end(), LocalGroupNumber) != searchStack_.end()) return 0;
        searchStack_.push_back(LocalGroupNumber);
    }
    const auto& tags = ObjType == 2 ? group->pipeTags_ : group->jctTags_;
    int16_t result = 0;
    if (const auto found = std::find(tags.begin(), tags.end(), ObjTag); found != tags.end())
        result = static_cast<int16_t>(found - tags.begin() + 1);
    if (result == 0 && SearchSubGroups) {
        // Copied: a nested search may not change the group's list, but the list's owner may move.
        const std::vector<std::string> subGroups = group->subGroups_;
        for (const std::string& name : subGroups) {
            // A subgroup name that matches no group gives 0 and is passed over.
            const int16_t sub = GetGroupNameIndex(name);
            if (sub != 0 && GetObjIndexInGroup(sub, ObjType, ObjTag, true, false) != 0) {
                result = -1;
                break;
            }
        }
    }
    // Takes the group off the path again, so it can still be searched when another branch reaches
    // it. If A holds B and C, and both hold D, D is visited under each.
    if (SearchSubGroups && !searchStack_.empty() && searchStack_.back() == LocalGroupNumber) searchStack_.pop_back();
    return result;
}

// The group remains owned by the manager. The pointer survives the adding of further groups, but
// not the deletion of this one.
CGroup* CGroupManager::Group(int16_t i) {
    if (i < 1 || i > NumGroups()) return nullptr;
    return groups_[static_cast<size_t>(i - 1)].get();
}

const CGroup* CGroupManager::Group(int16_t i) const {
    if (i < 1 || i > NumGroups()) return nullptr;
    return groups_[static_cast<size_t>(i - 1)].get();
}

int16_t CGroupManager::RenameGroup(const std::string& OldName, const std::string& NewName) {
    // Names are stored trimmed, so names differing only in blanks cannot coexist.
    const std::string name = TextBasics::trimmed(NewName);
    // A taken name is reported as 1 before the old name is even looked up, so renaming a group to
    // its present name also gives 1. An unknown old name gives 2.
    if (GetGroupNameIndex(name) != 0) return 1;
    const int16_t index = GetGroupNameIndex(OldName);
    if (index == 0) return 2;
    const std::string oldName = groups_[static_cast<size_t>(index - 1)]->GroupName;
    groups_[static_cast<size_t>(index - 1)]->GroupName = name;
    // Other groups refer to this one by name, so their lists must follow or the link would be
    // lost.
    for (auto& group : groups_) group->RenameSubGroups(oldName, name);
    changed_ = true;
    return 0;
}

void CGroupManager::SaveAllGroups(std::ostream& file) const {
    // Without groups no section is written, not even its header.
    if (groups_.empty()) return;
    file << " " << kGroupEol << "[GROUPS]" << kGroupEol;
    file << "NumberOfGroups =" << NumGroups() << kGroupEol;
    for (int16_t i = 1; i <= NumGroups(); ++i) file << "Group " << i << " =" << Group(i)->BuildData() << kGroupEol;
}

void CGroupManager::ReadAllGroups(std::string& ErrLocation) {
    ErrLocation.clear();
    ClearAllGroups();
    std::string value, error;
    int32_t index = 0;
    READMOD::FindSectionValue("NumberOfGroups", index, value, error);
    // The count only bounds the look-ups; each record must still be found by its key.
    const int32_t count = std::clamp<int32_t>(CommonNumbers::ParseInteger(value), 0, INT16_MAX);
    for (int32_t i = 1; i <= count; ++i) {
        std::string record, lookupError;
        int32_t groupAt = 0;
        const std::string key = "Group " + std::to_string(i);
        if (READMOD::FindSectionValue(key, groupAt, record, lookupError) == 0) {
            // The last record not found is the one reported; the others are still read.
            ErrLocation = lookupError.empty() ? "Can't find variable name " + key : lookupError;
            continue;
        }
        // A record is read whatever its name: two groups of one name in a file both stay, and a record
        // without a name gets the first free "Group n".
        auto group = std::make_unique<CGroup>(this);
        group->ParseData(record);
        if (group->GroupName.empty()) {
            for (int32_t n = 1;; ++n) {
                const std::string candidate = "Group " + std::to_string(n);
                // The new group is not in the list yet, so the search sees just the groups read
                // before it. If "Group 1" is among them, the nameless one becomes "Group 2".
                if (GetGroupNameIndex(candidate) == 0) {
                    group->GroupName = candidate;
                    break;
                }
            }
        }
        groups_.push_back(std::move(group));
    }
    // Loading counts as a change, even when no group was read.
    changed_ = true;
}

void CGroupManager::ClearAllGroups() {
    groups_.clear();
    searchStack_.clear();
    changed_ = true;
}

// Both levels are reset, since each group keeps a flag of its own beside the manager's.
void CGroupManager::ClearChangeFlag() {
    changed_ = false;
    for (auto& group : groups_) group->changed_ = false;
}
