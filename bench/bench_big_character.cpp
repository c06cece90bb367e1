// Writes a generated character of COUNT resources (10,000 unless given) to
// FILE through the store's own save, for timing `hcstool resave` of a large
// file against a bare XML parse and write of the same file (bench/ratios).
//
//   bench_big_character FILE [COUNT]

#include "bench/uGeneratedCharacter.h"
#include "core/store/uHalvaneXMLDAO.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char* argv[]) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: bench_big_character FILE [COUNT]\n");
        return 2;
    }
    const long count = argc > 2 ? std::atol(argv[2]) : 10000;
    if (count < 1) {
        std::fprintf(stderr, "bench_big_character: COUNT must be 1 or more\n");
        return 2;
    }
    try {
        halvane::BuildCatalogues();
        halvane::THalvaneXMLDAO store;
        store.FileName = argv[1];
        store.Save(*halvane::bench::Generate(count));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_big_character: %s\n", e.what());
        return 1;
    }
    return 0;
}
