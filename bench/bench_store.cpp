// Times the store against pugixml alone on generated characters of 1,000,
// 10,000 and 100,000 resources, the seven kinds in turn, and the store on a
// file shaped to make the well-formedness checks slow.

#include "bench/uGeneratedCharacter.h"
#include "core/store/uHalvaneXMLDAO.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <map>
#include <memory>
#include <string>

using namespace halvane;
using halvane::bench::Generate;

namespace {

// A generated character kept with the text the store saves of it, so every benchmark at one
// resource count times the same input, and neither generating nor first saving falls inside a
// timed loop.
struct TFixture {
    std::unique_ptr<THalvaneCharacter> Record;
    std::string File;
};

// Builds a count's fixture on first use and reuses it after. std::map never moves its nodes on
// later inserts, so a returned reference stays valid for the whole run.
const TFixture& Fixture(std::int64_t count) {
    static std::map<std::int64_t, TFixture> cache;
    auto it = cache.find(count);
    if (it == cache.end()) {
        TFixture f;
        f.Record = Generate(count);
        f.File = THalvaneXMLDAO().SaveToString(*f.Record);
        // The fixture is moved in because its unique_ptr cannot be copied; emplace's iterator then
        // points at the stored one.
        it = cache.emplace(count, std::move(f)).first;
    }
    return it->second;
}

// Gathers pugixml's output in memory, so BareSave times writing without a file's cost, as
// StoreSave's SaveToString does.
class TStringWriter : public pugi::xml_writer {
public:
    std::string Text;
    void write(const void* data, std::size_t size) override { Text.append(static_cast<const char*>(data), size); }
};

void StoreLoad(benchmark::State& state) {
    const TFixture& f = Fixture(state.range(0));
    const THalvaneXMLDAO store;
    // Each pass loads the whole text into a fresh record; DoNotOptimize keeps the unused result
    // from being dropped.
    for (auto _ : state) benchmark::DoNotOptimize(store.LoadFromBuffer(f.File));
    // Bytes per pass times passes gives the throughput column: a 2 MB file over 50 iterations
    // counts 100 MB.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(f.File.size()));
}

void BareParse(benchmark::State& state) {
    const TFixture& f = Fixture(state.range(0));
    for (auto _ : state) {
        // A new document each pass, so every parse starts from an empty tree.
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_buffer(f.File.data(), f.File.size()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(f.File.size()));
}

void StoreSave(benchmark::State& state) {
    const TFixture& f = Fixture(state.range(0));
    const THalvaneXMLDAO store;
    for (auto _ : state) benchmark::DoNotOptimize(store.SaveToString(*f.Record));
}

void BareSave(benchmark::State& state) {
    const TFixture& f = Fixture(state.range(0));
    // Parsed once, outside the loop, so only writing is timed, from the same text the store
    // produced.
    pugi::xml_document document;
    document.load_buffer(f.File.data(), f.File.size());
    for (auto _ : state) {
        TStringWriter writer;
        // No indentation and no declaration: pugixml writes the tree with nothing added, the floor
        // StoreSave is set against.
        document.save(writer, "", pugi::format_raw | pugi::format_no_declaration);
        benchmark::DoNotOptimize(writer.Text);
    }
}

// One element with 700,000 attributes followed by 700,000 small elements,
// about 13.9 MB: the duplicate-attribute check must cost what each element
// has, not what the largest one had.
const std::string& ManyAttributesFile() {
    // Built once, on first call, and kept for every run of the benchmark.
    static const std::string text = [] {
        std::string t = "<Character concept='5'";
        // Names run a0, a1, a2 and so on, so no two match and the duplicate check must look at all
        // 700,000.
        for (int i = 0; i < 700000; ++i) t += " a" + std::to_string(i) + "=''";
        // The forces and one vessel follow, so the rest of the file is a character the store can
        // read.
        t += "><Forces><CorporealForces value='1'><Attribute value='1'/><Attribute value='1'/></CorporealForces>"
             "<EtherealForces value='1'><Attribute value='1'/><Attribute value='1'/></EtherealForces>"
             "<CelestialForces value='1'><Attribute value='1'/><Attribute value='1'/></CelestialForces></Forces>"
             "<Resources value='0'><Vessels><Vessel description='Body' level='1'><Charisma level='0'/>"
             "<Role level='0' status='0'/></Vessel></Vessels>";
        // Each "<x a=''/>" is 9 characters, so these add 6.3 MB of the total.
        for (int i = 0; i < 700000; ++i) t += "<x a=''/>";
        return t + "</Resources></Character>";
    }();
    return text;
}

void StoreLoadManyAttributes(benchmark::State& state) {
    const std::string& text = ManyAttributesFile();
    const THalvaneXMLDAO store;
    for (auto _ : state) benchmark::DoNotOptimize(store.LoadFromBuffer(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

} // namespace

BENCHMARK(StoreLoadManyAttributes)->Unit(benchmark::kMillisecond);
// Each Arg makes its own run with that resource count; the fixture for a count is shared by all
// four benchmarks.
BENCHMARK(StoreLoad)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BareParse)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(StoreSave)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSave)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
