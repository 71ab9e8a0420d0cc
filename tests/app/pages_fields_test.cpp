// Every field of the tables has its control on the built pages, and every control of the pages'
// grids has its field: the engine skips a field whose slot holds no control, so without this
// check a field dropped from a page (or a control no field reaches) would pass every other test.
#include "core/axis_fields.h"
#include "core/common_fields.h"
#include "pages_fixture.h"

#include <set>

namespace orvex::test {
namespace {

using fields::Control;
using PagesFields = PagesFixture;

/// One table and the grids its controls live in.
struct TableGrids {
    const char* name;
    std::span<const fields::Field> table;
    std::size_t records;                  ///< records the page shows (axes, or 1)
    std::size_t recordLimit, slotLimit;   ///< what the grid's addressing can reach
    std::size_t (*index)(std::size_t record, std::size_t slot);
    std::span<QLineEdit* const> edits;
    std::span<QCheckBox* const> checks;
    std::span<QComboBox* const> combos;
    /// Controls the page places that show no stored value.
    std::set<std::pair<Control, std::size_t>> withoutField{};
};

bool present(const TableGrids& t, Control control, std::size_t index)
{
    switch (control) {
    case Control::Edit:
        return index < t.edits.size() && t.edits[index] != nullptr;
    case Control::Check:
        return index < t.checks.size() && t.checks[index] != nullptr;
    case Control::List:
        return index < t.combos.size() && t.combos[index] != nullptr;
    }
    return false;
}

bool hasField(const TableGrids& t, Control control, std::size_t slot)
{
    for (const fields::Field& f : t.table)
        if (f.control == control && f.slot == slot) return true;
    return t.withoutField.count({control, slot}) != 0;
}

TEST_F(PagesFields, EveryFieldHasItsControlAndEveryControlItsField)
{
    for (const int kind : {6, 2}) {
        SCOPED_TRACE(kind);
        kind == 6 ? selectKestrel32() : selectFalconet();
        const fields::ImageLayout& layout = *fields::imageLayout(kind);
        const auto fieldMajor = [](std::size_t record, std::size_t slot) { return slot * 16 + record; };
        const auto recordMajor = [](std::size_t record, std::size_t slot) { return record * 16 + slot; };
        const auto& f = *form;
        // Placed without a field: the Kestrel32 board's hidden "CPU ID" edit, the logical axes'
        // option boxes " 7" and " 8", and the equalizer's 100 % point, which always reads 255.
        std::vector<TableGrids> tables = {
            {"common", layout.common, 1, 1, 32, [](std::size_t, std::size_t slot) { return slot; }, f.CommonEdits,
             f.CommonChecks, f.CommonCombos, kind == 6 ? std::set<std::pair<Control, std::size_t>>{{Control::Edit, 6}}
                                                       : std::set<std::pair<Control, std::size_t>>{}},
            {"physical axes", fields::physicalAxisFields(), layout.axes, 16, 16, fieldMajor, f.PhysAxisEdits,
             f.PhysAxisChecks, f.PhysAxisCombos},
            {"logical axes", fields::logicalAxisFields(), layout.axes, 16, 16, fieldMajor, f.LogAxisEdits,
             f.LogAxisChecks, f.LogAxisCombos, {{Control::Check, 6}, {Control::Check, 7}}},
            {"equalizer", fields::equalizerFields(), layout.hasEqualizer ? layout.axes : 0u, 16, 16, recordMajor,
             f.EqPointEdits, {}, {}, {{Control::Edit, fields::kEqualizerPoints - 1}}},
        };
        for (const TableGrids& t : tables) {
            SCOPED_TRACE(t.name);
            for (std::size_t record = 0; record < t.recordLimit; ++record) {
                for (std::size_t slot = 0; slot < t.slotLimit; ++slot) {
                    for (const Control control : {Control::Edit, Control::Check, Control::List}) {
                        const bool wanted = record < t.records && hasField(t, control, slot);
                        EXPECT_EQ(present(t, control, t.index(record, slot)), wanted)
                            << "record " << record << ", " << (control == Control::Edit    ? "edit"
                                                               : control == Control::Check ? "check"
                                                                                           : "list")
                            << " slot " << slot << (wanted ? " has no control" : " has no field");
                    }
                }
            }
        }
        // The button pages fill every cell: both codecs read all three controls of a cell.
        for (std::size_t i = 0; i < 128; ++i) {
            const QWidget* cell[] = {f.PhysButtonTypes[i], f.PhysButtonEdits1[i], f.PhysButtonEdits2[i],
                                     f.LogButtonTypes[i],  f.LogButtonEdits1[i],  f.LogButtonEdits2[i]};
            for (const QWidget* control : cell) ASSERT_NE(control, nullptr) << "cell " << i;
        }
    }
}

} // namespace
} // namespace orvex::test
