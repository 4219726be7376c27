/*
 * Lets the user pick a database file, either from a modal list of known databases or by browsing
 * for one, and writes a cost database to disk, showing the error text itself so that callers need
 * only the returned bool.
 */
#include "ui/dialogs/cost/CostDatabaseFiles.h"

#include "design/cost/CostDatabaseFile.h"
#include "foundation/CommonFiles.h"
#include "foundation/Version.h"
#include "platform/Prompt.h"
#include "ui/databases/DatabaseSectionLists.h"
#include "ui/databases/DatabaseSelectionForm.h"

namespace CostDatabaseFiles {

std::string ChooseFile(platform::ui::Form& owner, int open, int16_t category, int16_t staticLevel,
                       const std::string& knowledgeBaseCostFile) {
    if (open != 0) return CUSTOM::SelectEngineeringDatabaseFile(owner, category);
    DatabaseSelectionForm selection;
    selection.Load();
    selection.DBLoadType = category;
    selection.ShowStaticDBLevel = staticLevel;
    selection.KnowledgeBaseCostFile = knowledgeBaseCostFile;
    selection.LoadDBList();
    selection.Show(platform::ui::vbModal, &owner);
    // Both results are copied out before the form is unloaded. A path that was highlighted when
    // the user cancelled is dropped, so callers need only test for an empty string.
    const bool cancelled = selection.Cancelled;
    std::string path = selection.SelectedDBFilename;
    if (selection.isLoaded()) selection.Unload();
    return cancelled ? std::string() : path;
}

bool Write(const std::string& path, const Optimization::CostDatabaseHeader& header,
           const Optimization::CCostManager& manager) {
    std::string failure;
    const bool written = CommonFiles::RewriteFile(
        path,
        [&](std::ostream& out) {
            Optimization::WriteCostDatabase(out, header, manager, path);
            // Hands the stream's state back to RewriteFile, so it learns of output that failed
            // partway.
            return static_cast<bool>(out);
        },
        &failure);
    if (written) return true;
    platform::Beep();
    platform::MsgBox("The following error occurred while creating database:\r\n\r\n      " + failure,
                     platform::vbExclamation, Version::Texts().AppTitle);
    return false;
}

}  // namespace CostDatabaseFiles
