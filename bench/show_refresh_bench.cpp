// ShowParam followed by RefreshParam, the whole configuration image to every page and back,
// for both boards. Each round shows an image that differs from the one shown before in every
// field, so every text changes and every change event (the equalizer's among them) runs.
// Target: under 5 ms for the Kestrel32 board's 1024-byte image.
// Then both button pages: ShowSheetOption1, ShowSheetOption2, RefreshButtonsConfig and
// RefreshMapperConfig, with blocks of random records of every type that alternate each round
// (nearly every cell changes its type, colours and texts), and once more with the blocks just
// shown. Target: under 5 ms for the four together.
#include "core/common_fields.h"
#include "core/logical_buttons.h"
#include "core/physical_buttons.h"
#include "pages_bench_window.h"

#include <random>

namespace {

using namespace orvex;

constexpr int kRounds = 200;
constexpr double kTargetMs = 5.0;

/// A random image whose list fields all hold values their lists have.
std::vector<std::uint8_t> randomImage(const fields::ImageLayout& layout, std::mt19937& random)
{
    std::vector<std::uint8_t> image(layout.imageSize);
    for (auto& b : image) b = static_cast<std::uint8_t>(random());
    for (const fields::Field& f : layout.common)
        if (f.control == fields::Control::List)
            fields::writeField(image, f, fields::readField(image, f) % f.list.size());
    return image;
}

struct Figures {
    double showMs, refreshMs, bothMs, worstMs, unchangedMs;
};

Figures measure(app::TMainForm& form, const fields::ImageLayout& layout)
{
    std::mt19937 random(11);
    const std::vector<std::uint8_t> images[2] = {randomImage(layout, random), randomImage(layout, random)};
    std::vector<double> show, refresh, both, unchanged;
    for (int round = 0; round < kRounds; ++round) {
        const auto& next = images[round % 2];
        std::copy(next.begin(), next.end(), form.ImagePtr);
        const double showMs = bench::millisecondsOf([&] { form.ShowParam(); });
        const double refreshMs = bench::millisecondsOf([&] { form.RefreshParam(); });
        show.push_back(showMs);
        refresh.push_back(refreshMs);
        both.push_back(showMs + refreshMs);
        unchanged.push_back(bench::millisecondsOf([&] {
            form.ShowParam();
            form.RefreshParam();
        }));
    }
    return {bench::median(show), bench::median(refresh), bench::median(both),
            *std::max_element(both.begin(), both.end()), bench::median(unchanged)};
}

using Block = std::array<std::uint8_t, buttons::kBlockSize>;

/// A physical and a logical block of random records of the kind's types, as the pages store them.
std::pair<Block, Block> randomBlocks(const buttons::ButtonRules& rules, std::mt19937& random)
{
    Block physical{};
    Block logical{};
    const auto number = [&random] { return std::to_string(random() % 256); };
    for (std::size_t i = 0; i < buttons::kButtonCount; ++i) {
        const int type = static_cast<int>(random() % rules.physical.types.size());
        buttons::refreshPhysicalRecord(physical, i, {type, number(), number()}, rules.physical);
        const int kind = static_cast<int>(random() % rules.logical.types.size());
        buttons::refreshLogicalRecord(logical, i, {kind, number(), number()}, rules.logical);
    }
    return {physical, logical};
}

struct ButtonFigures {
    double showMs, refreshMs, bothMs, worstMs, bothCpuMs, unchangedMs;
};

ButtonFigures measureButtons(app::TMainForm& form, const buttons::ButtonRules& rules)
{
    std::mt19937 random(13);
    const std::pair<Block, Block> blocks[2] = {randomBlocks(rules, random), randomBlocks(rules, random)};
    std::vector<double> show, refresh, both, cpu, unchanged;
    const auto showBoth = [&form] {
        form.ShowSheetOption1();
        form.ShowSheetOption2();
    };
    const auto refreshBoth = [&form] {
        form.RefreshButtonsConfig();
        form.RefreshMapperConfig();
    };
    for (int round = 0; round < kRounds; ++round) {
        form.PhysButtons = blocks[round % 2].first;
        form.LogButtons = blocks[round % 2].second;
        const double cpuStart = bench::threadCpuMilliseconds();
        const double showMs = bench::millisecondsOf(showBoth);
        const double refreshMs = bench::millisecondsOf(refreshBoth);
        cpu.push_back(bench::threadCpuMilliseconds() - cpuStart);
        show.push_back(showMs);
        refresh.push_back(refreshMs);
        both.push_back(showMs + refreshMs);
        unchanged.push_back(bench::millisecondsOf([&] {
            showBoth();
            refreshBoth();
        }));
    }
    return {bench::median(show), bench::median(refresh), bench::median(both),
            *std::max_element(both.begin(), both.end()), bench::median(cpu), bench::median(unchanged)};
}

} // namespace

int main(int argc, char** argv)
{
    bench::useOffscreenPlatform();
    QApplication application(argc, argv);
    bench::BenchWindow window;
    struct Board {
        const char* line;
        int kind;
    };
    bool met = true;
    for (const Board& board : {Board{"Orvex Kestrel32", 6}, Board{"Orvex Falconet", 2}}) {
        if (!window.select(QString::fromLatin1(board.line))) {
            std::fprintf(stderr, "no %s listed\n", board.line);
            return 1;
        }
        const Figures f = measure(*window.form, *fields::imageLayout(board.kind));
        std::printf("%s, %u-byte image, median of %d rounds\n", board.line,
                    fields::imageLayout(board.kind)->imageSize, kRounds);
        std::printf("  ShowParam                       %8.3f ms\n", f.showMs);
        std::printf("  RefreshParam                    %8.3f ms\n", f.refreshMs);
        std::printf("  Show + Refresh                  %8.3f ms (worst %.3f ms)", f.bothMs, f.worstMs);
        if (board.kind == 6) {
            std::printf("  (target < %.0f ms) %s", kTargetMs, f.bothMs < kTargetMs ? "met" : "MISSED");
            met = met && f.bothMs < kTargetMs;
        }
        std::printf("\n  Show + Refresh, image unchanged %8.3f ms\n", f.unchangedMs);

        const ButtonFigures b = measureButtons(*window.form, *buttons::buttonRules(board.kind));
        std::printf("  both button pages, median of %d rounds\n", kRounds);
        std::printf("  ShowSheetOption1 + 2            %8.3f ms\n", b.showMs);
        std::printf("  RefreshButtons + MapperConfig   %8.3f ms\n", b.refreshMs);
        std::printf("  Show + Refresh                  %8.3f ms (CPU %.3f ms, worst %.3f ms)  (target < %.0f ms) %s\n",
                    b.bothMs, b.bothCpuMs, b.worstMs, kTargetMs, b.bothMs < kTargetMs ? "met" : "MISSED");
        std::printf("  Show + Refresh, blocks unchanged %7.3f ms\n", b.unchangedMs);
        met = met && b.bothMs < kTargetMs;
    }
    return window.prompts.shown == 0 && met ? 0 : 1;
}
