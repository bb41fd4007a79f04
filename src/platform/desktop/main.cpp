/*
 * Reads the command line, checks what the game needs, runs it and turns its ending into an exit
 * code. A restart replaces this process with a new run of the same program. Failures arrive as
 * exceptions whose text is written for the player.
 */
#include "engine/files.h"
#include "engine/http.h"
#include "platform/desktop/desktop_game.h"

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <iostream>

// The try covers the whole function, so what the game's constructor throws also ends as one line
// on stderr and code 1.
int main(int argc, char** argv) try {
    LaunchOptions options;
    CLI::App app("Tabbernook: run a mother's street-food stall.");
    app.set_version_flag("--version", "Tabbernook " TABBERNOOK_VERSION);
    app.add_option("--data-dir", options.dataDir, "Folder of the saves (default: $XDG_DATA_HOME/tabbernook)");
    app.add_option("--server", options.server, "Address of a game server (default: one inside the game)");
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.failure_message([](const CLI::App*, const CLI::Error& error) { return error.what() + std::string(" (see --help).\n"); });
    // Returns from main by itself after --help, --version or a wrong option.
    CLI11_PARSE(app, argc, argv);

    if (!options.server.empty() && !reachableAddress(options.server))
        throw std::runtime_error("The server's address " + options.server +
                                 " must begin with https://, or with http:// for this machine.");
    if (!files::exists("res/fonts.json"))
        throw std::runtime_error("The game's pictures and sounds are not in " + files::installFolder() +
                                 "/res; ./play builds them.");

    // The game is a temporary, destroyed at the end of this line. Its window is therefore gone
    // before execv below, which runs no destructors.
    const DesktopGame::Ending ending = DesktopGame(options).play();
    if (ending == DesktopGame::Ending::Quit)
        return 0;
    if (ending == DesktopGame::Ending::CannotPlay)
        return 1;
    // Gets the same arguments, so the new run has the same options. It returns only if it failed,
    // so the throw is not reached after a restart that worked.
    execv("/proc/self/exe", argv);
    throw std::runtime_error("The game could not restart itself; please start it again.");
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
