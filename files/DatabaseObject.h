// One connection of the model to a database file: its category and origin, the sections it supplies, the
// multipliers of a cost database, and the one-line connection record that the settings file and every
// scenario store it in.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <string>
#include <utility>
#include <vector>

#include "platform/Link.h"

// Database section numbers: they index the section flags of a connection everywhere.
namespace DatabaseSection {
inline constexpr int16_t Fluids = 1;
inline constexpr int16_t Components = 2;
inline constexpr int16_t PipeMaterials = 3;
inline constexpr int16_t OutputPreferences = 4;
inline constexpr int16_t WorkspacePreferences = 5;
inline constexpr int16_t ToolboxPreferences = 6;
inline constexpr int16_t ParameterPreferences = 7;
inline constexpr int16_t UnitPreferences = 8;
inline constexpr int16_t ModelDataPreferences = 9;
inline constexpr int16_t VisualPreferences = 10;
inline constexpr int16_t ComponentCosts = 11;
inline constexpr int16_t PipeCosts = 12;
inline constexpr int16_t AddLossCosts = 13;
inline constexpr int16_t CostScaleTables = 14;
inline constexpr int16_t EnergyCosts = 15;
inline constexpr int16_t Insulation = 16;
inline constexpr int16_t AddLosses = 20;
inline constexpr int16_t GraphPreferences = 21;
inline constexpr int16_t Count = 21;
}  // namespace DatabaseSection

// Section flags of a connection.
namespace SectionFlag {
inline constexpr int16_t Absent = -1;
inline constexpr int16_t NotConnected = 0;
inline constexpr int16_t Connected = 1;
inline constexpr int16_t Inactive = 2;
}  // namespace SectionFlag

// Categories of a database (DBCategory).
namespace DatabaseCategory {
inline constexpr int16_t Engineering = 1;
inline constexpr int16_t Cost = 2;
inline constexpr int16_t OutsideConstructionCost = 3;
inline constexpr int16_t KnowledgeBaseCost = 4;
inline constexpr int16_t EnergyCost = 5;
}  // namespace DatabaseCategory

// Where a connected database comes from (DBSourceType); 1 and 3 are read-only.
namespace DatabaseSource {
inline constexpr int16_t InternalDefault = 1;
inline constexpr int16_t LocalUser = 2;
inline constexpr int16_t SharedList = 3;
inline constexpr int16_t UserAdded = 4;
}  // namespace DatabaseSource

class CScenarioManager;

// The database directory of the layer above: the file that holds a database of that description, or "None"; the
// knowledge-base cost output is the current scenario's of the scenarios handed (none without them).
// Without one a parsed record keeps the parent file it names and CheckDBFileName finds no other file.
class DatabaseFileLookup {
public:
    virtual ~DatabaseFileLookup() = default;
    virtual std::string GetDatabaseFileName(const std::string& description,
                                            const CScenarioManager* scenarios) const = 0;
};

class CDatabaseObject {
public:
    CDatabaseObject();

    bool DBDeletedFlag = false;
    int16_t DBCategory = DatabaseCategory::Engineering;
    int16_t DBSourceType = DatabaseSource::UserAdded;
    std::string DBParentDesc = "None";
    std::string DBParentFileName = "None";
    std::string Description;
    std::string FileName = "None";

    // The heading of a category in the directory files; empty for categories without one.
    static std::string GetCategoryHeader(int16_t category);
    int16_t ScaleTableFlag(int16_t tableType) const;
    void ScaleTableFlag(int16_t tableType, int16_t flag);
    int16_t GetTempField(int16_t section) const;
    static int16_t NumScaleTableFlags() { return 2; }
    static int16_t NumUserCostMultipliers() { return 10; }
    // The section's heading; "Components" for section 2 and "UNDEFINED" for 17 to 19 and numbers outside 1..21.
    // With stripLastCharacter the closing bracket is cut.
    static std::string GetDBSectionHeader(int16_t section, bool stripLastCharacter = false);
    // The section names of a connection (mode -2), of a file (mode -1; with showComponentTypes one entry per
    // component heading, item data 200 + type code) or of sections 1..10 (mode 0), each with its item data.
    std::vector<std::pair<std::string, int32_t>> FillDBSections(int16_t mode, const std::string& fileName,
                                                               bool showComponentTypes) const;
    int16_t DBField(int16_t section) const;
    void DBField(int16_t section, int16_t flag);
    static int16_t GetEngFieldFromCost(int16_t costSection);
    bool IsDBFieldConnected(int16_t section) const;
    static int16_t NumberOfFields() { return DatabaseSection::Count; }
    int16_t NumberOfFieldsConnectedOrInactive() const;
    // Fills the connection from its record; with a file name the sections present in that file are marked.
    void ParseDBInfo(const std::string& record, const std::string& fileName = {});
    std::string BuildDBString() const;
    // One connection record against its parent scenario's record for the same database, field by field:
    // action 2 gives the difference (nothing but commas when the two are the same), actions 1 and 4 rebuild
    // a full record from a difference and the parent's. Positions are 1-based; the separator is the comma.
    static std::string BuildScenarioData(int16_t action, int32_t position, const std::string& scenarioText,
                                         int32_t parentPosition, const std::string& parentText,
                                         const std::string& scenarioName);
    // True when the connection text equals the parent's in every field the scenario difference compares.
    static bool IsSameConnection(const std::string& scenarioText, const std::string& parentText);
    float UserCostMultiplier(int16_t index) const;
    void UserCostMultiplier(int16_t index, float value);
    // True when the setting is 1 and the section is exclusive: the caller clears it in every other database.
    bool SetTempField(int16_t section, int16_t setting);
    // Makes FileName name the file whose first line is this description, looking it up when it does not; the
    // knowledge-base cost output is looked for among the scenarios handed (the model's; null: none).
    std::string CheckDBFileName(const CScenarioManager* scenarios);
    void InitTempFields();
    // True when any section flag changed.
    bool TransferTempFields();
    static std::string GetDBListNames(int16_t section);
    bool IsValidDBFile() const;
    static bool IsExclusiveSection(int16_t section);
    // Searches the open file from its start for the component heading of any offered junction type: 0 when one
    // is found, -1 when none is.
    static int16_t FindAnyComponentField(std::istream& file);

    bool operator==(const CDatabaseObject&) const = default;

private:
    void MarkSectionsInFile();
    bool ConvertPumpListHeadings();

    std::array<int16_t, DatabaseSection::Count + 1> sectionFlags_{};     // 1..21
    std::array<int16_t, DatabaseSection::Count + 1> tempSectionFlags_{}; // 1..21
    std::array<float, 11> userCostMultipliers_{};                        // 1..10
    std::array<int16_t, 3> scaleTableFlags_{};                           // 1..2
};

namespace CUSTOM {

// The description of the internal database, as the file created when it is missing carries it.
inline constexpr const char* kInternalDatabaseTitle = "Corvane DEFAULT INTERNAL DATABASE";
// The description the internal database carried before it was named as it is now: models, cost databases and
// directory files of that time name their parent by it, and they still find the internal database.
inline constexpr const char* kFormerInternalDatabaseTitle = "Stravo Internal Database";

// The description as the program names the database now: the former name of the internal database (in any
// case) becomes its current one; any other text is returned unchanged.
std::string CurrentDatabaseDescription(const std::string& description);

// The first line of a database file, trimmed; "UNTITLED DATABASE" when it is empty, begins with "[" or the
// file cannot be read. Enciphered files have their first line deciphered.
std::string ReadDatabaseDescription(const std::string& path, bool enciphered = false);

// The component heading of an offered junction type code, or the empty text.
std::string AvailableComponentHeading(int16_t jctType);

}  // namespace CUSTOM
