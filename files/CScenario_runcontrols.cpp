// The extended-time control, cost settings, optimization control and goal seek and control blocks.
#include "files/CScenario.h"

#include "files/CScenarioManager.h"
#include "files/PreferenceValues.h"
#include "files/ScenarioKeyRules.h"
#include "files/ScenarioLinks.h"
#include "foundation/Fields.h"
#include "foundation/TextBasics.h"
#include "units/UnitsConversion.h"
#include "files/FilesState.h"
#include "files/Model.h"

#include <algorithm>
#include <cmath>

namespace {

using TC = TransientControlRecord;
using CS = CostSettingsRecord;
using OC = OptimizationControlRecord;
using namespace ScenarioValueText;

// Codes live in positions 1 to 10 and position 0 is skipped, so count 3 with 4, 7, 9 in positions
// 1 to 3 gives "4, 7, 9". The cap at 10 keeps the index inside the 11-element array whatever count
// says; a count of zero or less gives an empty text.
std::string joinedCodes(const std::array<int32_t, 11>& codes, int16_t count) {
    std::string text;
    for (int16_t i = 1; i <= std::min<int16_t>(count, 10); ++i) text += (i > 1 ? ", " : "") + std::to_string(codes[i]);
    return text;
}

// Compares just the first count positions. Callers pass the scenario's own count and look at the
// count line first, so a parent with a different number of codes is dealt with there and not here.
bool codesDiffer(const std::array<int32_t, 11>& a, const std::array<int32_t, 11>& b, int16_t count) {
    for (int16_t i = 1; i <= std::min<int16_t>(count, 10); ++i)
        if (a[i] != b[i]) return true;
    return false;
}

// Reads count codes into positions 1..; false when a field cannot be read.
bool readCodes(const std::string& value, int16_t count, std::array<int32_t, 11>& codes) {
    // The cursor is one-based and is carried from field to field, so it must be set once, before
    // the loop.
    int32_t position = 1;
    for (int16_t i = 1; i <= std::min<int16_t>(count, 10); ++i) {
        int32_t code = 0;
        int16_t status = 0;
        READMOD::ParseNextLongField(value, position, 0, code, status);
        // Codes stored before the unreadable field stay in the array, so after a false result the
        // caller holds a mix of new and earlier codes. With a count of zero the text is not looked
        // at and the result is true.
        if (status != READMOD::kFieldRead) return false;
        codes[i] = code;
    }
    return true;
}

// Element 0 is a placeholder in these lists, so the text starts with element 1; an empty list and
// a list holding just the placeholder both give an empty text.
std::string parameterValues(const std::vector<OptimizerParameter>& list) {
    std::string text;
    for (size_t i = 1; i < list.size(); ++i) text += (i > 1 ? ", " : "") + realDouble(list[i].Value);
    return text;
}

// The size test comes first because the loop indexes both lists by the size of a. Values are
// compared exactly, without a tolerance, and element 0 is ignored.
bool parameterValuesDiffer(const std::vector<OptimizerParameter>& a, const std::vector<OptimizerParameter>& b) {
    if (a.size() != b.size()) return true;
    for (size_t i = 1; i < a.size(); ++i)
        if (a[i].Value != b[i].Value) return true;
    return false;
}

void buildParameterList(KeyLineBuilder& b, const char* countKey, const char* listKey,
                        const std::vector<OptimizerParameter>& own, const std::vector<OptimizerParameter>& parent) {
    // The count leaves out placeholder element 0: a list of 21 elements counts as 20. The empty
    // test keeps a list without even the placeholder from giving -1.
    const int16_t ownCount = own.empty() ? 0 : static_cast<int16_t>(own.size() - 1);
    const int16_t parentCount = parent.empty() ? 0 : static_cast<int16_t>(parent.size() - 1);
    const bool countAdded = b.add(countKey, integer(ownCount), ownCount != parentCount);
    // The list is written whole, never as single changed entries, because its values are
    // identified by position alone. If just a value changed, the count line can be absent;
    // readParameterList then takes the count from the record's own list.
    if (countAdded || parameterValuesDiffer(own, parent)) b.always(listKey, parameterValues(own));
}

// Reads n values into the list; a field that cannot be read is skipped (gradient) or stops (genetic).
bool readParameterList(KeyLineReader& reader, const char* countKey, const char* listKey,
                       std::vector<OptimizerParameter>& list, bool stopOnBadField) {
    std::string value;
    const int32_t own = list.empty() ? 0 : static_cast<int32_t>(list.size() - 1);
    // Without a count line the record's own size decides how many fields to read, which matches
    // how buildParameterList can leave that line out.
    const int32_t n = reader.find(countKey, value) ? CommonNumbers::ParseLong(value) : own;
    // A missing list line or a count of zero or less is no error: the record keeps the values it
    // came with.
    if (!reader.find(listKey, value) || n <= 0) return true;
    int32_t position = 1;
    for (int32_t i = 1; i <= n; ++i) {
        std::string field;
        int16_t status = 0;
        READMOD::ParseNextStringField(value, position, 0, field, status, true);
        // A field counts as readable when it was both found and numeric, so a text that is present
        // but not a number is handled like a missing one.
        const bool readable = status == READMOD::kFieldRead &&
                              CommonNumbers::isNumericText(CommonNumbers::FileTextToNumberText(field));
        if (!readable) {
            if (stopOnBadField) return false;
            // Even where bad fields are skipped, a positive status ends the loop, and the
            // remaining entries keep their values. Otherwise the position is passed over, so later
            // fields still land on their own index.
            if (status > 0) break;
            continue;
        }
        // Entries the record does not hold are not made up.
        if (i >= static_cast<int32_t>(list.size())) continue;
        OptimizerParameter& entry = list[static_cast<size_t>(i)];
        const double number = CommonNumbers::ParseDouble(field, true);
        // Kinds 0 and 2 hold whole numbers, so 2.5 from the file is stored as 3 (halves round away
        // from zero); other kinds keep the fraction. The kind comes from the entry already in the
        // record, not from the file.
        entry.Value = (entry.ValueKind == 0 || entry.ValueKind == 2) ? std::round(number) : number;
    }
    return true;
}

// The text holds a count followed by that many ids. Fields 3, 12, 0, 15 add 12 and 15, as ids of
// zero or less are dropped. Ids are appended, so the caller must empty the list first if it wants
// just those from the file.
void readIdList(KeyLineReader& reader, const char* key, CDynArray<int32_t>& list) {
    std::string value;
    if (!reader.find(key, value)) return;
    int32_t position = 1;
    int32_t count = 0;
    int16_t status = 0;
    READMOD::ParseNextLongField(value, position, 0, count, status);
    if (status != READMOD::kFieldRead) return;
    for (int32_t i = 0; i < count; ++i) {
        int32_t id = 0;
        READMOD::ParseNextLongField(value, position, 0, id, status);
        // A text with fewer ids than its count announces is accepted up to the point where reading
        // fails; the ids added so far remain.
        if (status != READMOD::kFieldRead) break;
        if (id > 0) list.AddElement(id, -1);
    }
}


}  // namespace

// --- extended-time control ---

void CScenario::UpdateCurrentScenarioTransientControl(bool forceFullBuild) {
    // Unlike the other blocks built below, this one passes an explicit false as the second
    // argument of isFullBuild.
    KeyLineBuilder b(isFullBuild(forceFullBuild, false));
    // The lines come from a table of key rules rather than from one call per key. The spelling
    // chosen here must stay the same as the one ApplyScenarioTransientControl asks for, or the
    // keys written would not be found again.
    BuildKeyRuleLines(b, IOFILES::TransientControlKeys(IOFILES::TransientKeySpelling::ScenarioBlock),
                      ScenarioTransientControl, ParentTransientControl);
    TransientLines = b.take();
}

void CScenario::ApplyScenarioTransientControl(int16_t scenarioIndex, TransientControlRecord& record,
                                              std::string& errorText) const {
    errorText.clear();
    KeyLineReader reader(linesOwner(scenarioIndex).TransientLines);
    IOFILES::ReadTransientControlPreferenceValues(record, errorText, IOFILES::TransientKeySpelling::ScenarioBlock);
}

// --- cost settings ---

void CScenario::UpdateCurrentScenarioCostSettings(bool forceFullBuild) {
    const CS& o = ScenarioCostSettings;
    const CS& p = ParentCostSettings;
    KeyLineBuilder b(isFullBuild(forceFullBuild));
    // Once the level line is written, the block turns into a full one, so the lines after it no
    // longer depend on differences from the parent. This has to happen before the other keys are
    // added.
    if (b.add("CostLevel", integer(o.CostLevel), o.CostLevel != p.CostLevel)) b.makeFull();
    // At level 0 the block holds no cost details; ApplyScenarioCostSettings stops at the same
    // point when it reads the level back.
    if (o.CostLevel > 0) {
        b.add("CostDataType", integer(o.CostDataType), o.CostDataType != p.CostDataType);
        // The codes follow the count: a new count forces the code list out too, even if the codes
        // in the compared positions happen to agree.
        const bool countAdded = b.add("NumberOfCostTypes", integer(o.NumCostTypes), o.NumCostTypes != p.NumCostTypes);
        if (countAdded || codesDiffer(o.CostTypes, p.CostTypes, o.NumCostTypes))
            b.always("CostTypes", joinedCodes(o.CostTypes, o.NumCostTypes));
        b.add("SystemLife", valueWithUnits(o.SystemLife, o.SystemLifeUnits, ", "),
              o.SystemLife != p.SystemLife || o.SystemLifeUnits != p.SystemLifeUnits);
        b.add("WarnPipeSubCosts", integer(o.WarnPipeSubCosts), o.WarnPipeSubCosts != p.WarnPipeSubCosts);
        b.add("InterestRate", valueWithUnits(o.InterestRate, o.RateUnits, ", "), o.InterestRate != p.InterestRate);
        b.add("InflationRate", valueWithUnits(o.InflationRate, o.RateUnits, ", "), o.InflationRate != p.InflationRate);
        b.add("MaxInitialCost", valueWithUnits(o.MaxInitialCost, o.MaxInitialCostUnits, ", "),
              o.MaxInitialCost != p.MaxInitialCost);
        const std::string energyCost = valueWithUnits(o.EnergyCost, o.EnergyCostUnits, ", ");
        const bool energyCostDiffers = o.EnergyCost != p.EnergyCost || o.EnergyCostUnits != p.EnergyCostUnits;
        // With the same source as the parent, changed price lines can stand alone. When the source
        // differs, or the block is full, all three lines go out together, because
        // ApplyScenarioCostSettings may reset the source to 0 when it finds no EnergyCost line.
        if (!b.full() && o.EnergyCostSource == p.EnergyCostSource) {
            b.add("EnergyCost", energyCost, energyCostDiffers);
            b.add("EnergyCostPerUnits", o.EnergyCostPerUnits, o.EnergyCostPerUnits != p.EnergyCostPerUnits);
        } else {
            b.always("EnergyCostSource", integer(o.EnergyCostSource));
            b.always("EnergyCost", energyCost);
            b.always("EnergyCostPerUnits", o.EnergyCostPerUnits);
        }
    }
    CostLines = b.take();
}

void CScenario::WriteScenarioCostSettings(std::ostream& file, int16_t scenarioNumber) const {
    WriteKeyLineSection(file, CostLines,
                        ScenarioSectionHeading("[COST SETTINGS]", "[COST SETTINGS -- SCENARIO #", scenarioNumber, Name));
}

void CScenario::ReadScenarioCostSettings(std::istream& file, int16_t scenarioNumber, std::string& errorLocation) {
    // The location is set before reading and cleared after it, so if reading throws, the caller
    // still has the name of the section that failed.
    errorLocation = "Scenario Cost Settings";
    CostLines = ReadScenarioBlock(file, "[COST SETTINGS]", "[COST SETTINGS -- SCENARIO #", scenarioNumber, Name);
    errorLocation.clear();
}

// Lays the stored lines over a record the caller has already filled: a key that is absent leaves
// the record's value as it was, which is how differences from a parent take effect.
void CScenario::ApplyScenarioCostSettings(int16_t scenarioIndex, CostSettingsRecord& record,
                                          std::string& errorText) const {
    errorText.clear();
    KeyLineReader reader(linesOwner(scenarioIndex).CostLines);
    std::string value;
    if (reader.find("CostLevel", value)) record.CostLevel = CommonNumbers::ParseInteger(value);
    // The test is on the record, not on the line just read, so a level the record already had
    // counts when the block has no CostLevel line.
    if (record.CostLevel <= 0) return;
    if (reader.find("CostDataType", value)) record.CostDataType = CommonNumbers::ParseInteger(value);
    // The count is limited to what the code array can hold: 25 becomes 10 and -3 becomes 0. It
    // must be settled before the codes are read, since it tells readCodes how many fields to
    // expect.
    if (reader.find("NumberOfCostTypes", value))
        record.NumCostTypes = std::clamp<int16_t>(CommonNumbers::ParseInteger(value), 0, 10);
    // A code that cannot be read ends the whole method, so the keys handled further down keep the
    // record's values.
    if (reader.find("CostTypes", value) && !readCodes(value, record.NumCostTypes, record.CostTypes)) return;
    // InterestRate and InflationRate write to the same units text. They are read in table order,
    // so when both lines are present the units of InflationRate are the ones that remain.
    const std::tuple<const char*, float*, std::string*> valueKeys[] = {
        {"SystemLife", &record.SystemLife, &record.SystemLifeUnits},
        {"InterestRate", &record.InterestRate, &record.RateUnits},
        {"InflationRate", &record.InflationRate, &record.RateUnits},
        {"MaxInitialCost", &record.MaxInitialCost, &record.MaxInitialCostUnits},
    };
    for (const auto& [key, number, units] : valueKeys) {
        if (!reader.find(key, value)) continue;
        if (!splitValueAndUnits(value, *number, *units)) return;
    }
    if (reader.find("WarnPipeSubCosts", value)) record.WarnPipeSubCosts = CommonNumbers::ParseInteger(value);
    if (reader.find("EnergyCostSource", value)) record.EnergyCostSource = CommonNumbers::ParseInteger(value);
    // Without an EnergyCost line the source is kept only if the record already has a positive
    // price and a defined per-units text; otherwise it falls back to 0, even when an
    // EnergyCostSource line was just read.
    if (reader.find("EnergyCost", value)) {
        if (!splitValueAndUnits(value, record.EnergyCost, record.EnergyCostUnits)) return;
    } else if (!(record.EnergyCost > 0.0f && CommonStrings::IsStringDefined(record.EnergyCostPerUnits))) {
        record.EnergyCostSource = 0;
    }
    // Read after the fallback test above, which therefore judges the per-units text the record had
    // on entry.
    if (reader.find("EnergyCostPerUnits", value)) record.EnergyCostPerUnits = value;
}

// Copies the parent's values into the model's working record, not into this scenario's own. Part 0
// copies everything and another number copies one group; numbers without a group here, such as 2
// and 7, change nothing. SetOptControlSameAsParent uses the same numbering and calls this with its
// own part.
void CScenario::SetCostSettingsSameAsParent(const Model& model, int16_t part) const {
    const CS& p = ParentCostSettings;
    CS& w = model.Files().CostSettings;
    auto doPart = [part](int16_t n) { return part == 0 || part == n; };
    if (doPart(1)) w.CostLevel = p.CostLevel;
    if (doPart(3)) w.CostDataType = p.CostDataType, w.NumCostTypes = p.NumCostTypes, w.CostTypes = p.CostTypes;
    if (doPart(4)) w.SystemLife = p.SystemLife, w.SystemLifeUnits = p.SystemLifeUnits;
    // Both rates are copied together with their units because they share one units text.
    if (doPart(5)) w.InterestRate = p.InterestRate, w.InflationRate = p.InflationRate, w.RateUnits = p.RateUnits;
    if (doPart(6)) w.MaxInitialCost = p.MaxInitialCost, w.MaxInitialCostUnits = p.MaxInitialCostUnits;
    if (doPart(8)) {
        w.EnergyCostSource = p.EnergyCostSource, w.EnergyCost = p.EnergyCost, w.EnergyCostUnits = p.EnergyCostUnits;
        w.EnergyCostPerUnits = p.EnergyCostPerUnits;
    }
    // This flag belongs to no numbered group and follows the parent only when everything is
    // copied.
    if (part == 0) w.WarnPipeSubCosts = p.WarnPipeSubCosts;
}

// --- optimization control ---

void CScenario::UpdateCurrentScenarioOptCtrl(bool forceFullBuild) {
    const OC& o = ScenarioOptControl;
    const OC& p = ParentOptControl;
    KeyLineBuilder b(isFullBuild(forceFullBuild));
    // As with the cost level, a written level line makes the rest of the block full, and a level
    // of zero or less leaves it with no further lines.
    if (b.add("OptimizationLevel", integer(o.Level), o.Level != p.Level)) b.makeFull();
    if (o.Level > 0) {
        b.add("GeneralStrategy", integer(o.GeneralStrategy), o.GeneralStrategy != p.GeneralStrategy);
        b.add("Method", integer(o.Method), o.Method != p.Method);
        b.add("MinMaxFlag", integer(o.MinMaxFlag), o.MinMaxFlag != p.MinMaxFlag);
        b.add("ObjectiveCategory", integer(o.ObjectiveCategory), o.ObjectiveCategory != p.ObjectiveCategory);
        const bool countAdded = b.add("NumberOfObjectiveCostTypes", integer(o.NumObjectiveCostTypes),
                                      o.NumObjectiveCostTypes != p.NumObjectiveCostTypes);
        if (countAdded || codesDiffer(o.ObjectiveCostTypes, p.ObjectiveCostTypes, o.NumObjectiveCostTypes))
            b.always("ObjectiveCostTypes", joinedCodes(o.ObjectiveCostTypes, o.NumObjectiveCostTypes));
        b.add("DependentDesign", integer(o.DependentDesign), o.DependentDesign != p.DependentDesign);
        // Perturbation gets no line of its own here; ApplyScenarioOptControl takes it from entry
        // 20 of the gradient list.
        buildParameterList(b, "NumGradientInfo", "GradientInfo", o.GradientInfo, p.GradientInfo);
        buildParameterList(b, "NumGeneticInfo", "GeneticInfo", o.GeneticInfo, p.GeneticInfo);
    }
    OptControlLines = b.take();
}

void CScenario::WriteScenarioOptControl(std::ostream& file, int16_t scenarioNumber) const {
    WriteKeyLineSection(file, OptControlLines,
                        ScenarioSectionHeading("[OPTIMIZATION CONTROL]", "[OPTIMIZATION CONTROL -- SCENARIO #",
                                               scenarioNumber, Name));
}

void CScenario::ReadScenarioOptControl(std::istream& file, int16_t scenarioNumber, int32_t OrigFileAppNum,
                                       float OrigFileVer, std::string& errorLocation) {
    errorLocation = "Scenario Optimization Control";
    OptControlLines = ReadScenarioBlock(file, "[OPTIMIZATION CONTROL]", "[OPTIMIZATION CONTROL -- SCENARIO #",
                                        scenarioNumber, Name);
    // Brisel version-3 files kept their cost settings among the optimization lines. Brisel's application
    // number is 6; this program's own files (16) never had their cost lines there.
    constexpr int32_t kBriselAppNumber = 6;
    // Both the application number and the version must match. The version can be compared exactly
    // because 3.0 has an exact float representation.
    if (OrigFileAppNum == kBriselAppNumber && OrigFileVer == 3.0f) {
        // The cost lines are rebuilt from the optimization lines, so whatever was read before is
        // dropped. ReadScenarioCostSettings assigns CostLines anew, so for such a file it must not
        // run after this method.
        CostLines.clear();
        // Lines that stay are gathered in a second list, so the list being walked does not change
        // and the value reference taken from it stays valid through each pass.
        ScenarioKeyLines kept;
        for (int32_t i = 1; i <= OptControlLines.Count; ++i) {
            // Only the comparison uses the upper-cased key; lines are stored with the spelling the
            // file had.
            const std::string key = TextBasics::upperCased(OptControlLines.Keys[i]);
            const std::string& value = OptControlLines.Values[i];
            // These keys serve both blocks. An OptimizationLevel of 2 stays among the optimization
            // lines and also becomes a CostLevel of 2.
            static const std::pair<const char*, const char*> copied[] = {
                {"OPTIMIZATIONLEVEL", "CostLevel"},
                {"OBJECTIVECATEGORY", "CostDataType"},
                {"NUMBEROFOBJECTIVECOSTTYPES", "NumberOfCostTypes"},
                {"OBJECTIVECOSTTYPES", "CostTypes"},
            };
            // These keys concern costs alone, so they leave the optimization block and keep their
            // names.
            static const char* moved[] = {"SYSTEMLIFE", "WARNPIPESUBCOSTS", "INTERESTRATE", "INFLATIONRATE",
                                          "MAXINITIALCOST"};
            bool isMoved = false;
            for (const char* m : moved)
                if (key == m) isMoved = true;
            if (isMoved) {
                CostLines.add(OptControlLines.Keys[i], value);
                continue;
            }
            for (const auto& [from, to] : copied)
                if (key == from) CostLines.add(to, value);
            kept.add(OptControlLines.Keys[i], value);
        }
        OptControlLines = kept;
    }
    errorLocation.clear();
}

void CScenario::ApplyScenarioOptControl(int16_t scenarioIndex, OptimizationControlRecord& record,
                                        std::string& errorText) const {
    errorText.clear();
    KeyLineReader reader(linesOwner(scenarioIndex).OptControlLines);
    std::string value;
    // The texts are kept so that a value out of its range is named as the file wrote it.
    auto found = [&](const char* key) {
        // On success the text is left in value for the caller to parse, so each found call must be
        // followed by its conversion before the next search overwrites it.
        if (!reader.find(key, value)) return false;
        record.ReadTexts.Texts[key] = value;
        return true;
    };
    if (found("OptimizationLevel")) record.Level = CommonNumbers::ParseInteger(value);
    // Judged on the record after the level line was applied, so a level that came with the record
    // lets the remaining keys be read even without a line for it.
    if (record.Level <= 0) return;
    if (found("GeneralStrategy")) record.GeneralStrategy = CommonNumbers::ParseInteger(value);
    if (found("Method")) record.Method = CommonNumbers::ParseInteger(value);
    // Methods 5 to 9 go with strategy 1 whatever the file says: strategy 3 with method 6 ends as
    // strategy 1. The check has to follow both reads, or the GeneralStrategy line would undo it.
    if (record.Method >= 5 && record.Method <= 9) record.GeneralStrategy = 1;
    if (found("MinMaxFlag")) record.MinMaxFlag = CommonNumbers::ParseInteger(value);
    if (found("ObjectiveCategory")) record.ObjectiveCategory = CommonNumbers::ParseInteger(value);
    if (reader.find("NumberOfObjectiveCostTypes", value))
        record.NumObjectiveCostTypes = std::clamp<int16_t>(CommonNumbers::ParseInteger(value), 0, 10);
    // A bad code ends the method here, before the perturbation and both parameter lists are read.
    if (reader.find("ObjectiveCostTypes", value) &&
        !readCodes(value, record.NumObjectiveCostTypes, record.ObjectiveCostTypes))
        return;
    if (reader.find("DependentDesign", value)) record.DependentDesign = CommonNumbers::ParseInteger(value);
    if (reader.find("Perturbation", value)) record.Perturbation = CommonNumbers::ParseInteger(value);
    readParameterList(reader, "NumGradientInfo", "GradientInfo", record.GradientInfo, false);
    // More than 20 elements means that index 20 exists. Entry 20 then overrides a Perturbation
    // line, with one exception: -1 in the record and 0 in the entry make both -1. With -1 and 5
    // the result is 5. In a shorter list the perturbation read above stands.
    if (record.GradientInfo.size() > 20) {
        OptimizerParameter& entry20 = record.GradientInfo[20];
        // The value comes from the file: out of range or not a number it must not reach an integer unchecked.
        if (record.Perturbation == -1 && CommonNumbers::VariantToIntegerClamped(entry20.Value) == 0) entry20.Value = -1;
        record.Perturbation = CommonNumbers::VariantToIntegerClamped(entry20.Value);
    }
    // Genetic values stop at the first bad field, while gradient values skip it and go on.
    readParameterList(reader, "NumGeneticInfo", "GeneticInfo", record.GeneticInfo, true);
}

void CScenario::SetOptControlSameAsParent(const Model& model, int16_t part) const {
    const OC& p = ParentOptControl;
    OC& w = model.Files().OptimizationControl;
    auto doPart = [part](int16_t n) { return part == 0 || part == n; };
    if (doPart(1)) w.Level = p.Level;
    // The method and strategy travel with both parameter lists, so the working record does not end
    // up with one scenario's method and another's parameters.
    if (doPart(2)) {
        w.GeneralStrategy = p.GeneralStrategy, w.Method = p.Method;
        w.GradientInfo = p.GradientInfo, w.GeneticInfo = p.GeneticInfo;
    }
    if (doPart(3)) {
        w.ObjectiveCategory = p.ObjectiveCategory, w.MinMaxFlag = p.MinMaxFlag;
        w.NumObjectiveCostTypes = p.NumObjectiveCostTypes, w.ObjectiveCostTypes = p.ObjectiveCostTypes;
    }
    if (part == 0) w.DependentDesign = p.DependentDesign;
    // The cost settings follow with the same part number: part 1 sets both levels, part 3 sets the
    // objective and the cost types, and parts 4, 5, 6 and 8 affect costs alone.
    SetCostSettingsSameAsParent(model, part);
}

void CScenario::SetVQKSameAsParent(const Model& model, int16_t part) {
    auto doPart = [part](int16_t n) { return part == 0 || part == n; };
    // Copies the one-based list into an ordinary zero-based vector, the form that ApplyRecords is
    // given.
    auto ids = [](const CDynArray<int32_t>& list) {
        std::vector<int32_t> out;
        for (int16_t i = 1; i <= list.NumElements(); ++i) out.push_back(list.Element(i));
        return out;
    };
    // The records are reached through a link that may be null. The scenario's own lists and the
    // control record are still updated in that case; just the marking of records is left out.
    ScenarioGoalSeekRecords* records = Link<ScenarioGoalSeekRecords>::get();
    std::vector<int32_t> variables, goals;
    // Both lists start from what is applied now, and the chosen part then replaces its own.
    // ApplyRecords takes the two together, so for part 1 it receives the parent's variables and
    // the current goals.
    if (records != nullptr) variables = records->AppliedVariableIDs(model), goals = records->AppliedGoalIDs(model);
    if (doPart(1)) {
        variablesApplied_.CopyArrayFrom(ParentVqkVariablesApplied);
        variables = ids(ParentVqkVariablesApplied);
    }
    if (doPart(2)) {
        goalsApplied_.CopyArrayFrom(ParentVqkGoalsApplied);
        goals = ids(ParentVqkGoalsApplied);
    }
    // The records the other part names keep their marks: they are handed back as they stood.
    if (records != nullptr && (doPart(1) || doPart(2))) records->ApplyRecords(model, variables, goals);
    // Part 3 concerns the control record alone and leaves the applied variables and goals
    // untouched.
    if (doPart(3)) model.Files().VqkControl = ParentVqkControl;
}

// --- goal seek and control ---

void CScenario::UpdateCurrentScenarioVQKCtrl(bool forceFullBuild) {
    const OC& o = ScenarioVqkControl;
    const OC& p = ParentVqkControl;
    KeyLineBuilder b(isFullBuild(forceFullBuild));
    if (b.add("OptimizationLevel", integer(o.Level), o.Level != p.Level)) b.makeFull();
    // There is no level test in this block: the gradient list is considered at level 0 too.
    buildParameterList(b, "NumGradientInfo", "GradientInfo", o.GradientInfo, p.GradientInfo);
    // Both id lists are written without a comparison to the parent, because
    // ApplyScenarioVQKControl empties its lists before reading and a missing line would leave them
    // empty.
    b.always("VariablesApplied", variablesApplied_.BuildDataString(2, true));
    b.always("GoalsApplied", goalsApplied_.BuildDataString(2, true));
    VqkLines = b.take();
}

void CScenario::WriteScenarioVQKControl(std::ostream& file, int16_t scenarioNumber) const {
    WriteKeyLineSection(file, VqkLines,
                        ScenarioSectionHeading("[VQK CONTROL]", "[VQK CONTROL -- SCENARIO #", scenarioNumber, Name));
}

void CScenario::ReadScenarioVQKControl(std::istream& file, int16_t scenarioNumber, std::string& errorLocation) {
    errorLocation = "Scenario VQK Control";
    VqkLines = ReadScenarioBlock(file, "[VQK CONTROL]", "[VQK CONTROL -- SCENARIO #", scenarioNumber, Name);
    errorLocation.clear();
}

// The control values are laid over the record, so absent keys keep what it held, but the two id
// lists are replaced outright.
void CScenario::ApplyScenarioVQKControl(int16_t scenarioIndex, OptimizationControlRecord& record,
                                        CDynArray<int32_t>& variables, CDynArray<int32_t>& goals,
                                        std::string& errorText) const {
    errorText.clear();
    KeyLineReader reader(linesOwner(scenarioIndex).VqkLines);
    std::string value;
    if (reader.find("OptimizationLevel", value)) record.Level = CommonNumbers::ParseInteger(value);
    readParameterList(reader, "NumGradientInfo", "GradientInfo", record.GradientInfo, false);
    // Entry 20 of the gradient list is again the source of the perturbation, here without the
    // exception for -1 that the optimization block makes.
    if (record.GradientInfo.size() > 20)
        record.Perturbation = CommonNumbers::VariantToIntegerClamped(record.GradientInfo[20].Value);
    // readIdList appends, so ids from an earlier call would otherwise remain. When a line is
    // absent, its list stays empty.
    variables.ClearAllElements();
    goals.ClearAllElements();
    readIdList(reader, "VariablesApplied", variables);
    readIdList(reader, "GoalsApplied", goals);
}
