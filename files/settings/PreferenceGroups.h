// The preference groups kept in the settings file: the shared read procedure with its source choice,
// messages and fallbacks, the section writers, and the workspace, graph and scenario control groups.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "files/PreferenceValues.h"

struct WorkspacePreferences;

struct FilesModelModuleState;
struct OutputControlRecord;

// The graph control's look: colours are numbers 0..15 of its 16-colour set; entries 1..10 of the series
// arrays are the group's, the rest are never stored.
struct GraphPreferencesRecord {
    int16_t BackgroundColor = 15;
    std::array<int16_t, 51> GraphLineThickness{};
    std::array<int16_t, 51> GraphLineColor{};
    int16_t Palette = 5;
    bool operator==(const GraphPreferencesRecord&) const = default;
};

// The connected database that supplies a preference group, as the database connections know it. Without one
// every group comes from the settings file.
class PreferenceGroupDatabases {
public:
    virtual ~PreferenceGroupDatabases() = default;
    // The file of the first connected database whose flag for the section is above 0, when that flag is 1
    // (connected) and the file is found; "" when the settings file supplies the group.
    virtual std::string PreferenceDatabaseFile(int16_t sectionNumber) const = 0;
};

namespace COMPDATA {

void SetGraphPreferenceDefaults();
// Every workspace default except the snap switch, the thickness limits and their unit, into the record given.
void LoadWorkspacePrefDefaults(WorkspacePreferences& record);

}  // namespace COMPDATA

namespace IOFILES {

// Source modes of the group readers.
inline constexpr int16_t kDatabaseFirst = 1;
inline constexpr int16_t kSettingsFileOnly = 0;

// How one group is read by the shared procedure.
struct PreferenceGroupReading {
    std::string heading;
    int16_t databaseSection = 0;          // 0: only the settings file supplies the group
    std::string groupWords;               // "workspace", "Toolbox", "model data", ...
    bool namedByProduct = true;           // the message names the product, else the program title
    bool contextInMessage = true;         // the context text follows the message on a line of its own
    std::function<void()> defaultsBeforeOpening;  // loaded before the settings file is opened
    std::function<void()> defaultsWhenFound;      // loaded before the values of a found section
    // Value readers stop quietly at a malformed key; only a thrown error takes the failure path.
    std::function<void()> readValues;
    std::function<void()> afterReading;
    std::function<void(bool messageShown)> fallback;
    bool quietWhenMissing = false;        // a missing section ends the reading without message or fallback
};

// "Error reading <settings path> custom <words> preferences. <name> default <words> preferences were used."
std::string PreferenceGroupMessage(const PreferenceGroupReading& group, const std::string& context);
// Reads the group's section from the database that supplies it (mode kDatabaseFirst) or the settings file.
// A missing section keeps the defaults without a word; a heading without key lines before another heading,
// or a section that stops reading, shows the group's message and runs its fallback. False when the group was
// not read from any file.
bool ReadPreferenceGroup(int16_t mode, const PreferenceGroupReading& group);

// --- workspace ---
// Each into or from the workspace preferences handed: a model's own.
std::string ReadWorkspacePreferenceValues(WorkspacePreferences& record, std::string& errorText);
void ReadFlowSymbolPreferences(WorkspacePreferences& record, std::string& errorText);
std::vector<std::string> WriteWorkspacePreferenceValues(const WorkspacePreferences& record);
std::vector<std::string> WriteFlowSymbolPreferences(const WorkspacePreferences& record);
bool ReadWorkspacePreferences(WorkspacePreferences& record, int16_t mode);
bool WriteWorkspacePreferences(const WorkspacePreferences& record);

// --- graph ---
void ReadGraphPreferenceValues(std::string& errorText);
std::vector<std::string> WriteGraphPreferenceValues();
// A graph section may carry the workspace's flow symbols too: they go to `workspace`, the preferences of the model
// whose settings are read (null: a reading for no model, which keeps the graph values alone).
bool ReadGraphPreferences(WorkspacePreferences* workspace, int16_t mode);
bool WriteGraphPreferences();

// --- the control groups a scenario keeps ---
// The model's files piece holds the catalogues the lists are read against.
bool ReadOutputPreferences(FilesModelModuleState& files, int16_t mode, OutputControlRecord& record);
bool ReadVisualReportPreferences(const FilesModelModuleState& files, const WorkspacePreferences& workspace, int16_t mode,
                                 VisualReportControlRecord& record);
bool ReadSolutionPreferences(SolutionControlRecord& record);
bool ReadTransientControlPreferences(TransientControlRecord& record);
bool ReadGoalSeekPreferences(OptimizationControlRecord& record);
// Store the records handed as the user's defaults.
bool WriteSolutionPreferences(const SolutionControlRecord& record);
bool WriteGoalSeekPreferences(const OptimizationControlRecord& record);
// Writes the user's default visual report settings as the settings file's "[VISUAL PREFERENCES]" section.
bool WriteVisualReportPreferences(const VisualReportControlRecord& record);

}  // namespace IOFILES
