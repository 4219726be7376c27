// The cost layer's part of the program's connections: the connected cost databases' readers, and the cost report
// and cost-source tables of the Output window and of output built without it, and the cost settings' services. The
// Cost Application Manager the dialogs open is connected by the start-up (`ConnectCostApplication`).
#pragma once

class Model;
namespace Optimization {
struct CostTable;
}
namespace platform::ui {
class Grid;
}

namespace StartUp {

// `model`: the document's, whose currencies the connected databases' money is converted with.
void ConnectCostLayer(const Model& model);

// Copies a cost table into a grid: the header as the fixed row, then the rows with their fonts, colours and lines,
// each column as wide as its widest text in the font it is shown in (a bold total wider than its plain rows).
void ShowCostTable(platform::ui::Grid& grid, const Optimization::CostTable& table);

}  // namespace StartUp
