// File, colour, font and printer dialogs and the folder picker, answered through one replaceable
// service: a test script, a front end's real dialogs, or (by default) an answerer that cancels.
#pragma once

#include "platform/ui/Control.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace platform::ui {

enum CommonDialogFlags : int {
    cdlOFNOverwritePrompt = 2,
    cdlOFNHideReadOnly = 4,
    cdlOFNHelpButton = 16,
    cdlOFNPathMustExist = 2048,
    cdlOFNFileMustExist = 4096,
};
// The error raised by a cancelled dialog when CancelError is set.
constexpr int cdlCancel = 32755;

class CommonDialogError : public std::runtime_error {
public:
    explicit CommonDialogError(int number) : std::runtime_error("common dialog error " + std::to_string(number)), number_(number) {}
    int number() const { return number_; }

private:
    int number_;
};

struct FileRequest {
    bool save = false;
    std::string title;
    std::string filter;  // "text|pattern|text|pattern"
    int filterIndex = 1;
    std::string fileName;
    std::string initDir;
    std::string defaultExt;
    int flags = 0;
    int helpContext = 0;
};

struct FileAnswer {
    std::string fileName;
    int filterIndex = 0;  // 0 keeps the request's
};

struct ColorRequest {
    int32_t color = 0;
    int flags = 0;
};

struct FontRequest {
    Font font;
    int32_t color = 0;
    int flags = 0;
    int minSize = 0;
    int maxSize = 0;
};

struct FontAnswer {
    Font font;
    int32_t color = 0;
};

struct PrinterRequest {
    int copies = 1;
    int fromPage = 0;
    int toPage = 0;
    int minPage = 0;
    int maxPage = 0;
    int orientation = 1;  // 1 portrait, 2 landscape
    int flags = 0;
    // The printer and page set-up dialogs also offer the printer, the paper and its source, and the page set-up
    // dialog the four margins in twips; the plain printer dialog leaves them as they came.
    bool pageSetup = false;
    std::string deviceName;
    int paperSize = 0;
    int paperBin = 0;
    double marginLeft = 0.0;
    double marginTop = 0.0;
    double marginRight = 0.0;
    double marginBottom = 0.0;
    // The file the document goes to when the person chose to print to a file; empty for a printer.
    std::string outputFile;
};

// The open folder picker. The program's callback hears of its creation and of every change of the
// selected folder, and answers by setting the status text, the OK button and the selection.
class FolderBrowser {
public:
    enum Message : int { Initialized = 1, SelectionChanged = 2 };
    // A folder of the shell; virtual folders have no file-system path.
    struct Item {
        std::string path;
        std::string displayName;
    };
    using Callback = std::function<int(FolderBrowser& window, int message, const Item* item)>;

    FolderBrowser(std::string title, int flags, Callback callback)
        : title_(std::move(title)), flags_(flags), callback_(std::move(callback)) {}
    const std::string& title() const { return title_; }
    int flags() const { return flags_; }

    // The program's side.
    void setStatusText(std::string text) { status_ = std::move(text); }
    void enableOK(bool on) { okEnabled_ = on; }
    void setSelection(std::string path) { selection_ = Item{path, path}; }

    const std::string& statusText() const { return status_; }
    bool okEnabled() const { return okEnabled_; }
    const Item& selection() const { return selection_; }

    // The person's side.
    void open();
    void select(Item item);

private:
    std::string title_;
    int flags_;
    Callback callback_;
    std::string status_;
    bool okEnabled_ = true;
    Item selection_;
};

struct PopupRequest {
    std::string band;
    int x = 0;  // screen pixels
    int y = 0;
};

// Answers every dialog; an empty answer is the user's Cancel.
class DialogAnswerer {
public:
    virtual ~DialogAnswerer() = default;
    virtual std::optional<FileAnswer> file(const FileRequest& request) = 0;
    virtual std::optional<int32_t> color(const ColorRequest& request) = 0;
    virtual std::optional<FontAnswer> font(const FontRequest& request) = 0;
    virtual std::optional<PrinterRequest> printer(const PrinterRequest& request) = 0;
    // Runs the open picker; gives the chosen path when the user confirmed with OK enabled.
    virtual std::optional<std::string> folder(FolderBrowser& browser) = 0;
    // A pop-up menu: the tool id chosen, 0 when the menu was closed without a choice.
    virtual int popup(const PopupRequest& request) = 0;
};

// The answerer of batch runs: never blocks, cancels every dialog and closes every pop-up.
class CancellingDialogs : public DialogAnswerer {
public:
    std::optional<FileAnswer> file(const FileRequest&) override { return std::nullopt; }
    std::optional<int32_t> color(const ColorRequest&) override { return std::nullopt; }
    std::optional<FontAnswer> font(const FontRequest&) override { return std::nullopt; }
    std::optional<PrinterRequest> printer(const PrinterRequest&) override { return std::nullopt; }
    std::optional<std::string> folder(FolderBrowser&) override { return std::nullopt; }
    int popup(const PopupRequest&) override { return 0; }
};

// A file name with a wildcard (* or ?) in its last part: a filter of the files listed, never a file's name.
bool isFilePattern(const std::string& name);

DialogAnswerer& dialogs();
std::shared_ptr<DialogAnswerer> setDialogs(std::shared_ptr<DialogAnswerer> next);

// The common dialog control placed on a form: set its properties, call a Show method, read them back.
// A cancelled dialog throws CommonDialogError(cdlCancel) when CancelError is set, and otherwise
// leaves the properties as they were.
class CommonDialog : public Control {
public:
    CommonDialog(Form* form, std::string name, int index = -1);
    const char* kind() const override { return "CommonDialog"; }
    bool canHoldFocus() const override { return false; }

    std::string DialogTitle, Filter, FileName, FileTitle, InitDir, DefaultExt;
    int FilterIndex = 1;
    int Flags = 0;
    int HelpContext = 0;
    bool CancelError = false;
    int32_t Color = 0;
    std::string FontName = "MS Sans Serif";
    float FontSize = 8.25f;
    bool FontBold = false, FontItalic = false, FontUnderline = false;
    int Min = 0, Max = 0;
    int Copies = 1, FromPage = 0, ToPage = 0, Orientation = 1;

    // Each gives true when the user confirmed.
    bool ShowOpen();
    bool ShowSave();
    bool ShowColor();
    bool ShowFont();
    bool ShowPrinter();

private:
    bool showFile(bool save);
    bool cancelled();
};

}  // namespace platform::ui
