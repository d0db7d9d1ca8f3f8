// Loaded by Qt into the built program (see CMakeLists.txt). Once the windows
// are up it opens the settings window and presses "Load Location" for the
// start country, as a newcomer does, and ends the program: with 0 when the
// lookup showed places read from a world.db beside the program, the same as
// data/world.db, without a "DB Login" dialog or a message; else with 1 and
// what went wrong.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGenericPlugin>
#include <QMessageBox>
#include <QTableWidget>
#include <QTimer>
#include <cstdio>

namespace {

QWidget* window(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name)) {
            return w;
        }
    }
    return nullptr;
}

// The world.db files the program holds open.
QStringList openDatabases() {
    QStringList open;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo& fd : fds.entryInfoList(QDir::Files | QDir::System)) {
        const QString target = fd.symLinkTarget();
        if (target.endsWith(QLatin1String("/world.db"))) {
            open << target;
        }
    }
    open.removeDuplicates();
    return open;
}

QByteArray digest(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

class Probe : public QObject {
public:
    Probe() { QTimer::singleShot(0, this, &Probe::run); }

private:
    void run() {
        QWidget* main = window("fMPT");
        QWidget* settings = window("fPrayerSettings");
        if (!main || !settings) {
            // Not up yet.
            if (++waits_ > 100) {
                fail("the windows never came up");
            } else {
                QTimer::singleShot(50, this, &Probe::run);
            }
            return;
        }
        main->findChild<QAbstractButton*>(QStringLiteral("bPrayerSettings"))->click();
        // Every place of the country, from an emptied city.
        settings->findChild<QComboBox*>(QStringLiteral("ceCity"))->setEditText(QString());

        // Whatever modal window the lookup opens is noted and closed.
        QStringList asked;
        QTimer answer;
        connect(&answer, &QTimer::timeout, [&asked] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                asked << box->text();
                box->done(QMessageBox::Ok);
            } else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                asked << dialog->windowTitle();
                dialog->reject();
            }
        });
        answer.start(10);
        settings->findChild<QAbstractButton*>(QStringLiteral("bLoadCity"))->click();
        answer.stop();

        const auto* grid = settings->findChild<QTableWidget*>(QStringLiteral("sgCity"));
        const QString beside =
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("world.db"));
        const QStringList open = openDatabases();
        if (!asked.isEmpty()) {
            fail("the lookup asked: " + asked.join(QLatin1String(" | ")));
        } else if (grid->rowCount() < 2 || !grid->item(1, 1) ||
                   grid->item(1, 1)->text() != QLatin1String("Kuwait")) {
            fail("the lookup showed no place of Kuwait");
        } else if (open != QStringList{QFileInfo(beside).canonicalFilePath()}) {
            fail("the lookup read " + open.join(QLatin1String(", ")) + ", not " + beside);
        } else if (digest(beside) != digest(QStringLiteral(ORVANTA_WORLD_DB))) {
            fail(beside + " is not the same as " ORVANTA_WORLD_DB);
        } else {
            std::fprintf(stderr, "Load Location read %s: %d places, no dialog\n",
                         qPrintable(beside), grid->rowCount() - 1);
            QCoreApplication::exit(0);
        }
    }

    static void fail(const QString& why) {
        std::fprintf(stderr, "FAILED: %s\n", qPrintable(why));
        QCoreApplication::exit(1);
    }

    int waits_ = 0;
};

}  // namespace

class LoadLocationProbe : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "load_location_probe.json")
public:
    QObject* create(const QString&, const QString&) override { return new Probe; }
};

#include "load_location_probe.moc"
