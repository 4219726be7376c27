// The general text of a number, as printf's "%G" writes it, without printf.
#include "platform/GeneralNumberText.h"

#include <charconv>
#include <cstdio>
#include <system_error>

namespace platform {

std::string generalNumberText(double value, int digits, char decimal) {
    // to_chars in the general form with a precision rounds and chooses its form as printf's %g does; it spares
    // printf's format parsing and locale, where the archive and file texts of a large model spent their time.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    if (error != std::errc()) {
        char wide[512];
        std::snprintf(wide, sizeof wide, "%.*G", digits, value);
        std::string text = wide;
        for (char& c : text)
            if (c == '.') c = decimal;
        return text;
    }
    for (char* c = buffer; c != end; ++c) {
        if (*c == 'e') *c = 'E';
        else if (*c == '.') *c = decimal;
    }
    return std::string(buffer, end);
}

}  // namespace platform
