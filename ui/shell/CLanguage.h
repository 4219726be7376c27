// The output language: the translations of the output texts read from a language file in the program folder,
// and the translated names, headings, labels and descriptions written into the output parameter tables.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "foundation/OutputLanguage.h"

class Model;
struct FilesModelModuleState;

// The active language number and the user file's name live in the settings record `IOFILES::Language`, which the
// settings reader fills and the language commands change; this object works from that record.
class CLanguage : public ::OutputLanguage::Translator {
public:
    // Language numbers; 1 to 6 are the languages whose files have fixed names.
    static constexpr int16_t kEnglish = 0;
    static constexpr int16_t kLastFixedLanguage = 6;
    static constexpr int16_t kUserLanguage = 99;
    // The language menu: tool kFirstLanguageTool + number for 0 to 6, kUserLanguageTool for the user file.
    static constexpr int32_t kFirstLanguageTool = 1730;
    static constexpr int32_t kUserLanguageTool = 1749;

    const std::string& UserFileName() const;
    void UserFileName(const std::string& name);
    // Setting it only stores the number: the caller then calls UpdateLanguage.
    int16_t OutputLanguage() const;
    void OutputLanguage(int16_t language);

    // The text of the English one in the active language, with "xxxx", "yyyy", "zzzz" and "aaaa" filled in that
    // order by the replacement texts that are not empty.
    std::string GetLangString(int32_t group, const std::string& englishText, const std::string& xxxxText = {},
                              const std::string& yyyyText = {}, const std::string& zzzzText = {},
                              const std::string& aaaaText = {}) const;
    std::string Translate(int16_t langGroup, const std::string& engString) const override;

    // The language menu entries brought up to date, then every text of the language in force reloaded, the table
    // texts into the model's output catalogues.
    void UpdateLanguage(const Model& model);
    // The "Language" name of the user language file's "[Language Info]" section, or "User".
    std::string GetUserLanguage() const;
    // Reloads every text of the active language; any failure leaves English active (after its message).
    void LoadLanguage(const Model& model);
    // The groups and output table sections of an open language file (the file named in messages is `path`), the
    // table texts into the model's output catalogues. False when the load failed; English is then active again.
    bool ReadLanguageFile(const Model& model, std::istream& file, const std::string& path);

    // The language file of a language number (bare name); empty for a number without a file.
    std::string LanguageFileName(int16_t language) const;

private:
    struct Group {
        std::vector<std::string> keys;          // 1..count, entry 0 unused
        std::vector<std::string> translations;  // 1..count, entry 0 unused
        int32_t count = 0;
    };
    // Groups 0 to 15 and 20 by their number; 16 to 19 stay empty.
    static constexpr int kGroupSlots = 21;

    const Group* group(int32_t number) const;
    const std::string* FindLangText(int32_t group, const std::string& englishText) const;
    void LoadLangGroup(std::istream& file, const std::string& heading, int32_t group);
    bool loadOutputTables(FilesModelModuleState& files, std::istream& file, std::string& status);
    void restoreEnglishTexts(FilesModelModuleState& files);
    void clearGroups();
    void showReadError(const std::string& status) const;
    void fallBackToEnglish(FilesModelModuleState& files, const std::string& status);

    std::array<Group, kGroupSlots> groups_;
    std::string filePath_;
};

namespace SHELL {
// The program's language object, made at its first use.
CLanguage& Language();
}  // namespace SHELL
