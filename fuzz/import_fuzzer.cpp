// Imports arbitrary bytes as a GEDCOM file into a fresh family tree and checks that the tree
// holds together afterwards: every index entry, partner, child and parent link names a record
// that exists, parent and child links come in pairs, partners are linked to their family, the
// index holds every individual once, and every person's name and notes can be asked for.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "gedcom/family_tree.h"
#include "services/string_setter.h"

namespace {

using tavorin::FamilyTree;
using tavorin::fuzz::Require;

// Counts the entries in the family's children list that name record. CheckTree wants exactly one,
// so a missing back link and a doubled listing both fail. For children 3, 5, 3 and record 3 the
// count is 2.
std::size_t ChildLinks(const FamilyTree& tree, std::int64_t family, std::int64_t record) {
    std::size_t links = 0;
    for (const auto& child : tree.GetChildren(family)) {
        links += child.child == record ? 1 : 0;
    }
    return links;
}

// Counts the person's parent-family links that name family; used from the family side, where each
// listed child must have exactly one.
std::size_t ParentLinks(const tavorin::Individual& person, std::int64_t family) {
    std::size_t links = 0;
    for (const auto& link : person.parentFamilies()) {
        links += link.family == family ? 1 : 0;
    }
    return links;
}

// Counts the person's spouse-family links that name family. Only a count above zero is required,
// so a partner linked to the family twice still passes.
std::size_t SpouseLinks(const tavorin::Individual& person, std::int64_t family) {
    std::size_t links = 0;
    for (const auto& link : person.spouseFamilies()) {
        links += link.family == family ? 1 : 0;
    }
    return links;
}

// Works in three passes: index entries against slots, then each filled individual slot, then each
// filled family slot. In the later passes each link is checked from the other side.
void CheckTree(const FamilyTree& tree) {
    // The slot count is signed so it compares with signed record ids; a negative entry then fails
    // the range check below.
    const auto slots = static_cast<std::int64_t>(tree.individualSlotCount());
    Require(tree.sortedIndividuals().size() <= tree.individualSlotCount(),
            "more index entries than slots");
    for (const std::int64_t record : tree.sortedIndividuals()) {
        // The range check comes first, so GetIndividual is only asked for ids inside the slots.
        Require(record >= 0 && record < slots && tree.GetIndividual(record) != nullptr,
                "an index entry names an empty slot");
    }
    std::size_t filled = 0;
    for (std::int64_t record = 0; record < slots; ++record) {
        const tavorin::Individual* person = tree.GetIndividual(record);
        if (person == nullptr) {
            continue;
        }
        ++filled;
        Require(!person->FullName().empty(), "an empty full name");
        // The results are dropped; these calls only run that code on the imported data.
        person->EstimateBirthYear();
        person->HasNotes();
        for (const auto& link : person->parentFamilies()) {
            Require(tree.GetFamily(link.family) != nullptr, "a parent family that does not exist");
            // Parent and child links are made in pairs.
            Require(ChildLinks(tree, link.family, record) == 1,
                    "a child not listed once among the children of its parent family");
        }
        for (const auto& link : person->spouseFamilies()) {
            Require(tree.GetFamily(link.family) != nullptr, "a spouse family that does not exist");
        }
    }
    // Compared with the number of filled slots counted in the loop above.
    Require(tree.sortedIndividuals().size() == filled,
            "the index does not hold every individual exactly once");
    const auto families = static_cast<std::int64_t>(tree.familySlotCount());
    for (std::int64_t index = 0; index < families; ++index) {
        const tavorin::Family* family = tree.GetFamily(index);
        if (family == nullptr) {
            continue;
        }
        // -1 stands for no partner; any other id must name a filled slot.
        Require(family->wife() == -1 || tree.GetIndividual(family->wife()) != nullptr,
                "a wife who does not exist");
        Require(family->husband() == -1 || tree.GetIndividual(family->husband()) != nullptr,
                "a husband who does not exist");
        for (const auto& child : family->children()) {
            const tavorin::Individual* person = tree.GetIndividual(child.child);
            Require(person != nullptr, "a child who does not exist");
            Require(ParentLinks(*person, index) == 1,
                    "a child without exactly one link to the family that lists it");
        }
        // An absent or empty partner passes; an existing partner needs at least one spouse link to
        // this family.
        for (const std::int64_t partner : {family->wife(), family->husband()}) {
            const tavorin::Individual* person = tree.GetIndividual(partner);
            Require(person == nullptr || SpouseLinks(*person, index) > 0,
                    "a partner without a link to the family");
        }
        family->EstimateYear(tree);
        family->HasNotes();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so one input file is kept across runs. Hold returns the path that Import reads this
    // run's bytes from.
    static tavorin::fuzz::InputFile input;
    tavorin::fuzz::ResetProcessState();
    const std::string& path = input.Hold(data, size);

    FamilyTree tree;
    std::string error;
    tavorin::TemplateStringSetter<> errorSink(error);
    const bool imported = tree.Import(path, tavorin::fuzz::WindowManager(), 0, errorSink);
    // A failed import must leave a message in error through the sink; only a successful import is
    // checked further.
    Require(imported || !error.empty(), "a failed import without a message");
    if (imported) {
        CheckTree(tree);
    }
    return 0;
}
