// Junction type names and headings, the shared defined-item walk, the common members of the type contract and
// the type factory.
#include "model/junctions/JctType.h"

#include "foundation/CRawDataManager.h"
#include "foundation/CRawDataSet.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/junctions/CJctCommon.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// One row per code that has a class. Names, headings, the NamesJctType test and, through it,
// access to the maker table all rest on these rows.
struct TypeRow {
    int16_t code;
    const char* name;
    const char* heading;
};

// Rows are found by code, not by position, since the codes have gaps. A code above kMaxJctTypeCode
// would need that constant raised too: it sizes the maker table and ends the search by name.
constexpr TypeRow kTypes[] = {
    {1, "Branch", "[Branch List]"},
    {2, "Tank", "[Tank List]"},
    {3, "Assigned Flow", "[Flow List]"},
    {4, "Assigned Pressure", "[Pressure List]"},
    {5, "Area Change", "[Area Change List]"},
    {6, "Bend", "[Elbow List]"},
    {7, "Tee or Wye", "[Tee/Wye List]"},
    {8, "Valve", "[Valve List]"},
    {9, "Control Valve", "[Control Valve List]"},
    {10, "Check Valve", "[Check Valve List]"},
    {11, "Dead End", "[Dead End List]"},
    {12, "Orifice", "[Orifice List]"},
    {13, "Venturi", "[Venturi List]"},
    {14, "Screen", "[Screen List]"},
    {15, "Heat Exchanger", "[Heat Exchanger List]"},
    {16, "Spray Discharge", "[Spray Discharge List]"},
    {17, "Compressor/Fan", "[Compressor/Fan List]"},
    {20, "General Component", "[General Component List]"},
    {21, "Relief Valve", "[Relief Valve List]"},
    {26, "Separator", "[Separator List]"},
    {27, "Three Way Valve", "[Three Way Valve List]"},
};

const TypeRow* findRow(int16_t jctType) {
    for (const TypeRow& row : kTypes)
        if (row.code == jctType) return &row;
    return nullptr;
}

// A local static is built on first use, so a maker can be stored however early set is called. It
// has 28 slots so that a code is its own index; slots start null, and those of codes without a
// class stay null.
std::array<JctTypeFactory::Maker, kMaxJctTypeCode + 1>& makers() {
    static std::array<JctTypeFactory::Maker, kMaxJctTypeCode + 1> table{};
    return table;
}

}  // namespace

namespace COMPDATA {

std::string GetJunctionTypeName(int16_t jctType) {
    const TypeRow* row = findRow(jctType);
    return row ? row->name : "";
}

int16_t GetJunctionTypeByName(const std::string& name) {
    // Goes through every code rather than the rows, so 18, the first code without a row, gives an
    // empty name that equals an empty text.
    for (int16_t jctType = 1; jctType <= kMaxJctTypeCode; ++jctType)
        if (TextBasics::equalsIgnoringCase(GetJunctionTypeName(jctType), name)) return jctType;
    return 0;
}

int16_t GetOfferedJunctionType(int16_t jctType) {
    // Code 27 has a class but is not in this list, so it also becomes Branch.
    const bool offered = (jctType >= 1 && jctType <= 17) || jctType == 20 || jctType == 21 || jctType == 26;
    return offered ? jctType : code(JctTypeCode::Branch);
}

bool NamesJctType(int16_t jctType) { return findRow(jctType) != nullptr; }

std::string GetJctLibraryHeading(int16_t jctType) {
    const TypeRow* row = findRow(jctType);
    return row ? row->heading : "";
}

}  // namespace COMPDATA

void WalkDefinedItems(std::vector<JctDefinedItem>& items, int16_t& PrevLineNumber, int16_t ReturnStatus,
                      bool DefinitionOnly, std::string& DefinedString) {
    // Some types mark a defined item with -1, others with 1: any non-zero state is defined.
    auto selected = [ReturnStatus](const JctDefinedItem& item) {
        if (ReturnStatus == 2) return true;
        return ReturnStatus == 1 ? item.State != 0 : item.State == 0;
    };
    // Must be tested before the general negative case, which would count the lines instead of
    // emptying the list.
    if (PrevLineNumber == -2) {
        items.clear();
        return;
    }
    if (PrevLineNumber < 0) {
        PrevLineNumber = static_cast<int16_t>(std::count_if(items.begin(), items.end(), selected));
        DefinedString.clear();
        return;
    }
    for (size_t line = static_cast<size_t>(PrevLineNumber) + 1; line <= items.size(); ++line) {
        const JctDefinedItem& item = items[line - 1];
        if (!selected(item)) continue;
        DefinedString = item.Text;
        if (!DefinitionOnly) DefinedString += item.State != 0 ? " = Defined" : " = Undefined";
        PrevLineNumber = static_cast<int16_t>(line);
        return;
    }
    // 0 is both the end mark and the start value, so a caller that does not stop on it begins
    // again at the first line.
    PrevLineNumber = 0;
    DefinedString.clear();
}

CJctType::CJctType(int16_t typeCode) : JctTypeName(COMPDATA::GetJunctionTypeName(typeCode)), typeCode_(typeCode) {}

// The holder alone is not enough: it must also stand at the index this object names, or the answer
// is null.
CJctCommon* CJctType::ParentJunction() const {
    if (ParentJctIndex < 1 || !holder_ || holder_->JctIndex() != ParentJctIndex) return nullptr;
    return holder_;
}

void CJctType::SetDataOrigin(int16_t SlotNumber, const std::string& ScenarioName) {
    int16_t slot = SlotNumber;
    // For a Tank (2), slot 203 becomes 3, as 203 / 100 is its own code; for a Valve (8) it stays
    // 203.
    if (slot >= 100 && slot / 100 == typeCode_) slot = static_cast<int16_t>(slot % 100);
    const int16_t row = DataOriginRow(slot);
    // The base DataOriginRow answers 0, so a type that does not override it stores nothing.
    if (row < 1) return;
    // The row is used directly as the index: row 4 needs five entries, and any skipped rows stay
    // empty, which DataOrigin reports as no scenario.
    if (dataOrigins_.size() <= static_cast<size_t>(row)) dataOrigins_.resize(static_cast<size_t>(row) + 1);
    dataOrigins_[static_cast<size_t>(row)] = ScenarioName;
}

std::string CJctType::DataOrigin(int16_t Row) const {
    return Row >= 1 && static_cast<size_t>(Row) < dataOrigins_.size() ? dataOrigins_[static_cast<size_t>(Row)]
                                                                       : std::string{};
}

int32_t CJctType::ChangeJctSpecificParams(int32_t, int32_t, float, int16_t, const std::string&) { return 2; }

bool CJctType::JctConnectionsOK(CJctCommon& Parent) {
    // Refreshes the type's own pipe count even when the check then fails. With a limit of 2, both
    // 0 and 3 pipes are refused.
    NumJctTypePipes = Parent.NumberOfPipes();
    const bool ok = NumJctTypePipes >= 1 && NumJctTypePipes <= Parent.MaxNumPipes();
    AddDefinedItem("Pipe Connections", ok);
    return ok;
}

bool CJctType::JctPropertiesOK(CJctCommon&, const CRawDataManager*, bool) { return true; }

bool JctDataSetHasCurve(const CRawDataManager* rawData, const std::string& key) {
    if (!rawData || !CommonStrings::IsStringDefined(key)) return false;
    const int32_t index = rawData->GetDataSetIndex(key);
    // An index of 0 or less counts as not found, so the set is looked up only for a positive one.
    const auto set = index > 0 ? rawData->RawDataSet(index) : nullptr;
    return set && set->NumDataPoints() > 1;
}

// Index counts from 1. The answer 0 means out of range, just as MDParamIndex answers 0 for a
// parameter not in the list.
int16_t CJctType::MDParam(int16_t Index) const {
    if (Index < 1 || Index > NumMDParams()) return 0;
    return mdParams_[static_cast<size_t>(Index - 1)];
}

int16_t CJctType::MDParamIndex(int16_t Param) const {
    auto found = std::find(mdParams_.begin(), mdParams_.end(), Param);
    return found == mdParams_.end() ? 0 : static_cast<int16_t>(found - mdParams_.begin() + 1);
}

// Selecting twice adds nothing, and a new parameter goes to the end, so the list keeps the order
// of selection. Removing one moves the later ones down an index.
void CJctType::SetJctTypeMDParam(int16_t Param, bool Selected) {
    auto found = std::find(mdParams_.begin(), mdParams_.end(), Param);
    if (Selected && found == mdParams_.end()) mdParams_.push_back(Param);
    if (!Selected && found != mdParams_.end()) mdParams_.erase(found);
}

void CJctType::ResetJctTypeMDToTempSettings(bool ClearTempOnly) {
    // A cancelled dialog may reset more than once: the copy stays until it is dropped.
    if (ClearTempOnly) {
        tempMdParams_.clear();
        return;
    }
    // The copy must have been made first with MakeTempJctTypeMDSettings: an empty copy leaves an
    // empty list.
    mdParams_.clear();
    for (int16_t param : tempMdParams_) SetJctTypeMDParam(param, true);
}

// With common codes 1, 2, 3, 4, NumBefore 2, NumAfter 1 and type defaults 10, 2, the list becomes
// 1, 2, 10, 3: the second 2 is skipped as already selected. Counts beyond the end of CommonArray
// are cut off there.
void CJctType::SetMDDefaults(const std::vector<int16_t>& CommonArray, int16_t NumBefore, int16_t NumAfter) {
    mdParams_.clear();
    const int16_t available = static_cast<int16_t>(CommonArray.size());
    for (int16_t i = 0; i < NumBefore && i < available; ++i) SetJctTypeMDParam(CommonArray[static_cast<size_t>(i)], true);
    for (int16_t param : DefaultMDParams()) SetJctTypeMDParam(param, true);
    for (int16_t i = NumBefore; i < NumBefore + NumAfter && i < available; ++i)
        SetJctTypeMDParam(CommonArray[static_cast<size_t>(i)], true);
}

namespace JctTypeFactory {

Maker set(int16_t jctType, Maker maker) {
    // Keeps codes outside the table from being used as an index. The null returned here looks the
    // same as that for a code that had no maker yet.
    if (!COMPDATA::NamesJctType(jctType)) return nullptr;
    Maker previous = makers()[static_cast<size_t>(jctType)];
    // A null maker is stored too, which is how Scoped returns a slot to empty.
    makers()[static_cast<size_t>(jctType)] = maker;
    return previous;
}

Maker get(int16_t jctType) {
    if (!COMPDATA::NamesJctType(jctType)) return nullptr;
    return makers()[static_cast<size_t>(jctType)];
}

// Each call makes a separate object that is only constructed: InitializeJctType is not called
// here, so its defaults are still to be set.
std::shared_ptr<CJctType> Create(int16_t jctType) {
    Maker maker = get(jctType);
    if (!maker) return nullptr;
    return std::shared_ptr<CJctType>(maker());
}

}  // namespace JctTypeFactory
