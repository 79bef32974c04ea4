/*
 * Collects the command-line arguments and answers a help or version request before any application
 * object exists; otherwise it runs the application. Any std::exception that escapes is printed to
 * stderr and ends the program with exit status 1.
 */
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <exception>
#include <iostream>

#include "app/tavorin_app.h"
#include "app/window_arguments.h"
#include "services/version.h"
#include "settings/settings_store.h"

int main(int argc, char** argv) {
    try {
        QStringList arguments;
        for (int index = 0; index < argc; ++index) {
            // decodeName converts from the local 8-bit file-name encoding.
            arguments << QFile::decodeName(argv[index]);
        }
        const QString settingsFile = QFile::decodeName(QByteArray::fromStdString(
            tavorin::SettingsFilePath(tavorin::ProcessEnvironment()).string()));
        if (auto exit = tavorin::AnswerHelpOrVersion(
                arguments, QString::fromLatin1(tavorin::kVersionText), settingsFile, std::cout)) {
            // A filled optional means the request was answered, and its value is the exit status.
            return *exit;
        }
        tavorin::CTavorinApp app(argc, argv);
        return app.InitInstance();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tavorin: %s\n", error.what());
        return 1;
    }
}
