// Thermal property blocks of materials and insulations, the insulation library and the run's conductivity table.
#include "model/pipes/ThermalProperties.h"

#include "foundation/NameIndex.h"
#include "platform/LineReading.h"
#include "platform/Prompt.h"

#include <algorithm>
#include <fstream>

#include "foundation/Fields.h"
#include "foundation/Messages.h"
#include "foundation/NumberText.h"
#include "foundation/SectionReader.h"
#include "foundation/TextBasics.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/EngineeringDatabases.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"
#include "units/UnitCatalogue.h"
#include "model/pipes/PipesState.h"


namespace {

// Parses comma-separated thermal records into property blocks, writes them back as text, and turns
// the conductivity blocks into a table that pipes query by temperature. Insulation records go from
// the databases into the shared list in PipesState, while a pipe material keeps its record as text
// that is parsed when asked for. At run set-up SetupObj walks the pipes and entryFor finds or adds
// one table entry per kind and name. It then stores an entry number or a constant in each wall
// slot, which CPipe::WallConductivity reads later. Materials and insulations must therefore be
// loaded before SetupObj, and a change to them shows in the table after the next SetupObj.
constexpr int32_t kComma = 0;
bool defined(const std::string& text) { return CommonStrings::IsStringDefined(text); }
std::string real(float value) { return CommonNumbers::fileTextOfSingle(value); }

// Reads fields one after another from a line. It holds references to the caller's line and
// position, so each read moves the caller's position on and the next reader or parser continues
// from there. Both must outlive the reader.
struct Reader {
    const std::string& line;
    int32_t& position;
    int16_t status = 0;
    std::string text(std::string value = {}) {
        READMOD::ParseNextStringField(line, position, kComma, value, status, true);
        return value;
    }
    int16_t integer(int16_t value = 0) {
        READMOD::ParseNextIntegerField(line, position, kComma, value, status);
        return value;
    }
    float single(float value = 0) {
        READMOD::ParseNextSingleField(line, position, kComma, value, status);
        return value;
    }
};

// A catalog insulation set names its insulation: "Set A (Mineral Wool)" is set A of the pipe's type, made of the
// library's Mineral Wool.
std::string CatalogInsulationName(const CPipe& pipe, const std::string& setName) {
    int16_t mi = 0, si = 0, ti = 0;
    PIPEMod::FindPipeMaterialSizeType(pipe.Material, pipe.SolverSize, pipe.SolverMaterialType, mi, si, ti);
    // The size and type the solver uses are tried first; the pipe's own size and type are the
    // second choice when those give no type number above 0.
    if (ti <= 0) PIPEMod::FindPipeMaterialSizeType(pipe.Material, pipe.Size, pipe.MaterialType, mi, si, ti);
    if (ti > 0 && mi < static_cast<int16_t>(PipesState().PipeMaterials.size())) {
        const CPipeType& type = PipesState().PipeMaterials[static_cast<size_t>(mi)].PipeSize(si).PipeType(ti);
        // Insulation data sets are numbered from 1. A set matches by its full appended name or by
        // its bare description, and the first match wins.
        for (int16_t i = 1; i <= type.NumInsulationDataSets(); ++i)
            if (type.InsulationDatabaseNameAppend(i) == setName || type.InsulationDescription(i) == setName)
                return type.InsulationDatabase(i);
    }
    // With no matching set, the insulation name is cut out of the text itself, from the last "("
    // to the first ")" after it. In "Set A (Mineral Wool)" these stand at 6 and 19, so 12
    // characters from 7 on give "Mineral Wool".
    const size_t open = setName.rfind('(');
    const size_t close = open == std::string::npos ? std::string::npos : setName.find(')', open);
    // A name without such a pair of parentheses is returned unchanged and is then looked up as an
    // insulation name itself.
    if (close == std::string::npos) return setName;
    return TextBasics::trimmed(setName.substr(open + 1, close - open - 1));
}

}  // namespace

// --- property blocks ---

CThermalProperties::CThermalProperties(int16_t numProperties)
    : blocks_(static_cast<size_t>(std::max<int16_t>(numProperties, 0))) {}

// The single range check behind the property accessors: they test the pointer for null instead of
// checking the index themselves. The pointer leads into blocks_, so it must not be kept beyond the
// object's life.
const CThermalProperties::Block* CThermalProperties::block(int16_t index) const {
    return index >= 0 && index < NumProperties() ? &blocks_[static_cast<size_t>(index)] : nullptr;
}
CThermalProperties::Block* CThermalProperties::block(int16_t index) {
    return index >= 0 && index < NumProperties() ? &blocks_[static_cast<size_t>(index)] : nullptr;
}

std::string CThermalProperties::PropertyUnits(int16_t PropertyType) const {
    const Block* b = block(PropertyType);
    return b ? b->units : std::string("None");
}
void CThermalProperties::PropertyUnits(int16_t PropertyType, const std::string& units) {
    if (Block* b = block(PropertyType)) b->units = units;
}
int16_t CThermalProperties::CurveFitType(int16_t PropertyType) const {
    const Block* b = block(PropertyType);
    return b ? b->type : static_cast<int16_t>(0);
}
void CThermalProperties::CurveFitType(int16_t PropertyType, int16_t type) {
    if (Block* b = block(PropertyType)) b->type = type;
}
int16_t CThermalProperties::NumCurveFitConsts(int16_t PropertyType) const {
    const Block* b = block(PropertyType);
    return b ? b->count : static_cast<int16_t>(0);
}
void CThermalProperties::NumCurveFitConsts(int16_t PropertyType, int16_t count) {
    if (Block* b = block(PropertyType)) b->count = count;
}

float CThermalProperties::CurveFitConstant(int16_t PropertyType, int16_t Index) const {
    const Block* b = block(PropertyType);
    // The second upper limit is needed because NumCurveFitConsts stores any count it is given,
    // even one above the five places of the array.
    if (!b || Index < 0 || Index >= b->count || Index >= kMaxConstants) return 0;
    return b->constants[static_cast<size_t>(Index)];
}

void CThermalProperties::CurveFitConstant(int16_t PropertyType, int16_t Index, float value) {
    Block* b = block(PropertyType);
    if (!b || Index < 0 || Index >= kMaxConstants) return;
    // What is stored depends on the count at the time of the call, so the count must be set before
    // the constants. With a count of 2, writing 9 at index 3 stores 0.
    b->constants[static_cast<size_t>(Index)] = Index < b->count ? value : 0.0f;
}

// Looks at the curve-fit constants within the count and ignores the raw data set, so a property
// held purely as an X-Y table with zero constants reads as having no data.
bool CThermalProperties::DataExists(int16_t DataType) const {
    const Block* b = block(DataType);
    if (!b || b->count <= 0) return false;
    for (int16_t i = 0; i < std::min<int16_t>(b->count, kMaxConstants); ++i)
        if (b->constants[static_cast<size_t>(i)] != 0) return true;
    return false;
}

int16_t CThermalProperties::PhysicalPropertyUnitFamily(int16_t propertyIndex) {
    switch (propertyIndex) {
    case 0: return Units::DensityUnits;
    case 1: return Units::ConductivityUnits;
    case 2: return Units::SpecificHeatUnits;
    case 3: return Units::PressureUnits;
    case 4: return -1;
    default: return 0;
    }
}
bool CThermalProperties::PhysicalPropertyIsUsed(int16_t propertyIndex) { return propertyIndex == 0 || propertyIndex == 1; }
bool CThermalProperties::PhysicalPropertyIsPolynomial(int16_t propertyIndex) { return propertyIndex == 1; }
int16_t CThermalProperties::InterpolatedColumn(int16_t propertyIndex) { return propertyIndex == 1 ? 1 : 0; }

// Copies the blocks both objects have: from a material with five to an insulation with three, the
// first three. The raw data set is not copied and the target keeps its own.
void CThermalProperties::CopyMeFromPhysicalProperties(const CThermalProperties& other) {
    TemperatureUnits = other.TemperatureUnits;
    MaxTemp = other.MaxTemp;
    MinTemp = other.MinTemp;
    for (int16_t p = 0; p < std::min(NumProperties(), other.NumProperties()); ++p) {
        PropertyUnits(p, other.PropertyUnits(p));
        CurveFitType(p, other.CurveFitType(p));
        // The count goes before the constants, because the constant setter writes 0 at and beyond
        // the count in force.
        NumCurveFitConsts(p, other.NumCurveFitConsts(p));
        for (int16_t i = 0; i < kMaxConstants; ++i) CurveFitConstant(p, i, other.CurveFitConstant(p, i));
    }
}

void CThermalProperties::CreateRawDataSet(const CRawDataSet& LocalRawDataObj) {
    // A new set is made instead of overwriting the present one, since a table entry or a copy of
    // this object may still share the old pointer.
    rawDataSet_ = std::make_shared<CRawDataSet>();
    rawDataSet_->CopyMeFrom(LocalRawDataObj);
    numRawDataSets_ = 1;
}

void CThermalProperties::DestroyRawDataSet() {
    rawDataSet_.reset();
    numRawDataSets_ = 0;
}

// Writes the fields in the order in which ParseThermalFields reads them, so the two must change
// together. The leading marker of a material's text and the name and version of an insulation are
// put in front by the callers.
std::string CThermalProperties::BuildThermalFields() const {
    std::string text = TextBasics::trimmed(TemperatureUnits) + "," + real(MaxTemp) + "," + real(MinTemp) + "," +
                       std::to_string(NumProperties());
    for (int16_t p = 0; p < NumProperties(); ++p) {
        const Block& b = blocks_[static_cast<size_t>(p)];
        // Each block is its index, units, type, count and then its constants. A density of 490
        // lbm/ft3 as a single constant becomes ",0,lbm/ft3,1,1,490".
        text += "," + std::to_string(p) + "," + TextBasics::trimmed(b.units) + "," + std::to_string(b.type) + "," +
                std::to_string(b.count);
        for (int16_t i = 0; i < std::min<int16_t>(b.count, kMaxConstants); ++i)
            text += "," + real(b.constants[static_cast<size_t>(i)]);
    }
    // Both the count and the pointer must be set. A data set handed over through the RawDataSet
    // setter leaves the count as it was, so with a count of 0 it is not written.
    const bool raw = numRawDataSets_ > 0 && rawDataSet_;
    text += raw ? ",1," + rawDataSet_->BuildDataSetData(true) : ",0";
    return text;
}

void CThermalProperties::ParseThermalFields(const std::string& line, int32_t& position, bool keepFuller) {
    Reader r{line, position};
    TemperatureUnits = r.text(TemperatureUnits);
    MaxTemp = r.single(MaxTemp);
    MinTemp = r.single(MinTemp);
    // The block count in the line is read only to step over it. The loop runs over the object's
    // own blocks, so the line must hold as many: five for a material, three for an insulation.
    r.integer();
    for (int16_t p = 0; p < NumProperties(); ++p) {
        // The index in front of a block is skipped as well; blocks are taken by their place in the
        // line.
        r.integer();
        const std::string units = r.text();
        const int16_t type = r.integer(CurveFit::Polynomial);
        int16_t count = r.integer();
        // Limits the count to what the line can still hold, so a damaged count cannot drive a long
        // loop: -3 becomes 0, and 30000 with 12 fields left becomes 12.
        count = static_cast<int16_t>(std::clamp<int64_t>(count, 0, READMOD::CountFieldsFrom(line, position)));
        std::array<float, kMaxConstants> constants{};
        for (int16_t i = 0; i < count; ++i) {
            const float value = r.single();
            // Constants beyond the fifth are read but dropped, which keeps the position at the
            // start of the next block. For a count of 7 the last two are lost and the count
            // becomes 5.
            if (i < kMaxConstants) constants[static_cast<size_t>(i)] = value;
        }
        count = std::min<int16_t>(count, kMaxConstants);
        Block& b = blocks_[static_cast<size_t>(p)];
        // A block is kept or replaced as a whole, never mixed. One of three signs is enough to
        // keep it: the new block lacks units, has no constants, or has a zero first constant,
        // where the present block has them. The test comes after the fields are read, so skipping
        // a block does not disturb the position.
        if (keepFuller) {
            const bool emptierUnits = defined(b.units) && !defined(units);
            const bool emptierCount = count == 0 && b.count > 0;
            const bool emptierFirst = (count == 0 || constants[0] == 0) && b.constants[0] != 0;
            if (emptierUnits || emptierCount || emptierFirst) continue;
        }
        b.units = units.empty() ? std::string("None") : units;
        b.type = type;
        b.count = count;
        b.constants = constants;
    }
    const int16_t before = r.status;
    const int16_t rawCount = r.integer();
    (void)before;
    // A raw count of 0 or a field error drops the data set held so far, and keepFuller does not
    // prevent that. A merge with a later record without raw data thus ends without any.
    if (rawCount <= 0 || r.status == READMOD::kFieldError) {
        DestroyRawDataSet();
        return;
    }
    // One data set is read whatever the positive count says, and the stored count becomes 1. It is
    // parsed into a new object before the old pointer is replaced, so other holders of the old set
    // see no change.
    auto dataSet = std::make_shared<CRawDataSet>();
    dataSet->ParseDataSetData(line, position, true);
    rawDataSet_ = std::move(dataSet);
    numRawDataSets_ = 1;
}

CThermalProperties MaterialThermalProperties(const CPipeMaterial& material) {
    CThermalProperties properties(5);
    const std::string& text = material.PhysicalPropertiesText;
    // Without text the result has the default blocks: units "None", type polynomial and five zero
    // constants. The curve-fit type therefore reads 1, not 0.
    if (text.empty()) return properties;
    int32_t position = 1;
    Reader{text, position}.integer();  // the marker
    properties.ParseThermalFields(text, position, false);
    return properties;
}

// Reads the kept text into an object, then reads the later text over it with keepFuller, and
// writes the result as one text again. When nothing was kept, the later text is returned exactly
// as it came.
std::string MergeMaterialThermalText(const std::string& kept, const std::string& later) {
    if (TextBasics::trimmed(kept).empty()) return later;
    CThermalProperties properties(5);
    int32_t position = 1;
    Reader{kept, position}.integer();
    properties.ParseThermalFields(kept, position, false);
    // The later text is a line of its own, so reading starts again at its first field, the marker,
    // which must be stepped over here too.
    position = 1;
    Reader{later, position}.integer();
    properties.ParseThermalFields(later, position, true);
    // The marker is put back because MaterialThermalProperties skips one field before it parses.
    return "1," + properties.BuildThermalFields();
}

// --- insulations ---

std::string CInsulation::BuildData() const {
    // An insulation record starts with its name and version where a material's text has the
    // marker; the thermal fields after them have the same form.
    return TextBasics::trimmed(Name) + "," + std::to_string(version_) + "," + BuildThermalFields();
}

void CInsulation::ParseData(const std::string& line) {
    int32_t position = 1;
    Reader r{line, position};
    Name = r.text(Name);
    version_ = r.integer(version_);
    // The reader moved this position past name and version, so the thermal fields follow directly.
    ParseThermalFields(line, position, false);
}

void CInsulation::SetUpCustomData(std::istream& file, int16_t& ErrFlag) {
    int16_t status = 0;
    const int16_t found = READMOD::FindFileSection(file, kInsulationSectionHeading, status);
    if (found != READMOD::kSectionFound) {
        ErrFlag = found;
        return;
    }
    int16_t count = 0;
    READMOD::ReadKeyedIntegerLine(file, "Number", count, status);
    std::string line;
    // Stops at the stated number of lines, at the end of the file, or at the heading of the next
    // section if the stated number is too high.
    for (int32_t i = 1; i <= count && platform::readBoundedLine(file, line); ++i) {
        // Files with CR LF line ends leave a carriage return, which would otherwise become part of
        // the last field.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() == '[') break;
        int32_t position = 1;
        // Reads just the name with a position of its own; ParseData then starts again at the first
        // field. The comparison is exact, and the first record of that name is used.
        if (Reader{line, position}.text() != Name) continue;
        ParseData(line);
        ErrFlag = 0;
        return;
    }
    ErrFlag = 1;
}

void CInsulation::SetUpCustomData(int16_t& ErrFlag) {
    // Set in advance, so a missing database link, a database number outside 1 to NumDatabases or a
    // file that cannot be opened all report 1.
    ErrFlag = 1;
    const EngineeringDatabases* databases = EngineeringDatabasesLink::get();
    if (!databases || DBSourceNum < 1 || DBSourceNum > databases->NumDatabases()) return;
    std::ifstream file = platform::openRegularFile(databases->FileName(DBSourceNum));
    if (!file) return;
    SetUpCustomData(file, ErrFlag);
}

void CInsulation::CopyMeFrom(const CInsulation& other) {
    Name = other.Name;
    DBSourceNum = other.DBSourceNum;
    ReadOnly = other.ReadOnly;
}

int32_t ReadInsulationSection(std::istream& file, int16_t database, bool readOnly) {
    int16_t status = 0;
    if (READMOD::FindFileSection(file, kInsulationSectionHeading, status) != READMOD::kSectionFound) return 0;
    int16_t count = 0;
    READMOD::ReadKeyedIntegerLine(file, "Number", count, status);
    if (status != 0) return 0;
    int32_t added = 0;
    std::string line;
    for (int32_t i = 1; i <= count && platform::readBoundedLine(file, line); ++i) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() == '[') break;
        CInsulation insulation;
        insulation.ParseData(line);
        // A record without a name is left out of the library but still uses up one of the counted
        // lines.
        if (TextBasics::trimmed(insulation.Name).empty()) continue;
        insulation.DBSourceNum = database;
        insulation.ReadOnly = readOnly;
        PipesState().Insulations.push_back(std::move(insulation));
        ++added;
    }
    // Slot 0 is a placeholder and real insulations start at 1, so four elements mean three
    // insulations. The list must already hold the placeholder when this function is called, as
    // LoadInsulationLibrary ensures.
    PipesState().NumInsulations = static_cast<int16_t>(PipesState().Insulations.size() - 1);
    return added;
}

void LoadInsulationLibrary() {
    PipesState().Insulations.assign(1, CInsulation{});
    PipesState().NumInsulations = 0;
    const EngineeringDatabases* databases = EngineeringDatabasesLink::get();
    if (!databases) return;
    for (int16_t database = 1; database <= databases->NumDatabases(); ++database) {
        if (!databases->IsDBFieldConnected(database, DBSection::InsulationData)) continue;
        std::ifstream file = platform::openRegularFile(databases->FileName(database));
        if (!file) continue;
        const DBSourceType source = databases->SourceType(database);
        // The exception is caught inside the loop, so an overlong line ends the reading of that
        // one database and the next is still tried.
        try {
            ReadInsulationSection(file, database,
                                  source == DBSourceType::InternalDefault || source == DBSourceType::Network);
        } catch (const platform::LineTooLong& error) {
            COMMON::ShowMessage(databases->FileName(database) + ": " + error.what(), platform::vbExclamation);
        }
    }
}

int16_t InsulationLibrary::FindInsulationByName(const std::string& name) const {
    static NameIndex index;
    // The smaller of the stated count and the last real slot is used, so the name lookup below
    // cannot reach past the end of the list.
    const int32_t count = std::min<int32_t>(PipesState().NumInsulations, static_cast<int32_t>(PipesState().Insulations.size()) - 1);
    return static_cast<int16_t>(index.Find(name, count, PipesState().Insulations.data(), [](int32_t i) -> const std::string& {
        return PipesState().Insulations[static_cast<size_t>(i)].Name;
    }));
}

// --- temperature units of the conductivity table ---

namespace PIPEMod {

int16_t GetTemperatureUnitsIndex(const std::string& units) {
    const std::string text = TextBasics::trimmed(units);
    if (TextBasics::equalsIgnoringCase(text, "deg. C")) return 1;
    if (TextBasics::equalsIgnoringCase(text, "deg. F")) return 2;
    if (TextBasics::equalsIgnoringCase(text, "deg. K")) return 3;
    return 4;
}

double ConvertFromRankine(double temperatureDegR, int16_t unitsIndex) {
    // The order must match the numbers GetTemperatureUnitsIndex returns, less one. For 671.67 deg.
    // R, index 1 gives 100, index 2 gives 212 and index 3 gives 373.15; any other index returns
    // the value as it is.
    static const char* const kUnits[] = {"deg. C", "deg. F", "deg. K"};
    if (unitsIndex < 1 || unitsIndex > 3) return temperatureDegR;
    return Units::ConvertTemperature(static_cast<float>(temperatureDegR), "deg. R", kUnits[unitsIndex - 1]);
}

}  // namespace PIPEMod

// --- the run's conductivity table ---

void CMatInsThermalProps::fill(Entry& entry, const CThermalProperties& source, bool warnWithoutUnits) {
    const int16_t k = ThermalProperty::Conductivity;
    entry.type = source.CurveFitType(k);
    entry.unitsIndex = PIPEMod::GetTemperatureUnitsIndex(source.TemperatureUnits);
    // The entry is emptied first, so each way out that stores no data leaves one for which
    // Conductivity returns 0.
    entry.count = 0;
    entry.constants = {};
    entry.rawData.reset();
    if (entry.type == CurveFit::Polynomial) {
        const std::string units = source.PropertyUnits(k);
        entry.count = std::min<int16_t>(source.NumCurveFitConsts(k), CThermalProperties::kMaxConstants);
        if (!defined(units)) {
            // During run set-up this must not stop an unattended run: in batch mode it goes to the log.
            if (warnWithoutUnits)
                COMMON::ShowMessage("No thermal conductivity data exists for the " + entry.name +
                                    " pipe material. Without this data, the heat transfer calculations will not be "
                                    "completely accurate. Please enter the appropriate values in the Pipe Material "
                                    "Database or in the pipes directly.");
            return;
        }
        const float factor = Units::GetConductivityFactorToBtuPerHrFtR(units);
        // Each coefficient takes the same factor, since it only changes the unit of the result.
        // The temperature variable stays in the source's own unit, which unitsIndex records for
        // Conductivity.
        for (int16_t i = 0; i < entry.count; ++i)
            entry.constants[static_cast<size_t>(i)] = source.CurveFitConstant(k, i) * factor;
    } else if (entry.type == CurveFit::XYData && source.RawDataSet()) {
        // The data set is shared, not copied, so the solver arrays are set up in the very object
        // an insulation in the library holds.
        entry.rawData = source.RawDataSet();
        entry.rawData->SetupArraysInSolverUnits();
    }
}

// Returns the number of the entry for a kind and name, counted from 1, because 0 in a pipe's slot
// means no entry. A name that is found nowhere still gets an entry; its type stays 0 and its
// conductivity is 0.
int16_t CMatInsThermalProps::entryFor(int16_t kind, const std::string& name) {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].kind == kind && entries_[i].name == name) return static_cast<int16_t>(i + 1);
    Entry entry;
    entry.kind = kind;
    entry.name = name;
    if (kind == 0) {
        for (int16_t m = 1; m <= PipesState().NumPipeMaterials && m < static_cast<int16_t>(PipesState().PipeMaterials.size()); ++m) {
            const CPipeMaterial& material = PipesState().PipeMaterials[static_cast<size_t>(m)];
            if (!TextBasics::equalsIgnoringCase(material.Name(), name)) continue;
            // Set before fill, which puts this name into its message.
            entry.name = material.Name();
            fill(entry, MaterialThermalProperties(material), true);
            break;
        }
    } else {
        // Insulations must match in case and the last one of that name wins, whereas for materials
        // case is ignored and the first match ends the search.
        const CInsulation* last = nullptr;
        for (int16_t i = 1; i <= PipesState().NumInsulations && i < static_cast<int16_t>(PipesState().Insulations.size()); ++i)
            if (PipesState().Insulations[static_cast<size_t>(i)].Name == name) last = &PipesState().Insulations[static_cast<size_t>(i)];
        if (last) fill(entry, *last, false);
    }
    entries_.push_back(std::move(entry));
    return static_cast<int16_t>(entries_.size());
}

void CMatInsThermalProps::SetupObj(PipeListModuleState& pipes) {
    // Numbers given out by an earlier set-up lose their meaning here; every pipe on heat transfer
    // model 2 gets new ones below.
    entries_.clear();
    const int16_t last = std::min<int16_t>(pipes.NumPipes, static_cast<int16_t>(pipes.Pipes.size() - 1));
    for (int16_t p = 1; p <= last; ++p) {
        CPipe& pipe = pipes.Pipes[static_cast<size_t>(p)];
        if (pipe.HeatTransferModel != 2) continue;
        if (!defined(pipe.ConductivityUnits)) {
            // Without units no conductivity of this pipe can be converted, so its model is changed
            // to 0 in the list itself, and later set-ups skip it too.
            pipe.SetHeatTransferModel(0);
            continue;
        }
        const float f = Units::GetConductivityFactorToBtuPerHrFtR(pipe.ConductivityUnits);
        for (int16_t slot = HTLayerKind::PipeWall; slot <= HTLayerKind::Insulation3; ++slot) {
            const CHTResistance& layer = pipe.HTResistance(slot);
            // Both values are reset before the Applied test, so a layer switched off since the
            // last set-up keeps nothing. Index 0 and constant -1 mean no conductivity.
            pipe.WallConductivityIndex(slot, 0);
            pipe.WallConductivityConstantData(slot, -1);
            if (!layer.Applied) continue;
            if (layer.ConductivitySourceType == 0) {
                pipe.WallConductivityConstantData(slot, layer.Conductivity * f);
                continue;
            }
            // The wall takes its data from the pipe's material, whichever source type other than 0
            // the layer names.
            if (slot == HTLayerKind::PipeWall) {
                pipe.WallConductivityIndex(slot, entryFor(0, pipe.Material));
                continue;
            }
            std::string name = layer.SolverConductivitySourceName;
            if (layer.ConductivitySourceType == 1) name = CatalogInsulationName(pipe, name);
            pipe.WallConductivityIndex(slot, entryFor(1, name));
        }
    }
}

float CMatInsThermalProps::Conductivity(int16_t Index, float Temperature) const {
    if (Index < 1 || Index > NumEntries()) return 0;
    const Entry& entry = entries_[static_cast<size_t>(Index - 1)];
    double value = 0;
    if (entry.type == CurveFit::Polynomial) {
        const double t = PIPEMod::ConvertFromRankine(Temperature, entry.unitsIndex);
        double power = 1;
        // Sums the polynomial with a running power of t, which starts at 1. For constants 60 and
        // -0.02 at t = 100 that is 60 - 2 = 58, times the factor already in the constants.
        for (int16_t j = 0; j < entry.count; ++j) {
            value += entry.constants[static_cast<size_t>(j)] * power;
            power *= t;
        }
    } else if (entry.type == CurveFit::XYData && entry.rawData) {
        // The table's solver copy holds its temperatures in the temperature family's base unit when its X
        // units are a temperature unit, else as entered in the entry's unit: the temperature in degrees
        // Rankine is brought to that same unit, so every unit of entry gives the same conductivity.
        const std::string& xUnits = entry.rawData->XUnits;
        double x = 0;
        if (Units::IsBuiltInUnitOfFamily(Units::TemperatureUnits, xUnits))
            x = Units::ConvertTemperature(Temperature, "deg. R", UnitCatalogue::Families()[Units::TemperatureUnits].BaseUnit);
        else
            x = PIPEMod::ConvertFromRankine(Temperature, entry.unitsIndex);
        bool extrapolated = false;
        value = entry.rawData->GetInterpolatedValueSolverUnits(static_cast<float>(x), 1, true, 0, extrapolated);
    }
    // A negative result, such as a polynomial far outside its range may give, becomes 0, and so
    // does a NaN, since it fails the comparison.
    return value > 0 ? static_cast<float>(value) : 0.0f;
}

float CPipe::WallConductivity(int16_t slot, float temperatureDegR) const {
    if (slot < 1 || slot > 6 || !HTResistance(slot).Applied) return 0;
    const float constant = wallConductivityConstant_[static_cast<size_t>(slot - 1)];
    // A positive constant is used directly. The reset value -1, or a constant of 0, leads to the
    // table, where index 0 gives 0. The index fits the table as SetupObj last built it.
    if (constant > 0) return constant;
    return PipesState().MatInsThermalProps.Conductivity(wallConductivityIndex_[static_cast<size_t>(slot - 1)], temperatureDegR);
}
