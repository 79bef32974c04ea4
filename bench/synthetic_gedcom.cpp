/*
 * Generates a synthetic GEDCOM file with a requested number of people, for benchmarking. Generator
 * first builds the whole family tree in memory with Build: Person and Fam records that point at
 * each other by vector index. Write then emits the header, every INDI, every FAM, the NOTE and
 * SOUR records and the trailer through Output, a line buffer that flushes in large blocks. Every
 * random choice comes from one mt19937_64 seeded from the options, so the same options and call
 * order give the same file. Text tables are UTF-8 and are converted to ANSEL when that charset is
 * asked for; ANSEL output ends lines with CRLF and has no byte-order mark.
 */
#include "bench/synthetic_gedcom.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::bench {

namespace {

// Sentinel for a missing person or family index. Indexes are 0-based positions in people_ and
// families_, while the written record IDs are index + 1.
constexpr std::int32_t kNone = -1;
// Marks an absent second given name. Real given indexes are far below this value because they
// index the short name tables.
constexpr std::uint16_t kNoGiven = 0xFFFF;

// ANSEL spelling of the letters outside ASCII that the tables below use: the mark byte (0
// for a letter of its own) and the base byte.
struct AnselLetter {
    // The Unicode code point that ToAnsel searches for.
    char32_t code;
    unsigned char mark;
    unsigned char base;
};
// Searched linearly. Entries with mark 0 are written as a single base byte.
constexpr AnselLetter kAnselLetters[] = {
    {U'à', 0xE1, 'a'}, {U'á', 0xE2, 'a'}, {U'â', 0xE3, 'a'}, {U'ä', 0xE8, 'a'}, {U'å', 0xEA, 'a'},
    {U'Å', 0xEA, 'A'}, {U'Ä', 0xE8, 'A'}, {U'ç', 0xF0, 'c'}, {U'ć', 0xE2, 'c'}, {U'č', 0xE9, 'c'},
    {U'Č', 0xE9, 'C'}, {U'è', 0xE1, 'e'}, {U'é', 0xE2, 'e'}, {U'É', 0xE2, 'E'}, {U'ê', 0xE3, 'e'},
    {U'ë', 0xE8, 'e'}, {U'ě', 0xE9, 'e'}, {U'ę', 0xF1, 'e'}, {U'í', 0xE2, 'i'}, {U'ï', 0xE8, 'i'},
    {U'ñ', 0xE4, 'n'}, {U'ń', 0xE2, 'n'}, {U'ó', 0xE2, 'o'}, {U'Ó', 0xE2, 'O'}, {U'ô', 0xE3, 'o'},
    {U'ö', 0xE8, 'o'}, {U'Ö', 0xE8, 'O'}, {U'ő', 0xEE, 'o'}, {U'ř', 0xE9, 'r'}, {U'š', 0xE9, 's'},
    {U'Š', 0xE9, 'S'}, {U'ś', 0xE2, 's'}, {U'ú', 0xE2, 'u'}, {U'ü', 0xE8, 'u'}, {U'Ü', 0xE8, 'U'},
    {U'ů', 0xEA, 'u'}, {U'ý', 0xE2, 'y'}, {U'ž', 0xE9, 'z'}, {U'ň', 0xE9, 'n'}, {U'ź', 0xE2, 'z'},
    {U'ą', 0xF1, 'a'}, {U'Ž', 0xE9, 'Z'}, {U'ż', 0xE7, 'z'}, {U'ø', 0, 0xB2},   {U'Ø', 0, 0xA2},
    {U'ł', 0, 0xB1},   {U'Ł', 0, 0xA1},   {U'æ', 0, 0xB5},   {U'ß', 0, 0xCF},
};

// The ANSEL form of UTF-8 text made only of ASCII and the letters above.
std::string ToAnsel(std::string_view text) {
    std::string out;
    // i advances by one byte for ASCII and by two for any other letter.
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out.push_back(text[i++]);
            continue;
        }
        // Every letter used here has a two-byte UTF-8 form.
        const char32_t code =
            ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
        // The code point is the low five bits of the lead byte followed by the low six bits of the
        // next byte. For é, bytes C3 A9 give (0x03 << 6) | 0x29 = 0xE9.
        i += 2;
        const auto* letter = std::find_if(std::begin(kAnselLetters), std::end(kAnselLetters),
                                          [code](const AnselLetter& l) { return l.code == code; });
        // Any non-ASCII letter not in the table throws, so adding such a letter to a text table
        // stops ANSEL generation. Text with three- or four-byte UTF-8 forms is outside what this
        // function accepts.
        if (letter == std::end(kAnselLetters)) {
            throw std::logic_error("synthetic GEDCOM: no ANSEL spelling for code point " +
                                   std::to_string(static_cast<unsigned>(code)));
        }
        // The mark byte is written before its base byte.
        if (letter->mark != 0) {
            out.push_back(static_cast<char>(letter->mark));
        }
        out.push_back(static_cast<char>(letter->base));
    }
    return out;
}

// The Generator converts these tables once, in order, so an index into maleGiven_, femaleGiven_ or
// surnames_ is also an index into these arrays.
const char* const kMaleGiven[] = {
    "John",     "William", "James",  "Thomas",   "George", "Henry",     "Charles", "Robert",
    "Joseph",   "Samuel",  "Edward", "Peter",    "Johann", "Pieter",    "Jean",    "Lars",
    "Hans",     "Karl",    "Anders", "Nils",     "Stefan", "Friedrich", "Jan",     "Paul",
    "François", "José",    "Jürgen", "Søren",    "André",  "Björn",     "Łukasz",  "Jiří",
    "Ólafur",   "Mikołaj", "Ferenc", "Matthäus",
};
const char* const kFemaleGiven[] = {
    "Mary",       "Elizabeth", "Sarah",   "Ann",       "Jane",   "Margaret", "Alice",
    "Emma",       "Ellen",     "Martha",  "Hannah",    "Louisa", "Anna",     "Maria",
    "Grete",      "Marie",     "Johanna", "Catharina", "Ingrid", "Karin",    "Sofia",
    "Elin",       "Dagmar",    "Rose",    "Hélène",    "Zoë",    "Renée",    "Åsa",
    "Małgorzata", "Léa",       "Inés",    "Bärbel",    "Agnès",  "Božena",
};
const char* const kSurnames[] = {
    "Smith",      "Jones",      "Taylor",       "Brown",       "Williams",  "Wilson",   "Johnson",
    "Davies",     "Robinson",   "Wright",       "Thompson",    "Evans",     "Walker",   "White",
    "Müller",     "Schmidt",    "Schneider",    "Fischer",     "Weber",     "Meyer",    "Wagner",
    "Becker",     "Hoffmann",   "Schäfer",      "Koch",        "Bauer",     "Richter",  "Klein",
    "Dvořák",     "Novák",      "Svoboda",      "Černý",       "Procházka", "Kučera",   "Nowak",
    "Kowalski",   "Wiśniewski", "Wójcik",       "Lewandowski", "Lefèvre",   "Dubois",   "Moreau",
    "Laurent",    "Girard",     "García",       "Núñez",       "Fernández", "González", "Jørgensen",
    "Østergaard", "Håkansson",  "Björk",        "Andersson",   "Johansson", "Nilsson",  "Larsen",
    "Jansen",     "de Vries",   "van den Berg", "Bakker",      "Visser",    "Straßer",  "Gonçalves",
    "O'Brien",    "MacDonald",  "Murphy",       "Kelly",       "Nagy",      "Kovács",   "Szabó",
    "Tóth",       "Horváth",    "Ó Briain",     "Łukaszewicz", "Šimek",     "Hübner",   "Förster",
};
// Every syllable starts with a lowercase ASCII letter, which the constructor relies on when it
// capitalises the first byte of a made-up surname.
const char* const kSyllables[] = {
    "ab",  "al",  "an",  "ber",  "bro",   "car", "da",   "den", "el", "fer", "gar",
    "ha",  "ing", "jo",  "kel",  "lan",   "mar", "mil",  "nor", "ol", "per", "ros",
    "sen", "ter", "wal", "wood", "ström", "ské", "gård", "kö",  "né", "bø",
};
// The name alone titles source records; name plus region forms the PLAC values.
struct Town {
    const char* name;
    const char* region;
};
const Town kTowns[] = {
    {"Leeds", "Yorkshire, England"},
    {"Bradford", "Yorkshire, England"},
    {"York", "Yorkshire, England"},
    {"Norwich", "Norfolk, England"},
    {"Cork", "County Cork, Ireland"},
    {"Galway", "County Galway, Ireland"},
    {"Boston", "Massachusetts, USA"},
    {"Salem", "Massachusetts, USA"},
    {"Utrecht", "Utrecht, Netherlands"},
    {"Leiden", "Zuid-Holland, Netherlands"},
    {"Lyon", "Rhône, France"},
    {"Besançon", "Doubs, France"},
    {"Bergen", "Hordaland, Norway"},
    {"Tromsø", "Troms, Norway"},
    {"Göteborg", "Västra Götaland, Sweden"},
    {"Malmö", "Skåne, Sweden"},
    {"Hamburg", "Hamburg, Germany"},
    {"München", "Bayern, Germany"},
    {"Köln", "Nordrhein-Westfalen, Germany"},
    {"Zürich", "Zürich, Switzerland"},
    {"Kraków", "Małopolska, Poland"},
    {"Łódź", "Łódzkie, Poland"},
    {"Brno", "Morava, Czechia"},
    {"Plzeň", "Čechy, Czechia"},
    {"Toronto", "Ontario, Canada"},
    {"Québec", "Québec, Canada"},
    {"Sevilla", "Andalucía, Spain"},
    {"Porto", "Douro, Portugal"},
    {"Pécs", "Baranya, Hungary"},
    {"Aarhus", "Midtjylland, Denmark"},
};
const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                               "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
const char* const kJobs[] = {"Farmer",  "Weaver",    "Blacksmith", "Teacher",   "Clerk",
                             "Miner",   "Carpenter", "Labourer",   "Shoemaker", "Mariner",
                             "Servant", "Innkeeper", "Miller",     "Tailor",    "Schoolmaster"};
const char* const kCauses[] = {"Consumption", "Fever", "Old age", "Smallpox", "Accident"};
const char* const kEvenTypes[] = {"Military service", "Land grant", "Apprenticeship", "Court case"};
const char* const kStreets[] = {"High Street", "Church Lane", "Mill Road",
                                "Kirkegata",   "Hauptstraße", "Rue de l'Église"};
// Note sentences. Their non-ASCII letters must all be in kAnselLetters, or ANSEL output throws.
const char* const kSentences[] = {
    "Remembered in the parish book as a kind neighbour.",
    "The family moved twice before settling near the river.",
    "According to a letter kept by a grandchild, the wedding took place in the spring.",
    "Served for some years as churchwarden and kept the tithe accounts.",
    "Emigrated with two brothers; only one of them returned.",
    "The entry in the register is hard to read and the surname may be spelled differently.",
    "Known in the village as a fine singer.",
    "Inherited the mill from an uncle and ran it until the great flood.",
    "Die Angaben stammen aus dem Kirchenbuch der Gemeinde, Band drei.",
    "Selon l'acte de mariage, le père était déjà décédé.",
    "Ifølge folketellingen bodde familien på gården i mange år.",
    "Według księgi parafialnej rodzina pochodziła z sąsiedniej wsi.",
    "A photograph of the house survives; the barn was rebuilt later.",
    "Witnesses at the baptism were the godparents named in the margin.",
};

// The weights sum to 100, so one Pick(100) roll walked through them gives the child count.
constexpr int kChildWeights[] = {14, 18, 26, 20, 12, 6, 4};  // 0 to 6 children, in percent

// Compact person record. surname indexes surnames_, given indexes the table for the person's sex,
// and parentFamily is the family the person is a child of.
struct Person {
    std::uint32_t surname = 0;
    std::uint16_t given[2] = {kNoGiven, kNoGiven};
    std::int16_t birthYear = 0;
    std::uint8_t sex = 0;  // 0 male, 1 female
    // Non-zero only for people with a parent family; it produces a PEDI adopted line.
    std::uint8_t adopted = 0;
    std::int32_t parentFamily = kNone;
    // Build gives a person at most a first family and one optional second family, so two slots are
    // enough.
    std::int32_t spouseFamily[2] = {kNone, kNone};
};

// Family record. Children occupy childCount consecutive entries of people_ starting at firstChild.
// Either partner may be kNone when one partner was not recorded.
struct Fam {
    std::int32_t husband = kNone;
    std::int32_t wife = kNone;
    std::int16_t year = 0;
    std::int32_t firstChild = 0;
    // At most 6, the cap that Build passes to Marry.
    std::uint8_t childCount = 0;
};

// Buffered output of whole lines; numbers without iostreams.
class Output {
  public:
    // The file is opened in binary mode so line ends are written exactly as given. lineEnd_ only
    // views the string passed in, so that string must outlive the Output; Write passes literals.
    Output(const std::string& path, std::string_view lineEnd)
        : path_(path), file_(std::fopen(path.c_str(), "wb")), lineEnd_(lineEnd) {
        if (file_ == nullptr) {
            throw std::runtime_error(path + ": cannot write: " + std::strerror(errno));
        }
        // The extra room lets the line that crosses kFlushAt be appended without reallocating.
        buffer_.reserve(kFlushAt + 4096);
    }
    // The buffer is not flushed here, so anything written since the last flush is lost unless
    // Close was called.
    ~Output() {
        if (file_ != nullptr) {
            std::fclose(file_);
        }
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    Output& operator<<(std::string_view text) {
        buffer_ += text;
        return *this;
    }
    Output& operator<<(char c) {
        buffer_.push_back(c);
        return *this;
    }
    // 24 characters hold the 20 digits of the largest uint64_t, so to_chars cannot run out of
    // room. Record IDs are cast to uint64_t so they pick this overload.
    Output& operator<<(std::uint64_t number) {
        char digits[24];
        auto result = std::to_chars(digits, digits + sizeof digits, number);
        buffer_.append(digits, result.ptr);
        return *this;
    }
    // Levels, years and small picks go through this overload; 16 characters cover a sign and 10
    // digits.
    Output& operator<<(int number) {
        char digits[16];
        auto result = std::to_chars(digits, digits + sizeof digits, number);
        buffer_.append(digits, result.ptr);
        return *this;
    }
    // Ends the line, and writes the buffer out once it is large.
    void End() {
        buffer_ += lineEnd_;
        if (buffer_.size() >= kFlushAt) {
            Flush();
        }
    }
    // Returns the total bytes written. file_ is set to null afterwards, so the destructor does not
    // close the file a second time.
    std::uint64_t Close() {
        Flush();
        const bool failed = std::fclose(file_) != 0;
        file_ = nullptr;
        if (failed) {
            throw std::runtime_error(path_ + ": cannot write: " + std::strerror(errno));
        }
        return written_;
    }

  private:
    // About one megabyte.
    static constexpr std::size_t kFlushAt = 1 << 20;

    // A short write throws. written_ counts only flushed bytes, which is why Close flushes before
    // reporting.
    void Flush() {
        if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) {
            throw std::runtime_error(path_ + ": cannot write: " + std::strerror(errno));
        }
        written_ += buffer_.size();
        buffer_.clear();
    }

    std::string path_;
    std::FILE* file_;
    std::string_view lineEnd_;
    std::string buffer_;
    std::uint64_t written_ = 0;
};

class Generator {
  public:
    // All text tables are converted to the chosen charset here, once. The made-up surnames draw
    // from random_ in this constructor, so they consume the first random numbers and shift
    // everything generated after them. sourceRecords_ is one per 2000 people, but never below 10:
    // 50000 people give 25.
    explicit Generator(const SyntheticGedcomOptions& options)
        : options_(options),
          random_(options.seed),
          sourceRecords_(std::max<std::size_t>(10, options.individuals / 2000)) {
        const bool ansel = options.charset == SyntheticCharset::kAnsel;
        auto convert = [ansel](std::string_view text) {
            return ansel ? ToAnsel(text) : std::string(text);
        };
        for (const char* name : kMaleGiven) maleGiven_.push_back(convert(name));
        for (const char* name : kFemaleGiven) femaleGiven_.push_back(convert(name));
        for (const char* name : kSurnames) surnames_.push_back(convert(name));
        // Rarer surnames made of syllables; the common ones above come first, so that the
        // skewed pick of PickSurname makes them the most frequent.
        const std::size_t madeUp = 3000 + options.individuals / 200;
        // For example, 100000 people give 3500 made-up names after the real surnames. The same
        // made-up name can occur more than once.
        for (std::size_t i = 0; i < madeUp; ++i) {
            std::string name;
            const int parts = 2 + Pick(2);
            for (int p = 0; p < parts; ++p) {
                name += kSyllables[Pick(std::size(kSyllables))];
            }
            // Capitalising by ASCII arithmetic works because every syllable begins with a
            // lowercase ASCII letter.
            name[0] = static_cast<char>(name[0] - 'a' + 'A');
            surnames_.push_back(convert(name));
        }
        for (const Town& town : kTowns) {
            // places_ and towns_ are filled in the same order, one entry per town.
            places_.push_back(convert(std::string(town.name) + ", " + town.region));
            towns_.push_back(convert(town.name));
        }
        for (const char* sentence : kSentences) sentences_.push_back(convert(sentence));
        for (const char* street : kStreets) streets_.push_back(convert(street));
    }

    // The tree must be built in full before writing, because INDI and FAM records refer to each
    // other by index. NOTE records are written after people and families because WriteNote raises
    // noteRecords_ while those are written.
    SyntheticGedcomCounts Write(const std::string& path) {
        Build();
        const bool ansel = options_.charset == SyntheticCharset::kAnsel;
        Output out(path, ansel ? "\r\n" : "\n");
        if (!ansel) {
            // The UTF-8 byte-order mark is written only for UTF-8 output.
            out << "\xEF\xBB\xBF";
        }
        WriteHeader(out, ansel ? "ANSEL" : "UTF-8");
        for (std::size_t i = 0; i < people_.size(); ++i) {
            WriteIndividual(out, i);
        }
        for (std::size_t f = 0; f < families_.size(); ++f) {
            WriteFamily(out, f);
        }
        // One NOTE record for each pointer WriteNote handed out, numbered 1 to noteRecords_.
        for (std::uint64_t n = 1; n <= noteRecords_; ++n) {
            out << "0 @N" << n << "@ NOTE ";
            WriteText(out, 1, 1 + Pick(4));
        }
        for (std::uint64_t s = 1; s <= sourceRecords_; ++s) {
            out << "0 @S" << s << "@ SOUR";
            out.End();
            // Source records cycle through the towns by number.
            out << "1 TITL Parish register of " << towns_[s % towns_.size()];
            out.End();
            out << "1 AUTH Parish clerk";
            out.End();
        }
        out << "0 TRLR";
        out.End();

        SyntheticGedcomCounts counts;
        counts.individuals = people_.size();
        counts.families = families_.size();
        counts.notes = noteRecords_;
        counts.generations = generations_;
        counts.bytes = out.Close();
        return counts;
    }

  private:
    // n must not be zero. The modulo makes small values very slightly more likely.
    int Pick(std::size_t n) { return static_cast<int>(random_() % n); }
    // percent runs from 0 to 100; Chance(100) is always true and Chance(0) never.
    bool Chance(int percent) { return Pick(100) < percent; }
    bool Full() const { return people_.size() >= options_.individuals; }

    // Skewed towards the start of the list: a few surnames are very common, most are rare.
    std::uint32_t PickSurname() {
        // The top 53 bits give a uniform u in [0, 1). Cubing u skews the index toward the front,
        // and since u < 1 the index stays inside the list. With u = 0.5, u³ = 0.125, so half of
        // all picks land in the first eighth of the list.
        const double u = static_cast<double>(random_() >> 11) / static_cast<double>(1ULL << 53);
        return static_cast<std::uint32_t>(u * u * u * static_cast<double>(surnames_.size()));
    }

    // Returns the new person's index. The function does not check Full, so callers must stop
    // before the quota is passed. The second given name is drawn separately and can repeat the
    // first.
    std::int32_t NewPerson(std::uint32_t surname, std::uint8_t sex, int birthYear,
                           std::int32_t parentFamily) {
        Person person;
        person.surname = surname;
        person.sex = sex;
        person.birthYear = static_cast<std::int16_t>(birthYear);
        person.parentFamily = parentFamily;
        const std::size_t givenCount = sex == 0 ? std::size(kMaleGiven) : std::size(kFemaleGiven);
        person.given[0] = static_cast<std::uint16_t>(Pick(givenCount));
        if (Chance(45)) {
            person.given[1] = static_cast<std::uint16_t>(Pick(givenCount));
        }
        if (parentFamily != kNone && Chance(2)) {
            person.adopted = 1;
        }
        people_.push_back(person);
        return static_cast<std::int32_t>(people_.size() - 1);
    }

    // person is never kNone, but spouse may be. The family year is the older partner's birth year
    // plus 20 to 29; partners born in 1600 and 1603 marry between 1623 and 1632.
    void Marry(std::int32_t person, std::int32_t spouse, int maxChildren,
               std::vector<std::int32_t>& nextGeneration) {
        Fam family;
        const Person& p = people_[static_cast<std::size_t>(person)];
        int older = p.birthYear;
        if (spouse != kNone) {
            older = std::max<int>(older, people_[static_cast<std::size_t>(spouse)].birthYear);
        }
        family.year = static_cast<std::int16_t>(older + 20 + Pick(10));
        const bool male = p.sex == 0;
        family.husband = male ? person : spouse;
        family.wife = male ? spouse : person;
        const auto index = static_cast<std::int32_t>(families_.size());
        // Each partner records the family in their first free slot.
        for (std::int32_t partner : {person, spouse}) {
            if (partner == kNone) continue;
            std::int32_t* slots = people_[static_cast<std::size_t>(partner)].spouseFamily;
            (slots[0] == kNone ? slots[0] : slots[1]) = index;
        }
        // The roll is walked through the weights. A roll of 40 passes the first two buckets (40 −
        // 14 = 26, 26 − 18 = 8) and stops in the third, giving 2 children. The last bucket takes
        // any remainder, giving 6.
        int roll = Pick(100);
        int children = 0;
        while (children < static_cast<int>(std::size(kChildWeights)) - 1 &&
               roll >= kChildWeights[children]) {
            roll -= kChildWeights[children];
            ++children;
        }
        // A maxChildren of 0 is passed once the quota is reached.
        children = std::min(children, maxChildren);
        // Children take the husband's surname when there is a husband, otherwise the wife's.
        const std::uint32_t surname =
            family.husband != kNone ? people_[static_cast<std::size_t>(family.husband)].surname
                                    : people_[static_cast<std::size_t>(family.wife)].surname;
        // Only children are pushed inside the loop, so they are contiguous from firstChild. The
        // loop stops at Full, so childCount may end up below the rolled number.
        family.firstChild = static_cast<std::int32_t>(people_.size());
        for (int c = 0; c < children && !Full(); ++c) {
            // Children are born about two years apart: for a family year of 1625, child 0 is born
            // in 1626 or 1627 and child 1 in 1628 or 1629.
            const int born = family.year + 1 + 2 * c + Pick(2);
            nextGeneration.push_back(
                NewPerson(surname, static_cast<std::uint8_t>(Pick(2)), born, index));
            ++family.childCount;
        }
        // The family is pushed only after its children, which is safe because NewPerson adds no
        // families. The index taken earlier therefore matches the family's final position.
        families_.push_back(family);
    }

    // Grows the tree generation by generation until it holds the asked number of people.
    void Build() {
        // Build never lets people_ grow past options_.individuals, so this reserve prevents any
        // reallocation.
        people_.reserve(options_.individuals);
        std::vector<std::int32_t> generation;
        std::vector<std::int32_t> next;
        // startYear moves 28 years per pass but only dates founders; later people take their years
        // from their parents.
        int startYear = 1540;
        while (!Full()) {
            // The generation is empty on the first pass, and again whenever a pass produced no
            // children.
            if (generation.empty()) {
                // Founders, and new founders should every line have died out.
                const std::uint64_t founders =
                    std::max<std::uint64_t>(2, options_.individuals / 1000);
                for (std::uint64_t i = 0; i < founders && !Full(); ++i) {
                    generation.push_back(NewPerson(PickSurname(), static_cast<std::uint8_t>(i % 2),
                                                   startYear + Pick(30), kNone));
                }
            }
            // Counts every pass, including passes that add new founders.
            ++generations_;
            next.clear();
            // Each cursor only moves forward. Anyone it passes over is never offered again, which
            // keeps the partner search linear over a whole generation.
            std::size_t cursor[2] = {0, 0};  // next candidate partner of each sex in `generation`
            for (std::size_t i = 0; i < generation.size() && !Full(); ++i) {
                const std::int32_t person = generation[i];
                Person& p = people_[static_cast<std::size_t>(person)];
                // Skips anyone already taken as a partner earlier in this pass; 12% of the rest
                // stay single.
                if (p.spouseFamily[0] != kNone || Chance(12)) {
                    continue;
                }
                std::int32_t spouse = kNone;
                const std::uint8_t other = p.sex == 0 ? 1 : 0;
                // In 30% of cases the partner comes from the same generation. The candidate must
                // be of the other sex, unmarried, and not a sibling; founders have no parent
                // family and always qualify.
                if (Chance(30)) {
                    std::size_t& c = cursor[other];
                    while (c < generation.size()) {
                        const Person& candidate = people_[static_cast<std::size_t>(generation[c])];
                        ++c;
                        if (candidate.sex == other && candidate.spouseFamily[0] == kNone &&
                            (candidate.parentFamily == kNone ||
                             candidate.parentFamily != p.parentFamily)) {
                            spouse = generation[c - 1];
                            break;
                        }
                    }
                }
                // Now and then a parent whose partner nobody recorded.
                if (spouse == kNone && !Chance(2)) {
                    spouse = NewPerson(PickSurname(), other, p.birthYear - 3 + Pick(7), kNone);
                    // If the new partner filled the quota, the family gets no children and the
                    // pass ends.
                    if (Full()) {
                        Marry(person, spouse, 0, next);
                        break;
                    }
                }
                Marry(person, spouse, 6, next);
                // In 6% of cases the person gets a second family with a partner born 5 to 14 years
                // later. That family has up to 3 children, or none once the quota is full.
                if (Chance(6) && !Full()) {
                    const std::int32_t second = NewPerson(
                        PickSurname(), other,
                        people_[static_cast<std::size_t>(person)].birthYear + 5 + Pick(10), kNone);
                    Marry(person, second, Full() ? 0 : 3, next);
                }
            }
            // This pass's children become the next generation; anyone who never had a family drops
            // out here.
            generation.swap(next);
            startYear += 28;
        }
    }

    // The CHAR line names the same charset the rest of the file is written in.
    void WriteHeader(Output& out, std::string_view charset) {
        for (std::string_view line :
             {"0 HEAD", "1 SOUR TAVORIN_BENCH", "2 NAME Tavorin benchmark generator", "2 VERS 1.0",
              "1 DEST ANY", "1 DATE 1 JAN 2024", "1 SUBM @U1@", "1 GEDC", "2 VERS 5.5.1",
              "2 FORM LINEAGE-LINKED"}) {
            out << line;
            out.End();
        }
        out << "1 CHAR " << charset;
        out.End();
        out << "0 @U1@ SUBM";
        out.End();
        out << "1 NAME Bench Marker";
        out.End();
    }

    // The forms split as 60% full date, 15% month and year, 10% bare year, 8% ABT, 4% BEF or AFT,
    // and 3% BET ranges. Days run only from 1 to 28, so every full date is valid.
    void WriteDate(Output& out, int year) {
        const int form = Pick(100);
        if (form < 60) {
            out << 1 + Pick(28) << ' ' << kMonths[Pick(12)] << ' ' << year;
        } else if (form < 75) {
            out << kMonths[Pick(12)] << ' ' << year;
        } else if (form < 85) {
            out << year;
        } else if (form < 93) {
            out << "ABT " << year;
        } else if (form < 97) {
            out << (Chance(50) ? "BEF " : "AFT ") << year;
        } else {
            out << "BET " << year << " AND " << year + 1 + Pick(5);
        }
    }

    // Writes the rest of the current line and the continuation lines at `level` of a text of
    // `sentences` sentences: each sentence a line of its own (CONT), long lines cut inside a
    // word (CONC) as genealogy programs do.
    void WriteText(Output& out, int level, int sentences) {
        for (int s = 0; s < sentences; ++s) {
            if (s > 0) {
                out << level << " CONT ";
            }
            std::string_view text = sentences_[Pick(sentences_.size())];
            // longLine_ serves as storage for the joined sentence. text stays valid until the next
            // assignment, which happens only for a later sentence.
            if (Chance(30)) {
                // A longer line: two sentences run together.
                text =
                    longLine_.assign(text).append(" ").append(sentences_[Pick(sentences_.size())]);
            }
            // The cut starts at 55 and moves right until it falls between two ASCII letters, so
            // CONC splits inside a word and no space is lost. Non-ASCII bytes never count as
            // letters, so a cut cannot separate the bytes of one UTF-8 letter or an ANSEL mark
            // from its base. A 70-character text cut at 55 leaves 15 characters for one final
            // piece.
            while (text.size() > 60) {
                std::size_t cut = 55;
                while (cut < text.size() - 1 && !(IsLetter(text[cut - 1]) && IsLetter(text[cut]))) {
                    ++cut;
                }
                // With no such split point, the rest stays on one line even if it is longer than
                // 60.
                if (cut >= text.size() - 1) break;
                out << text.substr(0, cut);
                out.End();
                out << level << " CONC ";
                text.remove_prefix(cut);
            }
            out << text;
            out.End();
        }
    }

    static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

    // In 35% of cases the note is a pointer, and the pre-increment numbers pointers consecutively
    // from 1 to match the NOTE records in Write. Otherwise the text is inline, with its
    // continuation lines one level deeper.
    void WriteNote(Output& out, int level) {
        if (Chance(35)) {
            out << level << " NOTE @N" << ++noteRecords_ << '@';
            out.End();
        } else {
            out << level << " NOTE ";
            WriteText(out, level + 1, 1 + Pick(3));
        }
    }

    // An event line with its date, place and now and then a note, citation, cause or witness.
    void WriteEvent(Output& out, std::string_view tag, std::string_view value, int year) {
        // The event sits at level 1 with its details at level 2, and the citation page at level 3.
        out << "1 " << tag;
        if (!value.empty()) {
            out << ' ' << value;
        }
        out.End();
        if (tag == "EVEN") {
            out << "2 TYPE " << kEvenTypes[Pick(std::size(kEvenTypes))];
            out.End();
        }
        if (Chance(90)) {
            out << "2 DATE ";
            WriteDate(out, year);
            out.End();
        }
        if (Chance(80)) {
            out << "2 PLAC " << places_[Pick(places_.size())];
            out.End();
        }
        if (tag == "RESI" && Chance(40)) {
            out << "2 ADDR " << 1 + Pick(80) << ' ' << streets_[Pick(streets_.size())];
            out.End();
        }
        if (tag == "DEAT" && Chance(15)) {
            out << "2 CAUS " << kCauses[Pick(std::size(kCauses))];
            out.End();
        }
        if (Chance(20)) {
            // Source pointers run from 1 to sourceRecords_, the same range as the SOUR records
            // Write emits.
            out << "2 SOUR @S" << 1 + static_cast<std::uint64_t>(Pick(sourceRecords_)) << '@';
            out.End();
            out << "3 PAGE Folio " << 1 + Pick(400);
            out.End();
        }
        if (Chance(3)) {
            WriteNote(out, 2);
        }
        if (Chance(1)) {
            // Any person can be a witness because people_ is complete before writing begins.
            const Person& witness = people_[static_cast<std::size_t>(Pick(people_.size()))];
            out << "2 _WITN " << GivenName(witness, 0) << ' ' << surnames_[witness.surname];
            out.End();
        }
    }

    // which = 1 is valid only when given[1] is not kNoGiven; the callers check this first.
    const std::string& GivenName(const Person& person, int which) const {
        const auto& names = person.sex == 0 ? maleGiven_ : femaleGiven_;
        return names[person.given[which]];
    }

    void WriteIndividual(Output& out, std::size_t index) {
        const Person& p = people_[index];
        out << "0 @I" << static_cast<std::uint64_t>(index + 1) << "@ INDI";
        out.End();
        out << "1 NAME " << GivenName(p, 0);
        if (p.given[1] != kNoGiven) {
            out << ' ' << GivenName(p, 1);
        }
        const std::string& surname = surnames_[p.surname];
        out << " /" << surname << '/';
        const bool suffix = Chance(2);
        if (suffix) {
            out << (Chance(50) ? " Jr." : " Sr.");
        }
        out.End();
        if (Chance(30)) {
            out << "2 GIVN " << GivenName(p, 0);
            if (p.given[1] != kNoGiven) {
                out << ' ' << GivenName(p, 1);
            }
            out.End();
            out << "2 SURN " << surname;
            out.End();
        }
        out << "1 SEX " << (p.sex == 0 ? 'M' : 'F');
        out.End();

        // Three to six events in the order of a life.
        const int year = p.birthYear;
        int left = 3 + Pick(4);
        // Everyone born before 1880 dies; later people die in 20% of cases.
        const bool died = year < 1880 || Chance(20);
        const bool buried = died && Chance(80);
        WriteEvent(out, "BIRT", "", year);
        --left;
        // Death and burial are taken out of the total count. A total of 3 with both present leaves
        // BIRT, DEAT and BURI with no life events.
        const int endSlots = (died ? 1 : 0) + (buried ? 1 : 0);
        static const char* const kLife[] = {"CHR",  "OCCU", "RESI", "CENS", "EDUC",
                                            "EMIG", "CONF", "NATU", "EVEN", "PROB"};
        int lifeEvents = std::max(0, left - endSlots);
        // next rises by 1 or 2 per event, so five events span at most 8 positions. Taken modulo
        // 10, the values therefore never repeat a kind.
        int next = Pick(3);  // consecutive kinds, starting near the front: no kind twice
        for (int e = 0; e < lifeEvents; ++e, next += 1 + Pick(2)) {
            const char* tag = kLife[next % std::size(kLife)];
            if (std::string_view(tag) == "OCCU") {
                WriteEvent(out, tag, kJobs[Pick(std::size(kJobs))], year + 20 + Pick(20));
            } else if (std::string_view(tag) == "EDUC") {
                WriteEvent(out, tag, "Grammar school", year + 10 + Pick(5));
            } else if (std::string_view(tag) == "CHR") {
                WriteEvent(out, tag, "", year);
            } else {
                WriteEvent(out, tag, "", year + 15 + Pick(40));
            }
        }
        // Death falls 30 to 89 years after birth, and burial is dated the same year.
        const int deathYear = year + 30 + Pick(60);
        if (died) {
            WriteEvent(out, "DEAT", "", deathYear);
        }
        if (buried) {
            WriteEvent(out, "BURI", "", deathYear);
        }
        if (Chance(12)) {
            WriteNote(out, 1);
        }
        // Written IDs are index + 1, matching the @F records from WriteFamily.
        if (p.parentFamily != kNone) {
            out << "1 FAMC @F" << static_cast<std::uint64_t>(p.parentFamily + 1) << '@';
            out.End();
            if (p.adopted != 0) {
                out << "2 PEDI adopted";
                out.End();
            }
        }
        // One FAMS line for each used slot, first family first.
        for (std::int32_t family : p.spouseFamily) {
            if (family != kNone) {
                out << "1 FAMS @F" << static_cast<std::uint64_t>(family + 1) << '@';
                out.End();
            }
        }
        if (Chance(25)) {
            out << "1 SOUR @S" << 1 + static_cast<std::uint64_t>(Pick(sourceRecords_)) << '@';
            out.End();
        }
        // The change date is drawn independently of the person's life years.
        if (Chance(20)) {
            out << "1 CHAN";
            out.End();
            out << "2 DATE " << 1 + Pick(28) << ' ' << kMonths[Pick(12)] << ' ' << 1995 + Pick(29);
            out.End();
        }
    }

    // A partner line is omitted when that partner is kNone. CHIL IDs come from the contiguous
    // child range that starts at firstChild.
    void WriteFamily(Output& out, std::size_t index) {
        const Fam& family = families_[index];
        out << "0 @F" << static_cast<std::uint64_t>(index + 1) << "@ FAM";
        out.End();
        if (family.husband != kNone) {
            out << "1 HUSB @I" << static_cast<std::uint64_t>(family.husband + 1) << '@';
            out.End();
        }
        if (family.wife != kNone) {
            out << "1 WIFE @I" << static_cast<std::uint64_t>(family.wife + 1) << '@';
            out.End();
        }
        if (Chance(4)) {
            WriteEvent(out, "ENGA", "", family.year);
        }
        if (Chance(92)) {
            WriteEvent(out, "MARR", "", family.year);
        }
        if (Chance(3)) {
            WriteEvent(out, "DIV", "", family.year + 5 + Pick(20));
        }
        for (int c = 0; c < family.childCount; ++c) {
            out << "1 CHIL @I" << static_cast<std::uint64_t>(family.firstChild + c + 1) << '@';
            out.End();
        }
        if (Chance(4)) {
            WriteNote(out, 1);
        }
    }

    SyntheticGedcomOptions options_;
    std::mt19937_64 random_;
    std::vector<std::string> maleGiven_;
    std::vector<std::string> femaleGiven_;
    std::vector<std::string> surnames_;
    std::vector<std::string> places_;
    std::vector<std::string> towns_;
    std::vector<std::string> sentences_;
    std::vector<std::string> streets_;
    std::string longLine_;
    std::vector<Person> people_;
    std::vector<Fam> families_;
    std::uint64_t generations_ = 0;
    std::uint64_t noteRecords_ = 0;
    std::size_t sourceRecords_ = 0;
};

}  // namespace

// Each call builds a fresh Generator, so the tree and counters start empty every time.
SyntheticGedcomCounts WriteSyntheticGedcom(const std::string& path,
                                           const SyntheticGedcomOptions& options) {
    auto generator = std::make_unique<Generator>(options);
    return generator->Write(path);
}

// Returns the same text that Write puts on the CHAR line.
const char* SyntheticCharsetName(SyntheticCharset charset) {
    return charset == SyntheticCharset::kAnsel ? "ANSEL" : "UTF-8";
}

// Matching ignores ASCII case. On an unknown name the function returns false and leaves charset
// unchanged.
bool ParseSyntheticCharset(const std::string& name, SyntheticCharset& charset) {
    std::string upper;
    for (char c : name) {
        upper.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    }
    if (upper == "UTF-8" || upper == "UTF8") {
        charset = SyntheticCharset::kUtf8;
    } else if (upper == "ANSEL") {
        charset = SyntheticCharset::kAnsel;
    } else {
        return false;
    }
    return true;
}

}  // namespace tavorin::bench
