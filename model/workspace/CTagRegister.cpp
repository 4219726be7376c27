#include "model/workspace/CTagRegister.h"

#include <algorithm>
#include <fstream>
#include <ostream>

#include "files/CScenario.h"
#include "files/CScenarioManager.h"
#include "foundation/CRawDataManager.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/Preferences.h"
#include "platform/system/Folders.h"

namespace {

std::string currentPath() { return ScenarioManager ? ScenarioManager->CurrentPathName() : std::string(); }

// True when `path` lies below `ancestor` in the scenario tree.
bool isDescendant(const std::string& path, const std::string& ancestor) {
    return ScenarioManager && ScenarioManager->IsScenarioADescendantOf(path, ancestor) == -1;
}

std::string marked(const std::string& path) { return kDeletedTagMark + path; }

bool isMarked(const std::string& entry) { return entry.rfind(kDeletedTagMark, 0) == 0; }

std::string unmarked(const std::string& entry) { return isMarked(entry) ? entry.substr(2) : entry; }

}  // namespace

// --- CTagNode ---

void CTagNode::DuplicateScenarioTags(const std::string& OriginalPathScenario, const std::string& NewPathScenario) {
    if (std::find(scenarios_.begin(), scenarios_.end(), OriginalPathScenario) != scenarios_.end())
        AddScenario(NewPathScenario);
}

bool CTagNode::IsTagInCurrentScenario() const {
    const std::string path = currentPath();
    return std::find(scenarios_.begin(), scenarios_.end(), path) != scenarios_.end();
}

bool CTagNode::IsTagUsedInAParentScenario(const std::string& ScenarioPathName) const {
    return std::any_of(scenarios_.begin(), scenarios_.end(),
                       [&](const std::string& entry) { return isDescendant(ScenarioPathName, entry); });
}

void CTagNode::SetAsDeleted(const std::string& ScenarioPathName) {
    const bool alreadyMarked =
        std::find(scenarios_.begin(), scenarios_.end(), marked(ScenarioPathName)) != scenarios_.end();
    const auto plain = std::find(scenarios_.begin(), scenarios_.end(), ScenarioPathName);
    if (plain != scenarios_.end()) {
        if (alreadyMarked) {
            // The mark stands already: the plain entry goes, so that no entry is listed twice.
            *plain = scenarios_.back();
            scenarios_.pop_back();
        } else {
            *plain = marked(ScenarioPathName);
            ++numDeleted_;
        }
        return;
    }
    // A mark without an entry of its own still reserves the number; counted only when it was added, so that
    // NumDeleted always equals the number of marked entries.
    const std::string mark = marked(ScenarioPathName);
    if (std::find(scenarios_.begin(), scenarios_.end(), mark) == scenarios_.end()) {
        scenarios_.push_back(mark);
        ++numDeleted_;
    }
}

void CTagNode::UnmarkTagDeletion(const std::string& ScenarioPathName) {
    const auto entry = std::find(scenarios_.begin(), scenarios_.end(), marked(ScenarioPathName));
    if (entry == scenarios_.end()) return;
    // The unmarked entry may exist beside the mark: keep one.
    if (std::find(scenarios_.begin(), scenarios_.end(), ScenarioPathName) != scenarios_.end()) {
        *entry = scenarios_.back();
        scenarios_.pop_back();
    } else {
        *entry = ScenarioPathName;
    }
    if (numDeleted_ > 0) --numDeleted_;
}

void CTagNode::RemoveScenario(const std::string& ScenarioPathName) {
    for (size_t i = scenarios_.size(); i-- > 0;) {
        if (unmarked(scenarios_[i]) != ScenarioPathName) continue;
        const bool wasMarked = isMarked(scenarios_[i]);
        scenarios_[i] = scenarios_.back();
        scenarios_.pop_back();
        if (wasMarked && numDeleted_ > 0) --numDeleted_;
        return;
    }
}

void CTagNode::AddScenario(const std::string& ScenarioPathName) {
    if (std::find(scenarios_.begin(), scenarios_.end(), ScenarioPathName) != scenarios_.end()) return;
    scenarios_.push_back(ScenarioPathName);
}

std::string CTagNode::TagScenario(int16_t i) const {
    if (i < 1 || i > NumScenarios()) return {};
    return scenarios_[static_cast<size_t>(i - 1)];
}

void CTagNode::ClearDeletedChildren(int16_t ObjType, const std::string& ScenarioPathName) {
    if (!ScenarioManager) return;
    for (int16_t i = 1; i <= ScenarioManager->NumScenarios(); ++i) {
        CScenario* scenario = ScenarioManager->Scenario(i);
        if (!scenario || !isDescendant(scenario->FullPath, ScenarioPathName)) continue;
        scenario->RemoveScenarioJctPipe(ObjType, TagNumber);
        RemoveScenario(scenario->FullPath);
        if (RawDataManager) RawDataManager->RemoveAllReferencesOfTag(TagNumber, ObjType, i);
    }
}

void CTagNode::ChangeChildren(int16_t ObjType, const std::string& ScenarioPathName, int16_t NewTag, int16_t NewIndex,
                              CTagRegister& target) {
    (void)NewTag;
    if (ObjType != 1 && ObjType != 2) return;
    for (size_t i = scenarios_.size(); i-- > 0;) {
        if (!isDescendant(unmarked(scenarios_[i]), ScenarioPathName)) continue;
        const std::string entry = scenarios_[i];
        if (CTagNode* node = target.TagNode(NewIndex); node && node != this) {
            const bool listed = std::find(node->scenarios_.begin(), node->scenarios_.end(), entry) != node->scenarios_.end();
            node->AddScenario(entry);
            if (isMarked(entry) && !listed) ++node->numDeleted_;
        }
        // The node may be this one's own register's: it was looked up before this node could move.
        if (isMarked(entry) && numDeleted_ > 0) --numDeleted_;
        scenarios_[i] = scenarios_.back();
        scenarios_.pop_back();
    }
}

void CTagNode::AddChildren(int16_t ObjType, const std::string& ScenarioPathName) {
    if ((ObjType != 1 && ObjType != 2) || !ScenarioManager) return;
    for (int16_t i = 1; i <= ScenarioManager->NumScenarios(); ++i) {
        const CScenario* scenario = ScenarioManager->Scenario(i);
        if (scenario && isDescendant(scenario->FullPath, ScenarioPathName)) AddScenario(scenario->FullPath);
    }
}

void CTagNode::ChangeScenarioName(const std::string& OldName, const std::string& NewName) {
    const auto entry = std::find(scenarios_.begin(), scenarios_.end(), OldName);
    if (entry != scenarios_.end()) *entry = NewName;
}

// --- CTagRegister ---

const CTagNode* CTagRegister::TagNode(int16_t i) const {
    if (i < 1 || i > NumTagsUsed()) return nullptr;
    return &nodes_[static_cast<size_t>(i)];
}

CTagNode* CTagRegister::TagNode(int16_t i) {
    if (i < 1 || i > NumTagsUsed()) return nullptr;
    return &nodes_[static_cast<size_t>(i)];
}

void CTagRegister::Clear() {
    nodes_.assign(1, CTagNode{});
    indexByTag_.clear();
    firstTagIndex_ = 1;
    lastTagIndex_ = 0;
    DeletionsPending = 0;
}

void CTagRegister::DuplicateScenarioTags(const std::string& OriginalPathScenario, const std::string& NewPathScenario) {
    for (size_t i = 1; i < nodes_.size(); ++i) nodes_[i].DuplicateScenarioTags(OriginalPathScenario, NewPathScenario);
}

int16_t CTagRegister::GetTagRegIndex(int16_t TagNumber) const {
    if (TagNumber == 0 || NumTagsUsed() == 0) return 0;
    const auto found = indexByTag_.find(TagNumber);
    return found == indexByTag_.end() ? int16_t{0} : found->second;
}

bool CTagRegister::IsTagOKToUse(int16_t CheckTag) {
    if (CheckTag < 1 || CheckTag > kMaxObjectNumber) return false;
    if (GetTagRegIndex(CheckTag) == 0) return true;
    CleanUpDeletedTags(true);
    return GetTagRegIndex(CheckTag) == 0;
}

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
    indexByTag_.erase(TagNumber);

    // Compact: the last element moves into the freed slot and the links to it follow.
    const int16_t last = NumTagsUsed();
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
        indexByTag_[moved.TagNumber] = index;
    }
    nodes_.pop_back();
    if (NumTagsUsed() == 0) {
        firstTagIndex_ = 1;
        lastTagIndex_ = 0;
    }
}

int16_t CTagRegister::AddTag(int16_t AddTagNumber, const std::string& ScenarioPathName, int16_t ObjJctType) {
    if (const int16_t existing = GetTagRegIndex(AddTagNumber); existing > 0) {
        nodes_[static_cast<size_t>(existing)].AddScenario(ScenarioPathName);
        return 0;
    }
    // Array indexes are 16-bit: a register holds at most every number an object can carry and a few more.
    if (NumTagsUsed() >= INT16_MAX - 1) return 0;
    // The node goes before the first node with a higher number, which the ordered index finds directly.
    const auto after = indexByTag_.upper_bound(AddTagNumber);
    const int16_t nextIndex = after == indexByTag_.end() ? int16_t{0} : after->second;
    int16_t previousIndex = 0;
    if (after != indexByTag_.begin()) previousIndex = std::prev(after)->second;

    CTagNode node;
    node.TagNumber = AddTagNumber;
    node.ObjJctType = ObjJctType;
    node.AddScenario(ScenarioPathName);
    node.PreviousTagIndex = previousIndex;
    node.NextTagIndex = nextIndex;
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
    indexByTag_[AddTagNumber] = newIndex;
    return newIndex;
}

int16_t CTagRegister::FindNextTag(int16_t SuggestedTag) {
    CleanUpDeletedTags(true);
    int32_t candidate = 0;
    if (lastTagIndex_ <= 0) {
        candidate = 1;
    } else if (SuggestedTag > 0 && IsTagOKToUse(SuggestedTag)) {
        candidate = SuggestedTag;
    } else {
        const int32_t step = RegisterType == 2 ? WorkspacePrefs.AutoIncPipe : WorkspacePrefs.AutoIncJct;
        candidate = static_cast<int32_t>(nodes_[static_cast<size_t>(lastTagIndex_)].TagNumber) + step;
    }
    if (candidate > kMaxObjectNumber || candidate < 1) {
        // The lowest free number; when the numbers in use leave no gap, the one after the highest.
        int32_t i = 1;
        bool gapFound = false;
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
        if (candidate > kMaxObjectNumber) candidate = 0;
    }
    return static_cast<int16_t>(candidate);
}

bool CTagRegister::IsTagInCurrentScenario(int16_t CheckTag) const {
    const CTagNode* node = TagNode(GetTagRegIndex(CheckTag));
    return node && node->IsTagInCurrentScenario();
}

bool CTagRegister::IsTagUsedInAParentScenario(int16_t CheckTag) const {
    const CTagNode* node = TagNode(GetTagRegIndex(CheckTag));
    return node && node->IsTagUsedInAParentScenario(currentPath());
}

void CTagRegister::RemoveAllTagsForScenario(const std::string& ScenarioPathName) {
    for (size_t i = 1; i < nodes_.size(); ++i) nodes_[i].RemoveScenario(ScenarioPathName);
}

void CTagRegister::UnDeleteTag(int16_t TagNumber, const std::string& ScenarioPathName) {
    if (CTagNode* node = TagNode(GetTagRegIndex(TagNumber))) node->UnmarkTagDeletion(ScenarioPathName);
}

void CTagRegister::CleanUpDeletedTags(bool FastCleanUp) {
    if (FastCleanUp && DeletionsPending == 0) return;
    const std::string path = currentPath();
    const int16_t scenarioNumber = ScenarioManager ? ScenarioManager->CurrentNumber() : int16_t{0};
    int16_t index = firstTagIndex_;
    while (index > 0 && index <= NumTagsUsed()) {
        CTagNode& node = nodes_[static_cast<size_t>(index)];
        if (node.NumDeleted() > 0 || node.NumScenarios() == 0) {
            const int16_t next = node.NextTagIndex;
            const int16_t nextNumber = next > 0 ? nodes_[static_cast<size_t>(next)].TagNumber : int16_t{0};
            const int16_t number = node.TagNumber;
            node.ClearDeletedChildren(RegisterType, path);
            if (RawDataManager) RawDataManager->RemoveAllReferencesOfTag(number, RegisterType, scenarioNumber);
            DeleteTag(number, path, false);
            index = nextNumber > 0 ? GetTagRegIndex(nextNumber) : int16_t{0};
        } else {
            index = node.NextTagIndex;
        }
    }
    DeletionsPending = 0;
}

void CTagRegister::ChangeTag(int16_t OldTag, int16_t NewTag, const std::string& ScenarioPathName, int16_t ObjJctType) {
    if (OldTag != 0) {
        const int16_t oldIndex = GetTagRegIndex(OldTag);
        AddTag(NewTag, ScenarioPathName, ObjJctType);
        const int16_t newIndex = GetTagRegIndex(NewTag);
        if (oldIndex > 0 && oldIndex != newIndex)
            nodes_[static_cast<size_t>(oldIndex)].ChangeChildren(RegisterType, ScenarioPathName, NewTag, newIndex, *this);
        DeleteTag(OldTag, ScenarioPathName, false);
    } else {
        AddTag(NewTag, ScenarioPathName, ObjJctType);
        if (CTagNode* node = TagNode(GetTagRegIndex(NewTag))) node->AddChildren(RegisterType, ScenarioPathName);
    }
}

void CTagRegister::ChangeScenarioName(const std::string& OldName, const std::string& NewName) {
    for (size_t i = 1; i < nodes_.size(); ++i) nodes_[i].ChangeScenarioName(OldName, NewName);
}

void CTagRegister::dbgPrintTagRegister(std::ostream* file) const {
    std::ofstream own;
    if (!file) {
        own.open(platform::system::programFolder() + "/TagRegister.txt", std::ios::binary);
        if (!own) return;
        file = &own;
    }
    std::ostream& out = *file;
    out << "There are " << NumTagsUsed() << " tags registered.\r\n";
    for (int16_t i = 1; i <= NumTagsUsed(); ++i) {
        const CTagNode& node = nodes_[static_cast<size_t>(i)];
        out << "Tag #" << node.TagNumber << " (index =" << i << ") is registered in " << node.NumScenarios()
            << " scenarios.\r\n";
        for (int16_t k = 1; k <= node.NumScenarios(); ++k)
            out << (k == 1 ? "   (#" : ", (#") << k << ") " << node.TagScenario(k);
        out << "\r\n";
    }
    out << "========================\r\n";
    if (!ScenarioManager) return;
    for (int16_t s = 1; s <= ScenarioManager->NumScenarios(); ++s) {
        const std::string& path = ScenarioManager->Scenario(s)->FullPath;
        out << "*** Scenario: " << path << " ***\r\n";
        int perLine = 0;
        for (int16_t index = firstTagIndex_; index > 0 && index <= NumTagsUsed();
             index = nodes_[static_cast<size_t>(index)].NextTagIndex) {
            const CTagNode& node = nodes_[static_cast<size_t>(index)];
            bool holds = false;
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

void CTagRegister::dbgPrintTagsInCurrentScenario(std::ostream* file) const {
    std::ofstream own;
    if (!file) {
        own.open(platform::system::programFolder() + "/TagIndexMap.txt", std::ios::binary);
        if (!own) return;
        file = &own;
    }
    std::ostream& out = *file;
    out << "===== Tag Index Map for: " << currentPath() << " =====\r\n";
    for (int16_t index = firstTagIndex_; index > 0 && index <= NumTagsUsed();
         index = nodes_[static_cast<size_t>(index)].NextTagIndex) {
        const CTagNode& node = nodes_[static_cast<size_t>(index)];
        if (!node.IsTagInCurrentScenario()) continue;
        const bool pipes = RegisterType == 2;
        const int16_t objectIndex =
            pipes ? WORKMOD::GetPipeIndexByNumber(node.TagNumber) : WORKMOD::GetJctIndexByNumber(node.TagNumber);
        out << (pipes ? "P" : "J") << node.TagNumber << " index = " << objectIndex;
        if (objectIndex == 0) out << " INDEX ERROR";
        out << "\r\n";
    }
}
