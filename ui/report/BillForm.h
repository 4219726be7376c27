// "Bill of Materials": what the model is built of. The pipes grouped by material, size and schedule type with
// their number of segments and lengths, then the junctions and pipe fittings grouped by kind, each with a count
// and the pipe size it sits on. Listed in the window, printed, or written to a text file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/Model.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"

// One line of the bill, the same in the window, the printout and the file apart from its form.
struct BillLine {
    enum Kind { Blank, Title, Subtitle, Count, Group, PipeKey, PipeCount, PipeLength, LengthGroup };
    Kind kind = Blank;
    std::string text;     // the title, key, item or length text; the total length with its unit
    int32_t count = 0;    // count lines, group lines and the pipe block's number of segments
    std::string fileText; // a title the file writes differently ("Compressor/Fans", "Tanks"), else empty
};

namespace BILL {

// The pipe block and the sections, from the model's pipes, junctions and the fittings catalog.
std::vector<BillLine> CollectPipes(const Model& model);
std::vector<BillLine> CollectSections(const Model& model);
std::vector<BillLine> BuildBill(const Model& model);
// A line as the window list shows it and as the file holds it.
std::string WindowText(const BillLine& line);
std::string FileText(const BillLine& line);

}  // namespace BILL

class BillForm : public platform::ui::Form {
public:
    // The bill of the model given.
    explicit BillForm(Model model);

    platform::ui::ListBox LST_Data{this, "LST_Data"};
    platform::ui::CommandButton BTN_Print{this, "BTN_Print"};
    platform::ui::CommandButton BTN_Export{this, "BTN_Export"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    platform::ui::CommonDialog CMDialog{this, "CMDialog"};

    void FillBillList();
    void BTN_Print_Click();
    void BTN_Export_Click();

    // The document name the printout is spooled under.
    static constexpr const char* kDocumentName = "Bill of Materials";

private:
    Model model_;
};

namespace MAINCOMMANDS {
// The main window's bill-of-materials command: the bill window, modal over the main window.
void ShowBillOfMaterials(const Model& model);
}  // namespace MAINCOMMANDS
