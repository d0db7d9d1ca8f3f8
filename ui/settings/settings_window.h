#pragma once

#include "calendar/zone_offset.h"
#include "geolocation/geo_detection.h"
#include "geolocation/geo_location.h"
#include "geolocation/geo_view.h"
#include "i18n/tr_text.h"
#include "places/city_database.h"
#include "settings/settings_form.h"

#include <QDate>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressDialog;
class QPushButton;
class QTableWidget;

namespace orvanta {

class Messages;
class HttpClient;
class OptionsWindow;
class AdjustmentsPage;
class CongregationPage;
class HijriPage;
class LanguagePage;
class ShapeButton;

// The settings window: the holder of every calculation parameter and of the
// place for the whole run. Its controls are the settings; closing it only
// hides it. A detected place arrives through GeoView, remembered settings
// through SettingsForm.
class SettingsWindow : public QWidget, public SettingsForm, public GeoView {
    Q_OBJECT
public:
    // The HTTP client and the geolocation table are shared with the location
    // card, which reads what a detection wrote. The window opens over
    // `mainWindow`, when there is one.
    SettingsWindow(Messages& messages, HttpClient& httpClient, GeoLocation& geoLocation,
                   const QWidget* mainWindow = nullptr, QWidget* parent = nullptr);

    // The location card that the switch beside "Detect Location" opens;
    // made after this window.
    void setLocationCard(QWidget* card) { locationCard_ = card; }
    ~SettingsWindow() override;

    QString latitudeText() const override;
    QString longitudeText() const override;
    QString timeZoneText() const override;
    QString calcMethodItem() const override;
    QString asrJuristicItem() const override;
    QString highLatItem() const override;
    QString cityText() const override;
    QString countryText() const override;
    bool roundTimeZone() const override;
    bool summerTime() const override;
    QString zoneText() const override;
    QString parameterText(CustomParameter which) const override;
    EditedParameters editedParameters() const override { return edited_; }

    bool rememberSettings() const override;
    bool showInTray() const override;
    void setParameterText(CustomParameter which, const QString& text) override;
    void setTimeZoneText(const QString& text) override;
    void setLatitudeText(const QString& text) override;
    void setLongitudeText(const QString& text) override;
    void setCountryText(const QString& text) override;
    void setCityText(const QString& text) override;
    bool selectItem(Choice choice, const QString& item) override;
    void setRoundTimeZone(bool on) override;
    void setSummerTime(bool on) override;
    // Also the detected place's zone (GeoView).
    void setZoneText(const QString& text) override;
    void setRememberSettings(bool on) override;
    void setShowInTray(bool on) override;
    Adjustments adjustments() const override;
    void setAdjustments(const Adjustments& minutes) override;
    QString elevationText() const override;
    bool elevationCorrection() const override;
    void setElevationText(const QString& text) override;
    void setElevationCorrection(bool on) override;
    bool showImsak() const override;
    int imsakMinutes() const override;
    void setShowImsak(bool on) override;
    void setImsakMinutes(int minutes) override;
    CongregationSettings congregation() const override;
    void setCongregation(const CongregationSettings& settings) override;
    DisplaySettings display() const override;
    void setDisplay(const DisplaySettings& display) override;
    bool showHijriDate() const override;
    int hijriCorrection() const override;
    void setShowHijriDate(bool on) override;
    void setHijriCorrection(int days) override;

    void hideLocationCardSwitch() override;
    void showLocationCardSwitch(const QString& hint) override;
    void setCityGridRowCount(int rows) override;
    void setCityGridCell(int row, int column, const QString& text) override;
    void setCityGridZone(int row, const QString& zone) override;
    QString nearestTimeZone(double latitude, double longitude) override;
    void setCityGridElevation(int row, std::optional<int> metres) override;
    std::optional<int> placeElevation(const QString& city, const QString& country,
                                      double latitude, double longitude) override;

    // Where the city lookups read world.db: found at creation, empty when it
    // was found nowhere, so that the first lookup asks for it. Setting it
    // drops the connection; the next lookup opens the new file.
    const QString& databasePath() const { return dbPath_; }
    void setDatabasePath(const QString& path);

    // The two lookups of "Load Location". Each replaces the grid rows and the
    // city list with its result, or empties both and shows the database error.
    void findByCountry(const QString& country);
    void findByCountryAndCity(const QString& country, const QString& city);

    // Empties the grid's cells, writes the headers into row 0 and sets the
    // column widths; the row count stays.
    void setupCityGrid();

    // The limit of a whole location detection, from the click to the reply.
    void setDetectionDeadline(std::chrono::milliseconds deadline) { detectionDeadline_ = deadline; }

    // "More Settings": a window of its own, owned by this one, whose pages
    // hold the options that did not fit here.
    OptionsWindow& optionsWindow() { return *options_; }
    // The page "Adjustments" of More Settings.
    AdjustmentsPage& adjustmentsPage() { return *adjustments_; }
    // Its page "Hijri Date".
    HijriPage& hijriPage() { return *hijriPage_; }
    LanguagePage& languagePage() { return *languagePage_; }
    CongregationPage& congregationPage() { return *congregationPage_; }

    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    QLineEdit* eDM;
    QLineEdit* eMM;
    QLineEdit* eIM;
    QLineEdit* eFA;
    QLineEdit* eMA;
    QLineEdit* eIA;
    QLineEdit* eTimeZone;
    QComboBox* cbCalcMethod;
    QComboBox* cbAsrJuristicMethod;
    QComboBox* cbHighLatsMethod;
    QLineEdit* eLatitude;
    QLineEdit* eLongitude;
    QLineEdit* eElevation;
    QComboBox* ceCountry;
    QComboBox* ceCity;
    QPushButton* bDetect;
    QPushButton* bLoadCity;
    QCheckBox* cbRoundTZ;
    QCheckBox* cbRememberSettings;
    QCheckBox* cbSummerTime;
    QComboBox* ceZone;
    QCheckBox* cbShowInTray;
    QPushButton* bMoreSettings;
    // Read-only lines under the place: its Qibla, and a hint about its clocks.
    QLabel* lQibla;
    QLabel* lZoneHint;
    ShapeButton* ccManCalc;
    ShapeButton* cbCC;
    ShapeButton* Shape1;
    QTableWidget* sgCity;

signals:
    // A value that a calculation reads has changed (typed, chosen, or written
    // by the program); emitted after the window's own handlers have run.
    void settingsChanged();

public slots:
    void eDMChange();
    void eMMChange();
    void eIMChange();
    void eFAChange();
    void eMAChange();
    void eIAChange();
    void cbCalcMethodChange();
    void ccManCalcMouseDown();
    void cbCCMouseDown();
    void bDetectClick();
    void bMoreSettingsClick();
    void bLoadCityClick();
    void sgCityDblClick();
    void cbSummerTimeClick();
    void ceZoneChange();
    void FormShow();
    // The date the reports compute (the main window's date picker): with
    // Summer Time ticked the time zone edit shows its offset.
    void setReportDate(QDate date);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* numberEdit(const char* name, int top, const TrText& label, const QFont& labelFont,
                          const TrText& hint, const QString& text);
    QComboBox* combo(const char* name, QRect place, const TrText& hint, const TrText& purpose);
    QCheckBox* checkBox(const char* name, QRect place, const TrText& caption);
    // Fills a list of English items, each shown in the user's language.
    static void setItems(QComboBox* box, const QStringList& englishItems);
    void fitTexts();
    void showZoneOffset();
    void showZoneHint();
    void applyParameters();
    using CityQuery = std::function<std::vector<CityRecord>(CityDatabase&)>;
    void lookUp(const CityQuery& query);
    CityDatabase* cityDatabase();
    void clearCityResult();
    void showCityResult(const std::vector<CityRecord>& records);
    QString cityCellText(int row, int column) const;
    GeoDetection& geoDetection();
    void showDetecting(bool busy);
    QProgressDialog* detectionProgress();

    // What the parameter edits' and the method combo's change events have
    // made of their texts, which every calculation reads.
    EditedParameters edited_;
    const QWidget* mainWindow_;
    QWidget* locationCard_ = nullptr;
    Messages& messages_;
    HttpClient& http_;
    GeoLocation& geoLocation_;
    bool placed_ = false;
    OptionsWindow* options_ = nullptr;
    AdjustmentsPage* adjustments_ = nullptr;
    HijriPage* hijriPage_ = nullptr;
    LanguagePage* languagePage_ = nullptr;
    CongregationPage* congregationPage_ = nullptr;

    QString dbPath_;
    // Set while no usable database has been given: each lookup asks for one.
    bool dbLogin_ = false;
    QString loginPath_;
    std::optional<CityDatabase> cityDb_;

    std::chrono::milliseconds detectionDeadline_ = geoReplyDeadline;
    // Made at the first detection; a request still running when the window
    // goes is abandoned with it.
    std::unique_ptr<GeoDetection> detection_;
    QProgressDialog* detectionProgress_ = nullptr;

    QDate reportDate_;
    // A timetable moves the date a hundred thousand times without an event in
    // between: the offset is shown once, when the events run again.
    bool zoneOffsetPending_ = false;
    ZoneOffsets zoneOffsets_;
    // The place last picked from the grid and its zone (empty when it came
    // without one): what the zone hint speaks of.
    QString hintCity_;
    QString hintZone_;
};

}  // namespace orvanta
