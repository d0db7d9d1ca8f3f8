#include "ui/settings_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QGroupBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QTimeZone>
#include <algorithm>
#include <array>
#include <cmath>

#include "geolocation/geo_config.h"
#include "geolocation/geo_detection.h"
#include "geolocation/http_client.h"
#include "settings/calc_settings.h"
#include "settings/country_names.h"
#include "settings/locale_text.h"
#include "settings/messages.h"
#include "settings/qibla.h"
#include "settings/texts.h"
#include "settings/time_zone_rule.h"
#include "ui/column_sizing.h"
#include "ui/combo_box.h"
#include "ui/db_login_dialog.h"
#include "ui/digit_key_filter.h"
#include "ui/fonts.h"
#include "ui/location_card.h"
#include "ui/main_window.h"
#include "ui/adjustments_page.h"
#include "ui/hijri_page.h"
#include "ui/options_window.h"
#include "ui/shape_button.h"
#include "ui/ui_texts.h"

namespace orvanta {

SettingsWindow* fPrayerSettings = nullptr;

namespace {

constexpr int editLeft = 138;
constexpr int labelGap = 5;
constexpr int rowHeight = 23;
constexpr int gridDesignWidths[] = {75, 120, 120, 120, 120};
// The rows below "Round Time Zone" that Summer Time and the tray added: the
// window grew by them and every control above kept its place.
constexpr int zoneRowTop = 247;
constexpr int trayRowTop = zoneRowTop + 29;
constexpr int checkBoxHeight = 17;
// Below the tray row: the Qibla of the place, then room for a hint about the
// place's clocks, which stays empty while there is nothing to say.
constexpr int qiblaRowTop = trayRowTop + 29;
constexpr int hintTop = qiblaRowTop + rowHeight + 3;
constexpr int hintHeight = 36;
constexpr int groupBox1Height = hintTop + hintHeight + 6;
constexpr int windowHeight = groupBox1Height + 157;
// Where a grid row keeps its place's zone, beside the code in column 0.
constexpr int zoneRole = Qt::UserRole;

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

// Column widths that fill the grid's width: the code and the coordinates as
// wide as their widest texts need, the country and the city sharing the rest.
// Room is kept for the vertical scroll bar that a long result brings, so that
// the columns still fit beside it and no horizontal scroll bar appears.
std::array<int, 5> fittedColumnWidths(const QTableWidget* grid) {
    const QStyle* style = grid->style();
    const QFontMetricsF metrics(grid->font());
    // A cell's text margins on both sides, as the item delegate draws them,
    // and the grid line that the cell gives up on its right.
    const int textMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    const int cellExtra = 2 * textMargin + 1;
    // The grid makes no column narrower than its header's smallest section.
    const int narrowest = grid->horizontalHeader()->minimumSectionSize();
    const auto widthFor = [&](std::initializer_list<QString> texts) {
        qreal widest = 0;
        for (const QString& text : texts) {
            widest = std::max(widest, metrics.horizontalAdvance(text));
        }
        return std::max(narrowest, static_cast<int>(std::ceil(widest)) + cellExtra);
    };
    const QStringList& headers = ui_texts::cityGridHeaders;
    const QLocale locale;
    const int code = widthFor({headers.value(0), QStringLiteral("WW")});
    const int coordinate = widthFor({headers.value(3), headers.value(4),
                                     coordinateText(-180.0, locale),
                                     coordinateText(-90.0, locale)});

    int room = grid->contentsRect().width();
    const QScrollBar* bar = grid->verticalScrollBar();
    if (!style->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, bar)) {
        room -= bar->sizeHint().width();
    }
    const int names = std::max(2 * code, room - code - 2 * coordinate);
    const int country = names / 2;
    return {code, country, names - country, coordinate, coordinate};
}

// The accessible name of a control without a caption of its own.
QString nameFromLabel(QString label) {
    if (label.endsWith(QLatin1Char(':'))) {
        label.chop(1);
    }
    return label;
}

}  // namespace

SettingsWindow::SettingsWindow(PrayerCalculator& calc, Messages& messages, HttpClient& httpClient,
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
    setFixedSize(437, windowHeight);

    GroupBox1 = frameless("GroupBox1", this);
    GroupBox1->setGeometry(0, 0, 437, groupBox1Height);
    GroupBox2 = frameless("GroupBox2", this);
    GroupBox2->setGeometry(0, groupBox1Height, 437, windowHeight - groupBox1Height);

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

    cbCalcMethod = combo("cbCalcMethod", {185, 15, 225, rowHeight}, ui_texts::calcMethodHint,
                         ui_texts::calcMethodName);
    cbCalcMethod->addItems(ui_texts::calcMethodItems);
    cbCalcMethod->setCurrentIndex(ui_texts::calcMethodDefault);
    // The authorities' items after the seven, each with its parameters.
    for (qsizetype i = 0; i < texts::authorityMethodToolTips.size(); ++i) {
        cbCalcMethod->setItemData(static_cast<int>(texts::tableMethodItems.size() + i),
                                  texts::authorityMethodToolTips[i], Qt::ToolTipRole);
    }
    cbAsrJuristicMethod = combo("cbAsrJuristicMethod", {185, 44, 225, rowHeight},
                                ui_texts::asrJuristicHint, ui_texts::asrJuristicName);
    cbAsrJuristicMethod->addItems(ui_texts::asrJuristicItems);
    cbAsrJuristicMethod->setCurrentIndex(0);
    cbHighLatsMethod = combo("cbHighLatsMethod", {185, 73, 225, rowHeight}, ui_texts::highLatHint,
                             ui_texts::highLatName);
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

    ceCountry = combo("ceCountry", {185, 131, 225, rowHeight}, ui_texts::countryHint,
                      ui_texts::countryName);
    ceCountry->addItems(countryItems());
    ceCountry->setCurrentIndex(ceCountry->findText(ui_texts::countryDefault));
    ceCountry->setEditText(ui_texts::countryDefault);
    ceCity = combo("ceCity", {185, 160, 225, rowHeight}, ui_texts::cityHint, ui_texts::cityName);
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

    cbRoundTZ = checkBox("cbRoundTZ", {5, 218, 174, 17}, ui_texts::roundTzCaption);
    cbRoundTZ->setChecked(true);
    cbRememberSettings =
        checkBox("cbRememberSettings", {185, 218, 225, 17}, ui_texts::rememberCaption);
    cbRememberSettings->setToolTip(ui_texts::rememberHint);
    cbSummerTime = checkBox("cbSummerTime", {5, zoneRowTop + 3, 174, 17},
                            ui_texts::summerTimeCaption);
    cbSummerTime->setToolTip(ui_texts::summerTimeHint);

    cbShowInTray = checkBox("cbShowInTray", {5, trayRowTop, 174, checkBoxHeight},
                            ui_texts::showInTrayCaption);
    cbShowInTray->setToolTip(ui_texts::showInTrayHint);

    options_ = new OptionsWindow(this);
    adjustments_ = new AdjustmentsPage(options_);
    options_->addPage(adjustments_, texts::adjustmentsCaption);
    hijriPage_ = new HijriPage(options_);
    options_->addPage(hijriPage_, ui_texts::hijriPageCaption);
    bMoreSettings = button("bMoreSettings", {185, trayRowTop - 3, 225, rowHeight},
                           ui_texts::moreSettingsCaption, ui_texts::moreSettingsHint);

    const auto infoLabel = [this](const char* name, QRect place) {
        auto* label = new QLabel(GroupBox1);
        label->setObjectName(QString::fromLatin1(name));
        label->setGeometry(place);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return label;
    };
    lQibla = infoLabel("lQibla", {5, qiblaRowTop, 427, rowHeight});
    lZoneHint = infoLabel("lZoneHint", {5, hintTop, 427, hintHeight});

    ceZone = combo("ceZone", {185, zoneRowTop, 225, rowHeight}, ui_texts::zoneHint,
                   ui_texts::zoneName);
    QStringList zones;
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
        zones << QString::fromUtf8(id);
    }
    zones.sort();
    ceZone->addItems(zones);
    // Any part of a name finds it, in any case: "oslo" offers Europe/Oslo.
    auto* zoneCompleter = new QCompleter(zones, ceZone);
    zoneCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    zoneCompleter->setFilterMode(Qt::MatchContains);
    ceZone->setCompleter(zoneCompleter);
    const QString ownZone = QString::fromUtf8(QTimeZone::systemTimeZoneId());
    ceZone->setCurrentIndex(ceZone->findText(ownZone));
    ceZone->setEditText(ownZone);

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
                        ceCity,    bDetect,      bLoadCity,    cbRoundTZ,
                        cbRememberSettings, cbSummerTime, ceZone, cbShowInTray,
                        bMoreSettings};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }

    dbPath_ = locateWorldDb(QDir::currentPath(), QCoreApplication::applicationDirPath());
    dbLogin_ = dbPath_.isEmpty();

    // Creation order: the location card switch waits hidden for a detected
    // place, then both shapes get their hints.
    cbCC->setToolTip(ui_texts::locationCardHint);
    cbCC->hide();
    ccManCalc->setToolTip(ui_texts::manCalcHint);

    // Wired only now, so that building the controls with their defaults
    // leaves the engine at its own start values until the user changes one.
    connect(eDM, &QLineEdit::textChanged, this, &SettingsWindow::eDMChange);
    connect(eMM, &QLineEdit::textChanged, this, &SettingsWindow::eMMChange);
    connect(eIM, &QLineEdit::textChanged, this, &SettingsWindow::eIMChange);
    connect(eFA, &QLineEdit::textChanged, this, &SettingsWindow::eFAChange);
    connect(eMA, &QLineEdit::textChanged, this, &SettingsWindow::eMAChange);
    connect(eIA, &QLineEdit::textChanged, this, &SettingsWindow::eIAChange);
    connect(cbCalcMethod, &QComboBox::currentIndexChanged, this,
            &SettingsWindow::cbCalcMethodChange);
    connect(cbCalcMethod, &QComboBox::editTextChanged, this, &SettingsWindow::cbCalcMethodChange);
    connect(cbAsrJuristicMethod, &QComboBox::currentIndexChanged, this,
            &SettingsWindow::cbAsrJuristicMethodChange);
    connect(cbAsrJuristicMethod, &QComboBox::editTextChanged, this,
            &SettingsWindow::cbAsrJuristicMethodChange);
    connect(cbHighLatsMethod, &QComboBox::currentIndexChanged, this,
            &SettingsWindow::cbHighLatsMethodChange);
    connect(cbHighLatsMethod, &QComboBox::editTextChanged, this,
            &SettingsWindow::cbHighLatsMethodChange);
    connect(eLatitude, &QLineEdit::textChanged, this, &SettingsWindow::cbHighLatsMethodChange);
    connect(ccManCalc, &ShapeButton::mouseDown, this, &SettingsWindow::ccManCalcMouseDown);
    connect(cbCC, &ShapeButton::mouseDown, this, &SettingsWindow::cbCCMouseDown);
    connect(bDetect, &QPushButton::clicked, this, &SettingsWindow::bDetectClick);
    connect(bLoadCity, &QPushButton::clicked, this, &SettingsWindow::bLoadCityClick);
    connect(bMoreSettings, &QPushButton::clicked, this, &SettingsWindow::bMoreSettingsClick);
    connect(sgCity, &QTableWidget::cellDoubleClicked, this, &SettingsWindow::sgCityDblClick);
    connect(cbSummerTime, &QCheckBox::toggled, this, &SettingsWindow::cbSummerTimeClick);
    connect(ceZone, &QComboBox::editTextChanged, this, &SettingsWindow::ceZoneChange);

    // After the handlers above, so that whoever listens reads the engine as
    // they left it.
    for (QLineEdit* edit : {eDM, eMM, eIM, eFA, eMA, eIA, eTimeZone, eLatitude, eLongitude}) {
        connect(edit, &QLineEdit::textChanged, this, &SettingsWindow::settingsChanged);
    }
    for (QComboBox* box :
         {cbCalcMethod, cbAsrJuristicMethod, cbHighLatsMethod, ceCountry, ceCity, ceZone}) {
        connect(box, &QComboBox::currentIndexChanged, this, &SettingsWindow::settingsChanged);
        connect(box, &QComboBox::editTextChanged, this, &SettingsWindow::settingsChanged);
    }
    connect(cbSummerTime, &QCheckBox::toggled, this, &SettingsWindow::settingsChanged);
    connect(adjustments_, &AdjustmentsPage::changed, this, &SettingsWindow::settingsChanged);
    connect(hijriPage_, &HijriPage::changed, this, &SettingsWindow::settingsChanged);

    // The Qibla follows every keystroke in the place's coordinates.
    const auto showQibla = [this] {
        lQibla->setText(qiblaLine(eLatitude->text(), eLongitude->text(), QLocale()));
    };
    connect(eLatitude, &QLineEdit::textChanged, this, showQibla);
    connect(eLongitude, &QLineEdit::textChanged, this, showQibla);
    showQibla();
}

SettingsWindow::~SettingsWindow() {
    // Tearing the children down moves the focus, and an editable combo that
    // loses it commits its text and signals. By then this object is only a
    // QWidget, so none of those signals may reach its handlers.
    const auto children = findChildren<QObject*>();
    for (QObject* child : children) child->disconnect(this);
}

QLineEdit* SettingsWindow::numberEdit(const char* name, int top, const QString& label,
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

QCheckBox* SettingsWindow::checkBox(const char* name, QRect place, const QString& caption) {
    auto* box = new QCheckBox(caption, GroupBox1);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    box->setFont(requestFont(QStringLiteral("Segoe UI"), 16, true));
    box->setAccessibleName(caption);
    return box;
}

QComboBox* SettingsWindow::combo(const char* name, QRect place, const QString& hint,
                                   const QString& purpose) {
    auto* box = new ComboBox(GroupBox1);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    // Typing picks nothing and adds nothing: the selected item stays the
    // entry the user chose from the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setGeometry(place);
    box->setToolTip(hint);
    box->setAccessibleName(purpose);
    // Qt on Linux names a combo box by its current text and leaves its
    // purpose to the label it is labelled by. The window shows no such
    // labels, so an unshown one names the combo box for screen readers.
    auto* label = new QLabel(purpose, GroupBox1);
    label->setObjectName(QString::fromLatin1(name) + QStringLiteral("Label"));
    label->setBuddy(box);
    label->hide();
    return box;
}

QString SettingsWindow::latitudeText() const { return eLatitude->text(); }
QString SettingsWindow::longitudeText() const { return eLongitude->text(); }
QString SettingsWindow::timeZoneText() const { return eTimeZone->text(); }
QString SettingsWindow::calcMethodItem() const { return selectedItem(cbCalcMethod); }
QString SettingsWindow::asrJuristicItem() const { return selectedItem(cbAsrJuristicMethod); }
QString SettingsWindow::highLatItem() const { return selectedItem(cbHighLatsMethod); }
QString SettingsWindow::cityText() const { return ceCity->currentText(); }
QString SettingsWindow::countryText() const { return ceCountry->currentText(); }
bool SettingsWindow::roundTimeZone() const { return cbRoundTZ->isChecked(); }
bool SettingsWindow::summerTime() const { return cbSummerTime->isChecked(); }
QString SettingsWindow::zoneText() const { return ceZone->currentText(); }
bool SettingsWindow::rememberSettings() const { return cbRememberSettings->isChecked(); }
bool SettingsWindow::showInTray() const { return cbShowInTray->isChecked(); }

QString SettingsWindow::parameterText(CustomParameter which) const {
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

void SettingsWindow::setIshaMinutesText(const QString& text) { eIM->setText(text); }

void SettingsWindow::setParameterText(CustomParameter which, const QString& text) {
    QLineEdit* const edits[] = {eDM, eMM, eIM, eFA, eMA, eIA};
    edits[static_cast<std::size_t>(which)]->setText(text);
}

void SettingsWindow::setTimeZoneText(const QString& text) { eTimeZone->setText(text); }
void SettingsWindow::setLatitudeText(const QString& text) { eLatitude->setText(text); }
void SettingsWindow::setLongitudeText(const QString& text) { eLongitude->setText(text); }

void SettingsWindow::setCountryText(const QString& text) {
    ceCountry->setCurrentIndex(
        ceCountry->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    ceCountry->setEditText(text);
}

void SettingsWindow::setCityText(const QString& text) { ceCity->setEditText(text); }

bool SettingsWindow::selectItem(Choice choice, const QString& item) {
    QComboBox* box = choice == Choice::CalcMethod    ? cbCalcMethod
                     : choice == Choice::AsrJuristic ? cbAsrJuristicMethod
                                                     : cbHighLatsMethod;
    const int index = box->findText(item, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index < 0) {
        return false;
    }
    box->setCurrentIndex(index);
    return true;
}

void SettingsWindow::setRoundTimeZone(bool on) { cbRoundTZ->setChecked(on); }
void SettingsWindow::setSummerTime(bool on) { cbSummerTime->setChecked(on); }
void SettingsWindow::setZoneText(const QString& text) { ceZone->setEditText(text); }
void SettingsWindow::setRememberSettings(bool on) { cbRememberSettings->setChecked(on); }
void SettingsWindow::setShowInTray(bool on) { cbShowInTray->setChecked(on); }
bool SettingsWindow::showHijriDate() const { return hijriPage_->showHijriDate(); }
int SettingsWindow::hijriCorrection() const { return hijriPage_->hijriCorrection(); }
void SettingsWindow::setShowHijriDate(bool on) { hijriPage_->setShowHijriDate(on); }
void SettingsWindow::setHijriCorrection(int days) { hijriPage_->setHijriCorrection(days); }

void SettingsWindow::applyParameters() { applyCustomParameters(*this, calc_, QLocale()); }

void SettingsWindow::eDMChange() { applyParameters(); }
void SettingsWindow::eMMChange() { applyParameters(); }
void SettingsWindow::eIMChange() { applyParameters(); }
void SettingsWindow::eFAChange() { applyParameters(); }
void SettingsWindow::eMAChange() { applyParameters(); }
void SettingsWindow::eIAChange() { applyParameters(); }
void SettingsWindow::cbCalcMethodChange() { applyParameters(); }

void SettingsWindow::cbAsrJuristicMethodChange() { asrFromView(*this, calc_); }

void SettingsWindow::cbHighLatsMethodChange() { highLatFromView(*this, calc_); }

void SettingsWindow::ccManCalcMouseDown() {
    const QString longitude = eLongitude->text();
    // With summer time the zone gives the offset; the longitude has no say.
    if (longitude.isEmpty() || cbSummerTime->isChecked()) {
        return;
    }
    eTimeZone->setText(
        timeZoneFromLongitude(longitude, cbRoundTZ->isChecked(), messages_, QLocale()));
}

void SettingsWindow::cbCCMouseDown() {
    if (!fLC) {
        return;
    }
    if (fLC->isVisible()) {
        fLC->hide();
    } else {
        fLC->show();
    }
}

void SettingsWindow::bMoreSettingsClick() {
    options_->show();
    options_->raise();
    options_->activateWindow();
}

void SettingsWindow::bDetectClick() {
    GeoDetection& detection = geoDetection();
    // The button is disabled while a request runs, but a click may already
    // be queued.
    if (detection.running()) {
        return;
    }
    detection.setDeadline(detectionDeadline_);
    // The configuration is read at every click, so that a key the user has
    // just added to the settings file counts without a restart.
    detection.start(readGeoConfig(), QLocale());
}

GeoDetection& SettingsWindow::geoDetection() {
    if (!detection_) {
        detection_ = std::make_unique<GeoDetection>(http_, *this, messages_, geoLocation_);
        detection_->busyChanged = [this](bool busy) { showDetecting(busy); };
    }
    return *detection_;
}

void SettingsWindow::showDetecting(bool busy) {
    bDetect->setEnabled(!busy);
    QProgressDialog* progress = detectionProgress();
    if (busy) {
        // This window's cursor only: the main window stays free to use.
        setCursor(Qt::BusyCursor);
        progress->show();
    } else {
        unsetCursor();
        progress->reset();
    }
}

QProgressDialog* SettingsWindow::detectionProgress() {
    if (detectionProgress_) {
        return detectionProgress_;
    }
    auto* progress = new QProgressDialog(this);
    progress->setObjectName(QStringLiteral("detectionProgress"));
    progress->setWindowTitle(ui_texts::detectCaption);
    progress->setAccessibleName(ui_texts::detectingName);
    progress->setLabelText(ui_texts::detectingLabel);
    auto* bar = new QProgressBar(progress);
    bar->setAccessibleName(ui_texts::detectingName);
    progress->setBar(bar);
    // The dialog's own button: a replacement would leave the first one's
    // Escape shortcut behind, and two of them cancel each other out.
    progress->setCancelButtonText(ui_texts::cancelCaption);
    if (auto* cancelButton = progress->findChild<QPushButton*>()) {
        cancelButton->setObjectName(QStringLiteral("detectionCancel"));
        cancelButton->setAccessibleName(ui_texts::cancelCaption);
    }
    // How long the service takes is unknown: a busy bar, no percentage.
    progress->setRange(0, 0);
    progress->setWindowModality(Qt::WindowModal);
    // Shown and hidden by the detection alone: reset() hides it and stops the
    // timer with which it would otherwise show itself after a few seconds.
    progress->setAutoClose(true);
    progress->reset();
    // The Cancel button, the close button and Escape each end the request;
    // Escape arrives as a rejection that hides the dialog without cancelling.
    const auto cancel = [this] {
        if (detection_) {
            detection_->cancel();
        }
    };
    connect(progress, &QProgressDialog::canceled, this, cancel);
    connect(progress, &QDialog::rejected, this, cancel);
    detectionProgress_ = progress;
    return progress;
}

void SettingsWindow::hideLocationCardSwitch() { cbCC->hide(); }

void SettingsWindow::showLocationCardSwitch(const QString& hint) {
    cbCC->setToolTip(hint);
    cbCC->show();
}

void SettingsWindow::setCityGridRowCount(int rows) { sgCity->setRowCount(rows); }

void SettingsWindow::setCityGridZone(int row, const QString& zone) {
    QTableWidgetItem* item = sgCity->item(row, 0);
    if (!item) {
        if (zone.isEmpty()) {
            return;
        }
        item = new QTableWidgetItem;
        sgCity->setItem(row, 0, item);
    }
    item->setData(zoneRole, zone.isEmpty() ? QVariant() : QVariant(zone));
}

QString SettingsWindow::nearestTimeZone(double latitude, double longitude) {
    // Without a world.db of its own the program asks for one only when the
    // user looks a place up, never for this.
    if (dbLogin_) {
        return {};
    }
    try {
        return cityDatabase()->nearestTimeZone(latitude, longitude);
    } catch (const DbError&) {
        // The zone is a help; a broken file is reported by the next lookup.
        return {};
    }
}

void SettingsWindow::setCityGridCell(int row, int column, const QString& text) {
    if (QTableWidgetItem* item = sgCity->item(row, column)) {
        item->setText(text);
    } else {
        sgCity->setItem(row, column, new QTableWidgetItem(text));
    }
}

void SettingsWindow::bLoadCityClick() {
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

void SettingsWindow::setDatabasePath(const QString& path) {
    dbPath_ = path;
    dbLogin_ = path.isEmpty();
    loginPath_.clear();
    cityDb_.reset();
}

void SettingsWindow::findByCountry(const QString& country) {
    lookUp([&country](CityDatabase& db) { return db.findByCountry(country); });
}

void SettingsWindow::findByCountryAndCity(const QString& country, const QString& city) {
    lookUp([&country, &city](CityDatabase& db) { return db.findByCountryAndCity(country, city); });
}

CityDatabase* SettingsWindow::cityDatabase() {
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

void SettingsWindow::lookUp(const CityQuery& query) {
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

void SettingsWindow::clearCityResult() {
    sgCity->setRowCount(1);
    const QSignalBlocker block(ceCity);
    const QString typed = ceCity->currentText();
    ceCity->clear();
    ceCity->setEditText(typed);
}

void SettingsWindow::showCityResult(const std::vector<CityRecord>& records) {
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
        auto* code = new QTableWidgetItem(record.code);
        if (!record.timeZone.isEmpty()) {
            code->setData(zoneRole, record.timeZone);
        }
        sgCity->setItem(row, 0, code);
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

QString SettingsWindow::cityCellText(int row, int column) const {
    const QTableWidgetItem* item = sgCity->item(row, column);
    return item ? item->text() : QString();
}

void SettingsWindow::sgCityDblClick() {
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
    const QString zone = sgCity->item(row, 0)->data(zoneRole).toString();
    if (!zone.isEmpty()) {
        ceZone->setEditText(zone);
    }
    // With summer time the zone gives the offset; the longitude has no say.
    if (!cbSummerTime->isChecked()) {
        eTimeZone->setText(timeZoneFromLongitude(eLongitude->text(), cbRoundTZ->isChecked(),
                                                 messages_, QLocale()));
    }
}

void SettingsWindow::cbSummerTimeClick() {
    const bool on = cbSummerTime->isChecked();
    // The edit shows the derived offset; rounding and the longitude rule
    // have nothing to do meanwhile.
    eTimeZone->setReadOnly(on);
    cbRoundTZ->setEnabled(!on);
    ccManCalc->setEnabled(!on);
    showZoneOffset();
}

void SettingsWindow::ceZoneChange() { showZoneOffset(); }

void SettingsWindow::setReportDate(QDate date) {
    reportDate_ = date;
    if (!cbSummerTime->isChecked() || zoneOffsetPending_) {
        return;
    }
    zoneOffsetPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            zoneOffsetPending_ = false;
            showZoneOffset();
        },
        Qt::QueuedConnection);
}

void SettingsWindow::showZoneOffset() {
    if (!cbSummerTime->isChecked() || !reportDate_.isValid()) {
        return;
    }
    try {
        eTimeZone->setText(
            formatNumber(zoneOffsets_.offsetOn(ceZone->currentText(), reportDate_), QLocale()));
    } catch (const UnknownZoneError&) {
        // Half-typed zones are normal while the user types; the calculation
        // names a zone that stays unknown.
    }
}

void SettingsWindow::setupCityGrid() {
    // Items are emptied in place: a large result would otherwise be rebuilt
    // cell by cell at every showing of the window.
    const std::array<int, 5> widths = fittedColumnWidths(sgCity);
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
        sgCity->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
    }
    sgCity->setUpdatesEnabled(true);
}

void SettingsWindow::FormShow() { setupCityGrid(); }

void SettingsWindow::showEvent(QShowEvent* event) {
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

Adjustments SettingsWindow::adjustments() const { return adjustments_->values(); }

void SettingsWindow::setAdjustments(const Adjustments& minutes) { adjustments_->setValues(minutes); }

}  // namespace orvanta
