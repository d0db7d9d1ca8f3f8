#include "ui/settings/settings_window.h"

#include "places/country_names.h"
#include "settings/locale_text.h"
#include "settings/qibla_text.h"
#include "settings/texts.h"
#include "ui/digit_key_filter.h"
#include "ui/fonts.h"
#include "ui/mirror.h"
#include "ui/retranslate.h"
#include "ui/screen_fit.h"
#include "ui/settings/adjustments_page.h"
#include "ui/settings/column_sizing.h"
#include "ui/settings/combo_box.h"
#include "ui/settings/congregation_page.h"
#include "ui/settings/hijri_page.h"
#include "ui/settings/language_page.h"
#include "ui/settings/options_window.h"
#include "ui/settings/settings_window_texts.h"
#include "ui/settings/shape_button.h"
#include "ui/ui_texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTimeZone>
#include <algorithm>

// The window itself: its controls, their places and order, and their wiring.
// What the controls do lives in the rooms beside this file: the values that
// calculations read and that are remembered (settings_window_values), the
// place and the city grid (settings_window_place), the zone and summer time
// (settings_window_zone), and detection (settings_window_detection).

namespace orvanta {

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
// Below the tray row: the place's elevation, the Qibla of the place, then room
// for a hint about the place's clocks, which stays empty while there is
// nothing to say.
constexpr int elevationRowTop = trayRowTop + 29;
constexpr int qiblaRowTop = elevationRowTop + 29;
constexpr int hintTop = qiblaRowTop + rowHeight + 3;
constexpr int hintHeight = 36;
constexpr int groupBox1Height = hintTop + hintHeight + 6;
constexpr int windowHeight = groupBox1Height + 157;

QGroupBox* frameless(const char* name, QWidget* parent) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFlat(true);
    box->setStyleSheet(QStringLiteral("QGroupBox { border: none; margin: 0; padding: 0; }"));
    return box;
}

// Each placed control's place in the English window, read left to right; the
// fit to a language starts from it.
constexpr char designPlace[] = "orvantaDesignPlace";

QRect grownAboutItsRow(QRect row, int height) {
    height = std::max(row.height(), height);
    row.translate(0, -(height - row.height()) / 2);
    row.setHeight(height);
    return row;
}

// The width a push button needs for its caption: the text and what the
// style keeps around it.
int buttonWidthFor(const QPushButton* button) {
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
    return button->width() - contents.width() +
           button->fontMetrics().horizontalAdvance(QString(button->text()).remove(u'&'));
}

// The accessible name of a control without a caption of its own.
QString nameFromLabel(QString label) {
    if (label.endsWith(QLatin1Char(':'))) {
        label.chop(1);
    }
    return label;
}

}  // namespace

SettingsWindow::SettingsWindow(Messages& messages, HttpClient& httpClient,
                               GeoLocation& geoLocation, const QWidget* mainWindow,
                               QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      mainWindow_(mainWindow),
      messages_(messages),
      http_(httpClient),
      geoLocation_(geoLocation) {
    setObjectName(QStringLiteral("fPrayerSettings"));
    retranslate(this, [w = this] { w->setWindowTitle(ui_texts::prayerSettingsCaption); });
    setFont(requestFont(QStringLiteral("Segoe UI"), 12));
    setFixedSize(437, windowHeight);

    GroupBox1 = frameless("GroupBox1", this);
    GroupBox1->setGeometry(0, 0, 437, groupBox1Height);
    GroupBox2 = frameless("GroupBox2", this);
    GroupBox2->setGeometry(0, groupBox1Height, 437, windowHeight - groupBox1Height);

    const QFont segoe16 = requestFont(QStringLiteral("Segoe UI"), 16, true);
    // The start values go in in the user's number form, like every number the
    // program writes, so that a decimal-comma locale reads them back.
    eDM = numberEdit("eDM", 15, ORVANTA_TR("SettingsWindow", "Dhuhr-Minutes:"), segoe16,
                     ORVANTA_TR("SettingsWindow",
                                "Minutes after mid-way (Zwal) for calculating Dhuhr prayer time"),
                     localeNumberText(texts::parameterStart(CustomParameter::DhuhrMinutes)));
    eMM = numberEdit(
        "eMM", 44, ORVANTA_TR("SettingsWindow", "Maghrib-Minutes:"),
        requestFont(QStringLiteral("Arial Unicode MS"), 14, true),
        ORVANTA_TR("SettingsWindow", "minutes after sunset for calculating Maghrib prayer time"),
        localeNumberText(texts::parameterStart(CustomParameter::MaghribMinutes)));
    eIM = numberEdit(
        "eIM", 73, ORVANTA_TR("SettingsWindow", "Isha-Minutes:"),
        requestFont(QStringLiteral("Arial Unicode MS"), 16, true),
        ORVANTA_TR("SettingsWindow", "minutes after Maghrib for calculating Isha prayer time"),
        localeNumberText(texts::parameterStart(CustomParameter::IshaMinutes)));
    eFA = numberEdit("eFA", 102, ORVANTA_TR("SettingsWindow", "Fajr-Angle:"), segoe16,
                     ORVANTA_TR("SettingsWindow", "angle for calculating Fajr prayer time"),
                     localeNumberText(texts::parameterStart(CustomParameter::FajrAngle)));
    eMA = numberEdit("eMA", 131, ORVANTA_TR("SettingsWindow", "Maghrib-Angle:"), segoe16,
                     ORVANTA_TR("SettingsWindow", "angle for calculating Maghrib prayer time"),
                     localeNumberText(texts::parameterStart(CustomParameter::MaghribAngle)));
    eIA = numberEdit("eIA", 160, ORVANTA_TR("SettingsWindow", "Isha-Angle:"), segoe16,
                     ORVANTA_TR("SettingsWindow", "angle for calculating Isha prayer time"),
                     localeNumberText(texts::parameterStart(CustomParameter::IshaAngle)));
    eTimeZone = numberEdit("eTimeZone", 189, ORVANTA_TR("SettingsWindow", "Time-Zone:"), segoe16,
                           ORVANTA_TR("SettingsWindow", "Timezone"),
                           localeNumberText(texts::timeZoneStart));
    eElevation = numberEdit("eElevation", elevationRowTop, ui_texts::elevationLabel, segoe16,
                            ui_texts::elevationHint, localeNumberText(texts::elevationStart));

    cbCalcMethod = combo("cbCalcMethod", {185, 15, 225, rowHeight}, ui_texts::calcMethodHint,
                         ui_texts::calcMethodName);
    setItems(cbCalcMethod, ui_texts::calcMethodItems);
    cbCalcMethod->setCurrentIndex(ui_texts::calcMethodDefault);
    // The authorities' items after the seven, each with its parameters.
    for (std::size_t i = 0; i < texts::authorityMethodToolTips.size(); ++i) {
        cbCalcMethod->setItemData(static_cast<int>(texts::tableMethodItems.size()) +
                                      static_cast<int>(i),
                                  texts::authorityMethodToolTips[i].toString(), Qt::ToolTipRole);
    }
    cbAsrJuristicMethod = combo("cbAsrJuristicMethod", {185, 44, 225, rowHeight},
                                ui_texts::asrJuristicHint, ui_texts::asrJuristicName);
    setItems(cbAsrJuristicMethod, ui_texts::asrJuristicItems);
    cbAsrJuristicMethod->setCurrentIndex(0);
    cbHighLatsMethod = combo("cbHighLatsMethod", {185, 73, 225, rowHeight}, ui_texts::highLatHint,
                             ui_texts::highLatName);
    setItems(cbHighLatsMethod, ui_texts::highLatItems);
    cbHighLatsMethod->setCurrentIndex(0);

    const auto placeEdit = [this](const char* name, QRect place, const TrText& hint,
                                  const QString& text) {
        auto* edit = new QLineEdit(text, GroupBox1);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setGeometry(place);
        retranslate(edit, [edit, hint] {
            edit->setPlaceholderText(hint);
            edit->setToolTip(hint);
            edit->setAccessibleName(hint);
        });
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

    const auto button = [this](const char* name, QRect place, const TrText& caption,
                               const TrText& hint) {
        auto* b = new QPushButton(GroupBox1);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(place);
        retranslate(b, [b, caption, hint] {
            b->setText(caption);
            b->setToolTip(hint);
        });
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
    retranslate(cbRememberSettings,
                [w = cbRememberSettings] { w->setToolTip(ui_texts::rememberHint); });
    cbSummerTime = checkBox("cbSummerTime", {5, zoneRowTop + 3, 174, 17},
                            ui_texts::summerTimeCaption);
    retranslate(cbSummerTime, [w = cbSummerTime] { w->setToolTip(ui_texts::summerTimeHint); });

    cbShowInTray = checkBox("cbShowInTray", {5, trayRowTop, 174, checkBoxHeight},
                            ui_texts::showInTrayCaption);
    retranslate(cbShowInTray, [w = cbShowInTray] { w->setToolTip(ui_texts::showInTrayHint); });

    options_ = new OptionsWindow(this);
    adjustments_ = new AdjustmentsPage(options_);
    options_->addPage(adjustments_, texts::adjustmentsCaption);
    hijriPage_ = new HijriPage(options_);
    options_->addPage(hijriPage_, ui_texts::hijriPageCaption);
    congregationPage_ = new CongregationPage(options_);
    options_->addPage(congregationPage_, ui_texts::congregationPageCaption);
    languagePage_ = new LanguagePage(options_);
    options_->addPage(languagePage_, ui_texts::languagePageCaption);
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
    retranslate(ccManCalc, [w = ccManCalc] { w->setAccessibleName(ui_texts::manCalcName); });

    Shape1 = new ShapeButton(QColor(), Qt::black, 1, GroupBox1);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(290, 189, 16, rowHeight);
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

    cbCC = new ShapeButton(Qt::red, Qt::yellow, 3, GroupBox1);
    cbCC->setObjectName(QStringLiteral("cbCC"));
    cbCC->setGeometry(290, 189, 16, rowHeight);
    retranslate(cbCC, [w = cbCC] { w->setAccessibleName(ui_texts::locationCardHint); });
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
    retranslate(sgCity, [w = sgCity] { w->setAccessibleName(ui_texts::cityGridName); });
    for (int c = 0; c < sgCity->columnCount(); ++c) {
        sgCity->setColumnWidth(c, gridDesignWidths[c]);
    }
    new ColumnSizing(sgCity);

    QWidget* order[] = {eDM,       eMM,          eIM,          eFA,        eMA,
                        eIA,       eTimeZone,    cbCalcMethod, cbAsrJuristicMethod,
                        cbHighLatsMethod, eLatitude, eLongitude, ceCountry,
                        ceCity,    bDetect,      bLoadCity,    cbRoundTZ,
                        cbRememberSettings, cbSummerTime, ceZone, cbShowInTray,
                        bMoreSettings, eElevation};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }

    dbPath_ = locateWorldDb(QDir::currentPath(), QCoreApplication::applicationDirPath());
    dbLogin_ = dbPath_.isEmpty();

    // Creation order: the location card switch waits hidden for a detected
    // place, then both shapes get their hints.
    retranslate(cbCC, [w = cbCC] { w->setToolTip(ui_texts::locationCardHint); });
    cbCC->hide();
    retranslate(ccManCalc, [w = ccManCalc] { w->setToolTip(ui_texts::manCalcHint); });

    // Wired only now, so that building the controls with their defaults
    // leaves the parameters at the engine's start values until the user
    // changes one.
    connect(eDM, &QLineEdit::textChanged, this, &SettingsWindow::eDMChange);
    connect(eMM, &QLineEdit::textChanged, this, &SettingsWindow::eMMChange);
    connect(eIM, &QLineEdit::textChanged, this, &SettingsWindow::eIMChange);
    connect(eFA, &QLineEdit::textChanged, this, &SettingsWindow::eFAChange);
    connect(eMA, &QLineEdit::textChanged, this, &SettingsWindow::eMAChange);
    connect(eIA, &QLineEdit::textChanged, this, &SettingsWindow::eIAChange);
    connect(cbCalcMethod, &QComboBox::currentIndexChanged, this,
            &SettingsWindow::cbCalcMethodChange);
    connect(cbCalcMethod, &QComboBox::editTextChanged, this, &SettingsWindow::cbCalcMethodChange);
    // The Asr and high-latitude rules need no handler: every calculation
    // maps their selected items afresh.
    connect(ccManCalc, &ShapeButton::mouseDown, this, &SettingsWindow::ccManCalcMouseDown);
    connect(cbCC, &ShapeButton::mouseDown, this, &SettingsWindow::cbCCMouseDown);
    connect(bDetect, &QPushButton::clicked, this, &SettingsWindow::bDetectClick);
    connect(bLoadCity, &QPushButton::clicked, this, &SettingsWindow::bLoadCityClick);
    connect(bMoreSettings, &QPushButton::clicked, this, &SettingsWindow::bMoreSettingsClick);
    connect(sgCity, &QTableWidget::cellDoubleClicked, this, &SettingsWindow::sgCityDblClick);
    connect(cbSummerTime, &QCheckBox::toggled, this, &SettingsWindow::cbSummerTimeClick);
    connect(ceZone, &QComboBox::editTextChanged, this, &SettingsWindow::ceZoneChange);
    // Typing the clocks' offset into the edit answers the zone hint.
    connect(eTimeZone, &QLineEdit::textChanged, this, [this] { showZoneHint(); });

    // After the handlers above, so that whoever listens reads the engine as
    // they left it.
    for (QLineEdit* edit :
         {eDM, eMM, eIM, eFA, eMA, eIA, eTimeZone, eLatitude, eLongitude, eElevation}) {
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
    connect(congregationPage_, &CongregationPage::changed, this, &SettingsWindow::settingsChanged);

    // The Qibla follows every keystroke in the place's coordinates.
    const auto showQibla = [this] {
        lQibla->setText(qiblaLine(eLatitude->text(), eLongitude->text(), QLocale()));
    };
    connect(eLatitude, &QLineEdit::textChanged, this, showQibla);
    connect(eLongitude, &QLineEdit::textChanged, this, showQibla);
    showQibla();

    // Only a screen too low for the window makes it scroll.
    scrollWhenTooLarge(this, mainWindow_ ? mainWindow_->screen() : nullptr);
    for (QWidget* container :
         std::initializer_list<QWidget*>{GroupBox1->parentWidget(), GroupBox1, GroupBox2}) {
        for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->property(designPlace).isValid()) {
                child->setProperty(designPlace, child->geometry());
            }
        }
        mirrorPlacedChildren(container);
    }
    // After every text of the window is set, in each language.
    retranslate(this, [this] { fitTexts(); });
}

void SettingsWindow::fitTexts() {
    // The window was drawn for English texts. A longer text widens its
    // column and the window with it, never the English window: the left
    // column (the parameters' captions and the check boxes under them) and
    // the right one (the lists, "Remember Settings", "More Settings...", and
    // the two buttons under the place) each by what its longest text lacks.
    const auto lacks = [](QWidget* w, int needed) {
        return needed - w->property(designPlace).toRect().width();
    };
    int left = 0;
    for (QLineEdit* edit : {eDM, eMM, eIM, eFA, eMA, eIA, eTimeZone, eElevation}) {
        auto* caption = GroupBox1->findChild<QLabel*>(edit->objectName() + QStringLiteral("Label"),
                                                      Qt::FindDirectChildrenOnly);
        left = std::max(left, lacks(caption, caption->sizeHint().width()));
    }
    for (QCheckBox* box : {cbRoundTZ, cbSummerTime, cbShowInTray}) {
        left = std::max(left, lacks(box, box->sizeHint().width()));
    }
    // The two buttons under the place share the right column's width.
    const int right =
        std::max({0, lacks(cbRememberSettings, cbRememberSettings->sizeHint().width()),
                  lacks(bMoreSettings, buttonWidthFor(bMoreSettings)),
                  2 * lacks(bDetect, buttonWidthFor(bDetect)),
                  2 * lacks(bLoadCity, buttonWidthFor(bLoadCity))});
    const int halfRight = right / 2;

    const QSize design(437, windowHeight);
    const int width = design.width() + left + right;
    if (QWidget* content = GroupBox1->parentWidget(); content != this) {
        content->setFixedSize(width, design.height()); // the scrolled window's content
    } else {
        setFixedSize(width, design.height());
    }

    const auto place = [](QWidget* w, int moveBy, int growBy) {
        QRect r = w->property(designPlace).toRect();
        r.translate(moveBy, 0);
        r.setWidth(r.width() + growBy);
        if (auto* box = qobject_cast<QCheckBox*>(w)) {
            r = grownAboutItsRow(r, box->sizeHint().height());
        }
        placeAt(w, r);
    };
    for (QWidget* w :
         std::initializer_list<QWidget*>{GroupBox1, GroupBox2, lQibla, lZoneHint, sgCity}) {
        place(w, 0, left + right);
    }
    for (QLineEdit* edit : {eDM, eMM, eIM, eFA, eMA, eIA, eTimeZone, eElevation}) {
        place(GroupBox1->findChild<QLabel*>(edit->objectName() + QStringLiteral("Label"),
                                            Qt::FindDirectChildrenOnly),
              0, left);
        place(edit, left, 0);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{cbRoundTZ, cbSummerTime, cbShowInTray}) {
        place(w, 0, left);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{cbCalcMethod, cbAsrJuristicMethod,
                                                      cbHighLatsMethod, ceCountry, ceCity,
                                                      cbRememberSettings, ceZone, bMoreSettings}) {
        place(w, left, right);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{eLatitude, bDetect}) {
        place(w, left, halfRight);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{ccManCalc, Shape1, cbCC}) {
        place(w, left + halfRight, 0);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{eLongitude, bLoadCity}) {
        place(w, left + halfRight, right - halfRight);
    }
}

SettingsWindow::~SettingsWindow() {
    // Tearing the children down moves the focus, and an editable combo that
    // loses it commits its text and signals. By then this object is only a
    // QWidget, so none of those signals may reach its handlers.
    const auto children = findChildren<QObject*>();
    for (QObject* child : children) child->disconnect(this);
}

QLineEdit* SettingsWindow::numberEdit(const char* name, int top, const TrText& label,
                                      const QFont& labelFont, const TrText& hint,
                                      const QString& text) {
    auto* edit = new QLineEdit(text, GroupBox1);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(editLeft, top, 41, rowHeight);
    edit->setPlaceholderText(text);
    acceptTypedNumbersOnly(edit);

    auto* caption = new QLabel(GroupBox1);
    retranslate(edit, [edit, caption, label, hint] {
        edit->setToolTip(hint);
        edit->setAccessibleName(nameFromLabel(label));
        caption->setText(label);
    });
    caption->setObjectName(QString::fromLatin1(name) + QStringLiteral("Label"));
    caption->setFont(labelFont);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setGeometry(0, top, editLeft - labelGap, rowHeight);
    caption->setBuddy(edit);
    return edit;
}

QCheckBox* SettingsWindow::checkBox(const char* name, QRect place, const TrText& caption) {
    auto* box = new QCheckBox(GroupBox1);
    retranslate(box, [box, caption] {
        box->setText(caption);
        box->setAccessibleName(caption);
    });
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(requestFont(QStringLiteral("Segoe UI"), 16, true));
    // The designed height is the Windows font's; a font with a taller line
    // would lose its descenders ("y", "g") below it. The box grows about the
    // middle of its row, level with the controls beside it.
    box->setProperty(designPlace, place);
    box->setGeometry(grownAboutItsRow(place, box->sizeHint().height()));
    return box;
}

QComboBox* SettingsWindow::combo(const char* name, QRect place, const TrText& hint,
                                 const TrText& purpose) {
    auto* box = new ComboBox(GroupBox1);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    // Typing picks nothing and adds nothing: the selected item stays the
    // entry the user chose from the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setGeometry(place);
    // Qt on Linux names a combo box by its current text and leaves its
    // purpose to the label it is labelled by. The window shows no such
    // labels, so an unshown one names the combo box for screen readers.
    auto* label = new QLabel(GroupBox1);
    retranslate(box, [box, label, hint, purpose] {
        box->setToolTip(hint);
        box->setAccessibleName(purpose);
        label->setText(purpose);
    });
    label->setObjectName(QString::fromLatin1(name) + QStringLiteral("Label"));
    label->setBuddy(box);
    label->hide();
    return box;
}

void SettingsWindow::setItems(QComboBox* box, const QStringList& englishItems) {
    // The English item rides along as the item's data: the settings are read
    // and remembered by it in every language.
    for (const QString& item : englishItems) {
        box->addItem(item, item);
    }
    retranslate(box, [box] {
        // A new language is no new choice: the method's change handler,
        // which fills the parameters, must not hear it.
        const QSignalBlocker quiet(box);
        for (int i = 0; i < box->count(); ++i) {
            box->setItemText(i, texts::itemText(box->itemData(i).toString()));
        }
    });
}

void SettingsWindow::FormShow() { setupCityGrid(); }

void SettingsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A restore from the task bar is no new showing.
    if (event->spontaneous()) {
        return;
    }
    if (!placed_ && mainWindow_) {
        placeCentred(this, mainWindow_->screen(), mainWindow_->geometry().center());
        placed_ = true;
    }
    FormShow();
}

}  // namespace orvanta

// The class's meta-object code, compiled here rather than on its own, so that
// its Qt headers are parsed once.
#include "moc_settings_window.cpp"
