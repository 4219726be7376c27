// Tests of reading picture files: bitmaps of several depths, GIF, JPEG (baseline and progressive), and refused files.
#include "platform/canvas/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "testsupport/TempFolder.h"

using namespace platform::canvas;

namespace {

// Writes the bytes as the named file in this program's scratch folder and returns its path.
std::string writeBytes(const std::string& name, const std::vector<unsigned char>& bytes) {
    static const testsupport::TempFolder folder("stravo-image");
    const std::string path = (folder / name).string();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

void put32(std::vector<unsigned char>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
}

// A bitmap file of the given depth, compression and palette, with the pixel bytes appended.
std::vector<unsigned char> bitmap(int width, int height, int bits, int compression, const std::vector<std::uint32_t>& palette,
                                  const std::vector<unsigned char>& data) {
    std::vector<unsigned char> b(54 + palette.size() * 4, 0);
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 10, static_cast<std::uint32_t>(b.size()));
    put32(b, 14, 40);
    put32(b, 18, static_cast<std::uint32_t>(width));
    put32(b, 22, static_cast<std::uint32_t>(height));
    b[26] = 1;
    b[28] = static_cast<unsigned char>(bits);
    put32(b, 30, static_cast<std::uint32_t>(compression));
    put32(b, 46, static_cast<std::uint32_t>(palette.size()));
    for (std::size_t i = 0; i < palette.size(); ++i) put32(b, 54 + i * 4, palette[i]);  // 0x00RRGGBB as B, G, R, 0
    b.insert(b.end(), data.begin(), data.end());
    put32(b, 2, static_cast<std::uint32_t>(b.size()));
    return b;
}

TEST(LoadPicture, EightBitBitmapIsReadBottomUpThroughItsPalette) {
    // 2 x 2, rows of 4 bytes; the first row in the file is the bottom one.
    const std::string file8bit = writeBytes("image_8bit.bmp", bitmap(2, 2, 8, 0, {0x000000, 0xFF0000, 0x00FF00}, {1, 2, 0, 0, 2, 1, 0, 0}));
    PictureLoad p = LoadPicture(file8bit);
    ASSERT_TRUE(p.image) << p.error;
    EXPECT_EQ(p.image->pixel(0, 1), 0xFFFF0000u);  // bottom-left: palette 1 red
    EXPECT_EQ(p.image->pixel(1, 1), 0xFF00FF00u);
    EXPECT_EQ(p.image->pixel(0, 0), 0xFF00FF00u);
    EXPECT_DOUBLE_EQ(p.image->widthTwips(), 30);
}

TEST(LoadPicture, RunLengthBitmapIsExpanded) {
    // 4 x 2 rle: bottom row 4 x colour 1, end of line; top row the literal 2, 1, 0 (padded to an even
    // count), then 1 x colour 0; end of bitmap.
    const std::string filerle = writeBytes("image_rle.rle", bitmap(4, 2, 8, 1, {0x0000FF, 0xFFFFFF, 0x808080},
                                      {4, 1, 0, 0, 0, 3, 2, 1, 0, 0, 1, 0, 0, 1}));
    PictureLoad p = LoadPicture(filerle);
    ASSERT_TRUE(p.image) << p.error;
    for (int x = 0; x < 4; ++x) EXPECT_EQ(p.image->pixel(x, 1), 0xFFFFFFFFu);
    EXPECT_EQ(p.image->pixel(0, 0), 0xFF808080u);
    EXPECT_EQ(p.image->pixel(1, 0), 0xFFFFFFFFu);
    EXPECT_EQ(p.image->pixel(2, 0), 0xFF0000FFu);
    EXPECT_EQ(p.image->pixel(3, 0), 0xFF0000FFu);
}

TEST(LoadPicture, SixteenBitBitmapIsReadAsFiveBitsAColour) {
    // One pixel 0x7C00: red's five bits all set, green and blue none.
    PictureLoad p = LoadPicture(writeBytes("image_16bit.bmp", bitmap(1, 1, 16, 0, {}, {0x00, 0x7C, 0, 0})));
    ASSERT_TRUE(p.image) << p.error;
    EXPECT_EQ(p.image->pixel(0, 0), 0xFFFF0000u);
}

TEST(LoadPicture, OneAndFourBitBitmaps) {
    const std::string file1bit = writeBytes("image_1bit.bmp", bitmap(3, 1, 1, 0, {0x000000, 0xFFFFFF}, {0xA0, 0, 0, 0}));
    PictureLoad one = LoadPicture(file1bit);
    ASSERT_TRUE(one.image) << one.error;
    EXPECT_EQ(one.image->pixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(one.image->pixel(1, 0), 0xFF000000u);
    EXPECT_EQ(one.image->pixel(2, 0), 0xFFFFFFFFu);
    const std::string file4bit = writeBytes("image_4bit.bmp", bitmap(2, 1, 4, 0, {0x000000, 0x0000FF}, {0x10, 0, 0, 0}));
    PictureLoad four = LoadPicture(file4bit);
    ASSERT_TRUE(four.image) << four.error;
    EXPECT_EQ(four.image->pixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(four.image->pixel(1, 0), 0xFF000000u);
}

// The colours and patterns of testdata/canvas/make_gif_fixtures.py.
std::uint32_t gifColor(int index) {
    static constexpr std::uint32_t kColors[] = {0xFF000000u, 0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu,
                                                0xFFFFFF00u, 0xFF00FFFFu, 0xFFFF00FFu, 0xFFFFFFFFu};
    return kColors[index];
}

TEST(LoadPicture, GifIsDecodedThroughSeveralCodeTableResets) {
    PictureLoad p = LoadPicture(std::string(STRAVO_TESTDATA_DIR) + "/canvas/pattern.gif");
    ASSERT_TRUE(p.image) << p.error;
    ASSERT_EQ(p.image->width(), 160);
    ASSERT_EQ(p.image->height(), 120);
    int wrong = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x) wrong += p.image->pixel(x, y) != gifColor(((x / 3) ^ (y / 2) ^ (x * y % 7)) % 8);
    EXPECT_EQ(wrong, 0);
}

TEST(LoadPicture, InterlacedGifWithATransparentColour) {
    PictureLoad p = LoadPicture(std::string(STRAVO_TESTDATA_DIR) + "/canvas/interlaced_transparent.gif");
    ASSERT_TRUE(p.image) << p.error;
    ASSERT_EQ(p.image->width(), 7);
    ASSERT_EQ(p.image->height(), 21);
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 7; ++x) {
            int index = (x + 2 * y) % 4;
            EXPECT_EQ(p.image->pixel(x, y), index == 3 ? 0u : gifColor(index)) << x << "," << y;
        }
}

// Mean and largest difference of a decoded JPEG from the pattern it was coded from.
struct JpegError {
    double mean = 0.0;
    int largest = 0;
};

// The colour pattern of testdata/canvas/make_jpeg_fixtures.py, coded at about quality 90 with halved colour
// resolution: baseline with restart intervals by our own encoder, and progressive by another.
class ColourJpeg : public ::testing::TestWithParam<const char*> {};

TEST_P(ColourJpeg, MatchesItsPattern) {
    PictureLoad p = LoadPicture(std::string(STRAVO_TESTDATA_DIR) + "/canvas/" + GetParam());
    ASSERT_TRUE(p.image) << p.error;
    ASSERT_EQ(p.image->width(), 45);
    ASSERT_EQ(p.image->height(), 37);
    JpegError e;
    for (int y = 0; y < 37; ++y)
        for (int x = 0; x < 45; ++x) {
            const double expected[3] = {128 + 100 * std::sin(x / 9.0), 128 + 100 * std::cos(y / 7.0), 128 + 90 * std::sin((x + y) / 11.0)};
            std::uint32_t got = p.image->pixel(x, y);
            const int channels[3] = {static_cast<int>((got >> 16) & 0xFF), static_cast<int>((got >> 8) & 0xFF), static_cast<int>(got & 0xFF)};
            for (int c = 0; c < 3; ++c) {
                int d = static_cast<int>(std::abs(channels[c] - expected[c]));
                e.mean += d;
                e.largest = std::max(e.largest, d);
            }
        }
    e.mean /= 45.0 * 37.0 * 3.0;
    // Lossy coding at about quality 90 with halved colour resolution.
    EXPECT_LT(e.mean, 4.0);
    EXPECT_LT(e.largest, 40);
}

INSTANTIATE_TEST_SUITE_P(LoadPicture, ColourJpeg, ::testing::Values("colour_420_restart.jpg", "colour_progressive.jpg"));

TEST(LoadPicture, GreyJpegOfAnOddSizeMatchesItsPattern) {
    PictureLoad p = LoadPicture(std::string(STRAVO_TESTDATA_DIR) + "/canvas/grey.jpg");
    ASSERT_TRUE(p.image) << p.error;
    ASSERT_EQ(p.image->width(), 21);
    ASSERT_EQ(p.image->height(), 13);
    int largest = 0;
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 21; ++x) {
            std::uint32_t got = p.image->pixel(x, y);
            EXPECT_EQ((got >> 16) & 0xFF, got & 0xFF);
            largest = std::max(largest, std::abs(static_cast<int>(got & 0xFF) - (40 + 7 * x + 5 * y)));
        }
    EXPECT_LE(largest, 12);
}

TEST(LoadPicture, DamagedAndForeignFilesAreRefusedWithAReason) {
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        const char* reason;
    } cases[] = {
        {"image_truncated.bmp", {'B', 'M', 0, 0}, "unsupported bitmap header"},
        // 54 bytes whose colour count would have the library set aside 4.3 GB for the colour table.
        {"image_colours.bmp", [] { auto b = bitmap(7, 3, 1, 0, {}, {}); put32(b, 46, 0xFFFFFFC5u); return b; }(), "colour count"},
        {"image_colours_past_end.bmp", [] { auto b = bitmap(2, 1, 8, 0, {0, 0}, {0, 0, 0, 0}); put32(b, 46, 200); return b; }(), "colour count"},
        // Its header claims 1.6 GB, which the library would set aside before reading on.
        {"image_header_size.bmp", {'B', 'M', 'G', 'I', 'F', '8', '9', 'a', 0x82, 0, 0, 0x18, 0x12, 0x14, 'F', '8', '9', 'a', 0, 0},
         "unsupported bitmap header"},
        {"image_short_pixels.bmp", bitmap(100, 100, 24, 0, {}, {1, 2, 3}), "truncated"},
        {"image_huge.bmp", bitmap(100000, 1, 24, 0, {}, {}), "out of range"},
        {"image_too_many_pixels.rle", bitmap(30000, 30000, 8, 1, {0}, {0, 1}), "out of range"},
        {"image.gif", {'G', 'I', 'F', '8', '9', 'a'}, "damaged or truncated"},
        {"image_empty.gif", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, 0x3B}, "damaged or truncated"},
        {"image_bad_block.gif", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, 0x99}, "damaged or truncated"},
        {"image_huge.gif", {'G', 'I', 'F', '8', '9', 'a', 0x30, 0x75, 0x30, 0x75, 0, 0, 0, 0x2C, 0, 0, 0, 0, 0x30, 0x75,
                            0x30, 0x75, 0, 2, 0}, "out of range"},
        {"image.jpg", {0xFF, 0xD8, 0xFF, 0xE0}, "damaged or truncated"},
        // Progressive and four-colour pictures are decoded; these stop after their frame's head.
        {"image_progressive.jpg", {0xFF, 0xD8, 0xFF, 0xC2, 0, 11, 8, 0, 1, 0, 1, 1, 1, 0x11, 0}, "damaged or truncated"},
        {"image_cmyk.jpg", {0xFF, 0xD8, 0xFF, 0xC0, 0, 8, 8, 0, 1, 0, 1, 4}, "damaged or truncated"},
        {"image_short_segment.jpg", {0xFF, 0xD8, 0xFF, 0xDB, 0, 200, 0}, "damaged or truncated"},
        {"image_no_tables.jpg", {0xFF, 0xD8, 0xFF, 0xC0, 0, 11, 8, 0, 1, 0, 1, 1, 1, 0x11, 0, 0xFF, 0xDA, 0, 8, 1, 1, 0, 0, 63, 0}, "damaged or truncated"},
        {"image.wmf", {0xD7, 0xCD, 0xC6, 0x9A, 0, 0}, "metafiles"},
        {"image.txt", {'h', 'e', 'l', 'l', 'o'}, "not a picture"},
    };
    for (const Case& k : cases) {
        PictureLoad p = LoadPicture(writeBytes(k.name, k.bytes));
        EXPECT_FALSE(p.image) << k.name;
        EXPECT_NE(p.error.find(k.reason), std::string::npos) << k.name << ": " << p.error;
        EXPECT_NE(p.error.find(k.name), std::string::npos);
    }
    EXPECT_NE(LoadPicture("no_such_picture.bmp").error.find("cannot be opened"), std::string::npos);
}

// The library decodes what a cut file holds and leaves the rest black or grey without a word: a picture whose end
// is missing is refused, whichever of its rows the cut falls in.
TEST(LoadPicture, FixturesCutShortAreRefusedAsTruncated) {
    const std::string dir = std::string(STRAVO_TESTDATA_DIR) + "/canvas/";
    for (const char* name : {"colour_420_restart.jpg", "colour_progressive.jpg", "grey.jpg", "pattern.gif"}) {
        std::ifstream in(dir + name, std::ios::binary);
        const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_GT(bytes.size(), 100u) << name;
        for (const std::size_t kept : {bytes.size() / 2, bytes.size() - 2}) {
            const PictureLoad p = LoadPicture(writeBytes(std::string("cut_") + name, {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(kept)}));
            EXPECT_FALSE(p.image) << name << " cut to " << kept;
            EXPECT_NE(p.error.find("truncated"), std::string::npos) << name << ": " << p.error;
        }
    }
    const std::vector<unsigned char> rows = bitmap(4, 3, 24, 0, {}, std::vector<unsigned char>(3 * 12, 0x80));
    const PictureLoad p = LoadPicture(writeBytes("cut_rows.bmp", {rows.begin(), rows.end() - 12}));
    EXPECT_FALSE(p.image);
    EXPECT_NE(p.error.find("truncated"), std::string::npos) << p.error;
}

std::vector<unsigned char> fixtureBytes(const char* name) {
    std::ifstream in(std::string(STRAVO_TESTDATA_DIR) + "/canvas/" + name, std::ios::binary);
    return {(std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()};
}

// Whatever follows a picture's end-of-image marker is not the picture's: it is read as if those bytes were not there,
// scan markers among them included.
TEST(LoadPicture, JpegFollowedByOtherBytesIsReadWhole) {
    for (const char* name : {"grey.jpg", "colour_420_restart.jpg", "colour_progressive.jpg"}) {
        const std::vector<unsigned char> sound = fixtureBytes(name);
        const PictureLoad expected = LoadPicture(writeBytes(std::string("sound_") + name, sound));
        ASSERT_TRUE(expected.image) << name << ": " << expected.error;
        const std::vector<std::vector<unsigned char>> trailers = {
            {0xFF, 0xDA, 0, 8, 1, 1, 0, 0, 63, 0, 0x12},  // the head of another scan, never ended
            {sound.begin(), sound.begin() + static_cast<std::ptrdiff_t>(sound.size() / 2)},  // half of another picture
            {0, 0, 0, 0, 'e', 'x', 't', 'r', 'a'},
        };
        for (const auto& trailer : trailers) {
            std::vector<unsigned char> bytes = sound;
            bytes.insert(bytes.end(), trailer.begin(), trailer.end());
            const PictureLoad p = LoadPicture(writeBytes(std::string("trailer_") + name, bytes));
            ASSERT_TRUE(p.image) << name << " + " << trailer.size() << " bytes: " << p.error;
            ASSERT_EQ(p.image->width(), expected.image->width());
            ASSERT_EQ(p.image->height(), expected.image->height());
            EXPECT_EQ(p.image->pixel(p.image->width() - 1, p.image->height() - 1),
                      expected.image->pixel(expected.image->width() - 1, expected.image->height() - 1))
                << name;
        }
    }
}

// A frame claiming millions of pixels over a few hundred bytes would be filled with grey for all the rows its data
// never reached, after the memory for them was taken.
TEST(LoadPicture, JpegFrameFarLargerThanItsDataIsRefused) {
    std::vector<unsigned char> bytes = fixtureBytes("grey.jpg");
    const unsigned char frameMarker[] = {0xFF, 0xC0};
    const auto frame = std::search(bytes.begin(), bytes.end(), std::begin(frameMarker), std::end(frameMarker));
    ASSERT_NE(frame, bytes.end());
    const std::size_t at = static_cast<std::size_t>(frame - bytes.begin());
    for (const std::size_t side : {8000u, 700u}) {
        bytes[at + 5] = bytes[at + 7] = static_cast<unsigned char>(side >> 8);
        bytes[at + 6] = bytes[at + 8] = static_cast<unsigned char>(side & 0xFF);
        const PictureLoad p = LoadPicture(writeBytes("image_frame.jpg", bytes));
        EXPECT_FALSE(p.image) << side;
        EXPECT_NE(p.error.find("far larger than its 216 bytes"), std::string::npos) << side << ": " << p.error;
    }
}

TEST(Image, PixelCountMustMatchTheSize) {
    EXPECT_THROW(Image(2, 2, std::vector<std::uint32_t>(3)), std::invalid_argument);
}

}  // namespace

namespace {

// Damaged copies of every fixture (cut short, or with bytes changed) are read without a crash: each
// gives a picture or a reason.
TEST(LoadPicture, DamagedCopiesOfTheFixturesNeverCrash) {
    const std::string dir = std::string(STRAVO_TESTDATA_DIR) + "/canvas/";
    for (const char* name : {"pattern.gif", "interlaced_transparent.gif", "colour_420_restart.jpg", "colour_progressive.jpg",
                             "grey.jpg", "reference_scene.png"}) {
        std::ifstream in(dir + name, std::ios::binary);
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(bytes.empty()) << name;
        std::uint32_t seed = 12345;
        for (int trial = 0; trial < 60; ++trial) {
            std::vector<unsigned char> damaged = bytes;
            if (trial % 2 == 0) {
                damaged.resize(damaged.size() * static_cast<std::size_t>(trial + 1) / 61);
            } else {
                for (int k = 0; k < 4; ++k) {
                    seed = seed * 1103515245u + 12345u;
                    // Keep the first bytes so that the format is still recognised.
                    std::size_t at = 4 + (seed >> 8) % (damaged.size() - 4);
                    damaged[at] = static_cast<unsigned char>(seed >> 24);
                }
            }
            PictureLoad p = LoadPicture(writeBytes(std::string("damaged_") + name, damaged));
            EXPECT_TRUE(p.image || !p.error.empty()) << name << " trial " << trial;
        }
    }
}

}  // namespace
