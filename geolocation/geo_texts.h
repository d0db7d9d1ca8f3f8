#pragma once

#include <QString>

// The geolocation layer's messages and fixed texts, shared by the code and its tests.
namespace orvanta::texts {

inline const QString jsonError = QStringLiteral("JSON Error (0)\nUnable to read data from JSON!\n");
inline const QString showLocationCard = QStringLiteral("Show location card");

// The key is a per-user secret, so it is never built in; this tells the user
// where it goes. Never put the key itself into a message.
inline const QString noAccessKey = QStringLiteral(
    "Location detection needs an access key for the IP-geolocation service, and none is set.\n"
    "Add your key to the settings file under the key geolocation/accessKey.\n"
    "On Linux the file is ~/.config/Orvanta/Orvanta.conf: in the section [geolocation] "
    "add the line accessKey=<your key>, then press \"Detect Location\" again.");

// %1 the service's error code, %2 its explanation.
inline const QString serviceRefused =
    QStringLiteral("The location service refused the request (code %1): %2");

// %1 the error text of the HTTP library, %2 the address without its query.
inline const QString transportError = QStringLiteral("%1 (%2)");
// %1 the limit in bytes.
inline const QString replyTooLarge = QStringLiteral("The reply is larger than %1 bytes");
// %1 the limit in levels.
inline const QString nestingTooDeep = QStringLiteral("The reply nests deeper than %1 levels");

// %1 the text that was read.
inline const QString notBoolean = QStringLiteral("'%1' is not a valid boolean value");

// The text forms of JSON values that are not strings or numbers.
inline const QString trueText = QStringLiteral("True");
inline const QString falseText = QStringLiteral("False");
inline const QString nullText = QStringLiteral("(empty)");

}  // namespace orvanta::texts
