#include "engine/qibla.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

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
        EXPECT_NEAR(q.bearing, c.bearing, 0.005) << c.place;
        EXPECT_NEAR(q.distanceKm, c.km, 0.5) << c.place;
    }
}

TEST(Qibla, TheKaabaItselfAndItsAntipode) {
    EXPECT_EQ(qiblaFrom(kaabaLatitude, kaabaLongitude).kind, Qibla::Kind::AtKaaba);
    // 50 m away is still the Kaaba; 1 km away is not.
    EXPECT_EQ(qiblaFrom(kaabaLatitude + 0.00045, kaabaLongitude).kind, Qibla::Kind::AtKaaba);
    EXPECT_EQ(qiblaFrom(kaabaLatitude + 0.009, kaabaLongitude).kind, Qibla::Kind::Bearing);

    const double antipodeLatitude = -kaabaLatitude;
    const double antipodeLongitude = kaabaLongitude - 180.0;
    const Qibla antipode = qiblaFrom(antipodeLatitude, antipodeLongitude);
    EXPECT_EQ(antipode.kind, Qibla::Kind::Antipode);
    EXPECT_NEAR(antipode.distanceKm, 20015, 1);
    EXPECT_EQ(qiblaFrom(antipodeLatitude + 0.009, antipodeLongitude).kind, Qibla::Kind::Bearing);
}

// At a pole every direction is south (north), and a bearing "from north"
// would turn with the longitude typed: the way is the Kaaba's meridian.
TEST(Qibla, AtAPoleTheWayIsTheKaabasMeridian) {
    for (const double longitude : {0.0, kaabaLongitude, 120.0, -179.5}) {
        const Qibla north = qiblaFrom(90.0, longitude);
        EXPECT_EQ(north.kind, Qibla::Kind::AtPole) << longitude;
        EXPECT_EQ(north.bearing, 180.0);
        const Qibla south = qiblaFrom(-90.0, longitude);
        EXPECT_EQ(south.kind, Qibla::Kind::AtPole) << longitude;
        EXPECT_EQ(south.bearing, 0.0);
        EXPECT_NEAR(north.distanceKm, qiblaFrom(90.0, 0.0).distanceKm, 1e-6);
    }
    // 50 m from the pole is the pole; 1 km from it is not.
    EXPECT_EQ(qiblaFrom(89.99955, 10.0).kind, Qibla::Kind::AtPole);
    EXPECT_EQ(qiblaFrom(89.991, 10.0).kind, Qibla::Kind::Bearing);
}

}  // namespace
}  // namespace orvanta
