// Imports arbitrary bytes as a GEDCOM file and exports the tree into a temporary folder. The
// export options (layout, separate charts, notes, generations, page sizes, text index) are
// chosen from a hash of the input, so that the input stays a plain GEDCOM file and every
// combination is reached. An export into a fresh, writable folder must not fail.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include "fuzz_support.h"
#include "gedcom/family_tree.h"
#include "html/export_driver.h"
#include "services/string_setter.h"
#include "settings/export_options.h"
#include "settings/gendex_options.h"
#include "settings/partition_options.h"

namespace {

using tavorin::fuzz::Require;

std::uint64_t Hash(const std::uint8_t* data, std::size_t size) {
    std::uint64_t hash = 1469598103934665603ULL;
    for (std::size_t i = 0; i < size; ++i) {
        hash = (hash ^ data[i]) * 1099511628211ULL;
    }
    return hash;
}

// Takes `count` values' worth of bits from `bits`.
unsigned Take(std::uint64_t& bits, unsigned count) {
    const auto value = static_cast<unsigned>(bits % count);
    bits /= count;
    return value;
}

tavorin::ExportOptions ChooseOptions(std::uint64_t bits, const std::string& folder) {
    tavorin::ExportOptions options;
    options.IncludeDescendentChart = Take(bits, 2) != 0;
    options.SeparateDescendentChart = Take(bits, 2) != 0;
    options.NumDescendentGenerations = static_cast<int>(Take(bits, 5));
    options.IncludeAncestorChart = Take(bits, 2) != 0;
    options.SeparateAncestorChart = Take(bits, 2) != 0;
    options.NumAncestorGenerations = static_cast<int>(Take(bits, 5));
    options.IncludeNotes = Take(bits, 2) != 0;
    options.Folder = folder;
    options.HomePage = Take(bits, 2) != 0 ? "https://example.org/" : "";
    options.EMailAddress = Take(bits, 2) != 0 ? "someone@example.org" : "";
    options.IncludeStyleSheetRef = Take(bits, 2) != 0;
    options.StyleSheetName = "style.css";
    options.AncestorIndent = Take(bits, 4);
    options.DescendentIndent = Take(bits, 4);
    options.IncludePlaceOfBirthInIndex = Take(bits, 2) != 0;
    tavorin::SetUseFlatDirectoryStructure(Take(bits, 2) != 0);
    tavorin::SetIndividualsPerFile(1 + static_cast<int>(Take(bits, 3)));
    tavorin::SetIndexBlockSize(1 + static_cast<int>(Take(bits, 3)));
    tavorin::SetIndexBlocksPerFile(1 + static_cast<int>(Take(bits, 3)));
    tavorin::SetIndexRequired(static_cast<int>(Take(bits, 2)));
    tavorin::SetIndexIncludesGedcomId(static_cast<int>(Take(bits, 2)));
    return options;
}

// A folder of this process under the system's temporary folder, emptied before each export
// and removed when the process ends.
class OutputFolder {
  public:
    OutputFolder() {
        path_ = (std::filesystem::temp_directory_path() / "tavorin-export-fuzz-XXXXXX").string();
        Require(::mkdtemp(path_.data()) != nullptr, "mkdtemp");
    }
    ~OutputFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    OutputFolder(const OutputFolder&) = delete;
    OutputFolder& operator=(const OutputFolder&) = delete;

    const std::string& Empty() {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directory(path_);
        return path_;
    }

  private:
    std::string path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static tavorin::fuzz::InputFile input;
    tavorin::fuzz::ResetProcessState();
    const std::string& path = input.Hold(data, size);

    tavorin::FamilyTree tree{tavorin::WriteSite};
    std::string error;
    tavorin::TemplateStringSetter<> errorSink(error);
    if (!tree.Import(path, tavorin::fuzz::WindowManager(), 0, errorSink)) {
        return 0;
    }

    static OutputFolder output;
    const std::string& folder = output.Empty();
    const tavorin::ExportOptions options = ChooseOptions(Hash(data, size), folder);
    try {
        tree.Export(options, tavorin::fuzz::WindowManager());
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "export failed: %s\n", failure.what());
        std::abort();
    }
    Require(std::filesystem::exists(std::filesystem::path(folder) / "surnames.htm"),
            "no surname list");
    return 0;
}
