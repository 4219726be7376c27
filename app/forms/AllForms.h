// Every form of the program in one list, each opened on the program's scratch model the way the program opens it,
// so that the layout check, the pictures of all forms and the window tests reach the same forms. A form added to
// the program joins the check by an entry here.
#pragma once

#include <functional>
#include <string>
#include <vector>

class Model;

namespace platform::ui {
class Form;
}

namespace AllForms {

// What is done with a form while it is shown (checked, photographed); it returns before the form is closed.
using Visit = std::function<void(platform::ui::Form&)>;

struct Entry {
    std::string name;
    // Opens the form on the running program, visits it once and closes it again, leaving the model as it was.
    std::function<void(const Visit&)> open;
};

// Every form, the main window and its primary windows first, then the dialogs by family. The program must be
// started on its scratch model (StartScratchProgram) before an entry is opened.
const std::vector<Entry>& List();

// Opens one entry: a modal form is visited where the program waits for a person and then hidden, as Cancel would;
// a form that is visited without being shown modally is visited as it stands. Gives the number of forms visited.
int Open(const Entry& entry, const Visit& visit);

// Starts the program without a window system on the bundled gas network (copied into `folder`), as the program
// starts for a person; false when the start-up ended the program. EndScratchProgram shuts it down without saving.
bool StartScratchProgram(const Model& model, const std::string& folder);
void EndScratchProgram(const Model& model);

// The tab pages of the form's tab dialogs, each shown in turn while `step` runs, the first page again at the end.
void VisitEveryTab(platform::ui::Form& form, const std::function<void(const std::string& page)>& step);

}  // namespace AllForms
