// The model file's goal-seek and optimization sections, and the range-set look-ups of the pipe layer.
#include "design/optimizer/OptimizationFileSections.h"

#include <istream>
#include <memory>
#include <ostream>

#include "design/goalseek/CvqkManager.h"
#include "design/optimizer/CConstraintManager.h"
#include "design/optimizer/PipeSizeRanges.h"
#include "foundation/SectionReader.h"
#include "foundation/TextBasics.h"
#include "platform/LineReading.h"
#include "design/optimizer/OptimizationState.h"

namespace Optimization {

namespace {

// Makes the manager on first use, so goal-seek data can be written or read for a model that has
// none yet. The reference lasts only until ClearOptimizationData replaces the object.
GoalSeek::CvqkManager& goalSeekManager(const Model& model) {
    std::unique_ptr<GoalSeek::CvqkManager>& manager = GoalSeek::GoalSeekOf(model).VqkManager;
    if (!manager) manager = std::make_unique<GoalSeek::CvqkManager>();
    return *manager;
}

// Earlier saves of this program wrote the sections whose owners it lacked as a bare heading: such a section holds
// nothing, and reads as nothing without a warning. The file is left where it was.
bool sectionIsBare(std::istream& file) {
    // Looks one line ahead and goes back, so the section's reader still starts at its first line.
    const std::streampos at = file.tellg();
    std::string line;
    bool tooLong = false;
    const bool read = platform::readBoundedLine(file, line, tooLong);
    // Has to come before seekg: a read that ran into the end of the file leaves the stream failed,
    // and a failed stream does not seek.
    file.clear();
    file.seekg(at);
    if (!read) return true;
    // Lines end in \r\n, and the \r can remain after the line is read.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    line = TextBasics::trimmed(line);
    // A blank line or the next heading means the section has no content. After "[VQK DATA]" a line
    // holding one space trims to nothing and is bare, whereas "Number Constraint Sets =2" is not.
    return line.empty() || line.front() == '[';
}

// One row per section. A constraint-set row has a manager and no read function; the other rows
// have a read function and no manager. Pointers to members are used so that one static table
// serves each model, being applied to that model's state when a section is read.
struct SectionOwner {
    const char* heading;
    std::vector<ComponentList> OptimizationModelModuleState::*lists;  // null for a range-set or constraint-set section
    void (*read)(const Model&, std::istream&);
    CConstraintManager OptimizationModelModuleState::*manager;  // the constraint-set sections'
};

// Finds the row for a heading, brackets included, and returns null for a heading not in the table.
// The result points into a static array and stays valid.
const SectionOwner* sectionOwner(const std::string& heading) {
    static const SectionOwner owners[] = {
        {"[PIPE SIZE RANGES]", nullptr, &ReadPipeSizeRangesSection, nullptr},
        {"[PIPE CONSTRAINT SETS]", nullptr, nullptr, &OptimizationModelModuleState::PipeConstraintMgr},
        {"[CONTROL VALVE LISTS]", &OptimizationModelModuleState::ControlValveLists, &ReadControlValveListsSection, nullptr},
        {"[CONTROL VALVE CONSTRAINT SETS]", nullptr, nullptr, &OptimizationModelModuleState::ControlValveConstraintMgr},
        {"[COMPRESSOR LISTS]", &OptimizationModelModuleState::CompressorLists, &ReadCompressorListsSection, nullptr},
        {"[COMPRESSOR CONSTRAINT SETS]", nullptr, nullptr, &OptimizationModelModuleState::CompressorConstraintMgr},
        {"[JUNCTION LISTS]", &OptimizationModelModuleState::JunctionLists, &ReadJunctionListsSection, nullptr},
        {"[JUNCTION CONSTRAINT SETS]", nullptr, nullptr, &OptimizationModelModuleState::JctConstraintMgr},
    };
    // The table is in capitals, so "[Junction Lists]" finds the same row as "[JUNCTION LISTS]".
    const std::string sought = TextBasics::upperCased(heading);
    for (const SectionOwner& owner : owners)
        if (sought == owner.heading) return &owner;
    return nullptr;
}

// Set numbers count from 1 while the vector counts from 0: set 1 is element 0. Numbers below 1 or
// above the count give null, which the look-ups below turn into their empty answers.
const PipeSizeRangeSet* rangeSet(const Model& model, int16_t set) {
    if (set < 1 || set > NumPipeSizeRanges(model)) return nullptr;
    return &OptimizationOf(model).PipeSizeRanges[static_cast<size_t>(set - 1)];
}

// Members count from 1 as well. A missing set and a missing member both give null.
const PipeSizeRangeEntry* rangeMember(const Model& model, int16_t set, int16_t member) {
    const PipeSizeRangeSet* s = rangeSet(model, set);
    if (s == nullptr || member < 1 || member > s->NumSizes()) return nullptr;
    return &s->Sizes[static_cast<size_t>(member - 1)];
}

}  // namespace

void ModelFileOptimizationData::WriteGoalSeekData(const Model& model, std::ostream& file) {
    goalSeekManager(model).SaveAllData(file);
}

// Four calls cover eight sections, as each writer also puts out the constraint sets of its kind.
// The order of the calls is the order in the file. The pipe call gets first and last numbers for
// both ranges and constraint sets; with none of a kind the last is 0 and its span 1 to 0 is empty.
void ModelFileOptimizationData::WriteOptimizationSections(const Model& model, std::ostream& file) {
    WritePipeSizeRangesSection(model, file, 1, NumPipeSizeRanges(model), 1, OptimizationOf(model).PipeConstraintMgr.NumConstraintSets());
    WriteControlValveListsSection(model, file);
    WriteCompressorListsSection(model, file);
    WriteJunctionListsSection(model, file);
}

// Works on the section values READMOD already holds, not on a stream, so the caller must have
// loaded the section first. Returns the error text, which is empty when there was nothing to
// report.
std::string ModelFileOptimizationData::ReadGoalSeekData(const Model& model) {
    GoalSeek::CvqkManager& manager = goalSeekManager(model);
    // An absent or bare section resets the manager to its initial state instead of leaving the
    // earlier variables and goals in place.
    if (READMOD::GetSectionValueCount() == 0) {
        manager = GoalSeek::CvqkManager{};
        return {};
    }
    std::string errorText;
    manager.ReadAllData(errorText);
    return errorText;
}

// Returns false both for a heading not handled here and for constraint sets that failed to read.
// Sections with a read function return true once it has run, since it gives no result.
bool ModelFileOptimizationData::ReadOptimizationSection(const Model& model, std::istream& file, const std::string& heading) {
    const SectionOwner* owner = sectionOwner(heading);
    if (owner == nullptr) return false;
    OptimizationModelModuleState& sets = OptimizationOf(model);
    // Emptied before the check for a bare section, so that a bare heading also removes what the
    // model held and a full one does not add to it.
    if (owner->manager) (sets.*owner->manager).ClearAllSets();
    else if (owner->lists) (sets.*owner->lists).clear();
    else sets.PipeSizeRanges.clear();
    if (sectionIsBare(file)) return true;
    if (owner->read) {
        owner->read(model, file);
        return true;
    }
    // Only rows without a read function get this far, and each of those has a manager to call.
    int16_t failed = 0;
    (sets.*owner->manager).ReadConstraintSetsFromFile(file, failed);
    return failed == 0;
}

// Puts a new goal-seek manager in place, so afterwards VqkManager is not null and can be used
// directly.
void ModelFileOptimizationData::ClearOptimizationData(const Model& model) {
    ClearOptimizationSets(model);
    GoalSeek::GoalSeekOf(model).VqkManager = std::make_unique<GoalSeek::CvqkManager>();
}

// The namespace is spelled out because the unqualified name would find this member function, which
// hides the free one.
int16_t ModelPipeSizeRangeSets::FindPipeSizeRangeIndex(const std::string& setName) const {
    return Optimization::FindPipeSizeRangeIndex(model_, setName);
}

// The set is found by name; material, size and type must then match exactly, capitals included. An
// index outside 1 to the number of sets gives false, as does a different material, before any size
// is compared.
bool ModelPipeSizeRangeSets::IsSizeInPipeSizeRange(const std::string& material, const std::string& size,
                                                   const std::string& type, const std::string& setName) const {
    const PipeSizeRangeSet* s = rangeSet(model_, Optimization::FindPipeSizeRangeIndex(model_, setName));
    if (s == nullptr || s->MaterialName != material) return false;
    for (const PipeSizeRangeEntry& entry : s->Sizes)
        if (entry.SizeName == size && entry.TypeName == type) return true;
    return false;
}

bool ModelPipeSizeRangeSets::IsContinuous(int16_t set) const {
    const PipeSizeRangeSet* s = rangeSet(model_, set);
    return s != nullptr && s->IsContinuous != 0;
}

int16_t ModelPipeSizeRangeSets::Geometry(int16_t set) const {
    const PipeSizeRangeSet* s = rangeSet(model_, set);
    return s ? s->Geometry : int16_t{0};
}

int16_t ModelPipeSizeRangeSets::NumMembers(int16_t set) const {
    const PipeSizeRangeSet* s = rangeSet(model_, set);
    return s ? s->NumSizes() : int16_t{0};
}

std::string ModelPipeSizeRangeSets::Material(int16_t set) const {
    const PipeSizeRangeSet* s = rangeSet(model_, set);
    return s ? s->MaterialName : std::string();
}

std::vector<std::string> ModelPipeSizeRangeSets::CostDatabases(int16_t set) const {
    const PipeSizeRangeSet* s = rangeSet(model_, set);
    return s ? s->CostDatabases : std::vector<std::string>{};
}

// The helper gives only const access, so it serves as the range check and the entry is then
// reached again through the model's state. A set or member that does not exist is ignored.
void ModelPipeSizeRangeSets::UniquePipeIndex(int16_t set, int16_t member, int16_t uniquePipe) {
    if (rangeMember(model_, set, member) == nullptr) return;
    OptimizationOf(model_).PipeSizeRanges[static_cast<size_t>(set - 1)].Sizes[static_cast<size_t>(member - 1)].UniquePipeIndex = uniquePipe;
}

// A set or member that does not exist gives a default PipeSizeRangeMember, so the caller gets no
// separate sign of it.
PipeSizeRangeMember ModelPipeSizeRangeSets::Member(int16_t set, int16_t member) const {
    PipeSizeRangeMember result;
    if (const PipeSizeRangeEntry* entry = rangeMember(model_, set, member)) {
        result.Size = entry->SizeName;
        result.Type = entry->TypeName;
        result.IDFeet = entry->InnerDiameter;
        result.WidthFeet = entry->Width;
        result.HeightFeet = entry->Height;
    }
    return result;
}

std::string ModelPipeSizeRangeSets::SetName(int16_t set) const {
    const PipeSizeRangeSet* s = rangeSet(model_, set);
    return s ? s->RangeName : std::string();
}

void ModelPipeSizeRangeSets::ClearCostDatabases(int16_t set) {
    if (rangeSet(model_, set) != nullptr) OptimizationOf(model_).PipeSizeRanges[static_cast<size_t>(set - 1)].CostDatabases.clear();
}

void ModelPipeSizeRangeSets::AddCostDatabase(int16_t set, const std::string& description) {
    AddDatabaseToPipeSizeRange(model_, set, description);
}

void ModelPipeSizeRangeSets::RemoveCostDatabase(int16_t set, const std::string& description) {
    RemoveDatabaseFromPipeSizeRange(model_, set, description);
}

}  // namespace Optimization
