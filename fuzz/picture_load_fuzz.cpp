// A picture file as the Workspace's and the forms' pictures load it: bitmap, GIF, JPEG, PNG or anything else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "ScratchFolder.h"
#include "platform/canvas/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = (fuzzing::scratchFolder("stravo-picture-fuzz") / "picture").string();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const platform::canvas::PictureLoad load = platform::canvas::LoadPicture(path);
    // Either a picture whose pixels match its size, or a reason naming the file.
    if (load.image) {
        if (load.image->pixels().size() != static_cast<std::size_t>(load.image->width()) * load.image->height()) std::abort();
    } else if (load.error.find(path) == std::string::npos) {
        std::abort();
    }
    return 0;
}
