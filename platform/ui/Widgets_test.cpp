#include "platform/ui/CommandBar.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/FileNameExtension.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Shortcuts.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/WindowServices.h"
#include "testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <unistd.h>

namespace platform::ui {
namespace {

namespace fs = std::filesystem;

TEST(Widgets, StatusBarPanelsAndImageListsByKey) {
    Form f{"F"};
    StatusBar bar{&f, "SBR"};
    bar.Add("units", "feet");
    bar.Add("state");
    bar.setText(2, "Converged");
    bar.setPanelVisible(1, false);
    EXPECT_EQ(bar.panel(bar.find("state")).text, "Converged");
    EXPECT_FALSE(bar.panel(1).visible);
    EXPECT_THROW(bar.panel(3), std::out_of_range);
    ImageList images{&f, "IML"};
    images.Add("pipe", "pipe.png");
    images.Add("valve", "valve.png");
    EXPECT_EQ(images.find("valve"), 2);
    EXPECT_EQ(images.picture("pipe"), "pipe.png");
    EXPECT_THROW(images.Add("pipe", "x"), std::invalid_argument);
}

TEST(Widgets, ListViewSortsByTheClickedColumn) {
    Form f{"F"};
    f.Show();
    ListView view{&f, "LVW"};
    view.addColumn("Name");
    view.addColumn("Formula", 900, lvwColumnRight);
    const char* rows[][2] = {{"methane", "CH4"}, {"Ethane", "C2H6"}, {"argon", "Ar"}};
    for (auto& r : rows) view.setSubItem(view.Add(r[0], r[0]), 1, r[1]);
    view.on(Event::ColumnClick, [&](EventArgs& e) {
        const int key = e.item - 1;
        view.sort(key, view.sortKey() == key && view.sortOrder() == lvwAscending ? lvwDescending : lvwAscending);
    });
    view.user().clickColumn(2);
    EXPECT_EQ(view.item(1).key, "argon");
    EXPECT_EQ(view.item(3).key, "methane");
    view.user().clickColumn(2);
    EXPECT_EQ(view.item(1).key, "methane");
    view.user().clickColumn(1);
    EXPECT_EQ(view.item(2).text, "Ethane");  // case ignored
    view.user().click(3);
    EXPECT_EQ(view.selectedItem(), 3);
    EXPECT_EQ(view.subItem(3, 4), "");
}

struct CommandBarFixture : ::testing::Test {
    Form main{"MDI_Form"};
    CommandBar bar{&main, "ABR"};
    std::vector<int> clicks;
    void SetUp() override {
        bar.addTool(100, "&Open");
        bar.addTool(101, "&Save").enabled = false;
        bar.addTool(412, "Units", ToolKind::Combo);
        bar.addTool(1907, "Version").tag = "4.0.1007";
        bar.addBand("Menu").tools = {100, 101};
        bar.addBand("Popup", ddBTPopup).tools = {100, 101};
        bar.setComboList(412, {"feet", "meters"});
        bar.on(Event::Click, [this](EventArgs& e) { clicks.push_back(e.item); });
        main.Show();
    }
};

TEST_F(CommandBarFixture, ToolsClickOnlyWhenEnabledAndCombosSetSilently) {
    bar.user().click(100);
    EXPECT_THROW(bar.user().click(101), UserActionError);
    EXPECT_THROW(bar.tool(555), std::out_of_range);
    int selections = 0;
    bar.on(Event::ComboSelChange, [&](EventArgs&) { ++selections; });
    bar.setComboIndex(412, 1);
    EXPECT_EQ(bar.comboText(412), "meters");
    bar.user().chooseCombo(412, 0);
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(clicks, (std::vector<int>{100}));
}

TEST_F(CommandBarFixture, PopupReturnsTheToolPickedAtThePixelPoint) {
    TestScript script;
    script.expectPopup("Popup").pick(100);
    script.expectPopup("Popup").cancel();
    EXPECT_EQ(bar.PopupMenu("Popup", 1500, 3000), 100);
    EXPECT_EQ(bar.PopupMenu("Popup", 0, 0), 0);
    EXPECT_EQ(clicks, (std::vector<int>{100}));
}

TEST_F(CommandBarFixture, LayoutRoundTripsAndADamagedFileChangesNothing) {
    const testsupport::TempFolder folder("stravo-ui-layout");
    const auto path = folder / "layout.tb";
    bar.setBandDocking("Menu", {1, 2, 3, 4, 5, 6});
    bar.setChecked(100, true);
    bar.setCaption(100, "Open\\file");
    ASSERT_TRUE(bar.saveLayout(path.string()));
    bar.setChecked(100, false);
    bar.setTag(1907, "old");
    bar.setBandVisible("Menu", false);
    ASSERT_TRUE(bar.loadLayout(path.string()));
    EXPECT_TRUE(bar.tool(100).checked);
    EXPECT_EQ(bar.tool(100).caption, "Open\\file");
    EXPECT_EQ(bar.tool(1907).tag, "4.0.1007");
    EXPECT_TRUE(bar.band("Menu").visible);
    EXPECT_EQ(bar.band("Menu").docking[5], 6);

    std::ofstream(path, std::ios::trunc) << "StravoCommandBarLayout 1\n[Band]\nName=Menu\nTools=100,999\n";
    bar.setBandVisible("Menu", false);
    EXPECT_FALSE(bar.loadLayout(path.string()));
    EXPECT_FALSE(bar.band("Menu").visible);
    EXPECT_EQ(bar.band("Menu").tools.size(), 2u);
}

TEST_F(CommandBarFixture, ShortcutsAreTakenBeforeTheForm) {
    bar.setShortcut(100, vbKeyF4, vbCtrlMask);
    EXPECT_TRUE(bar.preHandleKey(vbKeyF4, vbCtrlMask));
    EXPECT_FALSE(bar.preHandleKey(vbKeyF4, 0));
    EXPECT_EQ(clicks, (std::vector<int>{100}));
}

// A tool's shortcut is kept in the layout as people read it; a layout that gives a tool none leaves it the one it
// has, and a shortcut that names no key is a damaged file.
TEST_F(CommandBarFixture, ShortcutsRoundTripThroughTheLayoutByTheirNames) {
    struct Case {
        const char* name;
        int keyCode, shift;
    };
    const Case cases[] = {{"Ctrl+S", 'S', vbCtrlMask}, {"Del", vbKeyDelete, 0}, {"F1", vbKeyF1, 0},
                          {"Ctrl+Shift+F12", vbKeyF1 + 11, vbCtrlMask | vbShiftMask}, {"Alt+9", '9', vbAltMask}};
    for (const Case& c : cases) {
        EXPECT_EQ(shortcutName(c.keyCode, c.shift), c.name);
        int keyCode = 0, shift = 0;
        EXPECT_TRUE(parseShortcut(c.name, keyCode, shift)) << c.name;
        EXPECT_EQ(keyCode, c.keyCode) << c.name;
        EXPECT_EQ(shift, c.shift) << c.name;
    }
    for (const char* bad : {"", "Ctrl+", "F0", "F25", "Shift+Ctrl+S", "ctrl+s", "Ctrl+Home"}) {
        int keyCode = -1, shift = -1;
        EXPECT_FALSE(parseShortcut(bad, keyCode, shift)) << bad;
        EXPECT_EQ(keyCode, -1) << bad;
    }

    const testsupport::TempFolder folder("stravo-ui-layout");
    const auto path = folder / "layout.tb";
    bar.setShortcut(100, 'O', vbCtrlMask);
    ASSERT_TRUE(bar.saveLayout(path.string()));
    EXPECT_NE(testsupport::readWholeFile(path).find("Shortcut=Ctrl+O\n"), std::string::npos);
    bar.setShortcut(100, 0, 0);
    bar.setShortcut(101, vbKeyF1, 0);
    ASSERT_TRUE(bar.loadLayout(path.string()));
    EXPECT_EQ(bar.tool(100).shortcutKey, 'O');
    EXPECT_EQ(bar.tool(100).shortcutShift, vbCtrlMask);
    EXPECT_EQ(bar.tool(101).shortcutKey, vbKeyF1) << "the file gives tool 101 none: it keeps its own";
    EXPECT_TRUE(bar.preHandleKey('O', vbCtrlMask));
    EXPECT_EQ(clicks, (std::vector<int>{100}));

    std::ofstream(path, std::ios::trunc) << "StravoCommandBarLayout 1\n[Tool]\nId=100\nCaption=Open\nShortcut=Ctrl+Home\n";
    EXPECT_FALSE(bar.loadLayout(path.string()));
    EXPECT_EQ(bar.tool(100).shortcutKey, 'O');
}

struct FileDialogFixture : ::testing::Test {
    testsupport::TempFolder temp{"stravo-ui-dialog"};
    fs::path folder = temp.path();
    void SetUp() override { std::ofstream(folder / "model.sfm") << "x"; }
};

TEST_F(FileDialogFixture, OpenNeedsAnExistingFileAndCancelRaisesTheCancelError) {
    TestScript script;
    Form f{"F"};
    CommonDialog dlg{&f, "CDL"};
    dlg.Flags = cdlOFNFileMustExist + cdlOFNHideReadOnly;
    dlg.DialogTitle = "Open Model";
    dlg.DefaultExt = "sfm";
    script.expectFileDialog("Open").choose((folder / "missing").string());
    script.expectMessage("File not found").answer(vbOK);
    script.expectFileDialog("Open").choose((folder / "model").string(), 2);
    EXPECT_TRUE(dlg.ShowOpen());
    EXPECT_EQ(dlg.FileName, (folder / "model.sfm").string());
    EXPECT_EQ(dlg.FileTitle, "model.sfm");
    EXPECT_EQ(dlg.FilterIndex, 2);

    dlg.CancelError = true;
    script.expectFileDialog().cancel();
    try {
        dlg.ShowOpen();
        ADD_FAILURE() << "no cancel error";
    } catch (const CommonDialogError& e) {
        EXPECT_EQ(e.number(), cdlCancel);
    }
    EXPECT_EQ(dlg.FileName, (folder / "model.sfm").string());
}

TEST_F(FileDialogFixture, SaveAsksBeforeReplacingAFile) {
    TestScript script;
    Form f{"F"};
    CommonDialog dlg{&f, "CDL"};
    dlg.Flags = cdlOFNOverwritePrompt + cdlOFNHideReadOnly + cdlOFNPathMustExist;
    script.expectFileDialog().choose((folder / "model.sfm").string());
    script.expectMessage("already exists").answer(vbNo);
    script.expectFileDialog().choose((folder / "other.sfm").string());
    EXPECT_TRUE(dlg.ShowSave());
    EXPECT_EQ(dlg.FileTitle, "other.sfm");
}

// A plain name gets the extension of the filter chosen; a default extension given as a pattern ("*.pdf") or with its
// dot is the same extension, and a filter of several extensions or of every file adds the default one or none.
TEST(FileDialogExtension, APlainNameGetsTheChosenFiltersExtension) {
    const std::string models = "Model Files (*.svx)|*.svx|All Files (*.*)|*.*";
    const std::string pictures = "Pictures (*.bmp;*.emf)|*.bmp;*.emf|Bitmap (*.bmp)|*.bmp";
    const struct {
        std::string filter;
        int index;
        std::string defaultExt, extension;
    } cases[] = {{models, 1, "", "svx"},           {models, 2, "svx", "svx"},  {models, 2, "", ""},
                 {"PDF Files (*.pdf)|*.pdf", 2, "*.pdf", "pdf"}, {"", 1, ".txt", "txt"},   {pictures, 1, "*.*", ""},
                 {pictures, 2, "", "bmp"},         {pictures, 1, "*.bmp;*.emf", ""}, {models, 0, "", "svx"}};
    for (const auto& c : cases)
        EXPECT_EQ(extensionForPlainName(c.filter, c.index, c.defaultExt), c.extension)
            << c.filter << " at " << c.index << " with " << c.defaultExt;
}

TEST_F(FileDialogFixture, APlainNameIsSavedAndOpenedWithTheFiltersExtension) {
    TestScript script;
    Form f{"F"};
    CommonDialog dlg{&f, "CDL"};
    dlg.Filter = "PDF Files (*.pdf)|*.pdf";
    dlg.FilterIndex = 2;
    dlg.DefaultExt = "*.pdf";
    script.expectFileDialog().choose((folder / "x").string());
    EXPECT_TRUE(dlg.ShowSave());
    EXPECT_EQ(dlg.FileName, (folder / "x.pdf").string());

    dlg.Filter = "Model Files (*.sfm)|*.sfm|All Files (*.*)|*.*";
    dlg.DefaultExt.clear();
    script.expectFileDialog().choose((folder / "three_pipe").string(), 1);
    EXPECT_TRUE(dlg.ShowSave());
    EXPECT_EQ(dlg.FileTitle, "three_pipe.sfm");

    // A file of that plain name is opened as it is named, whatever the filter.
    std::ofstream(folder / "notes") << "x";
    script.expectFileDialog().choose((folder / "notes").string(), 1);
    EXPECT_TRUE(dlg.ShowOpen());
    EXPECT_EQ(dlg.FileTitle, "notes");
    script.expectFileDialog().choose((folder / "model").string(), 1);
    EXPECT_TRUE(dlg.ShowOpen());
    EXPECT_EQ(dlg.FileTitle, "model.sfm");
}

// A name with a wildcard is a filter of what the dialog lists, never a file: the dialog stays open on the pattern
// (and in its folder) until a name without one is given.
TEST_F(FileDialogFixture, ANameWithAWildcardIsAFilterAndNeverAFile) {
    for (const auto& [name, pattern] : std::vector<std::pair<std::string, bool>>{
             {"*.svx", true}, {"models/*.svx", true}, {"plan?.svx", true}, {"plan.svx", false},
             {"a*b/plan.svx", false}, {"", false}})
        EXPECT_EQ(isFilePattern(name), pattern) << name;

    struct Recording : CancellingDialogs {
        std::vector<FileRequest> requests;
        std::vector<std::string> typed;
        std::optional<FileAnswer> file(const FileRequest& request) override {
            requests.push_back(request);
            if (typed.empty()) return std::nullopt;
            const std::string name = typed.front();
            typed.erase(typed.begin());
            return FileAnswer{name, 0};
        }
    };
    auto recording = std::make_shared<Recording>();
    recording->typed = {(folder / "*.sfm").string(), "?odel.sfm", (folder / "plan.sfm").string()};
    const auto previous = setDialogs(recording);
    Form f{"F"};
    CommonDialog dlg{&f, "CDL"};
    dlg.Flags = cdlOFNOverwritePrompt + cdlOFNPathMustExist;
    dlg.FileName = "*.sfm";
    EXPECT_TRUE(dlg.ShowSave());
    EXPECT_EQ(dlg.FileName, (folder / "plan.sfm").string());
    ASSERT_EQ(recording->requests.size(), 3u);
    EXPECT_EQ(recording->requests[0].fileName, "*.sfm");
    EXPECT_EQ(recording->requests[1].fileName, "*.sfm");
    EXPECT_EQ(recording->requests[1].initDir, folder.string());
    EXPECT_EQ(recording->requests[2].fileName, "?odel.sfm");
    EXPECT_EQ(recording->requests[2].initDir, folder.string());

    // A pattern and then Cancel: nothing chosen.
    recording->typed = {(folder / "*.sfm").string()};
    dlg.FileName = "kept.sfm";
    EXPECT_FALSE(dlg.ShowOpen());
    EXPECT_EQ(dlg.FileName, "kept.sfm");
    setDialogs(previous);
    EXPECT_FALSE(fs::exists(folder / "*.sfm"));
}

TEST(Widgets, ColourFontAndPrinterDialogsReturnTheChoice) {
    TestScript script;
    Form f{"F"};
    CommonDialog dlg{&f, "CDL"};
    script.expectColorDialog().choose(0x00FF00);
    script.expectFontDialog().choose(Font{"Arial", 12, true});
    script.expectPrinterDialog().accept([](PrinterRequest& r) { r.copies = 3; });
    script.expectColorDialog().cancel();
    EXPECT_TRUE(dlg.ShowColor());
    EXPECT_TRUE(dlg.ShowFont());
    EXPECT_TRUE(dlg.ShowPrinter());
    EXPECT_FALSE(dlg.ShowColor());
    EXPECT_EQ(dlg.Color, 0x00FF00);
    EXPECT_EQ(dlg.FontName, "Arial");
    EXPECT_TRUE(dlg.FontBold);
    EXPECT_EQ(dlg.Copies, 3);
}

TEST(Widgets, BatchDialogsCancelEverything) {
    Form f{"F"};
    CommonDialog dlg{&f, "CDL"};
    EXPECT_FALSE(dlg.ShowOpen());
    EXPECT_FALSE(dlg.ShowColor());
}

TEST(Widgets, FindWindowSendKeysAndAccessKeys) {
    TestScript script;
    Form f{"F", "Pipe Data"};
    TextBox box{&f, "TXT"};
    CommandButton ok{&f, "BTN_OK"};
    ok.setCaption("&OK");
    int presses = 0;
    ok.on(Event::Click, [&](EventArgs&) { ++presses; });
    std::vector<int> keys;
    box.on(Event::KeyDown, [&](EventArgs& e) { keys.push_back(e.keyCode); });
    EXPECT_EQ(FindWindow("Pipe Data"), nullptr);
    f.Show();
    EXPECT_EQ(FindWindow("Pipe Data"), &f);
    EXPECT_TRUE(SendKeys("{F4}a"));
    EXPECT_FALSE(SendKeys("{NOPE}"));
    EXPECT_EQ(keys, (std::vector<int>{vbKeyF4, 'A'}));
    EXPECT_EQ(box.text(), "a");
    f.user().key('O', vbAltMask);
    EXPECT_EQ(presses, 1);
    f.Move(1500, 3000);
    EXPECT_EQ(ClientToScreen(f, 10, 20), (std::pair<int, int>{100 + 4 + 10, 200 + 4 + 23 + 20}));
}

// A dialog of captioned fields: Alt with a caption's marked letter acts as the caption says.
TEST(Widgets, AnAccessKeyMovesToTheCaptionedFieldPressesItsButtonOrChoosesItsBox) {
    struct Case {
        char key;
        const char* focused;  // the control with the focus after the key
        const char* effect;
    };
    const Case cases[] = {
        {'L', "TXT_Length", ""},
        {'R', "TXT_Roughness", ""},  // the caption of a frame: its first field
        {'D', "TXT_Roughness", ""},  // the field after it is disabled: the next one that can take the focus
        {'I', "CHK_Insulated", "checked"},
        {'O', "TXT_Name", "OK pressed"},
        {'Z', "TXT_Name", ""},  // no caption carries it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.key));
        Form f{"F", "Pipe Data"};
        Label length{&f, "LBL_Length"};
        TextBox lengthBox{&f, "TXT_Length"};
        Label diameter{&f, "LBL_Diameter"};
        TextBox diameterBox{&f, "TXT_Diameter"};
        Frame wall{&f, "FRA_Wall"};
        TextBox roughness{&f, "TXT_Roughness"};
        TextBox name{&f, "TXT_Name"};
        CheckBox insulated{&f, "CHK_Insulated"};
        CommandButton ok{&f, "BTN_OK"};
        length.setCaption("&Length:");
        diameter.setCaption("&Diameter:");
        diameterBox.setEnabled(false);
        wall.setCaption("Wall &Roughness");
        roughness.setContainer(&wall);
        insulated.setCaption("&Insulated");
        ok.setCaption("&OK");
        std::string effect;
        ok.on(Event::Click, [&](EventArgs&) { effect = "OK pressed"; });
        insulated.on(Event::Click, [&](EventArgs&) { effect = insulated.value() == vbChecked ? "checked" : "cleared"; });
        f.Show();
        name.user().focus();
        name.setText("P1");
        f.user().key(c.key, vbAltMask);
        ASSERT_NE(f.activeControl(), nullptr);
        EXPECT_EQ(f.activeControl()->name(), c.focused);
        EXPECT_EQ(effect, c.effect);
        EXPECT_EQ(name.text(), "P1") << "the letter is not typed";
    }
}

// Two captions marking one letter (Output Control's "<< Rem&ove All" beside "&OK"): the key goes from one to the
// next in the tab order and presses neither; once one of them is hidden, the key presses the other again.
TEST(Widgets, ALetterTwoCaptionsMarkTakesTheFocusFromOneToTheNextAndPressesNeither) {
    Form f{"F", "Output Control"};
    TextBox name{&f, "TXT_Name"};
    CommandButton removeAll{&f, "BTN_RemovePipeAll"};
    Label units{&f, "LBL_Units"};
    TextBox unitsBox{&f, "TXT_Units"};
    CommandButton ok{&f, "BTN_OK"};
    removeAll.setCaption("<< Rem&ove All");
    units.setCaption("&Options:");
    ok.setCaption("&OK");
    std::vector<std::string> pressed;
    removeAll.on(Event::Click, [&](EventArgs&) { pressed.push_back("Remove All"); });
    ok.on(Event::Click, [&](EventArgs&) { pressed.push_back("OK"); });
    f.Show();
    name.user().focus();
    std::vector<std::string> focused;
    for (int i = 0; i < 4; ++i) {
        f.user().key('O', vbAltMask);
        focused.push_back(f.activeControl() ? f.activeControl()->name() : "");
    }
    EXPECT_EQ(focused, (std::vector<std::string>{"BTN_RemovePipeAll", "TXT_Units", "BTN_OK", "BTN_RemovePipeAll"}));
    EXPECT_TRUE(pressed.empty());
    removeAll.setVisible(false);
    units.setVisible(false);
    f.user().key('O', vbAltMask);
    EXPECT_EQ(pressed, (std::vector<std::string>{"OK"}));
}

// A tab's caption marks a letter as a field's does: Alt with it brings the page forward, as clicking the tab does,
// unless the tab is hidden or greyed.
TEST(Widgets, AnAccessKeyOfATabsCaptionBringsItsPageForward) {
    struct Case {
        char key;
        int current;         // the tab in front after the key
        int previousTold;    // the tab the page switch tells it left, -1 for no switch
        const char* focused;  // the control with the focus after the key
    };
    const Case cases[] = {
        // As a click on the tab, the row of tabs takes the focus: no field of the page sent back keeps it.
        {'Y', 1, 0, "TAB_SystemProperties"},  // "S&ystem Data": not the caption's first letter
        {'F', 0, -1, "TAB_SystemProperties"},  // the page in front already: nothing to switch
        {'H', 0, -1, "TXT_Name"},     // a hidden tab
        {'G', 0, -1, "TXT_Name"},     // a greyed tab
        {'Z', 0, -1, "TXT_Name"},     // no caption carries it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.key));
        Form f{"F", "System Properties"};
        TabDialog pages{&f, "TAB_SystemProperties", 4};
        TextBox name{&f, "TXT_Name"};
        TextBox pressure{&f, "TXT_Pressure"};
        pages.placeOnTab(name, 0);
        pages.placeOnTab(pressure, 1);
        pages.setTabCaption(0, "&Fluid Data");
        pages.setTabCaption(1, "S&ystem Data");
        pages.setTabCaption(2, "&Hidden");
        pages.setTabCaption(3, "&Greyed");
        pages.setTabVisible(2, false);
        pages.setTabEnabled(3, false);
        int previousTold = -1;
        pages.on(Event::Click, [&](EventArgs& e) { previousTold = e.previous; });
        f.Show();
        name.user().focus();
        name.setText("N2");
        f.user().key(c.key, vbAltMask);
        EXPECT_EQ(pages.currentTab(), c.current);
        EXPECT_EQ(previousTold, c.previousTold);
        ASSERT_NE(f.activeControl(), nullptr);
        EXPECT_EQ(f.activeControl()->name(), c.focused);
        EXPECT_EQ(name.text(), "N2") << "the letter is not typed";
        EXPECT_EQ(pressure.text(), "");
    }
}

}  // namespace
}  // namespace platform::ui
