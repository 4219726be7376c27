// The program's start-up and shutdown without a display.
#include "app/ProgramRun.h"

#include "app/batch/ProgramOptions.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>
#include <ostream>

#include "files/Model.h"
#include "files/ModelFile.h"
#include "foundation/ModelDocument.h"
#include "foundation/Version.h"
#include "platform/Prompt.h"
#include "platform/system/Folders.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/Form.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/StartForm.h"
#include "ui/shell/WORKMOD.h"

namespace StartUp {

PrintingAnswerer::PrintingAnswerer(std::ostream& err) : err_(err) {}

platform::MsgBoxResult PrintingAnswerer::message(const platform::MessageRequest& request) {
    err_ << request.text << '\n';
    const platform::MsgBoxResult answer = HeadlessAnswer(request);
    if (answer == platform::vbNo) err_ << "No\n";
    err_.flush();
    return answer;
}

void PrintingAnswerer::logged(const std::string& text) {
    err_ << text << '\n';
    err_.flush();
}

platform::MsgBoxResult HeadlessAnswer(const platform::MessageRequest& request) {
    const std::vector<platform::MsgBoxResult> buttons = platform::buttonsOf(request.style);
    const bool offersNo = std::find(buttons.begin(), buttons.end(), platform::vbNo) != buttons.end();
    std::string text = request.text;
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool changesAFile = text.find("save") != std::string::npos || text.find("rename") != std::string::npos;
    return offersNo && changesAFile ? platform::vbNo : platform::defaultButtonOf(request.style);
}

int RunProgram(const Model& model, const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    platform::ScopedAnswerer answers(std::make_shared<PrintingAnswerer>(err));
    WORKMOD::ResetProgramEnded();
    StartForm start;
    start.Arguments = arguments;
    if (start.RunStartup(model) == StartupOutcome::Ended) return 1;
    out << Version::Texts().AppTitleWithVersion << '\n' << "Model: " << model.Document().ModelName << '\n';
    CloseMainWindow(model);
    if (start.ModelNotRead) {
        err << "stravo: the model file '" << arguments.front() << "' could not be read\n";
        return kUsageExitStatus;
    }
    return 0;
}

namespace {

// What keeps the layout file from giving the main window its menus and tool bar; empty when it gives them. The
// layout is read whole into a bar of its own, as the main window reads it: a file the bar refuses (empty, foreign,
// cut within its tools) would leave the window without a menu, and so would one cut before its menus' bands.
std::string layoutProblem(const std::string& path) {
    platform::ui::CommandBar bar(nullptr, "layout");
    if (!bar.loadLayout(path)) return "it is not a command bar layout, or it is damaged or cut short";
    for (const char* needed : {"MainMenu", "Common"})
        if (bar.findBand(needed) == nullptr || bar.band(needed).tools.empty()) return std::string("it has no band ") + needed;
    for (const std::string& name : bar.bandNames())
        for (const int id : bar.band(name).tools) {
            const platform::ui::Tool& tool = bar.tool(id);
            if (tool.kind == platform::ui::ToolKind::SubBand && !tool.subBand.empty() && bar.findBand(tool.subBand) == nullptr)
                return "its band " + tool.subBand + " is missing";
        }
    return {};
}

}  // namespace

std::string ProgramFilesProblem() {
    const std::string folder = platform::system::programFolder();
    const std::string install = " Install " + Version::Texts().AppTitle + " with its files (cmake --install), or start it from its build folder.";
    std::vector<std::string> missing;
    for (const char* name : {"Stravo4.tb", "Stravo4.dat"})
        if (!platform::system::isRegularFile(folder + "/" + name)) missing.push_back(name);
    if (missing.empty()) {
        const std::string layout = folder + "/Stravo4.tb";
        if (const std::string why = layoutProblem(layout); !why.empty())
            return "The program's file " + layout + " cannot be used: " + why + "." + install;
        return {};
    }
    std::string names = missing.front();
    for (size_t i = 1; i < missing.size(); ++i) names += " and " + missing[i];
    // Every place looked in is named: a program copied alone would otherwise send the person to its own folder
    // only, though an installed program's files stand in the data folder beside its bin/.
    std::vector<std::string> places = platform::system::programFolderPlaces();
    if (std::find(places.begin(), places.end(), folder) == places.end()) places.insert(places.begin(), folder);
    std::string where = places.front();
    for (size_t i = 1; i < places.size(); ++i) where += (i + 1 == places.size() ? " nor in " : ", ") + places[i];
    return "The program's files are missing: " + names + " not found in " + where + "." + install;
}

void CloseMainWindow(const Model& model) {
    if (MDI_Form* main = SHELL::MainWindow()) main->user().close();
    if (!WORKMOD::ProgramEnded()) {
        int16_t cancel = 0;
        WORKMOD::PromptSaveChanges(model, 0, cancel);
    }
    platform::ui::setMainForm(nullptr);
    SHELL::ReleaseMainWindow();
}

}  // namespace StartUp
