// A text that model objects keep by the thousand while it takes one of a few values: a code into one process-wide
// table of every such text seen, read, compared and assigned as the text.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

// A pipe or junction keeps dozens of texts that nearly always hold one of a handful of values: unit names
// ("feet", "psia", "None"), a material, size and type from the catalogue, a cost database's description, the
// scenario it belongs to. As std::string members they were 32 bytes each, about a kilobyte of every pipe. An
// InternedText is four bytes: the text lives once in a process-wide table and the object keeps its position
// there. Any text is kept exactly as given (case, spaces, bytes), so the model's records read and write the same
// bytes. The table only grows: a code stays valid for the life of the process, and the texts it gives are never
// moved, so a reference to one stays good. Texts are added under a lock and read without one, so models read on
// two threads may intern at the same time.
//
// Only texts of a small set belong here: every distinct text stays in the table until the program ends, so a
// text that differs from object to object (a name, a label, notes) stays a std::string.
//
// Four bytes rather than two: the texts come from the files a user opens, and a file of more than 65,535 distinct
// texts must still read without losing one.
class InternedText {
public:
    InternedText() = default;  // the empty text
    InternedText(const std::string& text) : code_(codeOf(text)) {}
    InternedText(const char* text) : code_(codeOf(text)) {}
    InternedText(std::string_view text) : code_(codeOf(text)) {}

    InternedText& operator=(const std::string& text) { return *this = InternedText(text); }
    InternedText& operator=(const char* text) { return *this = InternedText(text); }
    InternedText& operator=(std::string_view text) { return *this = InternedText(text); }

    const std::string& str() const { return textOf(code_); }
    operator const std::string&() const { return str(); }
    operator std::string_view() const { return str(); }
    const char* c_str() const { return str().c_str(); }
    bool empty() const { return code_ == 0; }
    std::size_t size() const { return str().size(); }
    std::size_t length() const { return str().size(); }
    std::uint32_t code() const { return code_; }

    friend bool operator==(InternedText a, InternedText b) { return a.code_ == b.code_; }
    friend bool operator==(InternedText a, const std::string& b) { return a.str() == b; }
    friend bool operator==(InternedText a, const char* b) { return a.str() == b; }
    friend bool operator==(InternedText a, std::string_view b) { return std::string_view(a.str()) == b; }

    friend std::string operator+(const std::string& a, InternedText b) { return a + b.str(); }
    friend std::string operator+(std::string&& a, InternedText b) { return std::move(a) + b.str(); }
    friend std::string operator+(const char* a, InternedText b) { return a + b.str(); }
    friend std::string operator+(char a, InternedText b) { return a + b.str(); }
    friend std::string operator+(InternedText a, const std::string& b) { return a.str() + b; }
    friend std::string operator+(InternedText a, const char* b) { return a.str() + b; }
    friend std::string operator+(InternedText a, char b) { return a.str() + b; }
    friend std::string& operator+=(std::string& a, InternedText b) { return a += b.str(); }

    // How many distinct texts the table holds (the empty text included): it grows only with new texts.
    static std::uint32_t TableSize();

private:
    static std::uint32_t codeOf(std::string_view text);
    static const std::string& textOf(std::uint32_t code);

    std::uint32_t code_ = 0;
};

std::ostream& operator<<(std::ostream& out, InternedText text);
