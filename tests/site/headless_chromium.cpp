/*
 * Runs a headless Chromium as a child process and talks to it over two pipes with the DevTools
 * protocol, each message a JSON text ended by a NUL byte. Start spawns the browser with the pipe
 * ends at descriptors 3 and 4, opens a tab and attaches to it. From then on every command goes
 * through Send, which numbers it, addresses it to the tab and reads until the answer with that
 * number arrives, keeping extra bytes in pending_. Evaluate, Open, FollowLink, Command,
 * SetViewport and Screenshot build on Send. JSON is read by searching for fields in the text.
 */
#include "headless_chromium.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include "program_run.h"

extern char** environ;

namespace tavorin::test {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Encodes one code point as one to four UTF-8 bytes; for example 0x160 gives 0xC0|(0x160>>6) =
// 0xC5, then 0x80|(0x160&0x3F) = 0xA0.
void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// std::stoul stops at the first non-hex character and throws std::invalid_argument when the first
// one is not a hex digit.
unsigned Hex4(const std::string& text, std::size_t at) {
    return unsigned(std::stoul(text.substr(at, 4), nullptr, 16));
}

// A descriptor number above the ones the child needs (0 to 4), so that placing the pipe ends
// at 3 and 4 cannot overwrite one another.
int MoveAbove(int fd) {
    // F_DUPFD_CLOEXEC takes the lowest free descriptor of at least 10 and marks it close-on-exec,
    // so the browser gets a pipe end only through the dup2 actions in Start.
    int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 10);
    ::close(fd);
    return moved;
}

}  // namespace

std::string JsonStringField(const std::string& json, const std::string& key) {
    std::string marker = "\"" + key + "\":\"";
    std::size_t at = json.find(marker);
    if (at == std::string::npos) return {};
    std::string value;
    for (std::size_t i = at + marker.size(); i < json.size() && json[i] != '"'; ++i) {
        // A plain character, or a backslash that is the last byte, is copied as it is.
        if (json[i] != '\\' || i + 1 >= json.size()) {
            value += json[i];
            continue;
        }
        char escaped = json[++i];
        switch (escaped) {
            case 'n':
                value += '\n';
                break;
            case 't':
                value += '\t';
                break;
            case 'r':
                value += '\r';
                break;
            case 'b':
                value += '\b';
                break;
            case 'f':
                value += '\f';
                break;
            case 'u': {
                if (i + 4 >= json.size()) return value;
                unsigned code = Hex4(json, i + 1);
                i += 4;
                if (code >= 0xD800 && code < 0xDC00 && json.compare(i + 1, 2, "\\u") == 0) {
                    unsigned low = Hex4(json, i + 3);
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    i += 6;
                }
                AppendUtf8(value, code);
                break;
            }
            default:
                value += escaped;
                break;  // " \ /
        }
    }
    return value;
}

std::string JsonQuoted(const std::string& text) {
    std::string quoted = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += char(c);
        } else if (c < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
            quoted += buffer;
        } else {
            quoted += char(c);
        }
    }
    return quoted + "\"";
}

fs::path HeadlessChromium::FindBrowser() {
    // chromium is tried before chromium-browser.
    for (const char* name : {"chromium", "chromium-browser"}) {
        fs::path found = FindInPath(name);
        if (!found.empty()) return found;
    }
    return {};
}

std::string HeadlessChromium::Start(const fs::path& browser, const fs::path& profile) {
    fs::create_directories(profile);
    int commands[2];
    int answers[2];
    if (::pipe2(commands, O_CLOEXEC) != 0 || ::pipe2(answers, O_CLOEXEC) != 0)
        return std::string("cannot make a pipe: ") + std::strerror(errno);
    // All four ends are moved before spawning, so the dup2 to 3 cannot replace the end that the
    // dup2 to 4 still needs.
    for (int* fd : {&commands[0], &commands[1], &answers[0], &answers[1]}) *fd = MoveAbove(*fd);

    std::vector<std::string> words{
        browser.string(), "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
        "--disable-background-networking", "--disable-component-update", "--disable-sync",
        "--disable-dev-shm-usage",
        // A page taken from the back-forward cache would keep the
        // mark that tells a left page from a new one.
        "--disable-features=BackForwardCache", "--user-data-dir=" + profile.string(),
        "--remote-debugging-pipe", "about:blank"};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::string log = (profile / "browser.log").string();

    // The actions run in order in the child: stdin from /dev/null, stdout to the log, stderr onto
    // stdout, then the command read end to 3 and the answer write end to 4.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_adddup2(&actions, commands[0], 3);
    posix_spawn_file_actions_adddup2(&actions, answers[1], 4);
    int error = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(commands[0]);
    ::close(answers[1]);
    toBrowser_ = commands[1];
    fromBrowser_ = answers[0];
    // With pid_ at -1 the destructor neither sends Browser.close nor waits, but it still closes
    // both pipe ends.
    if (error != 0) {
        pid_ = -1;
        return "cannot start " + words[0] + ": " + std::strerror(error);
    }
    ::signal(SIGPIPE, SIG_IGN);

    // sessionId_ is still empty, so these two commands go to the browser itself; after attaching
    // with flatten, every later message carries the session and reaches the tab.
    std::string created = Send("Target.createTarget", R"({"url":"about:blank"})");
    std::string target = JsonStringField(created, "targetId");
    if (target.empty()) return "no tab: " + created;
    std::string attached =
        Send("Target.attachToTarget", "{\"targetId\":" + JsonQuoted(target) + ",\"flatten\":true}");
    sessionId_ = JsonStringField(attached, "sessionId");
    if (sessionId_.empty()) return "cannot attach to the tab: " + attached;
    return {};
}

HeadlessChromium::~HeadlessChromium() {
    if (pid_ > 0) {
        // The session is cleared so Browser.close goes to the browser, not the tab. The destructor
        // then waits up to 10 seconds in 50 ms steps before SIGKILL and a blocking waitpid.
        sessionId_.clear();
        timeout_ = std::chrono::seconds(5);
        Send("Browser.close", "{}");
        auto deadline = Clock::now() + std::chrono::seconds(10);
        int status = 0;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (Clock::now() > deadline) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    if (toBrowser_ >= 0) ::close(toBrowser_);
    if (fromBrowser_ >= 0) ::close(fromBrowser_);
}

std::string HeadlessChromium::Send(const std::string& method, const std::string& params) {
    // Ids count up from 1, one per command on this object.
    const int id = nextId_++;
    std::string message =
        "{\"id\":" + std::to_string(id) + ",\"method\":\"" + method + "\",\"params\":" + params;
    if (!sessionId_.empty()) message += ",\"sessionId\":" + JsonQuoted(sessionId_);
    message += "}";
    message += '\0';
    for (std::size_t sent = 0; sent < message.size();) {
        ssize_t n = ::write(toBrowser_, message.data() + sent, message.size() - sent);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return "ERROR: the browser does not read commands";
        sent += std::size_t(n);
    }
    // Answers start with their id; events (which have no id) are passed over.
    const std::string start = "{\"id\":" + std::to_string(id) + ",";
    const auto deadline = Clock::now() + timeout_;
    while (true) {
        std::size_t end;
        // Each complete NUL-ended message is taken off pending_. Messages that do not match, such
        // as events or a late answer to an earlier command that timed out, are dropped.
        while ((end = pending_.find('\0')) != std::string::npos) {
            std::string answer = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            if (answer.starts_with(start)) return answer;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return "ERROR: no answer to " + method;
        pollfd wait{fromBrowser_, POLLIN, 0};
        int ready = ::poll(&wait, 1, int(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        // A poll timeout loops back, and the time check above then returns the error.
        if (ready <= 0) continue;
        char buffer[65536];
        ssize_t n = ::read(fromBrowser_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // A read of 0 bytes is end of file: the browser has closed its end.
        if (n <= 0) return "ERROR: the browser ended";
        pending_.append(buffer, std::size_t(n));
    }
}

// Wrapping the expression in String() makes the value always a JSON string, so JsonStringField can
// read it. The checks run in order: transport failure, then a JavaScript exception (its
// description, such as that of a thrown Error), then a protocol error, then the value.
std::string HeadlessChromium::Evaluate(const std::string& expression) {
    std::string answer =
        Send("Runtime.evaluate", "{\"expression\":" + JsonQuoted("String(" + expression + ")") +
                                     ",\"returnByValue\":true}");
    if (answer.starts_with("ERROR: ")) return answer;
    if (answer.find("\"exceptionDetails\"") != std::string::npos) {
        std::string description = JsonStringField(answer, "description");
        return "ERROR: " + (description.empty() ? JsonStringField(answer, "text") : description);
    }
    if (answer.find("\"error\"") != std::string::npos)
        return "ERROR: " + JsonStringField(answer, "message");
    return JsonStringField(answer, "value");
}

// Before a page is left, the test marks its window; the next page is there once a window
// without the mark has finished loading.
std::string HeadlessChromium::WaitForLoad() {
    const auto deadline = Clock::now() + timeout_;
    // While the page is changing, Evaluate may return an error instead of "true"; that only counts
    // as not loaded yet. After timeout_ (30 seconds unless changed) the wait fails.
    while (Clock::now() < deadline) {
        if (Evaluate("window.tavorinLeft === undefined && document.readyState === 'complete'") ==
            "true")
            return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return "ERROR: the page did not load in time";
}

std::string HeadlessChromium::Open(const std::string& url) {
    std::string marker = Evaluate("window.tavorinLeft = true");
    if (marker.starts_with("ERROR: ")) return marker;
    // Page.navigate answers before the page has loaded. A non-empty errorText means the navigation
    // failed, for example for a file that does not exist.
    std::string answer = Send("Page.navigate", "{\"url\":" + JsonQuoted(url) + "}");
    if (answer.starts_with("ERROR: ")) return answer;
    std::string failed = JsonStringField(answer, "errorText");
    if (!failed.empty()) return "ERROR: " + failed + ": " + url;
    return WaitForLoad();
}

// Like Evaluate's error checks, but any result of the command is dropped.
std::string HeadlessChromium::Command(const std::string& method, const std::string& params) {
    std::string answer = Send(method, params);
    if (answer.starts_with("ERROR: ")) return answer;
    if (answer.find("\"error\"") != std::string::npos)
        return "ERROR: " + JsonStringField(answer, "message");
    return {};
}

std::string HeadlessChromium::SetViewport(int width, int height) {
    return Command("Emulation.setDeviceMetricsOverride",
                   "{\"width\":" + std::to_string(width) + ",\"height\":" +
                       std::to_string(height) + ",\"deviceScaleFactor\":1,\"mobile\":" +
                       (width < 600 ? "true" : "false") + "}");
}

std::string HeadlessChromium::Screenshot(const fs::path& file) {
    std::string answer = Send("Page.captureScreenshot", R"({"format":"png"})");
    if (answer.starts_with("ERROR: ")) return answer;
    const std::string data = JsonStringField(answer, "data");
    // An answer without data is cut to its first 200 characters in the message.
    if (data.empty()) return "ERROR: no picture: " + answer.substr(0, 200);
    std::string png;
    unsigned bits = 0;
    int count = 0;
    // Base64 decoding: each character adds 6 bits, and a byte is taken once 8 or more are waiting.
    // "TWE=" gives the bytes of "Ma"; '=' and characters outside the alphabet are skipped.
    for (const char c : data) {
        const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        const char* at = std::strchr(alphabet, c);
        if (c == '=' || at == nullptr) continue;
        bits = (bits << 6) | unsigned(at - alphabet);
        count += 6;
        if (count >= 8) {
            count -= 8;
            png += char((bits >> count) & 0xFF);
        }
    }
    fs::create_directories(file.parent_path());
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) return "ERROR: cannot write " + file.string();
    const bool written = std::fwrite(png.data(), 1, png.size(), out) == png.size();
    // Both the write and the close must succeed for an empty result.
    return std::fclose(out) == 0 && written ? "" : "ERROR: cannot write " + file.string();
}

std::string HeadlessChromium::FollowLink(const std::string& expression) {
    std::string marker = Evaluate("window.tavorinLeft = true");
    if (marker.starts_with("ERROR: ")) return marker;
    std::string result = Evaluate(expression);
    // The answer may come from the page being left: the browser then reports that instead.
    if (result.starts_with("ERROR: ") && result.find("navigated") == std::string::npos &&
        result.find("context") == std::string::npos)
        return result;
    // A failed click whose error mentions navigation or a context is treated as a page being left;
    // the wait for an unmarked, loaded page then decides.
    return WaitForLoad();
}

}  // namespace tavorin::test
