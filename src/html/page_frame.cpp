/*
 * Writes the fixed frame of a page (the opening up to "<BODY>" and the credit line) and encodes
 * text as numeric character references. WritePageHead must come before any body text, because it
 * marks the head complete on the stream.
 */
#include "html/page_frame.h"

#include <unicode/utf8.h>

#include <cstdint>

#include "services/page_text_escapes.h"
#include "services/window_manager_interface.h"

namespace tavorin {

namespace {

bool IsAbsoluteAddress(std::string_view name) {
    return name.starts_with("http://") || name.starts_with("https://");
}

}  // namespace

void WritePageHead(oHtmlStrm& stream, std::string_view title, bool includeStyleSheetRef,
                   std::string_view styleSheetName, bool atRoot, bool viewport) {
    std::string escapedTitle;
    // A copy is made only when the title holds "<"; escapedTitle must outlive the write below,
    // since `title` then views it.
    if (title.find('<') != std::string_view::npos) {
        AppendTitleText(title, escapedTitle);
        title = escapedTitle;
    }
    stream << "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n"
              "<HTML>\n<HEAD>\n"
              "<meta http-equiv=\"Content-Type\" content=\"text/html;charset=UTF-8\">\n";
    if (viewport) {
        stream << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    }
    stream << "<TITLE>" << title << "</TITLE>\n";
    if (includeStyleSheetRef && !styleSheetName.empty()) {
        stream << "<LINK href=\"";
        if (!atRoot && !IsAbsoluteAddress(styleSheetName)) {
            stream << "../";
        }
        stream << styleSheetName << "\" rel=\"stylesheet\" type=\"text/css\">\n";
    }
    stream << "</HEAD>\n<BODY>\n";
    stream.MarkHeadComplete();
}

void WriteFooter(std::ostream& stream, IWindowManager& windowManager) {
    int major = 0;
    int minor = 0;
    int build = 0;
    windowManager.GetVersion(major, minor, build);
    stream << "<HR>Family Tree Web Pages created using <A HREF=\"" << kTavorinSiteAddress
           << "\">Tavorin</A> Version " << major << '.' << minor;
    // A build of 0 gives "Version 2.5" rather than "Version 2.5.0".
    if (build != 0) {
        stream << '.' << build;
    }
    stream << "\n<HR>\n";
}

std::string EncodeAsCharRefs(std::string_view text) {
    std::string out;
    // Six bytes per input byte is enough when every byte is ASCII (at most "&#127;"); a lone
    // invalid byte needs eight ("&#65533;"), so the string may still grow.
    out.reserve(text.size() * 6);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t i = 0;
    while (i < length) {
        UChar32 c = 0;
        // U8_NEXT moves `i` past one sequence, or past the ill-formed bytes, and sets `c` negative
        // for ill-formed input.
        U8_NEXT(bytes, i, length, c);
        if (c < 0) {
            c = 0xFFFD;
        }
        out += "&#";
        out += std::to_string(c);
        out += ';';
    }
    return out;
}

}  // namespace tavorin
