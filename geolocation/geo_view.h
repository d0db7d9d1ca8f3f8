#pragma once

#include <QString>
#include <optional>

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
    // The elevation world.db gives the place of that name in that country
    // nearest to the point, when there is one within a few kilometres and it
    // has a figure. Never asks for a database, never throws.
    virtual std::optional<int> placeElevation(const QString& city, const QString& country,
                                              double latitude, double longitude) = 0;
    // The elevation a double click on a grid row adopts; empty for none
    // (the double click then sets 0).
    virtual void setCityGridElevation(int row, std::optional<int> metres) = 0;
};

}  // namespace orvanta
