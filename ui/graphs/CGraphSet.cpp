// Graph sets: the selection fields and lists, the list of named sets with its backup, the parameter data text
// and the model-file section.
#include "ui/graphs/CGraphSet.h"

#include <algorithm>
#include <ostream>

#include "foundation/CommonStrings.h"
#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/SectionReader.h"
#include "foundation/TextBasics.h"
#include "platform/graph/GraphControl.h"

namespace {

// Both bytes are written out, so the stream must not translate line ends: a Windows text-mode
// stream would turn each of these into CR CR LF.
constexpr const char* kEol = "\r\n";
constexpr int32_t kComma = 0;

// A text field of the parameter data: a comma inside it would split the record, so it travels as character 21.
std::string textField(const std::string& text) { return CommonStrings::ConvertCommasToDelimiter(text); }
// True travels as -1 and false as 0, so a profile with CrossPlot set has -1 in that field.
std::string boolField(bool value) { return value ? "-1" : "0"; }

// Takes the fields of one parameter data text in order; a missing or empty field leaves its value as it was.
class FieldReader {
public:
    // The record is held by reference and must outlive the reader. In ParseParameterData both live
    // for the length of one call.
    explicit FieldReader(const std::string& record) : record_(record) {}
    // Like the other readers here, this parses into a local copy and assigns it on kFieldRead
    // alone, so whatever the parser leaves in the copy otherwise never reaches the caller's field.
    void integer(int16_t& value) {
        int16_t read = value, status = 0;
        READMOD::ParseNextIntegerField(record_, start_, kComma, read, status);
        if (status == READMOD::kFieldRead) value = read;
    }
    void single(float& value) {
        float read = value;
        int16_t status = 0;
        READMOD::ParseNextSingleField(record_, start_, kComma, read, status);
        if (status == READMOD::kFieldRead) value = read;
    }
    void text(std::string& value) {
        std::string read;
        int16_t status = 0;
        READMOD::ParseNextStringField(record_, start_, kComma, read, status, true);
        // Undoes textField. This has to come after the field is cut out of the record, because a
        // restored comma would look like a field separator.
        if (status == READMOD::kFieldRead) value = CommonStrings::ConvertDelimiterToCommas(read);
    }
    void boolean(bool& value) {
        bool read = value;
        int16_t status = 0;
        READMOD::ParseNextBooleanField(record_, start_, kComma, read, status);
        if (status == READMOD::kFieldRead) value = read;
    }
    // A count read here sizes its list before the elements are read.
    template <class Resize>
    void count(Resize resize) {
        // The -1 is never passed on: resize runs only after a field was read. With no count in the
        // record the list keeps its present size and elements.
        int16_t n = -1, status = 0;
        READMOD::ParseNextIntegerField(record_, start_, kComma, n, status);
        if (status == READMOD::kFieldRead) resize(n);
    }

private:
    const std::string& record_;
    // The position is shared by all the readers, so calls must follow the order in which the
    // fields were written.
    int32_t start_ = 1;
};

// "Can't find variable name ..." texts of one section read, one after another.
void addError(std::string& errors, const std::string& error) {
    // An empty text adds no separator, so callers can pass the result of each lookup without
    // testing it. "a", "" and "b" give "a, b".
    if (error.empty()) return;
    if (!errors.empty()) errors += ", ";
    errors += error;
}

}  // namespace

// Indexes are 1-based; 0, negative numbers and anything past the end give 0 instead of reading
// outside the list.
int16_t CGraphSet::at(const std::vector<int16_t>& list, int16_t i) {
    return i >= 1 && i <= count(list) ? list[static_cast<size_t>(i - 1)] : int16_t{0};
}

// A write outside 1 to the count is dropped and the list does not grow, so set the count before
// storing elements.
void CGraphSet::put(std::vector<int16_t>& list, int16_t i, int16_t value) {
    if (i >= 1 && i <= count(list)) list[static_cast<size_t>(i - 1)] = value;
}

// The three group lists must stay the same length: the parameter data stores one count for all of
// them, and ParseParameterData reads as many starts and commons as that count gave.
void CGraphSet::NumSelectedGroups(int16_t n) {
    const size_t size = n > 0 ? static_cast<size_t>(n) : 0;
    groups_.resize(size);
    groupStarts_.resize(size);
    groupCommons_.resize(size);
}

std::string CGraphSet::SelectedGroups(int16_t i) const {
    return i >= 1 && i <= count(groups_) ? groups_[static_cast<size_t>(i - 1)] : std::string();
}

void CGraphSet::SelectedGroups(int16_t i, const std::string& value) {
    if (i >= 1 && i <= count(groups_)) groups_[static_cast<size_t>(i - 1)] = value;
}

// --- the list of sets ---

const CGraphSet::StoredSet* CGraphSet::find(const std::string& SetName) const {
    // The pointer aims into sets_, so it holds only until a set is added, removed or restored.
    const int16_t index = GetSetIndex(SetName);
    return index == 0 ? nullptr : &sets_[static_cast<size_t>(index - 1)];
}

// Searches from the front and compares case-sensitively: after a rename from "B" to "b", "B" is no
// longer found. The cast fits because AddSet and ReadAllSets both stop at INT16_MAX sets.
int16_t CGraphSet::GetSetIndex(const std::string& SetName) const {
    for (size_t i = 0; i < sets_.size(); ++i)
        if (sets_[i].name == SetName) return static_cast<int16_t>(i + 1);
    return 0;
}

int16_t CGraphSet::AddSet(const std::string& SetName, const CGraphSet& source,
                          const platform::graph::GraphControl& graph) {
    // Both tests come before the first change, so a duplicate name or a full list leaves this
    // object's selection as it was.
    if (IsSetDuplicateName(SetName) || sets_.size() >= static_cast<size_t>(INT16_MAX)) return 0;
    // BuildParameterData writes this object's own fields, so the source has to be copied in first.
    // The selection held here before is overwritten.
    CopyMeFrom(source);
    // The type is kept beside the data, although it is also the first data field, so that
    // GraphSetType can answer without parsing.
    sets_.push_back({SetName, GraphType, BuildParameterData(), BuildTemplateData(graph)});
    RecentSet = SetName;
    return NumGraphSets();
}

void CGraphSet::RemoveSet(const std::string& SetName) {
    const int16_t index = GetSetIndex(SetName);
    if (index == 0) return;
    // Overwriting and then dropping the last element avoids shifting the rest, but changes the
    // order: removing A from A, B, C leaves C, B. Indexes obtained earlier may then name another
    // set. If the removed set is the last one, it is assigned to itself and popped.
    sets_[static_cast<size_t>(index - 1)] = sets_.back();
    sets_.pop_back();
    if (SetName == RecentSet) RecentSet = "None";
}

void CGraphSet::ChangeSetName(const std::string& OldName, const std::string& NewName) {
    // The set keeps its position, data and template; an unknown old name changes nothing.
    const int16_t index = GetSetIndex(OldName);
    if (index != 0) sets_[static_cast<size_t>(index - 1)].name = NewName;
}

std::string CGraphSet::GraphSetName(int16_t i) const {
    return i >= 1 && i <= NumGraphSets() ? sets_[static_cast<size_t>(i - 1)].name : std::string();
}

int16_t CGraphSet::GraphSetType(int16_t i) const {
    // The 0 for an index out of range is also the value of kCompressorVsSystem, so check the index
    // against NumGraphSets to tell the two apart.
    return i >= 1 && i <= NumGraphSets() ? sets_[static_cast<size_t>(i - 1)].graphType : int16_t{0};
}

std::string CGraphSet::GraphSetData(int16_t i) const {
    return i >= 1 && i <= NumGraphSets() ? sets_[static_cast<size_t>(i - 1)].data : std::string();
}

std::string CGraphSet::GraphSetTemplate(int16_t i) const {
    return i >= 1 && i <= NumGraphSets() ? sets_[static_cast<size_t>(i - 1)].templateText : std::string();
}

std::string CGraphSet::BuildTemplateData(const platform::graph::GraphControl& graph) { return graph.templateText(); }

void CGraphSet::LoadTemplateData(platform::graph::GraphControl& graph, const std::string& SetName) const {
    // With an unknown name the graph is not touched.
    if (const StoredSet* set = find(SetName)) graph.applyTemplateText(set->templateText);
}

bool CGraphSet::LoadSet(const std::string& SetName, CGraphSet& target, platform::graph::GraphControl& graph) {
    const StoredSet* set = find(SetName);
    if (!set) return false;
    // The data is parsed into this object's own fields and then copied to the target, so the
    // selection held here changes as well. Parsing leaves sets_ alone, which keeps the set pointer
    // and the text it reads valid.
    ParseParameterData(set->data);
    CopyMeTo(target);
    LoadTemplateData(graph, SetName);
    RecentSet = SetName;
    return true;
}

// --- parameter data ---

std::string CGraphSet::BuildParameterData() const {
    std::string d = std::to_string(GraphType);
    // Each added field brings its comma in front, which is why the graph type starts the text
    // without one.
    auto add = [&d](const std::string& field) { d += "," + field; };
    auto addList = [&](const std::vector<int16_t>& list) {
        for (int16_t value : list) add(std::to_string(value));
    };
    // Only the fields of the current graph type are written; values belonging to other types do
    // not go into the text. ParseParameterData must keep the same cases in the same order, since
    // fields are known by position alone.
    switch (GraphType) {
    case kCompressorVsSystem:
        add(std::to_string(FlowType));
        add(std::to_string(PressureType));
        add(std::to_string(PumpCurveType));
        // The count goes before its elements because the reader sizes the list from it: pumps 5
        // and 6 become "2,5,6".
        add(std::to_string(NumSelectedPumps()));
        addList(pumps_);
        add(std::to_string(NumSelectedControlValves()));
        addList(valves_);
        add(textField(StartCurve));
        add(textField(EndCurve));
        add(std::to_string(DataPoints));
        break;
    case kSystemCurve:
        add(std::to_string(FlowType));
        add(std::to_string(PressureType));
        add(std::to_string(JunctionsSystemCurve));
        add(textField(StartCurve));
        add(textField(EndCurve));
        add(std::to_string(DataPoints));
        add(std::to_string(SearchLogicSystem));
        break;
    case kProfile:
        add(std::to_string(FilterParamsProfile));
        add(std::to_string(NumSelectedPipes()));
        addList(pipes_);
        add(std::to_string(NumSelectedParameters()));
        addList(parameters_);
        add(std::to_string(ProfileType));
        add(CommonNumbers::fileTextOfSingle(ProfileTime));
        add(textField(ProfileTimeUnits));
        add(boolField(CrossPlot));
        add(std::to_string(NumSelectedGroups()));
        for (const std::string& group : groups_) add(textField(group));
        add(std::to_string(PathType));
        add(boolField(ShowTimeInTitle));
        // These two lists carry no count of their own; the group count written earlier covers
        // them.
        addList(groupStarts_);
        addList(groupCommons_);
        break;
    case kSelectedSolutions:
        add(std::to_string(ComponentsSelectedSolutions));
        add(std::to_string(FilterParamsSelectedSolutions));
        add(std::to_string(NumSelectedPipes()));
        addList(pipes_);
        add(std::to_string(NumSelectedParameters()));
        addList(parameters_);
        break;
    default: break;
    }
    // These five fields close the record for every type, including an unknown one. Type 3 with
    // empty lists and defaults gives "3,0,0,0,0,,,-1,0,0": the two empty fields are the units and
    // -1 is the legend.
    add(textField(XUnits));
    add(textField(YUnits));
    add(boolField(ShowLegend));
    add(boolField(ValveStateChangesAllowed));
    add(std::to_string(FlowRangePumpSystem));
    return d;
}

void CGraphSet::ParseParameterData(const std::string& data) {
    FieldReader f(data);
    auto readList = [&f](std::vector<int16_t>& list) {
        for (int16_t& value : list) f.integer(value);
    };
    // The type decides how the rest is read. If it is missing, the type already set in this object
    // chooses the fields.
    f.integer(GraphType);
    switch (GraphType) {
    case kCompressorVsSystem:
        f.integer(FlowType);
        f.integer(PressureType);
        f.integer(PumpCurveType);
        f.count([this](int16_t n) { NumSelectedPumps(n); });
        // Reads over the elements just sized. If the record ends early, the remaining elements
        // keep what they held, which is 0 for newly added ones.
        readList(pumps_);
        f.count([this](int16_t n) { NumSelectedControlValves(n); });
        readList(valves_);
        f.text(StartCurve);
        f.text(EndCurve);
        f.integer(DataPoints);
        break;
    case kSystemCurve:
        f.integer(FlowType);
        f.integer(PressureType);
        f.integer(JunctionsSystemCurve);
        f.text(StartCurve);
        f.text(EndCurve);
        f.integer(DataPoints);
        f.integer(SearchLogicSystem);
        break;
    case kProfile:
        f.integer(FilterParamsProfile);
        f.count([this](int16_t n) { NumSelectedPipes(n); });
        readList(pipes_);
        f.count([this](int16_t n) { NumSelectedParameters(n); });
        readList(parameters_);
        f.integer(ProfileType);
        // Converting here means a set read from an earlier file is written with 4 the next time
        // its parameter data is built.
        if (ProfileType == kAnimateOld) ProfileType = kAnimate;
        f.single(ProfileTime);
        f.text(ProfileTimeUnits);
        f.boolean(CrossPlot);
        f.count([this](int16_t n) { NumSelectedGroups(n); });
        for (std::string& group : groups_) f.text(group);
        // Sets written before paths by group existed end the profile fields here.
        PathType = 0;
        // Unlike the other fields, this one is cleared before reading, so a record without it does
        // not inherit the path type of the previous selection.
        f.integer(PathType);
        f.boolean(ShowTimeInTitle);
        readList(groupStarts_);
        readList(groupCommons_);
        break;
    case kSelectedSolutions:
        f.integer(ComponentsSelectedSolutions);
        f.integer(FilterParamsSelectedSolutions);
        f.count([this](int16_t n) { NumSelectedPipes(n); });
        readList(pipes_);
        f.count([this](int16_t n) { NumSelectedParameters(n); });
        readList(parameters_);
        break;
    default: break;
    }
    // When the record stops before these fields they keep their present values, so the result can
    // depend on what this object held before the call.
    f.text(XUnits);
    f.text(YUnits);
    f.boolean(ShowLegend);
    f.boolean(ValveStateChangesAllowed);
    f.integer(FlowRangePumpSystem);
}

void CGraphSet::CopyMeFrom(const CGraphSet& o) {
    // Copying onto itself has nothing to do; AddSet reaches this when an object is its own source.
    if (&o == this) return;
    Name = o.Name;
    Template = o.Template;
    GraphType = o.GraphType;
    PathType = o.PathType;
    PumpCurveType = o.PumpCurveType;
    FlowRangePumpSystem = o.FlowRangePumpSystem;
    // The lists are copied whole, so the three group lists arrive with equal lengths. A selection
    // field added to the class needs a line in this method, or AddSet and LoadSet will not carry
    // it over.
    pumps_ = o.pumps_;
    valves_ = o.valves_;
    FlowType = o.FlowType;
    PressureType = o.PressureType;
    DataPoints = o.DataPoints;
    StartCurve = o.StartCurve;
    EndCurve = o.EndCurve;
    SearchLogicSystem = o.SearchLogicSystem;
    JunctionsSystemCurve = o.JunctionsSystemCurve;
    ComponentsSelectedSolutions = o.ComponentsSelectedSolutions;
    FilterParamsSelectedSolutions = o.FilterParamsSelectedSolutions;
    pipes_ = o.pipes_;
    parameters_ = o.parameters_;
    groups_ = o.groups_;
    groupStarts_ = o.groupStarts_;
    groupCommons_ = o.groupCommons_;
    TimeFrame = o.TimeFrame;
    StartTime = o.StartTime;
    StopTime = o.StopTime;
    ObjectType = o.ObjectType;
    ShowTimeInTitle = o.ShowTimeInTitle;
    CrossPlot = o.CrossPlot;
    ProfileType = o.ProfileType;
    ProfileTime = o.ProfileTime;
    ProfileTimeUnits = o.ProfileTimeUnits;
    XUnits = o.XUnits;
    YUnits = o.YUnits;
    ShowLegend = o.ShowLegend;
    ValveStateChangesAllowed = o.ValveStateChangesAllowed;
}

// --- the model-file section ---

void CGraphSet::SaveAllSets(std::ostream& file) const {
    file << " " << kEol << "[GRAPH SETS]" << kEol;
    file << "Number of Graph Sets=" << NumGraphSets() << kEol;
    for (size_t i = 0; i < sets_.size(); ++i) {
        const StoredSet& set = sets_[i];
        // Keys count from 1, and ReadAllSets builds the same key texts to look them up.
        const std::string number = std::to_string(i + 1);
        std::string placeholder;
        // The first comma of the line separates name from data, so commas in the name are
        // converted while those in the data stay.
        file << "Graph Set #" << number << " Data = " << CommonStrings::ConvertCommasToDelimiter(set.name, {}, true)
             << "," << set.data << kEol;
        // A template has several lines but a key holds one, so its line breaks are encoded here
        // and decoded by ReadAllSets.
        file << "Graph Set #" << number
             << " Template = " << CommonStrings::EncodeLineBreaks(set.templateText, placeholder, true) << kEol;
    }
    file << "RecentSet = " << RecentSet << kEol;
}

void CGraphSet::ReadAllSets(std::string& ErrLocation) {
    ErrLocation.clear();
    // The present sets are dropped before reading, even if the section turns out to hold none. The
    // backup and the selection fields are not touched.
    sets_.clear();
    std::string value, error;
    int32_t index = 0;
    int32_t count = 0;
    if (READMOD::FindSectionValue("Number of Graph Sets", index, value, error) != 0)
        count = CommonNumbers::ParseInteger(value);
    addError(ErrLocation, error);
    // A count of 0 or less reads no sets.
    for (int32_t i = 1; i <= count; ++i) {
        const std::string number = std::to_string(i);
        std::string data, templateText, dataError, templateError;
        int32_t at = 0;
        const bool hasData = READMOD::FindSectionValue("Graph Set #" + number + " Data", at, data, dataError) != 0;
        // Reset so the template lookup starts just as the data lookup did.
        at = 0;
        const bool hasTemplate =
            READMOD::FindSectionValue("Graph Set #" + number + " Template", at, templateText, templateError) != 0;
        // A set with a key missing is left out rather than given the text of another set's key.
        if (!hasData || !hasTemplate) {
            // Either lookup may have succeeded; addError skips its empty text. Later sets move up:
            // with set 2 of 3 left out, the third gets index 2.
            addError(ErrLocation, dataError);
            addError(ErrLocation, templateError);
            continue;
        }
        data = TextBasics::trimmed(data);
        // Splits at the first comma: "T,3,0,0" gives the name "T", the data "3,0,0" and the graph
        // type 3. The name's own commas are restored after the split, as doing so earlier would
        // move it.
        const size_t comma = data.find(',');
        StoredSet set;
        set.name = CommonStrings::ConvertDelimiterToCommas(TextBasics::trimmed(data.substr(0, comma)));
        // Without a comma the whole value is the name and the data is empty.
        set.data = comma == std::string::npos ? std::string() : data.substr(comma + 1);
        set.graphType = CommonNumbers::ParseInteger(set.data, true);
        std::string placeholder;
        set.templateText = CommonStrings::DecodeLineBreaks(templateText, placeholder);
        sets_.push_back(std::move(set));
        // Keeps every set reachable through an int16_t index.
        if (sets_.size() >= static_cast<size_t>(INT16_MAX)) break;
    }
    index = 0;
    error.clear();
    if (READMOD::FindSectionValue("RecentSet", index, value, error) != 0)
        RecentSet = value;
    else
        RecentSet = "None";
    addError(ErrLocation, error);
}

// The selection fields return to their defaults too, not just the set lists.
void CGraphSet::ClearAllSets() { *this = CGraphSet{}; }

void CGraphSet::BackupGraphSets() {
    // A second backup replaces the first. Only the list is saved, not RecentSet or the selection.
    backup_ = sets_;
    SetsBackedUp = true;
}

void CGraphSet::RestoreGraphSets() {
    // The flag tells a backup of an empty list from no backup at all; without this test, restoring
    // with no backup would clear the sets.
    if (!SetsBackedUp) return;
    sets_ = backup_;
    // A backup serves one restore; a second call does nothing until a new backup is made.
    DestoryBackupGraphSets();
}

void CGraphSet::DestoryBackupGraphSets() {
    backup_.clear();
    SetsBackedUp = false;
}
