// "Set" is offered for a page only when the data set it writes holds values read from the
// board: the parameters, the Falconet's physical block and its logical block each count on their
// own, pages built for another kind hold none, and a board of the same kind keeps them.
#include "hid/emulated/block_firmware.h"
#include "pages_fixture.h"

#include <QPushButton>

namespace orvex::test {
namespace {

class PagesRealValues : public PagesFixture {
protected:
    void showPage(int page)
    {
        form->PageControl1->setCurrentIndex(page);
        settle();
    }
    void getOn(int page)
    {
        showPage(page);
        get();
    }
    /// Whether "Set" is offered on pages 0, 1 and 2, as "+" or "-" each; page 0 is shown after.
    std::string offered()
    {
        std::string marks;
        for (const int page : {0, 1, 2}) {
            showPage(page);
            marks += form->btnWriteParam->isEnabled() ? '+' : '-';
        }
        showPage(0);
        return marks;
    }
};

TEST_F(PagesRealValues, EachFalconetDataSetCountsOnItsOwn)
{
    selectFalconet();
    EXPECT_EQ(offered(), "---");
    fireTimer2(); // the automatic read: parameters only
    EXPECT_EQ(offered(), "+--") << "the button blocks are still the erased ones of start-up";
    getOn(2);
    EXPECT_EQ(offered(), "+-+");
    getOn(1);
    EXPECT_EQ(offered(), "+++");
}

TEST_F(PagesRealValues, ButtonGetLeavesTheParametersUnoffered)
{
    selectFalconet();
    getOn(1);
    EXPECT_EQ(offered(), "-+-") << "page 0 holds freshly built empty fields";
}

TEST_F(PagesRealValues, FailedReadChangesNothing)
{
    selectFalconet();
    auto* board = m_falconet->firmwareAs<hid::BlockFirmware>();
    board->setFaults({.badCrcOnExchange = 1});
    getOn(1);
    EXPECT_EQ(offered(), "---");
    board->setFaults({});
    getOn(1);
    board->setFaults({.badCrcOnExchange = 1});
    getOn(1);
    EXPECT_EQ(offered(), "-+-") << "the block read before is still there";
}

TEST_F(PagesRealValues, AnotherKindDropsThemABoardOfTheSameKindKeepsThem)
{
    selectFalconet();
    for (const int page : {0, 1, 2}) getOn(page);
    const QString shown = form->PhysButtonEdits1[27]->text();
    ASSERT_FALSE(shown.isEmpty());

    // Pages and values stay: what is shown is what Set would write to the second board.
    addFalconet("emulated:falconet-2");
    selectBoard("emulated:falconet-2");
    EXPECT_EQ(offered(), "+++");
    EXPECT_EQ(form->PhysButtonEdits1[27]->text(), shown);

    // The Kestrel32 board writes its image from every page.
    selectKestrel32();
    EXPECT_EQ(offered(), "---");
    getOn(1);
    EXPECT_EQ(offered(), "+++");

    selectFalconet();
    EXPECT_EQ(offered(), "---");
}

} // namespace
} // namespace orvex::test
