// The merge of another model file: the junctions and pipes of its base scenario are appended at the places they
// have there, taken numbers are replaced by free ones, and the raw data sets the merged junctions name come along.
// Anything that cannot be read takes the merged objects back and leaves the model as it was.
#include "files/Model.h"
#include "ui/workspace/WorkspaceAtWork.h"

#include "foundation/ModelDocument.h"
#include "ui/workspace/WorkspaceAtWorkSupport.h"
#include "ui/workspace/WorkspaceForm.h"
#include "ui/workspace/WorkspaceLabels.h"
#include "ui/workspace/WorkspaceWindowShell.h"

#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "foundation/CRawDataManager.h"
#include "foundation/SectionReader.h"
#include "foundation/SystemServices.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "workspace/WorkspaceEdit.h"
#include "workspace/WorkspaceModule.h"
#include "platform/LineReading.h"
#include "platform/Prompt.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/Screen.h"
#include "ui/common/CommonDialogErrors.h"
#include "workspace/WorkspaceState.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"
#include "foundation/NumberText.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>

using workspacework::startsWithNoCase;

namespace {

// The title line of a model file must start with this text, compared without regard to case, and
// what follows it is read as the version number.
constexpr const char* kTitleHeading = "Corvane STRAVO VERSION";
const char* const kUnknownMergeError = "An unknown error occurred during the merge process. Merge not performed.";

// A section or count line that is not where it belongs ends the merge as a failure.
struct MissingPart : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void defaultPointer() { platform::ui::screen().setMousePointer(platform::ui::vbDefault); }

// Shows one decimal, so a version of 5 reads "5.0" in the messages.
std::string versionShown(double version) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", version);
    return text;
}

// The number at the start of a text (after blanks); 0 when there is none.
double leadingNumber(const std::string& text) {
    // After a heading, " 0.5 INPUT FILE" is trimmed to "0.5 INPUT FILE", the scan stops at the
    // blank with end = 3, and "0.5" is converted. A sign is not accepted, so "-1" gives 0. A lone
    // "." passes the scan but std::stod throws on it, which also gives 0.
    const std::string trimmed = TextBasics::trimmed(text);
    size_t end = 0;
    while (end < trimmed.size() && (std::isdigit(static_cast<unsigned char>(trimmed[end])) || trimmed[end] == '.')) ++end;
    try {
        return end == 0 ? 0.0 : std::stod(trimmed.substr(0, end));
    } catch (const std::exception&) {
        return 0.0;
    }
}

// Turns the end of the file into an exception, so callers need no check after each read. The
// carriage return is dropped because model files end their lines with CR LF and it would otherwise
// stay on the last field of a record.
std::string nextLine(std::istream& file) {
    std::string line;
    if (!platform::readBoundedLine(file, line)) throw MissingPart("The file ends early");
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// The stream is cleared first because an earlier read may have left it at its end, where a further
// search would fail at once. The status starts as not found, so a search that reports nothing
// counts as a failure. With `beginning` set, the heading is given only as far as the scenario's
// name, which differs from model to model.
void findSection(std::istream& file, const std::string& heading, bool beginning) {
    int16_t status = READMOD::kSectionNotFound;
    file.clear();
    READMOD::FindFileSection(file, heading, status, beginning);
    if (status != READMOD::kSectionFound) throw MissingPart(heading);
}

// The status starts as a failure and must be set to 0 by the reader. A negative count is refused
// here, so the loops and the limit checks in the merge can rely on zero or more.
int16_t keyedCount(std::istream& file, const std::string& key) {
    int16_t value = 0, status = 1;
    READMOD::ReadKeyedIntegerLine(file, key, value, status);
    if (status != 0 || value < 0) throw MissingPart(key);
    return value;
}

// A junction of type 17 has one name for each configuration, any other type a single one. Entry k
// of the result belongs to configuration k + 1, and the merge writes resolved names back by that
// rule, so the order must stay. The result is empty for type 17 without configurations.
std::vector<std::string> rawDataNames(const CJctCommon& jct) {
    std::vector<std::string> names;
    if (jct.JctType == 17) {
        for (int16_t c = 1; c <= jct.NumConfigs(); ++c) names.push_back(jct.ConfigRawDataFileName(c));
    } else {
        names.push_back(jct.RawDataFileName);
    }
    return names;
}

}  // namespace

// Asks for the file and hands its path to MergeModelFromFile, which does the checking and the
// merging. Leaving the dialog without a file changes nothing and shows no message.
void WorkspaceAtWork::MergeModelFile() {
    platform::ui::CommonDialog dialog(&form_, "CMDialogMerge");
    dialog.Flags = 2070;
    dialog.DialogTitle = "Merge";
    dialog.Filter = "Corvane Stravo (*.svx)|*.svx|All (*.*)|*.*";
    dialog.FilterIndex = 1;
    dialog.DefaultExt = ".svx";
    dialog.FileName = "*.svx";
    dialog.HelpContext = 570;
    // Makes a cancelled dialog arrive as an error, which is why cdlCancel is sorted out below
    // before an error message is shown.
    dialog.CancelError = true;
    try {
        if (!dialog.ShowOpen()) return;
    } catch (const platform::ui::CommonDialogError& failure) {
        if (failure.number() == platform::ui::cdlCancel) return;
        platform::Beep();
        platform::MsgBox("The following error occurred while opening the file:\r\n\r\n      " +
                             WORKMOD::GetCommonDialogErrorText(failure.number()),
                         platform::vbExclamation, Version::Texts().AppTitle);
        return;
    }
    MergeModelFromFile(dialog.FileName);
}

// Works in stages whose order matters. The title and version are checked before the model is
// touched. Junctions and then pipes are appended with the numbers they have in the file, and a
// failure up to there is undone by cutting both lists back. After that come new numbers, raw data
// sets, connections and the selection of what was merged, none of which is rolled back.
void WorkspaceAtWork::MergeModelFromFile(const std::string& path) {
    platform::ui::screen().setMousePointer(platform::ui::vbHourglass);
    std::ifstream file = platform::openRegularFile(path);
    std::string title;
    // A file that cannot be opened and an empty one both end with an empty title, so they are
    // refused by the same message as a file of another kind.
    try {
        title = file ? TextBasics::trimmed(nextLine(file)) : std::string{};
    } catch (const std::exception&) {
        title.clear();
    }
    if (!startsWithNoCase(title, kTitleHeading)) {
        defaultPointer();
        platform::Beep();
        platform::MsgBox("Input file is not an " + Version::Texts().AppTitle + " input file.", platform::vbOKOnly, Version::Texts().AppTitle);
        return;
    }
    const double version = leadingNumber(title.substr(std::string(kTitleHeading).size()));
    const double own = COMMON::VersionTextToNumber({});
    // An older file is refused outright, while a newer one may be tried after a question. Equal
    // versions pass both checks without a word.
    if (own > version) {
        defaultPointer();
        platform::Beep();
        platform::MsgBox("Merge file is in and older " + Version::Texts().AppTitle + " format. First open the file separately" +
                             " and save it in version " + versionShown(own) + " format before merging.",
                         platform::vbOKOnly, Version::Texts().AppTitle);
        return;
    }
    if (version > own) {
        platform::Beep();
        const std::string ownText = versionShown(own);
        if (platform::MsgBox("Input file is from a later version of " + Version::Texts().AppTitle + " than " + ownText +
                                 ", which you are currently running. Thus the file format may not be consistent with " +
                                 Version::Texts().AppTitle + " " + ownText + ". Do you want to try to open the file anyway?",
                             platform::vbQuestion + platform::vbYesNo, Version::Texts().AppTitle) == platform::vbNo)
            return;
    }

    // The counts before the merge mark the border between old and new objects. With 2 junctions
    // present and 2 merged, the later loops run over positions 3 and 4, and a rollback returns to
    // 2.
    const int16_t oldJcts = model_.JunctionList().NumJcts, oldPipes = model_.PipeList().NumPipes;
    // Merged objects are put under the scenario open in the current model, not under the name
    // their scenario has in the file. Without a scenario manager the name is empty.
    const std::string scenario = model_.Files().ScenarioManager ? model_.Files().ScenarioManager->CurrentPathName() : std::string{};
    const bool statusShown = shell() && shell()->IsToolChecked(WORKMOD::kToolShowObjectStatus);
    // Any standard exception thrown in this block, be it a MissingPart or one from parsing a
    // record, ends in the handler that takes the appended objects back.
    try {
        findSection(file, "[SCENARIO MANAGER]", false);
        if (keyedCount(file, "Number of Scenarios") > 1 &&
            platform::MsgBox("You have chosen a model that contains more than one scenario. Only the Base Scenario will be "
                             "merged into the current model. See the documentation for information on how to merge in other "
                             "scenarios.",
                             platform::vbOKCancel, Version::Texts().AppTitle) == platform::vbCancel)
            return;

        // The blank after "#1" belongs to the heading searched for: without it the text would also
        // be the beginning of a heading for scenario #10.
        findSection(file, "[JUNCTIONS -- SCENARIO #1 ", true);
        const int16_t jctCount = keyedCount(file, "NumberOfJunctions");
        // Checked before the first junction is appended, so there is nothing to take back on this
        // path. Reaching the maximum exactly is allowed: 2 present and 2 in the file are refused
        // at a maximum of 3 but accepted at 4.
        if (model_.JunctionList().NumJcts + jctCount > WORKMOD::WorkspaceState().MaxJunctions) {
            defaultPointer();
            platform::Beep();
            platform::MsgBox("This merge process cannot be performed because it will result in more than the maximum number "
                             "of junctions on the Workspace (Max = " + std::to_string(WORKMOD::WorkspaceState().MaxJunctions) + ").",
                             platform::vbOKOnly, Version::Texts().AppTitle);
            WORKMOD::DeselectAllObjects(model_, 0);
            return;
        }
        for (int16_t i = 0; i < jctCount; ++i) {
            const std::string record = nextLine(file);
            // The first field must consist of digits. A record such as "DELETED,1,5,Valve"
            // therefore ends the merge instead of being skipped. A record without a comma is
            // tested as a whole.
            const std::string typeField = TextBasics::trimmed(record.substr(0, record.find(',')));
            if (typeField.empty() || typeField.find_first_not_of("0123456789") != std::string::npos)
                throw MissingPart("A junction record without its type code");
            // Junction positions count from 1, so the next one is the present count plus one. The
            // count itself is raised only once the junction has been added, and before its record
            // is parsed, so that a junction whose parsing throws already lies above the old count
            // when the handler runs.
            const auto position = static_cast<int16_t>(model_.JunctionList().NumJcts + 1);
            int16_t jctType = 0, readStatus = 0;
            if (COMPDATA::AddJunctionFromDataLine(model_.JunctionList(), model_.PipeGroups(), record, position, jctType, false, readStatus) != 0 || jctType < 1)
                throw MissingPart("Unknown junction type");
            model_.JunctionList().NumJcts = position;
            CJctCommon& jct = *model_.JunctionList().Junctions[static_cast<size_t>(position)];
            // The scenario, the lock and the selection are set after parsing, so these values
            // stand whatever the record contains.
            jct.ParseData(model_.PipeGroups(), model_.RawData(), record, false, 0);
            jct.ScenarioName = scenario;
            jct.Locked = false;
            jct.Selected = false;
            form_.AssignJctIconImage(position, false, 0);
            jct.UpdateJctLabel(model_.WorkspacePrefs(), true);
            WORKMOD::UpdateObjectLabelControl(model_, form_.LBL_Objects, position, statusShown, this);
        }

        findSection(file, "[PIPES -- SCENARIO #1 ", true);
        const int16_t pipeCount = keyedCount(file, "NumberOfPipes");
        // The junctions are already in the model when this limit is tested, so unlike the junction
        // limit this path has to discard them before it returns.
        if (model_.PipeList().NumPipes + pipeCount > WORKMOD::WorkspaceState().MaxPipes) {
            defaultPointer();
            platform::Beep();
            platform::MsgBox("This merge process cannot be performed because it will result in more than the maximum number "
                             "of pipes on the Workspace (Max = " + std::to_string(WORKMOD::WorkspaceState().MaxPipes) + ").",
                             platform::vbOKOnly, Version::Texts().AppTitle);
            discardAppended(oldJcts, oldPipes);
            WORKMOD::DeselectAllObjects(model_, 0);
            return;
        }
        for (int16_t i = 0; i < pipeCount; ++i) {
            const std::string record = nextLine(file);
            const auto position = static_cast<int16_t>(model_.PipeList().NumPipes + 1);
            // Later loops reach this pipe as Pipes[position], so the list must hold one entry more
            // than NumPipes, with the pipes starting at index 1.
            model_.PipeList().Pipes.emplace_back();
            model_.PipeList().NumPipes = position;
            CPipe& pipe = model_.PipeList().Pipes.back();
            pipe.PipeIndex = position;
            pipe.ScenarioName = scenario;
            pipe.ParseData(model_.PipeGroups(), record, 0);
            pipe.Locked = 0;
            pipe.Selected = false;
            pipe.UpdateLabel(model_.WorkspacePrefs(), true);
            // Pipes pass their position as a negative number and junctions as a positive one,
            // because both kinds keep their labels in the same control array. The label tags set
            // below follow the same sign.
            WORKMOD::UpdateObjectLabelControl(model_, form_.LBL_Objects, static_cast<int16_t>(-position), statusShown, this);
        }
        PIPEMod::UpdatePipeDiameterRange(model_.PipeList(), model_.WorkspacePrefs());
    } catch (const std::exception&) {
        // Takes the same counts whichever section failed. If the junctions broke off, no pipe has
        // been added yet and the pipe count is simply unchanged.
        discardAppended(oldJcts, oldPipes);
        form_.Surface.Cls();
        defaultPointer();
        platform::Beep();
        platform::MsgBox(kUnknownMergeError, platform::vbExclamation, Version::Texts().AppTitle);
        WORKMOD::DeselectAllObjects(model_, 0);
        return;
    }

    // Numbers: a free one is registered, a taken one is replaced; pipe ends follow their junctions' new numbers.
    std::map<int16_t, int16_t> newJctNumber;
    // Stays false when no merged junction names a raw data set, and then the file is not opened a
    // second time.
    bool namesRawData = false;
    for (int16_t j = static_cast<int16_t>(oldJcts + 1); j <= model_.JunctionList().NumJcts; ++j) {
        CJctCommon& jct = *model_.JunctionAt(j);
        const int16_t number = jct.Number();
        if (WORKMOD::WorkspaceState().JctTagRegister.IsTagOKToUse(model_, number)) {
            WORKMOD::WorkspaceState().JctTagRegister.AddTag(number, scenario, jct.JctType);
        } else {
            // The icon and the label carry the junction's number as their tag, so both are changed
            // along with the junction. Otherwise they would still name the older junction that
            // keeps this number.
            const int16_t fresh = WORKMOD::GetNextFreeJctNumber(model_, -1);
            jct.UpdateTagOnly(fresh);
            if (jct.ImageIndex > 0 && form_.IMG_Junction.exists(jct.ImageIndex))
                form_.IMG_Junction[jct.ImageIndex].setTag(std::to_string(fresh));
            if (jct.WSLabelIndex > 0 && form_.LBL_Objects.exists(jct.WSLabelIndex))
                form_.LBL_Objects[jct.WSLabelIndex].setTag(std::to_string(fresh));
        }
        // Mapped once by the number in the file, so that a new number equal to a later junction's old one is
        // not mapped twice.
        newJctNumber.emplace(number, jct.Number());
        jct.UpdateJctLabel(model_.WorkspacePrefs(), true);
        UpdateObjectLabels(j, 1);
        for (const std::string& name : rawDataNames(jct)) namesRawData = namesRawData || CommonStrings::IsStringDefined(name);
    }
    // The ends of all merged pipes are moved in a loop of their own, before any pipe gets a new
    // number. When file junctions 1 and 2 have become 3 and 4, a pipe from 1 to 2 now runs from 3
    // to 4 instead of naming the older junctions 1 and 2. An end whose number is not in the map is
    // left alone.
    for (int16_t p = static_cast<int16_t>(oldPipes + 1); p <= model_.PipeList().NumPipes; ++p) {
        CPipe& pipe = model_.PipeList().Pipes[static_cast<size_t>(p)];
        for (int16_t* end : {&pipe.UpstreamJctLabel, &pipe.DownstreamJctLabel})
            if (auto found = newJctNumber.find(*end); found != newJctNumber.end()) *end = found->second;
    }
    for (int16_t p = static_cast<int16_t>(oldPipes + 1); p <= model_.PipeList().NumPipes; ++p) {
        CPipe& pipe = model_.PipeList().Pipes[static_cast<size_t>(p)];
        const int16_t number = pipe.Number();
        if (WORKMOD::WorkspaceState().PipeTagRegister.IsTagOKToUse(model_, number)) {
            WORKMOD::WorkspaceState().PipeTagRegister.AddTag(number, scenario, 0);
        } else {
            const int16_t fresh = WORKMOD::GetNextFreePipeNumber(model_, -1);
            pipe.UpdateTagOnly(fresh);
            if (pipe.WSLabelIndex > 0 && form_.LBL_Objects.exists(pipe.WSLabelIndex))
                form_.LBL_Objects[pipe.WSLabelIndex].setTag(std::to_string(-fresh));
            pipe.ChangeJctsOnNumChange(number, fresh);
        }
        pipe.UpdateLabel(model_.WorkspacePrefs(), true);
        UpdateObjectLabels(static_cast<int16_t>(-p), 1);
    }

    if (namesRawData) {
        std::ifstream again = platform::openRegularFile(path);
        // Both lists start with a blank entry, so set i of the file stands at index i and position
        // 0 is free to mean that nothing was resolved.
        std::vector<std::string> dataLines(1), setNames(1), newNames;
        std::vector<int16_t> resolved;
        try {
            findSection(again, "[RAW DATA SETS]", false);
            int16_t count = 0, status = 1;
            // Read without keyedCount, so a count that cannot be read does not throw here. It
            // leaves whatever the reader put in `count`, and zero or less means no sets.
            READMOD::ReadKeyedIntegerLine(again, "Number Raw Data Sets", count, status);
            for (int16_t i = 0; i < count; ++i) {
                dataLines.push_back(nextLine(again));
                setNames.push_back(TextBasics::trimmed(dataLines.back().substr(0, dataLines.back().find(','))));
            }
        } catch (const std::exception&) {
            // Sets that cannot be read are not in the file: the references become "None".
        }
        // Counted from the lines that were read, not from the number the file states. If it states
        // 5 sets but ends after 2, those 2 can still be resolved.
        const auto count = static_cast<int16_t>(setNames.size() - 1);
        for (int16_t j = static_cast<int16_t>(oldJcts + 1); j <= model_.JunctionList().NumJcts; ++j) {
            CJctCommon& jct = *model_.JunctionAt(j);
            const std::vector<std::string> names = rawDataNames(jct);
            bool resolvedAny = false;
            for (size_t k = 0; k < names.size(); ++k) {
                if (!CommonStrings::IsStringDefined(names[k])) continue;
                int32_t position = 0;
                // `newNames` and `resolved` live outside the junction loop, so what one call
                // leaves in them is there for the next junction. A position still at 0 afterwards
                // turns the reference into "None".
                WORKMOD::ResolvePastedRawDataSet(model_, names[k], count, dataLines, setNames, newNames, resolved, position);
                const std::string name = position > 0 ? newNames[static_cast<size_t>(position)] : std::string("None");
                if (jct.JctType == 17) jct.SetConfigRawDataFileName(static_cast<int16_t>(k + 1), name);
                else jct.RawDataFileName = name;
                resolvedAny = true;
            }
            // Runs once per junction, after the last of its names is in place, and is skipped for
            // junctions that name no set.
            if (resolvedAny) COMPDATA::UpdateJunctionRawDataReferences(model_.JunctionList(), model_.RawData(), j);
        }
    }

    // The window is restored before sizing, because a minimised one keeps its page count and
    // merged objects beyond the present pages would add none.
    if (form_.windowState() == platform::ui::vbMinimized) form_.setWindowState(platform::ui::vbNormal);
    SizeWorkspace();
    // Connections are rebuilt only now, since they depend on the final numbers and pipe ends.
    WORKMOD::UpdateAllPipeConnections(model_);
    COMPDATA::UpdateAllConnections(model_.PipeList(), model_.JunctionList(), model_.FoundationPiece(), true);
    // The old selection is dropped first, so that exactly the merged objects end up selected.
    // BuildSelectionLists has to follow the loops below because it works from the Selected flags
    // they set.
    WORKMOD::DeselectAllObjects(model_, 0);
    for (int16_t j = static_cast<int16_t>(oldJcts + 1); j <= model_.JunctionList().NumJcts; ++j) {
        CJctCommon& jct = *model_.JunctionAt(j);
        jct.Selected = true;
        if (jct.ImageIndex > 0 && form_.IMG_Junction.exists(jct.ImageIndex)) form_.IMG_Junction[jct.ImageIndex].setVisible(true);
    }
    for (int16_t p = static_cast<int16_t>(oldPipes + 1); p <= model_.PipeList().NumPipes; ++p) model_.PipeList().Pipes[static_cast<size_t>(p)].Selected = true;
    WORKMOD::BuildSelectionLists(model_);
    UpdateEditMenus();
    bool cancelled = false;
    // Without an edit shell the document's saved flag is set directly, so the merge is recorded as
    // a change either way.
    if (WorkspaceEditShell* s = WorkspaceEditShellLink::get()) s->MarkModelChanged(model_, true, false, cancelled);
    else model_.Document().ModelSavedFlag(0);
    UpdateModelStatus();
    fullRedraw();
    defaultPointer();
    platform::MsgBox("Merge complete. Duplicate pipe and junction numbers in merge model were changed to ensure no conflict "
                     "with current model.",
                     platform::vbInformation, Version::Texts().AppTitle);
}
