// Range sets, component lists and their sections of the model file.
#include "design/optimizer/PipeSizeRanges.h"

#include <algorithm>
#include <cmath>

#include "design/optimizer/CConstraintManager.h"
#include "design/optimizer/OptimizationFileSections.h"
#include "design/optimizer/OptimizationLinks.h"
#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/NumericUtilities.h"
#include "foundation/SectionReader.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/JunctionCustomLossItem.h"
#include "model/junctions/JunctionsState.h"
#include "platform/LineReading.h"
#include "platform/Prompt.h"
#include "design/optimizer/OptimizationState.h"
#include "files/Model.h"
#include "files/ModelPieces.h"
#include "model/pipes/CPipe.h"
#include "model/junctions/JunctionsState.h"

namespace Optimization {

// Built on the first call and then shared by the whole program, unlike OptimizationOf, which keeps
// one state for each model.
OptimizationModuleState& OptimizationState() {
    static OptimizationModuleState state;
    return state;
}

// Each manager gets its own set type at construction, so it is set up before OptimizationOf hands
// the state to a caller.
OptimizationModelModuleState::OptimizationModelModuleState() {
    PipeConstraintMgr.InitializeConstraintTypes(kPipeConstraintSetType);
    CompressorConstraintMgr.InitializeConstraintTypes(kCompressorConstraintSetType);
    ControlValveConstraintMgr.InitializeConstraintTypes(kControlValveConstraintSetType);
    JctConstraintMgr.InitializeConstraintTypes(kJunctionConstraintSetType);
}

namespace {

// The sets with the look-ups the model's lower pieces reach them through: its pipes their range sets, its
// junctions their constraint sets.
struct OptimizationSetsWithLookUps final : OptimizationModelModuleState {
    explicit OptimizationSetsWithLookUps(const Model& model) : rangeSets(model), constraintSets(model) {}
    ModelPipeSizeRangeSets rangeSets;
    JunctionConstraintSets constraintSets;
};

}  // namespace

// Makes the sets on the first call for a model and returns the same object afterwards. Every
// function here goes through it, so the first look-up, even a mere count, creates the state.
OptimizationModelModuleState& OptimizationOf(const Model& model) {
    OptimizationSetsHolder& held = model.Pieces().Optimization;
    if (!held) {
        auto* made = new OptimizationSetsWithLookUps(model);
        // The deleter casts back to the derived type, so the two look-ups are destroyed with the
        // rest whatever the base destructor is. The unary plus turns the lambda into a plain
        // function pointer.
        held = {made, +[](OptimizationModelModuleState* sets) { delete static_cast<OptimizationSetsWithLookUps*>(sets); }};
        // These are plain pointers into the object just stored; they own nothing and hold good
        // only while the model's pieces keep that object.
        model.PipeList().RangeSets = &made->rangeSets;
        model.JunctionList().ConstraintSets = &made->constraintSets;
    }
    return *held;
}

// ReadPipeSizeRangesSection stops adding at 32767 sets, so the count of what it reads fits the
// cast.
int16_t NumPipeSizeRanges(const Model& model) { return static_cast<int16_t>(OptimizationOf(model).PipeSizeRanges.size()); }

namespace {

// Written out in full so that the line ends do not depend on the platform; readLine takes the
// carriage return off again.
constexpr const char* kEol = "\r\n";

// The blank stands where a minus sign would: 5 becomes " 5" and -1 stays "-1".
std::string blankSigned(int32_t n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }
std::string fileFloat(float value) { return CommonNumbers::NumberToFileText(CommonNumbers::textOfSingle(value)); }
// Commas separate the fields of a line, so a name goes out with its commas replaced and comes back
// through restoredName. Writing a name without this would shift the fields after it.
std::string protectedName(const std::string& name) { return CommonStrings::ConvertCommasToDelimiter(name, {}, true); }
std::string restoredName(const std::string& name) { return CommonStrings::ConvertDelimiterToCommas(name, true); }

bool readLine(std::istream& file, std::string& line) {
    bool tooLong = false;
    if (!platform::readBoundedLine(file, line, tooLong)) return false;
    // Without this the last field of a line could keep the carriage return, and name comparisons
    // would fail.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

// Stops early at the end of the file; a count of zero or less skips nothing.
void skipLines(std::istream& file, int32_t count) {
    std::string skipped;
    for (int32_t i = 0; i < count; ++i)
        if (!readLine(file, skipped)) return;
}

void warnDuplicate(const std::string& text) {
    platform::Beep();
    platform::MsgBox(text + " already exists.", platform::vbExclamation, Version::Texts().AppTitle);
}

// A field reader over one line.
struct Fields {
    // The position carries over from one call to the next, so fields must be asked for in column
    // order, and an unwanted field still has to be read to get past it.
    std::string line;
    int32_t start = 1;
    int16_t status = 0;
    std::string text() {
        std::string value;
        READMOD::ParseNextStringField(line, start, 0, value, status, true);
        return value;
    }
    int16_t integer() {
        int16_t value = 0;
        READMOD::ParseNextIntegerField(line, start, 0, value, status);
        return value;
    }
    float single() {
        float value = 0.0f;
        READMOD::ParseNextSingleField(line, start, 0, value, status);
        return value;
    }
};

// Set numbers start at 1, so set 1 is element 0, and a number out of range gives nullptr. The
// pointer goes stale when a set is added to or removed from the vector.
PipeSizeRangeSet* pipeSizeRangesRangeSet(const Model& model, int16_t set) {
    if (set < 1 || set > NumPipeSizeRanges(model)) return nullptr;
    return &OptimizationOf(model).PipeSizeRanges[static_cast<size_t>(set - 1)];
}

// Searches from the back, so of two equal names the later one is found. The result counts from 1
// and 0 means not found; the comparison is exact, including case.
int16_t findList(const std::vector<ComponentList>& lists, const std::string& name) {
    for (size_t i = lists.size(); i > 0; --i)
        if (lists[i - 1].ListName == name) return static_cast<int16_t>(i);
    return 0;
}

// Holds what differs between the three kinds of list, so that one writer and one reader serve them
// all. The lists and the manager are references into the model's state, so reading through a
// ListKind changes the model.
struct ListKind {
    std::vector<ComponentList>& lists;
    const char* heading;
    const char* countKey;
    const char* prefix;
    const char* duplicateStart;
    CConstraintManager& manager;
    const char* setsHeading;
    // Chooses the form of the constraint set count: three sets are written as "= 3" when true and
    // "=3" when false.
    bool blankSignedSetCount;
};

// The count key and prefix serve both writing and reading, so changing either here also changes
// which existing files can be read.
ListKind controlValveKind(const Model& model) {
    return {OptimizationOf(model).ControlValveLists, "[CONTROL VALVE LISTS]", "Number Control Valve Lists", "CV List", "Control Valve List: ",
            OptimizationOf(model).ControlValveConstraintMgr, "[CONTROL VALVE CONSTRAINT SETS]", false};
}
ListKind compressorKind(const Model& model) {
    return {OptimizationOf(model).CompressorLists, "[COMPRESSOR LISTS]", "Number Compressor Lists", "Compressor List", "Compressor List: ",
            OptimizationOf(model).CompressorConstraintMgr, "[COMPRESSOR CONSTRAINT SETS]", true};
}
ListKind junctionKind(const Model& model) {
    return {OptimizationOf(model).JunctionLists, "[JUNCTION LISTS]", "Number Junction Lists", "Jct List", "Junction List: ", OptimizationOf(model).JctConstraintMgr,
            "[JUNCTION CONSTRAINT SETS]", true};
}

// The second control valve list, named Main with one entry A from source 0, comes out as "CV List
// 2= Main,1" and then "   2,A, 0". The entry lines repeat the list number because the reader
// checks it.
void writeListsSection(std::ostream& file, const ListKind& kind) {
    file << " " << kEol << kind.heading << kEol << kind.countKey << " =" << kind.lists.size() << kEol;
    for (size_t i = 0; i < kind.lists.size(); ++i) {
        const ComponentList& list = kind.lists[i];
        const std::string number = std::to_string(i + 1);
        file << kind.prefix << " " << number << "= " << protectedName(list.ListName) << "," << list.NumEntries() << kEol;
        // The source vector may be shorter than the names; an entry without a source is written
        // with 0.
        for (size_t e = 0; e < list.EntryNames.size(); ++e)
            file << "   " << number << "," << protectedName(list.EntryNames[e]) << ", "
                 << (e < list.EntryDBSource.size() ? list.EntryDBSource[e] : 0) << kEol;
    }
    // The constraint sets follow under a heading of their own; readListsSection does not read
    // them.
    const int16_t sets = kind.manager.NumConstraintSets();
    file << " " << kEol << kind.setsHeading << kEol << "Number Constraint Sets ="
         << (kind.blankSignedSetCount ? blankSigned(sets) : std::to_string(sets)) << kEol;
    for (int16_t i = 1; i <= sets; ++i) kind.manager.WriteConstraintSet(i, file, i);
}

// Adds to the lists already held instead of replacing them, which is why names are checked for
// duplicates.
void readListsSection(std::istream& file, const ListKind& kind) {
    int16_t count = 0;
    int16_t status = 1;
    READMOD::ReadKeyedIntegerLine(file, kind.countKey, count, status);
    if (status != 0) return;
    const std::string prefix = kind.prefix;
    for (int32_t i = 1; i <= count; ++i) {
        std::string line;
        // A line without the expected prefix ends the section; the lists read up to then stay.
        if (!readLine(file, line) || line.compare(0, prefix.size(), prefix) != 0) return;
        const size_t equals = line.find('=');
        Fields head{equals == std::string::npos ? std::string() : line.substr(equals + 1)};
        const std::string name = restoredName(head.text());
        const int16_t entries = head.integer();
        // The list already held wins. The entry lines of the duplicate are still consumed, so that
        // the next turn starts at a list header.
        if (findList(kind.lists, name) != 0) {
            warnDuplicate(kind.duplicateStart + name);
            skipLines(file, entries);
            continue;
        }
        ComponentList& list = kind.lists.emplace_back();
        list.ListName = name;
        for (int32_t e = 1; e <= entries; ++e) {
            if (!readLine(file, line)) break;
            Fields entry{line};
            // Compared with the number in the file, not the position in kind.lists: the two differ
            // once a duplicate is skipped or when lists were already present. A mismatch drops all
            // entries of this list but keeps the list itself, empty.
            if (entry.integer() != i) {
                list.EntryNames.clear(), list.EntryComponentIndex.clear(), list.EntryDBSource.clear();
                break;
            }
            const std::string entryName = restoredName(entry.text());
            entry.integer();  // the library's own source number is taken below
            // Entries are matched to the library by name, so the index and source reflect the
            // library as it is now, not as it was when the file was written.
            const int16_t component = CUSTOM::FindCustomJunctionByName(entryName);
            int16_t source = 0;
            // The connected libraries' entries are the program's, not the model's.
            const auto& library = JunctionsProgramState().CustomJcts;
            // The index is checked against the size and the slot against null before use; if
            // either check fails the source stays 0.
            if (component > 0 && static_cast<size_t>(component) < library.size() &&
                library[static_cast<size_t>(component)])
                source = library[static_cast<size_t>(component)]->DBSourceNum;
            // The three vectors run in parallel and must grow together. A name the library lacks
            // is kept, with index 0 and source 0, so it is not lost when the model is written
            // again.
            list.EntryNames.push_back(entryName);
            list.EntryComponentIndex.push_back(component > 0 ? component : 0);
            list.EntryDBSource.push_back(component > 0 ? source : 0);
        }
    }
}

}  // namespace

// Follows the same rules as findList: last match first, numbers from 1, and 0 for none, which
// pipeSizeRangesRangeSet turns into nullptr.
int16_t FindPipeSizeRangeIndex(const Model& model, const std::string& name) {
    for (size_t i = OptimizationOf(model).PipeSizeRanges.size(); i > 0; --i)
        if (OptimizationOf(model).PipeSizeRanges[i - 1].RangeName == name) return static_cast<int16_t>(i);
    return 0;
}

// The marker kAllCostDatabases means all databases only while it is the single entry of the list.
bool PipeSizeRangeUsesAllDatabases(const Model& model, int16_t set) {
    const PipeSizeRangeSet* s = pipeSizeRangesRangeSet(model, set);
    return s && s->CostDatabases.size() == 1 && s->CostDatabases[0] == kAllCostDatabases;
}

// A set number out of range answers false; a set that uses all databases answers true for whatever
// name is asked.
bool IsDatabaseInPipeSizeRange(const Model& model, int16_t set, const std::string& database) {
    const PipeSizeRangeSet* s = pipeSizeRangesRangeSet(model, set);
    if (s == nullptr) return false;
    return PipeSizeRangeUsesAllDatabases(model, set) ||
           std::find(s->CostDatabases.begin(), s->CostDatabases.end(), database) != s->CostDatabases.end();
}

void AddDatabaseToPipeSizeRange(const Model& model, int16_t set, const std::string& database) {
    PipeSizeRangeSet* s = pipeSizeRangesRangeSet(model, set);
    // The limit keeps the number of databases within int16_t, the type the section reader takes it
    // in.
    if (s == nullptr || s->CostDatabases.size() >= 32767) return;
    if (std::find(s->CostDatabases.begin(), s->CostDatabases.end(), database) == s->CostDatabases.end())
        s->CostDatabases.push_back(database);
}

void RemoveDatabaseFromPipeSizeRange(const Model& model, int16_t set, const std::string& database) {
    PipeSizeRangeSet* s = pipeSizeRangesRangeSet(model, set);
    if (s == nullptr) return;
    const auto found = std::find(s->CostDatabases.begin(), s->CostDatabases.end(), database);
    // The last entry moves into the gap, so the order is not kept: removing A from A, B, C leaves
    // C, B.
    if (found == s->CostDatabases.end()) return;
    *found = s->CostDatabases.back();
    s->CostDatabases.pop_back();
}

void NotifyPipeSizeRangesChanged(int16_t /*count*/) {}

// Finds the stored set by the name in the record and writes the lists there, so the caller may
// pass a copy. The sizes used are those of the stored set, not of the record. Sets of another
// geometry are left as they are.
void BuildDuctDimensionLists(const Model& model, const PipeSizeRangeSet& record) {
    PipeSizeRangeSet* s = pipeSizeRangesRangeSet(model, FindPipeSizeRangeIndex(model, record.RangeName));
    if (s == nullptr || s->Geometry != kRectangularDuctGeometry) return;
    constexpr double kRatio = 0.99999;
    std::vector<float> widths, heights;
    // Compares by ratio, not equality, so that widths differing only by rounding give one entry.
    // Sizes 12x6, 12x8 and 10x6 give widths 10 and 12 and heights 6 and 8 once sorted.
    const auto addDistinct = [](std::vector<float>& list, float value) {
        for (float listed : list)
            if (CommonNumbers::IsWithinRatio(listed, value, kRatio)) return;
        list.push_back(value);
    };
    for (const PipeSizeRangeEntry& entry : s->Sizes) {
        addDistinct(widths, entry.Width);
        addDistinct(heights, entry.Height);
    }
    std::sort(widths.begin(), widths.end());
    std::sort(heights.begin(), heights.end());
    s->UniqueWidths.clear(), s->UniqueHeights.clear();
    for (float w : widths) {
        PipeSizeRangeEntry& e = s->UniqueWidths.emplace_back();
        // The value is stored as the inner diameter too, so each entry of these lists carries its
        // dimension in that field whether it is a width or a height.
        e.Width = w, e.InnerDiameter = w;
    }
    for (float h : heights) {
        PipeSizeRangeEntry& e = s->UniqueHeights.emplace_back();
        e.Height = h, e.InnerDiameter = h;
    }
}

// "None" is a reserved word: it gives 0, the same as an unknown name, even if a list is called
// that.
int16_t FindControlValveList(const Model& model, const std::string& name) { return name == "None" ? 0 : findList(OptimizationOf(model).ControlValveLists, name); }
int16_t FindCompressorList(const Model& model, const std::string& name) { return name == "None" ? 0 : findList(OptimizationOf(model).CompressorLists, name); }

// Writes two independent parts, each only if both of its bounds are above zero, so passing 0
// leaves that part out. Bounds count from 1 and include both ends.
void WritePipeSizeRangesSection(const Model& model, std::ostream& file, int16_t first, int16_t last, int16_t firstSet, int16_t lastSet) {
    if (first > 0 && last > 0) {
        // Only the upper bound is cut to the sets present. With first 4 and two sets the
        // difference is below zero, so the count is written as 0 and the loop does not run.
        last = std::min(last, NumPipeSizeRanges(model));
        file << " " << kEol << "[PIPE SIZE RANGES]" << kEol << "Number Size Ranges ="
             << std::max(0, last - first + 1) << kEol;
        for (int16_t k = first; k <= last; ++k) {
            const PipeSizeRangeSet& s = OptimizationOf(model).PipeSizeRanges[static_cast<size_t>(k - 1)];
            // Numbers in the file start again at 1: writing sets 3 to 5 gives ranges 1 to 3, as
            // the reader expects.
            const int32_t n = k - first + 1;
            // The three NA fields hold the places where older files named databases. The real
            // database count and names come after them, so their number must stay at three.
            file << "Range " << n << "= " << protectedName(s.RangeName) << "," << blankSigned(s.IsContinuous) << ", "
                 << protectedName(s.MaterialName) << "," << blankSigned(s.NumSizes()) << ",NA,NA,NA,"
                 << s.CostDatabases.size();
            for (const std::string& database : s.CostDatabases) file << "," << protectedName(database);
            file << kEol;
            // The geometry belongs to the set but is written on each size line, as the header has
            // no field for it.
            for (const PipeSizeRangeEntry& e : s.Sizes)
                file << "   " << blankSigned(n) << ", " << protectedName(e.SizeName) << ", " << protectedName(e.TypeName)
                     << "," << fileFloat(e.InnerDiameter) << "," << fileFloat(e.Width) << "," << fileFloat(e.Height) << ","
                     << s.Geometry << kEol;
        }
    }
    if (firstSet > 0 && lastSet > 0) {
        lastSet = std::min(lastSet, OptimizationOf(model).PipeConstraintMgr.NumConstraintSets());
        file << " " << kEol << "[PIPE CONSTRAINT SETS]" << kEol << "Number Constraint Sets ="
             << std::max(0, lastSet - firstSet + 1) << kEol;
        // The third argument is the number written to the file, counted from 1 like the ranges
        // above.
        for (int16_t i = firstSet; i <= lastSet; ++i)
            OptimizationOf(model).PipeConstraintMgr.WriteConstraintSet(i, file, static_cast<int16_t>(i - firstSet + 1));
    }
}

void WriteControlValveListsSection(const Model& model, std::ostream& file) { writeListsSection(file, controlValveKind(model)); }
void WriteCompressorListsSection(const Model& model, std::ostream& file) { writeListsSection(file, compressorKind(model)); }
void WriteJunctionListsSection(const Model& model, std::ostream& file) { writeListsSection(file, junctionKind(model)); }

// Adds the ranges of the file to those of the model; a name already present is reported and
// skipped. Reading ends quietly at the first header that does not fit, keeping what was read
// before.
void ReadPipeSizeRangesSection(const Model& model, std::istream& file) {
    int16_t count = 0;
    int16_t status = 1;
    READMOD::ReadKeyedIntegerLine(file, "Number Size Ranges", count, status);
    if (status != 0) return;
    for (int32_t i = 1; i <= count; ++i) {
        std::string line;
        if (!readLine(file, line) || line.compare(0, 5, "Range") != 0) return;
        const size_t equals = line.find('=');
        Fields head{equals == std::string::npos ? std::string() : line.substr(equals + 1)};
        const std::string name = restoredName(head.text());
        if (FindPipeSizeRangeIndex(model, name) != 0) {
            warnDuplicate("Pipe Size Range: " + name);
            // The continuous flag and the material are read only to reach the third field, the
            // number of size lines to skip.
            head.integer();
            head.text();
            skipLines(file, head.integer());
            continue;
        }
        if (OptimizationOf(model).PipeSizeRanges.size() >= 32767) return;
        OptimizationOf(model).PipeSizeRanges.emplace_back().RangeName = name;
        const int16_t index = NumPipeSizeRanges(model);
        // The reference and the index name the same set. The reference stays valid for this turn
        // because the next set is added only on the next one.
        PipeSizeRangeSet& s = OptimizationOf(model).PipeSizeRanges.back();
        s.IsContinuous = head.integer();
        s.MaterialName = restoredName(head.text());
        const int16_t sizes = head.integer();
        std::string old[3];
        for (std::string& o : old) o = restoredName(head.text());
        const int16_t databases = head.integer();
        // If the database count cannot be read from the header, the set takes all databases.
        if (head.status != READMOD::kFieldRead) {
            AddDatabaseToPipeSizeRange(model, index, kAllCostDatabases);
        } else {
            // Ends when the names run out, even if the count promised more; empty names are passed
            // over.
            for (int16_t d = 1; d <= databases && head.status == READMOD::kFieldRead; ++d) {
                const std::string database = restoredName(head.text());
                if (!database.empty()) AddDatabaseToPipeSizeRange(model, index, database);
            }
        }
        // Older files named the databases in the three text fields.
        if (s.CostDatabases.empty() && old[0] == "All Cost Databases") AddDatabaseToPipeSizeRange(model, index, kAllCostDatabases);
        // Reached with an empty list only, so names given after the count take precedence. The
        // third old field is read just to keep the position, and "NA" is the filler the writer
        // puts there.
        if (s.CostDatabases.empty())
            for (int o = 0; o < 2; ++o)
                if (!old[o].empty() && old[o] != "NA") AddDatabaseToPipeSizeRange(model, index, old[o]);
        for (int16_t e = 1; e <= sizes; ++e) {
            if (!readLine(file, line)) break;
            Fields entry{line};
            // Each size line must carry the range number used in the file. One wrong number
            // discards all sizes of the range, while its name, material and databases stay.
            if (entry.integer() != i) {
                s.Sizes.clear();
                break;
            }
            PipeSizeRangeEntry& size = s.Sizes.emplace_back();
            size.SizeName = restoredName(entry.text());
            size.TypeName = restoredName(entry.text());
            size.InnerDiameter = entry.single();
            size.Width = entry.single();
            size.Height = entry.single();
            // Each line overwrites the geometry, so the last size line read decides; a range
            // without size lines keeps its initial value.
            s.Geometry = entry.integer();
        }
        // Has to wait until all sizes and the geometry are in, as the width and height lists are
        // derived from them.
        if (s.Geometry == kRectangularDuctGeometry) BuildDuctDimensionLists(model, s);
    }
    NotifyPipeSizeRangesChanged(NumPipeSizeRanges(model));
}

// The lists name library entries, which are the program's: the model the sections' table hands is not read.
void ReadControlValveListsSection(const Model& model, std::istream& file) { readListsSection(file, controlValveKind(model)); }
void ReadCompressorListsSection(const Model& model, std::istream& file) { readListsSection(file, compressorKind(model)); }
void ReadJunctionListsSection(const Model& model, std::istream& file) { readListsSection(file, junctionKind(model)); }

// Empties the vectors but keeps the state object itself, so the look-up pointers that
// OptimizationOf gave to the pipe and junction lists stay valid.
void ClearOptimizationSets(const Model& model) {
    OptimizationOf(model).PipeSizeRanges.clear();
    OptimizationOf(model).ControlValveLists.clear();
    OptimizationOf(model).CompressorLists.clear();
    OptimizationOf(model).JunctionLists.clear();
    ClearConstraintSets(model);
}

}  // namespace Optimization
