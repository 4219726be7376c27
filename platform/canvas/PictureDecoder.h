// Decoding of Windows bitmap, GIF and JPEG files held in memory, through gdk-pixbuf.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas/Image.h"

namespace platform::canvas {

// The formats handed to the library: each file goes to the one decoder its first bytes name, never to whichever
// of the library's decoders would take it.
enum class PictureFormat { Bitmap, Gif, Jpeg };

// Decodes a file of that format: a picture, or the reason it is refused (damaged or truncated, or larger than
// 32768 pixels a side or 64 million pixels, or a JPEG frame far larger than its file could hold, which are refused
// before any pixel is held). Bytes after a JPEG's end-of-image marker are not the picture's. `path` names the file
// in messages only.
PictureLoad decodePicture(const std::string& path, const std::vector<unsigned char>& file, PictureFormat format);

}  // namespace platform::canvas
