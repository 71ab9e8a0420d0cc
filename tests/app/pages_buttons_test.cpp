// The button pages against the demo boards: where the grid stands and in which order its
// controls are reached, what each kind offers, a Get that fills both pages, a type picked by the
// user, values that survive Set and a fresh Get, and a text that is no integer.
#include "app/field_widgets.h"
#include "hid/emulated/falconet_firmware.h"
#include "hid/emulated/kestrel32_firmware.h"
#include "pages_fixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace orvex::test {
namespace {

class PagesButtons : public PagesFixture {
protected:
    void select(int kind) { kind == 6 ? selectKestrel32() : selectFalconet(); }
    hid::BlockFirmware* firmware(int kind) const
    {
        return (kind == 6 ? m_kestrel : m_falconet)->firmwareAs<hid::BlockFirmware>();
    }
    void showPage(int page)
    {
        form->PageControl1->setCurrentIndex(page);
        settle();
    }
    /// Gets the blocks of both pages: the Kestrel32 board's image, or each Falconet block from its tab.
    void getButtons(int kind)
    {
        for (const int page : kind == 6 ? std::vector<int>{0} : std::vector<int>{1, 2}) {
            showPage(page);
            get();
        }
    }
    /// The user picks item `index` from a type list.
    void pick(QComboBox* list, int index)
    {
        list->setCurrentIndex(index);
        emit list->activated(index);
        settle();
    }
    QComboBox* physType(int i) const { return form->PhysButtonTypes[static_cast<std::size_t>(i)]; }
    QLineEdit* physFirst(int i) const { return form->PhysButtonEdits1[static_cast<std::size_t>(i)]; }
    QLineEdit* physSecond(int i) const { return form->PhysButtonEdits2[static_cast<std::size_t>(i)]; }
    QComboBox* logType(int i) const { return form->LogButtonTypes[static_cast<std::size_t>(i)]; }
    QLineEdit* logFirst(int i) const { return form->LogButtonEdits1[static_cast<std::size_t>(i)]; }
    QLineEdit* logSecond(int i) const { return form->LogButtonEdits2[static_cast<std::size_t>(i)]; }
    static QColor base(const QWidget* control)
    {
        return control->palette().color(QPalette::Disabled, QPalette::Base);
    }

    /// The labels on `page`, in creation order.
    std::vector<const QLabel*> labelsOn(const QWidget* page) const
    {
        std::vector<const QLabel*> labels;
        for (std::uint16_t i = 0; i < form->StaticTextCount; ++i)
            if (form->StaticTexts[i]->parentWidget() == page) labels.push_back(form->StaticTexts[i]);
        return labels;
    }
};

TEST_F(PagesButtons, GridStandsOverItsFrameInTabOrder)
{
    struct Case {
        int kind;
        int page;
        QStringList items;
        bool typing;
    };
    const Case cases[] = {
        {6, 1, {"B", "S1", "S2", "Tg", "-*-", "Enc", "-*-", "-*-", "-*-", "-*-", "FA1", "FA2", "FA3", "Sync", "HU",
                "HR", "HD", "HL", "G1", "G8", "---"}, false},
        {6, 2, {"But", "Kbd"}, true},
        {2, 1, {"B", "S1", "S2", "Tg", "E2", "E4", "E21", "E41", "E22", "E42", "FA1", "FA2", "FA3", "Sync", "HU",
                "HR", "HD", "HL", "G1", "G8", "---"}, false},
        {2, 2, {"But", "Kbd", "Ms"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " page " << c.page);
        select(c.kind);
        const bool physical = c.page == 1;
        const auto& types = physical ? form->PhysButtonTypes : form->LogButtonTypes;
        const auto& firsts = physical ? form->PhysButtonEdits1 : form->LogButtonEdits1;
        const auto& seconds = physical ? form->PhysButtonEdits2 : form->LogButtonEdits2;
        QWidget* page = physical ? form->Option1 : form->Option2;
        const QGroupBox* frame = physical ? form->GroupBox4 : form->GroupBox5;
        EXPECT_TRUE(form->PageControl1->isTabEnabled(c.page));
        EXPECT_EQ(frame->title(), physical ? " Конфигурация кнопок (физических)" : " Конфигурация логических кнопок");
        EXPECT_FALSE((physical ? form->ButtonCLR : form->ButtonCLR2)->isHidden());

        for (int i = 0; i < 128; ++i) {
            SCOPED_TRACE(i);
            const QPoint at = frame->pos() + QPoint(50 + 109 * (i % 8), 38 + 23 * (i / 8));
            QComboBox* type = types[static_cast<std::size_t>(i)];
            ASSERT_NE(type, nullptr);
            ASSERT_EQ(type->parentWidget(), page);
            EXPECT_EQ(type->geometry().topLeft(), at);
            EXPECT_EQ(type->width(), 45);
            EXPECT_EQ(firsts[static_cast<std::size_t>(i)]->geometry(), QRect(at + QPoint(45, 0), QSize(25, 21)));
            EXPECT_EQ(seconds[static_cast<std::size_t>(i)]->geometry(), QRect(at + QPoint(72, 0), QSize(25, 21)));
            EXPECT_EQ(app::tagOf(type), i);
            EXPECT_EQ(type->toolTip(), QString("Кнопка #%1").arg(i + 1));
        }
        QStringList items;
        for (int k = 0; k < types[0]->count(); ++k) items << types[0]->itemText(k);
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(types[0]->isEditable(), c.typing) << "drop-down list on page 1, edit field on page 2";
        EXPECT_EQ(firsts[0]->font().pixelSize(), 8);

        // Each row's label, the column captions after the first one; 16 px above and 3 px left
        // of their spots.
        const auto labels = labelsOn(page);
        ASSERT_EQ(labels.size(), 16u + 8u);
        EXPECT_EQ(labels[0]->text(), physical ? "Reg#1" : "0");
        EXPECT_EQ(labels[0]->pos(), frame->pos() + QPoint(10 - 3, 38 + 20 - 16));
        EXPECT_EQ(labels[1]->text(), physical ? "Line 1" : "     1");
        EXPECT_EQ(labels[8]->text(), physical ? "Line 8" : "     8");
        EXPECT_EQ(labels[8]->pos(), frame->pos() + QPoint(55 + 7 * 109 - 3, 38 - 16));
        EXPECT_EQ(labels[9]->text(), physical ? "Reg#2" : "8");
        EXPECT_EQ(labels[23]->text(), physical ? "Reg#16" : "120");
        EXPECT_EQ(labels[23]->pos(), frame->pos() + QPoint(7, 38 + 15 * 23 + 4));

        // Tab order follows creation: type list, field 1, field 2, then the next cell.
        std::vector<QWidget*> expected;
        for (std::size_t i = 0; i < 128; ++i)
            expected.insert(expected.end(), {types[i], firsts[i], seconds[i]});
        std::vector<QWidget*> chain;
        QWidget* w = types[0];
        for (int step = 0; step < 5000 && chain.size() < expected.size(); ++step, w = w->nextInFocusChain())
            if (std::find(expected.begin(), expected.end(), w) != expected.end()) chain.push_back(w);
        EXPECT_EQ(chain, expected);
    }
}

// Another board kind rebuilds the pages; the button page the user looks at stays in front.
TEST_F(PagesButtons, RebuildKeepsTheShownPage)
{
    selectKestrel32();
    for (const int page : {1, 2}) {
        showPage(page);
        page == 1 ? selectFalconet() : selectKestrel32();
        EXPECT_EQ(form->PageControl1->currentIndex(), page);
    }
}

TEST_F(PagesButtons, OtherKindsGetNoButtonPages)
{
    // A board of no known kind clears the grids.
    selectKestrel32();
    addBootLoader();
    selectBoard(hid::kDemoBootLoaderPath);
    EXPECT_EQ(form->PhysButtonTypes[0], nullptr);
    EXPECT_EQ(form->LogButtonTypes[0], nullptr);
    EXPECT_TRUE(form->ButtonCLR->isHidden());

    // Built for another kind, the pages are disabled and empty.
    selectKestrel32();
    form->ComboBox1->setCurrentIndex(3);
    run([this] {
        form->SheetOption1Activate();
        form->SheetOption2Activate();
    });
    for (const int page : {1, 2}) EXPECT_FALSE(form->PageControl1->isTabEnabled(page));
    EXPECT_EQ(form->PhysButtonTypes[0], nullptr);
    EXPECT_EQ(form->LogButtonEdits2[127], nullptr);
    EXPECT_TRUE(form->ButtonCLR->isHidden());
    EXPECT_TRUE(form->ButtonCLR2->isHidden());
    EXPECT_TRUE(form->GroupBox4->title().isEmpty());
    run([this] {
        form->ShowSheetOption1();
        form->RefreshMapperConfig();
    });
    EXPECT_TRUE(prompts.exceptions.isEmpty());
}

// The demo boards: 24 plain buttons, an encoder on inputs 25/26, a shift key, a toggle, a hat;
// 32 joystick buttons, the key A, Ctrl+C and (Falconet) a mouse action.
TEST_F(PagesButtons, GetFillsBothPages)
{
    struct Case {
        int kind;
        const char* encoder;
        QStringList encoderFields;
        const char* hat;
    };
    for (const Case& c : {Case{6, "Enc", {"25", "26", "27"}, "1"}, Case{2, "E2", {"25", "97", ""}, ""}}) {
        SCOPED_TRACE(c.kind);
        select(c.kind);
        getButtons(c.kind);
        ASSERT_TRUE(prompts.exceptions.isEmpty());
        EXPECT_EQ(physType(0)->currentText(), "B");
        EXPECT_EQ(physFirst(23)->text(), "24");
        EXPECT_EQ(physSecond(23)->text(), "0");
        EXPECT_EQ(physType(24)->currentText(), c.encoder);
        EXPECT_EQ((QStringList{physFirst(24)->text(), physFirst(25)->text(), physSecond(25)->text()}),
                  c.encoderFields);
        EXPECT_TRUE(physType(24)->isEnabled());
        EXPECT_FALSE(physType(25)->isEnabled()) << "the pair's second list";
        EXPECT_EQ(physType(26)->currentText(), "S1");
        EXPECT_FALSE(physFirst(26)->isEnabled());
        EXPECT_EQ(base(physFirst(26)), app::menuBarColour());
        EXPECT_EQ(base(physType(26)), QColor(0xA6, 0xCA, 0xF0));
        EXPECT_EQ(physType(27)->currentText(), "Tg");
        EXPECT_EQ(physFirst(27)->text(), "28");
        EXPECT_EQ(physFirst(27)->toolTip(), "# 2-nd LB");
        EXPECT_EQ(physType(28)->currentText(), "HU");
        EXPECT_EQ(physFirst(28)->text(), c.hat);
        EXPECT_EQ(physType(40)->currentIndex(), -1) << "0x00 0x00 shows no type";
        EXPECT_EQ(physFirst(40)->text(), "0");

        EXPECT_EQ(logType(0)->currentText(), "But");
        EXPECT_EQ(logFirst(31)->text(), "32");
        EXPECT_FALSE(logSecond(31)->isEnabled());
        EXPECT_EQ(logType(32)->currentText(), "Kbd");
        EXPECT_EQ((QStringList{logFirst(32)->text(), logSecond(32)->text()}), (QStringList{"4", "0"}));
        EXPECT_EQ(base(logFirst(33)), QColor(0xA6, 0xCA, 0xF0));
        if (c.kind == 2) {
            EXPECT_EQ(logType(34)->currentText(), "Ms");
            EXPECT_EQ(base(logSecond(34)), QColor(0xFF, 0x30, 0x70));
        }
    }
}

// On the Falconet the button memory moves only from its own tab; each tab moves its own block.
TEST_F(PagesButtons, FalconetButtonMemoryTravelsFromItsOwnTab)
{
    selectFalconet();
    auto* board = m_falconet->firmwareAs<hid::FalconetFirmware>();
    get(); // the parameters, from page 0
    EXPECT_EQ(physType(0)->currentText(), "B");
    EXPECT_EQ(physFirst(0)->text(), "0") << "the block is still the erased one of start-up";
    set();
    for (const auto& write : board->record().blockWrites) EXPECT_NE(write.command & 0x1F, 18);

    for (const int page : {1, 2}) {
        SCOPED_TRACE(page);
        showPage(page);
        get();
        board->clearRecord();
        set();
        ASSERT_EQ(board->record().blockWrites.size(), 2u);
        const std::uint16_t address = page == 1 ? 0 : 256;
        EXPECT_EQ(board->record().blockWrites[0].address, address);
        EXPECT_EQ(board->record().blockWrites[1].address, address + 128);
        EXPECT_EQ(board->record().blockWrites[1].command & 0x1F, 18);
    }
}

TEST_F(PagesButtons, PickingATypeRedrawsThePageInItsLayout)
{
    selectKestrel32();
    get();
    showPage(1);
    physFirst(3)->setText("7");
    pick(physType(3), 3); // "B" 4 0 becomes "Tg", keeping field 1
    EXPECT_EQ(form->PhysButtons[6], 0x5A);
    EXPECT_EQ(form->PhysButtons[7], 6);
    EXPECT_EQ(physFirst(3)->text(), "7");
    EXPECT_TRUE(physSecond(3)->text().isEmpty());
    EXPECT_FALSE(physSecond(3)->isEnabled());
    EXPECT_EQ(base(physType(3)), QColor(0, 0xFF, 0xFF));
    EXPECT_EQ(base(physFirst(3)), QColor(0, 0xFF, 0xFF));

    pick(physType(3), 20); // "---"
    EXPECT_EQ(form->PhysButtons[6], 0);
    EXPECT_EQ(form->PhysButtons[7], 0);
    EXPECT_EQ(physType(3)->currentIndex(), -1);
    EXPECT_EQ((QStringList{physFirst(3)->text(), physSecond(3)->text()}), (QStringList{"0", "0"}));

    // A list changed by the program is no pick: nothing is written.
    physType(4)->setCurrentIndex(1);
    settle();
    EXPECT_EQ(form->PhysButtons[8], 0x84);

    // Logical page: "Kbd" to "But" keeps field 1 and blanks field 2; the old modifier stays in
    // byte 1 until the next refresh.
    showPage(2);
    logSecond(32)->setText("3");
    pick(logType(32), 0);
    EXPECT_EQ(form->LogButtons[64], 0x83);
    EXPECT_EQ(form->LogButtons[65], 2);
    EXPECT_EQ(logFirst(32)->text(), "4");
    EXPECT_TRUE(logSecond(32)->text().isEmpty());
    run([this] { form->RefreshMapperConfig(); });
    EXPECT_EQ(form->LogButtons[65], 0xFF);

    // A pick on a page that is not shown does nothing.
    showPage(0);
    pick(logType(33), 0);
    EXPECT_EQ(form->LogButtons[66], 0x05);
}

// Typed values reach the board with Set and come back with a fresh Get; a text that is no
// integer stops Set with the conversion error and nothing reaches the board.
TEST_F(PagesButtons, EditsSurviveSetAndGet)
{
    for (const int kind : {6, 2}) {
        SCOPED_TRACE(kind);
        select(kind);
        getButtons(kind);
        hid::BlockFirmware* board = firmware(kind);
        showPage(1);
        physFirst(5)->setText("77");
        physSecond(5)->setText("12");
        if (kind == 2) set();
        showPage(2);
        logFirst(40)->setText("30");
        set();
        ASSERT_TRUE(prompts.exceptions.isEmpty());

        physFirst(5)->setText("1");
        logFirst(40)->setText("1");
        getButtons(kind);
        EXPECT_EQ(physFirst(5)->text(), "77");
        EXPECT_EQ(physSecond(5)->text(), "12");
        EXPECT_EQ(logFirst(40)->text(), "30");

        for (const int page : {1, 2}) {
            showPage(page);
            (page == 1 ? physSecond(9) : logFirst(9))->setText("x");
            board->clearRecord();
            set();
            EXPECT_EQ(prompts.exceptions, QStringList{"'x' is not a valid integer value"});
            EXPECT_TRUE(board->record().blockWrites.empty());
            prompts.clear();
            (page == 1 ? physSecond(9) : logFirst(9))->setText("1");
        }
    }
}

// Entering a type list paints it white on its own page (the logical page's lists have the
// window colour, so one is painted first to see the change).
TEST_F(PagesButtons, EnteringATypeListWhitensIt)
{
    selectFalconet();
    for (const int page : {1, 2}) {
        showPage(page);
        get();
        QComboBox* list = page == 1 ? physType(26) : logType(32);
        if (page == 2) app::setBackground(list, Qt::red);
        ASSERT_NE(base(list), QColor(Qt::white));
        enter(list);
        settle();
        EXPECT_EQ(base(list), QColor(Qt::white));
    }
}

} // namespace
} // namespace orvex::test
