// halvane_check_artwork COMMITTED_FOLDER DRAWN_FOLDER
// Compares the committed artwork with what the generator drew into
// DRAWN_FOLDER (see ArtworkCheck.h). Exits 0 when they match, 1 when they do
// not (each problem on stderr), 2 on wrong usage.
#include "ArtworkCheck.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s COMMITTED_FOLDER DRAWN_FOLDER\n", argv[0]);
        return 2;
    }
    const halvane::test::TArtworkComparison result = halvane::test::CompareArtwork(argv[1], argv[2]);
    for (const std::string& note : result.WithinTolerance)
        std::printf("within the tolerance: %s\n", note.c_str());
    for (const std::string& problem : result.Problems) std::fprintf(stderr, "%s\n", problem.c_str());
    if (!result.Problems.empty()) return 1;
    if (result.Compared == 0) {
        std::fprintf(stderr, "no pictures were drawn\n");
        return 1;
    }
    std::printf("%d pictures match the generator\n", result.Compared);
    return 0;
}
