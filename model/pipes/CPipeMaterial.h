// The pipe material library: materials hold nominal sizes, sizes hold types, and every level keeps the friction
// and insulation data sets that apply to it.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Level codes: the level a data set was defined on.
namespace MSTLevel {
inline constexpr int16_t Material = 0;
inline constexpr int16_t Size = 1;
inline constexpr int16_t Type = 2;
}  // namespace MSTLevel

struct FrictionDataSet {
    std::string Description;
    int16_t Model = 0;
    float Value = 0;
    std::string ValueUnits;
    int16_t SourceDBIndex = 0;
    int16_t Origin = 0;
};

struct InsulationDataSet {
    std::string Description;
    std::string Database;
    float Thickness = 0;
    std::string ThicknessUnits;
    float ThicknessFeet = 0;
    int16_t SourceDBIndex = 0;
    int16_t Origin = 0;
};

// The data sets of one level and the operations that are the same on all three levels.
class MSTDataSets {
public:
    int16_t MSTSourceDBIndex = -1;

    // With a negative database index every set counts; otherwise the sets of that database and origin
    // (any origin for -1).
    int16_t NumFrictionDataSets(int16_t CheckDBIndex = -1, int16_t Origin = -1) const;
    int16_t NumInsulationDataSets(int16_t CheckDBIndex = -1, int16_t Origin = -1) const;
    int16_t FrictionDataSetIndex(std::string_view FrictionDataSet, int16_t SourceDBIndex = -1) const;

    // Accessors by position 1..count; a position outside gives 0 or the empty text.
    std::string FrictionDescription(int16_t i) const;
    int16_t FrictionModel(int16_t i) const;
    float FrictionValue(int16_t i) const;
    std::string FrictionValueUnits(int16_t i) const;
    int16_t FrictionSourceDBIndex(int16_t i) const;
    int16_t FrictionDataStructureOrigin(int16_t i) const;
    std::string InsulationDescription(int16_t i) const;
    std::string InsulationDatabase(int16_t i) const;
    float InsulationThickness(int16_t i) const;
    std::string InsulationThicknessUnits(int16_t i) const;
    float InsulationThicknessFeet(int16_t i) const;
    int16_t InsulationSourceDBIndex(int16_t i) const;
    int16_t InsulationDataStructureOrigin(int16_t i) const;
    std::string InsulationDatabaseNameAppend(int16_t i) const;

    const std::string& FrictionDataSetDefault() const { return frictionDefault_; }
    void FrictionDataSetDefault(const std::string& description) { frictionDefault_ = description; }
    const std::string& InsulationDataSetDefault() const { return insulationDefault_; }
    void InsulationDataSetDefault(const std::string& description) { insulationDefault_ = description; }

    bool IsDuplicateFrictionName(std::string_view NewFrictionName) const;
    bool IsDuplicateInsulationName(std::string_view NewInsulationName) const;

    const std::vector<FrictionDataSet>& frictionSets() const { return friction_; }
    const std::vector<InsulationDataSet>& insulationSets() const { return insulation_; }

protected:
    // The level of this object (0 material, 1 size, 2 type).
    explicit MSTDataSets(int16_t level) : level_(level) {}

    // Merges the sets of a record line into this level only; false when the level ignores the line.
    bool mergeFrictionSets(std::string_view DataLine, int16_t SourceDBIndex);
    bool mergeInsulationSets(std::string_view DataLine, int16_t SourceDBIndex);
    bool modifyFrictionSetHere(const std::string& OldDataSetName, const std::string& NewDataSetName, float value,
                               const std::string& units, int16_t model);
    bool modifyInsulationSetHere(const std::string& OldDataSetName, const std::string& NewDataSetName,
                                 float thickness, const std::string& units, const std::string& database);
    bool removeFrictionSetHere(const std::string& description, int16_t SourceDBIndex);
    bool removeInsulationSetHere(const std::string& description, int16_t SourceDBIndex);
    int16_t insulationSetIndex(std::string_view description, int16_t SourceDBIndex, bool WithDatabaseName) const;

    // The friction and insulation blocks of a record line: selected sets only.
    void appendDataBlocks(std::string& line, int16_t BuildDBIndex, int16_t OriginMST) const;
    bool hasSelectedSets(int16_t BuildDBIndex, int16_t OriginMST) const;

    // Sizes and types remember the origin of their friction default (decimal text; empty reads as 0).
    std::string frictionDefaultOrigin_;
    bool tracksFrictionDefaultOrigin_ = false;

private:
    int16_t level_;
    std::vector<FrictionDataSet> friction_;
    std::vector<InsulationDataSet> insulation_;
    std::string frictionDefault_;
    std::string insulationDefault_;
};

class CPipeType : public MSTDataSets {
public:
    CPipeType() : MSTDataSets(MSTLevel::Type) { tracksFrictionDefaultOrigin_ = true; }

    std::string Name, MaterialName, SizeName;
    int16_t MaterialGeometry = 0;
    float ID = -1;
    std::string IDUnits = "None";
    float NonCylinder1 = 0;
    std::string NonCylinder1Units;
    float NonCylinder2 = 0;
    std::string NonCylinder2Units;

    float WallThickness() const { return wallThickness_; }
    void WallThickness(float value);
    const std::string& WallThicknessUnits() const { return wallThicknessUnits_; }
    void WallThicknessUnits(const std::string& units);
    float WallThicknessFeet() const { return wallThicknessFeet_; }
    const std::string& FrictionDataSetDefaultDataStructureOrigin() const { return frictionDefaultOrigin_; }

    void AddFrictionModels(std::string_view DataLine, int16_t SourceDBIndex) { mergeFrictionSets(DataLine, SourceDBIndex); }
    void AddInsulationModels(std::string_view DataLine, int16_t SourceDBIndex) {
        mergeInsulationSets(DataLine, SourceDBIndex);
    }
    bool ModifyFrictionDataSet(const std::string& OldDataSetName, const std::string& NewDataSetName,
                               float LocalFrictionValue, const std::string& LocalFrictionValueUnits,
                               int16_t LocalFrictionModel);
    bool ModifyInsulationDataSet(const std::string& OldDataSetName, const std::string& NewDataSetName,
                                 float LocalInsulationThickness, const std::string& LocalInsulationThicknessUnits,
                                 const std::string& LocalInsulationDatabase);
    bool RemoveFrictionDataSet(const std::string& DataSetDescription, int16_t SourceDBIndex);
    bool RemoveInsulationDataSet(const std::string& DataSetDescription, int16_t SourceDBIndex);
    int16_t InsulationDataSetIndex(std::string_view InsulationDataSet, int16_t SourceDBIndex,
                                   bool WithDatabaseName) const {
        return insulationSetIndex(InsulationDataSet, SourceDBIndex, WithDatabaseName);
    }
    std::string InsulationDataSetAndDatabaseDefault() const;
    std::string InsulationComboString() const;
    std::string BuildData(int16_t BuildDBIndex, int16_t OriginMST) const;

private:
    float wallThickness_ = 0;
    std::string wallThicknessUnits_ = "None";
    float wallThicknessFeet_ = 0;
};

class CPipeSize : public MSTDataSets {
public:
    CPipeSize() : MSTDataSets(MSTLevel::Size) { tracksFrictionDefaultOrigin_ = true; }

    const std::string& Name() const { return name_; }
    void Name(const std::string& name) { name_ = name; }
    std::string MaterialName;
    int16_t MaterialGeometry = 0;
    const std::string& FrictionDataSetDefaultDataStructureOrigin() const { return frictionDefaultOrigin_; }

    int16_t NumTypes() const { return static_cast<int16_t>(types_.size()); }
    // Position 1..NumTypes.
    CPipeType& PipeType(int16_t i) { return types_.at(static_cast<size_t>(i - 1)); }
    const CPipeType& PipeType(int16_t i) const { return types_.at(static_cast<size_t>(i - 1)); }
    int16_t GetTypeIndex(std::string_view TypeName) const;
    // 0 when the size already holds the most types a 16-bit count allows.
    int16_t AddNewType(const std::string& TypeName);
    void DeleteType(int16_t TypeIndex);
    bool RemoveType(const std::string& TypeName, int16_t SourceDBIndex);
    void Rename(const std::string& NewName);

    // These pass the line on to every type.
    void AddFrictionModels(std::string_view DataLine, int16_t SourceDBIndex);
    void AddInsulationModels(std::string_view DataLine, int16_t SourceDBIndex);
    bool ModifyFrictionDataSet(const std::string& OldDataSetName, const std::string& NewDataSetName,
                               float LocalFrictionValue, const std::string& LocalFrictionValueUnits,
                               int16_t LocalFrictionModel);
    bool ModifyInsulationDataSet(const std::string& OldDataSetName, const std::string& NewDataSetName,
                                 float LocalInsulationThickness, const std::string& LocalInsulationThicknessUnits,
                                 const std::string& LocalInsulationDatabase);
    bool RemoveFrictionDataSet(const std::string& DataSetDescription, int16_t SourceDBIndex);
    bool RemoveInsulationDataSet(const std::string& DataSetDescription, int16_t SourceDBIndex);
    std::string BuildData(int16_t BuildDBIndex, int16_t OriginMST) const;

private:
    std::string name_;
    std::vector<CPipeType> types_;
};

class CPipeMaterial : public MSTDataSets {
public:
    CPipeMaterial() : MSTDataSets(MSTLevel::Material) {}

    const std::string& Name() const { return name_; }
    void Name(const std::string& name) { name_ = name; }
    int16_t Geometry = 0;

    // The thermal property part of the material's record (from its block marker on), kept as read until the
    // thermal data code takes it over; empty when the record had none.
    std::string PhysicalPropertiesText;

    int16_t NumSizes() const { return static_cast<int16_t>(sizes_.size()); }
    CPipeSize& PipeSize(int16_t i) { return sizes_.at(static_cast<size_t>(i - 1)); }
    const CPipeSize& PipeSize(int16_t i) const { return sizes_.at(static_cast<size_t>(i - 1)); }
    int16_t GetSizeIndex(std::string_view SizeName) const;
    // 0 when the material already holds the most sizes a 16-bit count allows.
    int16_t AddNewSize(const std::string& SizeName);
    void DeleteSize(int16_t SizeIndex);
    bool RemoveSize(const std::string& SizeName, int16_t SourceDBIndex);
    void Rename(const std::string& NewName);
    bool DataExists() const { return !sizes_.empty() || NumFrictionDataSets() > 0 || NumInsulationDataSets() > 0; }

    void AddFrictionModels(std::string_view DataLine, int16_t SourceDBIndex);
    void AddInsulationModels(std::string_view DataLine, int16_t SourceDBIndex);
    void ParsePhysicalProperties(std::string_view DataLine, int16_t SourceDBIndex);
    bool ModifyFrictionDataSet(const std::string& OldDataSetName, const std::string& NewDataSetName,
                               float LocalFrictionValue, const std::string& LocalFrictionValueUnits,
                               int16_t LocalFrictionModel);
    bool ModifyInsulationDataSet(const std::string& OldDataSetName, const std::string& NewDataSetName,
                                 float LocalInsulationThickness, const std::string& LocalInsulationThicknessUnits,
                                 const std::string& LocalInsulationDatabase);
    bool RemoveFrictionDataSet(const std::string& DataSetDescription, int16_t SourceDBIndex);
    bool RemoveInsulationDataSet(const std::string& DataSetDescription, int16_t SourceDBIndex);
    std::string BuildData(int16_t BuildDBIndex, int16_t OriginMST) const;
    // One line each, skipping empty ones: the material, every size, then size by size every type.
    void PrintAllElements(std::ostream& file, int16_t SourceDBIndex) const;

private:
    std::string name_;
    std::vector<CPipeSize> sizes_;
};
