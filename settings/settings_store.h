#pragma once

#include <QLocale>
#include <QPoint>
#include <QSettings>
#include <optional>

namespace orvanta {

class SettingsForm;
struct SoundSettings;

// "Remember Settings": the settings window's values in the group "settings"
// of the user's settings file (organisation and application "Orvanta"),
// beside the geolocation group, which these functions never touch. The city
// grid is not kept.
//
// Numbers are kept in "." form with the decimals they were typed with, so that
// a start under another locale reads them; the method combos by item text.

// Each of the three writers returns false when the file could not be
// written. A damaged file is no such case: QSettings reads what it can and
// writes the file whole again (atomically, through a temporary file that
// replaces it), leaving out the lines it could not read.

// Writes every value of the form, replacing what the group held; a number
// edit whose text is no number is left out. The file is written at once.
bool storeSettings(const SettingsForm& form, QSettings& store, const QLocale& locale = QLocale());

// Removes the group. A file without it is not touched, so a program that
// never remembered anything writes nothing.
bool forgetSettings(QSettings& store);

// The end of the program: stores with "Remember Settings" ticked, else
// forgets, but only when the stored box reads as ticked (the user unticked
// it); a group whose box is anything else was never restored and stays as
// it is.
bool keepSettingsAtEnd(const SettingsForm& form, QSettings& store,
                       const QLocale& locale = QLocale());

// The start of the program: when the stored "Remember Settings" is ticked,
// puts each stored value into the form as typing or choosing would, the
// method combos first and the summer-time box after its zone, and returns
// true. A value that does not read back (a missing key, a number that is no
// number or is out of its field's range, a text longer than an edit takes,
// a method item that does not exist, a box that is none of true, false, 1,
// 0, yes and no) is skipped and the form keeps what it holds.
bool restoreSettings(const QSettings& store, SettingsForm& form, const QLocale& locale = QLocale());

// The tray menu's "Notifications", kept in the same group and so, like the
// window's values, only while "Remember Settings" is ticked: call after
// keepSettingsAtEnd has stored them. Returns false when the file could not be
// written.
bool storeNotifications(bool on, QSettings& store);
// The kept "Notifications", or nothing when the settings are not remembered
// or the value does not read back.
std::optional<bool> restoreNotifications(const QSettings& store);

// The "Sound" page's values, in the same group and on the same terms as
// "Notifications". A value that does not read back (a number out of its
// range) keeps its default.
bool storeSound(const SoundSettings& s, QSettings& store);
std::optional<SoundSettings> restoreSound(const QSettings& store);

// The "Today" window's "Stay on Top" and where it was put, on the same terms
// as "Notifications". Nothing is stored of a window never placed.
struct TodayPlacement {
    bool onTop = false;
    std::optional<QPoint> topLeft;
    friend bool operator==(const TodayPlacement&, const TodayPlacement&) = default;
};
bool storeToday(const TodayPlacement& today, QSettings& store);
std::optional<TodayPlacement> restoreToday(const QSettings& store);

} // namespace orvanta
