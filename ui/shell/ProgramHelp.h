// The help that ships with the program: the person's part of the README shown in a help window, the example
// models listed where they lie, the user guides opened when they are installed, web pages and the desktop's
// calculator started without a shell, each saying plainly what is missing when it cannot act.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Control.h"

namespace SHELL::ProgramHelp {

// Where the help text and the example models stand beside the program: "help/README.md" and "examples/".
std::string HelpFolder();
std::string ExamplesFolder();

// The lines of the person's part of a README in Markdown (everything before its "For developers" heading), as
// plain text: headings underlined, code marks, emphasis and pictures left out, a link as its text and address.
// With a section named, only the opening text before the first heading and that section (with its sub-sections).
std::vector<std::string> HelpTextLines(const std::string& markdown, const std::string& section = {});
// Those lines as a list of `width` twips shows them in the font without a line running past its edge: the lines of
// a paragraph joined and broken again between words (a list item's further lines under its text), headings, their
// underlines and code lines as they are (only a word or a code line wider than the list runs past it).
std::vector<std::string> FittedHelpLines(const std::vector<std::string>& lines, int width, const platform::ui::Font& font);

// The person's part of a README in Markdown as one HTML page: from its "Starting the program" heading up to its
// "For developers" heading, headed by a list of its sections, each linked to its heading (the anchor named by
// HelpAnchor); a picture named relative to the README stands at its file in `folder` (a file: address). Raw HTML
// in the text is shown as text, never passed on.
std::string HelpPageHtml(const std::string& markdown, const std::string& folder);
// The anchor of a heading in that page: its words in lower case joined by '-' ("starting-the-program").
std::string HelpAnchor(const std::string& heading);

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
