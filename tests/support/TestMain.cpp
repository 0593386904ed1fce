// The main of every test program. Before anything else it marks that it started: the file that
// QV_TEST_START_MARK names, when it is set. scripts/wine-test sets it, and starts a program a
// second time only when that mark is absent and the program printed nothing, which is when
// Wine ended before the program ran: any other failure, however fast, fails its test.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (const char* mark = std::getenv("QV_TEST_START_MARK"); mark && *mark) {
        std::FILE* file = std::fopen(mark, "w");
        if (!file) {
            // Said on stderr, which is not buffered, so the runner never takes this for no start.
            std::fprintf(stderr, "test program: cannot write the start mark %s\n", mark);
            return 2;
        }
        std::fclose(file);
    }
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
