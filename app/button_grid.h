#pragma once
// The grid both button pages share: 16 rows of 8 cells over the page's frame, each cell a type
// list and two value edits, kept in the page's three grids by record number. The pages differ
// in their captions, their items and the list style; the codecs in core/ decide what a cell
// shows and stores, and the helpers here carry that to and from the widgets.
#include "core/button_cells.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

class QComboBox;
class QGroupBox;
class QLineEdit;

namespace orvex::app {

class TMainForm;

/// The three grids of one button page and the page of PageControl1 they stand on.
struct ButtonGrid {
    std::uint8_t pageIndex;
    std::array<QComboBox*, buttons::kButtonCount>& types;
    std::array<QLineEdit*, buttons::kButtonCount>& firstEdits;
    std::array<QLineEdit*, buttons::kButtonCount>& secondEdits;
};

/// How a button page labels its rows and columns and what its type lists offer.
struct ButtonGridLook {
    QGroupBox* frame;                ///< the grid stands relative to its left and top
    QString (*rowCaption)(int row);
    QString (*columnCaption)(int column);
    fields::ValueList items;
    bool typing;                     ///< true: the lists keep their edit field
};

/// The physical page's grids (page 1) and the logical page's (page 2).
ButtonGrid physicalGrid(TMainForm& form);
ButtonGrid logicalGrid(TMainForm& form);

/// Creates the grid's labels and controls in tab order: the row label, then per cell the column
/// caption (row 0 only), the type list, field 1 and field 2. Each type list carries its record
/// number as its Tag and calls ButtonTypeSelect when the user picks an item.
void buildButtonGrid(TMainForm& form, const ButtonGrid& grid, const ButtonGridLook& look);

/// Shows `cell` in cell `index`: selection, enabled states, colours, texts and hints.
void showCell(TMainForm& form, const ButtonGrid& grid, std::size_t index, const buttons::CellView& cell);

/// What cell `index` holds for writing it back.
buttons::CellInput cellInput(const ButtonGrid& grid, std::size_t index);

} // namespace orvex::app
