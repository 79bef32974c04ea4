// Reads arbitrary bytes as a GEDCOM file, line by line: first with TextFileReader alone, then
// with GedcomReader (signature, header, line splitting, continuation folding), walking every
// line. The first input byte may put one of the signatures in front of the rest, so that every
// storage (8-bit, UTF-16 and UTF-32 in both byte orders, with and without mark) is reached
// from any input.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "fuzz_support.h"
#include "gedcom/gedcom_reader.h"
#include "gedcom/text_file_reader.h"

namespace {

using tavorin::fuzz::Require;

// The first bytes of each signature row, or nothing.
constexpr std::string_view kPrefixes[] = {
    {"\xFF\xFE\x00\x00", 4}, {"\x00\x00\xFE\xFF", 4},
    {"\x30\x00\x00\x00", 4}, {"\x00\x00\x00\x30", 4},
    {"\xFF\xFE\x30\x00", 4}, {"\xFE\xFF\x00\x30", 4},
    {"\xEF\xBB\xBF\x30", 4}, {"\x30\x00", 2},
    {"\x00\x30", 2},         {"\x30", 1},
};

std::string BytesOf(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return {};
    }
    // A first byte that names a row puts that row's signature in front of the rest; any other
    // first byte stays part of the file.
    const std::uint8_t choice = data[0];
    constexpr std::size_t kRows = std::size(kPrefixes);
    if (choice >= 0xF0 && choice - 0xF0u < kRows) {
        std::string bytes(kPrefixes[choice - 0xF0u]);
        bytes.append(reinterpret_cast<const char*>(data + 1), size - 1);
        return bytes;
    }
    return std::string(reinterpret_cast<const char*>(data), size);
}

void ReadAllLines(const std::string& bytes) {
    auto reader = tavorin::TextFileReader::FromBytes(bytes, tavorin::fuzz::WindowManager());
    try {
        reader.DetectSignature();
    } catch (const std::exception&) {
        return;  // an unknown start is a reported failure
    }
    std::string line;
    std::size_t lines = 0;
    while (!reader.AtEnd()) {
        reader.ReadLine(line);
        ++lines;
        // Every line but the last consumes at least its line end.
        Require(lines <= bytes.size() + 1, "TextFileReader keeps delivering lines");
    }
    reader.ReadLine(line);
    Require(line.empty(), "a line after the end of the file");
}

void WalkGedcomLines(const std::string& bytes) {
    try {
        tavorin::GedcomReader reader(
            tavorin::TextFileReader::FromBytes(bytes, tavorin::fuzz::WindowManager()));
        std::string pointer;
        std::size_t steps = 0;
        // Alternate the two ways through a file that the record readers use.
        while (!reader.AtEnd()) {
            reader.ValueAsPointer(pointer);
            if (steps % 3 == 2) {
                reader.SkipSubtree();
            } else {
                reader.Advance();
            }
            ++steps;
            Require(steps <= bytes.size() + 1, "GedcomReader keeps delivering lines");
        }
    } catch (const std::exception&) {
        // Unknown signature, header or CHAR value: reported failures.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tavorin::fuzz::ResetProcessState();
    const std::string bytes = BytesOf(data, size);
    ReadAllLines(bytes);
    WalkGedcomLines(bytes);
    return 0;
}
