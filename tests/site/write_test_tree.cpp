// write_test_tree COUNT FILE: writes the made-up test tree of COUNT people (see test_tree.h) to
// FILE, for runs that need a large tree as a file, such as the thread sanitizer's export.

#include <charconv>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string_view>

#include "test_tree.h"

int main(int argc, char** argv) {
    int count = 0;
    if (argc == 3) {
        std::string_view text = argv[1];
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
        if (error != std::errc() || end != text.data() + text.size() || count < 1) {
            count = 0;
        }
    }
    if (count == 0) {
        std::cerr << "usage: write_test_tree COUNT FILE (COUNT at least 1)\n";
        return 2;
    }
    std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
    file << tavorin::test::MakeTestTree(count);
    file.close();
    if (!file) {
        std::cerr << "write_test_tree: cannot write " << argv[2] << ": " << std::strerror(errno)
                  << "\n";
        return 1;
    }
    return 0;
}
