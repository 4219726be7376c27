// The shared read procedure of the preference groups and the workspace, graph and scenario control groups.
#include "files/settings/PreferenceGroups.h"

#include <exception>

#include "files/DatabaseObject.h"
#include "files/OutputControl.h"
#include "files/settings/SettingsFile.h"
#include "files/settings/SettingsState.h"
#include "foundation/Fields.h"
#include "platform/Link.h"
#include "foundation/Messages.h"
#include "foundation/NumberText.h"
#include "foundation/SectionReader.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "model/pipes/Preferences.h"
#include "model/pipes/PipesState.h"
#include "platform/Prompt.h"
#include "units/Units.h"
#include "files/FilesState.h"

namespace {

// The series arrays have 51 entries, of which the code here reads, writes and resets only 1 to 10.
constexpr int16_t kGraphSeries = 10;
// Counted from 0, while the record's arrays are used from 1: series 1 takes the first colour, 1,
// and series 2 the second, 12.
constexpr std::array<int16_t, kGraphSeries> kGraphLineColors{1, 12, 10, 13, 6, 9, 14, 2, 5, 0};

std::string preferenceGroupsNumber(int64_t value) { return std::to_string(value); }
std::string preferenceGroupsReal(float value) { return CommonNumbers::fileTextOfSingle(value); }
// Keys read by `switched` and those read by `boolean` are both written this way, so both readings
// have to take -1 as true and 0 as false.
std::string flag(bool value) { return value ? "-1" : "0"; }

// Looks keys up in the loaded section in their writing order.
class LoadedKeys {
public:
    bool find(const char* key, std::string& value) { return reader_.find(key, value); }
    // Like the other typed methods, leaves the target alone when the key is not found, so a
    // default or earlier value survives a missing line.
    void integer(const char* key, int16_t& target) {
        if (find(key, value_)) target = CommonNumbers::ParseInteger(value_);
    }
    void longInteger(const char* key, int32_t& target) {
        if (find(key, value_)) target = CommonNumbers::ParseLong(value_);
    }
    // Any number other than 0 turns the switch on, so 1 is read like the -1 that `flag` writes.
    void switched(const char* key, bool& target) {
        if (find(key, value_)) target = CommonNumbers::ParseInteger(value_) != 0;
    }
    void boolean(const char* key, bool& target) {
        if (find(key, value_)) target = CommonNumbers::ParseBoolean(value_);
    }
    void single(const char* key, float& target) {
        if (find(key, value_)) target = CommonNumbers::ParseSingle(value_, true);
    }
    void text(const char* key, std::string& target) {
        if (find(key, value_)) target = TextBasics::trimmed(value_);
    }
    // The first character of the trimmed value, a blank for an empty one.
    void symbol(const char* key, std::string& target) {
        // A missing key keeps the symbol, while a key with nothing after it sets a blank:
        // "Inflow=" gives " " and "Inflow= ab" gives "a".
        if (!find(key, value_)) return;
        const std::string trimmed = TextBasics::trimmed(value_);
        target = trimmed.empty() ? std::string(" ") : trimmed.substr(0, 1);
    }

private:
    KeyLineReader reader_;
    // Scratch text shared by the typed methods; each lookup may overwrite it, so its content
    // matters only right after a successful `find`.
    std::string value_;
};

// Up to `count` 16-bit numbers into entries 1..; an empty or missing field keeps its entry.
void readSeries(const std::string& value, std::array<int16_t, 51>& entries) {
    // Counts from 1 and is declared outside the loop, because the parser moves it on from one
    // field to the next.
    int32_t position = 1;
    for (int16_t i = 1; i <= kGraphSeries; ++i) {
        std::string field;
        int16_t status = 0;
        READMOD::ParseNextStringField(value, position, 0, field, status, true);
        // A positive status ends the series and leaves the remaining entries as they are. With
        // "3,,7" entry 1 becomes 3, entry 2 is kept, entry 3 becomes 7 and entries 4 to 10 are
        // kept.
        if (status > 0) break;
        if (status == READMOD::kFieldRead) entries[static_cast<size_t>(i)] = CommonNumbers::ParseInteger(field);
    }
}

// The counterpart of readSeries: ten numbers with a comma before each but the first. The default
// colours give "1,12,10,13,6,9,14,2,5,0".
std::string seriesText(const std::array<int16_t, 51>& entries) {
    std::string text;
    for (int16_t i = 1; i <= kGraphSeries; ++i) text += (i > 1 ? "," : "") + preferenceGroupsNumber(entries[static_cast<size_t>(i)]);
    return text;
}

}  // namespace

namespace COMPDATA {

// Works on the shared record in the settings state and resets just the palette, the background and
// series 1 to 10.
void SetGraphPreferenceDefaults() {
    GraphPreferencesRecord& g = IOFILES::SettingsState().GraphPreferences;
    g.Palette = 5;
    g.BackgroundColor = 15;
    for (int16_t i = 1; i <= kGraphSeries; ++i) {
        g.GraphLineThickness[static_cast<size_t>(i)] = 1;
        g.GraphLineColor[static_cast<size_t>(i)] = kGraphLineColors[static_cast<size_t>(i) - 1];
    }
}

// Not a full reset: the grid switch, the four thickness limits and their unit keep their present
// values. A caller who wants those at their initial values too must assign a new
// WorkspacePreferences.
void LoadWorkspacePrefDefaults(WorkspacePreferences& record) {
    // The copy has to be taken before the next line overwrites the record.
    const WorkspacePreferences kept = record;
    record = WorkspacePreferences{};
    record.GridOn = kept.GridOn;
    record.ThicknessMinDiameter = kept.ThicknessMinDiameter;
    record.ThicknessMaxDiameter = kept.ThicknessMaxDiameter;
    record.ThicknessMinWidth = kept.ThicknessMinWidth;
    record.ThicknessMaxWidth = kept.ThicknessMaxWidth;
    record.ThickUnits = kept.ThickUnits;
}

}  // namespace COMPDATA

namespace IOFILES {

// Builds a text such as "Error reading ... custom workspace preferences. ... default workspace
// preferences were used.", with the settings file path and the chosen name filled in. The context
// follows on a line of its own if the group wants it and it is not empty.
std::string PreferenceGroupMessage(const PreferenceGroupReading& group, const std::string& context) {
    const std::string name = group.namedByProduct ? Version::Texts().ProductName : Version::Texts().AppTitle;
    std::string text = "Error reading " + IOFILES::SettingsState().SettingsFilePath + " custom " + group.groupWords + " preferences. " + name +
                       " default " + group.groupWords + " preferences were used.";
    if (group.contextInMessage && !context.empty()) text += "\r\n" + context;
    return text;
}

// Tries the database first, if asked to, and then the settings file, and drives the group's
// callbacks around the reading. False means that the settings file could not be opened. True does
// not prove that stored values were read: it is also returned after a missing section or after the
// fallback has run.
bool ReadPreferenceGroup(int16_t mode, const PreferenceGroupReading& group) {
    std::string databaseFile;
    // Without a section number above 0, a linked database provider or a file name from it, the
    // reading starts directly with the settings file.
    if (mode == kDatabaseFirst && group.databaseSection > 0)
        if (const PreferenceGroupDatabases* databases = Link<PreferenceGroupDatabases>::get())
            databaseFile = databases->PreferenceDatabaseFile(group.databaseSection);
    // Runs at most twice: a second pass happens only after `databaseFile` has been cleared, and
    // the settings file pass always returns.
    for (;;) {
        const bool fromDatabase = !databaseFile.empty();
        std::string context;
        if (fromDatabase) {
            context = "Opening " + databaseFile + " file";
        } else {
            context = "Opening " + IOFILES::SettingsState().SettingsFilePath;
            // Belongs to the settings file pass only. A group read from a database does not get
            // these defaults, so a key missing there keeps the value the record already has.
            if (group.defaultsBeforeOpening) group.defaultsBeforeOpening();
        }
        // Must come before the callbacks that read values: they are handed no section and look
        // their keys up in the one loaded last.
        const LoadedSettingsSection section =
            LoadSettingsSectionFrom(fromDatabase ? databaseFile : IOFILES::SettingsState().SettingsFilePath, group.heading);
        if (!section.opened) {
            // A settings file that cannot be read keeps what the group holds.
            if (!fromDatabase) return false;
            // An empty name is what sends the next pass to the settings file.
            databaseFile.clear();
            continue;
        }
        if (section.count <= 0) {
            // A database that lacks the section its flag promises leaves the group to the settings file.
            if (fromDatabase) {
                databaseFile.clear();
                continue;
            }
            // Ends without message or fallback, so the record keeps its contents, including any
            // defaults set before the opening.
            if (group.quietWhenMissing) return true;
            context = "Can't find heading " + group.heading;
        } else {
            try {
                // Set once the section is known to be there and before its keys are read, so that
                // a key missing from it ends up with its default and not with a stale value.
                if (group.defaultsWhenFound) group.defaultsWhenFound();
                group.readValues();
                if (group.afterReading) group.afterReading();
                return true;
            } catch (const std::exception& error) {
                // The settings file is not tried after a database section whose reading threw.
                // Values stored before the exception stay unless the fallback replaces them.
                context = error.what();
            }
        }
        // A heading missing from the file leaves the reading at the end of the file, which is no error; a
        // heading without key lines before the next heading is.
        const bool showMessage = !section.atEnd;
        if (showMessage) {
            platform::Beep();
            COMMON::ShowMessage(PreferenceGroupMessage(group, context), platform::vbExclamation);
        }
        // The fallback learns whether a message was shown, because some groups restore defaults
        // only then and others in both cases.
        if (group.fallback) group.fallback(showMessage);
        return true;
    }
}

// --- workspace ---

std::string ReadWorkspacePreferenceValues(WorkspacePreferences& w, std::string& errorText) {
    LoadedKeys keys;
    std::string value;
    keys.longInteger("JunctionLabelColor", w.LabelColor);
    keys.longInteger("PipeLabelColor", w.PipeLabelColor);
    keys.longInteger("PipeColor", w.PipeColor);
    keys.longInteger("SelectColor", w.SelectColor);
    if (keys.find("WorkspaceColor", value)) {
        // One background colour everywhere unless the scenario kinds have their own.
        w.WorkspaceColor = CommonNumbers::ParseLong(value);
        w.WorkspaceChildColor = w.WorkspaceGrandChildColor = w.WorkspaceOptimizedColor = w.WorkspaceColor;
    }
    // These three must be read after WorkspaceColor, which has just overwritten them. With
    // WorkspaceColor=5 and WorkspaceChildColor=7 the child colour is 7 and the other two are 5.
    keys.longInteger("WorkspaceChildColor", w.WorkspaceChildColor);
    keys.longInteger("WorkspaceGrandChildColor", w.WorkspaceGrandChildColor);
    keys.longInteger("WorkspaceOptimizedColor", w.WorkspaceOptimizedColor);
    keys.longInteger("WorkspaceGridColor", w.WorkspaceGridColor);
    keys.longInteger("UndefinedColor", w.UndefinedColor);
    keys.longInteger("ClosedJctColor", w.ClosedJctColor);
    // Has to be read before GridOn, which counts only with a size other than 0: GridSize=0 with
    // GridOn=-1 leaves the grid off.
    keys.integer("GridSize", w.GridSize);
    // Snapping needs a grid.
    if (keys.find("GridOn", value)) w.GridOn = w.GridSize != 0 && CommonNumbers::ParseInteger(value) != 0;
    keys.integer("GridLineStyle", w.GridLineStyle);
    // Derived from the style and not stored under a key of its own: style -1 hides the lines, 0
    // and above show them. It is set even when the style key is missing.
    w.ShowGridLines = w.GridLineStyle >= 0;
    keys.integer("Pipe Thickness", w.PipeThickness);
    keys.integer("Vary Thickness", w.VaryThickness);
    if (keys.find("Thickness Parameters", value)) {
        // Collected here first, so the record takes over either all four limits or none.
        std::array<float, 4> limits{};
        int32_t position = 1;
        for (float& limit : limits) {
            std::string field;
            int16_t status = 0;
            READMOD::ParseNextStringField(value, position, 0, field, status, true);
            if (status != READMOD::kFieldRead ||
                !CommonNumbers::isNumericText(CommonNumbers::FileTextToNumberText(field))) {
                // Ends the reading early without an exception: the keys before this one are
                // already stored, and those after it keep the values they had.
                errorText = "Can't read Thickness Parameters";
                return errorText;
            }
            limit = CommonNumbers::ParseSingle(field, true);
        }
        w.ThicknessMinDiameter = limits[0], w.ThicknessMaxDiameter = limits[1];
        w.ThicknessMinWidth = limits[2], w.ThicknessMaxWidth = limits[3];
        // Varying by mode 2 needs a real range of widths, so widths 3 and 3 turn mode 2 into 0
        // while other modes stay. The negated comparison also catches values that cannot be
        // ordered. VaryThickness must have been read by now.
        if (!(w.ThicknessMaxWidth > w.ThicknessMinWidth) && w.VaryThickness == 2) w.VaryThickness = 0;
    }
    keys.text("Thick Units", w.ThickUnits);
    keys.integer("Closed Pipe Style", w.ClosedPipeStyle);
    keys.integer("Junction Size", w.IconSizePercent);
    keys.text("Workspace Font Name", w.LabelFontName);
    keys.single("Workspace Font Size", w.LabelFontSize);
    keys.switched("Workspace Font Bold", w.LabelFontBold);
    keys.switched("Workspace Font Italic", w.LabelFontItalic);
    keys.switched("Reverse CTRL", w.ReverseCtrl);
    keys.switched("Use Shift For Labels", w.UseShiftForLabels);
    keys.integer("ShowNameNumber", w.ShowNameNumber);
    // The key is spelled as the writer spells it; changing one side alone would lose the saved
    // setting.
    keys.integer("JunctionLableLocation", w.JunctionLabelLocation);
    keys.integer("IconSource", w.IconSource);
    keys.integer("AutoIncPipe", w.AutoIncPipe);
    keys.integer("AutoIncJct", w.AutoIncJct);
    // Unlike the other keys, a missing PipeArrow does not keep the record's value but gives 5.
    w.FlowDirectionSymbol = 5;
    keys.integer("PipeArrow", w.FlowDirectionSymbol);
    keys.switched("ReverseSelectBehavior", w.ReverseSelectBehavior);
    keys.boolean("Popup", w.Popup);
    keys.boolean("AutoAdjust", w.AutoAdjust);
    keys.single("BackgroundPictureScaling", w.BackgroundPictureScaling);
    // A scale of zero, a negative one or one that is not a number becomes 1.
    if (!(w.BackgroundPictureScaling > 0.0f)) w.BackgroundPictureScaling = 1.0f;
    errorText.clear();
    return errorText;
}

// Reads from whichever section is loaded, as both the workspace and the graph reading call it
// after their own values. Symbols the section does not name stay as they are, so running it on a
// section without these keys changes nothing.
void ReadFlowSymbolPreferences(WorkspacePreferences& w, std::string& errorText) {
    LoadedKeys keys;
    keys.switched("Use Flow Symbols", w.ShowFlowMarks);
    keys.symbol("Inflow", w.FlowMarkDown);
    keys.symbol("Outflow", w.FlowMarkUp);
    keys.switched("Use Closed Symbols", w.UseClosedSymbols);
    // Written with the group and read back, so a saved border choice survives a reload.
    keys.switched("Show Closed Jct Border", w.ShowClosedJctBorder);
    keys.symbol("Pipes", w.ClosedSymbolPipes);
    keys.symbol("Junctions", w.ClosedSymbolJunctions);
    keys.symbol("Transient Data", w.TransientDataSymbol);
    keys.symbol("Transient Special Con", w.TransientSpecialConSymbol);
    keys.symbol("VQK Variable", w.GoalSeekVariableSymbol);
    keys.symbol("VQK Goal", w.GoalSeekGoalSymbol);
    errorText.clear();
}

// Each line needs its counterpart in ReadWorkspacePreferenceValues under the same key text, so a
// new setting has to be added in both. ShowGridLines is left out because the reader works it out
// from GridLineStyle.
std::vector<std::string> WriteWorkspacePreferenceValues(const WorkspacePreferences& w) {
    // The limits go out in the order the reader takes them: smallest and largest diameter, then widths.
    const std::string limits = preferenceGroupsReal(w.ThicknessMinDiameter) + "," + preferenceGroupsReal(w.ThicknessMaxDiameter) + "," +
                               preferenceGroupsReal(w.ThicknessMinWidth) + "," + preferenceGroupsReal(w.ThicknessMaxWidth);
    return {
        "JunctionLabelColor=" + preferenceGroupsNumber(w.LabelColor),
        "PipeLabelColor=" + preferenceGroupsNumber(w.PipeLabelColor),
        "PipeColor=" + preferenceGroupsNumber(w.PipeColor),
        "SelectColor=" + preferenceGroupsNumber(w.SelectColor),
        "WorkspaceColor=" + preferenceGroupsNumber(w.WorkspaceColor),
        "WorkspaceChildColor=" + preferenceGroupsNumber(w.WorkspaceChildColor),
        "WorkspaceGrandChildColor=" + preferenceGroupsNumber(w.WorkspaceGrandChildColor),
        "WorkspaceOptimizedColor=" + preferenceGroupsNumber(w.WorkspaceOptimizedColor),
        "WorkspaceGridColor=" + preferenceGroupsNumber(w.WorkspaceGridColor),
        "UndefinedColor=" + preferenceGroupsNumber(w.UndefinedColor),
        "ClosedJctColor=" + preferenceGroupsNumber(w.ClosedJctColor),
        "GridSize=" + preferenceGroupsNumber(w.GridSize),
        "GridLineStyle=" + preferenceGroupsNumber(w.GridLineStyle),
        "GridOn=" + flag(w.GridOn),
        "Pipe Thickness=" + preferenceGroupsNumber(w.PipeThickness),
        "Vary Thickness=" + preferenceGroupsNumber(w.VaryThickness),
        "Thickness Parameters=" + limits,
        "Thick Units=" + w.ThickUnits,
        "Closed Pipe Style=" + preferenceGroupsNumber(w.ClosedPipeStyle),
        "Junction Size=" + preferenceGroupsNumber(w.IconSizePercent),
        "Workspace Font Name=" + w.LabelFontName,
        "Workspace Font Size=" + preferenceGroupsReal(w.LabelFontSize),
        "Workspace Font Bold=" + flag(w.LabelFontBold),
        "Workspace Font Italic=" + flag(w.LabelFontItalic),
        "Reverse CTRL=" + flag(w.ReverseCtrl),
        "Use Shift For Labels=" + flag(w.UseShiftForLabels),
        "ShowNameNumber=" + preferenceGroupsNumber(w.ShowNameNumber),
        "JunctionLableLocation=" + preferenceGroupsNumber(w.JunctionLabelLocation),
        "IconSource=" + preferenceGroupsNumber(w.IconSource),
        "AutoIncPipe=" + preferenceGroupsNumber(w.AutoIncPipe),
        "AutoIncJct=" + preferenceGroupsNumber(w.AutoIncJct),
        "PipeArrow=" + preferenceGroupsNumber(w.FlowDirectionSymbol),
        "ReverseSelectBehavior=" + flag(w.ReverseSelectBehavior),
        "Popup=" + flag(w.Popup),
        "AutoAdjust=" + flag(w.AutoAdjust),
        "BackgroundPictureScaling=" + preferenceGroupsReal(w.BackgroundPictureScaling),
    };
}

// A blank symbol goes out as a key with only a blank after it and still comes back as a blank,
// since the reader turns an empty trimmed value into one.
std::vector<std::string> WriteFlowSymbolPreferences(const WorkspacePreferences& w) {
    return {
        "Use Flow Symbols=" + flag(w.ShowFlowMarks),
        "Inflow=" + w.FlowMarkDown,
        "Outflow=" + w.FlowMarkUp,
        "Use Closed Symbols=" + flag(w.UseClosedSymbols),
        "Show Closed Jct Border=" + flag(w.ShowClosedJctBorder),
        "Pipes=" + w.ClosedSymbolPipes,
        "Junctions=" + w.ClosedSymbolJunctions,
        "Transient Data=" + w.TransientDataSymbol,
        "Transient Special Con=" + w.TransientSpecialConSymbol,
        "VQK Variable=" + w.GoalSeekVariableSymbol,
        "VQK Goal=" + w.GoalSeekGoalSymbol,
    };
}

// The callbacks hold the record by reference, which is sound because ReadPreferenceGroup runs them
// before this function returns.
bool ReadWorkspacePreferences(WorkspacePreferences& record, int16_t mode) {
    PreferenceGroupReading group;
    group.databaseSection = 5;
    group.heading = CDatabaseObject::GetDBSectionHeader(group.databaseSection);
    group.groupWords = "workspace";
    group.defaultsBeforeOpening = [&record] { COMPDATA::LoadWorkspacePrefDefaults(record); };
    group.readValues = [&record] {
        std::string error;
        ReadWorkspacePreferenceValues(record, error);
        ReadFlowSymbolPreferences(record, error);
    };
    group.fallback = [&record](bool shown) {
        // After a message the record may be partly read and is reset. A heading that is merely
        // missing needs nothing more, as the defaults were loaded before the settings file was
        // opened.
        if (shown) COMPDATA::LoadWorkspacePrefDefaults(record);
    };
    return ReadPreferenceGroup(mode, group);
}

namespace {

// Takes the first list by value, so it can be extended without touching the caller's.
std::vector<std::string> joinedLines(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

// Both lists go out together because ReadWorkspacePreferences expects the flow symbols in the same
// section as the other workspace keys.
bool WriteWorkspacePreferences(const WorkspacePreferences& record) {
    return ReplaceSettingsSection(CDatabaseObject::GetDBSectionHeader(5),
                                  joinedLines(WriteWorkspacePreferenceValues(record), WriteFlowSymbolPreferences(record)), true,
                                  SettingsWriteFailure::Message);
}

// --- graph ---

void ReadGraphPreferenceValues(std::string& errorText) {
    // Works on the shared record, not on one passed in, so the values take effect there at once. A
    // series shorter than ten leaves its later entries at what SetGraphPreferenceDefaults or an
    // earlier reading put there.
    GraphPreferencesRecord& g = IOFILES::SettingsState().GraphPreferences;
    LoadedKeys keys;
    std::string value;
    keys.integer("Palette", g.Palette);
    keys.integer("BackgroundColor", g.BackgroundColor);
    if (keys.find("GraphLineThickness", value)) readSeries(value, g.GraphLineThickness);
    if (keys.find("GraphLineColor", value)) readSeries(value, g.GraphLineColor);
    errorText.clear();
}

std::vector<std::string> WriteGraphPreferenceValues() {
    const GraphPreferencesRecord& g = IOFILES::SettingsState().GraphPreferences;
    return {"Palette=" + preferenceGroupsNumber(g.Palette), "BackgroundColor=" + preferenceGroupsNumber(g.BackgroundColor),
            "GraphLineThickness=" + seriesText(g.GraphLineThickness), "GraphLineColor=" + seriesText(g.GraphLineColor)};
}

// `workspace` may be null, in which case flow symbols in the section are ignored; otherwise those
// found there replace the ones in that record.
bool ReadGraphPreferences(WorkspacePreferences* workspace, int16_t mode) {
    PreferenceGroupReading group;
    group.databaseSection = 21;
    group.heading = CDatabaseObject::GetDBSectionHeader(group.databaseSection);
    group.groupWords = "graph";
    group.defaultsBeforeOpening = [] { COMPDATA::SetGraphPreferenceDefaults(); };
    group.readValues = [workspace] {
        std::string error;
        ReadGraphPreferenceValues(error);
        if (workspace) ReadFlowSymbolPreferences(*workspace, error);
    };
    group.fallback = [](bool shown) {
        if (shown) COMPDATA::SetGraphPreferenceDefaults();
    };
    return ReadPreferenceGroup(mode, group);
}

// Writes the graph's own four keys; the flow symbols go out with the workspace group.
bool WriteGraphPreferences() {
    return ReplaceSettingsSection(CDatabaseObject::GetDBSectionHeader(21), WriteGraphPreferenceValues(), true,
                                  SettingsWriteFailure::Message);
}

// --- the control groups a scenario keeps ---

bool ReadOutputPreferences(FilesModelModuleState& files, int16_t mode, OutputControlRecord& record) {
    PreferenceGroupReading group;
    group.databaseSection = 4;
    group.heading = CDatabaseObject::GetDBSectionHeader(group.databaseSection);
    group.groupWords = "output";
    group.contextInMessage = false;
    // This group sets no defaults before opening. They come in only once the section is found, so
    // an unreadable settings file leaves the record as it was.
    group.defaultsWhenFound = [&files, &record] { COMPDATA::LoadOutputPrefDefaults(files, record); };
    group.readValues = [&files, &record] {
        std::string error;
        ReadOutputControlSection(files, OutputDefaultsFlag::BuiltInOrder, record, error);
    };
    // Ignores whether a message was shown: with no defaults loaded beforehand, a silently missing
    // section has to be filled here too.
    group.fallback = [&files, &record](bool) { COMPDATA::LoadOutputPrefDefaults(files, record); };
    return ReadPreferenceGroup(mode, group);
}

bool ReadVisualReportPreferences(const FilesModelModuleState& files, const WorkspacePreferences& workspace, int16_t mode,
                                 VisualReportControlRecord& record) {
    PreferenceGroupReading group;
    group.databaseSection = 10;
    group.heading = CDatabaseObject::GetDBSectionHeader(group.databaseSection);
    group.groupWords = "visual report";
    // These defaults depend on the workspace record as it stands at this moment, so any workspace
    // preferences they should reflect must be read first.
    group.defaultsWhenFound = [&record, &workspace] { ScenarioRecordDefaults::SetVisualReportDefaults(record, workspace); };
    group.readValues = [&files, &record] {
        std::string error;
        ReadVisualReportPreferenceValues(files, 0, record, std::string(), error);
    };
    group.fallback = [&record, &workspace](bool) { ScenarioRecordDefaults::SetVisualReportDefaults(record, workspace); };
    return ReadPreferenceGroup(mode, group);
}

namespace {

// Assembles the reading for groups kept in the settings file only, which is why no database
// section is set. `read` and `defaults` are copied into the callbacks because the parameters end
// with this call, while the record is held by reference and must outlive the returned group.
template <class Record>
PreferenceGroupReading controlGroup(const char* heading, const char* words, Record& record,
                                    std::function<void(Record&)> defaults, std::function<void(Record&)> read) {
    PreferenceGroupReading group;
    group.heading = heading;
    group.groupWords = words;
    group.namedByProduct = false;
    group.readValues = [&record, read] { read(record); };
    group.fallback = [&record, defaults](bool shown) {
        // No earlier step sets defaults for these groups, so a silently missing heading leaves the
        // record exactly as the caller passed it.
        if (shown) defaults(record);
    };
    return group;
}

}  // namespace

// The record type is spelled out because a lambda gives the compiler nothing to deduce the
// std::function parameter from; the same holds for the two readings that follow.
bool ReadSolutionPreferences(SolutionControlRecord& record) {
    return ReadPreferenceGroup(
        kSettingsFileOnly,
        controlGroup<SolutionControlRecord>(
            "[Solution Preferences]", "solution control", record, COMPDATA::SetSolutionControlDefaults,
            [](SolutionControlRecord& r) {
                std::string error;
                ReadSolutionPreferenceValues(r, error);
            }));
}

bool ReadTransientControlPreferences(TransientControlRecord& record) {
    return ReadPreferenceGroup(kSettingsFileOnly,
                               controlGroup<TransientControlRecord>(
                                   "[TRANSIENT CONTROL]", "Transient Control", record, COMPDATA::SetTimeControlDefaults,
                                   [](TransientControlRecord& r) {
                                       std::string error;
                                       ReadTransientControlPreferenceValues(r, error);
                                   }));
}

// The defaults are wrapped in a lambda because SetOptimizationDefaults takes a second argument,
// which the one-argument callback cannot pass.
bool ReadGoalSeekPreferences(OptimizationControlRecord& record) {
    return ReadPreferenceGroup(
        kSettingsFileOnly,
        controlGroup<OptimizationControlRecord>(
            "[VQK Preferences]", "VQK", record,
            [](OptimizationControlRecord& r) { ScenarioRecordDefaults::SetOptimizationDefaults(r, true); },
            [](OptimizationControlRecord& r) {
                std::string error;
                ReadGoalSeekPreferenceValues(r, error);
            }));
}

// The heading must stay the same text as in ReadSolutionPreferences, or saved values would no
// longer be found.
bool WriteSolutionPreferences(const SolutionControlRecord& record) {
    return ReplaceSettingsSection("[Solution Preferences]", WriteSolutionPreferenceValues(record), true,
                                  SettingsWriteFailure::Message);
}

// Shares its heading text with ReadGoalSeekPreferences; change both together.
bool WriteGoalSeekPreferences(const OptimizationControlRecord& record) {
    return ReplaceSettingsSection("[VQK Preferences]", WriteGoalSeekPreferenceValues(record), true,
                                  SettingsWriteFailure::Message);
}

// Takes the heading from section number 10, as the reader does, so the two cannot drift apart
// while the number matches.
bool WriteVisualReportPreferences(const VisualReportControlRecord& record) {
    return ReplaceSettingsSection(CDatabaseObject::GetDBSectionHeader(10), WriteVisualReportPreferenceValues(record),
                                  true, SettingsWriteFailure::Message);
}

}  // namespace IOFILES
