#pragma once

#include <QApplication>
#include <memory>

#include "geolocation/geo_location.h"
#include "geolocation/http_client.h"
#include "ui/message_box_messages.h"

namespace orvanta {

class PrayerReport;
class ReportExport;
class PrayerTray;
class AboutBox;
class LocationCard;
class MainWindow;
class MonthWindow;
class SettingsWindow;
class SoundPage;
class TodayWindow;

// The application object. An exception that escapes an event handler stops
// here: it is shown in an error box and the program goes on, so that it never
// unwinds through the event loop.
class OrvantaApplication : public QApplication {
    Q_OBJECT
public:
    OrvantaApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void reportError(const QString& text);
};

// The program's windows and the objects they share, created in start-up order
// (main window, settings, location card, About box) and alive until it ends.
// It hands each window the others it needs; nothing else finds them. Closing
// the main window quits the event loop, whatever else is still open, except
// while "Show in Tray" keeps the program in the tray; its "Quit" then ends it.
// Remembered settings are put into the settings window once the windows
// exist, and kept or forgotten when this goes ("Remember Settings").
class OrvantaApp {
public:
    // How the program comes up: with the About box and the main window, or
    // (--tray, as the login entry starts it) in the tray alone.
    enum class Start { Windows, Tray };
    explicit OrvantaApp(Start start = Start::Windows);
    ~OrvantaApp();
    OrvantaApp(const OrvantaApp&) = delete;
    OrvantaApp& operator=(const OrvantaApp&) = delete;

    MainWindow& mainWindow() { return *mpt_; }
    SettingsWindow& settingsWindow() { return *settings_; }
    LocationCard& locationCard() { return *lc_; }
    AboutBox& aboutBox() { return *about_; }
    ReportExport& reportExport() { return *export_; }
    PrayerTray& tray() { return *tray_; }
    SoundPage& soundPage() { return *soundPage_; }
    MonthWindow& monthWindow() { return *month_; }
    TodayWindow& todayWindow() { return *today_; }

private:
    void keepSettings();

    MessageBoxMessages messages_;
    // The last geolocation reply, written by the settings window and shown by
    // the location card.
    GeoLocation geoLocation_{};
    HttpClient httpClient_;
    std::unique_ptr<MainWindow> mpt_;
    std::unique_ptr<SettingsWindow> settings_;
    std::unique_ptr<LocationCard> lc_;
    std::unique_ptr<AboutBox> about_;
    std::unique_ptr<PrayerReport> report_;
    // Save As and Print of the memo; the main window owns it.
    ReportExport* export_ = nullptr;
    std::unique_ptr<PrayerTray> tray_;
    std::unique_ptr<MonthWindow> month_;
    // In the More Settings window, which owns it.
    SoundPage* soundPage_ = nullptr;
    std::unique_ptr<TodayWindow> today_;
};

}  // namespace orvanta
