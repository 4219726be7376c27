// A new user's session through the real mouse and keyboard: the program started without a model, two tanks and a
// branch dragged from the toolbox, three pipes drawn between them, the pipes' and tanks' data typed into their dialogs,
// the fluid chosen in System Properties, the model named in the save dialog the Run command asks for and run, the pipe
// flows read from the Output window's grid against an isothermal closed form, pressure along a path in Graph Results,
// the Output window's print previewed and written as a PDF, the model saved, the program closed and started again on
// the saved file, which shows the same network and results. The screenshots of each step go to the folder the test
// prints (STRAVO_SCREENSHOT_DIR, or session-shots in the build tree).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/ProgramTestFolders.h"
#include "app/window/ProgramWindowTesting.h"
#include "files/Model.h"
#include "files/OutputControl.h"
#include "foundation/ModelDocument.h"
#include "fluids/dialogs/SystemPropertiesForm.h"
#include "app/window/ProgramWindow.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "platform/canvas/BoxPicture.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/testing/DesktopTesting.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/NativeInput.h"
#include "ui/dialogs/junction/TankForm.h"
#include "ui/dialogs/pipe/PipeForm.h"
#include "ui/graphs/GraphDataForm.h"
#include "ui/graphs/GraphForm.h"
#include "ui/output/OutputForm.h"
#include "ui/report/PrintOptionForms.h"
#include "ui/report/PrinterForm.h"
#include "ui/report/PrinterMod.h"
#include "ui/run/IterateForm.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/PRIMARY.h"
#include "ui/shell/WORKMOD.h"
#include "ui/shell/WorkspaceWindowMain.h"
#include "ui/workspace/IconPictures.h"
#include "ui/workspace/WorkspaceForm.h"
#include "workspace/WorkspaceModule.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"

namespace usersession {
namespace {

namespace fs = std::filesystem;
namespace screen = platform::desktop::testing;
using StartUp::clickOnScreen;
using StartUp::pdfText;

// The View menu's Show Object Status: with it, a pipe's ends join the icons they lie in as they are drawn.
constexpr int kViewShowObjectStatusTool = 1211;
// The menu entries the session chooses, as a person does, instead of calling their commands.
constexpr int kFileSaveTool = 1004;
constexpr int kFilePrintPreviewTool = 1013;
constexpr int kAnalysisSystemPropertiesTool = 1303;
constexpr int kAnalysisRunTool = 1305;
// Window > Workspace is the first of the five primary windows' entries, in the order of `PrimaryWindow`.
constexpr int kWindowWorkspaceTool = 1801;
int windowMenuEntryOf(PrimaryWindow window) { return kWindowWorkspaceTool + static_cast<int>(window) - static_cast<int>(PrimaryWindow::Workspace); }

// Every message box that stands while `on` holds is answered with OK and its text kept: a box the session does not
// expect fails the test instead of hanging it.
void answerEveryBox(std::shared_ptr<bool> on, std::shared_ptr<std::vector<std::string>> seen) {
    screen::whenMessageBoxShows([on, seen](const std::string& text) {
        if (!*on) return;
        // The one question the session expects: the tanks take the fluid the model now has.
        const bool expected = text.find("change all the junctions to use") != std::string::npos;
        if (expected) {
            screen::pressMessageBoxButton("Yes");
        } else {
            seen->push_back(text);
            if (!screen::pressMessageBoxButton("OK") && !screen::pressMessageBoxButton("Cancel")) screen::pressMessageBoxButton("No");
        }
        answerEveryBox(on, seen);
    });
}

// A field's text replaced by what the keys type: the field takes the focus as a person's Tab would put it there
// (where the dialog places its fields is the layout's business), its text is selected by the keys and typed over.
void typeInto(platform::ui::TextBox& field, const std::string& text, const std::string& keysAfter = "") {
    field.SetFocus();
    screen::settleScreen();
    screen::pressKeys("End shift+Home");
    screen::typeText(text);
    screen::settleScreen();
    EXPECT_EQ(field.text(), text) << field.name();
    if (!keysAfter.empty()) screen::pressKeys(keysAfter);
    screen::settleScreen();
}
// A number as a person types it.
std::string typed(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// The index of a combo box's entry with the item data given, or -1.
int entryWithData(const platform::ui::ComboBox& combo, int32_t data) {
    for (int i = 0; i < combo.listCount(); ++i)
        if (combo.itemData(i) == data) return i;
    return -1;
}
int entryWithText(const platform::ui::ComboBox& combo, const std::string& text) {
    for (int i = 0; i < combo.listCount(); ++i)
        if (combo.list(i) == text) return i;
    return -1;
}

// A pipe as the user enters it, in feet and inches, with a friction factor of its own.
struct PipeData {
    double lengthFeet, diameterInches;
};
constexpr double kFrictionFactor = 0.02;

// Isothermal flow of an ideal gas in a pipe of constant Darcy friction factor, between static pressures p1 and p2
// (Pa): p1^2 - p2^2 = G^2 R T (f L/D + 2 ln(p1/p2)), G the mass flux. Returns the mass flow in kg/s.
double isothermalMassFlow(double p1, double p2, const PipeData& pipe, double gasConstant, double temperature) {
    const double length = pipe.lengthFeet * 0.3048, diameter = pipe.diameterInches * 0.0254;
    const double area = 3.14159265358979 * diameter * diameter / 4.0;
    const double sign = p1 >= p2 ? 1.0 : -1.0;
    const double hi = std::max(p1, p2), lo = std::min(p1, p2);
    const double flux2 = (hi * hi - lo * lo) / (gasConstant * temperature * (kFrictionFactor * length / diameter + 2.0 * std::log(hi / lo)));
    return sign * std::sqrt(flux2) * area;
}

// The pressure of the junction between two pipes in series where the flows into and out of it are the same.
double seriesJunctionPressure(double p1, double p2, const PipeData& in, const PipeData& out, double r, double t) {
    double lo = std::min(p1, p2), hi = std::max(p1, p2);
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        const double surplus = isothermalMassFlow(p1, mid, in, r, t) - isothermalMassFlow(mid, p2, out, r, t);
        // More coming in than going out: the junction's pressure is higher.
        (surplus > 0) == (p1 > p2) ? lo = mid : hi = mid;
    }
    return 0.5 * (lo + hi);
}

class UserSession : public ::testing::Test {
protected:
    const Model model = OpenModel();
    void SetUp() override {
        previousNames_ = platform::canvas::setPictureNames(std::make_shared<IconPictures::Names>());
        // The shipped menu and tool layout and the fluid and pipe databases, as an installed program has them.
        for (const char* file : {"Stravo4.tb", "Stravo4.dat"})
            fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "data" / file, folder_.path() / "program" / file,
                          fs::copy_options::overwrite_existing);
        shots_ = screenshotFolder();
    }
    void TearDown() override {
        *answering_ = false;
        PrinterMod::UnloadPrinterForm();
        if (SHELL::MainWindow()) StartUp::EndProgramWindow(OpenModel(), err_);
        platform::canvas::setPictureNames(previousNames_);
    }

    // Where each step's picture goes: the folder the environment names, or one in the build tree (kept by CI as an
    // artefact), never the checkout.
    static std::string screenshotFolder() {
        if (const char* named = std::getenv("STRAVO_SCREENSHOT_DIR"); named && *named) return named;
        const fs::path folder = STRAVO_SESSION_SHOTS;
        fs::create_directories(folder);
        setenv("STRAVO_SCREENSHOT_DIR", folder.string().c_str(), 1);
        return folder.string();
    }

    bool start(const std::vector<std::string>& arguments) {
        // The tip of the day a new user gets at the start is closed by its close box, if it comes before the start
        // is over; after that the watch ends without closing anything.
        auto starting = std::make_shared<bool>(true);
        screen::whenReady([starting] {
            platform::ui::Form* waiting = platform::ui::activeForm();
            return !*starting || (waiting && waiting->isModal());
        }, [starting] {
            platform::ui::Form* waiting = platform::ui::activeForm();
            if (*starting && waiting && waiting->isModal()) platform::ui::NativeInput::closeBox(*waiting);
        });
        const bool opened = StartUp::OpenProgramWindow(OpenModel(), arguments);
        screen::settleScreen();
        *starting = false;
        screen::settleScreen();
        if (!opened) return false;
        main_ = SHELL::MainWindow();
        workspace_ = SHELL::WorkspaceWindow();
        return main_ && workspace_;
    }
    void step(const std::string& name) {
        ++steps_;
        screen::keepForReview(screen::screenPictureOf(*main_), (steps_ < 10 ? "0" : "") + std::to_string(steps_) + "-" + name);
    }

    // The middle of a junction's icon on the screen.
    std::pair<int, int> iconOf(int16_t jctIndex) const {
        const auto box = screen::screenRectOf(workspace_->PIC_Workspace);
        const CJctCommon* jct = model.JunctionAt(jctIndex);
        if (!jct || !workspace_->IMG_Junction.exists(jct->ImageIndex)) {
            ADD_FAILURE() << "no icon of junction " << jctIndex;
            return {0, 0};
        }
        const platform::ui::Image& icon = workspace_->IMG_Junction[jct->ImageIndex];
        return {box.x + (icon.left() + icon.width() / 2) / 15, box.y + (icon.top() + icon.height() / 2) / 15};
    }
    // A junction tool dragged from the toolbox to a point of the workspace (pixels from its corner).
    void dropTool(int16_t jctType, int x, int y) {
        const auto tools = screen::screenRectOf(workspace_->PIC_ToolboxBckgrnd);
        const platform::ui::Image& tool = workspace_->IMG_Toolbox[jctType];
        const auto box = screen::screenRectOf(workspace_->PIC_Workspace);
        screen::dragWithMouse(tools.x + (tool.left() + tool.width() / 2) / 15, tools.y + (tool.top() + tool.height() / 2) / 15,
                              box.x + x, box.y + y);
        screen::settleScreen();
    }
    // A tank's pressure and temperature typed into its dialog, opened by a double click on its icon, and OK.
    void enterTankData(int16_t jct, const std::string& pressure, const std::string& temperature) {
        bool seen = false;
        screen::whenReady([] {
            auto* form = dynamic_cast<TankForm*>(platform::ui::activeForm());
            return form && form->isModal() && screen::screenRectOf(*form).width > 0;
        }, [&] {
            auto* form = dynamic_cast<TankForm*>(platform::ui::activeForm());
            seen = true;
            for (auto [field, text] : {std::pair<platform::ui::TextBox*, std::string>{&form->TXT_Pressure, pressure},
                                       std::pair<platform::ui::TextBox*, std::string>{&form->TXT_Temperature, temperature}}) {
                typeInto(*field, text);
            }
            screen::keepForReview(screen::screenPictureOf(*form), "tank-" + std::to_string(jct) + "-dialog");
            screen::pressKeys("alt+o");
        });
        const auto [x, y] = iconOf(jct);
        screen::doubleClickAt(x, y);
        screen::settleScreen();
        EXPECT_TRUE(seen) << "no dialog of tank " << jct;
    }
    // A pipe drawn with the pipe tool from one junction's icon to another's.
    void drawPipe(int16_t fromJct, int16_t toJct) {
        platform::ui::NativeInput::clicked(workspace_->IMG_Toolbox_PipeTool[0]);
        screen::settleScreen();
        const auto [x1, y1] = iconOf(fromJct);
        const auto [x2, y2] = iconOf(toJct);
        screen::dragWithMouse(x1, y1, x2, y2);
        screen::settleScreen();
    }

    // A pipe's length, diameter, friction factor and heat transfer typed and chosen in its dialog, opened by a double
    // click on the middle of the pipe.
    void enterPipeData(int16_t pipe, int16_t fromJct, int16_t toJct, const PipeData& data) {
        // The watch ends with this step: a dialog that never came does not take the next pipe's.
        auto waiting = std::make_shared<bool>(true);
        auto seen = std::make_shared<bool>(false);
        screen::whenReady([waiting] {
            auto* form = dynamic_cast<PipeForm*>(platform::ui::activeForm());
            return !*waiting || (form && form->isModal() && screen::screenRectOf(*form).width > 0);
        }, [waiting, seen, pipe, data] {
            if (!*waiting) return;
            auto* form = dynamic_cast<PipeForm*>(platform::ui::activeForm());
            *seen = true;
            const auto choose = [](platform::ui::ComboBox& combo, int entry, const char* what) {
                if (entry < 0) {
                    ADD_FAILURE() << "no entry " << what << " in " << combo.name();
                    return;
                }
                combo.user().choose(entry);
                screen::settleScreen();
            };
            choose(form->CMB_Length, entryWithText(form->CMB_Length, "feet"), "feet");
            typeInto(form->TXT_Length, typed(data.lengthFeet), "Tab");
            choose(form->CMB_InnerDiameterUnits, entryWithText(form->CMB_InnerDiameterUnits, "inches"), "inches");
            typeInto(form->TXT_InnerDiameter, typed(data.diameterInches), "Tab");
            constexpr int kExplicitFrictionFactor = 4;
            choose(form->CMB_FrictionType, entryWithData(form->CMB_FrictionType, kExplicitFrictionFactor), "friction factor");
            typeInto(form->TXT_Friction, typed(kFrictionFactor), "Tab");
            screen::keepForReview(screen::screenPictureOf(*form), "pipe-" + std::to_string(pipe) + "-dialog");
            const auto ok = screen::screenRectOf(form->BTN_OK);
            screen::clickAt(ok.centerX(), ok.centerY());
            screen::settleScreen();
            if (platform::ui::activeForm() == form && form->isLoaded()) {
                screen::keepForReview(screen::screenPictureOf(*form), "pipe-" + std::to_string(pipe) + "-dialog-stays");
                ADD_FAILURE() << "the dialog of pipe " << pipe << " stays after OK";
                platform::ui::NativeInput::closeBox(*form);
            }
        });
        clickOnAnEmptySpot();
        const auto [x1, y1] = iconOf(fromJct);
        const auto [x2, y2] = iconOf(toJct);
        // A third of the way along, clear of the pipe's label and arrow in its middle.
        screen::keepForReview(screen::screenPictureOf(*main_), "before-pipe-" + std::to_string(pipe));
        screen::doubleClickAt(x1 + (x2 - x1) / 3, y1 + (y2 - y1) / 3);
        screen::settleScreen();
        *waiting = false;
        EXPECT_TRUE(*seen) << "no dialog of pipe " << pipe;
    }
    // Nothing selected: a double click opens an object's dialog only then.
    void clickOnAnEmptySpot() {
        // Near the corner of the workspace's window: its drawing area reaches beyond what the window shows.
        const auto box = screen::screenRectOf(workspace_->PIC_Workspace);
        const auto window = screen::screenRectOf(*workspace_);
        screen::clickAt(std::min(box.x + box.width, window.x + window.width) - 60,
                        std::min(box.y + box.height, window.y + window.height) - 60);
        screen::settleScreen();
    }
    // Where a point of the workspace (its own units) stands on the screen.
    std::pair<int, int> onScreen(float x, float y) const {
        const auto box = screen::screenRectOf(workspace_->PIC_Workspace);
        return {box.x + static_cast<int>(std::lround(workspace_->Surface.toTwipsX(x) / 15.0)),
                box.y + static_cast<int>(std::lround(workspace_->Surface.toTwipsY(y) / 15.0))};
    }
    // Methane, an ideal gas, chosen in System Properties.
    void chooseTheFluid() {
        auto waiting = std::make_shared<bool>(true);
        auto seen = std::make_shared<bool>(false);
        screen::whenReady([waiting] {
            auto* form = dynamic_cast<SystemPropertiesForm*>(platform::ui::activeForm());
            return !*waiting || (form && form->isModal() && screen::screenRectOf(*form).width > 0);
        }, [waiting, seen] {
            if (!*waiting) return;
            auto* form = dynamic_cast<SystemPropertiesForm*>(platform::ui::activeForm());
            *seen = true;
            int methane = 0;
            for (int i = 1; i <= form->LVW_AvailableFluids.count(); ++i)
                if (form->LVW_AvailableFluids.item(i).text == "Methane") methane = i;
            if (methane == 0) {
                ADD_FAILURE() << "no Methane among " << form->LVW_AvailableFluids.count() << " fluids";
            } else {
                form->LVW_AvailableFluids.user().click(methane);
                const auto add = screen::screenRectOf(form->BTN_Add);
                screen::clickAt(add.centerX(), add.centerY());
                screen::settleScreen();
            }
            constexpr int kIdealGas = 3;
            if (const int entry = entryWithData(form->CMB_EquationOfState, kIdealGas); entry >= 0) form->CMB_EquationOfState.user().choose(entry);
            else ADD_FAILURE() << "no ideal gas to choose";
            screen::settleScreen();
            screen::keepForReview(screen::screenPictureOf(*form), "system-properties");
            const auto ok = screen::screenRectOf(form->BTN_OK);
            screen::clickAt(ok.centerX(), ok.centerY());
            screen::settleScreen();
            if (platform::ui::Form* still = platform::ui::activeForm(); still && still->isModal()) {
                screen::keepForReview(screen::screenPictureOf(*still), "system-properties-stays");
                ADD_FAILURE() << still->name() << " stands after OK in System Properties";
                platform::ui::NativeInput::closeBox(*still);
            }
        });
        screen::chooseMenuEntry(*main_, kAnalysisSystemPropertiesTool);
        screen::settleScreen();
        *waiting = false;
        EXPECT_TRUE(*seen) << "no System Properties window";
    }
    // The Run command, and View Output once the run is over.
    bool runAndViewOutput(std::string& instead) {
        auto waiting = std::make_shared<bool>(true);
        auto viewed = std::make_shared<bool>(false);
        auto other = std::make_shared<std::string>();
        // Another modal window in the run's place (the checklist of a model not ready) is named and closed.
        screen::whenReady([waiting] {
            platform::ui::Form* front = platform::ui::activeForm();
            auto* run = dynamic_cast<IterateForm*>(front);
            return !*waiting || (run && run->BTN_ViewOutput.enabled() && screen::screenRectOf(run->BTN_ViewOutput).width > 0) ||
                   (!run && front && front->isModal() && screen::screenRectOf(*front).width > 0);
        }, [waiting, viewed, other] {
            if (!*waiting) return;
            auto* run = dynamic_cast<IterateForm*>(platform::ui::activeForm());
            if (!run) {
                platform::ui::Form* front = platform::ui::activeForm();
                *other = front->name();
                screen::keepForReview(screen::screenPictureOf(*front), "instead-of-the-run");
                platform::ui::NativeInput::closeBox(*front);
                return;
            }
            const screen::ScreenRect button = screen::screenRectOf(run->BTN_ViewOutput);
            screen::keepForReview(screen::screenPictureOf(*run), "run-window-at-the-end");
            screen::clickAt(button.centerX(), button.centerY());
            *viewed = true;
        });
        screen::chooseMenuEntry(*main_, kAnalysisRunTool);
        screen::settleScreen();
        *waiting = false;
        instead = *other;
        return *viewed;
    }

    // The pipe table's mass flows (lbm/sec), row by row, as the Output window's grid shows them.
    static std::vector<double> pipeFlowsShown(OutputForm& output) {
        const platform::ui::Grid& table = output.GRD_PipeOutput;
        int flowCol = -1;
        std::string headings;
        for (int c = 0; c < table.cols(); ++c) {
            std::string heading;
            for (int r = 0; r < table.fixedRows(); ++r) heading += table.textMatrix(r, c) + " ";
            std::replace(heading.begin(), heading.end(), '\n', ' ');
            headings += heading + "| ";
            if (flowCol < 0 && heading.find("Mass") != std::string::npos && heading.find("lbm/sec") != std::string::npos) flowCol = c;
        }
        EXPECT_GE(flowCol, 0) << "no mass flow in lbm/sec among " << headings;
        std::vector<double> flows;
        for (int r = table.fixedRows(); flowCol >= 0 && r < table.rows(); ++r) flows.push_back(std::atof(table.textMatrix(r, flowCol).c_str()));
        return flows;
    }
    // Graph Results brought forward by the Window menu, Select Graph Data from its menu, the profile along pipes 1 and
    // 2 with the static pressure picked, and Show pressed.
    void plotPressureAlongTheFirstTwoPipes() {
        // Shown first, as after a run the Window menu brings forward only a window that was shown once.
        if (platform::ui::Form* graph = PRIMARY::GetPrimaryWindowForm(static_cast<int16_t>(PrimaryWindow::Graph))) graph->Show();
        screen::chooseMenuEntry(*main_, windowMenuEntryOf(PrimaryWindow::Graph));
        screen::settleScreen();
        screen::chooseMenuEntry(*main_, GraphForm::kSelectGraphDataTool);
        GraphDataForm* select = nullptr;
        for (platform::ui::Form* form : platform::ui::loadedForms())
            if (auto* found = dynamic_cast<GraphDataForm*>(form); found && found->visible()) select = found;
        ASSERT_NE(select, nullptr) << "no Select Graph Data window";
        constexpr int kProfileTab = 2;
        if (select->TAB_Specs.currentTab() != kProfileTab) select->TAB_Specs.user().choose(kProfileTab);
        screen::settleScreen();
        ASSERT_GE(select->LST_PipesProfile.listCount(), 2);
        select->LST_PipesProfile.user().choose(0);
        select->LST_PipesProfile.user().choose(1);
        select->LST_ParametersProfile.user().choose("Pressure Static");
        screen::keepForReview(screen::screenPictureOf(*select), "select-graph-data");
        clickOnScreen(select->BTN_Show);
        if (select->isLoaded() && select->visible()) select->Unload();
        screen::settleScreen();
    }
    // The Output window in front, Print Preview/Special and its preview, then Send To PDF File and All Pages, the file
    // named in the toolkit's save dialog.
    void printTheOutputToPdf(const fs::path& pdf) {
        screen::chooseMenuEntry(*main_, windowMenuEntryOf(PrimaryWindow::Output));
        screen::settleScreen();
        screen::whenReady([] {
            auto* form = dynamic_cast<PrintSpecialForm*>(platform::ui::activeForm());
            return form && form->isModal() && screen::screenRectOf(form->BTN_Preview).width > 0;
        }, [] { clickOnScreen(dynamic_cast<PrintSpecialForm*>(platform::ui::activeForm())->BTN_Preview); });
        screen::chooseMenuEntry(*main_, kFilePrintPreviewTool);
        screen::settleScreen();
        PrinterForm* preview = PrinterMod::LoadedPrinterForm();
        ASSERT_NE(preview, nullptr) << "no print preview";
        ASSERT_TRUE(preview->visible());
        screen::keepForReview(screen::screenPictureOf(*preview), "print-preview");
        clickOnScreen(preview->OPT_SendTo[1]);
        ASSERT_TRUE(preview->OPT_SendTo[1].value());
        screen::typeIntoToolkitDialogSoon(pdf.string(), "Return", 800);
        platform::ui::NativeInput::toolChosen(preview->ABR_Local, 1);
        screen::settleScreen();
        ASSERT_TRUE(fs::exists(pdf)) << "no PDF written";
    }

    StartUp::ProgramTestFolders folder_{"stravo-user-session"};
    std::ostringstream err_;
    MDI_Form* main_ = nullptr;
    WorkspaceForm* workspace_ = nullptr;
    std::string shots_;
    int steps_ = 0;
    std::shared_ptr<bool> answering_ = std::make_shared<bool>(true);
    std::shared_ptr<std::vector<std::string>> boxes_ = std::make_shared<std::vector<std::string>>();

private:
    std::shared_ptr<platform::canvas::PictureNames> previousNames_;
};

// The name of the next modal window that stands within half a minute, closed by its close box from its own loop.
std::shared_ptr<std::string> closeTheNextDialog() {
    auto opened = std::make_shared<std::string>();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    const auto standing = [] {
        platform::ui::Form* dialog = platform::ui::activeForm();
        return dialog && dialog->isModal() && screen::screenRectOf(*dialog).width > 0 ? dialog : nullptr;
    };
    screen::whenReady([standing, until] { return standing() || std::chrono::steady_clock::now() > until; },
                      [standing, opened] {
                          if (platform::ui::Form* dialog = standing()) {
                              *opened = dialog->name();
                              platform::ui::NativeInput::closeBox(*dialog);
                          }
                      });
    return opened;
}

// A dialog opened by a double click runs a loop of its own, which takes the double click's last release: the next
// press on the workspace is one of its own, not one more of the icon's (which moved the junction and left the pipe's
// dialog unopened).
TEST_F(UserSession, AfterAJunctionsDialogFromADoubleClickTheNextDoubleClickOnAPipeOpensThePipesDialog) {
    const fs::path modelFile = folder_.path() / "gas_network.svx";
    fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / "gas_network.svx", modelFile, fs::copy_options::overwrite_existing);
    ASSERT_TRUE(start({modelFile.string()}));
    answerEveryBox(answering_, boxes_);
    const float left = model.JunctionAt(1)->ImageLeft(), top = model.JunctionAt(1)->ImageTop();
    auto opened = closeTheNextDialog();
    const auto [x, y] = iconOf(1);
    screen::doubleClickAt(x, y);
    screen::settleScreen();
    EXPECT_EQ(*opened, "TankForm");

    // A third of the way along pipe 2, which joins junctions 2 and 3.
    const CPipe& pipe = model.PipeList().Pipes[2];
    const int16_t last = pipe.NumVerticies();
    const auto [px, py] = onScreen(pipe.Xwksp(1) + (pipe.Xwksp(last) - pipe.Xwksp(1)) / 3,
                                   pipe.Ywksp(1) + (pipe.Ywksp(last) - pipe.Ywksp(1)) / 3);
    opened = closeTheNextDialog();
    screen::doubleClickAt(px, py);
    screen::settleScreen();
    EXPECT_EQ(*opened, "PipeForm");
    EXPECT_EQ(model.JunctionAt(1)->ImageLeft(), left) << "junction 1 stays where it was";
    EXPECT_EQ(model.JunctionAt(1)->ImageTop(), top);
    EXPECT_TRUE(boxes_->empty()) << boxes_->front();
}

// A model not yet named is named in the save dialog the Run command asks for, then runs (it did nothing, silently).
TEST_F(UserSession, TheRunOfAModelNotYetNamedAsksForItsNameSavesItAndRuns) {
    const fs::path modelFile = folder_.path() / "gas_network.svx";
    fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / "gas_network.svx", modelFile, fs::copy_options::overwrite_existing);
    ASSERT_TRUE(start({modelFile.string()}));
    answerEveryBox(answering_, boxes_);
    // As a new model stands before its first save.
    OpenModel().Document().ModelName = "Untitled";
    OpenModel().Document().ModelFilePath.clear();
    const fs::path named = folder_.path() / "named_at_the_run.svx";
    screen::typeIntoToolkitDialogSoon(named.string(), "Return", 800);
    std::string instead;
    EXPECT_TRUE(runAndViewOutput(instead)) << instead;
    EXPECT_TRUE(fs::exists(named));
    EXPECT_NE(model.Files().OutputControl.OutputExists, 0);
    EXPECT_TRUE(boxes_->empty()) << boxes_->front();
}

// What the test expects of the network: a junction by its type and place, a pipe by the junctions it joins.
struct Drawn {
    int16_t type;
    float left, top;
};

TEST_F(UserSession, ANewUserDrawsTwoTanksABranchAndThreePipesRunsReadsGraphsPrintsSavesAndFindsTheResultsAfterARestart) {
    ASSERT_TRUE(start({}));
    std::cout << "Screenshots of each step: " << shots_ << std::endl;
    ASSERT_EQ(model.JunctionList().NumJcts, 0) << "a new model";
    ASSERT_EQ(model.PipeList().NumPipes, 0);
    step("new-model");

    screen::chooseMenuEntry(*main_, kViewShowObjectStatusTool);
    ASSERT_TRUE(PRIMARY::IsToolChecked(kViewShowObjectStatusTool));
    // Two tanks at the top, a branch between them below.
    dropTool(static_cast<int16_t>(JctTypeCode::Tank), 150, 120);
    dropTool(static_cast<int16_t>(JctTypeCode::Tank), 750, 120);
    dropTool(static_cast<int16_t>(JctTypeCode::Branch), 450, 420);
    ASSERT_EQ(model.JunctionList().NumJcts, 3);
    EXPECT_EQ(model.JunctionAt(1)->JctType, static_cast<int16_t>(JctTypeCode::Tank));
    EXPECT_EQ(model.JunctionAt(2)->JctType, static_cast<int16_t>(JctTypeCode::Tank));
    EXPECT_EQ(model.JunctionAt(3)->JctType, static_cast<int16_t>(JctTypeCode::Branch));
    step("two-tanks-and-a-branch");

    // Tank 1 to the branch, the branch to tank 2, and tank 1 to tank 2 straight.
    drawPipe(1, 3);
    drawPipe(3, 2);
    drawPipe(1, 2);
    ASSERT_EQ(model.PipeList().NumPipes, 3);
    const std::pair<int16_t, int16_t> joined[] = {{1, 3}, {3, 2}, {1, 2}};
    for (int16_t p = 1; p <= 3; ++p) {
        EXPECT_EQ(model.PipeList().Pipes[static_cast<std::size_t>(p)].UpstreamJctIndex, joined[p - 1].first) << "pipe " << p;
        EXPECT_EQ(model.PipeList().Pipes[static_cast<std::size_t>(p)].DownstreamJctIndex, joined[p - 1].second) << "pipe " << p;
    }
    step("three-pipes-drawn");

    // Each tank's pressure and temperature in its dialog, in the units the dialog offers first.
    answerEveryBox(answering_, boxes_);
    // A click on an empty spot first: the pipe drawn last is still selected, and a double click opens a junction's
    // dialog only when nothing else is.
    clickOnAnEmptySpot();
    enterTankData(1, "100", "70");
    enterTankData(2, "50", "70");
    step("tank-data-entered");
    // Each pipe's length and diameter in its dialog, then the fluid.
    const PipeData pipeData[] = {{1500.0, 3.0}, {1000.0, 3.0}, {2500.0, 4.0}};
    for (int16_t p = 1; p <= 3; ++p) enterPipeData(p, joined[p - 1].first, joined[p - 1].second, pipeData[p - 1]);
    for (int16_t p = 1; p <= 3; ++p) {
        EXPECT_NEAR(model.PipeList().Pipes[static_cast<std::size_t>(p)].LengthTotalFeet(), static_cast<float>(pipeData[p - 1].lengthFeet), 0.1f) << "pipe " << p;
        EXPECT_EQ(model.PipeList().Pipes[static_cast<std::size_t>(p)].LengthUnits(), "feet") << "pipe " << p;
    }
    step("pipe-data-entered");
    chooseTheFluid();
    step("fluid-chosen");

    // Run: the new model is named first, in the toolkit's save dialog the run asks for; the Output window's pipe table
    // then gives each pipe's mass flow.
    const fs::path saved = folder_.path() / "two_tanks.svx";
    screen::typeIntoToolkitDialogSoon(saved.string(), "Return", 800);
    std::string instead;
    ASSERT_TRUE(runAndViewOutput(instead)) << "the run did not end with its window" << (boxes_->empty() ? "" : ": " + boxes_->back())
                                           << (instead.empty() ? "" : "; " + instead + " stood instead");
    ASSERT_TRUE(fs::exists(saved)) << "the run did not save the new model at " << saved;
    ASSERT_NE(model.Files().OutputControl.OutputExists, 0) << "the run gave no output: " << (boxes_->empty() ? "" : boxes_->back());
    auto* output = dynamic_cast<OutputForm*>(PRIMARY::GetPrimaryWindowForm(static_cast<int16_t>(PrimaryWindow::Output)));
    ASSERT_NE(output, nullptr);
    step("output");
    // The closed form: the tanks' pressures at the ends of each path, isothermal at the tanks' temperature, methane
    // an ideal gas (R = 8314.462 / 16.043 J/kg K); the branch where the flows of pipes 1 and 2 are the same.
    const double psi = 6894.757, p1 = 100.0 * psi, p2 = 50.0 * psi, temperature = (70.0 - 32.0) / 1.8 + 273.15;
    const double gasConstant = 8314.462 / 16.043;
    const double branch = seriesJunctionPressure(p1, p2, pipeData[0], pipeData[1], gasConstant, temperature);
    const double lbm = 0.45359237;
    const std::vector<double> expected = {isothermalMassFlow(p1, branch, pipeData[0], gasConstant, temperature) / lbm,
                                          isothermalMassFlow(branch, p2, pipeData[1], gasConstant, temperature) / lbm,
                                          isothermalMassFlow(p1, p2, pipeData[2], gasConstant, temperature) / lbm};
    const std::vector<double> flows = pipeFlowsShown(*output);
    ASSERT_EQ(flows.size(), 3u);
    for (std::size_t p = 0; p < 3; ++p) EXPECT_NEAR(flows[p], expected[p], 0.02 * expected[p]) << "pipe " << p + 1;

    // Graph Results: pressure along the path of pipes 1 and 2, from tank 1 through the branch to tank 2.
    plotPressureAlongTheFirstTwoPipes();
    auto* graph = dynamic_cast<GraphForm*>(PRIMARY::GetPrimaryWindowForm(static_cast<int16_t>(PrimaryWindow::Graph)));
    ASSERT_NE(graph, nullptr);
    step("graph-pressure-along-the-path");
    ASSERT_GE(graph->GRA_Data.NumSets(), 1);
    ASSERT_GE(graph->GRA_Data.NumPoints(), 3) << "the path's ends and the branch";
    const auto pressureAt = [&](int point) {
        graph->GRA_Data.ThisSet(1);
        graph->GRA_Data.ThisPoint(point);
        return graph->GRA_Data.GraphData();
    };
    // In psia, as the tanks' pressures were entered: falling along the path, the branch's as the closed form has it.
    const double first = pressureAt(1), last = pressureAt(graph->GRA_Data.NumPoints());
    EXPECT_GT(first, last);
    EXPECT_NEAR(first, 100.0, 2.0);
    // The path's last point is tank 2's, at its pressure, the two pipes' lengths along.
    EXPECT_NEAR(last, 50.0, 2.0);
    graph->GRA_Data.ThisPoint(graph->GRA_Data.NumPoints());
    EXPECT_NEAR(graph->GRA_Data.XPosData(), pipeData[0].lengthFeet + pipeData[1].lengthFeet, 1.0);
    bool branchSeen = false;
    for (int point = 2; point < graph->GRA_Data.NumPoints(); ++point)
        branchSeen = branchSeen || std::abs(pressureAt(point) - branch / psi) < 0.02 * branch / psi;
    EXPECT_TRUE(branchSeen) << "no point at the branch's " << branch / psi << " psia";

    // The Output window's print, previewed and written as a PDF file whose text holds the pipe table.
    const fs::path pdf = folder_.path() / "two_tanks_output.pdf";
    printTheOutputToPdf(pdf);
    const std::string text = pdfText(pdf);
    const auto pipeTable = text.find("Pipe Output Table");
    ASSERT_NE(pipeTable, std::string::npos) << text;
    EXPECT_NE(text.find("(lbm/sec)", pipeTable), std::string::npos);
    for (int pipe = 1; pipe <= 3; ++pipe)
        EXPECT_NE(text.find("\n   " + std::to_string(pipe) + " ", pipeTable), std::string::npos) << "no row of pipe " << pipe;

    // Saved (File, Save) with its results, closed, and started again on the saved model.
    std::vector<Drawn> network;
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) network.push_back({model.JunctionAt(j)->JctType, model.JunctionAt(j)->ImageLeft(), model.JunctionAt(j)->ImageTop()});
    screen::chooseMenuEntry(*main_, kFileSaveTool);
    screen::settleScreen();
    step("saved");
    StartUp::EndProgramWindow(OpenModel(), err_);
    screen::settleScreen();
    ASSERT_TRUE(start({saved.string()}));
    EXPECT_TRUE(boxes_->empty()) << "unexpected message: " << (boxes_->empty() ? "" : boxes_->front());
    step("restarted-on-the-saved-model");
    ASSERT_EQ(model.JunctionList().NumJcts, 3);
    ASSERT_EQ(model.PipeList().NumPipes, 3);
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) {
        EXPECT_EQ(model.JunctionAt(j)->JctType, network[static_cast<std::size_t>(j - 1)].type) << "junction " << j;
        EXPECT_NEAR(model.JunctionAt(j)->ImageLeft(), network[static_cast<std::size_t>(j - 1)].left, 0.5f) << "junction " << j;
        EXPECT_NEAR(model.JunctionAt(j)->ImageTop(), network[static_cast<std::size_t>(j - 1)].top, 0.5f) << "junction " << j;
    }
    WORKMOD::UpdateAllPipeConnections(model);
    for (int16_t p = 1; p <= 3; ++p) {
        EXPECT_EQ(model.PipeList().Pipes[static_cast<std::size_t>(p)].UpstreamJctIndex, joined[p - 1].first) << "pipe " << p;
        EXPECT_EQ(model.PipeList().Pipes[static_cast<std::size_t>(p)].DownstreamJctIndex, joined[p - 1].second) << "pipe " << p;
    }
    // The results restored with the model: the Output window shows the same flows without a run.
    ASSERT_NE(model.Files().OutputControl.OutputExists, 0) << "no results restored";
    auto* restored = dynamic_cast<OutputForm*>(PRIMARY::GetPrimaryWindowForm(static_cast<int16_t>(PrimaryWindow::Output)));
    ASSERT_NE(restored, nullptr);
    restored->Show();
    screen::chooseMenuEntry(*main_, windowMenuEntryOf(PrimaryWindow::Output));
    screen::settleScreen();
    step("restored-output");
    EXPECT_EQ(pipeFlowsShown(*restored), flows);
}

}  // namespace
}  // namespace usersession
