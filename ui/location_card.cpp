#include "ui/location_card.h"

#include "geolocation/geo_config.h"
#include "geolocation/geo_texts.h"
#include "geolocation/http_client.h"
#include "geolocation/location_card_rules.h"
#include "settings/messages.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/mirror.h"
#include "ui/retranslate.h"
#include "ui/screen_fit.h"
#include "ui/ui_texts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHideEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QShowEvent>
#include <QSvgRenderer>
#include <algorithm>
#include <optional>

namespace orvanta {

namespace {

constexpr int editHeight = 23;
constexpr int captionHeight = 15;
constexpr int captionGap = 3;
constexpr int noEntry = -1;

// The Windows shades the card was drawn with; no palette role carries them.
const QColor skyBlue(166, 202, 240);
const QColor activeCaption(153, 180, 209);
const QColor inactiveCaptionGradient(215, 228, 242);

// One labelled edit: where it sits, what it says while empty and which
// geolocation entry it shows.
struct Field {
    QLineEdit* LocationCard::*edit;
    const char* name;
    QGroupBox* LocationCard::*box;
    QPoint place;
    int width;
    const char* caption;
    const char* prompt;
    int entry;
};

// In reading order, which is also the order Tab walks them. eTimeZone is
// written only after the EU entry has been read, so it has no entry here.
// clang-format off
const Field fields[] = {
    {&LocationCard::eIP, "eIP", &LocationCard::gbMain, {3, 33}, 120,
     QT_TRANSLATE_NOOP("LocationCard", "IP:"), QT_TRANSLATE_NOOP("LocationCard", "IP"), 0},
    {&LocationCard::eCountryName, "eCountryName", &LocationCard::gbMain, {129, 33}, 120,
     QT_TRANSLATE_NOOP("LocationCard", "Country Name:"), QT_TRANSLATE_NOOP("LocationCard", "Country Name"), 5},
    {&LocationCard::eType, "eType", &LocationCard::gbMain, {3, 82}, 120,
     QT_TRANSLATE_NOOP("LocationCard", "IP Type:"), QT_TRANSLATE_NOOP("LocationCard", "IP Type"), 1},
    {&LocationCard::eRegionName, "eRegionName", &LocationCard::gbMain, {129, 82}, 120,
     QT_TRANSLATE_NOOP("LocationCard", "Region Name:"), QT_TRANSLATE_NOOP("LocationCard", "Region Name"), 7},
    {&LocationCard::eContinentCode, "eContinentCode", &LocationCard::gbMain, {3, 131}, 120,
     QT_TRANSLATE_NOOP("LocationCard", "Continent Code:"), QT_TRANSLATE_NOOP("LocationCard", "Continent Code"), 2},
    {&LocationCard::eCity, "eCity", &LocationCard::gbMain, {129, 131}, 120,
     QT_TRANSLATE_NOOP("LocationCard", "City Name:"), QT_TRANSLATE_NOOP("LocationCard", "City Name"), 8},
    {&LocationCard::eContinentName, "eContinentName", &LocationCard::gbMain, {3, 179}, 120,
     QT_TRANSLATE_NOOP("LocationCard", "Continent Name:"), QT_TRANSLATE_NOOP("LocationCard", "Continent Name"), 3},
    {&LocationCard::eZip, "eZip", &LocationCard::gbMain, {129, 179}, 120,
     QT_TRANSLATE_NOOP("LocationCard", "Zip:"), QT_TRANSLATE_NOOP("LocationCard", "Zip"), 9},
    {&LocationCard::eCountryCode, "eCountryCode", &LocationCard::gbMain, {3, 227}, 120,
     QT_TRANSLATE_NOOP("LocationCard", "Country Code:"), QT_TRANSLATE_NOOP("LocationCard", "Country Code"), 4},
    {&LocationCard::eLatitude, "eLatitude", &LocationCard::gbMain, {129, 227}, 120,
     QT_TRANSLATE_NOOP("LocationCard", "Latitude:"), QT_TRANSLATE_NOOP("LocationCard", "Latitude:"), 10},
    {&LocationCard::eRegion_Code, "eRegion_Code", &LocationCard::gbMain, {3, 275}, 120,
     QT_TRANSLATE_NOOP("LocationCard", "Region Code:"), QT_TRANSLATE_NOOP("LocationCard", "Region Code"), 6},
    {&LocationCard::eLongitude, "eLongitude", &LocationCard::gbMain, {129, 275}, 120,
     QT_TRANSLATE_NOOP("LocationCard", "Longitude:"), QT_TRANSLATE_NOOP("LocationCard", "Longitude"), 11},
    {&LocationCard::eGeonameID, "eGeonameID", &LocationCard::gbLocation, {3, 33}, 120,
     QT_TRANSLATE_NOOP("LocationCard", "Geoname ID:"), QT_TRANSLATE_NOOP("LocationCard", "Geoname ID"), 12},
    {&LocationCard::eCapital, "eCapital", &LocationCard::gbLocation, {3, 82}, 120,
     QT_TRANSLATE_NOOP("LocationCard", "Capital:"), QT_TRANSLATE_NOOP("LocationCard", "Capital"), 13},
    {&LocationCard::eLangCode, "eLangCode", &LocationCard::gbLocation, {3, 131}, 120,
     QT_TRANSLATE_NOOP("LocationCard", "Language Code:"), QT_TRANSLATE_NOOP("LocationCard", "Language Code"), 14},
    {&LocationCard::eLangName, "eLangName", &LocationCard::gbLocation, {3, 179}, 120,
     QT_TRANSLATE_NOOP("LocationCard", "Language Name:"), QT_TRANSLATE_NOOP("LocationCard", "Language Name"), 15},
    {&LocationCard::eLangNative, "eLangNative", &LocationCard::gbLocation, {3, 227}, 120,
     QT_TRANSLATE_NOOP("LocationCard", "Language Native:"), QT_TRANSLATE_NOOP("LocationCard", "Language Native"), 16},
    {&LocationCard::eCallingCode, "eCallingCode", &LocationCard::gbLocation, {3, 275}, 120,
     QT_TRANSLATE_NOOP("LocationCard", "Calling Code:"), "eCallingCode", 20},
    {&LocationCard::eCountryFlagEmoji, "eCountryFlagEmoji", &LocationCard::gbGraphics, {3, 27}, 170,
     QT_TRANSLATE_NOOP("LocationCard", "Flag Emoji:"), QT_TRANSLATE_NOOP("LocationCard", "Country Flag Emoji"), 18},
    {&LocationCard::eTimeZone, "eTimeZone", &LocationCard::gbGraphics, {179, 27}, 70,
     QT_TRANSLATE_NOOP("LocationCard", "Time Zone:"), QT_TRANSLATE_NOOP("LocationCard", "Time Zone"), noEntry},
    {&LocationCard::eCountryFlagEmojiUnicode, "eCountryFlagEmojiUnicode", &LocationCard::gbGraphics, {3, 75}, 170,
     QT_TRANSLATE_NOOP("LocationCard", "Flag Emoji Unicode:"), QT_TRANSLATE_NOOP("LocationCard", "Country Flag Emoji Unicode"), 19},
};
// clang-format on

QGroupBox* colouredBox(const char* name, QRect place, const QColor& colour, QWidget* parent) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    box->setStyleSheet(QStringLiteral("QGroupBox#%1 { background-color: %2; border: 1px solid "
                                      "palette(mid); margin: 0; }")
                           .arg(box->objectName(), colour.name()));
    return box;
}

QLineEdit* labelledEdit(QGroupBox* box, const Field& field) {
    const QString name = QString::fromLatin1(field.name);

    auto* edit = new QLineEdit(box);
    edit->setObjectName(name);
    edit->setGeometry(field.place.x(), field.place.y(), field.width, editHeight);
    edit->setReadOnly(true);

    auto* label = new QLabel(box);
    // `field` is one of the table's, which lives as long as the program.
    retranslate(edit, [edit, label, &field] {
        const QString caption = QCoreApplication::translate("LocationCard", field.caption);
        label->setText(caption);
        edit->setPlaceholderText(QCoreApplication::translate("LocationCard", field.prompt));
        // A screen reader says the caption without its colon.
        edit->setAccessibleName(caption.endsWith(u':') ? caption.chopped(1) : caption);
    });
    label->setObjectName(name + QStringLiteral("Label"));
    label->setGeometry(field.place.x(), field.place.y() - captionGap - captionHeight, field.width,
                       captionHeight);
    label->setBuddy(edit);
    return edit;
}

void showText(QLineEdit* edit, const QString& text) {
    edit->setText(text);
    // A long value reads from its start, as it would in a fresh window.
    edit->setCursorPosition(0);
}

}  // namespace

LocationCard::LocationCard(const GeoLocation& geoLocation, HttpClient& httpClient,
                           Messages& messages, const QWidget* mainWindow, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      geoLocation_(geoLocation),
      http_(httpClient),
      messages_(messages),
      mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("fLC"));
    retranslate(this, [w = this] { w->setWindowTitle(ui_texts::locationCardCaption); });
    setFont(requestFont(QStringLiteral("Segoe UI"), 12));
    setFixedSize(392, 428);

    gbMain = colouredBox("gbMain", {3, 3, 260, 310}, skyBlue, this);
    gbLocation = colouredBox("gbLocation", {258, 3, 130, 310}, activeCaption, this);
    gbGraphics = colouredBox("gbGraphics", {3, 315, 385, 110}, inactiveCaptionGradient, this);

    for (const Field& field : fields) {
        QLineEdit* edit = labelledEdit(this->*field.box, field);
        this->*field.edit = edit;
        if (field.entry != noEntry) {
            entryEdits_[static_cast<std::size_t>(field.entry)] = edit;
        }
    }

    const QRect flagPlace(288, 4, 90, 81);
    cbIs_Eu = new QCheckBox(gbGraphics);
    retranslate(cbIs_Eu, [w = cbIs_Eu] { w->setText(ui_texts::isEuCaption); });
    cbIs_Eu->setObjectName(QStringLiteral("cbIs_Eu"));
    retranslate(cbIs_Eu, [this, flagPlace] {
        // Wide enough for its caption in whichever font stands in for Segoe
        // UI and in each language; a wider one moves it left rather than
        // under the flag, and narrows the field beside it where it must.
        const int isEuWidth = std::max(97, cbIs_Eu->sizeHint().width());
        // As tall as the stand-in's line, or its "p" loses the descender; the
        // box grows about the middle of its designed row.
        const int isEuHeight = std::max(17, cbIs_Eu->sizeHint().height());
        const int isEuLeft = std::min(185, flagPlace.left() - isEuWidth);
        placeAt(cbIs_Eu, {isEuLeft, 78 - (isEuHeight - 17) / 2, isEuWidth, isEuHeight});
        constexpr int gap = 6;
        const QRect unicode = leftToRightGeometry(eCountryFlagEmojiUnicode);
        const int unicodeWidth = std::min(170, isEuLeft - gap - unicode.left());
        placeAt(eCountryFlagEmojiUnicode,
                {unicode.left(), unicode.top(), unicodeWidth, unicode.height()});
        auto* caption =
            gbGraphics->findChild<QLabel*>(QStringLiteral("eCountryFlagEmojiUnicodeLabel"));
        const QRect above = leftToRightGeometry(caption);
        placeAt(caption, {above.left(), above.top(), unicodeWidth, above.height()});
    });
    // Shows the reply; the user has nothing to change here.
    cbIs_Eu->setEnabled(false);
    cbIs_Eu->setFocusPolicy(Qt::NoFocus);
    retranslate(cbIs_Eu, [w = cbIs_Eu] { w->setAccessibleName(ui_texts::isEuCaption); });
    retranslate(cbIs_Eu, [w = cbIs_Eu] { w->setAccessibleDescription(ui_texts::isEuCaption); });

    iCountryFlag = new QLabel(gbGraphics);
    iCountryFlag->setObjectName(QStringLiteral("iCountryFlag"));
    iCountryFlag->setGeometry(flagPlace);
    iCountryFlag->setScaledContents(true);
    retranslate(iCountryFlag,
                [w = iCountryFlag] { w->setAccessibleName(ui_texts::countryFlagHint); });
    retranslate(iCountryFlag,
                [w = iCountryFlag] { w->setAccessibleDescription(ui_texts::countryFlagHint); });

    // Only a screen too low for the card makes it scroll.
    scrollWhenTooLarge(this, mainWindow_ ? mainWindow_->screen() : nullptr);
    for (QWidget* container :
         std::initializer_list<QWidget*>{gbMain->parentWidget(), gbMain, gbLocation, gbGraphics}) {
        mirrorPlacedChildren(container);
    }
}

void LocationCard::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window restored from the task bar is no new showing.
    if (!event->spontaneous()) {
        FormShow();
    }
}

void LocationCard::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A minimised card still wants its flag; a closed one does not.
    if (!event->spontaneous()) {
        flagTask_.reset();
    }
}

void LocationCard::FormShow() {
    if (mainWindow_) {
        placeCentred(this, mainWindow_->screen(), mainWindow_->geometry().center());
    }
    fillLocationCard();
}

void LocationCard::fillLocationCard() {
    // The fields come first and the flag is fetched in the background: it is
    // decoration, and a slow or dead network must not keep the reply off the
    // card.
    for (std::size_t entry = 0; entry < entryEdits_.size(); ++entry) {
        if (QLineEdit* edit = entryEdits_[entry]) {
            showText(edit, geoLocation_[entry]);
        }
    }
    const QString& isEuText = geoLocation_[geo::isEu];
    // Empty only before the first reply: there is nothing to read yet, and
    // nothing wrong to report.
    const std::optional<bool> isEu =
        isEuText.isEmpty() ? std::optional(false) : isEuFromText(isEuText, messages_);
    // A text that is no boolean has been reported; the time zone then keeps
    // what the previous showing put there.
    if (isEu) {
        cbIs_Eu->setChecked(*isEu);
        showText(eTimeZone, geoLocation_[geo::timeZone]);
    }
    // The earlier place's flag must never stand beside these fields.
    iCountryFlag->clear();
    NHTTPRImage();
}

void LocationCard::NHTTPRImage() {
    flagTask_.reset();
    flagTask_ = std::make_unique<HttpTask>(
        http_, flagAddress(geoLocation_, readGeoConfig()), maxFlagBytes, flagDeadline_,
        [this](HttpOutcome outcome) { flagRequestEnded(std::move(outcome)); });
}

void LocationCard::flagRequestEnded(HttpOutcome outcome) {
    // The task is done with; it goes when this handler ends.
    const std::unique_ptr<HttpTask> finished = std::move(flagTask_);
    if (outcome.error) {
        // The text names the address without its query, so it carries no key.
        messages_.show(httpFailureMessage(texts::flagFailed, *outcome.error));
        return;
    }
    NHTTPRImageRequestCompleted(flagPicture(std::move(outcome.reply)));
}

void LocationCard::NHTTPRImageRequestCompleted(const QByteArray& picture) {
    if (picture.isEmpty()) {
        return;
    }
    QSvgRenderer svg(picture);
    if (svg.isValid()) {
        // Drawn at the control's size so that the vector picture stays sharp
        // instead of being stretched as a bitmap.
        const qreal ratio = iCountryFlag->devicePixelRatioF();
        QPixmap pixmap(iCountryFlag->size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        svg.render(&painter, QRectF(QPointF(0, 0), iCountryFlag->size()));
        painter.end();
        iCountryFlag->setPixmap(pixmap);
        return;
    }
    QImage image;
    if (image.loadFromData(picture)) {
        iCountryFlag->setPixmap(QPixmap::fromImage(image));
    }
}

}  // namespace orvanta

// The class's meta-object code, compiled here rather than on its own, so that
// its Qt headers are parsed once.
#include "moc_location_card.cpp"
