#pragma once

#include <QString>

namespace orvanta {

// What a geolocation reply touches in the settings window: the location card
// switch cbCC, the city grid sgCity and the "Round Time Zone" box.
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
};

}  // namespace orvanta
