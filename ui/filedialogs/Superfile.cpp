// Superfile writing and extraction.
#include "ui/filedialogs/Superfile.h"
#include "foundation/ModelDocument.h"
#include "platform/LineReading.h"
#include "platform/ui/HourglassPointer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "files/ModelFile.h"
#include "files/ScenarioKeyLines.h"
#include "files/SettingsRecords.h"
#include "files/SuperfileLayout.h"
#include "ui/common/CommonDialogErrors.h"
#include "foundation/AppGlobals.h"
#include "foundation/CommonFiles.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "foundation/controls/Browser.h"
#include "platform/Prompt.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"
#include "ui/common/DialogLinks.h"
#include "foundation/FoundationState.h"
#include "files/FilesState.h"
#include "files/CScenario.h"

namespace fs = std::filesystem;
using namespace platform::ui;

namespace {

constexpr int32_t kSuperfileHelpTopic = 2524;
constexpr int kAutoAnswerMilliseconds = 30000;
constexpr const char* kEol = "\r\n";

enum class Extraction : int16_t { Skipped = 1, Extracted = 2, ManagerChanged = 3, ExtractedOnly = 4, LocalCopy = 5 };

void inform(const std::string& text) { platform::MsgBox(text, platform::vbInformation, Version::Texts().AppTitle); }
bool superfileAskYesNo(const std::string& text) {
    return platform::MsgBox(text, platform::vbYesNo + platform::vbQuestion, Version::Texts().AppTitle) == platform::vbYes;
}

std::string errorReading(const std::string& detail) {
    return "Error Reading " + Version::Texts().ProductName + " Superfile.\r\n" + detail;
}

// Lines of a text file, each keeping a trailing CR, so that writing them with LF gives the bytes back.
// False for a line beyond any a database holds: the superfile is then not written.
bool readLines(const std::string& path, std::vector<std::string>& lines) {
    lines.clear();
    std::ifstream file = platform::openRegularFile(path);
    std::string line;
    bool tooLong = false;
    while (platform::readBoundedLine(file, line, tooLong)) lines.push_back(line);
    return !tooLong;
}

std::string withoutCr(std::string line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// --- the writer's database list ---

struct CarriedDatabase {
    std::string Description;
    int16_t Category = 1;
    std::string Path;
    std::vector<int16_t> Sections;
};

void addFlaggedSections(CarriedDatabase& entry, const std::vector<int16_t>& switches) {
    for (size_t i = 0; i < switches.size(); ++i) {
        if (switches[i] != 1 && switches[i] != 2) continue;
        const auto section = static_cast<int16_t>(i + 1);
        if (std::find(entry.Sections.begin(), entry.Sections.end(), section) == entry.Sections.end())
            entry.Sections.push_back(section);
    }
}

void addFlaggedSections(CarriedDatabase& entry, const CDatabaseObject& connection) {
    for (int16_t section = 1; section <= CDatabaseObject::NumberOfFields(); ++section) {
        const int16_t flag = connection.DBField(section);
        if (flag != SectionFlag::Connected && flag != SectionFlag::Inactive) continue;
        if (std::find(entry.Sections.begin(), entry.Sections.end(), section) == entry.Sections.end())
            entry.Sections.push_back(section);
    }
}

const AvailableDatabase* findByDescription(const std::vector<AvailableDatabase>& list, const std::string& description) {
    for (const AvailableDatabase& d : list)
        if (TextBasics::equalsIgnoringCase(d.Description, description)) return &d;
    return nullptr;
}

std::vector<CarriedDatabase> buildDatabaseList(const Model& model, SuperfileDatabases& databases) {
    std::vector<CarriedDatabase> list;
    std::vector<int16_t> localSwitches;
    const AvailableDatabase local = databases.LocalUserDatabase(localSwitches);
    CarriedDatabase localEntry{local.Description, 1, local.Path, {}};
    addFlaggedSections(localEntry, localSwitches);
    list.push_back(localEntry);

    bool lookupsRead = false;
    std::vector<AvailableDatabase> available, directory;
    const FilesModelModuleState& files = model.Files();
    for (int16_t i = 1; files.ScenarioManager && i <= files.ScenarioManager->NumScenarios(); ++i) {
        KeyLineReader reader(files.ScenarioManager->Scenario(i)->DBConnectLines);
        std::string value;
        const int16_t count = reader.find("Number of Databases", value) ? CommonNumbers::ParseInteger(value) : int16_t{0};
        for (int32_t k = 1; k <= count; ++k) {
            if (!reader.find("Database" + std::to_string(k), value)) continue;
            CDatabaseObject connection;
            connection.ParseDBInfo(value);
            if (connection.DBDeletedFlag || connection.Description.empty()) continue;
            auto same = std::find_if(list.begin(), list.end(), [&](const CarriedDatabase& e) {
                return TextBasics::equalsIgnoringCase(e.Description, connection.Description);
            });
            if (same != list.end()) {
                addFlaggedSections(*same, connection);
                continue;
            }
            CarriedDatabase entry{connection.Description, connection.DBCategory, {}, {}};
            if (!databases.FindDatabaseByDescription(connection.Description, entry.Category, entry.Path)) {
                if (!lookupsRead) {
                    available = databases.ListAvailableDatabases(3);
                    directory = databases.ReadUserDatabaseList();
                    lookupsRead = true;
                }
                const AvailableDatabase* found =
                    findByDescription(connection.DBCategory == 2 ? directory : available, connection.Description);
                if (found == nullptr) continue;  // a database found nowhere cannot be carried
                entry.Path = found->Path;
            }
            addFlaggedSections(entry, connection);
            list.push_back(entry);
        }
    }
    return list;
}

void writeDatabaseBlocks(std::ostream& file, const std::vector<CarriedDatabase>& list, int16_t category) {
    const std::string& marker = category == 1 ? Superfile::EngineeringDatabaseMarker : Superfile::CostDatabaseMarker;
    for (const CarriedDatabase& entry : list) {
        if (entry.Category != category || entry.Sections.empty()) continue;
        std::vector<std::string> lines;
        if (!readLines(entry.Path, lines)) {
            file.setstate(std::ios::failbit);
            return;
        }
        file << " " << kEol << marker << fs::path(entry.Path).filename().string() << "]" << kEol;
        if (!lines.empty()) file << lines.front() << "\n";
        file << " " << kEol;
        size_t position = 1;
        for (int16_t section : entry.Sections) DIALOG::CopyDatabaseSection(section, lines, position, file);
        file << Superfile::EndOfFileMarker << fs::path(entry.Path).filename().string() << "]" << kEol;
    }
}

// --- extraction ---

struct ExtractedDatabase {
    Extraction Status = Extraction::Skipped;
    std::string FileName;
    std::string Description;
    int32_t Match = 0;  // index + 1 among the available databases, -(index + 1) in the directory, 0 none
    std::string Target;
};

std::string chooseFolder(const std::string& startFolder) {
    const std::string folder = Browser::BrowseForFolder(1, "Choose a folder to place extracted files", startFolder);
    if (folder.rfind("*/*", 0) == 0) return {};
    return folder;
}

Extraction askConflict(const std::string& description, bool targetExists) {
    SuperfileConflictForm window;
    window.Load();
    std::string text = "The database '" + description + "' already exits as an Available Database.";
    if (targetExists)
        text += " Additionally, a file with the same name also exists in the folder were the Superfile is being "
                "extracted that is NOT listed as an Available Database and, therefore, no data is being used from "
                "the file.";
    text += " You can choose to change the Database Manager to use the extracted file (which may effect other "
            "models that use the database).";
    text += targetExists ? " You can also just extract the file (overwriting  the existing one) but when this model "
                           "is opened it will use the database listed in the Database Manager."
                         : " You can also just extract the file but when this model is opened it will use the "
                           "database listed in the Database Manager.";
    text += "\r\n\r\nWhat action should be taken?";
    window.LBL_Text.setCaption(text);
    window.Show(vbModal, mainForm());
    const auto status = static_cast<Extraction>(window.ChosenStatus());
    window.Unload();
    return status;
}

bool writeExtracted(const fs::path& target, const std::string& description, const std::vector<std::string>& lines) {
    // A failed write must not leave the user's existing file half replaced.
    return CommonFiles::RewriteFile(target.string(), [&](std::ostream& out) {
        out << description << kEol;
        for (const std::string& line : lines) out << line << "\n";
        return static_cast<bool>(out);
    });
}

std::string localCopyDescription(const std::string& description, const std::vector<AvailableDatabase>& available,
                                 const fs::path& target) {
    auto takenElsewhere = [&](const std::string& candidate) {
        return std::any_of(available.begin(), available.end(), [&](const AvailableDatabase& d) {
            return TextBasics::equalsIgnoringCase(d.Description, candidate) && fs::path(d.Path) != target;
        });
    };
    std::string candidate = description + " EXTRACTED";
    for (int n = 2; takenElsewhere(candidate); ++n) candidate = description + " #" + std::to_string(n);
    return candidate;
}

ExtractedDatabase extractDatabase(const Superfile::DatabaseBlock& block, const fs::path& folder,
                                  const std::vector<AvailableDatabase>& available,
                                  const std::vector<AvailableDatabase>& directory) {
    ExtractedDatabase result;
    result.FileName = Superfile::SafeFileName(block.FileName);
    result.Description = block.Description;
    if (result.FileName.empty()) {
        inform(errorReading("Can't use the database file name '" + block.FileName + "'."));
        return result;
    }
    std::string knownPath;
    for (size_t i = 0; i < available.size() && result.Match == 0; ++i)
        if (TextBasics::equalsIgnoringCase(available[i].Description, block.Description)) {
            result.Match = static_cast<int32_t>(i + 1);
            knownPath = available[i].Path;
        }
    for (size_t j = 0; j < directory.size() && result.Match == 0; ++j)
        if (TextBasics::equalsIgnoringCase(directory[j].Description, block.Description)) {
            result.Match = -static_cast<int32_t>(j + 1);
            knownPath = directory[j].Path;
        }

    fs::path target = folder / result.FileName;
    bool extract = true;
    Extraction status = Extraction::Extracted;
    if (result.Match == 1) {
        // The local user database is never overwritten: the copy gets a name and a description of its own.
        result.FileName = result.FileName.substr(0, result.FileName.find('.')) + "_Ext.dat";
        target = folder / result.FileName;
        result.Description = localCopyDescription(block.Description, available, target);
        extract = superfileAskYesNo("A copy of the Local User Database is part of the Superfile. Since there can only be one "
                           "copy of the Local User Database, the file will be renamed '" +
                           result.FileName + "'. The database description will also be changed to '" +
                           result.Description + "'. Do you want to change this file and save it?");
        if (extract && fs::exists(target))
            extract = superfileAskYesNo("The database '" + result.Description +
                               "' already exits in the folder. Do you want to overwrite it?");
        status = Extraction::LocalCopy;
    } else if (result.Match != 0 && (fs::path(knownPath) != target || !fs::exists(target))) {
        status = askConflict(block.Description, fs::exists(target));
        extract = status != Extraction::Skipped;
    } else if (fs::exists(target)) {
        extract = superfileAskYesNo("The database '" + block.Description +
                           "' already exits in the folder. Do you want to overwrite it?");
    }
    result.Target = target.string();
    result.Status = extract && writeExtracted(target, result.Description, block.Lines) ? status : Extraction::Skipped;
    return result;
}

void applyChoices(const std::vector<ExtractedDatabase>& results, std::vector<AvailableDatabase>& available,
                  std::vector<AvailableDatabase>& directory, bool& changed) {
    for (const ExtractedDatabase& r : results) {
        if (r.Status == Extraction::ManagerChanged && r.Match != 0) {
            AvailableDatabase& d = r.Match > 0 ? available[static_cast<size_t>(r.Match - 1)]
                                               : directory[static_cast<size_t>(-r.Match - 1)];
            d.Path = r.Target;
            d.Kind = 4;
            changed = true;
        } else if (r.Status == Extraction::LocalCopy) {
            available.push_back({r.Target, r.Description, 4});
            changed = true;
        }
    }
}

std::vector<std::string> reportLines(const std::vector<ExtractedDatabase>& results) {
    struct StatusText {
        Extraction status;
        std::vector<std::string> lines;
    };
    const StatusText texts[] = {
        {Extraction::LocalCopy,
         {"This file was the Local User Database saved in the Superfile.",
          "Since only one Local User Database can exist, it has been renamed.",
          "There may be duplicate data in this file and your Local User Database",
          "That can be removed using the Database Manager.", " "}},
        {Extraction::ExtractedOnly,
         {"These files were extracted, however they also exist as Available Database",
          "files in some other folder, as shown in the Database Manager. The model file",
          "will NOT use the files that were extracted (it will use the ones listed in the",
          "Database Manager. To use the files that were extracted, remove the other",
          "references and add the new file using the Database Manager.", " "}},
        {Extraction::ManagerChanged,
         {"These files were extracted and the Available Database List was changed to",
          "use the new ones. Other model files which were using the original files will",
          "also now use the new files. If the data is different between the two versions",
          "of the database, the model results will now be based on the extracted database.",
          "You can use the Database Manager to change which file is used.", " "}},
        {Extraction::Extracted,
         {"These files were extracted and will be added, if necessary, to the Available",
          "Databases when the model file is opened.", " "}},
        {Extraction::Skipped, {"These files were NOT extracted from the Superfile", " "}},
    };
    std::vector<std::string> lines;
    for (const StatusText& t : texts) {
        bool any = false;
        for (const ExtractedDatabase& r : results) {
            if (r.Status != t.status) continue;
            if (!any) lines.insert(lines.end(), t.lines.begin(), t.lines.end());
            any = true;
            lines.push_back(r.FileName + "  [" + r.Description + "]");
        }
        if (!any) continue;
        lines.push_back(std::string(140, '-'));
        lines.push_back("");
    }
    return lines;
}

void extractDatabases(const Superfile::Contents& contents, const fs::path& folder) {
    if (contents.Databases.empty()) return;
    SuperfileDatabases* databases = Link<SuperfileDatabases>::get();
    std::vector<AvailableDatabase> available, directory;
    if (databases) {
        available = databases->ListAvailableDatabases(2);
        directory = databases->ReadUserDatabaseList();
    }
    std::vector<ExtractedDatabase> results;
    for (const Superfile::DatabaseBlock& block : contents.Databases)
        results.push_back(extractDatabase(block, folder, available, directory));
    bool changed = false;
    applyChoices(results, available, directory, changed);
    if (changed && databases) databases->WriteUserDatabaseList(available, directory);

    const std::vector<std::string> lines = reportLines(results);
    const std::string caption = "Superfile Extraction Report";
    const std::string heading = "Database File Extraction Status:";
    if (auto* window = Link<SuperfileReportWindow>::get()) {
        window->ShowInformation(caption, heading, lines);
        return;
    }
    std::string text = heading;
    for (const std::string& line : lines) text += "\r\n" + line;
    platform::MsgBox(text, platform::vbInformation, caption);
}

// Puts the working directory back however the extraction ends.
class RememberedDirectory {
public:
    RememberedDirectory() {
        std::error_code ec;
        path_ = fs::current_path(ec);
    }
    ~RememberedDirectory() {
        std::error_code ec;
        if (!path_.empty()) fs::current_path(path_, ec);
    }
    RememberedDirectory(const RememberedDirectory&) = delete;
    RememberedDirectory& operator=(const RememberedDirectory&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

}  // namespace

// --- the conflict window ---

SuperfileConflictForm::SuperfileConflictForm() : Form("SuperfileConflictForm", "Superfile Database Conflict") {
    OPT_Option[0].setCaption("Change Database Manager to use this file");
    OPT_Option[1].setCaption("Extract the file but don't change the Database Manager");
    OPT_Option[2].setCaption("Skip this file");
    OPT_Option[0].setValue(true);
    // The opener puts the particular database's story here; the question stands even without it.
    LBL_Text.setWordWrap(true);
    LBL_Text.setCaption("A database in this Superfile already exists as an Available Database.\r\n\r\n"
                        "What action should be taken?");
    BTN_OK.setCaption("&OK");
    BTN_OK.setDefault(true);
    BTN_Help.setCaption("&Help");
    TMR_AutoAnswer.setInterval(kAutoAnswerMilliseconds);
    TMR_AutoAnswer.setEnabled(true);
    declareLayout(*this, column({item(LBL_Text), item(OPT_Option[0]), item(OPT_Option[1]), item(OPT_Option[2]),
                                 buttons({&BTN_OK, &BTN_Help})}));
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    BTN_Help.on(Event::Click, [](EventArgs&) {
        platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, kSuperfileHelpTopic);
    });
    TMR_AutoAnswer.on(Event::Timer, [this](EventArgs&) { BTN_OK_Click(); });
    // Without a Cancel button the close box takes the option shown.
    on(Event::QueryUnload, [this](EventArgs& e) {
        if (e.mode != vbFormControlMenu) return;
        e.cancel = true;
        BTN_OK_Click();
    });
}

int16_t SuperfileConflictForm::ChosenStatus() {
    auto& options = OPT_Option;
    if (options[1].value()) return static_cast<int16_t>(Extraction::ExtractedOnly);
    if (options[2].value()) return static_cast<int16_t>(Extraction::Skipped);
    return static_cast<int16_t>(Extraction::ManagerChanged);
}

void SuperfileConflictForm::BTN_OK_Click() {
    TMR_AutoAnswer.setEnabled(false);
    Hide();
}

namespace DIALOG {

void CopyDatabaseSection(int16_t sectionNumber, const std::vector<std::string>& lines, size_t& position,
                         std::ostream& file) {
    SuperfileDatabases* databases = Link<SuperfileDatabases>::get();
    if (databases == nullptr || lines.empty()) return;
    for (const std::string& heading : databases->SectionHeadings(sectionNumber)) {
        const std::string sought = TextBasics::trimmed(heading);
        size_t found = lines.size();
        for (size_t step = 0; step < lines.size(); ++step) {
            const size_t at = (position + step) % lines.size();
            if (TextBasics::equalsIgnoringCase(TextBasics::trimmed(withoutCr(lines[at])), sought)) {
                found = at;
                break;
            }
        }
        if (found == lines.size()) continue;
        file << " " << kEol << lines[found] << "\n";
        size_t at = found + 1;
        for (; at < lines.size() && !TextBasics::trimmed(withoutCr(lines[at])).empty(); ++at) file << lines[at] << "\n";
        position = at % lines.size();
    }
}

void WriteSuperfile(const Model& model, std::ostream& file, const std::string& modelName) {
    file << Superfile::TitleLine() << kEol;
    file << Superfile::ModelFileMarker << modelName << "]" << kEol;
    WriteModelFile(model, &file, 0, true);
    file << Superfile::EndOfFileMarker << modelName << "]" << kEol;
    SuperfileDatabases* databases = Link<SuperfileDatabases>::get();
    if (databases == nullptr) return;
    const std::vector<CarriedDatabase> list = buildDatabaseList(model, *databases);
    writeDatabaseBlocks(file, list, 1);
    writeDatabaseBlocks(file, list, 2);
}

void CreateSuperfile(const Model& model) {
    CommonDialog* dialog = nullptr;
    if (auto* shell = Link<DialogLinks::Shell>::get()) dialog = shell->CMDialog();
    CommonDialog ownDialog(nullptr, "CMDialog");
    if (dialog == nullptr) dialog = &ownDialog;
    dialog->DialogTitle = "Create " + Version::Texts().ProductNameWithVersion + " Superfile";
    dialog->Filter = "Stravo Superfile (*.zpk)|*.zpk";
    dialog->FilterIndex = 1;
    dialog->DefaultExt = "zpk";
    dialog->FileName = "*.zpk";
    dialog->Flags = cdlOFNOverwritePrompt + cdlOFNHideReadOnly + cdlOFNHelpButton + cdlOFNPathMustExist;
    dialog->HelpContext = kSuperfileHelpTopic;
    dialog->CancelError = true;
    try {
        dialog->ShowSave();
    } catch (const CommonDialogError& error) {
        if (error.number() == cdlCancel) return;
        platform::MsgBox("The following error occurred while saving to file:\r\n\r\n      " +
                             WORKMOD::GetCommonDialogErrorText(error.number()),
                         platform::vbExclamation, Version::Texts().AppTitle);
        return;
    }
    const std::string path = dialog->FileName;
    const std::string modelName =
        model.Document().ModelName == "Untitled" ? fs::path(path).filename().replace_extension(".svx").string() : model.Document().ModelName;
    HourglassPointer hourglass;
    const bool written = CommonFiles::RewriteFile(path, [&](std::ostream& file) {
        WriteSuperfile(model, file, modelName);
        return static_cast<bool>(file);
    });
    if (!written)
        platform::MsgBox("The file " + path + " could not be written.", platform::vbExclamation, Version::Texts().AppTitle);
}

int16_t OpenSuperfile(const Model& model, ScenarioSolverServices* solver, const std::string& path) {
    RememberedDirectory directory;
    Superfile::Contents contents;
    {
        std::ifstream in = platform::openRegularFile(path);
        if (in) contents = Superfile::ReadSuperfile(in);
    }
    if (!contents.IsSuperfile) {
        inform("Input file is not a " + Version::Texts().ProductName + " Superfile.");
        return 0;
    }
    // Names come from outside: only a plain file name inside the chosen folder is used.
    const std::string name = Superfile::SafeFileName(contents.ModelName);
    if (!contents.HasModelName || name.empty()) {
        inform(errorReading("Can't find " + Version::Texts().ProductName + " model file name."));
        return 0;
    }
    const platform::MsgBoxResult create =
        platform::MsgBox("Do you want to create the " + Version::Texts().ProductName + " model file (" + name + ")?",
                         platform::vbYesNoCancel + platform::vbQuestion, Version::Texts().AppTitle);
    if (create == platform::vbCancel) return 0;
    fs::path folder;
    if (create == platform::vbNo) {
        model.Document().ModelFilePath = (directory.path() / name).string();
        model.Document().ModelName = name;
    } else {
        const std::string chosen = chooseFolder(directory.path().string());
        if (chosen.empty()) return 0;
        folder = chosen;
        const fs::path target = folder / name;
        model.Document().ModelFilePath = target.string();
        model.Document().ModelName = name;
        if (fs::exists(target) && !superfileAskYesNo("The model file exists already. Overwrite it?")) return 0;
        const bool written = CommonFiles::RewriteFile(target.string(), [&](std::ostream& out) {
            for (const std::string& line : contents.ModelLines) out << line << "\n";
            return static_cast<bool>(out);
        });
        if (!written) {
            inform("The path to the model file is invalid.");
            return 0;
        }
    }
    if (superfileAskYesNo("Do you want to extract the database files?")) {
        if (folder.empty()) {
            const std::string chosen = chooseFolder(directory.path().string());
            if (!chosen.empty()) folder = chosen;
        }
        if (!folder.empty()) extractDatabases(contents, folder);
    }
    RefreshAfterLoad(model, solver, model.Document().ModelFilePath);
    return -1;
}

}  // namespace DIALOG
