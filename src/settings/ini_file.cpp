#include "settings/ini_file.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>

#include "services/text_helpers.h"

namespace tavorin {

namespace {

// One line of the document: [begin, contentEnd) is its text without the line end,
// [contentEnd, end) its line end (empty on a last line without one).
struct Line {
    std::size_t begin = 0;
    std::size_t contentEnd = 0;
    std::size_t end = 0;
};

class LineCursor {
  public:
    explicit LineCursor(std::string_view text) : text_(text) {}

    bool Next(Line& line) {
        if (pos_ >= text_.size()) {
            return false;
        }
        line.begin = pos_;
        std::size_t lf = text_.find('\n', pos_);
        line.end = lf == std::string_view::npos ? text_.size() : lf + 1;
        line.contentEnd = lf == std::string_view::npos ? text_.size() : lf;
        if (line.contentEnd > line.begin && text_[line.contentEnd - 1] == '\r') {
            --line.contentEnd;
        }
        pos_ = line.end;
        return true;
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

std::string_view Content(std::string_view text, const Line& line) {
    return text.substr(line.begin, line.contentEnd - line.begin);
}

// The name of a section header line, or nullopt when the line is not one.
std::optional<std::string_view> SectionName(std::string_view content) {
    std::string_view trimmed = TrimBlanks(content);
    if (trimmed.empty() || trimmed.front() != '[') {
        return std::nullopt;
    }
    trimmed.remove_prefix(1);
    std::size_t close = trimmed.find(']');
    return TrimBlanks(trimmed.substr(0, close));
}

// Splits a key line into its trimmed key and raw value; false for comments and lines
// without "=".
bool SplitKeyLine(std::string_view content, std::string_view& key, std::string_view& value) {
    std::string_view trimmed = TrimBlanks(content);
    if (trimmed.empty() || trimmed.front() == ';') {
        return false;
    }
    std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos) {
        return false;
    }
    key = TrimBlanks(trimmed.substr(0, equals));
    value = trimmed.substr(equals + 1);
    return !key.empty();
}

bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

// The form of `value` that reads back as `value`.
std::string EncodeValue(std::string_view value) {
    std::string encoded(value);
    for (char& c : encoded) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    const bool blankAtEnd = !encoded.empty() && (TrimBlanks(encoded).size() != encoded.size());
    const bool enclosedInQuotes =
        encoded.size() >= 2 && IsQuote(encoded.front()) && encoded.back() == encoded.front();
    if (blankAtEnd || enclosedInQuotes) {
        encoded.insert(encoded.begin(), '"');
        encoded.push_back('"');
    }
    return encoded;
}

// Gives the document's last line a line end when it has none, so that text appended after it
// starts a line of its own. A last line that ends in a lone CR gets just the LF: another CR
// before it would stay in the line, in its value.
void TerminateLastLine(std::string& text, std::string_view eol) {
    if (text.empty() || text.back() == '\n') {
        return;
    }
    text += text.back() == '\r' ? std::string_view("\n") : eol;
}

// Where a section's lines lie: `header` is its header line, `lastEntry` the last line in it that
// is not blank (the header itself when there is none), `found` whether the section exists.
struct SectionSpan {
    bool found = false;
    Line header;
    Line lastEntry;
};

// Calls `onKey(line, key, value)` for each key line of the first section named `section`
// until it returns true; returns the section's span.
template <typename OnKey>
SectionSpan WalkSection(std::string_view text, std::string_view section, OnKey onKey) {
    SectionSpan span;
    LineCursor cursor(text);
    Line line;
    while (cursor.Next(line)) {
        std::string_view content = Content(text, line);
        if (std::optional<std::string_view> name = SectionName(content)) {
            if (span.found) {
                break;
            }
            if (EqualsIgnoreCase(*name, section)) {
                span.found = true;
                span.header = line;
                span.lastEntry = line;
            }
            continue;
        }
        if (!span.found) {
            continue;
        }
        if (!TrimBlanks(content).empty()) {
            span.lastEntry = line;
        }
        std::string_view key;
        std::string_view value;
        if (SplitKeyLine(content, key, value) && onKey(line, key, value)) {
            break;
        }
    }
    return span;
}

}  // namespace

std::optional<std::string_view> IniFile::Find(std::string_view section,
                                              std::string_view key) const {
    std::optional<std::string_view> result;
    WalkSection(text_, section, [&](const Line&, std::string_view lineKey, std::string_view value) {
        if (!EqualsIgnoreCase(lineKey, key)) {
            return false;
        }
        result = ValueAsRead(value);
        return true;
    });
    return result;
}

std::string_view IniFile::ValueAsRead(std::string_view raw) {
    std::string_view value = TrimBlanks(raw);
    if (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return value;
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    const std::string encoded = EncodeValue(value);
    std::optional<Line> keyLine;
    std::string_view keySpelling;
    SectionSpan span = WalkSection(
        text_, section, [&](const Line& line, std::string_view lineKey, std::string_view) {
            if (!EqualsIgnoreCase(lineKey, key)) {
                return false;
            }
            keyLine = line;
            keySpelling = lineKey;
            return true;
        });

    if (keyLine) {
        std::string replacement(keySpelling);
        replacement += '=';
        replacement += encoded;
        text_.replace(keyLine->begin, keyLine->contentEnd - keyLine->begin, replacement);
        return;
    }

    // New lines follow the document's own line ends.
    const std::size_t firstLf = text_.find('\n');
    const std::string_view eol =
        (firstLf != std::string::npos && firstLf > 0 && text_[firstLf - 1] == '\r') ? "\r\n" : "\n";
    std::string keyText(key);
    keyText += '=';
    keyText += encoded;
    keyText += eol;

    if (span.found) {
        std::size_t at = span.lastEntry.end;
        if (at == text_.size()) {
            // The section's last line ends the document, perhaps without a line end.
            TerminateLastLine(text_, eol);
            at = text_.size();
        }
        text_.insert(at, keyText);
        return;
    }

    TerminateLastLine(text_, eol);
    text_ += '[';
    text_ += section;
    text_ += ']';
    text_ += eol;
    text_ += keyText;
}

std::string ReadSetting(const IniFile& file, std::string_view section, std::string_view key,
                        std::string_view defaultValue, std::size_t bufferSize) {
    if (bufferSize == 0) {
        return {};
    }
    std::string_view value = file.Find(section, key).value_or(defaultValue);
    return std::string(value.substr(0, bufferSize - 1));
}

int ParseSettingInt(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || (text[pos] >= '\t' && text[pos] <= '\r'))) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    long long magnitude = 0;
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        magnitude = magnitude * 10 + (text[pos] - '0');
        if (magnitude > limit) {
            magnitude = limit;
        }
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

IniReadResult ReadIniFile(const std::filesystem::path& path, IniFile& file) {
    file = IniFile();
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> stream(std::fopen(path.c_str(), "rb"));
    if (!stream) {
        const int error = errno;
        return {error == ENOENT ? IniReadStatus::Missing : IniReadStatus::Failed,
                path.string() + ": " + std::strerror(error)};
    }
    std::string text;
    char buffer[8192];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, stream.get())) > 0) {
        text.append(buffer, count);
    }
    if (std::ferror(stream.get())) {
        const int error = errno;
        return {IniReadStatus::Failed, path.string() + ": " + std::strerror(error)};
    }
    file = IniFile(std::move(text));
    return {};
}

}  // namespace tavorin
