/*
 * Gives each test a fresh, empty folder under the system temp directory, named after the suite,
 * the test and the process id, made in SetUp and removed in TearDown. PathOf, ReadFile and Exists
 * work on paths inside it.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tavorin::testing {

// A fresh empty folder per test, removed afterwards.
class TempFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps concurrent runs of the same test apart.
        root_ = std::filesystem::temp_directory_path() /
                ("tavorin-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                 std::to_string(::getpid()));
        // Clears whatever a crashed earlier run with the same name left behind.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    // Path of `relative` inside the test's folder, as a string.
    std::string PathOf(const std::string& relative) const { return (root_ / relative).string(); }

    static std::string ReadFile(const std::string& path) {
        // Binary mode returns the bytes unchanged; a file that cannot be opened yields an empty
        // string.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

    std::filesystem::path root_;
};

}  // namespace tavorin::testing
