// Writes the image of the stand-in's seeded books that every test's stand-in starts from
// (tests/support/SeededBooks.h); the build runs it whenever the test support or a sample changes.
//
//   tavo_seeded_books FILE

#include "tests/harness/TestDay.h"
#include "tests/support/SeededBooks.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    // On the day the tests run on, as a stand-in of a test seeds its books.
    (void)test_day::MoveToTestDay();
    return WriteSeededBooksImage(argv[1]) ? 0 : 1;
}
