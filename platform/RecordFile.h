// Random-access files of fixed-length records: 16- and 32-bit integers, single reals and blank-padded texts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "platform/FileErrors.h"

namespace platform {

// Record r (from 1) starts at byte (r - 1) * length; numbers are little-endian on every machine, reals
// IEEE 754 singles. A value must fit its record; the rest of a longer record is zeros (numbers) or
// blanks (texts). Reading a record that the file does not wholly hold gives false and a value of 0
// (the empty text); writing past the end lengthens the file, with zero bytes in any gap.
// Records written one after another are gathered and written in one piece (a seek of the stream flushes it and
// costs a system call each time): when a write goes elsewhere, when 64 KB are waiting, and before any read,
// count, flush or close. A failed write of the gathered records shows in the write that set it off or in flush().
class RecordFile {
public:
    enum class Access { Read, ReadWrite };

    RecordFile() = default;
    ~RecordFile() { close(); }
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // ReadWrite creates a missing file; Read needs an existing one. Gives a FileErrorNumber:
    // kFileNotFound, kPathNotFound, kPathFileAccessError (a folder, no permission, no regular file, and for
    // ReadWrite a symbolic link at the name), kBadRecordLength
    // (length below 1), kFileAlreadyOpen (this object holds a file already).
    int open(const std::filesystem::path& path, int recordLength, Access access = Access::ReadWrite);
    void close();
    bool isOpen() const { return stream_.is_open(); }
    const std::filesystem::path& path() const { return path_; }
    int recordLength() const { return length_; }
    // Whole records in the file.
    int64_t recordCount();
    // The record that readNext/writeNext use: 1 after opening, one further after each read or write.
    int64_t position() const { return position_; }
    // False (and no move) for a record below 1.
    bool seek(int64_t record);

    bool read(int64_t record, int16_t& value);
    bool read(int64_t record, int32_t& value);
    bool read(int64_t record, float& value);
    // The whole record as text, blanks included.
    bool read(int64_t record, std::string& text);
    template <class T>
    bool readNext(T& value) { return read(position_, value); }

    // Reads count = out.size() records from `first`, all or none (false: nothing read when the file ends
    // before the last of them).
    bool readRecords(int64_t first, std::span<int16_t> out);
    bool readRecords(int64_t first, std::span<float> out);
    bool readRecords(int64_t first, std::span<std::string> out);

    // False when the file is not open for writing, the record number is below 1, the value does not fit
    // the record (a text longer than it, a number wider than it) or the write fails.
    bool write(int64_t record, int16_t value);
    bool write(int64_t record, int32_t value);
    bool write(int64_t record, float value);
    bool write(int64_t record, std::string_view text);
    // The values in the records from `first` on, each as write(record, value) writes it: a results file writes
    // every object's value of a parameter in a row. False as soon as one of those writes would fail.
    bool writeRecords(int64_t first, std::span<const float> values);
    template <class T>
    bool writeNext(const T& value) { return write(position_, value); }
    // Pushes written records to the disk.
    bool flush();
    // The system's error number (errno) of the last write or flush that failed; 0 when none did.
    int systemError() const { return systemError_; }
    // The same for the last open that failed in this thread (the object of a failed open is often gone).
    static int lastOpenError();

private:
    bool readBytes(int64_t first, int64_t count, std::string& bytes);
    bool writeBytes(int64_t record, const char* bytes, int size, char fill);
    bool writePending();

    static constexpr std::size_t kPendingLimit = 65536;
    static constexpr int64_t kCheckedReadBytes = 65536;
    std::fstream stream_;
    // Whole records written but not yet handed to the stream, from record pendingFirst_ on.
    std::string pending_;
    int64_t pendingFirst_ = 0;
    std::filesystem::path path_;
    int length_ = 0;
    bool writable_ = false;
    int64_t position_ = 1;
    // The byte offset at which the stream stands after the last read, -1 when anything else moved it.
    int64_t readAt_ = -1;
    int systemError_ = 0;
};

// The bytes of a record value, little-endian, for writers of whole files.
void appendLittleEndian(std::string& bytes, int16_t value);
void appendLittleEndian(std::string& bytes, float value);

}  // namespace platform
