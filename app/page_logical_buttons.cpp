// The logical buttons page (Option2): what the board reports for each of its 128 logical
// buttons, a joystick button, a key with its modifiers or (Falconet) a mouse action. The cells
// edit the working copy LogButtons. Their kind lists keep an edit field, as they always had.
#include "app/TMainForm.h"
#include "app/button_grid.h"
#include "core/logical_buttons.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

namespace orvex::app {

namespace {

QString firstButtonCaption(int row) { return QString::number(8 * row); }
QString columnCaption(int column) { return QStringLiteral("     %1").arg(column + 1); }

} // namespace

void TMainForm::SheetOption2Activate()
{
    TabOption2Clear();
    dropRealValues(DataSet::LogButtons);
    // Enabled or not at once: a tab disabled while it is shown would hand its place to another.
    const buttons::ButtonRules* rules = buttons::buttonRules(deviceKind());
    PageControl1->setTabEnabled(PageControl1->indexOf(Option2), rules != nullptr);
    if (rules == nullptr) return;
    GroupBox5->setTitle(QStringLiteral(" Конфигурация логических кнопок"));
    ButtonCLR2->show();
    buildButtonGrid(*this, logicalGrid(*this),
                    ButtonGridLook{GroupBox5, firstButtonCaption, columnCaption, rules->logical.types, true});
    m_logicalRules = &rules->logical;
}

void TMainForm::ShowSheetOption2()
{
    if (m_logicalRules == nullptr) return;
    for (std::uint8_t i = 0; i < buttons::kButtonCount; ++i) {
        const auto shown = buttons::logicalShown(LogButtons[buttons::kRecordSize * i],
                                                 LogButtons[buttons::kRecordSize * i + 1]);
        ShowLogButton(i, static_cast<std::uint8_t>(shown.type), shown.value1, shown.value2);
    }
}

void TMainForm::ShowLogButton(std::uint8_t index, std::uint8_t kind, std::uint8_t value1, std::uint8_t value2)
{
    if (m_logicalRules == nullptr || index >= buttons::kButtonCount) return;
    showCell(*this, logicalGrid(*this), index, buttons::logicalCell(*m_logicalRules, kind, value1, value2));
}

void TMainForm::RefreshMapperConfig()
{
    for (std::uint8_t i = 0; i < buttons::kButtonCount; ++i) RefreshMapConfig(i);
}

void TMainForm::RefreshMapConfig(std::uint8_t index)
{
    if (m_logicalRules == nullptr || index >= buttons::kButtonCount) return;
    buttons::refreshLogicalRecord(LogButtons, index, cellInput(logicalGrid(*this), index), *m_logicalRules);
}

} // namespace orvex::app
