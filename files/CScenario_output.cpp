// The output and visual-report settings blocks of a scenario.
#include "files/CScenario.h"

#include "files/CScenarioManager.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "files/PreferenceValues.h"
#include "files/OutputPreferenceKeys.h"
#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "files/ScenarioDifferences.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>

namespace SD = ScenarioDifferences;

namespace {

using OR = OutputControlRecord;
using VR = VisualReportControlRecord;
using namespace ScenarioValueText;

using namespace OutputPreferenceKeys;

// Empty items still get their separator, so every item keeps its position: the strings "a", "" and
// "c" give "a,,c". The readers of these lists rely on position, not on names.
template <class T>
std::string joined(const std::vector<T>& items, const std::string& separator = ",") {
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) text += separator;
        if constexpr (std::is_same_v<T, std::string>) text += items[i];
        else text += std::to_string(items[i]);
    }
    return text;
}

// Splits a comma list back into its fields. The parser moves the position forward on each call and
// reports the end with a status above 0. A field that was not read normally is kept as an empty
// string, so the fields behind it do not shift.
std::vector<std::string> fieldsOf(const std::string& text) {
    std::vector<std::string> fields;
    int32_t position = 1;
    for (;;) {
        std::string field;
        int16_t status = 0;
        READMOD::ParseNextStringField(text, position, 0, field, status, true);
        if (status > 0) break;
        fields.push_back(status == READMOD::kFieldRead ? field : std::string());
    }
    return fields;
}

// Decides whether a table has to be written. Count and ids come from the two lists, whereas the
// units are held by the catalogue's parameters, each of which knows its own unit and the parent's.
// An id the catalogue does not know cannot make a difference through its unit.
bool tableDiffers(bool full, const OutputOrderList& own, const OutputOrderList& parent, const OutputParamCatalogue& c) {
    if (full || own.Count != parent.Count) return true;
    if (own.ids() != parent.ids()) return true;
    for (int16_t id : own.ids())
        if (const COutputParam* param = c.param(id); param && param->Units != param->ParentUnits) return true;
    return false;
}

// Serves all the output tables: the table entry holds pointers to members that pick the catalogue
// and the order list, and the same pointer is applied to both the scenario's record and the
// parent's.
void buildTable(KeyLineBuilder& b, const FilesModelModuleState& files, const OutputTable& t, const OR& own, const OR& parent) {
    const OutputParamCatalogue& catalogue = files.*(t.catalogue);
    if (!tableDiffers(b.full(), own.*(t.list), parent.*(t.list), catalogue)) return;
    std::vector<std::string> units;
    for (int16_t id : (own.*(t.list)).ids()) {
        const COutputParam* param = catalogue.param(id);
        // The placeholder keeps the units aligned with the ids. If the second of three ids is
        // unknown, the unit list still has three fields, with "None" in the middle.
        units.push_back(param ? param->Units : std::string("None"));
    }
    // Order and units are written as a pair even if only one changed, because the units have
    // meaning only by their position in the order list.
    b.always(t.orderKey, OrderKeyValue(own.*(t.list)));
    b.always(t.unitsKey, joined(units));
}

// A value has to fit on one key line, so each line break becomes the list delimiter. A carriage
// return followed by a line feed counts as one break: "a\r\nb" gets a single delimiter, while
// "a\n\nb" gets two.
std::string encodeLineBreaks(const std::string& text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            result += CommonStrings::kListDelimiter;
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (text[i] == '\n') {
            result += CommonStrings::kListDelimiter;
        } else {
            result += text[i];
        }
    }
    return result;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, since an empty one is found
    // at every position and the loop would not end.
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
    return text;
}

bool deltasDiffer(const JctDeltaList& own, const JctDeltaList& parent) {
    // Comparing the counts first also guards the loop, which reads the same positions, counted
    // from 1, in both lists.
    if (own.NumJctDeltas != parent.NumJctDeltas) return true;
    for (int32_t i = 1; i <= own.NumJctDeltas; ++i) {
        const JctDeltaEntry& a = own.Entries[i];
        const JctDeltaEntry& b = parent.Entries[i];
        if (a.DeltaType != b.DeltaType || a.DeltaUnits != b.DeltaUnits || a.DownstreamJct != b.DownstreamJct ||
            a.UpstreamJct != b.UpstreamJct)
            return true;
    }
    return false;
}

// --- visual report helpers ---

bool idListDiffers(const ParameterIdList& a, const ParameterIdList& b) {
    // Compares the lists in the form in which they are written, so two lists that would give the
    // same line count as equal.
    return VisualReportKeyText::IdList(a) != VisualReportKeyText::IdList(b);
}

}  // namespace

// --- output block ---

void CScenario::UpdateCurrentScenarioOutputData(bool forceFullBuild) {
    // Writes the scenario's output settings as key lines against its parent: a full build forces
    // the tables and general options out, while otherwise a setting appears only where it differs.
    // What is left out is taken from the ancestor when the block is applied.
    const OR& o = ScenarioOutputControl;
    const OR& p = ParentOutputControl;
    const FilesModelModuleState& files = this->files();
    KeyLineBuilder b(isFullBuild(forceFullBuild));
    for (const OutputTable& t : kTablesBeforeCost) buildTable(b, files, t, o, p);
    for (const SwitchKey& s : kCostSwitches) b.add(s.key, integer(o.*(s.field)), o.*(s.field) != p.*(s.field));
    buildTable(b, files, kHeatTransferTable, o, p);
    std::vector<std::string> general;
    bool anyGeneral = false;
    // Options that equal the parent's become empty fields, so the others keep their place. If
    // option 3 alone changed to 1, the value has two empty fields, then 1, then twelve empty
    // fields; if none changed, the key is left out.
    for (int16_t i = 1; i <= 15; ++i) {
        const bool write = b.full() || o.GeneralSection[i] != p.GeneralSection[i];
        general.push_back(write ? integer(o.GeneralSection[i]) : std::string());
        anyGeneral = anyGeneral || write;
    }
    if (anyGeneral) b.always("General Section Options", joined(general));
    for (const SwitchKey& s : kFormatSwitches) b.add(s.key, integer(o.*(s.field)), o.*(s.field) != p.*(s.field));
    b.add("Analysis Title", o.AnalysisTitle, o.AnalysisTitle != p.AnalysisTitle);
    b.add("Analysis Reference", encodeLineBreaks(o.AnalysisReference), o.AnalysisReference != p.AnalysisReference);
    b.add("TimeFormat", o.TimeFormat, o.TimeFormat != p.TimeFormat);
    if (deltasDiffer(ScenarioJctDeltas, ParentJctDeltas)) {
        const JctDeltaList& d = ScenarioJctDeltas;
        // The four columns are collected side by side and written as one list per column. A change
        // in a single entry writes the whole list, because the reader rebuilds it from the count
        // and does not merge entries.
        std::vector<int16_t> types, ups, downs;
        std::vector<std::string> units;
        for (int32_t i = 1; i <= d.NumJctDeltas; ++i) {
            types.push_back(d.Entries[i].DeltaType);
            units.push_back(d.Entries[i].DeltaUnits);
            ups.push_back(d.Entries[i].UpstreamJct);
            downs.push_back(d.Entries[i].DownstreamJct);
        }
        b.always("Num Jct Deltas", integer(d.NumJctDeltas));
        b.always("Jct Delta Type", joined(types));
        b.always("Jct Delta Units", joined(units));
        b.always("Jct Delta Upstream", joined(ups));
        b.always("Jct Delta Downstream", joined(downs));
    }
    b.add("MultiScenOutput", integer(o.MultiScenOutput), o.MultiScenOutput != p.MultiScenOutput);
    // The stored lines are replaced in one step at the end, so an exception during the build
    // leaves the former ones in place.
    OutputLines = b.take();
}

void CScenario::WriteScenarioOutput(std::ostream& file, int16_t scenarioNumber) const {
    WriteKeyLineSection(file, OutputLines,
                        ScenarioSectionHeading("[OUTPUT PREFERENCES]", "[OUTPUT -- SCENARIO #", scenarioNumber, Name));
}

void CScenario::ReadScenarioOutput(std::istream& file, int16_t scenarioNumber, std::string& errorLocation,
                                   float OrigFileVer) {
    // Set before the reading and cleared after it, so that an exception in between leaves the
    // caller with the name of the block that failed.
    errorLocation = "Scenario Output Control";
    OutputLines = ReadScenarioBlock(file, "[OUTPUT PREFERENCES]", "[OUTPUT -- SCENARIO #", scenarioNumber, Name);
    for (int32_t i = 1; i <= OutputLines.Count; ++i) {
        const std::string& key = OutputLines.Keys[i];
        // A reference, so the conversions below change the stored lines themselves and later steps
        // see only present-day values.
        std::string& value = OutputLines.Values[i];
        // Applies to version 2 files only, and only to keys whose name contains "Data Units", in
        // any letter case.
        if (OrigFileVer == 2.0f && TextBasics::findIgnoringCase(key, "Data Units") != std::string_view::npos)
            value = replaceAll(value, "Fraction", "Decimal");
        if (OrigFileVer != 3.0f) continue;
        // Parameter ids of version-3 files, mapped to the catalogue's present ids in this sequence.
        if (TextBasics::findIgnoringCase(key, "Valve Summary Order") != std::string_view::npos) {
            // Each replacement runs over the whole value, so the order matters: 17 must become 21
            // before 13 becomes 17. The value "13,17" gives "17,21" this way; with 13 first, both
            // would end up as 21.
            for (const auto& [from, to] : {std::pair{"17", "21"}, {"16", "20"}, {"15", "19"}, {"14", "18"}, {"13", "17"}})
                value = replaceAll(value, from, to);
        } else if (TextBasics::findIgnoringCase(key, "Compressor Summary Order") != std::string_view::npos) {
            // None of the new ids (31, 29, 35, 34, 33, 32) is searched for by a later pair, so no
            // id is converted twice.
            for (const auto& [from, to] :
                 {std::pair{"27", "31"}, {"26", "29"}, {"25", "35"}, {"24", "34"}, {"23", "33"}, {"22", "32"}})
                value = replaceAll(value, from, to);
        } else if (TextBasics::findIgnoringCase(key, "Hex Summary Order") != std::string_view::npos) {
            // The comma in front of the 9 keeps ids that merely end in 9, such as 19, from being
            // changed.
            for (const auto& [from, to] : {std::pair{"13", "22"}, {"12", "14"}, {"10", "20"}, {"11", "21"}, {",9", ",19"}})
                value = replaceAll(value, from, to);
            // An id 9 at the very start has no comma before it and was missed by the last pair
            // above. The test holds only at position 0, so "9,3" becomes "19,3" and other values
            // stay as they are.
            if (value.rfind("9,", 0) == 0) value = "19," + value.substr(2);
        }
    }
    errorLocation.clear();
}

// Applies the output lines of one scenario to a record and a junction delta list supplied by the
// caller. Called for the ancestors first and the scenario last, each call overlays what that level
// changed. A problem is reported through the error text, which is emptied on entry.
void CScenario::ApplyScenarioOutputData(int16_t scenarioIndex, OutputControlRecord& record, JctDeltaList& deltas,
                                        std::string& errorText) const {
    errorText.clear();
    // Neither the section reader nor the key reader further down is handed any lines, so both
    // depend on this object having loaded them first.
    KeyLineReader loaded(linesOwner(scenarioIndex).OutputLines);
    IOFILES::ReadOutputControlSection(files(),
                                      scenarioIndex != 0 ? IOFILES::OutputDefaultsFlag::ScenarioAncestor
                                                         : IOFILES::OutputDefaultsFlag::ScenarioOwn,
                                      record, errorText);
    KeyLineReader reader;
    std::string value;
    // The absence of the count key means that this level has no deltas of its own, so the list
    // received from the caller stays as it is. The error text from the section above is kept as
    // well.
    if (!reader.find("Num Jct Deltas", value)) return;
    const int16_t count = CommonNumbers::ParseInteger(value);
    // A count of 0 is different from a missing key: it says that this level has emptied the list,
    // so the inherited deltas must go.
    if (count <= 0) {
        deltas.clear();
        return;
    }
    deltas.clear();
    deltas.resize(count);
    const std::pair<const char*, int> lists[] = {
        {"Jct Delta Type", 0}, {"Jct Delta Units", 1}, {"Jct Delta Upstream", 2}, {"Jct Delta Downstream", 3}};
    for (const auto& [key, which] : lists) {
        // A list that is not there is skipped, and its column keeps the values the entries got
        // from resizing.
        if (!reader.find(key, value)) continue;
        const std::vector<std::string> fields = fieldsOf(value);
        // Too few fields stop the work with an error that names the key; columns read before it
        // are already stored. Surplus fields are ignored.
        if (static_cast<int16_t>(fields.size()) < count) {
            errorText = std::string("Not enough data for ") + key;
            return;
        }
        for (int32_t i = 1; i <= count; ++i) {
            JctDeltaEntry& entry = deltas.Entries[i];
            // Fields count from 0 and entries from 1, hence the shift by one.
            const std::string& field = fields[static_cast<size_t>(i) - 1];
            if (which == 0) entry.DeltaType = CommonNumbers::ParseInteger(field);
            else if (which == 1) entry.DeltaUnits = field;
            else if (which == 2) entry.UpstreamJct = CommonNumbers::ParseInteger(field);
            else entry.DownstreamJct = CommonNumbers::ParseInteger(field);
        }
    }
}

// Copies the parent's output settings into the model's current ones. Level 0 copies every block,
// and any other level copies only the block with that number. The scenario itself is not changed,
// which is why the method can be const.
void CScenario::SetOutputDataSameAsParent(const Model& model, int16_t level) const {
    FilesModelModuleState& files = model.Files();
    const OR& p = ParentOutputControl;
    OR& w = files.OutputControl;
    auto doLevel = [level](int16_t n) { return level == 0 || level == n; };
    auto copyTable = [&](OutputOrderList OR::*list, OutputParamCatalogue& catalogue) {
        // Goes through the whole catalogue, not only the selected parameters, so that no grid
        // column of the former selection is left behind when the parent's list takes over.
        for (int16_t id = 1; id <= catalogue.size(); ++id) {
            catalogue.param(id)->SetTempVariables(4);
            catalogue.param(id)->GridColumn = 0;
        }
        w.*list = p.*list;
    };
    if (doLevel(1)) {
        copyTable(&OR::PipeTableParams, files.PipeOutputParams);
        copyTable(&OR::PipeHeatTransferParams, files.PipeHeatTransferOutputParams);
    }
    if (doLevel(2)) copyTable(&OR::JctTableParams, files.JctOutputParams);
    // The transient lists are copied by themselves; no catalogue is reset for them.
    if (doLevel(3)) w.PipeTransientParams = p.PipeTransientParams;
    if (doLevel(4)) w.JctTransientParams = p.JctTransientParams;
    if (doLevel(5)) copyTable(&OR::CompressorSummaryParams, files.CompressorOutputParams);
    if (doLevel(6)) copyTable(&OR::ValveSummaryParams, files.ValveOutputParams);
    if (doLevel(7)) copyTable(&OR::HeatExchSummaryParams, files.HeatExchOutputParams);
    if (doLevel(8)) copyTable(&OR::TankSummaryParams, files.TankOutputParams);
    if (doLevel(9)) copyTable(&OR::PipeOptimizationParams, files.OptPipeOutputParams);
    if (doLevel(10)) {
        copyTable(&OR::CostReportParams, files.CostReportOutputParams);
        for (const SwitchKey& s : kCostSwitches) w.*(s.field) = p.*(s.field);
    }
    if (doLevel(11)) {
        for (int16_t i = 1; i <= 13; ++i) w.GeneralSection[i] = p.GeneralSection[i];
        w.AnalysisTitle = p.AnalysisTitle;
        w.AnalysisReference = p.AnalysisReference;
    }
    if (doLevel(12)) {
        for (const SwitchKey& s : kFormatSwitches) w.*(s.field) = p.*(s.field);
        w.TimeFormat = p.TimeFormat;
    }
    // The deltas live beside the output record, not inside it, so they are copied separately.
    if (doLevel(13)) files.JctDeltas = ParentJctDeltas;
    // This setting belongs to no numbered block and follows the parent only when everything is
    // copied.
    if (level == 0) w.MultiScenOutput = p.MultiScenOutput;
}

// --- visual report block ---

std::string CScenario::BuildVRShowOptionsText(const VisualReportControlRecord& record) {
    return VisualReportKeyText::ShowOptions(record);
}

void CScenario::UpdateCurrentScenarioVRControl(bool forceFullBuild) {
    const VR& o = ScenarioVRControl;
    const VR& p = ParentVRControl;
    KeyLineBuilder b(isFullBuild(forceFullBuild));
    const std::string ownShow = BuildVRShowOptionsText(o);
    if (b.full()) {
        // A full build writes every option, since there is no parent text to fill the gaps.
        b.always("VRShowOptions", ownShow);
    } else {
        // Both records are turned into text and split again, so the comparison goes field by field
        // in the written order. Unchanged fields are left empty, and without any change the key is
        // not written at all.
        const std::vector<std::string> mine = fieldsOf(ownShow), theirs = fieldsOf(BuildVRShowOptionsText(p));
        std::vector<std::string> fields;
        bool any = false;
        for (size_t i = 0; i < mine.size(); ++i) {
            // A field beyond the end of the parent's list has no counterpart and counts as
            // changed.
            const bool differs = i >= theirs.size() || mine[i] != theirs[i];
            fields.push_back(differs ? mine[i] : std::string());
            any = any || differs;
        }
        if (any) b.always("VRShowOptions", joined(fields));
    }
    if (o.AutoRefresh != p.AutoRefresh) b.always("AutoRefresh", integer(o.AutoRefresh));
    b.add("VRNumDigits", integer(o.NumDigits), o.NumDigits != p.NumDigits);
    // Pairs each font with its two keys and with the parent's font, so that name and style are
    // compared and written independently: a changed style alone writes only the style key.
    const std::tuple<const char*, const char*, const VisualReportFont*, const VisualReportFont*> fonts[] = {
        {"VRFont", "VRFontStyle", &o.DataFont, &p.DataFont},
        {"VRTitleFont", "VRTitleFontStyle", &o.TitleFont, &p.TitleFont},
        {"VRLegendFont", "VRLegendFontStyle", &o.LegendFont, &p.LegendFont},
    };
    for (const auto& [nameKey, styleKey, mine, theirs] : fonts) {
        b.add(nameKey, mine->Name, mine->Name != theirs->Name);
        const std::string style = VisualReportKeyText::FontStyle(*mine);
        b.add(styleKey, style, style != VisualReportKeyText::FontStyle(*theirs));
    }
    b.add("VRColorMapOptions", integer(o.ColorMapOptions), o.ColorMapOptions != p.ColorMapOptions);
    // The map's position becomes the end of the key, giving VRNumColorMaps0 and VRNumColorMaps1.
    // SetVRDataSameAsParent uses position 0 for input and 1 for output.
    for (int k = 0; k < 2; ++k) {
        const VisualReportColorMap& map = o.ColorMaps[k];
        // Any change of a colour map is written, not only a change of its row count.
        if (!b.add("VRNumColorMaps" + std::to_string(k), integer(map.NumColorMaps), !(map == p.ColorMaps[k]))) continue;
        // A map without rows is complete with its count of 0; only a larger count is followed by
        // row lines.
        if (map.NumColorMaps < 1) continue;
        for (const IOFILES::VisualReportKeyLine& line : VisualReportKeyText::ColorMapLines(map, static_cast<int16_t>(k)))
            b.always(line.key, line.value);
    }
    b.add("VROutputFilter", integer(o.OutputFilter), o.OutputFilter != p.OutputFilter);
    b.add("VRPipeOutput", VisualReportKeyText::IdList(o.PipeOutput), idListDiffers(o.PipeOutput, p.PipeOutput));
    b.add("VRJctOutput", VisualReportKeyText::IdList(o.JctOutput), idListDiffers(o.JctOutput, p.JctOutput));
    b.add("VRInputFilter", integer(o.InputFilter), o.InputFilter != p.InputFilter);
    b.add("VRPipeInput", VisualReportKeyText::IdList(o.PipeInput), idListDiffers(o.PipeInput, p.PipeInput));
    b.add("VRJctInput", VisualReportKeyText::IdList(o.JctInput), idListDiffers(o.JctInput, p.JctInput));
    // Left and top share one key, so a move in one direction writes both coordinates.
    b.add("VRTitleLocation", VisualReportKeyText::Location(o.TitleLeft, o.TitleTop),
          o.TitleLeft != p.TitleLeft || o.TitleTop != p.TitleTop);
    b.add("VRLegendLocation", VisualReportKeyText::Location(o.LegendLeft, o.LegendTop),
          o.LegendLeft != p.LegendLeft || o.LegendTop != p.LegendTop);
    VRControlLines = b.take();
}

void CScenario::WriteScenarioVRControl(std::ostream& file, int16_t scenarioNumber) const {
    WriteKeyLineSection(file, VRControlLines,
                        ScenarioSectionHeading("[VISUAL PREFERENCES]", "[VISUAL PREFERENCES -- SCENARIO #",
                                               scenarioNumber, Name));
}

void CScenario::ReadScenarioVRControl(std::istream& file, int16_t scenarioNumber, std::string& errorLocation) {
    errorLocation = "Scenario Visual Report Control";
    VRControlLines = ReadScenarioBlock(file, "[VISUAL PREFERENCES]", "[VISUAL PREFERENCES -- SCENARIO #",
                                       scenarioNumber, Name);
    errorLocation.clear();
}

void CScenario::ApplyScenarioVRControl(int16_t scenarioIndex, VisualReportControlRecord& record,
                                       std::string& errorText) const {
    errorText.clear();
    // Loads the lines that the call below reads without being handed them, so it has to stand
    // first.
    KeyLineReader loaded(linesOwner(scenarioIndex).VRControlLines);
    IOFILES::ReadVisualReportPreferenceValues(files(), 0, record, std::string(), errorText);
}

// Copies the parent's visual report settings into the model's current ones, with level 0 for
// everything and another level for a single block. Kind 1 selects the output side, and any other
// kind the input side. Fonts, locations and display options in level 3 do not depend on the kind.
void CScenario::SetVRDataSameAsParent(const Model& model, int16_t level, int16_t kind) const {
    const VR& p = ParentVRControl;
    VR& w = model.Files().VisualReportControl;
    auto doLevel = [level](int16_t n) { return level == 0 || level == n; };
    const bool output = kind == 1;
    // Levels 1 and 2 share one filter per side, so copying either the pipe list or the junction
    // list brings the filter along.
    if (doLevel(1)) {
        (output ? w.OutputFilter : w.InputFilter) = output ? p.OutputFilter : p.InputFilter;
        (output ? w.PipeOutput : w.PipeInput) = output ? p.PipeOutput : p.PipeInput;
    }
    if (doLevel(2)) {
        (output ? w.OutputFilter : w.InputFilter) = output ? p.OutputFilter : p.InputFilter;
        (output ? w.JctOutput : w.JctInput) = output ? p.JctOutput : p.JctInput;
    }
    if (doLevel(3)) {
        w.ShowOptions = p.ShowOptions, w.AutoRefresh = p.AutoRefresh, w.NumDigits = p.NumDigits;
        w.DataFont = p.DataFont, w.TitleFont = p.TitleFont, w.LegendFont = p.LegendFont;
        w.TitleLeft = p.TitleLeft, w.TitleTop = p.TitleTop, w.LegendLeft = p.LegendLeft, w.LegendTop = p.LegendTop;
    }
    if (doLevel(6)) {
        w.ColorMapOptions = p.ColorMapOptions;
        // Only the map of the chosen side is replaced; the general colour map options are common
        // to both sides.
        w.ColorMaps[output ? 1 : 0] = p.ColorMaps[output ? 1 : 0];
    }
    // The levels stored on the pipes and junctions themselves are gathered into one call, so that
    // each parent record is parsed once even when all three are wanted.
    if (doLevel(4) || doLevel(5) || doLevel(7)) objectsSameAsParent(model, doLevel(4), doLevel(5), doLevel(7));
}

void CScenario::objectsSameAsParent(const Model& model, bool pipeShow, bool jctShow, bool labels) {
    const CScenarioManager* manager = model.Files().ScenarioManager.get();
    PipeListModuleState& pipes = model.PipeList();
    JunctionsModelModuleState& junctions = model.JunctionList();
    if (manager == nullptr) return;
    // An object the parent does not have keeps its own values.
    for (int16_t i = 1; i <= pipes.NumPipes && static_cast<size_t>(i) < pipes.Pipes.size(); ++i) {
        CPipe& pipe = pipes.Pipes[static_cast<size_t>(i)];
        // The match goes by pipe number, not by position, because the parent's list may be ordered
        // differently. A result of 0 means that the parent has no such pipe.
        const int16_t at = manager->FindParentArrayIndex(SD::kPipe, pipe.Number());
        if (at == 0) continue;
        int16_t tag = 0;
        std::string record;
        manager->GetParentPipeInfo(at, tag, record);
        // Position 0 holds no pipe of the model and serves as scratch space. It is renewed for
        // each pipe so that nothing parsed from the previous record carries over, and only the
        // wanted display fields are copied from it.
        pipes.Pipes[0] = CPipe();
        pipes.Pipes[0].ParseData(model.PipeGroups(), record, 0);
        if (pipeShow) pipe.ShowOnVR = pipes.Pipes[0].ShowOnVR;
        if (labels) pipe.VRLabelX = pipes.Pipes[0].VRLabelX, pipe.VRLabelY = pipes.Pipes[0].VRLabelY;
    }
    // The junctions need the shared template to parse into; without it they keep their values.
    // They are also skipped when only the pipes' visibility was asked for.
    if (!JunctionsProgramState().TemplateJct || !(jctShow || labels)) return;
    for (int16_t i = 1; i <= junctions.NumJcts && static_cast<size_t>(i) < junctions.Junctions.size(); ++i) {
        CJctCommon* jct = junctions.Junctions[static_cast<size_t>(i)].get();
        if (jct == nullptr) continue;
        const int16_t at = manager->FindParentArrayIndex(SD::kJunction, jct->Number());
        if (at == 0) continue;
        int16_t tag = 0;
        std::string record;
        manager->GetParentJctInfo(at, tag, record);
        // The template takes on the junction's type before it parses, since the layout of the
        // type's data in the record depends on that type. It is reused for the next junction, so
        // the wanted values are copied out at once.
        JunctionsProgramState().TemplateJct->SetInteralToJctType(jct->JctType, true);
        JunctionsProgramState().TemplateJct->ParseData(model.PipeGroups(), model.RawData(), record, false, 0);
        if (jctShow) jct->ShowOnVR = JunctionsProgramState().TemplateJct->ShowOnVR;
        if (labels) jct->VRLabelX = JunctionsProgramState().TemplateJct->VRLabelX, jct->VRLabelY = JunctionsProgramState().TemplateJct->VRLabelY;
    }
}
