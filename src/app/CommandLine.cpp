#include "app/CommandLine.h"

#include <cstdio>

int RunCommandLine(int argc, char** argv) {
    (void)argc;
    (void)argv;
    std::fprintf(stderr, "usage: quillbrook --headless [--seconds N] [--save-dir DIR]\n");
    return 2;
}
