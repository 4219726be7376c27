// The Annotation Manager window: every annotation in a grid, ticked rows hidden or shown, removed from the current
// scenario, deleted or edited. Every action takes effect at once; there is no Cancel.
#pragma once

#include <cstdint>
#include <vector>

#include "files/Model.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"

class AnnotationManagerForm : public platform::ui::Form {
public:
    explicit AnnotationManagerForm(Model model);

    platform::ui::Grid GRD_Annotations{this, "GRD_Annotations"};
    platform::ui::ListBox LST_Scenarios{this, "LST_Scenarios"};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_Select{this, "BTN_Select", {0, 1, 2}};
    platform::ui::CommandButton BTN_Hide{this, "BTN_Hide"};
    platform::ui::CommandButton BTN_RemoveScenario{this, "BTN_RemoveScenario"};
    platform::ui::CommandButton BTN_Edit{this, "BTN_Edit"};
    platform::ui::CommandButton BTN_Delete{this, "BTN_Delete"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};

private:
    void SetupAnnotationGrid();
    void FillAnnotationGrid(int16_t Limit);
    void tick(int index);
    void hide();
    void removeFromScenario();
    void deleteTicked();
    void edit();
    // What OK does before the window goes: the model marked changed and the workspace redrawn.
    void keepChanges();
    std::vector<int16_t> tickedRows() const;
    std::vector<int16_t> editList_;
    Model model_;
};

namespace WORKMOD {

// The main window's Annotation Manager command: refused without annotations, else the window, then a redraw.
void ShowAnnotationManager(const Model& model);

}  // namespace WORKMOD
