// A clock-form time typed by the user ("[y] [d] h:m:s"), read in each of the three clock forms.
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/OutputTimeSteps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (int16_t form = 0; form <= 4; ++form) {
        OUTPUT::ParseClockTimeText(form, text, "seconds");
        OUTPUT::ParseClockTimeText(form, text, "hours");
    }
    return 0;
}
