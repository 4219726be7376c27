// The program's own help: the README's text in the help window, the calculator found on the path, web pages.
#include "ui/shell/ProgramHelp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "foundation/Version.h"
#include "platform/system/HtmlHelp.h"
#include "platform/system/Shell.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TestScript.h"
#include "ui/common/InfoForm.h"
#include "ui/shell/CommandTable.h"
#include "testsupport/TempFolder.h"
#include "ui/shell/ShellTestFixture.h"

namespace shell_test {
namespace {

namespace fs = std::filesystem;

// Checks the help in three stages: the README turned into plain lines, the README turned into an
// HTML page, and the menu commands that show help, start a calculator or open a web page. The
// first two are pure text functions tested on strings, apart from pictures, which need real files.
// The commands run through RunCommand with a script answering the windows and messages, and with a
// replaced launcher and PATH, so the outcome does not depend on the desktop the tests run on. This
// sample README is shared by the text tests and the window tests.
constexpr const char* kReadme = R"(# Stravo

Stravo solves **pipe networks** of gases.

![The main window](docs/main-window.png)

## Starting the program

Run `stravo model.svx` or see [the notes](docs/desktop.md).

    build/release/app/stravo examples/gas_network.svx

## How the windows look

The Workspace shows the network.

### Drawing a model

Pick a junction from the toolbox.

## Files

Models are `*.svx` files.

## For developers

Build with `cmake`.
)";

TEST(ProgramHelpText, TheUsersPartIsPlainTextWithUnderlinedHeadingsAndStopsAtTheDevelopersPart) {
    const std::vector<std::string> expected = {
        "Stravo solves pipe networks of gases.",
        "",
        "Starting the program",
        "====================",
        "Run stravo model.svx or see the notes (docs/desktop.md).",
        "",
        "    build/release/app/stravo examples/gas_network.svx",
        "",
        "How the windows look",
        "====================",
        "The Workspace shows the network.",
        "",
        "Drawing a model",
        "---------------",
        "Pick a junction from the toolbox.",
        "",
        "Files",
        "=====",
        "Models are *.svx files.",
    };
    EXPECT_EQ(SHELL::ProgramHelp::HelpTextLines(kReadme), expected);
}

// The opening text is taken because taking starts out true. "Starting the program" switches it
// off, the named level 2 heading switches it on, the level 3 heading below stays inside it, and
// "Files", again level 2, ends it.
TEST(ProgramHelpText, ASectionIsTheOpeningTextAndThatSectionWithItsSubSections) {
    const std::vector<std::string> expected = {
        "Stravo solves pipe networks of gases.",   "",
        "How the windows look",                    "====================",
        "The Workspace shows the network.",        "",
        "Drawing a model",                         "---------------",
        "Pick a junction from the toolbox.",
    };
    EXPECT_EQ(SHELL::ProgramHelp::HelpTextLines(kReadme, "How the windows look"), expected);
    // Text that is no Markdown heading ("#define", a hash in running text) stays as it is.
    EXPECT_EQ(SHELL::ProgramHelp::HelpTextLines("#define X\nuse # here\n"),
              (std::vector<std::string>{"#define X", "use # here"}));
}

// The help window's list shows no line past its edge: running text is broken between words at the list's width.
TEST(ProgramHelpText, ParagraphsAreBrokenBetweenWordsAtTheListsWidthAndHeadingsAndCodeStayAsTheyAre) {
    const platform::ui::Font font;
    // The width is measured in the same font the lines are fitted with, so the test holds whatever
    // font the machine supplies.
    const int width = platform::ui::screen().textWidth(std::string(30, 'x'), font);
    const std::string code = "    build/release/app/stravo --batch examples/gas_network.svx --output results.txt";
    const std::vector<std::string> lines = {
        "A heading much wider than the list is, kept whole",
        "=================================================",
        "The first line of a paragraph that runs on and on,",
        "and its second line, which the README broke elsewhere.",
        "",
        "- an item of a list whose text is longer than a line",
        code,
    };
    const auto fitted = SHELL::ProgramHelp::FittedHelpLines(lines, width, font);
    // An ASSERT, because the fixed positions and back() read below need the lines to be there.
    ASSERT_GE(fitted.size(), 8u);
    EXPECT_EQ(fitted[0], lines[0]);
    EXPECT_EQ(fitted[1], lines[1]);
    EXPECT_EQ(fitted.back(), code);
    std::string paragraph, item;
    bool inItem = false;
    // Starts after the heading and its underline and stops before the code line: those three are
    // kept whole and may be wider than the list.
    for (size_t i = 2; i + 1 < fitted.size(); ++i) {
        // The one empty line in the input separates the paragraph from the list item.
        if (fitted[i].empty()) {
            inItem = true;
            continue;
        }
        EXPECT_LE(platform::ui::screen().textWidth(fitted[i], font), width) << fitted[i];
        // The marker "- " is two characters wide, so every further line of the item is indented by
        // two spaces. The first line carries the marker itself and is exempt.
        if (inItem && fitted[i].rfind("- ", 0) != 0) {
            EXPECT_EQ(fitted[i].rfind("  ", 0), 0u) << "under the item's text: " << fitted[i];
        }
        (inItem ? item : paragraph) += (inItem ? item : paragraph).empty() ? fitted[i] : " " + fitted[i].substr(inItem ? 2 : 0);
    }
    // Joining the broken lines with single blanks must give the source text back, which shows that
    // no word was lost, doubled or split.
    EXPECT_EQ(paragraph, lines[2] + " " + lines[3]);
    EXPECT_EQ(item, lines[5]);
}

class ProgramHelp : public ShellFixture {
protected:
    platform::ui::TestScript script;
    // Writes to the path HelpFolder reads from. The stream is a temporary, closed at the end of
    // the statement, so the file is complete before a command opens it.
    void writeReadme() {
        fs::create_directories(programFolder() / "help");
        std::ofstream(programFolder() / "help" / "README.md") << kReadme;
    }
    // The lines and caption of the help window, closed at once.
    std::vector<std::string> shownLines;
    std::string shownCaption;
    // Call this before each command that opens the window: the command blocks until the handler
    // presses Close. Lines are appended to shownLines, so a test that opens a second window has to
    // clear it in between.
    void readTheHelpWindow() {
        script.onModal<InfoForm>([this](InfoForm& info) {
            shownCaption = info.caption();
            for (int i = 0; i < info.LST_Info.listCount(); ++i) shownLines.push_back(info.LST_Info.list(i));
            info.BTN_Close.user().click();
        });
    }
};

TEST_F(ProgramHelp, ContentsAndOverviewShowTheHelpWindowAndSayWhenTheHelpIsMissing) {
    MDI_Form& main = SHELL::CreateMainWindow();
    // No README has been written yet, so readHelpText returns an empty string and the command
    // reports the path it tried instead of opening a window.
    script.expectMessage("The help is not installed with this copy of " + Version::Texts().AppTitle + ": " +
                         (programFolder() / "help" / "README.md").string() + " was not found.");
    SHELL::MainCommands(main).RunCommand(1901);
    EXPECT_TRUE(script.done());

    writeReadme();
    readTheHelpWindow();
    SHELL::MainCommands(main).RunCommand(1901);
    EXPECT_EQ(shownCaption, Version::Texts().AppTitle + " Help");
    // The window actually receives FittedHelpLines of this text. The two are equal only because
    // each paragraph in kReadme is a single line that fits the list; a longer or a two-line
    // paragraph there would break this comparison.
    EXPECT_EQ(shownLines, SHELL::ProgramHelp::HelpTextLines(kReadme));
    shownLines.clear();
    readTheHelpWindow();
    SHELL::MainCommands(main).RunCommand(1902);
    EXPECT_EQ(shownLines, SHELL::ProgramHelp::HelpTextLines(kReadme, "Starting the program"));
}

// With the desktop's help window, Contents and Index shows the help page at its top and Overview the same page at
// "Starting the program"; the list of lines is not shown then.
TEST_F(ProgramHelp, TheHelpPageGoesToTheHelpWindowAtTheTopicAsked) {
    MDI_Form& main = SHELL::CreateMainWindow();
    writeReadme();
    // The list of pages outlives a single test, so it is emptied before use and again at the end.
    platform::system::clearHelpPages();
    // Returning true tells showHelpLines that the page was shown, so it returns before it creates
    // an InfoForm. That is why no handler for the form is registered here.
    auto previous = platform::system::setHelpPageViewer([](const platform::system::HelpPage&) { return true; });
    SHELL::MainCommands(main).RunCommand(1901);
    SHELL::MainCommands(main).RunCommand(1902);
    // Put back before the first ASSERT, which would leave the test early and keep this viewer in
    // place for later tests.
    platform::system::setHelpPageViewer(std::move(previous));
    const auto& pages = platform::system::helpPages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].title, Version::Texts().AppTitle + " Help");
    EXPECT_EQ(pages[0].anchor, "");
    // The anchor is worked out by HelpAnchor from the section title, and must match the name
    // written in front of the heading in the page.
    EXPECT_EQ(pages[1].anchor, "starting-the-program");
    EXPECT_EQ(pages[0].html, SHELL::ProgramHelp::HelpPageHtml(kReadme, (programFolder() / "help").string()));
    EXPECT_NE(pages[0].html.find("<a name=\"starting-the-program\"></a><h2>Starting the program</h2>"), std::string::npos);
    platform::system::clearHelpPages();
}

// The text before "Starting the program" and from "For developers" on must be missing, while a
// heading-like line inside a code fence neither ends the part nor gets an anchor. Raw HTML has to
// come out escaped.
TEST(ProgramHelpPage, TheUsersPartIsFormattedWithItsPicturesAndAContentsListOfItsSections) {
    const std::string readme = "# Stravo\n\nBuild it as root.\n\n## Two commands\n\n    bash scripts/run.sh\n\n"
                               "## Starting the program\n\nRun `stravo` with **a model**, see [the notes](https://x.example/n).\n\n"
                               "![The pipe dialog](docs/pipe-dialog.png)\n\n<script>alert(1)</script>\n\n"
                               "### Keys & mouse\n\n- Ctrl+N New\n- F1 Help\n\n| Key | Does |\n| --- | --- |\n| F1 | Help |\n\n"
                               "```\n## For developers (in a code block)\n```\n\n## For developers\n\nBuild with cmake.\n";
    // No picture needs to exist in this folder: an address whose file is not found is still
    // rewritten to a file: address. The blank in the name shows the encoding, as it becomes %20.
    const std::string html = SHELL::ProgramHelp::HelpPageHtml(readme, "/opt/my help");
    const auto has = [&html](const std::string& part) { return html.find(part) != std::string::npos; };
    for (const char* shown : {"<a name=\"starting-the-program\"></a><h2>Starting the program</h2>",
                              "<code>stravo</code>", "<strong>a model</strong>", "<a href=\"https://x.example/n\">the notes</a>",
                              "<img src=\"file:///opt/my%20help/docs/pipe-dialog.png\" alt=\"The pipe dialog\"",
                              "&lt;script&gt;", "<a name=\"keys-mouse\"></a><h3>Keys &amp; mouse</h3>", "<li>F1 Help</li>",
                              "<td>F1</td>", "## For developers (in a code block)",
                              "<li><a href=\"#starting-the-program\">Starting the program</a></li>",
                              "<a href=\"#keys-mouse\">Keys &amp; mouse</a></li>"})
        EXPECT_TRUE(has(shown)) << shown << "\n" << html;
    for (const char* left : {"Build it as root", "Two commands", "scripts/run.sh", "Build with cmake", "<script>"})
        EXPECT_FALSE(has(left)) << left;
    EXPECT_EQ(html.rfind("<html>", 0), 0u);
}

// The help installed is the project's README: what F1 shows of it is for the person using the program, with none
// of the commands that build, test or picture it.
TEST(ProgramHelpPage, TheInstalledHelpCarriesNoDeveloperCommands) {
    std::ifstream in(std::string(STRAVO_SOURCE_DIR) + "/README.md", std::ios::binary);
    const std::string readme{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // An unreadable README would give an empty string, and all the checks for absent words would
    // then pass without testing anything.
    ASSERT_FALSE(readme.empty());
    const std::string html = SHELL::ProgramHelp::HelpPageHtml(readme, "/opt/help");
    std::string lines;
    // The lines are checked as well as the page because HelpTextLines picks out the user's part
    // with its own logic and does not go through usersPart.
    for (const std::string& line : SHELL::ProgramHelp::HelpTextLines(readme)) lines += line + "\n";
    for (const char* developers : {"formshots", "xvfb-run", "cmake --build", "scripts/test.sh", "stravo_app_forms_test"}) {
        EXPECT_EQ(html.find(developers), std::string::npos) << developers;
        EXPECT_EQ(lines.find(developers), std::string::npos) << developers;
    }
    // usersPart returns the whole README when this heading is missing, so renaming it in the
    // README would bring the build sections into the help.
    EXPECT_NE(html.find("Starting the program"), std::string::npos);
}

// A run of other characters gives one hyphen, so " & " becomes a single '-'. None is written at
// the start, and one left at the end is removed. The contents links, the heading names and the
// Overview command all rely on getting the same result.
TEST(ProgramHelpPage, AnAnchorIsTheHeadingsWordsInLowerCaseJoinedByHyphens) {
    const std::pair<const char*, const char*> cases[] = {
        {"Starting the program", "starting-the-program"},
        {"Drawing, running and reading a model", "drawing-running-and-reading-a-model"},
        {"  What it does not do  ", "what-it-does-not-do"},
        {"Keys & mouse", "keys-mouse"},
        {"", ""},
    };
    for (const auto& [heading, anchor] : cases) EXPECT_EQ(SHELL::ProgramHelp::HelpAnchor(heading), anchor) << heading;
}

// The deepest nesting of lists and quotations in a page.
int deepestNesting(const std::string& html) {
    // Counts only tags written without attributes, since the '>' is part of what is compared. The
    // contents list at the top of the page is closed before the text begins, so it adds no level
    // to the lists in the text.
    int depth = 0, deepest = 0;
    for (size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
        for (const char* tag : {"ul>", "ol>", "blockquote>"}) {
            if (html.compare(at + 1, std::strlen(tag), tag) == 0) deepest = std::max(deepest, ++depth);
            if (html.compare(at + 1, std::strlen(tag) + 1, std::string("/") + tag) == 0) --depth;
        }
    }
    EXPECT_EQ(depth, 0) << "every list the page opens it closes";
    return deepest;
}

// Thousands of nested items kept the help window from appearing for minutes, its layout growing with the depth: the
// page keeps a few levels, every deeper item a line of its own at the deepest.
TEST(ProgramHelpPage, DeepListsAndQuotationsAreFlattenedPastAFewDozenLevels) {
    const std::string opening = "# Stravo\n\n## Starting the program\n\n";
    std::string lists, quotes;
    // Each item is indented two blanks more than the one before, and each quotation has one more
    // '>'. The lists come to about 93 kB and the quotations to about 49 kB, below the 256 kB at
    // which the page would switch to plain lines and skip the flattening.
    for (int level = 0; level < 300; ++level) {
        lists += std::string(static_cast<size_t>(2 * level), ' ') + "- item " + std::to_string(level) + "\n";
        quotes += std::string(static_cast<size_t>(level + 1), '>') + " quoted " + std::to_string(level) + "\n";
    }
    for (const std::string& text : {lists, quotes}) {
        const std::string html = SHELL::ProgramHelp::HelpPageHtml(opening + text + "\nAfter the list.\n", "/opt/help");
        const int deepest = deepestNesting(html);
        // kDeepestNesting is 8; the bounds leave two levels either way, so the limit can be tuned
        // a little without touching this test.
        EXPECT_GE(deepest, 6);
        EXPECT_LE(deepest, 10);
        const bool list = text == lists;
        // Takes the outermost level, the last one kept (7, counted from 0), the first one
        // flattened (8), one in the middle and the innermost.
        for (const int level : {0, 7, 8, 150, 299}) {
            const std::string shown = (list ? "item " : "quoted ") + std::to_string(level);
            size_t at = html.find(shown);
            // Skips longer numbers that begin the same way: "item 7" is also the start of "item
            // 70".
            while (at != std::string::npos && std::isdigit(static_cast<unsigned char>(html[at + shown.size()])))
                at = html.find(shown, at + 1);
            ASSERT_NE(at, std::string::npos) << shown;
            // Only levels beyond the upper bound of 10 are certain to be flattened. Quotations are
            // left out because their paragraphs already stand on lines of their own, and only list
            // items get a break.
            if (list && level > 10) {
                // The break is four characters long, so it must end exactly where the item's text
                // starts.
                EXPECT_EQ(html.rfind("<br>", at) + 4, at) << shown << " stands on a line of its own";
            }
        }
        EXPECT_NE(html.find("<p>After the list.</p>"), std::string::npos);
    }
    // A page of a few levels is left as it was written.
    const std::string shallow = SHELL::ProgramHelp::HelpPageHtml(opening + "- a\n  - b\n    - c\n", "/opt/help");
    // Three levels stay below the limit, so every tag is kept and no break is put in.
    EXPECT_EQ(deepestNesting(shallow), 3);
    EXPECT_EQ(shallow.find("<br>"), std::string::npos);
}

// A text of megabytes is shown as its plain lines, without lists or pictures to lay out.
TEST(ProgramHelpPage, AVeryLongTextIsShownAsItsPlainLines) {
    std::string text = "# Stravo\n\n## Starting the program\n\n![The window](main.png)\n\n";
    // Grows the text to 1 MB, four times the limit for a formatted page. A round adds about 60
    // characters, so there are more than 17000 of them and number 15000, looked for below, lies
    // near the end.
    for (int i = 0; text.size() < (1u << 20); ++i)
        text += "- a **line** of <help> number " + std::to_string(i) + "\n  - and its nested line\n";
    const std::string html = SHELL::ProgramHelp::HelpPageHtml(text, "/opt/help");
    EXPECT_EQ(html.rfind("<html>", 0), 0u);
    EXPECT_NE(html.find("<pre>"), std::string::npos);
    // The contents list is missing too, because the plain page is returned before any heading is
    // collected.
    for (const char* absent : {"<ul>", "<li>", "<img", "<strong>", "<help>"}) EXPECT_EQ(html.find(absent), std::string::npos) << absent;
    // The marks are removed first and the rest is escaped afterwards, so the angle brackets of the
    // text remain visible as characters.
    EXPECT_NE(html.find("a line of &lt;help&gt; number 0\n"), std::string::npos);
    EXPECT_NE(html.find("number 15000\n"), std::string::npos);
    EXPECT_LT(html.size(), 2 * text.size());
}

// A picture file the window cannot show is named in the page with the reason, in place of the toolkit's box that
// names no file; a sound one and one of another address are shown.
TEST(ProgramHelpPage, APictureThatCannotBeShownIsNamedWithItsReason) {
    const testsupport::TempFolder folder("stravo-help pictures");
    // This file starts with the PNG signature but has no picture data behind it, while the next
    // one lacks even the signature. Both must end in a reason, not only the file of unknown
    // format.
    std::ofstream(folder / "broken.png", std::ios::binary) << "\x89PNG\r\n\x1a\nnot a picture at all";
    std::ofstream(folder / "words.png", std::ios::binary) << "just words";
    // A bitmap of one white pixel.
    const unsigned char bitmap[] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0,
                                    0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 0};
    // Written with its size, because the array contains zero bytes, at which inserting it as a
    // string would stop.
    std::ofstream(folder / "sound.bmp", std::ios::binary).write(reinterpret_cast<const char*>(bitmap), sizeof bitmap);
    // Covers each path through withPictureFiles: two files that do not load, one that does, an
    // address with a scheme, which is left alone, and a file that is not there, whose tag is kept.
    const std::string readme = "# Stravo\n\n## Starting the program\n\n![Broken](broken.png) ![Words](words.png)\n\n"
                               "![Sound](sound.bmp) ![Far](https://x.example/a.png) ![Missing](missing.png)\n";
    const std::string html = SHELL::ProgramHelp::HelpPageHtml(readme, folder.path().string());
    for (const char* name : {"broken.png", "words.png"}) {
        const std::string file = (folder / name).string();
        EXPECT_NE(html.find("<i>[Cannot read picture '" + file + "': "), std::string::npos) << name << "\n" << html;
        // The whole tag is replaced by the reason, so its alt text must be gone as well.
        EXPECT_EQ(html.find("alt=\"" + std::string(name[0] == 'b' ? "Broken" : "Words") + "\""), std::string::npos) << name;
    }
    for (const char* shown : {"sound.bmp\" alt=\"Sound\"", "<img src=\"https://x.example/a.png\"", "missing.png\" alt=\"Missing\""})
        EXPECT_NE(html.find(shown), std::string::npos) << shown << "\n" << html;
}

// PATH set to a folder of the test's own for as long as the object lives.
class ScopedPath {
public:
    explicit ScopedPath(const fs::path& folder) {
        // The value is copied into a string because the pointer from getenv may no longer be valid
        // after setenv.
        if (const char* old = std::getenv("PATH")) previous_ = old;
        setenv("PATH", folder.string().c_str(), 1);
    }
    // PATH belongs to the whole process, so objects of this class have to end in the reverse order
    // of their creation, as nested scopes do.
    ~ScopedPath() {
        if (previous_) setenv("PATH", previous_->c_str(), 1);
        else unsetenv("PATH");
    }

private:
    // Empty when PATH was not set at all, which is restored by unsetting it and differs from an
    // empty PATH.
    std::optional<std::string> previous_;
};

TEST_F(ProgramHelp, TheCalculatorIsTheFirstFoundOfTheDesktopsCalculatorsOrTheOnesToInstall) {
    // The programs are listed in an order other than the one StartCalculator tries, so a pass
    // shows that its own order decides: with xcalc and kcalc installed, kcalc starts.
    const struct {
        std::vector<const char*> installed;
        const char* started;  // null: none, the person is told which to install
    } cases[] = {
        {{}, nullptr},
        {{"xcalc"}, "xcalc"},
        {{"xcalc", "kcalc"}, "kcalc"},
        {{"galculator", "gnome-calculator"}, "gnome-calculator"},
        {{"galculator", "xcalc"}, "galculator"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A new folder for each case, so that programs from an earlier case are not found again.
        const fs::path bin = temp.path() / ("bin" + std::to_string(++n));
        fs::create_directories(bin);
        for (const char* program : c.installed) {
            std::ofstream(bin / program) << "#!/bin/sh\n";
            fs::permissions(bin / program, fs::perms::owner_all);
        }
        // A file of a calculator's name that cannot be run is passed over.
        std::ofstream(bin / "gnome-calculator.txt") << "";
        // PATH holds only this folder, which hides any calculator installed on the machine.
        ScopedPath path(bin);
        std::vector<std::vector<std::string>> started;
        // Records the command line instead of starting a process. Returning true counts as a
        // successful start, so no message follows.
        platform::system::ScopedLauncher launcher([&started](const std::vector<std::string>& argv) {
            started.push_back(argv);
            return true;
        });
        if (!c.started)
            script.expectMessage("No calculator program was found. Install one of gnome-calculator, kcalc, galculator or "
                                 "xcalc (for example with: sudo apt install gnome-calculator), then choose Calculator again.");
        SHELL::MainCommands(SHELL::CreateMainWindow()).RunCommand(1216);
        EXPECT_TRUE(script.done());
        // Exactly one start is expected, with the bare program name and no arguments.
        if (c.started) EXPECT_EQ(started, (std::vector<std::vector<std::string>>{{c.started}}));
        else EXPECT_TRUE(started.empty());
    }
}

TEST_F(ProgramHelp, AWebPageThatNoBrowserCanOpenIsShownToCopy) {
    // Every start is refused, so the message depends only on whether xdg-open is found on the PATH
    // in force.
    platform::system::ScopedLauncher launcher([](const std::vector<std::string>&) { return false; });
    // xdg-open there but failing, and not there at all.
    const fs::path bin = temp.path() / "bin";
    fs::create_directories(bin);
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nexit 3\n";
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    {
        ScopedPath path(bin);
        script.expectMessage("xdg-open could not open this address in a web browser. Open it in your browser yourself:"
                             "\n\nhttp://www.corvane.example");
        SHELL::MainCommands(SHELL::CreateMainWindow()).RunCommand(1911);
        EXPECT_TRUE(script.done());
    }
    {
        // This folder is never created, so the search for xdg-open finds nothing.
        ScopedPath path(temp.path() / "nowhere");
        script.expectMessage("xdg-open is not installed to open this address in a web browser. Open it in your browser "
                             "yourself:\n\nhttp://www.corvane.example");
        SHELL::MainCommands(SHELL::CreateMainWindow()).RunCommand(1911);
        EXPECT_TRUE(script.done());
    }
    // An address with a blank is never handed to the browser.
    script.expectMessage("No web browser could be started for this address. Open it in your browser yourself:\n\n"
                         "http://a b");
    // Called directly, since the address is the point here and the menu command brings its own.
    // The PATH from before the two blocks is in force again.
    SHELL::ProgramHelp::OpenWebPage("http://a b");
    EXPECT_TRUE(script.done());
}

}  // namespace
}  // namespace shell_test
