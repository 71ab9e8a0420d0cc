// The run-time control factory: where controls and their caption labels stand, when a label is
// made, hints, the grey of read-only edits, the pages a selector picks, and clearing the grids.
#include "app/field_widgets.h"
#include "support/main_form_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>

namespace orvex::test {
namespace {

using PagesFactory = MainFormFixture;

// Returns the label made most recently, or null when none exists yet; the tests call it right
// after a Create call that should have added one.
QLabel* lastLabel(const app::TMainForm& form)
{
    return form.StaticTextCount == 0 ? nullptr : form.StaticTexts[form.StaticTextCount - 1u];
}

TEST_F(PagesFactory, StaticTextStandsAboveAndLeftOfItsPosition)
{
    // The page comes from the last two arguments: (0, 1) puts the label on PageControl2's page 0.
    // The position is 3 px left of the given 2 and 16 px above the given 10, which gives (-1, -6).
    // The edit box below shows the same offsets: (205, 25) becomes (202, 9).
    QLabel* label = form->CreateStaticText(2, 10, "AC", 13, "Автоцентровка", 0, 1);
    EXPECT_EQ(form->StaticTextCount, 1);
    EXPECT_EQ(form->StaticTexts[0], label);
    EXPECT_EQ(label->parentWidget(), form->PageControl2->widget(0));
    EXPECT_EQ(label->pos(), QPoint(-1, -6)) << "both may come out negative";
    EXPECT_EQ(label->font().pixelSize(), 13);
    EXPECT_EQ(label->toolTip(), "Автоцентровка");
    EXPECT_EQ(label->size(), label->sizeHint()) << "sized to its caption";

    // Selector (3, 0) picks PageControl1's page 3. An empty caption still counts toward
    // StaticTextCount and leaves the tool tip empty.
    QLabel* empty = form->CreateStaticText(30, 40, "", 18, "", 3, 0);
    EXPECT_EQ(form->StaticTextCount, 2) << "made even without a caption";
    EXPECT_EQ(empty->parentWidget(), form->PageControl1->widget(3));
    EXPECT_TRUE(empty->toolTip().isEmpty());
}

// A check box gets a label only with a caption height and a caption; it stands 5 px higher.
TEST_F(PagesFactory, CheckBoxLabelRulesAndPosition)
{
    // Each case tells whether a caption label should be made for that caption height and caption.
    struct Case {
        std::uint8_t captionHeight;
        const char* caption;
        bool labelled;
    };
    // A label comes only when both are present: a height of 0 or an empty caption makes none.
    const Case cases[] = {{13, "Dir", true}, {0, "Dir", false}, {13, "", false}};
    for (const Case& c : cases) {
        const std::uint16_t before = form->StaticTextCount;
        auto* box = new QCheckBox(form.get());
        form->CreateCheckBox(12, 82, 28, c.caption, c.captionHeight, "Направление", true, box, 0, 1);
        // The given top of 28 puts the box at 23, 5 px higher. The width argument of 12 sets the
        // box width.
        EXPECT_EQ(box->geometry().topLeft(), QPoint(82, 23));
        EXPECT_EQ(box->width(), 12);
        EXPECT_EQ(box->toolTip(), "Направление");
        EXPECT_EQ(box->parentWidget(), form->PA_TAB);
        // ASSERT stops the case here, so lastLabel is not checked when the count is already wrong.
        ASSERT_EQ(form->StaticTextCount, before + (c.labelled ? 1 : 0)) << c.caption;
        if (c.labelled) {
            // The label stands 3 px left of the box's x of 82 and 14 px above its top of 23.
            EXPECT_EQ(lastLabel(*form)->pos(), QPoint(79, 9));
            EXPECT_EQ(lastLabel(*form)->toolTip(), "Направление");
        }
    }
}

TEST_F(PagesFactory, EditBoxCreatedDisabledIsGreyWithBlackText)
{
    auto* grey = new QLineEdit(form.get());
    form->CreateEditBox(25, 205, 25, " Bind", 13, "hint", false, grey, 0, 1);
    EXPECT_EQ(grey->geometry().topLeft(), QPoint(205, 25));
    EXPECT_EQ(grey->width(), 25);
    EXPECT_FALSE(grey->isEnabled());
    EXPECT_EQ(grey->font().pixelSize(), 13);
    EXPECT_EQ(lastLabel(*form)->pos(), QPoint(202, 9));
    // Only an edit created disabled gets these disabled-role colours: grey 232 base and black
    // text.
    EXPECT_EQ(grey->palette().color(QPalette::Disabled, QPalette::Base), QColor(232, 232, 232));
    EXPECT_EQ(grey->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::black));

    auto* plain = new QLineEdit(form.get());
    form->CreateEditBox(25, 230, 50, " MPL", 0, "", true, plain, 0, 1);
    EXPECT_TRUE(plain->isEnabled());
    // With caption height 0, the page's font height is used. QFontInfo turns the page font into
    // pixels even when it is set in points.
    EXPECT_EQ(plain->font().pixelSize(), QFontInfo(form->PA_TAB->font()).pixelSize())
        << "caption height 0: the page's font height";
    // An edit created enabled and disabled later keeps its base colour. The grey is set only at
    // creation.
    const QColor normal = plain->palette().color(QPalette::Active, QPalette::Base);
    plain->setEnabled(false);
    EXPECT_EQ(plain->palette().color(QPalette::Active, QPalette::Base), normal);
}

TEST_F(PagesFactory, ComboBoxIsAnEmptyEditableListWithSmallFont)
{
    auto* combo = new QComboBox(form.get());
    form->CreateComboBox(75, 122, 25, " Input", 13, "Тип входных данных", true, combo, 0, 1);
    EXPECT_TRUE(combo->isEditable());
    EXPECT_EQ(combo->insertPolicy(), QComboBox::NoInsert);
    EXPECT_EQ(combo->count(), 0);
    // The combo font is fixed at 10 px whatever the caption height, while its label takes the 13
    // that was asked for.
    EXPECT_EQ(combo->font().pixelSize(), 10);
    EXPECT_EQ(combo->geometry().topLeft(), QPoint(122, 25));
    EXPECT_EQ(combo->width(), 75);
    EXPECT_EQ(lastLabel(*form)->font().pixelSize(), 13);

    auto* list = new QComboBox(form.get());
    // Selector (1, 0) puts the list on PageControl1's page 1. The extra argument asks for a list
    // without an edit field.
    form->CreateComboBox(45, 54, 40, "", 0, "", true, list, 1, 0, app::TMainForm::ComboStyle::DropDownList);
    EXPECT_FALSE(list->isEditable()) << "a drop-down list without edit field, when asked for";
    // Such a list comes out 21 px high, at the given left, top and width.
    EXPECT_EQ(list->geometry(), QRect(54, 40, 45, 21));
}

TEST_F(PagesFactory, VerticalTrackBarStandsAsHighAsItsWidth)
{
    auto* bar = new QSlider(form.get());
    form->CreateTrackBar(200, 416, 25, " 0%", 13, "", true, true, bar, 2, 1);
    // A vertical bar uses its size argument of 200 as its height and is 45 px wide. The horizontal
    // bar below is 200 by 45.
    EXPECT_EQ(bar->geometry(), QRect(416, 25, 45, 200));
    EXPECT_EQ(bar->orientation(), Qt::Vertical);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 255);
    EXPECT_EQ(bar->tickInterval(), 5);
    EXPECT_EQ(bar->cursor().shape(), Qt::PointingHandCursor);

    auto* flat = new QSlider(form.get());
    form->CreateTrackBar(200, 10, 10, "", 13, "", true, false, flat, 2, 1);
    EXPECT_EQ(flat->geometry(), QRect(10, 10, 200, 45));
}

// A vertical bar reads as a level: its groove is filled below the handle, and the arrow keys
// and the wheel move the handle the way they point; position 0 stays at the top.
TEST_F(PagesFactory, VerticalTrackBarFillsBelowItsHandleAndFollowsTheKeys)
{
    auto* bar = new QSlider(form.get());
    form->CreateTrackBar(200, 416, 25, "", 13, "", true, true, bar, 2, 1);
    // Sets the value, grabs the bar as an image and scans the row at the given fraction of its
    // height. It reports whether any pixel there is within 60 of the highlight colour, summed over
    // the red, green and blue differences.
    const auto filledAt = [bar](int value, double height) {
        bar->setValue(value);
        const QImage image = bar->grab().toImage();
        const int y = static_cast<int>(image.height() * height);
        const QColor highlight = bar->palette().color(QPalette::Highlight);
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - highlight.red()) + std::abs(c.green() - highlight.green()) +
                    std::abs(c.blue() - highlight.blue()) < 60)
                return true;
        }
        return false;
    };
    // With value 0 the handle is at the top, so a row 60% down lies in the filled part. With 255
    // the handle is at the bottom and a row 40% down is unfilled.
    EXPECT_TRUE(filledAt(0, 0.6)) << "handle at the top: filled below it";
    EXPECT_FALSE(filledAt(255, 0.4)) << "handle at the bottom: nothing filled";
    // At 128 the handle is near the middle: 80% down is filled and 20% down is not.
    EXPECT_TRUE(filledAt(128, 0.8));
    EXPECT_FALSE(filledAt(128, 0.2));

    bar->setValue(100);
    // A single step up takes the value from 100 to 99, toward position 0 at the top.
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &up);
    EXPECT_EQ(bar->value(), 99) << "up moves the handle up, towards position 0";
    QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &pageDown);
    // Page Down moves toward larger values. Only the direction is checked, not the page step.
    EXPECT_GT(bar->value(), 99);
    const int before = bar->value();
    const QPointF at(5, 5);
    // An angle delta of (0, 120) is one wheel notch turned up.
    QWheelEvent wheelUp(at, bar->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(bar, &wheelUp);
    EXPECT_LT(bar->value(), before) << "the wheel turned up moves the handle up";
}

TEST_F(PagesFactory, UnknownSelectorLeavesTheControlHiddenOffThePages)
{
    auto* edit = new QLineEdit(form.get());
    // Selector (0, 2) names no page. The control stays a direct child of the form, and it and its
    // label stay hidden.
    form->CreateEditBox(25, 10, 10, "x", 13, "", true, edit, 0, 2);
    EXPECT_EQ(edit->parentWidget(), form.get());
    EXPECT_TRUE(edit->isHidden());
    EXPECT_TRUE(lastLabel(*form)->isHidden());
}

TEST_F(PagesFactory, ClearingEmptyGridsFreesNothing)
{
    // Clearing grids that hold nothing must leave the count at zero. Clearing twice in a row must
    // also work.
    form->TabSheetClear();
    EXPECT_EQ(form->StaticTextCount, 0);
    form->TabOption1Clear();
    form->TabOption1Clear();
    EXPECT_TRUE(form->GroupBox4->title().isEmpty());
    EXPECT_TRUE(form->ButtonCLR->isHidden());
    form->TabOption2Clear();
    EXPECT_TRUE(form->ButtonCLR2->isHidden());
}

// The button pages' type lists turn white when entered on their own page only.
TEST_F(PagesFactory, ComboBoxEnterWhitensTheTypeListOfItsButtonRow)
{
    struct Case {
        int page;
        bool physicalWhite;
        bool logicalWhite;
    };
    // Only page 1 whitens the physical list and only page 2 the logical list. Pages 0 and 3 whiten
    // neither.
    const Case cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, false, false}};
    for (const Case& c : cases) {
        // Each case clears both grids first, then puts fresh lists in slot 5, which matches the
        // entered combo's tag of 5.
        form->TabOption1Clear();
        form->TabOption2Clear();
        auto* physical = new QComboBox(form->Option1);
        auto* logical = new QComboBox(form->Option2);
        form->PhysButtonTypes[5] = physical;
        form->LogButtonTypes[5] = logical;
        // Both lists start red, so a change to white can be seen.
        app::setBackground(physical, Qt::red);
        app::setBackground(logical, Qt::red);
        auto* entered = new QComboBox(form.get());
        app::setTag(entered, 5);
        form->PageControl1->setCurrentIndex(c.page);
        form->ComboBoxEnter(entered);
        EXPECT_EQ(physical->palette().color(QPalette::Base) == Qt::white, c.physicalWhite) << c.page;
        EXPECT_EQ(logical->palette().color(QPalette::Base) == Qt::white, c.logicalWhite) << c.page;
        // Deleting the entered combo keeps them from piling up on the form across cases.
        delete entered;
    }
}

TEST_F(PagesFactory, ShowButtonFieldsEnablesFilledFieldsOnly)
{
    auto* type = new QComboBox(form->Option1);
    auto* first = new QLineEdit(form->Option1);
    auto* second = new QLineEdit(form->Option1);
    form->PhysButtonTypes[3] = type;
    form->PhysButtonEdits1[3] = first;
    form->PhysButtonEdits2[3] = second;
    type->setEnabled(false);
    // Slot 3 gets "12" in its first field and nothing in its second. The filled field is enabled
    // with the first colour, green. The empty one is disabled and takes the second colour, grey,
    // as its disabled base. The type list is enabled again and set to the window colour.
    form->ShowButtonFields(3, 1, "12", "", qRgb(0, 255, 0), qRgb(200, 200, 200));
    EXPECT_TRUE(type->isEnabled());
    EXPECT_EQ(type->palette().color(QPalette::Base), app::windowColour());
    EXPECT_EQ(first->text(), "12");
    EXPECT_TRUE(first->isEnabled());
    EXPECT_EQ(first->palette().color(QPalette::Base), QColor(0, 255, 0));
    EXPECT_TRUE(second->text().isEmpty());
    EXPECT_FALSE(second->isEnabled());
    EXPECT_EQ(second->palette().color(QPalette::Disabled, QPalette::Base), QColor(200, 200, 200));
}

} // namespace
} // namespace orvex::test
