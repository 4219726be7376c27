// A unit's name as a model object keeps it: a code into one table of every name seen, read and assigned as text.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace Units {

// A pipe or junction keeps a few dozen unit names, nearly all of them one of a handful of texts ("feet",
// "psia", "None"); as std::string members they were about a kilobyte of every pipe. A UnitName is four bytes: the
// text lives once in a process-wide table and the object keeps its position there. Any text is kept, a name
// outside the unit catalogue included, exactly as given (case, spaces), so the model's records read and write the
// same bytes. The table only grows: a code stays valid for the life of the process, and the texts it gives are
// never moved, so a reference to one stays good.
//
// Four bytes rather than two: the texts come from the files a user opens, and a file of more than 65,535
// distinct unit texts must still read without losing one.
class UnitName {
public:
    UnitName() = default;  // the empty text
    UnitName(const std::string& text) : code_(codeOf(text)) {}
    UnitName(const char* text) : code_(codeOf(text)) {}
    UnitName(std::string_view text) : code_(codeOf(text)) {}

    UnitName& operator=(const std::string& text) { return *this = UnitName(text); }
    UnitName& operator=(const char* text) { return *this = UnitName(text); }
    UnitName& operator=(std::string_view text) { return *this = UnitName(text); }

    const std::string& str() const { return textOf(code_); }
    operator const std::string&() const { return str(); }
    operator std::string_view() const { return str(); }
    const char* c_str() const { return str().c_str(); }
    bool empty() const { return code_ == 0; }
    std::size_t size() const { return str().size(); }
    std::size_t length() const { return str().size(); }
    std::uint32_t code() const { return code_; }

    friend bool operator==(UnitName a, UnitName b) { return a.code_ == b.code_; }
    friend bool operator==(UnitName a, const std::string& b) { return a.str() == b; }
    friend bool operator==(UnitName a, const char* b) { return a.str() == b; }
    friend bool operator==(UnitName a, std::string_view b) { return std::string_view(a.str()) == b; }

    friend std::string operator+(const std::string& a, UnitName b) { return a + b.str(); }
    friend std::string operator+(std::string&& a, UnitName b) { return std::move(a) + b.str(); }
    friend std::string operator+(const char* a, UnitName b) { return a + b.str(); }
    friend std::string operator+(char a, UnitName b) { return a + b.str(); }
    friend std::string operator+(UnitName a, const std::string& b) { return a.str() + b; }
    friend std::string operator+(UnitName a, const char* b) { return a.str() + b; }
    friend std::string operator+(UnitName a, char b) { return a.str() + b; }
    friend std::string& operator+=(std::string& a, UnitName b) { return a += b.str(); }

    // How many distinct texts the table holds (the empty text included): it grows only with new texts.
    static std::uint32_t TableSize();

private:
    static std::uint32_t codeOf(std::string_view text);
    static const std::string& textOf(std::uint32_t code);

    std::uint32_t code_ = 0;
};

std::ostream& operator<<(std::ostream& out, UnitName name);

}  // namespace Units
