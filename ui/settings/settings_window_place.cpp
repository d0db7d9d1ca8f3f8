#include "ui/settings/settings_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLineEdit>
#include <QCheckBox>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/earth.h"
#include "engine/solar.h"
#include "places/place_finder.h"
#include "settings/calc_settings.h"
#include "settings/locale_text.h"
#include "settings/messages.h"
#include "settings/time_zone_rule.h"
#include "ui/settings/db_login_dialog.h"
#include "places/place_finder.h"
#include "places/places_texts.h"
#include "ui/settings/settings_window_texts.h"

// The place: "Load Location" and its two lookups in world.db (asking for the
// file when there is none), the city grid, and a double click that copies a
// grid row into the place's controls.

namespace orvanta {

namespace {

// Where a grid row keeps its place's zone and elevation, beside the code in
// column 0.
constexpr int zoneRole = Qt::UserRole;
constexpr int elevationRole = Qt::UserRole + 1;

// How far a detected point may lie from a place of the same name for its
// elevation to count: a town's centre and the service's point for it are a
// few kilometres apart, the heights of places farther off say nothing.
constexpr double sameTownDegrees = 0.1;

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
    const QStringList headers = translatedTexts(ui_texts::cityGridHeaders);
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

}  // namespace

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

void SettingsWindow::setCityGridElevation(int row, std::optional<int> metres) {
    QTableWidgetItem* item = sgCity->item(row, 0);
    if (!item) {
        if (!metres) {
            return;
        }
        item = new QTableWidgetItem;
        sgCity->setItem(row, 0, item);
    }
    item->setData(elevationRole, metres ? QVariant(*metres) : QVariant());
}

std::optional<int> SettingsWindow::placeElevation(const QString& city, const QString& country,
                                                  double latitude, double longitude) {
    if (dbLogin_ || city.isEmpty() || country.isEmpty()) {
        return std::nullopt;
    }
    try {
        PlaceFinder finder(*cityDatabase());
        std::optional<int> metres;
        double nearest = toRadians(sameTownDegrees);
        for (const CityRecord& place : finder.find(city, country)) {
            if (!place.latitude || !place.longitude || !place.elevation) {
                continue;
            }
            const double angle =
                centralAngle(latitude, longitude, *place.latitude, *place.longitude);
            if (angle <= nearest) {
                nearest = angle;
                metres = place.elevation;
            }
        }
        return metres;
    } catch (const DbError&) {
        // As with the zone: a help, and a broken file is reported by the next lookup.
        return std::nullopt;
    }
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
    // As --place finds it: the database's spelling first, then the name
    // folded as world.db writes its names ("Zürich"), then without its
    // "(Region)" and by the other names the file knows ("Mecca").
    lookUp([&country, &city](CityDatabase& db) { return PlaceFinder(db).find(city, country); });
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
    QString message = ui_texts::cityDbError;
    if (db) {
        // The fill of a large country takes a moment too, so the cursor stays
        // until the rows are in; it is gone before any message shows.
        const WaitCursor wait;
        try {
            showCityResult(query(*db));
            // The connection is open now and kept; no more asking.
            dbLogin_ = false;
        } catch (const DbError& e) {
            failed = true;
            message = cityDbErrorText(db->path(), e);
        }
    }
    if (failed) {
        messages_.show(message);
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
        if (record.elevation) {
            code->setData(elevationRole, *record.elevation);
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
    const QVariant metres = sgCity->item(row, 0)->data(elevationRole);
    eElevation->setText(orvanta::elevationText(
        metres.isValid() ? std::optional(metres.toInt()) : std::nullopt, QLocale()));
    hintCity_ = cityCellText(row, 2);
    hintZone_ = zone;
    // With summer time the zone gives the offset; the longitude has no say.
    if (!cbSummerTime->isChecked()) {
        eTimeZone->setText(timeZoneFromLongitude(eLongitude->text(), cbRoundTZ->isChecked(),
                                                 messages_, QLocale()));
    }
    showZoneHint();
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
            setCityGridCell(0, c, translatedTexts(ui_texts::cityGridHeaders).value(c));
        }
        sgCity->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
    }
    sgCity->setUpdatesEnabled(true);
}

}  // namespace orvanta
