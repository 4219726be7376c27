// The menu commands of the Edit, View, Analysis, Optimization, Database, Arrange, Window, Options, Help and
// developer menus: their procedures by the names of the command table, and the small steps they share.
#pragma once

#include <cstdint>
#include <string>

#include "files/Model.h"

class MDI_Form;

namespace SHELL {

// Runs the menu procedure of that name; false when the name is not one of these menus'.
// second: the align target of the align commands.
bool RunMenuProcedure(MDI_Form& main, const std::string& procedure, int32_t argument, int32_t second);

// The steps the commands share.
namespace MenuSteps {
// The hourglass for the life of the object.
class Hourglass {
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};
// No undo kind and no redo, and the edit tools told.
void ResetUndo();
// The whole workspace drawn again, with (or without) the status bar's object information.
void RedrawWorkspace(bool updateStatusBar = true);
// The clear-results guard: true when the user cancelled.
bool ClearResultsCancelled(const Model& model);
// An information, warning or plain message with the program's title.
void Inform(const std::string& text);
void Warn(const std::string& text);
}  // namespace MenuSteps

}  // namespace SHELL
