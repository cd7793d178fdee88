// Starts Nestgrove in a window.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>

#include "app/game.h"

int main(int argc, char** argv) {
    CLI::App cli{"Nestgrove: merge, renovate, grow up."};
    cli.set_version_flag("--version", std::string("nestgrove ") + NEST_VERSION);
    nest::GameOptions options;
    cli.add_option("--data-dir", options.dataDir,
                   "Folder of the saves and logs (default: ~/.local/share/nestgrove)");
    cli.add_option("--server", options.serverDb,
                   "Database of the local game server (default: server.db in the data folder)");
    // The macro returns from main itself on a parse error and for the help and version flags, so
    // no game is built then.
    CLI11_PARSE(cli, argc, argv);
    // Covers the constructor as well as the loop, so an error thrown during start-up also ends in
    // one line and exit code 1.
    try {
        nest::Game game(options);
        return game.Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "nestgrove: %s\n", e.what());
        return 1;
    }
}
