// Reading of bitmap and PNG picture files.
#include "platform/canvas/Image.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/LineReading.h"
#include "platform/canvas/DisplayList.h"
#include "platform/canvas/JpegDecoder.h"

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

constexpr int kMaxSide = 32768;
// 64 million pixels (256 MB): larger pictures are refused rather than exhausting memory.
constexpr std::size_t kMaxPixels = 64u * 1024u * 1024u;

std::uint32_t le16(const std::vector<unsigned char>& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
std::uint32_t le32(const std::vector<unsigned char>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

PictureLoad failure(const std::string& path, const std::string& why) { return {nullptr, "Cannot read picture '" + path + "': " + why}; }

std::uint32_t opaque(int r, int g, int b) {
    return 0xFF000000u | (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}

PictureLoad readBitmap(const std::string& path, const std::vector<unsigned char>& file) {
    if (file.size() < 54) return failure(path, "the bitmap is truncated");
    std::uint32_t dataOffset = le32(file, 10);
    std::uint32_t headerSize = le32(file, 14);
    if (headerSize < 40 || 14 + static_cast<std::size_t>(headerSize) > file.size()) return failure(path, "unsupported bitmap header");
    std::int32_t width = static_cast<std::int32_t>(le32(file, 18));
    std::int32_t rawHeight = static_cast<std::int32_t>(le32(file, 22));
    int bits = static_cast<int>(le16(file, 28));
    std::uint32_t compression = le32(file, 30);
    std::uint32_t colorsUsed = le32(file, 46);
    bool topDown = rawHeight < 0;
    std::int64_t height = topDown ? -static_cast<std::int64_t>(rawHeight) : rawHeight;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return failure(path, "the bitmap size is out of range");
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return failure(path, "unsupported colour depth");
    bool rle8 = compression == 1;
    if (!(compression == 0 || (rle8 && bits == 8) || (compression == 3 && bits == 32)))
        return failure(path, "unsupported bitmap compression");

    std::vector<std::uint32_t> palette;
    if (bits <= 8) {
        std::size_t count = colorsUsed ? colorsUsed : (1u << bits);
        if (count > 256) return failure(path, "the colour table is too large");
        std::size_t at = 14 + headerSize;
        if (at + count * 4 > file.size()) return failure(path, "the colour table is truncated");
        for (std::size_t i = 0; i < count; ++i, at += 4) palette.push_back(opaque(file[at + 2], file[at + 1], file[at]));
    }
    auto paletteColor = [&](unsigned index) { return index < palette.size() ? palette[index] : opaque(0, 0, 0); };

    const auto w = static_cast<std::size_t>(width);
    const auto h = static_cast<std::size_t>(height);
    if (w * h > kMaxPixels) return failure(path, "the bitmap size is out of range");
    if (dataOffset >= file.size()) return failure(path, "the pixel data is missing");
    std::size_t stride = ((w * static_cast<std::size_t>(bits) + 31) / 32) * 4;
    if (!rle8 && dataOffset + stride * h > file.size()) return failure(path, "the pixel data is truncated");
    std::vector<std::uint32_t> pixels(w * h, opaque(0, 0, 0));
    auto rowOf = [&](std::size_t fileRow) { return topDown ? fileRow : h - 1 - fileRow; };

    if (rle8) {
        std::size_t at = dataOffset, x = 0, row = 0;
        while (at + 1 < file.size() && row < h) {
            unsigned count = file[at], value = file[at + 1];
            at += 2;
            if (count > 0) {
                for (unsigned i = 0; i < count && x < w; ++i) pixels[rowOf(row) * w + x++] = paletteColor(value);
            } else if (value == 0) {
                x = 0;
                ++row;
            } else if (value == 1) {
                break;
            } else if (value == 2) {
                if (at + 1 >= file.size()) break;
                x += file[at];
                row += file[at + 1];
                at += 2;
            } else {
                for (unsigned i = 0; i < value && at < file.size(); ++i, ++at)
                    if (x < w && row < h) pixels[rowOf(row) * w + x++] = paletteColor(file[at]);
                if (value & 1) ++at;
            }
        }
        return {std::make_shared<Image>(width, static_cast<int>(height), std::move(pixels)), {}};
    }

    for (std::size_t row = 0; row < h; ++row) {
        const unsigned char* line = file.data() + dataOffset + row * stride;
        std::uint32_t* out = pixels.data() + rowOf(row) * w;
        for (std::size_t x = 0; x < w; ++x) {
            switch (bits) {
            case 1: out[x] = paletteColor((line[x / 8] >> (7 - x % 8)) & 1); break;
            case 4: out[x] = paletteColor((line[x / 2] >> (x % 2 ? 0 : 4)) & 0xF); break;
            case 8: out[x] = paletteColor(line[x]); break;
            case 24: out[x] = opaque(line[x * 3 + 2], line[x * 3 + 1], line[x * 3]); break;
            default: out[x] = opaque(line[x * 4 + 2], line[x * 4 + 1], line[x * 4]); break;
            }
        }
    }
    return {std::make_shared<Image>(width, static_cast<int>(height), std::move(pixels)), {}};
}

// GIF: the first image of the file, with its transparent colour, interlaced or not (LZW as published
// in the GIF89a specification).
PictureLoad readGif(const std::string& path, const std::vector<unsigned char>& file) {
    if (file.size() < 13) return failure(path, "the GIF file is truncated");
    const std::size_t screenW = le16(file, 6), screenH = le16(file, 8);
    if (screenW == 0 || screenH == 0 || screenW * screenH > kMaxPixels) return failure(path, "the GIF size is out of range");
    std::size_t at = 13;
    auto readTable = [&](unsigned packed, std::vector<std::uint32_t>& table) {
        std::size_t count = std::size_t{1} << ((packed & 7) + 1);
        if (at + count * 3 > file.size()) return false;
        table.clear();
        for (std::size_t i = 0; i < count; ++i, at += 3) table.push_back(opaque(file[at], file[at + 1], file[at + 2]));
        return true;
    };
    std::vector<std::uint32_t> globalTable, localTable;
    if ((file[10] & 0x80) && !readTable(file[10], globalTable)) return failure(path, "the colour table is truncated");
    int transparent = -1;
    while (at < file.size()) {
        unsigned char block = file[at++];
        if (block == 0x3B) break;
        if (block == 0x21) {
            if (at >= file.size()) break;
            unsigned char label = file[at++];
            if (label == 0xF9 && at + 5 < file.size() && file[at] >= 4) transparent = (file[at + 1] & 1) ? file[at + 4] : -1;
            while (at < file.size() && file[at] != 0) at += file[at] + 1u;
            ++at;
            continue;
        }
        if (block != 0x2C) return failure(path, "the GIF file is damaged");
        if (at + 9 > file.size()) return failure(path, "the GIF file is truncated");
        std::size_t left = le16(file, at), top = le16(file, at + 2), w = le16(file, at + 4), h = le16(file, at + 6);
        unsigned packed = file[at + 8];
        at += 9;
        if (w * h > kMaxPixels) return failure(path, "the GIF size is out of range");
        if ((packed & 0x80) && !readTable(packed, localTable)) return failure(path, "the colour table is truncated");
        const std::vector<std::uint32_t>& table = (packed & 0x80) ? localTable : globalTable;
        bool interlaced = packed & 0x40;
        if (at >= file.size()) return failure(path, "the GIF file is truncated");
        int minCodeSize = file[at++];
        if (minCodeSize < 2 || minCodeSize > 11) return failure(path, "the GIF file is damaged");
        std::vector<unsigned char> data;
        while (at < file.size() && file[at] != 0) {
            std::size_t n = file[at++];
            if (at + n > file.size()) n = file.size() - at;
            data.insert(data.end(), file.begin() + static_cast<std::ptrdiff_t>(at), file.begin() + static_cast<std::ptrdiff_t>(at + n));
            at += n;
        }

        // LZW decoding into colour indexes.
        std::vector<unsigned char> indexes;
        indexes.reserve(w * h);
        const int clearCode = 1 << minCodeSize, endCode = clearCode + 1;
        std::vector<std::uint16_t> prefix(4096);
        std::vector<unsigned char> suffix(4096), first(4096);
        for (int i = 0; i < clearCode; ++i) suffix[i] = first[i] = static_cast<unsigned char>(i);
        int codeSize = minCodeSize + 1, next = endCode + 1, previous = -1;
        std::size_t bitPos = 0;
        std::vector<unsigned char> stack;
        while (indexes.size() < w * h && bitPos + static_cast<std::size_t>(codeSize) <= data.size() * 8) {
            int code = 0;
            for (int b = 0; b < codeSize; ++b, ++bitPos) code |= ((data[bitPos / 8] >> (bitPos % 8)) & 1) << b;
            if (code == clearCode) {
                codeSize = minCodeSize + 1;
                next = endCode + 1;
                previous = -1;
                continue;
            }
            if (code == endCode) break;
            int walk;
            if (previous < 0) {
                if (code >= clearCode) break;
                indexes.push_back(static_cast<unsigned char>(code));
                previous = code;
                continue;
            } else if (code < next) {
                walk = code;
            } else if (code == next) {
                walk = previous;
            } else {
                break;
            }
            stack.clear();
            if (code == next) stack.push_back(first[previous]);
            while (walk >= clearCode) {
                stack.push_back(suffix[walk]);
                walk = prefix[walk];
            }
            stack.push_back(static_cast<unsigned char>(walk));
            for (auto it = stack.rbegin(); it != stack.rend() && indexes.size() < w * h; ++it) indexes.push_back(*it);
            if (next < 4096) {
                prefix[next] = static_cast<std::uint16_t>(previous);
                suffix[next] = stack.back();
                first[next] = first[previous];
                ++next;
                if (next == (1 << codeSize) && codeSize < 12) ++codeSize;
            }
            previous = code;
        }

        std::vector<std::uint32_t> pixels(screenW * screenH, 0u);
        std::vector<std::size_t> rows;
        if (interlaced) {
            for (std::size_t r = 0; r < h; r += 8) rows.push_back(r);
            for (std::size_t r = 4; r < h; r += 8) rows.push_back(r);
            for (std::size_t r = 2; r < h; r += 4) rows.push_back(r);
            for (std::size_t r = 1; r < h; r += 2) rows.push_back(r);
        } else {
            for (std::size_t r = 0; r < h; ++r) rows.push_back(r);
        }
        for (std::size_t i = 0; i < indexes.size(); ++i) {
            std::size_t x = left + i % w, y = top + rows[i / w];
            if (x >= screenW || y >= screenH || indexes[i] == transparent) continue;
            pixels[y * screenW + x] = indexes[i] < table.size() ? table[indexes[i]] : opaque(0, 0, 0);
        }
        return {std::make_shared<Image>(static_cast<int>(screenW), static_cast<int>(screenH), std::move(pixels)), {}};
    }
    return failure(path, "the GIF file holds no picture");
}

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
    if (startsWith({'B', 'M'})) return readBitmap(path, file);
    if (startsWith({0x89, 'P', 'N', 'G'})) {
        in.close();
        return readPng(path);
    }
    if (startsWith({'G', 'I', 'F', '8'})) return readGif(path, file);
    if (startsWith({0xFF, 0xD8})) return decodeJpeg(path, file);
    if (startsWith({0xD7, 0xCD, 0xC6, 0x9A}) || (file.size() > 44 && file[40] == ' ' && file[41] == 'E' && file[42] == 'M' && file[43] == 'F') ||
        startsWith({0x01, 0x00, 0x09, 0x00}) || startsWith({0x02, 0x00, 0x09, 0x00}))
        return failure(path, "metafiles cannot be read on this platform");
    return failure(path, "the file is not a picture");
}

}  // namespace platform::canvas
