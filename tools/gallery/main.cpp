// Writes a picture of every gallery page, for looking at the game's screens without playing to them.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/gallery/gallery.h"
#include "tools/gallery/gallery_pages.h"

// Exits with 0 when the pages shot reported no problem, 1 when a page reported one or an exception
// was caught, and 2 when `--page` matched nothing.
int main(int argc, char** argv) {
    CLI::App cli{"Writes a PNG of every gallery page, at 19.5:9 and at 16:9."};
    std::filesystem::path outDir;
    std::string only;
    int scale = 1;
    cli.add_option("dir", outDir, "Folder to write the pictures into")->required();
    cli.add_option("--page", only, "Shoot only this page");
    cli.add_option("--scale", scale, "Multiply the pictures' sizes, for a closer look")
        ->check(CLI::Range(1, 4));
    CLI11_PARSE(cli, argc, argv);
    try {
        // Stays inside the try, since it throws when the folder can't be made; a folder that
        // already exists is fine.
        std::filesystem::create_directories(outDir);
        nest::Gallery gallery(outDir, scale);
        int shot = 0, problems = 0;
        // One Gallery serves the whole run, and a page's problems are printed and counted without
        // stopping the pages after it.
        for (const auto& page : nest::GalleryPages()) {
            if (!only.empty() && page.name != only) continue;
            for (const auto& problem : gallery.Shoot(page)) {
                std::fprintf(stderr, "gallery: %s\n", problem.c_str());
                ++problems;
            }
            ++shot;
        }
        // Pages with problems count as shot too, so zero means that the name let none through.
        if (shot == 0) {
            std::fprintf(stderr, "gallery: no page is called %s\n", only.c_str());
            return 2;
        }
        return problems == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gallery: %s\n", e.what());
        return 1;
    }
}
