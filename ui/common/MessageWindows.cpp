// The message and option windows behind the lower layers' links.
#include "ui/common/MessageWindows.h"

#include "foundation/CommonFiles.h"
#include "foundation/controls/CommonControls.h"
#include "platform/Prompt.h"
#include "platform/ui/Screen.h"
#include "ui/common/GeneralOptionsForm.h"
#include "ui/common/InfoForm.h"
#include "ui/common/LabelLines.h"
#include "ui/common/SearchResultsForm.h"

#include <algorithm>
#include <memory>

namespace MessageWindows {

namespace {

constexpr int32_t kStartupScenarioHelp = 567;
// The scenario path is shortened to this many characters in the question.
constexpr int32_t kShownPathLength = 100;

// The listing's lines broken at the list's width, after the leading empty entry the array form skips: a line the
// list cannot show whole (a refused variable's reason, a long path) goes on indented below rather than cut off.
std::vector<std::string> fittedLines(const SOLVMOD::InfoListing& listing, InfoForm& form) {
    std::vector<std::string> lines{std::string()};
    for (const std::string& line : listing.Lines) {
        const std::vector<std::string> broken =
            LabelLines::BreakAtWidth(line, "    ", InfoForm::ListTextWidth(), form.LST_Info.font());
        // A blank line has no words and comes back as no lines at all; it is added unchanged so
        // that blank rows of the listing are still shown.
        if (broken.empty()) lines.push_back(line);
        else lines.insert(lines.end(), broken.begin(), broken.end());
    }
    return lines;
}

}  // namespace

// Runs the listing as a modal question or a plain notice. The result is false only when an
// OK/Cancel listing was cancelled; a notice gives true however it is closed. An empty caption or
// question leaves the text the form already has.
bool InfoListingWindow::Show(const SOLVMOD::InfoListing& listing) {
    auto form = std::make_unique<InfoForm>();
    form->Load();
    if (!listing.Caption.empty()) form->setCaption(listing.Caption);
    form->LBL_Header.setCaption(listing.Header);
    form->HelpTopic = listing.HelpTopic;
    if (!listing.Question.empty()) form->LBL_Question.setCaption(listing.Question);
    const std::vector<std::string> lines = fittedLines(listing, *form);
    // The leading empty entry is not counted. Two listing lines, one of them broken in two, make
    // four entries and a count of 3.
    const int count = static_cast<int>(lines.size()) - 1;
    bool ok = true;
    if (listing.OkCancel) {
        form->ShowOKCancelWithArray(lines, count, true);
        // The flag is read after the modal call has returned and before the form is unloaded
        // below.
        ok = !form->Cancelled;
    } else {
        form->ShowDataWithArray(lines, count, true, true);
    }
    CommonControls::UnloadFormSafe(form);
    return ok;
}

// Takes the same path as Show but offers Yes, No and Cancel, so the listing's OkCancel setting
// plays no part. The question is set even when it is empty.
SOLVMOD::InfoAnswer InfoListingWindow::Ask(const SOLVMOD::InfoListing& listing) {
    auto form = std::make_unique<InfoForm>();
    form->Load();
    if (!listing.Caption.empty()) form->setCaption(listing.Caption);
    form->LBL_Header.setCaption(listing.Header);
    form->LBL_Question.setCaption(listing.Question);
    form->HelpTopic = listing.HelpTopic;
    const std::vector<std::string> lines = fittedLines(listing, *form);
    form->ShowYesNoCancelWithArray(lines, static_cast<int>(lines.size()) - 1, true);
    // Cancel is the starting value, so an answer other than a clear Yes or No ends as Cancel.
    // Cancelled is tested first and outranks whatever response the form holds.
    SOLVMOD::InfoAnswer answer = SOLVMOD::InfoAnswer::Cancel;
    if (!form->Cancelled && form->ResponseYesorNo == platform::vbYes) answer = SOLVMOD::InfoAnswer::Yes;
    else if (!form->Cancelled && form->ResponseYesorNo == platform::vbNo) answer = SOLVMOD::InfoAnswer::No;
    CommonControls::UnloadFormSafe(form);
    return answer;
}

// Gives three kinds of outcome: no value when the window was cancelled, 0 when it was accepted
// with no row selected, and otherwise the item data of the selected row.
std::optional<int32_t> SearchResultsChooser::ChooseResult(const std::vector<FLUID::SearchResult>& results) {
    auto form = std::make_unique<SearchResultsForm>();
    form->Load();
    form->LST_Results.Clear();
    for (const FLUID::SearchResult& result : results) {
        form->LST_Results.AddItem(result.text);
        // newIndex is the row the entry just went into, so the data stays with its text even where
        // a list does not append at the end.
        form->LST_Results.setItemData(form->LST_Results.newIndex(), result.itemData);
    }
    form->Show(platform::ui::vbModal);
    std::optional<int32_t> chosen;
    if (!form->Cancelled) {
        const int index = form->LST_Results.listIndex();
        chosen = index >= 0 ? form->LST_Results.itemData(index) : 0;
    }
    CommonControls::UnloadFormSafe(form);
    return chosen;
}

int ShowGeneralOptions(const std::string& caption, const std::string& explanation, int32_t helpContext,
                       const std::vector<std::string>& options, int preselected) {
    auto form = std::make_unique<GeneralOptionsForm>();
    form->Load();
    form->setCaption(caption);
    form->SetShowCancel(true);
    form->SetShowRemember(false);
    form->SetShowHelp(helpContext > 0);
    form->SetHelpID(helpContext);
    form->LBL_GeneralOptions.setCaption(explanation);
    // Options beyond the form's limit are dropped, which keeps the loop inside the array of option
    // buttons.
    const int count = std::min<int>(static_cast<int>(options.size()), GeneralOptionsForm::kMaxOptions);
    form->NumOptions = static_cast<int16_t>(count);
    for (int i = 0; i < count; ++i) form->OPT_GeneralOptions[i].setCaption(options[static_cast<size_t>(i)]);
    // An index outside the shown options, such as -1, selects nothing here. The check comes after
    // the cap, so a dropped option cannot be preselected either.
    if (preselected >= 0 && preselected < count) form->OPT_GeneralOptions[preselected].setValue(true);
    form->ArrangeForm(false);
    form->Show(platform::ui::vbModal);
    const int chosen = form->CancelProp ? -1 : form->OptChosen;
    CommonControls::UnloadFormSafe(form);
    return chosen;
}

int16_t ShowYesNoCancelWithArray(const std::string& caption, const std::string& header, const std::string& question,
                                 const std::vector<std::string>& lines) {
    auto form = std::make_unique<InfoForm>();
    form->Load();
    form->setCaption(caption);
    form->LBL_Header.setCaption(header);
    form->LBL_Question.setCaption(question);
    // The form skips entry 0, so an empty one goes in front and the count passed below is that of
    // the caller's lines. Unlike the listings above, these lines are not broken at the list's
    // width.
    std::vector<std::string> numbered{std::string()};
    numbered.insert(numbered.end(), lines.begin(), lines.end());
    form->ShowYesNoCancelWithArray(numbered, static_cast<int>(lines.size()), true);
    // A cancelled window gives 0, whatever response the form holds.
    const int16_t answer = form->Cancelled ? int16_t{0} : form->ResponseYesorNo;
    CommonControls::UnloadFormSafe(form);
    return answer;
}

int16_t AskStartupScenario(const std::string& fullPath, bool& remember) {
    auto form = std::make_unique<GeneralOptionsForm>();
    form->Load();
    form->setCaption("Startup Scenario");
    form->SetShowCancel(false);
    form->SetShowRemember(true);
    form->SetHelpID(kStartupScenarioHelp);
    // The shortened path serves the text alone; the answer does not depend on it.
    const std::string shown = CommonFiles::ShortenPathForDisplay(fullPath, kShownPathLength);
    form->LBL_GeneralOptions.setCaption("The active scenario when the model was saved was:\r\n\r\n\"" + shown +
                                        "\"\r\n\r\nWhich scenario would you like to load?");
    form->NumOptions = 3;
    form->OPT_GeneralOptions[0].setCaption("Most Recent Active Scenario");
    form->OPT_GeneralOptions[1].setCaption("The Base Scenario");
    form->OPT_GeneralOptions[2].setCaption("Open Scenario Manager");
    form->OPT_GeneralOptions[0].setValue(true);
    form->ArrangeForm(false);
    // The timer has to start before the modal Show, which does not return until the window is
    // closed.
    form->SetTimer();
    {
        // The caller's hourglass gives way to the normal pointer while the question waits.
        const int pointer = platform::ui::screen().mousePointer();
        platform::ui::screen().setMousePointer(platform::ui::vbDefault);
        form->Show(platform::ui::vbModal);
        platform::ui::screen().setMousePointer(pointer);
    }
    remember = form->RememberChecked;
    // Option indexes 0 to 2 become answers 1 to 3. A cancelled window, or one without a selected
    // option, gives 2, the base scenario, so the caller gets one of the three answers in each
    // case.
    const int16_t answer = form->CancelProp || form->OptChosen < 0 ? int16_t{2} : static_cast<int16_t>(form->OptChosen + 1);
    CommonControls::UnloadFormSafe(form);
    return answer;
}

}  // namespace MessageWindows
