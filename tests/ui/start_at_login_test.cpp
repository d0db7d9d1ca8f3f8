// Start at login: the autostart entry written and removed in a home of the
// test's own, and the program started as that entry starts it.

#include "app/orvanta_app.h"
#include "settings/messages.h"
#include "ui/about_box.h"
#include "ui/autostart.h"
#include "ui/main_window.h"
#include "ui/settings/settings_window.h"
#include "ui/settings/start_page.h"
#include "windows_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace orvanta::testing {
namespace {

// The XDG folders pointed at a temporary home while a test runs.
class TemporaryXdgHome {
public:
    TemporaryXdgHome() {
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS"}) {
            kept_.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        }
        qputenv("XDG_CONFIG_HOME", path("config").toUtf8());
        qputenv("XDG_DATA_HOME", path("data").toUtf8());
        qputenv("XDG_DATA_DIRS", path("system").toUtf8());
    }
    ~TemporaryXdgHome() {
        for (const Kept& k : kept_) {
            if (k.set) {
                qputenv(k.name, k.value);
            } else {
                qunsetenv(k.name);
            }
        }
    }
    QString path(const QString& sub) const { return dir_.filePath(sub); }

    // A desktop entry installed as the package installs it.
    void install(const QByteArray& entry) const {
        QDir().mkpath(path("system/applications"));
        QFile file(path("system/applications/orvanta.desktop"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(entry);
    }

    QString entryText() const {
        QFile file(path("config/autostart/orvanta.desktop"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    struct Kept {
        const char* name;
        QByteArray value;
        bool set;
    };
    QTemporaryDir dir_;
    QList<Kept> kept_;
};

class RecordedMessages : public Messages {
public:
    void show(const QString& text) override { texts << text; }
    QStringList texts;
};

TEST(Autostart, WrittenWithTheProgramAndTrayAndRemoved) {
    const TemporaryXdgHome home;
    EXPECT_EQ(autostartPath(), home.path("config/autostart/orvanta.desktop"));
    EXPECT_FALSE(autostartOn());

    // A build: the program that runs, quoted where the rules ask.
    EXPECT_EQ(autostartExec("/opt/orvanta/build-run/app/orvanta"),
              "/opt/orvanta/build-run/app/orvanta --tray");
    EXPECT_EQ(autostartExec("/home/a b/$x\"/orvanta"), R"("/home/a b/\$x\"/orvanta" --tray)");
    EXPECT_EQ(setAutostart(true, "/opt/orvanta/orvanta"), QString());
    EXPECT_TRUE(autostartOn());
    const QString entry = home.entryText();
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]\nType=Application\n")) << entry.toStdString();
    EXPECT_TRUE(entry.contains("\nExec=/opt/orvanta/orvanta --tray\n")) << entry.toStdString();

    // Off: gone, and off again is no failure.
    EXPECT_EQ(setAutostart(false, "/opt/orvanta/orvanta"), QString());
    EXPECT_FALSE(QFile::exists(autostartPath()));
    EXPECT_FALSE(autostartOn());
    EXPECT_EQ(setAutostart(false, "/opt/orvanta/orvanta"), QString());

    // The package's entry: its Exec, without field codes.
    home.install("[Desktop Entry]\nType=Application\nName=Orvanta\nExec=orvanta %U\n"
                 "[Desktop Action New]\nExec=other\n");
    EXPECT_EQ(autostartExec("/opt/orvanta/orvanta"), "orvanta --tray");
    EXPECT_EQ(setAutostart(true, "/opt/orvanta/orvanta"), QString());
    EXPECT_TRUE(home.entryText().contains("\nExec=orvanta --tray\n"));

    // Disabled by another tool: not on.
    QFile file(autostartPath());
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("Hidden=true\n");
    file.close();
    EXPECT_FALSE(autostartOn());
}

TEST(Autostart, TheTickWritesAndSaysWhyWhenItCannot) {
    const TemporaryXdgHome home;
    RecordedMessages messages;
    StartPage page(messages);
    EXPECT_FALSE(page.cbStartAtLogin->isChecked());
    EXPECT_EQ(page.cbStartAtLogin->accessibleName(), "Start Orvanta at login, in the tray");
    page.cbStartAtLogin->setChecked(true);
    EXPECT_TRUE(autostartOn());
    page.cbStartAtLogin->setChecked(false);
    EXPECT_FALSE(QFile::exists(autostartPath()));
    EXPECT_TRUE(messages.texts.isEmpty());

    // A file where the autostart folder should be: nothing written, the tick
    // goes back, and the message names the entry.
    ASSERT_TRUE(QDir(home.path("config/autostart")).removeRecursively());
    QFile blocker(home.path("config/autostart"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    page.cbStartAtLogin->setChecked(true);
    EXPECT_FALSE(page.cbStartAtLogin->isChecked());
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].startsWith("The login entry " + autostartPath() +
                                             " could not be written"))
        << messages.texts[0].toStdString();
}

// --tray, as the entry starts the program: no About box and no main window
// where a tray holds it; this test's screen has no tray, so the main window
// comes up rather than nothing at all. "Show in Tray" is ticked either way.
TEST(Autostart, StartedForTheTrayTheAboutBoxStaysClosed) {
    const TemporaryXdgHome home;
    const PrivateSettingsHome settings;
    OrvantaApp app(OrvantaApp::Start::Tray);
    QCoreApplication::processEvents();
    EXPECT_FALSE(app.aboutBox().isVisible());
    EXPECT_TRUE(app.settingsWindow().cbShowInTray->isChecked());
    EXPECT_EQ(app.mainWindow().isVisible(), !app.tray().keepsProgramRunning());
}

} // namespace
} // namespace orvanta::testing
