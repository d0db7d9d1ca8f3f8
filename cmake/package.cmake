# The Debian package of the program: `cpack -G DEB` in the build folder makes
# orvanta_<version>_<arch>.deb from the install rules (the program, its
# desktop entry and icon, world.db and the data's attribution). The
# dependencies are what dpkg-shlibdeps finds the program linked against.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvanta)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Orvanta developers")
# Debian wants "Name <address>"; lintian refuses a bare name.
set(ORVANTA_MAINTAINER "Orvanta developers <orvanta@users.noreply.example.org>")
set(CPACK_PACKAGE_CONTACT "${ORVANTA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ORVANTA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Daily Islamic prayer times for any place")
# Lines of the extended description stay under 80 columns (lintian).
set(CPACK_PACKAGE_DESCRIPTION
    "Orvanta computes Fajr, Dhuhr, Asr, Maghrib and Isha, with sunrise, sunset
and the morning twilights, for a place chosen from about 171,000 places or
entered by hand, and writes a single-day report or a timetable. It runs as a
desktop program or, as 'orvanta report' and 'orvanta timetable N', on the
command line, which can also write CSV and JSON.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The prayer sound plays files through GStreamer's decoders, which Qt
# Multimedia loads at run time; the built-in chime needs none of them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, qt6-translations-l10n, fonts-noto-core")
# The build keeps its debugging symbols; the package does not need them.
set(CPACK_STRIP_FILES ON)
include(CPack)
