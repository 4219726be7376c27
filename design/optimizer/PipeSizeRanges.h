// Pipe size range sets (the sizes the optimizer may choose a pipe's size from, and the cost databases that
// price them) and the component lists of control valves, compressors and junctions, with their model-file
// sections. Indexes are 1-based positions; the vectors hold position 1 at element 0.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

class Model;

namespace Optimization {

struct PipeSizeRangeEntry {
    std::string SizeName;
    std::string TypeName;
    float InnerDiameter = 0.0f;  // feet
    int16_t UniquePipeIndex = 0;  // run time only
    float Width = 0.0f, Height = 0.0f;  // feet; rectangular ducts only
    bool operator==(const PipeSizeRangeEntry&) const = default;
};

// The entry that stands for every connected cost database.
inline constexpr const char* kAllCostDatabases = "%ALL%";
// The geometry code of a rectangular duct.
inline constexpr int16_t kRectangularDuctGeometry = 4;

struct PipeSizeRangeSet {
    std::string RangeName;
    int16_t IsContinuous = 0;
    std::string MaterialName;
    std::vector<PipeSizeRangeEntry> Sizes;
    std::vector<std::string> CostDatabases;
    int16_t Geometry = 0;
    std::vector<PipeSizeRangeEntry> UniqueWidths, UniqueHeights;  // ducts only, ascending
    std::vector<int32_t> FittingLossIDs;  // run time only

    int16_t NumSizes() const { return static_cast<int16_t>(Sizes.size()); }
    bool operator==(const PipeSizeRangeSet&) const = default;
};

struct ComponentList {
    std::string ListName;
    std::vector<std::string> EntryNames;
    std::vector<int32_t> EntryComponentIndex;  // position in the component library, 0 when none
    std::vector<int16_t> EntryDBSource;

    int16_t NumEntries() const { return static_cast<int16_t>(EntryNames.size()); }
    bool operator==(const ComponentList&) const = default;
};

int16_t NumPipeSizeRanges(const Model& model);

// The last set of that name (so the later of two), 0 when none.
int16_t FindPipeSizeRangeIndex(const Model& model, const std::string& name);
bool PipeSizeRangeUsesAllDatabases(const Model& model, int16_t set);
bool IsDatabaseInPipeSizeRange(const Model& model, int16_t set, const std::string& database);
void AddDatabaseToPipeSizeRange(const Model& model, int16_t set, const std::string& database);
// The last entry takes the removed one's place.
void RemoveDatabaseFromPipeSizeRange(const Model& model, int16_t set, const std::string& database);
// Called after sets are created or read; nothing depends on it.
void NotifyPipeSizeRangesChanged(int16_t count);
// Rebuilds the distinct widths and heights of the model's duct set of that record's name.
void BuildDuctDimensionLists(const Model& model, const PipeSizeRangeSet& record);
// "None" gives 0; otherwise the last list of that name, 0 when none.
int16_t FindControlValveList(const Model& model, const std::string& name);
int16_t FindCompressorList(const Model& model, const std::string& name);

// The range sets first..last and, when both are above 0, the pipe constraint sets firstSet..lastSet; nothing of
// the range-set section unless first and last are above 0.
void WritePipeSizeRangesSection(const Model& model, std::ostream& file, int16_t first, int16_t last, int16_t firstSet, int16_t lastSet);
void WriteControlValveListsSection(const Model& model, std::ostream& file);
void WriteCompressorListsSection(const Model& model, std::ostream& file);
void WriteJunctionListsSection(const Model& model, std::ostream& file);
// From just behind the heading; the sets or lists read are appended, a name already present is warned
// about and skipped. A component list's entries take their database source from the model's component
// library.
void ReadPipeSizeRangesSection(const Model& model, std::istream& file);
void ReadControlValveListsSection(const Model& model, std::istream& file);
void ReadCompressorListsSection(const Model& model, std::istream& file);
void ReadJunctionListsSection(const Model& model, std::istream& file);

// Empties the model's range sets, the three component lists and the four constraint managers' sets.
void ClearOptimizationSets(const Model& model);

}  // namespace Optimization
