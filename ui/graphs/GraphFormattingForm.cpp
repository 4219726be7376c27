// The Auxiliary Graph Formatting window.
#include "ui/graphs/GraphFormattingForm.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "files/settings/PreferenceGroups.h"
#include "files/settings/SettingsState.h"
#include "foundation/AppGlobals.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/controls/DialogShell.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/Layout.h"
#include "foundation/FoundationState.h"

using namespace platform::ui;

namespace {

// The built-in colours of curves 1 to 10, the background and the thickness.
constexpr int16_t kDefaultColors[GraphFormattingForm::kDefaultCurveRows] = {1, 12, 10, 13, 6, 9, 14, 2, 5, 0};
constexpr int16_t kDefaultBackground = 15;
// The marker's top for thickness t is 800 + (t - 1) * 215, so thickness 3 puts it at 1230.
// LayOutWindow spaces the samples by the same two constants, which keeps marker and samples level
// when either changes.
constexpr int kMarkerTop = 800;
constexpr int kMarkerStep = 215;
constexpr int32_t kHelpTopic = 598;

// The preference arrays hold curves 1 to 50.
constexpr int kPreferenceCurves = static_cast<int>(GraphPreferencesRecord{}.GraphLineThickness.size()) - 1;
// Guards the use of the preference arrays: element 0 belongs to no curve, and a graph with more
// than 50 curves has rows for which nothing is stored.
bool hasPreference(int curve) { return curve >= 1 && curve <= kPreferenceCurves; }

int clampedThickness(int thickness) { return std::clamp(thickness, 1, GraphFormattingForm::kMaxThickness); }

std::string thicknessPicture(int thickness) { return "thickness" + std::to_string(thickness); }

}  // namespace

// Only captions, containers, pictures and handlers are set here. The graph is first read in
// Form_Load, so the curve table is not filled before Load.
GraphFormattingForm::GraphFormattingForm(platform::graph::GraphControl& graph, WorkspacePreferences& workspace)
    : Form("GraphFormattingForm", "Auxiliary Graph Formatting"), graph_(graph), workspace_(workspace) {
    FRM_LineThickness.setCaption("Curve Thickness and Color");
    BTN_OK.setCaption("&OK");
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    BTN_AppDefaults.setCaption(Version::Texts().ProductName + " &Default");
    BTN_SetAsDefault.setCaption("&Set as Default");
    BTN_UserDefaults.setCaption("&User Default");
    BTN_Help.setCaption("&Help");
    for (Control* c : std::initializer_list<Control*>{&GRD_LineData, &GRD_Colors, &SHP_LineThickness, &GRD_BackgroundColor})
        c->setContainer(&FRM_LineThickness);
    // Sample 0 stands for thickness 1, so going from index to thickness adds one here and in the
    // click handler.
    for (int i : IMG_LineThickness.indexes()) {
        IMG_LineThickness[i].setContainer(&FRM_LineThickness);
        IMG_LineThickness[i].setPicture(thicknessPicture(i + 1));
    }
    DialogShell::AttachDialogBehaviour(*this);
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::KeyDown, [this](EventArgs& e) { Form_KeyDown(e); });
    GRD_LineData.on(Event::Click, [this](EventArgs&) { GRD_LineData_Click(); });
    GRD_LineData.on(Event::MouseUp, [this](EventArgs&) { GRD_LineData_MouseUp(); });
    BTN_Help.on(Event::Click, [this](EventArgs&) { BTN_Help_Click(); });
    GRD_Colors.on(Event::Click, [this](EventArgs&) { GRD_Colors_Click(); });
    for (int i = 0; i <= 4; ++i)
        IMG_LineThickness[i].on(Event::Click, [this, i](EventArgs&) { IMG_LineThickness_Click(i); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { Unload(); });
    BTN_AppDefaults.on(Event::Click, [this](EventArgs&) { BTN_AppDefaults_Click(); });
    BTN_SetAsDefault.on(Event::Click, [this](EventArgs&) { BTN_SetAsDefault_Click(); });
    BTN_UserDefaults.on(Event::Click, [this](EventArgs&) { BTN_UserDefaults_Click(); });
}

// The numbers are kept as cell data, and the cell's text, picture or colour only shows them; the
// other methods read a row's choice back through these two.
int GraphFormattingForm::RowThickness(int row) const { return GRD_LineData.cellData(row, kThicknessColumn); }
int GraphFormattingForm::RowColor(int row) const { return GRD_LineData.cellData(row, kColorColumn); }

// Writes the number, its text and its picture together. Setting one of them alone would let the
// table show a thickness other than the one OK stores.
void GraphFormattingForm::setRowThickness(int row, int thickness) {
    GRD_LineData.setCellData(row, kThicknessColumn, thickness);
    GRD_LineData.setTextMatrix(row, kThicknessColumn, std::to_string(thickness));
    GRD_LineData.setCellPicture(row, kThicknessColumn, thicknessPicture(thickness), flexAlignCenterCenter);
}

// The colour number is stored as given; only the index for the shown colour is clamped, so a
// number outside the palette keeps its value and still paints a valid cell. colors_ must be filled
// before the first call.
void GraphFormattingForm::setRowColor(int row, int color) {
    GRD_LineData.setCellData(row, kColorColumn, color);
    GRD_LineData.setTextMatrix(row, kColorColumn, std::to_string(color));
    const int index = std::clamp(color, 0, platform::graph::kPaletteSize - 1);
    GRD_LineData.setCellBackColor(row, kColorColumn, row, kColorColumn, static_cast<int32_t>(colors_[static_cast<size_t>(index)]));
}

void GraphFormattingForm::Form_Load() {
    CommonControls::CenterFormUpperThird(*this);
    // The palette is copied first because both the swatches and setRowColor take their colours
    // from colors_.
    for (int i = 0; i < platform::graph::kPaletteSize; ++i)
        colors_[static_cast<size_t>(i)] = platform::graph::paletteColor(graph_.Palette, i);
    // Both lists have one row per palette entry and no fixed rows, so a row number is the colour
    // number itself; the handlers rely on this when they read currentRow.
    for (Grid* swatches : {&GRD_Colors, &GRD_BackgroundColor}) {
        swatches->setRows(platform::graph::kPaletteSize);
        swatches->setCols(1);
        swatches->setFixedRows(0);
        swatches->setFixedCols(0);
        swatches->setColWidth(0, 1200);
        for (int i = 0; i < platform::graph::kPaletteSize; ++i) {
            // A black swatch is given as 1: 0 would read as "no colour".
            const platform::canvas::Color c = colors_[static_cast<size_t>(i)];
            swatches->setCellBackColor(i, 0, i, 0, static_cast<int32_t>(c == 0 ? 1 : c));
        }
    }
    const int background = std::clamp(graph_.Background, 0, platform::graph::kPaletteSize - 1);
    GRD_BackgroundColor.select(background, 0);
    GRD_BackgroundColor.setTopRow(background);
    // The table is filled before the layout, which reads the grid's width and height. The choice
    // for row 1 is shown last, once the table and the colour list both have their rows.
    fillCurveTable();
    LayOutWindow();
    GRD_LineData.select(1, kTitleColumn);
    showRowChoice(1);
}

// In the frame, side by side: the curve table, the five thickness samples a marker step apart with the marker
// around the chosen one, the curve colours and the background colours. Below the frame the default buttons at the
// left, OK, Cancel and Help at the right.
void GraphFormattingForm::LayOutWindow() {
    using namespace platform::ui::spacing;
    constexpr int kSampleWidth = 900, kSampleHeight = kMarkerStep - kGap, kSwatchesWidth = 1500;
    const int tableHeight = std::max(GRD_LineData.height(), 2865);
    // The first sample stands where the marker's first place is, counted from the frame's top.
    const int firstSample = kMarkerTop + (kMarkerStep - kSampleHeight) / 2 - kFrameCaption - kGap;
    // An empty space pushes the samples down to the marker's first place. Each sample is one gap
    // lower than a marker step, so half a gap is added to centre it in its step; the frame's
    // caption and one gap are taken off because the layout adds them itself.
    std::vector<LayoutNode> samples{space(kSampleWidth, firstSample)};
    for (int i : IMG_LineThickness.indexes()) samples.push_back(item(IMG_LineThickness[i], kSampleWidth, kSampleHeight));
    declareLayout(*this, column({frame(FRM_LineThickness, {row({item(GRD_LineData, GRD_LineData.width(), tableHeight),
                                                                  grow(column(std::move(samples)), false, true),
                                                                  item(GRD_Colors, kSwatchesWidth, tableHeight),
                                                                  item(GRD_BackgroundColor, kSwatchesWidth, tableHeight)})}),
                                 row({item(BTN_AppDefaults), item(BTN_SetAsDefault), item(BTN_UserDefaults),
                                      buttons({&BTN_OK, &BTN_Cancel, &BTN_Help})})}));
    // The samples get their positions here, so the marker can be aligned to sample.left() only
    // afterwards.
    layOut(*this);
    // The marker is a bar at the left of the chosen sample: a box around it would paint over the sample.
    const Control& sample = IMG_LineThickness[0];
    SHP_LineThickness.filled = true;
    SHP_LineThickness.fillColor = vbWindowText;
    SHP_LineThickness.changed();
    // The bar is half a gap wide and starts a full gap left of the sample, which leaves half a gap
    // between them. Its top is passed back unchanged, since the chosen thickness decides that.
    SHP_LineThickness.Move(sample.left() - kGap, SHP_LineThickness.top(), kGap / 2, kMarkerStep);
}

// Makes one row per curve, but at least the default number, plus the header. With 3 curves and 10
// default rows there are 11 rows: 1 to 3 show the graph's own sets and 4 to 10 the stored
// preferences. With 14 curves there are 15 rows, all taken from the graph.
void GraphFormattingForm::fillCurveTable() {
    const int sets = graph_.NumSets();
    const int rows = std::max(kDefaultCurveRows, sets) + 1;
    GRD_LineData.setRows(rows);
    GRD_LineData.setCols(4);
    GRD_LineData.setFixedRows(1);
    GRD_LineData.setFixedCols(0);
    GRD_LineData.setTextMatrix(0, kCurveColumn, "Curve");
    GRD_LineData.setTextMatrix(0, kTitleColumn, "Current Curve Title");
    GRD_LineData.setTextMatrix(0, kThicknessColumn, "Thickness");
    GRD_LineData.setTextMatrix(0, kColorColumn, "Color");
    GRD_LineData.setColWidth(kCurveColumn, 600);
    GRD_LineData.setColWidth(kTitleColumn, 3000);
    GRD_LineData.setColWidth(kThicknessColumn, IMG_LineThickness[0].width() + 500);
    GRD_LineData.setColWidth(kColorColumn, 600);
    GRD_LineData.setColAlignment(kCurveColumn, flexAlignCenterCenter);
    GRD_LineData.setColAlignment(kTitleColumn, flexAlignLeftCenter);
    GRD_LineData.setColAlignment(kThicknessColumn, flexAlignCenterCenter);
    GRD_LineData.setColAlignment(kColorColumn, flexAlignCenterCenter);
    // The loop moves the graph's current set to read each curve, so the set in use before is
    // remembered and put back at the end.
    const int oldSet = graph_.ThisSet();
    for (int row = 1; row < rows; ++row) {
        GRD_LineData.setTextMatrix(row, kCurveColumn, std::to_string(row));
        if (row <= sets) {
            graph_.ThisSet(row);
            GRD_LineData.setTextMatrix(row, kTitleColumn, graph_.LegendText());
            // A thickness of 0 has no sample picture, so the set is given 1 in the graph itself,
            // before the row is filled and without waiting for OK.
            if (graph_.ThickData() == 0) graph_.ThickData(1);
            setRowThickness(row, graph_.ThickData());
            setRowColor(row, graph_.ColorData());
        } else {
            GRD_LineData.setTextMatrix(row, kTitleColumn, "No title");
            const auto curve = static_cast<size_t>(row);
            int thickness = 1, color = 0;
            if (hasPreference(row)) {
                // A stored thickness outside 1 to 5 is mended in the preferences as well.
                IOFILES::SettingsState().GraphPreferences.GraphLineThickness[curve] =
                    static_cast<int16_t>(clampedThickness(IOFILES::SettingsState().GraphPreferences.GraphLineThickness[curve]));
                thickness = IOFILES::SettingsState().GraphPreferences.GraphLineThickness[curve];
                color = IOFILES::SettingsState().GraphPreferences.GraphLineColor[curve];
            }
            setRowThickness(row, thickness);
            setRowColor(row, color);
        }
    }
    graph_.ThisSet(oldSet);
    CommonControls::FitGridToContents(GRD_LineData, true, 10000, 2865, false, false);
}

// Moves the marker and the colour selection to a row's values. The header and rows outside the
// table are ignored. Values are clamped only for showing them; the row keeps its own numbers.
void GraphFormattingForm::showRowChoice(int row) {
    if (row < 1 || row >= GRD_LineData.rows()) return;
    const int thickness = clampedThickness(RowThickness(row));
    SHP_LineThickness.setTop(kMarkerTop + (thickness - 1) * kMarkerStep);
    const int color = std::clamp(RowColor(row), 0, platform::graph::kPaletteSize - 1);
    GRD_Colors.select(color, 0);
    GRD_Colors.setTopRow(color);
}

void GraphFormattingForm::GRD_LineData_Click() { showRowChoice(GRD_LineData.currentRow()); }

// The chosen curve's title shows in the highlight colours, so that it stays visible while a colour or thickness is
// picked elsewhere.
void GraphFormattingForm::GRD_LineData_MouseUp() {
    // The row highlighted before is not remembered, so every title cell is painted again, either
    // as chosen or as normal.
    const int current = GRD_LineData.currentRow();
    for (int row = 1; row < GRD_LineData.rows(); ++row) {
        const bool chosen = row == current;
        GRD_LineData.setCellBackColor(row, kTitleColumn, row, kTitleColumn, chosen ? vbHighlight : vbWindowBackground);
        GRD_LineData.setCellForeColor(row, kTitleColumn, row, kTitleColumn, chosen ? vbHighlightText : vbWindowText);
    }
}

void GraphFormattingForm::Form_KeyDown(EventArgs& e) {
    if (e.keyCode != vbKeyF1) return;
    e.keyCode = 0;
    BTN_Help_Click();
}

void GraphFormattingForm::BTN_Help_Click() {
    platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, kHelpTopic);
}

// Changes only the table's current row; the graph gets the colour when OK is pressed. The header
// row is left alone.
void GraphFormattingForm::GRD_Colors_Click() {
    const int row = GRD_LineData.currentRow();
    if (row >= 1 && row < GRD_LineData.rows()) setRowColor(row, GRD_Colors.currentRow());
}

// index counts from 0: sample 2 moves the marker to 800 + 2 * 215 = 1230 and gives the current
// curve thickness 3. As with the colours, the graph itself waits for OK.
void GraphFormattingForm::IMG_LineThickness_Click(int index) {
    SHP_LineThickness.setTop(kMarkerTop + index * kMarkerStep);
    const int row = GRD_LineData.currentRow();
    if (row >= 1 && row < GRD_LineData.rows()) setRowThickness(row, index + 1);
}

// Sends each row to one of two places: rows with a set in the graph change that set, the rest
// change the preferences in memory. With 3 curves, rows 1 to 3 go to the graph and row 4 onward to
// the preferences. Unlike Set as Default, this does not call WriteGraphPreferences.
void GraphFormattingForm::BTN_OK_Click() {
    const int sets = graph_.NumSets();
    const bool oldAutoInc = graph_.AutoInc;
    graph_.Member(100, 1);
    for (int row = 1; row < GRD_LineData.rows(); ++row) {
        if (row <= sets) {
            graph_.ThisSet(row);
            graph_.ThickData(RowThickness(row));
            graph_.ColorData(RowColor(row));
        } else if (hasPreference(row)) {
            IOFILES::SettingsState().GraphPreferences.GraphLineThickness[static_cast<size_t>(row)] = static_cast<int16_t>(RowThickness(row));
            IOFILES::SettingsState().GraphPreferences.GraphLineColor[static_cast<size_t>(row)] = static_cast<int16_t>(RowColor(row));
        }
    }
    graph_.AutoInc = oldAutoInc;
    graph_.Background = GRD_BackgroundColor.currentRow();
    CommonControls::State().graphBackgroundColor = static_cast<int16_t>(graph_.Background);
    // The graph is drawn once, after all curves and the background have their new values.
    graph_.DrawMode(platform::graph::kDrawDraw);
    // Set before Unload because Customize reads it after the window has closed; Cancel unloads
    // without setting it.
    Accepted = true;
    Unload();
}

// Puts the built-in look into the table and the background list, to be applied by OK. The colour
// array counts from 0, so row 1 takes its first entry, 1, and row 2 takes 12. Rows beyond the
// built-in colours keep what they have.
void GraphFormattingForm::BTN_AppDefaults_Click() {
    for (int row = 1; row <= kDefaultCurveRows && row < GRD_LineData.rows(); ++row) {
        setRowThickness(row, 1);
        setRowColor(row, kDefaultColors[row - 1]);
    }
    GRD_BackgroundColor.select(kDefaultBackground, 0);
    showRowChoice(GRD_LineData.currentRow());
}

// Reads the preferences again and then copies them over every row that has one, including rows of
// curves the graph already draws, which fillCurveTable fills from the graph instead. Rows above 50
// stay as they are.
void GraphFormattingForm::BTN_UserDefaults_Click() {
    IOFILES::ReadGraphPreferences(&workspace_, IOFILES::kSettingsFileOnly);
    for (int row = 1; row < GRD_LineData.rows(); ++row) {
        if (!hasPreference(row)) continue;
        setRowThickness(row, clampedThickness(IOFILES::SettingsState().GraphPreferences.GraphLineThickness[static_cast<size_t>(row)]));
        setRowColor(row, IOFILES::SettingsState().GraphPreferences.GraphLineColor[static_cast<size_t>(row)]);
    }
    GRD_BackgroundColor.select(std::clamp<int>(IOFILES::SettingsState().GraphPreferences.BackgroundColor, 0, platform::graph::kPaletteSize - 1), 0);
    graph_.Palette = IOFILES::SettingsState().GraphPreferences.Palette;
    showRowChoice(GRD_LineData.currentRow());
}

// Stores every row up to curve 50, whether it came from the graph or from the preferences, with
// the background and the palette. The write comes last so that it covers all of them. The window
// stays open and the graph's curves are not changed.
void GraphFormattingForm::BTN_SetAsDefault_Click() {
    for (int row = 1; row < GRD_LineData.rows(); ++row) {
        if (!hasPreference(row)) continue;
        IOFILES::SettingsState().GraphPreferences.GraphLineThickness[static_cast<size_t>(row)] = static_cast<int16_t>(RowThickness(row));
        IOFILES::SettingsState().GraphPreferences.GraphLineColor[static_cast<size_t>(row)] = static_cast<int16_t>(RowColor(row));
    }
    IOFILES::SettingsState().GraphPreferences.BackgroundColor = static_cast<int16_t>(GRD_BackgroundColor.currentRow());
    IOFILES::SettingsState().GraphPreferences.Palette = static_cast<int16_t>(graph_.Palette);
    IOFILES::WriteGraphPreferences();
}

// Runs the window modally, so the lines after Show run only once it has closed. OK and Cancel
// unload the form themselves; the check unloads it if it was closed another way. The form object
// is still alive then, so Accepted can be read: true after OK, otherwise its initial value.
bool GraphFormattingCustomizer::Customize(platform::graph::GraphControl& graph) {
    GraphFormattingForm form(graph, model_.WorkspacePrefs());
    form.Load();
    form.Show(vbModal);
    if (form.isLoaded()) form.Unload();
    return form.Accepted;
}
