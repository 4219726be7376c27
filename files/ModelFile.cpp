// The model file: every section in its place on writing, found by its heading on reading.
#include "files/ModelFile.h"
#include "files/ModelReadAside.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "foundation/ModelDocument.h"
#include "platform/LineReading.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "files/CScenarioManager.h"
#include "foundation/AppGlobals.h"
#include "foundation/CRawDataManager.h"
#include "foundation/CommonFiles.h"
#include "platform/Link.h"
#include "foundation/Messages.h"
#include "foundation/SectionReader.h"
#include "foundation/SystemServices.h"
#include "foundation/TextBasics.h"
#include "foundation/UnreadableFields.h"
#include "files/SuperfileLayout.h"
#include "foundation/Version.h"
#include "platform/FileOperations.h"
#include "platform/Prompt.h"
#include "units/UnitPreferences.h"
#include "foundation/FoundationState.h"
#include "files/CScenario.h"

using TextBasics::trimmed;

namespace DIALOG {

namespace {

constexpr const char* kEol = "\r\n";

ModelFileSections* sections() { return Link<ModelFileSections>::get(); }

// The owner of one section, or null when none is registered or the registered one leaves it to the file code.
ModelFileSections* sectionOwner(const std::string& heading) {
    ModelFileSections* owner = sections();
    return owner != nullptr && owner->OwnsSection(heading) ? owner : nullptr;
}
ModelFileShell* shell() { return Link<ModelFileShell>::get(); }
ModelWorkspaceSections* workspaceSections() { return Link<ModelWorkspaceSections>::get(); }
ModelGraphSections* graphSections() { return Link<ModelGraphSections>::get(); }

// What a read reports to and fills beside the model it is handed: the shell (progress, the start-up scenario
// question, the release of a failed read's objects), the preference sections' owner and the graph sets. A read into
// the document is handed the program's; a read no window shows is handed none, and keeps those sections as read.
struct ReadOwners {
    ModelFileShell* shell = nullptr;
    ModelFileSections* sections = nullptr;
    ModelGraphSections* graphs = nullptr;
};

ReadOwners programsOwners() { return {shell(), sections(), graphSections()}; }

// The owner of one section among those handed, or null when none is handed or it leaves the section to the file code.
ModelFileSections* sectionOwner(const ReadOwners& owners, const std::string& heading) {
    return owners.sections != nullptr && owners.sections->OwnsSection(heading) ? owners.sections : nullptr;
}
ModelOptimizationSections* optimizationSections() { return Link<ModelOptimizationSections>::get(); }

void status(ModelFileShell* readShell, const std::string& text) {
    if (readShell) readShell->SetStatusText(text);
}

float ownVersion() { return static_cast<float>(COMMON::VersionTextToNumber({})); }

// One decimal, as the version appears in the file-version questions ("4.0").
std::string versionText(float version) {
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(1);
    text << version;
    return text.str();
}

// The number at the start of the text (blanks skipped), read as far as it goes; 0 when there is none.
float leadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    float value = 0;
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    // from_chars cannot start at "+"; a file never writes one.
    std::from_chars(first, last, value, std::chars_format::fixed);
    return value;
}

// Sections of the open model whose owners this program does not have yet (or, for the preference
// sections, has not registered), kept as read so that a save writes them back in their place instead of
// losing them. An owner that comes replaces its section's pass-through.
struct KeptSection {
    std::string heading;  // the heading line as the file had it
    std::vector<std::string> lines;
};

struct KeptSections {
    std::map<std::string, KeptSection> byHeading;  // by the heading in capitals
    // "Unit System= " and "Preferred Units= " of the unit section, which the preference owner writes.
    std::vector<std::string> unitSystemLines;
};

bool& loadedCurrentScenario() {
    static bool loaded = false;
    return loaded;
}

bool& choseSvxName() {
    static bool chose = false;
    return chose;
}

KeptSections& kept() {
    static KeptSections sections;
    return sections;
}

// The headings kept, blocks 4 to 19 of the file apart from the unit section, which the unit code writes.
constexpr const char* kPassThroughHeadings[] = {
    "[TOOLBOX PREFERENCES]", "[WORKSPACE PREFERENCES]", "[PARAMETER PREFERENCES]", "[MODEL DATA PREFERENCES]",
    "[FONT PREFERENCES]",    "[ANNOTATIONS]",           "[BOOKMARKS]",             "[GROUPS]",
    "[GRAPH SETS]",          "[VQK DATA]",              "[PIPE SIZE RANGES]",      "[PIPE CONSTRAINT SETS]",
    "[CONTROL VALVE LISTS]", "[CONTROL VALVE CONSTRAINT SETS]", "[COMPRESSOR LISTS]", "[COMPRESSOR CONSTRAINT SETS]",
    "[JUNCTION LISTS]",      "[JUNCTION CONSTRAINT SETS]"};

bool isPassThroughHeading(const std::string& upperHeading) {
    for (const char* heading : kPassThroughHeadings)
        if (upperHeading == heading) return true;
    return false;
}

bool startsWithKey(const std::string& line, const char* key) {
    const size_t equals = line.find('=');
    return equals != std::string::npos && TextBasics::upperCased(trimmed(line.substr(0, equals))) == key;
}

// Reads the sections before the scenario manager from the current position and leaves the position as
// it was. A section ends before the next heading; its last line, the blank separator that belongs to the
// next block, is not part of it.
void keepUnownedSections(std::istream& file) {
    kept() = {};
    const std::streampos start = file.tellg();
    if (start == std::streampos(-1)) return;
    KeptSection* current = nullptr;
    bool inUnitSection = false;
    std::string line;
    const auto closeSection = [&] {
        if (current && !current->lines.empty() && current->lines.back() == " ") current->lines.pop_back();
        current = nullptr;
    };
    while (platform::readBoundedLine(file, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() == '[') {
            closeSection();
            const std::string heading = TextBasics::upperCased(trimmed(line));
            if (heading == "[SCENARIO MANAGER]") break;
            inUnitSection = heading == "[UNIT PREFERENCES]";
            if (isPassThroughHeading(heading) && kept().byHeading.count(heading) == 0) {
                current = &kept().byHeading[heading];
                current->heading = line;
            }
            continue;
        }
        if (current) current->lines.push_back(line);
        if (inUnitSection && (startsWithKey(line, "UNIT SYSTEM") || startsWithKey(line, "PREFERRED UNITS")))
            kept().unitSystemLines.push_back(line);
    }
    closeSection();
    file.clear();
    file.seekg(start);
}

// Writes a kept section in its place: the separator, its heading and its lines. False when none was kept.
bool writeKeptSection(std::ostream& file, const char* heading) {
    const auto found = kept().byHeading.find(heading);
    if (found == kept().byHeading.end()) return false;
    file << " " << kEol << found->second.heading << kEol;
    for (const std::string& line : found->second.lines) file << line << kEol;
    return true;
}

// A preference section: its owner writes it when one is registered, else the section kept from the file.
void writePreferenceSection(const Model& model, std::ostream& file, const char* heading,
                            void (ModelFileSections::*write)(const Model&, std::ostream&)) {
    if (ModelFileSections* owner = sectionOwner(heading)) {
        file << " " << kEol << heading << kEol;
        (owner->*write)(model, file);
    } else if (!writeKeptSection(file, heading)) {
        file << " " << kEol << heading << kEol;
    }
}

// A section that is always written: as kept, or in its empty form.
void writeKeptOrEmpty(std::ostream& file, const char* heading, const char* emptyLines) {
    if (!writeKeptSection(file, heading)) file << " " << kEol << heading << kEol << emptyLines;
}

void writeRawDataAndReference(const Model& model, std::ostream& file, bool onlyWrittenScenarios) {
    // The raw-data manager writes its two sections with their headings and the empty lines before them.
    if (CRawDataManager* rawData = model.RawData()) {
        rawData->WriteAllRawDataSets(file);
        rawData->WriteAllRawDataReferences(file, onlyWrittenScenarios);
    } else {
        file << kEol << "[RAW DATA SETS]" << kEol << "Number Raw Data Sets= 0" << kEol;
        file << kEol << "[RAW DATA REFERENCES]" << kEol;
    }
    file << " " << kEol << "[REFERENCE]" << kEol;
}

void writeBody(const Model& model, std::ostream& file, int16_t startingScenario, bool includeChildren) {
    ModelFileSections* owner = sectionOwner("[UNIT PREFERENCES]");
    file << ModelFileTitleLine() << kEol << kEol;
    file << "[APPLICATION]" << kEol << "AppName= " << Version::Texts().AppTitle << kEol << "Version= " << Version::Texts().VersionCode
         << kEol;
    writePreferenceSection(model, file, "[TOOLBOX PREFERENCES]", &ModelFileSections::WriteToolboxSettings);
    writePreferenceSection(model, file, "[WORKSPACE PREFERENCES]", &ModelFileSections::WriteWorkspacePreferences);
    writePreferenceSection(model, file, "[PARAMETER PREFERENCES]", &ModelFileSections::WriteParameterPreferences);
    file << " " << kEol << "[UNIT PREFERENCES]" << kEol;
    Units::WriteCustomUnits(model.ModelUnits(), file);
    if (owner) {
        owner->WriteUnitSystemLines(model, file);
    } else {
        for (const std::string& line : kept().unitSystemLines) file << line << kEol;
    }
    Units::WriteUnitPreferences(model.ModelUnits(), file);
    writePreferenceSection(model, file, "[MODEL DATA PREFERENCES]", &ModelFileSections::WriteModelDataPreferences);
    writePreferenceSection(model, file, "[FONT PREFERENCES]", &ModelFileSections::WriteFontPreferences);
    // Annotations, bookmarks, groups, pipe size ranges and pipe constraint sets appear only when the model
    // has some; the other sections are always written, empty until their owners fill them. Until those
    // owners exist, what the file held is written back as it was read.
    if (ModelWorkspaceSections* workspace = workspaceSections()) {
        workspace->WriteAnnotations(model, file);
        workspace->WriteBookmarks(model, file);
        workspace->WriteGroups(model, file);
    } else {
        for (const char* heading : {"[ANNOTATIONS]", "[BOOKMARKS]", "[GROUPS]"}) writeKeptSection(file, heading);
    }
    if (ModelGraphSections* graphs = graphSections())
        graphs->SaveAllSets(file);
    else
        writeKeptOrEmpty(file, "[GRAPH SETS]", "Number of Graph Sets=0\r\nRecentSet = None\r\n");
    if (ModelOptimizationSections* optimization = optimizationSections()) {
        optimization->WriteGoalSeekData(model, file);
        optimization->WriteOptimizationSections(model, file);
    } else {
        writeKeptOrEmpty(file, "[VQK DATA]", "");
        for (const char* heading : {"[PIPE SIZE RANGES]", "[PIPE CONSTRAINT SETS]"}) writeKeptSection(file, heading);
        writeKeptOrEmpty(file, "[CONTROL VALVE LISTS]", "");
        writeKeptOrEmpty(file, "[CONTROL VALVE CONSTRAINT SETS]", "");
        writeKeptOrEmpty(file, "[COMPRESSOR LISTS]", "");
        writeKeptOrEmpty(file, "[COMPRESSOR CONSTRAINT SETS]", "");
        writeKeptOrEmpty(file, "[JUNCTION LISTS]", "");
        writeKeptOrEmpty(file, "[JUNCTION CONSTRAINT SETS]", "");
    }
    file << " " << kEol << "[SCENARIO MANAGER]" << kEol;
    if (CScenarioManager* scenarios = model.Files().ScenarioManager.get()) {
        if (startingScenario == 0) {
            scenarios->SaveScenarioManager(file, FilesProgramState().SaveLastScenario);
        } else {
            scenarios->WriteScenariosStartingAt(file, startingScenario, includeChildren);
        }
    }
    writeRawDataAndReference(model, file, startingScenario != 0);
}

void showSaveError(const std::string& description) {
    platform::Beep();
    platform::MsgBox("The following error has occurred during file save to disk:\n      " +
                         (description.empty() ? std::string("An unknown error has occurred during file save to disk.")
                                              : description),
                     platform::vbExclamation, Version::Texts().AppTitle);
}

// Step F of the reader: one message naming the step, the half-read objects released.
int16_t failRead(ModelFileShell* readShell, const Model& model, const std::string& step) {
    const std::string text = "An error occurred reading file into " + Version::Texts().AppTitle + ".";
    status(readShell, text);
    COMMON::ShowMessage(text + "\n\n" + step, 48);
    if (readShell) readShell->ClearAllModelObjects(model);
    return -1;
}

// Loads a preference section and hands it to its reader; a missing heading or a reader's warning falls
// back to the defaults.
void readPreferenceSection(const ReadOwners& owners, const Model& model, std::istream& file, const std::string& heading,
                           std::string (ModelFileSections::*read)(const Model&),
                           void (ModelFileSections::*defaults)(const Model&)) {
    int32_t count = 0;
    int16_t found = READMOD::kSectionNotFound;
    // LoadFileSection reports a present but empty section as count 0 too; only a missing heading warns.
    READMOD::FindFileSection(file, heading, found);
    ModelFileSections* owner = sectionOwner(owners, heading);
    std::string message;
    if (found != READMOD::kSectionFound) {
        message = "Can't find " + heading + " heading";
    } else {
        READMOD::LoadFileSection(file, heading, count);
        if (owner) message = (owner->*read)(model);
    }
    if (!message.empty()) {
        WarnFileReadUsingDefaults(message);
        if (owner && defaults) (owner->*defaults)(model);
    }
}

std::string readReferenceText(std::istream& file) {
    int16_t found = READMOD::kSectionNotFound;
    READMOD::FindFileSection(file, "[Reference]", found);
    if (found != READMOD::kSectionFound) return {};
    std::string text, line;
    bool first = true;
    while (platform::readBoundedLine(file, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() == '[') break;
        line = trimmed(line);
        text += first ? line : "\r\n" + line;
        first = false;
    }
    file.clear();
    return trimmed(text);
}

int16_t readModelStream(const Model& model, ScenarioSolverServices* solver, std::istream& file, std::string& failureStep,
                        const ReadOwners& owners);

}  // namespace

void ForgetKeptSections(const Model& model) {
    kept() = {};
    if (ModelWorkspaceSections* workspace = workspaceSections()) workspace->ClearWorkspaceSections(model);
    if (ModelGraphSections* graphs = graphSections()) graphs->ClearGraphSets();
    if (ModelOptimizationSections* optimization = optimizationSections()) optimization->ClearOptimizationData(model);
}

namespace {

// The title lines of this product's model files and of its siblings', with each product's code.
const std::pair<const char*, int32_t>* modelTitlePrefix(const std::string& upperCasedTitle) {
    static const std::pair<const char*, int32_t> kPrefixes[] = {
        {"CORVANE NORIEL VERSION", 1}, {"CORVANE PALVINE VERSION", 11}, {"CORVANE BRISEL VERSION", 6},
        {"CORVANE STRAVO VERSION", 16}, {"CORVANE TESMARA VERSION", 9}};
    for (const auto& prefix : kPrefixes)
        if (upperCasedTitle.rfind(prefix.first, 0) == 0) return &prefix;
    return nullptr;
}

}  // namespace

bool BeginsAsModelFile(std::string_view firstLine) {
    const std::string title = TextBasics::upperCased(trimmed(std::string(firstLine)));
    return modelTitlePrefix(title) != nullptr || title.rfind(Superfile::TitleLine(), 0) == 0;
}

std::string ModelFileTitleLine() {
    return TextBasics::upperCased(Version::Texts().AppTitle) + " " + TextBasics::upperCased("Version " + versionText(ownVersion())) + " INPUT FILE";
}

ModelFileHeader CheckModelFileHeader(std::istream& file) {
    ModelFileHeader header;
    std::string line;
    // A title line is short; a file without an early line break is no model file, whatever its length.
    constexpr std::size_t kTitleLimit = 4096;
    try {
        if (!platform::readBoundedLine(file, line, '\n', kTitleLimit)) line.clear();
    } catch (const platform::LineTooLong&) {
        COMMON::ShowMessage("Input file is not an " + Version::Texts().AppTitle + " input file.", 64);
        return header;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    line = trimmed(line);
    const std::string title = TextBasics::upperCased(line);
    if (title.find("SUPERFILE") != std::string::npos) {
        COMMON::ShowMessage("Input file is a Superfile.", 64);
        return header;
    }
    const std::pair<const char*, int32_t>* match = modelTitlePrefix(title);
    if (match == nullptr) {
        COMMON::ShowMessage("Input file is not an " + Version::Texts().AppTitle + " input file.", 64);
        return header;
    }
    header.productCode = match->second;
    header.version = leadingNumber(std::string_view(line).substr(std::string_view(match->first).size()));
    const int32_t ownCode = Version::Texts().VersionCode.size() >= 2 ? std::stoi(Version::Texts().VersionCode.substr(0, 2)) : 16;
    header.otherProduct = header.productCode != ownCode;
    if (!header.otherProduct) {
        if (header.version < 1.0f) {
            COMMON::ShowMessage("Files of " + Version::Texts().AppTitle + " version " + versionText(header.version) +
                                    " cannot be opened.",
                                64);
            return header;
        }
        if (header.version == 1.0f) {
            COMMON::ShowMessage("Files of " + Version::Texts().AppTitle +
                                    " version 1.0 must first be converted with the file conversion application "
                                    "in the program's folder.",
                                48, 560);
            return header;
        }
        if (header.version > ownVersion()) {
            const std::string own = versionText(ownVersion());
            const auto answer = platform::MsgBox(
                "Input file is from a later version of " + Version::Texts().AppTitle + " than " + own +
                    ", which you are currently running. Thus the file format may not be consistent with " +
                    Version::Texts().AppTitle + " " + own + ". Do you want to try to open the file anyway?",
                platform::vbYesNoCancel + platform::vbQuestion, Version::Texts().AppTitle);
            if (answer != platform::vbYes) return header;
        }
    }
    header.goAhead = true;
    return header;
}

bool WriteModelFile(const Model& model, std::ostream* openFile, int16_t startingScenario, bool includeChildren) {
    if (CScenarioManager* scenarios = model.Files().ScenarioManager.get(); startingScenario == 0 && scenarios) {
        scenarios->UpdateCurrentScenario(model, true);
        if (openFile == nullptr) scenarios->PrepareOutFilesForSave();
    }
    if (openFile != nullptr) {
        writeBody(model, *openFile, startingScenario, includeChildren);
        if (!*openFile) {
            showSaveError({});
            return false;
        }
        return true;
    }
    // What an earlier save cut short left beside the model goes before this save makes its own copies.
    const std::string& path = model.Document().ModelFilePath;
    IOFILES::RemoveStaleSaveCopies(path);
    const std::string backupFailure = FilesProgramState().NumberOfBackups > 0 ? IOFILES::BackupModelFile(path) : std::string();
    // A model saved through a link replaces the link's target: the link is the user's way to the file.
    std::string failure;
    const bool written = CommonFiles::RewriteFile(
        path,
        [&](std::ostream& file) {
            writeBody(model, file, startingScenario, includeChildren);
            return static_cast<bool>(file);
        },
        &failure, platform::LinkAtPath::FollowToTarget);
    // One box: a failed save says why (a full disk fails the backup too, for the same reason); a backup that alone
    // failed is named with its reason.
    if (!written) {
        showSaveError(failure);
        return false;
    }
    if (!backupFailure.empty())
        COMMON::ShowMessage(std::string(IOFILES::kModelBackupError) + "\n      " + backupFailure, platform::vbExclamation);
    model.Document().ModelSavedFlag(-1);
    return true;
}

void WarnFileReadUsingDefaults(const std::string& text) {
    COMMON::ShowMessage("An error occurred reading file into " + Version::Texts().AppTitle + ".\n" + text + ".\nUsing " +
                            Version::Texts().ProductName + " defaults.",
                        48);
}

namespace {

int16_t readModelStreamWith(const ReadOwners& owners, const Model& model, ScenarioSolverServices* solver,
                            std::istream& file, std::string& failureStep) {
    // A file saved by an editor that marks UTF-8 begins with a byte-order mark; the title line follows it.
    char head[3] = {};
    const std::streampos start = file.tellg();
    if (!file.read(head, 3) || std::string_view(head, 3) != "\xEF\xBB\xBF") {
        file.clear();
        file.seekg(start);
    }
    READMOD::ClearUnreadableFields();
    // The read looks up dozens of sections, each by heading.
    const READMOD::IndexedHeadings headings(file);
    // Any error the readers throw ends the read as a failure of the step it happened in.
    try {
        return readModelStream(model, solver, file, failureStep, owners);
    } catch (const std::exception& error) {
        return failRead(owners.shell, model, std::string(error.what()) + "\n\n" + failureStep);
    }
}

int16_t readModelFileWith(const ReadOwners& owners, const Model& model, ScenarioSolverServices* solver,
                          const std::string& path) {
    // A FIFO or a device under a model's name would block the open or feed the reader without end.
    std::string notRegular;
    if (!platform::isRegularFile(path, &notRegular)) return failRead(owners.shell, model, notRegular);
    std::ifstream file = platform::openRegularFile(path);
    if (!file) return failRead(owners.shell, model, "File not found: " + path);
    std::string step;
    return readModelStreamWith(owners, model, solver, file, step);
}

}  // namespace

int16_t ReadModelFile(const Model& model, ScenarioSolverServices* solver, const std::string& path) {
    return readModelFileWith(programsOwners(), model, solver, path);
}

int16_t ReadModelFileAside(const Model& model, const std::string& path) {
    // What the reader keeps of the file it reads belongs to the open model until the new one replaces it.
    const KeptSections keptBefore = kept();
    const bool loadedBefore = loadedCurrentScenario(), choseBefore = choseSvxName();
    // A model read aside has no run: its scenario loads without results. No window shows it: the read is handed no
    // owners, so it shows no progress on the status bar, loads the scenario its file chose without asking (the read
    // into the document that follows asks) and keeps the preference sections and graph sets as read, which fill the
    // model in use and the program's graph sets.
    const int16_t read = readModelFileWith(ReadOwners{}, model, nullptr, path);
    kept() = keptBefore;
    loadedCurrentScenario() = loadedBefore;
    choseSvxName() = choseBefore;
    return read;
}

bool LastReadLoadedCurrentScenario() { return loadedCurrentScenario(); }

bool LastReadChoseSvxName() { return choseSvxName(); }

void GiveDocumentSvxName(ModelDocument& document) {
    if (document.ModelName.size() >= 3) document.ModelName.replace(document.ModelName.size() - 3, 3, "svx");
    if (document.ModelFilePath.size() >= 3) document.ModelFilePath.replace(document.ModelFilePath.size() - 3, 3, "svx");
    document.ModelSavedFlag(0);
}

int16_t ReadModelStream(const Model& model, ScenarioSolverServices* solver, std::istream& file, std::string& failureStep) {
    return readModelStreamWith(programsOwners(), model, solver, file, failureStep);
}

namespace {

// The annotations, bookmarks and groups, each read only when its heading is there; a reader's error text is
// shown as a warning that defaults are used.
void readWorkspaceSections(const Model& model, std::istream& file, ModelWorkspaceSections& workspace) {
    const struct {
        const char* heading;
        std::string (ModelWorkspaceSections::*read)(const Model&);
    } sectionReaders[] = {{"[ANNOTATIONS]", &ModelWorkspaceSections::ReadAnnotations},
                          {"[GROUPS]", &ModelWorkspaceSections::ReadGroups},
                          {"[BOOKMARKS]", &ModelWorkspaceSections::ReadBookmarks}};
    for (const auto& section : sectionReaders) {
        int16_t found = READMOD::kSectionNotFound;
        READMOD::FindFileSection(file, section.heading, found);
        if (found != READMOD::kSectionFound) continue;
        int32_t count = 0;
        READMOD::LoadFileSection(file, section.heading, count);
        const std::string warning = (workspace.*section.read)(model);
        if (!warning.empty()) WarnFileReadUsingDefaults(warning);
    }
}

// The graph sets, read only when the heading is there; the reader's error text is shown as a warning.
void readGraphSets(std::istream& file, ModelGraphSections& graphs) {
    int16_t found = READMOD::kSectionNotFound;
    READMOD::FindFileSection(file, "[GRAPH SETS]", found);
    if (found != READMOD::kSectionFound) return;
    int32_t count = 0;
    READMOD::LoadFileSection(file, "[GRAPH SETS]", count);
    const std::string warning = graphs.ReadAllSets();
    if (!warning.empty()) WarnFileReadUsingDefaults(warning);
}

// The goal seek data (files of this program and Brisel's only) and the eight optimization sections, each read
// only when its heading is there. A section that fails gives a warning naming its step.
void readOptimizationSections(const Model& model, std::istream& file, ModelOptimizationSections& owner, bool goalSeek,
                              std::string& failureStep, ModelFileShell* readShell) {
    if (goalSeek) {
        failureStep = "Reading VQK Data";
        status(readShell, failureStep);
        int16_t found = READMOD::kSectionNotFound;
        READMOD::FindFileSection(file, "[VQK DATA]", found);
        if (found == READMOD::kSectionFound) {
            int32_t count = 0;
            READMOD::LoadFileSection(file, "[VQK DATA]", count);
            const std::string warning = owner.ReadGoalSeekData(model);
            if (!warning.empty()) WarnFileReadUsingDefaults(warning);
        }
    }
    const struct {
        const char* step;
        const char* lists;
        const char* sets;
    } steps[] = {{"Reading Pipe Optimization Parameters", "[PIPE SIZE RANGES]", "[PIPE CONSTRAINT SETS]"},
                 {"Reading Control Valve Optimization Parameters", "[CONTROL VALVE LISTS]",
                  "[CONTROL VALVE CONSTRAINT SETS]"},
                 {"Reading Compressor Optimization Parameters", "[COMPRESSOR LISTS]", "[COMPRESSOR CONSTRAINT SETS]"},
                 {"Reading Junction Optimization Parameters", "[JUNCTION LISTS]", "[JUNCTION CONSTRAINT SETS]"}};
    for (const auto& step : steps) {
        failureStep = step.step;
        status(readShell, failureStep);
        for (const char* heading : {step.lists, step.sets}) {
            int16_t found = READMOD::kSectionNotFound;
            READMOD::FindFileSection(file, heading, found);
            if (found == READMOD::kSectionFound && !owner.ReadOptimizationSection(model, file, heading))
                WarnFileReadUsingDefaults(step.step);
        }
    }
}

int16_t readModelStream(const Model& model, ScenarioSolverServices* solver, std::istream& file, std::string& failureStep,
                        const ReadOwners& owners) {
    ModelFileShell* readShell = owners.shell;
    kept() = {};
    if (ModelWorkspaceSections* workspace = workspaceSections()) workspace->ClearWorkspaceSections(model);
    if (ModelGraphSections* graphs = owners.graphs) graphs->ClearGraphSets();
    if (ModelOptimizationSections* optimization = optimizationSections()) optimization->ClearOptimizationData(model);
    loadedCurrentScenario() = false;
    choseSvxName() = false;
    const ModelFileHeader header = CheckModelFileHeader(file);
    if (!header.goAhead) return -1;
    const bool own = header.productCode == 16;
    // Sections of other products are converted, not carried over.
    if (own) keepUnownedSections(file);
    const bool sibling = header.otherProduct && header.productCode != 6;
    if (sibling) {
        const std::string product = COMMON::GetProductNameByCode(header.productCode);
        std::string version = versionText(header.version);
        if (version.rfind("0.", 0) == 0) version.erase(0, 1);
        const auto answer = platform::MsgBox("You are trying to open a " + product + " " + version + " file in " +
                                                 Version::Texts().ProductName +
                                                 ". Some data may not be able to be converted. Do you want to continue?",
                                             platform::vbYesNo + platform::vbQuestion, Version::Texts().AppTitle);
        if (answer != platform::vbYes) return -1;
    }
    int32_t count = 0;
    READMOD::LoadFileSection(file, "[APPLICATION]", count);

    failureStep = "Reading Raw Data Sets";
    status(readShell, failureStep);
    if (CRawDataManager* rawData = model.RawData()) rawData->ReadAllRawDataSets(file);

    if (!sibling) {
        if (!(own && header.version == 2.0f) && !header.otherProduct) {
            failureStep = "Reading Toolbox Preferences";
            status(readShell, failureStep);
            readPreferenceSection(owners, model, file, "[TOOLBOX PREFERENCES]", &ModelFileSections::ReadToolboxPreferences, nullptr);
        }
        if (own && header.version < 3.0f) {
            if (ModelFileSections* owner = sectionOwner(owners, "[TOOLBOX PREFERENCES]")) owner->LoadToolboxDefaults(model);
        } else if (own && header.version < 4.0f) {
            if (ModelFileSections* owner = sectionOwner(owners, "[TOOLBOX PREFERENCES]")) owner->InsertReliefValveTool();
        }
    }
    failureStep = "Reading Workspace Preferences";
    status(readShell, failureStep);
    readPreferenceSection(owners, model, file, "[WORKSPACE PREFERENCES]", &ModelFileSections::ReadWorkspacePreferences,
                          &ModelFileSections::LoadWorkspaceDefaults);
    failureStep = "Reading Parameter Preferences";
    status(readShell, failureStep);
    readPreferenceSection(owners, model, file, "[PARAMETER PREFERENCES]", &ModelFileSections::ReadParameterPreferences,
                          &ModelFileSections::LoadParameterDefaults);
    failureStep = "Reading Unit Preferences";
    status(readShell, failureStep);
    {
        int16_t found = READMOD::kSectionNotFound;
        READMOD::FindFileSection(file, "[UNIT PREFERENCES]", found);
        if (found == READMOD::kSectionFound) {
            READMOD::LoadFileSection(file, "[UNIT PREFERENCES]", count);
            std::string message;
            Units::ReadCustomUnits(model.ModelUnits(), message);
            message.clear();
            Units::ReadUnitPreferences(model.ModelUnits(), message);
            if (ModelFileSections* owner = sectionOwner(owners, "[UNIT PREFERENCES]")) {
                const std::string warning = owner->ReadUnitSystemLines(model);
                if (!warning.empty()) {
                    WarnFileReadUsingDefaults(warning);
                    owner->LoadUnitDefaults(model);
                }
            }
        } else {
            WarnFileReadUsingDefaults("Can't find [UNIT PREFERENCES] heading");
            if (ModelFileSections* owner = sectionOwner(owners, "[UNIT PREFERENCES]")) owner->LoadUnitDefaults(model);
        }
        if (!sibling) Units::MakePreferredUnitsAvailable(model.ModelUnits());
    }
    if (!sibling) {
        failureStep = "Reading Model Data Preferences";
        status(readShell, failureStep);
        readPreferenceSection(owners, model, file, "[MODEL DATA PREFERENCES]", &ModelFileSections::ReadModelDataPreferences,
                              &ModelFileSections::LoadModelDataDefaults);
        if (own && header.version == 2.0f)
            if (ModelFileSections* owner = sectionOwner(owners, "[MODEL DATA PREFERENCES]")) owner->LoadModelDataDefaults(model);
    }
    failureStep = "Reading Font Preferences";
    status(readShell, failureStep);
    {
        int16_t found = READMOD::kSectionNotFound;
        READMOD::FindFileSection(file, "[Font Preferences]", found);
        if (found == READMOD::kSectionFound) {
            READMOD::LoadFileSection(file, "[Font Preferences]", count);
            if (ModelFileSections* owner = sectionOwner(owners, "[FONT PREFERENCES]")) {
                const std::string warning = owner->ReadFontPreferences(model);
                if (!warning.empty()) WarnFileReadUsingDefaults(warning);
            }
        } else {
            WarnFileReadUsingDefaults("Can't find [Font Preferences] heading");
        }
    }
    if (ModelWorkspaceSections* workspace = workspaceSections()) readWorkspaceSections(model, file, *workspace);
    if (ModelGraphSections* graphs = owners.graphs) readGraphSets(file, *graphs);
    if (ModelOptimizationSections* optimization = optimizationSections())
        readOptimizationSections(model, file, *optimization, !sibling, failureStep, readShell);
    // The sections of the owners above that are not registered are kept as read (keepUnownedSections).

    failureStep = "Reading Scenario Manager Parameters";
    status(readShell, failureStep);
    READMOD::LoadFileSection(file, "[SCENARIO MANAGER]", count);
    CScenarioManager* const scenarios = model.Files().ScenarioManager.get();
    bool scenariosRead = false;
    if (count > 0 && scenarios) {
        // The product code and version of the program that wrote the file.
        const auto OrigFileAppNum = static_cast<int16_t>(header.productCode);
        const float OrigFileVer = header.version;
        std::string errLocation;
        scenarios->ScenarioManagerRead(OrigFileAppNum, OrigFileVer, false, errLocation, {});
        if (!errLocation.empty()) {
            WarnFileReadUsingDefaults(errLocation);
            return failRead(readShell, model, failureStep = errLocation);
        }
        std::string scenarioStep;
        const int16_t failed =
            sibling ? scenarios->ReadAndConvertAllScenarios(model, file, OrigFileAppNum, OrigFileVer, scenarioStep)
                    : scenarios->ReadAllScenarios(model, file, OrigFileAppNum, OrigFileVer, scenarioStep);
        if (failed != 0) {
            failureStep = "Reading Scenario Parameters";
            return failRead(readShell, model, failureStep + (scenarioStep.empty() ? std::string() : "\n" + scenarioStep));
        }
        scenariosRead = true;
    }
    if (ModelWorkspaceSections* workspace = workspaceSections()) workspace->ScenariosRead(model);

    failureStep = "Reading Raw Data References";
    status(readShell, failureStep);
    if (CRawDataManager* rawData = model.RawData()) rawData->ReadRawDataReferences(file);

    failureStep = "Loading Scenario";
    status(readShell, failureStep);
    if (scenarios && scenarios->NumScenarios() >= 1) {
        int16_t index = (FilesProgramState().SaveLastScenario && !sibling) ? scenarios->InitialScenarioNum : int16_t{1};
        if (index < 1 || index > scenarios->NumScenarios()) index = 1;
        if (index > 1 && FilesProgramState().PromptForScenario && !FoundationState().BatchMode) {
            if (ModelFileShell* s = readShell) {
                bool remember = false;
                const int16_t answer = s->AskStartupScenario(scenarios->Scenario(index)->FullPath, remember);
                if (answer == 2) {
                    index = 1;
                }
                if (remember) {
                    FilesProgramState().PromptForScenario = false;
                    FilesProgramState().SaveLastScenario = answer == 1;
                    s->WriteGeneralPreferences();
                }
                if (answer == 3) {
                    scenarios->InitialScenarioNum = index;
                    if (s->ShowStartupScenarioManager(model, solver)) {
                        loadedCurrentScenario() = true;
                        index = 0;
                    }
                }
            }
        }
        // The chosen scenario becomes the working model: without it a later save would record the working
        // records of before the open into it.
        if (index > 0) {
            const std::string path = scenarios->Scenario(index)->FullPath;
            scenarios->CurrentPathName(path);
            // Every scenario's settings records were built as the scenarios were read, above.
            const std::string error = scenarios->SetScenario(model, solver, path, scenariosRead);
            if (!error.empty()) return failRead(readShell, model, failureStep = error);
            loadedCurrentScenario() = true;
        }
    }

    failureStep = "Reference Data";
    status(readShell, failureStep);
    const std::string reference = readReferenceText(file);
    if (!reference.empty() && scenarios && scenarios->NumScenarios() >= 1)
        scenarios->Scenario(1)->ResetOutputReference(reference);

    failureStep.clear();
    if (header.productCode == 6 || sibling) {
        const auto answer = platform::MsgBox("When the file is saved it will be in " + Version::Texts().AppTitleWithVersion +
                                                 " format. Do you want to rename the file with .SVX extension?",
                                             platform::vbYesNo + platform::vbQuestion, Version::Texts().AppTitle);
        choseSvxName() = answer == platform::vbYes;
    }
    if (scenarios)
        if (ModelFileShell* s = readShell) s->ShowCurrentScenario();
    return 0;
}

}  // namespace

}  // namespace DIALOG
