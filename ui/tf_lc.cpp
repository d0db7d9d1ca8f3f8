/*
 * Builds a fixed-size window out of three coloured group boxes that hold read-only edits with
 * captions, a check box and a picture label. The constructor does the whole layout in pixels, with
 * colouredBox for the boxes and labelledEdit for each caption and edit; positions inside a box
 * count from that box's corner. The public pointers are only handles, since each widget belongs to
 * its Qt parent and goes with it. After that only showEvent acts, centring the window over fMPT
 * when the program shows it.
 */
#include "ui/tf_lc.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <algorithm>

#include "ui/fonts.h"
#include "ui/tf_mpt.h"
#include "ui/ui_texts.h"

namespace orvanta {

// Null until it is assigned elsewhere; the constructor does not set it.
TfLC* fLC = nullptr;

namespace {

// These three tie the rows together. An edit at y 33 ends at 56, and the next row's caption starts
// at 82 - 3 - 15 = 64. The rows leave 7 or 8 pixels between an edit and the caption below it, so
// larger values here soon make them overlap.
constexpr int editHeight = 23;
constexpr int captionHeight = 15;
constexpr int captionGap = 3;

// The Windows shades the card was drawn with; no palette role carries them.
const QColor skyBlue(166, 202, 240);
const QColor activeCaption(153, 180, 209);
const QColor inactiveCaptionGradient(215, 228, 242);

// The selector names this one box, so its background and border do not spread to the edits and
// labels inside. The object name must therefore be set before the style sheet is built from it.
// The colour goes in as hex: skyBlue becomes #a6caf0.
QGroupBox* colouredBox(const char* name, QRect place, const QColor& colour, QWidget* parent) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    box->setStyleSheet(QStringLiteral("QGroupBox#%1 { background-color: %2; border: 1px solid "
                                      "palette(mid); margin: 0; }")
                           .arg(box->objectName(), colour.name()));
    return box;
}

// Takes the text by value, so that chop cuts a copy. One colon at most goes: "IP Type:" gives "IP
// Type", and a caption without a colon comes back as it was.
QString nameFromCaption(QString caption) {
    if (caption.endsWith(QLatin1Char(':'))) {
        caption.chop(1);
    }
    return caption;
}

}  // namespace

// Keeps references to the first three arguments, so those objects must outlive the window.
// CustomizeWindowHint drops the default title bar, and only the buttons named after it appear;
// maximise is left out, in keeping with the fixed size.
TfLC::TfLC(const GeoLocation& geoLocation, NHTTPC& httpClient, Messages& messages, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      geoLocation_(geoLocation),
      http_(httpClient),
      messages_(messages) {
    setObjectName(QStringLiteral("fLC"));
    setWindowTitle(ui_texts::locationCardCaption);
    setFont(requestFont(QStringLiteral("Segoe UI"), 12));
    setFixedSize(392, 428);

    // The two upper boxes overlap: gbMain reaches x 263 while gbLocation starts at 258 and, made
    // later, is drawn on top. The right-hand edits of gbMain end at 3 + 129 + 120 = 252, so none
    // is covered.
    gbMain = colouredBox("gbMain", {3, 3, 260, 310}, skyBlue, this);
    gbLocation = colouredBox("gbLocation", {258, 3, 130, 310}, activeCaption, this);
    gbGraphics = colouredBox("gbGraphics", {3, 315, 385, 110}, inactiveCaptionGradient, this);

    // Two columns of the default width 120, at x 3 and 129, leave 6 pixels between them.
    eIP = labelledEdit(gbMain, "eIP", {3, 33}, QStringLiteral("IP:"), QStringLiteral("IP"));
    eCountryName = labelledEdit(gbMain, "eCountryName", {129, 33}, QStringLiteral("Country Name:"),
                                QStringLiteral("Country Name"));
    eType = labelledEdit(gbMain, "eType", {3, 82}, QStringLiteral("IP Type:"),
                         QStringLiteral("IP Type"));
    eRegionName = labelledEdit(gbMain, "eRegionName", {129, 82}, QStringLiteral("Region Name:"),
                               QStringLiteral("Region Name"));
    eContinentCode =
        labelledEdit(gbMain, "eContinentCode", {3, 131}, QStringLiteral("Continent Code:"),
                     QStringLiteral("Continent Code"));
    eCity = labelledEdit(gbMain, "eCity", {129, 131}, QStringLiteral("City Name:"),
                         QStringLiteral("City Name"));
    eContinentName =
        labelledEdit(gbMain, "eContinentName", {3, 179}, QStringLiteral("Continent Name:"),
                     QStringLiteral("Continent Name"));
    eZip = labelledEdit(gbMain, "eZip", {129, 179}, QStringLiteral("Zip:"), QStringLiteral("Zip"));
    eCountryCode = labelledEdit(gbMain, "eCountryCode", {3, 227}, QStringLiteral("Country Code:"),
                                QStringLiteral("Country Code"));
    eLatitude = labelledEdit(gbMain, "eLatitude", {129, 227}, QStringLiteral("Latitude:"),
                             QStringLiteral("Latitude:"));
    eRegion_Code = labelledEdit(gbMain, "eRegion_Code", {3, 275}, QStringLiteral("Region Code:"),
                                QStringLiteral("Region Code"));
    eLongitude = labelledEdit(gbMain, "eLongitude", {129, 275}, QStringLiteral("Longitude:"),
                              QStringLiteral("Longitude"));

    // The same y values as in gbMain, in a box of the same top and height, keep the rows of both
    // boxes level.
    eGeonameID = labelledEdit(gbLocation, "eGeonameID", {3, 33}, QStringLiteral("Geoname ID:"),
                              QStringLiteral("Geoname ID"));
    eCapital = labelledEdit(gbLocation, "eCapital", {3, 82}, QStringLiteral("Capital:"),
                            QStringLiteral("Capital"));
    eLangCode = labelledEdit(gbLocation, "eLangCode", {3, 131}, QStringLiteral("Language Code:"),
                             QStringLiteral("Language Code"));
    eLangName = labelledEdit(gbLocation, "eLangName", {3, 179}, QStringLiteral("Language Name:"),
                             QStringLiteral("Language Name"));
    eLangNative =
        labelledEdit(gbLocation, "eLangNative", {3, 227}, QStringLiteral("Language Native:"),
                     QStringLiteral("Language Native"));
    eCallingCode = labelledEdit(gbLocation, "eCallingCode", {3, 275},
                                QStringLiteral("Calling Code:"), QStringLiteral("eCallingCode"));

    // The widths differ here to leave room for the flag: 3 + 170 ends at 173 and 179 + 70 at 249,
    // before the picture at 288.
    eCountryFlagEmoji = labelledEdit(gbGraphics, "eCountryFlagEmoji", {3, 27},
                                     QStringLiteral("Flag Emoji:"),
                                     QStringLiteral("Country Flag Emoji"), 170);
    eTimeZone = labelledEdit(gbGraphics, "eTimeZone", {179, 27}, QStringLiteral("Time Zone:"),
                             QStringLiteral("Time Zone"), 70);
    eCountryFlagEmojiUnicode = labelledEdit(gbGraphics, "eCountryFlagEmojiUnicode", {3, 75},
                                            QStringLiteral("Flag Emoji Unicode:"),
                                            QStringLiteral("Country Flag Emoji Unicode"), 170);

    cbIs_Eu = new QCheckBox(ui_texts::isEuCaption, gbGraphics);
    cbIs_Eu->setObjectName(QStringLiteral("cbIs_Eu"));
    // Wide enough for its caption in whichever font stands in for Segoe UI.
    cbIs_Eu->setGeometry(185, 78, std::max(97, cbIs_Eu->sizeHint().width()), 17);
    // A check box has no read-only state as an edit has, so it is disabled; code can still set its
    // tick.
    cbIs_Eu->setEnabled(false);
    cbIs_Eu->setFocusPolicy(Qt::NoFocus);
    cbIs_Eu->setWhatsThis(ui_texts::isEuCaption);

    iCountryFlag = new QLabel(gbGraphics);
    iCountryFlag->setObjectName(QStringLiteral("iCountryFlag"));
    iCountryFlag->setGeometry(288, 4, 90, 81);
    // A picture of any size is stretched to the label's 90 by 81, without keeping its proportions.
    iCountryFlag->setScaledContents(true);
    iCountryFlag->setAccessibleName(ui_texts::countryFlagHint);
    iCountryFlag->setWhatsThis(ui_texts::countryFlagHint);
}

// `place` is the corner of the edit, not of the caption, which goes above it: y must be at least
// 18 for the caption to stay inside the box. For y 27 the caption starts at 9. Both widgets are
// children of `box`, so the caller does not delete the returned edit.
QLineEdit* TfLC::labelledEdit(QGroupBox* box, const char* name, QPoint place,
                              const QString& caption, const QString& prompt, int width) {
    auto* edit = new QLineEdit(box);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(place.x(), place.y(), width, editHeight);
    // Read-only rather than disabled, so the text can still be selected and copied.
    edit->setReadOnly(true);
    edit->setPlaceholderText(prompt);
    edit->setAccessibleName(nameFromCaption(caption));

    auto* label = new QLabel(caption, box);
    label->setObjectName(QString::fromLatin1(name) + QStringLiteral("Label"));
    label->setGeometry(place.x(), place.y() - captionGap - captionHeight, width, captionHeight);
    label->setBuddy(edit);
    return edit;
}

// A spontaneous event comes from the window system, for instance when a minimised window is
// restored; the window then stays where the user left it. Without fMPT its position is left alone.
void TfLC::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous() && fMPT) {
        // For a window of 392 by 428, rect().center() is (195, 213); with the centre of fMPT at
        // (800, 500) the window moves to (605, 287).
        move(fMPT->geometry().center() - rect().center());
    }
}

}  // namespace orvanta
