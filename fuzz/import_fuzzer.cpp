// Imports arbitrary bytes as a GEDCOM file into a fresh family tree and checks that the tree
// holds together afterwards: every index entry, partner, child and parent link names a record
// that exists, and every person's name and notes can be asked for.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "gedcom/family_tree.h"
#include "services/string_setter.h"

namespace {

using tavorin::FamilyTree;
using tavorin::fuzz::Require;

void CheckTree(const FamilyTree& tree) {
    const auto slots = static_cast<std::int64_t>(tree.individualSlotCount());
    Require(tree.sortedIndividuals().size() <= tree.individualSlotCount(),
            "more index entries than slots");
    for (const std::int64_t record : tree.sortedIndividuals()) {
        Require(record >= 0 && record < slots && tree.GetIndividual(record) != nullptr,
                "an index entry names an empty slot");
    }
    for (std::int64_t record = 0; record < slots; ++record) {
        const tavorin::Individual* person = tree.GetIndividual(record);
        if (person == nullptr) {
            continue;
        }
        Require(!person->FullName().empty(), "an empty full name");
        person->EstimateBirthYear();
        person->HasNotes();
        for (const auto& link : person->parentFamilies()) {
            Require(tree.GetFamily(link.family) != nullptr, "a parent family that does not exist");
        }
        for (const auto& link : person->spouseFamilies()) {
            Require(tree.GetFamily(link.family) != nullptr, "a spouse family that does not exist");
        }
    }
    const auto families = static_cast<std::int64_t>(tree.familySlotCount());
    for (std::int64_t index = 0; index < families; ++index) {
        const tavorin::Family* family = tree.GetFamily(index);
        if (family == nullptr) {
            continue;
        }
        Require(family->wife() == -1 || tree.GetIndividual(family->wife()) != nullptr,
                "a wife who does not exist");
        Require(family->husband() == -1 || tree.GetIndividual(family->husband()) != nullptr,
                "a husband who does not exist");
        for (const auto& child : family->children()) {
            Require(tree.GetIndividual(child.child) != nullptr, "a child who does not exist");
        }
        family->EstimateYear(tree);
        family->HasNotes();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static tavorin::fuzz::InputFile input;
    tavorin::fuzz::ResetProcessState();
    const std::string& path = input.Hold(data, size);

    FamilyTree tree;
    std::string error;
    tavorin::TemplateStringSetter<> errorSink(error);
    const bool imported = tree.Import(path, tavorin::fuzz::WindowManager(), 0, errorSink);
    Require(imported || !error.empty(), "a failed import without a message");
    if (imported) {
        CheckTree(tree);
    }
    return 0;
}
