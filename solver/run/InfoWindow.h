// The information window the checks list their findings in: a caption, a header, a list of lines and OK (or
// OK and Cancel). The window layer registers through Link<SOLVMOD::InfoWindow>; without one the last listing
// is kept here and answered with OK, so a run without windows never waits.
#pragma once

#include "platform/Link.h"

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

struct InfoListing {
    std::string Caption;
    std::string Header;
    std::vector<std::string> Lines;
    bool OkCancel = false;
    int32_t HelpTopic = 0;
    // A question asked above the list (the Yes/No/Cancel and OK/Cancel listings).
    std::string Question{};
};

// The answers of a Yes/No/Cancel listing.
enum class InfoAnswer { Yes, No, Cancel };

class InfoWindow {
public:
    virtual ~InfoWindow() = default;
    // Shows the listing modally; true when closed with OK.
    virtual bool Show(const InfoListing& listing) = 0;
    // Shows the listing modally with Yes, No and Cancel (closing the window is Cancel). A window that offers no
    // third button answers through Show: OK is Yes, anything else Cancel.
    virtual InfoAnswer Ask(const InfoListing& listing) { return Show(listing) ? InfoAnswer::Yes : InfoAnswer::Cancel; }
};

namespace Info {

// Shows through the registered window, or records the listing and answers OK.
bool Show(const InfoListing& listing);
// Asks through the registered window, or records the listing and answers No: unattended, a question never
// changes the model and never stops the run.
InfoAnswer Ask(const InfoListing& listing);
// The listings shown while no window was registered. They belong to the program's display, not to a run: a
// batch or a test reads what every run and check of the session showed.
std::vector<InfoListing>& Recorded();

}  // namespace Info

// Splits a text at its line breaks (CR LF, LF or CR), dropping empty lines.
std::vector<std::string> SplitNonEmptyLines(const std::string& text);

// The line break of message texts.
inline constexpr const char* kLineBreak = "\r\n";

}  // namespace SOLVMOD
