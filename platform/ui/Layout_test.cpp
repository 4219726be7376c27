#include "platform/ui/Layout.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace platform::ui {
namespace {

int right(const Control& c) { return c.left() + c.width(); }
int bottom(const Control& c) { return c.top() + c.height(); }

// A dialog that places nothing, as the forms were declared.
class Undeclared : public Form {
public:
    Undeclared() : Form("Undeclared", "Undeclared") {
        LBL_Length.setCaption("&Length of the pipe:");
        CMB_LengthUnits.AddItem("feet");
        CMB_LengthUnits.AddItem("kilometers");
        LBL_Name.setCaption("Name:");
        FRM_Options.setCaption("Options");
        CHK_Insulated.setContainer(&FRM_Options);
        CHK_Insulated.setCaption("Insulated along its whole length");
        OPT_Kind[0].setContainer(&FRM_Options);
        OPT_Kind[1].setContainer(&FRM_Options);
        OPT_Kind[0].setCaption("Buried");
        OPT_Kind[1].setCaption("Above ground");
        BTN_Help.setCaption("Help");
        BTN_Cancel.setCaption("Cancel");
        BTN_OK.setCaption("OK");
        BTN_Load.setCaption("Load Defaults");
    }
    // Declared out of order on purpose: the closing row still reads OK, Cancel, Help.
    CommandButton BTN_Help{this, "BTN_Help"};
    Label LBL_Length{this, "LBL_Length"};
    TextBox TXT_Length{this, "TXT_Length"};
    ComboBox CMB_LengthUnits{this, "CMB_LengthUnits"};
    Label LBL_Name{this, "LBL_Name"};
    TextBox TXT_Name{this, "TXT_Name"};
    Frame FRM_Options{this, "FRM_Options"};
    CheckBox CHK_Insulated{this, "CHK_Insulated"};
    ControlArray<OptionButton> OPT_Kind{this, "OPT_Kind", {0, 1}};
    CommandButton BTN_Load{this, "BTN_Load"};
    CommandButton BTN_Cancel{this, "BTN_Cancel"};
    CommandButton BTN_OK{this, "BTN_OK"};
};

TEST(AutomaticLayout, CaptionFieldAndUnitsShareALineInOrder) {
    Undeclared form;
    form.Show();
    EXPECT_TRUE(layoutProblems(form).empty()) << layoutProblems(form).front();
    // The caption, its box and the unit list stand left to right on one line.
    EXPECT_LT(right(form.LBL_Length), form.TXT_Length.left());
    EXPECT_LT(right(form.TXT_Length), form.CMB_LengthUnits.left());
    EXPECT_LT(form.TXT_Length.top(), bottom(form.LBL_Length));
    EXPECT_EQ(form.TXT_Length.top(), form.CMB_LengthUnits.top());
    // The next field lines up under the first and comes after it.
    EXPECT_EQ(form.TXT_Name.left(), form.TXT_Length.left());
    EXPECT_GT(form.TXT_Name.top(), bottom(form.TXT_Length));
    // The unit list is as wide as its longest unit.
    EXPECT_GE(form.CMB_LengthUnits.width(), screen().textWidth("kilometers", form.CMB_LengthUnits.font()));
}

TEST(AutomaticLayout, FramesHoldTheirControlsAndClosingButtonsStandBottomRight) {
    Undeclared form;
    form.Show();
    EXPECT_GT(form.FRM_Options.top(), bottom(form.TXT_Name));
    EXPECT_GT(form.OPT_Kind[1].top(), bottom(form.OPT_Kind[0]) - 1);
    EXPECT_LE(bottom(form.OPT_Kind[1]), form.FRM_Options.height());
    // OK, Cancel, Help left to right on the last line, the help button at the right margin.
    EXPECT_EQ(form.BTN_OK.top(), form.BTN_Help.top());
    EXPECT_LT(right(form.BTN_OK), form.BTN_Cancel.left());
    EXPECT_LT(right(form.BTN_Cancel), form.BTN_Help.left());
    EXPECT_EQ(right(form.BTN_Help), form.scaleWidth() - spacing::kMargin);
    EXPECT_GT(form.BTN_OK.top(), bottom(form.BTN_Load));
    // The form is as large as what it holds.
    EXPECT_EQ(bottom(form.BTN_OK), form.scaleHeight() - spacing::kMargin);
}

TEST(AutomaticLayout, ControlsPlacedByTheFormKeepTheirPlace) {
    Undeclared form;
    form.TXT_Name.Move(3000, 120, 2000, 345);
    form.Show();
    EXPECT_EQ(form.TXT_Name.left(), 3000);
    EXPECT_EQ(form.TXT_Name.top(), 120);
    EXPECT_GT(form.LBL_Length.top(), 120 + 345);
    EXPECT_FALSE(atDefaultRectangle(form.LBL_Name));
}

// A declared layout with a grid that takes what the form has to spare.
class Declared : public Form {
public:
    Declared() : Form("Declared", "Declared") {
        LBL_Diameter.setCaption("Diameter:");
        BTN_OK.setCaption("OK");
        BTN_Cancel.setCaption("Cancel");
        TAB_Pages.setTabCaption(0, "Model");
        TAB_Pages.setTabCaption(1, "Data");
        declareLayout(*this, column({tabs(TAB_Pages, {column({field(LBL_Diameter, TXT_Diameter, &CMB_DiameterUnits)}),
                                                      column({item(GRD_Data)})}),
                                     buttons({&BTN_OK, &BTN_Cancel})}));
    }
    TabDialog TAB_Pages{this, "TAB_Pages", 2};
    Label LBL_Diameter{this, "LBL_Diameter"};
    TextBox TXT_Diameter{this, "TXT_Diameter"};
    ComboBox CMB_DiameterUnits{this, "CMB_DiameterUnits"};
    Grid GRD_Data{this, "GRD_Data"};
    CommandButton BTN_OK{this, "BTN_OK"};
    CommandButton BTN_Cancel{this, "BTN_Cancel"};
};

// A colour's caption, sample and buttons on one line under fields with a longer caption.
class ColourRows : public Form {
public:
    ColourRows() : Form("ColourRows", "ColourRows") {
        LBL_Thickness.setCaption("Border Thickness:");
        LBL_Colour.setCaption("Fill:");
        BTN_Auto.setCaption("Auto");
        BTN_Select.setCaption("Select Color...");
        declareLayout(*this, column({field(LBL_Thickness, CMB_Thickness),
                                     row({field(LBL_Colour, SHP_Sample, &BTN_Auto), item(BTN_Select)})}));
    }
    Label LBL_Thickness{this, "LBL_Thickness"};
    ComboBox CMB_Thickness{this, "CMB_Thickness"};
    Label LBL_Colour{this, "LBL_Colour"};
    Shape SHP_Sample{this, "SHP_Sample"};
    CommandButton BTN_Auto{this, "BTN_Auto"};
    CommandButton BTN_Select{this, "BTN_Select"};
};

TEST(DeclaredLayout, ARowThatStartsWithAFieldLinesItsCaptionUpWithTheColumnsFields) {
    ColourRows form;
    form.Show();
    EXPECT_TRUE(layoutProblems(form).empty()) << layoutProblems(form).front();
    EXPECT_EQ(form.SHP_Sample.left(), form.CMB_Thickness.left()) << "the sample stands in the fields' column";
    EXPECT_GT(form.BTN_Auto.left(), right(form.SHP_Sample));
    EXPECT_GT(form.BTN_Select.left(), right(form.BTN_Auto));
    for (const Control* c : std::initializer_list<const Control*>{&form.SHP_Sample, &form.BTN_Auto, &form.BTN_Select})
        EXPECT_LT(c->top(), bottom(form.LBL_Colour)) << c->name() << " stands on its caption's line";
}

// Notes of several lines given the width of the fields around them, between two one-line fields.
class NotesBetweenFields : public Form {
public:
    NotesBetweenFields() : Form("NotesBetweenFields", "NotesBetweenFields") {
        LBL_Description.setCaption("Description:");
        LBL_Notes.setCaption("Notes:");
        LBL_Unit.setCaption("Monetary Unit:");
        TXT_Notes.setMultiLine(true);
        std::vector<LayoutNode> lines{field(LBL_Description, TXT_Description), field(LBL_Notes, TXT_Notes),
                                      field(LBL_Unit, CMB_Unit)};
        for (int i : {0, 1}) lines[static_cast<size_t>(i)].width = 6000;
        declareLayout(*this, column(std::move(lines)));
    }
    Label LBL_Description{this, "LBL_Description"};
    TextBox TXT_Description{this, "TXT_Description"};
    Label LBL_Notes{this, "LBL_Notes"};
    TextBox TXT_Notes{this, "TXT_Notes"};
    Label LBL_Unit{this, "LBL_Unit"};
    ComboBox CMB_Unit{this, "CMB_Unit"};
};

TEST(DeclaredLayout, AFieldOfSeveralLinesGivenAWidthKeepsItsHeightWithItsCaptionBesideItsFirstLine) {
    NotesBetweenFields form;
    form.Show();
    EXPECT_TRUE(layoutProblems(form).empty()) << layoutProblems(form).front();
    EXPECT_TRUE(readingProblems(form).empty()) << readingProblems(form).front();
    EXPECT_EQ(form.TXT_Notes.width(), 6000);
    EXPECT_GE(form.TXT_Notes.height(), 900) << "the notes keep the room of their lines";
    EXPECT_GE(form.CMB_Unit.top(), bottom(form.TXT_Notes)) << "the next line starts below the notes";
    EXPECT_LT(form.LBL_Notes.top(), form.TXT_Notes.top() + form.TXT_Notes.height() / 3)
        << "the caption stands beside the first line";
}

TEST(DeclaredLayout, TabPagesHoldTheirControlsAndTheGridStretchesWithTheForm) {
    Declared form;
    form.Show();
    EXPECT_TRUE(layoutProblems(form).empty()) << layoutProblems(form).front();
    EXPECT_EQ(form.TAB_Pages.tabOf(form.TXT_Diameter), 0);
    EXPECT_EQ(form.TAB_Pages.tabOf(form.GRD_Data), 1);
    EXPECT_GE(form.TXT_Diameter.top(), spacing::kTabHeader);
    const int gridWidth = form.GRD_Data.width(), gridHeight = form.GRD_Data.height();
    const int okLeft = form.BTN_OK.left();
    form.user().resize(form.width() + 1500, form.height() + 900);
    EXPECT_EQ(form.GRD_Data.width(), gridWidth + 1500);
    EXPECT_EQ(form.GRD_Data.height(), gridHeight + 900);
    EXPECT_EQ(form.BTN_OK.left(), okLeft + 1500);
    EXPECT_TRUE(layoutProblems(form).empty());
}

// A dialog filled in while it stands (a database opened in it) grows to hold its controls, in whole pixels, as the
// window on screen is sized; growing is the layout's own doing, so what it shows next makes it grow again.
TEST(DeclaredLayout, AFormGrownByItsLayoutWhileShownGrowsAgainForWhatItShowsNext) {
    Form form("Growing", "Growing");
    Label title(&form, "LBL_Title");
    title.setCaption("Nothing is open.");
    TextBox wide(&form, "TXT_Wide");
    declareLayout(form, column({item(title), item(wide, 9007, 345)}));
    wide.setVisible(false);
    form.Show();
    const int before = form.width();
    title.setCaption(std::string(50, 'x'));
    layOut(form);
    EXPECT_GT(form.width(), before);
    EXPECT_EQ(form.width() % screen().twipsPerPixelX(), 0);
    EXPECT_EQ(form.height() % screen().twipsPerPixelY(), 0);
    wide.setVisible(true);
    EXPECT_TRUE(layoutProblems(form).empty()) << layoutProblems(form).front();
}

// The row of tabs is as high as the screen draws it: a theme with taller tabs than the layout's own header pushes
// the pages down, and the page's first control stands below the row, whichever kind of layout placed it.
TEST(DeclaredLayout, APageBeginsBelowTheRowOfTabsTheScreenDraws) {
    for (const int rowPixels : {20, 40}) {
        ScreenMetrics metrics = screen().metrics();
        metrics.tabRowHeightPixels = rowPixels;
        ScopedScreen tallTabs(metrics);
        const int row = std::max(spacing::kTabHeader, rowPixels * screen().twipsPerPixelY());
        Declared declared;
        declared.Show();
        EXPECT_EQ(declared.TXT_Diameter.top(), row + spacing::kMargin) << rowPixels;
        EXPECT_GE(declared.TAB_Pages.height(), declared.GRD_Data.top() + declared.GRD_Data.height()) << rowPixels;
        Form automatic("Automatic", "Automatic");
        automatic.Move(0, 0, 6000, 4000);
        TabDialog pages(&automatic, "TAB_Pages", 1);
        pages.Move(120, 120, 5000, 3000);
        TextBox text(&automatic, "TXT_Name");
        pages.placeOnTab(text, 0);
        automatic.Show();
        EXPECT_GE(text.top(), row) << rowPixels;
    }
}

TEST(AutomaticLayout, AHiddenControlTakesNoRoomUntilItIsShown) {
    Undeclared form;
    form.TXT_Length.setVisible(false);
    form.CMB_LengthUnits.setVisible(false);
    form.LBL_Length.setVisible(false);
    form.Show();
    const int nameTop = form.TXT_Name.top();
    EXPECT_LT(nameTop, 2 * spacing::kRowHeight);  // the first line is the name's
    form.LBL_Length.setVisible(true);
    form.TXT_Length.setVisible(true);
    form.CMB_LengthUnits.setVisible(true);
    EXPECT_GT(form.TXT_Name.top(), bottom(form.TXT_Length));
    EXPECT_TRUE(layoutProblems(form).empty()) << layoutProblems(form).front();
    form.TXT_Length.setVisible(false);
    form.LBL_Length.setVisible(false);
    form.CMB_LengthUnits.setVisible(false);
    EXPECT_EQ(form.TXT_Name.top(), nameTop);
}

// A form laid out by hand badly, for the check.
class Heaped : public Form {
public:
    Heaped() : Form("Heaped", "Heaped") {
        Move(0, 0, 4800, 3600);
        LBL_A.Move(120, 120, 600, 255);
        LBL_A.setCaption("A caption much wider than its label");
        TXT_B.Move(500, 120, 1500, 345);
        FRM_C.Move(120, 1000, 1500, 1000);
        TXT_D.setContainer(&FRM_C);
        TXT_D.Move(1000, 100, 1500, 345);
    }
    Label LBL_A{this, "LBL_A"};
    TextBox TXT_B{this, "TXT_B"};
    Frame FRM_C{this, "FRM_C"};
    TextBox TXT_D{this, "TXT_D"};
    TextBox TXT_Unplaced{this, "TXT_Unplaced"};
};

// A long list laid out from the form's order shows the lines it asks for, not a list's usual five; the wish goes
// with the form's layout.
TEST(Layout, AControlsAskedSizeTakesThePlaceOfItsPreferredOne) {
    Form form("Asked", "Asked");
    ListBox list(&form, "LST_Types");
    for (int i = 0; i < 30; ++i) list.AddItem("Type " + std::to_string(i));
    const Size usual = preferredSize(list);
    askSize(list, -1, 2700);
    EXPECT_EQ(preferredSize(list).height, 2700);
    EXPECT_EQ(preferredSize(list).width, usual.width);
    layOut(form);
    EXPECT_EQ(list.height(), 2700);
    forgetLayout(form);
    EXPECT_EQ(preferredSize(list).height, usual.height);
}

TEST(LayoutCheck, NamesTheFormAndTheControlsOfEachFault) {
    Heaped form;
    form.setVisible(true);  // as shown, without the layout a first show gives
    const auto problems = layoutProblems(form);
    const auto has = [&](const std::string& text) {
        return std::find(problems.begin(), problems.end(), text) != problems.end();
    };
    EXPECT_TRUE(has("Heaped: LBL_A overlaps TXT_B"));
    EXPECT_TRUE(has("Heaped: TXT_D leaves FRM_C"));
    EXPECT_TRUE(has("Heaped: TXT_Unplaced still stands at the default rectangle"));
    EXPECT_EQ(std::count_if(problems.begin(), problems.end(),
                            [](const std::string& p) { return p.rfind("Heaped: the caption of LBL_A needs", 0) == 0; }),
              1);
    form.setWidth(1281 * 15);
    EXPECT_TRUE(has("Heaped: LBL_A overlaps TXT_B"));
    const auto larger = layoutProblems(form);
    EXPECT_EQ(larger.front(), "Heaped: the form is 1281 x 240 pixels, larger than 1280 x 800");
}

TEST(LayoutCheck, HiddenControlsAndOtherTabsAreNotSiblingsOnScreen) {
    Declared form;
    form.Show();
    form.GRD_Data.Move(form.TXT_Diameter.left(), form.TXT_Diameter.top(), 3000, 1000);  // on the other tab
    EXPECT_TRUE(layoutProblems(form).empty());
    form.TXT_Diameter.setVisible(false);
    form.CMB_DiameterUnits.Move(form.TXT_Diameter.left(), form.TXT_Diameter.top(), 1500, 345);
    EXPECT_TRUE(layoutProblems(form).empty());
}

// A dialog must fit the smallest screen; the main window is sized by the screen; its child windows, and a form that
// takes the main window's place, by the main window.
TEST(LayoutCheck, TheRoomAFormMustFitIsGivenByWhatSizesIt) {
    ScreenMetrics metrics = screen().metrics();
    metrics.widthPixels = 1600;
    metrics.heightPixels = 1000;
    ScopedScreen onScreen(metrics);
    Form main("Main", "Main");
    main.Move(0, 0, 1600 * 15, 1000 * 15);
    setMainForm(&main);
    const struct {
        const char* name;
        bool child;
        int left, top, widthPixels, heightPixels;
        const char* problem;  // empty: none about the form's size
    } cases[] = {
        {"dialog that fits", false, 600, 600, 1280, 800, ""},
        {"dialog too wide", false, 600, 600, 1281, 600, "the form is 1281 x 600 pixels, larger than 1280 x 800"},
        {"child filling the main window", true, 0, 0, 1600, 1000, ""},
        {"child wider than the main window", true, 0, 0, 1601, 900,
         "the form is 1601 x 900 pixels, larger than the main window's client area"},
        {"stand-in at the main window's place", false, 0, 0, 1600, 1000, ""},
        {"stand-in elsewhere", false, 15, 0, 1600, 1000, "the form is 1600 x 1000 pixels, larger than 1280 x 800"},
    };
    for (const auto& c : cases) {
        Form form("Sized", "Sized");
        form.setMDIChild(c.child);
        form.Move(c.left, c.top, c.widthPixels * 15, c.heightPixels * 15);
        const auto problems = layoutProblems(form);
        const std::string expected = std::string("Sized: ") + c.problem;
        const bool found = std::find(problems.begin(), problems.end(), expected) != problems.end();
        if (*c.problem) EXPECT_TRUE(found) << c.name << (problems.empty() ? "" : ": " + problems.front());
        else EXPECT_TRUE(problems.empty()) << c.name << ": " << problems.front();
    }
    main.Move(0, 0, 1601 * 15, 1000 * 15);
    EXPECT_EQ(layoutProblems(main), std::vector<std::string>{"Main: the form is 1601 x 1000 pixels, larger than the screen"});
    setMainForm(nullptr);
}

// A dialog placed by its own coordinates: a list, a button under it, a frame holding a text box.
class Placed : public Form {
public:
    Placed() : Form("Placed", "Placed") {
        TXT_Inside.setContainer(&FRM_Group);
        LST_Items.Move(120, 120, 3000, 1500);
        BTN_OK.Move(120, 1740, 1095, 375);
        FRM_Group.Move(3240, 120, 2000, 1000);
        TXT_Inside.Move(120, 240, 1500, 345);
        setWidth(5360 + (width() - scaleWidth()));
        fitHeightBelow(*this, BTN_OK);
    }
    ListBox LST_Items{this, "LST_Items"};
    CommandButton BTN_OK{this, "BTN_OK"};
    Frame FRM_Group{this, "FRM_Group"};
    TextBox TXT_Inside{this, "TXT_Inside"};
};

// A window smaller than what it holds needs is found: a control pressed against a dialog's or a frame's right or
// bottom edge, two bordered controls pressed together; a control filling its room is not.
TEST(LayoutCheck, AWindowSmallerThanWhatItHoldsNeedsIsFound) {
    const struct {
        const char* fault;
        std::function<void(Placed&)> make;
        const char* problem;  // empty: none
    } cases[] = {
        {"as placed", [](Placed&) {}, ""},
        {"a caption bar taller than the height allowed for",
         [](Placed& f) { f.setHeight(f.height() - 90); },
         "Placed: BTN_OK stands against the bottom edge of the form: the form is smaller than what it holds needs"},
        {"a form narrower than its frame and margin", [](Placed& f) { f.setWidth(f.width() - 60); },
         "Placed: FRM_Group stands against the right edge of the form: the form is smaller than what it holds needs"},
        {"a box against its frame's edge", [](Placed& f) { f.TXT_Inside.setWidth(1870); },
         "Placed: TXT_Inside stands against the right edge of FRM_Group: the frame is smaller than what it holds needs"},
        {"a button pressed against the list", [](Placed& f) { f.BTN_OK.setTop(1620); }, "Placed: LST_Items touches BTN_OK"},
        {"a list filling the form", [](Placed& f) {
             f.BTN_OK.setVisible(false);
             f.FRM_Group.setVisible(false);
             f.LST_Items.Move(0, 0, f.scaleWidth(), f.scaleHeight());
         }, ""},
    };
    for (const auto& c : cases) {
        Placed form;
        c.make(form);
        const auto problems = layoutProblems(form);
        if (*c.problem)
            EXPECT_EQ(problems, std::vector<std::string>{c.problem}) << c.fault;
        else
            EXPECT_TRUE(problems.empty()) << c.fault << ": " << problems.front();
    }
}

// Whatever the caption bar takes, the client area holds the lowest control and the margin below it.
TEST(Layout, AHeightFittedBelowAControlLeavesTheMarginUnderAnyCaptionBar) {
    for (int caption : {18, 23, 37}) {
        ScreenMetrics metrics = screen().metrics();
        metrics.captionHeightPixels = caption;
        ScopedScreen onScreen(metrics);
        Placed form;
        EXPECT_EQ(form.scaleHeight(), 1740 + 375 + spacing::kMargin) << caption;
    }
}

// A dialog a person reads without trouble: each value has its caption, each text fits, each page holds something.
class Readable : public Form {
public:
    Readable() : Form("Readable", "Readable") {
        Move(0, 0, 12000, 8000);
        TAB_Pages.Move(120, 120, 11000, 6000);
        TAB_Pages.setTabCaption(0, "Pipe");
        TAB_Pages.setTabCaption(1, "Notes");
        for (Control* c : std::initializer_list<Control*>{&LBL_Length, &TXT_Length, &CMB_Units, &LBL_Steps, &LBL_StepCount,
                                                          &FRM_Flow, &LBL_Title, &TXT_Rate, &LBL_Pipes, &LST_Pipes,
                                                          &FRM_Friction})
            TAB_Pages.placeOnTab(*c, 0);
        LBL_Length.setCaption("Length:");
        LBL_Length.Move(240, 600, 1200, 345);
        TXT_Length.Move(1500, 600, 1500, 345);
        TXT_Length.setText("100");
        CMB_Units.AddItem("feet");
        CMB_Units.setListIndex(0);
        CMB_Units.Move(3090, 600, 1500, 345);
        LBL_Steps.setCaption("Steps:");
        LBL_Steps.Move(240, 1100, 1200, 345);
        LBL_StepCount.setCaption("16");
        LBL_StepCount.Move(1500, 1100, 1500, 345);
        LBL_Title.setCaption("Flow rate through the pipe at its inlet");
        LBL_Title.Move(5000, 600, 5000, 345);
        TXT_Rate.Move(5000, 1000, 1500, 345);
        FRM_Flow.setCaption("Flow");
        FRM_Flow.Move(240, 1800, 5000, 1500);
        TXT_FlowValue.setContainer(&FRM_Flow);
        TXT_FlowValue.Move(120, 400, 1500, 345);
        // Its unit list stands on its line; a second value below it is hidden until a case shows it.
        CMB_FlowUnits.setContainer(&FRM_Flow);
        CMB_FlowUnits.Move(1710, 400, 1500, 345);
        TXT_FlowLimit.setContainer(&FRM_Flow);
        TXT_FlowLimit.Move(120, 900, 1500, 345);
        TXT_FlowLimit.setVisible(false);
        // A list of kinds above the value of the chosen kind, as a friction model's.
        FRM_Friction.setCaption("Friction Model");
        FRM_Friction.Move(240, 3500, 5000, 1300);
        CMB_FrictionKind.setContainer(&FRM_Friction);
        CMB_FrictionKind.AddItem("Roughness");
        CMB_FrictionKind.setListIndex(0);
        CMB_FrictionKind.Move(120, 400, 2400, 345);
        TXT_Friction.setContainer(&FRM_Friction);
        TXT_Friction.Move(120, 835, 1500, 345);
        LBL_Pipes.setCaption("Pipes:");
        LBL_Pipes.Move(5500, 1500, 1500, 345);
        LST_Pipes.Move(5500, 1900, 3000, 1500);
        for (const char* pipe : {"Pipe 1", "Pipe 2", "Pipe 3"}) LST_Pipes.AddItem(pipe);
        // The notes stand in a frame without a caption that fills their page, as the dialogs' page frames do.
        TAB_Pages.placeOnTab(FRM_NotesPage, 1);
        FRM_NotesPage.Move(120, 480, 10500, 5000);
        TXT_Notes.setContainer(&FRM_NotesPage);
        TXT_Notes.setMultiLine(true);
        TXT_Notes.Move(120, 120, 9000, 4000);
        BTN_Browse.setCaption("Browse...");
        BTN_Browse.Move(240, 6300, 1500, 345);
        OPT_Buried.Move(2000, 6300, 300, 345);
        LBL_Buried.setCaption("Buried");
        LBL_Buried.Move(2350, 6300, 1200, 345);
        setVisible(true);
    }
    TabDialog TAB_Pages{this, "TAB_Pages", 2};
    Label LBL_Length{this, "LBL_Length"};
    TextBox TXT_Length{this, "TXT_Length"};
    ComboBox CMB_Units{this, "CMB_Units"};
    Label LBL_Steps{this, "LBL_Steps"};
    Label LBL_StepCount{this, "LBL_StepCount"};
    Label LBL_Title{this, "LBL_Title"};
    TextBox TXT_Rate{this, "TXT_Rate"};
    Frame FRM_Flow{this, "FRM_Flow"};
    TextBox TXT_FlowValue{this, "TXT_FlowValue"};
    ComboBox CMB_FlowUnits{this, "CMB_FlowUnits"};
    TextBox TXT_FlowLimit{this, "TXT_FlowLimit"};
    Frame FRM_Friction{this, "FRM_Friction"};
    ComboBox CMB_FrictionKind{this, "CMB_FrictionKind"};
    TextBox TXT_Friction{this, "TXT_Friction"};
    Label LBL_Pipes{this, "LBL_Pipes"};
    ListBox LST_Pipes{this, "LST_Pipes"};
    Frame FRM_NotesPage{this, "FRM_NotesPage"};
    TextBox TXT_Notes{this, "TXT_Notes"};
    CommandButton BTN_Browse{this, "BTN_Browse"};
    OptionButton OPT_Buried{this, "OPT_Buried"};
    Label LBL_Buried{this, "LBL_Buried"};
};

TEST(ReadingCheck, ValuesWithoutCaptionsCutTextsAndEmptyPagesAreFound) {
    const struct {
        const char* name;
        std::function<void(Readable&)> change;
        const char* problem;  // the finding it gives, or the start of it
    } cases[] = {
        {"caption gone", [](Readable& f) { f.LBL_Length.setVisible(false); }, "Readable: TXT_Length has no caption beside it or above it"},
        {"units lose the caption with their value", [](Readable& f) { f.LBL_Length.setCaption(""); },
         "Readable: TXT_Length has no caption beside it or above it"},
        {"caption right of the value", [](Readable& f) { f.LBL_Length.setLeft(3000); f.TXT_Length.setLeft(240); f.CMB_Units.setLeft(9000); },
         "Readable: TXT_Length has no caption beside it or above it"},
        {"caption far above", [](Readable& f) { f.TXT_Rate.setTop(3500); }, "Readable: TXT_Rate has no caption beside it or above it"},
        {"caption on the other page", [](Readable& f) { f.TAB_Pages.placeOnTab(f.LBL_Steps, 1); },
         "Readable: LBL_StepCount has no caption beside it or above it"},
        {"frame without its caption", [](Readable& f) { f.FRM_Flow.setCaption(""); },
         "Readable: TXT_FlowValue has no caption beside it or above it"},
        {"text box too narrow", [](Readable& f) { f.TXT_Length.setText("100.000000000000000"); },
         "Readable: the text \"100.000000000000000\" of TXT_Length needs"},
        {"combo box too narrow", [](Readable& f) { f.CMB_Units.AddItem("cubic feet per second"); f.CMB_Units.setListIndex(1); },
         "Readable: the text \"cubic feet per second\" of CMB_Units needs"},
        {"wrapped label too short", [](Readable& f) { f.LBL_Title.setWordWrap(true); f.LBL_Title.setWidth(1500); },
         "Readable: the text \"Flow rate through the pipe at its inlet\" of LBL_Title needs"},
        {"empty page", [](Readable& f) { f.FRM_NotesPage.setVisible(false); }, "Readable: the page \"Notes\" of TAB_Pages is empty"},
        {"a frame for the page, but not named by it", [](Readable& f) { f.TAB_Pages.setTabCaption(1, ""); },
         "Readable: TXT_Notes has no caption beside it or above it"},
        {"two values one below the other in a captioned frame", [](Readable& f) { f.TXT_FlowLimit.setVisible(true); },
         "Readable: TXT_FlowLimit has no caption beside it or above it"},
        {"a value below a list of kinds with none chosen", [](Readable& f) { f.CMB_FrictionKind.setListIndex(-1); },
         "Readable: TXT_Friction has no caption beside it or above it"},
        {"a value below a list of kinds it does not line up with", [](Readable& f) { f.TXT_Friction.setLeft(2700); },
         "Readable: TXT_Friction has no caption beside it or above it"},
        {"a list showing three of its lines", [](Readable& f) {
             f.LST_Pipes.setHeight(600);
             for (const char* pipe : {"Pipe 4", "Pipe 5", "Pipe 6"}) f.LST_Pipes.AddItem(pipe);
         },
         "Readable: LST_Pipes shows fewer than 4 of its lines at once"},
        {"a list's units at its tab stop past its edge", [](Readable& f) {
             f.LST_Pipes.setTabStops({f.LST_Pipes.width() / 20});  // dialog units, a quarter character: past the width
             f.LST_Pipes.AddItem("Pipe 7\tlbm/sec");
         },
         "Readable: the text \"Pipe 7\tlbm/sec\" of LST_Pipes needs"},
        {"blank button", [](Readable& f) { f.BTN_Browse.setCaption(""); }, "Readable: BTN_Browse shows neither a caption nor a picture"},
        {"option without its label", [](Readable& f) { f.LBL_Buried.setLeft(6000); },
         "Readable: OPT_Buried has no caption beside it"},
    };
    {
        Readable form;
        EXPECT_TRUE(readingProblems(form).empty()) << readingProblems(form).front();
    }
    for (const auto& c : cases) {
        Readable form;
        c.change(form);
        const auto problems = readingProblems(form);
        const bool found = std::any_of(problems.begin(), problems.end(),
                                       [&](const std::string& p) { return p.rfind(c.problem, 0) == 0; });
        EXPECT_TRUE(found) << c.name << (problems.empty() ? ": nothing found" : ": " + problems.front());
    }
}

// A table of values: each row named at its left, each column by its heading, however far down the row stands.
TEST(ReadingCheck, AValueInATableTakesItsRowsAndItsColumnsCaptions) {
    Form form("Table", "Table");
    form.Move(0, 0, 9000, 6000);
    Label absolute(&form, "LBL_Absolute"), count(&form, "LBL_Count");
    absolute.setCaption("Largest Change");
    absolute.Move(2000, 120, 1500, 345);
    count.setCaption("Iterations");
    count.Move(3600, 120, 1500, 345);
    Frame pressure(&form, "FRM_Pressure"), flow(&form, "FRM_Flow");
    Label pressureName(&form, "LBL_Pressure"), flowName(&form, "LBL_Flow");
    TextBox pressureChange(&form, "TXT_PressureChange"), pressureCount(&form, "TXT_PressureCount");
    TextBox flowChange(&form, "TXT_FlowChange"), flowCount(&form, "TXT_FlowCount");
    pressure.Move(0, 500, 6000, 600);
    flow.Move(0, 1200, 6000, 600);
    const auto rowOf = [](Frame& frame, Label& name, const char* caption, TextBox& change, TextBox& iterations) {
        for (Control* c : std::initializer_list<Control*>{&name, &change, &iterations}) c->setContainer(&frame);
        name.setCaption(caption);
        name.Move(120, 120, 1800, 345);
        change.Move(2000, 120, 1500, 345);
        iterations.Move(3600, 120, 1500, 345);
    };
    rowOf(pressure, pressureName, "Pressure:", pressureChange, pressureCount);
    rowOf(flow, flowName, "Flow:", flowChange, flowCount);
    form.setVisible(true);
    EXPECT_TRUE(readingProblems(form).empty()) << readingProblems(form).front();
    count.setVisible(false);
    EXPECT_EQ(readingProblems(form), (std::vector<std::string>{"Table: TXT_PressureCount has no caption beside it or above it",
                                                               "Table: TXT_FlowCount has no caption beside it or above it"}));
}

TEST(ReadingCheck, AGridCellWiderThanItsColumnAndAnEmptyFormAreFound) {
    Form form("Table", "Table");
    form.Move(0, 0, 9000, 6000);
    form.setVisible(true);
    EXPECT_EQ(readingProblems(form), std::vector<std::string>{"Table: the form shows nothing"});
    Grid grid(&form, "GRD_Pipes");
    grid.Move(120, 120, 8000, 4000);
    grid.setRows(3);
    grid.setCols(2);
    grid.setColWidth(1, 1500);
    grid.setTextMatrix(1, 1, "Main");
    EXPECT_TRUE(readingProblems(form).empty()) << readingProblems(form).front();
    grid.setTextMatrix(2, 1, "Cross-Tie to the North Station");
    const auto problems = readingProblems(form);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems.front().rfind("Table: the cell \"Cross-Tie to the North Station\" of GRD_Pipes needs", 0), 0u) << problems.front();
}

// A form with a tab strip of one tab, "General", and a list standing on the strip's page of the given height.
struct StripWithAPage {
    explicit StripWithAPage(int pageHeight) {
        form.Move(0, 0, 9000, 6000);
        strip.Add(-1, "a", "General");
        strip.Move(120, 120, 6000, 3000);
        page.Move(strip.left() + strip.clientLeft(), strip.top() + strip.clientTop(), strip.clientWidth(),
                  pageHeight < 0 ? strip.clientHeight() : pageHeight);
    }
    Form form{"Strips", "Strips"};
    TabStrip strip{&form, "TBS_Pages"};
    ListBox page{&form, "LST_Page"};
};

// The page behind a tab strip's chosen tab is a control placed in the strip's client area: it stands on the strip.
TEST(LayoutCheck, AControlWithinATabStripsClientAreaIsItsPageNotAnOverlap) {
    StripWithAPage onStrip(-1);
    Form& form = onStrip.form;
    TabStrip& strip = onStrip.strip;
    ListBox& page = onStrip.page;
    form.setVisible(true);
    EXPECT_TRUE(layoutProblems(form).empty()) << layoutProblems(form).front();
    // Over the row of tabs, it hides them.
    page.setTop(strip.top());
    EXPECT_EQ(layoutProblems(form), std::vector<std::string>{"Strips: TBS_Pages overlaps LST_Page"});
}

// The chosen tab names the one list on the strip's page, as a tab dialog's tab names the only value on its page;
// a second value on that page, or a tab without a caption, leaves the list unnamed.
TEST(ReadingCheck, TheChosenTabOfATabStripNamesTheOnlyValueOnItsPage) {
    StripWithAPage onStrip(1200);
    Form& form = onStrip.form;
    TabStrip& strip = onStrip.strip;
    ListBox& page = onStrip.page;
    // A value beside the strip, with a caption of its own, so that the list is not the form's only value.
    Label otherName(&form, "LBL_Other");
    otherName.setCaption("Other:");
    otherName.Move(120, 3300, 900, 345);
    TextBox other(&form, "TXT_Other");
    other.Move(1200, 3300, 1500, 345);
    form.setVisible(true);
    EXPECT_TRUE(readingProblems(form).empty()) << readingProblems(form).front();
    strip.setCaption(1, "");
    EXPECT_EQ(readingProblems(form), std::vector<std::string>{"Strips: LST_Page has no caption beside it or above it"});
    strip.setCaption(1, "General");
    other.Move(page.left(), page.top() + 1500, 1500, 345);
    EXPECT_EQ(readingProblems(form), (std::vector<std::string>{"Strips: LST_Page has no caption beside it or above it",
                                                               "Strips: TXT_Other has no caption beside it or above it"}));
}

TEST(Layout, CaptionsLoseTheirAccessKeyMarks) {
    EXPECT_EQ(shownCaption("&Length && Size"), "Length & Size");
    EXPECT_EQ(shownCaption("Plain"), "Plain");
    EXPECT_EQ(shownCaption("End&"), "End");
}

// The Tab key from a control on: the controls that take the focus, in the order they get it.
std::vector<const Control*> tabbedFrom(Form& form, Control& first, int presses) {
    first.SetFocus();
    std::vector<const Control*> visited{form.activeControl()};
    for (int i = 0; i < presses; ++i) {
        form.user().key(vbKeyTab);
        visited.push_back(form.activeControl());
    }
    return visited;
}

std::size_t positionOf(const std::vector<const Control*>& order, const Control& c) {
    return static_cast<std::size_t>(std::find(order.begin(), order.end(), &c) - order.begin());
}

TEST(TabOrder, FollowsTheLayoutLineByLineWhereTheFormGivesNone) {
    Undeclared form;
    form.Show();
    const auto order = tabbedFrom(form, form.TXT_Length, 10);
    // Declared first, Help is still reached last; a frame's controls follow the controls above the frame.
    const Control* expected[] = {&form.TXT_Length, &form.CMB_LengthUnits, &form.TXT_Name,  &form.CHK_Insulated,
                                 &form.OPT_Kind[0], &form.OPT_Kind[1],    &form.BTN_OK,   &form.BTN_Cancel,
                                 &form.BTN_Help};
    for (std::size_t i = 0; i + 1 < std::size(expected); ++i)
        EXPECT_LT(positionOf(order, *expected[i]), positionOf(order, *expected[i + 1]))
            << expected[i]->name() << " before " << expected[i + 1]->name();
    EXPECT_LT(positionOf(order, form.BTN_Help), order.size());
}

TEST(TabOrder, AFormThatSetsItsOwnOrderKeepsIt) {
    Undeclared form;
    form.BTN_Help.setTabIndex(1);
    form.TXT_Name.setTabIndex(2);
    form.TXT_Length.setTabIndex(3);
    form.Show();
    const auto order = tabbedFrom(form, form.BTN_Help, 2);
    EXPECT_EQ(order[1], &form.TXT_Name);
    EXPECT_EQ(order[2], &form.TXT_Length);
}

TEST(TabOrder, ALineHoldsTheControlsBesideEachOtherWhateverTheirHeight) {
    Form form("Lines");
    // A tall list at the left of two fields: the list first, then the fields from the top.
    ListBox list(&form, "LST_Items");
    TextBox second(&form, "TXT_Second");
    TextBox first(&form, "TXT_First");
    TextBox below(&form, "TXT_Below");
    list.Move(120, 120, 2400, 3000);
    first.Move(2700, 120, 1500, 345);
    second.Move(2700, 600, 1500, 345);
    below.Move(120, 3300, 1500, 345);
    orderTabsAsRead(form);
    EXPECT_LT(list.tabIndex(), first.tabIndex());
    EXPECT_LT(first.tabIndex(), second.tabIndex());
    EXPECT_LT(second.tabIndex(), below.tabIndex());
}

TEST(TabOrder, AFrameBesideTwoLinesOfFieldsIsReadAfterTheFieldsAtItsLeftAndBeforeThoseAtItsRight) {
    Form form("Columns");
    // Number and Name at the left, a frame as high as both lines in the middle, two more fields at the right: the
    // junction dialogs' top.
    Label numberCaption(&form, "LBL_Number");
    TextBox number(&form, "TXT_Number");
    Label nameCaption(&form, "LBL_Name");
    TextBox name(&form, "TXT_Name");
    Frame elevation(&form, "FRM_Elevation");
    TextBox height(&form, "TXT_Elevation");
    ComboBox units(&form, "CMB_ElevationUnits");
    Label copyCaption(&form, "LBL_Copy");
    ComboBox copy(&form, "CMB_Copy");
    Label listCaption(&form, "LBL_List");
    ComboBox list(&form, "CMB_List");
    TextBox below(&form, "TXT_Below");
    numberCaption.Move(120, 150, 700, 255);
    number.Move(900, 120, 1200, 315);
    nameCaption.Move(120, 520, 700, 255);
    name.Move(900, 490, 1200, 315);
    elevation.Move(2300, 60, 3000, 800);
    height.setContainer(&elevation);
    units.setContainer(&elevation);
    height.Move(120, 300, 1200, 315);
    units.Move(1500, 300, 1200, 315);
    copyCaption.Move(5500, 150, 1000, 255);
    copy.Move(6600, 120, 1200, 315);
    listCaption.Move(5500, 520, 1000, 255);
    list.Move(6600, 490, 1200, 315);
    below.Move(120, 1200, 1500, 315);
    orderTabsAsRead(form);
    const Control* expected[] = {&numberCaption, &number, &nameCaption, &name, &elevation, &height, &units,
                                 &copyCaption,   &copy,   &listCaption, &list, &below};
    for (std::size_t i = 0; i + 1 < std::size(expected); ++i)
        EXPECT_LT(expected[i]->tabIndex(), expected[i + 1]->tabIndex())
            << expected[i]->name() << " before " << expected[i + 1]->name();
}

}  // namespace
}  // namespace platform::ui
