/*
 * Keeps the user's choices in one QSettings group and puts them back into the form. storeSettings
 * empties the whole group before it writes, so notifications, sound and the Today placement, which
 * live in the same group, have to be stored after it. Every restore function first asks whether
 * the stored "remember" box reads as ticked, and gives nothing otherwise. Numbers are kept in "."
 * form whatever the user's locale and turned back on reading. A value that cannot be read is
 * passed over, so that one bad entry does not cost the others.
 */
#include "settings/settings_store.h"

#include "settings/calc_settings.h"
#include "settings/locale_text.h"
#include "settings/settings_form.h"
#include "settings/sound_settings.h"

#include <optional>
#include <utility>

namespace orvanta {
namespace {

// Each key below sits under this group, which is why removing it forgets everything at once.
const QString group = QStringLiteral("settings");

// key("latitude") is "settings/latitude".
QString key(const char* name) {
    return group + QLatin1Char('/') + QLatin1String(name);
}

using Choice = SettingsForm::Choice;

// Storing and restoring both walk this table, so a new parameter needs only a row here. Changing a
// name makes the values already stored under the old one unreadable.
constexpr std::pair<CustomParameter, const char*> parameterKeys[] = {
    {CustomParameter::DhuhrMinutes, "dhuhrMinutes"},
    {CustomParameter::MaghribMinutes, "maghribMinutes"},
    {CustomParameter::IshaMinutes, "ishaMinutes"},
    {CustomParameter::FajrAngle, "fajrAngle"},
    {CustomParameter::MaghribAngle, "maghribAngle"},
    {CustomParameter::IshaAngle, "ishaAngle"},
};
// In the order they are restored: a method fills eIM, so it goes before the edits.
constexpr std::pair<Choice, const char*> choiceKeys[] = {
    {Choice::CalcMethod, "calcMethod"},
    {Choice::AsrJuristic, "asrMethod"},
    {Choice::HighLat, "highLatMethod"},
};
constexpr const char* timeZoneKey = "timeZone";
constexpr const char* latitudeKey = "latitude";
constexpr const char* longitudeKey = "longitude";
constexpr const char* elevationKey = "elevation";
constexpr const char* elevationCorrectionKey = "elevationCorrection";
constexpr const char* countryKey = "country";
constexpr const char* cityKey = "city";
constexpr const char* roundKey = "roundTimeZone";
constexpr const char* summerKey = "summerTime";
constexpr const char* zoneKey = "zone";
// The gate for the whole group: unless this reads as ticked, none of the values beside it is
// restored.
constexpr const char* rememberKey = "remember";
constexpr const char* trayKey = "showInTray";
// Written by storeNotifications alone; storeSettings removes it with the group and does not write
// it again.
constexpr const char* notificationsKey = "notifications";
constexpr const char* showHijriKey = "showHijriDate";
constexpr const char* hijriCorrectionKey = "hijriCorrection";
constexpr const char* showImsakKey = "showImsak";
constexpr const char* imsakMinutesKey = "imsakMinutes";
// The "Congregation" page; each row as --iqama writes it, "20" or "13:30".
constexpr const char* showCongregationKey = "showCongregation";
// Indexed by row, so the order must follow CongregationPrayer and the length congregationRowCount.
constexpr const char* congregationKeys[] = {"congregationFajr", "congregationDhuhr",
                                            "congregationAsr",  "congregationMaghrib",
                                            "congregationIsha", "congregationJumuah"};
constexpr const char* congregationReminderKey = "congregationReminder";
// The "Language" page, written only when a language is chosen, so a file
// written before the page existed reads back the same.
constexpr const char* languageKey = "language";
// Its digits ("latin") and clock ("12"), likewise only when not the default.
constexpr const char* digitsKey = "digits";
constexpr const char* clockKey = "clock";

// The page "Adjustments", in Prayer order; a zero is not written.
constexpr const char* adjustmentKeys[] = {"adjustFajr",   "adjustSunrise", "adjustDhuhr",
                                          "adjustAsr",    "adjustMaghrib", "adjustIsha"};
// The "Sound" page.
constexpr const char* soundKey = "sound";
// Matched by position with SoundSettings::prayerOn, so it needs a name for each element there.
constexpr const char* soundPrayerKeys[] = {"soundFajr", "soundDhuhr", "soundAsr", "soundMaghrib",
                                           "soundIsha"};
constexpr const char* fajrFileKey = "soundFajrFile";
constexpr const char* otherFileKey = "soundFile";
constexpr const char* volumeKey = "soundVolume";
constexpr const char* remindKey = "remindMinutes";
constexpr const char* reminderToneKey = "reminderTone";
constexpr const char* sunriseKey = "sunriseMinutes";
constexpr const char* jumuahKey = "jumuah";
constexpr const char* todayOnTopKey = "todayOnTop";
// The two halves of a position, which restoreToday uses only when both can be read.
constexpr const char* todayLeftKey = "todayLeft";
constexpr const char* todayTopKey = "todayTop";
constexpr const char* suhurKey = "suhurMinutes";
constexpr const char* iftarKey = "iftarMinutes";

// Gives the item's text rather than its index, since selectItem finds an item by exactly that
// text.
QString itemOf(const SettingsForm& form, Choice choice) {
    switch (choice) {
    case Choice::CalcMethod:
        return form.calcMethodItem();
    case Choice::AsrJuristic:
        return form.asrJuristicItem();
    case Choice::HighLat:
        return form.highLatItem();
    }
    return {};
}

// A number as typed, in "." form with the decimals typed ("1,0" under de_DE
// is kept as "1.0"); empty when the text is no number.
QString portableNumber(const QString& text, const QLocale& locale) {
    double value = 0.0;
    try {
        value = parseNumber(text, locale);
    } catch (const ConversionError&) {
        // The empty text tells putNumber to write no key, so a half-typed number is not
        // remembered.
        return {};
    }
    // Trimmed first, because a trailing blank would be counted as a decimal below.
    const QString t = text.trimmed();
    // Counting characters after the point fails with an exponent: "1.5e-7" would seem to have 4
    // decimals and be stored as "0.0000". The shortest form that reads back to the same double is
    // written instead.
    if (t.contains(locale.exponential(), Qt::CaseInsensitive)) {
        return QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest);
    }
    // "29,0825" under de_DE has its point at 2 and a size of 7, so 7 - 2 - 1 = 4 decimals and
    // "29.0825" is stored.
    const qsizetype point = t.indexOf(locale.decimalPoint());
    const int decimals = point < 0 ? 0 : static_cast<int>(t.size() - point - 1);
    return QLocale::c().toString(value, 'f', decimals);
}

// The most a user can type into an edit (QLineEdit's maxLength): a longer
// text was not typed, and the edit would cut it and write the cut one back.
constexpr qsizetype maxTypedLength = 32767;

std::optional<QString> storedText(const QSettings& store, const char* name) {
    const QVariant value = store.value(key(name));
    // A missing key gives an invalid QVariant and fails here too. So does a line edited by hand
    // with unquoted commas, which QSettings reads from an INI file as a list.
    if (value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    QString text = value.toString();
    if (text.size() > maxTypedLength) {
        return std::nullopt;
    }
    return text;
}

// A stored number in the user's form, as the window writes its start values.
// Outside `range` it is skipped, as an unreadable one is: the window would
// refuse it at the first calculation, and the user never typed it.
std::optional<QString> storedNumber(const QSettings& store, const char* name,
                                    const QLocale& locale, ValueRange range) {
    // The steps undo portableNumber: read in the C locale, check the range, then write in the
    // user's locale with the same decimals.
    const std::optional<QString> text = storedText(store, name);
    if (!text) {
        return std::nullopt;
    }
    double value = 0.0;
    try {
        value = parseNumber(*text, QLocale::c());
    } catch (const ConversionError&) {
        return std::nullopt;
    }
    if (value < range.least || value > range.greatest) {
        return std::nullopt;
    }
    // localeNumberText counts the characters after the point, so an exponent has to be handled
    // apart, as it is when storing.
    if (text->contains(QLatin1Char('e'), Qt::CaseInsensitive)) {
        QLocale l(locale);
        // parseNumber refuses group separators, so a number written with them could not be read
        // back from the edit.
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l.toString(value, 'g', QLocale::FloatingPointShortest);
    }
    return localeNumberText(text->trimmed(), locale);
}

// There are three outcomes: ticked, unticked, and nothing for a missing or unreadable value.
// Callers that compare the result with true treat the last two alike.
std::optional<bool> storedBox(const QSettings& store, const char* name) {
    const QVariant value = store.value(key(name));
    // The type depends on where the value comes from: one just set on this object is still a bool,
    // while one read from an INI file is text.
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool();
    }
    // As people write them by hand, and as QSettings reads them.
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        for (const char* yes : {"true", "1", "yes"}) {
            if (text.compare(QLatin1String(yes), Qt::CaseInsensitive) == 0) {
                return true;
            }
        }
        for (const char* no : {"false", "0", "no"}) {
            if (text.compare(QLatin1String(no), Qt::CaseInsensitive) == 0) {
                return false;
            }
        }
    }
    if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong) {
        const qlonglong number = value.toLongLong();
        // Other numbers are not taken as ticked: a 2 reads as nothing, the same as the text "2".
        if (number == 0 || number == 1) {
            return number == 1;
        }
    }
    return std::nullopt;
}

// A whole number as written ("-1"); nothing for any other text.
std::optional<int> storedInteger(const QSettings& store, const char* name) {
    // Both forms are accepted because storeSettings sets an int, which an INI file gives back as
    // text.
    const QVariant value = store.value(key(name));
    if (value.typeId() == QMetaType::Int) {
        return value.toInt();
    }
    if (value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    bool ok = false;
    // toInt clears ok for an empty text, for "1.5" and for a number beyond 32 bits.
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

// Call it after sync(), which is what carries the changes to the file and meets the error. Only a
// refused access counts as failure; a format error does not.
bool written(const QSettings& store) {
    return store.status() != QSettings::AccessError;
}

} // namespace

// Writes the whole form and returns false when the store could not be accessed. Values equal to
// their default are partly left out, and restoreSettings relies on that for the adjustments.
bool storeSettings(const SettingsForm& form, QSettings& store, const QLocale& locale) {
    // Starting from an empty group leaves no stale value behind for the keys that are skipped
    // below, such as an unreadable number or an adjustment set back to zero.
    store.remove(group);
    const auto putNumber = [&](const char* name, const QString& text) {
        const QString number = portableNumber(text, locale);
        if (!number.isEmpty()) {
            store.setValue(key(name), number);
        }
    };
    for (const auto& [which, name] : parameterKeys) {
        putNumber(name, form.parameterText(which));
    }
    putNumber(timeZoneKey, form.timeZoneText());
    for (const auto& [choice, name] : choiceKeys) {
        // The text is stored without checking it; on restoring, the form decides whether it still
        // has such an item.
        store.setValue(key(name), itemOf(form, choice));
    }
    putNumber(latitudeKey, form.latitudeText());
    putNumber(longitudeKey, form.longitudeText());
    putNumber(elevationKey, form.elevationText());
    store.setValue(key(elevationCorrectionKey), form.elevationCorrection());
    store.setValue(key(countryKey), form.countryText());
    store.setValue(key(cityKey), form.cityText());
    store.setValue(key(roundKey), form.roundTimeZone());
    store.setValue(key(zoneKey), form.zoneText());
    store.setValue(key(summerKey), form.summerTime());
    store.setValue(key(trayKey), form.showInTray());
    store.setValue(key(showHijriKey), form.showHijriDate());
    store.setValue(key(hijriCorrectionKey), form.hijriCorrection());
    store.setValue(key(showImsakKey), form.showImsak());
    store.setValue(key(imsakMinutesKey), form.imsakMinutes());
    const CongregationSettings congregation = form.congregation();
    store.setValue(key(showCongregationKey), congregation.show);
    for (std::size_t i = 0; i < congregationRowCount; ++i) {
        // A row keeps only the form in use: 15 minutes after the call is stored as "15", and its
        // unused clock is lost.
        store.setValue(key(congregationKeys[i]), congregationTimeText(congregation.times[i]));
    }
    store.setValue(key(congregationReminderKey), congregation.remindMinutes);
    const DisplaySettings display = form.display();
    // With no key written, restoreSettings leaves the language the form already has; digits and
    // clock below work the same way.
    if (!display.language.isEmpty()) {
        store.setValue(key(languageKey), display.language);
    }
    if (display.digits == Digits::Latin) {
        store.setValue(key(digitsKey), QStringLiteral("latin"));
    }
    if (display.clock == Clock::Hours12) {
        store.setValue(key(clockKey), QStringLiteral("12"));
    }
    // The box goes in as it stands. If it is unticked, the values are written but no restore
    // function will use them.
    store.setValue(key(rememberKey), form.rememberSettings());
    const Adjustments adjustments = form.adjustments();
    for (std::size_t i = 0; i < prayerCount; ++i) {
        if (adjustments[i] != 0) {
            store.setValue(key(adjustmentKeys[i]), adjustments[i]);
        }
    }
    // status() reports only errors already met, so the write is forced before it is asked.
    store.sync();
    return written(store);
}

bool forgetSettings(QSettings& store) {
    // With nothing stored there is nothing to forget, and the call succeeds without writing.
    if (!store.childGroups().contains(group)) {
        return true;
    }
    store.remove(group);
    store.sync();
    return written(store);
}

// Has three ends: a ticked box stores the form, a box unticked since the start forgets the group,
// and one that was never ticked leaves the store alone.
bool keepSettingsAtEnd(const SettingsForm& form, QSettings& store, const QLocale& locale) {
    if (form.rememberSettings()) {
        return storeSettings(form, store, locale);
    }
    // Only a box that started ticked can have been unticked. A stored value
    // that does not read as ticked restored nothing, so the box the user saw
    // unticked says nothing about the group: a hand-written "remember=on"
    // must not cost the user every value beside it.
    if (storedBox(store, rememberKey) != true) {
        return true;
    }
    // This drops sound, notifications and the Today placement as well, as they share the group.
    return forgetSettings(store);
}

// Fills the form from the store and returns whether anything was remembered. On false the form has
// not been touched. Setters act like typing and run the window's change handlers, so moving a step
// can change what the later ones find.
bool restoreSettings(const QSettings& store, SettingsForm& form, const QLocale& locale) {
    if (storedBox(store, rememberKey) != true) {
        return false;
    }
    for (const auto& [choice, name] : choiceKeys) {
        if (const std::optional<QString> item = storedText(store, name)) {
            // The result is ignored on purpose of the rule for bad values: an item the combo does
            // not have leaves the selection as it was.
            form.selectItem(choice, *item);
        }
    }
    // These follow the method, whose selection fills edits that the stored values must then
    // replace.
    for (const auto& [which, name] : parameterKeys) {
        if (const std::optional<QString> text =
                storedNumber(store, name, locale, parameterRange(which))) {
            form.setParameterText(which, *text);
        }
    }
    // The range is the one for this field, so a stored latitude of 95 is skipped and the edit
    // keeps its text.
    if (const std::optional<QString> text = storedNumber(store, latitudeKey, locale, latitudeRange)) {
        form.setLatitudeText(*text);
    }
    if (const std::optional<QString> text = storedNumber(store, longitudeKey, locale, longitudeRange)) {
        form.setLongitudeText(*text);
    }
    if (const std::optional<QString> text =
            storedNumber(store, elevationKey, locale, elevationRange)) {
        form.setElevationText(*text);
    }
    if (const std::optional<bool> on = storedBox(store, elevationCorrectionKey)) {
        form.setElevationCorrection(*on);
    }
    if (const std::optional<QString> text = storedNumber(store, timeZoneKey, locale, timeZoneRange)) {
        form.setTimeZoneText(*text);
    }
    if (const std::optional<QString> text = storedText(store, countryKey)) {
        form.setCountryText(*text);
    }
    if (const std::optional<QString> text = storedText(store, cityKey)) {
        form.setCityText(*text);
    }
    if (const std::optional<bool> on = storedBox(store, roundKey)) {
        form.setRoundTimeZone(*on);
    }
    if (const std::optional<QString> text = storedText(store, zoneKey)) {
        form.setZoneText(*text);
    }
    if (const std::optional<bool> on = storedBox(store, summerKey)) {
        form.setSummerTime(*on);
    }
    if (const std::optional<bool> on = storedBox(store, trayKey)) {
        form.setShowInTray(*on);
    }
    if (const std::optional<bool> on = storedBox(store, showHijriKey)) {
        form.setShowHijriDate(*on);
    }
    // The form refuses a correction out of its range.
    if (const std::optional<int> days = storedInteger(store, hijriCorrectionKey)) {
        form.setHijriCorrection(*days);
    }
    if (const std::optional<bool> on = storedBox(store, showImsakKey)) {
        form.setShowImsak(*on);
    }
    // As the correction: the form refuses minutes out of their range.
    if (const std::optional<int> minutes = storedInteger(store, imsakMinutesKey)) {
        form.setImsakMinutes(*minutes);
    }
    // Each value on its own: one that does not read keeps its row as it is.
    CongregationSettings congregation = form.congregation();
    // Changes gather in a copy of the form's values and reach the form in one call further down,
    // after the reminder has been read.
    if (const std::optional<bool> on = storedBox(store, showCongregationKey)) {
        congregation.show = *on;
    }
    for (std::size_t i = 0; i < congregationRowCount; ++i) {
        if (const std::optional<QString> text = storedText(store, congregationKeys[i])) {
            if (const std::optional<CongregationTime> time = congregationTimeFromText(*text)) {
                // Only the chosen form is kept; the other stays where the
                // page would start it.
                CongregationTime& row = congregation.times[i];
                // For "13:30" the kind becomes AtClock and clock 810, while minutes keeps the
                // form's value. Assigning the parsed time whole would set minutes to 0.
                row.kind = time->kind;
                (time->kind == CongregationTime::AtClock ? row.clock : row.minutes) =
                    time->kind == CongregationTime::AtClock ? time->clock : time->minutes;
            }
        }
    }
    DisplaySettings display = form.display();
    if (const std::optional<QString> language = storedText(store, languageKey)) {
        display.language = *language;
    }
    if (const std::optional<QString> digits = storedText(store, digitsKey)) {
        // Unlike a number, an unknown word is not skipped: anything but "latin" selects
        // Digits::Own, and the clock below falls back to 24 hours.
        display.digits = *digits == QLatin1String("latin") ? Digits::Latin : Digits::Own;
    }
    if (const std::optional<QString> clock = storedText(store, clockKey)) {
        display.clock = *clock == QLatin1String("12") ? Clock::Hours12 : Clock::Hours24;
    }
    form.setDisplay(display);
    // Checked here because setCongregation clamps: a stored 90 would become 60, whereas this way
    // it is skipped and the form's reminder stays.
    if (const std::optional<int> minutes = storedInteger(store, congregationReminderKey);
        minutes && *minutes >= 0 && *minutes <= maxCongregationReminder) {
        congregation.remindMinutes = *minutes;
    }
    form.setCongregation(congregation);
    // A kept value is a zero when not written; one that does not read or lies
    // beyond the range is skipped like any other.
    Adjustments adjustments = form.adjustments();
    for (std::size_t i = 0; i < prayerCount; ++i) {
        // The raw value is read because storedInteger gives nothing both for a missing key and for
        // an unreadable one, and the two differ here: the first means zero, the second keeps the
        // form's minutes.
        const QVariant value = store.value(key(adjustmentKeys[i]));
        if (!value.isValid()) {
            adjustments[i] = 0;
            continue;
        }
        bool ok = false;
        // toString() covers both an int set on this object and the text read from a file.
        const int minutes = value.toString().trimmed().toInt(&ok);
        if (ok && minutes >= -adjustmentLimit && minutes <= adjustmentLimit) {
            adjustments[i] = minutes;
        }
    }
    form.setAdjustments(adjustments);
    // The gate at the top proved the stored box ticked, so the form's box is set to match; left
    // unticked, it would make keepSettingsAtEnd forget the group.
    form.setRememberSettings(true);
    return true;
}

// Changes this one key and leaves the rest of the group as it is, so it can be called without a
// form.
bool storeNotifications(bool on, QSettings& store) {
    store.setValue(key(notificationsKey), on);
    store.sync();
    return written(store);
}

// Nothing means either that settings are not remembered or that this key is missing or unreadable;
// the caller cannot tell which.
std::optional<bool> restoreNotifications(const QSettings& store) {
    if (storedBox(store, rememberKey) != true) {
        return std::nullopt;
    }
    return storedBox(store, notificationsKey);
}

// Overwrites its own keys without clearing the group, so the settings stored beside them survive.
bool storeSound(const SoundSettings& s, QSettings& store) {
    store.setValue(key(soundKey), s.soundOn);
    for (std::size_t i = 0; i < s.prayerOn.size(); ++i) {
        store.setValue(key(soundPrayerKeys[i]), s.prayerOn[i]);
    }
    store.setValue(key(fajrFileKey), s.fajrFile);
    store.setValue(key(otherFileKey), s.otherFile);
    // Numbers go in as text because restoreSound reads them through storedText, which refuses an
    // int still held by the same QSettings object.
    store.setValue(key(volumeKey), QString::number(s.volume));
    store.setValue(key(remindKey), QString::number(s.remindMinutes));
    store.setValue(key(reminderToneKey), s.reminderTone);
    store.setValue(key(sunriseKey), QString::number(s.sunriseMinutes));
    store.setValue(key(jumuahKey), s.jumuah);
    store.setValue(key(suhurKey), QString::number(s.suhurMinutes));
    store.setValue(key(iftarKey), QString::number(s.iftarMinutes));
    store.sync();
    return written(store);
}

// Starts from the defaults of SoundSettings and replaces each value that can be read, so a damaged
// entry costs only itself.
std::optional<SoundSettings> restoreSound(const QSettings& store) {
    if (storedBox(store, rememberKey) != true) {
        return std::nullopt;
    }
    SoundSettings s;
    const auto box = [&](const char* name, bool& value) {
        if (const std::optional<bool> on = storedBox(store, name)) {
            value = *on;
        }
    };
    // A whole number within its range, else the value stays.
    const auto whole = [&](const char* name, int& value, int highest) {
        if (const std::optional<QString> text = storedText(store, name)) {
            bool ok = false;
            const int n = text->trimmed().toInt(&ok);
            // A number out of range is dropped, not clamped, so the default stays instead of the
            // nearest limit.
            if (ok && n >= 0 && n <= highest) {
                value = n;
            }
        }
    };
    box(soundKey, s.soundOn);
    for (std::size_t i = 0; i < s.prayerOn.size(); ++i) {
        box(soundPrayerKeys[i], s.prayerOn[i]);
    }
    // A missing name, or one that is not text, becomes an empty string.
    s.fajrFile = storedText(store, fajrFileKey).value_or(QString());
    s.otherFile = storedText(store, otherFileKey).value_or(QString());
    whole(volumeKey, s.volume, SoundSettings::maxVolume);
    // The reminder, sunrise, suhur and iftar minutes share one upper limit; only the volume has
    // its own.
    whole(remindKey, s.remindMinutes, SoundSettings::maxRemindMinutes);
    box(reminderToneKey, s.reminderTone);
    whole(sunriseKey, s.sunriseMinutes, SoundSettings::maxRemindMinutes);
    box(jumuahKey, s.jumuah);
    whole(suhurKey, s.suhurMinutes, SoundSettings::maxRemindMinutes);
    whole(iftarKey, s.iftarMinutes, SoundSettings::maxRemindMinutes);
    return s;
}

bool storeToday(const TodayPlacement& today, QSettings& store) {
    store.setValue(key(todayOnTopKey), today.onTop);
    // Without a position the keys are not touched, so one stored earlier stays in the group.
    if (today.topLeft) {
        store.setValue(key(todayLeftKey), QString::number(today.topLeft->x()));
        store.setValue(key(todayTopKey), QString::number(today.topLeft->y()));
    }
    store.sync();
    return written(store);
}

std::optional<TodayPlacement> restoreToday(const QSettings& store) {
    if (storedBox(store, rememberKey) != true) {
        return std::nullopt;
    }
    TodayPlacement today;
    today.onTop = storedBox(store, todayOnTopKey).value_or(false);
    const auto number = [&](const char* name) -> std::optional<int> {
        const std::optional<QString> text = storedText(store, name);
        bool ok = false;
        // With no text stored, ok stays false and the 0 is discarded. Negative numbers are
        // accepted, as a screen left of or above the primary one has them.
        const int n = text ? text->trimmed().toInt(&ok) : 0;
        return ok ? std::optional<int>(n) : std::nullopt;
    };
    const std::optional<int> left = number(todayLeftKey);
    const std::optional<int> top = number(todayTopKey);
    // One coordinate alone gives no place, so topLeft stays unset unless both were read.
    if (left && top) {
        today.topLeft = QPoint(*left, *top);
    }
    return today;
}

} // namespace orvanta
