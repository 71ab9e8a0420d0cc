// Building the Kestrel32 board's pages (TabSheetActivate: common settings, both axes pages, the
// equalizer and both button pages), measured against creating the same number and kinds of bare
// widgets at the same places on the same pages in the same run. The pages may cost at most 1.5
// times the bare widgets. Also measures the whole selection of the board (identification,
// processor identifier query and page build, no pauses), which should stay under 60 ms.
#include "pages_bench_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace {

using namespace orvex;

constexpr int kRounds = 41;
constexpr double kTargetRatio = 1.5;
constexpr double kTargetSelectionMs = 60.0;

enum class Kind { Label, Check, Edit, Combo, DropDownList, Bar };

struct Placed {
    Kind kind;
    QWidget* page;
    QRect geometry;
    bool hidden;
};

template <typename T, std::size_t N>
void census(std::vector<Placed>& out, const std::array<T*, N>& grid, Kind kind)
{
    for (T* control : grid)
        if (control != nullptr)
            out.push_back({kind, control->parentWidget(), control->geometry(), control->isHidden()});
}

// Lists with an edit field, or drop-down lists (the physical buttons' type lists).
template <std::size_t N>
void census(std::vector<Placed>& out, const std::array<QComboBox*, N>& grid, Kind)
{
    for (QComboBox* combo : grid)
        if (combo != nullptr)
            out.push_back({combo->isEditable() ? Kind::Combo : Kind::DropDownList, combo->parentWidget(),
                           combo->geometry(), combo->isHidden()});
}

/// Every run-time control of the built pages: its kind, page, place and visibility.
std::vector<Placed> censusOf(const app::TMainForm& form)
{
    std::vector<Placed> all;
    census(all, form.StaticTexts, Kind::Label);
    census(all, form.CommonEdits, Kind::Edit);
    census(all, form.CommonChecks, Kind::Check);
    census(all, form.CommonCombos, Kind::Combo);
    census(all, form.PhysAxisEdits, Kind::Edit);
    census(all, form.PhysAxisChecks, Kind::Check);
    census(all, form.PhysAxisCombos, Kind::Combo);
    census(all, form.LogAxisEdits, Kind::Edit);
    census(all, form.LogAxisChecks, Kind::Check);
    census(all, form.LogAxisCombos, Kind::Combo);
    census(all, form.EqPointEdits, Kind::Edit);
    census(all, form.EqPointBars, Kind::Bar);
    census(all, std::array<QCheckBox*, 1>{form.EqLinkedBox}, Kind::Check);
    census(all, form.PhysButtonTypes, Kind::Combo);
    census(all, form.PhysButtonEdits1, Kind::Edit);
    census(all, form.PhysButtonEdits2, Kind::Edit);
    census(all, form.LogButtonTypes, Kind::Combo);
    census(all, form.LogButtonEdits1, Kind::Edit);
    census(all, form.LogButtonEdits2, Kind::Edit);
    return all;
}

QWidget* bareWidget(const Placed& placed)
{
    switch (placed.kind) {
    case Kind::Label:
        return new QLabel(placed.page);
    case Kind::Check:
        return new QCheckBox(placed.page);
    case Kind::Edit:
        return new QLineEdit(placed.page);
    case Kind::Combo: {
        // The pages' lists are drop-down lists with an edit field, as the platform's combo
        // box is by default; the bare one is the same kind.
        auto* combo = new QComboBox(placed.page);
        combo->setEditable(true);
        return combo;
    }
    case Kind::DropDownList:
        return new QComboBox(placed.page);
    case Kind::Bar:
        return new QSlider(placed.page);
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    bench::useOffscreenPlatform();
    QApplication application(argc, argv);
    bench::BenchWindow window;
    app::TMainForm& form = *window.form;
    if (!window.select(QStringLiteral("Orvex Kestrel32"))) {
        std::fprintf(stderr, "no Kestrel32 board listed\n");
        return 1;
    }
    const std::vector<Placed> controls = censusOf(form);

    bench::Timing pages, bare, selection;
    std::vector<QWidget*> made;
    made.reserve(controls.size());
    const auto clearPages = [&form] {
        form.TabSheetClear();
        form.TabOption1Clear();
        form.TabOption2Clear();
        bench::BenchWindow::settle();
    };
    for (int round = 0; round < kRounds; ++round) {
        clearPages();
        form.LastKind = 0; // the pages were built for another kind: rebuild them
        pages.add([&] { form.TabSheetActivate(); });
        bench::BenchWindow::settle();

        clearPages();
        bare.add([&] {
            for (const Placed& placed : controls) {
                QWidget* widget = bareWidget(placed);
                widget->setGeometry(placed.geometry);
                if (!placed.hidden) widget->show();
                made.push_back(widget);
            }
        });
        bench::BenchWindow::settle();
        qDeleteAll(made);
        made.clear();

        form.LastKind = 0;
        selection.add([&] { window.select(QStringLiteral("Orvex Kestrel32")); });
    }

    const auto row = [](const char* what, const std::vector<double>& wall, const std::vector<double>& cpu) {
        std::printf("  %-32s %8.2f ms  (CPU %.2f ms)\n", what, bench::median(wall), bench::median(cpu));
    };
    const double ratio = bench::median(pages.wallMs) / bench::median(bare.wallMs);
    const double cpuRatio = bench::median(pages.cpuMs) / bench::median(bare.cpuMs);
    const double selectionMs = bench::median(selection.wallMs);
    std::printf("Kestrel32 pages: %zu run-time controls, median of %d rounds\n", controls.size(), kRounds);
    row("page build (TabSheetActivate)", pages.wallMs, pages.cpuMs);
    row("same bare widgets, same places", bare.wallMs, bare.cpuMs);
    std::printf("  ratio                            %8.2f     (CPU %.2f)  (target <= %.1f) %s\n", ratio, cpuRatio,
                kTargetRatio, ratio <= kTargetRatio ? "met" : "MISSED");
    row("whole selection of the board", selection.wallMs, selection.cpuMs);
    std::printf("  (selection: identification and page build, no pauses; target < %.0f ms) %s\n", kTargetSelectionMs,
                selectionMs < kTargetSelectionMs ? "met" : "MISSED");
    return window.prompts.shown == 0 ? 0 : 1;
}
