// Section/keyword reader: one pass over the lines per heading search, read positions tracked by hand so
// that a section is loaded without asking the stream for its position on every line.
#include "foundation/SectionReader.h"
#include "platform/LineReading.h"

#include "foundation/ENCRYP.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace READMOD {

namespace {

constexpr int32_t kTableStep = 25;

struct SectionTable {
    // names[0] holds the count as decimal text; values[0] stays empty.
    std::vector<std::string> names = std::vector<std::string>(kTableStep + 1);
    std::vector<std::string> values = std::vector<std::string>(kTableStep + 1);
};

SectionTable& table() {
    static SectionTable state;
    return state;
}

void freshTable() {
    auto& t = table();
    t.names.assign(kTableStep + 1, std::string());
    t.values.assign(kTableStep + 1, std::string());
}

void enlargeTable(int32_t upperBound) {
    table().names.resize(static_cast<size_t>(upperBound) + 1);
    table().values.resize(static_cast<size_t>(upperBound) + 1);
}

// Reads lines of an open file, keeping the byte position of the next line.
class LineReader {
public:
    LineReader(std::istream& file, std::streamoff position, bool enciphered)
        : file_(file), enciphered_(enciphered), position_(position) {}

    // False at the end of the file or on a read error (then `failed()` is true).
    bool next(std::string& line) {
        if (!platform::readBoundedLine(file_, raw_)) return false;
        position_ += static_cast<std::streamoff>(raw_.size()) + (file_.eof() ? 0 : 1);
        if (!raw_.empty() && raw_.back() == '\r') raw_.pop_back();
        if (enciphered_) line = ENCRYP::CipherLine("D", ENCRYP::GetKey(1), raw_);
        else line.swap(raw_);
        return true;
    }
    bool failed() const { return file_.bad(); }
    bool enciphered() const { return enciphered_; }
    std::istream& file() const { return file_; }
    std::streamoff position() const { return position_; }
    bool seek(std::streamoff position) {
        file_.clear();
        file_.seekg(position);
        position_ = position;
        return !file_.fail();
    }
    // Steps back to an earlier position; within the stream's buffer without a new read.
    bool rewind(std::streamoff position) {
        if (file_.bad()) return false;
        file_.clear();
        std::streambuf* buffer = file_.rdbuf();
        std::streamoff steps = position_ - position;
        for (; steps > 0; --steps)
            if (buffer->sungetc() == std::char_traits<char>::eof()) break;
        if (steps == 0) {
            position_ = position;
            return true;
        }
        return seek(position);
    }

private:
    std::istream& file_;
    bool enciphered_;
    std::string raw_;
    std::streamoff position_;
};

// Clears an end-of-file state left by an earlier read and answers the read position; -1 when the stream is
// unusable.
std::streamoff usablePosition(std::istream& file) {
    if (file.bad()) return -1;
    file.clear();
    const auto position = file.tellg();
    return position == std::streampos(-1) ? -1 : static_cast<std::streamoff>(position);
}

bool headingMatches(std::string_view line, std::string_view sought, bool substring) {
    if (substring) return TextBasics::findIgnoringCase(line, sought) != std::string_view::npos;
    // `sought` is upper-cased, so a comparison ignoring case is the comparison of the upper-cased line.
    return TextBasics::equalsIgnoringCase(TextBasics::trimmedView(line), sought);
}

// The bracketed heading lines of one file, with where each begins and where the line after it begins, and
// where every line begins: built by the same line reading as the search, so its positions are the search's.
class HeadingIndex {
public:
    // False when the pass met a line it could not read: the line-by-line search then serves every search.
    bool build(std::istream& file) {
        LineReader reader(file, 0, false);
        if (!reader.seek(0)) return false;
        std::string line;
        try {
            while (true) {
                const std::streamoff begin = reader.position();
                if (!reader.next(line)) break;
                lineStarts_.push_back(begin);
                const std::string_view text = TextBasics::trimmedView(line);
                if (!text.empty() && text.front() == '[') {
                    headings_.push_back({std::string(text), begin, reader.position(), file.eof()});
                    byText_[TextBasics::upperCased(text)].push_back(headings_.size() - 1);
                }
            }
        } catch (const std::exception&) {
            return false;
        }
        if (reader.failed()) return false;
        end_ = reader.position();
        return true;
    }

    // The search of `sought` (upper-cased) from `start`, with the wrap of the line-by-line search; nothing when
    // the index cannot answer it.
    std::optional<int16_t> find(LineReader& reader, std::string_view sought) const {
        if (sought.empty() || sought.front() != '[') return std::nullopt;
        const std::streamoff start = reader.position();
        if (start < end_ && !std::binary_search(lineStarts_.begin(), lineStarts_.end(), start)) return std::nullopt;
        // The first heading of that text at or after the start, else (wrapping) its first in the file: found among
        // the headings of that text alone, since a model of many scenarios has thousands of headings and is
        // searched for each of them.
        const Heading* hit = nullptr;
        if (const auto same = byText_.find(TextBasics::upperCased(sought)); same != byText_.end()) {
            const std::vector<std::size_t>& atPositions = same->second;
            const auto later = std::lower_bound(atPositions.begin(), atPositions.end(), start,
                                                [&](std::size_t at, std::streamoff from) { return headings_[at].begin < from; });
            if (later != atPositions.end()) hit = &headings_[*later];
            else if (start != 0) hit = &headings_[atPositions.front()];
        }
        std::istream& file = reader.file();
        if (hit == nullptr) {
            // The line-by-line search ends having read to the end of the file.
            if (!reader.seek(end_)) return kSectionReadError;
            file.setstate(std::ios::eofbit | std::ios::failbit);
            return kSectionNotFound;
        }
        if (!reader.seek(hit->after)) return kSectionReadError;
        if (hit->lastWithoutEnd) file.setstate(std::ios::eofbit);
        return kSectionFound;
    }

private:
    struct Heading {
        std::string text;  // trimmed
        std::streamoff begin, after;
        bool lastWithoutEnd;  // the file's last line, with no line end after it
    };
    std::vector<Heading> headings_;
    // The positions in headings_ of each upper-cased heading text, in file order.
    std::unordered_map<std::string, std::vector<std::size_t>> byText_;
    std::vector<std::streamoff> lineStarts_;
    std::streamoff end_ = 0;
};

struct IndexedFile {
    std::istream* file = nullptr;
    bool tried = false;
    std::unique_ptr<HeadingIndex> index;  // null until tried, and when the pass failed
};

IndexedFile& indexedFile() {
    static IndexedFile state;
    return state;
}

// The index of the reader's file when one is kept for it, built on first use.
const HeadingIndex* headingIndexFor(LineReader& reader) {
    IndexedFile& indexed = indexedFile();
    if (indexed.file == nullptr || indexed.file != &reader.file() || reader.enciphered()) return nullptr;
    if (!indexed.tried) {
        indexed.tried = true;
        auto index = std::make_unique<HeadingIndex>();
        if (index->build(reader.file())) indexed.index = std::move(index);
        // The pass moved the file: it stands again where the search starts.
        if (!reader.seek(reader.position())) return nullptr;
    }
    return indexed.index.get();
}

// The search itself, from the reader's position (where the file stands); leaves the file just after the
// heading line.
int16_t findHeading(LineReader& reader, std::string_view heading, bool substring) {
    if (TextBasics::trimmedView(heading).empty()) return kSectionEmptyHeading;
    const std::string sought = TextBasics::upperCased(heading);
    std::streamoff startPosition = reader.position();
    if (!substring) {
        if (const HeadingIndex* index = headingIndexFor(reader)) {
            if (const std::optional<int16_t> answer = index->find(reader, sought)) return *answer;
        }
    }
    std::string line;
    while (true) {
        while (reader.next(line))
            if (headingMatches(line, sought, substring)) return kSectionFound;
        if (reader.failed()) return kSectionReadError;
        if (startPosition == 0) return kSectionNotFound;
        startPosition = 0;
        if (!reader.seek(startPosition)) return kSectionReadError;
    }
}

}  // namespace

IndexedHeadings::IndexedHeadings(std::istream& file) : file_(&file) {
    IndexedFile& indexed = indexedFile();
    // A file an outer scope indexes is left to it. Another file takes the place of the outer one, whose
    // searches go line by line from then on.
    if (indexed.file == &file) {
        file_ = nullptr;
        return;
    }
    indexed = IndexedFile{};
    indexed.file = &file;
}

IndexedHeadings::~IndexedHeadings() {
    if (file_ != nullptr && indexedFile().file == file_) indexedFile() = IndexedFile{};
}

int16_t FindFileSection(std::istream& file, std::string_view heading, int16_t& status, bool substring, bool enciphered) {
    if (TextBasics::trimmedView(heading).empty()) return status = kSectionEmptyHeading;
    const std::streamoff start = usablePosition(file);
    if (start < 0) return status = kSectionReadError;
    LineReader reader(file, start, enciphered);
    return status = findHeading(reader, heading, substring);
}

int32_t LoadFileSection(std::istream& file, std::string_view heading, int32_t& count, bool substring, bool enciphered) {
    count = 0;
    freshTable();
    if (TextBasics::trimmedView(heading).empty()) return count;
    const std::streamoff start = usablePosition(file);
    if (start < 0) return count;
    LineReader reader(file, start, enciphered);
    if (findHeading(reader, heading, substring) != kSectionFound) return count;

    auto& t = table();
    std::streamoff resumeAt = reader.position();
    int32_t entries = 0;
    std::string line;
    while (reader.next(line)) {
        if (!line.empty() && line.front() == '[') break;
        if (entries >= static_cast<int32_t>(t.names.size()) - 1) enlargeTable(entries + kTableStep);
        const size_t equals = line.find('=');
        if (equals != std::string::npos && equals >= 1) {
            ++entries;
            t.names[static_cast<size_t>(entries)] = TextBasics::upperCased(TextBasics::trimmedView(std::string_view(line).substr(0, equals)));
            t.values[static_cast<size_t>(entries)] = TextBasics::trimmed(std::string_view(line).substr(equals + 1));
        }
        resumeAt = reader.position();
    }
    // The table always carries the number of entries it holds, even when a read error cut the section short.
    t.names[0] = std::to_string(entries);
    if (reader.failed()) return count;
    reader.rewind(resumeAt);
    count = entries;
    return count;
}

int32_t FindSectionValue(std::string_view key, int32_t& index, std::string& value, std::string& errorText) {
    const auto& t = table();
    const int32_t n = std::min<int32_t>(GetSectionValueCount(), static_cast<int32_t>(t.names.size()) - 1);
    int32_t begin = index + 1;
    if (begin > n || begin < 1) begin = 1;
    index = 0;
    const std::string sought = TextBasics::upperCased(key);
    auto scan = [&](int32_t from, int32_t to) {
        for (int32_t i = from; i <= to; ++i)
            if (t.names[static_cast<size_t>(i)] == sought) return i;
        return 0;
    };
    int32_t hit = scan(begin, n);
    if (hit == 0 && begin != 1) hit = scan(1, begin - 1);
    if (hit == 0) {
        errorText = "Can't find variable name " + std::string(key);
        return index;
    }
    index = hit;
    value = TextBasics::trimmed(t.values[static_cast<size_t>(hit)]);
    return index;
}

int32_t GetSectionValueCount() {
    const auto& names = table().names;
    if (names.empty()) return 0;
    // The count is the reader's own decimal text; anything else goes through the number parser.
    const std::string& text = names[0];
    int32_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error == std::errc() && end == text.data() + text.size()) return count;
    return CommonNumbers::ParseLong(text);
}

void ClearSectionArrays() {
    table().names.clear();
    table().values.clear();
}

void ResizeSectionArrays(int32_t n) {
    const int32_t upperBound = n + kTableStep;
    if (upperBound < kTableStep + 1) {
        table().names.assign(static_cast<size_t>(std::max(upperBound, 0)) + 1, std::string());
        table().values.assign(static_cast<size_t>(std::max(upperBound, 0)) + 1, std::string());
        return;
    }
    enlargeTable(upperBound);
}

void SetSectionArrays(int32_t count, const std::vector<std::string>& keys, const std::vector<std::string>& values) {
    freshTable();
    // Entries that the caller's arrays do not hold are not invented: the count is what was copied.
    const int32_t available = static_cast<int32_t>(std::min(keys.size(), values.size())) - 1;
    const int32_t n = std::clamp<int32_t>(count, 0, std::max(available, 0));
    if (n > kTableStep) enlargeTable(n + kTableStep);
    auto& t = table();
    for (int32_t i = 1; i <= n; ++i) {
        t.names[static_cast<size_t>(i)] = TextBasics::upperCased(keys[static_cast<size_t>(i)]);
        t.values[static_cast<size_t>(i)] = values[static_cast<size_t>(i)];
    }
    t.names[0] = std::to_string(n);
}

void CopySectionArrays(std::vector<std::string>& keys, std::vector<std::string>& values) {
    const auto& t = table();
    const int32_t n = std::min<int32_t>(GetSectionValueCount(), static_cast<int32_t>(t.names.size()) - 1);
    if (n <= 0) return;
    if (static_cast<int32_t>(keys.size()) - 1 < n) keys.assign(static_cast<size_t>(n) + 1, std::string());
    if (static_cast<int32_t>(values.size()) - 1 < n) values.assign(static_cast<size_t>(n) + 1, std::string());
    for (int32_t i = 1; i <= n; ++i) {
        keys[static_cast<size_t>(i)] = t.names[static_cast<size_t>(i)];
        values[static_cast<size_t>(i)] = t.values[static_cast<size_t>(i)];
    }
}

int32_t sectionTableUpperBound() { return static_cast<int32_t>(table().names.size()) - 1; }

void ReadKeyedIntegerLine(std::istream& file, std::string_view key, int16_t& value, int16_t& status, bool enciphered) {
    status = 1;
    if (usablePosition(file) < 0) return;
    std::string line;
    if (enciphered) {
        int16_t lineStatus = 0;
        line = ReadEncipheredLine(file, 1, lineStatus);
        if (lineStatus != 0) return;
    } else {
        if (!platform::readBoundedLine(file, line)) return;
        if (!line.empty() && line.back() == '\r') line.pop_back();
    }
    const size_t equals = line.find('=');
    if (equals == std::string::npos) return;
    if (TextBasics::trimmedView(std::string_view(line).substr(0, equals)) != key) return;
    const auto number = CommonNumbers::integerFromLocaleText(TextBasics::trimmedView(std::string_view(line).substr(equals + 1)));
    if (!number) return;
    value = *number;
    status = 0;
}

std::string ReadEncipheredLine(std::istream& file, int16_t keyNumber, int16_t& status) {
    status = 0;
    std::string line;
    if (file.bad() || !platform::readBoundedLine(file, line)) {
        status = 2;
        return {};
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return ENCRYP::CipherLine("D", ENCRYP::GetKey(keyNumber), line);
}

std::string ReadPlainLine(std::istream& file) {
    std::string line;
    if (file.bad() || !platform::readBoundedLine(file, line)) return "*$*EOF";
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '[') return "*$*[";
    return TextBasics::trimmed(line);
}

std::string GetValueAfterEquals(std::string_view line) {
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) return {};
    return TextBasics::trimmed(line.substr(equals + 1));
}

std::string ReadCountedString(std::istream& file, int16_t& status) {
    status = 2;
    char lengthCode = 0;
    char flag = 0;
    if (file.bad() || !file.get(lengthCode) || !file.get(flag)) return {};
    const size_t length = static_cast<unsigned char>(lengthCode);
    std::string text(length, '\0');
    file.read(text.data(), static_cast<std::streamsize>(length));
    text.resize(static_cast<size_t>(file.gcount()));
    if (text.size() < length) return text;
    status = flag != 0 ? 1 : 0;
    if (text.size() > 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    return text;
}

}  // namespace READMOD
