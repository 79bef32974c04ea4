/*
 * Generates a deterministic GEDCOM text of n people linked as a binary heap: family f holds person
 * f as its child and persons 2f and 2f + 1 as its partners, so higher numbers belong to older
 * generations. The code first plans every family and records, for each person, the families they
 * are a child or a spouse in. It then writes the records in order: INDI, then FAM, then shared
 * NOTE. Remainders of the person or family number switch off names, dates, partners and marriages,
 * and switch on notes and foster or adopted links. A multiplicative hash picks names and places
 * from fixed lists.
 */
#include "test_tree.h"

#include <array>
#include <string_view>
#include <vector>

namespace tavorin::test {

namespace {

// One entry is an empty string, and one pair differs only in an accent, so sorting and indexing
// see such names.
constexpr std::array<std::string_view, 16> kSurnames{
    "Adams",    "Álvarez", "Alvarez", "Eder",    "Ébert", "van der Berg",
    "O'Neil",   "Øster",   "Łukasz",  "Šťastný", "Zoë",   "Müller",
    "Nováková", "",        "Young",   "Эйлер"};
constexpr std::array<std::string_view, 10> kGiven{"John", "Mary", "Jiří",  "Anna", "Ève",
                                                  "Carl", "Dora", "Łucja", "Sven", "Olaf"};
constexpr std::array<std::string_view, 5> kPlaces{"Leeds, Yorkshire", "Dolní Lhota", "Gent",
                                                  "Lyon, Rhône", "Ísafjörður"};

// For example, Id('F', 12) gives "@F12@".
std::string Id(char kind, int n) {
    return "@" + std::string(1, kind) + std::to_string(n) + "@";
}

struct FamilyPlan {
    int husband = 0;  // 0: none
    int wife = 0;
    std::vector<std::pair<int, std::string_view>> children;  // person, PEDI value or empty
    bool married = true;
};

}  // namespace

std::string MakeTestTree(int individuals) {
    const int n = individuals;
    // Family f (1-based) is the parent family of person f: husband 2f, wife 2f + 1.
    std::vector<FamilyPlan> families(std::size_t(n) + 1);
    std::vector<std::vector<std::pair<int, std::string_view>>> childOf(std::size_t(n) + 1);
    std::vector<std::vector<int>> spouseIn(std::size_t(n) + 1);
    // Records the link on both sides, so that each CHIL line in a FAM record has a matching FAMC
    // line in the child's INDI record.
    auto addChild = [&](int family, int child, std::string_view pedigree) {
        families[std::size_t(family)].children.emplace_back(child, pedigree);
        childOf[std::size_t(child)].emplace_back(family, pedigree);
    };
    int familyCount = 0;
    // With n = 10: family 3 gets husband 6 and no wife, because 3 % 7 == 3. Family 5 has both
    // partners cleared but is still kept. Family 6 is skipped, because persons 12 and 13 do not
    // exist. familyCount ends as the highest kept family.
    for (int f = 1; f <= n; ++f) {
        int husband = 2 * f <= n ? 2 * f : 0;
        int wife = 2 * f + 1 <= n ? 2 * f + 1 : 0;
        if (f % 7 == 3) wife = 0;             // no wife
        if (f % 19 == 5) husband = wife = 0;  // children but no partner
        // Skips a family with no partners, except the f % 19 == 5 families, which keep person f as
        // a child with no parents.
        if (husband == 0 && wife == 0 && f % 19 != 5) continue;
        familyCount = f;
        families[std::size_t(f)].husband = husband;
        families[std::size_t(f)].wife = wife;
        families[std::size_t(f)].married = f % 5 != 1;
        if (husband != 0) spouseIn[std::size_t(husband)].push_back(f);
        if (wife != 0) spouseIn[std::size_t(wife)].push_back(f);
        addChild(f, f, f % 10 == 4 ? "foster" : "");
    }
    // A second, adoptive parent family for some people; a family with siblings.
    for (int p = 17; p <= n; p += 17) {
        int adoptive = p / 3;
        if (adoptive >= 1 && adoptive != p &&
            (families[std::size_t(adoptive)].husband != 0 ||
             families[std::size_t(adoptive)].wife != 0))
            addChild(adoptive, p, "adopted");
    }
    // Second marriages without children: person p and person p + 1.
    std::vector<FamilyPlan> extra;
    // The extra families are numbered after familyCount, in the same order that writeFamily uses
    // at the end. This means FAMS lines can name them before their FAM records are written.
    for (int p = 23; p + 1 <= n; p += 23) {
        FamilyPlan plan;
        plan.husband = p;
        plan.wife = p + 1;
        extra.push_back(plan);
        spouseIn[std::size_t(p)].push_back(familyCount + int(extra.size()));
        spouseIn[std::size_t(p + 1)].push_back(familyCount + int(extra.size()));
    }

    std::string out;
    // Only a size hint of roughly 260 bytes per person; the output may grow past it.
    out.reserve(std::size_t(n) * 260);
    out += "0 HEAD\n1 SOUR TAVORIN_TESTS\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n";
    out += "1 CHAR UTF-8\n";
    for (int p = 1; p <= n; ++p) {
        // Unsigned multiplication wraps modulo 2^32, and different shifted slices of the result
        // choose the name, place and day separately.
        const unsigned mix = unsigned(p) * 2654435761u;
        out += "0 " + Id('I', p) + " INDI\n";
        if (p % 37 != 36) {
            std::string_view surname = kSurnames[(mix >> 7) % kSurnames.size()];
            out += "1 NAME ";
            if (p % 29 != 28) {
                out += kGiven[(mix >> 3) % kGiven.size()];
                if (p % 3 == 0) out += " " + std::string(kGiven[(mix >> 11) % kGiven.size()]);
            }
            out += " /" + std::string(surname) + "/";
            if (p % 31 == 30) out += " Jr.";
            out += "\n";
        }
        out += std::string("1 SEX ") + (p % 2 == 0 ? "M" : "F") + "\n";
        // 31 - clz(p) is floor(log2 p), the person's generation. For example, p = 6 gives 2, so
        // the year is 1950 minus mix % 20. p is at least 1 here, since clz(0) is undefined.
        const int year = 2000 - 25 * (31 - __builtin_clz(unsigned(p))) - int(mix % 20);
        out += "1 BIRT\n";
        if (p % 11 != 10)
            out += "2 DATE " + std::to_string(1 + mix % 28) + " MAR " + std::to_string(year) + "\n";
        out += "2 PLAC " + std::string(kPlaces[(mix >> 9) % kPlaces.size()]) + "\n";
        if (p % 8 == 2)
            out += "2 NOTE Born during the great snow;\n3 CONT the midwife came by sledge.\n";
        // People with p % 4 == 0 get no DEAT record.
        if (p % 4 != 0) {
            out += "1 DEAT\n2 DATE " + std::to_string(year + 40 + int(mix % 40)) + "\n";
            if (p % 3 == 1)
                out += "2 PLAC " + std::string(kPlaces[(mix >> 13) % kPlaces.size()]) + "\n";
        }
        if (p % 6 == 1) out += "1 OCCU Smith\n2 DATE FROM " + std::to_string(year + 20) + "\n";
        if (p % 5 == 2) {
            out += "1 NOTE " + std::string(kGiven[p % kGiven.size()]) +
                   " kept a diary for sixty years.\n2 CONT \n2 CONT It was lost in a fire.\n";
        }
        // Points to the shared note N p. The loop at the end writes those notes for exactly the
        // people with p % 13 == 6.
        if (p % 13 == 6) out += "1 NOTE " + Id('N', p) + "\n";
        for (auto [family, pedigree] : childOf[std::size_t(p)]) {
            out += "1 FAMC " + Id('F', family) + "\n";
            if (!pedigree.empty()) out += "2 PEDI " + std::string(pedigree) + "\n";
        }
        for (int family : spouseIn[std::size_t(p)]) out += "1 FAMS " + Id('F', family) + "\n";
    }
    auto writeFamily = [&](int f, const FamilyPlan& plan) {
        out += "0 " + Id('F', f) + " FAM\n";
        if (plan.husband != 0) out += "1 HUSB " + Id('I', plan.husband) + "\n";
        if (plan.wife != 0) out += "1 WIFE " + Id('I', plan.wife) + "\n";
        if (plan.married) {
            out += "1 MARR\n2 DATE " + std::to_string(1900 - f % 300) + "\n";
            out += "2 PLAC " + std::string(kPlaces[std::size_t(f) % kPlaces.size()]) + "\n";
            if (f % 6 == 0) out += "2 NOTE The wedding feast lasted three days.\n";
        }
        // The CONC value begins with a space, so that the joined note reads "land all".
        if (f % 4 == 1) out += "1 NOTE They farmed the same land\n2 CONC  all their lives.\n";
        if (f % 9 == 2) out += "1 DIV\n2 DATE 1950\n";
        for (auto [child, pedigree] : plan.children) out += "1 CHIL " + Id('I', child) + "\n";
    };
    for (int f = 1; f <= familyCount; ++f) {
        const FamilyPlan& plan = families[std::size_t(f)];
        // addChild only targets families that were kept, so a skipped slot also has no children
        // and is left out.
        if (plan.husband == 0 && plan.wife == 0 && plan.children.empty()) continue;
        writeFamily(f, plan);
    }
    // These numbers match the ids given to the extra families in spouseIn above.
    for (std::size_t e = 0; e < extra.size(); ++e) writeFamily(familyCount + int(e) + 1, extra[e]);
    // Writes a note for p = 6, 19, 32 and so on, the same people whose NOTE line refers to one.
    for (int p = 6; p <= n; p += 13) {
        out += "0 " + Id('N', p) + " NOTE A shared note for person " + std::to_string(p) + ",\n";
        out += "1 CONT written over\n1 CONT three lines.\n";
    }
    out += "0 TRLR\n";
    return out;
}

}  // namespace tavorin::test
