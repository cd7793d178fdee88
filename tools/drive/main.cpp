// Plays the game from standard input, one command a line, for tests and scripts.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <string>

#include "tools/drive/driver.h"

// Returns 0 when the input ends, 1 when the driver throws and 2 for a bad `--size`; CLI11_PARSE
// returns by itself on help, version or a bad option.
int main(int argc, char** argv) {
    CLI::App cli{"Runs Nestgrove without a window and plays it from standard input."};
    cli.set_version_flag("--version", std::string("nestgrove-drive ") + NEST_VERSION);
    nest::Driver::Options options;
    std::string size = "540x1170";
    cli.add_option("--data-dir", options.dataDir, "Folder of the saves and logs")->required();
    cli.add_option("--server", options.serverDb, "Database of the local game server");
    cli.add_option("--seed", options.seed, "Seed of the game's random numbers");
    cli.add_option("--now", options.now, "Start time of the game's clock (ISO 8601)");
    bool skipTutorials = false;
    cli.add_flag("--skip-tutorials", skipTutorials, "Play as one who has seen every tutorial");
    cli.add_option("--size", size, "Window size in pixels, WIDTHxHEIGHT");
    CLI11_PARSE(cli, argc, argv);
    options.tutorials = !skipTutorials;
    // Both numbers must be read: `540x1170` converts 2, while `540` converts 1 and is refused.
    // This runs before the driver is built, so a refused size starts no game.
    if (std::sscanf(size.c_str(), "%dx%d", &options.size.x, &options.size.y) != 2 || options.size.x < 64 ||
        options.size.y < 64) {
        std::fprintf(stderr, "nestgrove-drive: --size must look like 540x1170\n");
        return 2;
    }
    try {
        nest::Driver driver(options);
        std::string line;
        while (std::getline(std::cin, line)) {
            // A blank line gets no reply, so a caller that pairs replies with commands must not
            // count it.
            if (line.empty()) continue;
            // Flushed after each reply, so that a script waiting on a pipe has its answer before
            // it sends more.
            std::cout << driver.Execute(line).Dump() << '\n' << std::flush;
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "nestgrove-drive: %s\n", e.what());
        return 1;
    }
}
