// The print and preview control: page set-up, documents of pages drawn in twips, preview and output.
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Renderer.h"
#include "platform/print/PrintSystem.h"

namespace platform::print {

using canvas::Color;
using canvas::DisplayList;
using canvas::Point;
using canvas::SaveResult;

enum Orientations : int { kPortrait = 0, kLandscape = 1 };

// Paper-size codes and their sizes in twips (portrait).
enum PaperSizes : int {
    kPaperLetter = 1,
    kPaperTabloid = 3,
    kPaperLegal = 5,
    kPaperExecutive = 7,
    kPaperA3 = 8,
    kPaperA4 = 9,
    kPaperA5 = 11,
};

// Error codes of the control (Error); texts for them belong to the callers, but for a printer's command that
// failed, whose reason only the control knows.
enum PrintErrors : int {
    kPrintOK = 0,
    kErrorCantOpenFile = 1,
    kErrorLineTooLong = 2,
    kErrorCantAccessPrinter = 3,
    kErrorCantStartJob = 4,
    kErrorUserAborted = 5,
    kErrorAlreadyPrinting = 6,
    kErrorDeviceIncapable = 7,
};

// The three document-information texts (and two more) of a PDF file.
struct PdfInfo {
    std::string title;
    std::string subject;
    std::string author;
    std::string creator;
    std::string keywords;
};

// A document is started, filled page by page and ended; then it can be previewed, printed, turned
// into a PDF, drawn over (overlay) or discarded. Everything is in twips from the paper's top-left
// corner. Drawing is cut off at the margins; a margin of −1000000 cuts nothing on its side.
class PrintControl {
public:
    PrintControl();
    virtual ~PrintControl() = default;

    // Set-up. A refused value (unknown printer or paper code, bad orientation or bin) keeps the old
    // one and returns false; an unknown printer also sets Error 3.
    const std::string& Device() const { return device_; }
    bool Device(const std::string& name);
    std::vector<std::string> Devices() const;
    int Orientation() const { return orientation_; }
    bool Orientation(int orientation);
    int PaperSize() const { return paperSize_; }
    bool PaperSize(int code);
    int PaperBin() const { return paperBin_; }
    bool PaperBin(int bin);
    // Paper size in twips, turned by the orientation.
    double PaperWidth() const;
    double PaperHeight() const;
    double MarginLeft() const { return marginLeft_; }
    double MarginTop() const { return marginTop_; }
    double MarginRight() const { return marginRight_; }
    double MarginBottom() const { return marginBottom_; }
    // A margin that is not a finite number is ignored.
    void MarginLeft(double twips) { setFinite(marginLeft_, twips); }
    void MarginTop(double twips) { setFinite(marginTop_, twips); }
    void MarginRight(double twips) { setFinite(marginRight_, twips); }
    void MarginBottom(double twips) { setFinite(marginBottom_, twips); }
    // Paper less the margins.
    double printableWidth() const { return PaperWidth() - marginLeft_ - marginRight_; }
    double printableHeight() const { return PaperHeight() - marginTop_ - marginBottom_; }
    PageSetup setup() const;
    // Applies every value it accepts and reports whether all were accepted.
    bool applySetup(const PageSetup& setup);
    // The printer or page set-up dialog (answered through the print system); false when cancelled.
    // The printer dialog does not change margins.
    bool ShowSetupDialog(SetupDialog dialog);

    int Error() const { return error_; }
    void clearError() { error_ = kPrintOK; }

    // Document.
    std::string DocName;
    // Keep the finished document for preview; when false, EndDoc prints it at once.
    bool Preview = true;
    // "left|centre|right" texts printed in the top and bottom margins of every page; "%d" is the page number.
    std::string Header;
    std::string Footer;
    // Runs at the start of every page, the first included, after the position is put at the margins.
    std::function<void()> onNewPage;

    // Starts a document (Error 6 and false while one is being built), discarding the last one.
    bool StartDoc();
    void NewPage();
    // Ends the document; without Preview it is printed (PrintDoc) and false tells a failure.
    bool EndDoc();
    // Discards the document, finished or not.
    void KillDoc();
    bool Building() const { return building_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    // The page being drawn on (1-based): the last page, or the overlaid one.
    int CurrentPage() const { return target_; }

    // Draws over a page of a finished document until EndOverlay; false for a page that does not exist.
    bool StartOverlay(int page);
    void EndOverlay();

    // Drawing state.
    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void CurrentX(double twips) { setFinite(currentX_, twips); }
    void CurrentY(double twips) { setFinite(currentY_, twips); }
    const canvas::Font& font() const { return font_; }
    const std::string& FontName() const { return font_.name; }
    bool FontName(const std::string& name);
    double FontSize() const { return font_.size; }
    bool FontSize(double points);
    bool FontBold() const { return font_.bold; }
    void FontBold(bool on) { font_.bold = on; }
    bool FontItalic() const { return font_.italic; }
    void FontItalic(bool on) { font_.italic = on; }
    bool FontUnderline() const { return font_.underline; }
    void FontUnderline(bool on) { font_.underline = on; }
    Color TextColor = canvas::vbBlack;
    Color PenColor = canvas::vbBlack;
    double PenWidth = 0.0;  // twips
    int PenStyle = canvas::kPenSolid;
    Color BrushColor = canvas::vbWhite;
    int BrushStyle = canvas::kFillSolid;

    // Text. A paragraph starts at CurrentX, wraps at the right margin, and ends with a line break to
    // the left margin; Text prints without a break. Text that would run past the bottom margin starts
    // a new page first (only inside a document). Outside a document nothing is drawn.
    void Paragraph(const std::string& text);
    void Text(const std::string& text);
    void TextOut(double x, double y, const std::string& text);
    double TextWidth(const std::string& text) const;
    double TextHeight(const std::string& text) const;

    // Shapes with the pen and brush.
    void DrawLine(double x1, double y1, double x2, double y2);
    void DrawRectangle(double x1, double y1, double x2, double y2, double cornerWidth = 0.0, double cornerHeight = 0.0);
    void DrawEllipse(double x1, double y1, double x2, double y2);
    void DrawPolygon(const std::vector<Point>& points);
    // Points as text: "x y, x y, ..."; false (nothing drawn) when the text is not such a list.
    bool DrawPolygon(const std::string& points);
    void DrawPicture(const std::shared_ptr<const DisplayList>& picture, double x1, double y1, double x2, double y2);
    void DrawPicture(const std::shared_ptr<const canvas::Image>& image, double x1, double y1, double x2, double y2);

    // Pages. A page's picture, header and footer included; null outside 1 to PageCount.
    std::shared_ptr<const DisplayList> PagePicture(int page) const;

    // Where the control stands on its window and how big it is, in twips; the preview fits pages into this size.
    // A negative or unreadable size is ignored.
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void Move(double left, double top) {
        setFinite(left_, left);
        setFinite(top_, top);
    }
    void Width(double twips) {
        if (twips >= 0.0) setFinite(width_, twips);
    }
    void Height(double twips) {
        if (twips >= 0.0) setFinite(height_, twips);
    }

    // Preview.
    int PreviewPage() const { return previewPage_; }
    void PreviewPage(int page);
    double Zoom() const { return zoom_; }
    void Zoom(double percent);
    double MinZoom() const { return 10.0; }
    double MaxZoom() const { return 400.0; }
    double ZoomStep = 10.0;
    // The shown page at the zoom, as the preview draws it (96 pixels per inch at 100 %).
    SaveResult savePreview(const std::string& pngPath) const;

    // Output. Pages from..to (1-based, to 0 = the last); false and Error set on failure.
    bool writePdf(const std::string& path, const PdfInfo& info, int fromPage = 1, int toPage = 0);
    // Prints pages on the chosen printer: the PDF goes to the spool folder under the document's name, or, for a
    // printer with a command, to a temporary file that the command is run on and that is removed after it; or to
    // the file the printer dialog chose instead. A printer's command that fails is told to the person in a
    // message with the reason (Error 3).
    bool PrintDoc(int fromPage = 1, int toPage = 0);
    // The file the last PrintDoc wrote and kept; empty after a printer's command took it.
    const std::string& lastPrintedFile() const { return lastPrinted_; }

private:
    static void setFinite(double& field, double value) {
        if (std::isfinite(value)) field = value;
    }
    canvas::Canvas& target();
    // The message that the document did not reach the printer, and why.
    void reportNotPrinted(const std::string& why) const;
    void applyPen(canvas::Canvas& c) const;
    void applyText(canvas::Canvas& c) const;
    void startPage();
    void clipTo(canvas::Canvas& c) const;
    void breakPageIfNeeded(double height);
    void printLine(const std::string& line, bool lineBreak);
    bool resolveRange(int& from, int& to);
    bool drawing() const { return (building_ || overlaying_) && target_ >= 1; }

    std::string device_;
    std::string outputFile_;
    int orientation_ = kPortrait;
    int paperSize_ = kPaperLetter;
    int paperBin_ = 0;
    double marginLeft_ = 1440.0;
    double marginTop_ = 1440.0;
    double marginRight_ = 1440.0;
    double marginBottom_ = 1440.0;
    int error_ = kPrintOK;
    bool building_ = false;
    int target_ = 0;
    struct Page {
        std::unique_ptr<canvas::Canvas> surface;
        std::string header;
        std::string footer;
        canvas::Font font;
    };
    std::vector<Page> pages_;
    bool overlaying_ = false;
    bool inNewPageEvent_ = false;
    double currentX_ = 0.0;
    double currentY_ = 0.0;
    canvas::Font font_;
    double left_ = 0.0;
    double top_ = 0.0;
    double width_ = 0.0;
    double height_ = 0.0;
    int previewPage_ = 1;
    double zoom_ = 100.0;
    std::string lastPrinted_;
};

// Size in twips (portrait) of a paper code; false for an unknown code.
bool paperSizeTwips(int code, double* width, double* height);

}  // namespace platform::print
