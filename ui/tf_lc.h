#pragma once

#include <QWidget>

#include "geolocation/geo_location.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace orvanta {

class Messages;
class NHTTPC;

// The location card: the last geolocation reply in read-only labelled edits.
// Closing it only hides it.
class TfLC : public QWidget {
    Q_OBJECT
public:
    // Shows `geoLocation` as it is at each showing; fetches the flag through
    // the settings window's HTTP client.
    TfLC(const GeoLocation& geoLocation, NHTTPC& httpClient, Messages& messages,
         QWidget* parent = nullptr);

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

private:
    const GeoLocation& geoLocation_;
    NHTTPC& http_;
    Messages& messages_;

    QLineEdit* labelledEdit(QGroupBox* box, const char* name, QPoint place, const QString& caption,
                            const QString& prompt, int width = 120);
};

// The program's one location card, set at start-up.
extern TfLC* fLC;

}  // namespace orvanta
