/*
 * Holds the model data preferences and turns them into "key= value" lines and back. One writer and
 * one reader serve both the settings file and the separate control format file. The reader takes
 * its values from a section already loaded into the section arrays, so loading must come first.
 * Parameter choices live in the template pipe and template junction, the rest in ModelDataState().
 * After defaults or a read, ShareChangeMarking copies the change type and colour to the common
 * controls, which hold their own copies.
 */
#include "ui/modeldata/ModelDataPreferences.h"
#include "ui/modeldata/ModelDataState.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <limits>

#include <sstream>

#include "files/DatabaseObject.h"
#include "files/settings/PreferenceGroups.h"
#include "files/settings/SettingsFile.h"
#include "foundation/SectionReader.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/CommonFiles.h"
#include "platform/LineReading.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/PipesState.h"

namespace {

constexpr const char* kEol = "\r\n";
// Grandparent pale cyan, parent pale yellow, current white.
constexpr int32_t kDefaultScenarioColors[] = {16710616, 12123134, 16777215};
constexpr int32_t kDefaultChangeColor = 8453888;

// Writer and reader both build the key here, so the two cannot drift apart: type 18 gives
// "Junction Parameters(18)".
std::string junctionKey(int16_t jctType) { return "Junction Parameters(" + std::to_string(jctType) + ")"; }

// A field that is a whole decimal number (blanks around it allowed); anything else is not a number.
bool wholeNumber(std::string_view field, int64_t& value) {
    const std::string_view text = TextBasics::trimmedView(field);
    if (text.empty()) return false;
    const char* first = text.data();
    // from_chars accepts a minus sign but no plus sign, so a leading plus is stepped over by hand.
    // A lone "+" leaves nothing to parse and is refused.
    if (*first == '+') ++first;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole text must be used up, which refuses "1.5" and "12a" although both begin with
    // digits. A number too large for 64 bits fails through the error code.
    return error == std::errc() && end == last;
}

// Gives at least one field, an empty one for empty text, so callers may use front() without a
// test. The fields are views into the text and must not outlive it.
std::vector<std::string_view> commaFields(std::string_view text) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        fields.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

// "n,v1,...": up to n of the values that follow, skipping fields that are not numbers in range. The count only
// bounds the reading, so a count larger than the line claims nothing beyond the values present.
std::vector<int64_t> countedValues(std::string_view text, int64_t low, int64_t high) {
    std::vector<int64_t> values;
    const std::vector<std::string_view> fields = commaFields(text);
    int64_t count = 0;
    // A first field that is zero, negative or not a number gives an empty list.
    if (!wholeNumber(fields.front(), count) || count <= 0) return values;
    // The limit is on values kept and not on fields seen, so a skipped field does not use up the
    // count: "2,x,7,8" gives 7 and 8, while "4,10,20,30" gives its three values.
    for (size_t i = 1; i < fields.size() && static_cast<int64_t>(values.size()) < count; ++i) {
        int64_t value = 0;
        if (wholeNumber(fields[i], value) && value >= low && value <= high) values.push_back(value);
    }
    return values;
}

// A missing key sets the message only when stopAtMissing is not 0. Callers therefore treat false
// with an empty message as "keep the present value and go on", and false with a message as "stop".
bool findKey(const std::string& key, std::string& value, std::string& message, int16_t stopAtMissing) {
    int32_t index = 0;
    std::string errorText;
    if (READMOD::FindSectionValue(key, index, value, errorText) > 0) return true;
    if (stopAtMissing != 0) message = errorText;
    return false;
}

// An integer key whose value lies in [low, high]; any other text keeps the value it replaces.
void readSmallInteger(std::string_view text, int16_t low, int16_t high, int16_t& target) {
    int64_t value = 0;
    if (wholeNumber(text, value) && value >= low && value <= high) target = static_cast<int16_t>(value);
}

}  // namespace

// One instance for the whole program, created on the first call.
ModelDataModuleState& ModelDataState() {
    static ModelDataModuleState state;
    return state;
}

namespace COMPDATA {

void LoadMDDefaults() {
    ModelDataState().ModelDataPrefs.MDDisplayType = 0;
    ModelDataState().ModelDataPrefs.MDNumScenarioColors = static_cast<int16_t>(std::size(kDefaultScenarioColors));
    // Slot 0 is a filler, so colours are numbered from 1 up to MDNumScenarioColors.
    ModelDataState().ModelDataPrefs.MDScenarioColors.assign(1, 0);
    for (const int32_t colour : kDefaultScenarioColors) ModelDataState().ModelDataPrefs.MDScenarioColors.push_back(colour);
    ModelDataState().ModelDataPrefs.MDChangeType = 1;
    ModelDataState().ModelDataPrefs.MDChangeColor = kDefaultChangeColor;
    PipeTemplateState().TemplatePipe.SetMDDefaults();
    // The template junction may not exist yet; the other defaults are set all the same.
    if (JunctionsProgramState().TemplateJct) JunctionsProgramState().TemplateJct->SetMDDefaults();
    // Has to come after the change type and colour are set, since it copies their values.
    MODELDATA::ShareChangeMarking();
}

}  // namespace COMPDATA

namespace DIALOG {

// Writes one line per key and leaves the section heading to the caller, because the two kinds of
// file add it in different ways.
void WriteModelDataPreferences(std::ostream& file) {
    file << "Pipe Parameters= " << PipeTemplateState().TemplatePipe.BuildMDParams() << kEol;
    for (int16_t type = 1; type <= kMaxJctTypeCode; ++type) {
        // The reader skips the same types. Otherwise a strict read would stop at a key that was
        // never written.
        if (Version::IsJctTypeAvailable(type) == 0) continue;
        // Without a template "0" is written, which reads back as a list with no values.
        file << junctionKey(type) << "= " << (JunctionsProgramState().TemplateJct ? JunctionsProgramState().TemplateJct->BuildMDParams(type) : std::string("0"))
             << kEol;
    }
    file << "MDDisplayType= " << ModelDataState().ModelDataPrefs.MDDisplayType << kEol;
    const ModelDataPreferences& p = ModelDataState().ModelDataPrefs;
    // The number written never exceeds the colours present after slot 0, so the loop stays inside
    // the vector. The size is made signed before 1 is taken off: an empty vector gives -1, which
    // max raises to 0. With a stored number of 3 and a vector of 3 elements, 2 is written.
    const int16_t count = static_cast<int16_t>(
        std::max<int64_t>(0, std::min<int64_t>(p.MDNumScenarioColors, static_cast<int64_t>(p.MDScenarioColors.size()) - 1)));
    file << "MDScenario Colors= " << count;
    for (int16_t i = 1; i <= count; ++i) file << "," << p.MDScenarioColors[static_cast<size_t>(i)];
    file << kEol;
    file << "MDChangeType= " << p.MDChangeType << kEol;
    file << "MDChangeColor= " << p.MDChangeColor << kEol;
}

}  // namespace DIALOG

namespace IOFILES {

namespace {
std::string readValues(int16_t stopAtMissing);
}  // namespace

// Shares the change marking even when the reading stopped early, because values read before the
// stop have already been stored.
std::string ReadModelDataPreferenceValues(int16_t stopAtMissing) {
    const std::string message = readValues(stopAtMissing);
    MODELDATA::ShareChangeMarking();
    return message;
}

namespace {

// Values are stored as they are found and are not rolled back, so a stop at a missing key leaves
// the earlier ones changed.
std::string readValues(int16_t stopAtMissing) {
    std::string message;
    std::string value;
    if (findKey("Pipe Parameters", value, message, stopAtMissing)) {
        // Everything is switched off before the listed codes are switched on. A key with "0" thus
        // turns all parameters off, while a missing key leaves them as they were.
        PipeTemplateState().TemplatePipe.ClearAllMDParams();
        for (const int64_t code : countedValues(value, 1, std::numeric_limits<int16_t>::max()))
            PipeTemplateState().TemplatePipe.SetMDParam(static_cast<int16_t>(code), true);
    } else if (!message.empty()) {
        return message;
    }
    for (int16_t type = 1; type <= kMaxJctTypeCode; ++type) {
        if (Version::IsJctTypeAvailable(type) == 0) continue;
        if (!findKey(junctionKey(type), value, message, stopAtMissing)) {
            if (!message.empty()) return message;
            continue;
        }
        // Tested after the key lookup, so a strict read still reports a missing key when there is
        // no template junction.
        if (!JunctionsProgramState().TemplateJct) continue;
        JunctionsProgramState().TemplateJct->ClearAllMDParams(type);
        for (const int64_t code : countedValues(value, 1, std::numeric_limits<int16_t>::max()))
            JunctionsProgramState().TemplateJct->SetMDParam(type, static_cast<int16_t>(code), true);
    }
    if (findKey("MDDisplayType", value, message, stopAtMissing)) readSmallInteger(value, 0, 1, ModelDataState().ModelDataPrefs.MDDisplayType);
    else if (!message.empty()) return message;
    if (findKey("MDScenario Colors", value, message, stopAtMissing)) {
        // Colours may use the full 32-bit range, negative values included.
        const std::vector<int64_t> colours =
            countedValues(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        // Taken from the values really read and not from the count in the file, so number and
        // vector agree.
        ModelDataState().ModelDataPrefs.MDNumScenarioColors = static_cast<int16_t>(colours.size());
        ModelDataState().ModelDataPrefs.MDScenarioColors.assign(1, 0);
        for (const int64_t colour : colours) ModelDataState().ModelDataPrefs.MDScenarioColors.push_back(static_cast<int32_t>(colour));
    } else if (!message.empty()) {
        return message;
    }
    if (findKey("MDChangeType", value, message, stopAtMissing)) readSmallInteger(value, 0, 3, ModelDataState().ModelDataPrefs.MDChangeType);
    else if (!message.empty()) return message;
    if (findKey("MDChangeColor", value, message, stopAtMissing)) {
        int64_t colour = 0;
        // The range is checked before the cast, which could otherwise turn a larger number into a
        // different colour. A text that fails keeps the present colour.
        if (wholeNumber(value, colour) && colour >= std::numeric_limits<int32_t>::min() &&
            colour <= std::numeric_limits<int32_t>::max())
            ModelDataState().ModelDataPrefs.MDChangeColor = static_cast<int32_t>(colour);
    }
    return message;
}

}  // namespace

}  // namespace IOFILES

namespace IOFILES {

// Only describes this group; ReadPreferenceGroup does the reading. Section 9 gives the heading,
// and WriteModelDataPreferences must use the same number to find its own text again.
bool ReadModelDataPreferences(int16_t mode) {
    PreferenceGroupReading group;
    group.databaseSection = 9;
    group.heading = CDatabaseObject::GetDBSectionHeader(group.databaseSection);
    group.groupWords = "model data";
    group.contextInMessage = false;
    group.defaultsWhenFound = [] { COMPDATA::LoadMDDefaults(); };
    // With 0 a missing key is passed over in silence, so the returned message carries nothing and
    // is dropped.
    group.readValues = [] { ReadModelDataPreferenceValues(0); };
    group.fallback = [](bool) { COMPDATA::LoadMDDefaults(); };
    return ReadPreferenceGroup(mode, group);
}

// Lets the shared writer produce the text and then cuts it into lines, because the section is
// replaced as a list of lines without endings.
bool WriteModelDataPreferences() {
    std::ostringstream text;
    DIALOG::WriteModelDataPreferences(text);
    std::vector<std::string> lines;
    std::istringstream in(text.str());
    for (std::string line; std::getline(in, line);) {
        // getline removes only the "\n", so the "\r" of each line ending is still there and has to
        // be taken off.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return ReplaceSettingsSection(CDatabaseObject::GetDBSectionHeader(9), lines, true, SettingsWriteFailure::Message);
}

}  // namespace IOFILES

namespace MODELDATA {

// Puts a caption line and then the section heading before the shared text; ReadControlFormatFile
// looks for that same heading. The error text is set only on failure and otherwise keeps what it
// held.
bool WriteControlFormatFile(const std::string& path, const std::string& programCaption, std::string& errorText) {
    const bool written = CommonFiles::RewriteFile(path, [&](std::ostream& file) {
        file << programCaption << " Model Data Preferences" << kEol << kModelDataPreferencesHeading << kEol;
        DIALOG::WriteModelDataPreferences(file);
        return static_cast<bool>(file);
    });
    if (!written) errorText = "Can't write " + path;
    return written;
}

// Returns false before any preference is touched when the file can't be opened, its first line is
// too long or the heading is not found.
bool ReadControlFormatFile(const std::string& path) {
    std::ifstream file = platform::openRegularFile(path);
    if (!file) return false;
    std::string caption;
    bool tooLong = false;
    // Only an overlong first line ends the reading here. A read that fails for another reason, as
    // on an empty file, goes on to the heading search.
    if (!platform::readBoundedLine(file, caption, tooLong) && tooLong) return false;
    int16_t found = READMOD::kSectionNotFound;
    READMOD::FindFileSection(file, kModelDataPreferencesHeading, found);
    if (found != READMOD::kSectionFound) return false;
    // The search may have run into the end of the file, and seekg does nothing on a stream marked
    // as failed. The flags are cleared first, then the file is rewound so that the section loads
    // from the top.
    file.clear();
    file.seekg(0);
    int32_t count = 0;
    // Loads the section into the arrays that FindSectionValue searches, so it must run before the
    // values are read.
    READMOD::LoadFileSection(file, kModelDataPreferencesHeading, count);
    IOFILES::ReadModelDataPreferenceValues(0);
    return true;
}

// Copies the two values, so code that changes them in ModelDataState() has to call this again
// before the common controls see the change.
void ShareChangeMarking() {
    CommonControls::State().mdChangeType = ModelDataState().ModelDataPrefs.MDChangeType;
    CommonControls::State().mdChangeColor = ModelDataState().ModelDataPrefs.MDChangeColor;
}

}  // namespace MODELDATA
