// The help viewer: contents, a topic by context id, and closing every help window. The stand-in
// records every request (tests read them) and opens an existing help file with the desktop's viewer.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform::system {

enum HelpCommand : int { HH_DISPLAY_TOPIC = 0, HH_HELP_CONTEXT = 15, HH_CLOSE_ALL = 18 };

struct HelpRequest {
    std::string file;
    int command = HH_DISPLAY_TOPIC;
    int32_t data = 0;  // the context id of HH_HELP_CONTEXT
};

// Shows help; gives true when the request was carried out (a missing help file gives false).
bool HtmlHelp(const std::string& file, int command, int32_t data = 0);

// Every request since the program started (or since the last clear).
const std::vector<HelpRequest>& helpRequests();
void clearHelpRequests();

// Opens a help file at a topic; the default opens the file with the desktop's default handler.
using HelpViewer = std::function<bool(const HelpRequest& request)>;
HelpViewer setHelpViewer(HelpViewer viewer);

// A page of the program's own help: an HTML document (pictures named by file: addresses), its window's title and
// the anchor to show it at (empty for its top).
struct HelpPage {
    std::string title;
    std::string html;
    std::string anchor;
};

// Shows a help page: recorded (tests read helpPages), then shown by the page viewer in force, the desktop's help
// window. True when a viewer showed it; without one the caller shows the help its own way.
bool ShowHelpPage(const HelpPage& page);
const std::vector<HelpPage>& helpPages();
void clearHelpPages();
using HelpPageViewer = std::function<bool(const HelpPage& page)>;
HelpPageViewer setHelpPageViewer(HelpPageViewer viewer);

}  // namespace platform::system
