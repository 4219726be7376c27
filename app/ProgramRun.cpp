// The program's start-up and shutdown without a display.
#include "app/ProgramRun.h"

#include <memory>
#include <ostream>

#include "files/ModelFile.h"
#include "foundation/Version.h"
#include "platform/Prompt.h"
#include "platform/ui/Form.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/StartForm.h"
#include "ui/shell/WORKMOD.h"

namespace StartUp {

namespace {

// Prints every message box on the error stream and answers it with its default button.
class PrintingAnswerer : public platform::DefaultAnswerer {
public:
    explicit PrintingAnswerer(std::ostream& err) : err_(err) {}
    platform::MsgBoxResult message(const platform::MessageRequest& request) override {
        err_ << request.text << '\n';
        err_.flush();
        return platform::defaultButtonOf(request.style);
    }
    void logged(const std::string& text) override {
        err_ << text << '\n';
        err_.flush();
    }

private:
    std::ostream& err_;
};

}  // namespace

int RunProgram(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    platform::ScopedAnswerer answers(std::make_shared<PrintingAnswerer>(err));
    WORKMOD::ResetProgramEnded();
    StartForm start;
    start.Arguments = arguments;
    if (start.RunStartup() == StartupOutcome::Ended) return 1;
    out << Version::AppTitleWithVersion << '\n' << "Model: " << DIALOG::ModelName << '\n';
    // Closing the main window: the shutdown question, the settings, the backups and the release of everything.
    if (MDI_Form* main = SHELL::MainWindow()) main->user().close();
    if (!WORKMOD::ProgramEnded()) {
        int16_t cancel = 0;
        WORKMOD::PromptSaveChanges(0, cancel);
    }
    platform::ui::setMainForm(nullptr);
    SHELL::ReleaseMainWindow();
    return 0;
}

void PrepareBatch() {
    StartForm start;
    start.RunBatchStartup();
}

}  // namespace StartUp
