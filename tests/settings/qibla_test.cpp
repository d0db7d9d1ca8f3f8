/*
 * Checks the direction and distance to the Kaaba, first as numbers and then as the line shown to
 * the user. qiblaFrom works on degrees and says whether a bearing exists at all, and qiblaText
 * puts its result into words. qiblaLine starts from typed coordinates in a locale and gives an
 * empty line for bad input, where readQibla throws.
 */
#include "settings/calc_settings.h"
#include "settings/locale_text.h"
#include "settings/qibla.h"
#include "settings/texts.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

using namespace Qt::StringLiterals;

TEST(Qibla, GreatCircleBearingsAndDistances) {
    const struct {
        const char* place;
        double latitude;
        double longitude;
        double bearing;  // degrees, to 0.01
        double km;       // to 1 km
    } cases[] = {
        {"New York", 40.7128, -74.006, 58.48, 10306},
        {"London", 51.5074, -0.1278, 118.99, 4794},
        {"Jakarta", -6.2088, 106.8456, 295.15, 7920},
        {"Sydney", -33.8688, 151.2093, 277.50, 13236},
        {"Al-Fahaheel", 29.0825, 48.130278, 226.28, 1192},
        // Due north and due south of the Kaaba.
        {"Medina's latitude due north", 30.0, 39.8262, 180.0, 954},
        {"due south", 0.0, 39.8262, 0.0, 2382},
    };
    for (const auto& c : cases) {
        const Qibla q = qiblaFrom(c.latitude, c.longitude);
        EXPECT_EQ(q.kind, Qibla::Kind::Bearing) << c.place;
        // A plain difference that does not wrap at 360: for the row due south, a bearing just
        // under 360 would fail against 0.
        EXPECT_NEAR(q.bearing, c.bearing, 0.005) << c.place;
        EXPECT_NEAR(q.distanceKm, c.km, 0.5) << c.place;
    }
}

TEST(Qibla, TheKaabaItselfAndItsAntipode) {
    EXPECT_EQ(qiblaFrom(kaabaLatitude, kaabaLongitude).kind, Qibla::Kind::AtKaaba);
    // 50 m away is still the Kaaba; 1 km away is not.
    EXPECT_EQ(qiblaFrom(kaabaLatitude + 0.00045, kaabaLongitude).kind, Qibla::Kind::AtKaaba);
    // 0.009 degrees of latitude is about 1 km, at roughly 111 km to the degree.
    EXPECT_EQ(qiblaFrom(kaabaLatitude + 0.009, kaabaLongitude).kind, Qibla::Kind::Bearing);

    const double antipodeLatitude = -kaabaLatitude;
    // The opposite point has the latitude's sign flipped and the longitude half a turn away.
    // Subtracting 180 keeps it in range, at about -140.17.
    const double antipodeLongitude = kaabaLongitude - 180.0;
    const Qibla antipode = qiblaFrom(antipodeLatitude, antipodeLongitude);
    EXPECT_EQ(antipode.kind, Qibla::Kind::Antipode);
    // Half the circumference of a sphere of radius 6371 km: 3.14159 times 6371 is about 20015.
    EXPECT_NEAR(antipode.distanceKm, 20015, 1);
    EXPECT_EQ(qiblaFrom(antipodeLatitude + 0.009, antipodeLongitude).kind, Qibla::Kind::Bearing);

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(qiblaText(qiblaFrom(kaabaLatitude, kaabaLongitude), english), texts::qiblaAtKaaba);
    EXPECT_EQ(qiblaText(antipode, english), texts::qiblaAntipode.arg(u"20,015"_s));
}

// At a pole every direction is south (north): the formula measures from the
// meridian of the longitude given, so the bearing turns with it.
TEST(Qibla, AtAPoleTheBearingIsTheFormulasForTheLongitude) {
    EXPECT_NEAR(qiblaFrom(90.0, kaabaLongitude).bearing, 180.0, 1e-9);
    // 180 less the Kaaba's longitude of 39.8262. At the south pole the bearing is that longitude
    // itself.
    EXPECT_NEAR(qiblaFrom(90.0, 0.0).bearing, 140.1738, 1e-4);
    EXPECT_NEAR(qiblaFrom(-90.0, 0.0).bearing, 39.8262, 1e-4);
    // All longitudes meet at the pole, so the distance must not depend on the one given.
    EXPECT_NEAR(qiblaFrom(90.0, 0.0).distanceKm, qiblaFrom(90.0, 120.0).distanceKm, 1e-6);
}

// The bearing keeps one decimal even when it is zero, as 118.99 gives 119.0. The distance is in
// whole kilometres, grouped as the locale does it; the C locale does not group.
TEST(Qibla, LineInTheLocalesNumberForms) {
    const struct {
        QLocale locale;
        const char* latitude;
        const char* longitude;
        QString line;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "40.7128", "-74.006",
         u"Qibla 58.5° from north, 10,306 km"_s},
        {QLocale(QLocale::German, QLocale::Germany), "40,7128", "-74,006",
         u"Qibla 58,5° from north, 10.306 km"_s},
        {QLocale::c(), "51.5074", "-0.1278", u"Qibla 119.0° from north, 4794 km"_s},
        // Close by: tenths of a kilometre.
        {QLocale(QLocale::English, QLocale::UnitedStates), "21.44", "39.8262",
         u"Qibla 180.0° from north, 1.9 km"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qiblaLine(QString::fromUtf8(c.latitude), QString::fromUtf8(c.longitude), c.locale),
                  c.line)
            << c.locale.name().toStdString();
    }
}

TEST(Qibla, UnreadableOrOffTheEarthCoordinatesGiveNoLine) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // Empty and half-typed fields, a latitude above 90, a longitude above 180, and a decimal comma
    // that English refuses.
    for (const auto& [lat, lon] : {std::pair{"", "1"}, {"29.", ""}, {"-", "48"}, {"abc", "48"},
                                   {"91", "48"}, {"29", "180.5"}, {"29,5", "48"}}) {
        EXPECT_TRUE(qiblaLine(QString::fromUtf8(lat), QString::fromUtf8(lon), english).isEmpty())
            << lat << " " << lon;
    }
    // The two errors stay apart: a number off the globe is a RangeError, a text that is no number
    // a ConversionError.
    EXPECT_THROW(readQibla(u"91"_s, u"0"_s, english), RangeError);
    EXPECT_THROW(readQibla(u"x"_s, u"0"_s, english), ConversionError);
}

}  // namespace
}  // namespace orvanta
