// "Iteration History": the records of the network solve's passes in a grid, sent to "History.txt" or copied.
#pragma once

#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

#include <string>

namespace SOLVMOD {
struct NetworkSolveData;
}

class HistoryForm : public platform::ui::Form {
public:
    // The window over the solve whose passes the grid lists: the one of the run the iteration window shows.
    explicit HistoryForm(const SOLVMOD::NetworkSolveData& solve);

    platform::ui::Grid GRD_History{this, "GRD_History"};
    platform::ui::CommandButton BTN_Close{this, "BTN_Close"};
    platform::ui::CommandButton BTN_Copy{this, "BTN_Copy"};
    platform::ui::CommandButton BTN_File{this, "BTN_File"};

    // The ten header texts with their line breaks as blanks, joined by tabs: the first line of both outputs.
    std::string HeaderLine() const;

private:
    void Form_Load();
    void BTN_File_Click();
    void BTN_Copy_Click();
    std::string rowLine(int row) const;
    const SOLVMOD::NetworkSolveData& solve_;
};
