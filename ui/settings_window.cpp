#include "ui/settings_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTableWidget>

#include "geolocation/geo_config.h"
#include "geolocation/geo_detection.h"
#include "geolocation/nhttpc.h"
#include "settings/calc_settings.h"
#include "settings/country_names.h"
#include "settings/locale_text.h"
#include "settings/messages.h"
#include "settings/texts.h"
#include "settings/time_zone_rule.h"
#include "ui/column_sizing.h"
#include "ui/db_login_dialog.h"
#include "ui/digit_key_filter.h"
#include "ui/fonts.h"
#include "ui/location_card.h"
#include "ui/main_window.h"
#include "ui/shape_button.h"
#include "ui/ui_texts.h"

namespace orvanta {

TfPrayerSettings* fPrayerSettings = nullptr;

namespace {

constexpr int editLeft = 138;
constexpr int labelGap = 5;
constexpr int rowHeight = 23;
constexpr int gridDesignWidths[] = {75, 120, 120, 120, 120};
constexpr int gridShownWidths[] = {60, 120, 120, 120, 120};

QString selectedItem(const QComboBox* combo) {
    const int i = combo->currentIndex();
    return i < 0 ? QString() : combo->itemText(i);
}

QGroupBox* frameless(const char* name, QWidget* parent) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFlat(true);
    box->setStyleSheet(QStringLiteral("QGroupBox { border: none; margin: 0; padding: 0; }"));
    return box;
}

// The wait cursor of one piece of blocking work, gone on every way out.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The accessible name of a control without a caption of its own.
QString nameFromLabel(QString label) {
    if (label.endsWith(QLatin1Char(':'))) {
        label.chop(1);
    }
    return label;
}

}  // namespace

TfPrayerSettings::TfPrayerSettings(PrayerCalculator& calc, Messages& messages, NHTTPC& httpClient,
                                   GeoLocation& geoLocation, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      calc_(calc),
      messages_(messages),
      http_(httpClient),
      geoLocation_(geoLocation) {
    setObjectName(QStringLiteral("fPrayerSettings"));
    setWindowTitle(ui_texts::prayerSettingsCaption);
    setFont(requestFont(QStringLiteral("Segoe UI"), 12));
    setFixedSize(437, 398);

    GroupBox1 = frameless("GroupBox1", this);
    GroupBox1->setGeometry(0, 0, 437, 241);
    GroupBox2 = frameless("GroupBox2", this);
    GroupBox2->setGeometry(0, 241, 437, 398 - 241);

    const QFont segoe16 = requestFont(QStringLiteral("Segoe UI"), 16, true);
    // The start values go in in the user's number form, like every number the
    // program writes, so that a decimal-comma locale reads them back.
    eDM =
        numberEdit("eDM", 15, QStringLiteral("Dhuhr-Minutes:"), segoe16,
                   QStringLiteral("Minutes after mid-way (Zwal) for calculating Dhuhr prayer time"),
                   localeNumberText(texts::parameterStart(CustomParameter::DhuhrMinutes)));
    eMM = numberEdit("eMM", 44, QStringLiteral("Maghrib-Minutes:"),
                     requestFont(QStringLiteral("Arial Unicode MS"), 14, true),
                     QStringLiteral("minutes after sunset for calculating Maghrib prayer time"),
                     localeNumberText(texts::parameterStart(CustomParameter::MaghribMinutes)));
    eIM = numberEdit("eIM", 73, QStringLiteral("Isha-Minutes:"),
                     requestFont(QStringLiteral("Arial Unicode MS"), 16, true),
                     QStringLiteral("minutes after Maghrib for calculating Isha prayer time"),
                     localeNumberText(texts::parameterStart(CustomParameter::IshaMinutes)));
    eFA = numberEdit("eFA", 102, QStringLiteral("Fajr-Angle:"), segoe16,
                     QStringLiteral("angle for calculating Fajr prayer time"),
                     localeNumberText(texts::parameterStart(CustomParameter::FajrAngle)));
    eMA = numberEdit("eMA", 131, QStringLiteral("Maghrib-Angle:"), segoe16,
                     QStringLiteral("angle for calculating Maghrib prayer time"),
                     localeNumberText(texts::parameterStart(CustomParameter::MaghribAngle)));
    eIA = numberEdit("eIA", 160, QStringLiteral("Isha-Angle:"), segoe16,
                     QStringLiteral("angle for calculating Isha prayer time"),
                     localeNumberText(texts::parameterStart(CustomParameter::IshaAngle)));
    eTimeZone = numberEdit("eTimeZone", 189, QStringLiteral("Time-Zone:"), segoe16,
                           QStringLiteral("Timezone"), localeNumberText(texts::timeZoneStart));

    cbCalcMethod = combo("cbCalcMethod", {185, 15, 225, rowHeight}, ui_texts::calcMethodHint);
    cbCalcMethod->addItems(ui_texts::calcMethodItems);
    cbCalcMethod->setCurrentIndex(ui_texts::calcMethodDefault);
    cbAsrJuristicMethod =
        combo("cbAsrJuristicMethod", {185, 44, 225, rowHeight}, ui_texts::asrJuristicHint);
    cbAsrJuristicMethod->addItems(ui_texts::asrJuristicItems);
    cbAsrJuristicMethod->setCurrentIndex(0);
    cbHighLatsMethod = combo("cbHighLatsMethod", {185, 73, 225, rowHeight}, ui_texts::highLatHint);
    cbHighLatsMethod->addItems(ui_texts::highLatItems);
    cbHighLatsMethod->setCurrentIndex(0);

    const auto placeEdit = [this](const char* name, QRect place, const QString& hint,
                                  const QString& text) {
        auto* edit = new QLineEdit(text, GroupBox1);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setGeometry(place);
        edit->setPlaceholderText(hint);
        edit->setToolTip(hint);
        edit->setAccessibleName(hint);
        return edit;
    };
    eLatitude = placeEdit("eLatitude", {185, 102, 100, rowHeight}, ui_texts::latitudeHint,
                          localeNumberText(ui_texts::latitudeDefault));
    eLongitude = placeEdit("eLongitude", {310, 102, 100, rowHeight}, ui_texts::longitudeHint,
                           localeNumberText(ui_texts::longitudeDefault));

    ceCountry = combo("ceCountry", {185, 131, 225, rowHeight}, ui_texts::countryHint);
    ceCountry->addItems(countryItems());
    ceCountry->setCurrentIndex(ceCountry->findText(ui_texts::countryDefault));
    ceCountry->setEditText(ui_texts::countryDefault);
    ceCity = combo("ceCity", {185, 160, 225, rowHeight}, ui_texts::cityHint);
    ceCity->addItem(ui_texts::cityDefault);
    ceCity->setEditText(ui_texts::cityDefault);

    const auto button = [this](const char* name, QRect place, const QString& caption,
                               const QString& hint) {
        auto* b = new QPushButton(caption, GroupBox1);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(place);
        b->setToolTip(hint);
        b->setAutoDefault(false);
        return b;
    };
    bDetect = button("bDetect", {185, 189, 100, rowHeight}, ui_texts::detectCaption,
                     ui_texts::detectHint);
    bLoadCity = button("bLoadCity", {310, 189, 100, rowHeight}, ui_texts::loadCityCaption,
                       ui_texts::loadCityHint);

    cbRoundTZ = new QCheckBox(ui_texts::roundTzCaption, GroupBox1);
    cbRoundTZ->setObjectName(QStringLiteral("cbRoundTZ"));
    cbRoundTZ->setGeometry(5, 218, 174, 17);
    cbRoundTZ->setFont(segoe16);
    cbRoundTZ->setChecked(true);

    ccManCalc = new ShapeButton(Qt::yellow, Qt::red, 3, GroupBox1);
    ccManCalc->setObjectName(QStringLiteral("ccManCalc"));
    ccManCalc->setGeometry(290, 102, 16, rowHeight);
    ccManCalc->setAccessibleName(ui_texts::manCalcName);

    Shape1 = new ShapeButton(QColor(), Qt::black, 1, GroupBox1);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(290, 189, 16, rowHeight);
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

    cbCC = new ShapeButton(Qt::red, Qt::yellow, 3, GroupBox1);
    cbCC->setObjectName(QStringLiteral("cbCC"));
    cbCC->setGeometry(290, 189, 16, rowHeight);
    cbCC->setAccessibleName(ui_texts::locationCardHint);
    cbCC->raise();

    sgCity = new QTableWidget(1, static_cast<int>(std::size(gridDesignWidths)), GroupBox2);
    sgCity->setObjectName(QStringLiteral("sgCity"));
    sgCity->setGeometry(2, GroupBox2->height() - 150, 433, 150);
    sgCity->horizontalHeader()->hide();
    sgCity->verticalHeader()->hide();
    sgCity->verticalHeader()->setDefaultSectionSize(24);
    sgCity->setShowGrid(true);
    sgCity->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgCity->setSelectionMode(QAbstractItemView::SingleSelection);
    sgCity->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgCity->setFocusPolicy(Qt::ClickFocus);
    sgCity->setAccessibleName(ui_texts::cityGridName);
    for (int c = 0; c < sgCity->columnCount(); ++c) {
        sgCity->setColumnWidth(c, gridDesignWidths[c]);
    }
    new ColumnSizing(sgCity);

    QWidget* order[] = {eDM,       eMM,          eIM,          eFA,        eMA,
                        eIA,       eTimeZone,    cbCalcMethod, cbAsrJuristicMethod,
                        cbHighLatsMethod, eLatitude, eLongitude, ceCountry,
                        ceCity,    bDetect,      bLoadCity,    cbRoundTZ};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }

    dbPath_ = locateWorldDb(QDir::currentPath(), QCoreApplication::applicationDirPath());
    dbLogin_ = dbPath_.isEmpty();

    // The request blocks the window, so it shows that it is working. The
    // cursor is the application's, not this window's: nothing to capture.
    http_.busyChanged = [](bool busy) {
        if (busy) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
        } else {
            QApplication::restoreOverrideCursor();
        }
    };

    // Creation order: the location card switch waits hidden for a detected
    // place, then both shapes get their hints.
    cbCC->setToolTip(ui_texts::locationCardHint);
    cbCC->hide();
    ccManCalc->setToolTip(ui_texts::manCalcHint);

    // Wired only now, so that building the controls with their defaults
    // leaves the engine at its own start values until the user changes one.
    connect(eDM, &QLineEdit::textChanged, this, &TfPrayerSettings::eDMChange);
    connect(eMM, &QLineEdit::textChanged, this, &TfPrayerSettings::eMMChange);
    connect(eIM, &QLineEdit::textChanged, this, &TfPrayerSettings::eIMChange);
    connect(eFA, &QLineEdit::textChanged, this, &TfPrayerSettings::eFAChange);
    connect(eMA, &QLineEdit::textChanged, this, &TfPrayerSettings::eMAChange);
    connect(eIA, &QLineEdit::textChanged, this, &TfPrayerSettings::eIAChange);
    connect(cbCalcMethod, &QComboBox::currentIndexChanged, this,
            &TfPrayerSettings::cbCalcMethodChange);
    connect(cbCalcMethod, &QComboBox::editTextChanged, this, &TfPrayerSettings::cbCalcMethodChange);
    connect(cbAsrJuristicMethod, &QComboBox::currentIndexChanged, this,
            &TfPrayerSettings::cbAsrJuristicMethodChange);
    connect(cbAsrJuristicMethod, &QComboBox::editTextChanged, this,
            &TfPrayerSettings::cbAsrJuristicMethodChange);
    connect(cbHighLatsMethod, &QComboBox::currentIndexChanged, this,
            &TfPrayerSettings::cbHighLatsMethodChange);
    connect(cbHighLatsMethod, &QComboBox::editTextChanged, this,
            &TfPrayerSettings::cbHighLatsMethodChange);
    connect(eLatitude, &QLineEdit::textChanged, this, &TfPrayerSettings::cbHighLatsMethodChange);
    connect(ccManCalc, &ShapeButton::mouseDown, this, &TfPrayerSettings::ccManCalcMouseDown);
    connect(cbCC, &ShapeButton::mouseDown, this, &TfPrayerSettings::cbCCMouseDown);
    connect(bDetect, &QPushButton::clicked, this, &TfPrayerSettings::bDetectClick);
    connect(bLoadCity, &QPushButton::clicked, this, &TfPrayerSettings::bLoadCityClick);
    connect(sgCity, &QTableWidget::cellDoubleClicked, this, &TfPrayerSettings::sgCityDblClick);
}

QLineEdit* TfPrayerSettings::numberEdit(const char* name, int top, const QString& label,
                                        const QFont& labelFont, const QString& hint,
                                        const QString& text) {
    auto* edit = new QLineEdit(text, GroupBox1);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(editLeft, top, 41, rowHeight);
    edit->setPlaceholderText(text);
    edit->setToolTip(hint);
    edit->setAccessibleName(nameFromLabel(label));
    acceptTypedNumbersOnly(edit);

    auto* caption = new QLabel(label, GroupBox1);
    caption->setObjectName(QString::fromLatin1(name) + QStringLiteral("Label"));
    caption->setFont(labelFont);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setGeometry(0, top, editLeft - labelGap, rowHeight);
    caption->setBuddy(edit);
    return edit;
}

QComboBox* TfPrayerSettings::combo(const char* name, QRect place, const QString& hint) {
    auto* box = new QComboBox(GroupBox1);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    // Typing picks nothing and adds nothing: the selected item stays the
    // entry the user chose from the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setGeometry(place);
    box->setToolTip(hint);
    box->setAccessibleName(hint);
    return box;
}

QString TfPrayerSettings::latitudeText() const { return eLatitude->text(); }
QString TfPrayerSettings::longitudeText() const { return eLongitude->text(); }
QString TfPrayerSettings::timeZoneText() const { return eTimeZone->text(); }
QString TfPrayerSettings::calcMethodItem() const { return selectedItem(cbCalcMethod); }
QString TfPrayerSettings::asrJuristicItem() const { return selectedItem(cbAsrJuristicMethod); }
QString TfPrayerSettings::highLatItem() const { return selectedItem(cbHighLatsMethod); }
QString TfPrayerSettings::cityText() const { return ceCity->currentText(); }
QString TfPrayerSettings::countryText() const { return ceCountry->currentText(); }
bool TfPrayerSettings::roundTimeZone() const { return cbRoundTZ->isChecked(); }

QString TfPrayerSettings::parameterText(CustomParameter which) const {
    switch (which) {
    case CustomParameter::DhuhrMinutes:
        return eDM->text();
    case CustomParameter::MaghribMinutes:
        return eMM->text();
    case CustomParameter::IshaMinutes:
        return eIM->text();
    case CustomParameter::FajrAngle:
        return eFA->text();
    case CustomParameter::MaghribAngle:
        return eMA->text();
    case CustomParameter::IshaAngle:
        return eIA->text();
    }
    return {};
}

void TfPrayerSettings::setIshaMinutesText(const QString& text) { eIM->setText(text); }

void TfPrayerSettings::applyParameters() { applyCustomParameters(*this, calc_, QLocale()); }

void TfPrayerSettings::eDMChange() { applyParameters(); }
void TfPrayerSettings::eMMChange() { applyParameters(); }
void TfPrayerSettings::eIMChange() { applyParameters(); }
void TfPrayerSettings::eFAChange() { applyParameters(); }
void TfPrayerSettings::eMAChange() { applyParameters(); }
void TfPrayerSettings::eIAChange() { applyParameters(); }
void TfPrayerSettings::cbCalcMethodChange() { applyParameters(); }

void TfPrayerSettings::cbAsrJuristicMethodChange() { asrFromView(*this, calc_); }

void TfPrayerSettings::cbHighLatsMethodChange() { highLatFromView(*this, calc_); }

void TfPrayerSettings::ccManCalcMouseDown() {
    const QString longitude = eLongitude->text();
    if (longitude.isEmpty()) {
        return;
    }
    eTimeZone->setText(
        timeZoneFromLongitude(longitude, cbRoundTZ->isChecked(), messages_, QLocale()));
}

void TfPrayerSettings::cbCCMouseDown() {
    if (!fLC) {
        return;
    }
    if (fLC->isVisible()) {
        fLC->hide();
    } else {
        fLC->show();
    }
}

void TfPrayerSettings::bDetectClick() {
    // The configuration is read at every click, so that a key the user has
    // just added to the settings file counts without a restart.
    detectLocation(readGeoConfig(), http_, *this, messages_, geoLocation_, QLocale());
}

void TfPrayerSettings::hideLocationCardSwitch() { cbCC->hide(); }

void TfPrayerSettings::showLocationCardSwitch(const QString& hint) {
    cbCC->setToolTip(hint);
    cbCC->show();
}

void TfPrayerSettings::setCityGridRowCount(int rows) { sgCity->setRowCount(rows); }

void TfPrayerSettings::setCityGridCell(int row, int column, const QString& text) {
    if (QTableWidgetItem* item = sgCity->item(row, column)) {
        item->setText(text);
    } else {
        sgCity->setItem(row, column, new QTableWidgetItem(text));
    }
}

void TfPrayerSettings::bLoadCityClick() {
    hideLocationCardSwitch();
    const QString country = ceCountry->currentText();
    if (country.isEmpty()) {
        messages_.show(ui_texts::noCountrySelected);
        return;
    }
    const QString city = ceCity->currentText();
    if (city.isEmpty()) {
        findByCountry(country);
    } else {
        findByCountryAndCity(country, city);
    }
}

void TfPrayerSettings::setDatabasePath(const QString& path) {
    dbPath_ = path;
    dbLogin_ = path.isEmpty();
    loginPath_.clear();
    cityDb_.reset();
}

void TfPrayerSettings::findByCountry(const QString& country) {
    lookUp([&country](CityDatabase& db) { return db.findByCountry(country); });
}

void TfPrayerSettings::findByCountryAndCity(const QString& country, const QString& city) {
    lookUp([&country, &city](CityDatabase& db) { return db.findByCountryAndCity(country, city); });
}

CityDatabase* TfPrayerSettings::cityDatabase() {
    if (dbLogin_) {
        const std::optional<QString> given = DbLoginDialog::ask(loginPath_, this);
        if (!given) {
            return nullptr;
        }
        loginPath_ = *given;
        cityDb_.emplace(*given);
    } else if (!cityDb_) {
        cityDb_.emplace(dbPath_);
    }
    return &*cityDb_;
}

void TfPrayerSettings::lookUp(const CityQuery& query) {
    clearCityResult();
    CityDatabase* db = cityDatabase();
    bool failed = db == nullptr;
    if (db) {
        // The fill of a large country takes a moment too, so the cursor stays
        // until the rows are in; it is gone before any message shows.
        const WaitCursor wait;
        try {
            showCityResult(query(*db));
            // The connection is open now and kept; no more asking.
            dbLogin_ = false;
        } catch (const DbError&) {
            failed = true;
        }
    }
    if (failed) {
        messages_.show(ui_texts::cityDbError);
    }
}

void TfPrayerSettings::clearCityResult() {
    sgCity->setRowCount(1);
    const QSignalBlocker block(ceCity);
    const QString typed = ceCity->currentText();
    ceCity->clear();
    ceCity->setEditText(typed);
}

void TfPrayerSettings::showCityResult(const std::vector<CityRecord>& records) {
    const QLocale locale;
    const int rows = static_cast<int>(records.size());
    QStringList cities;
    cities.reserve(rows);

    // A large country has tens of thousands of cells: one row count, no
    // sorting and no repaint until all of them are in.
    const bool sorting = sgCity->isSortingEnabled();
    sgCity->setSortingEnabled(false);
    sgCity->setUpdatesEnabled(false);
    sgCity->setRowCount(rows + 1);
    for (int i = 0; i < rows; ++i) {
        const CityRecord& record = records[static_cast<std::size_t>(i)];
        const int row = i + 1;
        sgCity->setItem(row, 0, new QTableWidgetItem(record.code));
        sgCity->setItem(row, 1, new QTableWidgetItem(record.country));
        sgCity->setItem(row, 2, new QTableWidgetItem(record.city));
        sgCity->setItem(row, 3, new QTableWidgetItem(coordinateText(record.latitude, locale)));
        sgCity->setItem(row, 4, new QTableWidgetItem(coordinateText(record.longitude, locale)));
        cities << record.city;
    }
    sgCity->setSortingEnabled(sorting);
    sgCity->setUpdatesEnabled(true);

    // The list offers the places found; the edit keeps what the user typed,
    // so that an empty city still lists the whole country at the next click
    // rather than only the first place of this result.
    const QSignalBlocker block(ceCity);
    const QString typed = ceCity->currentText();
    ceCity->addItems(cities);
    ceCity->setCurrentIndex(-1);
    ceCity->setEditText(typed);
}

QString TfPrayerSettings::cityCellText(int row, int column) const {
    const QTableWidgetItem* item = sgCity->item(row, column);
    return item ? item->text() : QString();
}

void TfPrayerSettings::sgCityDblClick() {
    const QList<QTableWidgetSelectionRange> selected = sgCity->selectedRanges();
    if (selected.isEmpty()) {
        return;
    }
    const int row = selected.first().topRow();
    // Row 0 holds the headers: copying "Latitude" into the settings would
    // only break the next calculation.
    if (row < 1 || cityCellText(row, 0).isEmpty()) {
        return;
    }
    // The texts as shown, three decimals; the country stays as the user set it.
    ceCity->setEditText(cityCellText(row, 2));
    eLatitude->setText(cityCellText(row, 3));
    eLongitude->setText(cityCellText(row, 4));
    eTimeZone->setText(
        timeZoneFromLongitude(eLongitude->text(), cbRoundTZ->isChecked(), messages_, QLocale()));
}

void TfPrayerSettings::setupCityGrid() {
    // Items are emptied in place: a large result would otherwise be rebuilt
    // cell by cell at every showing of the window.
    sgCity->setUpdatesEnabled(false);
    for (int c = 0; c < sgCity->columnCount(); ++c) {
        for (int r = 1; r < sgCity->rowCount(); ++r) {
            if (QTableWidgetItem* item = sgCity->item(r, c)) {
                item->setText(QString());
            }
        }
        if (sgCity->rowCount() > 0) {
            setCityGridCell(0, c, ui_texts::cityGridHeaders.value(c));
        }
        sgCity->setColumnWidth(c, gridShownWidths[c]);
    }
    sgCity->setUpdatesEnabled(true);
}

void TfPrayerSettings::FormShow() { setupCityGrid(); }

void TfPrayerSettings::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A restore from the task bar is no new showing.
    if (event->spontaneous()) {
        return;
    }
    if (!placed_ && fMPT) {
        move(fMPT->geometry().center() - rect().center());
        placed_ = true;
    }
    FormShow();
}

}  // namespace orvanta
