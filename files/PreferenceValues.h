// The key readers and writers of the control preference groups that a scenario keeps (solution control,
// extended-time control, goal seek, output control, visual report). The scenario blocks of the model file and
// the settings file read their keys through these routines, so each group has one reader.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/ScenarioKeyRules.h"
#include "files/SettingsRecords.h"

struct FilesModelModuleState;
struct OutputControlRecord;
struct OutputParamCatalogue;

namespace IOFILES {

// The solution control keys in reading order, each with its read rule; the scenario block builds its
// difference lines from the same table.
const std::vector<KeyRule<SolutionControlRecord>>& SolutionPreferenceKeys();

// Each reader takes its keys from the section already loaded into the section reader (READMOD); a key that
// is absent leaves its field as it was.

// Stops at a value-and-unit key without both parts (error text "Can't determine value and units for ...").
void ReadSolutionPreferenceValues(SolutionControlRecord& record, std::string& errorText);
// The settings file's lines, "key= value", booleans as "True"/"False", numbers with "." as decimal point.
std::vector<std::string> WriteSolutionPreferenceValues(const SolutionControlRecord& record);

// The extended-time keys; the settings file spells the three times "Start Time", "Stop Time", "Time Step",
// the scenario block "StartTime", "StopTime", "TimeStep".
enum class TransientKeySpelling : int16_t { SettingsFile, ScenarioBlock };
const std::vector<KeyRule<TransientControlRecord>>& TransientControlKeys(TransientKeySpelling spelling);
void ReadTransientControlPreferenceValues(TransientControlRecord& record, std::string& errorText,
                                          TransientKeySpelling spelling = TransientKeySpelling::SettingsFile);
// Start, stop and step in seconds from their time units.
void SetTransientTimesInSeconds(TransientControlRecord& record);

// "VQK Data1" .. "VQK Data<n>", n the record's parameter count; a value that is not a number ends the list.
void ReadGoalSeekPreferenceValues(OptimizationControlRecord& record, std::string& errorText);
std::vector<std::string> WriteGoalSeekPreferenceValues(const OptimizationControlRecord& record);

// What the output section reader does with a table whose order key is missing.
enum class OutputDefaultsFlag : int16_t {
    BuiltInOrder = -1,    // the pipe, junction and pipe heat transfer tables take their built-in order
    ScenarioOwn = 0,      // the tables stay as they are
    ScenarioAncestor = 1, // the tables stay; the units read become the parameters' inherited units too
};
// Reads the output control keys into the record and the model's parameter catalogues; the error text is cleared
// at the end (the junction difference lists are the scenario block's own).
void ReadOutputControlSection(FilesModelModuleState& files, OutputDefaultsFlag defaultsFlag, OutputControlRecord& record,
                              std::string& errorText);
// The built-in order of a catalogue: parameters with a built-in place that can be shown, by that place.
std::vector<int16_t> BuiltInOutputOrder(const OutputParamCatalogue& catalogue);

// The visual report keys. `parentShowOptions` fills the fields that "VRShowOptions" leaves empty (a
// scenario's inherited options); the error text starts as "Building Visual Report Control Data" and is
// empty after a complete read, else it names the key that stopped the reading. The parameter lists are checked
// against the model's catalogues.
void ReadVisualReportPreferenceValues(const FilesModelModuleState& files, int16_t unused, VisualReportControlRecord& record,
                                      const std::string& parentShowOptions, std::string& errorText);

// One key line: its key and its value text.
struct VisualReportKeyLine {
    std::string key;
    std::string value;
};
// The visual report key lines of the settings file and option files in their writing order (show options,
// automatic refresh, digits, the three fonts, colour map options, each mode's colour map, then the output
// and input filters and parameter lists); the scenario block adds the title and legend locations.
std::vector<VisualReportKeyLine> VisualReportKeyLines(const VisualReportControlRecord& record);
// The same lines as the files hold them, "key= value".
std::vector<std::string> WriteVisualReportPreferenceValues(const VisualReportControlRecord& record);

}  // namespace IOFILES

// The value texts of the visual report keys, shared by the settings and option file writer and the scenario
// block's difference lines. Numbers always with "." as decimal point.
namespace VisualReportKeyText {

std::string ShowOptions(const VisualReportControlRecord& record);  // "0,0,0,0," and fields 5..14
std::string FontStyle(const VisualReportFont& font);               // size, bold, italic
std::string IdList(const ParameterIdList& list);                   // count, then each id
// The five lines that follow a colour map count above 0, for the mode digit.
std::vector<IOFILES::VisualReportKeyLine> ColorMapLines(const VisualReportColorMap& map, int16_t mode);
std::string Location(float x, float y);

}  // namespace VisualReportKeyText

namespace IOFILES {

}  // namespace IOFILES

// The cost layer's set-up of the cost report parameters for the model's current objective category: which of
// them the category offers, the cost report list and its table options of the record. Installed by the cost layer
// as Link<CostReportParameters>; without it the cost report parameters stay as they are.
class CostReportParameters {
public:
    virtual ~CostReportParameters() = default;
    virtual void BuildCostOutputParams(OutputControlRecord& record) = 0;
};

namespace COMPDATA {

// The built-in output control: every table in its built-in order with the default units of the current unit
// system, the format switches, the title, the general section switches. The tank summary list and the cost
// report formatting keep what the record held, unless the cost layer's set-up of the cost report for the current
// objective category resets them. The model's catalogues take the built-in places and units.
void LoadOutputPrefDefaults(FilesModelModuleState& files, OutputControlRecord& record);

}  // namespace COMPDATA
