// The commands that open the print dialogs for a window's content (text export, print content, the picture on the
// clipboard), the database and pipe segment windows, the developer's tee conversion and the visual report's fit.
#include "ui/shell/ExportCommands.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "files/settings/SettingsState.h"
#include "foundation/ModelDocument.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctSimpleTypes.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipesState.h"
#include "workspace/WorkspaceEdit.h"
#include "workspace/WorkspaceModule.h"
#include "files/settings/PrimarySettings.h"
#include "platform/canvas/PictureClipboard.h"
#include "platform/ui/TestScript.h"
#include "ui/compressor/CompressorSuggestForm.h"
#include "ui/dialogs/edit/EditComponentForm.h"
#include "ui/dialogs/pipe/AddLossEditForm.h"
#include "ui/report/PrintOptionForms.h"
#include "ui/report/PrintTestSupport.h"
#include "ui/report/PrinterForm.h"
#include "ui/report/VisualForm.h"
#include "ui/shell/CommandTable.h"
#include "ui/shell/ShellTestFixture.h"
#include "workspace/WorkspaceState.h"
#include "model/junctions/JunctionsState.h"
#include "testsupport/ShownRunSolver.h"

namespace shell_test {
namespace exportcommands {

// The window a print format dialog serves, with two output sections and what was exported.
class RecordingFormatWindow : public PrintFormatWindow {
public:
    // Both sections go in under kind 0, General first, so the tests reach them as section(0, 0)
    // and section(0, 1).
    RecordingFormatWindow() {
        sections.addList(0, "General", {"Total inflow"});
        sections.addList(0, "Warnings", {"none"});
    }
    bool IsOutput() const override { return output; }
    PrintSectionWindow& Sections() override { return sections; }
    void SetSectionUse(int16_t kind, int index, bool use) override { sections.section(kind, index).use = use; }
    bool PrintSectionNewPage() const override { return newPage; }
    bool PrintIgnoreEmpty() const override { return true; }
    bool PrintModelDataExtra() const override { return false; }
    // Only the new-page choice is kept. The other two are dropped, since PrintIgnoreEmpty and
    // PrintModelDataExtra answer with constants, so a test can follow newPage alone from the
    // dialog to the window.
    void SetChoices(bool n, bool, bool) override { newPage = n; }
    // No file is written. The three arguments are joined with bars into one string, so a single
    // comparison checks path, separator and quote, and an empty list means no export was asked
    // for.
    bool ExportToFile(const std::string& path, const std::string& separator, const std::string& quote) override {
        exports.push_back(path + "|" + separator + "|" + quote);
        return true;
    }
    printtest::FakeTableWindow sections;
    bool output = true;
    bool newPage = false;
    std::vector<std::string> exports;
};

// Draws one line of text as the window's picture.
class TextPicture : public PrinterMod::PicturePrinter {
public:
    // Records window and purpose as one string, such as "5 2", then draws through the form's own
    // print control. The paragraph carries the window number, so a test can tell from the finished
    // picture which window was drawn.
    int16_t PrintPictureWindow(const Model&, PrinterForm& form, int16_t window, int16_t purpose) override {
        calls.push_back(std::to_string(window) + " " + std::to_string(purpose));
        platform::print::PrintControl& c = form.vsPrinter;
        c.StartDoc();
        c.Paragraph("Picture of window " + std::to_string(window));
        c.EndDoc();
        return PrinterMod::kBuildDone;
    }
    std::vector<std::string> calls;
};

// True when one text item holds the wanted words, matched as a part of the item's text. A null
// picture counts as having no text, so an empty clipboard fails the expectation instead of
// crashing the test.
bool pictureHasText(const std::shared_ptr<const platform::canvas::DisplayList>& picture, const std::string& text) {
    if (!picture) return false;
    for (const auto& item : picture->items)
        if (item.kind == platform::canvas::PrimitiveKind::Text && item.text.find(text) != std::string::npos) return true;
    return false;
}

class ExportCommands : public ShellFixture {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    void SetUp() override {
        ShellFixture::SetUp();
        // The commands act on the workspace's selection, which is the program's: nothing is selected at the start.
        clearSelection();
        IOFILES::SetupGlobalPaths();
        StartForm start;
        start.SetInitialFileNames();
        main = &SHELL::CreateMainWindow();
        SHELL::BuildBuiltInLayout(main->ABR_Main);
        WORKMOD::InitializeProjectObjects(OpenModel());
        WORKMOD::SetupNewProject(OpenModel(), testsupport::ShownRunSolver().get());
        main->Show();
        PrinterMod::ResetWindowSetups();
        platform::canvas::setClipboardPicture(nullptr);
    }
    // Undoes the test's own state before the base fixture takes down its part. The clipboard
    // picture and the selection belong to the program and not to the fixture, so they would
    // otherwise carry over into the next test.
    void TearDown() override {
        PrinterMod::UnloadPrinterForm();
        PrinterMod::ResetWindowSetups();
        platform::canvas::setClipboardPicture(nullptr);
        clearSelection();
        ShellFixture::TearDown();
    }
    // The junction list and its count are separate fields, so both are reset; one without the
    // other would leave them disagreeing. For pipes the count alone is set to zero.
    static void clearSelection() {
        WORKMOD::WorkspaceState().SelectedJcts.clear();
        WORKMOD::WorkspaceState().NumSelectedJcts = 0;
        WORKMOD::WorkspaceState().NumSelectedPipes = 0;
    }
    // Goes in by tool number through the toolbar's click handler, so a test covers the way from
    // the tool to its command as well as the command itself.
    void click(int32_t tool) { main->ABR_Main_Click(tool); }

    MDI_Form* main = nullptr;
    // Declared before formatLink, which points to it. Members are destroyed in reverse order, so
    // the link is gone before the recorder is.
    RecordingFormatWindow format;
    Link<PrintFormatWindow>::Scoped formatLink{&format};
};

// Two rows run through the same steps: tool 1010 over window 3 as output and tool 1029 over window
// 2 as model data. The dialog form and its mode 1 are the same for both; the captions and the
// title of the file dialog differ.
TEST_F(ExportCommands, ExportOpensTheFormatDialogInExportModeForTheWindowItServes) {
    struct Case {
        int32_t tool;
        int16_t window;
        bool output;
        const char* caption;
        const char* fileTitle;
    };
    const Case cases[] = {{1010, 3, true, "Export Output", "Export Output As"},
                          {1029, 2, false, "Export Model Data", "Export Model Data As"}};
    for (const Case& c : cases) {
        // The recorder is shared by both rows and the check compares the whole list, so an entry
        // left from the first row would fail the second.
        format.exports.clear();
        format.output = c.output;
        main->PrimaryWindowActive = c.window;
        const std::string file = (workFolder() / "table.csv").string();
        platform::ui::TestScript script;
        std::string caption;
        int16_t mode = -1;
        // The handler runs while the dialog is up, so caption and mode are copied out here and
        // compared after the click has returned.
        script.onModal<PrintFormatForm>([&](PrintFormatForm& form) {
            caption = form.caption();
            mode = form.FormatType;
            // Option 3 is the tab separator and the box turns on double quotes: the expected entry
            // is the path, a tab and a quote mark, parted by bars.
            form.OPT_Format[3].user().click();
            form.CHK_Quotes.user().click();
            form.BTN_OK.user().click();
        });
        script.expectFileDialog(c.fileTitle).choose(file);
        click(c.tool);
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(mode, 1);
        EXPECT_EQ(format.exports, (std::vector<std::string>{file + "|\t|\""})) << c.caption;
    }
}

TEST_F(ExportCommands, CancelledExportWritesNothingAndNoWindowToServeOpensNothing) {
    main->PrimaryWindowActive = 3;
    {
        // The script lives in its own block so that its handler is gone before the second half,
        // where no dialog may open.
        platform::ui::TestScript script;
        script.onModal<PrintFormatForm>([](PrintFormatForm& form) { form.BTN_Cancel.user().click(); });
        click(1010);
    }
    EXPECT_TRUE(format.exports.empty());
    // Hides the fixture's window behind a null link until the test ends. Both the export command
    // and the print content command must then return without opening a dialog.
    Link<PrintFormatWindow>::Scoped none(nullptr);
    platform::ui::TestScript script;  // any dialog would fail the test
    click(1010);
    click(1210);
}

// The same change is made twice, first cancelled and then accepted. The window's section must
// still be in use after the first pass and out of use after the second, which shows that the
// dialog hands its choices over on OK and not as they are clicked.
TEST_F(ExportCommands, PrintContentStoresTheChosenSectionsOnlyWhenAccepted) {
    main->PrimaryWindowActive = 2;
    format.output = false;
    {
        platform::ui::TestScript script;
        script.onModal<PrintFormatForm>([](PrintFormatForm& form) {
            // Row 1 of the list is the Warnings section, the one read back as section(0, 1).
            form.LST_General.setSelected(1, false);
            form.BTN_Cancel.user().click();
        });
        click(1209);
    }
    EXPECT_TRUE(format.sections.section(0, 1).use);
    {
        platform::ui::TestScript script;
        std::string caption;
        script.onModal<PrintFormatForm>([&caption](PrintFormatForm& form) {
            caption = form.caption();
            form.LST_General.setSelected(1, false);
            form.CHK_NewPage.user().click();
            form.BTN_OK.user().click();
        });
        click(1209);
        EXPECT_EQ(caption, "Print Content");
    }
    EXPECT_FALSE(format.sections.section(0, 1).use);
    EXPECT_TRUE(format.sections.section(0, 0).use);
    EXPECT_TRUE(format.newPage);
    // Print content shares its dialog with the export commands, so this makes sure that accepting
    // it stores choices without also exporting.
    EXPECT_TRUE(format.exports.empty());

    // The Output window's print content keeps the choices the same way.
    main->PrimaryWindowActive = 3;
    // The Warnings section is out of use at this point, so selecting it again and finding it in
    // use proves that this command stored something too.
    format.output = true;
    platform::ui::TestScript script;
    script.onModal<PrintFormatForm>([](PrintFormatForm& form) {
        form.LST_General.setSelected(1, true);
        form.BTN_OK.user().click();
    });
    click(1210);
    EXPECT_TRUE(format.sections.section(0, 1).use);
}

TEST_F(ExportCommands, CopyGraphicsPutsTheActiveWindowsPictureOnTheClipboardAfterItsDialog) {
    TextPicture pictures;
    printtest::FakeSurroundings around;
    // Stands in for the surroundings of the printer module: window 5 is the active one and
    // TextPicture does the drawing, so no real report is needed.
    around.active = 5;
    around.pictures = &pictures;
    Link<PrinterMod::PrintSurroundings>::Scoped link{&around};
    main->PrimaryWindowActive = 5;
    {
        platform::ui::TestScript script;
        script.onModal<PrintSpecialForm>([](PrintSpecialForm& form) { form.BTN_Cancel.user().click(); });
        click(1117);
    }
    // A cancelled dialog must stop the command before anything is drawn, not just before the
    // clipboard is filled.
    EXPECT_TRUE(pictures.calls.empty());
    EXPECT_EQ(platform::canvas::clipboardPicture(), nullptr);
    platform::ui::TestScript script;
    std::string caption;
    script.onModal<PrintSpecialForm>([&caption](PrintSpecialForm& form) {
        caption = form.caption();
        form.BTN_Print.user().click();
    });
    click(1117);
    EXPECT_EQ(caption, "Copy Graphic");
    // One entry for window 5 with purpose 2. Because the whole list is compared, it also shows
    // that the picture was drawn once and not at all during the cancelled run.
    EXPECT_EQ(pictures.calls, (std::vector<std::string>{"5 2"}));
    EXPECT_TRUE(pictureHasText(platform::canvas::clipboardPicture(), "Picture of window 5"));
    EXPECT_EQ(PrinterMod::LoadedPrinterForm(), nullptr);
    // Copy on the Visual Report takes the same picture without asking.
    platform::canvas::setClipboardPicture(nullptr);
    // The clipboard was emptied just before, so the text found below can only come from this
    // second copy.
    click(1103);
    EXPECT_EQ(pictures.calls.back(), "5 2");
    EXPECT_TRUE(pictureHasText(platform::canvas::clipboardPicture(), "Picture of window 5"));
}

TEST_F(ExportCommands, TheDatabaseWindowsAndTheSegmentManagerOpenModally) {
    platform::ui::TestScript script;
    bool component = false, fittings = false;
    // Each handler notes that its form was shown and hides it again, so that the modal call can
    // end and the next click can run.
    script.onModal<EditComponentForm>([&component](EditComponentForm& form) {
        component = true;
        form.Hide();
    });
    script.onModal<AddLossEditForm>([&fittings](AddLossEditForm& form) {
        fittings = true;
        form.Hide();
    });
    std::string suggest;
    script.onModal<CompressorSuggestForm>([&suggest](CompressorSuggestForm& form) {
        suggest = form.caption();
        EXPECT_EQ(form.CMB_BasisPump.listCount(), 0) << "a model without compressors offers no basis";
        form.Hide();
    });
    click(1503);
    click(1515);
    click(1512);
    EXPECT_TRUE(component);
    EXPECT_TRUE(fittings);
    EXPECT_EQ(suggest, "Suggested Compressors/Fans");
    // Without a selected pipe the segment manager has nothing to show.
    OpenModel().Document().ModelSavedFlag(-1);
    // The saved flag was set to -1 beforehand. It must still be -1 afterwards: a command that had
    // nothing to show may not mark the model as changed, which would be 0.
    click(1672);
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), -1);
}

// A model of junctions made as the model reader makes them.
class TeeConversion : public ExportCommands {
protected:
    void SetUp() override {
        ExportCommands::SetUp();
        clearJunctions();
    }
    void TearDown() override {
        clearJunctions();
        ExportCommands::TearDown();
    }
    // Slot 0 of both lists is a placeholder and real objects start at 1, so an empty model has
    // lists of size one and counts of zero. The arrays kept by junction type are cleared
    // separately, as they are not part of the list.
    void clearJunctions() {
        COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
        model.JunctionList().Junctions.assign(1, std::make_shared<CJctCommon>());
        model.JunctionList().NumJcts = 0;
        model.PipeList().Pipes.assign(1, CPipe());
        model.PipeList().NumPipes = 0;
    }
    // A straight pipe between two points of the workspace.
    void addPipe(int16_t number, float x1, float y1, float x2, float y2) {
        // Vertices a new pipe may already have are removed from the last to the first, so that the
        // pipe ends up with just the two points given.
        CPipe pipe;
        while (pipe.NumVerticies() > 0) pipe.RemoveVertex(pipe.NumVerticies());
        pipe.AddVertex(0, x1, y1, 0);
        pipe.AddVertex(0, x2, y2, 0);
        const auto index = static_cast<int16_t>(model.PipeList().NumPipes + 1);
        pipe.PipeIndex = index;
        model.PipeList().Pipes.push_back(std::move(pipe));
        model.PipeList().NumPipes = index;
        // The number is set on the pipe in the list, since the local one has been moved from by
        // now.
        model.PipeList().Pipes[static_cast<size_t>(index)].Number(number);
    }
    // Appends a junction and returns its position in the list, which is not its number:
    // addJunction(9, 1) as the second call returns 2 for junction J9. Positions are what select
    // and JunctionAt take.
    int16_t addJunction(int16_t number, int16_t type) {
        const auto position = static_cast<int16_t>(model.JunctionList().NumJcts + 1);
        int16_t jctType = type, status = 0;
        COMPDATA::AddJunctionFromDataLine(model.JunctionList(), model.PipeGroups(), "", position, jctType, false, status);
        model.JunctionList().NumJcts = position;
        CJctCommon& added = *model.JunctionList().Junctions[static_cast<size_t>(position)];
        added.SetLoadFlagForObj(true);
        added.Number(number);
        // The left edge is 1000 times the position, so the second junction stands at 2000. The
        // tests use this to foresee where an icon lies.
        added.ImageLeft(1000.0f * position);
        added.SetLoadFlagForObj(false);
        return position;
    }
    // Takes positions, not junction numbers. Slot 0 is filled with a placeholder that the count
    // leaves out: selecting {1, 2} gives the list 0, 1, 2 and a count of 2.
    void select(std::vector<int16_t> positions) {
        WORKMOD::WorkspaceState().SelectedJcts.assign(1, 0);
        for (int16_t p : positions) WORKMOD::WorkspaceState().SelectedJcts.push_back(p);
        WORKMOD::WorkspaceState().NumSelectedJcts = static_cast<int16_t>(positions.size());
    }
    // Type 1 is the branch and type 7 the tee or wye. Both makers are registered for as long as
    // the fixture lives, because the tests create both types and the conversion turns one into the
    // other.
    JctTypeFactory::Scoped branchMaker{1, &MakeJctBranch};
    JctTypeFactory::Scoped teeMaker{7, &MakeJctTeeWye};
};

TEST_F(TeeConversion, SelectedTeesBecomeBranchesInPlaceAndOtherSelectedJunctionsAreNamed) {
    const int16_t tee = addJunction(4, 7);
    const int16_t branch = addJunction(9, 1);
    const int16_t otherTee = addJunction(12, 7);
    // Fixes the starting count by type, so that the 1 expected after the conversion shows one tee
    // gone and not one that was never counted.
    ASSERT_EQ(model.JunctionList().NumJctsOfType[7], 2);
    select({tee, branch});
    platform::ui::TestScript script;
    // The message names the branch by its number 9, though it stands at position 2. The tee in the
    // same selection is converted all the same.
    script.expectMessage("Tee junction not selected as Junction J9");
    main->MNU_Developer(2009);
    const CJctCommon* converted = model.JunctionAt(tee);
    ASSERT_NE(converted, nullptr);
    EXPECT_EQ(converted->JctType, 1);
    EXPECT_EQ(converted->Number(), 4);
    // Position 1 was placed at 1000, so an unchanged left edge shows that the branch took the
    // tee's place.
    EXPECT_FLOAT_EQ(converted->ImageLeft(), 1000.0f);
    EXPECT_NE(converted->SpecificJunctionType(), nullptr);
    EXPECT_EQ(model.JunctionAt(otherTee)->JctType, 7) << "only the selected tee";
    // One tee converted moves one from type 7 to type 1: 2 and 1 before, 1 and 2 after.
    EXPECT_EQ(model.JunctionList().NumJctsOfType[7], 1);
    EXPECT_EQ(model.JunctionList().NumJctsOfType[1], 2);
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
}

TEST_F(TeeConversion, AllTeesBecomeBranchesWithoutAMessage) {
    addJunction(1, 7);
    addJunction(2, 1);
    addJunction(3, 7);
    // The selected junction is a branch, which the command for selected tees would report. Here
    // the selection must not matter: both tees change and no message comes.
    select({2});
    platform::ui::TestScript script;  // a message would fail the test
    main->MNU_Developer(2010);
    for (int16_t i = 1; i <= model.JunctionList().NumJcts; ++i) EXPECT_EQ(model.JunctionAt(i)->JctType, 1) << i;
    EXPECT_EQ(model.JunctionList().NumJctsOfType[7], 0);
    EXPECT_EQ(model.JunctionList().NumJctsOfType[1], 3);
}

TEST_F(TeeConversion, TheNewBranchKeepsThePipesConnectedToTheTee) {
    const int16_t tee = addJunction(1, 7);
    addJunction(2, 1);
    // From the middle of the tee's icon to the middle of the branch's.
    const float half = model.JunctionAt(tee)->JctIconSize() / 2;
    // With left edges at 1000 and 2000, adding half an icon puts the pipe's ends on the two icon
    // centres.
    addPipe(5, 1000.0f + half, half, 2000.0f + half, half);
    // Connections are worked out from where the pipe ends lie, so this has to come after both
    // junctions and the pipe are in place. The assertion below stops the test if the tee got no
    // pipe, since the conversion would then have nothing to keep.
    COMPDATA::UpdateAllConnections(model.PipeList(), model.JunctionList(), model.FoundationPiece(), false);
    ASSERT_EQ(model.JunctionAt(tee)->NumberOfPipes(), 1);
    select({tee});
    main->MNU_Developer(2009);
    ASSERT_EQ(model.JunctionAt(tee)->JctType, 1);
    ASSERT_EQ(model.JunctionAt(tee)->NumberOfPipes(), 1);
    // The sign is dropped, so the check is on which pipe is connected and not on the sign its
    // number is stored with.
    EXPECT_EQ(std::abs(model.JunctionAt(tee)->PipeNumber(1)), 5);
}

TEST_F(ExportCommands, FitOnTheVisualReportCentresTheObjectsInItsView) {
    VisualForm report{OpenModel()};
    report.Show();
    PRIMARY::PrimaryWindowForms()[5] = &report;
    model.PipeList().Pipes.assign(2, CPipe());
    model.PipeList().NumPipes = 1;
    CPipe& pipe = model.PipeList().Pipes[1];
    pipe.AddVertex(0, 20000.0f, 10000.0f, 0);
    pipe.AddVertex(0, 24000.0f, 14000.0f, 0);
    pipe.ShowOnVR = 1;
    report.Surface.ScaleWidth(8000.0);
    report.Surface.ScaleHeight(6000.0);
    // The range of 0 to 30000 is wide enough that neither result is cut off at an end, and
    // starting at 0 makes sure that the command moved the bars.
    for (platform::ui::ScrollBar* bar : {&report.HSC_VisualReport, &report.VSC_VisualReport}) {
        bar->setVisible(true);
        bar->setMin(0);
        bar->setMax(30000);
        bar->setValue(0);
    }
    main->PrimaryWindowActive = 5;
    for (int16_t i = 0; i <= 5; ++i) PRIMARY::SetToolCheck(1230 + i, i == 0 ? -1 : 0);
    click(1234);
    // Centre (22000, 12000) less half the view, in scroll units of an eighth.
    EXPECT_EQ(report.HSC_VisualReport.value(), static_cast<int>(0.125 * 22000 - 0.125 * 8000 / 2));
    // Worked out, the bars stand at 2750 - 500 = 2250 across and 1500 - 375 = 1125 down.
    EXPECT_EQ(report.VSC_VisualReport.value(), static_cast<int>(0.125 * 12000 - 0.125 * 6000 / 2));
    // The table holds a plain pointer to a local form, so it is taken out before the form is
    // destroyed at the end of the test.
    PRIMARY::PrimaryWindowForms()[5] = nullptr;
    model.PipeList().Pipes.assign(1, CPipe());
    model.PipeList().NumPipes = 0;
}

TEST_F(ExportCommands, CustomizeToolbarsMarksTheLayoutToBeSaved) {
    IOFILES::SettingsState().ToolbarCustomized = false;
    SHELL::ShellState().LayoutCustomized = 0;
    click(1709);
    EXPECT_TRUE(IOFILES::SettingsState().ToolbarCustomized);
    EXPECT_EQ(SHELL::ShellState().LayoutCustomized, -1);
    // Both flags belong to the program and outlive the test, so they are put back for the tests
    // that follow.
    IOFILES::SettingsState().ToolbarCustomized = false;
    SHELL::ShellState().LayoutCustomized = 0;
}

}  // namespace exportcommands
}  // namespace shell_test
