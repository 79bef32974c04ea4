#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tavorin {

// A 128-bit digest of a file's bytes (XXH3), to tell whether a page that the export builds
// again equals the one it wrote before. Fast rather than secret: it guards against chance, not
// against someone who crafts pages to collide.
struct ContentHash {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    bool operator==(const ContentHash&) const = default;

    // 32 lower-case hex digits, high half first.
    std::string ToHex() const;
    // Reads what ToHex wrote; false (and `hash` unchanged) for anything else.
    static bool FromHex(std::string_view text, ContentHash& hash);
};

ContentHash HashContent(std::string_view bytes);

// The same digest over bytes that arrive in pieces.
class ContentHasher {
  public:
    ContentHasher();
    ~ContentHasher();
    ContentHasher(const ContentHasher&) = delete;
    ContentHasher& operator=(const ContentHasher&) = delete;

    void Update(std::string_view bytes);
    ContentHash Digest() const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tavorin
