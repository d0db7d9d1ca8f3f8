/*
 * Stands in for the settings window in the geolocation tests. Setters store what they are given
 * and most also add a line to a shared log, so a test can check both the final state and the order
 * of changes. Questions about zones and elevations are answered from fields a test may set
 * beforehand, and the places asked about are kept. A freshly made object serves as the picture of
 * an untouched window.
 */
#pragma once

#include <QString>
#include <QList>
#include <QStringList>
#include <map>
#include <optional>
#include <utility>

#include "geolocation/geo_view.h"

namespace orvanta::testing {

// The settings window as a geolocation reply sees it, after an earlier lookup:
// five grid rows, row 1 holding a place, the location card switch visible.
struct FakeGeoView : GeoView {
    bool switchVisible = true;
    QString switchHint = QStringLiteral("earlier hint");
    int rowCount = 5;
    // Row 2 has a cell too, so that a test can tell whether a reply writes outside row 1.
    std::map<std::pair<int, int>, QString> cells{
        {{1, 0}, QStringLiteral("SA")},        {{1, 1}, QStringLiteral("Saudi Arabia")},
        {{1, 2}, QStringLiteral("Makkah")},    {{1, 3}, QStringLiteral("21.4225")},
        {{1, 4}, QStringLiteral("39.826111")}, {{2, 2}, QStringLiteral("Jeddah")},
    };
    bool round = true;
    // Takes the window changes except the elevation; the three queries are not logged here either.
    // Tests compare the whole list, so a new entry changes what they expect.
    QStringList calls;  // in order

    void hideLocationCardSwitch() override {
        calls << QStringLiteral("hide");
        switchVisible = false;
    }
    void showLocationCardSwitch(const QString& hint) override {
        calls << QStringLiteral("show");
        switchVisible = true;
        switchHint = hint;
    }
    void setCityGridRowCount(int rows) override {
        calls << QStringLiteral("rows %1").arg(rows);
        rowCount = rows;
    }
    void setCityGridCell(int row, int column, const QString& text) override {
        calls << QStringLiteral("cell %1,%2").arg(row).arg(column);
        cells[{row, column}] = text;
    }
    bool roundTimeZone() const override { return round; }
    // The city database as far as the reply asks it: the zone near any point.
    QString zoneNearby = QStringLiteral("Asia/Kuwait");
    QList<std::pair<double, double>> zoneLookups;
    // A row missing here was never given a zone, while a row with an empty text was given none on
    // purpose.
    std::map<int, QString> rowZones;
    QString zone = QStringLiteral("Europe/Oslo");
    QString nearestTimeZone(double latitude, double longitude) override {
        zoneLookups.append({latitude, longitude});
        return zoneNearby;
    }
    void setCityGridZone(int row, const QString& z) override {
        calls << QStringLiteral("zone %1").arg(row);
        rowZones[row] = z;
    }
    void setZoneText(const QString& z) override {
        calls << QStringLiteral("zone text");
        zone = z;
    }
    // The elevation world.db knows of a place, by "City, Country".
    std::map<QString, int> knownElevations{{QStringLiteral("Ifrane, Morocco"), 1648}};
    QStringList elevationLookups;  // "City, Country"
    std::map<int, std::optional<int>> rowElevations;
    std::optional<int> placeElevation(const QString& city, const QString& country, double,
                                      double) override {
        // The point is ignored: the fake matches by name alone, and the key must read exactly
        // "City, Country".
        const QString place = city + QStringLiteral(", ") + country;
        elevationLookups << place;
        const auto it = knownElevations.find(place);
        return it == knownElevations.end() ? std::nullopt : std::optional(it->second);
    }
    void setCityGridElevation(int row, std::optional<int> metres) override {
        // Kept apart from calls. An entry holding nullopt means the row was told that no elevation
        // is known.
        rowElevations[row] = metres;
    }

    QStringList row(int r) const {
        QStringList texts;
        for (int c = 0; c < 5; ++c) {
            // Uses find rather than operator[], which would add the missing cell and cannot be
            // used in a const method. A cell never written reads as an empty text.
            const auto it = cells.find({r, c});
            texts << (it == cells.end() ? QString() : it->second);
        }
        return texts;
    }
};

}  // namespace orvanta::testing
