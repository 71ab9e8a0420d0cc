#include "app/field_look.h"

#include <QLineEdit>
#include <QProxyStyle>
#include <QStringList>
#include <QStyleOptionSlider>

namespace orvex::app {

namespace {

constexpr char kStyleName[] = "RuntimeControlStyle";
constexpr int kIndicatorSize = 11;
constexpr int kEditFrameWidth = 1;

class RuntimeStyle final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
            return kIndicatorSize;
        case PM_DefaultFrameWidth:
            if (qobject_cast<const QLineEdit*>(widget) != nullptr) return kEditFrameWidth;
            break;
        default:
            break;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    // A vertical track bar with its minimum at the top (the equalizer's: a point is the maximum
    // less the bar's value) fills its groove from the bottom up to the handle, so the filled part
    // is as high as the point. Drawn as the mirror image of the mirrored value: the handle and the
    // ticks stay where they are.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control == CC_Slider && slider != nullptr && slider->orientation == Qt::Vertical && !slider->upsideDown) {
            QStyleOptionSlider mirrored(*slider);
            mirrored.upsideDown = true;
            mirrored.sliderPosition = slider->minimum + slider->maximum - slider->sliderPosition;
            mirrored.sliderValue = slider->minimum + slider->maximum - slider->sliderValue;
            QProxyStyle::drawComplexControl(control, &mirrored, painter, widget);
            return;
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
};

} // namespace

QFont runtimeFont(int pixels)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Nimbus Sans Narrow"),
                      QStringLiteral("Arial Narrow"), QStringLiteral("DejaVu Sans Condensed")});
    font.setPixelSize(pixels);
    return font;
}

QStyle* runtimeStyle(QWidget* owner)
{
    // Looked up among the owner's direct children, which are few: the controls move to their
    // pages as soon as they are placed.
    if (auto* style = owner->findChild<QStyle*>(QLatin1String(kStyleName), Qt::FindDirectChildrenOnly))
        return style;
    auto* style = new RuntimeStyle;
    style->setObjectName(QLatin1String(kStyleName));
    style->setParent(owner);
    return style;
}

} // namespace orvex::app
