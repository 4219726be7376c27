// The output language read from a small language file in the program folder: the group texts with their
// placeholders, the output table rows, the fall-backs to English and the language menu.
#include "ui/shell/CLanguage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/OutputControl.h"
#include "files/OutputParamCatalogue.h"
#include "files/settings/OptionSections.h"
#include "files/settings/SettingsState.h"
#include "document/ModelPieces.h"
#include "platform/ui/CommandBar.h"
#include "ui/shell/CommandTable.h"
#include "ui/shell/ShellTestFixture.h"
#include "files/FilesState.h"
#include "files/Model.h"

namespace shell_test {
namespace {

// Read in binary so that the carriage returns survive; withoutSection looks for them.
std::string languageSample() {
    std::ifstream in(std::string(STRAVO_TESTDATA_DIR) + "/shell/language_sample.dat", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The sample without the lines of one section (heading and entries).
std::string withoutSection(std::string text, const std::string& heading) {
    // The line end belongs to the search, so just a complete heading line matches. A heading that
    // isn't there returns the text unchanged.
    const size_t start = text.find(heading + "\r\n");
    if (start == std::string::npos) return text;
    const size_t end = text.find("\r\n[", start + 1);
    // The cut takes the line end before the next heading but leaves its bracket. With start 10 and
    // end 50 it removes 42 characters, and the "[" at 52 moves to 10. For the last section the cut
    // runs to the end of the text.
    text.erase(start, end == std::string::npos ? std::string::npos : end + 2 - start);
    return text;
}

// Sets up a main window, freshly built output catalogues and an empty language record for each
// test. The language object lives as long as the program, so a language left active by one test
// would reach the next one if TearDown did not load English again.
class LanguageTables : public ShellFixture {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    void SetUp() override {
        ShellFixture::SetUp();
        OUTPUT::BuildOutputParameterCatalogue(OpenModel());
        // A fresh record stands for English without a user file.
        IOFILES::SettingsState().Language = LanguageRecord{};
        main = &SHELL::CreateMainWindow();
        // The eight language tools have to exist before UpdateLanguage writes their states. Those
        // the window already has are kept.
        for (int32_t tool : {1730, 1731, 1732, 1733, 1734, 1735, 1736, 1749})
            if (!main->ABR_Main.hasTool(tool)) main->ABR_Main.addTool(tool, std::to_string(tool));
        main->Show();
    }
    void TearDown() override {
        IOFILES::SettingsState().Language = LanguageRecord{};
        // Runs before the base class clears up, while the model and the window are still there to
        // receive the English texts.
        SHELL::Language().UpdateLanguage(OpenModel());
        ShellFixture::TearDown();
    }
    void writeProgramFile(const std::string& name, const std::string& text) const {
        // The temporary stream is closed at the end of the statement, so the file is complete when
        // the next line loads it. Binary mode keeps the line ends as given.
        std::ofstream(programFolder() / name, std::ios::binary) << text;
    }
    // Stores the number and the file name first and then updates, since UpdateLanguage works from
    // the settings record. The user file name is replaced too, and is empty unless a test gives
    // one.
    void choose(int16_t language, const std::string& userFile = {}) {
        IOFILES::SettingsState().Language.OutputLanguage = language;
        IOFILES::SettingsState().Language.UserFileName = userFile;
        SHELL::Language().UpdateLanguage(OpenModel());
    }
    std::string text(int32_t group, const std::string& english, const std::string& x = {},
                     const std::string& y = {}) const {
        return SHELL::Language().GetLangString(group, english, x, y);
    }
    // Tools are switched on with -1, so the test is for nonzero and not for 1.
    bool enabled(int32_t tool) const { return PRIMARY::IsToolEnabled(tool) != 0; }
    bool checked(int32_t tool) const { return PRIMARY::IsToolChecked(tool) != 0; }
    // Copies the texts of the messages recorded so far, in the order they came, so a test can
    // compare the number, order and wording in one step.
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& m : answers->messages) texts.push_back(m.text);
        return texts;
    }

    MDI_Form* main = nullptr;
};

// Runs group texts through a table of cases: keys missing, empty, repeated or differing in case,
// and placeholders that are filled one after another.
TEST_F(LanguageTables, GroupTextsFollowTheFileWithTheirPlaceholdersFilled) {
    // No language is chosen yet, so the text takes the English way and is just trimmed.
    EXPECT_EQ(text(2, "  Pipe  "), "Pipe");
    writeProgramFile("FRENCH.DAT", languageSample());
    choose(1);
    ASSERT_EQ(IOFILES::SettingsState().Language.OutputLanguage, 1);
    // No message means that no group or table heading was missing from the sample, so the cases
    // below test single entries and not whole sections.
    EXPECT_TRUE(answers->messages.empty());
    const struct {
        int32_t group;
        const char* english;
        const char* x;
        const char* y;
        const char* expected;
    } cases[] = {
        {2, "  Pipe  ", "", "", "Pipe"},                                // not in the file: English, trimmed
        {2, "Inlet", "", "", ""},                                       // an empty translation
        {12, "FCV added pressure =", "", "", "FCV added pressure ="},  // keys end at the first "="
        {12, "FCV added pressure", "", "", "pression ajoutee"},
        {2, "Outlet", "", "", "Outlet"},                                // keys compare with case
        {2, "N/A", "", "", "N/D"},                                      // the first of two equal keys
        {2, "Down", "", "", "Aval"},                                    // after a blank line in the section
        {2, "CAUTION", "", "", "ATTENTION"},                            // the last key line is read too
        {2, "In", "", "", "Entr\xc3\xa9" "e"},                          // Latin-1 bytes read as such
        {8, "Maximum Pressure is xxxx at Junction yyyy", "120 psia", "", "Pression maximale 120 psia au noeud yyyy"},
        {8, "Maximum Pressure is xxxx at Junction yyyy", "J yyyy", "7", "Pression maximale J 7 au noeud 7"},
        {13, "Flow may not be balanced at Junction xxxx", "12", "", "Debit non equilibre au noeud 12"},
        {20, "Tank Summary", "", "", "Resume des reservoirs"},
        {17, "Tank Summary", "", "", ""},                               // no such group
    };
    // The English text is added to a failure so that the case can be told apart. In the case with
    // "J yyyy", xxxx is filled first and the 7 then replaces both occurrences of yyyy.
    for (const auto& c : cases) EXPECT_EQ(text(c.group, c.english, c.x, c.y), c.expected) << c.english;
    // The translator the lower layers ask goes the same way.
    EXPECT_EQ(SHELL::Language().Translate(2, "N/A"), "N/D");
}

// Checks that a row is translated as a whole or stays English as a whole, and that going back to
// English also takes the direction notes away.
TEST_F(LanguageTables, TableRowsTakeTheirFourFieldsOrStayEnglish) {
    writeProgramFile("FRENCH.DAT", languageSample());
    choose(1);
    // The reference is still good after the change to English below, because the rows are
    // rewritten in place and the catalogue is not rebuilt.
    const COutputParam& outletPressure = *model.Files().JctOutputParams.param(2);
    EXPECT_EQ(outletPressure.OutputCtrlName, "Pression statique sortie");
    EXPECT_EQ(outletPressure.HeaderNoUnits(), "P stat sortie");
    EXPECT_EQ(outletPressure.VRText, "P sortie=");
    EXPECT_EQ(outletPressure.Description, "Pression statique a la sortie");
    // The row names compare without regard to case.
    EXPECT_EQ(model.Files().JctOutputParams.param(1)->OutputCtrlName, "Pression statique entree");
    // Three fields in a four-field section, and an empty field: English.
    EXPECT_EQ(model.Files().JctOutputParams.param(3)->OutputCtrlName, "Pressure Stagnation Inlet");
    // Name and heading are both checked, to show that a rejected row doesn't keep the fields that
    // could be read.
    EXPECT_EQ(model.Files().PipeOutputParams.param(2)->OutputCtrlName, "Vol. Flow Rate Outlet");
    EXPECT_EQ(model.Files().PipeOutputParams.param(2)->HeaderNoUnits(), "Vol. Flow Out");
    EXPECT_EQ(model.Files().PipeOutputParams.param(1)->HeaderNoUnits(), "Debit vol. entree");
    // The connection rows' headings carry the direction words of the general group.
    EXPECT_EQ(model.Files().JctOutputParams.param(39)->HeaderNoUnits(), "Tuyaux\r\n(+ =Entr\xc3\xa9" "e, - = Sortie)");
    // Row 110 of the pipe table carries the up and down words without signs, unlike the junction
    // table's row 39.
    EXPECT_EQ(model.Files().PipeOutputParams.param(110)->HeaderNoUnits(), "Noeuds\r\n(Amont, Aval)");
    // Row 39 of the pipe table is an ordinary row, so its heading must have no direction note
    // although the number is the same as in the junction table.
    EXPECT_EQ(model.Files().PipeOutputParams.param(39)->HeaderNoUnits(), "H Static In");
    // Internal pipe rows have no label field: their label stays as built.
    const COutputParam& mach = *model.Files().PipeSectionOutputParams.param(2);
    EXPECT_EQ(mach.OutputCtrlName, "Nombre de Mach");
    EXPECT_EQ(mach.Description, "Le nombre de Mach");
    EXPECT_EQ(mach.VRText, mach.VRTextENGLISH);
    // Belongs to a section read after the junction, pump, heat exchanger, valve and tank tables,
    // so the load went on past them.
    EXPECT_EQ(model.Files().CostReportOutputParams.param(3)->OutputCtrlName, "Couts des materiaux");
    // Extended-time tables keep their English texts.
    EXPECT_EQ(model.Files().JctTransientOutputParams.param(2)->OutputCtrlName, "Pressure Static Outlet");

    // The same file is still there, so the English texts checked below come from the choice of
    // language and not from a failed load.
    choose(0);
    EXPECT_EQ(outletPressure.OutputCtrlName, "Pressure Static Outlet");
    EXPECT_EQ(outletPressure.HeaderNoUnits(), "P Static Out");
    EXPECT_EQ(outletPressure.VRText, "P Out=");
    // The whole heading is compared with the English one, so a direction note left behind would
    // show.
    EXPECT_EQ(model.Files().JctOutputParams.param(39)->HeaderNoUnits(), model.Files().JctOutputParams.param(39)->HeaderTextENGLISH);
    EXPECT_EQ(text(2, "N/A"), "N/A");
    EXPECT_TRUE(checked(1730));
    EXPECT_FALSE(checked(1731));
}

// The table texts go into the catalogues of the model handed, a model made after start-up included; the model in
// use keeps its own texts, and English put back into the handed model leaves the model in use's translation.
TEST_F(LanguageTables, TheCataloguesTranslatedAreThoseOfTheModelHanded) {
    writeProgramFile("FRENCH.DAT", languageSample());
    ModelPieces other;
    StartAsModelInUse(other);
    const Model otherModel(other);
    // The number is stored by hand because choose would update the model in use instead of the one
    // made here.
    IOFILES::SettingsState().Language.OutputLanguage = 1;
    SHELL::Language().UpdateLanguage(otherModel);
    EXPECT_EQ(other.Files.JctOutputParams.param(2)->OutputCtrlName, "Pression statique sortie");
    EXPECT_EQ(other.Files.PipeOutputParams.param(110)->HeaderNoUnits(), "Noeuds\r\n(Amont, Aval)");
    EXPECT_EQ(other.Files.PipeSectionOutputParams.param(2)->Description, "Le nombre de Mach");
    // The same row in the model in use must still be English: translating one model may not reach
    // another.
    EXPECT_EQ(model.Files().JctOutputParams.param(2)->OutputCtrlName, "Pressure Static Outlet");
    EXPECT_EQ(model.Files().PipeOutputParams.param(110)->HeaderNoUnits(),
              model.Files().PipeOutputParams.param(110)->HeaderTextENGLISH);

    // Now the model in use is translated as well, so that the next step can show that English goes
    // back into one model alone.
    SHELL::Language().UpdateLanguage(OpenModel());
    // An assertion, because the last check would say nothing if this translation had failed.
    ASSERT_EQ(model.Files().JctOutputParams.param(2)->OutputCtrlName, "Pression statique sortie");
    IOFILES::SettingsState().Language.OutputLanguage = 0;
    SHELL::Language().UpdateLanguage(otherModel);
    EXPECT_EQ(other.Files.JctOutputParams.param(2)->OutputCtrlName, "Pressure Static Outlet");
    EXPECT_EQ(model.Files().JctOutputParams.param(2)->OutputCtrlName, "Pression statique sortie");
}

// The missing section is the ninth of ten tables, so the junction table is already translated when
// the load fails. Its row checked below shows that the finished part is undone too.
TEST_F(LanguageTables, AMissingTableSectionLeavesEverythingEnglish) {
    writeProgramFile("FRENCH.DAT", withoutSection(languageSample(), "[Pipe Output]"));
    choose(1);
    const std::string path = (programFolder() / "FRENCH.DAT").string();
    // Compares the complete list, so a second message would fail the test as well as a different
    // wording.
    ASSERT_EQ(messages(), std::vector<std::string>{"The following error occurred reading the file '" + path +
                                                   "'\r\nCan't find [Pipe Output] language file heading\r\n"
                                                   "English will be used."});
    // The OK-only style has the value 0, so the combined style equals the exclamation style alone.
    EXPECT_EQ(answers->messages.front().style, platform::vbExclamation);
    EXPECT_EQ(IOFILES::SettingsState().Language.OutputLanguage, 0);
    EXPECT_EQ(model.Files().JctOutputParams.param(2)->OutputCtrlName, "Pressure Static Outlet");
    // The general group had been read before the failure. English here shows that its translations
    // are out of use too.
    EXPECT_EQ(text(2, "N/A"), "N/A");
    EXPECT_TRUE(checked(1730));
    EXPECT_FALSE(checked(1731));
}

TEST_F(LanguageTables, AMissingGroupFallsBackAloneWithOneMessageEach) {
    // Both sections taken out are groups, not tables, so the load reports them and carries on.
    writeProgramFile("FRENCH.DAT", withoutSection(withoutSection(languageSample(), "[Pump Info]"), "[Tank Info]"));
    choose(1);
    const std::string path = (programFolder() / "FRENCH.DAT").string();
    auto missing = [&](const std::string& heading) {
        return "The following error occurred reading the file '" + path + "'\r\nCan't find " + heading +
               " language file heading\r\nEnglish will be used.";
    };
    // The messages come in the order in which the groups are read, slot 10 before slot 20.
    EXPECT_EQ(messages(), (std::vector<std::string>{missing("[Pump Info]"), missing("[Tank Info]")}));
    // The language stays French in spite of the two messages. Just the texts of the two missing
    // groups come back in English.
    EXPECT_EQ(IOFILES::SettingsState().Language.OutputLanguage, 1);
    EXPECT_EQ(text(10, "Compressor/Fan Summary"), "Compressor/Fan Summary");
    EXPECT_EQ(text(20, "Tank Summary"), "Tank Summary");
    // A group that is present stays translated, and so does the junction table checked next.
    EXPECT_EQ(text(15, "Valve Summary"), "Resume des vannes");
    EXPECT_EQ(model.Files().JctOutputParams.param(2)->OutputCtrlName, "Pression statique sortie");
    EXPECT_TRUE(checked(1731));
}

TEST_F(LanguageTables, AbsentFilesGiveEnglishWithOrWithoutAMessage) {
    // A configured user file that is missing: English, and nothing said.
    choose(CLanguage::kUserLanguage, "MINE.DAT");
    // UpdateLanguage finds the file missing and stores English before it loads, so no open is
    // tried and no message appears.
    EXPECT_EQ(IOFILES::SettingsState().Language.OutputLanguage, 0);
    EXPECT_TRUE(answers->messages.empty());
    EXPECT_FALSE(enabled(1749));
    EXPECT_TRUE(checked(1730));
    // The user language without a file name at all: English too.
    choose(CLanguage::kUserLanguage);
    EXPECT_EQ(IOFILES::SettingsState().Language.OutputLanguage, 0);
    EXPECT_TRUE(answers->messages.empty());
    // A built-in language whose file is absent (or a number no language has): the open fails aloud.
    for (int16_t language : {int16_t{2}, int16_t{7}}) {
        // Emptied in each round so that the count of one message holds for this language alone.
        answers->messages.clear();
        choose(language);
        EXPECT_EQ(IOFILES::SettingsState().Language.OutputLanguage, 0) << language;
        ASSERT_EQ(answers->messages.size(), 1u) << language;
        // Just the end of the message is compared, because the path in front of it differs between
        // the two languages.
        EXPECT_NE(answers->lastMessage().find("\r\nOpening user language file\r\nEnglish will be used."),
                  std::string::npos);
        EXPECT_TRUE(checked(1730));
    }
}

// Uses four files to tell the menu's rules apart: two with fixed names, one user file that gives
// its language a name and one that gives none.
TEST_F(LanguageTables, MenuEntriesFollowTheFilesPresentAndTheUserLanguageName) {
    writeProgramFile("FRENCH.DAT", languageSample());
    writeProgramFile("GERMAN.DAT", languageSample());
    writeProgramFile("mine.lng", languageSample());
    writeProgramFile("plain.lng", withoutSection(languageSample(), "[Language Info]"));
    choose(CLanguage::kUserLanguage, "mine.lng");
    // Indexed by language number: English needs no file, and 1 and 3 are the two fixed files
    // written above.
    const bool expected[] = {true, true, false, true, false, false, false};
    for (int32_t k = 0; k <= 6; ++k) EXPECT_EQ(enabled(1730 + k), expected[k]) << 1730 + k;
    EXPECT_TRUE(enabled(1749));
    // The caption is the name stated in the user file itself, not the file's name.
    EXPECT_EQ(main->ABR_Main.tool(1749).caption, "Francais (essai)");
    EXPECT_TRUE(checked(1749));
    EXPECT_FALSE(checked(1730));
    EXPECT_EQ(model.Files().JctOutputParams.param(2)->OutputCtrlName, "Pression statique sortie");

    // The name is changed without an update, since GetUserLanguage opens the file itself at each
    // call. This file exists but lacks the section; the next one doesn't exist. Both give "User".
    IOFILES::SettingsState().Language.UserFileName = "plain.lng";
    EXPECT_EQ(SHELL::Language().GetUserLanguage(), "User");
    IOFILES::SettingsState().Language.UserFileName = "none.lng";
    EXPECT_EQ(SHELL::Language().GetUserLanguage(), "User");
}

TEST_F(LanguageTables, TheLanguageCommandStoresLoadsAndChecks) {
    // Points the settings at a file in the test's temporary folder, so the command writes there.
    IOFILES::SettingsState().SettingsFilePath = (temp.path() / "appdata" / "settings.ini").string();
    std::ofstream(IOFILES::SettingsState().SettingsFilePath) << "[LANGUAGE]\r\n";
    writeProgramFile("GERMAN.DAT", languageSample());
    // Runs the command by its procedure name with the argument listed for tool 1733, so the entry
    // in the command table is tested along with the command.
    main->RunProcedure("MNU_OptionsOutputLanguage", SHELL::FindCommand(1733)->Argument, 0);
    EXPECT_EQ(IOFILES::SettingsState().Language.OutputLanguage, 3);
    EXPECT_TRUE(checked(1733));
    EXPECT_EQ(text(2, "N/A"), "N/D");
    std::ifstream settings(IOFILES::SettingsState().SettingsFilePath);
    std::stringstream stored;
    stored << settings.rdbuf();
    // The number is written with two blanks before it, and the comparison includes them.
    EXPECT_NE(stored.str().find("Output Language=  3"), std::string::npos);
}

TEST_F(LanguageTables, DamagedFilesNeverLeaveHalfReadTables) {
    // An empty file, headings without usable entries, zero bytes within the text, and a first line
    // of 1,048,586 characters. The third sample gives its length because a plain literal would end
    // at the first zero byte.
    const std::string samples[] = {
        "",
        "[General]\r\n=\r\n==\r\n[",
        std::string("[Pipe Output]\r\nVol. Flow Rate Inlet=,,,\r\n\0\0[General]\r\nIn=\xff\xfe", 48),
        std::string((size_t{1} << 20) + 10, 'x') + "\r\n[General]\r\nIn=Dedans\r\n",
    };
    for (const std::string& sample : samples) {
        answers->messages.clear();
        writeProgramFile("FRENCH.DAT", sample);
        choose(1);
        EXPECT_EQ(IOFILES::SettingsState().Language.OutputLanguage, 0);
        // The number of messages is left open, since missing groups are reported one by one before
        // a table section ends the load.
        EXPECT_FALSE(answers->messages.empty());
        EXPECT_EQ(model.Files().PipeOutputParams.param(1)->OutputCtrlName, "Vol. Flow Rate Inlet");
        EXPECT_TRUE(checked(1730));
    }
}

}  // namespace
}  // namespace shell_test
