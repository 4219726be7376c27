/*
 * Describes, slot by slot, how a scenario's pipe or junction record is combined with its parent's.
 * A layout is an ordered list of rules, and a walk applies them to both record texts while keeping
 * one reading position in each. Where a plain rule is not enough, a hook takes over, and it must
 * leave both positions just past its part or the slots after it are misread. Junction type parts
 * go through the program's one template junction, which the display of junction data origins also
 * switches and fills.
 */
#include "files/ModelRecordLayouts.h"

#include "files/ScenarioDifferences.h"
#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/ScenarioMerge.h"
#include "foundation/Version.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CHTResistance.h"
#include "model/pipes/CPipe.h"
#include "model/junctions/JunctionsState.h"

#include <cstdlib>
#include <memory>

namespace SD = ScenarioDifferences;
using SD::FieldRule;

namespace {

// Answered by TemplateJctAppNum when the program holds no template junction.
constexpr int16_t kOwnAppNumber = 16;

struct Peeked {
    std::string value;
    int16_t status = READMOD::kPastEnd;
};

// The field at the position without moving past it.
Peeked peek(const std::string& text, int32_t position) {
    // `position` is this function's own copy, so the parser can advance it without moving the
    // caller's walk.
    Peeked field;
    READMOD::ParseNextStringField(text, position, 0, field.value, field.status, false);
    if (field.status > 0) field.value.clear();
    return field;
}

// Moves the caller's position past the field. Hooks also call it for that effect alone, dropping
// the result, to skip a field that only one side has.
std::string takeField(const std::string& text, int32_t& position, int16_t& status) {
    std::string value;
    READMOD::ParseNextStringField(text, position, 0, value, status, false);
    if (status > 0) value.clear();
    return value;
}

// The value a side gives a plain field: its own when read, else the parent's.
std::string effective(const SD::RecordWalk::SideField& own, const SD::RecordWalk::SideField& parent) {
    // An own field that was read wins even when its text is empty; with any other status the
    // parent's value counts.
    return own.status == READMOD::kFieldRead ? own.value : parent.value;
}

// Vertices: three fields each, six when the vertex type (slot 8) is 1; when the types differ the scenario's
// vertices are written whole.
class VertexList : public SD::LayoutHook {
public:
    // Slot 8 has to be walked before this hook, as both widths come from it; the pipe layout lists
    // it just ahead.
    void walk(SD::RecordWalk& walk, int16_t slot) const override {
        const std::string ownType = effective(walk.scenarioFields[8], walk.parentFields[8]);
        const std::string parentType = walk.parentFields[8].value;
        const int16_t width = CommonNumbers::ParseInteger(ownType) == 1 ? 6 : 3;
        const int16_t parentWidth = CommonNumbers::ParseInteger(parentType) == 1 ? 6 : 3;
        // Each side is read with its own width: type 1 over a parent of type 0 reads six fields a
        // vertex from the scenario and three from the parent. The types are compared as text, so
        // types 2 and 3 also cause a whole write although both are three wide.
        walk.countedList(slot, width, parentWidth, ownType != parentType);
    }
};

// The viscosity model block, merged by the model itself.
class ViscosityBlock : public SD::LayoutHook {
public:
    void walk(SD::RecordWalk& walk, int16_t slot) const override {
        int16_t source = 0;
        // The block is handed both texts with the walk's own positions, and a temporary model
        // object is enough because the result comes back as text. A source of 1 marks the fields
        // as the scenario's own.
        const std::string fields = CViscosityModel().BuildConfigScenarioData(
            walk.action(), walk.scenarioPosition, walk.scenarioText(), walk.parentPosition, walk.parentText(), 0,
            source, walk.scenarioName());
        walk.appendFields(fields, source == 1, slot);
    }
};

// The fluid pressure and its units, written only for fluid types 2 to 4 (slot 38).
class FluidPressure : public SD::LayoutHook {
public:
    // Each side's fluid type decides whether its text holds the two fields at all, so the sides
    // can differ in length here. The scenario's type falls back to the parent's when it gives
    // none. Slot 38 must already be walked.
    void walk(SD::RecordWalk& walk, int16_t slot) const override {
        auto present = [](const std::string& fluidType) {
            const int16_t type = CommonNumbers::ParseInteger(fluidType);
            return type >= 2 && type <= 4;
        };
        const bool own = present(effective(walk.scenarioFields[38], walk.parentFields[38]));
        const bool parent = present(walk.parentFields[38].value);
        if (own && parent) {
            walk.field(slot);
            walk.field(static_cast<int16_t>(slot + 1));
            return;
        }
        // At most one side has the fields here. Type 3 over a parent of type 1 writes the
        // scenario's two as its own; type 1 over a parent of type 3 reads past the parent's two
        // and writes nothing. If neither has them, nothing is read or written, and both positions
        // stand at slot 42 in every case.
        int16_t status = 0;
        for (int i = 0; i < 2; ++i) {
            if (own) walk.append(takeField(walk.scenarioText(), walk.scenarioPosition, status), true, slot);
            if (parent) takeField(walk.parentText(), walk.parentPosition, status);
        }
    }
};

// A field that older records lack: when neither side has it an empty field keeps the record's length.
class TrailingPlain : public SD::LayoutHook {
public:
    void walk(SD::RecordWalk& walk, int16_t slot) const override {
        // Both sides are peeked at, not read, because the ordinary field walk below must still
        // find them in place. It also handles the case where just one side has ended.
        const bool ownEnded = peek(walk.scenarioText(), walk.scenarioPosition).status > 0;
        const bool parentEnded = peek(walk.parentText(), walk.parentPosition).status > 0;
        if (ownEnded && parentEnded) {
            walk.append("", false, slot);
            return;
        }
        walk.field(slot);
    }
};

// The layer count (marked) and the wall layers, each merged by the layer object. The walk records the layers'
// origins itself (appendFields) and the data-origin display writes the walk's result on the model's scratch pipe,
// so the layers mark no pipe of their own.
class ResistanceLayers : public SD::LayoutHook {
public:
    // The sign and size of the scenario's count choose the case. Over a parent with 3 layers, 3 or
    // -3 merges them pair by pair; 2 writes the scenario's two layers and reads past the parent's
    // three; -2 writes the parent's three and reads past the scenario's two.
    void walk(SD::RecordWalk& walk, int16_t slot) const override {
        const Peeked ownCount = peek(walk.scenarioText(), walk.scenarioPosition);
        const Peeked parentCount = peek(walk.parentText(), walk.parentPosition);
        // A scenario without a count takes the parent's. The counts are peeked at because the
        // counted list below still has to read them.
        const int16_t own = ownCount.status == READMOD::kFieldRead ? CommonNumbers::ParseInteger(ownCount.value)
                                                                    : CommonNumbers::ParseInteger(parentCount.value);
        const int16_t parent = CommonNumbers::ParseInteger(parentCount.value);
        walk.countedList(slot, 0);  // the count alone: its entries are the layers below
        const int16_t layersSlot = static_cast<int16_t>(slot + 1);
        const CHTResistance layer;
        int16_t source = 0;
        if (std::abs(own) == parent) {
            for (int16_t i = 0; i < parent; ++i)
                walk.appendFields(layer.BuildConfigScenarioData(walk.action(), walk.scenarioPosition,
                                                                walk.scenarioText(), walk.parentPosition,
                                                                walk.parentText(), 0, source, walk.scenarioName(), 0, nullptr),
                                  source == 1, layersSlot);
            return;
        }
        // An empty second text lets the layer object read one side alone, without touching the
        // other side's position.
        const std::string none;
        int32_t nowhere = 1;
        if (own >= 0) {
            for (int16_t i = 0; i < own; ++i)
                walk.appendFields(layer.BuildConfigScenarioData(walk.action(), walk.scenarioPosition,
                                                                walk.scenarioText(), nowhere, none, 0, source,
                                                                walk.scenarioName(), 1, nullptr),
                                  true, layersSlot);
            // The parent's layers are built only to move its position past them; the text is
            // dropped. Without this the parent would be misread from the next slot on.
            for (int16_t i = 0; i < parent; ++i)
                layer.BuildConfigScenarioData(walk.action(), walk.parentPosition, walk.parentText(), nowhere, none,
                                              0, source, walk.scenarioName(), 1, nullptr);
            return;
        }
        // The parent's layers are written with the merge action and no scenario name, whatever the
        // walk's own action is, and are marked as not the scenario's.
        for (int16_t i = 0; i < parent; ++i)
            walk.appendFields(layer.BuildConfigScenarioData(SD::kMerge, walk.parentPosition, walk.parentText(),
                                                            nowhere, none, 0, source, {}, 1, nullptr),
                              false, layersSlot);
        // `-own` turns the marked count back into a number of layers, which are read past and
        // dropped.
        for (int16_t i = 0; i < -own; ++i)
            layer.BuildConfigScenarioData(walk.action(), walk.scenarioPosition, walk.scenarioText(), nowhere, none,
                                          0, source, walk.scenarioName(), 1, nullptr);
    }
};

// One object of each hook serves all layouts, as the hooks hold no state. Layouts keep pointers to
// them, so they have to live as long as any layout does.
const VertexList kVertexList;
const ViscosityBlock kViscosityBlock;
const FluidPressure kFluidPressure;
const TrailingPlain kTrailingPlain;
const ResistanceLayers kResistanceLayers;

// `repeat` covers consecutive slots: plain(27, 13) stands for slots 27 to 39.
SD::LayoutField plain(int16_t slot, int16_t repeat = 1) { return {FieldRule::Plain, slot, 1, 0, false, repeat}; }
// A counted list takes two slots, the count and its entries, so count(6, 2) is followed by slot 8.
// `width` is the number of fields in one entry.
SD::LayoutField count(int16_t slot, int16_t width) { return {FieldRule::Count, slot, width}; }
// The address of `h` is stored, so pass one of the long-lived hook objects and not a temporary.
SD::LayoutField hook(int16_t slot, const SD::LayoutHook& h) { return {FieldRule::Hook, slot, 1, 0, false, 1, &h}; }
// Keyed lists carry slot 0 instead of a number of their own; their place in the layout alone says
// where they are read.
SD::LayoutField keyed(int16_t width, int16_t deleteMode, bool units) {
    return {FieldRule::KeyedList, 0, width, deleteMode, units};
}

// ---- junctions ----

struct SideHeader {
    int16_t type = 0, typeStatus = READMOD::kPastEnd, appNumber = 0, version = 0, pipes = 0;
};

// Reads from the start of the record with a position of its own, so the walk does not move. Fields
// 1, 3, 4 and 6 are kept; 2 and 5 are taken only to get past them.
SideHeader headerOf(const std::string& text) {
    SideHeader header;
    int32_t position = 1;
    int16_t status = 0;
    header.type = CommonNumbers::ParseInteger(takeField(text, position, header.typeStatus));
    takeField(text, position, status);
    header.appNumber = CommonNumbers::ParseInteger(takeField(text, position, status));
    header.version = CommonNumbers::ParseInteger(takeField(text, position, status));
    takeField(text, position, status);
    header.pipes = CommonNumbers::ParseInteger(takeField(text, position, status));
    return header;
}

// A pressure type of 0 (none given) takes no initial pressure: a scenario value becomes "0" and its unit "None".
class InitialPressure : public SD::LayoutHook {
public:
    void walk(SD::RecordWalk& walk, int16_t slot) const override {
        // The pressure type is merged first, because the test below reads the value this step
        // leaves in the walk.
        walk.field(slot);
        const bool noPressure =
            CommonNumbers::ParseInteger(effective(walk.scenarioFields[slot], walk.parentFields[slot])) == 0;
        for (int16_t next = static_cast<int16_t>(slot + 1); next <= slot + 2; ++next) {
            int16_t ownStatus = 0, parentStatus = 0;
            std::string own = takeField(walk.scenarioText(), walk.scenarioPosition, ownStatus);
            const std::string parent = takeField(walk.parentText(), walk.parentPosition, parentStatus);
            // The value is replaced before the merge, so with type 0 a scenario's "5" at slot 23
            // goes in as "0" and its unit at slot 24 as "None". A missing or empty scenario field
            // is left alone and merges as usual.
            if (noPressure && ownStatus == READMOD::kFieldRead && !own.empty()) own = next == slot + 1 ? "0" : "None";
            std::string merged;
            int16_t source = 0, ownData = 0;
            CommonStrings::MergeScenarioField(walk.action(), merged, own, parent, source, ownData, ownStatus,
                                              parentStatus, CommonStrings::kMergeOrdinary);
            walk.appendFields(merged, ownData != 0, next);
        }
    }
};

// The type part, built by the template junction's object of the record's type.
class TypePart : public SD::LayoutHook {
public:
    void walk(SD::RecordWalk& walk, int16_t slot) const override {
        // The walk is long past the headers by now, so both are read again: the type object needs
        // each side's pipe count, application number and data version to read its text.
        const SideHeader own = headerOf(walk.scenarioText());
        const SideHeader parent = headerOf(walk.parentText());
        const int16_t type = own.typeStatus == READMOD::kFieldRead ? own.type : parent.type;
        // The null test must come first, since the last test calls the template. That call also
        // switches the shared template to this type, and it stays switched afterwards. When any
        // test fails, nothing is appended and `typePartReached` is not set.
        if (!JunctionsProgramState().TemplateJct || Version::IsJctTypeAvailable(type) == 0 || !JunctionsProgramState().TemplateJct->SetInteralToJctType(type, false))
            return;
        CJctType* specific = JunctionsProgramState().TemplateJct->SpecificJunctionType();
        if (specific == nullptr) return;
        walk.typePartReached = true;
        int16_t source = 0;
        const std::string fields = specific->BuildJctTypeScenarioData(
            {.ActionType = walk.action(), .IPos = walk.scenarioPosition, .ScenarioString = walk.scenarioText(),
             .NumScenarioPipes = own.pipes, .ParentPos = walk.parentPosition, .ParentString = walk.parentText(),
             .NumParentPipes = parent.pipes, .SepType = 0, .JctTypeDataSource = source,
             .ScenarioName = walk.scenarioName(), .ScenarioAppNum = own.appNumber, .ScenarioDataVer = own.version,
             .ParentAppNum = parent.appNumber, .ParentDataVer = parent.version});
        walk.appendFields(fields, source == 1, slot);
    }
};

const InitialPressure kInitialPressure;
const TypePart kTypePart;

// Entries follow the order of the fields in the record. The old layout returns early, so the type
// and the cost block have no effect on it, its slots 22 to 24 are plain, and it has no type part.
SD::RecordLayout buildJctLayout(int16_t jctType, bool oldRecord, bool costBlock) {
    SD::RecordLayout layout{plain(3), count(4, 1), plain(6, 5)};
    if (oldRecord) {
        // The oldest record has fourteen of the common fields and the font block, nothing after.
        layout.push_back(plain(11, 14));
        layout.push_back(plain(27));
        layout.push_back(plain(29, 4));
        layout.push_back(hook(33, kTrailingPlain));
        layout.push_back(plain(34, 10));
        layout.push_back({FieldRule::LengthText, 44});
        layout.push_back(plain(46, 5));
        return layout;
    }
    layout.push_back(plain(11, 11));
    layout.push_back(hook(22, kInitialPressure));
    layout.push_back(plain(25, 2));
    layout.push_back(plain(27));
    layout.push_back(plain(29, 4));
    layout.push_back(hook(33, kTrailingPlain));
    layout.push_back(plain(34, 10));
    layout.push_back({FieldRule::LengthText, 44});
    layout.push_back(plain(46, 7));
    layout.push_back(plain(53, 3));
    // Without the cost block the layout goes from slot 55 straight to 70. Slot numbers stay the
    // same either way, so the type part is slot 70 in both.
    if (costBlock) {
        layout.push_back(keyed(1, -1, false));
        // Compressor fans have one more list here; leaving it out would shift all that follows in
        // their records.
        if (jctType == code(JctTypeCode::CompressorFan)) layout.push_back(keyed(1, -1, false));
        layout.push_back(keyed(2, 0, true));
        layout.push_back(keyed(2, 0, false));
        layout.push_back(plain(65, 4));
        layout.push_back(plain(69));
    }
    layout.push_back(hook(70, kTypePart));
    return layout;
}

}  // namespace

// Built once, on the first call, and shared from then on. The order matters beyond the slot
// numbers: slot 8 has to come before the vertices, and slot 38 before the fluid pressure.
const SD::RecordLayout& ModelRecordLayouts::PipeLayout() const {
    static const SD::RecordLayout layout{
        {FieldRule::FromScenario, 1},
        plain(2, 4),
        count(6, 2),
        plain(8),
        hook(9, kVertexList),
        plain(11, 15),
        hook(26, kViscosityBlock),
        plain(27, 13),
        hook(40, kFluidPressure),
        plain(42, 10),
        hook(52, kTrailingPlain),
        plain(53, 20),
        count(73, 4),
        {FieldRule::LengthText, 75},
        plain(77, 10),
        count(87, 1),
        plain(89, 4),
        hook(93, kResistanceLayers),
        count(95, 2),
        plain(97, 8),
        keyed(1, -1, false),
        keyed(2, 0, true),
        plain(110, 2),
        plain(112, 2),
        plain(114),
        {FieldRule::Rest, 115},
    };
    return layout;
}

// Layouts are built when first asked for and kept by type, old form and cost block. Versions 2 and
// 5 of one type therefore share a layout, while version 1 has one without the cost block. The
// reference points into this object's cache and must not outlive it.
const SD::RecordLayout& ModelRecordLayouts::JctLayout(int16_t jctType, int16_t appNumber,
                                                      int16_t recordVersion) const {
    const bool oldRecord = appNumber == 6 && recordVersion == 0;
    const bool costBlock = recordVersion > 1;
    auto key = std::make_tuple(jctType, oldRecord, costBlock);
    auto found = jctLayouts_.find(key);
    if (found == jctLayouts_.end()) found = jctLayouts_.emplace(key, buildJctLayout(jctType, oldRecord, costBlock)).first;
    return found->second;
}

int16_t ModelRecordLayouts::TemplateJctAppNum() const {
    return JunctionsProgramState().TemplateJct ? JunctionsProgramState().TemplateJct->JctDataAppNum : kOwnAppNumber;
}

bool ModelRecordLayouts::IsJctTypeAvailable(int16_t jctType) const {
    return Version::IsJctTypeAvailable(jctType) != 0;
}

void ModelRecordLayouts::ShowPipeDataOrigins(PipesModelModuleState& pipeGroups, CPipe& scratch,
                                             const std::string& completeRecord,
                                             const std::map<int16_t, std::string>& originBySlot) {
    // The scratch pipe is reset first, so nothing of the record shown before remains. The origins
    // are set last, on the fields just parsed.
    scratch = CPipe();
    scratch.ParseData(pipeGroups, completeRecord, 0);
    for (const auto& [slot, name] : originBySlot) scratch.SetDataOrigin(slot, name);
}

// Leaves the template as it is when there is none or the record is empty. `pipeGroups_` must be
// set before the call, as it is dereferenced for the parse.
void ModelRecordLayouts::ShowJctDataOrigins(const std::string& completeRecord,
                                            const std::map<int16_t, std::string>& originBySlot) {
    if (!JunctionsProgramState().TemplateJct || completeRecord.empty()) return;
    int32_t position = 1;
    int16_t status = 0;
    // The type is the record's first field. It is read ahead so the template already has the right
    // type when it parses the whole record.
    const int16_t type = CommonNumbers::ParseInteger(takeField(completeRecord, position, status));
    JunctionsProgramState().TemplateJct->SetInteralToJctType(type, true);
    // The template shows where its fields come from: it looks up no curve in any model's sets.
    JunctionsProgramState().TemplateJct->ParseData(*pipeGroups_, nullptr, completeRecord, false, 0);
    for (const auto& [slot, name] : originBySlot) JunctionsProgramState().TemplateJct->SetDataOrigin(slot, name);
}

// Lists the record's own raw data name first, then those of its configurations. Undefined names
// are left out, but a name used twice appears twice.
std::vector<std::string> ModelRecordLayouts::RawDataKeysOfRecord(int16_t jctType,
                                                                 const std::string& completeRecord) const {
    std::vector<std::string> keys;
    // A local junction is parsed into, so the shared template keeps its type and contents. Its
    // type is set before the parse, as the type part depends on it.
    CJctCommon scratch;
    scratch.InitializeJctType(jctType);
    // Only the names of its sets are read.
    scratch.ParseData(*pipeGroups_, nullptr, completeRecord, false, 0);
    if (!CommonStrings::IsStringUndefined(scratch.RawDataFileName)) keys.push_back(scratch.RawDataFileName);
    // Configurations are numbered from 1, so the last one is NumConfigs() itself.
    for (int16_t config = 1; config <= scratch.NumConfigs(); ++config) {
        const std::string key = scratch.ConfigRawDataFileName(config);
        if (!CommonStrings::IsStringUndefined(key)) keys.push_back(key);
    }
    return keys;
}
