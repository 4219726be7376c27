// Reading "[Pipe Material List]" of the connected databases into the pipe material library.
#include "model/pipes/PipeMaterialDatabase.h"

#include "foundation/NameIndex.h"

#include <fstream>

#include "foundation/Fields.h"
#include "foundation/SectionReader.h"
#include "foundation/TextBasics.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/EngineeringDatabases.h"
#include "model/pipes/PIPEMod.h"
#include "foundation/NumberText.h"
#include "platform/LineReading.h"
#include "units/UnitsConversion.h"
#include "model/pipes/PipesState.h"

namespace {

const std::string kEndOfFile = "*$*EOF";
const std::string kNextHeading = "*$*[";

struct LineFields {
    int16_t geometry = 0;
    std::string material, size, type;
    float id = 0, wall = 0, dim1 = 0, dim2 = 0;
    std::string idUnits, wallUnits, dim1Units, dim2Units;
};

LineFields readTypeFields(std::string_view line) {
    LineFields f;
    int32_t start = 1;
    int16_t status = 0;
    READMOD::ParseNextIntegerField(line, start, 0, f.geometry, status);
    READMOD::ParseNextStringField(line, start, 0, f.material, status, true);
    READMOD::ParseNextStringField(line, start, 0, f.size, status, true);
    READMOD::ParseNextStringField(line, start, 0, f.type, status, true);
    READMOD::ParseNextSingleField(line, start, 0, f.id, status);
    READMOD::ParseNextStringField(line, start, 0, f.idUnits, status, true);
    READMOD::ParseNextSingleField(line, start, 0, f.wall, status);
    READMOD::ParseNextStringField(line, start, 0, f.wallUnits, status, true);
    if (f.geometry != 0) {
        int16_t frictionField = 0;
        READMOD::ParseNextIntegerField(line, start, 0, frictionField, status);
        READMOD::ParseNextSingleField(line, start, 0, f.dim1, status);
        READMOD::ParseNextStringField(line, start, 0, f.dim1Units, status, true);
        READMOD::ParseNextSingleField(line, start, 0, f.dim2, status);
        READMOD::ParseNextStringField(line, start, 0, f.dim2Units, status, true);
    }
    return f;
}

// The first database that gives a dimension a positive value fixes it.
bool takesDimension(float lineValue, float typeValue, const std::string& typeUnits) {
    return lineValue > 0 && (typeValue <= 0 || TextBasics::equalsIgnoringCase(typeUnits, "None"));
}

}  // namespace

namespace CUSTOM {

int16_t FindPipeMaterialByName(const std::string& name) {
    static NameIndex index;
    const int32_t count = std::min<int32_t>(PipesState().NumPipeMaterials, static_cast<int32_t>(PipesState().PipeMaterials.size()) - 1);
    return static_cast<int16_t>(index.Find(name, count, PipesState().PipeMaterials.data(),
                                           [](int32_t i) -> const std::string& { return PipesState().PipeMaterials[i].Name(); }));
}

void ParsePipeMaterialRecord(std::string_view line, int16_t database) {
    const LineFields f = readTypeFields(line);
    if (f.material.empty()) return;

    int16_t m = FindPipeMaterialByName(f.material);
    if (m == 0) {
        if (PipesState().NumPipeMaterials >= INT16_MAX) return;
        CPipeMaterial material;
        material.Name(f.material);
        material.Geometry = f.geometry;
        material.MSTSourceDBIndex = database;
        PipesState().PipeMaterials.resize(static_cast<size_t>(PipesState().NumPipeMaterials) + 1);
        PipesState().PipeMaterials.push_back(std::move(material));
        m = ++PipesState().NumPipeMaterials;
    } else if (DatabaseSourceType(database) == DBSourceType::Network &&
               DatabaseSourceType(PipesState().PipeMaterials[m].MSTSourceDBIndex) == DBSourceType::LocalUser) {
        PipesState().PipeMaterials[m].MSTSourceDBIndex = database;
    }
    CPipeMaterial& material = PipesState().PipeMaterials[m];

    if (f.size.empty() && f.type.empty()) {
        material.AddFrictionModels(line, database);
        material.AddInsulationModels(line, database);
        material.ParsePhysicalProperties(line, database);
        if (material.MSTSourceDBIndex < 0) material.MSTSourceDBIndex = database;
        return;
    }
    const int16_t sizeIndex = material.AddNewSize(f.size);
    if (sizeIndex == 0) return;
    CPipeSize& size = material.PipeSize(sizeIndex);
    if (f.type.empty()) {
        size.AddFrictionModels(line, database);
        size.AddInsulationModels(line, database);
        if (size.MSTSourceDBIndex < 0) size.MSTSourceDBIndex = database;
        return;
    }
    const int16_t t = size.AddNewType(f.type);
    if (size.MSTSourceDBIndex < 0) size.MSTSourceDBIndex = database;
    if (t == 0) return;
    CPipeType& type = size.PipeType(t);
    if (takesDimension(f.id, type.ID, type.IDUnits)) {
        type.ID = f.id;
        type.IDUnits = f.idUnits;
    }
    if (takesDimension(f.wall, type.WallThickness(), type.WallThicknessUnits())) {
        type.WallThicknessUnits(f.wallUnits);
        type.WallThickness(f.wall);
    }
    if (takesDimension(f.dim1, type.NonCylinder1, type.NonCylinder1Units)) {
        type.NonCylinder1 = f.dim1;
        type.NonCylinder1Units = f.dim1Units;
    }
    if (takesDimension(f.dim2, type.NonCylinder2, type.NonCylinder2Units)) {
        type.NonCylinder2 = f.dim2;
        type.NonCylinder2Units = f.dim2Units;
    }
    type.AddFrictionModels(line, database);
    type.AddInsulationModels(line, database);
    if (type.MSTSourceDBIndex < 0) type.MSTSourceDBIndex = database;
}

void ReadPipeMaterialSection(std::istream& file, int16_t database) {
    int16_t status = 0;
    READMOD::FindFileSection(file, GetDBSectionHeader(DBSection::PipeMaterials), status);
    if (status != READMOD::kSectionFound) return;
    int16_t count = 0;
    READMOD::ReadKeyedIntegerLine(file, "Number", count, status);
    if (status != 0) return;
    for (int32_t i = 1; i <= count; ++i) {
        const std::string line = READMOD::ReadPlainLine(file);
        if (line == kEndOfFile || line == kNextHeading) return;
        ParsePipeMaterialRecord(line, database);
    }
}

namespace {
enum class CatalogDimension { InnerDiameter, WallThickness, NonCylinder1, NonCylinder2 };

float catalogDimensionFeet(const std::string& material, const std::string& size, const std::string& type,
                           CatalogDimension which) {
    int16_t m = 0, s = 0, t = 0;
    PIPEMod::FindPipeMaterialSizeType(material, size, type, m, s, t);
    if (m == 0 || s == 0 || t == 0) return 0;
    const CPipeType& entry = PipesState().PipeMaterials[m].PipeSize(s).PipeType(t);
    float value = 0;
    std::string units;
    switch (which) {
        case CatalogDimension::InnerDiameter: value = entry.ID, units = entry.IDUnits; break;
        case CatalogDimension::WallThickness: value = entry.WallThickness(), units = entry.WallThicknessUnits(); break;
        case CatalogDimension::NonCylinder1: value = entry.NonCylinder1, units = entry.NonCylinder1Units; break;
        case CatalogDimension::NonCylinder2: value = entry.NonCylinder2, units = entry.NonCylinder2Units; break;
    }
    if (!CommonStrings::IsStringDefined(units)) return 0;
    return value * Units::GetLengthFactorToFeet(units);
}
}  // namespace

float GetPipeInnerDiameter(const std::string& material, const std::string& size, const std::string& type) {
    return catalogDimensionFeet(material, size, type, CatalogDimension::InnerDiameter);
}

float GetPipeWallThicknessInches(const std::string& material, const std::string& size, const std::string& type) {
    return catalogDimensionFeet(material, size, type, CatalogDimension::WallThickness) * 12.0f;
}

float GetPipeNonCylinderDim1(const std::string& material, const std::string& size, const std::string& type) {
    return catalogDimensionFeet(material, size, type, CatalogDimension::NonCylinder1);
}

float GetPipeNonCylinderDim2(const std::string& material, const std::string& size, const std::string& type) {
    return catalogDimensionFeet(material, size, type, CatalogDimension::NonCylinder2);
}

}  // namespace CUSTOM

void ReadMaterialList() {
    PipesState().PipeMaterials.assign(1, CPipeMaterial{});
    PipesState().NumPipeMaterials = 0;
    auto* databases = EngineeringDatabasesLink::get();
    if (!databases) return;
    for (int16_t d = 1; d <= databases->NumDatabases(); ++d) {
        if (!databases->IsDBFieldConnected(d, DBSection::PipeMaterials)) continue;
        std::ifstream file = platform::openRegularFile(databases->FileName(d));
        if (!file) continue;
        CUSTOM::ReadPipeMaterialSection(file, d);
    }
}
