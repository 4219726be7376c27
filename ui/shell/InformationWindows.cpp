/*
 * Hands the caption, heading and lines of a report to the information window; in a batch run
 * database reports go out as a message instead, while superfile reports have no such branch.
 */
#include "ui/shell/InformationWindows.h"

#include "foundation/AppGlobals.h"
#include "ui/common/InfoForm.h"
#include "foundation/FoundationState.h"

namespace SHELL {

void DatabaseInformationOnScreen::ShowInformation(const std::string& caption, const std::string& label,
                                                  int32_t helpTopic, const std::vector<std::string>& lines) {
    if (FoundationState().BatchMode) {
        CUSTOM::ShowDatabaseInformationAsMessage(caption, label, helpTopic, lines);
        return;
    }
    InfoForm::ShowLines(caption, label, helpTopic, lines);
}

void SuperfileReportOnScreen::ShowInformation(const std::string& caption, const std::string& heading,
                                              const std::vector<std::string>& lines) {
    // The help topic is 0, because the superfile interface passes none along.
    InfoForm::ShowLines(caption, heading, 0, lines);
}

}  // namespace SHELL
