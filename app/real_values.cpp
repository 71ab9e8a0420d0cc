// Which data set the active page moves, and "Set" offered only when that data set holds real
// values.
#include "app/TMainForm.h"

#include <QPushButton>
#include <QTabWidget>

namespace orvex::app {

std::optional<DataSet> TMainForm::activeDataSet() const
{
    // The Kestrel32 board keeps its buttons in its image: every page moves the whole image.
    const int kind = deviceKind();
    if (kind == kKindKestrel32) return DataSet::Image;
    if (kind != kKindFalconet) return std::nullopt;
    switch (PageControl1->currentIndex()) {
    case 0:
        return DataSet::Image;
    case 1:
        return DataSet::PhysButtons;
    case 2:
        return DataSet::LogButtons;
    default:
        return std::nullopt;
    }
}

void TMainForm::holdRealValues(DataSet set)
{
    m_realValues.mark(set);
    updateSetButton();
}

void TMainForm::dropRealValues(DataSet set)
{
    m_realValues.drop(set);
    updateSetButton();
}

void TMainForm::updateSetButton()
{
    const std::optional<DataSet> set = activeDataSet();
    btnWriteParam->setEnabled(SelectedDevice && set && m_realValues.holds(*set));
}

} // namespace orvex::app
