// Test helpers of printing: a table window made of real lists, grids and tab strips, print surroundings that
// hand it out, and the page count, page size and text of a written PDF read with the poppler tools.
#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/Link.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Tabs.h"
#include "ui/output/TextExport.h"
#include "ui/report/PrinterMod.h"

namespace printtest {

// Reads the command's standard output in blocks of 4096 bytes until the pipe ends. The exit status
// is dropped, so a command that cannot start or prints nothing gives an empty string, and callers
// judge by the text alone.
inline std::string runCommand(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        size_t n;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
        ::pclose(pipe);
    }
    return out;
}

// Single quotes keep a path with spaces together as one word of the shell command.
inline std::string quoted(const std::string& path) { return "'" + path + "'"; }

// "Pages:" of pdfinfo; -1 when the file is no PDF.
inline int pdfPageCount(const std::string& path) {
    const std::string info = runCommand("pdfinfo " + quoted(path) + " 2>/dev/null");
    const size_t at = info.find("Pages:");
    // pdfinfo's messages go to /dev/null, so a failed run shows only as text without the label.
    if (at == std::string::npos) return -1;
    // The 6 skips the length of "Pages:", and atoi passes over the blanks after it: "Pages:
    // 3" gives 3.
    return std::atoi(info.c_str() + at + 6);
}

inline std::string pdfInfo(const std::string& path) { return runCommand("pdfinfo " + quoted(path) + " 2>/dev/null"); }

// The text of pages from..to (0: to the last), laid out as on the page.
inline std::string pdfText(const std::string& path, int from = 1, int to = 0) {
    std::string command = "pdftotext -layout -f " + std::to_string(from);
    // Without -l pdftotext runs on to the last page, which is what 0 stands for here. The lone "-"
    // at the end of the command sends the text to standard output, where runCommand picks it up.
    if (to > 0) command += " -l " + std::to_string(to);
    return runCommand(command + " " + quoted(path) + " - 2>/dev/null");
}

// Counts matches that do not overlap: "aa" is found twice in "aaaa". The search moves on by the
// length of part, so part needs at least one character.
inline int countOf(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// The texts drawn on one page of the control, in drawing order.
inline std::vector<const platform::canvas::Primitive*> pageTexts(const platform::print::PrintControl& control, int page) {
    // The returned pointers lead into the items of the display list, so each list is held here
    // until the program ends. Without this the pointers could dangle once the caller has them.
    static std::vector<std::shared_ptr<const platform::canvas::DisplayList>> kept;
    auto picture = control.PagePicture(page);
    kept.push_back(picture);
    std::vector<const platform::canvas::Primitive*> texts;
    if (!picture) return texts;
    for (const auto& item : picture->items)
        if (item.kind == platform::canvas::PrimitiveKind::Text) texts.push_back(&item);
    return texts;
}

// A table window of real controls: sections of four kinds with their lists or grids and tab strips.
class FakeTableWindow : public PrintSectionWindow {
public:
    // One section of the fake window. addList fills list and addGrid fills grid; a section made by
    // addReference has neither and is told apart by special.
    struct Section {
        std::string name;
        bool use = true;
        std::unique_ptr<platform::ui::ListBox> list;
        std::unique_ptr<platform::ui::Grid> grid;
        int16_t special = 0;
        bool tab = true;
    };

    // Only kinds 0 to 2 have a tab strip. Kind 3 has sections but no strip, hence the tests for
    // kind < 3 further down.
    FakeTableWindow() : form_("FakeTableWindow") {
        for (int k = 0; k < 3; ++k) tabs_[static_cast<size_t>(k)] = std::make_unique<platform::ui::TabStrip>(&form_, "TBS" + std::to_string(k));
    }

    // The returned list box is held through a pointer, so the reference stays good when more
    // sections are added and their vector moves its elements.
    platform::ui::ListBox& addList(int16_t kind, const std::string& name, const std::vector<std::string>& lines) {
        Section& s = add(kind, name);
        s.list = std::make_unique<platform::ui::ListBox>(&form_, "LST" + std::to_string(++made_));
        for (const std::string& line : lines) s.list->AddItem(line);
        return *s.list;
    }
    // rows[0] is the header row; column 0 the row labels.
    platform::ui::Grid& addGrid(int16_t kind, const std::string& name, const std::vector<std::vector<std::string>>& rows) {
        Section& s = add(kind, name);
        s.grid = std::make_unique<platform::ui::Grid>(&form_, "GRD" + std::to_string(++made_));
        s.grid->setRows(static_cast<int>(rows.size()));
        // The header row alone decides the number of columns; an empty table becomes a grid of 0
        // rows and 0 columns.
        s.grid->setCols(rows.empty() ? 0 : static_cast<int>(rows[0].size()));
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c) s.grid->setTextMatrix(static_cast<int>(r), static_cast<int>(c), rows[r][c]);
        return *s.grid;
    }
    // A reference is a section of kind 0 with special set to -1 and no control, so sectionControls
    // hands out null for both its list and its grid.
    Section& addReference(const std::string& name) {
        Section& s = add(0, name);
        s.special = -1;
        return s;
    }
    // Gives write access so that a test can change a section. The index is not checked here, and
    // the reference holds only until another section of the same kind is added.
    Section& section(int16_t kind, int index) { return kinds_[static_cast<size_t>(kind)][static_cast<size_t>(index)]; }

    int sectionCount(int16_t kind) const override { return static_cast<int>(kinds_[static_cast<size_t>(kind)].size()); }
    std::string sectionName(int16_t kind, int index) const override { return at(kind, index).name; }
    bool sectionUse(int16_t kind, int index) const override { return at(kind, index).use; }
    // The answer is 1 for a list and 2 for everything else, which includes a reference section
    // without a control.
    int32_t sectionControlType(int16_t kind, int index) const override { return at(kind, index).list ? 1 : 2; }
    SectionControls sectionControls(int16_t kind, int index) override {
        SectionControls c;
        // Kind 2 with index -999 asks for the tab strip alone. It must be answered before at(),
        // which would throw on that index.
        if (kind == 2 && index == -999) {
            c.TabStrip1 = tabs_[2].get();
            return c;
        }
        const Section& s = at(kind, index);
        c.List1 = s.list.get();
        c.Grid1 = s.grid.get();
        c.Special = s.special;
        if (kind < 3) c.TabStrip1 = tabs_[static_cast<size_t>(kind)].get();
        return c;
    }
    std::string referenceText() const override { return reference; }
    // Loads and unloads are only counted, so a test can compare the two numbers.
    void loadSpecialSections() override { ++specialLoads; }
    void unloadSpecialSections() override { ++specialUnloads; }

    std::string reference;
    int specialLoads = 0, specialUnloads = 0;

private:
    // Adds the section and, for kinds 0 to 2, a tab of the same name, which keeps strip and
    // sections in the same order. The next add of this kind may move the section, so callers
    // finish with the reference first.
    Section& add(int16_t kind, const std::string& name) {
        auto& list = kinds_[static_cast<size_t>(kind)];
        list.push_back(Section{});
        list.back().name = name;
        if (kind < 3) tabs_[static_cast<size_t>(kind)]->Add(-1, name, name);
        return list.back();
    }
    const Section& at(int16_t kind, int index) const { return kinds_[static_cast<size_t>(kind)].at(static_cast<size_t>(index)); }

    // Declared before the controls, so it is built before them and destroyed after them; they are
    // given its address.
    platform::ui::Form form_;
    std::array<std::unique_ptr<platform::ui::TabStrip>, 3> tabs_;
    std::array<std::vector<Section>, 4> kinds_;
    // Lists and grids share this number: a list followed by a grid become LST1 and GRD2.
    int made_ = 0;
};

// Print surroundings over fake windows; each member may be left empty.
class FakeSurroundings : public PrinterMod::PrintSurroundings {
public:
    int16_t ActivePrimaryWindow() override { return active; }
    PrinterMod::TableWindowPrint TableWindow(int16_t window) override {
        if (window == PrinterMod::kModelData) return modelData;
        if (window == PrinterMod::kOutput) return output;
        return {};
    }
    std::shared_ptr<const platform::canvas::DisplayList> GraphPicture() override { return graph; }
    PrinterMod::PicturePrinter* Pictures() override { return pictures; }
    void ShowMainWindow(bool show) override {
        // The request is recorded even when no main window is set, so tests can check it without a
        // form.
        mainShown = show;
        if (main == nullptr) return;
        if (show) main->Show();
        else main->Hide();
    }
    platform::ui::Form* MainWindow() override { return main; }
    platform::ui::Form* main = nullptr;

    int16_t active = 3;
    PrinterMod::TableWindowPrint modelData, output;
    std::shared_ptr<const platform::canvas::DisplayList> graph;
    // Like main, this is a plain pointer: the test owns the object and must keep it alive while
    // the surroundings are used.
    PrinterMod::PicturePrinter* pictures = nullptr;
    bool mainShown = true;
};

}  // namespace printtest
