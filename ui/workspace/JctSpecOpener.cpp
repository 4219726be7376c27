/*
 * Opens the specification dialog of the workspace's current junction, places it near the
 * junction's icon and reports how it was closed. ShowJctSpecForm first asks GetJctPipeCountMessage
 * whether the connected pipes allow editing; an empty text means yes. CreateJctDialog then builds
 * the dialog for the type number, and PlaceJctDialog picks a spot beside the icon. The workspace's
 * junction index names the junction to open, and on return the junction and pipe indexes hold any
 * jump target. Supporting another type takes a case in both the message switch and the dialog
 * switch.
 */
#include "ui/workspace/JctSpecOpener.h"

#include "foundation/ModelDocument.h"
#include "ui/common/DialogLinks.h"
#include "ui/compressor/CompressorForm.h"
#include "ui/dialogs/junction/BranchForm.h"
#include "ui/dialogs/junction/DeadendForm.h"
#include "ui/dialogs/junction/FlowJctForm.h"
#include "ui/dialogs/junction/PressureJctForm.h"
#include "ui/dialogs/junction/TankForm.h"
#include "ui/dialogs/valve/ControlValveForm.h"
#include "ui/dialogs/valve/ValveForm.h"
#include "ui/dialogs/junction/AreaChangeForm.h"
#include "ui/dialogs/junction/ElbowForm.h"
#include "ui/dialogs/junction/SeparatorJctForm.h"
#include "ui/dialogs/junction/TeeWyeForm.h"
#include "ui/dialogs/valve/CheckValveForm.h"
#include "ui/dialogs/valve/ReliefValveForm.h"
#include "ui/dialogs/component/GeneralComponentForm.h"
#include "ui/dialogs/component/HexForm.h"
#include "ui/dialogs/component/OrificeForm.h"
#include "ui/dialogs/component/ScreenForm.h"
#include "ui/dialogs/component/SprayForm.h"
#include "ui/dialogs/component/VenturiForm.h"

#include "files/ModelFile.h"
#include "model/components/CJctOrifice.h"
#include "model/junctions/CJctSimpleTypes.h"
#include "model/junctions/JunctionList.h"
#include "model/valves/CJctReliefValve.h"
#include "model/valves/CJctValve.h"

#include "foundation/AppGlobals.h"
#include "foundation/CommonFiles.h"

#include "platform/Prompt.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"
#include "foundation/FoundationState.h"
#include "model/junctions/JunctionsState.h"

#include <cmath>

namespace WORKMOD {

namespace {

// The ending of the limit message after "A maximum of " and the limit.
std::string limitEnding(int16_t jctType) {
    // The endings for types 3 and 11 say "pipe" and so read properly with a limit of 1. Type 7 has
    // no ending here because its messages are written out in GetJctPipeCountMessage.
    switch (jctType) {
    case 1: return " pipes may be connected to a Branch junction. Move unwanted pipes off of junction.";
    case 2: return " pipes may be connected to a Tank junction. Move unwanted pipes off of junction.";
    case 3: return std::string(" pipe may be connected to an Assigned Flow junction.") + " Please move extra pipes off of junction.";
    case 4: return " pipes may be connected to an Assigned Pressure junction. Move unwanted pipes off of junction.";
    case 5: return " pipes may be connected to an Area Change junction. Move unwanted pipes off of junction.";
    case 6: return " pipes may be connected to a 90 Degree Bend junction. Move unwanted pipes off of junction.";
    case 8: return " pipes may be connected to a Valve junction. Move unwanted pipes off of junction.";
    case 9: return " pipes may be connected to a Control Valve junction. Move unwanted pipes off of junction.";
    case 10: return std::string(" pipes may be connected to a Check Valve junction. Please move extra pipes") + " off of junction.";
    case 11: return " pipe may be connected to a Dead End junction. Move unwanted pipes off of junction.";
    case 12: return " pipes may be connected to a Orifice junction. Move unwanted pipes off of junction.";
    case 13: return " pipes may be connected to a Venturi junction. Move unwanted pipes off of junction.";
    case 14: return " pipes may be connected to a Screen junction. Move unwanted pipes off of junction.";
    case 15: return " pipes may be connected to a Heat Exchanger junction. Move unwanted pipes off of junction.";
    case 16: return " pipes may be connected to a Spray Discharge junction. Move unwanted pipes off of junction.";
    case 17: return " pipes may be connected to a Compressor/Fan junction. Please move unwanted pipes off of junction.";
    case 20: return " pipes may be connected to a General Component junction. Move unwanted pipes off of junction.";
    case 21: return std::string(" pipes may be connected to a Relief Valve junction. Please move extra pipes") + " off of junction.";
    case 26: return " pipes may be connected to a Separator junction. Move unwanted pipes off of junction.";
    default: return "";
    }
}

std::string limitMessage(const CJctCommon& jct) {
    // The number comes from the same MaxNumPipes that the over-limit test uses, so text and test
    // agree.
    return "A maximum of " + std::to_string(jct.MaxNumPipes()) + limitEnding(jct.JctType);
}

bool isExitType(const CJctCommon& jct) {
    // dynamic_cast gives null for an unrelated class and for a null pointer, so a junction without
    // specific data falls through to false.
    if (const auto* valve = dynamic_cast<const CJctValve*>(jct.SpecificJunctionType())) return valve->ExitType;
    if (const auto* orifice = dynamic_cast<const CJctOrifice*>(jct.SpecificJunctionType())) return orifice->ExitType() != 0;
    return false;
}

}  // namespace

std::string GetJctPipeCountMessage(const CJctCommon& jct, int16_t jctIndex) {
    // With an index of 0 or less the pipes count as none, so the upper limits do not stop the
    // dialog.
    const int16_t pipes = jctIndex > 0 ? jct.NumberOfPipes() : int16_t{0};
    const bool overLimit = jct.MaxNumPipes() < pipes;
    switch (jct.JctType) {
    case 1: case 2: case 4: case 5: case 6: case 9: case 10: case 11: case 13: case 14: case 15: case 16: case 17:
    case 20:
        return overLimit ? limitMessage(jct) : "";
    case 3: {
        // The limit itself is not compared here. Two pipes are refused while Position() is 1 or
        // less, or there is no specific type, and accepted once it is 2 or more.
        const CJctType* type = jct.SpecificJunctionType();
        return pipes <= 1 || (type && type->Position() > 1) ? "" : limitMessage(jct);
    }
    case 7:
        // Together these tests ask for an exact count: with a limit of 3, four pipes get the first
        // message, two get the second, and three pass. A junction with index 0 passes without
        // pipes.
        if (overLimit) return "A maximum of 3 pipes may be connected to Tee/Wye junction. Move unwanted pipes off of junction.";
        if (pipes < 3 && jctIndex > 0) return "Tees and Wyes require three connecting pipes before specifications can be performed.";
        return "";
    case 8:
        if (overLimit) return limitMessage(jct);
        // The exit check comes second, so it matters only for counts within the general limit: two
        // pipes on an exit valve are refused even where the limit is 2.
        if (pipes > 1 && isExitType(jct))
            return "A maximum of 1 pipe may be connected to an exit type Valve junction. Move extra pipes off of junction.";
        return "";
    case 12:
        if (overLimit) return limitMessage(jct);
        if (pipes > 1 && isExitType(jct))
            return "A maximum of 1 pipe may be connected to an exit type Orifice junction. Move unwanted pipes off of junction.";
        return "";
    case 21: {
        if (overLimit) return limitMessage(jct);
        const auto* relief = dynamic_cast<const CJctReliefValve*>(jct.SpecificJunctionType());
        if (pipes > 1 && relief && relief->ValveType == 2)
            return std::string("A maximum of one pipe may be connected to an exit Relief Valve. Please move extra pipes") +
                   " off of junction.";
        return "";
    }
    case 26: {
        // This check runs before the general limit, so three pipes with SeparatorType 0 get the
        // 2-pipe message whatever MaxNumPipes is.
        const auto* separator = dynamic_cast<const CJctSeparator*>(jct.SpecificJunctionType());
        if (separator && separator->SeparatorType == 0 && pipes > 2)
            return "A maximum of 2 pipes may be connected to a 2-pipe, internal Separator junction. Move unwanted pipes off of junction.";
        return overLimit ? limitMessage(jct) : "";
    }
    default:
        return "Junction type not available yet.";
    }
}

std::unique_ptr<Junction::JunctionDialog> CreateJctDialog(const Model& model, int16_t jctType) {
    // The caller owns the returned dialog. Null means that the type has no dialog, which
    // ShowJctSpecForm turns into a message.
    switch (jctType) {
    case 1: return std::make_unique<BranchForm>(model);
    case 2: return std::make_unique<TankForm>(model);
    case 3: return std::make_unique<FlowJctForm>(model);
    case 4: return std::make_unique<PressureJctForm>(model);
    case 8: return std::make_unique<ValveForm>(model);
    case 9: return std::make_unique<ControlValveForm>(model);
    case 11: return std::make_unique<DeadendForm>(model);
    case 17: return std::make_unique<CompressorForm>(model);
    // The fitting dialogs and the check and relief valves.
    case 5: return std::make_unique<AreaChangeForm>(model);
    case 6: return std::make_unique<ElbowForm>(model);
    case 7: return std::make_unique<TeeWyeForm>(model);
    case 10: return std::make_unique<CheckValveForm>(model);
    case 21: return std::make_unique<ReliefValveForm>(model);
    case 26: return std::make_unique<SeparatorJctForm>(model);
    // The component dialogs.
    case 12: return std::make_unique<OrificeForm>(model);
    case 13: return std::make_unique<VenturiForm>(model);
    case 14: return std::make_unique<ScreenForm>(model);
    case 15: return std::make_unique<HexForm>(model);
    case 16: return std::make_unique<SprayForm>(model);
    case 20: return std::make_unique<GeneralComponentForm>(model);
    default: return nullptr;
    }
}

void PlaceJctDialog(float x, float y, float d, float w, float h, float sw, float sh, float& left, float& top) {
    // Tried first: centred above the point with a gap of d. At x 7000, y 6000, d 500 and a 4000 by
    // 3000 form on a 15000 by 12000 screen, top is 2500 and left 5000. If no branch fits, left and
    // top keep the values passed in, so the caller must set them beforehand.
    if (y - d - h > 0 && x - w / 2 > 0 && x + w / 2 < sw) {
        top = y - d - h;
        left = x - w / 2;
    } else if (y + d + h < 0.95f * sh && x - w / 2 > 0 && x + w / 2 < sw) {
        // Below is accepted here only if the form ends within 95 percent of the screen height,
        // 11400 of 12000.
        top = y + d;
        left = x - w / 2;
    } else if (x + d + w < sw && y - h / 2 > 0 && y + h / 2 < sh) {
        top = y - h / 2;
        left = x + d;
    } else if (x - d - w > 0 && y - h / 2 > 0 && y + h / 2 < sh) {
        top = y - h / 2;
        left = x - d - w;
    } else if (y - d - h > 0 && x - w / 2 < 0) {
        // From here on the form does not fit centred on x and is pushed against a side edge. With
        // the same sizes at x 1000, y 1000 there is no room above or beside, so it goes below with
        // top 1500 and left 0.
        top = y - d - h;
        left = 0;
    } else if (y - d - h > 0 && x + w / 2 > sw) {
        top = y - d - h;
        left = sw - w;
    } else if (y + d + h < sh && x - w / 2 < 0) {
        top = y + d;
        left = 0;
    } else if (y + d + h < sh && x + w / 2 > sw) {
        top = y + d;
        left = sw - w;
    }
    // These corrections also cover positions no branch has set. A top out of range moves to the
    // screen edge, whereas a left out of range is centred.
    if (top < 0) top = 0;
    if (left < 0) left = sw / 2 - w / 2;
    if (top + h > sh) top = sh - h;
    if (left + w > sw) left = sw / 2 - w / 2;
}

// Sets cancelled both when the junction is refused and when the user cancels the dialog. A refusal
// returns early and leaves the model's saved flag alone.
void ShowJctSpecForm(const Model& model, int16_t fromOtherWindow, bool& cancelled, int32_t formUsage,
                     int16_t customIndex) {
    cancelled = false;
    DialogLinks::Workspace& workspace = DialogLinks::workspace();
    const int16_t jctIndex = workspace.WorkspaceJctIndex();
    const JunctionsModelModuleState& junctions = model.JunctionList();
    // An index outside the list, or an empty slot in it, leaves jct null; that produces a message,
    // so jct is not dereferenced further down.
    const CJctCommon* jct = jctIndex >= 0 && static_cast<size_t>(jctIndex) < junctions.Junctions.size()
                                ? junctions.Junctions[static_cast<size_t>(jctIndex)].get()
                                : nullptr;
    std::string message = jct ? GetJctPipeCountMessage(*jct, jctIndex) : "Junction type not available yet.";
    std::unique_ptr<Junction::JunctionDialog> dialog;
    if (message.empty()) {
        dialog = CreateJctDialog(model, jct->JctType);
        if (!dialog) message = "Junction type not available yet.";
    }
    if (!message.empty()) {
        platform::ui::screen().setMousePointer(platform::ui::vbDefault);
        platform::Beep();
        platform::MsgBox(message, platform::vbInformation);
        cancelled = true;
        workspace.SetWorkspaceJctIndex(0);
        return;
    }

    platform::ui::Form& form = dialog->DialogForm();
    // Usage and index are set before Load so that they are there when the form loads.
    dialog->FormUsage(formUsage);
    dialog->CurrentJctIndex = jctIndex;
    workspace.SetOpeningSpecWindow(true);
    form.Load();
    float left = -1, top = -1;
    DialogLinks::Workspace::View view;
    if (platform::ui::Form* main = platform::ui::mainForm()) {
        // Centred on the main window by default: top 1000, height 9000 and a form 5000 high give
        // 1000 + 4500 - 2500 = 3000.
        top = static_cast<float>(main->top()) + static_cast<float>(main->height()) / 2 - static_cast<float>(form.height()) / 2;
        left = static_cast<float>(main->left()) + static_cast<float>(main->width()) / 2 - static_cast<float>(form.width()) / 2;
    }
    if (fromOtherWindow == 0 && jctIndex > 0 && workspace.GetView(view)) {
        const platform::ui::Screen& screen = platform::ui::screen();
        const float d = view.baseIconWidth;
        // The icon's middle in the window's coordinates. With zoom 2, d 480, ImageLeft 1000,
        // pictureLeft 100 and scaleLeft 300, x is 480 + 2000 + 100 - 600 = 1980.
        const float x = view.zoom * d / 2 + jct->ImageLeft() * view.zoom + view.pictureLeft - view.scaleLeft * view.zoom;
        const float y = view.zoom * d / 2 + jct->ImageTop() * view.zoom + view.pictureTop - view.scaleTop * view.zoom;
        const int tx = screen.twipsPerPixelX(), ty = screen.twipsPerPixelY();
        // Goes through whole pixels because the window's client offset is in pixels. At 15 twips
        // per pixel, 1980 becomes 132; with an offset of 200 that is 332 pixels, or 4980 twips.
        const float screenX = static_cast<float>((static_cast<int>(std::lround(x / static_cast<float>(tx))) + view.clientLeftPixels) * tx);
        const float screenY = static_cast<float>((static_cast<int>(std::lround(y / static_cast<float>(ty))) + view.clientTopPixels) * ty);
        PlaceJctDialog(screenX, screenY, d, static_cast<float>(form.width()), static_cast<float>(form.height()),
                       static_cast<float>(screen.width()), static_cast<float>(screen.height()), left, top);
    }
    dialog->PositionForm(left, top);
    workspace.SetOpeningSpecWindow(false);

    if (formUsage == Junction::kUsageComponentEntry) {
        // Component entry is shown through the loaded EditComponentForm; if that form is not
        // loaded, nothing is shown and the cleanup below still runs.
        platform::ui::Form* editor = nullptr;
        for (platform::ui::Form* f : platform::ui::loadedForms())
            if (f->name() == "EditComponentForm") editor = f;
        if (editor) dialog->ShowCustomJctEdit(*editor, customIndex);
    } else {
        form.Show(platform::ui::vbModal, platform::ui::mainForm());
    }

    // Both indexes are cleared first so that at most one holds a jump target on return. A pipe
    // target wins over a junction target, and a cancelled dialog leaves both at 0.
    workspace.SetWorkspaceJctIndex(0);
    workspace.SetWorkspacePipeIndex(0);
    if (form.Cancelled) cancelled = true;
    else if (dialog->JumpToPipeIndex > 0) workspace.SetWorkspacePipeIndex(dialog->JumpToPipeIndex);
    else if (dialog->JumpToJctIndex > 0) workspace.SetWorkspaceJctIndex(dialog->JumpToJctIndex);
    // form belongs to dialog, so it is read and unloaded before reset destroys it.
    if (form.isLoaded()) form.Unload();
    dialog.reset();
    model.Document().ModelSavedFlag(0);
    if (FoundationState().DebugLevel == 1) CommonFiles::WriteDebugLine("  Leaving ShowJctSpecForm");
}

}  // namespace WORKMOD
