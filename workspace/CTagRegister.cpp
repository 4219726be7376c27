/*
 * Keeps track of which object numbers are in use and in which scenarios, so that a number is given
 * out again only when it is free. Nodes lie in a vector from index 1 and are linked in ascending
 * order of number, while a table by number leads straight to the node's index. Each node lists
 * scenarios as path numbers, negative where the object is marked as deleted. Deleting has two
 * stages: a mark leaves the number reserved, and CleanUpDeletedTags later removes it for good.
 * Removing a node moves another into its slot, so indexes and node pointers must be looked up
 * again afterwards.
 */
#include "workspace/CTagRegister.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <unordered_map>

#include "files/CScenario.h"
#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "foundation/CRawDataManager.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/Preferences.h"
#include "platform/FileRewrite.h"
#include "platform/system/Folders.h"
#include "model/pipes/PipesState.h"
#include "files/FilesState.h"
#include "foundation/FoundationState.h"

namespace {

std::string currentPath(const Model& model) {
    return model.Files().ScenarioManager ? model.Files().ScenarioManager->CurrentPathName() : std::string();
}

// True when `path` lies below `ancestor` in the model's scenario tree.
bool isDescendant(const Model& model, const std::string& path, const std::string& ancestor) {
    // The manager answers with -1 for yes, so the result is compared and not used as a truth
    // value.
    return model.Files().ScenarioManager && model.Files().ScenarioManager->IsScenarioADescendantOf(path, ancestor) == -1;
}

// Scenario paths by number, from 1; shared by both registers, since both name the same scenarios.
struct PathTable {
    // Slot 0 is a placeholder, which keeps 0 free to mean "no path" and lets the sign carry the
    // deletion mark, as 0 has no negative.
    std::vector<std::string> paths{std::string()};
    std::unordered_map<std::string, int32_t> numbers;
    // The number looked up last: a register is filled scenario by scenario, every tag of one with the same path,
    // and a path of a deep tree is long to hash (comparing it to the last, of another length, is not).
    int32_t last = 0;
};

// Both registers must go through this one table: entries are compared as bare numbers, which mean
// something only within the same table.
PathTable& pathTable() {
    static PathTable table;
    return table;
}

// The path's number, added to the table when new.
int32_t pathNumber(const std::string& path) {
    PathTable& table = pathTable();
    // Compares with the last path before hashing. The test for 0 keeps an empty path from matching
    // the placeholder in slot 0.
    if (table.last != 0 && table.paths[static_cast<size_t>(table.last)] == path) return table.last;
    const auto found = table.numbers.find(path);
    if (found != table.numbers.end()) return table.last = found->second;
    table.paths.push_back(path);
    const auto number = static_cast<int32_t>(table.paths.size() - 1);
    table.numbers.emplace(path, number);
    return table.last = number;
}

// The path's number, 0 when no node has ever held it.
int32_t knownPathNumber(const std::string& path) {
    // Looks up without adding, so a mere question about an unknown path leaves the table as it is.
    // Callers rely on 0 being held by no node.
    const PathTable& table = pathTable();
    const auto found = table.numbers.find(path);
    return found == table.numbers.end() ? 0 : found->second;
}

// Takes plain and marked entries alike by dropping the sign. The reference points into the vector,
// so it must not be kept across a pathNumber call, which may add a path and move the strings.
const std::string& pathOf(int32_t entry) { return pathTable().paths[static_cast<size_t>(entry < 0 ? -entry : entry)]; }

}  // namespace

// --- CTagNode ---

bool CTagNode::holds(int32_t entry) const {
    // Matches the sign too: holds(5) does not see a marked entry -5. Callers that care about both
    // have to ask twice.
    return entry != 0 && std::find(scenarios_.begin(), scenarios_.end(), entry) != scenarios_.end();
}

void CTagNode::DuplicateScenarioTags(const std::string& OriginalPathScenario, const std::string& NewPathScenario) {
    // Only a plain entry is carried over; a number marked as deleted in the original scenario is
    // not taken into the new one.
    if (holds(knownPathNumber(OriginalPathScenario))) AddScenario(NewPathScenario);
}

bool CTagNode::IsTagInCurrentScenario(const Model& model) const { return holds(knownPathNumber(currentPath(model))); }

bool CTagNode::IsTagUsedInAParentScenario(const Model& model, const std::string& ScenarioPathName) const {
    // A marked entry names no scenario: "*!" begins no path.
    return std::any_of(scenarios_.begin(), scenarios_.end(),
                       [&](int32_t entry) { return entry > 0 && isDescendant(model, ScenarioPathName, pathOf(entry)); });
}

// With path number 3, the list {3} becomes {-3} and an empty list becomes {-3}, each adding one to
// the count; {3, -3} becomes {-3} with the count unchanged. In each case an entry remains, so
// marking alone never empties a node.
void CTagNode::SetAsDeleted(const std::string& ScenarioPathName) {
    const int32_t path = pathNumber(ScenarioPathName);
    const bool alreadyMarked = holds(-path);
    const auto plain = std::find(scenarios_.begin(), scenarios_.end(), path);
    if (plain != scenarios_.end()) {
        if (alreadyMarked) {
            // The mark stands already: the plain entry goes, so that no entry is listed twice.
            *plain = scenarios_.back();
            // Overwriting with the last entry and shortening the list avoids shifting the rest;
            // the order of a node's scenarios therefore means nothing.
            scenarios_.pop_back();
        } else {
            *plain = -path;
            ++numDeleted_;
        }
        return;
    }
    // A mark without an entry of its own still reserves the number; counted only when it was added, so that
    // NumDeleted always equals the number of marked entries.
    if (!alreadyMarked) {
        scenarios_.push_back(-path);
        ++numDeleted_;
    }
}

void CTagNode::UnmarkTagDeletion(const std::string& ScenarioPathName) {
    const int32_t path = knownPathNumber(ScenarioPathName);
    // A path never registered cannot be marked. Going on with 0 would search for an entry that
    // does not exist.
    if (path == 0) return;
    const auto entry = std::find(scenarios_.begin(), scenarios_.end(), -path);
    if (entry == scenarios_.end()) return;
    // The unmarked entry may exist beside the mark: keep one.
    if (holds(path)) {
        *entry = scenarios_.back();
        scenarios_.pop_back();
    } else {
        *entry = path;
    }
    if (numDeleted_ > 0) --numDeleted_;
}

// Takes out one entry, plain or marked, and corrects the count of marks. The node itself stays
// even when its list is empty: only the register can unlink it, in DeleteTag.
void CTagNode::RemoveScenario(const std::string& ScenarioPathName) {
    const int32_t path = knownPathNumber(ScenarioPathName);
    if (path == 0) return;
    for (size_t i = scenarios_.size(); i-- > 0;) {
        if (scenarios_[i] != path && scenarios_[i] != -path) continue;
        const bool wasMarked = scenarios_[i] < 0;
        scenarios_[i] = scenarios_.back();
        scenarios_.pop_back();
        if (wasMarked && numDeleted_ > 0) --numDeleted_;
        return;
    }
}

void CTagNode::AddScenario(const std::string& ScenarioPathName) {
    const int32_t path = pathNumber(ScenarioPathName);
    // Adds a plain entry even where a marked one stands, so the two can be side by side until
    // SetAsDeleted or UnmarkTagDeletion merges them.
    if (!holds(path)) scenarios_.push_back(path);
}

std::string CTagNode::TagScenario(int16_t i) const {
    // Positions count from 1, and one outside the list gives an empty string. A marked entry comes
    // back with the mark in front of its path, so comparing the result with a path matches plain
    // entries only.
    if (i < 1 || i > NumScenarios()) return {};
    const int32_t entry = scenarios_[static_cast<size_t>(i - 1)];
    return entry < 0 ? kDeletedTagMark + pathOf(entry) : pathOf(entry);
}

// Removes the object from every scenario below the given one, in three places: the scenario's own
// data, this node's list and the raw data. The node may be left without scenarios but is not
// deleted here, so the caller's reference to it stays valid.
void CTagNode::ClearDeletedChildren(const Model& model, int16_t ObjType, const std::string& ScenarioPathName) {
    CScenarioManager* manager = model.Files().ScenarioManager.get();
    if (!manager) return;
    for (int16_t i = 1; i <= manager->NumScenarios(); ++i) {
        CScenario* scenario = manager->Scenario(i);
        if (!scenario || !isDescendant(model, scenario->FullPath, ScenarioPathName)) continue;
        scenario->RemoveScenarioJctPipe(ObjType, TagNumber);
        RemoveScenario(scenario->FullPath);
        if (model.RawData()) model.RawData()->RemoveAllReferencesOfTag(TagNumber, ObjType, i);
    }
}

// Moves the entries for scenarios below the given one from this node to the node at NewIndex,
// marks included, and adjusts both counts of marks. It adds and removes no nodes, so indexes stay
// as they are.
void CTagNode::ChangeChildren(const Model& model, int16_t ObjType, const std::string& ScenarioPathName, int16_t NewTag,
                              int16_t NewIndex, CTagRegister& target) {
    (void)NewTag;
    if (ObjType != 1 && ObjType != 2) return;
    // Running from the back makes the removal below work: the last entry, which fills the gap, has
    // been looked at already. Running forwards would skip it.
    for (size_t i = scenarios_.size(); i-- > 0;) {
        const int32_t entry = scenarios_[i];
        if (!isDescendant(model, pathOf(entry), ScenarioPathName)) continue;
        // An entry the target already holds is not added twice, but it still leaves this node.
        if (CTagNode* node = target.TagNode(NewIndex); node && node != this && !node->holds(entry)) {
            node->scenarios_.push_back(entry);
            if (entry < 0) ++node->numDeleted_;
        }
        if (entry < 0 && numDeleted_ > 0) --numDeleted_;
        scenarios_[i] = scenarios_.back();
        scenarios_.pop_back();
    }
}

void CTagNode::AddChildren(const Model& model, int16_t ObjType, const std::string& ScenarioPathName) {
    const CScenarioManager* manager = model.Files().ScenarioManager.get();
    if ((ObjType != 1 && ObjType != 2) || !manager) return;
    for (int16_t i = 1; i <= manager->NumScenarios(); ++i) {
        const CScenario* scenario = manager->Scenario(i);
        if (scenario && isDescendant(model, scenario->FullPath, ScenarioPathName)) AddScenario(scenario->FullPath);
    }
}

// Changes this node's entry and not the string in the path table, because the table is shared:
// editing it there would rename the path for the other register as well.
void CTagNode::ChangeScenarioName(const std::string& OldName, const std::string& NewName) {
    const int32_t path = knownPathNumber(OldName);
    if (path == 0) return;
    const auto entry = std::find(scenarios_.begin(), scenarios_.end(), path);
    if (entry != scenarios_.end()) *entry = pathNumber(NewName);
}

// --- CTagRegister ---

const CTagNode* CTagRegister::TagNode(int16_t i) const {
    // Index 0 is what look-ups give for "not found", so their result can be passed straight in and
    // yields null.
    if (i < 1 || i > NumTagsUsed()) return nullptr;
    return &nodes_[static_cast<size_t>(i)];
}

CTagNode* CTagRegister::TagNode(int16_t i) {
    if (i < 1 || i > NumTagsUsed()) return nullptr;
    return &nodes_[static_cast<size_t>(i)];
}

void CTagRegister::Clear() {
    // Clears just the table slots in use, found through the nodes' numbers, so it has to come
    // before the nodes are dropped.
    for (size_t i = 1; i < nodes_.size(); ++i) nodeOfTag_[static_cast<size_t>(keyOf(nodes_[i].TagNumber))] = 0;
    std::fill(tagsInBlock_.begin(), tagsInBlock_.end(), int16_t{0});
    nodes_.assign(1, CTagNode{});
    // An empty register has first index 1 and last index 0. The walks stay out of the missing node
    // 1 because they also test against NumTagsUsed.
    firstTagIndex_ = 1;
    lastTagIndex_ = 0;
    DeletionsPending = 0;
}

void CTagRegister::reserveTags(int32_t count) {
    // One more than the count, for the unused slot 0. This only sets room aside and registers
    // nothing.
    if (count > 0) nodes_.reserve(static_cast<size_t>(std::min<int32_t>(count, INT16_MAX)) + 1);
}

// Must be called once for a number that is not in the table yet; a second call would raise the
// block's count again, and the count would no longer reach 0 when the number goes.
void CTagRegister::placeTag(int16_t tag, int16_t index) {
    const int32_t key = keyOf(tag);
    nodeOfTag_[static_cast<size_t>(key)] = index;
    ++tagsInBlock_[static_cast<size_t>(key / kBlock)];
}

void CTagRegister::unplaceTag(int16_t tag) {
    const int32_t key = keyOf(tag);
    nodeOfTag_[static_cast<size_t>(key)] = 0;
    --tagsInBlock_[static_cast<size_t>(key / kBlock)];
}

// Finds the node with the nearest lower number, 0 if there is none. If kBlock were 100, key 250
// would try 249 down to 200, stop at 199 and go on by whole blocks, passing over those whose count
// is 0. The counts must be exact, or a number would be missed.
int16_t CTagRegister::nodeBelow(int32_t key) const {
    int32_t k = key - 1;
    // The rest of the key's own block, then whole blocks down to one that holds a number.
    for (; k >= 0 && (k + 1) % kBlock != 0; --k)
        if (nodeOfTag_[static_cast<size_t>(k)] != 0) return nodeOfTag_[static_cast<size_t>(k)];
    for (int32_t block = k / kBlock; k >= 0 && block >= 0; --block, k = block * kBlock + kBlock - 1) {
        if (tagsInBlock_[static_cast<size_t>(block)] == 0) continue;
        for (int32_t i = block * kBlock + kBlock - 1; i >= block * kBlock; --i)
            if (nodeOfTag_[static_cast<size_t>(i)] != 0) return nodeOfTag_[static_cast<size_t>(i)];
    }
    return 0;
}

// The mirror image of nodeBelow: with blocks of 100, key 250 tries 251 to 299, then continues with
// block 3, which begins at 300.
int16_t CTagRegister::nodeAbove(int32_t key) const {
    const int32_t last = static_cast<int32_t>(nodeOfTag_.size()) - 1;
    int32_t k = key + 1;
    for (; k <= last && k % kBlock != 0; ++k)
        if (nodeOfTag_[static_cast<size_t>(k)] != 0) return nodeOfTag_[static_cast<size_t>(k)];
    for (int32_t block = k / kBlock; k <= last && block < static_cast<int32_t>(tagsInBlock_.size()); ++block) {
        if (tagsInBlock_[static_cast<size_t>(block)] == 0) continue;
        for (int32_t i = block * kBlock; i < block * kBlock + kBlock; ++i)
            if (nodeOfTag_[static_cast<size_t>(i)] != 0) return nodeOfTag_[static_cast<size_t>(i)];
    }
    return 0;
}

void CTagRegister::DuplicateScenarioTags(const std::string& OriginalPathScenario, const std::string& NewPathScenario) {
    for (size_t i = 1; i < nodes_.size(); ++i) nodes_[i].DuplicateScenarioTags(OriginalPathScenario, NewPathScenario);
}

int16_t CTagRegister::GetTagRegIndex(int16_t TagNumber) const {
    if (TagNumber == 0 || NumTagsUsed() == 0) return 0;
    return nodeOfTag_[static_cast<size_t>(keyOf(TagNumber))];
}

bool CTagRegister::IsTagOKToUse(const Model& model, int16_t CheckTag) {
    if (CheckTag < 1 || CheckTag > kMaxObjectNumber) return false;
    if (GetTagRegIndex(CheckTag) == 0) return true;
    // The number may be taken only by objects marked as deleted. Clearing those out can free it,
    // so this question can change the register and move nodes.
    CleanUpDeletedTags(model, true);
    return GetTagRegIndex(CheckTag) == 0;
}

// Takes the number out of one scenario, or marks it there, and removes the node once no scenario
// is left. An unknown number is ignored.
void CTagRegister::DeleteTag(int16_t TagNumber, const std::string& ScenarioPathName, bool MarkOnly) {
    const int16_t index = GetTagRegIndex(TagNumber);
    if (index == 0) return;
    CTagNode& node = nodes_[static_cast<size_t>(index)];
    if (MarkOnly) {
        node.SetAsDeleted(ScenarioPathName);
        DeletionsPending = -1;
    } else {
        node.RemoveScenario(ScenarioPathName);
    }
    // After MarkOnly the marked entry is still in the list, so the function ends here and the
    // number stays reserved.
    if (node.NumScenarios() > 0) return;

    // Unlink the node.
    const int16_t previous = node.PreviousTagIndex;
    const int16_t next = node.NextTagIndex;
    if (previous > 0) {
        nodes_[static_cast<size_t>(previous)].NextTagIndex = next;
    } else {
        firstTagIndex_ = next > 0 ? next : int16_t{1};
    }
    if (next > 0) {
        nodes_[static_cast<size_t>(next)].PreviousTagIndex = previous;
    } else {
        lastTagIndex_ = previous;
    }
    unplaceTag(TagNumber);

    // Compact: the last element moves into the freed slot and the links to it follow.
    const int16_t last = NumTagsUsed();
    // Say 10, 30 and 20 sit at indexes 1, 2 and 3 and 10 is deleted. Node 20 moves from 3 to 1,
    // becomes the first, and 30's link back is set to 1. Unlinking has to come first, so that the
    // moved node's own links no longer name the freed slot.
    if (index != last) {
        nodes_[static_cast<size_t>(index)] = nodes_[static_cast<size_t>(last)];
        CTagNode& moved = nodes_[static_cast<size_t>(index)];
        if (moved.PreviousTagIndex > 0) {
            nodes_[static_cast<size_t>(moved.PreviousTagIndex)].NextTagIndex = index;
        } else {
            firstTagIndex_ = index;
        }
        if (moved.NextTagIndex > 0) {
            nodes_[static_cast<size_t>(moved.NextTagIndex)].PreviousTagIndex = index;
        } else {
            lastTagIndex_ = index;
        }
        // The moved node keeps its number, so only its index changes and the block count must not
        // be touched.
        nodeOfTag_[static_cast<size_t>(keyOf(moved.TagNumber))] = index;
    }
    nodes_.pop_back();
    if (NumTagsUsed() == 0) {
        firstTagIndex_ = 1;
        lastTagIndex_ = 0;
    }
}

// Gives the new node's index, or 0 when none was made: the number was known already and just
// gained the scenario, or the register is full. A known number keeps the ObjJctType it was
// registered with.
int16_t CTagRegister::AddTag(int16_t AddTagNumber, const std::string& ScenarioPathName, int16_t ObjJctType) {
    if (const int16_t existing = GetTagRegIndex(AddTagNumber); existing > 0) {
        nodes_[static_cast<size_t>(existing)].AddScenario(ScenarioPathName);
        return 0;
    }
    // Array indexes are 16-bit: a register holds at most every number an object can carry and a few more.
    if (NumTagsUsed() >= INT16_MAX - 1) return 0;
    // The node goes before the first node with a higher number, which the ordered index finds directly.
    const int16_t nextIndex = nodeAbove(keyOf(AddTagNumber));
    const int16_t previousIndex = nodeBelow(keyOf(AddTagNumber));

    CTagNode node;
    node.TagNumber = AddTagNumber;
    node.ObjJctType = ObjJctType;
    node.AddScenario(ScenarioPathName);
    node.PreviousTagIndex = previousIndex;
    node.NextTagIndex = nextIndex;
    // With 10 and 30 at indexes 1 and 2, number 20 is stored at 3 and linked between them; nothing
    // is shifted, so existing indexes hold. The vector may grow here, though, which ends the life
    // of node pointers and references.
    nodes_.push_back(std::move(node));
    const int16_t newIndex = NumTagsUsed();
    if (previousIndex > 0) {
        nodes_[static_cast<size_t>(previousIndex)].NextTagIndex = newIndex;
    } else {
        firstTagIndex_ = newIndex;
    }
    if (nextIndex > 0) {
        nodes_[static_cast<size_t>(nextIndex)].PreviousTagIndex = newIndex;
    } else {
        lastTagIndex_ = newIndex;
    }
    placeTag(AddTagNumber, newIndex);
    return newIndex;
}

int16_t CTagRegister::FindNextTag(const Model& model, int16_t SuggestedTag) {
    // Comes first so that numbers waiting for removal count as free, and so that the last node is
    // really the highest still in use.
    CleanUpDeletedTags(model, true);
    int32_t candidate = 0;
    if (lastTagIndex_ <= 0) {
        candidate = 1;
    } else if (SuggestedTag > 0 && IsTagOKToUse(model, SuggestedTag)) {
        candidate = SuggestedTag;
    } else {
        const int32_t step = RegisterType == 2 ? model.WorkspacePrefs().AutoIncPipe : model.WorkspacePrefs().AutoIncJct;
        // Worked out in 32 bits, so a step past the 16-bit range shows up in the check below
        // instead of wrapping round.
        candidate = static_cast<int32_t>(nodes_[static_cast<size_t>(lastTagIndex_)].TagNumber) + step;
    }
    if (candidate > kMaxObjectNumber || candidate < 1) {
        // The lowest free number; when the numbers in use leave no gap, the one after the highest.
        int32_t i = 1;
        bool gapFound = false;
        // Walks the numbers in ascending order. With 1, 2 and 4 in use, i rises to 3, then 4 is
        // greater and 3 is the result. Numbers below 1 match neither branch and are passed over.
        for (int16_t index = firstTagIndex_; index > 0 && index <= NumTagsUsed();
             index = nodes_[static_cast<size_t>(index)].NextTagIndex) {
            const int32_t number = nodes_[static_cast<size_t>(index)].TagNumber;
            if (number == i) {
                ++i;
            } else if (number > i) {
                gapFound = true;
                break;
            }
        }
        candidate = (gapFound || i <= kMaxObjectNumber) ? i : 0;
        // 0 tells the caller that no number is free.
        if (candidate > kMaxObjectNumber) candidate = 0;
    }
    return static_cast<int16_t>(candidate);
}

bool CTagRegister::IsTagInCurrentScenario(const Model& model, int16_t CheckTag) const {
    const CTagNode* node = TagNode(GetTagRegIndex(CheckTag));
    return node && node->IsTagInCurrentScenario(model);
}

bool CTagRegister::IsTagUsedInAParentScenario(const Model& model, int16_t CheckTag) const {
    const CTagNode* node = TagNode(GetTagRegIndex(CheckTag));
    return node && node->IsTagUsedInAParentScenario(model, currentPath(model));
}

void CTagRegister::RemoveAllTagsForScenario(const std::string& ScenarioPathName) {
    // Nodes that lose their last scenario stay in place, and DeletionsPending is not set.
    // CleanUpDeletedTags picks them up when called without FastCleanUp, or when marks are pending
    // as well.
    for (size_t i = 1; i < nodes_.size(); ++i) nodes_[i].RemoveScenario(ScenarioPathName);
}

void CTagRegister::UnDeleteTag(int16_t TagNumber, const std::string& ScenarioPathName) {
    if (CTagNode* node = TagNode(GetTagRegIndex(TagNumber))) node->UnmarkTagDeletion(ScenarioPathName);
}

void CTagRegister::CleanUpDeletedTags(const Model& model, bool FastCleanUp) {
    // The quick form costs nothing when nothing has been marked, which lets IsTagOKToUse and
    // FindNextTag call it freely.
    if (FastCleanUp && DeletionsPending == 0) return;
    const std::string path = currentPath(model);
    const int16_t scenarioNumber = model.Files().ScenarioManager ? model.Files().ScenarioManager->CurrentNumber() : int16_t{0};
    int16_t index = firstTagIndex_;
    while (index > 0 && index <= NumTagsUsed()) {
        CTagNode& node = nodes_[static_cast<size_t>(index)];
        if (node.NumDeleted() > 0 || node.NumScenarios() == 0) {
            const int16_t next = node.NextTagIndex;
            // The next node is remembered by its number, because DeleteTag may move it to another
            // index. The node's own number is also read beforehand, since the reference must not
            // be used after that call.
            const int16_t nextNumber = next > 0 ? nodes_[static_cast<size_t>(next)].TagNumber : int16_t{0};
            const int16_t number = node.TagNumber;
            node.ClearDeletedChildren(model, RegisterType, path);
            if (model.RawData()) model.RawData()->RemoveAllReferencesOfTag(number, RegisterType, scenarioNumber);
            // The scenarios below and the raw data have been cleared by now. This takes out the
            // current scenario and drops the node if that was its last one.
            DeleteTag(number, path, false);
            index = nextNumber > 0 ? GetTagRegIndex(nextNumber) : int16_t{0};
        } else {
            index = node.NextTagIndex;
        }
    }
    DeletionsPending = 0;
}

void CTagRegister::ChangeTag(const Model& model, int16_t OldTag, int16_t NewTag, const std::string& ScenarioPathName, int16_t ObjJctType) {
    if (OldTag != 0) {
        const int16_t oldIndex = GetTagRegIndex(OldTag);
        // The new number needs its node before the scenarios below can be moved to it. The result
        // is 0 for a number already known, so the index is looked up separately.
        AddTag(NewTag, ScenarioPathName, ObjJctType);
        const int16_t newIndex = GetTagRegIndex(NewTag);
        if (oldIndex > 0 && oldIndex != newIndex)
            nodes_[static_cast<size_t>(oldIndex)].ChangeChildren(model, RegisterType, ScenarioPathName, NewTag, newIndex, *this);
        // Comes after the children have moved: deleting first could remove the old node with their
        // entries still in it, or shift the indexes just looked up.
        DeleteTag(OldTag, ScenarioPathName, false);
    } else {
        // An old number of 0 means there is nothing to move, so the new number is entered for the
        // scenario and for all those below it.
        AddTag(NewTag, ScenarioPathName, ObjJctType);
        if (CTagNode* node = TagNode(GetTagRegIndex(NewTag))) node->AddChildren(model, RegisterType, ScenarioPathName);
    }
}

void CTagRegister::ChangeScenarioName(const std::string& OldName, const std::string& NewName) {
    for (size_t i = 1; i < nodes_.size(); ++i) nodes_[i].ChangeScenarioName(OldName, NewName);
}

namespace {

// A debug dump into the program's folder: a file of its own, replaced whole, never written through a link at its name.
void writeDumpFile(const std::string& name, const std::function<void(std::ostream&)>& dump) {
    platform::rewriteFile(
        platform::system::programFolder() + "/" + name,
        [&](std::ostream& out) {
            dump(out);
            // The stream's state after the dump reports whether the writing went through.
            return static_cast<bool>(out);
        },
        platform::LinkAtPath::Refuse);
}

}  // namespace

void CTagRegister::dbgPrintTagRegister(const Model& model, std::ostream* file) const {
    if (!file) {
        // Without a stream it opens its own file and calls itself with that, which ends the
        // recursion since the pointer is then set.
        writeDumpFile("TagRegister.txt", [this, &model](std::ostream& own) { dbgPrintTagRegister(model, &own); });
        return;
    }
    std::ostream& out = *file;
    out << "There are " << NumTagsUsed() << " tags registered.\r\n";
    // This part goes by index, the order of storage; the scenario lists further down follow the
    // links and so come out sorted by number.
    for (int16_t i = 1; i <= NumTagsUsed(); ++i) {
        const CTagNode& node = nodes_[static_cast<size_t>(i)];
        out << "Tag #" << node.TagNumber << " (index =" << i << ") is registered in " << node.NumScenarios()
            << " scenarios.\r\n";
        for (int16_t k = 1; k <= node.NumScenarios(); ++k)
            out << (k == 1 ? "   (#" : ", (#") << k << ") " << node.TagScenario(k);
        out << "\r\n";
    }
    out << "========================\r\n";
    const CScenarioManager* manager = model.Files().ScenarioManager.get();
    if (!manager) return;
    for (int16_t s = 1; s <= manager->NumScenarios(); ++s) {
        const std::string& path = manager->Scenario(s)->FullPath;
        out << "*** Scenario: " << path << " ***\r\n";
        int perLine = 0;
        for (int16_t index = firstTagIndex_; index > 0 && index <= NumTagsUsed();
             index = nodes_[static_cast<size_t>(index)].NextTagIndex) {
            const CTagNode& node = nodes_[static_cast<size_t>(index)];
            bool holds = false;
            // Marked entries carry the mark in front of their path and do not match, so a number
            // marked as deleted in a scenario is left out of its list.
            for (int16_t k = 1; k <= node.NumScenarios() && !holds; ++k) holds = node.TagScenario(k) == path;
            if (!holds) continue;
            out << " " << node.TagNumber;
            if (++perLine == 25) {
                out << "\r\n";
                perLine = 0;
            }
        }
        if (perLine > 0) out << "\r\n";
    }
}

void CTagRegister::dbgPrintTagsInCurrentScenario(const Model& model, std::ostream* file) const {
    if (!file) {
        writeDumpFile("TagIndexMap.txt", [this, &model](std::ostream& own) { dbgPrintTagsInCurrentScenario(model, &own); });
        return;
    }
    std::ostream& out = *file;
    out << "===== Tag Index Map for: " << currentPath(model) << " =====\r\n";
    for (int16_t index = firstTagIndex_; index > 0 && index <= NumTagsUsed();
         index = nodes_[static_cast<size_t>(index)].NextTagIndex) {
        const CTagNode& node = nodes_[static_cast<size_t>(index)];
        if (!node.IsTagInCurrentScenario(model)) continue;
        const bool pipes = RegisterType == 2;
        const int16_t objectIndex =
            pipes ? WORKMOD::PipeIndexByNumberIn(model.PipeList(), node.TagNumber) : WORKMOD::JctIndexByNumberIn(model.JunctionList(), node.TagNumber);
        out << (pipes ? "P" : "J") << node.TagNumber << " index = " << objectIndex;
        // The number is registered for the current scenario but the model's list has no such
        // object: the two have drifted apart.
        if (objectIndex == 0) out << " INDEX ERROR";
        out << "\r\n";
    }
}
