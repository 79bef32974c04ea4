#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

// The window tests need one QApplication for the whole program. Without a display they run on
// Qt's offscreen platform, also when CTest lists the tests.
int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
