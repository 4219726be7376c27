// The texts a settings record's keys were read from.
#pragma once

#include <map>
#include <string>

// The texts a record's keys were read from, by key as the reader names it: a value that did not read, or read out
// of its range, is named as the file holds it. They are no part of the settings: two records that hold the same
// settings are equal whatever they were read from.
struct ReadKeyTexts {
    std::map<std::string, std::string> Texts;
    bool operator==(const ReadKeyTexts&) const { return true; }
};
