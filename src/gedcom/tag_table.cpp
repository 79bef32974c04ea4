#include "gedcom/tag_table.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace tavorin {

namespace {

struct TagRow {
    TagCode code;
    TagNames names;
};

// The long forms are matched as files write them, misspellings included (ORDNINATION,
// PROBBATE).
constexpr std::array<TagRow, 61> kRows{{
    {TagCode::kHead, {"HEAD", "HEADER"}},
    {TagCode::kChar, {"CHAR", "CHARACTER"}},
    {TagCode::kIndi, {"INDI", "INDIVIDUAL"}},
    {TagCode::kFam, {"FAM", "FAMILY"}},
    {TagCode::kName, {"NAME", "NAME"}},
    {TagCode::kBirt, {"BIRT", "BIRTH"}},
    {TagCode::kDeat, {"DEAT", "DEATH"}},
    {TagCode::kOccu, {"OCCU", "OCCUPATION"}},
    {TagCode::kBapm, {"BAPM", "BAPTISM"}},
    {TagCode::kChr, {"CHR", "CHRISTENING"}},
    {TagCode::kBuri, {"BURI", "BURIAL"}},
    {TagCode::kResi, {"RESI", "RESIDENCE"}},
    {TagCode::kAddr, {"ADDR", "ADDRESS"}},
    {TagCode::kEven, {"EVEN", "EVENT"}},
    {TagCode::kFact, {"FACT", "FACT"}},
    {TagCode::kType, {"TYPE", "TYPE"}},
    {TagCode::kFams, {"FAMS", "FAMILY_SPOUSE"}},
    {TagCode::kFamc, {"FAMC", "FAMILY_CHILD"}},
    {TagCode::kDate, {"DATE", "DATE"}},
    {TagCode::kPlac, {"PLAC", "PLACE"}},
    {TagCode::kWife, {"WIFE", "WIFE"}},
    {TagCode::kHusb, {"HUSB", "HUSBAND"}},
    {TagCode::kMarr, {"MARR", "MARRIAGE"}},
    {TagCode::kChil, {"CHIL", "CHILD"}},
    {TagCode::kBapl, {"BAPL", "BAPTISM_LDS"}},
    {TagCode::kBarm, {"BARM", "BAR_MITZVAH"}},
    {TagCode::kBasm, {"BASM", "BAS_MITZVAH"}},
    {TagCode::kChra, {"CHRA", "ADULT_CHRISTENING"}},
    {TagCode::kGrad, {"GRAD", "GRADUATION"}},
    {TagCode::kDiv, {"DIV", "DIVORCE"}},
    {TagCode::kAnul, {"ANUL", "ANNULMENT"}},
    {TagCode::kNote, {"NOTE", "NOTE"}},
    {TagCode::kCont, {"CONT", "CONTINUATION"}},
    {TagCode::kConc, {"CONC", "CONCATENATION"}},
    {TagCode::kCaus, {"CAUS", "CAUSE"}},
    {TagCode::kTrlr, {"TRLR", "TRAILER"}},
    {TagCode::kWitn, {"_WITN", "_WITNESS"}},
    {TagCode::kAdop, {"ADOP", "ADOPTION"}},
    {TagCode::kBles, {"BLES", "BLESSING"}},
    {TagCode::kConf, {"CONF", "CONFIRMATION"}},
    {TagCode::kCrem, {"CREM", "CREMATION"}},
    {TagCode::kEmig, {"EMIG", "EMIGRATION"}},
    {TagCode::kFcom, {"FCOM", "FIRST_COMMUNION"}},
    {TagCode::kImmi, {"IMMI", "IMMIGRATION"}},
    {TagCode::kNatu, {"NATU", "NATURALIZATION"}},
    {TagCode::kOrdn, {"ORDN", "ORDNINATION"}},
    {TagCode::kReti, {"RETI", "RETIREMENT"}},
    {TagCode::kProb, {"PROB", "PROBBATE"}},
    {TagCode::kWill, {"WILL", "WILL"}},
    {TagCode::kDivf, {"DIVF", "DIVORCE_FILED"}},
    {TagCode::kEnga, {"ENGA", "ENGAGEMENT"}},
    {TagCode::kMarb, {"MARB", "MARRIAGE_BANN"}},
    {TagCode::kMarc, {"MARC", "MARR_CONTRACT"}},
    {TagCode::kMarl, {"MARL", "MARR_LICENSE"}},
    {TagCode::kMars, {"MARS", "MARR_SETTLEMENT"}},
    {TagCode::kEndl, {"ENDL", "ENDOWMENT"}},
    {TagCode::kSlgs, {"SLGS", "SEALING_SPOUSE"}},
    {TagCode::kSlgc, {"SLGC", "SEALING_CHILD"}},
    {TagCode::kPedi, {"PEDI", "PEDIGREE"}},
    {TagCode::kCens, {"CENS", "CENSUS"}},
    {TagCode::kResn, {"RESN", "RESTRICTION"}},
}};

// Every tag and long form in an open-addressing hash table, so that a look-up costs one short
// hash and usually one comparison. Filled in row order and keeping the first entry of a name,
// which gives the same result as trying the rows one after another.
class TagIndex {
  public:
    constexpr TagIndex() {
        for (const TagRow& row : kRows) {
            Insert(row.names.tag, row.code);
            Insert(row.names.longForm, row.code);
        }
    }

    constexpr TagCode Find(std::string_view text) const {
        if (text.empty() || text.size() > kLongestName) {
            return TagCode::kUnknown;
        }
        for (std::size_t slot = Hash(text) & kMask;; slot = (slot + 1) & kMask) {
            const Entry& entry = slots_[slot];
            if (entry.name.empty()) {
                return TagCode::kUnknown;
            }
            if (entry.name == text) {
                return entry.code;
            }
        }
    }

  private:
    static constexpr std::size_t kSlotCount = 256;  // a power of two, over twice the names
    static constexpr std::size_t kMask = kSlotCount - 1;
    static constexpr std::size_t kLongestName = 17;  // ADULT_CHRISTENING

    struct Entry {
        std::string_view name;
        TagCode code = TagCode::kUnknown;
    };

    // Only the length and three bytes: cheap on every line, and few enough names collide.
    static constexpr std::size_t Hash(std::string_view text) {
        const auto byte = [&](std::size_t i) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(text[i]));
        };
        const std::uint32_t key = byte(0) | byte(text.size() > 2 ? 2 : 0) << 8 |
                                  byte(text.size() - 1) << 16 |
                                  static_cast<std::uint32_t>(text.size()) << 24;
        return (key * 0xC2B2AE35u) >> 24;  // at most 4 probes for the names of the table
    }

    constexpr void Insert(std::string_view name, TagCode code) {
        for (std::size_t slot = Hash(name) & kMask;; slot = (slot + 1) & kMask) {
            Entry& entry = slots_[slot];
            if (entry.name == name) {
                return;
            }
            if (entry.name.empty()) {
                entry = {name, code};
                return;
            }
        }
    }

    std::array<Entry, kSlotCount> slots_{};
};

// Built by the compiler, so a look-up never waits on a first-use check.
constexpr TagIndex kTagIndex;

}  // namespace

TagCode LookUpTag(std::string_view text) {
    return kTagIndex.Find(text);
}

TagNames NamesOfTag(TagCode code) {
    for (const TagRow& row : kRows) {
        if (row.code == code) {
            return row.names;
        }
    }
    return {};
}

}  // namespace tavorin
