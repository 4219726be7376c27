// "Reference Pressure Needed": the junctions around which the network has no known pressure, why that matters
// in the case at hand, and a printout of the list.
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/TextBox.h"
#include "solver/setup/RunReport.h"

#include <vector>

class PressureNotDefinedForm : public platform::ui::Form {
public:
    PressureNotDefinedForm();

    platform::ui::Label LBL_Message{this, "LBL_Message"};
    platform::ui::Grid GRD_PressuresNotDefined{this, "GRD_PressuresNotDefined"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Print{this, "BTN_Print"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};

    bool IsSystemCurve() const { return isSystemCurve_; }
    void IsSystemCurve(bool on);
    void IsAfterSpecialJctChange(bool on);

    // The header row and one row per junction, in the order given.
    void FillRows(const std::vector<SOLVMOD::ReferencePressureRow>& rows);

private:
    void Form_Load();
    void BTN_Print_Click();
    void BTN_Help_Click();

    bool isSystemCurve_ = false;
};

// Shows the window for the rows a pre-solve check found: registered as Link<SOLVMOD::ReferencePressureWindow>.
// In batch mode nothing is shown: the rows are recorded as RunReport records them without a window.
class ReferencePressureWindowShell : public SOLVMOD::ReferencePressureWindow {
public:
    void Show(SOLVMOD::RunReportRecord* record, const std::vector<SOLVMOD::ReferencePressureRow>& rows,
              bool isSystemCurve, bool isAfterSpecialJctChange, bool closeIterationWindow) override;
};
