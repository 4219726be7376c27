// The recorded help requests and the default viewer.
#include "platform/system/HtmlHelp.h"

#include "platform/system/Folders.h"
#include "platform/system/Shell.h"

namespace platform::system {

namespace {

struct HelpState {
    std::vector<HelpRequest> requests;
    HelpViewer viewer;
    std::vector<HelpPage> pages;
    HelpPageViewer pageViewer;
};

HelpState& state() {
    static HelpState s;
    return s;
}

bool defaultViewer(const HelpRequest& request) {
    if (request.command == HH_CLOSE_ALL) return true;
    return isRegularFile(request.file) && openWithDefaultHandler(request.file, false);
}

}  // namespace

bool HtmlHelp(const std::string& file, int command, int32_t data) {
    HelpRequest request{file, command, data};
    state().requests.push_back(request);
    if (command != HH_DISPLAY_TOPIC && command != HH_HELP_CONTEXT && command != HH_CLOSE_ALL) return false;
    return state().viewer ? state().viewer(request) : defaultViewer(request);
}

const std::vector<HelpRequest>& helpRequests() { return state().requests; }
void clearHelpRequests() { state().requests.clear(); }

HelpViewer setHelpViewer(HelpViewer viewer) {
    auto previous = std::move(state().viewer);
    state().viewer = std::move(viewer);
    return previous;
}

bool ShowHelpPage(const HelpPage& page) {
    state().pages.push_back(page);
    return state().pageViewer && state().pageViewer(page);
}

const std::vector<HelpPage>& helpPages() { return state().pages; }
void clearHelpPages() { state().pages.clear(); }

HelpPageViewer setHelpPageViewer(HelpPageViewer viewer) {
    auto previous = std::move(state().pageViewer);
    state().pageViewer = std::move(viewer);
    return previous;
}

}  // namespace platform::system
