#pragma once

// The settings window as the user reaches it, a tiny world.db of the test's
// own, and an answerer for the modal boxes and the "DB Login" dialog.

#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QTableWidget>

#include "support/world_db.h"
#include "ui/settings/db_login_dialog.h"
#include "windows_fixture.h"
#include "support/program_windows.h"

namespace orvanta::testing {

// Answers every modal message box and "DB Login" dialog that opens while it
// lives. A login is answered with the next of `logins`: a path is typed and
// confirmed, an empty text cancels.
class ModalAnswerer {
public:
    ModalAnswerer() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start(5);
    }

    QStringList messages;
    // Whether a wait cursor was still up while each message was showing: the
    // application's, or the busy cursor of the settings window.
    QList<bool> busyAtMessage;
    QStringList logins;
    int loginsShown = 0;

private:
    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages << box->text();
            busyAtMessage << (QApplication::overrideCursor() != nullptr ||
                              (settingsWindow() &&
                               settingsWindow()->cursor().shape() != Qt::ArrowCursor));
            box->done(QMessageBox::Ok);
        } else if (auto* login = qobject_cast<DbLoginDialog*>(modal)) {
            ++loginsShown;
            const QString path = logins.isEmpty() ? QString() : logins.takeFirst();
            QDialogButtonBox::StandardButton button = QDialogButtonBox::Cancel;
            if (!path.isEmpty()) {
                login->ePath->clear();
                QTest::keyClicks(login->ePath, path);
                button = QDialogButtonBox::Ok;
            }
            QTest::mouseClick(login->buttons->button(button), Qt::LeftButton);
        }
    }

    QTimer timer_;
};

class SettingsWindowTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        QTest::mouseClick(aboutBox()->bOK, Qt::LeftButton);
        QTest::mouseClick(mainWindow()->bPrayerSettings, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitForWindowActive(settingsWindow()));
        mainWindow()->deDate->setDate(QDate(2022, 7, 31));
    }
    static SettingsWindow& s() { return *settingsWindow(); }

    // Pastes a text over a place combo's edit, past the completer. Note that
    // the combo still puts in the spelling of a list item that equals the
    // text but for case once the edit loses focus ("kuwait" becomes
    // "Kuwait"), as it does for the user.
    static void enter(QComboBox* combo, const QString& text) {
        retype(combo, QString());
        if (!text.isEmpty()) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(combo, Qt::Key_V, Qt::ControlModifier);
        }
    }

    // Enters the place as a user does and presses "Load Location".
    static void loadLocation(const QString& country, const QString& city) {
        enter(s().ceCountry, country);
        enter(s().ceCity, city);
        QTest::mouseClick(s().bLoadCity, Qt::LeftButton);
    }

    static QStringList gridRow(int row) {
        QStringList cells;
        for (int c = 0; c < s().sgCity->columnCount(); ++c) {
            const QTableWidgetItem* item = s().sgCity->item(row, c);
            cells << (item ? item->text() : QString());
        }
        return cells;
    }

    // The rows under the header row, each as its five cell texts.
    static QList<QStringList> resultRows() {
        QList<QStringList> rows;
        for (int r = 1; r < s().sgCity->rowCount(); ++r) {
            rows << gridRow(r);
        }
        return rows;
    }

    static QStringList cityItems() {
        QStringList items;
        for (int i = 0; i < s().ceCity->count(); ++i) {
            items << s().ceCity->itemText(i);
        }
        return items;
    }

    // Double-clicks the city cell of a grid row, where the user would. QTest
    // sends a widget only the double-click event itself; a real one comes
    // after a press and a release, which is what selects the row.
    static void doubleClickRow(int row) {
        QTableWidget* grid = s().sgCity;
        grid->scrollTo(grid->model()->index(row, 0));
        const QPoint cell = grid->visualRect(grid->model()->index(row, 2)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, cell);
    }
};

// The settings window with a settings folder of the test's own.
class PrivateSettingsTest : public SettingsWindowTest {
protected:
    static QSettings userSettings() { return PrivateSettingsHome::userSettings(); }

    // Ends the program and starts it again, as the user does.
    void restart() {
        endProgram();
        startProgram();
        QTest::mouseClick(aboutBox()->bOK, Qt::LeftButton);
        QTest::mouseClick(mainWindow()->bPrayerSettings, Qt::LeftButton);
    }

private:
    // Made before the program starts, so that it reads the test's file.
    PrivateSettingsHome home_;
};

}  // namespace orvanta::testing
