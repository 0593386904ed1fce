// Builds the sample installation inside the Wine prefix's drive C (or the folder given):
//   MakeSampleInstallation [--drive-c FOLDER] [--scale N] [--rebuild]
#include <cstdio>
#include <cwchar>
#include <string>

#include "SampleInstallation.h"

namespace {

void PrintLine(const String& line)
{
    std::fputws((line + L"\n").c_str(), stdout);
    std::fflush(stdout);
}

int Usage()
{
    std::fputws(L"usage: MakeSampleInstallation [--drive-c FOLDER] [--scale N] [--rebuild]\n", stderr);
    return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    sample::SampleOptions options;
    options.log = PrintLine;
    for (int i = 1; i < argc; ++i) {
        const String arg = argv[i];
        if (arg == L"--drive-c" && i + 1 < argc)
            options.driveC = argv[++i];
        else if (arg == L"--scale" && i + 1 < argc)
            options.scale = std::wcstol(argv[++i], nullptr, 10);
        else if (arg == L"--rebuild")
            options.rebuild = true;
        else
            return Usage();
    }
    try {
        sample::BuildSampleInstallation(options);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "MakeSampleInstallation: %s\n", e.what());
        return 1;
    }
}
