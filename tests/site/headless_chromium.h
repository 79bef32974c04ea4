#pragma once

// Drives a headless Chromium from a test through the DevTools protocol on a pipe (the
// browser's --remote-debugging-pipe: it reads commands from descriptor 3 and writes answers
// to descriptor 4, each a JSON text ended by a NUL byte). No network port is opened and no
// page but the ones the test opens is loaded.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace tavorin::test {

class HeadlessChromium {
  public:
    HeadlessChromium() = default;
    HeadlessChromium(const HeadlessChromium&) = delete;
    HeadlessChromium& operator=(const HeadlessChromium&) = delete;
    // Closes the browser (and kills it if it does not end by itself).
    ~HeadlessChromium();

    // The browser program: chromium or chromium-browser from PATH, or empty when neither is
    // installed.
    static std::filesystem::path FindBrowser();

    // Starts `browser` with a new, empty profile in `profile` (created here) and a blank tab.
    // Returns an empty text on success, else what went wrong. The browser's own output goes
    // to `profile`/browser.log.
    std::string Start(const std::filesystem::path& browser, const std::filesystem::path& profile);

    // Loads `url` in the tab and waits until the page has finished loading. Returns an empty
    // text on success, else what went wrong.
    std::string Open(const std::string& url);

    // Runs JavaScript `expression` in the tab and returns its value converted to a string
    // (String(value)); an exception or a failure comes back as "ERROR: " + its description.
    std::string Evaluate(const std::string& expression);

    // Runs `expression`, which should follow a link (for example a click on it), and waits
    // until another page than the current one has loaded. Returns an empty text on success.
    std::string FollowLink(const std::string& expression);

    // Makes the tab `width` × `height` CSS pixels; below 600 pixels wide it behaves as a phone
    // (the page's viewport declaration counts). Applies to the pages opened afterwards too.
    // Returns an empty text on success.
    std::string SetViewport(int width, int height);

    // Sends one DevTools command to the tab (method and JSON parameters). Returns an empty text
    // on success, else what went wrong.
    std::string Command(const std::string& method, const std::string& params);

    // Saves what the tab shows as a PNG file at `file`. Returns an empty text on success.
    std::string Screenshot(const std::filesystem::path& file);

  private:
    // Sends one command and returns its answer message (the JSON text), or "ERROR: ..." when
    // no answer came in time.
    std::string Send(const std::string& method, const std::string& params);
    std::string WaitForLoad();

    pid_t pid_ = -1;
    int toBrowser_ = -1;
    int fromBrowser_ = -1;
    int nextId_ = 1;
    std::string sessionId_;
    std::string pending_;
    std::chrono::seconds timeout_{30};
};

// The value of the string field `key` of the first object in `json` that has it, with its
// escapes decoded (\uXXXX into UTF-8); empty when there is none.
std::string JsonStringField(const std::string& json, const std::string& key);

// `text` as a JSON string literal, in double quotes.
std::string JsonQuoted(const std::string& text);

}  // namespace tavorin::test
