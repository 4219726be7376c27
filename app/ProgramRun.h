// The program without a display: the start-up, the title and the model it opened, and the shutdown.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/Prompt.h"

class Model;

namespace StartUp {

// Runs the start-up with the command line's arguments, prints the title and "Model: " with the model, then shuts
// down as closing the main window does. 0 after the shutdown; 1 when a check of the start-up ended the program, its
// message on `err`; 2 after the shutdown when the model the arguments name could not be read. Every message box is printed on `err` and answered as HeadlessAnswer says: nobody is there to
// answer it, and the user's files are left as they are.
int RunProgram(const Model& model, const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// What is wrong with the program's own files where it looks for them (platform::system::programFolder()): the
// tool bar layout its menus are made from and its engineering database, missing, or a layout that would give the
// main window no menus or no tool bar. Empty when both are there and sound.
std::string ProgramFilesProblem();

// Closes the main window as the user does (the shutdown question, the settings, the backups and the release of
// everything); a shutdown the close did not finish is finished without saving `model`, the one it showed.
void CloseMainWindow(const Model& model);

// The answer nobody gives: No to a question whose Yes would save or rename a file, the default button otherwise.
platform::MsgBoxResult HeadlessAnswer(const platform::MessageRequest& request);

// Prints every message box on `err` and answers it as HeadlessAnswer says.
class PrintingAnswerer : public platform::DefaultAnswerer {
public:
    explicit PrintingAnswerer(std::ostream& err);
    platform::MsgBoxResult message(const platform::MessageRequest& request) override;
    void logged(const std::string& text) override;

private:
    std::ostream& err_;
};

}  // namespace StartUp
