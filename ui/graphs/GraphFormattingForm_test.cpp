/*
 * Drives the formatting window through scripted clicks and keys, then checks what reached the
 * graph and the shared graph preferences. A test puts curves on the graph first and shows the form
 * after that, because the table is filled from the graph and, for rows beyond its curves, from the
 * preferences. Choices are made by clicking a curve row and then a thickness picture or a swatch.
 * OK, Cancel or a defaults button then shows where those choices end up.
 */
#include "ui/graphs/GraphFormattingForm.h"

#include <gtest/gtest.h>

#include "files/settings/PreferenceGroups.h"
#include "files/settings/SettingsState.h"
#include "model/pipes/Preferences.h"
#include "foundation/controls/CommonControls.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/TestScript.h"

namespace formattingtest {

// The form reads and writes process-wide settings, so the fixture swaps in known graph preferences
// for the length of a test and puts the earlier ones back in its destructor.
class FormattingTest : public ::testing::Test {
protected:
    FormattingTest() {
        saved = IOFILES::SettingsState().GraphPreferences;
        IOFILES::SettingsState().GraphPreferences = GraphPreferencesRecord{};
        // Index 0 is skipped because preferences are indexed by curve number. Colour 20 + i makes
        // a row's origin visible: curve 4 from the preferences has colour 24, while giveSets gives
        // set 4 colour 4.
        for (size_t i = 1; i < IOFILES::SettingsState().GraphPreferences.GraphLineThickness.size(); ++i) {
            IOFILES::SettingsState().GraphPreferences.GraphLineThickness[i] = 2;
            IOFILES::SettingsState().GraphPreferences.GraphLineColor[i] = static_cast<int16_t>(20 + i);
        }
    }
    ~FormattingTest() override { IOFILES::SettingsState().GraphPreferences = saved; }

    // Thickness 3 differs from the preferences' 2, and the colour equals the set number, so a
    // value read from the graph can't be mistaken for a preference. The graph is left with its
    // last set current, so tests select a set again before reading it.
    void giveSets(int sets) {
        graph.NumSets(sets);
        for (int s = 1; s <= sets; ++s) {
            graph.ThisSet(s);
            graph.LegendText("Curve " + std::to_string(s));
            graph.ThickData(3);
            graph.ColorData(s);
        }
    }

    GraphPreferencesRecord saved;
    platform::graph::GraphControl graph;
    // The preferences of the model the graph shows.
    WorkspacePreferences workspace;
};

TEST_F(FormattingTest, ManySetsFillTheTableAndWriteNoPreference) {
    giveSets(14);
    GraphFormattingForm form(graph, workspace);
    form.Show();
    // Fourteen curves and the heading row make 15 rows.
    EXPECT_EQ(form.GRD_LineData.rows(), 15);
    EXPECT_EQ(form.GRD_LineData.textMatrix(14, GraphFormattingForm::kTitleColumn), "Curve 14");
    EXPECT_EQ(form.RowThickness(14), 3);
    const GraphPreferencesRecord before = IOFILES::SettingsState().GraphPreferences;
    form.GRD_LineData.user().click(14, 1);
    // Pictures count from 0 and thicknesses from 1, so picture 4 gives thickness 5.
    form.IMG_LineThickness[4].user().click();
    form.BTN_OK.user().click();
    // With 14 curves on the graph, each table row belongs to a set, so OK writes the styles to the
    // graph and leaves the preferences equal to the copy taken before.
    EXPECT_EQ(IOFILES::SettingsState().GraphPreferences, before);
    graph.ThisSet(14);
    EXPECT_EQ(graph.ThickData(), 5);
    EXPECT_FALSE(form.isLoaded());
}

// Releasing the mouse over a curve marks that curve's title alone; the grid grows with the curves only up to its
// limit.
TEST_F(FormattingTest, TheChosenCurveTitleIsHighlightedAndTheTableFitsItsLimit) {
    giveSets(14);
    GraphFormattingForm form(graph, workspace);
    form.Show();
    EXPECT_LE(form.GRD_LineData.height(), 2865);
    // Two clicks are needed: a highlight left behind on row 3 would make the loop below fail.
    form.GRD_LineData.user().click(3, GraphFormattingForm::kTitleColumn);
    form.GRD_LineData.user().click(5, GraphFormattingForm::kTitleColumn);
    for (int row = 1; row < form.GRD_LineData.rows(); ++row) {
        const int32_t back = form.GRD_LineData.cellBackColor(row, GraphFormattingForm::kTitleColumn);
        EXPECT_EQ(back, row == 5 ? platform::ui::vbHighlight : platform::ui::vbWindowBackground) << row;
    }
}

TEST_F(FormattingTest, HelpAndF1OpenTheFormattingTopic) {
    GraphFormattingForm form(graph, workspace);
    form.Show();
    // Help requests gather in a list shared by the process, so it is emptied before the count and
    // again at the end.
    platform::system::clearHelpRequests();
    form.BTN_Help.user().click();
    form.user().key(platform::ui::vbKeyF1);
    ASSERT_EQ(platform::system::helpRequests().size(), 2u);
    for (const auto& request : platform::system::helpRequests()) {
        EXPECT_EQ(request.command, platform::system::HH_HELP_CONTEXT);
        EXPECT_EQ(request.data, 598);
    }
    platform::system::clearHelpRequests();
}

// Covers a table longer than the graph's curves: rows 1 to 3 belong to the graph, rows 4 to 10 to
// the preferences, and OK must send each kind back to its own place.
TEST_F(FormattingTest, RowsAfterTheSetsShowAndKeepThePreferences) {
    giveSets(3);
    IOFILES::SettingsState().GraphPreferences.GraphLineThickness[5] = 7;
    IOFILES::SettingsState().GraphPreferences.GraphLineThickness[6] = 0;
    GraphFormattingForm form(graph, workspace);
    form.Show();
    // Three curves still give the ten default rows, plus the heading.
    ASSERT_EQ(form.GRD_LineData.rows(), 11);
    EXPECT_EQ(form.GRD_LineData.textMatrix(4, GraphFormattingForm::kTitleColumn), "No title");
    EXPECT_EQ(form.RowColor(4), 24);
    // Out-of-range thicknesses are shown, and kept, within 1 to 5.
    EXPECT_EQ(form.RowThickness(5), 5);
    EXPECT_EQ(form.RowThickness(6), 1);
    // The limited values are already in the preferences after Show, before OK is pressed: 7 became
    // 5 and 0 became 1.
    EXPECT_EQ(IOFILES::SettingsState().GraphPreferences.GraphLineThickness[5], 5);
    EXPECT_EQ(IOFILES::SettingsState().GraphPreferences.GraphLineThickness[6], 1);

    // The user gives curve 7 thickness 3 and colour 40, and the first curve colour 9.
    form.GRD_LineData.user().click(7, 1);
    form.IMG_LineThickness[2].user().click();
    form.GRD_Colors.user().click(40, 0);
    // Row 1 is a curve of the graph, so its new colour is checked on the graph's set 1, not in the
    // preferences.
    form.GRD_LineData.user().click(1, 1);
    form.GRD_Colors.user().click(9, 0);
    form.GRD_BackgroundColor.user().click(7, 0);
    form.BTN_OK.user().click();
    EXPECT_EQ(IOFILES::SettingsState().GraphPreferences.GraphLineThickness[7], 3);
    EXPECT_EQ(IOFILES::SettingsState().GraphPreferences.GraphLineColor[7], 40);
    EXPECT_EQ(IOFILES::SettingsState().GraphPreferences.GraphLineColor[10], 30);
    EXPECT_EQ(IOFILES::SettingsState().GraphPreferences.GraphLineColor[11], 31);  // beyond the table: untouched
    graph.ThisSet(1);
    EXPECT_EQ(graph.ColorData(), 9);
    EXPECT_EQ(graph.Background, 7);
    EXPECT_EQ(CommonControls::State().graphBackgroundColor, 7);
    // The fixture restores the graph preferences alone, so this shared colour has to be set here
    // for the tests that follow.
    CommonControls::State().graphBackgroundColor = 15;
}

TEST_F(FormattingTest, SwatchesFollowTheGraphPalette) {
    // The palette must be chosen before the form is built and shown, since the swatches are taken
    // from it.
    graph.Palette = 3;
    GraphFormattingForm form(graph, workspace);
    form.Show();
    // 48 * 255 / 96 = 127.5, to the even 128.
    EXPECT_EQ(form.ColorTable()[80], platform::canvas::RGB(128, 128, 128));
    EXPECT_EQ(form.ColorTable()[12], platform::canvas::RGB(255, 0, 0));
    EXPECT_EQ(form.ColorTable()[20], platform::canvas::RGB(128, 63, 63));
}

TEST_F(FormattingTest, BuiltInDefaultsLeaveRowsAfterTen) {
    giveSets(12);
    GraphFormattingForm form(graph, workspace);
    form.Show();
    form.GRD_LineData.user().click(11, 1);
    // Row 11 gets thickness 4 so that it differs both from the built-in 1 and from the 3 it
    // started with; its colour 11 comes from giveSets.
    form.IMG_LineThickness[3].user().click();
    form.BTN_AppDefaults.user().click();
    const int colors[] = {1, 12, 10, 13, 6, 9, 14, 2, 5, 0};
    for (int row = 1; row <= 10; ++row) {
        EXPECT_EQ(form.RowThickness(row), 1) << row;
        EXPECT_EQ(form.RowColor(row), colors[row - 1]) << row;
    }
    EXPECT_EQ(form.RowThickness(11), 4);
    EXPECT_EQ(form.RowColor(11), 11);
    EXPECT_EQ(form.GRD_BackgroundColor.currentRow(), 15);
}

TEST_F(FormattingTest, CancelChangesNothing) {
    giveSets(2);
    GraphFormattingForm form(graph, workspace);
    form.Show();
    form.GRD_LineData.user().click(2, 1);
    form.IMG_LineThickness[4].user().click();
    form.BTN_Cancel.user().click();
    // The table row held thickness 5 when Cancel was pressed, yet the set still has its 3 from
    // giveSets.
    graph.ThisSet(2);
    EXPECT_EQ(graph.ThickData(), 3);
}

}  // namespace formattingtest
