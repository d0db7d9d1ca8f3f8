#include "support/program_windows.h"
#include "ui/settings/options_window.h"
#include "ui/ui_texts.h"
#include "ui/version_text.h"
#include "windows_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace orvanta::testing {
namespace {

// Every widget that start-up constructs, in order of construction.
class CreationLog : public QObject {
public:
    QList<const QObject*> created;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Create) {
            created << watched;
        }
        return false;
    }
};

TEST(StartUp, CreatesTheFourWindowsInOrderAndShowsTheAboutBoxOverTheMainWindow) {
    CreationLog log;
    qApp->installEventFilter(&log);
    auto app = std::make_unique<OrvantaApp>();
    qApp->removeEventFilter(&log);

    const qsizetype main = log.created.indexOf(mainWindow());
    const qsizetype settings = log.created.indexOf(settingsWindow());
    const qsizetype card = log.created.indexOf(locationCard());
    const qsizetype about = log.created.indexOf(aboutBox());
    ASSERT_GE(main, 0);
    EXPECT_LT(main, settings);
    EXPECT_LT(settings, card);
    EXPECT_LT(card, about);

    EXPECT_TRUE(mainWindow()->isVisible());
    EXPECT_TRUE(aboutBox()->isVisible());
    EXPECT_FALSE(settingsWindow()->isVisible());
    EXPECT_FALSE(locationCard()->isVisible());
    // A dialog of the main window: window managers keep it in front.
    EXPECT_EQ(aboutBox()->parentWidget(), mainWindow());
    EXPECT_TRUE(aboutBox()->isWindow());
    EXPECT_FALSE(aboutBox()->isModal());
}

TEST_F(WindowsTest, MainWindowStartsWithTodayAnEmptyCountAndAnEmptyMemo) {
    EXPECT_EQ(mainWindow()->deDate->date(), QDate::currentDate());
    EXPECT_EQ(mainWindow()->deDate->displayFormat(), QStringLiteral("dd-MM-yyyy"));
    EXPECT_TRUE(mainWindow()->eDayCount->text().isEmpty());
    EXPECT_EQ(mainWindow()->eDayCount->placeholderText(), QStringLiteral("Calculate this many days"));
    EXPECT_TRUE(mainWindow()->mPTimes->toPlainText().isEmpty());
    // On a screen that holds it (tests/screen tries the smaller ones).
    EXPECT_EQ(mainWindow()->size(), QSize(826, 858));
    EXPECT_EQ(mainWindow()->minimumSize(), QSize(400, 400));
}

// The number a user reads in both places; the build has it in one place,
// its project() call.
TEST_F(WindowsTest, CaptionAndAboutBoxShowTheFileVersion) {
    EXPECT_EQ(mainWindow()->windowTitle(), QStringLiteral("Prayer Times - V1.3.1.97"));
    EXPECT_EQ(aboutBox()->Version->text(), QStringLiteral(" V1.3.1.97"));
    EXPECT_GE(aboutBox()->Version->width(),
              aboutBox()->Version->fontMetrics().horizontalAdvance(aboutBox()->Version->text()));
}

TEST_F(WindowsTest, AboutBoxShowsItsPartsAndOkPutsItAwayForGood) {
    EXPECT_EQ(aboutBox()->windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(aboutBox()->ProductName->text(), QStringLiteral("Orvanta"));
    EXPECT_EQ(aboutBox()->Disclaimer->document()->blockCount(), 11);
    EXPECT_FALSE(aboutBox()->ProgramIcon->pixmap().isNull());
    EXPECT_FALSE(aboutBox()->Logo->pixmap().isNull());
    const Qt::WindowFlags flags = aboutBox()->windowFlags();
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    QTest::mouseClick(aboutBox()->bOK, Qt::LeftButton);
    EXPECT_FALSE(aboutBox()->isVisible());
    EXPECT_TRUE(mainWindow()->isVisible());

    // Activating the main window does not bring it back.
    mainWindow()->activateWindow();
    QApplication::processEvents();
    EXPECT_FALSE(aboutBox()->isVisible());
}

TEST_F(WindowsTest, AboutBoxReadsOnlyAVWhenTheVersionIsUnreadable) {
    const QString kept = versionText;
    versionText.clear();
    aboutBox()->hide();
    aboutBox()->show();
    EXPECT_EQ(aboutBox()->Version->text(), QStringLiteral(" V"));
    versionText = kept;
}

// The offscreen platform cannot stack windows and says so on every raise
// request it gets; those reports are how a test sees a window being raised.
class RaiseLog {
public:
    RaiseLog() {
        count_ = 0;
        previous_ = qInstallMessageHandler(&RaiseLog::handle);
    }
    ~RaiseLog() { qInstallMessageHandler(previous_); }
    int count() const { return count_; }
    void reset() { count_ = 0; }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message) {
        if (message.contains(QLatin1String("raise()"))) {
            ++count_;
        }
    }
    static inline int count_ = 0;
    QtMessageHandler previous_;
};

TEST_F(WindowsTest, ActivatingTheMainWindowBringsAShowingAboutBoxToTheFront) {
    RaiseLog raises;
    const auto activateMainAfterAnotherWindow = [&raises] {
        locationCard()->show();
        locationCard()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(locationCard()));
        raises.reset();
        mainWindow()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(mainWindow()));
        return raises.count();
    };
    EXPECT_EQ(activateMainAfterAnotherWindow(), 1);
    QTest::mouseClick(aboutBox()->bOK, Qt::LeftButton);
    EXPECT_EQ(activateMainAfterAnotherWindow(), 0);
}

TEST_F(WindowsTest, ClosingTheMainWindowEndsTheLoopWithZeroWhileOtherWindowsAreOpen) {
    QTest::mouseClick(mainWindow()->bPrayerSettings, Qt::LeftButton);
    locationCard()->show();
    ASSERT_TRUE(settingsWindow()->isVisible());
    ASSERT_TRUE(aboutBox()->isVisible());

    QTimer::singleShot(0, mainWindow(), [] { mainWindow()->close(); });
    // Should the main window fail to end the program, end it with a failure.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(10000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

// A handler that fails, as the geolocation and the card may fail.
class Thrower : public QObject {
public:
    int handled = 0;

protected:
    void customEvent(QEvent*) override {
        if (++handled == 1) {
            throw std::runtime_error("Range check error");
        }
    }
};

TEST(ErrorBox, AnErrorEscapingAnEventHandlerIsShownAndTheProgramGoesOn) {
    MessageBoxCatcher boxes;
    Thrower thrower;
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    EXPECT_EQ(thrower.handled, 2);
    EXPECT_EQ(boxes.texts, QStringList(QStringLiteral("Range check error")));
}

// A screen reader names every control by its label, caption or hint.
TEST_F(WindowsTest, EveryControlHasAnAccessibleName) {
    const QList<QWidget*> windows{mainWindow(), settingsWindow(), locationCard(), aboutBox()};
    for (QWidget* window : windows) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            const bool control =
                qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QTableWidget*>(w) ||
                qobject_cast<QAbstractScrollArea*>(w) ||
                (qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parent()) &&
                 !qobject_cast<QAbstractSpinBox*>(w->parent()));
            // Popups such as a combo's list are windows of their own.
            if (!control || w->window() != window || !w->isVisibleTo(window)) {
                continue;
            }
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            ASSERT_NE(a, nullptr) << w->objectName().toStdString();
            EXPECT_FALSE(a->text(QAccessible::Name).isEmpty())
                << window->objectName().toStdString() << "." << w->objectName().toStdString();
        }
    }
}

// A check box as tall as its caption needs in the font it has, so that the
// descenders of "Show in Tray" and "Remember Settings" are not cut off.
TEST_F(WindowsTest, EveryCheckBoxIsTallEnoughForItsCaption) {
    QTest::mouseClick(mainWindow()->bPrayerSettings, Qt::LeftButton);
    QTest::mouseClick(settingsWindow()->bMoreSettings, Qt::LeftButton);
    QWidget* options = &settingsWindow()->optionsWindow();
    int checked = 0;
    for (QWidget* window :
         {static_cast<QWidget*>(mainWindow()), static_cast<QWidget*>(settingsWindow()), options,
          static_cast<QWidget*>(locationCard()), static_cast<QWidget*>(aboutBox())}) {
        for (const QCheckBox* box : window->findChildren<QCheckBox*>()) {
            if (box->window() != window || !box->isVisibleTo(window)) {
                continue;
            }
            SCOPED_TRACE(box->objectName().toStdString());
            EXPECT_GE(box->height(), box->sizeHint().height()) << box->text().toStdString();
            EXPECT_GE(box->contentsRect().height(), box->fontMetrics().height());
            ++checked;
        }
    }
    EXPECT_GE(checked, 4) << "the settings window's four boxes at least";
    // Still level with the controls of their rows.
    const SettingsWindow& s = *settingsWindow();
    EXPECT_NEAR(s.cbShowInTray->geometry().center().y(), s.bMoreSettings->geometry().center().y(),
                1);
    EXPECT_NEAR(s.cbSummerTime->geometry().center().y(), s.ceZone->geometry().center().y(), 1);
}

// The main window and the card keep their hints off the screen; the settings
// window shows them.
TEST_F(WindowsTest, OnlyTheSettingsWindowShowsHintsAsToolTips) {
    for (QWidget* w : mainWindow()->findChildren<QWidget*>()) {
        EXPECT_TRUE(w->toolTip().isEmpty()) << w->objectName().toStdString();
    }
    for (QWidget* w : locationCard()->findChildren<QWidget*>()) {
        EXPECT_TRUE(w->toolTip().isEmpty()) << w->objectName().toStdString();
    }
    EXPECT_EQ(mainWindow()->bCalcPTimes->accessibleDescription(),
              QStringLiteral("Calculate prayer times using given date and number of days."));
    EXPECT_EQ(settingsWindow()->ccManCalc->toolTip(),
              QStringLiteral("Calculate Time Zone using manually entered Longitude."));
    EXPECT_EQ(settingsWindow()->cbCC->toolTip(), QStringLiteral("Show location card"));
}

}  // namespace
}  // namespace orvanta::testing
