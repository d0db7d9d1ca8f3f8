#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>

#include "settings_window_fixture.h"
#include "ui/settings/combo_box.h"
#include "ui/settings/options_window.h"
#include "ui/settings/settings_window_texts.h"
#include "support/program_windows.h"

// How the settings window shows itself: the Tab order, the city grid's
// columns, and what the five combo boxes show and tell a screen reader.
namespace orvanta::testing {
namespace {

class SettingsWindowViewTest : public SettingsWindowTest {
protected:
    static QList<QComboBox*> combos() {
        return {s().cbCalcMethod, s().cbAsrJuristicMethod, s().cbHighLatsMethod, s().ceCountry,
                s().ceCity};
    }
};

TEST_F(SettingsWindowViewTest, TabGoesThroughTheControlsInTheirDrawnOrder) {
    const QList<QWidget*> order{s().eDM,          s().eMM,          s().eIM,
                                s().eFA,          s().eMA,          s().eIA,
                                s().eTimeZone,    s().cbCalcMethod, s().cbAsrJuristicMethod,
                                s().cbHighLatsMethod, s().eLatitude, s().eLongitude,
                                s().ceCountry,    s().ceCity,       s().bDetect,
                                s().bLoadCity,    s().cbRoundTZ,    s().cbRememberSettings,
                                s().cbSummerTime, s().ceZone,     s().cbShowInTray,
                                s().bMoreSettings, s().eElevation};
    s().eDM->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), s().eDM);
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << order[i]->objectName().toStdString();
    }
    // The grid and the shapes are passed by; the round trip starts again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), s().eDM);
}

// Whether a grid column shows a text whole: its cell gives up one pixel to
// the grid line and keeps a margin on both sides of the text.
bool showsWhole(const QTableWidget* grid, int column, const QString& text) {
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    return grid->columnWidth(column) - 1 - 2 * margin >=
           QFontMetricsF(grid->font()).horizontalAdvance(text);
}

TEST_F(SettingsWindowViewTest, GridColumnsFitTheGridBesideAVerticalScrollBar) {
    QTableWidget* grid = s().sgCity;
    const auto columnsEnd = [grid] {
        return grid->columnViewportPosition(4) + grid->columnWidth(4);
    };
    const auto checkWidths = [&](const char* when) {
        for (int c = 0; c < 5; ++c) {
            EXPECT_TRUE(showsWhole(grid, c, ui_texts::cityGridHeaders[static_cast<std::size_t>(c)]))
                << when << " column " << c;
        }
        EXPECT_TRUE(showsWhole(grid, 4, QStringLiteral("-180.000"))) << when;
        EXPECT_LT(grid->columnWidth(0), grid->columnWidth(1)) << when;  // the code stays narrow
        EXPECT_LE(columnsEnd(), grid->viewport()->width()) << when;
        EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0) << when;
    };
    checkWidths("at the first showing");
    // The columns fill the grid but for the room that a scroll bar takes.
    EXPECT_GE(columnsEnd(),
              grid->viewport()->width() - grid->verticalScrollBar()->sizeHint().width());

    WorldDb world;
    s().setDatabasePath(world.path());
    ModalAnswerer answerer;
    loadLocation(QStringLiteral("Kuwait"), QString());
    ASSERT_EQ(grid->rowCount(), 7);
    ASSERT_TRUE(QTest::qWaitFor([grid] { return grid->verticalScrollBar()->isVisible(); }));
    checkWidths("beside the scroll bar of a long result");
    EXPECT_TRUE(answerer.messages.isEmpty());

    // Widths the user dragged last until the next showing.
    const int fitted = grid->columnWidth(1);
    grid->setColumnWidth(1, fitted + 40);
    s().close();
    QTest::mouseClick(mainWindow()->bPrayerSettings, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s()));
    EXPECT_EQ(grid->columnWidth(1), fitted);
    checkWidths("at the next showing");
}

// Qt on Linux names a combo box by its current text; what it is for comes
// from the label it is labelled by.
TEST_F(SettingsWindowViewTest, AScreenReaderHearsWhatEachComboBoxIsFor) {
    const QStringList purposes{QStringLiteral("Calculation method"), QStringLiteral("Asr method"),
                               QStringLiteral("High latitude method"), QStringLiteral("Country"),
                               QStringLiteral("City")};
    const QList<QComboBox*> boxes = combos();
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        QComboBox* box = boxes[i];
        const std::string what = box->objectName().toStdString();
        QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(box);
        ASSERT_NE(combo, nullptr) << what;
        EXPECT_EQ(combo->role(), QAccessible::ComboBox) << what;

        QStringList labels;
        for (const auto& [label, relation] : combo->relations(QAccessible::Label)) {
            labels << label->text(QAccessible::Name);
        }
        EXPECT_EQ(labels, QStringList{purposes[i]}) << what;

        // Where the name is not the current text (other platforms, or an
        // empty edit here) it is the purpose as well.
        box->setEditText(QString());
        EXPECT_EQ(combo->text(QAccessible::Name), purposes[i]) << what;
        // The hint stays the description.
        EXPECT_EQ(combo->text(QAccessible::Description), box->toolTip()) << what;
        EXPECT_FALSE(box->toolTip().isEmpty()) << what;
    }
}

// The place in the edit that is shown at its left edge.
int shownFromLeft(QComboBox* box) {
    box->lineEdit()->repaint();
    return box->lineEdit()->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
}

TEST_F(SettingsWindowViewTest, AChosenMethodShowsFromItsFirstLetter) {
    QComboBox* box = s().cbCalcMethod;
    const QString longest = ui_texts::calcMethodItems[0];
    ASSERT_GT(box->fontMetrics().horizontalAdvance(longest), box->lineEdit()->width());

    // Chosen with the keyboard: up from "Kuwait" to the first item.
    box->setFocus();
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(box, Qt::Key_Up);
    }
    ASSERT_EQ(box->currentText(), longest);
    EXPECT_EQ(box->lineEdit()->cursorPosition(), 0);
    EXPECT_LT(shownFromLeft(box), 10);

    // Chosen again from the list, after typing had moved to the end.
    QTest::keyClick(box, Qt::Key_End);
    ASSERT_GT(shownFromLeft(box), 100);
    box->showPopup();
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QRect first = list->visualRect(list->model()->index(0, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
    ASSERT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }));
    EXPECT_EQ(box->currentText(), longest);
    EXPECT_EQ(box->lineEdit()->cursorPosition(), 0);
    EXPECT_LT(shownFromLeft(box), 10);
}

TEST_F(SettingsWindowViewTest, ComboListsOpenWideEnoughForTheirLongestItem) {
    WorldDb world;
    s().setDatabasePath(world.path());
    ModalAnswerer answerer;
    loadLocation(QStringLiteral("Kuwait"), QString());
    ASSERT_EQ(s().ceCity->count(), 6);

    for (QComboBox* box : combos()) {
        const std::string what = box->objectName().toStdString();
        box->showPopup();
        QAbstractItemView* list = box->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window())) << what;
        EXPECT_GE(list->window()->width(), box->width()) << what;
        for (int i = 0; i < box->count(); ++i) {
            // Shown narrower than it asks for, an item is cut short with "...".
            EXPECT_GE(list->viewport()->width(),
                      list->sizeHintForIndex(list->model()->index(i, 0)).width())
                << what << " item " << box->itemText(i).toStdString();
        }
        box->hidePopup();
    }
    EXPECT_TRUE(answerer.messages.isEmpty());
}

// A country's city list may hold thousands of places; the one place with a
// long name still shows whole.
TEST(ComboBox, ALongListOpensWideEnoughForItsLongestItem) {
    QWidget window;
    ComboBox box(&window);
    box.setEditable(true);
    box.setGeometry(10, 10, 225, 23);
    const QString longest =
        QStringLiteral("Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch");
    for (int i = 0; i < 3000; ++i) {
        box.addItem(i == 1234 ? longest : QStringLiteral("Place %1").arg(i));
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    box.showPopup();
    QAbstractItemView* list = box.view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    EXPECT_GE(list->viewport()->width(),
              list->sizeHintForIndex(list->model()->index(1234, 0)).width());
    box.hidePopup();
}

TEST_F(SettingsWindowViewTest, MoreSettingsOpensItsWindowAndClosingOnlyHidesIt) {
    OptionsWindow& options = s().optionsWindow();
    EXPECT_FALSE(options.isVisible());
    QTest::mouseClick(s().bMoreSettings, Qt::LeftButton);
    ASSERT_TRUE(options.isVisible());
    EXPECT_TRUE(options.isWindow());
    EXPECT_EQ(options.windowTitle(), QStringLiteral("More Settings"));
    EXPECT_EQ(s().bMoreSettings->text(), QStringLiteral("More Settings..."));
    options.close();
    EXPECT_FALSE(options.isVisible());
    // The window and its pages live on with the settings window.
    EXPECT_EQ(&s().optionsWindow(), &options);
}

}  // namespace
}  // namespace orvanta::testing
