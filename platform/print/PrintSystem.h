// The printers this platform knows, where printed documents go, and how print dialogs are answered.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/Link.h"

namespace platform::print {

// A printer: its name and the system command that prints a PDF file on it. The command is a list of
// arguments run directly, without a shell; the file is put in at `fileArgument` (the index it takes in the
// list, the program being 0), after the last argument by default. Its place is never found in the arguments'
// text, so that a printer's name or any other argument reaches the program as it is, whatever it reads.
// A printer without a command keeps the printed PDF in the spool folder.
struct PrinterDevice {
    static constexpr std::size_t kFileLast = static_cast<std::size_t>(-1);
    std::string name;
    std::vector<std::string> command;
    std::size_t fileArgument = kFileLast;
};

// The printer that keeps the printed PDF in the spool folder: the only one without configuration.
inline constexpr const char* kPdfPrinterName = "Stravo PDF Printer";

// Every printer, the default one first. Without configuration: one printer, "Stravo PDF Printer".
const std::vector<PrinterDevice>& printers();
// The printers as a list shown to the person: asked afresh of the printer query, when one is installed.
const std::vector<PrinterDevice>& printersToShow();
// Case ignored; null when unknown. A name the list does not hold is looked for again in the query's answer, when a
// query is installed: a printer the person chose in a list shown by the desktop.
const PrinterDevice* findPrinter(const std::string& name);
const std::string& defaultPrinterName();
// Installs a printer list (an empty list restores the built-in one); the first is the default.
void setPrinters(std::vector<PrinterDevice> devices);
// Where the printer list comes from when a person may choose a printer: asking a print service takes time (up to
// seconds when it is slow), so it is asked only when a printer list is shown or a chosen printer is looked for, and
// only in a program with a window, which installs the query (machinePrinters). Without one the list is what was set.
// An empty function removes the query.
using PrinterQuery = std::function<std::vector<PrinterDevice>()>;
void setPrinterQuery(PrinterQuery query);

// The folder that receives the PDF of every printed document (the current folder unless set).
const std::string& spoolFolder();
void setSpoolFolder(std::string folder);

// Runs a printer's command on a file; true when it started and ended with status 0. Otherwise `error` says why in
// words for the person: the program that could not be started, or its exit status and what it wrote on its error
// output. A command that has not ended after `timeoutSeconds` is stopped.
bool runPrintCommand(const PrinterDevice& printer, const std::string& file, std::string* error,
                     double timeoutSeconds = 120);

// This machine's printers: the PDF printer, the default, and after it those of the print service (CUPS) as
// `lpstat -e` lists them, each printing a PDF through `lp -d NAME FILE`. A print service printer is used when the
// person chooses it: nothing printed without a choice goes to paper. Without lpstat, or when it fails or does not
// answer within `timeoutSeconds`, only the PDF printer. No name reaches a shell: programs run with argument lists.
std::vector<PrinterDevice> machinePrinters(double timeoutSeconds = 5);
// The printer list from what `lpstat -e` wrote: one destination a line; blank lines, lines of more than one word and
// names listed before (case ignored) are left out.
std::vector<PrinterDevice> printersListed(const std::string& listing);

// The printer and page set-up dialogs. The answerer sees the set-up the dialog opens with, may change
// it, and returns false for Cancel. Without one every dialog is closed with OK and no change.
enum class SetupDialog { Printer, PageSetup };
struct PageSetup {
    std::string deviceName;
    int orientation = 0;
    int paperSize = 0;
    int paperBin = 0;
    double marginLeft = 0.0;
    double marginTop = 0.0;
    double marginRight = 0.0;
    double marginBottom = 0.0;
    // The file the printer dialog chose to print to instead of a printer; empty for a printer.
    std::string outputFile;
    bool operator==(const PageSetup&) const = default;
};
// The printer and page set-up dialogs as the user answers them, installed as Link<platform::print::SetupDialogs>
// by whatever shows them (tests, later a desktop front end).
class SetupDialogs {
public:
    virtual ~SetupDialogs() = default;
    // Changes the set-up as the user does; false when the user cancels.
    virtual bool Answer(SetupDialog dialog, PageSetup& setup) = 0;
};
// The dialog's answer; without SetupDialogs the set-up is kept as it is and accepted.
bool answerSetupDialog(SetupDialog dialog, PageSetup& setup);

// Installs printers and spool folder for a test, without a printer query, and restores the previous ones.
class ScopedPrintSystem {
public:
    ScopedPrintSystem(std::vector<PrinterDevice> devices, std::string folder);
    ~ScopedPrintSystem();
    ScopedPrintSystem(const ScopedPrintSystem&) = delete;
    ScopedPrintSystem& operator=(const ScopedPrintSystem&) = delete;

private:
    std::vector<PrinterDevice> devices_;
    std::string folder_;
    PrinterQuery query_;
};

}  // namespace platform::print
