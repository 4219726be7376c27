// The printer object: an implicit print job on a print control with no margins.
#include "platform/print/SystemPrinter.h"

#include <utility>

namespace platform::print {

SystemPrinter::SystemPrinter() {
    control_.MarginLeft(0);
    control_.MarginTop(0);
    control_.MarginRight(0);
    control_.MarginBottom(0);
}

void SystemPrinter::ensureJob() {
    if (!control_.Building()) {
        // The printer list may have changed since the last job: a printer that went away gives way
        // to the default one.
        if (!findPrinter(control_.Device())) control_.Device(defaultPrinterName());
        double x = control_.CurrentX(), y = control_.CurrentY();
        control_.StartDoc();
        control_.CurrentX(x);
        control_.CurrentY(y);
    }
}

void SystemPrinter::CurrentX(double twips) { control_.CurrentX(twips); }
void SystemPrinter::CurrentY(double twips) { control_.CurrentY(twips); }

void SystemPrinter::Print(const std::string& text, bool lineBreak) {
    ensureJob();
    jobText_.push_back(text);
    if (lineBreak)
        control_.Paragraph(text);
    else
        control_.Text(text);
}

void SystemPrinter::PaintPicture(const std::shared_ptr<const canvas::DisplayList>& picture, double x, double y, double w, double h) {
    ensureJob();
    control_.DrawPicture(picture, x, y, x + w, y + h);
}

void SystemPrinter::Line(double x1, double y1, double x2, double y2) {
    ensureJob();
    control_.DrawLine(x1, y1, x2, y2);
}

void SystemPrinter::NewPage() {
    ensureJob();
    control_.NewPage();
}

bool SystemPrinter::EndDoc() {
    if (!control_.Building()) return false;
    control_.EndDoc();
    bool printed = control_.PrintDoc();
    lastJob_ = {std::move(jobText_), control_.PageCount(), printed};
    jobText_.clear();
    control_.KillDoc();
    control_.CurrentX(0);
    control_.CurrentY(0);
    return printed;
}

SystemPrinter& Printer() {
    static SystemPrinter printer;
    return printer;
}

}  // namespace platform::print
