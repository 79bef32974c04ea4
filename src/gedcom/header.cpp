/*
 * Handles the character set named in a GEDCOM header. A fixed table maps each accepted CHAR text
 * to an encoding. ReadHeader walks the header through the reader's look-ahead line and calls
 * SelectCharacterSet for each CHAR line it meets, then calls Advance.
 */
#include "gedcom/header.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "gedcom/gedcom_reader.h"

namespace tavorin {

namespace {

// Several texts share one encoding: ANSI, IBMPC and IBM WINDOWS give kAnsi, while UTF-8, UTF-16
// and UNICODE give kUnicode.
constexpr std::array<std::pair<std::string_view, CharacterEncoding>, 9> kCharValues{{
    {"ANSI", CharacterEncoding::kAnsi},
    {"ASCII", CharacterEncoding::kAscii},
    {"ANSEL", CharacterEncoding::kAnsel},
    {"UTF-8", CharacterEncoding::kUnicode},
    {"IBMPC", CharacterEncoding::kAnsi},
    {"UTF-16", CharacterEncoding::kUnicode},
    {"UNICODE", CharacterEncoding::kUnicode},
    {"ISO 8859-1", CharacterEncoding::kIso8859_1},
    {"IBM WINDOWS", CharacterEncoding::kAnsi},
}};

}  // namespace

std::optional<CharacterEncoding> EncodingOfCharValue(std::string_view value) {
    for (const auto& [text, encoding] : kCharValues) {
        if (text == value) {
            return encoding;
        }
    }
    return std::nullopt;
}

void ReadHeader(GedcomReader& reader) {
    if (reader.current_->length == 0 || reader.current_->tag != TagCode::kHead) {
        throw std::out_of_range("Invalid GedCom file header");
    }
    GedcomLine& lookAhead = *reader.lookAhead_;
    reader.ReadLine(lookAhead);
    // Length 0 marks the end of input, and a level-0 line starts the next record.
    while (lookAhead.length != 0 && lookAhead.level != 0) {
        if (lookAhead.tag == TagCode::kChar) {
            const std::optional<CharacterEncoding> encoding = EncodingOfCharValue(lookAhead.value);
            if (!encoding) {
                throw std::runtime_error("Unrecognised character encoding in Gedcom file");
            }
            SelectCharacterSet(*encoding);
        }
        // The line itself and everything below level 1 after it are passed over.
        do {
            // Reads at least once, so the line just handled is consumed before its deeper lines
            // are passed over.
            reader.ReadLine(lookAhead);
        } while (lookAhead.length != 0 && lookAhead.level > 1);
    }
    reader.Advance();
}

}  // namespace tavorin
