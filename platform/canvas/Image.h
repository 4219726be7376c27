// Raster pictures: loading bitmap and PNG files into memory for drawing on a surface.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::canvas {

// A raster picture, pixels row by row from the top, each 0xAARRGGBB with premultiplied alpha.
class Image {
public:
    Image(int width, int height, std::vector<std::uint32_t> pixels);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    std::uint32_t pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    // The picture's size on a surface at screen resolution.
    double widthTwips() const;
    double heightTwips() const;

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

struct PictureLoad {
    std::shared_ptr<const Image> image;  // null when the file could not be read
    std::string error;                   // why, when it could not
};

// Reads a picture file, recognised by its contents: Windows bitmaps (every depth, run-length "rle" too),
// GIF (the first image), JPEG and PNG. Metafiles are recognised and refused with a clear error, as is
// anything else.
PictureLoad LoadPicture(const std::string& path);

}  // namespace platform::canvas
