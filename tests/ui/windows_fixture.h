#pragma once

// The program's windows as start-up creates them, and a catcher for the modal
// message boxes they open.

#include "app/orvanta_app.h"
#include "cli/command_line.h"
#include "i18n/language.h"
#include "support/program_windows.h"
#include "support/qt_printers.h"
#include "ui/about_box.h"
#include "ui/location_card.h"
#include "ui/main_window.h"
#include "ui/report_export.h"
#include "ui/settings/settings_window.h"
#include "ui/settings/shape_button.h"
#include "ui/tray/prayer_tray.h"
#include "ui/tray/today_window.h"

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTextStream>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace orvanta::testing {

// Answers every modal message box that opens while it lives, keeping its text.
class MessageBoxCatcher {
public:
    MessageBoxCatcher() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        timer_.start(5);
    }
    QStringList texts;

private:
    QTimer timer_;
};

// A settings folder of the test's own ("a private config home"): while it
// lives, what the program remembers goes there, never into the user's file.
// The geolocation group holds a key, which the program must leave alone.
class PrivateSettingsHome {
public:
    PrivateSettingsHome() {
        EXPECT_TRUE(home_.isValid());
        for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, home_.path());
        }
        EXPECT_TRUE(userSettings().fileName().startsWith(home_.path() + QLatin1Char('/')))
            << userSettings().fileName().toStdString();
        userSettings().setValue(QStringLiteral("geolocation/accessKey"), QStringLiteral("secret"));
    }

    static QSettings userSettings() {
        return QSettings(QStringLiteral("Orvanta"), QStringLiteral("Orvanta"));
    }

private:
    QTemporaryDir home_;
};

class WindowsTest : public ::testing::Test {
protected:
    void SetUp() override { startProgram(); }
    void TearDown() override { app_.reset(); }

    PrayerTray& tray() { return app_->tray(); }
    SoundPage& soundPage() { return app_->soundPage(); }
    TodayWindow& today() { return app_->todayWindow(); }

    // Ends the program as closing the main window does once the event loop
    // has quit: every window and what they share goes.
    void endProgram() { app_.reset(); }
    // Starts the program (again), as its start-up does.
    void startProgram() {
        app_ = std::make_unique<OrvantaApp>();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow()));
    }
    // Starts it as the login entry does (--tray).
    void startInTray() { app_ = std::make_unique<OrvantaApp>(OrvantaApp::Start::Tray); }

    static QStringList memoLines() {
        return mainWindow()->mPTimes->toPlainText().split(QLatin1Char('\n'));
    }

    static void calculate() { QTest::mouseClick(mainWindow()->bCalcPTimes, Qt::LeftButton); }

    // The memo after "Calculate Prayer Times" with `days` in the day count
    // (0: the single-day report), with the file's last line break.
    static QString memoAfter(int days) {
        mainWindow()->eDayCount->setText(days > 0 ? QString::number(days) : QString());
        calculate();
        return mainWindow()->mPTimes->toPlainText() + '\n';
    }

    static ReportExport& exporter() { return *mainWindow()->findChild<ReportExport*>(); }

    // What Save As writes of the memo in `form`.
    static QString saved(ReportExport::SaveForm form) {
        QTemporaryDir dir;
        const QString path = dir.filePath("saved");
        EXPECT_TRUE(exporter().saveTo(path, form));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    }

    // What the command line prints for its start values and `arguments`,
    // from the date the main window shows.
    static QString commandLine(QStringList arguments) {
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        arguments.prepend(QStringLiteral("orvanta"));
        arguments << "--date" << mainWindow()->deDate->date().toString(Qt::ISODate);
        // The environment's language by name, as the program's own main
        // hands it over, for the digits of its territory.
        runCommandLine(arguments, outStream, errStream,
                       {QDate(2000, 1, 1), QLocale(), QString(), QStringLiteral("0"), QString(),
                        languageFromEnvironment().localeName});
        outStream.flush();
        return out;
    }

    // Runs the event loop until `done` holds or `ms` have passed.
    static bool waitFor(const std::function<bool()>& done, int ms = 5000) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < ms) {
            QTest::qWait(20);
        }
        return done();
    }

    // Closes the main window from inside the event loop and runs `then`
    // `afterMs` later, while the loop still runs if the program goes on. The
    // loop's exit code, or -1 when it had to be stopped after ten seconds.
    static int closeMainWindowThen(const std::function<void()>& then, int afterMs = 300) {
        QTimer::singleShot(0, mainWindow(), [] { mainWindow()->close(); });
        // Gone with this call, so that it never fires into a later test.
        QTimer later;
        later.setSingleShot(true);
        QObject::connect(&later, &QTimer::timeout, then);
        later.start(afterMs);
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
        guard.start(10000);
        return QCoreApplication::exec();
    }

    // Replaces an edit's text by typing, as a user does.
    static void retype(QWidget* edit, const QString& text) {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    // The time text of a named row of the single-day report ("Dhuhr" ...).
    static QString reportTime(const QString& name) {
        for (const QString& line : memoLines()) {
            if (line.startsWith(name + QLatin1Char('\t'))) {
                return line.section(QLatin1Char('\t'), -1);
            }
        }
        return {};
    }

private:
    std::unique_ptr<OrvantaApp> app_;
};

}  // namespace orvanta::testing
