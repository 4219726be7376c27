// The information window's fallback record and the line splitting of listed texts.
#include "solver/run/InfoWindow.h"

namespace SOLVMOD {

namespace Info {

std::vector<InfoListing>& Recorded() {
    static std::vector<InfoListing> listings;
    return listings;
}

bool Show(const InfoListing& listing) {
    if (InfoWindow* window = Link<InfoWindow>::get()) return window->Show(listing);
    Recorded().push_back(listing);
    return true;
}

InfoAnswer Ask(const InfoListing& listing) {
    if (InfoWindow* window = Link<InfoWindow>::get()) return window->Ask(listing);
    Recorded().push_back(listing);
    return InfoAnswer::No;
}

}  // namespace Info

std::vector<std::string> SplitNonEmptyLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string current;
    for (char c : text) {
        if (c == '\r' || c == '\n') {
            if (!current.empty()) lines.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) lines.push_back(current);
    return lines;
}

}  // namespace SOLVMOD
