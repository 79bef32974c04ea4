#include <cstdio>
#include <exception>

#include "app/tavorin_app.h"
#include "settings/settings_store.h"

int main(int argc, char** argv) {
    try {
        // The settings file is found, and carried over from the older location, before any
        // window exists.
        tavorin::SettingsStore store;
        tavorin::CTavorinApp app(argc, argv);
        return app.InitInstance(store);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tavorin: %s\n", error.what());
        return 1;
    }
}
