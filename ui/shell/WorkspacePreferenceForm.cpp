// The Workspace Preferences window: its controls loaded from and collected into the workspace record, the
// Database box, the defaults and the one-section preferences files.
#include "ui/shell/WorkspacePreferenceForm.h"

#include <fstream>
#include <initializer_list>

#include "files/DatabaseObject.h"
#include "files/databases/Databases.h"
#include "files/settings/PreferenceGroups.h"
#include "foundation/AppGlobals.h"
#include "foundation/CommonFiles.h"
#include "foundation/NumberText.h"
#include "foundation/SectionReader.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "ui/workspace/WorkspaceWindowState.h"
#include "workspace/WorkspaceModule.h"
#include "platform/LineReading.h"
#include "platform/canvas/BoxPicture.h"
#include "platform/Prompt.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/HourglassPointer.h"
#include "platform/ui/LayoutLists.h"
#include "ui/common/Junction.h"
#include "ui/common/ModelChange.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/WORKMOD.h"
#include "ui/shell/WorkspaceWindowMain.h"
#include "ui/workspace/CIconManager.h"
#include "ui/workspace/WorkspaceForm.h"
#include "units/UnitPreferences.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"
#include "units/controls/UnitLists.h"
#include "model/pipes/PipesState.h"
#include "foundation/FoundationState.h"
#include "files/databases/DatabasesState.h"
#include "model/junctions/JunctionsState.h"

using namespace platform::ui;

namespace {

// The F1 key, the Help button and the two file dialogs share this topic, so help opens at the same
// page from each of them.
constexpr int32_t kHelpTopic = 560;
// Names the workspace section in calls to FindPreferenceDatabase, DBField and GetDBSectionHeader.
// The three must agree, or the Database box would describe a different section from the one read
// from the file.
constexpr int16_t kWorkspaceSection = 5;
// The position in this list is the stored style: Form_Load gives entry i the item data i, and
// ClosedPipeStyle and GridLineStyle keep that number. Reordering the names would change what saved
// records mean.
constexpr const char* kStyles[] = {"Solid", "Dash", "Dot", "Dash-Dot", "Dash-Dot-Dot"};
// FlowDirectionSymbol stores the position here plus one, because 0 means the arrow goes with the
// pipe label. "Medium Thin Arrow" is at position 4 and is stored as 5.
constexpr const char* kArrows[] = {"Small Thick Arrow", "Medium Thick Arrow", "Large Thick Arrow",
                                   "Small Thin Arrow",  "Medium Thin Arrow",  "Large Thin Arrow"};
// Percentages in the order of the OPT_IconSize buttons, so button 2 gives 50. LoadControls holds
// the reverse mapping as a chain of comparisons, and the two must change together.
constexpr int16_t kIconSizes[] = {100, 75, 50, 25};

void setChecked(CheckBox& box, bool on) { box.setValue(on ? vbChecked : vbUnchecked); }
bool isChecked(const CheckBox& box) { return box.value() == vbChecked; }

// Text that does not count as a number gives 0, so a caller cannot tell "0" from an unreadable
// entry. CollectControls relies on this for the scaling box, where 0 is replaced by 1.
float numberOf(const std::string& text) {
    const std::string trimmed = TextBasics::trimmed(text);
    return CommonNumbers::isNumericText(trimmed) ? CommonNumbers::ParseSingle(trimmed) : 0.0f;
}

// Gives the array index of the first button that is on, or -1 when none is. Callers either test
// for -1 or store it, and LoadControls range-checks the stored options on the way back.
int selectedOption(ControlArray<OptionButton>& options) {
    for (int i : options.indexes())
        if (options[i].value()) return i;
    return -1;
}

// When no entry carries the value the present selection stays as it was. A caller that needs a
// fallback has to select it first, as LoadControls does for the icon source.
void selectByItemData(ComboBox& combo, int32_t value) {
    for (int i = 0; i < combo.listCount(); ++i)
        if (combo.itemData(i) == value) {
            combo.setListIndex(i);
            return;
        }
}

// The order here ties ColourSlots[i] to a field of the record, and both LoadControls and
// CollectControls walk it, so one list serves both directions. The pointers lead into the record
// passed in, so that record must outlive the array.
std::array<int32_t*, 11> colourFields(WorkspacePreferences& r) {
    return {&r.LabelColor,       &r.PipeLabelColor,  &r.UndefinedColor,          &r.SelectColor,
            &r.PipeColor,        &r.WorkspaceColor,  &r.ClosedJctColor,          &r.WorkspaceGridColor,
            &r.WorkspaceChildColor, &r.WorkspaceGrandChildColor, &r.WorkspaceOptimizedColor};
}

}  // namespace

// The box no longer shows the drawing once the window goes.
WorkspacePreferenceForm::~WorkspacePreferenceForm() { platform::canvas::paintBoxWith(PIC_SampleBox, nullptr); }

// Builds the window in three stages: the controls get their containers and captions, LayOutWindow
// arranges them, and the handlers are attached last. The lists and the stored values are not
// filled here; that waits for Form_Load.
WorkspacePreferenceForm::WorkspacePreferenceForm(Model model) : Form("WorkspacePreferenceForm", "Workspace Preferences"), model_(model) {
    const char* tabs[] = {"&Pipes and Junctions", "Displa&y Options", "&Colors and Fonts", "Sample &Workspace"};
    for (int t = 0; t < 4; ++t) {
        TAB_ParamPreferences.setTabCaption(t, tabs[t]);
        TAB_ParamPreferences.placeOnTab(FRM_TabFolder[t], t);
    }
    // Controls that belong straight to the first page, the frames among them. The option buttons
    // and boxes inside those frames are given the frame as container in the lines that follow.
    for (Control* c : std::initializer_list<Control*>{&FRM_IconSize, &FRM_PipeLine, &FRM_JunctionDrag, &CMB_ClosedStyle,
                                                      &CMB_IconSource, &LBL_IconSource, &CMB_PipeAutoInc,
                                                      &CMB_JctAutoInc, &CHK_ReverseSelectionBehavior, &CHK_PipeAdjust})
        c->setContainer(&FRM_TabFolder[0]);
    for (int i = 0; i < 4; ++i) OPT_IconSize[i].setContainer(&FRM_IconSize);
    for (Control* c : std::initializer_list<Control*>{&CMB_PipeThickness, &OPT_PipeThickness[0], &OPT_PipeThickness[1],
                                                      &OPT_PipeThickness[2], &TXT_MinDia, &TXT_MaxDia, &TXT_MinThick,
                                                      &TXT_MaxThick, &CMB_Units})
        c->setContainer(&FRM_PipeLine);
    OPT_JunctionDrag[0].setContainer(&FRM_JunctionDrag);
    OPT_JunctionDrag[1].setContainer(&FRM_JunctionDrag);
    for (Control* c : std::initializer_list<Control*>{&FRM_DefaultDisplay, &FRM_LabelLocation, &FRM_LabelDrag,
                                                      &FRM_Grid, &FRM_PipeArrow, &TXT_BackgroundScaling,
                                                      &CHK_ClosedJctOutline, &CHK_Popup})
        c->setContainer(&FRM_TabFolder[1]);
    for (int i = 0; i < 3; ++i) OPT_ShowNameNum[i].setContainer(&FRM_DefaultDisplay);
    for (int i = 0; i < 8; ++i) OPT_JctLabLoc[i].setContainer(&FRM_LabelLocation);
    IMG_IconSize.setContainer(&FRM_IconSize);
    IMG_LabelLocation.setContainer(&FRM_LabelLocation);
    OPT_LabelDrag[0].setContainer(&FRM_LabelDrag);
    OPT_LabelDrag[1].setContainer(&FRM_LabelDrag);
    for (Control* c : std::initializer_list<Control*>{&OPT_Grid[0], &OPT_Grid[1], &OPT_Grid[2], &OPT_Grid[3],
                                                      &CHK_SnapToGrid, &CHK_ShowGrid, &CMB_GridStyle})
        c->setContainer(&FRM_Grid);
    for (Control* c : std::initializer_list<Control*>{&OPT_PipeArrow[0], &OPT_PipeArrow[1], &CMB_PipeArrow})
        c->setContainer(&FRM_PipeArrow);
    FRM_IconSize.setCaption("Junction Icon Size");
    FRM_PipeLine.setCaption("Pipe Line Options");
    FRM_JunctionDrag.setCaption("Action When Dragging Junctions");
    FRM_DefaultDisplay.setCaption("Pipe/Junction Default Display ");
    FRM_LabelLocation.setCaption("Default Junction Label Location ");
    FRM_LabelDrag.setCaption("Allowable Workspace Label Movements");
    FRM_Grid.setCaption("Workspace Grid");
    FRM_PipeArrow.setCaption("Pipe Direction Arrows");

    const char* sizes[] = {"&100%", "&75%", "&50%", "&25%"};
    for (int i = 0; i < 4; ++i) OPT_IconSize[i].setCaption(sizes[i]);
    OPT_PipeThickness[0].setCaption("&All PipesThe Same Thickness");
    OPT_PipeThickness[1].setCaption("&Vary Thickness With Pipe Diameter ");
    OPT_PipeThickness[2].setCaption("Vary &Thickness Using:");
    OPT_JunctionDrag[0].setCaption("&Move Pipes Connected with Junction");
    OPT_JunctionDrag[1].setCaption("Leave Co&nnected Pipes in Place");
    CHK_ReverseSelectionBehavior.setCaption("Select &Items Completely and Partially In Selection Box");
    CHK_PipeAdjust.setCaption("A&utomatically Adjust Pipe Endpoints to Junction Centers");
    OPT_ShowNameNum[0].setCaption("Show Nu&mber Only");
    OPT_ShowNameNum[1].setCaption("Show N&ame Only");
    OPT_ShowNameNum[2].setCaption("Show &Both Name and Number");
    OPT_LabelDrag[0].setCaption("&Always");
    OPT_LabelDrag[1].setCaption("Only When Holdin&g Shift Key");
    const char* grids[] = {"&None", "&Fine", "&Medium", "Coar&se"};
    for (int i = 0; i < 4; ++i) OPT_Grid[i].setCaption(grids[i]);
    CHK_SnapToGrid.setCaption("Snap to &Grid");
    CHK_ShowGrid.setCaption("S&how Grid");
    OPT_PipeArrow[0].setCaption("Sh&ow With Pipe Label");
    OPT_PipeArrow[1].setCaption("Show O&n Pipe");
    CHK_ClosedJctOutline.setCaption("Display Outline Around Closed &Junctions");
    CHK_Popup.setCaption("&Enabled");
    BTN_OK.setCaption("&OK");
    BTN_Cancel.setCaption("Cancel");
    // Makes Escape press this button, so the key takes the same path as a click and sets
    // Cancelled.
    BTN_Cancel.setCancel(true);
    BTN_SetAsDefault.setCaption("&Set as Default");
    BTN_UserDefault[0].setCaption("&User Default");
    BTN_UserDefault[1].setCaption("Load P&references...");
    BTN_SavePreferences.setCaption("Sa&ve Preferences...");
    BTN_Help.setCaption("&Help");

    setupColourAndSymbolEvents();
    LayOutWindow();

    // The form sees keys before the focused control does, which lets Ctrl+K and F1 work wherever
    // the focus is.
    setKeyPreview(true);
    on(Event::KeyDown, [this](EventArgs& args) {
        if (args.keyCode == vbKeyK && (args.shift & vbCtrlMask) != 0) WORKMOD::ShowWindowsCalculator();
        if (args.keyCode == vbKeyF1) {
            platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, kHelpTopic);
            focusOK();
            // Clearing the key code marks F1 as handled, so the focused control does not receive
            // it as well.
            args.keyCode = 0;
        }
    });
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    // The close box is treated as Cancel. The unload is refused and the window merely hidden, so
    // the object stays loaded until ShowWorkspacePreferences has read Cancelled and unloads it
    // itself. An unload with another mode goes through untouched.
    on(Event::QueryUnload, [this](EventArgs& args) {
        if (args.mode == vbFormControlMenu) {
            args.cancel = true;
            BTN_Cancel_Click();
        }
    });
    // Brings the main window to the front once this one goes. The check for a loaded main window
    // covers the case where it is closed already.
    on(Event::Unload, [](EventArgs&) {
        if (MDI_Form* main = SHELL::MainWindow(); main && main->isLoaded()) main->ZOrder();
    });
    // Just the page in front is enabled. Access letters repeat between pages, for example M in
    // "&Move Pipes Connected with Junction" on the first and in "Show Nu&mber Only" on the second,
    // so the pages behind must not compete for them.
    TAB_ParamPreferences.on(Event::Click, [this](EventArgs&) {
        for (int t = 0; t < 4; ++t) FRM_TabFolder[t].setEnabled(t == TAB_ParamPreferences.currentTab());
    });
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { BTN_Cancel_Click(); });
    BTN_AppDefaults.on(Event::Click, [this](EventArgs&) { BTN_AppDefaults_Click(); });
    BTN_SetAsDefault.on(Event::Click, [this](EventArgs&) { BTN_SetAsDefault_Click(); });
    // The array index doubles as the source number of LoadPreferences: button 0 reads the user
    // defaults and button 1 asks for a file. Source 2, the database, has no button and is
    // requested by CollectControls.
    BTN_UserDefault.on(Event::Click, [this](EventArgs& args) { LoadPreferences(args.index); });
    BTN_SavePreferences.on(Event::Click, [this](EventArgs&) { BTN_SavePreferences_Click(); });
    BTN_Help.on(Event::Click, [this](EventArgs&) {
        platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, kHelpTopic);
        focusOK();
    });
    // Records that the box was touched since it was last loaded. CollectControls uses this to
    // decide whether a ticked database must be read again, so code that sets the box itself clears
    // the flag afterwards.
    CHK_DB.on(Event::Click, [this](EventArgs&) { databaseClicked_ = true; });
    OPT_Grid.on(Event::Click, [this](EventArgs& args) { gridSizeClicked(args.index); });
    CHK_ShowGrid.on(Event::Click, [this](EventArgs&) { showGridClicked(); });
    OPT_PipeThickness.on(Event::Click, [this](EventArgs& args) { thicknessOptionClicked(args.index); });
    OPT_PipeArrow.on(Event::Click, [this](EventArgs&) { arrowOptionClicked(); });
    CMB_IconSource.on(Event::Click, [this](EventArgs&) { iconSourceClicked(); });
    // These choices have no dependent controls to enable or clear, so it is enough to refresh the
    // samples.
    for (Control* c : std::initializer_list<Control*>{&CMB_PipeThickness, &CMB_ClosedStyle, &CMB_GridStyle,
                                                      &CMB_PipeArrow, &CHK_ClosedJctOutline})
        c->on(Event::Click, [this](EventArgs&) { changed(); });
    for (ControlArray<OptionButton>* options : {&OPT_ShowNameNum, &OPT_JctLabLoc, &OPT_IconSize})
        options->on(Event::Click, [this](EventArgs&) { changed(); });
}

// Fills the lists before LoadControls runs, because LoadControls selects entries by position, text
// or item data and finds nothing in an empty list. The loading_ flag is up for the whole fill, and
// the samples are drawn once at the end through changed().
void WorkspacePreferenceForm::Form_Load() {
    loading_ = true;
    CommonControls::CenterFormUpperThird(*this);
    BTN_AppDefaults.setCaption(TextBasics::trimmed(Version::Texts().ProductName) + " &Default");
    // The entry text is the thickness itself, and entry n-1 holds n. LoadControls therefore
    // selects PipeThickness - 1, while CollectControls reads the number back from the text.
    for (int n = 1; n <= 10; ++n) CMB_PipeThickness.AddItem(std::to_string(n));
    for (ComboBox* styles : {&CMB_ClosedStyle, &CMB_GridStyle})
        for (int i = 0; i < 5; ++i) {
            styles->AddItem(kStyles[i]);
            styles->setItemData(i, i);
        }
    const char* sources[] = {"Complete Icon Set", "Toolbox Icons Only", "Large File Icon Method"};
    for (int i = 0; i < 3; ++i) {
        CMB_IconSource.AddItem(sources[i]);
        CMB_IconSource.setItemData(i, i);
    }
    // Offers 1 to 10 in steps of one and then 20 to 100 in tens, 19 entries in all. Position and
    // value part after the tenth entry: position 10 holds 20. That is why the number is also kept
    // as item data, which CollectControls reads instead of the position.
    for (ComboBox* increments : {&CMB_PipeAutoInc, &CMB_JctAutoInc}) {
        for (int n = 1; n <= 10; ++n) increments->AddItem(std::to_string(n));
        for (int n = 20; n <= 100; n += 10) increments->AddItem(std::to_string(n));
        for (int i = 0; i < increments->listCount(); ++i) increments->setItemData(i, std::stoi(increments->list(i)));
        increments->setListIndex(0);
    }
    for (const char* arrow : kArrows) CMB_PipeArrow.AddItem(arrow);
    // The starting arrow is the fifth entry, "Medium Thin Arrow". LoadControls leaves the list
    // alone when FlowDirectionSymbol is 0, so this is what the user finds on first switching to
    // arrows on the pipe.
    CMB_PipeArrow.setListIndex(4);
    OPT_PipeArrow[0].setValue(true);
    Units::FillDiameterUnitsList(model_.ModelUnits(), CMB_Units);
    buildColourGrid();
    for (Image* picture : {&IMG_IconSize, &IMG_LabelLocation}) {
        // Declared inside the loop so that each picture starts from icon 1 and rotation 0,
        // whatever happened to the variables for the picture before.
        int16_t iconIndex = 1;
        int16_t rotation = 0;
        picture->setStretch(true);
        Junction::LoadJctIconPicture(*picture, 1, 0, 2, iconIndex, rotation);
    }
    PIC_SampleBox.setContainer(&FRM_TabFolder[3]);
    // The box takes its size from the drawing surface PIC_Sample, whose content is then painted
    // into it by paintBoxWith.
    PIC_SampleBox.Move(120, 240, static_cast<int>(PIC_Sample.ScaleWidth()), static_cast<int>(PIC_Sample.ScaleHeight()));
    platform::canvas::paintBoxWith(PIC_SampleBox, &PIC_Sample);
    // One junction type for each of the five sample pictures, in the order of IMG_SampleJct. The
    // last two pictures use the same type.
    const int16_t sampleTypes[] = {3, 1, 17, 4, 4};
    for (int i = 0; i < 5; ++i) {
        IMG_SampleJct[i].setContainer(&PIC_SampleBox);
        IMG_SampleJct[i].setStretch(true);
        int16_t iconIndex = 1;
        int16_t rotation = 0;
        Junction::LoadJctIconPicture(IMG_SampleJct[i], 1, 0, sampleTypes[i], iconIndex, rotation);
    }
    LoadControls(true);
    loading_ = false;
    // The database box is remembered across the refresh and put back, and the click flag is
    // cleared last. Only a click made after loading then counts as the user's own.
    const int databaseBox = CHK_DB.value();
    changed();
    CHK_DB.setValue(databaseBox);
    databaseClicked_ = false;
    TAB_ParamPreferences.setTab(0);
    for (int t = 0; t < 4; ++t) FRM_TabFolder[t].setEnabled(t == 0);
    screen().setMousePointer(vbDefault);
}

// Copies the record into the controls and then runs the dependent handlers directly, so enabling
// and clearing follow the stored values. The callers raise loading_ around it. With
// withDatabaseBox false the Database box keeps its state, which is what reloading from defaults or
// a file needs.
void WorkspacePreferenceForm::LoadControls(bool withDatabaseBox) {
    WorkspacePreferences& r = model_.WorkspacePrefs();
    const auto fields = colourFields(r);
    // The colours are worked on in ColourSlots, not in the record, so a colour picked in the
    // window reaches the record when CollectControls copies the slots back.
    for (size_t s = 0; s < fields.size(); ++s) ColourSlots[s] = *fields[s];
    PaintColourCells(false);
    sizeColourColumns();
    showFontLabel(false);

    // A size outside 0 to 3 leaves the buttons as they are. The handler must run before the two
    // grid boxes are set below: for size 0 it unticks and disables both, and for the others it
    // enables them.
    if (r.GridSize >= 0 && r.GridSize <= 3) {
        OPT_Grid[r.GridSize].setValue(true);
        gridSizeClicked(r.GridSize);
    }
    if (r.GridSize > 0) setChecked(CHK_SnapToGrid, r.GridOn);
    // Grid lines need a grid, so a record with ShowGridLines set but GridSize 0 is shown unticked.
    // The style list then falls back to item 0, "Solid", because the stored style may be the -1
    // that CollectControls writes for a hidden grid.
    if (r.ShowGridLines && r.GridSize > 0) {
        setChecked(CHK_ShowGrid, true);
        selectByItemData(CMB_GridStyle, r.GridLineStyle);
    } else {
        setChecked(CHK_ShowGrid, false);
        selectByItemData(CMB_GridStyle, 0);
    }
    showGridClicked();

    if (r.PipeThickness >= 1 && r.PipeThickness <= 10) CMB_PipeThickness.setListIndex(r.PipeThickness - 1);
    if (r.ClosedPipeStyle >= 0 && r.ClosedPipeStyle <= 4) CMB_ClosedStyle.setListIndex(r.ClosedPipeStyle);
    setChecked(CHK_ReverseSelectionBehavior, r.ReverseSelectBehavior);
    setChecked(CHK_ClosedJctOutline, r.ShowClosedJctBorder);
    setChecked(CHK_PipeAdjust, r.AutoAdjust);
    setChecked(CHK_Popup, r.Popup);
    // The reverse of kIconSizes. A percentage that is not one of the four sizes falls to button 0:
    // a stored 60 is shown as 100%.
    const int size = r.IconSizePercent == 25 ? 3 : r.IconSizePercent == 50 ? 2 : r.IconSizePercent == 75 ? 1 : 0;
    OPT_IconSize[size].setValue(true);
    // A multiplier of zero or less would make no sense as a scale, so it is shown as 1.
    // CollectControls applies the same rule on the way back.
    TXT_BackgroundScaling.setText(r.BackgroundPictureScaling > 0
                                      ? CommonNumbers::textOfSingle(r.BackgroundPictureScaling)
                                      : std::string("1"));
    OPT_JunctionDrag[r.ReverseCtrl ? 0 : 1].setValue(true);
    OPT_LabelDrag[r.UseShiftForLabels ? 1 : 0].setValue(true);
    // The record counts from 1 and the buttons from 0, so a stored 3 selects button 2, "Show Both
    // Name and Number". Other values leave the buttons untouched.
    if (r.ShowNameNumber >= 1 && r.ShowNameNumber <= 3) OPT_ShowNameNum[r.ShowNameNumber - 1].setValue(true);
    if (r.JunctionLabelLocation >= 0 && r.JunctionLabelLocation <= 7) OPT_JctLabLoc[r.JunctionLabelLocation].setValue(true);

    // An unknown mode is treated as 0, the same thickness for all pipes. This keeps the index
    // within the three buttons.
    const int vary = r.VaryThickness >= 0 && r.VaryThickness <= 2 ? r.VaryThickness : 0;
    OPT_PipeThickness[vary].setValue(true);
    // Must come before the range boxes are filled: for modes 0 and 1 it empties and disables them,
    // and for mode 2 it enables them without touching their text.
    thicknessOptionClicked(vary);
    if (vary == 2) {
        TXT_MinThick.setText(CommonNumbers::textOfSingle(r.ThicknessMinWidth));
        TXT_MaxThick.setText(CommonNumbers::textOfSingle(r.ThicknessMaxWidth));
        // The unit is chosen in steps, each overriding the one before: first the user's preferred
        // diameter unit, then the unit stored with the range. A unit that is not in the list is
        // passed over, so a record holding "None" keeps the preferred one.
        const auto& preferred = Units::ActiveParameterPreferences().PreferredUnits;
        if (static_cast<size_t>(Units::DiameterUnits) < preferred.size())
            if (const int at = CMB_Units.indexOf(preferred[Units::DiameterUnits]); at >= 0) CMB_Units.setListIndex(at);
        if (const int at = CMB_Units.indexOf(r.ThickUnits); at >= 0) CMB_Units.setListIndex(at);
        // The diameters are shown in the unit the list shows, the solver's own when it shows none.
        if (TextBasics::trimmed(CMB_Units.text()).empty())
            if (const int at = CMB_Units.indexOf(Units::SolverUnit(Units::DiameterUnits)); at >= 0)
                CMB_Units.setListIndex(at);
        // The record keeps diameters in the solver's unit, and they are converted for display
        // here. The list must already show its final unit at this point. The widths above are
        // plain numbers and need no conversion.
        minDiameter.showConverted(r.ThicknessMinDiameter, Units::SolverUnit(Units::DiameterUnits));
        maxDiameter.showConverted(r.ThicknessMaxDiameter, Units::SolverUnit(Units::DiameterUnits));
    }

    // The first entry is selected beforehand so that an unknown IconSource ends up there, since
    // selectByItemData changes nothing when it finds no match.
    CMB_IconSource.setListIndex(0);
    selectByItemData(CMB_IconSource, r.IconSource);
    iconSourceClicked();
    // An increment that is not offered, such as 15, leaves the present choice standing. On first
    // load that is 1, as set by Form_Load.
    if (const int at = CMB_PipeAutoInc.indexOf(std::to_string(r.AutoIncPipe)); at >= 0) CMB_PipeAutoInc.setListIndex(at);
    if (const int at = CMB_JctAutoInc.indexOf(std::to_string(r.AutoIncJct)); at >= 0) CMB_JctAutoInc.setListIndex(at);
    // 0 stands for the arrow beside the pipe label. Values 1 to 6 mean an arrow on the pipe and
    // select entries 0 to 5, so a stored 5 selects entry 4.
    if (r.FlowDirectionSymbol == 0) {
        OPT_PipeArrow[0].setValue(true);
    } else {
        OPT_PipeArrow[1].setValue(true);
        if (r.FlowDirectionSymbol >= 1 && r.FlowDirectionSymbol <= 6) CMB_PipeArrow.setListIndex(r.FlowDirectionSymbol - 1);
    }
    arrowOptionClicked();
    FillSymbolsGrid();
    ShowChoiceSamples();

    if (!withDatabaseBox) return;
    int16_t kind = 0;
    int16_t index = -1;
    // The answer decides the box: 0 means no database, and the box is disabled; 1 shows it ticked
    // and 2 unticked, both enabled. The index says which database is meant.
    OUTPUT::FindPreferenceDatabase(kWorkspaceSection, kind, index);
    if (kind == 0) {
        setChecked(CHK_DB, false);
        CHK_DB.setEnabled(false);
        CHK_DB.setCaption("Database: None");
    } else if (kind == 1 || kind == 2) {
        CHK_DB.setEnabled(true);
        setChecked(CHK_DB, kind == 1);
        CHK_DB.setCaption("Database: " + (DatabasesState().Databases.IsPosition(index) ? DatabasesState().Databases(index).Description : std::string()));
        // The tag carries the database index to CollectControls and LoadPreferences, which read it
        // back as a number and check it with IsPosition before use.
        CHK_DB.setTag(std::to_string(index));
    }
    // Setting the box above must not pass for a click by the user, so the flag is cleared after
    // the last change.
    databaseClicked_ = false;
}

// Writes the controls back into the model's record. The OK button passes live as true, which also
// updates the main window and the workspace icons. Saving and setting defaults pass false and put
// the old record back afterwards, so there the record serves just as a carrier for the values to
// be written.
void WorkspacePreferenceForm::CollectControls(bool withDatabase, bool live) {
    WorkspacePreferences& r = model_.WorkspacePrefs();
    // The database step has to come first. LoadPreferences(2) refills both the record and the
    // controls from the database file, and the lines below then collect those refreshed controls.
    // Run later, it would overwrite what had been collected. A disabled box means no database was
    // found, so there is nothing to do.
    if (withDatabase && CHK_DB.enabled()) {
        const int16_t index = static_cast<int16_t>(numberOf(CHK_DB.tag()));
        if (isChecked(CHK_DB)) {
            if (DatabasesState().Databases.IsPosition(index)) DatabasesState().Databases(index).DBField(kWorkspaceSection, 1);
            int16_t kind = 0;
            int16_t found = -1;
            OUTPUT::FindPreferenceDatabase(kWorkspaceSection, kind, found);
            // The file is read when the lookup reports 2 or the user clicked the box. A box that
            // was ticked from the start and left alone does not trigger a read, so edits made in
            // the window survive.
            if (kind == 2 || databaseClicked_) LoadPreferences(2);
        } else if (DatabasesState().Databases.IsPosition(index)) {
            // An unticked box is written back as 2, the same value that makes LoadControls show
            // the box enabled but unticked next time.
            DatabasesState().Databases(index).DBField(kWorkspaceSection, 2);
        }
    }
    const auto fields = colourFields(r);
    for (size_t s = 0; s < fields.size(); ++s) *fields[s] = ColourSlots[s];

    // With no button on, this stores -1. The snap test below asks for a size above 0, so both -1
    // and 0 switch snapping off.
    r.GridSize = static_cast<int16_t>(selectedOption(OPT_Grid));
    const bool snap = isChecked(CHK_SnapToGrid) && r.GridSize > 0;
    r.GridOn = snap;
    // The main window's snap tool follows the stored choice.
    if (live) WORKMOD::SetSnapToGridState(model_, snap);
    r.PipeThickness = static_cast<int16_t>(numberOf(CMB_PipeThickness.text()));
    r.ClosedPipeStyle = static_cast<int16_t>(CMB_ClosedStyle.listIndex());
    if (isChecked(CHK_ShowGrid)) {
        r.ShowGridLines = true;
        r.GridLineStyle = static_cast<int16_t>(CMB_GridStyle.listIndex() >= 0 ? CMB_GridStyle.itemData(CMB_GridStyle.listIndex()) : 0);
    } else {
        r.ShowGridLines = false;
        // -1 marks a grid without lines. LoadControls does not look this value up; it selects
        // style 0 when the lines are off.
        r.GridLineStyle = -1;
    }
    r.ReverseSelectBehavior = isChecked(CHK_ReverseSelectionBehavior);
    // With no size selected the stored percentage is kept, since -1 would index outside
    // kIconSizes.
    if (const int size = selectedOption(OPT_IconSize); size >= 0) r.IconSizePercent = kIconSizes[size];
    r.ShowClosedJctBorder = isChecked(CHK_ClosedJctOutline);
    const float scaling = numberOf(TXT_BackgroundScaling.text());
    r.BackgroundPictureScaling = scaling > 0 ? scaling : 1.0f;
    r.ReverseCtrl = OPT_JunctionDrag[0].value();
    // True for button 1 alone: both button 0 and the -1 for no selection give false.
    r.UseShiftForLabels = selectedOption(OPT_LabelDrag) > 0;
    collectSymbols();
    if (const int shown = selectedOption(OPT_ShowNameNum); shown >= 0) r.ShowNameNumber = static_cast<int16_t>(shown + 1);
    r.JunctionLabelLocation = static_cast<int16_t>(selectedOption(OPT_JctLabLoc));

    r.VaryThickness = static_cast<int16_t>(selectedOption(OPT_PipeThickness));
    // For mode 1 the diameter range comes from the pipes in the model, so UpdatePipeDiameterRange
    // is all that is needed.
    if (r.VaryThickness == 1) {
        PIPEMod::UpdatePipeDiameterRange(model_.PipeList(), model_.WorkspacePrefs());
    } else if (r.VaryThickness == 2) {
        // Stays ahead of the assignments below, so that the limits typed by the user are the last
        // ones written to the record.
        PIPEMod::UpdatePipeDiameterRange(model_.PipeList(), model_.WorkspacePrefs());
        r.ThickUnits = CMB_Units.text();
        // The typed diameters are in the unit the list shows and go back to the solver's unit,
        // undoing the showConverted step of LoadControls.
        r.ThicknessMinDiameter = static_cast<float>(minDiameter.toSolverUnit(numberOf(TXT_MinDia.text())));
        r.ThicknessMaxDiameter = static_cast<float>(maxDiameter.toSolverUnit(numberOf(TXT_MaxDia.text())));
        r.ThicknessMinWidth = numberOf(TXT_MinThick.text());
        r.ThicknessMaxWidth = numberOf(TXT_MaxThick.text());
        // A range needs a maximum above its minimum. With 2 and 8 the difference is 6 and the mode
        // stays; with 5 and 5, or with both boxes empty of numbers, it is 0 and the record falls
        // back to the same thickness for all pipes.
        if (r.ThicknessMaxWidth - r.ThicknessMinWidth <= 0) {
            r.VaryThickness = 0;
            r.ThickUnits = "None";
        }
    } else {
        r.ThicknessMinDiameter = r.ThicknessMaxDiameter = r.ThicknessMinWidth = r.ThicknessMaxWidth = 0;
        r.ThickUnits = "None";
    }

    // The old source is needed twice below: to see whether the choice changed at all, and to know
    // whether the icon manager's pictures have to be dropped.
    const int16_t previousSource = r.IconSource;
    r.IconSource = static_cast<int16_t>(CMB_IconSource.listIndex() >= 0 ? CMB_IconSource.itemData(CMB_IconSource.listIndex()) : 0);
    if (live && r.IconSource != previousSource) {
        // The large-file method keeps its pictures in the icon manager: they go before the icons are drawn anew.
        if (previousSource == 2) WorkspaceWindowState().IconManager.ClearAllImages();
        if (WorkspaceForm* workspace = SHELL::WorkspaceWindow()) workspace->ReloadAllJctIcons();
    }
    r.AutoIncPipe = static_cast<int16_t>(CMB_PipeAutoInc.listIndex() >= 0 ? CMB_PipeAutoInc.itemData(CMB_PipeAutoInc.listIndex()) : 0);
    r.AutoIncJct = static_cast<int16_t>(CMB_JctAutoInc.listIndex() >= 0 ? CMB_JctAutoInc.itemData(CMB_JctAutoInc.listIndex()) : 0);
    // The reverse of the LoadControls mapping: list entry 4 is stored as 5. With no entry
    // selected, -1 + 1 gives 0, which is the value for the arrow beside the label.
    if (OPT_PipeArrow[0].value()) r.FlowDirectionSymbol = 0;
    else if (OPT_PipeArrow[1].value()) r.FlowDirectionSymbol = static_cast<int16_t>(CMB_PipeArrow.listIndex() + 1);
    r.AutoAdjust = isChecked(CHK_PipeAdjust);
    r.Popup = isChecked(CHK_Popup);
}

// Reads one preferences file into the model's record and returns false when the file is missing,
// cannot be opened or lacks the section. Only the missing section is reported to the user. The
// caller keeps a copy of the record and restores it on false.
bool WorkspacePreferenceForm::readPreferenceFile(const std::string& path) {
    if (!CommonFiles::FileExists(path)) return false;
    std::ifstream file = platform::openRegularFile(path);
    if (!file) return false;
    int32_t count = 0;
    // The two readers below take no stream, so the section has to be loaded before they are
    // called. The count tells whether it held anything.
    READMOD::LoadFileSection(file, CDatabaseObject::GetDBSectionHeader(kWorkspaceSection), count);
    if (count <= 0) {
        platform::Beep();
        platform::MsgBox("The specified file does not contain Workspace Preferences", platform::vbExclamation,
                         Version::Texts().AppTitle);
        return false;
    }
    std::string errorText;
    IOFILES::ReadWorkspacePreferenceValues(model_.WorkspacePrefs(), errorText);
    IOFILES::ReadFlowSymbolPreferences(model_.WorkspacePrefs(), errorText);
    return true;
}

// Fills the controls from one of three sources: 0 the user defaults, 1 a file the user picks, 2
// the database named by the box's tag. For 0 and 1 the record is put back afterwards apart from
// the font, so the values wait in the controls until OK. For 2 the record keeps what was read,
// because CollectControls is already storing at that moment.
void WorkspacePreferenceForm::LoadPreferences(int index) {
    // Taken before anything is read, since the readers write straight into the model's record.
    const WorkspacePreferences copy = model_.WorkspacePrefs();
    std::string path;
    if (index == 1) {
        MDI_Form* main = SHELL::MainWindow();
        if (main == nullptr) return;
        CommonDialog& dialog = main->CMDialog;
        dialog.DialogTitle = "Recall Workspace Preferences";
        dialog.Filter = "Data (*.dat)|*.dat|All (*.*)|*.*";
        dialog.FilterIndex = 1;
        dialog.DefaultExt = "dat";
        dialog.FileName = "*.dat";
        dialog.HelpContext = kHelpTopic;
        dialog.Flags = 2070;
        // Leaving here or at the other checks above the flag is harmless to the window: neither
        // the record nor loading_ has been touched yet.
        if (!dialog.ShowOpen()) return;
        path = dialog.FileName;
    } else if (index == 2) {
        const int16_t db = static_cast<int16_t>(numberOf(CHK_DB.tag()));
        // The tag may not name an existing database, in which case nothing is loaded and the
        // controls stay as they are.
        if (!DatabasesState().Databases.IsPosition(db)) return;
        path = DatabasesState().Databases(db).CheckDBFileName(model_.Scenarios());
    }
    loading_ = true;
    {
        HourglassPointer busy;
        if (index == 0) {
            int16_t failed = 0;
            WORKMOD::CheckUserDefaultsFile(failed);
            if (failed != 0) {
                // Each early return from here on has to lower the flag itself, as there is no
                // guard object doing it.
                loading_ = false;
                return;
            }
            IOFILES::ReadWorkspacePreferences(model_.WorkspacePrefs(), 0);
        } else if (!readPreferenceFile(path)) {
            model_.WorkspacePrefs() = copy;
            loading_ = false;
            return;
        }
        // The values now come from a chosen source, so the box is unticked here;
        // LoadControls(false) would leave it as it was.
        setChecked(CHK_DB, false);
        LoadControls(false);
        if (index != 2) {
            // The loaded font is shown and kept: unlike the other choices it has no control to wait in.
            const WorkspacePreferences loaded = model_.WorkspacePrefs();
            model_.WorkspacePrefs() = copy;
            model_.WorkspacePrefs().LabelFontName = loaded.LabelFontName;
            model_.WorkspacePrefs().LabelFontSize = loaded.LabelFontSize;
            model_.WorkspacePrefs().LabelFontBold = loaded.LabelFontBold;
            model_.WorkspacePrefs().LabelFontItalic = loaded.LabelFontItalic;
        }
        loading_ = false;
    }
    changed();
    focusOK();
}

void WorkspacePreferenceForm::BTN_OK_Click() {
    const WorkspacePreferences& r = model_.WorkspacePrefs();
    // Compares the size chosen in the window with the one still in the record, so this must happen
    // before CollectControls overwrites it. With 100 stored, choosing 75% counts as smaller; with
    // 50 stored, it does not.
    const int size = selectedOption(OPT_IconSize);
    const bool smaller = (size == 1 && r.IconSizePercent > 75) || (size == 2 && r.IconSizePercent > 50) ||
                         (size == 3 && r.IconSizePercent > 25);
    // The question is asked only when there is something to lose: pipes and junctions exist, the
    // icons shrink, and the stored record does not already adjust the pipe ends.
    if (!r.AutoAdjust && model_.PipeList().NumPipes > 0 && model_.JunctionList().NumJcts > 0 && smaller) {
        platform::Beep();
        const platform::MsgBoxResult answer = platform::MsgBox(
            "Changing the junction icon to a smaller size may result in some pipes losing their physical connection "
            "to the junctions. It is recommended that you allow " + Version::Texts().AppTitle +
                " to adjust the pipe end points to the center of their connected junctions. Otherwise defined "
                "connections may be lost. Can " + Version::Texts().AppTitle + " first adjust the pipes?",
            platform::vbYesNoCancel | platform::vbQuestion, Version::Texts().AppTitle);
        // Cancel returns to the open window with nothing collected, so the user can pick another
        // size.
        if (answer == platform::vbCancel) return;
        if (answer == platform::vbNo) COMPDATA::MarkModelChanged(model_, true);
    }
    {
        HourglassPointer busy;
        CollectControls(true, true);
    }
    // Hiding ends the modal Show in ShowWorkspacePreferences, which then reads Cancelled and
    // unloads the window.
    Hide();
}

void WorkspacePreferenceForm::BTN_Cancel_Click() {
    // A value other than 0 makes ShowWorkspacePreferences return false. It is set before Hide,
    // since hiding hands control back to that function.
    Cancelled = -1;
    Hide();
}

// Loads the built-in defaults into the record and shows them. The Database box is left out, and
// the samples are refreshed after loading_ has dropped.
void WorkspacePreferenceForm::BTN_AppDefaults_Click() {
    COMPDATA::LoadWorkspacePrefDefaults(model_.WorkspacePrefs());
    loading_ = true;
    LoadControls(false);
    loading_ = false;
    changed();
    focusOK();
}

void WorkspacePreferenceForm::BTN_SetAsDefault_Click() {
    const platform::MsgBoxResult answer = platform::MsgBox(
        "Setting current window Workspace preferences as the default will erase all previous user default settings. "
        "Are you sure you want to change the user defaults?",
        platform::vbYesNo | platform::vbQuestion, Version::Texts().AppTitle);
    if (answer != platform::vbYes) return;
    {
        HourglassPointer busy;
        // The writer takes a record, not controls, so the window's values pass through the model's
        // own record for a moment. Collecting with both arguments false leaves the databases, the
        // snap tool and the drawn icons alone, and the copy then restores the record.
        const WorkspacePreferences copy = model_.WorkspacePrefs();
        CollectControls(false, false);
        IOFILES::WriteWorkspacePreferences(model_.WorkspacePrefs());
        model_.WorkspacePrefs() = copy;
    }
    focusOK();
}

void WorkspacePreferenceForm::BTN_SavePreferences_Click() {
    MDI_Form* main = SHELL::MainWindow();
    if (main == nullptr) return;
    CommonDialog& dialog = main->CMDialog;
    dialog.DialogTitle = "Save Workspace Preferences As";
    dialog.Filter = "Data (*.dat)|*.dat";
    dialog.FilterIndex = 1;
    dialog.DefaultExt = "dat";
    dialog.FileName = "*.dat";
    dialog.HelpContext = kHelpTopic;
    dialog.Flags = 2070;
    if (!dialog.ShowSave()) return;
    {
        HourglassPointer busy;
        const WorkspacePreferences copy = model_.WorkspacePrefs();
        CollectControls(false, false);
        std::string failure;
        // The callback writes the whole file and returns the state of the stream, so a failed
        // write makes the result false. The value lines come before the flow symbol lines, the
        // order in which readPreferenceFile reads the two groups.
        const bool written = CommonFiles::RewriteFile(dialog.FileName, [this](std::ostream& file) {
            file << Version::Texts().ProductNameWithVersion << " Workspace Preferences\r\n[WORKSPACE PREFERENCES]\r\n";
            for (const std::string& line : IOFILES::WriteWorkspacePreferenceValues(model_.WorkspacePrefs())) file << line << "\r\n";
            for (const std::string& line : IOFILES::WriteFlowSymbolPreferences(model_.WorkspacePrefs())) file << line << "\r\n";
            return static_cast<bool>(file);
        }, &failure);
        // The file name stands in when no failure text was given, so the message is not left
        // without a subject.
        if (!written)
            platform::MsgBox("The following error occurred while saving to file:\r\n\r\n      " +
                                 (failure.empty() ? dialog.FileName : failure),
                             platform::vbExclamation, Version::Texts().AppTitle);
        model_.WorkspacePrefs() = copy;
        loading_ = true;
        LoadControls(false);
        loading_ = false;
    }
    focusOK();
}

// Without a grid there is nothing to snap to or show, so size 0 unticks both boxes as well as
// disabling them. LoadControls calls this directly and sets the boxes from the record afterwards.
void WorkspacePreferenceForm::gridSizeClicked(int index) {
    const bool grid = index > 0;
    CHK_SnapToGrid.setEnabled(grid);
    CHK_ShowGrid.setEnabled(grid);
    if (!grid) {
        setChecked(CHK_SnapToGrid, false);
        setChecked(CHK_ShowGrid, false);
    }
    showGridClicked();
    changed();
}

void WorkspacePreferenceForm::showGridClicked() {
    const bool on = isChecked(CHK_ShowGrid);
    CMB_GridStyle.setEnabled(on);
    changed();
}

// The limits and their unit apply to option 2 alone. Switching to another option empties the four
// boxes, so limits typed earlier are not kept when the user switches back.
void WorkspacePreferenceForm::thicknessOptionClicked(int index) {
    const bool range = index == 2;
    for (TextBox* box : {&TXT_MinDia, &TXT_MaxDia, &TXT_MinThick, &TXT_MaxThick}) {
        box->setEnabled(range);
        if (!range) box->setText("");
    }
    CMB_Units.setEnabled(range);
}

// The choice of arrow matters only when arrows are drawn on the pipe, so the list is enabled with
// that button.
void WorkspacePreferenceForm::arrowOptionClicked() {
    CMB_PipeArrow.setEnabled(OPT_PipeArrow[1].value());
    changed();
}

void WorkspacePreferenceForm::iconSourceClicked() {
    // The list position serves directly as index into the descriptions, as Form_Load adds the
    // sources in this same order. The range check covers a list with no selection, where the
    // position is -1.
    const int source = CMB_IconSource.listIndex();
    const char* descriptions[] = {
        "Default and recommended setting. Allows icon variants, multiple colors and icon rotation.",
        "For large models when using Windows 95/98. Only allows junction icons shown on the Toolbox.",
        "For large models in Win 9x. Allows icon variants, multiple colors and icon rotation."};
    if (source >= 0 && source <= 2) LBL_IconSource.setCaption(descriptions[source]);
}

// The common end of the handlers that affect the look: first the small samples beside the choices,
// then the sample workspace.
void WorkspacePreferenceForm::changed() {
    ShowChoiceSamples();
    DrawSample();
}

void WorkspacePreferenceForm::focusOK() {
    // A hidden or disabled button cannot take the focus, so both are checked first.
    if (BTN_OK.visible() && BTN_OK.enabled()) BTN_OK.SetFocus();
}

namespace SHELL {

// Shows the window modally and returns true when it was left with OK. The form is a local object
// that outlives its Show call, so Cancelled can still be read after the window is hidden. It is
// read before the unload, and the model's record has been updated by then if the answer is true.
bool ShowWorkspacePreferences(const Model& model) {
    WorkspacePreferenceForm window(model);
    try {
        window.Show(vbModal, MainWindow());
    } catch (const ModalError&) {
        // No one is there to answer it: as a cancelled window.
        window.Cancelled = -1;
    }
    const bool accepted = window.Cancelled == 0;
    if (window.isLoaded()) window.Unload();
    return accepted;
}

}  // namespace SHELL

// Sets the captions of the labels and frames and describes the window as nested rows and columns,
// which declareLayout receives at the end. The constructor calls it after the option buttons have
// their captions.
void WorkspacePreferenceForm::LayOutWindow() {
    LBL_PipeThickness.setCaption("Pipe Line Thickness (pi&xels):");
    LBL_Minimum.setCaption("Minimum");
    LBL_Maximum.setCaption("Maximum");
    LBL_Diameter.setCaption("D&iameter");
    LBL_Thickness.setCaption("Thickn&ess");
    FRM_ClosedOptions.setCaption("Closed Pipe/Junction Options");
    LBL_ClosedStyle.setCaption("Closed Pipe &Line Style:");
    FRM_IconSource.setCaption("Icon Source");
    FRM_AutoIncrement.setCaption("Auto Increment Labels");
    LBL_PipeAutoInc.setCaption("Increment Pipes &By:");
    LBL_JctAutoInc.setCaption("Increment &Junctions By:");
    FRM_SelectionBox.setCaption("Action When Drawing Selection Right To Left");
    FRM_PipeEndpoints.setCaption("Pipe Endpoint Adjustments");
    LBL_GridStyle.setCaption("Grid &Line Style:");
    FRM_Symbols.setCaption("Workspace Symbols");
    FRM_BackgroundScaling.setCaption("Background Picture Scaling");
    LBL_BackgroundScaling.setCaption("Scale M&ultiplier:");
    FRM_SpecialGraphics.setCaption("Special Condition Graphics");
    FRM_Popup.setCaption("Popup Menu (Right Mouse)");
    // Fills in a text only where there is none, so a caption already naming a database is not
    // replaced.
    if (CHK_DB.caption().empty()) CHK_DB.setCaption("Database: None");
    // The label places stand around the junction picture as the label would stand around the junction, clockwise
    // from above.
    const char* const places[] = {"Above", "Above Right", "Right", "Below Right", "Below", "Below Left", "Left", "Above Left"};
    for (int i = 0; i < 8; ++i) OPT_JctLabLoc[i].setCaption(places[i]);

    constexpr int kPlaceWidth = 1500, kRangeCaption = 1200, kRangeBox = 900;
    // The padding makes the picture cell as wide as the label cells above and below it. Half the
    // remaining width is (1500 - 480) / 2 = 510, and one gap is taken off on each side because the
    // row puts its own gap between picture and padding.
    constexpr int kPicture = 480, kPicturePad = (kPlaceWidth - kPicture) / 2 - spacing::kGap;
    auto place = [this](int i) { return item(OPT_JctLabLoc[i], kPlaceWidth, -1); };
    // The index runs clockwise from "Above" at 0, so the rows read 7 0 1, then 6, picture, 2, then
    // 5 4 3. The same index is stored as JunctionLabelLocation, so the order of the places must
    // not change.
    LayoutNode labelPlaces = frame(FRM_LabelLocation, {row({place(7), place(0), place(1)}),
                                                       row({place(6), space(kPicturePad, 0), item(IMG_LabelLocation, kPicture, kPicture), space(kPicturePad, 0), place(2)}),
                                                       row({place(5), place(4), place(3)})});
    // The icon sample is centred in the room above the sizes by the code that sizes it.
    std::vector<LayoutNode> sizes{space(3300, 1200)};
    // The nodes may be moved out because the list returned by each() belongs to this loop and is
    // not used again.
    for (LayoutNode& option : each(OPT_IconSize)) sizes.push_back(std::move(option));
    LayoutNode pipeLine = frame(FRM_PipeLine, {field(LBL_PipeThickness, CMB_PipeThickness), item(OPT_PipeThickness[0]),
                                               item(OPT_PipeThickness[1]), item(OPT_PipeThickness[2]),
                                               row({space(kRangeCaption, 0), item(LBL_Minimum, kRangeBox, -1),
                                                    item(LBL_Maximum, kRangeBox, -1)}),
                                               row({item(LBL_Diameter, kRangeCaption, -1), item(TXT_MinDia, kRangeBox, -1),
                                                    item(TXT_MaxDia, kRangeBox, -1), item(CMB_Units)}),
                                               row({item(LBL_Thickness, kRangeCaption, -1), item(TXT_MinThick, kRangeBox, -1),
                                                    item(TXT_MaxThick, kRangeBox, -1)})});
    LayoutNode pipes = row({column({frame(FRM_IconSize, std::move(sizes)), std::move(pipeLine)}),
                            column({frame(FRM_ClosedOptions, {field(LBL_ClosedStyle, CMB_ClosedStyle)}),
                                    frame(FRM_JunctionDrag, each(OPT_JunctionDrag)),
                                    frame(FRM_IconSource, {item(CMB_IconSource), item(LBL_IconSource, 5400, 480)}),
                                    frame(FRM_AutoIncrement, {field(LBL_PipeAutoInc, CMB_PipeAutoInc),
                                                              field(LBL_JctAutoInc, CMB_JctAutoInc)}),
                                    frame(FRM_SelectionBox, {item(CHK_ReverseSelectionBehavior)}),
                                    frame(FRM_PipeEndpoints, {item(CHK_PipeAdjust)})})});
    // Starts with the four grid sizes and appends the boxes and the style list, so they stand
    // below the sizes in the frame.
    std::vector<LayoutNode> grid = each(OPT_Grid);
    grid.push_back(item(CHK_SnapToGrid));
    grid.push_back(item(CHK_ShowGrid));
    grid.push_back(field(LBL_GridStyle, CMB_GridStyle));
    LayoutNode display = row({column({frame(FRM_DefaultDisplay, each(OPT_ShowNameNum)), std::move(labelPlaces),
                                      frame(FRM_LabelDrag, each(OPT_LabelDrag))}),
                              column({frame(FRM_Grid, std::move(grid)),
                                      frame(FRM_PipeArrow, {item(OPT_PipeArrow[0]), row({item(OPT_PipeArrow[1]), item(CMB_PipeArrow)})}),
                                      frame(FRM_BackgroundScaling, {field(LBL_BackgroundScaling, TXT_BackgroundScaling)}),
                                      frame(FRM_SpecialGraphics, {item(CHK_ClosedJctOutline)}),
                                      frame(FRM_Popup, {item(CHK_Popup)})}),
                              frame(FRM_Symbols, {item(GRD_Symbols, 6000, 2400)})});
    // The first two pages get the layouts built above. The third and fourth are marked automatic:
    // on the fourth, the sample box is positioned by Form_Load with its own Move. The two button
    // rows stand below the tabs and so stay visible on each page.
    declareLayout(*this, column({grow(tabs(TAB_ParamPreferences, {column({grow(frame(FRM_TabFolder[0], {std::move(pipes)}))}),
                                                                  column({grow(frame(FRM_TabFolder[1], {std::move(display)}))}),
                                                                  column({automatic(FRM_TabFolder[2])}),
                                                                  column({automatic(FRM_TabFolder[3])})})),
                                 row({item(BTN_AppDefaults), item(BTN_SetAsDefault), item(BTN_UserDefault[0]),
                                      item(BTN_UserDefault[1]), item(BTN_SavePreferences)}),
                                 row({item(CHK_DB, 4800, -1), buttons({&BTN_OK, &BTN_Cancel, &BTN_Help})})}));
}
