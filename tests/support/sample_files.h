#pragma once

// The public GEDCOM sample files that some tests read. They are not part of the project: they
// live in the folder named by the TAVORIN_SAMPLES_DIR cache path (../shared/gedcom-samples
// beside the checkout by default). Where that folder is absent, as in a plain clone, the tests
// that need it skip and say which folder they looked for; the behaviours they check are also
// covered by fixtures the tests make themselves.
//
// A test that reads samples starts with
//     TAVORIN_REQUIRE_SAMPLES("a.ged", "b.ged");
// which skips the test when the folder is missing and fails it, before any file is opened, when
// the folder is there but one of the named files is not.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <system_error>

namespace tavorin::testing {

inline std::filesystem::path SamplesFolder() {
    return std::filesystem::path(TAVORIN_SAMPLES_DIR).lexically_normal();
}

// The path of the sample file `name`.
inline std::string SamplePath(std::string_view name) {
    return (SamplesFolder() / name).string();
}

// Empty when the samples folder exists, otherwise the reason to skip, naming the folder.
inline std::string SamplesFolderMissing() {
    std::error_code error;
    if (std::filesystem::is_directory(SamplesFolder(), error)) {
        return {};
    }
    return "GEDCOM samples folder not found: " + SamplesFolder().string() +
           " (configure with -DTAVORIN_SAMPLES_DIR=FOLDER to run this test)";
}

// Success when every one of `names` is a file in the samples folder; otherwise a failure that
// lists the missing ones.
template <typename Names>
::testing::AssertionResult SamplesPresent(const Names& names) {
    std::string missing;
    for (std::string_view name : names) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(SamplePath(name), error)) {
            missing += "\n  " + SamplePath(name);
        }
    }
    if (missing.empty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "GEDCOM sample files missing:" << missing;
}

inline ::testing::AssertionResult SamplesPresent(std::initializer_list<std::string_view> names) {
    return SamplesPresent<std::initializer_list<std::string_view>>(names);
}

}  // namespace tavorin::testing

#define TAVORIN_REQUIRE_SAMPLES(...)                                                          \
    do {                                                                                      \
        const std::string tavorinSamplesMissing = ::tavorin::testing::SamplesFolderMissing(); \
        if (!tavorinSamplesMissing.empty()) {                                                 \
            GTEST_SKIP() << tavorinSamplesMissing;                                            \
        }                                                                                     \
        ASSERT_TRUE(::tavorin::testing::SamplesPresent({__VA_ARGS__}));                       \
    } while (false)
