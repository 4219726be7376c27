// The Database Manager's fixture: an internal and a local user database with a few sections, an engineering
// database with its cost database listed in the user database directory, and an energy cost database in the
// shared list; a recording shell; and the message script.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "files/databases/DatabaseTestFixture.h"
#include "files/Model.h"
#include "platform/ui/TestScript.h"
#include "ui/databases/DatabaseManagerForm.h"
#include "ui/databases/DatabaseWindowLinks.h"

namespace manager_test {

class RecordingShell : public DatabaseWindowSurroundings {
public:
    bool HasOutputResults(const Model&) const override { return results; }
    bool ConfirmClearResults(const Model&) override { return true; }
    void ClearResultsAfterChange(const Model&) override { ++clears; }
    void MarkModelChanged(const Model&) override { ++changes; }
    std::string ModelFilePath(const Model&) const override { return modelPath; }
    bool ModelHasUnsavedChanges(const Model&) const override { return unsaved; }
    bool results = false, unsaved = false;
    std::string modelPath = "Untitled";
    int clears = 0, changes = 0;
};

class ManagerFixture : public database_test::DatabaseFixture {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    void SetUp() override {
        DatabaseFixture::SetUp();
        write(CUSTOM::InternalDatabasePath(),
              "Internal Data\n\n[Fluid List]\nNumber= 0\n\n[Pipe Material List]\nNumber= 0\n\n[OUTPUT PREFERENCES]\n"
              "Digits= 4\n");
        write(CUSTOM::LocalUserDatabasePath(), "Local Data\n\n[Fluid List]\nNumber= 0\n\n[INSULATION DATA]\nNumber= 0\n");
        plant = folder("plant.dat");
        write(plant, "Plant Data\n\n[Fluid List]\nNumber= 0\n\n[Pipe Material List]\nNumber= 0\n\n"
                     "[OUTPUT PREFERENCES]\nDigits= 5\nAnalysis Title= Plant Study\n");
        cost = folder("plant.kzq");
        write(cost, "Plant Costs\n\n[GENERAL]\nDatabaseType= 2\nEngDataFileName= " + plant +
                        "\nEngDataDescription= Plant Data\n\n[PIPE COST DATA]\nNumber= 0\n\n[COMPONENT COST DATA]\n"
                        "Number= 0\n");
        energy = folder("energy.ecd");
        write(energy, "Energy Prices\n\n[ENERGY COST DATA]\nNumber= 0\n");
        write(CUSTOM::SharedDatabaseListPath(),
              "Shared Database List\n\n[ENGINEERING DATABASES]\nNumber= 0\n\n[ENERGY COST DATABASES]\nNumber= 1\n" +
                  energy + "\n");
        write(CUSTOM::UserDatabaseDirectoryPath(),
              std::string(CUSTOM::kUserDirectoryTitle) + "\n\n[ENGINEERING DATABASES]\nNumber= 1\n" + plant +
                  "\n\n[COST DATABASES]\nNumber= 1\n" + cost + ", " + plant + ", Plant Data\n");
        CUSTOM::ResetToDefaultDatabases();
    }
    std::string folder(const std::string& name) const { return (temp.path() / name).string(); }
    static void write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // The manager loaded and shown, as the main window's command leaves it.
    void open() {
        form.Load();
        form.Show();
    }
    platform::ui::TreeView& available() { return form.TVW_AvailableDB[0]; }
    int availableNode(const std::string& path) { return available().find(path); }
    int connectedNode(const std::string& path) { return form.TVW_ConnectedDB.find(path); }
    // Clicks the database in the available tree and adds it to the connections.
    void connect(const std::string& path) {
        available().user().click(availableNode(path));
        form.BTN_AddConnection.user().click();
    }
    // Clicks a connected database and then the section entry of that name.
    void toggleSection(const std::string& path, const std::string& section) {
        form.TVW_ConnectedDB.user().click(connectedNode(path));
        form.LST_ConnectedDB.user().choose(section);
    }
    std::vector<std::string> sectionList() const {
        std::vector<std::string> names;
        for (int i = 0; i < form.LST_ConnectedDB.listCount(); ++i)
            names.push_back(form.LST_ConnectedDB.list(i) + (form.LST_ConnectedDB.selected(i) ? "*" : ""));
        return names;
    }
    static int16_t position(const std::string& description) { return CUSTOM::FindDatabaseByDescription(description); }

    std::string plant, cost, energy;
    RecordingShell shell;
    Link<DatabaseWindowSurroundings>::Scoped shellLink{&shell};
    platform::ui::TestScript script;
    DatabaseManagerForm form{OpenModel()};
};

}  // namespace manager_test
