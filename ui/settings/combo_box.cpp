#include "ui/settings/combo_box.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <numeric>

namespace orvanta {
namespace {

// A city list may hold many thousands of places, and measuring every item
// would hold up each opening of the list; beyond this many items only those
// with the most characters are measured, which are the widest but for rare
// mixes of narrow and wide letters.
constexpr qsizetype measuredAll = 256;
constexpr qsizetype measuredLongest = 64;

}  // namespace

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    // Picking the item that is already current sets no new index but still
    // puts its text back into the edit, so both signals count.
    connect(this, &QComboBox::currentIndexChanged, this, &ComboBox::showStart);
    connect(this, &QComboBox::activated, this, &ComboBox::showStart);
}

void ComboBox::showStart() {
    if (QLineEdit* edit = lineEdit()) {
        edit->setCursorPosition(0);
    }
}

int ComboBox::listWidth() const {
    QList<int> rows(count());
    std::iota(rows.begin(), rows.end(), 0);
    if (rows.size() > measuredAll) {
        QList<qsizetype> lengths(rows.size());
        for (int row : rows) {
            lengths[row] = itemText(row).size();
        }
        std::nth_element(rows.begin(), rows.begin() + measuredLongest, rows.end(),
                         [&lengths](int a, int b) { return lengths[a] > lengths[b]; });
        rows.resize(measuredLongest);
    }
    // As wide as the list's own drawing of an item asks, whatever the style.
    const QAbstractItemView* list = view();
    int widest = 0;
    for (int row : rows) {
        const QModelIndex item = model()->index(row, modelColumn(), rootModelIndex());
        widest = std::max(widest, list->sizeHintForIndex(item).width());
    }
    if (widest == 0) {
        return 0;
    }
    const int scrollBar =
        count() > maxVisibleItems() ? list->verticalScrollBar()->sizeHint().width() : 0;
    return widest + scrollBar + 2 * list->frameWidth();
}

void ComboBox::showPopup() {
    int width = listWidth();
    if (const QScreen* s = screen()) {
        width = std::min(width, s->availableGeometry().width());
    }
    // The list's frame never gets narrower than the list, and it opens at
    // least as wide as the combo box.
    view()->setMinimumWidth(width);
    QComboBox::showPopup();
}

}  // namespace orvanta

// The class's meta-object code, compiled here rather than on its own, so that
// its Qt headers are parsed once.
#include "moc_combo_box.cpp"
