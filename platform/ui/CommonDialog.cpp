// The common dialogs on the dialog answerer, with the checks the real dialogs make before closing.
#include "platform/ui/CommonDialog.h"
#include "platform/ui/FileNameExtension.h"

#include "platform/Prompt.h"

#include <filesystem>

namespace platform::ui {

namespace {

std::shared_ptr<DialogAnswerer>& slot() {
    static std::shared_ptr<DialogAnswerer> current = std::make_shared<CancellingDialogs>();
    return current;
}

}  // namespace

bool isFilePattern(const std::string& name) {
    return std::filesystem::path(name).filename().string().find_first_of("*?") != std::string::npos;
}

DialogAnswerer& dialogs() { return *slot(); }

std::shared_ptr<DialogAnswerer> setDialogs(std::shared_ptr<DialogAnswerer> next) {
    if (!next) next = std::make_shared<CancellingDialogs>();
    auto previous = slot();
    slot() = std::move(next);
    return previous;
}

void FolderBrowser::open() {
    if (callback_) callback_(*this, Initialized, nullptr);
}

void FolderBrowser::select(Item item) {
    selection_ = std::move(item);
    if (callback_) callback_(*this, SelectionChanged, &selection_);
}

CommonDialog::CommonDialog(Form* form, std::string name, int index) : Control(form, std::move(name), index) {
    setVisible(false);
}

bool CommonDialog::cancelled() {
    if (CancelError) throw CommonDialogError(cdlCancel);
    return false;
}

bool CommonDialog::showFile(bool save) {
    namespace fs = std::filesystem;
    FileRequest request{save, DialogTitle, Filter, FilterIndex, FileName, InitDir, DefaultExt, Flags, HelpContext};
    // A real dialog does not close on a name it refuses; the answerer is asked again, a few times.
    for (int attempt = 0; attempt < 8; ++attempt) {
        auto answer = dialogs().file(request);
        if (!answer) return cancelled();
        fs::path chosen(answer->fileName);
        // A name typed with a wildcard lists the files it matches: the dialog stays open on it, and no file of
        // that name is ever opened or written.
        if (isFilePattern(answer->fileName)) {
            request.fileName = chosen.filename().string();
            if (chosen.has_parent_path()) request.initDir = chosen.parent_path().string();
            continue;
        }
        std::error_code error;
        // A plain name gets the extension of the filter chosen, as desktop programs do: "three_pipe" in "Model
        // Files (*.svx)" is three_pipe.svx. A file that exists under the plain name is the one opened.
        if (!chosen.has_extension() && !(!save && fs::is_regular_file(chosen, error))) {
            const std::string extension =
                extensionForPlainName(Filter, answer->filterIndex > 0 ? answer->filterIndex : FilterIndex, DefaultExt);
            if (!extension.empty()) chosen += "." + extension;
        }
        if ((Flags & cdlOFNFileMustExist) && !fs::is_regular_file(chosen, error)) {
            MsgBox(chosen.filename().string() + "\r\nFile not found.\r\nPlease verify the correct file name was given.",
                   vbExclamation, DialogTitle.empty() ? std::string(save ? "Save As" : "Open") : DialogTitle);
            continue;
        }
        if ((Flags & cdlOFNPathMustExist) && chosen.has_parent_path() && !fs::is_directory(chosen.parent_path(), error)) {
            MsgBox(chosen.string() + "\r\nPath does not exist.\r\nPlease verify the correct path was given.",
                   vbExclamation, DialogTitle.empty() ? std::string(save ? "Save As" : "Open") : DialogTitle);
            continue;
        }
        if (save && (Flags & cdlOFNOverwritePrompt) && fs::exists(chosen, error)) {
            if (MsgBox(chosen.filename().string() + " already exists.\r\nDo you want to replace it?", vbYesNo + vbExclamation,
                       DialogTitle.empty() ? std::string("Save As") : DialogTitle) != vbYes)
                continue;
        }
        FileName = chosen.string();
        FileTitle = chosen.filename().string();
        if (answer->filterIndex > 0) FilterIndex = answer->filterIndex;
        return true;
    }
    return cancelled();
}

bool CommonDialog::ShowOpen() { return showFile(false); }
bool CommonDialog::ShowSave() { return showFile(true); }

bool CommonDialog::ShowColor() {
    auto answer = dialogs().color({Color, Flags});
    if (!answer) return cancelled();
    Color = *answer;
    return true;
}

bool CommonDialog::ShowFont() {
    Font current{FontName, FontSize, FontBold, FontItalic, FontUnderline};
    auto answer = dialogs().font({current, Color, Flags, Min, Max});
    if (!answer) return cancelled();
    FontName = answer->font.name;
    FontSize = answer->font.size;
    FontBold = answer->font.bold;
    FontItalic = answer->font.italic;
    FontUnderline = answer->font.underline;
    Color = answer->color;
    return true;
}

bool CommonDialog::ShowPrinter() {
    PrinterRequest request;
    request.copies = Copies;
    request.fromPage = FromPage;
    request.toPage = ToPage;
    request.minPage = Min;
    request.maxPage = Max;
    request.orientation = Orientation;
    request.flags = Flags;
    auto answer = dialogs().printer(request);
    if (!answer) return cancelled();
    Copies = answer->copies;
    FromPage = answer->fromPage;
    ToPage = answer->toPage;
    Orientation = answer->orientation;
    return true;
}

}  // namespace platform::ui
