// The mark that tells the program's PNG pictures from every other file.
#include "platform/ProgramPicture.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/LineReading.h"

namespace platform {

namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kSignatureSize = 8;
// The signature, then the header chunk: length, type, 13 bytes of data and its check sum.
constexpr std::size_t kAfterHeader = kSignatureSize + 4 + 4 + 13 + 4;
constexpr char kMarkText[] = "Software\0Stravo";
constexpr std::size_t kMarkTextSize = sizeof(kMarkText) - 1;

// The PNG chunk check sum: CRC-32 (ISO 3309) over the chunk's type and data.
std::uint32_t crc32Of(const std::string& bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char byte : bytes) c = table[(c ^ static_cast<unsigned char>(byte)) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string markChunk() {
    const std::string body = "tEXt" + std::string(kMarkText, kMarkTextSize);
    return bigEndian(static_cast<std::uint32_t>(kMarkTextSize)) + body + bigEndian(crc32Of(body));
}

bool startsAsPng(const std::string& bytes) {
    return bytes.size() >= kAfterHeader && bytes.compare(0, kSignatureSize, kSignature, kSignatureSize) == 0 &&
           bytes.compare(kSignatureSize + 4, 4, "IHDR") == 0;
}

}  // namespace

std::string markedAsProgramPicture(const std::string& png) {
    if (!startsAsPng(png) || isProgramPicture(png)) return png;
    std::string marked = png;
    marked.insert(kAfterHeader, markChunk());
    return marked;
}

bool isProgramPicture(const std::string& bytes) {
    return startsAsPng(bytes) && bytes.compare(kAfterHeader, markChunk().size(), markChunk()) == 0;
}

std::string pictureTargetProblem(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    if (error || status.type() == std::filesystem::file_type::not_found) return {};
    if (status.type() != std::filesystem::file_type::regular)
        return "'" + path + "' exists and is not a picture this program wrote; it is left as it is";
    // The mark sits in the first bytes: reading them is enough, whatever the file's size.
    std::ifstream file = openRegularFile(path);
    std::string head(kAfterHeader + markChunk().size(), '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(file.gcount()));
    if (!isProgramPicture(head))
        return "'" + path + "' exists and is not a picture this program wrote; it is left as it is";
    return {};
}

}  // namespace platform
