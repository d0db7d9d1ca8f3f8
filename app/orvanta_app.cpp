#include "app/orvanta_app.h"

#include "report/prayer_report.h"
#include "settings/settings_store.h"
#include "settings/sound_settings.h"
#include "ui/about_box.h"
#include "ui/language.h"
#include "ui/location_card.h"
#include "ui/main_window.h"
#include "ui/month_window.h"
#include "ui/report_export.h"
#include "ui/resources.h"
#include "ui/settings/options_window.h"
#include "ui/settings/settings_window.h"
#include "ui/settings/start_page.h"
#include "ui/tray/prayer_sound.h"
#include "ui/tray/prayer_tray.h"
#include "ui/tray/sound_page.h"
#include "ui/tray/today_window.h"
#include "ui/tray/tray_texts.h"
#include "ui/ui_texts.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <exception>

namespace orvanta {
namespace {

// The user's settings file, which the geolocation configuration shares.
QSettings userSettings() { return QSettings(ui_texts::productName, ui_texts::productName); }

}  // namespace

OrvantaApplication::OrvantaApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(ui_texts::productName);
    loadResources();
    setWindowIcon(QIcon(QStringLiteral(":/orvanta/orvanta.png")));
}

bool OrvantaApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        reportError(QString::fromUtf8(e.what()));
    } catch (...) {
        reportError(ui_texts::unknownError);
    }
    return false;
}

void OrvantaApplication::reportError(const QString& text) {
    QMessageBox::critical(activeWindow(), ui_texts::productName, text);
}

OrvantaApp::OrvantaApp(Start start) {
    // The other windows may stay open when the main window closes; the program
    // ends anyway.
    QApplication::setQuitOnLastWindowClosed(false);
    // The environment's language until the remembered settings name one.
    applyDisplay(DisplaySettings{});

    mpt_ = std::make_unique<MainWindow>();
    QObject::connect(mpt_.get(), &MainWindow::closed, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    settings_ = std::make_unique<SettingsWindow>(messages_, httpClient_, geoLocation_, mpt_.get());
    mpt_->setSettingsWindow(settings_.get());

    lc_ = std::make_unique<LocationCard>(geoLocation_, httpClient_, messages_, mpt_.get());
    settings_->setLocationCard(lc_.get());

    // A dialog of the main window, so that the window manager keeps it in
    // front of it even where raise requests are ignored.
    about_ = std::make_unique<AboutBox>(mpt_.get());
    mpt_->setAboutBox(about_.get());

    report_ = std::make_unique<PrayerReport>(*mpt_, *settings_, messages_, QLocale());
    mpt_->setReport(report_.get());
    export_ = new ReportExport(*mpt_, messages_);
    report_->setTimetableObserver(export_);

    // The settings window learns the date the reports compute, to show its
    // summer-time offset, without knowing the main window.
    QObject::connect(mpt_->deDate, &QDateEdit::dateChanged, settings_.get(),
                     &SettingsWindow::setReportDate);
    settings_->setReportDate(mpt_->deDate->date());

    // Remembered settings go in before anything is computed, through the
    // window's change handlers.
    const QSettings remembered = userSettings();
    restoreSettings(remembered, *settings_);

    if (start == Start::Windows) {
        about_->show();
        mpt_->show();
    }

    // The tray starts once the windows are up, as the box says now, so that
    // the start is the same with it on.
    tray_ = std::make_unique<PrayerTray>(*settings_, *mpt_);
    tray_->setNotificationsOn(restoreNotifications(remembered).value_or(true));
    mpt_->setHideOnClose([this] { return tray_->keepsProgramRunning(); });
    QObject::connect(tray_.get(), &PrayerTray::settingsRequested, mpt_.get(),
                     &MainWindow::bPrayerSettingsClick);
    // The month view reads the settings window as the report does, and
    // follows its changes while shown.
    month_ = std::make_unique<MonthWindow>(*settings_, messages_);
    mpt_->setMonthWindow(month_.get());
    QObject::connect(tray_.get(), &PrayerTray::monthRequested, mpt_.get(),
                     &MainWindow::bMonthClick);
    QObject::connect(settings_.get(), &SettingsWindow::settingsChanged, month_.get(),
                     &MonthWindow::settingsChanged);
    QObject::connect(settings_->cbShowInTray, &QCheckBox::toggled, tray_.get(),
                     &PrayerTray::setOn);
    QObject::connect(settings_.get(), &SettingsWindow::settingsChanged, tray_.get(),
                     &PrayerTray::settingsChanged);
    // The "Sound" page acts through the tray, and only while it is on.
    soundPage_ = new SoundPage(tray_->sound());
    settings_->optionsWindow().addPage(soundPage_, ui_texts::soundPageCaption);
    if (const std::optional<SoundSettings> sound = restoreSound(remembered)) {
        soundPage_->setSettings(*sound);
    }
    tray_->setSoundSettings(soundPage_->settings());
    QObject::connect(soundPage_, &SoundPage::settingsChanged, tray_.get(),
                     &PrayerTray::setSoundSettings);
    soundPage_->setTrayOn(settings_->showInTray());
    QObject::connect(settings_->cbShowInTray, &QCheckBox::toggled, soundPage_,
                     &SoundPage::setTrayOn);
    // "Today": from the main window's button and the tray icon.
    today_ = std::make_unique<TodayWindow>(*settings_);
    if (const std::optional<TodayPlacement> placed = restoreToday(remembered)) {
        today_->setStaysOnTop(placed->onTop);
        if (placed->topLeft) {
            today_->placeAt(*placed->topLeft);
        }
    }
    mpt_->setTodayWindow(today_.get());
    QObject::connect(tray_.get(), &PrayerTray::todayRequested, today_.get(), &TodayWindow::toggle);
    QObject::connect(settings_.get(), &SettingsWindow::settingsChanged, today_.get(),
                     &TodayWindow::settingsChanged);
    // More Settings' "Start" page: the login entry that starts in the tray.
    settings_->optionsWindow().addPage(new StartPage(messages_), ui_texts::startPageCaption);
    if (start == Start::Tray) {
        // Started in the tray, it shows in the tray.
        settings_->cbShowInTray->setChecked(true);
    }
    tray_->setOn(settings_->showInTray());
    if (start == Start::Tray && !tray_->keepsProgramRunning()) {
        // No tray to sit in (a desktop without one): the main window, so
        // that the program is not running unseen.
        mpt_->show();
    }
}

OrvantaApp::~OrvantaApp() {
    keepSettings();
    mpt_->setHideOnClose({});
    mpt_->setMonthWindow(nullptr);
    month_.reset();
    mpt_->setTodayWindow(nullptr);
    today_.reset();
    tray_.reset();
    mpt_->setReport(nullptr);
    report_.reset();
    mpt_->setAboutBox(nullptr);
    about_.reset();
    settings_->setLocationCard(nullptr);
    lc_.reset();
    mpt_->setSettingsWindow(nullptr);
    settings_.reset();
    mpt_.reset();
}

void OrvantaApp::keepSettings() {
    QSettings store = userSettings();
    bool kept = keepSettingsAtEnd(*settings_, store);
    if (kept && settings_->rememberSettings()) {
        kept = storeNotifications(tray_->notificationsOn(), store) &&
               storeSound(soundPage_->settings(), store) &&
               storeToday({today_->staysOnTop(), today_->placedAt()}, store);
    }
    if (!kept) {
        messages_.show(ui_texts::settingsNotSaved.arg(store.fileName()));
    }
}

}  // namespace orvanta

// The class's meta-object code, compiled here rather than on its own, so that
// its Qt headers are parsed once.
#include "moc_orvanta_app.cpp"
