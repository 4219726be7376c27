// Reading of picture files: each recognised by its first bytes and handed to the decoder of its format.
#include "platform/canvas/Image.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/LineReading.h"
#include "platform/canvas/DisplayList.h"
#include "platform/canvas/PictureDecoder.h"

namespace platform::canvas {

Image::Image(int width, int height, std::vector<std::uint32_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
    if (width < 0 || height < 0 || pixels_.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw std::invalid_argument("Image: " + std::to_string(width) + " x " + std::to_string(height) +
                                    " does not match " + std::to_string(pixels_.size()) + " pixels");
}

double Image::widthTwips() const { return width_ * kTwipsPerPixel; }
double Image::heightTwips() const { return height_ * kTwipsPerPixel; }

namespace {

PictureLoad failure(const std::string& path, const std::string& why) { return {nullptr, "Cannot read picture '" + path + "': " + why}; }

PictureLoad readPng(const std::string& path) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return failure(path, "the PNG file is damaged");
    }
    cairo_surface_t* argb = surface;
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
        int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
        argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(argb);
        cairo_set_source_surface(cr, surface, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    cairo_surface_flush(argb);
    int w = cairo_image_surface_get_width(argb), h = cairo_image_surface_get_height(argb);
    int stride = cairo_image_surface_get_stride(argb);
    const unsigned char* data = cairo_image_surface_get_data(argb);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) std::memcpy(&pixels[static_cast<std::size_t>(y) * w], data + static_cast<std::size_t>(y) * stride, static_cast<std::size_t>(w) * 4);
    cairo_surface_destroy(argb);
    return {std::make_shared<Image>(w, h, std::move(pixels)), {}};
}

}  // namespace

PictureLoad LoadPicture(const std::string& path) {
    std::ifstream in = platform::openRegularFile(path);
    if (!in) return failure(path, "the file cannot be opened");
    std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto startsWith = [&](std::initializer_list<unsigned char> magic) {
        return file.size() >= magic.size() && std::equal(magic.begin(), magic.end(), file.begin());
    };
    if (startsWith({'B', 'M'})) return decodePicture(path, file, PictureFormat::Bitmap);
    if (startsWith({0x89, 'P', 'N', 'G'})) {
        in.close();
        return readPng(path);
    }
    if (startsWith({'G', 'I', 'F', '8'})) return decodePicture(path, file, PictureFormat::Gif);
    if (startsWith({0xFF, 0xD8})) return decodePicture(path, file, PictureFormat::Jpeg);
    if (startsWith({0xD7, 0xCD, 0xC6, 0x9A}) || (file.size() > 44 && file[40] == ' ' && file[41] == 'E' && file[42] == 'M' && file[43] == 'F') ||
        startsWith({0x01, 0x00, 0x09, 0x00}) || startsWith({0x02, 0x00, 0x09, 0x00}))
        return failure(path, "metafiles cannot be read on this platform");
    return failure(path, "the file is not a picture");
}

}  // namespace platform::canvas
