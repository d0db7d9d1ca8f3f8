#pragma once

#include <QWidget>
#include <array>
#include <chrono>
#include <memory>

#include "geolocation/geo_location.h"
#include "geolocation/http_task.h"
#include "geolocation/location_card_rules.h"

class QByteArray;
class QCheckBox;
class QHideEvent;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace orvanta {

class Messages;
class HttpClient;

// The location card: the last geolocation reply in read-only labelled edits,
// the EU membership as a check box and the country's flag. Closing it only
// hides it.
class LocationCard : public QWidget {
    Q_OBJECT
public:
    // Shows `geoLocation` as it is at each showing; fetches the flag through
    // the settings window's HTTP client and tells `messages` what went wrong.
    // It opens over `mainWindow`, when there is one.
    LocationCard(const GeoLocation& geoLocation, HttpClient& httpClient, Messages& messages,
                 const QWidget* mainWindow = nullptr, QWidget* parent = nullptr);

    // Writes every field from the geolocation table and empties the flag,
    // then starts fetching the flag; the card does not wait for it.
    void fillLocationCard();

    // The limit of a whole flag request.
    void setFlagDeadline(std::chrono::milliseconds deadline) { flagDeadline_ = deadline; }
    // From a showing until its flag request has ended or been abandoned.
    bool fetchingFlag() const { return flagTask_ != nullptr; }

    QGroupBox* gbMain;
    QGroupBox* gbLocation;
    QGroupBox* gbGraphics;
    QLineEdit* eIP;
    QLineEdit* eCountryName;
    QLineEdit* eType;
    QLineEdit* eRegionName;
    QLineEdit* eContinentCode;
    QLineEdit* eCity;
    QLineEdit* eContinentName;
    QLineEdit* eZip;
    QLineEdit* eCountryCode;
    QLineEdit* eLatitude;
    QLineEdit* eRegion_Code;
    QLineEdit* eLongitude;
    QLineEdit* eGeonameID;
    QLineEdit* eCapital;
    QLineEdit* eLangCode;
    QLineEdit* eLangName;
    QLineEdit* eLangNative;
    QLineEdit* eCallingCode;
    QLineEdit* eCountryFlagEmoji;
    QLineEdit* eTimeZone;
    QLineEdit* eCountryFlagEmojiUnicode;
    QCheckBox* cbIs_Eu;
    QLabel* iCountryFlag;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void FormShow();
    // The flag request: sent at every showing, after the fields are written;
    // one still running from the showing before is abandoned.
    void NHTTPRImage();
    void flagRequestEnded(HttpOutcome outcome);
    // Shows `picture` when it is an SVG, PNG or JPEG picture; anything else,
    // an empty body included, leaves the flag empty.
    void NHTTPRImageRequestCompleted(const QByteArray& picture);

    const GeoLocation& geoLocation_;
    HttpClient& http_;
    Messages& messages_;
    const QWidget* mainWindow_;
    // The edit of each entry up to the calling code; none for the flag address.
    std::array<QLineEdit*, geo::isEu> entryEdits_{};
    std::chrono::milliseconds flagDeadline_ = flagDeadline;
    std::unique_ptr<HttpTask> flagTask_;
};


}  // namespace orvanta
