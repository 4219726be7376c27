// CCustomJct: the library entry's data and the reader of its entry line.
#include "model/junctions/CCustomJct.h"

#include "foundation/CRawDataSet.h"
#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/SectionReader.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/EngineeringDatabases.h"
#include "platform/LineReading.h"
#include "model/junctions/JunctionsState.h"

#include <cctype>
#include <fstream>

namespace {

constexpr int16_t kCompressor = 17;
constexpr int16_t kCompressorYGroups = 3;
constexpr int16_t kEntryNotFound = 1;

// A template junction, when there is one, decides the heading; otherwise the built-in table does.
std::string sectionHeading(int16_t jctType) {
    if (JunctionsProgramState().TemplateJct) return JunctionsProgramState().TemplateJct->GetCustomHeader(jctType);
    return COMPDATA::GetJctLibraryHeading(jctType);
}

}  // namespace

std::string CCustomJct::BuildJctTypeOnlyData() const { return internal_ ? internal_->BuildJctTypeData(true) : ""; }

// Sets are numbered from 1. Null means either a number out of range or a set that the entry left
// undefined.
std::shared_ptr<CRawDataSet> CCustomJct::RawDataSet(int16_t SetNumber) const {
    if (SetNumber < 1 || SetNumber > NumRawDataSets()) return nullptr;
    return rawDataSets_[static_cast<size_t>(SetNumber - 1)];
}

// Cost items are not part of the library data and stay in place.
void CCustomJct::UnloadCustomData() {
    rawDataSets_.clear();
    internal_.reset();
}

void CCustomJct::AddCost(std::shared_ptr<JctCostItem> LocalCostItem, bool AllowOnlyUniqueCosts) {
    if (!LocalCostItem) return;
    // Two items count as the same when their CostID matches, and the one already held wins.
    if (AllowOnlyUniqueCosts)
        for (const auto& item : costItems_)
            if (item && item->CostID() == LocalCostItem->CostID()) return;
    costItems_.push_back(std::move(LocalCostItem));
}

std::shared_ptr<JctCostItem> CCustomJct::CostItem(int16_t i) const {
    return i >= 1 && i <= NumCostItems() ? costItems_[static_cast<size_t>(i - 1)] : nullptr;
}

void CCustomJct::CostItem(int16_t i, std::shared_ptr<JctCostItem> item) {
    if (i >= 1 && i <= NumCostItems()) costItems_[static_cast<size_t>(i - 1)] = std::move(item);
}

// The type reports a default name, pipe count and condition meant for a junction; an entry has
// none, so they are thrown away. For a type the factory doesn't make, internal_ stays null.
void CCustomJct::InitializeJctType() {
    internal_ = JctTypeFactory::Create(JctType);
    if (!internal_) return;
    std::string discardedName;
    int16_t discardedPipes = 0;
    int16_t discardedCondition = 0;
    internal_->InitializeJctType(discardedName, discardedPipes, discardedCondition);
}

bool CCustomJct::EntryHasDataVersion(const std::string& versionCode) {
    // "AAMMm...": application number, major version, minor version.
    if (versionCode.size() < 5) return false;
    for (size_t i = 0; i < 5; ++i)
        if (!std::isdigit(static_cast<unsigned char>(versionCode[i]))) return false;
    const int application = std::stoi(versionCode.substr(0, 2));
    const int major = std::stoi(versionCode.substr(2, 2));
    const int minor = versionCode[4] - '0';
    if (application == 16) return true;
    // For application 6 the data version field starts with version 3.0: "06030" gives 3 * 10 + 0 =
    // 30 and passes, "06029" gives 29 and doesn't.
    return application == 6 && major * 10 + minor >= 30;
}

// Fields are read strictly in order: version code, data version if present, set count, the sets,
// then the type's own part. Each step leaves `position` where the next one starts.
void CCustomJct::ParseEntryLine(const std::string& line, int32_t position, int16_t& ErrFlag) {
    int16_t status = 0;
    std::string versionCode;
    READMOD::ParseNextStringField(line, position, 0, versionCode, status, true);
    // Lines without the field keep -1, which tells the type reader that no version was given.
    // Reading it regardless would swallow the set count.
    int16_t dataVersion = -1;
    if (EntryHasDataVersion(versionCode)) READMOD::ParseNextIntegerField(line, position, 0, dataVersion, status);

    int16_t count = 0;
    READMOD::ParseNextIntegerField(line, position, 0, count, status);
    if (status != READMOD::kFieldRead) count = 0;
    // Each set takes at least one field: a damaged count cannot claim more sets than the line holds.
    count = static_cast<int16_t>(std::clamp<int64_t>(count, 0, READMOD::CountFieldsFrom(line, position)));
    // Slots start as null, so sets that are undefined or cut off by the end of the line stay null.
    rawDataSets_.assign(static_cast<size_t>(count), nullptr);
    for (int16_t i = 0; i < count; ++i) {
        // The first field is only a look ahead, so its start is kept to return to.
        const int32_t start = position;
        std::string first;
        READMOD::ParseNextStringField(line, position, 0, first, status, true);
        if (status == READMOD::kPastEnd) break;
        // An undefined set takes up just this one field. Its slot is kept, so with the second of
        // three undefined, the third is still set 3.
        if (!CommonStrings::IsStringDefined(first)) continue;
        auto set = std::make_shared<CRawDataSet>();
        // The number of Y groups has to be in place before the data is parsed.
        if (JctType == kCompressor) set->ResetNumYGroups(kCompressorYGroups);
        position = start;
        set->ParseDataSetData(line, position, true);
        rawDataSets_[static_cast<size_t>(i)] = std::move(set);
    }
    // A library entry belongs to no model: its curves are the sets read above, not any model's.
    if (internal_) internal_->ParseJctTypeData(nullptr, line, position, 0, true, dataVersion, ErrFlag, 0.0f);
}

void CCustomJct::SetUpCustomDataFrom(std::istream& library, int16_t& ErrFlag) {
    int16_t status = 0;
    READMOD::FindFileSection(library, sectionHeading(JctType), status);
    if (status != READMOD::kSectionFound) {
        ErrFlag = status;
        return;
    }
    int16_t count = 0;
    READMOD::ReadKeyedIntegerLine(library, "Number", count, status);
    if (status != 0) {
        ErrFlag = status;
        return;
    }
    for (int16_t i = 0; i < count; ++i) {
        const std::string line = READMOD::ReadPlainLine(library);
        // The next section heading or the end mark stops the search even if the count promised
        // more entries.
        if (line == "*$*EOF" || line.rfind("*$*[", 0) == 0) break;
        int32_t position = 1;
        std::string name;
        READMOD::ParseNextStringField(line, position, 0, name, status, true);
        if (name == CustomName) {
            // `position` already stands behind the name, where ParseEntryLine expects to begin.
            ParseEntryLine(line, position, ErrFlag);
            return;
        }
    }
    ErrFlag = kEntryNotFound;
}

// Old data is dropped before the lookup, so after a failure the entry holds a newly initialized
// type and no curves from an earlier load.
void CCustomJct::SetUpCustomData(int16_t& ErrFlag, const std::string& tempDBFileName) {
    ErrFlag = 0;
    UnloadCustomData();
    InitializeJctType();
    // Without a database source the entry line is carried in DataLine, and its name must still
    // match.
    if (DBSourceNum <= 0) {
        int32_t position = 1;
        int16_t status = 0;
        std::string name;
        READMOD::ParseNextStringField(DataLine, position, 0, name, status, true);
        if (name == CustomName)
            ParseEntryLine(DataLine, position, ErrFlag);
        else
            ErrFlag = kEntryNotFound;
        return;
    }
    std::string fileName = tempDBFileName;
    // A file name from the caller takes precedence; the database list is asked only when none is
    // given.
    if (fileName.empty())
        if (const EngineeringDatabases* databases = Link<EngineeringDatabases>::get())
            fileName = databases->FileName(DBSourceNum);
    std::ifstream library = platform::openRegularFile(fileName);
    if (!library) {
        ErrFlag = READMOD::kSectionReadError;
        return;
    }
    SetUpCustomDataFrom(library, ErrFlag);
}
