// The Toolbox Preferences window: the two tool areas, the drops between them, the icon frame and the buttons.
#include "ui/shell/ToolboxPreferenceForm.h"

#include <algorithm>
#include <initializer_list>

#include "files/DatabaseObject.h"
#include "files/databases/Databases.h"
#include "files/settings/SettingsState.h"
#include "foundation/AppGlobals.h"
#include "platform/Link.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionList.h"
#include "workspace/WorkspaceModule.h"
#include "platform/Prompt.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/Layout.h"
#include "platform/ui/HourglassPointer.h"
#include "ui/common/DialogLinks.h"
#include "ui/common/Junction.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/WORKMOD.h"
#include "ui/shell/WorkspaceWindowMain.h"
#include "ui/workspace/WorkspaceForm.h"
#include "foundation/FoundationState.h"
#include "files/databases/DatabasesState.h"
#include "model/junctions/JunctionsState.h"

using namespace platform::ui;

namespace {

constexpr int32_t kHelpTopic = 553;
constexpr int16_t kToolboxSection = 6;
// Sizes on the form are in twips, 1440 to the inch, so 15 of them make one pixel at 96 dots per
// inch.
constexpr int kTwipsPerPixel = 15;

// Gives a reference into the program's live settings, not a copy. Whatever is written through it
// is in force at once, which is why Form_Load keeps copies for Cancel. Callers pass a type from 1
// to kTypes.
ToolboxTool& tool(int16_t jctType) { return IOFILES::SettingsState().ToolboxTools.Tools[static_cast<size_t>(jctType)]; }
bool offered(int16_t jctType) { return Version::IsJctTypeAvailable(jctType) != 0; }

}  // namespace

// Sets up the controls and all the drag and drop wiring; the tools' pictures are made in
// Form_Load. Each tool has one image in either array under its type number, and which one is
// visible tells whether the tool is in the toolbox or unused. An image's tag holds its place in
// that area, counted from 1.
ToolboxPreferenceForm::ToolboxPreferenceForm(Model model) : Form("ToolboxPreferenceForm", "Toolbox Preferences"), model_(model) {
    LBL_CurrentToolbox.setCaption("Current Toolbox");
    LBL_UnusedTools.setCaption("Unused Tools");
    IMG_Current[0].setContainer(&PIC_CurrentToolbox);
    IMG_Unused[0].setContainer(&PIC_UnusedTools);
    // Element 0 of each array is only the pattern from which the numbered images are loaded. It
    // stays hidden and no loop over the types touches it.
    IMG_Current[0].setVisible(false);
    IMG_Unused[0].setVisible(false);
    FRM_Icon.setCaption("Toolbox Icon");
    for (Control* c : std::initializer_list<Control*>{&IMG_Icon, &BTN_ChangeIcon, &BTN_Rotate}) c->setContainer(&FRM_Icon);
    IMG_Icon.setVisible(false);
    BTN_ChangeIcon.setCaption("Change &Icon...");
    BTN_Rotate.setCaption("<< &Rotate");
    // Both buttons act on the selected tool, and there is none until a toolbox picture is pressed.
    BTN_ChangeIcon.setEnabled(false);
    BTN_Rotate.setEnabled(false);
    CHK_JunctionsSame.setCaption("&Apply Changes to Current Workspace Icons");
    CHK_DB.setCaption("&Database: ");
    BTN_OK.setCaption("&OK");
    BTN_Cancel.setCaption("&Cancel");
    BTN_Cancel.setCancel(true);
    BTN_SetAsDefault.setCaption("&Set As Default");
    BTN_UserDefaults.setCaption("&User Default");
    BTN_Help.setCaption("&Help");
    IMG_NoDrop.setVisible(false);

    // With key preview the form sees a key before the control that has the focus, so the two
    // shortcuts work anywhere in the window.
    setKeyPreview(true);
    on(Event::KeyDown, [](EventArgs& args) {
        if (args.keyCode == vbKeyK && (args.shift & vbCtrlMask) != 0) WORKMOD::ShowWindowsCalculator();
        if (args.keyCode == vbKeyF1) {
            platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, kHelpTopic);
            // Clearing the key code marks F1 as used, so the focused control does not handle it
            // again.
            args.keyCode = 0;
        }
    });
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    // The window's close box must undo the changes just as Cancel does. The close is stopped and
    // BTN_Cancel_Click then restores the settings and unloads the form itself; that unload comes
    // from code with another mode and passes through.
    on(Event::QueryUnload, [this](EventArgs& args) {
        if (args.mode == vbFormControlMenu) {
            args.cancel = true;
            BTN_Cancel_Click();
        }
    });
    on(Event::Unload, [](EventArgs&) {
        if (MDI_Form* main = SHELL::MainWindow(); main && main->isLoaded()) main->ZOrder();
    });
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { BTN_Cancel_Click(); });
    BTN_AppDefaults.on(Event::Click, [this](EventArgs&) { BTN_AppDefaults_Click(); });
    BTN_UserDefaults.on(Event::Click, [this](EventArgs&) { BTN_UserDefaults_Click(); });
    BTN_SetAsDefault.on(Event::Click, [this](EventArgs&) { BTN_SetAsDefault_Click(); });
    BTN_Help.on(Event::Click, [](EventArgs&) {
        platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, kHelpTopic);
    });
    BTN_ChangeIcon.on(Event::Click, [this](EventArgs&) { BTN_ChangeIcon_Click(); });
    BTN_Rotate.on(Event::Click, [this](EventArgs&) { BTN_Rotate_Click(); });
    // One handler serves the whole array, and args.index is the junction type of the pressed
    // picture.
    IMG_Current.on(Event::MouseDown, [this](EventArgs& args) { currentPressed(static_cast<int16_t>(args.index)); });
    IMG_Current.on(Event::DragDrop, [this](EventArgs& args) {
        dropOnCurrentTool(args.source, static_cast<int16_t>(args.index));
    });
    // Which unused tool lies under the drop makes no difference: dropOnUnused puts the newcomer
    // last, as it does for a drop on the bare area.
    IMG_Unused.on(Event::DragDrop, [this](EventArgs& args) { dropOnUnused(args.source); });
    PIC_UnusedTools.on(Event::DragDrop, [this](EventArgs& args) { dropOnUnused(args.source); });
    PIC_CurrentToolbox.on(Event::DragDrop, [this](EventArgs& args) { dropOnCurrentArea(args.source); });

    // Over the two areas and their tools the dragged tool shows its own picture; anywhere else the no-drop one.
    IMG_NoDrop.setPicture("cursor:no-drop");
    auto overDropPlace = [](EventArgs& args) {
        if (args.source == nullptr) return;
        if (auto* image = dynamic_cast<Image*>(args.source)) args.source->setDragIcon(image->picture());
    };
    auto overElsewhere = [this](EventArgs& args) {
        if (args.source != nullptr) args.source->setDragIcon(IMG_NoDrop.picture());
    };
    for (Control* c : std::initializer_list<Control*>{&PIC_CurrentToolbox, &PIC_UnusedTools}) c->on(Event::DragOver, overDropPlace);
    // Gives an unused tool its own picture as the drag icon before the drag starts. For the
    // toolbox pictures currentPressed does the same.
    IMG_Unused.on(Event::MouseDown, [this](EventArgs& args) {
        if (args.button == vbLeftButton && IMG_Unused.exists(args.index))
            IMG_Unused[args.index].setDragIcon(IMG_Unused[args.index].picture());
    });
    IMG_Current.on(Event::DragOver, overDropPlace);
    IMG_Unused.on(Event::DragOver, overDropPlace);
    on(Event::DragOver, overElsewhere);
    // The form's own handler covers only its bare surface, so every other control gets the no-drop
    // handler too. The two areas and the two image arrays are left out, since it would replace the
    // dragged tool's picture over places that accept a drop.
    for (Control* c : controls()) {
        if (c == &PIC_CurrentToolbox || c == &PIC_UnusedTools || c->name() == "IMG_Current" || c->name() == "IMG_Unused")
            continue;
        c->on(Event::DragOver, overElsewhere);
    }
    // The toolbox and the unused tools side by side, each under its caption (their sizes follow the tools when the
    // form is loaded), the chosen tool's icon and the choices beside them, the closing buttons below.
    declareLayout(*this, column({row({column({item(LBL_CurrentToolbox), item(PIC_CurrentToolbox)}),
                                      column({item(LBL_UnusedTools), item(PIC_UnusedTools)}),
                                      column({frame(FRM_Icon, {item(IMG_Icon), item(BTN_ChangeIcon), item(BTN_Rotate)}),
                                              item(CHK_JunctionsSame), item(CHK_DB), item(BTN_AppDefaults),
                                              item(BTN_UserDefaults), item(BTN_SetAsDefault)})}),
                                 buttons({&BTN_OK, &BTN_Cancel, &BTN_Help})}));
}

// A return of 0 means "no place". An empty tag or one that is no number gives 0 as well, so
// callers need only test for a value above 0.
int16_t ToolboxPreferenceForm::tagOf(const Control& control) {
    const std::string& tag = control.tag();
    if (tag.empty()) return 0;
    try {
        return static_cast<int16_t>(std::stoi(tag));
    } catch (const std::exception&) {
        return 0;
    }
}

// Counts the types available in this version of the program, whether they are in the toolbox or
// not. The size of both areas is worked out from it.
int16_t ToolboxPreferenceForm::CountOfferedTools() {
    int16_t n = 0;
    for (int16_t c = 1; c <= kTypes; ++c)
        if (offered(c)) ++n;
    return n;
}

// Counts from the settings, not from the pictures, so it is right only before tools are dragged.
// After that currentCount_ carries the number.
int16_t ToolboxPreferenceForm::CountToolboxTools() {
    int16_t n = 0;
    for (int16_t c = 1; c <= kTypes; ++c)
        if (offered(c) && tool(c).Position > 0) ++n;
    return n;
}

// A hidden image has no place, whatever its tag says. Code that moves a tool must therefore set
// both the tag and the visibility.
int16_t ToolboxPreferenceForm::CurrentPlace(int16_t jctType) {
    return IMG_Current.exists(jctType) && IMG_Current[jctType].visible() ? tagOf(IMG_Current[jctType]) : int16_t{0};
}

int16_t ToolboxPreferenceForm::UnusedPlace(int16_t jctType) {
    return IMG_Unused.exists(jctType) && IMG_Unused[jctType].visible() ? tagOf(IMG_Unused[jctType]) : int16_t{0};
}

// Lists the types in the order of their places. Sorting pairs of place and type does this: type 3
// at place 2 and type 7 at place 1 become (1, 7) and (2, 3), so the result is 7, 3.
std::vector<int16_t> ToolboxPreferenceForm::CurrentOrder() {
    std::vector<std::pair<int16_t, int16_t>> placed;
    for (int16_t c = 1; c <= kTypes; ++c)
        if (const int16_t p = CurrentPlace(c); p > 0) placed.push_back({p, c});
    std::sort(placed.begin(), placed.end());
    std::vector<int16_t> order;
    for (const auto& [place, type] : placed) order.push_back(type);
    return order;
}

std::vector<int16_t> ToolboxPreferenceForm::UnusedOrder() {
    std::vector<std::pair<int16_t, int16_t>> placed;
    for (int16_t c = 1; c <= kTypes; ++c)
        if (const int16_t p = UnusedPlace(c); p > 0) placed.push_back({p, c});
    std::sort(placed.begin(), placed.end());
    std::vector<int16_t> order;
    for (const auto& [place, type] : placed) order.push_back(type);
    return order;
}

// Keeps a copy of every tool's settings before anything can change them, since the window edits
// the live settings and Cancel needs the old ones. Only then does it load the pictures and lay
// them out.
void ToolboxPreferenceForm::Form_Load() {
    CommonControls::CenterFormUpperThird(*this);
    BTN_AppDefaults.setCaption(TextBasics::trimmed(Version::Texts().ProductName) + " Default");
    savedShortcutButton_ = IOFILES::SettingsState().ToolboxTools.ShowShortcutButton;
    savedShortcutLabel_ = IOFILES::SettingsState().ToolboxTools.ShowShortcutLabel;
    for (int16_t c = 1; c <= kTypes; ++c) {
        saved_[static_cast<size_t>(c)] = tool(c);
        Image& current = IMG_Current.load(c);
        Image& unused = IMG_Unused.load(c);
        if (offered(c)) {
            current.setToolTipText(COMPDATA::GetJunctionTypeName(c));
            unused.setToolTipText(COMPDATA::GetJunctionTypeName(c));
        } else {
            // A type that is not offered is kept with position 0, so Cancel leaves it out of the
            // toolbox too.
            saved_[static_cast<size_t>(c)].Position = 0;
            saved_[static_cast<size_t>(c)].DefaultPosition = 0;
        }
    }
    ShowToolboxLayout(true);
    screen().setMousePointer(vbDefault);
}

// The picture is loaded once, for the toolbox image, and then handed to the unused one, so a tool
// looks the same on either side. Stretching fits it to the image's size.
void ToolboxPreferenceForm::loadToolPicture(int16_t jctType) {
    ToolboxTool& t = tool(jctType);
    Junction::LoadJctIconPicture(IMG_Current[jctType], 0, 0, jctType, t.IconIndex, t.IconRotation);
    IMG_Unused[jctType].setPicture(IMG_Current[jctType].picture());
    IMG_Current[jctType].setStretch(true);
    IMG_Unused[jctType].setStretch(true);
}

// Rebuilds both areas from the settings, where the sign of Position picks the side: 4 is the
// fourth place in the toolbox, -3 the third among the unused tools, and 0 is shown in neither.
// Places dragged since the last CollectToolboxLayout are lost, so this runs on loading and after
// defaults are fetched.
void ToolboxPreferenceForm::ShowToolboxLayout(bool withDatabaseBox) {
    const float size = WORKMOD::GetJctIconSize(WORKMOD::kWorkspaceWindow, false);
    // Without a usable icon size it falls back to 480 twips, which is 32 pixels.
    iconSize_ = size > 0 ? static_cast<int>(size) : 480;
    const int n = CountOfferedTools();
    // One pixel less than an icon, so that neighbouring pictures overlap by a pixel and share
    // their edge.
    const int pitch = iconSize_ - kTwipsPerPixel;
    PIC_CurrentToolbox.setWidth(2 * iconSize_ + 7 * kTwipsPerPixel);
    // Each area is made tall enough for all offered tools in two columns, so any tool can go to
    // either side. With 20 tools and 480-twip icons there are 11 rows of 465 plus 120, or 5235
    // twips; the added row also takes the odd tool when the count is odd.
    PIC_CurrentToolbox.setHeight((n / 2 + 1) * pitch + 8 * kTwipsPerPixel);
    PIC_UnusedTools.setWidth(PIC_CurrentToolbox.width());
    PIC_UnusedTools.setHeight(PIC_CurrentToolbox.height());
    PIC_UnusedTools.setTop(PIC_CurrentToolbox.top());
    LBL_CurrentToolbox.setLeft(PIC_CurrentToolbox.left() + (PIC_CurrentToolbox.width() - LBL_CurrentToolbox.width()) / 2);
    LBL_UnusedTools.setLeft(PIC_UnusedTools.left() + (PIC_UnusedTools.width() - LBL_UnusedTools.width()) / 2);

    currentCount_ = CountToolboxTools();
    unusedCount_ = static_cast<int16_t>(n - currentCount_);
    for (int16_t c = 1; c <= kTypes; ++c) {
        Image& current = IMG_Current[c];
        Image& unused = IMG_Unused[c];
        const int16_t position = offered(c) ? tool(c).Position : int16_t{0};
        if (offered(c)) loadToolPicture(c);
        current.setTag(position > 0 ? std::to_string(position) : "0");
        current.setVisible(position > 0);
        unused.setTag(position < 0 ? std::to_string(-position) : "0");
        unused.setVisible(position < 0);
    }
    layOutArea(IMG_Current, PIC_CurrentToolbox);
    layOutArea(IMG_Unused, PIC_UnusedTools);

    // The two default buttons pass false: they change the tools, and the search for a preference
    // database is not repeated for them.
    if (!withDatabaseBox) return;
    int16_t source = 0;
    int16_t index = -1;
    OUTPUT::FindPreferenceDatabase(kToolboxSection, source, index);
    // With no database found there is nothing the box could refer to, so it is cleared and
    // disabled.
    if (source == 0) {
        CHK_DB.setValue(vbUnchecked);
        CHK_DB.setEnabled(false);
        return;
    }
    CHK_DB.setEnabled(true);
    // The index is checked before the list is read; for one that is no position in it, the caption
    // ends after the colon.
    CHK_DB.setCaption("&Database: " + (DatabasesState().Databases.IsPosition(index) ? DatabasesState().Databases(index).Description : std::string()));
    CHK_DB.setTag(std::to_string(index));
    CHK_DB.setValue(source == 1 ? vbChecked : vbUnchecked);
}

// Moves each visible image to the spot its tag names, filling two columns row by row. Odd places
// go left and even ones right, and (place - 1) / 2 is the row. With 480-twip icons, place 5 is on
// the left in row 2, at 30 + 2 * 465 = 960 from the top. It must be called after any change of
// tags.
void ToolboxPreferenceForm::layOutArea(ControlArray<Image>& images, PictureBox& area) {
    (void)area;
    const int left = 2 * kTwipsPerPixel;
    const int right = 2 * kTwipsPerPixel + iconSize_ - kTwipsPerPixel;
    const int top = 2 * kTwipsPerPixel;
    const int pitch = iconSize_ - kTwipsPerPixel;
    for (auto& [index, image] : images) {
        if (index == 0 || !image->visible()) continue;
        const int16_t place = tagOf(*image);
        if (place <= 0) continue;
        // Hidden during the move, so the picture is not seen at its old spot with its new size or
        // half moved.
        image->setVisible(false);
        image->Move(place % 2 == 1 ? left : right, top + ((place - 1) / 2) * pitch, iconSize_, iconSize_);
        image->setVisible(true);
    }
}

// Tells which tool is being dragged and from which side. Both arrays use the type as index, so the
// index alone does not decide; the control's address is compared with each array's image. Anything
// else gives 0, and then fromCurrent is left as the caller set it.
int16_t ToolboxPreferenceForm::draggedType(const Control* source, bool& fromCurrent) {
    if (source == nullptr || source->index() < 1 || source->index() > kTypes) return 0;
    const auto jctType = static_cast<int16_t>(source->index());
    if (IMG_Current.exists(jctType) && source == &IMG_Current[jctType]) {
        fromCurrent = true;
        return jctType;
    }
    if (IMG_Unused.exists(jctType) && source == &IMG_Unused[jctType]) {
        fromCurrent = false;
        return jctType;
    }
    return 0;
}

void ToolboxPreferenceForm::uncheckDatabase() {
    if (CHK_DB.value() == vbChecked) CHK_DB.setValue(vbUnchecked);
}

// Takes a tool out of the toolbox and closes the gap: with places 1 to 4, removing place 2 turns 3
// into 2 and 4 into 3. The caller adjusts currentCount_, because a tool that only moves within the
// toolbox leaves the count unchanged.
void ToolboxPreferenceForm::removeFromCurrent(int16_t jctType) {
    const int16_t place = CurrentPlace(jctType);
    for (int16_t c = 1; c <= kTypes; ++c)
        if (const int16_t p = CurrentPlace(c); p > place) IMG_Current[c].setTag(std::to_string(p - 1));
    IMG_Current[jctType].setTag("0");
    IMG_Current[jctType].setVisible(false);
}

// Does the same for the unused side, and here too the count is left to the caller.
void ToolboxPreferenceForm::removeFromUnused(int16_t jctType) {
    const int16_t place = UnusedPlace(jctType);
    for (int16_t c = 1; c <= kTypes; ++c)
        if (const int16_t p = UnusedPlace(c); p > place) IMG_Unused[c].setTag(std::to_string(p - 1));
    IMG_Unused[jctType].setTag("0");
    IMG_Unused[jctType].setVisible(false);
}

void ToolboxPreferenceForm::dropOnUnused(Control* source) {
    uncheckDatabase();
    bool fromCurrent = false;
    const int16_t jctType = draggedType(source, fromCurrent);
    // Dragging must not empty the toolbox, so with a single tool left the drop is refused before
    // anything has moved.
    if (currentCount_ <= 1) {
        platform::MsgBox("You must have at least one item on the Toolbox.", platform::vbInformation, Version::Texts().AppTitle);
        return;
    }
    if (jctType == 0 || !fromCurrent) return;
    removeFromCurrent(jctType);
    ++unusedCount_;
    // The count has just been raised, so it is the new last place: with four unused tools before,
    // the newcomer gets 5.
    IMG_Unused[jctType].setTag(std::to_string(unusedCount_));
    IMG_Unused[jctType].setVisible(true);
    LBL_CurrentToolbox.setCaption("Modified Toolbox");
    --currentCount_;
    // Both sides are laid out again, since one has closed a gap and the other has a new picture.
    layOutArea(IMG_Current, PIC_CurrentToolbox);
    layOutArea(IMG_Unused, PIC_UnusedTools);
}

void ToolboxPreferenceForm::dropOnCurrentArea(Control* source) {
    uncheckDatabase();
    bool fromCurrent = false;
    const int16_t jctType = draggedType(source, fromCurrent);
    if (jctType == 0) return;
    // A toolbox tool dropped on the bare area goes to the end. With six tools, dragging place 2
    // moves places 3 to 6 down to 2 to 5, and the dragged one takes 6. The count stays at six, and
    // the image must be shown again because removeFromCurrent hid it.
    if (fromCurrent) {
        removeFromCurrent(jctType);
        IMG_Current[jctType].setTag(std::to_string(currentCount_));
        IMG_Current[jctType].setVisible(true);
    } else {
        removeFromUnused(jctType);
        --unusedCount_;
        // Raised before the tag is set, so that the tool coming in gets the place after the old
        // last one.
        ++currentCount_;
        IMG_Current[jctType].setTag(std::to_string(currentCount_));
        IMG_Current[jctType].setVisible(true);
        layOutArea(IMG_Unused, PIC_UnusedTools);
    }
    layOutArea(IMG_Current, PIC_CurrentToolbox);
}

// Puts the dragged tool at the place of the tool it is dropped on and shifts the others to make
// room. A drop on itself, from a foreign control or on a target without a place changes nothing.
void ToolboxPreferenceForm::dropOnCurrentTool(Control* source, int16_t target) {
    bool fromCurrent = false;
    const int16_t jctType = draggedType(source, fromCurrent);
    if (jctType == 0 || (fromCurrent && jctType == target)) return;
    const int16_t d = CurrentPlace(target);
    if (d <= 0) return;
    if (fromCurrent) {
        const int16_t c = CurrentPlace(jctType);
        // Going from place 5 to 2, the tools at 2, 3 and 4 move to 3, 4 and 5; going from 2 to 5,
        // those at 3, 4 and 5 move to 2, 3 and 4. Each place is read once before it is changed, so
        // no tool moves twice.
        for (int16_t t = 1; t <= kTypes; ++t) {
            const int16_t p = CurrentPlace(t);
            if (t == jctType || p <= 0) continue;
            // Every tool between the two places, the target included, moves one place toward the old place.
            if (d < c && p >= d && p < c) IMG_Current[t].setTag(std::to_string(p + 1));
            if (d > c && p <= d && p > c) IMG_Current[t].setTag(std::to_string(p - 1));
        }
        IMG_Current[jctType].setTag(std::to_string(d));
    } else {
        ++currentCount_;
        // Opens a gap at the target: inserting at 2 moves 2, 3 and 4 to 3, 4 and 5. The incoming
        // tool's toolbox image is still hidden and has place 0, so the loop passes over it.
        for (int16_t t = 1; t <= kTypes; ++t)
            if (const int16_t p = CurrentPlace(t); p >= d) IMG_Current[t].setTag(std::to_string(p + 1));
        removeFromUnused(jctType);
        --unusedCount_;
        IMG_Current[jctType].setTag(std::to_string(d));
        IMG_Current[jctType].setVisible(true);
        layOutArea(IMG_Unused, PIC_UnusedTools);
    }
    layOutArea(IMG_Current, PIC_CurrentToolbox);
}

// Pressing a toolbox picture both prepares it for a drag and selects it for the icon frame. The
// selection stays after the mouse is released, and the two icon buttons work on it.
void ToolboxPreferenceForm::currentPressed(int16_t jctType) {
    if (jctType < 1 || jctType > kTypes) return;
    IMG_Current[jctType].setDragIcon(IMG_Current[jctType].picture());
    BTN_ChangeIcon.setEnabled(true);
    BTN_Rotate.setEnabled(true);
    IMG_Icon.setPicture(IMG_Current[jctType].picture());
    IMG_Icon.setVisible(true);
    selectedType_ = jctType;
    rotation_ = tool(jctType).IconRotation;
    // The tag holds the key of the icon on show, in the same form as the key that ChooseJctIcon
    // hands back and that later replaces it.
    IMG_Icon.setTag(std::to_string(Junction::GetJctIconKey(jctType, tool(jctType).IconIndex, rotation_, "small")));
}

// Lets the user pick another icon through the linked workspace dialogs. Without a link, or when
// the choice is abandoned, the tool keeps its icon and only the focus moves.
void ToolboxPreferenceForm::BTN_ChangeIcon_Click() {
    if (selectedType_ == 0) return;
    ToolboxTool& t = tool(selectedType_);
    std::string choice;
    std::string picture;
    DialogLinks::Workspace* shell = Link<DialogLinks::Workspace>::get();
    if (shell != nullptr && shell->ChooseJctIcon(*this, selectedType_, IMG_Icon.picture(), choice, picture)) {
        IMG_Icon.setPicture(picture);
        IMG_Icon.setTag(choice);
        const int16_t chosen = Junction::GetIconChoiceNumber(choice);
        // The settings and the tool's pictures are touched only when the choice number differs.
        // The new number and the rotation, both read from the key, must be stored before
        // loadToolPicture, which draws from the settings.
        if (chosen != t.IconIndex) {
            t.IconIndex = chosen;
            t.IconRotation = Junction::GetIconNumberFromKey(choice);
            loadToolPicture(selectedType_);
            rotation_ = t.IconRotation;
        }
    }
    focusOK();
}

void ToolboxPreferenceForm::BTN_Rotate_Click() {
    if (selectedType_ == 0) return;
    ToolboxTool& t = tool(selectedType_);
    // Four rotations in a ring: 0, 1, 2, 3, and then (3 + 1) % 4 brings it back to 0.
    t.IconRotation = static_cast<int16_t>((t.IconRotation + 1) % 4);
    rotation_ = t.IconRotation;
    Junction::LoadJctIconPicture(IMG_Icon, 0, 0, selectedType_, t.IconIndex, t.IconRotation);
    // Both images get the turned picture, so it stays right if the tool is dragged to the other
    // side later.
    IMG_Current[selectedType_].setPicture(IMG_Icon.picture());
    IMG_Unused[selectedType_].setPicture(IMG_Icon.picture());
    focusOK();
}

// Turns the places on screen back into signed positions, the reverse of ShowToolboxLayout: toolbox
// place 4 is stored as 4, unused place 3 as -3. An offered tool shown on neither side keeps its
// old position. Until this runs, dragging has changed only the pictures.
void ToolboxPreferenceForm::CollectToolboxLayout() {
    for (int16_t c = 1; c <= kTypes; ++c) {
        ToolboxTool& t = tool(c);
        if (!offered(c)) {
            t.Position = 0;
        } else if (const int16_t current = CurrentPlace(c); current > 0) {
            t.Position = current;
        } else if (const int16_t unused = UnusedPlace(c); unused > 0) {
            t.Position = static_cast<int16_t>(-unused);
        }
    }
    IOFILES::ArrangeWorkspaceToolbox();
}

// Gives every junction in the model the icon number now set for its type, including junctions that
// had another one before.
void ToolboxPreferenceForm::ApplyIconsToWorkspace() {
    JctIconPictures* pictures = Link<JctIconPictures>::get();
    // Hidden while they change, so the workspace never shows a mix of old and new variants.
    WorkspaceForm* workspace = SHELL::WorkspaceWindow();
    if (workspace != nullptr) workspace->SetJunctionImagesVisible(false);
    for (int16_t j = 1; j <= model_.JunctionList().NumJcts; ++j) {
        const std::shared_ptr<CJctCommon>& jct = model_.JunctionList().Junctions[static_cast<size_t>(j)];
        // Empty entries are passed over, and so are types outside 1 to kTypes, for which there is
        // no tool to look up.
        if (!jct || jct->JctType < 1 || jct->JctType > kTypes) continue;
        // Set before the picture is loaded, because the loader is given only the junction and
        // nothing else about the new icon.
        jct->IconIndex = tool(jct->JctType).IconIndex;
        if (pictures != nullptr) pictures->LoadJctIconPicture(*jct);
    }
    if (workspace != nullptr) workspace->SetJunctionImagesVisible(true);
}

// Icon and rotation changes are already in the settings, so only the places still have to be
// collected.
void ToolboxPreferenceForm::BTN_OK_Click() {
    setVisible(false);
    CollectToolboxLayout();
    if (CHK_JunctionsSame.value() == vbChecked) ApplyIconsToWorkspace();
    Unload();
}

// Puts back the copies made in Form_Load, which undoes icon changes, collected places and loaded
// defaults alike. Preferences already written by Set As Default stay written.
void ToolboxPreferenceForm::BTN_Cancel_Click() {
    for (int16_t c = 1; c <= kTypes; ++c) tool(c) = saved_[static_cast<size_t>(c)];
    IOFILES::SettingsState().ToolboxTools.ShowShortcutButton = savedShortcutButton_;
    IOFILES::SettingsState().ToolboxTools.ShowShortcutLabel = savedShortcutLabel_;
    Unload();
}

void ToolboxPreferenceForm::BTN_AppDefaults_Click() {
    for (int16_t c = 1; c <= kTypes; ++c) {
        ToolboxTool& t = tool(c);
        if (offered(c)) {
            // Restores place, icon and rotation in the live settings; the pictures follow when
            // ShowToolboxLayout reads them again. Cancel can still undo it.
            t.Position = t.DefaultPosition;
            t.IconIndex = t.DefaultIcon;
            t.IconRotation = 0;
        } else {
            t.Position = 0;
        }
    }
    ShowToolboxLayout(false);
    focusOK();
}

void ToolboxPreferenceForm::BTN_UserDefaults_Click() {
    {
        // The inner block ends the busy pointer before the focus moves.
        HourglassPointer busy;
        CHK_DB.setValue(vbUnchecked);
        COMPDATA::LoadToolboxPrefDefaults();
        // Must follow the loading, since the layout is rebuilt from the settings.
        ShowToolboxLayout(false);
    }
    focusOK();
}

void ToolboxPreferenceForm::BTN_SetAsDefault_Click() {
    const platform::MsgBoxResult answer = platform::MsgBox(
        "Setting current window Toolbox preferences as the default will erase all previous user default settings. "
        "Are you sure you want to change the user defaults?",
        platform::vbYesNo | platform::vbQuestion, Version::Texts().AppTitle);
    if (answer != platform::vbYes) return;
    {
        HourglassPointer busy;
        // The write takes no arguments, so the dragged places have to be in the settings before
        // it. The window stays open afterwards.
        CollectToolboxLayout();
        IOFILES::WriteToolboxPreferences();
    }
    focusOK();
}

void ToolboxPreferenceForm::focusOK() {
    // A hidden or disabled control cannot take the focus, so both are checked first.
    if (BTN_OK.visible() && BTN_OK.enabled()) BTN_OK.SetFocus();
}
