// The toolbar style and tooltip settings applied, and their window.
#include "ui/shell/ToolbarStyle.h"

#include <array>

#include "files/settings/PrimarySettings.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/controls/DialogShell.h"
#include "platform/Prompt.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/ModelReadiness.h"
#include "ui/shell/PRIMARY.h"

using namespace platform::ui;

namespace ToolbarMod {

namespace {

// The display style and caption position of each text style: default, icon and text below, icon and text to the
// right, text only.
std::array<int, 2> displayOf(int16_t style) {
    // The first number is the display style and the second the caption position. A style outside 1
    // to 3 ends in the default pair, so 0 and a stray 7 both give {0, 0}.
    switch (style) {
    case 1: return {3, 4};
    case 2: return {3, 2};
    case 3: return {1, 0};
    default: return {0, 0};
    }
}

// Gives a tool's tag as a number, with 0 for a tag that is no number. std::stoi throws on empty
// text and on values too large for an int, and both land in the catch, so a tool with such a tag
// counts as not negative and is restyled like the rest.
int tagValue(const std::string& tag) {
    try {
        size_t used = 0;
        const int value = std::stoi(TextBasics::trimmed(tag), &used);
        return value;
    } catch (...) {
        return 0;
    }
}

}  // namespace

// Reads the style back from the main window's field, so a setter has to store the new value before
// it calls this. Without a main window there is no bar to restyle and the call does nothing.
void ApplyToolbarTextStyle() {
    MDI_Form* main = SHELL::MainWindow();
    if (main == nullptr) return;
    CommandBar& bar = main->ABR_Main;
    const std::array<int, 2> display = displayOf(main->ToolbarsTextStyle);
    for (const std::string& band : bar.bandNames()) {
        // The display is kept for each pair of band and tool, so a tool that sits both in a menu
        // band and in a toolbar changes in the toolbar alone.
        if (PRIMARY::IsMenuBandName(band) != 0) continue;
        for (int id : bar.band(band).tools) {
            const Tool& tool = bar.tool(id);
            // Skipped tools are left as they are, not reset: a label or a tool tagged "-1" keeps
            // the display it had before the call.
            if (tool.kind == ToolKind::Label || tagValue(tool.tag) < 0) continue;
            bar.setBandToolDisplay(band, id, display[0], display[1]);
        }
    }
    // One layout pass after the loops covers all the changed tools; inside them it would run again
    // for each tool.
    bar.RecalcLayout();
}

void ApplyToolbarTooltips() {
    if (MDI_Form* main = SHELL::MainWindow()) main->ABR_Main.setShowToolTips(main->ShowTooltipsOnToolbars != 0);
}

// The toolbox is not part of the command bar, so the switch goes out through the shell's window
// states instead of ABR_Main. The field's 0 becomes false and any other value true.
void ApplyToolboxTooltips() {
    if (const MDI_Form* main = SHELL::MainWindow()) SHELL::WindowStates().SetToolboxTooltips(main->ShowTooltipsOnToolbox != 0);
}

void ApplyJunctionTooltips() {
    if (const MDI_Form* main = SHELL::MainWindow()) SHELL::WindowStates().SetJunctionTooltips(main->ShowTooltipsOnJunctions != 0);
}

}  // namespace ToolbarMod

// Builds the window and wires its buttons; the values come later, in Form_Load. Nothing the user
// clicks here reaches the main window until OK or Set as Default runs StoreSettings.
ToolbarForm::ToolbarForm() : Form("ToolbarForm", "Toolbar Style and Tooltips") {
    FRM_Style.setCaption("Toolbar Style");
    // The order is fixed by the style numbers: the index of an option button is the value stored
    // in ToolbarsTextStyle and looked up by displayOf. Moving a caption without its number would
    // make the choice apply another style.
    const char* styles[] = {"&Default (Icons or Text)", "Icons and Text (&Below)", "Icons and Text (&Right)", "Te&xt Only"};
    for (int16_t i = 0; i < 4; ++i) OPT_IconDisplayType[i].setCaption(styles[i]);
    FRM_Tooltips.setCaption("Tooltips");
    CHK_TooltipsToolbar.setCaption("Show &Tooltips on Toolbar");
    CHK_TooltipsToolbox.setCaption("Sho&w Tooltips on Toolbox");
    CHK_TooltipsJunctions.setCaption("Show Tooltips on &Junction Icons");
    FRM_MainMenu.setCaption("Main Menu");
    CHK_DockableMainMenu.setCaption("Dockable &Main Menu");
    BTN_OK.setCaption("&OK");
    BTN_OK.setDefault(true);
    BTN_Cancel.setCaption("&Cancel");
    BTN_Cancel.setCancel(true);
    BTN_SetDefault.setCaption("&Set as Default");
    // The three groups of choices one above the other, the buttons of one width beside them.
    declareLayout(*this, row({column({frame(FRM_Style, {item(OPT_IconDisplayType[0]), item(OPT_IconDisplayType[1]),
                                                        item(OPT_IconDisplayType[2]), item(OPT_IconDisplayType[3])}),
                                      frame(FRM_Tooltips, {item(CHK_TooltipsToolbar), item(CHK_TooltipsToolbox),
                                                           item(CHK_TooltipsJunctions)}),
                                      frame(FRM_MainMenu, {item(CHK_DockableMainMenu)})}),
                              column({item(BTN_OK, 1455, -1), item(BTN_Cancel, 1455, -1), item(BTN_SetDefault, 1455, -1)})}));
    DialogShell::AttachDialogBehaviour(*this);
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    // The choices are read from the controls, so they are stored before the form unloads.
    BTN_OK.on(Event::Click, [this](EventArgs&) {
        StoreSettings();
        Unload();
    });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { Unload(); });
    BTN_SetDefault.on(Event::Click, [this](EventArgs&) { BTN_SetDefault_Click(); });
}

void ToolbarForm::Form_Load() {
    CommonControls::CenterFormUpperThird(*this);
    const MDI_Form* main = SHELL::MainWindow();
    if (main == nullptr) return;
    // The option array has only the elements 0 to 3, so a stored style outside that range must not
    // be used as an index. A stored 7 selects option 0, the same fallback that displayOf uses for
    // the bar.
    const int16_t style = main->ToolbarsTextStyle >= 0 && main->ToolbarsTextStyle <= 3 ? main->ToolbarsTextStyle : int16_t{0};
    OPT_IconDisplayType[style].setValue(true);
    CHK_TooltipsToolbar.setValue(main->ShowTooltipsOnToolbars != 0 ? vbChecked : vbUnchecked);
    CHK_TooltipsToolbox.setValue(main->ShowTooltipsOnToolbox != 0 ? vbChecked : vbUnchecked);
    CHK_TooltipsJunctions.setValue(main->ShowTooltipsOnJunctions != 0 ? vbChecked : vbUnchecked);
    CHK_DockableMainMenu.setValue(main->DockableMainMenu != 0 ? vbChecked : vbUnchecked);
}

// The index of the selected button is the style. With no button selected the answer is 0, the
// default style.
int16_t ToolbarForm::chosenStyle() {
    for (int16_t i = 0; i < 4; ++i)
        if (OPT_IconDisplayType[i].value()) return i;
    return 0;
}

void ToolbarForm::StoreSettings() {
    MDI_Form* main = SHELL::MainWindow();
    if (main == nullptr) return;
    // On is stored as -1 and off as 0. A field that held 1 would therefore compare as different
    // from a checked box and be rewritten as -1.
    auto flag = [](const CheckBox& box) { return box.value() == vbChecked ? int16_t{-1} : int16_t{0}; };
    // Each setter both stores and applies its value, so the comparison spares the bar a new layout
    // when the style has not changed.
    if (main->ToolbarsTextStyle != chosenStyle()) main->SetToolbarsTextStyle(chosenStyle());
    if (main->ShowTooltipsOnToolbars != flag(CHK_TooltipsToolbar)) main->SetShowTooltipsOnToolbars(flag(CHK_TooltipsToolbar));
    if (main->ShowTooltipsOnToolbox != flag(CHK_TooltipsToolbox)) main->SetShowTooltipsOnToolbox(flag(CHK_TooltipsToolbox));
    if (main->ShowTooltipsOnJunctions != flag(CHK_TooltipsJunctions))
        main->SetShowTooltipsOnJunctions(flag(CHK_TooltipsJunctions));
    if (main->DockableMainMenu != flag(CHK_DockableMainMenu)) main->SetDockableMainMenu(flag(CHK_DockableMainMenu));
}

// Writes the dialog's choices to the settings file and leaves the running program as it was. It
// borrows the main window's fields for this: keep the old values, store the choices, write, put
// the old values back. The dialog stays open with its choices, so a later OK still applies them.
void ToolbarForm::BTN_SetDefault_Click() {
    const platform::MsgBoxResult answer = platform::MsgBox(
        "Setting current toolbar preferences as the default will erase all previous user default settings."
        " Are you sure you want to change the user defaults?",
        platform::vbYesNo + platform::vbQuestion, Version::Texts().AppTitle);
    if (answer != platform::vbYes) return;
    MDI_Form* main = SHELL::MainWindow();
    if (main == nullptr) return;
    screen().setMousePointer(vbHourglass);
    // These copies must be taken before StoreSettings overwrites the fields, or there would be
    // nothing to go back to.
    const int16_t style = main->ToolbarsTextStyle, toolbars = main->ShowTooltipsOnToolbars,
                  toolbox = main->ShowTooltipsOnToolbox, junctions = main->ShowTooltipsOnJunctions,
                  dockable = main->DockableMainMenu;
    StoreSettings();
    // The call takes no values, so the choices have to be in the main window's fields while it
    // runs. With style 0 in use and 3 chosen, the file gets 3 and the field returns to 0 just
    // after.
    IOFILES::WriteToolbarAndPrintSettings();
    // The program keeps its settings until OK: the file has the dialog's choices.
    main->SetToolbarsTextStyle(style);
    // The setters are used instead of plain assignments because StoreSettings has already applied
    // the choices to the bar and the workspace; these calls undo that as well.
    main->SetShowTooltipsOnToolbars(toolbars);
    main->SetShowTooltipsOnToolbox(toolbox);
    main->SetShowTooltipsOnJunctions(junctions);
    main->SetDockableMainMenu(dockable);
    screen().setMousePointer(vbDefault);
}

// While the main window is still initializing only the field is set, and the bar is left alone.
// Afterwards every call restyles the bar, even with an unchanged value.
void MDI_Form::SetToolbarsTextStyle(int16_t style) {
    ToolbarsTextStyle = style;
    if (!initializing_) ToolbarMod::ApplyToolbarTextStyle();
}

void MDI_Form::SetShowTooltipsOnToolbars(int16_t on) {
    ShowTooltipsOnToolbars = on;
    if (!initializing_) ToolbarMod::ApplyToolbarTooltips();
}

void MDI_Form::SetShowTooltipsOnToolbox(int16_t on) {
    ShowTooltipsOnToolbox = on;
    if (!initializing_) ToolbarMod::ApplyToolboxTooltips();
}

void MDI_Form::SetShowTooltipsOnJunctions(int16_t on) {
    ShowTooltipsOnJunctions = on;
    if (!initializing_) ToolbarMod::ApplyJunctionTooltips();
}

void MDI_Form::SetDockableMainMenu(int16_t on) {
    DockableMainMenu = on;
    // The main menu band's docking follows the switch once the window is made.
}

// Runs the window modally over the main window. OK and Cancel unload the form themselves, so the
// last check covers the ways out that leave it loaded, such as a ModalError from Show, after which
// the settings stay unchanged.
void MDI_Form::MNU_OptionsToolbarStyles() {
    ToolbarForm form;
    form.Load();
    try {
        form.Show(vbModal, this);
    } catch (const ModalError&) {
        // No one is there to choose.
    }
    if (form.isLoaded()) form.Unload();
}
