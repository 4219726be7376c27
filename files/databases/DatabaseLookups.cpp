// Database look-ups and section listings.
#include "files/databases/DatabaseLookups.h"

#include <fstream>

#include "files/DatabaseObject.h"
#include "files/databases/DatabaseEdits.h"
#include "files/databases/DatabaseLibraries.h"
#include "files/settings/SettingsFile.h"
#include "foundation/CommonFiles.h"
#include "fluids/CFluid.h"
#include "foundation/Fields.h"
#include "foundation/SectionReader.h"
#include "foundation/TextBasics.h"
#include "model/pipes/CAddLoss.h"
#include "platform/LineReading.h"
#include "files/databases/DatabasesState.h"

namespace {

constexpr int16_t kUserDatabaseDirectoryPath = 3;
constexpr int16_t kFirstJctType = 1;
constexpr int16_t kLastJctType = 27;
const std::string kEndOfFile = "*$*EOF";

bool isNone(const std::string& units) { return TextBasics::equalsIgnoringCase(units, "None"); }

std::string field(const std::string& line, int32_t& position) {
    std::string value;
    int16_t status = 0;
    READMOD::ParseNextStringField(line, position, 0, value, status, true);
    return status == READMOD::kFieldRead ? TextBasics::trimmed(value) : std::string{};
}

std::string itemName(int16_t section, const std::string& line) {
    int32_t position = 1;
    switch (section) {
        case DatabaseSection::Fluids:
        case DatabaseSection::Components: return field(line, position);
        case DatabaseSection::PipeMaterials: {
            field(line, position);
            const std::string material = field(line, position);
            const std::string size = field(line, position);
            const std::string type = field(line, position);
            return material + ", " + (size.empty() ? "All Sizes" : size) + ", " + (type.empty() ? "All Types" : type);
        }
        case DatabaseSection::AddLosses: {
            CAddLoss fitting;
            fitting.ParseData(line, position);
            return fitting.GetDisplayName(1, false);
        }
        default: return {};
    }
}

std::string sectionHeading(int16_t section, int16_t jctType) {
    return section == DatabaseSection::Components ? CUSTOM::AvailableComponentHeading(jctType)
                                                  : CDatabaseObject::GetDBSectionHeader(section);
}

bool readLine(std::istream& in, std::string& line) {
    bool tooLong = false;
    if (!platform::readBoundedLine(in, line, tooLong)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

// The count of a "Number = n" line (blanks allowed around key and value); false for any other line.
bool countOf(const std::string& line, int32_t& count) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos || TextBasics::trimmedView(std::string_view(line).substr(0, equals)) != "Number")
        return false;
    int32_t position = 1;
    int16_t status = 0;
    int32_t value = 0;
    READMOD::ParseNextLongField(TextBasics::trimmedView(std::string_view(line).substr(equals + 1)), position, 0, value,
                                status);
    if (status != READMOD::kFieldRead) return false;
    count = value;
    return true;
}

// Appends the listing of one counted section heading of the file.
void listCountedSection(const std::string& fileName, int16_t section, const std::string& heading, std::ostream& out) {
    std::ifstream file = platform::openRegularFile(fileName);
    std::string line;
    while (readLine(file, line))
        if (TextBasics::equalsIgnoringCase(TextBasics::trimmedView(line), heading)) break;
    if (!file) return;
    out << line << '\n';
    int32_t count = 0;
    if (!readLine(file, line) || !countOf(line, count) || count <= 0) return;
    out << "Number=" << count << '\n';
    for (int32_t i = 0; i < count && readLine(file, line); ++i) {
        if (TextBasics::trimmedView(line).starts_with("[")) break;
        const size_t comma = line.find(',');
        out << (section == DatabaseSection::PipeMaterials || comma == std::string::npos ? line : line.substr(0, comma))
            << '\n';
    }
    out << '\n';
}

void listKeyedSection(const std::string& fileName, const std::string& heading, std::ostream& out) {
    std::ifstream file = platform::openRegularFile(fileName);
    std::string line;
    while (readLine(file, line))
        if (TextBasics::equalsIgnoringCase(TextBasics::trimmedView(line), heading)) break;
    if (!file) return;
    out << line << '\n';
    while (readLine(file, line)) {
        out << line << '\n';
        if (TextBasics::trimmedView(line).empty()) break;
    }
}

}  // namespace

namespace CUSTOM {

void LoadCustomFluid(const std::string& name, CFluid& fluid, int16_t index, int16_t& ErrFlag) {
    int16_t position = index;
    if (index == 0) {
        position = FindCustomFluidByName(name);
        if (position == 0) {
            ErrFlag = 2;
            return;
        }
    } else if (index < 0 || index > NumUserFluids()) {
        ErrFlag = 1;
        return;
    }
    const auto& source = DatabasesState().UserFluids[static_cast<size_t>(position)];
    if (!source) {
        ErrFlag = 1;
        return;
    }
    fluid.CopyMeFrom(*source);
    fluid.SetUpCustomData(ErrFlag);
}

float EvaluateCurvePolynomial(int16_t curveType, float x, const std::array<float, 5>& constants) {
    if (curveType != 1 && curveType != -3) return 0.0f;
    double sum = 0.0;
    double power = 1.0;
    for (const float constant : constants) {
        sum += constant * power;
        power *= x;
    }
    return static_cast<float>(sum);
}

int16_t GetFluidPropertyDataLevel(const CFluid* fluid) {
    if (!fluid) return 0;
    if (fluid->FluidType >= 2) return 2;
    if (isNone(fluid->SpecificHeatUnits) || isNone(fluid->RefEnthalpyUnits) || fluid->RefEnthalpyUnits.empty())
        return 0;
    return isNone(fluid->ThermalConductivityUnits) ? 1 : 2;
}

DatabaseSectionItems ListDatabaseSectionItems(const std::string& fileName, std::istream* openFile, int16_t section,
                                              int16_t jctType) {
    DatabaseSectionItems items;
    std::ifstream own;
    std::istream* in = openFile;
    int16_t status = 0;
    if (!in) {
        const std::string heading = sectionHeading(section, jctType);
        if (!heading.empty() && platform::isRegularFile(fileName)) own.open(fileName, std::ios::binary);
        if (!own.is_open()) {
            items.ErrFlag = 1;
            return items;
        }
        READMOD::FindFileSection(own, heading, status);
        if (status != READMOD::kSectionFound) {
            items.ErrFlag = 1;
            return items;
        }
        in = &own;
    }
    int16_t count = 0;
    READMOD::ReadKeyedIntegerLine(*in, "Number", count, status);
    if (status != 0) {
        items.ErrFlag = 1;
        return items;
    }
    for (int16_t i = 0; i < count; ++i) {
        const std::string line = READMOD::ReadPlainLine(*in);
        if (line == kEndOfFile || line.empty() || line.starts_with("*$*[") || line.starts_with("[")) break;
        items.ItemLines.push_back(line);
        items.ItemNames.push_back(itemName(section, line));
    }
    items.Count = static_cast<int16_t>(items.ItemLines.size() - 1);
    return items;
}

bool WriteDatabaseSectionListing(const std::string& fileName, int16_t section, const std::string& listingPath) {
    return CommonFiles::RewriteFile(listingPath, [&](std::ostream& out) {
        const bool readable = platform::isRegularFile(fileName);
        if (section == DatabaseSection::Components) {
            for (int16_t jctType = kFirstJctType; readable && jctType <= kLastJctType; ++jctType) {
                const std::string heading = AvailableComponentHeading(jctType);
                if (!heading.empty()) listCountedSection(fileName, section, heading, out);
            }
        } else if (section == DatabaseSection::Fluids || section == DatabaseSection::PipeMaterials) {
            if (readable) listCountedSection(fileName, section, CDatabaseObject::GetDBSectionHeader(section), out);
        } else if (readable) {
            listKeyedSection(fileName, CDatabaseObject::GetDBSectionHeader(section), out);
        }
        return static_cast<bool>(out);
    });
}

bool WriteDatabaseSectionListing(const std::string& fileName, int16_t section) {
    return WriteDatabaseSectionListing(fileName, section, IOFILES::GetTempFilePath(kUserDatabaseDirectoryPath));
}

}  // namespace CUSTOM
