// Random-access record files on a binary file stream.
#include "platform/RecordFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <limits>
#include <system_error>

namespace platform {

namespace {

template <class U>
void appendBits(std::string& bytes, U bits) {
    for (std::size_t i = 0; i < sizeof(U); ++i) bytes += static_cast<char>((bits >> (8 * i)) & 0xFF);
}

template <class U>
U bitsAt(const std::string& bytes, std::size_t at) {
    U bits = 0;
    for (std::size_t i = 0; i < sizeof(U); ++i) bits |= static_cast<U>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return bits;
}

int openError(const std::filesystem::path& path, bool mustExist) {
    std::error_code ec;
    const auto parent = path.parent_path();
    if (!parent.empty() && !std::filesystem::is_directory(parent, ec)) return kPathNotFound;
    if (std::filesystem::is_directory(path, ec)) return kPathFileAccessError;
    if (mustExist && !std::filesystem::exists(path, ec)) return kFileNotFound;
    return kPathFileAccessError;
}

}  // namespace

void appendLittleEndian(std::string& bytes, int16_t value) { appendBits(bytes, static_cast<uint16_t>(value)); }

void appendLittleEndian(std::string& bytes, float value) { appendBits(bytes, std::bit_cast<uint32_t>(value)); }

namespace {

// The reason the last open on this thread failed, as the system numbers it.
int& lastOpenErrorNumber() {
    thread_local int number = 0;
    return number;
}

}  // namespace

int RecordFile::lastOpenError() { return lastOpenErrorNumber(); }

int RecordFile::open(const std::filesystem::path& path, int recordLength, Access access) {
    lastOpenErrorNumber() = 0;
    if (isOpen()) return kFileAlreadyOpen;
    if (recordLength < 1) return kBadRecordLength;
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return openError(path, false);
    const bool writable = access == Access::ReadWrite;
    // Records are written in place: never through a link at the name, never into a FIFO or a device.
    if (writable && std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) return kPathFileAccessError;
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec)) return kPathFileAccessError;
    if (writable && !std::filesystem::exists(path, ec)) {
        // Created only where nothing is: whatever appeared at the name since the checks is not opened.
        const int created = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (created < 0) {
            lastOpenErrorNumber() = errno;
            return openError(path, false);
        }
        ::close(created);
    }
    errno = 0;
    stream_.open(path, writable ? std::ios::in | std::ios::out | std::ios::binary : std::ios::in | std::ios::binary);
    if (!stream_.is_open()) {
        lastOpenErrorNumber() = errno;
        return openError(path, !writable);
    }
    systemError_ = 0;
    path_ = path;
    length_ = recordLength;
    writable_ = writable;
    position_ = 1;
    readAt_ = -1;
    return kFileOk;
}

void RecordFile::close() {
    writePending();
    readAt_ = -1;
    pending_.clear();
    if (stream_.is_open()) stream_.close();
    stream_.clear();
    path_.clear();
    length_ = 0;
    writable_ = false;
    position_ = 1;
}

int64_t RecordFile::recordCount() {
    if (!isOpen()) return 0;
    writePending();
    readAt_ = -1;
    stream_.clear();
    stream_.seekg(0, std::ios::end);
    const auto size = static_cast<int64_t>(stream_.tellg());
    return size < 0 ? 0 : size / length_;
}

bool RecordFile::seek(int64_t record) {
    if (record < 1) return false;
    position_ = record;
    return true;
}

bool RecordFile::readBytes(int64_t first, int64_t count, std::string& bytes) {
    if (!isOpen() || first < 1 || count < 0) return false;
    if (!pending_.empty()) {
        writePending();  // the records waiting are written first
        readAt_ = -1;
    }
    if (count == 0) {
        if (first - 1 > recordCount()) return false;
        bytes.clear();
        position_ = first;
        return true;
    }
    // A record number or count read from a damaged file must not overflow the offset or ask for more memory
    // than the file holds: a long read is checked against the file's end before anything is allocated.
    if (first - 1 > std::numeric_limits<std::streamoff>::max() / length_ - count) return false;
    if (count * length_ > kCheckedReadBytes && first - 1 > recordCount() - count) return false;
    const int64_t from = (first - 1) * length_;
    bytes.assign(static_cast<std::size_t>(count * length_), '\0');
    // A read that goes on where the last one ended reads on from the stream's buffer: a seek would drop it and
    // cost a system call or two, one record at a time over a results file's object lists. A read past the end
    // fails as a whole.
    if (readAt_ != from) {
        stream_.clear();
        stream_.seekg(static_cast<std::streamoff>(from));
    }
    stream_.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!stream_) {
        stream_.clear();
        bytes.clear();
        readAt_ = -1;
        return false;
    }
    readAt_ = from + static_cast<int64_t>(bytes.size());
    position_ = first + count;
    return true;
}

bool RecordFile::read(int64_t record, int16_t& value) {
    value = 0;
    std::string bytes;
    if (length_ < 2 || !readBytes(record, 1, bytes)) return false;
    value = static_cast<int16_t>(bitsAt<uint16_t>(bytes, 0));
    return true;
}

bool RecordFile::read(int64_t record, int32_t& value) {
    value = 0;
    std::string bytes;
    if (length_ < 4 || !readBytes(record, 1, bytes)) return false;
    value = static_cast<int32_t>(bitsAt<uint32_t>(bytes, 0));
    return true;
}

bool RecordFile::read(int64_t record, float& value) {
    value = 0;
    std::string bytes;
    if (length_ < 4 || !readBytes(record, 1, bytes)) return false;
    value = std::bit_cast<float>(bitsAt<uint32_t>(bytes, 0));
    return true;
}

bool RecordFile::read(int64_t record, std::string& text) {
    text.clear();
    return readBytes(record, 1, text);
}

bool RecordFile::readRecords(int64_t first, std::span<int16_t> out) {
    std::string bytes;
    if (length_ < 2 || !readBytes(first, static_cast<int64_t>(out.size()), bytes)) return false;
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<int16_t>(bitsAt<uint16_t>(bytes, i * static_cast<std::size_t>(length_)));
    return true;
}

bool RecordFile::readRecords(int64_t first, std::span<float> out) {
    std::string bytes;
    if (length_ < 4 || !readBytes(first, static_cast<int64_t>(out.size()), bytes)) return false;
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = std::bit_cast<float>(bitsAt<uint32_t>(bytes, i * static_cast<std::size_t>(length_)));
    return true;
}

bool RecordFile::readRecords(int64_t first, std::span<std::string> out) {
    std::string bytes;
    if (!readBytes(first, static_cast<int64_t>(out.size()), bytes)) return false;
    const auto length = static_cast<std::size_t>(length_);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = bytes.substr(i * length, length);
    return true;
}

bool RecordFile::writeBytes(int64_t record, const char* bytes, int size, char fill) {
    if (!isOpen() || !writable_ || record < 1 || size > length_) return false;
    // The file's offsets are 64-bit.
    if (record - 1 > std::numeric_limits<std::streamoff>::max() / length_ - 1) return false;
    const int64_t next = pendingFirst_ + static_cast<int64_t>(pending_.size()) / length_;
    if (!pending_.empty() && record != next && !writePending()) return false;
    if (pending_.empty()) pendingFirst_ = record;
    pending_.append(bytes, static_cast<std::size_t>(size));
    pending_.append(static_cast<std::size_t>(length_ - size), fill);
    position_ = record + 1;
    return pending_.size() < kPendingLimit || writePending();
}

bool RecordFile::writePending() {
    if (pending_.empty()) return true;
    readAt_ = -1;
    stream_.clear();
    stream_.seekp(static_cast<std::streamoff>((pendingFirst_ - 1) * length_));
    errno = 0;
    stream_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
    pending_.clear();
    if (!stream_) {
        systemError_ = errno != 0 ? errno : EIO;
        stream_.clear();
        return false;
    }
    return true;
}

bool RecordFile::write(int64_t record, int16_t value) {
    std::string bytes;
    appendLittleEndian(bytes, value);
    return writeBytes(record, bytes.data(), 2, '\0');
}

bool RecordFile::write(int64_t record, int32_t value) {
    std::string bytes;
    appendBits(bytes, static_cast<uint32_t>(value));
    return writeBytes(record, bytes.data(), 4, '\0');
}

bool RecordFile::write(int64_t record, float value) {
    std::string bytes;
    appendLittleEndian(bytes, value);
    return writeBytes(record, bytes.data(), 4, '\0');
}

bool RecordFile::writeRecords(int64_t first, std::span<const float> values) {
    const int64_t count = static_cast<int64_t>(values.size());
    if (count == 0) return true;
    // Where the offsets could overflow, record by record, so the first one that cannot be written says so.
    if (!isOpen() || !writable_ || first < 1 || length_ < 4 ||
        first + count - 2 > std::numeric_limits<std::streamoff>::max() / length_ - 1) {
        for (const float value : values)
            if (!write(first++, value)) return false;
        return true;
    }
    const int64_t next = pendingFirst_ + static_cast<int64_t>(pending_.size()) / length_;
    if (!pending_.empty() && first != next && !writePending()) return false;
    const auto padding = static_cast<std::size_t>(length_ - 4);
    int64_t record = first;
    for (const float value : values) {
        if (pending_.empty()) pendingFirst_ = record;
        const auto bits = std::bit_cast<uint32_t>(value);
        const char bytes[4] = {static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
                               static_cast<char>((bits >> 16) & 0xFF), static_cast<char>(bits >> 24)};
        pending_.append(bytes, 4);
        if (padding > 0) pending_.append(padding, '\0');
        position_ = ++record;
        if (pending_.size() >= kPendingLimit && !writePending()) return false;
    }
    return true;
}

bool RecordFile::write(int64_t record, std::string_view text) {
    if (text.size() > static_cast<std::size_t>(length_)) return false;
    return writeBytes(record, text.data(), static_cast<int>(text.size()), ' ');
}

bool RecordFile::flush() {
    if (!isOpen()) return false;
    if (!writePending()) return false;
    readAt_ = -1;
    errno = 0;
    stream_.flush();
    if (!stream_) systemError_ = errno != 0 ? errno : EIO;
    return static_cast<bool>(stream_);
}

}  // namespace platform
