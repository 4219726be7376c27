// Bitmap, GIF and JPEG files decoded by gdk-pixbuf into the canvas's premultiplied pixels.
#include "platform/canvas/PictureDecoder.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>

namespace platform::canvas {

namespace {

constexpr int kMaxSide = 32768;
// 64 million pixels (256 MB): larger pictures are refused rather than exhausting memory.
constexpr std::int64_t kMaxPixels = 64LL * 1024 * 1024;

struct Format {
    const char* library;  // the name gdk-pixbuf knows its decoder by
    const char* shown;    // the name in a message
};

Format formatOf(PictureFormat format) {
    switch (format) {
    case PictureFormat::Bitmap: return {"bmp", "bitmap"};
    case PictureFormat::Gif: return {"gif", "GIF file"};
    case PictureFormat::Jpeg: return {"jpeg", "JPEG file"};
    }
    return {"", "picture"};
}

PictureLoad failure(const std::string& path, const std::string& why) { return {nullptr, "Cannot read picture '" + path + "': " + why}; }

struct LoaderDeleter {
    void operator()(GdkPixbufLoader* loader) const {
        // A loader must be closed before it goes; closing one that was closed already only reports so.
        gdk_pixbuf_loader_close(loader, nullptr);
        g_object_unref(loader);
    }
};
struct ErrorDeleter {
    void operator()(GError* error) const { g_error_free(error); }
};
using Loader = std::unique_ptr<GdkPixbufLoader, LoaderDeleter>;
using Error = std::unique_ptr<GError, ErrorDeleter>;

// What the library said, for the message: its own words after ours.
std::string libraryWords(const GError* error) { return error && error->message ? std::string(": ") + error->message : ""; }

struct Size {
    int width = 0, height = 0;
    bool tooLarge = false;
    // The rows the decoder filled from the file: a bitmap cut short leaves the last ones out.
    std::vector<bool> rowsFilled;
};

// Told the picture's size before any pixel is held: one too large is stopped there (a size of 0 tells the decoder
// to hold nothing more).
void onSizeKnown(GdkPixbufLoader* loader, int width, int height, gpointer data) {
    auto* size = static_cast<Size*>(data);
    size->width = width;
    size->height = height;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        static_cast<std::int64_t>(width) * height > kMaxPixels) {
        size->tooLarge = true;
        gdk_pixbuf_loader_set_size(loader, 0, 0);
        return;
    }
    size->rowsFilled.assign(static_cast<std::size_t>(height), false);
}

void onAreaFilled(GdkPixbufLoader*, int, int y, int, int height, gpointer data) {
    auto& rows = static_cast<Size*>(data)->rowsFilled;
    for (int row = std::max(0, y); row < y + height && row < static_cast<int>(rows.size()); ++row)
        rows[static_cast<std::size_t>(row)] = true;
}

// What the walk over a JPEG file's segments found: the library fills the rows of a file cut short with grey, and
// sets aside the pixels its frame claims whatever the data behind it.
struct JpegLayout {
    bool whole = false;  // the scans were followed by the end-of-image marker, every segment inside the file
    std::int64_t framePixels = 0;
    int width = 0, height = 0;
};

bool isFrameMarker(unsigned char marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the segments by their lengths from the start-of-image marker to the first end-of-image marker after a scan;
// whatever follows that marker is not the picture's. Inside a scan's coded data a 0xFF byte is followed by 0 (a
// coded 0xFF) or a restart marker, so the next other marker ends the scan.
JpegLayout walkJpeg(const std::vector<unsigned char>& file) {
    JpegLayout layout;
    const std::size_t n = file.size();
    auto length = [&](std::size_t at) -> std::size_t { return at + 1 < n ? (std::size_t{file[at]} << 8) | file[at + 1] : 0; };
    bool scanned = false;
    std::size_t i = 2;
    while (i < n) {
        if (file[i] != 0xFF) return layout;
        while (i < n && file[i] == 0xFF) ++i;  // fill bytes before a marker
        if (i >= n) return layout;
        const unsigned char marker = file[i++];
        if (marker == 0xD9) {
            layout.whole = scanned;
            return layout;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // markers without a segment
        const std::size_t size = length(i);
        if (size < 2 || i + size > n) return layout;
        if (isFrameMarker(marker) && size >= 7) {
            layout.height = (file[i + 3] << 8) | file[i + 4];
            layout.width = (file[i + 5] << 8) | file[i + 6];
            layout.framePixels = static_cast<std::int64_t>(layout.width) * layout.height;
        }
        i += size;
        if (marker != 0xDA) continue;
        scanned = true;
        while (i + 1 < n && !(file[i] == 0xFF && file[i + 1] != 0 && (file[i + 1] < 0xD0 || file[i + 1] > 0xD7))) ++i;
        if (i + 1 >= n) return layout;
    }
    return layout;
}

// No coding of a block of 8 x 8 pixels takes less than a bit (a difference of its mean and the end of its block), so
// a frame of more than 512 pixels for each byte of the file cannot hold its picture; the bound keeps four times that
// margin for pictures of one flat colour.
constexpr std::int64_t kJpegPixelsPerByte = 2048;

bool jpegFrameFitsItsData(const JpegLayout& layout, std::size_t fileSize) {
    return layout.framePixels <= kJpegPixelsPerByte * static_cast<std::int64_t>(fileSize);
}

std::uint32_t premultiplied(const guchar* p, bool alpha) {
    const std::uint32_t a = alpha ? p[3] : 255u;
    auto scaled = [a](std::uint32_t c) { return (c * a + 127u) / 255u; };
    return (a << 24) | (scaled(p[0]) << 16) | (scaled(p[1]) << 8) | scaled(p[2]);
}

std::uint32_t little32(const std::vector<unsigned char>& file, std::size_t at) {
    return file[at] | (file[at + 1] << 8) | (file[at + 2] << 16) | (static_cast<std::uint32_t>(file[at + 3]) << 24);
}

// The library's bitmap decoder sets aside as much memory as the file's header says the header and the colour table
// take before it reads a pixel (gigabytes for a few bytes of nonsense): a header of a size no bitmap has, a colour
// table of more colours than the depth can name, or either longer than the file, is refused first. The sizes are
// those of the bitmap headers Windows and OS/2 wrote; the 12- and 16-byte ones have no colour count.
const char* bitmapHeaderFault(const std::vector<unsigned char>& file) {
    if (file.size() < 18) return "unsupported bitmap header";
    const std::uint32_t size = little32(file, 14);
    constexpr std::uint32_t kSizes[] = {12, 16, 40, 52, 56, 64, 108, 124};
    if (std::find(std::begin(kSizes), std::end(kSizes), size) == std::end(kSizes) || 14 + std::size_t{size} > file.size())
        return "unsupported bitmap header";
    if (size < 40) return nullptr;
    const unsigned bits = file[28] | (file[29] << 8);
    const std::uint32_t colours = little32(file, 46);
    // Above 8 bits a colour table is only a hint for screens of fewer colours; no writer made one of more than 256.
    const std::uint64_t most = bits >= 1 && bits <= 8 ? std::uint64_t{1} << bits : 256;
    if (colours > most || 14 + std::uint64_t{size} + 4 * std::uint64_t{colours} > file.size())
        return "the bitmap's colour count is out of range";
    return nullptr;
}

// Whether the file held the whole picture: the library fills what a file cut short leaves out without a word.
bool isWhole(PictureFormat format, const JpegLayout& jpeg, const Size& size) {
    switch (format) {
    case PictureFormat::Bitmap: return std::find(size.rowsFilled.begin(), size.rowsFilled.end(), false) == size.rowsFilled.end();
    case PictureFormat::Jpeg: return jpeg.whole;
    case PictureFormat::Gif: return true;  // the library refuses a GIF whose first image is cut short
    }
    return true;
}

}  // namespace

PictureLoad decodePicture(const std::string& path, const std::vector<unsigned char>& file, PictureFormat format) {
    const Format named = formatOf(format);
    if (format == PictureFormat::Bitmap)
        if (const char* fault = bitmapHeaderFault(file)) return failure(path, fault);
    const JpegLayout jpeg = format == PictureFormat::Jpeg ? walkJpeg(file) : JpegLayout{};
    if (format == PictureFormat::Jpeg && !jpegFrameFitsItsData(jpeg, file.size()))
        return failure(path, "the JPEG file is damaged: its frame of " + std::to_string(jpeg.width) + " x " +
                                 std::to_string(jpeg.height) + " pixels is far larger than its " +
                                 std::to_string(file.size()) + " bytes could hold");
    GError* openError = nullptr;
    Loader loader(gdk_pixbuf_loader_new_with_type(named.library, &openError));
    if (!loader) {
        const Error why(openError);
        return failure(path, std::string("no decoder for the ") + named.shown + " is installed" + libraryWords(why.get()));
    }
    Size size;
    g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(onSizeKnown), &size);
    g_signal_connect(loader.get(), "area-updated", G_CALLBACK(onAreaFilled), &size);

    // A loader whose write fails has closed itself.
    GError* writeError = nullptr;
    GError* closeError = nullptr;
    const bool written = file.empty() || gdk_pixbuf_loader_write(loader.get(), file.data(), file.size(), &writeError);
    const bool closed = gdk_pixbuf_loader_close(loader.get(), written ? &closeError : nullptr);
    const Error error(writeError ? writeError : closeError);
    if (size.tooLarge)
        return failure(path, std::string("the ") + named.shown + " size " + std::to_string(size.width) + " x " +
                                 std::to_string(size.height) + " is out of range");
    GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader.get());
    if (!written || !closed || !pixbuf)
        return failure(path, std::string("the ") + named.shown + " is damaged or truncated" + libraryWords(error.get()));
    if (!isWhole(format, jpeg, size)) return failure(path, std::string("the ") + named.shown + " is truncated: rows are missing");

    const int width = gdk_pixbuf_get_width(pixbuf), height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
    if (gdk_pixbuf_get_colorspace(pixbuf) != GDK_COLORSPACE_RGB || gdk_pixbuf_get_bits_per_sample(pixbuf) != 8 ||
        channels != (alpha ? 4 : 3) || width <= 0 || height <= 0)
        return failure(path, std::string("the ") + named.shown + " decodes to pixels of an unknown kind");
    const std::size_t stride = static_cast<std::size_t>(gdk_pixbuf_get_rowstride(pixbuf));
    const guchar* rows = gdk_pixbuf_read_pixels(pixbuf);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const guchar* row = rows + static_cast<std::size_t>(y) * stride;
        std::uint32_t* out = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) out[x] = premultiplied(row + static_cast<std::size_t>(x) * channels, alpha);
    }
    return {std::make_shared<Image>(width, height, std::move(pixels)), {}};
}

}  // namespace platform::canvas
