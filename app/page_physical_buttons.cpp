// The physical buttons page (Option1): what each of the 128 inputs of the board is, one cell per
// input, 16 input registers of 8 lines. The cells edit the working copy PhysButtons; the board
// kind's rules say how encoders and hats are stored.
#include "app/TMainForm.h"
#include "app/button_grid.h"
#include "app/field_widgets.h"
#include "core/physical_buttons.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

namespace orvex::app {

namespace {

/// Draws a walk over PhysButtons into the page's cells.
class PagePainter final : public buttons::PhysicalPainter {
public:
    explicit PagePainter(TMainForm& form) : m_form(form) {}
    void showButton(std::size_t index, int type, std::uint8_t value1, std::uint8_t value2) override
    {
        m_form.ShowPhysButton(static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(type), value1,
                              value2);
    }
    bool showEncoderPair(int type, std::size_t index) override
    {
        return m_form.ShowEncoderPair(static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(index));
    }
    void clearType(std::size_t index) override { setComboItemIndex(m_form.PhysButtonTypes[index], -1); }

private:
    TMainForm& m_form;
};

QString registerCaption(int row) { return QStringLiteral("Reg#%1").arg(row + 1); }
QString lineCaption(int column) { return QStringLiteral("Line %1").arg(column + 1); }

} // namespace

void TMainForm::SheetOption1Activate()
{
    TabOption1Clear();
    dropRealValues(DataSet::PhysButtons);
    // Enabled or not at once: a tab disabled while it is shown would hand its place to another.
    const buttons::ButtonRules* rules = buttons::buttonRules(deviceKind());
    PageControl1->setTabEnabled(PageControl1->indexOf(Option1), rules != nullptr);
    if (rules == nullptr) return;
    GroupBox4->setTitle(QStringLiteral(" Конфигурация кнопок (физических)"));
    ButtonCLR->show();
    buildButtonGrid(*this, physicalGrid(*this),
                    ButtonGridLook{GroupBox4, registerCaption, lineCaption, rules->physical.types, false});
    m_physicalRules = &rules->physical;
}

void TMainForm::ShowSheetOption1()
{
    if (m_physicalRules == nullptr) return;
    PagePainter painter(*this);
    buttons::walkPhysicalBlock(PhysButtons, painter);
}

void TMainForm::ShowPhysButton(std::uint8_t index, std::uint8_t type, std::uint8_t value1, std::uint8_t value2)
{
    if (m_physicalRules == nullptr || index >= buttons::kButtonCount) return;
    showCell(*this, physicalGrid(*this), index,
             buttons::physicalCell(*m_physicalRules, index, type, value1, value2));
}

bool TMainForm::ShowEncoderPair(std::uint8_t type, std::uint8_t index)
{
    if (m_physicalRules == nullptr || index >= buttons::kButtonCount) return false;
    const buttons::EncoderCells cells = buttons::encoderCells(PhysButtons, *m_physicalRules, type, index);
    const ButtonGrid grid = physicalGrid(*this);
    showCell(*this, grid, index, cells.first);
    if (cells.pair) showCell(*this, grid, index + 1u, cells.second);
    return cells.pair;
}

void TMainForm::RefreshButtonsConfig()
{
    for (std::uint8_t i = 0; i < buttons::kButtonCount; ++i) RefreshButtonConfig(i);
}

void TMainForm::RefreshButtonConfig(std::uint8_t index)
{
    if (m_physicalRules == nullptr || index >= buttons::kButtonCount) return;
    buttons::refreshPhysicalRecord(PhysButtons, index, cellInput(physicalGrid(*this), index), *m_physicalRules);
}

} // namespace orvex::app
