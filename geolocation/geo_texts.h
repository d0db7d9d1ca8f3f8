#pragma once

#include <QString>

// The geolocation layer's messages and fixed texts, shared by the code and its tests.
namespace orvanta::texts {

inline const QString jsonError = QStringLiteral("JSON Error (0)\nUnable to read data from JSON!\n");
inline const QString showLocationCard = QStringLiteral("Show location card");

// Where a setting goes, for the messages below. %1 where the settings live
// (QSettings::fileName()), %2 the name under geolocation, %3 its value.
inline const QString settingInFile =
    QStringLiteral("in the file %1, in the section [geolocation], the line %2=%3");
inline const QString settingInRegistry =
    QStringLiteral("in the registry key %1, under geolocation, the string value %2 set to %3");
inline const QString accessKeyPlaceholder = QStringLiteral("<your key>");

// The key is a per-user secret, so it is never built in; this tells the user
// where it goes. Never put the key itself into a message. %1 settingInFile or
// settingInRegistry for the key.
inline const QString noAccessKey = QStringLiteral(
    "Location detection needs an access key for the IP-geolocation service, and none is set.\n"
    "Put %1, then press \"Detect Location\" again.");

// %1 the service's error code, %2 its explanation.
inline const QString serviceRefused =
    QStringLiteral("Location detection failed: the service refused the request (code %1).\n%2");
// Added to serviceRefused when the key's plan allows plain HTTP only. %1
// settingInFile or settingInRegistry for the plain-HTTP service address.
inline const QString httpsRestricted = QStringLiteral(
    "\nThe plan of this access key allows only plain HTTP. To use it, put %1 "
    "(the access key then travels unencrypted).");

// A reply without latitude and longitude: nothing of it is taken.
inline const QString noPosition = QStringLiteral(
    "Location detection failed: the service gave no position for this address.\n"
    "The settings, the city grid and the location card are unchanged.");

// What failed when a request got no reply; %1 one of the reasons below. The
// library's own text and the address follow on a line of their own.
inline const QString detectionFailed = QStringLiteral("Location detection failed: %1");
inline const QString flagFailed = QStringLiteral("The country flag could not be loaded: %1");
inline const QString reasonTimedOut = QStringLiteral("the service did not answer in time.");
inline const QString reasonUnreachable =
    QStringLiteral("the service could not be reached. Check the internet connection.");
inline const QString reasonInsecure =
    QStringLiteral("no secure connection to the service could be made.");
inline const QString reasonBadAddress = QStringLiteral(
    "the address, or one that the service redirected to, is not an http or https address.");
inline const QString reasonTooLarge = QStringLiteral("the reply was far larger than expected.");
inline const QString reasonCancelled = QStringLiteral("the request was cancelled.");
inline const QString reasonFailed =
    QStringLiteral("no complete reply came from the service.");

// %1 the error text of the HTTP library, %2 the address without its query.
inline const QString transportError = QStringLiteral("%1 (%2)");
// %1 the limit in bytes.
inline const QString replyTooLarge = QStringLiteral("The reply is larger than %1 bytes");
inline const QString requestCancelled = QStringLiteral("Cancelled");
inline const QString httpLibraryFailed = QStringLiteral("The HTTP library could not be started");
// %1 the limit in levels.
inline const QString nestingTooDeep = QStringLiteral("The reply nests deeper than %1 levels");

// %1 the text that was read.
inline const QString notBoolean = QStringLiteral("'%1' is not a valid boolean value");

// The text forms of JSON values that are not strings or numbers.
inline const QString trueText = QStringLiteral("True");
inline const QString falseText = QStringLiteral("False");
inline const QString nullText = QStringLiteral("(empty)");

}  // namespace orvanta::texts
