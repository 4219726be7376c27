// Graph sets: named graph selections with the graph's formatting, kept in the model file's "[GRAPH SETS]"
// section. The same class is the working selection of the Select Graph Data window.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace platform::graph {
class GraphControl;
}

class CGraphSet {
public:
    // Graph types of a selection.
    enum GraphTypes : int16_t { kCompressorVsSystem = 0, kSystemCurve = 1, kProfile = 2, kSelectedSolutions = 3 };
    // Profile types of an extended-time run.
    enum ProfileTypes : int16_t {
        kMaximumAndMinimum = 0,
        kMaximum = 1,
        kMinimum = 2,
        kAnimateOld = 3,  // earlier files: read as kAnimate
        kAnimate = 4,
        kSteadyState = 5,
    };

    // --- selection fields ---
    std::string RecentSet = "None";
    std::string Name;
    std::string Template;
    int16_t ProfileType = kMaximumAndMinimum;
    float ProfileTime = 0;
    std::string ProfileTimeUnits;
    int16_t PumpCurveType = 0;
    int16_t FlowRangePumpSystem = 0;
    int16_t FlowType = 1;
    int16_t PressureType = 1;
    int16_t DataPoints = 0;
    std::string EndCurve;
    std::string StartCurve;
    int16_t SearchLogicSystem = 0;
    int16_t JunctionsSystemCurve = 0;
    int16_t ComponentsSelectedSolutions = 0;
    int16_t FilterParamsSelectedSolutions = 0;
    int16_t FilterParamsProfile = 0;
    bool ShowTimeInTitle = false;
    int16_t ObjectType = 0;
    int16_t GraphType = kCompressorVsSystem;
    std::string XUnits;
    std::string YUnits;
    bool ShowLegend = true;
    bool ValveStateChangesAllowed = false;
    bool SetsBackedUp = false;
    int16_t TimeFrame = 0;
    float StartTime = 0;
    float StopTime = 0;
    bool CrossPlot = false;
    int16_t PathType = 0;

    // --- selection lists (1-based); a count of 0 or less empties a list, other counts keep what still fits ---
    int16_t NumSelectedPumps() const { return count(pumps_); }
    void NumSelectedPumps(int16_t n) { resize(pumps_, n); }
    int16_t SelectedPumps(int16_t i) const { return at(pumps_, i); }
    void SelectedPumps(int16_t i, int16_t value) { put(pumps_, i, value); }
    int16_t NumSelectedControlValves() const { return count(valves_); }
    void NumSelectedControlValves(int16_t n) { resize(valves_, n); }
    int16_t SelectedControlValves(int16_t i) const { return at(valves_, i); }
    void SelectedControlValves(int16_t i, int16_t value) { put(valves_, i, value); }
    int16_t NumSelectedPipes() const { return count(pipes_); }
    void NumSelectedPipes(int16_t n) { resize(pipes_, n); }
    int16_t SelectedPipes(int16_t i) const { return at(pipes_, i); }
    void SelectedPipes(int16_t i, int16_t value) { put(pipes_, i, value); }
    int16_t NumSelectedParameters() const { return count(parameters_); }
    void NumSelectedParameters(int16_t n) { resize(parameters_, n); }
    int16_t SelectedParameters(int16_t i) const { return at(parameters_, i); }
    void SelectedParameters(int16_t i, int16_t value) { put(parameters_, i, value); }
    // The group count resizes the names and both pipe-number lists together.
    int16_t NumSelectedGroups() const { return count(groups_); }
    void NumSelectedGroups(int16_t n);
    std::string SelectedGroups(int16_t i) const;
    void SelectedGroups(int16_t i, const std::string& value);
    int16_t SelectedGroupsStartingPipeTag(int16_t i) const { return at(groupStarts_, i); }
    void SelectedGroupsStartingPipeTag(int16_t i, int16_t value) { put(groupStarts_, i, value); }
    int16_t SelectedGroupsCommonPipeTag(int16_t i) const { return at(groupCommons_, i); }
    void SelectedGroupsCommonPipeTag(int16_t i, int16_t value) { put(groupCommons_, i, value); }

    // --- the list of sets ---
    // Stores the source's selection and the graph's template under a new name; its index, or 0 when a set of
    // that name exists already (nothing is changed then).
    int16_t AddSet(const std::string& SetName, const CGraphSet& source, const platform::graph::GraphControl& graph);
    // The last set takes the removed one's place.
    void RemoveSet(const std::string& SetName);
    void ChangeSetName(const std::string& OldName, const std::string& NewName);
    // 1 to NumGraphSets for the first set of exactly that name; 0 when none.
    int16_t GetSetIndex(const std::string& SetName) const;
    bool IsSetDuplicateName(const std::string& SetName) const { return GetSetIndex(SetName) != 0; }
    int16_t NumGraphSets() const { return static_cast<int16_t>(sets_.size()); }
    std::string GraphSetName(int16_t i) const;
    int16_t GraphSetType(int16_t i) const;
    // The set's stored texts (empty outside 1 to NumGraphSets).
    std::string GraphSetData(int16_t i) const;
    std::string GraphSetTemplate(int16_t i) const;

    // The graph's formatting as text (its lines joined with CR LF), and applying a stored set's formatting.
    static std::string BuildTemplateData(const platform::graph::GraphControl& graph);
    void LoadTemplateData(platform::graph::GraphControl& graph, const std::string& SetName) const;
    // The comma-separated parameter data of this object's own selection, and reading one back.
    std::string BuildParameterData() const;
    void ParseParameterData(const std::string& data);
    // Every selection field and list except FilterParamsProfile, RecentSet and the set lists.
    void CopyMeFrom(const CGraphSet& other);
    void CopyMeTo(CGraphSet& other) const { other.CopyMeFrom(*this); }
    // Loads a stored set into the target and the graph; false (nothing changed) when none has that name.
    bool LoadSet(const std::string& SetName, CGraphSet& target, platform::graph::GraphControl& graph);

    // The model-file section: a blank line, the heading, the count, two lines per set and the recent set.
    void SaveAllSets(std::ostream& file) const;
    // Reads the section table the file code loaded. A set whose keys are missing is left out and named in
    // ErrLocation; the others read as written.
    void ReadAllSets(std::string& ErrLocation);
    // No sets, no backup, no recent set: a new model.
    void ClearAllSets();

    void BackupGraphSets();
    void RestoreGraphSets();
    void DestoryBackupGraphSets();

private:
    struct StoredSet {
        std::string name;
        int16_t graphType = 0;
        std::string data;
        std::string templateText;
    };
    static int16_t count(const std::vector<int16_t>& list) { return static_cast<int16_t>(list.size()); }
    static int16_t count(const std::vector<std::string>& list) { return static_cast<int16_t>(list.size()); }
    static void resize(std::vector<int16_t>& list, int16_t n) { list.resize(n > 0 ? static_cast<size_t>(n) : 0); }
    static int16_t at(const std::vector<int16_t>& list, int16_t i);
    static void put(std::vector<int16_t>& list, int16_t i, int16_t value);
    const StoredSet* find(const std::string& SetName) const;

    std::vector<int16_t> pumps_, valves_, pipes_, parameters_, groupStarts_, groupCommons_;
    std::vector<std::string> groups_;
    std::vector<StoredSet> sets_, backup_;
};

