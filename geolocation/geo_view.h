#pragma once

#include <QString>

namespace orvanta {

// What a geolocation reply touches in the settings window: the location card
// switch cbCC, the city grid sgCity, the "Round Time Zone" box and the zone.
class GeoView {
public:
    virtual ~GeoView() = default;
    virtual void hideLocationCardSwitch() = 0;
    // Makes the switch visible with the given hover hint.
    virtual void showLocationCardSwitch(const QString& hint) = 0;
    virtual void setCityGridRowCount(int rows) = 0;
    // Row 0 is the header row.
    virtual void setCityGridCell(int row, int column, const QString& text) = 0;
    virtual bool roundTimeZone() const = 0;
    // The zone of the city database's place nearest to a point, within
    // CityDatabase::nearbyDegrees; empty when there is none, or no database
    // was found. Never asks the user for a database, never throws.
    virtual QString nearestTimeZone(double latitude, double longitude) = 0;
    // The zone of the place in a grid row, which a double click there adopts;
    // empty for none.
    virtual void setCityGridZone(int row, const QString& zone) = 0;
    // The settings' zone (ceZone).
    virtual void setZoneText(const QString& zone) = 0;
};

}  // namespace orvanta
