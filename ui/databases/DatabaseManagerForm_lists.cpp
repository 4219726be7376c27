// The Database Manager's available lists: adding engineering, cost and energy cost database files, removing
// added ones, and the preference groups read again on close.
#include "files/Model.h"
#include "ui/databases/DatabaseManagerForm.h"

#include <filesystem>

#include "files/DatabaseObject.h"
#include "files/OutputControl.h"
#include "files/SettingsRecords.h"
#include "files/databases/Databases.h"
#include "files/settings/ParameterPreferenceGroup.h"
#include "files/settings/PreferenceGroups.h"
#include "files/settings/SettingsFile.h"
#include "files/settings/StartupSettings.h"
#include "files/settings/ToolboxPreferences.h"
#include "workspace/WorkspaceSnapping.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "platform/Prompt.h"
#include "platform/ui/HourglassPointer.h"
#include "ui/databases/DatabaseSectionLists.h"
#include "ui/databases/DatabaseSelectionForm.h"
#include "model/pipes/PipesState.h"
#include "files/databases/DatabasesState.h"
#include "files/FilesState.h"

using namespace platform::ui;

namespace {

// Grows and shrinks the lists of available databases and rereads preference groups whose supplier
// changed. The two add methods pass the same gates in order: a path was picked, the file exists,
// it is not yet listed, and it holds sections of its kind. Leaving at a gate touches no list;
// after the last one the entry is appended, the tree refilled and the new node selected. Removal
// goes from the selected node's text back to an entry, then drops it from the lists and from the
// connected databases. Adding and removing set AvailListChanged, while TransferDB works from
// SectionChanged and the connected databases.
void databaseManagerFormListsWarning(const std::string& text) { platform::MsgBox(text, platform::vbExclamation, Version::Texts().AppTitle); }

bool samePathIgnoringCase(const std::string& a, const std::string& b) { return TextBasics::equalsIgnoringCase(a, b); }

// A probe connection over the file: whether it holds any section of its kind.
bool isValidDatabase(const std::string& path, const std::string& description, int16_t category) {
    CDatabaseObject probe;
    // The leading 0 counts the pairs of section and value that follow, so with none the
    // description comes next. A record such as 2,1,1,4,1,Plant Data,1,4,None has two pairs in that
    // place. The probe is a local and is not added to the connected databases.
    probe.ParseDBInfo("0," + description + "," + std::to_string(category) + ",4,None", path);
    return probe.IsValidDBFile();
}

}  // namespace

void DatabaseManagerForm::selectAvailableNode(int node) {
    // Nodes count from 1; a lower number is a lookup that found nothing.
    if (node < 1) return;
    TreeView& tree = TVW_AvailableDB[0];
    tree.SetFocus();
    tree.setSelectedItem(node);
    // The click handler is called by hand after the selection is set, so the rest of the form
    // follows the new node as it does after a user's click.
    availableNodeClick(node);
}

void DatabaseManagerForm::addEngineeringOrEnergy(bool energy) {
    // The number picks the kind of file asked for: 1 engineering, 5 energy cost, and 2 for cost
    // databases in addCostDatabase.
    const std::string path = CUSTOM::SelectEngineeringDatabaseFile(*this, energy ? 5 : 1);
    if (path == "None") return;
    // A directory fails here as well as a name with no file behind it, and both do so before
    // anything is read from the path.
    if (!std::filesystem::is_regular_file(path)) {
        platform::Beep();
        databaseManagerFormListsWarning("The file you requested does not exist.");
        return;
    }
    std::vector<AvailableDatabaseEntry>& list = energy ? AvailEnergyDBs : AvailEngDBs;
    const std::string description = CUSTOM::ReadDatabaseDescription(path);
    // A file counts as listed on either of two grounds: its description is found, with positions
    // starting at 1, or its path equals that of an entry of the same kind, ignoring case.
    // OTHER.DAT is therefore refused beside other.dat even if their descriptions differ.
    bool listed = CUSTOM::FindDatabaseByDescription(description) >= 1;
    for (const AvailableDatabaseEntry& entry : list) listed = listed || samePathIgnoringCase(entry.Path, path);
    if (listed) {
        databaseManagerFormListsWarning(energy ? "This energy cost database is already listed as available."
                       : "This engineering database is already listed as available.");
        return;
    }
    if (!isValidDatabase(path, description, energy ? DatabaseCategory::EnergyCost : DatabaseCategory::Engineering)) {
        databaseManagerFormListsWarning(energy ? "This is not a valid energy cost database. It does not contain any database sections."
                       : "This is not a valid engineering database. It does not contain any database sections.");
        return;
    }
    AvailableDatabaseEntry entry;
    entry.Path = path;
    entry.Description = description;
    // Kind 4 is what keeps the entry removable: removeAvailableDatabase refuses 3 and below.
    entry.Kind = 4;
    entry.Category = energy ? DatabaseCategory::EnergyCost : DatabaseCategory::Engineering;
    list.push_back(entry);
    // The refill has to come before the lookup, because the new path has no node until then.
    FillAvailableTrees();
    selectAvailableNode(TVW_AvailableDB[0].find(path));
    AvailListChanged = true;
}

// A cost database must also declare its type and end up with a parent engineering database, which
// is found in the list, confirmed by the user or picked by the user. The lists change only after
// the last question, so leaving at any point before adds nothing.
void DatabaseManagerForm::addCostDatabase() {
    const std::string path = CUSTOM::SelectEngineeringDatabaseFile(*this, 2);
    if (path == "None") return;
    if (!std::filesystem::is_regular_file(path)) {
        platform::Beep();
        databaseManagerFormListsWarning("The file you requested does not exist. Cost databases are created using the Cost Database Manager.");
        return;
    }
    // The flag decides how the description is read and, further down, which category the declared
    // type has to equal.
    const bool means = path.find(".mcd") != std::string::npos;
    const std::string description = CUSTOM::ReadDatabaseDescription(path, means);
    bool listed = CUSTOM::FindDatabaseByDescription(description) >= 1;
    for (const AvailableDatabaseEntry& entry : AvailCostDBs) listed = listed || samePathIgnoringCase(entry.Path, path);
    if (listed) {
        databaseManagerFormListsWarning("This cost database is already listed as available.");
        return;
    }
    std::string typeText, parentFile = "None", parentDescription = "None", status;
    // SettingsText is given neither a path nor a section, so it depends on this load. Keep the
    // three reads behind it, with no other section loaded in between.
    const IOFILES::LoadedSettingsSection general = IOFILES::LoadSettingsSectionFrom(path, "[GENERAL]");
    if (general.count == 0 || !IOFILES::SettingsText("DatabaseType", typeText, status)) {
        databaseManagerFormListsWarning("This is not a valid cost database.");
        return;
    }
    // These two results are not checked: a file that names no parent is not refused here, and the
    // search below decides what happens.
    IOFILES::SettingsText("EngDataFileName", parentFile, status);
    IOFILES::SettingsText("EngDataDescription", parentDescription, status);
    parentDescription = CUSTOM::CurrentDatabaseDescription(parentDescription);
    const int16_t category = means ? DatabaseCategory::OutsideConstructionCost : DatabaseCategory::Cost;
    try {
        // std::stoi stops at the first character that is no digit, and throws for text without a
        // number or a number out of range. Either exception skips the comparison and goes on.
        if (std::stoi(typeText) != category) {
            databaseManagerFormListsWarning("This is not a valid cost database.");
            return;
        }
    } catch (...) {
        // A value that is not a number counts as right.
    }
    if (!isValidDatabase(path, description, category)) {
        databaseManagerFormListsWarning("This is not a valid cost database. It does not contain any database sections.");
        return;
    }
    const AvailableDatabaseEntry* parent = nullptr;
    for (const AvailableDatabaseEntry& eng : AvailEngDBs) {
        // Either match is enough and the first entry in list order wins. A file that names
        // /elsewhere/plant.dat with the description Plant Data still finds the listed Plant Data.
        if (eng.Path == parentFile || eng.Description == parentDescription) {
            parent = &eng;
            break;
        }
    }
    if (parent != nullptr) {
        // Both values are taken from the listed entry, so the cost entry names its parent exactly
        // as the list does. They are copied, and the pointer into AvailEngDBs is not used after
        // that list grows.
        parentFile = parent->Path;
        parentDescription = parent->Description;
    } else {
        std::string chosen;
        if (!std::filesystem::is_regular_file(parentFile)) {
            databaseManagerFormListsWarning("The parent engineering database cannot be found.\nFilename: " + parentFile + "\nDescription: " +
                    parentDescription + "\nPlease select the engineering database associated with this cost database.");
            DatabaseSelectionForm selection;
            selection.Load();
            selection.DBLoadType = 1;
            selection.ShowStaticDBLevel = 1;
            selection.LoadDBList();
            selection.Show(vbModal, this);
            // The answers are copied out before the form is unloaded.
            const bool cancelled = selection.Cancelled;
            chosen = selection.SelectedDBFilename;
            selection.Unload();
            if (cancelled || chosen == "None") return;
        } else {
            if (platform::MsgBox("The parent engineering database exists but is not listed as available.\n"
                                 "Do you want to add it also?",
                                 platform::vbYesNo | platform::vbQuestion, Version::Texts().AppTitle) != platform::vbYes)
                return;
            chosen = parentFile;
        }
        parentFile = chosen;
        // The description comes from the picked file and replaces the one the cost database named.
        parentDescription = CUSTOM::ReadDatabaseDescription(chosen);
        // A parent that is not listed yet is listed with it, so that the cost database shows under it.
        bool known = false;
        // The selection form can return a database that is listed already, so the list is searched
        // again to avoid a second entry.
        for (const AvailableDatabaseEntry& eng : AvailEngDBs) known = known || eng.Path == chosen;
        if (!known) {
            AvailableDatabaseEntry added;
            added.Path = chosen;
            added.Description = parentDescription;
            added.Kind = 4;
            AvailEngDBs.push_back(added);
        }
    }
    AvailableDatabaseEntry entry;
    entry.Path = path;
    entry.Category = category;
    entry.Description = description;
    entry.ParentFile = parentFile;
    entry.ParentDescription = parentDescription;
    entry.Kind = 4;
    AvailCostDBs.push_back(entry);
    FillAvailableTrees();
    const int node = TVW_AvailableDB[0].find(path);
    // Opens the parent's branch first, so that the node selected next is in view.
    if (node >= 1 && TVW_AvailableDB[0].parent(node) >= 1) TVW_AvailableDB[0].setExpanded(TVW_AvailableDB[0].parent(node), true);
    selectAvailableNode(node);
    AvailListChanged = true;
}

void DatabaseManagerForm::removeAvailableDatabase() {
    TreeView& tree = TVW_AvailableDB[0];
    const int node = tree.selectedItem();
    if (node < 1) {
        platform::MsgBox("No database selected.", platform::vbInformation, Version::Texts().AppTitle);
        return;
    }
    const std::vector<int>& roots = tree.roots();
    // The first two roots are refused by position, before their entries are looked up; other nodes
    // are judged by Kind below.
    for (size_t i = 0; i < roots.size() && i < 2; ++i)
        if (roots[i] == node) {
            databaseManagerFormListsWarning("You cannot remove an internal database.");
            return;
        }
    const std::string text = tree.node(node).text;
    if (text == CUSTOM::kKbaseCostDescription) {
        databaseManagerFormListsWarning("You cannot remove the internal Kbase cost database.");
        return;
    }
    std::vector<AvailableDatabaseEntry>* list = nullptr;
    size_t at = 0;
    // The node's text is matched against descriptions, in the order engineering, cost, energy
    // cost, and the first match wins.
    for (auto* candidate : {&AvailEngDBs, &AvailCostDBs, &AvailEnergyDBs}) {
        for (size_t i = 0; i < candidate->size() && list == nullptr; ++i)
            if ((*candidate)[i].Description == text) {
                list = candidate;
                at = i;
            }
        if (list != nullptr) break;
    }
    if (list == nullptr) return;
    // Kind 3 comes from the network shared file and lower kinds are internal; a 4 passes.
    if ((*list)[at].Kind <= 3) {
        databaseManagerFormListsWarning((*list)[at].Kind == 3 ? "You cannot remove an external database listed in the network shared Database.lib file."
                                      : "You cannot remove an internal database.");
        return;
    }
    if (platform::MsgBox("Are you sure you want to remove the following database?\n\n" + text,
                         platform::vbYesNo | platform::vbQuestion, Version::Texts().AppTitle) != platform::vbYes)
        return;
    // Cost databases hang below their engineering database and go with it, from the list and from
    // the connections. The loop runs over a copy of the child list, so changes to the tree inside
    // it cannot upset the iteration.
    for (int child : std::vector<int>(tree.children(node))) {
        const std::string childText = tree.node(child).text;
        for (size_t i = 0; i < AvailCostDBs.size(); ++i)
            if (AvailCostDBs[i].Description == childText) {
                AvailCostDBs.erase(AvailCostDBs.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        RemoveDatabaseObject(childText);
    }
    // The entry is searched for again because the loop above may have shortened AvailCostDBs,
    // which list can point to, leaving the earlier index out of date.
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].Description == text) {
            list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    RemoveDatabaseObject(text);
    FillAvailableTrees();
    FillConnectedTree();
    AvailListChanged = true;
    EnableConnectionButtons(0);
}

// Walks the preference sections as one unbroken range of numbers, so a section placed outside the
// two bounds would not be reread.
void DatabaseManagerForm::TransferDB() {
    for (int16_t section = DatabaseSection::OutputPreferences; section <= DatabaseSection::VisualPreferences; ++section) {
        // The size test has to come first; a section beyond the end of the vector counts as
        // unchanged.
        if (static_cast<size_t>(section) >= SectionChanged.size() || !SectionChanged[static_cast<size_t>(section)])
            continue;
        int16_t source = 0, supplier = 0;
        OUTPUT::FindPreferenceDatabase(section, source, supplier);
        // A source of 0 or a supplier whose file is gone leaves the group with its present values.
        if (source == 0 || !std::filesystem::is_regular_file(DatabasesState().Databases(supplier).FileName)) continue;
        HourglassPointer hourglass;
        switch (section) {
            case DatabaseSection::OutputPreferences:
                IOFILES::ReadOutputPreferences(model_.Files(), IOFILES::kDatabaseFirst, model_.Files().OutputControl);
                break;
            case DatabaseSection::VisualPreferences:
                IOFILES::ReadVisualReportPreferences(model_.Files(), model_.WorkspacePrefs(), IOFILES::kDatabaseFirst,
                                                     model_.Files().VisualReportControl);
                break;
            case DatabaseSection::WorkspacePreferences: {
                // The workspace takes on what the new supplier changed, the grid among it.
                const WorkspacePreferences previous = model_.WorkspacePrefs();
                IOFILES::ReadWorkspacePreferences(model_.WorkspacePrefs(), IOFILES::kDatabaseFirst);
                WORKMOD::SnapAllToGrid(model_, false, previous);
                break;
            }
            case DatabaseSection::ToolboxPreferences: IOFILES::ReadToolboxPreferences(IOFILES::kDatabaseFirst); break;
            case DatabaseSection::ParameterPreferences: IOFILES::ReadParameterPreferences(model_, IOFILES::kDatabaseFirst); break;
            case DatabaseSection::UnitPreferences: IOFILES::ReadUnitPreferences(model_, IOFILES::kDatabaseFirst); break;
            case DatabaseSection::ModelDataPreferences:
                // The link may be empty, and the group is then passed over.
                if (auto* windows = Link<IOFILES::WindowPreferenceGroups>::get())
                    windows->ReadModelDataPreferences(IOFILES::kDatabaseFirst);
                break;
            default: break;
        }
    }
}
