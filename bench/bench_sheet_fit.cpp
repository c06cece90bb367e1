// Times the character sheet against the length of a name that is one
// unbroken word, at 10^4, 10^5, 10^6 and 1.5 * 10^7 letters (the last just
// fits a character file's 16 MiB): the whole sheet filled and painted into a
// PDF document, as Export PDF and `hcstool pdf` make it, and the name's
// field and a vessel's memo entry fitted alone. Each reports the characters
// its fitting laid out and measured ("shaped"), which stay the same however
// long the name, and a fitted complexity, which should read N (the PDF's
// title and the text's copies), never N^2.
//
//   bench_sheet_fit [--benchmark_filter=...]
//
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "core/store/uHalvaneXMLDAO.h"
#include "gui/sheet/uFrmCharacterSheet.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

using namespace halvane;

namespace {

// n letters of the alphabet over and over, without a space.
std::string LongWord(std::int64_t n) {
    static const std::string alphabet = "abcdefghijklmnopqrstuvwxyz";
    std::string word;
    word.reserve(static_cast<std::size_t>(n));
    while (static_cast<std::int64_t>(word.size()) < n)
        word.append(alphabet, 0, static_cast<std::size_t>(std::min<std::int64_t>(26, n - static_cast<std::int64_t>(word.size()))));
    return word;
}

// The sample character, named by n letters; one record for each length.
const THalvaneCharacter& Named(std::int64_t n) {
    static std::map<std::int64_t, std::unique_ptr<THalvaneCharacter>> cache;
    auto& record = cache[n];
    if (record == nullptr) {
        THalvaneXMLDAO store;
        store.FileName = HALVANE_SAMPLE_CHARACTER;
        record = store.Load();
        record->Name = LongWord(n);
    }
    return *record;
}

// An image at 300 dpi, the PDF's resolution, for laying out without painting.
QImage& Device() {
    static QImage device = [] {
        QImage image(10, 10, QImage::Format_RGB32);
        image.setDotsPerMeterX(11811);
        image.setDotsPerMeterY(11811);
        return image;
    }();
    return device;
}

void SheetPdf(benchmark::State& state) {
    const THalvaneCharacter& record = Named(state.range(0));
    for (auto _ : state) {
        TfrmCharacterSheet sheet;
        sheet.FillCharacterSheet(record);
        benchmark::DoNotOptimize(sheet.PdfDocument());
    }
    state.SetComplexityN(state.range(0));
}

void NameFit(benchmark::State& state) {
    TfrmCharacterSheet sheet;
    sheet.FillCharacterSheet(Named(state.range(0)));
    const TfrmCharacterSheet::TElement& name = *sheet.Element(QStringLiteral("qrlNameField"));
    qsizetype shaped = 0;
    for (auto _ : state) {
        const auto layout = TfrmCharacterSheet::LayOutField(name, &Device(), 300, 300);
        shaped = layout.CharactersShaped;
        benchmark::DoNotOptimize(layout.Lines);
    }
    state.counters["shaped"] = static_cast<double>(shaped);
    state.SetComplexityN(state.range(0));
}

void VesselNameFit(benchmark::State& state) {
    TfrmCharacterSheet sheet;
    TfrmCharacterSheet::TElement memo = *sheet.Element(QStringLiteral("qrmCorporealTraits"));
    memo.Entries = {{{{TSheetRunKind::Sheet, "Vessel: "},
                      {TSheetRunKind::Name, LongWord(state.range(0))},
                      {TSheetRunKind::Sheet, ", lvl 3, cha 1, role 2, status 1"}}}};
    qsizetype shaped = 0;
    for (auto _ : state) {
        const auto layout = TfrmCharacterSheet::LayOutMemo(memo, &Device(), 300, 300);
        shaped = layout.CharactersShaped;
        benchmark::DoNotOptimize(layout.Lines);
    }
    state.counters["shaped"] = static_cast<double>(shaped);
    state.SetComplexityN(state.range(0));
}

void Lengths(benchmark::internal::Benchmark* b) {
    b->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Arg(15'000'000)->Unit(benchmark::kMillisecond)->Complexity();
}

} // namespace

BENCHMARK(SheetPdf)->Apply(Lengths);
BENCHMARK(NameFit)->Apply(Lengths);
BENCHMARK(VesselNameFit)->Apply(Lengths);

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
