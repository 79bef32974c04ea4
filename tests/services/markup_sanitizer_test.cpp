/*
 * Checks the sanitizer that stored text goes through before it reaches a page. Allowed tags are
 * copied byte for byte, minus any attribute that fails the allowlist. For anything else that
 * starts with '<', only that byte is written as &lt;, so the rest shows as text.
 * AppendSanitizedMarkup, WriteSanitizedMarkup and SanitizedMarkup give the result as a string, a
 * stream write or a view; SanitizedMarkup skips the copy when MayHoldMarkup finds nothing to do.
 */
#include "services/markup_sanitizer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace tavorin {
namespace {

// Collects one call's output in a fresh string, so each case compares the whole result.
std::string Sanitized(std::string_view text) {
    std::string out;
    AppendSanitizedMarkup(text, out);
    return out;
}

// Notes as two widely used genealogy programs write them into GEDCOM files, and the simple
// markup people type into notes by hand: all of it comes out byte for byte.
TEST(MarkupSanitizer, KeepsTheMarkupOfRealNotes) {
    // Real notes must survive unchanged. This covers single, double and missing quotes, attributes
    // without a value, a '>' inside a quoted value, line feeds between attributes, self-closing
    // br, and a bare '&', '"' or '>' in plain text.
    const std::string_view notes[] = {
        R"(<p style="text-align: left;" dir="ltr">Born on the farm near Lhota.</p>)",
        "<p>First paragraph.</p><p>Second paragraph.</p>",
        "Line one<br />Line two<br/>Line three<BR>",
        R"(<span style="color: #481000;">Recorded by the parish priest.</span>)",
        R"(<div id="j1"><i>Sources:</i> <em>parish register</em></div>)",
        "<ul><li>Baptism book 3</li><li>Marriage book 1</li></ul>",
        R"(See <a href="http://www.example.com/havranek/smithy.html">the smithy</a>.)",
        R"(<a href="https://example.org/search?name=Havr%C3%A1nek&amp;year=1824">search</a>)",
        R"(<a href="mailto:ann@example.com">write to Ann</a>)",
        R"(<img src="photos/tomas.jpg" alt="Tomáš at the anvil" width="120" height="160" border="0">)",
        R"(<font color="#800000" size="2" face="Arial">faded ink</font>)",
        R"(<table border="1" cellpadding="2"><tr><td colspan="2" valign="top">x</td></tr></table>)",
        "<B>Bold</B> <U>under</U> <S>struck</S> <SUP>1</SUP><SUB>2</SUB> <TT>mono</TT>",
        "<center><blockquote><pre>  kept  </pre></blockquote></center><hr>",
        "<dl><dt>Term</dt><dd>Meaning</dd></dl><ol><li>a</li></ol>",
        R"(<p style="font-family: &quot;Times New Roman&quot;; mso-bidi-font-weight: normal">)",
        R"(<span style='color: rgb(72, 16, 0);'>single quotes</span>)",
        R"(<a title='He said "hello"' href="x.htm">quotes inside quotes</a>)",
        R"(<img src="x.jpg" alt="a > b">)",
        "<td nowrap>no value</td>",
        "<p\nstyle=\"text-align: left;\"\ndir=\"ltr\">over lines</p>",
        "Smith & Sons \"Mill\" > 5%, no markup at all",
        "",
    };
    // Comparing with the input itself means any byte the sanitizer adds or drops fails the case.
    for (std::string_view note : notes) {
        EXPECT_EQ(Sanitized(note), note);
    }
}

// Classic injection payloads: what is left of each is shown as text or is formatting only.
TEST(MarkupSanitizer, NeutralisesPayloads) {
    struct Case {
        std::string_view input;
        std::string_view expected;
    };
    // A dropped attribute goes together with the blank before it, and a tag that loses its only
    // attribute stays bare, as with <a> and <IMG>. A disallowed tag, closing tag, comment, doctype
    // or processing instruction keeps every byte except its opening '<', which becomes &lt;.
    // Doubled or nested '<' are judged one at a time, so in <<b>> only the first is escaped.
    const Case cases[] = {
        {"<script>alert(1)</script>", "&lt;script>alert(1)&lt;/script>"},
        {"<SCRIPT SRC=http://evil.example/x.js></SCRIPT>",
         "&lt;SCRIPT SRC=http://evil.example/x.js>&lt;/SCRIPT>"},
        {"<img src=x onerror=alert(1)>", "<img src=x>"},
        {"<img onerror=\"alert(1)\" src=\"x\">", "<img src=\"x\">"},
        {"<IMG SRC=\"javascript:alert(1)\">", "<IMG>"},
        {"<a href=\"javascript:alert(1)\">x</a>", "<a>x</a>"},
        {"<a href=javascript:alert(1)>x</a>", "<a>x</a>"},
        {"<a href=\"jav&#x61;script:alert(1)\">x</a>", "<a>x</a>"},
        {"<a href=\" java\tscript:alert(1)\">x</a>", "<a>x</a>"},
        {"<a href=\"javascript&colon;alert(1)\">x</a>", "<a>x</a>"},
        {"<a href=\"data:text/html,<script>alert(1)</script>\">x</a>", "<a>x</a>"},
        {"<a href=\"http://ok.example/\" onclick='alert(1)'>x</a>",
         "<a href=\"http://ok.example/\">x</a>"},
        {"<b onmouseover=\"alert(1)\">x</b>", "<b>x</b>"},
        {"<B ONCLICK=alert(1) CLASS=x>y</B>", "<B CLASS=x>y</B>"},
        {"<div style=\"background:url(javascript:alert(1))\">x</div>", "<div>x</div>"},
        {"<p style=\"width: expression(alert(1))\" dir=\"ltr\">", "<p dir=\"ltr\">"},
        {"<iframe src=\"http://evil.example/\"></iframe>",
         "&lt;iframe src=\"http://evil.example/\">&lt;/iframe>"},
        {"<meta http-equiv=\"refresh\" content=\"0;url=http://evil.example/\">",
         "&lt;meta http-equiv=\"refresh\" content=\"0;url=http://evil.example/\">"},
        {"<base href=\"http://evil.example/\">", "&lt;base href=\"http://evil.example/\">"},
        {"<svg onload=alert(1)>", "&lt;svg onload=alert(1)>"},
        {"<style>body{display:none}</style>", "&lt;style>body{display:none}&lt;/style>"},
        {"<object data=x.swf></object><embed src=x.swf>",
         "&lt;object data=x.swf>&lt;/object>&lt;embed src=x.swf>"},
        {"<form action=x><input name=p></form>", "&lt;form action=x>&lt;input name=p>&lt;/form>"},
        {"<link rel=stylesheet href=x.css>", "&lt;link rel=stylesheet href=x.css>"},
        {"<body onload=alert(1)>", "&lt;body onload=alert(1)>"},
        {"<!-- hidden --><!DOCTYPE x><?php x ?>", "&lt;!-- hidden -->&lt;!DOCTYPE x>&lt;?php x ?>"},
        {"<scr<script>ipt>alert(1)</script>", "&lt;scr&lt;script>ipt>alert(1)&lt;/script>"},
        {"<<b>>", "&lt;<b>>"},
        {"a < b && c > d", "a &lt; b && c > d"},
        {"John <Jack> Smith", "John &lt;Jack> Smith"},
        {"</TITLE><script>x</script>", "&lt;/TITLE>&lt;script>x&lt;/script>"},
        // Tags a browser would read differently from the rules here are shown as text.
        {"<img src=x onerror=alert(1)//", "&lt;img src=x onerror=alert(1)//"},
        {"<img/src=x onerror=alert(1)>", "&lt;img/src=x onerror=alert(1)>"},
        {"<b/onclick=alert(1)>x", "&lt;b/onclick=alert(1)>x"},
        {"<b title=\"x\"onclick=\"alert(1)\">", "&lt;b title=\"x\"onclick=\"alert(1)\">"},
        {"<b title/onclick=alert(1)>", "&lt;b title/onclick=alert(1)>"},
        {"<img src=x=y onerror=alert(1)>", "&lt;img src=x=y onerror=alert(1)>"},
        {"<b\x0bonclick=alert(1)>", "&lt;b\x0bonclick=alert(1)>"},
        {"<a href=\"x\"", "&lt;a href=\"x\""},
        {"<a href=\"x>", "&lt;a href=\"x>"},
        {"</b onclick=x>", "&lt;/b onclick=x>"},
        {"</ b>", "&lt;/ b>"},
        {"<", "&lt;"},
    };
    // Unclosed tags, a '/' or '=' where an attribute should start, attributes run together, a
    // vertical tab used as a separator, and closing tags with attributes or a blank after '</' are
    // all shown in full as text, not repaired.
    for (const Case& c : cases) {
        EXPECT_EQ(Sanitized(c.input), c.expected) << "input: " << c.input;
    }
}

// Sanitizing its own output changes nothing. Escaped text holds no '<', kept tags pass again, and
// '&' is left as it is, so &lt; stays as written.
TEST(MarkupSanitizer, IsIdempotent) {
    for (std::string_view text :
         {"<img src=x onerror=alert(1)>", "<p style=\"x:url(y)\" dir=ltr>", "<script>",
          "<b>x</b><<i", "&lt;script>", "<a href='javascript:x' name=n>"}) {
        const std::string once = Sanitized(text);
        EXPECT_EQ(Sanitized(once), once) << "input: " << text;
    }
}

// When MayHoldMarkup is false, the result is a view of the input itself, with the same pointer and
// size, and scratch is left as it was.
TEST(MarkupSanitizer, TextWithoutMarkupIsNotCopied) {
    std::string scratch = "left over";
    const std::string text = "Dvořák & Søn, \"Old\" Mill > river";
    const std::string_view result = SanitizedMarkup(text, scratch);
    EXPECT_EQ(result.data(), text.data());
    EXPECT_EQ(result.size(), text.size());
    EXPECT_EQ(scratch, "left over");
    EXPECT_FALSE(MayHoldMarkup(text));

    // With a '<' present, the sanitized text is returned instead of the input.
    EXPECT_EQ(SanitizedMarkup("x<script>", scratch), "x&lt;script>");
    EXPECT_TRUE(MayHoldMarkup("x<script>"));
}

TEST(MarkupSanitizer, AppendsAfterWhatIsThereAndWritesToStreams) {
    // Appending keeps what out already holds, and each write to the stream adds after the one
    // before.
    std::string out = "<LI>";
    AppendSanitizedMarkup("<i>x</i><script>", out);
    EXPECT_EQ(out, "<LI><i>x</i>&lt;script>");

    std::ostringstream stream;
    WriteSanitizedMarkup(stream, "a<iframe>b");
    WriteSanitizedMarkup(stream, " plain");
    EXPECT_EQ(stream.str(), "a&lt;iframe>b plain");
}

}  // namespace
}  // namespace tavorin
