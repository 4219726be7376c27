// The difference rules of scenario records: a record kind describes its field sequence as a layout, and one
// walker makes a child's difference record from two complete records, or merges a difference record onto
// its parent's complete record, for pipes, junctions, junction-type parts and raw-data tables alike.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ScenarioDifferences {

enum class FieldRule : int16_t {
    Plain,               // one field, compared exactly
    FromScenario,        // written from the scenario's side unchanged, never compared, never own (a tag)
    Count,               // a count followed by count entries of `width` fields
    KeyedList,           // count [units] entries whose first field is the key
    LengthText,          // a length field and a text of exactly that many characters
    RawDataTable,        // key, Y columns, points, units, points
    TypePart,            // marks where a junction's type part starts (old check valves look there)
    Rest,                // every remaining field, plain, until both texts end
    Hook,                // a part with rules of its own, walked by the record kind's hook
};

class RecordWalk;

// A part of a record whose rules only its owner knows (a block another object builds, a list whose width
// depends on an earlier field): the hook walks it with the walk's primitives.
class LayoutHook {
public:
    virtual ~LayoutHook() = default;
    virtual void walk(RecordWalk& walk, int16_t slot) const = 0;
};

struct LayoutField {
    FieldRule rule = FieldRule::Plain;
    int16_t slot = 0;            // where data origins are recorded
    int16_t width = 1;           // Count, KeyedList: fields per entry
    int16_t deleteMode = 0;      // KeyedList: -1 deletion marks, 0 overriding
    bool hasUnits = false;       // KeyedList: a units field after the count
    int16_t repeat = 1;          // Plain: that many consecutive fields with consecutive slots
    const LayoutHook* hook = nullptr;  // Hook
};

using RecordLayout = std::vector<LayoutField>;

// Actions.
inline constexpr int16_t kMerge = 1;
inline constexpr int16_t kDifference = 2;
inline constexpr int16_t kCompare = 3;
inline constexpr int16_t kMergeWithOrigins = 4;

// Object kinds.
inline constexpr int16_t kJunction = 1;
inline constexpr int16_t kPipe = 2;

struct WalkResult {
    std::string line;                          // without the leading comma
    bool ownData = false;
    std::map<int16_t, std::string> origins;    // slot -> scenario name, action 4 only
};

// One walk over a layout from the current positions of both texts (1-based, advanced past what is read).
class RecordWalk {
public:
    RecordWalk(int16_t action, int16_t objectKind, const std::string& scenarioText, const std::string& parentText,
               const std::string& scenarioName);

    void walk(const RecordLayout& layout);
    void field(int16_t slot);
    void fromScenario();
    // parentWidth below 0: the same as width. forceDiffer: a difference writes the list whole.
    void countedList(int16_t slot, int16_t width, int16_t parentWidth = -1, bool forceDiffer = false);
    void keyedList(int16_t slot, int16_t width, int16_t deleteMode, bool hasUnits, int16_t scenarioVersion = 2,
                   int16_t parentVersion = 2);
    void lengthText(int16_t slot);
    // Returns RawDataOrigin: 1 when any value came from the scenario, else 2.
    int16_t rawDataTable(int16_t slot);
    void rest(int16_t slot);

    bool bothEnded() const;
    int16_t action() const { return action_; }
    const std::string& scenarioText() const { return scenario_; }
    const std::string& parentText() const { return parent_; }
    // Appends a value the hook decided; own values count as the scenario's data for the slot.
    void append(const std::string& value, bool ownValue, int16_t slot);
    // Appends fields another object built, each already preceded by its comma.
    void appendFields(const std::string& fields, bool ownValue, int16_t slot);
    const std::string& scenarioName() const { return name_; }

    // Every plain field read so far by slot, as read from each side (status as the field reader gives it).
    struct SideField {
        std::string value;
        int16_t status = 1;
    };
    std::map<int16_t, SideField> scenarioFields, parentFields;

    int32_t scenarioPosition = 1;
    int32_t parentPosition = 1;
    WalkResult result;
    // Set when the walk reaches a TypePart marker: the type part's first field (-32768 when unreadable).
    int16_t typePartFirstField = 0;
    bool typePartReached = false;
    int32_t typePartOutputPosition = 0;

private:
    void own(int16_t slot);
    int16_t action_;
    int16_t objectKind_;
    const std::string& scenario_;
    const std::string& parent_;
    std::string name_;
};

// The difference or merge of two pipe-like records: `headerFields` leading FromScenario fields are part of
// the layout. End of a difference: no own field, or nothing but empty fields after the header, gives "".
WalkResult BuildRecordScenarioData(int16_t action, int16_t objectKind, const RecordLayout& layout,
                                   const std::string& parentText, const std::string& scenarioText,
                                   const std::string& scenarioName, int16_t headerFields);

// True when the text holds nothing but commas from the 1-based position on (blanks are not commas).
bool OnlyEmptyFieldsAfter(const std::string& line, int16_t fields);

// The tag of a stored line: after an optional "DELETED," the second field of a junction line (kind 1),
// the first field of a pipe line (kind 2); 0 when it cannot be read.
int16_t GetDataLineNumber(const std::string& line, int16_t objectKind);
// The junction type of a junction line (its first field after the optional prefix).
int16_t GetRecordNumber(const std::string& line);
bool IsDeletionLine(const std::string& line);

}  // namespace ScenarioDifferences
