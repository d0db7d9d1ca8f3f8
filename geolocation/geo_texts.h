#pragma once

#include "i18n/tr_text.h"

#include <QString>

// The geolocation layer's messages and fixed texts, shared by the code and its tests.
namespace orvanta::texts {

inline constexpr TrText jsonError =
    ORVANTA_TR("Geolocation", "JSON Error (0)\nUnable to read data from JSON!\n");
inline constexpr TrText showLocationCard = ORVANTA_TR("Geolocation", "Show location card");

// Where a setting goes, for the messages below. %1 where the settings live
// (QSettings::fileName()), %2 the name under geolocation, %3 its value.
inline constexpr TrText settingInFile =
    ORVANTA_TR("Geolocation", "in the file %1, in the section [geolocation], the line %2=%3");
inline constexpr TrText settingInRegistry = ORVANTA_TR(
    "Geolocation", "in the registry key %1, under geolocation, the string value %2 set to %3");
inline const QString accessKeyPlaceholder = QStringLiteral("<your key>");

// The key is a per-user secret, so it is never built in; this tells the user
// where it goes. Never put the key itself into a message. %1 settingInFile or
// settingInRegistry for the key.
inline constexpr TrText noAccessKey = ORVANTA_TR(
    "Geolocation",
    "Location detection needs an access key for the IP-geolocation service, and none is set.\n"
    "Put %1, then press \"Detect Location\" again.");

// %1 the service's error code, %2 its explanation.
inline constexpr TrText serviceRefused = ORVANTA_TR(
    "Geolocation", "Location detection failed: the service refused the request (code %1).\n%2");
// Added to serviceRefused when the key's plan allows plain HTTP only. %1
// settingInFile or settingInRegistry for the plain-HTTP service address.
inline constexpr TrText httpsRestricted = ORVANTA_TR(
    "Geolocation", "\nThe plan of this access key allows only plain HTTP. To use it, put %1 "
                   "(the access key then travels unencrypted).");

// A reply without latitude and longitude: nothing of it is taken.
inline constexpr TrText noPosition = ORVANTA_TR(
    "Geolocation", "Location detection failed: the service gave no position for this address.\n"
                   "The settings, the city grid and the location card are unchanged.");

// What failed when a request got no reply; %1 one of the reasons below. The
// library's own text and the address follow on a line of their own.
inline constexpr TrText detectionFailed =
    ORVANTA_TR("Geolocation", "Location detection failed: %1");
inline constexpr TrText flagFailed =
    ORVANTA_TR("Geolocation", "The country flag could not be loaded: %1");
inline constexpr TrText reasonTimedOut =
    ORVANTA_TR("Geolocation", "the service did not answer in time.");
inline constexpr TrText reasonUnreachable =
    ORVANTA_TR("Geolocation", "the service could not be reached. Check the internet connection.");
inline constexpr TrText reasonInsecure =
    ORVANTA_TR("Geolocation", "no secure connection to the service could be made.");
inline constexpr TrText reasonBadAddress = ORVANTA_TR(
    "Geolocation",
    "the address, or one that the service redirected to, is not an http or https address.");
inline constexpr TrText reasonTooLarge =
    ORVANTA_TR("Geolocation", "the reply was far larger than expected.");
inline constexpr TrText reasonCancelled = ORVANTA_TR("Geolocation", "the request was cancelled.");
inline constexpr TrText reasonFailed =
    ORVANTA_TR("Geolocation", "no complete reply came from the service.");

// %1 the error text of the HTTP library, %2 the address without its query.
inline constexpr TrText transportError = ORVANTA_TR("Geolocation", "%1 (%2)");
// %1 the limit in bytes.
inline constexpr TrText replyTooLarge =
    ORVANTA_TR("Geolocation", "The reply is larger than %1 bytes");
inline constexpr TrText requestCancelled = ORVANTA_TR("Geolocation", "Cancelled");
inline constexpr TrText httpLibraryFailed =
    ORVANTA_TR("Geolocation", "The HTTP library could not be started");
// %1 the limit in levels.
inline constexpr TrText nestingTooDeep =
    ORVANTA_TR("Geolocation", "The reply nests deeper than %1 levels");

// %1 the text that was read.
inline constexpr TrText notBoolean = ORVANTA_TR("Geolocation", "'%1' is not a valid boolean value");

// The text forms of JSON values that are not strings or numbers.
inline constexpr TrText trueText = ORVANTA_TR("Geolocation", "True");
inline constexpr TrText falseText = ORVANTA_TR("Geolocation", "False");
inline constexpr TrText nullText = ORVANTA_TR("Geolocation", "(empty)");

}  // namespace orvanta::texts
