// What the two button pages share: their grid of 128 cells, showing a cell and reading it back,
// and the type lists' selection handler, which writes the whole page into its block and draws it
// again so that a cell takes the new type's layout at once.
#include "app/TMainForm.h"
#include "app/button_grid.h"
#include "app/event_guard.h"
#include "app/field_look.h"
#include "app/field_widgets.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QStringListModel>
#include <QTabWidget>

namespace orvex::app {

namespace {

constexpr std::uint8_t kMainPages = 0; // page selector: PageControl1
constexpr int kColumns = 8;
constexpr int kRows = 16;
constexpr int kGridTop = 38;
constexpr int kRowPitch = 23;
constexpr int kRowLabelLeft = 10;
constexpr int kRowLabelDrop = 20;
constexpr int kColumnLeft = 50;
constexpr int kColumnCaptionLeft = 55;
constexpr int kColumnPitch = 109;
constexpr std::uint16_t kTypeWidth = 45;
constexpr std::uint16_t kEditWidth = 25;
constexpr int kFirstEditOffset = 45;
constexpr int kSecondEditOffset = 72;
constexpr std::uint8_t kCaptionHeight = 13;
constexpr std::uint8_t kEditFontHeight = 8;
constexpr char kItemsName[] = "ButtonTypeItems";

QColor colourOf(const buttons::Colour& colour)
{
    switch (colour.source) {
    case buttons::Colour::Source::Window:
        return windowColour();
    case buttons::Colour::Source::MenuBar:
        return menuBarColour();
    case buttons::Colour::Source::Rgb:
        break;
    }
    return QColor::fromRgb(colour.rgb);
}

/// The items of every type list of a page, held once: 128 lists need not hold 128 copies. The
/// items of an earlier build go (their lists went with TabOption1Clear or TabOption2Clear). The
/// main window holds them, so they outlive the lists also when the window closes.
QStringListModel* sharedItems(TMainForm& form, std::uint8_t pageIndex, fields::ValueList items)
{
    const QString name = QLatin1String(kItemsName) + QString::number(pageIndex);
    delete form.findChild<QStringListModel*>(name, Qt::FindDirectChildrenOnly);
    auto* model = new QStringListModel(itemTexts(items), &form);
    model->setObjectName(name);
    return model;
}

void showValue(TMainForm& form, QLineEdit* edit, const buttons::FieldView& field)
{
    form.ShowField(edit, QString::fromStdString(field.text), colourOf(field.colour).rgb());
    const QString hint = QString::fromUtf8(field.hint.data(), static_cast<qsizetype>(field.hint.size()));
    if (edit->toolTip() != hint) edit->setToolTip(hint);
}

} // namespace

ButtonGrid physicalGrid(TMainForm& form)
{
    return {1, form.PhysButtonTypes, form.PhysButtonEdits1, form.PhysButtonEdits2};
}

ButtonGrid logicalGrid(TMainForm& form)
{
    return {2, form.LogButtonTypes, form.LogButtonEdits1, form.LogButtonEdits2};
}

void buildButtonGrid(TMainForm& form, const ButtonGrid& grid, const ButtonGridLook& look)
{
    QWidget* page = form.runtimePage(grid.pageIndex, kMainPages);
    QStringListModel* items = sharedItems(form, grid.pageIndex, look.items);
    // The type lists take their font from the page rather than one by one (see CreateComboBox);
    // the frame keeps the window's font for its caption and its button.
    QFont frameFont = look.frame->font();
    frameFont.setResolveMask(QFont::AllPropertiesResolved);
    look.frame->setFont(frameFont);
    page->setFont(runtimeFont(kListFontPixels));
    const auto style = look.typing ? TMainForm::ComboStyle::DropDown : TMainForm::ComboStyle::DropDownList;
    const int left = look.frame->x();
    for (int row = 0; row < kRows; ++row) {
        const int y = look.frame->y() + kGridTop + kRowPitch * row;
        form.CreateStaticText(left + kRowLabelLeft, y + kRowLabelDrop, look.rowCaption(row), kCaptionHeight,
                              QString(), grid.pageIndex, kMainPages);
        for (int column = 0; column < kColumns; ++column) {
            const int x = left + kColumnLeft + kColumnPitch * column;
            const auto i = static_cast<std::size_t>(kColumns * row + column);
            if (row == 0)
                form.CreateStaticText(left + kColumnCaptionLeft + kColumnPitch * column, y,
                                      look.columnCaption(column), kCaptionHeight, QString(), grid.pageIndex,
                                      kMainPages);
            // The items come first: an edit field's completion then starts on them at once.
            auto* type = new QComboBox(page);
            type->setModel(items);
            form.CreateComboBox(kTypeWidth, static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y),
                                QString(), 0, QStringLiteral("Кнопка #%1").arg(i + 1), true, type,
                                grid.pageIndex, kMainPages, style);
            grid.types[i] = type;
            setTag(type, static_cast<int>(i));
            // A pick from the list, not a change made by the pages themselves.
            QObject::connect(type, &QComboBox::activated, &form, [&form, type] {
                runGuarded(form.services().prompts, [&form, type] { form.ButtonTypeSelect(type); });
            });
            setComboItemIndex(type, -1);

            for (auto [edits, offset] : {std::pair{&grid.firstEdits, kFirstEditOffset},
                                         std::pair{&grid.secondEdits, kSecondEditOffset}}) {
                auto* edit = new QLineEdit(page);
                form.CreateEditBox(kEditWidth, static_cast<std::uint16_t>(x + offset),
                                   static_cast<std::uint16_t>(y), QString(), kEditFontHeight, QString(),
                                   true, edit, grid.pageIndex, kMainPages);
                (*edits)[i] = edit;
            }
        }
    }
}

void showCell(TMainForm& form, const ButtonGrid& grid, std::size_t index, const buttons::CellView& cell)
{
    QComboBox* type = grid.types[index];
    setComboItemIndex(type, cell.type);
    type->setEnabled(cell.typeEnabled);
    setBackground(type, colourOf(cell.typeColour));
    showValue(form, grid.firstEdits[index], cell.first);
    showValue(form, grid.secondEdits[index], cell.second);
}

buttons::CellInput cellInput(const ButtonGrid& grid, std::size_t index)
{
    return {comboItemIndex(grid.types[index]), grid.firstEdits[index]->text().toStdString(),
            grid.secondEdits[index]->text().toStdString()};
}

void TMainForm::ButtonTypeSelect(QComboBox*)
{
    switch (PageControl1->currentIndex()) {
    case 1:
        RefreshButtonsConfig();
        ShowSheetOption1();
        break;
    case 2:
        RefreshMapperConfig();
        ShowSheetOption2();
        break;
    default:
        break;
    }
}

} // namespace orvex::app
