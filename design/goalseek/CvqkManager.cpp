// Goal seek records, their lists and the "[VQK DATA]" section.
#include "design/goalseek/CvqkManager.h"

#include <algorithm>

#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/Geometry.h"
#include "platform/Link.h"
#include "foundation/SectionReader.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/junctions/JunctionsState.h"
#include "files/ModelPieces.h"

namespace GoalSeek {

// The model's piece owns the data; the pipe and junction lists get plain pointers to the same
// object. Both pointers are set only when the object is made, so code that replaces the held
// object by another route must set them again.
GoalSeekModelModuleState& GoalSeekOf(const Model& model) {
    GoalSeekDataHolder& held = model.Pieces().GoalSeek;
    if (!held) {
        // The deleter is stored beside the pointer as a plain function, which the unary plus makes
        // from the lambda.
        held = {new GoalSeekModelModuleState, +[](GoalSeekModelModuleState* data) { delete data; }};
        model.PipeList().GoalSeekReferences = held.get();
        model.JunctionList().GoalSeekReferences = held.get();
    }
    return *held;
}

// The enum's number is passed on as the object kind, which the manager reads as 1 for junctions
// and 2 for pipes. Without a manager there are no records to follow the change.
void GoalSeekModelModuleState::ChangeObjTag(ModelObjectType type, int16_t oldTag, int16_t newTag) {
    if (VqkManager) VqkManager->ChangeObjTag(static_cast<int16_t>(type), oldTag, newTag);
}

namespace {

constexpr const char* kEol = "\r\n";
// The largest int16_t, because positions are handed out in that type.
constexpr size_t kMostRecords = 32767;

// Singles reach the file through this one path, which writes 0.5f as "0.5" and 2.0f as "2", where
// std::to_string would give six decimals.
std::string real(float value) { return CommonNumbers::NumberToFileText(CommonNumbers::textOfSingle(value)); }

// Turns a 1-based position into a record, so position 1 is element 0. Position 0, which the
// searches and a full list return, gives null, and callers can pass such a result straight in and
// test the pointer.
template <class T>
T* at(std::vector<std::unique_ptr<T>>& list, int16_t i) {
    if (i < 1 || i > static_cast<int32_t>(list.size())) return nullptr;
    return list[static_cast<size_t>(i - 1)].get();
}

// The new record's position equals the new size. Records live behind unique_ptr, so pointers to
// earlier records stay valid when the vector grows.
template <class T>
int16_t append(std::vector<std::unique_ptr<T>>& list) {
    if (list.size() >= kMostRecords) return 0;
    list.push_back(std::make_unique<T>());
    return static_cast<int16_t>(list.size());
}

// Costs one move whatever the position, but does not keep the order: removing 2 from records 1 to
// 5 leaves 1, 5, 3, 4. A position kept from before may then mean another record, so lasting
// references belong to the ID.
template <class T>
void removeAt(std::vector<std::unique_ptr<T>>& list, int16_t i) {
    if (i < 1 || i > static_cast<int32_t>(list.size())) return;
    // For the last record this moves the pointer onto itself, which unique_ptr allows; pop_back
    // then deletes it. An earlier record is deleted by this assignment.
    list[static_cast<size_t>(i - 1)] = std::move(list.back());
    list.pop_back();
}

// Returns the counter's value from before the step. At kLargestID the counter stands still, which
// avoids signed overflow, and the same ID is returned from then on.
int32_t nextID(int32_t& counter) {
    const int32_t id = counter;
    if (counter < kLargestID) ++counter;
    return id;
}

// Field readers that keep the current value when a field is missing or unreadable.
struct RecordFields {
    std::string record;
    // The 1-based place in the record, passed to each reader in turn and moved on by it. The calls
    // must therefore follow the order in which BuildData wrote the fields.
    int32_t start = 1;
    void integer(int16_t& target) {
        int16_t value = 0, status = 0;
        READMOD::ParseNextIntegerField(record, start, 0, value, status);
        // The parse fills a local, and the target changes only when a field was read. From "8,x" a
        // variable takes ID 8, while its object type keeps the 0 it had.
        if (status == READMOD::kFieldRead) target = value;
    }
    void longInteger(int32_t& target) {
        int32_t value = 0;
        int16_t status = 0;
        READMOD::ParseNextLongField(record, start, 0, value, status);
        if (status == READMOD::kFieldRead) target = value;
    }
    void single(float& target) {
        float value = 0.0f;
        int16_t status = 0;
        READMOD::ParseNextSingleField(record, start, 0, value, status);
        if (status == READMOD::kFieldRead) target = value;
    }
    void boolean(bool& target) {
        bool value = false;
        int16_t status = 0;
        READMOD::ParseNextBooleanField(record, start, 0, value, status);
        if (status == READMOD::kFieldRead) target = value;
    }
    void text(std::string& target) {
        std::string value;
        int16_t status = 0;
        READMOD::ParseNextStringField(record, start, 0, value, status, true);
        // An empty field counts as a value here, unlike in the number readers: a goal without a
        // second object is written with nothing between two commas and must read back as an empty
        // tag.
        if (status == READMOD::kFieldRead || status == READMOD::kFieldEmpty) target = value;
    }
};

// The tag read as a number, as the renumbering compares it.
int32_t tagNumber(const std::string& tag) { return CommonNumbers::ParseLong(tag); }

}  // namespace

// The field order is the file format and must match ParseData. Variable 1 on junction 12 of type
// 9, parameter 3, not linked, with bounds 0.5 and 150.25, becomes "1,9,12,3,0,0.5,150.25". Apply
// and the run-time values are not written.
std::string CvqkVariable::BuildData() const {
    return std::to_string(VariableID) + "," + std::to_string(ObjectType) + "," + std::to_string(ObjectTag) + "," +
           std::to_string(ParameterType) + "," + std::to_string(LinkTag) + "," + real(BoundLower) + "," +
           real(BoundUpper);
}

void CvqkVariable::ParseData(const std::string& record) {
    // The bounds are reset before reading, so a record that ends after the link tag leaves them
    // unset, even when this object held bounds before. The other fields have no such reset.
    BoundLower = kUnsetBound;
    BoundUpper = kUnsetBound;
    RecordFields f{record};
    f.longInteger(VariableID);
    f.integer(ObjectType);
    f.integer(ObjectTag);
    f.integer(ParameterType);
    f.integer(LinkTag);
    f.single(BoundLower);
    f.single(BoundUpper);
}

// Differential is written as -1 or 0. Commas in the table name are replaced by a delimiter
// character, since a plain comma would shift the weighting behind it. Apply is not part of the
// record.
std::string CvqkGoal::BuildData() const {
    return std::to_string(GoalID) + "," + CommonNumbers::BoolToFileText(Differential ? -1 : 0) + "," +
           std::to_string(ObjectType) + "," + Object1Tag + "," + Object2Tag + "," + std::to_string(Object1Location) +
           "," + std::to_string(Object2Location) + "," + std::to_string(ParameterType) + "," +
           std::to_string(GoalOperator) + "," + real(GoalValue) + "," + GoalValueUnits + "," +
           CommonStrings::ConvertCommasToDelimiter(TransientTableName, {}, true) + "," + real(GoalWeighting);
}

void CvqkGoal::ParseData(const std::string& record) {
    RecordFields f{record};
    f.longInteger(GoalID);
    f.boolean(Differential);
    f.integer(ObjectType);
    f.text(Object1Tag);
    f.text(Object2Tag);
    f.integer(Object1Location);
    f.integer(Object2Location);
    f.integer(ParameterType);
    f.integer(GoalOperator);
    f.single(GoalValue);
    f.text(GoalValueUnits);
    f.text(TransientTableName);
    // The name can be turned back only after the field has been cut out at its commas.
    TransientTableName = CommonStrings::ConvertDelimiterToCommas(TransientTableName, true);
    f.single(GoalWeighting);
    // Worked out from the name just read, so this must follow the conversion. Assigning
    // TransientTableName directly does not change steady_. The default "None" counts as no table.
    steady_ = !CommonStrings::IsStringDefined(TransientTableName);
}

CvqkVariable* CvqkManager::VariableObj(int16_t i) { return at(variables_, i); }
CvqkGoal* CvqkManager::GoalObj(int16_t i) { return at(goals_, i); }
CRawDataSet* CvqkManager::TransientTable(int16_t i) { return at(tables_, i); }

// The comparison is exact, including case; with duplicate names the first table wins.
CRawDataSet* CvqkManager::TransientTableByName(const std::string& name) {
    for (const auto& table : tables_)
        if (table->RefKey == name) return table.get();
    return nullptr;
}

int16_t CvqkManager::AddVariable() { return append(variables_); }
int16_t CvqkManager::AddGoal() { return append(goals_); }
int16_t CvqkManager::AddTransientTable() { return append(tables_); }
void CvqkManager::RemoveVariable(int16_t i) { removeAt(variables_, i); }
void CvqkManager::RemoveGoal(int16_t i) { removeAt(goals_, i); }
void CvqkManager::RemoveTransientTable(int16_t i) { removeAt(tables_, i); }

// Frees the records, so pointers obtained earlier become invalid. The stored applied counts stay
// too, not just the ID counters.
void CvqkManager::ClearAllData() {
    variables_.clear();
    goals_.clear();
    tables_.clear();
}

int32_t CvqkManager::GetNextVaraibleIDToUse() { return nextID(NextVariableID); }
int32_t CvqkManager::GetNextGoalIDToUse() { return nextID(NextGoalID); }

// Searches from the front, so the first of equal IDs is found. The result holds only until the
// next removal, which can move the last record.
int16_t CvqkManager::GetVariableIndexFromID(int32_t id) const {
    for (size_t i = 0; i < variables_.size(); ++i)
        if (variables_[i]->VariableID == id) return static_cast<int16_t>(i + 1);
    return 0;
}

int16_t CvqkManager::GetGoalIndexFromID(int32_t id) const {
    for (size_t i = 0; i < goals_.size(); ++i)
        if (goals_[i]->GoalID == id) return static_cast<int16_t>(i + 1);
    return 0;
}

// Only -1 walks the list. With any other argument the result is what StoreAppliedCounts last left,
// 0 before its first call, even if Apply flags have changed since.
int16_t CvqkManager::NumAppliedGoals(int16_t recalc) const {
    if (recalc != -1) return appliedGoals_;
    int16_t n = 0;
    for (const auto& g : goals_) n = static_cast<int16_t>(n + (g->Apply ? 1 : 0));
    return n;
}

int16_t CvqkManager::NumAppliedVariables(int16_t recalc) const {
    if (recalc != -1) return appliedVariables_;
    int16_t n = 0;
    for (const auto& v : variables_) n = static_cast<int16_t>(n + (v->Apply ? 1 : 0));
    return n;
}

int16_t CvqkManager::NumAppliedUniqueVariables(int16_t recalc) const {
    if (recalc != -1) return appliedUniqueVariables_;
    int16_t n = 0;
    // A variable with a link tag follows another junction's variable and is not counted as one of
    // its own. With three applied variables, one of them linked, the result is 2.
    for (const auto& v : variables_) n = static_cast<int16_t>(n + (v->Apply && v->LinkTag == 0 ? 1 : 0));
    return n;
}

void CvqkManager::StoreAppliedCounts(int16_t goals, int16_t variables, int16_t uniqueVariables) {
    appliedGoals_ = goals, appliedVariables_ = variables, appliedUniqueVariables_ = uniqueVariables;
}

// Variables that are not applied are passed over, so an earlier record for the same input does not
// hide a later applied one.
int16_t CvqkManager::ActiveVariableIndex(int16_t jctType, int16_t jctNumber, int16_t parameter) const {
    for (size_t i = 0; i < variables_.size(); ++i) {
        const CvqkVariable& v = *variables_[i];
        if (v.Apply && v.ObjectType == jctType && v.ObjectTag == jctNumber && v.ParameterType == parameter)
            return static_cast<int16_t>(i + 1);
    }
    return 0;
}

// Leaves out the type test of ActiveVariableIndex, so a variable recorded for another junction
// type under the same number matches as well.
int16_t CvqkManager::GetVarIndexForJunction(int16_t jctNumber, int16_t parameter) const {
    for (size_t i = 0; i < variables_.size(); ++i) {
        const CvqkVariable& v = *variables_[i];
        if (v.Apply && v.ObjectTag == jctNumber && v.ParameterType == parameter) return static_cast<int16_t>(i + 1);
    }
    return 0;
}

void CvqkManager::ChangeObjTag(int16_t objectKind, int16_t oldTag, int16_t newTag) {
    // Kinds other than 1 and 2 leave the records untouched.
    const bool pipes = objectKind == 2;
    if (!pipes && objectKind != 1) return;
    for (const auto& g : goals_) {
        // Type 0 is a pipe and positive types are junctions. Group goals have negative types and
        // fall in neither, so a group named "12" keeps its name when junction 12 becomes 40.
        const bool ofKind = pipes ? g->ObjectType == 0 : g->ObjectType > 0;
        if (!ofKind) continue;
        if (tagNumber(g->Object1Tag) == oldTag) g->Object1Tag = std::to_string(newTag);
        // The second tag has a meaning only in a difference goal; otherwise it is left as it
        // stands.
        if (g->Differential && tagNumber(g->Object2Tag) == oldTag) g->Object2Tag = std::to_string(newTag);
    }
    // Variables refer to junctions only, so pipe 12 becoming 5 must not touch a variable on
    // junction 12.
    if (pipes) return;
    for (const auto& v : variables_) {
        if (v->ObjectTag == oldTag) v->ObjectTag = newTag;
        // A variable that follows the renumbered junction keeps following it.
        if (v->LinkTag == oldTag) v->LinkTag = newTag;
    }
}

// Both positions are rewritten on each call, and a record switched off falls back to 0 instead of
// keeping an old position. A link tag of 0 means no link and is not looked up.
void CvqkVariable::SetObjectIndices(const Model& model) {
    ObjectIndex = Apply ? WORKMOD::JctIndexByNumberIn(model.JunctionList(), ObjectTag) : int16_t{0};
    LinkIndex = Apply && LinkTag > 0 ? WORKMOD::JctIndexByNumberIn(model.JunctionList(), LinkTag) : int16_t{0};
}

void CvqkGoal::SetObjectIndices(const Model& model) {
    // Everything is cleared before the early return, so a goal that is not applied, or whose group
    // is not found, keeps nothing from an earlier call.
    ObjectIndex1 = ObjectIndex2 = 0;
    GroupMaxMinJctType = 0;
    if (!Apply) return;
    const auto number = [](const std::string& tag) { return static_cast<int16_t>(tagNumber(tag)); };
    if (ObjectType > 0) {
        ObjectIndex1 = WORKMOD::JctIndexByNumberIn(model.JunctionList(), number(Object1Tag));
        if (Differential) ObjectIndex2 = WORKMOD::JctIndexByNumberIn(model.JunctionList(), number(Object2Tag));
    } else if (ObjectType == 0) {
        ObjectIndex1 = WORKMOD::PipeIndexByNumberIn(model.PipeList(), number(Object1Tag));
        if (Differential) ObjectIndex2 = WORKMOD::PipeIndexByNumberIn(model.PipeList(), number(Object2Tag));
    } else if (const JctGroupManager* groups = Link<JctGroupManager>::get()) {
        // For a group goal the tag holds a name, not a number. Without a group manager this branch
        // is not entered and the positions stay 0.
        ObjectIndex1 = groups->GetGroupNameIndex(Object1Tag);
        if (ObjectType == kGroupMaxMinGoal && ObjectIndex1 > 0)
            GroupMaxMinJctType = COMMON::CheckGroupUsable(ObjectIndex1, true);
    }
}

// Marks are cleared on all objects first and then set from the applied records; otherwise a
// removed or switched-off record would leave its mark behind. Call it again after changes to Apply
// flags, tags or the model's lists, since the positions are not updated by themselves.
void CvqkManager::SetObjectIndices(const Model& model) {
    PipeListModuleState& pipes = model.PipeList();
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j)
        if (CJctCommon* jct = model.JunctionAt(j)) jct->IsVQKGoal = jct->IsVQKVariable = false;
    // Pipes start at element 1, and the loop stops at the shorter of the count and the vector.
    for (int16_t p = 1; p <= pipes.NumPipes && p < static_cast<int>(pipes.Pipes.size()); ++p) pipes.Pipes[static_cast<size_t>(p)].IsVQKGoal = false;
    for (const auto& v : variables_) {
        v->SetObjectIndices(model);
        if (v->Apply && v->ObjectType > 0)
            if (CJctCommon* jct = model.JunctionAt(v->ObjectIndex)) jct->IsVQKVariable = true;
    }
    for (const auto& g : goals_) {
        g->SetObjectIndices(model);
        // The positions of difference goals have been found by now; only the marking is skipped.
        if (!g->Apply || g->Differential || g->ObjectIndex1 <= 0) continue;
        if (g->ObjectType > 0) {
            if (CJctCommon* jct = model.JunctionAt(g->ObjectIndex1)) jct->IsVQKGoal = true;
        } else if (g->ObjectType == 0) {
            if (CPipe* pipe = model.PipeAt(g->ObjectIndex1)) pipe->IsVQKGoal = true;
        }
    }
}

void CvqkManager::ClearAllUnusedTags() {
    const JctTagRegister* tags = Link<JctTagRegister>::get();
    if (tags == nullptr) return;
    // Both tag lists are fetched once, before the loops, because each record is checked against
    // them.
    const std::vector<int16_t> jctTags = tags->JctTags();
    const std::vector<int16_t> pipeTags = tags->PipeTags();
    const auto isFree = [](const std::vector<int16_t>& used, int32_t tag) {
        return std::find(used.begin(), used.end(), tag) == used.end();
    };
    // The position advances only when the record stays. A removal puts the last record in this
    // place, and stepping on would leave that one unchecked.
    for (int16_t i = 1; i <= NumGoals();) {
        const CvqkGoal& g = *GoalObj(i);
        bool removed = false;
        if (g.ObjectType >= 0) {
            const std::vector<int16_t>& used = g.ObjectType == 0 ? pipeTags : jctTags;
            int32_t asked = tagNumber(g.Object1Tag);
            // The second tag is asked for only when the first is still in use, so one vanished
            // object is enough to remove a difference goal. With junctions 12 and 40 left, the
            // difference of 12 and 41 goes.
            if (!isFree(used, asked) && g.Differential) asked = tagNumber(g.Object2Tag);
            removed = isFree(used, asked);
        }
        if (removed) RemoveGoal(i);
        else ++i;
    }
    for (int16_t i = 1; i <= NumVariables();) {
        // Only the variable's own junction is checked, not the one its link tag names.
        if (isFree(jctTags, VariableObj(i)->ObjectTag)) RemoveVariable(i);
        else ++i;
    }
}

// The counts, numbered keys and next IDs are what ReadAllData looks up by name, so the key texts
// must stay the same in both. Line ends are written out as CR LF and need a stream that does not
// translate them.
void CvqkManager::SaveAllData(std::ostream& file) const {
    file << " " << kEol << "[VQK DATA]" << kEol;
    file << "Number of Variables=" << variables_.size() << kEol;
    for (size_t i = 0; i < variables_.size(); ++i)
        file << "Variable #" << i + 1 << "= " << variables_[i]->BuildData() << kEol;
    file << "Next Variable ID=" << NextVariableID << kEol;
    file << "Number of Goals=" << goals_.size() << kEol;
    for (size_t i = 0; i < goals_.size(); ++i) file << "Goal #" << i + 1 << "= " << goals_[i]->BuildData() << kEol;
    file << "Next Goal ID=" << NextGoalID << kEol;
    file << "Number of Transient Tables=" << tables_.size() << kEol;
    // The table's name leads its record: a comma in it would shift every field behind it.
    for (size_t i = 0; i < tables_.size(); ++i)
        file << "Table #" << i + 1 << "= " << CommonStrings::ConvertCommasToDelimiter(tables_[i]->RefKey)
             << tables_[i]->BuildDataSetData(false) << kEol;
}

void CvqkManager::ReadAllData(std::string& errorText) {
    errorText.clear();
    // The ID counters survive this call and are set again below, after each list has been read.
    ClearAllData();
    int32_t index = 0;
    std::string value;
    const auto find = [&](const std::string& key) {
        return READMOD::FindSectionValue(key, index, value, errorText) > 0;
    };
    // A missing count reads as 0, a negative one is raised to 0, and a large one is cut to the
    // number of values in the section. A damaged count thus cannot cause a very long search.
    const auto count = [&](const char* key) -> int32_t {
        if (!find(key)) return 0;
        return std::max<int32_t>(0, std::min<int32_t>(CommonNumbers::ParseInteger(value), READMOD::GetSectionValueCount()));
    };

    const int32_t variables = count("Number of Variables");
    for (int32_t i = 1; i <= variables; ++i) {
        // A missing record is skipped without leaving a gap, so the records after it move up one
        // position.
        if (!find("Variable #" + std::to_string(i))) continue;
        // A full list gives position 0 and so a null pointer, and the record is dropped.
        if (CvqkVariable* v = VariableObj(AddVariable())) v->ParseData(value);
    }
    // The fallback must be set before the search, which replaces it only when the key exists. Two
    // variables and no key give 3.
    NextVariableID = NumVariables() + 1;
    if (find("Next Variable ID")) NextVariableID = CommonNumbers::ParseLong(value);

    const int32_t goals = count("Number of Goals");
    for (int32_t i = 1; i <= goals; ++i) {
        if (!find("Goal #" + std::to_string(i))) continue;
        if (CvqkGoal* g = GoalObj(AddGoal())) g->ParseData(value);
    }
    NextGoalID = NumGoals() + 1;
    if (find("Next Goal ID")) NextGoalID = CommonNumbers::ParseLong(value);

    const int32_t tables = count("Number of Transient Tables");
    for (int32_t i = 1; i <= tables; ++i) {
        if (!find("Table #" + std::to_string(i))) continue;
        if (CRawDataSet* t = TransientTable(AddTransientTable())) {
            int32_t position = 1;
            t->ParseDataSetData(value, position, true);
            // The name is restored after the parse, for which its commas had to stay hidden.
            t->RefKey = CommonStrings::ConvertDelimiterToCommas(t->RefKey);
        }
    }
}

}  // namespace GoalSeek
