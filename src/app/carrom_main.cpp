// carrom: the game in a desktop window.

#include "app/application.h"
#include "app/command_line.h"
#include "app/driver/menu_tour.h"
#include "app/storage.h"
#include "host/desktop/desktop_host.h"
#include "platform/data_folder.h"

namespace {

int play(app::LaunchOptions options) {
    if (options.dataFolder.empty())
        options.dataFolder = platform::DataFolder::defaultLocation();

    // Made first and so destroyed last: the storage outlives the host and the application, and the
    // application goes before the host that it refers to.
    const app::Storage storage(options);
    host::DesktopHost desktop({.windowSize = options.size, .mute = options.mute});
    app::Application application(options, desktop);
    if (!options.openView.empty())
        app::openMenuViewWhenReady(options.openView);
    desktop.run(application);
    // A last save that fails gives a failing exit status, which a calling script can see.
    return application.close() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    return app::runProgram(app::Program::Game, argc, argv, play);
}
