#pragma once

// A generator of realistic made-up GEDCOM files for the benchmarks: the same seed, size and
// character set always give the same bytes, on every machine.
//
// The tree grows over generations from a few founders: couples marry (within the tree or with
// a newcomer), have zero to six children, now and then remarry; each person has a name (one
// in five with letters outside ASCII), three to six events with dates in the usual GEDCOM
// forms and places, and now and then an inline note, a pointer to a NOTE record, an event
// note, a source citation, a witness or an adoption. Records come as genealogy programs write
// them: the header, every INDI, every FAM, the NOTE and SOUR records, the trailer.
//
// UTF-8 files begin with a byte-order mark and end their lines with "\n"; ANSEL files end
// their lines with "\r\n" and write each accented letter as its mark byte followed by the
// base letter, so both variants hold the same text.

#include <cstdint>
#include <string>

namespace tavorin::bench {

enum class SyntheticCharset { kUtf8, kAnsel };

struct SyntheticGedcomOptions {
    std::uint64_t individuals = 100000;
    std::uint64_t seed = 1;
    SyntheticCharset charset = SyntheticCharset::kUtf8;
};

struct SyntheticGedcomCounts {
    std::uint64_t individuals = 0;
    std::uint64_t families = 0;
    std::uint64_t notes = 0;  // NOTE records
    std::uint64_t generations = 0;
    std::uint64_t bytes = 0;
};

// Writes a tree of exactly `options.individuals` INDI records to `path` (replacing the file).
// Throws std::runtime_error naming the path when the file cannot be written.
SyntheticGedcomCounts WriteSyntheticGedcom(const std::string& path,
                                           const SyntheticGedcomOptions& options);

// "UTF-8" or "ANSEL"; the parser accepts these names in any letter case. False for another.
const char* SyntheticCharsetName(SyntheticCharset charset);
bool ParseSyntheticCharset(const std::string& name, SyntheticCharset& charset);

}  // namespace tavorin::bench
