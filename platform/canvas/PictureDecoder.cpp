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

// A JPEG file ends its last scan with the end-of-image marker; the library fills the rows of one cut short with
// grey. Inside a scan a 0xFF byte is always followed by 0 or a restart marker, so the first end
// marker after the last start of a scan is the picture's end.
bool endsItsLastScan(const std::vector<unsigned char>& file) {
    std::size_t lastScan = 0;
    for (std::size_t i = 0; i + 1 < file.size(); ++i)
        if (file[i] == 0xFF && file[i + 1] == 0xDA) lastScan = i;
    for (std::size_t i = lastScan; lastScan > 0 && i + 1 < file.size(); ++i)
        if (file[i] == 0xFF && file[i + 1] == 0xD9) return true;
    return false;
}

std::uint32_t premultiplied(const guchar* p, bool alpha) {
    const std::uint32_t a = alpha ? p[3] : 255u;
    auto scaled = [a](std::uint32_t c) { return (c * a + 127u) / 255u; };
    return (a << 24) | (scaled(p[0]) << 16) | (scaled(p[1]) << 8) | scaled(p[2]);
}

// The library's bitmap decoder sets aside as much memory as the file's header says the header takes before it reads
// a pixel (gigabytes for a few bytes of nonsense): a header of a size no bitmap has, or longer than the file, is
// refused first. The sizes are those of the bitmap headers Windows and OS/2 wrote.
bool plausibleBitmapHeader(const std::vector<unsigned char>& file) {
    if (file.size() < 18) return false;
    const std::uint32_t size = file[14] | (file[15] << 8) | (file[16] << 16) | (static_cast<std::uint32_t>(file[17]) << 24);
    constexpr std::uint32_t kSizes[] = {12, 16, 40, 52, 56, 64, 108, 124};
    return std::find(std::begin(kSizes), std::end(kSizes), size) != std::end(kSizes) && 14 + std::size_t{size} <= file.size();
}

// Whether the file held the whole picture: the library fills what a file cut short leaves out without a word.
bool isWhole(PictureFormat format, const std::vector<unsigned char>& file, const Size& size) {
    switch (format) {
    case PictureFormat::Bitmap: return std::find(size.rowsFilled.begin(), size.rowsFilled.end(), false) == size.rowsFilled.end();
    case PictureFormat::Jpeg: return endsItsLastScan(file);
    case PictureFormat::Gif: return true;  // the library refuses a GIF whose first image is cut short
    }
    return true;
}

}  // namespace

PictureLoad decodePicture(const std::string& path, const std::vector<unsigned char>& file, PictureFormat format) {
    const Format named = formatOf(format);
    if (format == PictureFormat::Bitmap && !plausibleBitmapHeader(file)) return failure(path, "unsupported bitmap header");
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
    if (!isWhole(format, file, size)) return failure(path, std::string("the ") + named.shown + " is truncated: rows are missing");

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
