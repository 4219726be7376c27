// The pipe's one-line record: the model file's pipe line, scenario rebuilds, undo and copy, and the records of
// older versions.
#include <algorithm>
#include <cstdint>

#include "foundation/CommonStrings.h"
#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/UnreadableFields.h"
#include "model/pipes/PipesState.h"
#include "model/pipes/CAddLossMgr.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/Preferences.h"
#include "units/Units.h"

namespace {

constexpr int32_t kComma = 0;
// Both version marks are three characters, trailing space included, because ParseData cuts the
// first three characters off the fittings text and compares them with these. A mark of another
// length would never match.
const std::string kCurrentFittingsVersion = "06 ";
const std::string kOlderFittingsVersion = "05 ";
// The ID of the catalog's extra loss item, which carries a K typed in by the user.
constexpr const char* kExtraLossID = "800";

bool pipeRecordDefined(const std::string& text) { return CommonStrings::IsStringDefined(text); }
std::string trimmed(const std::string& text) { return TextBasics::trimmed(text); }
// Writes a visible word for a blank value; noneToEmpty turns it back on reading. A value that
// really is the text None therefore also comes back empty.
std::string orNone(const std::string& text) {
    std::string value = trimmed(text);
    return value.empty() ? std::string("None") : value;
}
std::string noneToEmpty(const std::string& text) { return text == "None" ? std::string() : text; }

// The loss manager's mark is used when there is a manager, the constant otherwise. BuildData puts
// it before the fittings, and ParseData uses its length as the shortest text it will examine.
std::string fittingsVersion() { return PipesState().AddLossMgr ? PipesState().AddLossMgr->addLossVer : kCurrentFittingsVersion; }

// Builds the record field by field.
class RecordWriter {
public:
    RecordWriter& text(const std::string& value) {
        add(value);
        return *this;
    }
    RecordWriter& integer(int32_t value) { return text(std::to_string(value)); }
    // True is written as -1 and false as 0, the numeric form the flag fields of the record use.
    RecordWriter& flag(bool value) { return text(value ? "-1" : "0"); }
    RecordWriter& real(float value) { return text(CommonNumbers::fileTextOfSingle(value)); }
    RecordWriter& dbl(double value) { return text(CommonNumbers::fileTextOfNumber(value)); }
    // A list text: its commas become character 21 so that it stays one field.
    RecordWriter& listText(const std::string& value) {
        return text(CommonStrings::ConvertCommasToDelimiter(value, {}, true));
    }
    // The text may hold several fields already joined by commas, as the viscosity model and the
    // layers hand over. It goes in unchanged, so it must hold just the fields its reader will
    // consume.
    RecordWriter& raw(const std::string& fields) { return text(fields); }
    // Moves the record out, so a writer is good for one result.
    std::string result() { return std::move(record_); }

private:
    // The separator depends on first_ and not on whether the record is empty: an empty first field
    // followed by "a" must give ",a", or the later fields would shift by one.
    void add(const std::string& field) {
        if (!first_) record_ += ',';
        first_ = false;
        record_ += field;
    }
    std::string record_;
    bool first_ = true;
};

// Reads the record field by field; a field that is missing or unreadable leaves the value as it was.
class RecordReader {
public:
    // Only a reference is kept, so the string must outlive the reader; a temporary must not be
    // passed.
    explicit RecordReader(const std::string& record) : record_(record) {}

    // Holds the outcome of the latest read only. Code that needs to know whether a certain field
    // was there must look before it reads the next one.
    int16_t status = 0;
    // Counts from 1, so the character at this position is record_[position - 1]. Nested parsers
    // are handed this member so that reading goes on behind their fields.
    int32_t position = 1;
    const std::string& record() const { return record_; }

    void text(std::string& value) { READMOD::ParseNextStringField(record_, position, kComma, value, status, true); }
    void text(Units::UnitName& value) {
        std::string read = value;
        text(read);
        value = read;
    }
    std::string text() { return textOr({}); }
    // Returns the field, or the fallback if there is none. This lets ParseData pass a value
    // through a setter: it hands in the getter's current value and so keeps it when the field is
    // missing.
    std::string textOr(std::string fallback) {
        text(fallback);
        return fallback;
    }
    void integer(int16_t& value) { READMOD::ParseNextIntegerField(record_, position, kComma, value, status); }
    int16_t integerOr(int16_t fallback) {
        integer(fallback);
        return fallback;
    }
    void longValue(int32_t& value) { READMOD::ParseNextLongField(record_, position, kComma, value, status); }
    void flag(bool& value) { READMOD::ParseNextBooleanField(record_, position, kComma, value, status); }
    // A lock state: a positive number is kept as written, any other number that is not 0 is the plain lock (-1),
    // and a word reads as a flag ("True" locked).
    void lockState(int16_t& value) {
        std::string field;
        READMOD::ParseNextStringField(record_, position, kComma, field, status, true);
        const std::string trimmedField = TextBasics::trimmed(field);
        // A missing or empty field leaves the state as it was, as for any flag.
        if (trimmedField.empty()) return;
        if (!CommonNumbers::isNumericText(trimmedField)) {
            value = CommonNumbers::ParseBoolean(trimmedField) ? CPipe::kPipeLocked : int16_t{0};
            return;
        }
        const double number = CommonNumbers::ParseDouble(trimmedField);
        // The lower bound of 1 keeps a small positive number from turning into 0, which would
        // unlock the pipe. So 2 stays 2, a fraction that converts to 0 becomes 1, and -7 becomes
        // the plain lock.
        if (number > 0) value = std::max<int16_t>(1, CommonNumbers::VariantToIntegerClamped(number));
        else value = number < 0 ? CPipe::kPipeLocked : int16_t{0};
    }
    void real(float& value) { READMOD::ParseNextSingleField(record_, position, kComma, value, status); }
    float realOr(float fallback) {
        real(fallback);
        return fallback;
    }
    void dbl(double& value) { READMOD::ParseNextDoubleField(record_, position, kComma, value, status); }
    std::string listText() { return CommonStrings::ConvertDelimiterToCommas(text(), true); }

    // A count read from the record, held to what the rest of the record can still hold.
    int32_t count(int32_t fieldsPerItem, int32_t fallback = 0) {
        // A missing count leaves the fallback, and zero or less gives 0. Otherwise the result is
        // limited to whole items: a count of 5 with two fields per item and only six fields left
        // gives 6 / 2 = 3. A damaged count thus can't make the caller reserve or loop far beyond
        // the record.
        int16_t value = static_cast<int16_t>(fallback);
        integer(value);
        if (value <= 0) return 0;
        const int32_t per = std::max(fieldsPerItem, 1);
        const int64_t fit = READMOD::CountFieldsFrom(record_, position, int64_t{value} * per) / per;
        return static_cast<int32_t>(std::min<int64_t>(value, fit));
    }

private:
    const std::string& record_;
};

}  // namespace

// Fields carry no names, so their order is the format. ParseData reads by position, and a field
// added, dropped or made conditional here must be changed in the same place there. Lists are
// preceded by their count.
std::string CPipe::BuildData() const {
    RecordWriter w;
    w.integer(Number()).text(trimmed(Name())).text(trimmed(LengthUnits())).text(trimmed(ElevationUnits()));
    w.real(BeginElevation()).integer(NumLengthSegments());
    for (int16_t i = 1; i <= NumLengthSegments(); ++i) w.real(LengthSegmentLength(i)).real(LengthSegmentEndElev(i));
    w.integer(VertexType).integer(NumVerticies());
    for (int16_t j = 1; j <= NumVerticies(); ++j) {
        w.real(Xwksp(j)).real(Ywksp(j)).real(Zwksp(j));
        // Type 1 vertices take six fields, others three. The type is written before the vertices
        // because ParseData needs it to know how far to read for each one.
        if (VertexType == 1) w.real(Xactual(j)).real(Yactual(j)).real(Zactual(j));
    }
    w.text(trimmed(ActualXYZUnits)).flag(Defined).integer(Locked).integer(UpstreamJctLabel).integer(DownstreamJctLabel);
    w.real(ID()).text(trimmed(IDUnits()));
    w.real(NonCylinderDimension1()).text(trimmed(NonCylinderDimension1Units()));
    w.real(NonCylinderDimension2()).text(trimmed(NonCylinderDimension2Units()));
    w.text(trimmed(RoughnessDB())).integer(RoughnessType()).real(Roughness()).text(trimmed(RoughnessUnits()));
    w.raw(ViscosityModel.BuildData());
    w.integer(Geometry()).text(trimmed(Material)).text(trimmed(Size)).text(trimmed(MaterialType));
    // The version mark and the fittings share one field. A pipe without fittings gets the mark
    // followed by None, so the reader still recognises the version.
    w.real(Losses).text(fittingsVersion() + (pipeRecordDefined(trimmed(PipeLossString)) ? trimmed(PipeLossString) : "None"));
    w.real(DesignFactor).real(DesignFactorLosses).integer(InitialFlowType).dbl(InitialFlow);
    w.text(trimmed(InitialFlowUnits)).integer(FluidType).text(orNone(Fluidname));
    // These two fields exist only for fluid types 2 to 4. ParseData repeats the same test on the
    // type it has just read; if the two tests differed, the later fields would be taken from the
    // wrong places.
    if (FluidType >= 2 && FluidType <= 4) w.real(FluidPressure).text(orNone(FluidPressureUnits));
    w.real(FluidTemperature).text(orNone(FluidTemperatureUnits));
    w.real(FluidDensity).text(trimmed(FluidDensityUnits));
    w.real(FluidViscosity).text(trimmed(FluidViscosityUnits));
    w.real(FluidVaporPressure).text(trimmed(FluidVaporPressureUnits));
    w.integer(SpecialCondition()).integer(ModelStatus).text(PipeClosedBy.empty() ? "None" : PipeClosedBy);
    w.integer(WorkspaceID).real(LabelX).real(LabelY).real(VRLabelX).real(VRLabelY);
    w.integer(ShowNameNum).integer(ShowOnWorkspace).flag(ShowInModelData).flag(ShowInOutput).integer(ShowOnVR);
    w.integer(PipeColor).integer(PipeStyle).integer(PipeThickness);
    w.integer(HeatTransferModel).real(U).text(trimmed(U_Units)).integer(Internal_hc);
    w.real(AmbientTemperature).text(trimmed(AmbientTemperatureUnits)).real(HTAreaRatio);
    w.integer(NumDesignLimits());
    for (const CDesignLimit& limit : designLimits_)
        w.integer(limit.Parameter).integer(limit.MinMax).real(limit.Value).text(trimmed(limit.Units));
    // The record is one line: notes keep their line breaks as the placeholder the pipe dialog stores.
    std::string placeholder;
    // The length is taken after the line breaks are encoded, because the reader cuts out that many
    // characters of the record. Commas inside the notes are covered by the length and need no
    // replacing.
    const std::string notes = CommonStrings::EncodeLineBreaks(trimmed(Notes), placeholder);
    w.integer(static_cast<int32_t>(notes.size())).text(notes);
    w.real(DesignFactorHeatTransfer).flag(WSLabelDefaultLocation).text(trimmed(WSLabelFontName));
    w.real(WSLabelFontSize).flag(WSLabelFontBold).flag(WSLabelFontItalic).integer(WSLabelColor);
    w.integer(OptimizeFlag).listText(PipeSizeRangeName).integer(LinkData).integer(NumConstraints());
    for (const std::string& name : ConstraintNames) w.listText(name);
    w.real(StaticBoundaryAngle).text(trimmed(ConductivityUnits)).text(trimmed(ThicknessUnits));
    w.integer(ResistanceGeometry);
    // Only layers in use are written, so they are counted in a first pass: the number has to stand
    // before them.
    int32_t layersInUse = 0;
    for (const CHTResistance& layer : htLayers_.view()) layersInUse += IsHTResistanceInUse(layer) ? 1 : 0;
    w.integer(layersInUse);
    for (const CHTResistance& layer : htLayers_.view())
        if (IsHTResistanceInUse(layer)) w.raw(layer.BuildData());
    // Fills the places of the older cost fields: no items, then three texts. ParseData steps
    // through them, and NA as the cost text adds no database.
    w.text("0").text("NA").text("NA").text("NA");
    w.real(StaticBoundaryAngleDownstream).flag(MomentumMixingLossUpstream).real(ScalingFactor);
    w.integer(KbaseComponentType).integer(NumParallelPipes()).integer(NumCostDBsUsed());
    for (const std::string& database : CostDatabases) w.listText(database);
    w.integer(NumCostMults()).text(CostMultUnits);
    for (size_t k = 0; k < CostMultTypes.size(); ++k)
        w.integer(CostMultTypes[k]).real(k < CostMultValues.size() ? CostMultValues[k] : 0.0f);
    w.integer(NumService).text(ServiceUnits).real(ServiceStart).real(ServiceEnd).flag(ZeroCostIfOptIsInitial);
    return w.result();
}

// Reads the fields in BuildData's order into this pipe. Scalar values that are missing keep what
// the pipe held, while segments, vertices, limits, constraints, layers and cost databases are
// cleared and rebuilt. A ConvertFromVer of 0 or from 3 up means the record has the layer fields;
// other values take the older heat transfer form. Besides the pipe, it can switch on the groups'
// static pressure option.
void CPipe::ParseData(PipesModelModuleState& pipeGroups, const std::string& DataString, double ConvertFromVer) {
    // Holds back the dependent updates while the fields come in, since they would work on a
    // half-read pipe. The earlier state is kept because the caller may have suspended updates
    // already.
    const bool previousSuspension = SuspendUpdates(true);
    const bool currentLayerForm = ConvertFromVer == 0 || ConvertFromVer >= 3;
    RecordReader r(DataString);

    // The number is read first so that the reading object below can be labelled with it, for
    // example "Pipe 4". That object is a named local and lasts until the method ends.
    r.integer(number_);
    storeNumber(number_);
    const READMOD::ReadingObject reading("Pipe " + std::to_string(number_));
    r.text(name_);
    LengthUnits(r.textOr(LengthUnits()));
    std::string elevationUnits = r.textOr(ElevationUnits());
    // Undefined elevation units follow the length units, which is why the length units must be
    // read and set first.
    if (!pipeRecordDefined(elevationUnits)) elevationUnits = LengthUnits();
    ElevationUnits(elevationUnits);
    BeginElevation(r.realOr(BeginElevation()));

    ClearAllLengthSegments();
    const int32_t segments = r.count(2);
    reserveGeometry(0, segments);
    for (int32_t i = 0; i < segments; ++i) {
        // Both values are read into locals first. C++ does not fix the order in which arguments
        // are evaluated, so two reads inside the call could swap length and elevation.
        const float length = r.realOr(0.0f);
        const float endElevation = r.realOr(0.0f);
        AddLengthSegment(length, endElevation);
    }

    r.integer(VertexType);
    const int32_t vertexFields = VertexType == 1 ? 6 : 3;
    const int32_t vertices = r.count(vertexFields);
    RemoveAllVertices();
    reserveGeometry(vertices, 0);
    for (int32_t j = 0; j < vertices; ++j) {
        // The last three values stay 0 for vertices written with three fields, so their actual
        // coordinates become 0.
        float values[6] = {0, 0, 0, 0, 0, 0};
        for (int32_t k = 0; k < vertexFields; ++k) r.real(values[k]);
        AddVertex(0, values[0], values[1], values[2]);
        const int16_t added = NumVerticies();
        // The fields were consumed before this test, so a vertex that was not added still moves
        // the position on and the rest of the record stays in step.
        if (added != j + 1) continue;  // past the most vertices a pipe can have
        Xwksp(added, values[0]);
        Ywksp(added, values[1]);
        Zwksp(added, values[2]);
        Xactual(added, values[3]);
        Yactual(added, values[4]);
        Zactual(added, values[5]);
    }
    RepairPolyline();

    r.text(ActualXYZUnits);
    r.flag(Defined);
    r.lockState(Locked);
    r.integer(UpstreamJctLabel);
    r.integer(DownstreamJctLabel);

    ID(r.realOr(ID()));
    IDUnits(r.textOr(IDUnits()));
    NonCylinderDimension1(r.realOr(NonCylinderDimension1()));
    NonCylinderDimension1Units(r.textOr(NonCylinderDimension1Units()));
    NonCylinderDimension2(r.realOr(NonCylinderDimension2()));
    NonCylinderDimension2Units(r.textOr(NonCylinderDimension2Units()));
    RoughnessDB(r.textOr(RoughnessDB()));
    RoughnessType(r.integerOr(RoughnessType()));
    Roughness(r.realOr(Roughness()));
    RoughnessUnits(r.textOr(RoughnessUnits()));

    // Only the Newtonian model is kept on a pipe; the others' fields are read past.
    ViscosityModel = CViscosityModel{};
    ViscosityModel.ParseData(DataString, r.position);
    ViscosityModel.SetViscosityModel(CViscosityModel::kNewtonian);

    Geometry(r.integerOr(Geometry()));
    r.text(Material);
    r.text(Size);
    r.text(MaterialType);
    // Older naming put stainless steel under Steel with an S behind the type: Steel with "40S"
    // becomes Stainless Steel with "40". "XS" stays because it starts with X, "STD" because it
    // does not end in S, and a lone "S" because nothing would be left.
    if (const std::string& type = MaterialType; Material == "Steel" && type.size() > 1 && type.back() == 'S' &&
                                                 type.front() != 'X') {
        Material = "Stainless Steel";
        MaterialType = type.substr(0, type.size() - 1);
    }

    r.real(Losses);
    const std::string fittings = r.text();
    // Taken at once, before another read replaces the status. Without the field the pipe keeps its
    // present fittings; a field that is there but too short for a version mark clears them.
    const bool fittingsPresent = r.status != READMOD::kPastEnd;
    const std::string version = fittingsVersion();
    std::string fittingsText;
    if (fittings.size() >= version.size()) {
        // The current mark is simply cut off, the older one needs one upgrade step, and text with
        // neither mark goes whole through both steps, to version 5 and then to 6.
        const std::string prefix = fittings.substr(0, 3);
        if (prefix == kCurrentFittingsVersion) {
            fittingsText = fittings.substr(3);
        } else {
            fittingsText = prefix == kOlderFittingsVersion
                               ? PIPEMod::UpgradeFittingsTextToV6(fittings.substr(3))
                               : PIPEMod::UpgradeFittingsTextToV6(PIPEMod::UpgradeFittingsTextToV5(fittings));
            // An older record may have a loss total but no fittings to explain it. The total is
            // then kept as one extra loss item: Losses of 2.5 gives "800:1:2.5:-1".
            if (Losses > 0 && !pipeRecordDefined(trimmed(fittingsText)))
                fittingsText = std::string(kExtraLossID) + ":1:" + CommonNumbers::fileTextOfSingle(Losses) + ":-1";
        }
    }
    if (fittingsPresent) SetPipeLossString(pipeRecordDefined(trimmed(fittingsText)) ? trimmed(fittingsText) : std::string());

    r.real(DesignFactor);
    r.real(DesignFactorLosses);
    r.integer(InitialFlowType);
    r.dbl(InitialFlow);
    r.text(InitialFlowUnits);
    r.integer(FluidType);
    r.text(Fluidname);
    Fluidname = noneToEmpty(Fluidname);
    if (FluidType >= 2 && FluidType <= 4) {
        r.real(FluidPressure);
        r.text(FluidPressureUnits);
        FluidPressureUnits = noneToEmpty(FluidPressureUnits);
    }
    r.real(FluidTemperature);
    r.text(FluidTemperatureUnits);
    FluidTemperatureUnits = noneToEmpty(FluidTemperatureUnits);
    r.real(FluidDensity);
    r.text(FluidDensityUnits);
    r.real(FluidViscosity);
    r.text(FluidViscosityUnits);
    r.real(FluidVaporPressure);
    r.text(FluidVaporPressureUnits);

    SpecialCondition(r.integerOr(SpecialCondition()));
    r.integer(ModelStatus);
    r.text(PipeClosedBy);
    PipeClosedBy = noneToEmpty(PipeClosedBy);
    r.integer(WorkspaceID);
    r.real(LabelX);
    r.real(LabelY);
    r.real(VRLabelX);
    r.real(VRLabelY);
    r.integer(ShowNameNum);
    r.integer(ShowOnWorkspace);
    r.flag(ShowInModelData);
    r.flag(ShowInOutput);
    r.integer(ShowOnVR);

    r.longValue(PipeColor);
    r.integer(PipeStyle);
    r.integer(PipeThickness);
    // The three values are read even though they are replaced here, because the position has to
    // pass them.
    if (ConvertFromVer == 2) {
        PipeColor = -1;
        PipeStyle = -1;
        PipeThickness = -1;
    }

    SetHeatTransferModel(r.integerOr(HeatTransferModel));
    SetU(r.realOr(U));
    SetU_Units(r.textOr(U_Units));
    r.integer(Internal_hc);
    SetAmbientTemperature(r.realOr(AmbientTemperature));
    SetAmbientTemperatureUnits(r.textOr(AmbientTemperatureUnits));
    r.real(HTAreaRatio);
    if (HTAreaRatio <= 0) HTAreaRatio = 1;

    ClearAllDesignLimits();
    const int32_t limits = r.count(4);
    for (int32_t k = 0; k < limits; ++k) {
        const int16_t parameter = r.integerOr(0);
        const int16_t minMax = r.integerOr(0);
        const float value = r.realOr(0.0f);
        // The units are the only read left inside the call; the three before it went into locals
        // to keep the order of the fields.
        AddDesignLimit(parameter, minMax, value, r.text());
    }

    // The length was always written as a 32-bit number: notes of any length come back whole.
    int32_t notesLength = 0;
    r.longValue(notesLength);
    // Position of the last character of the notes, counted from 1. With position 201 and length 5
    // the notes fill 201 to 205, the comma is at 206 and the next field starts at 207, hence the +
    // 2 below. The sum is 64-bit so a huge length can't overflow. If the length is below 1 or runs
    // past the record, one field is skipped and Notes stays as it was.
    const int64_t notesEnd = static_cast<int64_t>(r.position) + notesLength - 1;
    if (notesLength < 1 || static_cast<int64_t>(DataString.size()) < notesEnd) {
        std::string ignored;
        r.text(ignored);
    } else {
        Notes = DataString.substr(static_cast<size_t>(r.position - 1), static_cast<size_t>(notesLength));
        r.position = static_cast<int32_t>(notesEnd + 2);
    }

    r.real(DesignFactorHeatTransfer);
    r.flag(WSLabelDefaultLocation);
    r.text(WSLabelFontName);
    r.real(WSLabelFontSize);
    r.flag(WSLabelFontBold);
    r.flag(WSLabelFontItalic);
    // None as the font name means the label has no font of its own, so name, size, bold and italic
    // come from the workspace preferences together, whatever the record held for the last three.
    if (WSLabelFontName == "None") {
        WSLabelFontName = pipeGroups.WorkspacePrefs.LabelFontName;
        WSLabelFontSize = pipeGroups.WorkspacePrefs.LabelFontSize;
        WSLabelFontBold = pipeGroups.WorkspacePrefs.LabelFontBold;
        WSLabelFontItalic = pipeGroups.WorkspacePrefs.LabelFontItalic;
    }
    r.longValue(WSLabelColor);
    if (WSLabelColor < 0) WSLabelColor = pipeGroups.WorkspacePrefs.PipeLabelColor;

    r.integer(OptimizeFlag);
    if (OptimizeFlag == -1 || OptimizeFlag == 4) OptimizeFlag = 5;
    {
        // An unmoved position shows that nothing was read. The name is then kept, not overwritten
        // with the empty text that listText() gives for a missing field.
        const int32_t before = r.position;
        std::string rangeName = r.listText();
        if (r.position != before) PipeSizeRangeName = rangeName;
    }
    r.integer(LinkData);
    ClearConstraints();
    const int32_t constraints = r.count(1);
    for (int32_t k = 0; k < constraints; ++k) AddConstraint(r.listText());

    r.real(StaticBoundaryAngle);

    // Stays false for older records and when the resistance geometry can't be read. Either way the
    // layers are then built from the overall coefficient and not from the record.
    bool geometryReadWell = false;
    if (currentLayerForm) {
        r.text(ConductivityUnits);
        std::string thicknessUnits = "None";
        r.text(thicknessUnits);
        ThicknessUnits = thicknessUnits;
        r.integer(ResistanceGeometry);
        geometryReadWell = r.status != READMOD::kFieldError;
    }

    ClearAllHTResistances();
    if (currentLayerForm && geometryReadWell) {
        const int32_t layers = r.count(3);
        for (int32_t k = 0; k < layers; ++k) {
            CHTResistance layer;
            // Set to 0 so that a layer whose type can't be read fails the range test below and is
            // left out.
            layer.ResistanceType = 0;
            layer.ParseData(DataString, r.position);
            // The type, from 1 to 6, picks the slot. The order in the record doesn't matter, and
            // if a type occurs twice the later layer wins.
            if (layer.ResistanceType >= 1 && layer.ResistanceType <= 6) htLayers_.edit()[layer.ResistanceType - 1] = layer;
        }
    } else {
        // Gives each of the six slots a default layer of its own type, then expresses the older
        // single coefficient U as layers. For U = 5, Internal_hc = -1 and an area ratio of 1.2,
        // the external layer gets 5 and the internal one gets -1 with ratio 1.2; for another
        // Internal_hc the ratio goes to the external layer.
        for (int16_t slot = 1; slot <= 6; ++slot) {
            CHTResistance& layer = htLayers_.edit()[slot - 1];
            layer = CHTResistance{};
            layer.ResistanceType = slot;
        }
        CHTResistance& internal = htLayers_.edit()[HTLayerKind::InternalConvection - 1];
        CHTResistance& external = htLayers_.edit()[HTLayerKind::ExternalConvection - 1];
        external.Applied = true;
        external.ConvectionCoeff = U;
        internal.ConductivitySourceType = 1;
        if (Internal_hc == -1) {
            internal.Applied = true;
            internal.ConvectionCoeff = -1;
            internal.HTAreaRatio = HTAreaRatio;
        } else {
            external.HTAreaRatio = HTAreaRatio;
        }
        // The ratio, U and Internal_hc now live in the layers, so the pipe's own are reset. This
        // must come after they were copied, or the layers would receive the reset values.
        HTAreaRatio = 1;
        SetU(-1);
        Internal_hc = 0;
        if (!pipeRecordDefined(ConductivityUnits))
            ConductivityUnits = pipeGroups.ParameterPrefs.PreferredUnits[Units::ConductivityUnits];
        if (!pipeRecordDefined(ThicknessUnits)) ThicknessUnits = pipeGroups.ParameterPrefs.PreferredUnits[Units::DiameterUnits];
    }

    std::string legacyCostText;
    if (currentLayerForm) {
        const int32_t legacyItems = r.count(2);
        for (int32_t k = 0; k < legacyItems; ++k) {
            std::string ignoredText;
            int32_t ignoredNumber = 0;
            r.text(ignoredText);
            r.longValue(ignoredNumber);
        }
        // Kept until the cost databases have been read, because it counts only if they leave the
        // list empty.
        legacyCostText = r.listText();
        const int32_t before = r.position;
        std::string addLossCost = r.listText();
        if (r.position != before) AddLossCostDBDesc = addLossCost;
        std::string ignored;
        r.text(ignored);
    }

    r.real(StaticBoundaryAngleDownstream);
    // The option belongs to the groups, not to the pipe. A pipe with such data switches it on, and
    // one without leaves it alone, so the order in which pipes are read has no effect.
    if (StaticBoundaryAngleDownstream > 0) pipeGroups.StaticPressureOption = true;
    r.flag(MomentumMixingLossUpstream);
    if (MomentumMixingLossUpstream) pipeGroups.StaticPressureOption = true;

    r.real(ScalingFactor);
    r.integer(KbaseComponentType);
    {
        int32_t parallel = NumParallelPipes();
        r.longValue(parallel);
        NumParallelPipes(parallel);
    }

    ClearAllCostDBs();
    {
        int16_t databases = 0;
        // Cleared so that the test below sees the outcome of this read. A missing count and a
        // written 0 differ: the first connects the pipe to %ALL%, the second leaves it without a
        // database. That is why count(), which returns 0 for both, is not used.
        r.status = 0;
        r.integer(databases);
        const bool countMissing = r.status == READMOD::kFieldEmpty || r.status == READMOD::kPastEnd;
        const int64_t fit = READMOD::CountFieldsFrom(DataString, r.position, databases);
        const int32_t held = databases > 0 ? static_cast<int32_t>(std::min<int64_t>(databases, fit)) : 0;
        for (int32_t k = 0; k < held; ++k) {
            const std::string name = r.listText();
            if (!name.empty()) AddCostDB(name);
        }
        if (countMissing) AddCostDB("%ALL%");
    }
    // The older cost text is a fallback for an empty list: its wording for all databases becomes
    // %ALL%, another name is added as it stands, and NA or empty text adds nothing.
    if (legacyCostText == "All Cost Databases" && CostDatabases.empty()) AddCostDB("%ALL%");
    else if (!legacyCostText.empty() && legacyCostText != "NA" && CostDatabases.empty()) AddCostDB(legacyCostText);

    const int32_t multipliers = r.count(2);
    if (multipliers > 0) {
        const std::string units = r.text();
        if (!units.empty()) CostMultUnits = units;
        for (int32_t k = 0; k < multipliers; ++k) {
            int32_t type = 0;
            r.longValue(type);
            const float value = r.realOr(0.0f);
            // A type the pipe already has gets its value replaced, so no type is added twice.
            // CostMultTypes and CostMultValues run in parallel: the index found in one is used in
            // the other, and both grow together.
            auto slot = std::find(CostMultTypes.begin(), CostMultTypes.end(), static_cast<int16_t>(type));
            if (slot != CostMultTypes.end()) {
                CostMultValues[static_cast<size_t>(slot - CostMultTypes.begin())] = value;
            } else {
                CostMultTypes.push_back(static_cast<int16_t>(type));
                CostMultValues.push_back(value);
            }
        }
    }

    r.integer(NumService);
    r.text(ServiceUnits);
    r.real(ServiceStart);
    r.real(ServiceEnd);
    r.flag(ZeroCostIfOptIsInitial);

    SetThicknessUnits(ThicknessUnits);
    SetU_Units(U_Units);
    // Updates are switched on here even if the caller had them suspended, so that the derived
    // values are worked out once from the complete pipe. The caller's state is put back last.
    SuspendUpdates(false);
    UpdateAreaAndDependents(DiameterBasis::Own);
    UpdateWallThicknessFromCatalog(DiameterBasis::Own);
    UpdateConvectionCoefficients(0);
    UpdateHTResistanceOrder();
    SuspendUpdates(previousSuspension);
}
