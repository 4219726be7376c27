// The help that ships with the program: the person's part of the README shown in a help window, the example
// models listed where they lie, the user guides opened when they are installed, web pages and the desktop's
// calculator started without a shell, each saying plainly what is missing when it cannot act.
#pragma once

#include <string>
#include <vector>

namespace SHELL::ProgramHelp {

// Where the help text and the example models stand beside the program: "help/README.md" and "examples/".
std::string HelpFolder();
std::string ExamplesFolder();

// The lines of the person's part of a README in Markdown (everything before its "For developers" heading), as
// plain text: headings underlined, code marks, emphasis and pictures left out, a link as its text and address.
// With a section named, only the opening text before the first heading and that section (with its sub-sections).
std::vector<std::string> HelpTextLines(const std::string& markdown, const std::string& section = {});

// Help > Contents and Index (and F1): the whole help; Help > Overview: the opening and "Starting the program".
void ShowContents();
void ShowOverview();
// Help > Show Examples: the example models that came with the program, with where they lie.
void ShowExamples();
// A user guide in PDF, opened with the desktop's viewer; a guide that is not installed is said to be missing.
void OpenGuide(const std::string& title, const std::string& fileName);
// A web address opened in the desktop's browser; when none can be started, the address is shown to copy.
void OpenWebPage(const std::string& address);
// The desktop's calculator: the first found of gnome-calculator, kcalc, galculator and xcalc, or which to install.
void StartCalculator();

}  // namespace SHELL::ProgramHelp
