// Documents of the print control: pages recorded on canvases, paragraphs with wrapping and page breaks,
// headers and footers, preview pictures, PDF output and printing.
#include "platform/print/PrintControl.h"
#include "platform/FileRewrite.h"
#include "platform/Prompt.h"

#include <cairo-pdf.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <ostream>

#include "platform/canvas/TextMeasure.h"

namespace platform::print {

using canvas::Canvas;
using canvas::measureTextLine;
using canvas::TextMetrics;

bool paperSizeTwips(int code, double* width, double* height) {
    struct Paper {
        int code;
        double width, height;
    };
    // Inches times 1440; millimetres times 1440 / 25.4, rounded.
    static constexpr Paper kPapers[] = {
        {kPaperLetter, 12240, 15840}, {kPaperTabloid, 15840, 24480}, {kPaperLegal, 12240, 20160},
        {kPaperExecutive, 10440, 15120}, {kPaperA3, 16838, 23811}, {kPaperA4, 11906, 16838}, {kPaperA5, 8391, 11906},
    };
    for (const Paper& p : kPapers)
        if (p.code == code) {
            if (width) *width = p.width;
            if (height) *height = p.height;
            return true;
        }
    return false;
}

PrintControl::PrintControl() : device_(defaultPrinterName()) {}

bool PrintControl::Device(const std::string& name) {
    const PrinterDevice* device = findPrinter(name);
    if (!device) {
        error_ = kErrorCantAccessPrinter;
        return false;
    }
    device_ = device->name;
    return true;
}

std::vector<std::string> PrintControl::Devices() const {
    std::vector<std::string> names;
    for (const PrinterDevice& d : printersToShow()) names.push_back(d.name);
    return names;
}

bool PrintControl::Orientation(int orientation) {
    if (orientation != kPortrait && orientation != kLandscape) return false;
    orientation_ = orientation;
    return true;
}

bool PrintControl::PaperSize(int code) {
    if (!paperSizeTwips(code, nullptr, nullptr)) return false;
    paperSize_ = code;
    return true;
}

bool PrintControl::PaperBin(int bin) {
    if (bin < 0 || bin > 15) return false;
    paperBin_ = bin;
    return true;
}

double PrintControl::PaperWidth() const {
    double w = 0.0, h = 0.0;
    paperSizeTwips(paperSize_, &w, &h);
    return orientation_ == kLandscape ? h : w;
}

double PrintControl::PaperHeight() const {
    double w = 0.0, h = 0.0;
    paperSizeTwips(paperSize_, &w, &h);
    return orientation_ == kLandscape ? w : h;
}

PageSetup PrintControl::setup() const {
    return PageSetup{device_, orientation_, paperSize_, paperBin_, marginLeft_, marginTop_, marginRight_, marginBottom_, outputFile_};
}

bool PrintControl::applySetup(const PageSetup& s) {
    bool all = true;
    outputFile_ = s.outputFile;
    // Printing to a file needs no printer of the list: the dialog names its own for it.
    if (s.deviceName != device_ && outputFile_.empty()) all = Device(s.deviceName) && all;
    all = Orientation(s.orientation) && all;
    all = PaperSize(s.paperSize) && all;
    all = PaperBin(s.paperBin) && all;
    MarginLeft(s.marginLeft);
    MarginTop(s.marginTop);
    MarginRight(s.marginRight);
    MarginBottom(s.marginBottom);
    return all;
}

bool PrintControl::ShowSetupDialog(SetupDialog dialog) {
    const PageSetup before = setup();
    PageSetup chosen = before;
    if (!answerSetupDialog(dialog, chosen)) return false;
    if (dialog == SetupDialog::Printer) {
        chosen.marginLeft = before.marginLeft;
        chosen.marginTop = before.marginTop;
        chosen.marginRight = before.marginRight;
        chosen.marginBottom = before.marginBottom;
    }
    applySetup(chosen);
    return true;
}

bool PrintControl::FontName(const std::string& name) {
    if (name.empty() || name.size() > 31) return false;
    font_.name = name;
    return true;
}

bool PrintControl::FontSize(double points) {
    if (!(points > 0.0) || points > 2048.0) return false;
    font_.size = points;
    return true;
}

Canvas& PrintControl::target() { return *pages_[static_cast<std::size_t>(target_ - 1)].surface; }

void PrintControl::clipTo(Canvas& c) const {
    c.setClip(marginLeft_, marginTop_, PaperWidth() - marginRight_, PaperHeight() - marginBottom_);
}

void PrintControl::applyPen(Canvas& c) const {
    c.ForeColor(PenColor);
    c.PenWidthTwips(PenWidth);
    c.DrawStyle(PenStyle);
    c.FillColor(BrushColor);
    c.FillStyle(BrushStyle);
    c.DrawMode(canvas::kDrawCopyPen);
    clipTo(c);
}

void PrintControl::applyText(Canvas& c) const {
    c.ForeColor(TextColor);
    c.setFont(font_);
    clipTo(c);
}

void PrintControl::startPage() {
    pages_.push_back(Page{std::make_unique<Canvas>(PaperWidth(), PaperHeight()), Header, Footer, font_});
    target_ = PageCount();
    currentX_ = std::max(0.0, marginLeft_);
    currentY_ = std::max(0.0, marginTop_);
    if (onNewPage && !inNewPageEvent_) {
        inNewPageEvent_ = true;
        onNewPage();
        inNewPageEvent_ = false;
    }
}

bool PrintControl::StartDoc() {
    if (building_) {
        error_ = kErrorAlreadyPrinting;
        return false;
    }
    KillDoc();
    error_ = kPrintOK;
    building_ = true;
    startPage();
    return true;
}

void PrintControl::NewPage() {
    if (building_ && !overlaying_) startPage();
}

bool PrintControl::EndDoc() {
    if (overlaying_) {
        EndOverlay();
        return true;
    }
    if (!building_) return true;
    building_ = false;
    target_ = PageCount();
    previewPage_ = std::clamp(previewPage_, 1, std::max(1, PageCount()));
    return Preview || PrintDoc();
}

void PrintControl::KillDoc() {
    pages_.clear();
    building_ = false;
    overlaying_ = false;
    target_ = 0;
    previewPage_ = 1;
}

bool PrintControl::StartOverlay(int page) {
    if (building_ || page < 1 || page > PageCount()) return false;
    overlaying_ = true;
    target_ = page;
    return true;
}

void PrintControl::EndOverlay() {
    overlaying_ = false;
    target_ = PageCount();
}

void PrintControl::breakPageIfNeeded(double height) {
    if (!building_ || overlaying_ || inNewPageEvent_ || marginBottom_ < -1e5) return;
    double bottom = PaperHeight() - marginBottom_;
    if (currentY_ + height > bottom && currentY_ > std::max(0.0, marginTop_)) startPage();
}

void PrintControl::printLine(const std::string& line, bool lineBreak) {
    TextMetrics m = measureTextLine(font_, line);
    breakPageIfNeeded(m.height);
    if (!line.empty()) {
        Canvas& c = target();
        applyText(c);
        c.TextOut(currentX_, currentY_, line);
    }
    if (lineBreak) {
        currentX_ = std::max(0.0, marginLeft_);
        currentY_ += m.height;
    } else {
        currentX_ += m.width;
    }
}

void PrintControl::Paragraph(const std::string& text) {
    if (!drawing()) return;
    const bool wrap = marginRight_ > -1e5;
    for (const std::string& hardLine : canvas::splitTextLines(text)) {
        if (!wrap) {
            printLine(hardLine, true);
            continue;
        }
        // Greedy word wrap at the right margin; a word wider than the line stands alone and runs on.
        std::string line;
        std::size_t i = 0;
        bool printedAny = false;
        while (i <= hardLine.size()) {
            std::size_t end = hardLine.find(' ', i);
            if (end == std::string::npos) end = hardLine.size();
            std::string word = hardLine.substr(i, end - i);
            std::string candidate = line.empty() ? word : line + " " + word;
            double available = PaperWidth() - marginRight_ - currentX_;
            if (!line.empty() && measureTextLine(font_, candidate).width > available) {
                printLine(line, true);
                printedAny = true;
                line = word;
            } else {
                line = candidate;
            }
            i = end + 1;
        }
        if (!line.empty() || !printedAny) printLine(line, true);
    }
}

void PrintControl::Text(const std::string& text) {
    if (!drawing()) return;
    std::vector<std::string> lines = canvas::splitTextLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) printLine(lines[i], i + 1 < lines.size());
}

void PrintControl::TextOut(double x, double y, const std::string& text) {
    if (!drawing()) return;
    Canvas& c = target();
    applyText(c);
    c.TextOut(x, y, text);
}

double PrintControl::TextWidth(const std::string& text) const {
    double widest = 0.0;
    for (const std::string& line : canvas::splitTextLines(text)) widest = std::max(widest, measureTextLine(font_, line).width);
    return widest;
}

double PrintControl::TextHeight(const std::string& text) const {
    return measureTextLine(font_, "").height * static_cast<double>(canvas::splitTextLines(text).size());
}

void PrintControl::DrawLine(double x1, double y1, double x2, double y2) {
    if (!drawing()) return;
    Canvas& c = target();
    applyPen(c);
    c.Line(x1, y1, x2, y2);
}

void PrintControl::DrawRectangle(double x1, double y1, double x2, double y2, double cornerWidth, double cornerHeight) {
    if (!drawing()) return;
    Canvas& c = target();
    applyPen(c);
    if (cornerWidth > 0.0 && cornerHeight > 0.0)
        c.RoundRect(x1, y1, x2, y2, cornerWidth, cornerHeight);
    else
        c.Rectangle(x1, y1, x2, y2);
}

void PrintControl::DrawEllipse(double x1, double y1, double x2, double y2) {
    if (!drawing()) return;
    Canvas& c = target();
    applyPen(c);
    c.Ellipse(x1, y1, x2, y2);
}

void PrintControl::DrawPolygon(const std::vector<Point>& points) {
    if (!drawing()) return;
    Canvas& c = target();
    applyPen(c);
    c.Polygon(points);
}

bool PrintControl::DrawPolygon(const std::string& text) {
    std::vector<Point> points;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        const char* p = text.data() + start;
        const char* last = text.data() + end;
        double xy[2];
        for (double& v : xy) {
            while (p < last && std::isspace(static_cast<unsigned char>(*p))) ++p;
            auto [next, ec] = std::from_chars(p, last, v);
            if (ec != std::errc() || !std::isfinite(v)) return false;
            p = next;
        }
        while (p < last && std::isspace(static_cast<unsigned char>(*p))) ++p;
        if (p != last) return false;
        points.push_back({xy[0], xy[1]});
        start = end + 1;
    }
    if (points.size() < 2) return false;
    DrawPolygon(points);
    return true;
}

void PrintControl::DrawPicture(const std::shared_ptr<const DisplayList>& picture, double x1, double y1, double x2, double y2) {
    if (!drawing()) return;
    Canvas& c = target();
    clipTo(c);
    c.DrawPicture(picture, std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
}

void PrintControl::DrawPicture(const std::shared_ptr<const canvas::Image>& image, double x1, double y1, double x2, double y2) {
    if (!drawing()) return;
    Canvas& c = target();
    clipTo(c);
    double w = std::abs(x2 - x1), h = std::abs(y2 - y1);
    if (w <= 0.0 || h <= 0.0) return;
    c.PaintPicture(image, std::min(x1, x2), std::min(y1, y2), w, h);
}

namespace {

std::string withPageNumber(const std::string& text, int page) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 'd') {
            out += std::to_string(page);
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Splits "left|centre|right" into its three parts (missing parts empty).
std::vector<std::string> threeParts(const std::string& text) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == '|' && parts.size() < 3)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    parts.resize(3);
    return parts;
}

}  // namespace

std::shared_ptr<const DisplayList> PrintControl::PagePicture(int page) const {
    if (page < 1 || page > PageCount()) return nullptr;
    const Page& p = pages_[static_cast<std::size_t>(page - 1)];
    auto list = std::make_shared<DisplayList>(p.surface->snapshot());
    // Header and footer: left part at the left margin, centre part centred on the paper, right part
    // ending at the right margin, each in the middle of its margin band.
    Canvas band(list->width, list->height);
    band.setFont(p.font);
    double lineHeight = band.TextHeight("A");
    double left = std::max(0.0, marginLeft_), right = list->width - std::max(0.0, marginRight_);
    auto place = [&](const std::string& text, double top) {
        std::vector<std::string> parts = threeParts(withPageNumber(text, page));
        if (!parts[0].empty()) band.TextOut(left, top, parts[0]);
        if (!parts[1].empty()) band.TextOut((list->width - band.TextWidth(parts[1])) / 2.0, top, parts[1]);
        if (!parts[2].empty()) band.TextOut(right - band.TextWidth(parts[2]), top, parts[2]);
    };
    if (!p.header.empty()) place(p.header, std::max(0.0, (std::max(0.0, marginTop_) - lineHeight) / 2.0));
    if (!p.footer.empty()) {
        double bottomBand = std::max(0.0, marginBottom_);
        place(p.footer, list->height - bottomBand + std::max(0.0, (bottomBand - lineHeight) / 2.0) - (bottomBand < lineHeight ? lineHeight : 0.0));
    }
    list->items.insert(list->items.end(), band.items().begin(), band.items().end());
    return list;
}

void PrintControl::PreviewPage(int page) { previewPage_ = std::clamp(page, 1, std::max(1, PageCount())); }

void PrintControl::Zoom(double percent) {
    if (!std::isfinite(percent)) return;
    zoom_ = std::clamp(percent, MinZoom(), MaxZoom());
}

SaveResult PrintControl::savePreview(const std::string& pngPath) const {
    auto page = PagePicture(previewPage_);
    if (!page) return {false, pngPath, "There is no page to preview."};
    return canvas::writePng(*page, pngPath, canvas::kTwipsPerPixel * 100.0 / zoom_);
}

bool PrintControl::resolveRange(int& from, int& to) {
    if (to == 0) to = PageCount();
    if (PageCount() == 0 || from < 1 || to > PageCount() || from > to) {
        error_ = kErrorDeviceIncapable;
        return false;
    }
    return true;
}

bool PrintControl::writePdf(const std::string& path, const PdfInfo& info, int fromPage, int toPage) {
    if (building_) {
        error_ = kErrorAlreadyPrinting;
        return false;
    }
    if (!resolveRange(fromPage, toPage)) return false;
    // The document is written in place: never through a link at the output name, never into a FIFO.
    std::error_code status;
    if (platform::isSymbolicLink(path) ||
        (std::filesystem::exists(path, status) && !std::filesystem::is_regular_file(path, status))) {
        error_ = kErrorCantOpenFile;
        return false;
    }
    const double s = 1.0 / canvas::kTwipsPerPoint;
    auto first = PagePicture(fromPage);
    // The document is made in memory and replaces a file of that name whole, or not at all.
    std::string bytes;
    const auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(append, &bytes, first->width * s, first->height * s);
    auto meta = [&](cairo_pdf_metadata_t key, const std::string& value) {
        if (!value.empty()) cairo_pdf_surface_set_metadata(surface, key, canvas::toValidUtf8(value).c_str());
    };
    meta(CAIRO_PDF_METADATA_TITLE, info.title);
    meta(CAIRO_PDF_METADATA_SUBJECT, info.subject);
    meta(CAIRO_PDF_METADATA_AUTHOR, info.author);
    meta(CAIRO_PDF_METADATA_CREATOR, info.creator);
    meta(CAIRO_PDF_METADATA_KEYWORDS, info.keywords);
    cairo_t* cr = cairo_create(surface);
    for (int page = fromPage; page <= toPage; ++page) {
        auto picture = PagePicture(page);
        cairo_pdf_surface_set_size(surface, picture->width * s, picture->height * s);
        canvas::renderDisplayList(cr, *picture, s);
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    ok = ok && platform::rewriteFile(path, [&](std::ostream& out) {
                   out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
                   return static_cast<bool>(out);
               }, platform::LinkAtPath::Refuse).ok;
    if (!ok) error_ = kErrorCantOpenFile;
    return ok;
}

bool PrintControl::PrintDoc(int fromPage, int toPage) {
    if (!outputFile_.empty()) {
        if (!writePdf(outputFile_, PdfInfo{DocName, {}, {}, {}, {}}, fromPage, toPage)) return false;
        lastPrinted_ = outputFile_;
        return true;
    }
    const PrinterDevice* device = findPrinter(device_);
    if (!device) {
        error_ = kErrorCantAccessPrinter;
        return false;
    }
    std::string name;
    for (char c : DocName) name += (std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '-' || c == '_' || c == '.') ? c : '_';
    while (!name.empty() && (name.front() == '.' || name.front() == ' ')) name.erase(name.begin());
    if (name.empty()) name = "Document";
    if (device->command.empty()) {
        const std::string file = (std::filesystem::path(spoolFolder()) / (name + ".pdf")).string();
        if (!writePdf(file, PdfInfo{DocName, {}, {}, {}, {}}, fromPage, toPage)) return false;
        lastPrinted_ = file;
        return true;
    }
    // A printer's program is handed a file of its own in a private folder, named after the document (the print
    // queue shows that name), and the folder goes once the program has taken the file.
    lastPrinted_.clear();
    std::error_code status;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(status);
    std::string folder = (temporary / "stravo-print-XXXXXX").string();
    if (status || mkdtemp(folder.data()) == nullptr) {
        error_ = kErrorCantOpenFile;
        reportNotPrinted("No temporary folder could be made for it.");
        return false;
    }
    const std::string file = (std::filesystem::path(folder) / (name + ".pdf")).string();
    std::string why;
    bool printed = writePdf(file, PdfInfo{DocName, {}, {}, {}, {}}, fromPage, toPage);
    if (!printed && error_ == kErrorCantOpenFile) why = "It could not be written to a temporary file.";
    if (printed) {
        printed = runPrintCommand(*device, file, &why);
        if (!printed) error_ = kErrorCantAccessPrinter;
    }
    std::filesystem::remove_all(folder, status);
    if (!why.empty()) reportNotPrinted(why);
    return printed;
}

void PrintControl::reportNotPrinted(const std::string& why) const {
    const std::string document = DocName.empty() ? std::string("The document") : "\"" + DocName + "\"";
    platform::MsgBox(document + " was not printed on the printer \"" + device_ + "\".\n\n" + why, platform::vbExclamation,
                     "Print");
}

}  // namespace platform::print
