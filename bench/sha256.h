#pragma once

// SHA-256 (FIPS 180-4), for the site digests of the benchmarks: small and without outside
// libraries, so that a digest printed here can be checked with sha256sum.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavorin::bench {

class Sha256 {
  public:
    Sha256();

    void Update(const void* data, std::size_t size);
    void Update(std::string_view text) { Update(text.data(), text.size()); }
    // The digest as 64 lower-case hex digits. The object must not be updated afterwards.
    std::string HexDigest();

  private:
    void Block(const unsigned char* block);

    std::array<std::uint32_t, 8> state_;
    std::array<unsigned char, 64> pending_{};
    std::size_t pendingSize_ = 0;
    std::uint64_t totalBytes_ = 0;
};

}  // namespace tavorin::bench
