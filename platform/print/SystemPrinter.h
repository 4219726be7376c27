// The program-wide printer object: text and pictures sent straight to the default printer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/print/PrintControl.h"

namespace platform::print {

// A job starts with the first output and is printed by EndDoc. Coordinates are twips from the
// paper's top-left corner; the whole paper is printable (ScaleWidth, ScaleHeight).
class SystemPrinter {
public:
    SystemPrinter();

    const std::string& DeviceName() const { return control_.Device(); }
    double ScaleWidth() const { return control_.PaperWidth(); }
    double ScaleHeight() const { return control_.PaperHeight(); }
    int Orientation() const { return control_.Orientation(); }
    bool Orientation(int orientation) { return control_.Orientation(orientation); }

    // The font actually in force: a refused name leaves the previous one to be read back.
    const std::string& FontName() const { return control_.FontName(); }
    bool FontName(const std::string& name) { return control_.FontName(name); }
    double FontSize() const { return control_.FontSize(); }
    bool FontSize(double points) { return control_.FontSize(points); }
    bool FontBold() const { return control_.FontBold(); }
    void FontBold(bool on) { control_.FontBold(on); }

    double CurrentX() const { return control_.CurrentX(); }
    double CurrentY() const { return control_.CurrentY(); }
    void CurrentX(double twips);
    void CurrentY(double twips);

    // Text at the current position; with a line break the position goes to the left edge, one line down.
    void Print(const std::string& text, bool lineBreak = true);
    double TextWidth(const std::string& text) const { return control_.TextWidth(text); }
    double TextHeight(const std::string& text) const { return control_.TextHeight(text); }
    // A recorded picture (a graph) scaled into the box from (x, y), w by h.
    void PaintPicture(const std::shared_ptr<const canvas::DisplayList>& picture, double x, double y, double w, double h);
    void Line(double x1, double y1, double x2, double y2);

    void NewPage();
    // Ends the job and prints it; false (nothing printed) when there was no output or printing failed.
    bool EndDoc();
    void KillDoc() {
        control_.KillDoc();
        jobText_.clear();
    }
    int Page() const { return control_.PageCount(); }

    // The document being built, for inspection.
    const PrintControl& control() const { return control_; }

    // What the last job ended by EndDoc held: its texts in the order printed, its pages, and whether it printed.
    // A printed job leaves no document behind, so this is what a caller can look back at.
    struct PrintedJob {
        std::vector<std::string> Texts;
        int Pages = 0;
        bool Printed = false;
    };
    const PrintedJob& LastJob() const { return lastJob_; }

private:
    void ensureJob();
    PrintControl control_;
    std::vector<std::string> jobText_;
    PrintedJob lastJob_;
};

// The one printer object of the program.
SystemPrinter& Printer();

}  // namespace platform::print
