/*
 * Hands both arguments to the packer and turns the outcome into an exit code: 0 without mistakes,
 * 1 with some, 2 for wrong usage.
 */
#include "pack/Packer.h"

#include <cstdio>

// Packs the project in the working directory.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: plumwick-pack OUTPUT CACHE\n", stderr);
        return 2;
    }
    const auto mistakes = plumwick::Packer(".", argv[1], argv[2]).pack();
    for (const std::string& mistake : mistakes) {
        std::fprintf(stderr, "%s\n", mistake.c_str());
    }
    return mistakes.empty() ? 0 : 1;
}
