// A workbook opened read-only: format detection, sheets by name, closing.
#include "platform/spreadsheet/Workbook.h"

#include "platform/LineReading.h"
#include "platform/spreadsheet/CsvReader.h"
#include "platform/spreadsheet/XlsxPackage.h"

#include <filesystem>
#include <fstream>

namespace platform::spreadsheet {

namespace {

constexpr const char* kCannotOpen = "The file cannot be opened";
constexpr const char* kNotAWorkbook = "The file is neither an .xlsx workbook nor comma-separated text";
constexpr const char* kNoSuchSheet = "The workbook has no sheet of that name: ";
constexpr const char* kClosed = "The workbook is closed";

bool sameSheetName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

bool hasExtension(const std::string& path, const std::string& extension) {
    return sameSheetName(std::filesystem::path(path).extension().string(), extension);
}

}  // namespace

struct Workbook::Source {
    std::vector<std::string> names;
    std::vector<std::unique_ptr<Worksheet>> loaded;  // beside names; a CSV sheet is loaded at once
    std::unique_ptr<XlsxPackage> package;            // null for a CSV file and after close
    bool closed = false;
};

Workbook::Workbook(std::unique_ptr<Source> source) : source_(std::move(source)) {}

Workbook::~Workbook() = default;

std::unique_ptr<Workbook> Workbook::openReadOnly(const std::string& path, std::string* error,
                                                 const WorkbookLimits& limits) {
    std::string why;
    auto fail = [&](const std::string& reason) -> std::unique_ptr<Workbook> {
        if (error) *error = reason;
        return nullptr;
    };

    char signature[4] = {};
    {
        std::error_code ignored;
        std::ifstream in = platform::openRegularFile(path);
        if (!in || std::filesystem::is_directory(path, ignored)) return fail(kCannotOpen);
        in.read(signature, sizeof signature);
    }
    auto source = std::make_unique<Source>();
    if (signature[0] == 'P' && signature[1] == 'K') {
        source->package = XlsxPackage::open(path, limits.maxPartBytes, why);
        if (!source->package) return fail(why);
        for (const auto& entry : source->package->sheets()) source->names.push_back(entry.name);
        source->loaded.resize(source->names.size());
    } else if (hasExtension(path, ".csv")) {
        auto sheet = readCsvFile(path, limits.maxPartBytes, why);
        if (!sheet) return fail(why);
        source->names.push_back(sheet->name());
        source->loaded.push_back(std::make_unique<Worksheet>(std::move(*sheet)));
    } else {
        return fail(kNotAWorkbook);
    }
    if (error) error->clear();
    return std::unique_ptr<Workbook>(new Workbook(std::move(source)));
}

std::vector<std::string> Workbook::sheetNames() const { return source_->names; }

const Worksheet* Workbook::sheet(const std::string& name) {
    if (source_->closed) {
        lastError_ = kClosed;
        return nullptr;
    }
    for (std::size_t i = 0; i < source_->names.size(); ++i) {
        if (!sameSheetName(source_->names[i], name)) continue;
        if (!source_->loaded[i]) {
            auto sheet = source_->package->loadSheet(source_->package->sheets()[i], lastError_);
            if (!sheet) return nullptr;
            source_->loaded[i] = std::make_unique<Worksheet>(std::move(*sheet));
        }
        lastError_.clear();
        return source_->loaded[i].get();
    }
    lastError_ = kNoSuchSheet + name;
    return nullptr;
}

void Workbook::close() {
    source_->package.reset();
    source_->closed = true;
}

}  // namespace platform::spreadsheet
