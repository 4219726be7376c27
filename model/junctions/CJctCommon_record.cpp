// CJctCommon: the junction record of the model file (common part, conversions of older files, the hand-over
// to the type part).
#include "model/junctions/CJctCommon.h"

#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/UnreadableFields.h"
#include "model/junctions/JunctionCustomLossItem.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionPreferences.h"
#include "model/pipes/CAddLossMgr.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Marks that open the optional blocks after the notes. ParseData reads one integer mark, then the
// fields of that block, and goes on until it meets kEndMark, so a block that is absent leaves the
// junction's present values alone.
constexpr int16_t kFontBlock = 1;
constexpr int16_t kKnowledgeBaseBlock = 2;
constexpr int16_t kCostBlock = 3;
constexpr int16_t kEndMark = -999;

std::string single(float value) { return CommonNumbers::fileTextOfSingle(value); }
std::string jctCommonRecordNumber(double value) { return CommonNumbers::fileTextOfNumber(value); }
// Booleans go to the file as -1 and 0, which is also the form that RecordReader::flag accepts.
std::string boolean(bool value) { return CommonNumbers::BoolToFileText(value ? -1 : 0); }
// Descriptions may hold commas, which would split the field. They are swapped for a delimiter
// here, and parseCostBlock swaps them back with ConvertDelimiterToCommas.
std::string listText(const std::string& text) { return CommonStrings::ConvertCommasToDelimiter(text, {}, true); }

// Field readers over one record: each leaves its target as it was when the field is empty or missing.
class RecordReader {
public:
    // The reader holds references to both the record and the caller's position. Several readers
    // can therefore work through one record in turn, and each goes on where the last one stopped;
    // the record and the position must outlive them.
    RecordReader(const std::string& record, int32_t& position) : record_(record), position_(position) {}

    // True means that a value was really read. On false the caller can ask pastEnd() whether the
    // record ended or the field was just empty or unreadable.
    bool integer(int16_t& value) { return read([&](int16_t& s) { READMOD::ParseNextIntegerField(record_, position_, 0, value, s); }); }
    bool longValue(int32_t& value) { return read([&](int16_t& s) { READMOD::ParseNextLongField(record_, position_, 0, value, s); }); }
    bool single(float& value) { return read([&](int16_t& s) { READMOD::ParseNextSingleField(record_, position_, 0, value, s); }); }
    bool doubleValue(double& value) { return read([&](int16_t& s) { READMOD::ParseNextDoubleField(record_, position_, 0, value, s); }); }
    bool boolean(bool& value) { return read([&](int16_t& s) { READMOD::ParseNextBooleanField(record_, position_, 0, value, s); }); }
    bool text(std::string& value) { return read([&](int16_t& s) { READMOD::ParseNextStringField(record_, position_, 0, value, s, true); }); }
    // The parser fills a std::string, so the interned text is read through a local copy that
    // starts with the present value.
    bool text(InternedText& value) {
        std::string field = value;
        const bool ok = text(field);
        value = field;
        return ok;
    }
    // A 16-bit flag written as -1/0 (or any integer).
    bool flag(bool& value) {
        // The present value is the starting point, and the flag changes only after a successful
        // read. Any integer other than 0 counts as true, so both -1 and 5 set it.
        int16_t jctCommonRecordNumber = value ? -1 : 0;
        const bool ok = integer(jctCommonRecordNumber);
        if (ok) value = jctCommonRecordNumber != 0;
        return ok;
    }
    // List loops stop on this and not on a failed read alone, so that one unreadable entry does
    // not throw the rest of the list out of step.
    bool pastEnd() const { return status_ == READMOD::kPastEnd; }
    int16_t status() const { return status_; }
    // How many further fields the record can still hold: a damaged count is held to it.
    int64_t fieldsLeft(int64_t atMost) const { return READMOD::CountFieldsFrom(record_, position_, atMost); }

private:
    template <class Read>
    bool read(Read readField) {
        // Cleared before each read, so status() and pastEnd() describe the latest field only.
        status_ = 0;
        readField(status_);
        return status_ == READMOD::kFieldRead;
    }

    const std::string& record_;
    int32_t& position_;
    int16_t status_ = 0;
};

// The next field, the position left where it was.
std::string peekText(const std::string& record, int32_t position) {
    // The position is a by-value copy, so the caller's place is not moved. When nothing can be
    // read the answer is "0", which parseCostBlock takes for a number and so for a units field
    // that was left out.
    std::string value;
    int16_t status = 0;
    READMOD::ParseNextStringField(record, position, 0, value, status, true);
    return status == READMOD::kFieldRead ? value : std::string("0");
}

// Holds a count from the record to what the rest of the record could supply. The extra 1 lets a
// last, incomplete item be reached: with 5 fields left and 2 per item, a count of 30000 becomes 5
// / 2 + 1 = 3, and the loop then stops at the end of the record. Zero and negative counts give 0.
int32_t boundedCount(int64_t count, int64_t fieldsLeft, int64_t fieldsPerItem) {
    if (count <= 0) return 0;
    return static_cast<int32_t>(std::min<int64_t>(count, fieldsLeft / fieldsPerItem + 1));
}

}  // namespace

// Writes the fields in the order in which ParseData reads them. The fields carry no names, so a
// field added, dropped or moved here needs the same change there, with a conversion for older
// records.
std::string CJctCommon::BuildData(bool CustomJctDataOnly) {
    if (CustomJctDataOnly) return specific_ ? specific_->BuildJctTypeData(true) : std::string();
    std::string r;
    r.reserve(512);
    // The comma goes in front of every field but the first. This relies on the first field, the
    // type number, never being empty; later empty fields simply leave two commas side by side.
    auto add = [&r](const std::string& field) {
        if (!r.empty()) r += ',';
        r += field;
    };
    add(std::to_string(JctType));
    add(std::to_string(number_));
    add(std::to_string(JctDataAppNum));
    add(std::to_string(JctDataVersion));
    add(TextBasics::trimmed(name_));
    // A tee or three-way valve lists its fixed positions up to the last filled one, empty ones as 0, so that
    // every pipe is read back at its own position.
    int16_t listed = numJctTypePipes_;
    if (HasFixedPipePositions(JctType)) {
        // With positions 0, 5, 0 the last filled one is 2, so the record gets 2,0,5. Writing only
        // the pipe count of 1 would lose pipe 5 or move it to the first position.
        listed = 0;
        for (int16_t position = 1; position <= 3; ++position)
            if (PipeNumber(position) != 0) listed = position;
    }
    add(std::to_string(listed));
    for (int16_t position = 1; position <= listed; ++position) add(std::to_string(PipeNumber(position)));
    // The record holds the corner of a box of the full toolbox width centred on the icon, not the
    // corner of the icon itself. An icon of half that width has an inset of a quarter of the
    // width; ParseData adds the same inset back.
    const float inset = (JunctionsProgramState().JctPreferences.ToolboxImageWidth - JctIconSize()) / 2.0f;
    add(single(imageLeftBase_ - inset));
    add(single(imageTopBase_ - inset));
    add(single(imageSize_));
    add(std::to_string(IconRotation));
    add(std::to_string(IconIndex));
    add(boolean(Defined));
    add(boolean(Locked));
    add(single(elevation_));
    add(single(elevationOut_));
    add(TextBasics::trimmed(elevationUnits_));
    add(boolean(SecondElevationUsed));
    add(single(XActual));
    add(single(YActual));
    add(single(ZActual));
    add(TextBasics::trimmed(ActualXYZUnits));
    add(single(DesignFactor));
    add(std::to_string(InitialPressureType));
    add(jctCommonRecordNumber(InitialPressure));
    add(TextBasics::trimmed(InitialPressureUnits));
    add(jctCommonRecordNumber(InitialTemperature));
    add(TextBasics::trimmed(InitialTemperatureUnits));
    add(std::to_string(NumInitialConcentrations));
    add(TextBasics::trimmed(CustomName));
    add(TextBasics::trimmed(RawDataFileName));
    add(std::to_string(specialCondition_));
    add(std::to_string(ModelStatus));
    add(TextBasics::trimmed(JctClosedBy));
    add(std::to_string(WorkspaceID));
    add(single(LabelX));
    add(single(LabelY));
    add(single(VRLabelX));
    add(single(VRLabelY));
    add(std::to_string(ShowNameNum));
    add(std::to_string(ShowOnWorkspace));
    add(boolean(ShowInModelData));
    add(boolean(ShowInOutput));
    add(std::to_string(ShowOnVR));
    // Trimming changes the member itself, and it comes before the count is taken, so that the
    // count, the text in the record and the text in memory agree.
    Notes = TextBasics::trimmed(Notes);
    // The count is what allows commas in the notes: the reader takes that many characters instead
    // of looking for the next comma.
    add(std::to_string(Notes.size()));
    add(Notes);
    add(std::to_string(kFontBlock));
    add(boolean(WSLabelDefaultLocation));
    add(TextBasics::trimmed(WSLabelFontName));
    add(single(WSLabelFontSize));
    add(std::to_string(WSLabelFontBold));
    add(std::to_string(WSLabelFontItalic));
    add(std::to_string(WSLabelColor));
    add(std::to_string(kKnowledgeBaseBlock));
    add(std::to_string(KbaseComponentType));
    add(std::to_string(kCostBlock));
    add(std::to_string(costDBs_.size()));
    for (const std::string& description : costDBs_) add(listText(description));
    // Only this type has a second list, for energy costs. parseCostBlock makes the same test on
    // JctType, so the two conditions must stay alike or the fields that follow are misread.
    if (JctType == code(JctTypeCode::CompressorFan)) {
        add(std::to_string(energyCostDBs_.size()));
        for (const std::string& description : energyCostDBs_) add(listText(description));
    }
    add(std::to_string(costMults_.size()));
    add(costMultUnits_);
    for (const CostMult& mult : costMults_) {
        add(std::to_string(mult.type));
        add(single(mult.value));
    }
    add(std::to_string(maxCostGroups_.size()));
    for (const MaxCostGroup& group : maxCostGroups_) {
        add(std::to_string(group.type));
        add(listText(group.name));
    }
    add(std::to_string(NumService));
    add(ServiceUnits);
    add(single(ServiceStart));
    add(single(ServiceEnd));
    add(std::to_string(kEndMark));
    // Appended directly and not through add: the text of the type part brings its own leading
    // comma.
    if (specific_) r += specific_->BuildJctTypeData(false);
    return r;
}

// Reads the pipe count and the tags. A temporary junction takes the tags without looking pipes up
// in the model, while an ordinary one drops its old pipes first. JctType must already be read,
// because it decides whether the entries are fixed positions or a plain list.
void CJctCommon::readPipeEntries(const std::string& record, int32_t& position) {
    RecordReader read(record, position);
    const bool fixed = HasFixedPipePositions(JctType);
    if (ThisIsATempObj) {
        if (specific_) {
            AddPipe(0, false, true);
            specific_->NumJctTypePipes = 0;
        }
    } else {
        RemoveAllPipes();
    }
    int16_t listed = 0;
    read.integer(listed);
    const int32_t n = boundedCount(listed, read.fieldsLeft(listed), 1);
    if (fixed && n > 0) {
        // Each entry stays at its own position; a 0 is an empty position.
        pipeTags_.resize(std::max<size_t>(pipeTags_.size(), 4), 0);
        // Positions count from 1, so positions 1 to 3 need four elements. Taking the larger size
        // keeps a list that is already longer from being cut.
        pipeIndexes_.resize(std::max<size_t>(pipeIndexes_.size(), 4), 0);
    }
    int16_t count = 0;
    for (int32_t i = 1; i <= n; ++i) {
        int16_t tag = 0;
        if (!read.integer(tag) && read.pastEnd()) break;
        if (fixed) {
            // Empty positions, entries after the third and pipes already connected are passed
            // over, but their fields have been consumed by now, so the reader stays in step with
            // the icon position that follows the list.
            if (i > 3 || tag == 0 || PipeConnectedAt(tag) > 0) continue;
            pipeTags_[static_cast<size_t>(i)] = tag;
            // The sign of a tag is not part of the pipe number: tag -3 looks up pipe 3. A
            // temporary junction gets index 0 instead of a lookup.
            pipeIndexes_[static_cast<size_t>(i)] = ThisIsATempObj ? 0 : JctPipes().GetPipeIndexByNumber(static_cast<int16_t>(std::abs(tag)));
            setNumJctTypePipes(static_cast<int16_t>(numJctTypePipes_ + 1));
        } else if (ThisIsATempObj) {
            AddPipe(tag, false, true);
        } else {
            AddPipe(tag, false, false);
        }
        ++count;
    }
    // The type part of a temporary junction is given its pipe count here, before ParseData lets it
    // read its own fields.
    if (ThisIsATempObj && specific_) specific_->NumJctTypePipes = fixed ? numJctTypePipes_ : count;
}

// Starts just after the cost mark and leaves the position after the service end, where ParseData
// expects the next mark.
void CJctCommon::parseCostBlock(const std::string& record, int32_t& position) {
    RecordReader read(record, position);
    auto readDescriptions = [&](bool energy) {
        // The list in the record replaces the present one, including a default entry for all
        // databases. Records without a cost block never get here and keep that default.
        costDbList(energy).clear();
        int16_t listed = 0;
        read.integer(listed);
        const int32_t n = boundedCount(listed, read.fieldsLeft(listed), 1);
        for (int32_t i = 0; i < n; ++i) {
            std::string description;
            if (!read.text(description) && read.pastEnd()) break;
            if (!description.empty()) AddCostDB(CommonStrings::ConvertDelimiterToCommas(description), energy);
        }
    };
    readDescriptions(false);
    if (JctType == code(JctTypeCode::CompressorFan)) readDescriptions(true);
    // Multipliers are merged, not replaced: the list is not cleared first, so types that the
    // record does not name keep their present value.
    int16_t multipliers = 0;
    read.integer(multipliers);
    const int32_t m = boundedCount(multipliers, read.fieldsLeft(int64_t{multipliers} * 2), 2);
    // The units field is written whatever the count; records that left it out with no multipliers go
    // straight on to the group count, which a units text never looks like.
    const bool unitsFollow = m > 0 || !CommonNumbers::isNumericText(peekText(record, position));
    if (unitsFollow) {
        std::string units;
        read.text(units);
        if (!units.empty()) costMultUnits_ = TextBasics::trimmed(units);
    }
    if (m > 0) {
        for (int32_t i = 0; i < m; ++i) {
            int32_t type = 0;
            float value = 0.0f;
            if (!read.longValue(type) && read.pastEnd()) break;
            read.single(value);
            // Each type occurs once. The pairs 9,50 and 9,75 leave one multiplier of type 9 with
            // the value 75.
            auto found = std::find_if(costMults_.begin(), costMults_.end(), [type](const CostMult& c) { return c.type == type; });
            if (found != costMults_.end()) found->value = value;
            else costMults_.push_back({type, value});
        }
    }
    int16_t groups = 0;
    read.integer(groups);
    const int32_t g = boundedCount(groups, read.fieldsLeft(int64_t{groups} * 2), 2);
    for (int32_t i = 0; i < g; ++i) {
        int32_t type = 0;
        std::string name;
        if (!read.longValue(type) && read.pastEnd()) break;
        read.text(name);
        name = CommonStrings::ConvertDelimiterToCommas(name);
        // Cost groups follow the same rule as the multipliers: a later entry of the same type
        // overwrites the name of the earlier one.
        auto found = std::find_if(maxCostGroups_.begin(), maxCostGroups_.end(),
                                  [type](const MaxCostGroup& group) { return group.type == type; });
        if (found != maxCostGroups_.end()) found->name = name;
        else maxCostGroups_.push_back({type, name});
    }
    read.integer(NumService);
    std::string serviceUnits = ServiceUnits;
    if (read.text(serviceUnits) || read.status() == READMOD::kFieldEmpty) ServiceUnits = serviceUnits;
    read.single(ServiceStart);
    read.single(ServiceEnd);
}

// Files of version 2 named a valve's handbook loss by the component's name.
void CJctCommon::convertCustomLossItem() {
    // Needs specific_ to be set; ParseData calls this inside its own check for it. Loss items
    // count from 1, so an index below 1 means that the name was not found, and the handbook loss
    // is then set to 0 while CustomName stays as it was.
    const int32_t index = Junction::LoadCustomLossItem(CustomName, false);
    const CAddLoss* item = index >= 1 && PipesState().AddLossMgr ? PipesState().AddLossMgr->AddLossItem(index) : nullptr;
    if (!item) {
        specific_->SetHandbookLossItem(0);
        return;
    }
    specific_->SetHandbookLossItem(item->ID);
    // The loss is now held by its ID, so the name no longer has to carry it.
    CustomName = "None";
}

// Reads a record into this junction, field by field and in the order of BuildData. Missing fields
// mostly leave the present values, so a short record keeps the defaults. The address of the
// model's workspace preferences is kept, so pipeGroups must outlive the junction or its next read.
// A ConvertFromVer of 0 means that no older layout is converted.
void CJctCommon::ParseData(const PipesModelModuleState& pipeGroups, CRawDataManager* rawData,
                           const std::string& DataString, bool CommonJctDataOnly, float ConvertFromVer) {
    // The junction is read into this model: its icon is placed by this model's default size from now on.
    modelWorkspace_ = &pipeGroups.WorkspacePrefs;
    loadFlag_ = true;
    // Positions count from 1, hence the position - 1 wherever the string itself is indexed.
    int32_t position = 1;
    RecordReader read(DataString, position);
    const bool converting2 = ConvertFromVer == 2.0f;

    // The type comes first because the pipe list, the icon of older relief valves and the cost
    // block are all read according to it.
    read.integer(JctType);
    read.integer(number_);
    WORKMOD::JunctionRenumbered(*this);
    // A named local, so it lasts until the method returns and covers the whole read. It has to
    // follow the number, which is part of its text.
    const READMOD::ReadingObject reading("Junction " + std::to_string(number_));
    read.integer(JctDataAppNum);
    read.integer(JctDataVersion);
    read.text(name_);
    readPipeEntries(DataString, position);

    float left = 0.0f;
    float top = 0.0f;
    read.single(left);
    read.single(top);
    // Uses the icon size from before the record's size code is applied. ImageSize then changes the
    // size around the same centre, so the position has to be set first.
    const float inset = (JunctionsProgramState().JctPreferences.ToolboxImageWidth - JctIconSize()) / 2.0f;
    imageLeftBase_ = left + inset;
    imageTopBase_ = top + inset;
    float size = imageSize_;
    read.single(size);
    // Size code 1 of a version 2 record becomes -1, the code for the model's default icon size.
    if (converting2 && size == 1.0f) size = -1.0f;
    const bool wasTemp = ThisIsATempObj;
    // During a conversion ImageSize runs as for an ordinary junction. The flag is put back right
    // after, because the rest of the read must still see the junction as temporary.
    if (ThisIsATempObj && ConvertFromVer > 0.0f) ThisIsATempObj = false;
    ImageSize(size);
    ThisIsATempObj = wasTemp;

    read.integer(IconRotation);
    read.integer(IconIndex);
    if (IconIndex < 1) IconIndex = 1;
    if (ConvertFromVer > 0.0f && ConvertFromVer <= 3.0f && JctType == code(JctTypeCode::ReliefValve))
        IconIndex = JunctionsProgramState().JctPreferences.ToolboxPreferences[static_cast<size_t>(JctType)].IconIndex;
    read.boolean(Defined);
    read.boolean(Locked);

    // The locals start with the present values, so a field missing from the record hands the
    // setters what the junction already has.
    float elevation = elevation_;
    float elevationOut = elevationOut_;
    std::string units = elevationUnits_;
    // Version 2 has one elevation followed by its units. The outlet takes the same value; reading
    // the newer layout here would take the units for an outlet elevation.
    if (converting2) {
        read.single(elevation);
        read.text(units);
        elevationOut = elevation;
        SecondElevationUsed = false;
    } else {
        read.single(elevation);
        read.single(elevationOut);
        read.text(units);
        read.flag(SecondElevationUsed);
    }
    ElevationUnits(units);
    Elevation(elevation);
    ElevationOut(elevationOut);
    // The setters skip unchanged values: make the feet values follow the units that were just read.
    ElevationUnits(elevationUnits_);

    read.single(XActual);
    read.single(YActual);
    read.single(ZActual);
    std::string actualXYZUnits = ActualXYZUnits;
    read.text(actualXYZUnits);
    ActualXYZUnits = actualXYZUnits;
    read.single(DesignFactor);
    read.integer(InitialPressureType);
    read.doubleValue(InitialPressure);
    read.text(InitialPressureUnits);
    // Type 0 means that no initial pressure is set, so a value and units left in the record are
    // dropped: 50 psia with type 0 reads as 0 and "None".
    if (InitialPressureType == 0) {
        InitialPressure = 0.0;
        InitialPressureUnits = "None";
    }
    read.doubleValue(InitialTemperature);
    read.text(InitialTemperatureUnits);
    read.integer(NumInitialConcentrations);
    read.text(CustomName);
    read.text(RawDataFileName);
    int16_t condition = specialCondition_;
    read.integer(condition);
    // For a heat exchanger a condition of -1 is read as 0. Other types keep -1.
    if (JctType == code(JctTypeCode::HeatExchanger) && condition == -1) condition = 0;
    SpecialCondition(condition);
    read.integer(ModelStatus);
    read.text(JctClosedBy);
    if (JctClosedBy == "None") JctClosedBy.clear();
    read.integer(WorkspaceID);
    read.single(LabelX);
    read.single(LabelY);
    read.single(VRLabelX);
    read.single(VRLabelY);
    read.integer(ShowNameNum);
    read.integer(ShowOnWorkspace);
    read.flag(ShowInModelData);
    read.flag(ShowInOutput);
    read.integer(ShowOnVR);

    // The notes length is a 32-bit count: notes of any length round-trip.
    int32_t length = 0;
    read.longValue(length);
    // The position now stands on the first character of the notes. With 50 characters in the
    // record and position 41, 50 - 40 = 10 are left.
    const int64_t available = static_cast<int64_t>(DataString.size()) - (position - 1);
    // Empty notes are written as an empty field, so for a length of 0 only the comma after them
    // has to be passed.
    if (length < 1 || available < length) {
        ++position;
    } else {
        Notes = DataString.substr(static_cast<size_t>(position - 1), static_cast<size_t>(length));
        // Passes the notes and the comma behind them, so that the next read starts on the first
        // mark.
        position += length + 1;
    }

    int16_t mark = kEndMark;
    // Version 2 has five plain integers here instead of marked blocks. The first was just read as
    // the mark, the loop passes the other four, and the end mark keeps the block loop from
    // running.
    if (!read.integer(mark) || converting2) {
        mark = kEndMark;
        for (int i = 0; i < 4; ++i) {
            int16_t skipped = 0;
            read.integer(skipped);
        }
    }
    // Blocks are told apart by their marks, so their order does not matter. A mark without a
    // branch uses up only its own field, and a mark that is missing or unreadable ends the loop.
    while (mark != kEndMark) {
        if (mark == kFontBlock) {
            read.flag(WSLabelDefaultLocation);
            read.text(WSLabelFontName);
            read.single(WSLabelFontSize);
            read.integer(WSLabelFontBold);
            read.integer(WSLabelFontItalic);
            // A number in place of a font name is not accepted either. Name, size, bold and italic
            // are then taken from the model together, so that settings from two sources are not
            // mixed.
            if (CommonStrings::IsStringUndefined(WSLabelFontName) || CommonNumbers::isNumericText(WSLabelFontName)) {
                WSLabelFontName = pipeGroups.WorkspacePrefs.LabelFontName;
                WSLabelFontSize = pipeGroups.WorkspacePrefs.LabelFontSize;
                WSLabelFontBold = pipeGroups.WorkspacePrefs.LabelFontBold ? -1 : 0;
                WSLabelFontItalic = pipeGroups.WorkspacePrefs.LabelFontItalic ? -1 : 0;
            }
            read.longValue(WSLabelColor);
            // A negative colour stands for one that was not set.
            if (WSLabelColor < 0) WSLabelColor = pipeGroups.WorkspacePrefs.LabelColor;
        } else if (mark == kKnowledgeBaseBlock) {
            read.integer(KbaseComponentType);
        } else if (mark == kCostBlock) {
            parseCostBlock(DataString, position);
        }
        if (!read.integer(mark)) mark = kEndMark;
    }

    if (!CommonJctDataOnly) {
        if (specific_) {
            int16_t errorFlag = 0;
            // JctDataVersion still holds the record's version here, which the type part needs to
            // choose its layout. It is raised to the current version only afterwards, so that the
            // next BuildData labels its output correctly.
            specific_->ParseJctTypeData(rawData, DataString, position, 0, false, JctDataVersion, errorFlag, ConvertFromVer);
            if (converting2 && JctType == code(JctTypeCode::Valve) && !CommonStrings::IsStringUndefined(CustomName))
                convertCustomLossItem();
            JctDataAppNum = kJctAppNum;
            JctDataVersion = specific_->JctTypeVerNum;
            if (specific_->JctHasCostData) {
                const std::string older = specific_->JctCostDBDesc;
                const bool compressor = JctType == code(JctTypeCode::CompressorFan);
                if (older == "All Cost Databases") {
                    AddCostDB(kAllCostDBs, false);
                    if (compressor) AddCostDB(kAllCostDBs, true);
                } else if (older != "NA" && !older.empty()) {
                    // A single named database replaces the entry for all databases. "Vendor" read
                    // over the default list leaves only "Vendor", not both.
                    if (CostDBDesc(1) == kAllCostDBs) {
                        RemoveCostDB(kAllCostDBs, false);
                        if (compressor) RemoveCostDB(kAllCostDBs, true);
                    }
                    AddCostDB(older, false);
                    if (compressor) AddCostDB(older, true);
                }
                // Marks the older field as used up. A record written from now on carries "NA", so
                // the next read does not fold the same database in again.
                specific_->JctCostDBDesc = "NA";
            }
        }
    }
    loadFlag_ = false;
}
