// Superfiles: a model and the database files it uses written into one file for another computer, and
// extracted again into a folder with the databases reconciled against the available-database lists.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "files/Model.h"
#include "files/ModelFile.h"
#include "platform/Link.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"

// One database of the program's lists: its file, its description and its kind (4: changed by the user).
struct AvailableDatabase {
    std::string Path;
    std::string Description;
    int16_t Kind = 0;
};

// The settings and databases layer as superfiles need it. Without one only the model is carried, and
// extracted databases are matched against nothing.
class SuperfileDatabases {
public:
    virtual ~SuperfileDatabases() = default;
    // The local user database: its description, its file and its section switches (section n at n - 1).
    virtual AvailableDatabase LocalUserDatabase(std::vector<int16_t>& sectionSwitches) = 0;
    // A connected database by description, without regard to case: its category (1 engineering, 2 cost)
    // and file; false when none is connected.
    virtual bool FindDatabaseByDescription(const std::string& description, int16_t& category, std::string& path) = 0;
    // The available databases at a level (the local user database first).
    virtual std::vector<AvailableDatabase> ListAvailableDatabases(int16_t level) = 0;
    // The user database directory.
    virtual std::vector<AvailableDatabase> ReadUserDatabaseList() = 0;
    virtual void WriteUserDatabaseList(const std::vector<AvailableDatabase>& available,
                                       const std::vector<AvailableDatabase>& directory) = 0;
    // The heading lines of a database section; section 2 gives the component list headings of every
    // junction type in type order.
    virtual std::vector<std::string> SectionHeadings(int16_t section) = 0;
};

// The information window of the main window; without one the report is shown in a message box.
class SuperfileReportWindow {
public:
    virtual ~SuperfileReportWindow() = default;
    virtual void ShowInformation(const std::string& caption, const std::string& heading,
                                 const std::vector<std::string>& lines) = 0;
};

// The question about a database that the database manager already knows elsewhere. It answers itself
// with the preselected option after 30 seconds, so that an unattended extraction goes on.
class SuperfileConflictForm : public platform::ui::Form {
public:
    SuperfileConflictForm();

    platform::ui::Label LBL_Text{this, "LBL_Text"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Option{this, "OPT_Option", {0, 1, 2}};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    platform::ui::Timer TMR_AutoAnswer{this, "TMR_AutoAnswer"};

    // The extraction status of the chosen option: 3 use the extracted file, 4 extract only, 1 skip.
    int16_t ChosenStatus();

private:
    void BTN_OK_Click();
};

namespace DIALOG {

// File menu: writes the model with its databases into a superfile chosen by the user.
void CreateSuperfile(const Model& model);
// Writes a superfile to an open stream: the title line, the model's file and the carried sections of the databases
// its scenarios connect.
void WriteSuperfile(const Model& model, std::ostream& file, const std::string& modelName);
// Copies one database section (section 2: every junction type's component list) from `lines`, searching
// each heading from `position` on and wrapping round to the start.
void CopyDatabaseSection(int16_t sectionNumber, const std::vector<std::string>& lines, size_t& position,
                         std::ostream& file);
// Extracts the superfile at `path` and loads its model into `model`, its scenario for the run `solver` serves: -1
// when a model went to RefreshAfterLoad.
int16_t OpenSuperfile(const Model& model, ScenarioSolverServices* solver, const std::string& path);

}  // namespace DIALOG

// File Open's way to a superfile (installed as Link<DIALOG::SuperfileOpener>).
class SuperfileCommands : public DIALOG::SuperfileOpener {
public:
    int16_t OpenSuperfile(const Model& model, ScenarioSolverServices* solver, const std::string& path) override {
        return DIALOG::OpenSuperfile(model, solver, path);
    }
};
