/*
 * Implements the Individual record's behaviour: accessors that fall back to one shared empty
 * string when the suffix or source pointer is unset, full-name formatting, a birth-year estimate
 * taken from the events, note checks whose event filter is a lambda, and ordered parent and spouse
 * family links. Both ReadName overloads go through TakeName. It fills the name fields from a NAME
 * value or, once they hold anything, returns a NameEvent that the caller inserts into the events
 * or the staging builder.
 */
#include "gedcom/individual.h"

#include <algorithm>

#include "events/event_kinds.h"
#include "gedcom/pedigree.h"
#include "gedcom/record_notes.h"
#include "services/string_setter.h"
#include "services/text_helpers.h"

namespace tavorin {

namespace {

// A function-local static, so suffix() and sourceFile() can return a reference that stays valid
// when their pointer is null.
const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

}  // namespace

const std::string& Individual::sourceFile() const {
    return sourceFile_ ? *sourceFile_ : EmptyText();
}

const std::string& Individual::suffix() const {
    return suffix_ ? *suffix_ : EmptyText();
}

void Individual::SetSource(const std::string* sourceFile, std::string_view gedcomId) {
    sourceFile_ = sourceFile;
    gedcomId_.assign(gedcomId);
}

std::string Individual::FullName() const {
    std::string name;
    // The two extra bytes are for the blanks before the surname and the suffix.
    name.reserve(givenNames_.size() + surname_.size() + suffix().size() + 2);
    AppendFullName(name);
    return name;
}

void Individual::AppendFullName(std::string& text) const {
    const std::string& suffixText = suffix();
    if (givenNames_.empty() && surname_.empty() && suffixText.empty()) {
        text += "(Name Unknown)";
        return;
    }
    text += givenNames_;
    if (!surname_.empty()) {
        text += ' ';
        text += surname_;
    }
    if (!suffixText.empty()) {
        text += ' ';
        text += suffixText;
    }
}

EstimatedYear Individual::EstimateBirthYear() const {
    EstimatedYear result;
    // A principal birth without a year does not end the search; the loop below still runs.
    if (const GenEvent* birth = events_.FindBirth(); birth != nullptr) {
        if (birth->GetYear(result.year)) {
            result.known = true;
            return result;
        }
    }
    for (const GenEvent& event : events_) {
        int year = 0;
        if (event.GetYear(year)) {
            // Only the first event in list order that has a year counts. For example, an event in
            // 1850 of a kind with typical age 25 gives 1825, while a birth-like kind gives 1850 as
            // it stands.
            result.year = IsBirthKind(event.GetKind()) ? year : year - event.GetTypicalAge();
            result.known = true;
            return result;
        }
    }
    return result;
}

bool Individual::HasNotes() const {
    return RecordHasNotes(note_, events_, [](const GenEvent& event) { return event.IsIncluded(); });
}

bool Individual::HasNotes(const EventSelectionValues& selection) const {
    return RecordHasNotes(note_, events_,
                          [&](const GenEvent& event) { return event.IsIncludedIn(selection); });
}

void Individual::ReadName(std::string_view value, IWindowManager& windowManager) {
    events_.Insert(TakeName(value, windowManager));
}

void Individual::ReadName(std::string_view value, IWindowManager& windowManager,
                          EventListBuilder& staging) {
    staging.Insert(TakeName(value, windowManager));
}

std::unique_ptr<GenEvent> Individual::TakeName(std::string_view value,
                                               IWindowManager& windowManager) {
    std::string_view name = TrimBlanks(value);
    std::string_view given;
    std::string_view surname;
    std::string_view suffix;
    // For example, "John /Smith/ Jr" gives first 5 and last 11, so given is "John ", surname
    // "Smith" and suffix " Jr", with the outer parts trimmed below. With one slash, everything
    // after it is the surname and there is no suffix.
    std::size_t first = name.find('/');
    if (first == std::string_view::npos) {
        given = name;
    } else {
        std::size_t last = name.rfind('/');
        given = name.substr(0, first);
        if (last == first) {
            surname = name.substr(first + 1);
        } else {
            // Slashes between the first and the last stay inside the surname.
            surname = name.substr(first + 1, last - first - 1);
            suffix = name.substr(last + 1);
        }
    }
    given = TrimBlanks(given);
    suffix = TrimBlanks(suffix);

    StringSetterGetter upper(TrimBlanks(surname));
    if (!upper.Text().empty()) {
        windowManager.ToUpper(upper);
    }

    // A NAME that left all three parts empty does not count as the first, so the next one still
    // fills the fields. The event text keeps both blanks even for empty parts: given "Ann" alone
    // gives "Ann  ".
    if (!surname_.empty() || !givenNames_.empty() || suffix_) {
        std::string text;
        text.reserve(given.size() + upper.Text().size() + suffix.size() + 2);
        text.append(given).append(" ").append(upper.Text()).append(" ").append(suffix);
        return std::make_unique<NameEvent>(text);
    }
    surname_ = std::move(upper.Text());
    givenNames_.assign(given);
    if (!suffix.empty()) {
        suffix_ = std::make_unique<std::string>(suffix);
    }
    return nullptr;
}

void Individual::AddParentFamily(std::int64_t family, int pedigree, bool replace) {
    auto existing =
        std::find_if(parentFamilies_.begin(), parentFamilies_.end(),
                     [family](const ParentFamilyLink& l) { return l.family == family; });
    if (existing != parentFamilies_.end()) {
        if (!replace) {
            return;
        }
        parentFamilies_.erase(existing);
    }
    ParentFamilyLink link{pedigree, family};
    if (pedigree == kPedigreeBirth) {
        parentFamilies_.insert(parentFamilies_.begin(), link);
        return;
    }
    // Inserting before the first larger pedigree puts the link after all equal ones; for example,
    // [0,1,1,3] plus 1 gives [0,1,1,1,3].
    auto at = std::find_if(parentFamilies_.begin(), parentFamilies_.end(),
                           [pedigree](const ParentFamilyLink& l) { return l.pedigree > pedigree; });
    parentFamilies_.insert(at, link);
}

void Individual::RemoveParentFamily(std::int64_t family) {
    std::erase_if(parentFamilies_,
                  [family](const ParentFamilyLink& l) { return l.family == family; });
}

void Individual::AddSpouseFamily(std::int64_t family, int year, bool known) {
    InsertByYear(spouseFamilies_, SpouseFamilyLink{family, year, known});
}

int CompareNames(const Individual& a, const Individual& b, IWindowManager& windowManager) {
    int bySurname = windowManager.CompareStrings(a.surname(), b.surname());
    if (bySurname != 0) {
        return bySurname;
    }
    return windowManager.CompareStrings(a.givenNames(), b.givenNames());
}

}  // namespace tavorin
